#pragma once

#include <QString>

#include <stdexcept>

namespace quorvel::db {

// Every failure of the database layer: a file that cannot be opened or keyed, a statement the
// engine refuses, a value that does not fit its column, a write through a read-only recordset.
// The layer never shows anything; the screen that catches the error decides what to tell the user.
class DbError : public std::runtime_error {
public:
    // `path` is the database file concerned, when one is; `code` the engine's result code (0 when
    // the error comes from the layer itself).
    explicit DbError(const QString& message, const QString& path = {}, int code = 0);

    // The message as text (what() holds it in UTF-8).
    QString message() const { return message_; }
    QString path() const { return path_; }
    int code() const { return code_; }

private:
    QString message_;
    QString path_;
    int code_;
};

} // namespace quorvel::db
