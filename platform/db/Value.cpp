/*
 * Converts a Value between its stored kinds. Every accessor switches on kind() and follows the
 * same rules: Null reads as zero, empty or invalid, true reads as -1, and numbers are rounded half
 * to even. Text that is not a number reads as 0, except in toDate. Dates are held as day numbers
 * and go through Fechas for text and QDate.
 */
#include "platform/db/Value.h"

#include "platform/db/Fechas.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace quorvel::db {

namespace {

// A number written plainly ("12", " -3.5 ", "1e3"), or nothing.
std::optional<double> parseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. Results at or beyond 2^63 in size
// do not fit int64 and throw.
std::int64_t roundHalfEven(double d) {
    const double r = std::nearbyint(d);
    if (!std::isfinite(r) || r < -9223372036854775808.0 || r >= 9223372036854775808.0)
        throw std::overflow_error("whole number out of range");
    return static_cast<std::int64_t>(r);
}

} // namespace

Value Value::fecha(double days) {
    Value v;
    v.data_ = DateDays{days};
    return v;
}

Value Value::fecha(const QDate& date) {
    const auto days = diasDesdeFecha(date);
    // An invalid QDate gives Null rather than a day number.
    return days ? fecha(*days) : Value();
}

QString Value::toText() const {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Boolean:
        return std::get<bool>(data_) ? QStringLiteral("-1") : QStringLiteral("0");
    case Kind::Integer:
        return QString::number(std::get<std::int64_t>(data_));
    case Kind::Currency:
        return std::get<Currency>(data_).toText();
    case Kind::Double:
        // Fifteen significant digits, so 0.1 prints as "0.1".
        return QString::number(std::get<double>(data_), 'g', 15);
    case Kind::Date: {
        const QDateTime dt = fechaHoraDesdeDias(std::get<DateDays>(data_).days);
        if (!dt.isValid())
            return {};
        const QTime t = dt.time();
        // Milliseconds are ignored, so 00:00:00.400 still prints as a date alone.
        if (t.hour() == 0 && t.minute() == 0 && t.second() == 0)
            return dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        return dt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    case Kind::Text:
        return std::get<QString>(data_);
    }
    return {};
}

std::int64_t Value::toLong() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return std::get<bool>(data_) ? -1 : 0;
    case Kind::Integer:
        return std::get<std::int64_t>(data_);
    case Kind::Currency:
        return std::get<Currency>(data_).toUnitsRounded();
    case Kind::Double:
        return roundHalfEven(std::get<double>(data_));
    case Kind::Date:
        return roundHalfEven(std::get<DateDays>(data_).days);
    case Kind::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        bool ok = false;
        // Whole numbers are parsed as integers first, so large ones stay exact. Otherwise the text
        // is rounded: "2.5" gives 2, "abc" gives 0, and "1e30" throws overflow_error.
        const qlonglong n = t.toLongLong(&ok);
        if (ok)
            return n;
        const auto d = parseNumber(t);
        return d ? roundHalfEven(*d) : 0;
    }
    }
    return 0;
}

Currency Value::toCurrency() const {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Boolean:
        return Currency::fromUnits(std::get<bool>(data_) ? -1 : 0);
    case Kind::Integer:
        return Currency::fromUnits(std::get<std::int64_t>(data_));
    case Kind::Currency:
        return std::get<Currency>(data_);
    case Kind::Double:
        return Currency::fromDouble(std::get<double>(data_));
    case Kind::Date:
        return Currency::fromDouble(std::get<DateDays>(data_).days);
    case Kind::Text:
        // Text that is not currency reads as zero.
        return Currency::fromText(std::get<QString>(data_)).value_or(Currency());
    }
    return {};
}

double Value::toDouble() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Boolean:
        return std::get<bool>(data_) ? -1 : 0;
    case Kind::Integer:
        return double(std::get<std::int64_t>(data_));
    case Kind::Currency:
        return std::get<Currency>(data_).toDouble();
    case Kind::Double:
        return std::get<double>(data_);
    case Kind::Date:
        return std::get<DateDays>(data_).days;
    case Kind::Text:
        return parseNumber(std::get<QString>(data_)).value_or(0.0);
    }
    return 0;
}

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Null:
        return false;
    case Kind::Boolean:
        return std::get<bool>(data_);
    case Kind::Text: {
        const QString t = std::get<QString>(data_).trimmed();
        if (t.compare(u"true", Qt::CaseInsensitive) == 0 ||
            t.compare(u"verdadero", Qt::CaseInsensitive) == 0)
            return true;
        // "false" and "falso" fall through here and read as 0, so false; so does any other
        // non-number.
        return parseNumber(t).value_or(0.0) != 0.0;
    }
    case Kind::Currency:
        return std::get<Currency>(data_).raw() != 0;
    default:
        return toDouble() != 0.0;
    }
}

double Value::toDias() const {
    return toDouble();
}

QDate Value::toDate() const {
    if (isNull())
        return {};
    if (kind() == Kind::Text && !parseNumber(std::get<QString>(data_)))
        return {};
    return fechaDesdeDias(toDias());
}

} // namespace quorvel::db
