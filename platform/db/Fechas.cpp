/*
 * Converts between QDate/QDateTime and day numbers counted from 30/12/1899 by taking differences
 * of Julian day numbers. The time of day becomes a fraction of the 86400000 milliseconds in a day.
 * The two readers give nothing for an invalid input, and the two writers give an invalid result
 * for a non-finite or huge number.
 */
#include "platform/db/Fechas.h"

#include <cmath>

namespace quorvel::db {

namespace {

constexpr qint64 kMsPerDay = 86400000;

qint64 julianDayOfZero() {
    // Computed once, on first use, and shared by all four conversions.
    static const qint64 jd = QDate(1899, 12, 30).toJulianDay();
    return jd;
}

} // namespace

std::optional<double> diasDesdeFecha(const QDate& date) {
    if (!date.isValid())
        return std::nullopt;
    return double(date.toJulianDay() - julianDayOfZero());
}

std::optional<double> diasDesdeFechaHora(const QDateTime& dateTime) {
    if (!dateTime.isValid())
        return std::nullopt;
    const double day = double(dateTime.date().toJulianDay() - julianDayOfZero());
    const double time = double(dateTime.time().msecsSinceStartOfDay()) / double(kMsPerDay);
    // Before the zero date the time of day is carried as a fraction of the same sign as the day.
    return day < 0 ? day - time : day + time;
}

QDate fechaDesdeDias(double days) {
    // The bound of 1e9 days keeps the truncated value well inside qint64 before it is added to a
    // Julian day.
    if (!std::isfinite(days) || std::fabs(days) > 1e9)
        return {};
    return QDate::fromJulianDay(julianDayOfZero() + static_cast<qint64>(std::trunc(days)));
}

QDateTime fechaHoraDesdeDias(double days) {
    if (!std::isfinite(days) || std::fabs(days) > 1e9)
        return {};
    const double whole = std::trunc(days);
    // The fraction's sign is dropped, so it always counts forward from midnight. Example: 2.75
    // gives whole 2 and ms 64800000, which is 01/01/1900 18:00.
    qint64 ms = std::llround(std::fabs(days - whole) * double(kMsPerDay));
    qint64 jd = julianDayOfZero() + static_cast<qint64>(whole);
    if (ms >= kMsPerDay) { // rounding reached the next midnight
        ms -= kMsPerDay;
        ++jd;
    }
    return QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

} // namespace quorvel::db
