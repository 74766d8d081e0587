#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

namespace quorvel::db {

// Dates are stored as days since 30/12/1899 (a DATETIME column holds a REAL): 0 is 30/12/1899,
// 1 is 31/12/1899, negative numbers lie before. The fraction is the time of day; for negative
// numbers the fraction still counts forward from midnight (-1.25 is 29/12/1899 06:00), as in the
// files this format comes from. The zero date doubles as "no date" on many screens.

// Day number of a date (an invalid QDate gives nothing).
std::optional<double> diasDesdeFecha(const QDate& date);
// Day number of a date and time of day (local wall-clock time, no time-zone shift); invalid
// gives nothing.
std::optional<double> diasDesdeFechaHora(const QDateTime& dateTime);
// The calendar date of a day number (the time of day is dropped). NaN and infinities give an
// invalid QDate.
QDate fechaDesdeDias(double days);
// The date and time of a day number, to the millisecond (local wall-clock time).
QDateTime fechaHoraDesdeDias(double days);

} // namespace quorvel::db
