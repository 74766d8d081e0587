/*
 * Implements the four-decimal amount type by doing each calculation in 128-bit integers and
 * narrowing the result back to 64 bits through checked(), so leaving the range throws instead of
 * wrapping. Products and quotients share divideHalfEven, which turns a truncating quotient into
 * half-to-even rounding. Text and double conversions build the raw count of ten-thousandths
 * directly and round it the same way.
 */
#include "platform/db/Currency.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvel::db {

namespace {

using Wide = __int128;

constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Each arithmetic result passes through here before it becomes a Currency again.
std::int64_t checked(Wide v) {
    if (v < Wide(kMin) || v > Wide(kMax))
        throw std::overflow_error("currency value out of range");
    return static_cast<std::int64_t>(v);
}

// num / den rounded half to even (den != 0).
Wide divideHalfEven(Wide num, Wide den) {
    // With the divisor made positive, the remainder test below compares magnitudes only.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    Wide q = num / den; // truncates toward zero
    Wide r = num % den; // same sign as num
    // Doubling the remainder finds the half: 25/10 gives q 2, r 5, twice 10 equal to den with q
    // even, so 2 stays; 35/10 gives odd q 3, which moves away from zero to 4.
    Wide twice = (r < 0 ? -r : r) * 2;
    if (twice > den || (twice == den && (q % 2 != 0)))
        q += (num < 0) ? -1 : 1;
    return q;
}

} // namespace

Currency Currency::fromUnits(std::int64_t units) {
    return fromRaw(checked(Wide(units) * Scale));
}

Currency Currency::fromDouble(double value) {
    // Scaled in floating point first, then rounded half to even, as the CCur conversion does.
    const double scaled = value * double(Scale);
    // The bounds are powers of two and exact as doubles: -2^63 is allowed, 2^63 is not.
    if (!std::isfinite(scaled) || scaled < -9223372036854775808.0 ||
        scaled >= 9223372036854775808.0)
        throw std::overflow_error("currency value out of range");
    const double rounded = std::nearbyint(scaled); // default rounding mode: half to even
    // The cast below needs a value strictly below 2^63.
    if (rounded >= 9223372036854775808.0)
        throw std::overflow_error("currency value out of range");
    return fromRaw(static_cast<std::int64_t>(rounded));
}

std::optional<Currency> Currency::fromText(const QString& whole_text) {
    const QStringView text = QStringView(whole_text).trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    Wide whole = 0;
    int digits = 0;
    // Only ASCII digits count, since isDigit also accepts digits of other scripts; digits spans
    // both parts, so ".25" and "12." pass but "." alone fails below.
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits) {
        whole = whole * 10 + (text[i].unicode() - u'0');
        // Keeps the 128-bit accumulator bounded; anything smaller but still out of range is caught
        // by checked().
        if (whole > Wide(kMax) * 10) // far out of range already; stop growing
            throw std::overflow_error("currency value out of range");
    }
    Wide frac = 0;
    int fracDigits = 0;
    // Only the fifth decimal and whether a nonzero digit follows it are kept, which is all
    // half-to-even rounding needs.
    int firstExtra = -1; // first digit past the fourth decimal
    bool restNonZero = false;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i, ++digits) {
            const int d = text[i].unicode() - u'0';
            if (fracDigits < 4) {
                frac = frac * 10 + d;
                ++fracDigits;
            } else if (firstExtra < 0) {
                firstExtra = d;
            } else if (d != 0) {
                restNonZero = true;
            }
        }
    }
    if (i != text.size() || digits == 0)
        return std::nullopt;
    // Pads the decimals to four: "0.5" reads frac 5, which becomes 5000.
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    Wide raw = whole * Scale + frac;
    // Rounds the magnitude before the sign is applied, so negatives round symmetrically: "0.00025"
    // keeps even raw 2, "0.00035" moves odd raw 3 to 4.
    if (firstExtra > 5 || (firstExtra == 5 && (restNonZero || raw % 2 != 0)))
        ++raw;
    return fromRaw(checked(negative ? -raw : raw));
}

double Currency::toDouble() const {
    return double(raw_) / double(Scale);
}

QString Currency::toText() const {
    const bool negative = raw_ < 0;
    // Unsigned negation also handles the minimum value, whose negation does not fit in 64 bits.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(raw_)
                                                  : static_cast<unsigned long long>(raw_);
    QString text = QString::number(magnitude / Scale);
    unsigned long long frac = magnitude % Scale;
    if (frac != 0) {
        // Raw 120050 splits into 12 and 50, which pads to "0050" and trims to "005", giving
        // "12.005".
        QString decimals = QString::number(frac).rightJustified(4, u'0');
        while (decimals.endsWith(u'0'))
            decimals.chop(1);
        text += u'.' + decimals;
    }
    return negative ? u'-' + text : text;
}

std::int64_t Currency::toUnitsRounded() const {
    return static_cast<std::int64_t>(divideHalfEven(raw_, Scale));
}

Currency Currency::operator-() const {
    return fromRaw(checked(-Wide(raw_)));
}

Currency Currency::operator+(Currency other) const {
    return fromRaw(checked(Wide(raw_) + other.raw_));
}

Currency Currency::operator-(Currency other) const {
    return fromRaw(checked(Wide(raw_) - other.raw_));
}

Currency& Currency::operator+=(Currency other) {
    return *this = *this + other;
}

Currency& Currency::operator-=(Currency other) {
    return *this = *this - other;
}

Currency Currency::operator*(std::int64_t factor) const {
    return fromRaw(checked(Wide(raw_) * factor));
}

// Two scaled values multiply to Scale squared, so one division by Scale returns to four decimals.
Currency Currency::operator*(Currency other) const {
    // Both operands are within 2^63, so their product fits in 128 bits.
    return fromRaw(checked(divideHalfEven(Wide(raw_) * other.raw_, Scale)));
}

Currency Currency::operator/(std::int64_t divisor) const {
    if (divisor == 0)
        throw std::domain_error("currency division by zero");
    return fromRaw(checked(divideHalfEven(raw_, divisor)));
}

Currency Currency::operator/(Currency divisor) const {
    if (divisor.raw_ == 0)
        throw std::domain_error("currency division by zero");
    // The dividend is scaled first so the quotient keeps four decimals: 1 divided by 3 gives
    // 100000000/30000, rounded to 3333, that is 0.3333.
    return fromRaw(checked(divideHalfEven(Wide(raw_) * Scale, divisor.raw_)));
}

} // namespace quorvel::db
