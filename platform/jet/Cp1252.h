#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorvel::jet::detail {

// Text in the exchange files is code page 1252. Returns nothing when a
// character has no place in that code page.
std::optional<QByteArray> toCp1252(const QString& text);
QString fromCp1252(const char* data, qsizetype size);
inline QString fromCp1252(const QByteArray& bytes) {
    return fromCp1252(bytes.constData(), bytes.size());
}

} // namespace quorvel::jet::detail
