#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel::db {

// Whether `path` names a regular file (a link counts as what it names). A named pipe, socket,
// device or folder is not one: opening a pipe for reading waits for a writer, so nothing of the
// program opens a path that is not a regular file.
bool esArchivoComun(const QString& path);

// The first `maxBytes` bytes of a regular file (all of it when `maxBytes` is negative); nothing
// when the file cannot be opened or read, or is not a regular file. Never waits on a named pipe.
std::optional<QByteArray> leeArchivoComun(const QString& path, qint64 maxBytes = -1);

} // namespace quorvel::db
