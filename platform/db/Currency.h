#pragma once

#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

namespace quorvel::db {

// A money or quantity amount with exactly four decimals, held as a whole number of
// ten-thousandths in 64 bits (the range of the old Currency type: about +-922 337 203 685 477).
// Sums, differences and comparisons are exact. Every operation that would leave the range throws
// std::overflow_error; nothing ever wraps around.
class Currency {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Currency() = default;

    // From a count of ten-thousandths, as stored in a CURRENCY column.
    static constexpr Currency fromRaw(std::int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // From a whole number of units (12 -> 12.0000).
    static Currency fromUnits(std::int64_t units);
    // From a double: scaled by 10000 in floating point, then rounded half to even (as the CCur
    // conversion does: 0.00005 -> 0, 0.00025 -> 0.0002, 0.00035 -> 0.0004). NaN, infinities and
    // values out of range throw std::overflow_error.
    static Currency fromDouble(double value);
    // From plain text: optional blanks, an optional sign, digits, optionally "." and decimals
    // ("1234.5678", "-0.5", ".25", "12."). More than four decimals are rounded half to even.
    // Anything else (empty text, a comma, letters, grouping) gives nothing; out of range throws
    // std::overflow_error.
    static std::optional<Currency> fromText(const QString& text);

    constexpr std::int64_t raw() const { return raw_; }
    double toDouble() const;
    // Plain text with "." and no grouping, trailing decimal zeros dropped: "1234.5", "12",
    // "-0.0001".
    QString toText() const;
    // Rounded to a whole number, half to even (as CLng does: 2.5 -> 2, 3.5 -> 4).
    std::int64_t toUnitsRounded() const;

    Currency operator-() const;
    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency& operator+=(Currency other);
    Currency& operator-=(Currency other);
    // Times a whole number: exact.
    Currency operator*(std::int64_t factor) const;
    // Product of two amounts, rounded half to even to four decimals.
    Currency operator*(Currency other) const;
    // Quotient by a whole number or by another amount, rounded half to even to four decimals.
    // Division by zero throws std::domain_error.
    Currency operator/(std::int64_t divisor) const;
    Currency operator/(Currency divisor) const;

    constexpr auto operator<=>(const Currency&) const = default;
    constexpr bool operator==(const Currency&) const = default;

private:
    std::int64_t raw_ = 0;
};

} // namespace quorvel::db
