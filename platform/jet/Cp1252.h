#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace quorvel::jet::detail {

// Text in the exchange files is code page 1252, one byte per character.
// Returns nothing when a character has no place in that code page.
std::optional<QByteArray> toCp1252(const QString& text);
// Writes text.size() bytes to `out`; false when a character has no place in
// the code page (`out` then holds the bytes up to it).
bool toCp1252(QStringView text, char* out);
// Index of the first character the code page cannot hold, or -1.
qsizetype firstOutsideCp1252(QStringView text);
QString fromCp1252(const char* data, qsizetype size);
inline QString fromCp1252(const QByteArray& bytes) {
    return fromCp1252(bytes.constData(), bytes.size());
}

} // namespace quorvel::jet::detail
