/*
 * Builds a DbError, keeping the message both as UTF-8 for what() and as text.
 */
#include "platform/db/DbError.h"

namespace quorvel::db {

DbError::DbError(const QString& message, const QString& path, int code)
    : std::runtime_error(message.toStdString()), message_(message), path_(path), code_(code) {}

} // namespace quorvel::db
