/*
 * Converts between UTF-16 text and code page 1252, one byte per character each way, so output
 * length always equals input length. Characters below 0x80 and from 0xA0 to 0xFF keep their value;
 * bytes 0x80..0x9F go through kHigh. Encoding fails at the first unmappable character, and
 * firstOutsideCp1252 finds that index; decoding never fails.
 */
#include "platform/jet/Cp1252.h"

namespace quorvel::jet::detail {
namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined, which
// are read as the C1 control of the same number.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of one character, or -1 when the code page has none.
inline int byteOf(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    // U+0080..U+009F reach this search and match no entry, so they give -1.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

} // namespace

bool toCp1252(QStringView text, char* out) {
    const char16_t* in = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = in[i];
        if (u < 0x80) {
            out[i] = static_cast<char>(u);
            continue;
        }
        const int b = byteOf(u);
        if (b < 0)
            return false;
        out[i] = static_cast<char>(b);
    }
    return true;
}

std::optional<QByteArray> toCp1252(const QString& text) {
    // Uninitialized is enough: on success every byte is written, and on failure the buffer is
    // dropped.
    QByteArray out(text.size(), Qt::Uninitialized);
    if (!toCp1252(QStringView(text), out.data()))
        return std::nullopt;
    return out;
}

qsizetype firstOutsideCp1252(QStringView text) {
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (in[i] >= 0x80 && byteOf(in[i]) < 0)
            return i;
    return -1;
}

QString fromCp1252(const char* data, qsizetype size) {
    QString out(size, Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        // A zero slot falls to the else branch, so byte 0x81 becomes U+0081.
        if (b >= 0x80 && b < 0xA0 && kHigh[b - 0x80] != 0)
            d[i] = QChar(kHigh[b - 0x80]);
        else
            d[i] = QChar(static_cast<char16_t>(b));
    }
    return out;
}

} // namespace quorvel::jet::detail
