#pragma once

// Numbers and dates written and read the Spanish way: decimal comma, dot for
// digit groups, "dd/mm/yyyy". Never the system locale.
//
// Currency amounts are int64 ten-thousandths (1234,5 is 12345000); dates are
// days since 30/12/1899 (that day is 0), as the databases hold them.

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorvel::ui {

// ---- Format patterns ------------------------------------------------------
// Patterns are written as in the screens: "," marks digit grouping and "."
// the decimal point in the pattern; the text uses "." for groups and "," for
// decimals. "0" is a digit always written, "#" a digit written only when
// needed; "#" after the point drops trailing zeros. A number with more digits
// than the pattern has places is written whole. Any other character of the
// pattern is copied as it stands. Formatting rounds to the pattern's decimals,
// a half away from zero; a result that rounds to zero carries no minus sign.
//
//   FormatoMoneda(12345000, "###,###,##0.00") == "1.234,50"
//   FormatoEntero(7, "000") == "007"        FormatoEntero(7, "######0") == "7"
//   FormatoNumero(2.25, "#0.0") == "2,3"    FormatoNumero(-2.25, "#0.0") == "-2,3"

QString FormatoEntero(std::int64_t valor, const QString& patron);
QString FormatoMoneda(std::int64_t diezmilesimos, const QString& patron);
// A double is first taken at 15 significant digits (so 2.675 formats as
// 2,68 with "0.00", as the value was typed).
QString FormatoNumero(double valor, const QString& patron);

// ---- Roundings ------------------------------------------------------------
// Whole values and currency conversions round a half to the even neighbour
// (0,5 -> 0, 1,5 -> 2, 2,5 -> 2, -2,5 -> -2).

// Whole value of a currency amount.
std::int64_t EnteroDeMoneda(std::int64_t diezmilesimos);
// Whole value of a double. Values beyond the int64 range give nullopt.
std::optional<std::int64_t> EnteroDeNumero(double valor);
// A double as a currency amount (four decimals). Beyond range: nullopt.
std::optional<std::int64_t> MonedaDeNumero(double valor);
// A double rounded to a number of decimals (0 to 15), a half to even, taken
// at 15 significant digits first (0,125 -> 0,12; 0,135 -> 0,14).
double RedondeaPar(double valor, int decimales);
// Currency amount as a double (for arithmetic that the screens do in floating
// point, e.g. ratios).
double NumeroDeMoneda(std::int64_t diezmilesimos);

// ---- Reading numbers ------------------------------------------------------
// A text is a number when, leaving out blanks at its start and end, it is an
// optional sign ("-" or "+") followed by digits in which "." may stand
// between digits as a group separator, and optionally "," followed by further
// digits; at least one digit must appear and "," may come first (",5").
// The empty text, "-", garbage and numbers beyond the range give nullopt.

// Exact: the amount in ten-thousandths; digits after the fourth decimal
// round a half to even.
std::optional<std::int64_t> LeeMoneda(const QString& texto);
// The whole value of the number (half to even).
std::optional<std::int64_t> LeeEntero(const QString& texto);
std::optional<double> LeeNumero(const QString& texto);

// ---- Dates ----------------------------------------------------------------
// Day 0 is 30/12/1899; days before it are negative. Only the whole part of a
// day count names the day (the fraction would be the time of day).

// The first and last dates the screens show and take: 01/01/0100 and 31/12/9999.
QDate FechaMenor();
QDate FechaMayor();

// The calendar date of a day count (invalid QDate beyond years 100..9999).
QDate FechaDeDias(double dias);
// The day count of a calendar date (nullopt for an invalid date or one
// outside years 100..9999).
std::optional<double> DiasDeFecha(const QDate& fecha);
// Today as a day count.
double DiasDeHoy();

// "dd/mm/yyyy" of a day count (empty text beyond years 100..9999).
QString FormatoFecha(double dias);
QString FormatoFecha(const QDate& fecha);

// Reads "dd/mm/yyyy" (blanks around it ignored): exactly two digits of day,
// two of month and four of year, and a real calendar day (29/02/2000 is a
// date, 29/02/1900 and 31/04/2001 are not).
std::optional<QDate> LeeFecha(const QString& texto);
// The same as a day count.
std::optional<double> LeeFechaDias(const QString& texto);

} // namespace quorvel::ui
