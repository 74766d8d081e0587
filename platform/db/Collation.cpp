#include "platform/db/Database.h"

#include <QVarLengthArray>

namespace quorvel::db {

namespace {

// Collation keys of one character: the primary weight orders blanks and signs, then digits,
// then letters in the Spanish alphabet (ñ between n and o), ignoring case and accents; the
// secondary weight (the accent) only breaks ties between texts equal at the first level.
struct Key {
    quint32 primary;
    quint32 secondary;
};

constexpr quint32 kSigns = 1u << 24;
constexpr quint32 kDigits = 2u << 24;
constexpr quint32 kLatin = 3u << 24;
constexpr quint32 kOtherLetters = 4u << 24;

// Position of a..z in the Spanish alphabet, leaving room for ñ after n.
quint32 latinWeight(char16_t lower) {
    const quint32 index = lower - u'a';
    return kLatin + (lower <= u'n' ? index : index + 1);
}

void appendKeys(QStringView text, QVarLengthArray<Key, 64>& keys) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'ñ' || u == u'Ñ') {
            keys.append({latinWeight(u'n') + 1, 0});
            continue;
        }
        QChar base = c;
        quint32 accent = 0;
        if (c.decompositionTag() == QChar::Canonical) {
            const QString d = c.decomposition();
            base = d.at(0);
            if (d.size() > 1)
                accent = d.at(1).unicode();
        }
        const char16_t lower = base.toLower().unicode();
        if (lower >= u'a' && lower <= u'z') {
            keys.append({latinWeight(lower), accent});
        } else if (base.isDigit()) {
            keys.append({kDigits + quint32(base.digitValue()), accent});
        } else if (base.category() == QChar::Mark_NonSpacing) {
            // A lone combining accent weighs on the previous letter only.
            if (!keys.isEmpty() && keys.last().secondary == 0)
                keys.last().secondary = lower;
        } else if (base.isLetter()) {
            keys.append({kOtherLetters + lower, accent});
        } else {
            keys.append({kSigns + lower, accent});
        }
    }
}

} // namespace

int compareSpanish(QStringView a, QStringView b) {
    QVarLengthArray<Key, 64> ka;
    QVarLengthArray<Key, 64> kb;
    appendKeys(a, ka);
    appendKeys(b, kb);
    const qsizetype n = std::min(ka.size(), kb.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (ka[i].primary != kb[i].primary)
            return ka[i].primary < kb[i].primary ? -1 : 1;
    }
    if (ka.size() != kb.size())
        return ka.size() < kb.size() ? -1 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        if (ka[i].secondary != kb[i].secondary)
            return ka[i].secondary < kb[i].secondary ? -1 : 1;
    }
    return 0;
}

} // namespace quorvel::db
