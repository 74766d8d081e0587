/*
 * Converts numbers, money and dates to and from Spanish texts, with a comma for decimals and
 * points for groups. Every number passes through Decimal, which holds a sign, a digit string and a
 * scale. A double is first spelled at 15 significant digits, money is an int64 of ten-thousandths
 * (scale 4), and text is read straight into digits, so rounding works on decimal digits only.
 * Display patterns round half away from zero and conversions to stored values round half to even;
 * dates are day counts from 30/12/1899, limited to years 100 to 9999.
 */
#include "platform/ui/Formato.h"

#include <QDateTime>

#include <cmath>
#include <cstdio>
#include <limits>

namespace quorvel::ui {

namespace {

// A decimal number as text digits: value = (-1)^negativo * digitos / 10^escala.
// Exact, so patterns and roundings never meet binary fractions.
struct Decimal {
    bool negativo = false;
    QString digitos; // without sign, may hold leading zeros, never empty
    int escala = 0;  // digits after the decimal point
};

// DecimalDeEntero(-25, 4) gives negativo, digitos "25" and escala 4, that is -0,0025; the digits
// never carry the sign.
Decimal DecimalDeEntero(std::int64_t v, int escala) {
    Decimal d;
    d.negativo = v < 0;
    // Magnitude through unsigned so the lowest int64 is safe.
    const std::uint64_t m =
        d.negativo ? (~static_cast<std::uint64_t>(v) + 1u) : static_cast<std::uint64_t>(v);
    d.digitos = QString::number(m);
    d.escala = escala;
    return d;
}

// A double at 15 significant digits, as the value reads when typed.
std::optional<Decimal> DecimalDeDouble(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    char buf[64];
    // %.14e writes one digit, the point and 14 more, 15 significant digits in all, so 0.1 becomes
    // "1.00000000000000e-01".
    std::snprintf(buf, sizeof buf, "%.14e", v);
    // d.dddddddddddddde[+-]xx
    Decimal d;
    const char* p = buf;
    if (*p == '-') {
        d.negativo = true;
        ++p;
    }
    QString mantisa;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9')
            mantisa.append(QLatin1Char(*p));
    }
    const int exponente = (*p == 'e') ? std::atoi(p + 1) : 0;
    // mantisa holds 15 digits with the point after the first one.
    int escala = 14 - exponente;
    // For 0.1 the exponent is -1, giving escala 15 and digitos "100000000000000". For 1.5e20
    // escala would be -6, so six zeros are appended and escala becomes 0.
    if (escala < 0) {
        mantisa.append(QString(-escala, QLatin1Char('0')));
        escala = 0;
    }
    d.digitos = mantisa;
    d.escala = escala;
    return d;
}

bool EsCero(const Decimal& d) {
    for (QChar c : d.digitos) {
        if (c != QLatin1Char('0'))
            return false;
    }
    return true;
}

// Adds one unit in the last place of the digit string.
void Incrementa(QString& digitos) {
    // Carries leftward, and all nines grow by one digit: "0999" becomes "1000" and "99" becomes
    // "100".
    int i = digitos.size() - 1;
    while (i >= 0) {
        if (digitos[i] == QLatin1Char('9')) {
            digitos[i] = QLatin1Char('0');
            --i;
        } else {
            digitos[i] = QChar(digitos[i].unicode() + 1);
            return;
        }
    }
    digitos.prepend(QLatin1Char('1'));
}

enum class Modo { MitadLejosDeCero, MitadAlPar };

// Rounds (or pads) to exactly `decimales` places.
Decimal Redondea(Decimal d, int decimales, Modo modo) {
    // At or below the wanted scale only zeros are appended: "15" at scale 1 taken to 3 places
    // becomes "1500" at scale 3.
    if (d.escala <= decimales) {
        d.digitos.append(QString(decimales - d.escala, QLatin1Char('0')));
        d.escala = decimales;
        return d;
    }
    const int quitar = d.escala - decimales;
    // Pads so the dropped part exists. 0,0004 ("4", scale 4) taken to 2 places becomes "04", with
    // kept "" turned into "0" and resto "04", giving 0.
    if (quitar > d.digitos.size())
        d.digitos.prepend(QString(quitar - d.digitos.size(), QLatin1Char('0')));
    const QString resto = d.digitos.right(quitar);
    QString kept = d.digitos.left(d.digitos.size() - quitar);
    if (kept.isEmpty())
        kept = QStringLiteral("0");
    bool sube = false;
    if (resto[0] > QLatin1Char('5')) {
        sube = true;
    } else if (resto[0] == QLatin1Char('5')) {
        bool exacto = true;
        for (int i = 1; i < resto.size(); ++i) {
            if (resto[i] != QLatin1Char('0')) {
                exacto = false;
                break;
            }
        }
        // Only an exact half reaches the mode test: MitadAlPar takes 2,5 to 2 and 3,5 to 4, while
        // MitadLejosDeCero raises both, away from zero for either sign since the digits are a
        // magnitude.
        if (!exacto || modo == Modo::MitadLejosDeCero) {
            sube = true;
        } else {
            const int ultimo = kept.back().digitValue();
            sube = (ultimo % 2) != 0;
        }
    }
    if (sube)
        Incrementa(kept);
    d.digitos = kept;
    d.escala = decimales;
    return d;
}

// Integer part without leading zeros ("0" when none) and decimal part.
void Partes(const Decimal& d, QString& entera, QString& decimal) {
    QString digitos = d.digitos;
    if (digitos.size() <= d.escala)
        digitos.prepend(QString(d.escala - digitos.size() + 1, QLatin1Char('0')));
    entera = digitos.left(digitos.size() - d.escala);
    decimal = digitos.right(d.escala);
    int i = 0;
    while (i < entera.size() - 1 && entera[i] == QLatin1Char('0'))
        ++i;
    entera = entera.mid(i);
}

bool EsMarcador(QChar c) {
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

QString Agrupa(const QString& entera) {
    QString r;
    const int n = entera.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            r.append(QLatin1Char('.'));
        r.append(entera[i]);
    }
    return r;
}

// The general number form: every significant digit, no grouping.
QString General(Decimal d) {
    QString entera, decimal;
    Partes(d, entera, decimal);
    // Trailing decimal zeros are dropped: money 12500 (digits "12500", scale 4) prints "1,25".
    while (!decimal.isEmpty() && decimal.back() == QLatin1Char('0'))
        decimal.chop(1);
    QString r = entera;
    if (!decimal.isEmpty())
        r += QLatin1Char(',') + decimal;
    if (d.negativo && !(entera == QLatin1String("0") && decimal.isEmpty()))
        r.prepend(QLatin1Char('-'));
    return r;
}

// Fills a pattern: '0' is a digit place always written, '#' an optional one, a ',' in the integer
// part turns on grouping by points, and '.' marks the decimals and is written as a comma. Text
// outside the digit places is kept. "#,##0.00" on 1234567,891 gives "1.234.567,89".
QString Aplica(const Decimal& valor, const QString& patron) {
    if (patron.isEmpty())
        return General(valor);

    // Literal text before the first and after the last digit place.
    int primero = -1, ultimo = -1;
    for (int i = 0; i < patron.size(); ++i) {
        if (EsMarcador(patron[i])) {
            if (primero < 0)
                primero = i;
            ultimo = i;
        }
    }
    if (primero < 0)
        return patron; // no digit place: the pattern is all literal
    const QString prefijo = patron.left(primero);
    QString sufijo = patron.mid(ultimo + 1);
    QString cuerpo = patron.mid(primero, ultimo - primero + 1);
    // A point right after the last place ("0.") belongs to the number.
    if (sufijo.startsWith(QLatin1Char('.'))) {
        cuerpo += QLatin1Char('.');
        sufijo.remove(0, 1);
    }

    const int punto = cuerpo.indexOf(QLatin1Char('.'));
    const QString patEntero = punto < 0 ? cuerpo : cuerpo.left(punto);
    const QString patDecimal = punto < 0 ? QString() : cuerpo.mid(punto + 1);

    const bool agrupa = patEntero.contains(QLatin1Char(','));
    int minEnteros = 0;
    {
        // Only places from the first '0' on are required: "#,##0" needs one integer digit and "#"
        // none, so 0,5 under "#.##" prints ",5".
        const int cero = patEntero.indexOf(QLatin1Char('0'));
        if (cero >= 0) {
            for (int i = cero; i < patEntero.size(); ++i) {
                if (EsMarcador(patEntero[i]))
                    ++minEnteros;
            }
        }
    }
    int maxDecimales = 0, minDecimales = 0;
    for (int i = 0; i < patDecimal.size(); ++i) {
        if (EsMarcador(patDecimal[i])) {
            ++maxDecimales;
            if (patDecimal[i] == QLatin1Char('0'))
                minDecimales = maxDecimales;
        }
    }

    // Display rounding is half away from zero: the double 2.345, read at 15 digits as exactly
    // 2,345, prints "2,35" under "0.00".
    const Decimal r = Redondea(valor, maxDecimales, Modo::MitadLejosDeCero);
    QString entera, decimal;
    Partes(r, entera, decimal);
    while (decimal.size() > minDecimales && decimal.back() == QLatin1Char('0'))
        decimal.chop(1);
    if (entera == QLatin1String("0") && minEnteros == 0)
        entera.clear();
    if (entera.size() < minEnteros)
        entera.prepend(QString(minEnteros - entera.size(), QLatin1Char('0')));

    QString texto = agrupa ? Agrupa(entera) : entera;
    // A point in the pattern is always written, even with no decimal after
    // it ("0.##" gives "1," for 1).
    if (punto >= 0)
        texto += QLatin1Char(',') + decimal;
    // A negative that rounds to zero, such as -0,001 under "0.00", prints "0,00" without a minus.
    if (r.negativo && !EsCero(r))
        texto.prepend(QLatin1Char('-'));
    return prefijo + texto + sufijo;
}

// Digits of a decimal as an int64 scaled to `escala`; nullopt beyond range.
std::optional<std::int64_t> AEntero(const Decimal& d) {
    // Reads the digits as a whole number in 128 bits and stops once past 2^63, so callers round to
    // the scale they want first. Only a negative may reach 2^63 itself.
    unsigned __int128 m = 0;
    for (QChar c : d.digitos) {
        m = m * 10 + static_cast<unsigned>(c.digitValue());
        if (m > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + 1)
            return std::nullopt;
    }
    if (d.negativo) {
        if (m > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()) + 1)
            return std::nullopt;
        return static_cast<std::int64_t>(-static_cast<__int128>(m));
    }
    if (m > static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
        return std::nullopt;
    return static_cast<std::int64_t>(m);
}

bool EsDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The Spanish number grammar; the value as an exact decimal.
std::optional<Decimal> LeeDecimal(const QString& texto) {
    // Takes an optional sign, then integer digits with '.' only between two digits, then ',' and
    // decimals. Groups are not checked, so "12.34" is 1234. "-1.234,5" gives digits "12345" at
    // scale 1 and ",5" is 0,5, while "1..2" and "" fail.
    const QString t = texto.trimmed();
    int i = 0;
    Decimal d;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        d.negativo = t[i] == QLatin1Char('-');
        ++i;
    }
    QString digitos;
    int cifras = 0;
    // Integer part: digits, "." only between two digits.
    while (i < t.size()) {
        if (EsDigito(t[i])) {
            digitos.append(t[i]);
            ++cifras;
            ++i;
        } else if (t[i] == QLatin1Char('.') && !digitos.isEmpty() && i + 1 < t.size() &&
                   EsDigito(t[i + 1])) {
            ++i;
        } else {
            break;
        }
    }
    int escala = 0;
    if (i < t.size() && t[i] == QLatin1Char(',')) {
        ++i;
        while (i < t.size() && EsDigito(t[i])) {
            digitos.append(t[i]);
            ++escala;
            ++cifras;
            ++i;
        }
    }
    if (i != t.size() || cifras == 0)
        return std::nullopt;
    d.digitos = digitos;
    d.escala = escala;
    return d;
}

const QDate& FechaCero() {
    static const QDate cero(1899, 12, 30);
    return cero;
}

bool EnRango(const QDate& f) {
    return f.isValid() && f >= FechaMenor() && f <= FechaMayor();
}

} // namespace

QDate FechaMenor() {
    return QDate(100, 1, 1);
}

QDate FechaMayor() {
    return QDate(9999, 12, 31);
}

QString FormatoEntero(std::int64_t valor, const QString& patron) {
    return Aplica(DecimalDeEntero(valor, 0), patron);
}

QString FormatoMoneda(std::int64_t diezmilesimos, const QString& patron) {
    return Aplica(DecimalDeEntero(diezmilesimos, 4), patron);
}

QString FormatoNumero(double valor, const QString& patron) {
    const auto d = DecimalDeDouble(valor);
    return d ? Aplica(*d, patron) : QString();
}

// Rounds to whole units half to even on the remainder: 25000 gives 2, 35000 gives 4 and -25001
// gives -3.
std::int64_t EnteroDeMoneda(std::int64_t diezmilesimos) {
    std::int64_t q = diezmilesimos / 10000;
    const std::int64_t r = diezmilesimos % 10000; // sign of the dividend
    const std::int64_t ar = r < 0 ? -r : r;
    if (ar > 5000 || (ar == 5000 && (q % 2) != 0))
        q += (r < 0) ? -1 : 1;
    return q;
}

// Half to even on the 15-digit text, so 2.5 gives 2 and 0.5 gives 0. NaN, infinity and values
// beyond int64 give nullopt.
std::optional<std::int64_t> EnteroDeNumero(double valor) {
    const auto d = DecimalDeDouble(valor);
    if (!d)
        return std::nullopt;
    return AEntero(Redondea(*d, 0, Modo::MitadAlPar));
}

// Half to even at four places: 1.23455 gives 12346 and 1.23445 gives 12344.
std::optional<std::int64_t> MonedaDeNumero(double valor) {
    const auto d = DecimalDeDouble(valor);
    if (!d)
        return std::nullopt;
    return AEntero(Redondea(*d, 4, Modo::MitadAlPar));
}

// Returns the value unchanged for NaN, infinity or decimales outside 0 to 15. Otherwise it
// rebuilds a double from the rounded digits, so RedondeaPar(0.125, 2) is 0.12.
double RedondeaPar(double valor, int decimales) {
    const auto d = DecimalDeDouble(valor);
    if (!d || decimales < 0 || decimales > 15)
        return valor;
    const Decimal r = Redondea(*d, decimales, Modo::MitadAlPar);
    QString entera, decimal;
    Partes(r, entera, decimal);
    QString c = entera;
    if (!decimal.isEmpty())
        c += QLatin1Char('.') + decimal;
    const double v = c.toDouble();
    return r.negativo ? -v : v;
}

double NumeroDeMoneda(std::int64_t diezmilesimos) {
    // Through the decimal text so 0,1 is the double nearest to 0.1.
    QString entera, decimal;
    Partes(DecimalDeEntero(diezmilesimos, 4), entera, decimal);
    const double v = (entera + QLatin1Char('.') + decimal).toDouble();
    return diezmilesimos < 0 ? -v : v;
}

// Text is rounded half to even to four places: "0,00005" gives 0 and "0,00015" gives 2.
std::optional<std::int64_t> LeeMoneda(const QString& texto) {
    const auto d = LeeDecimal(texto);
    if (!d)
        return std::nullopt;
    return AEntero(Redondea(*d, 4, Modo::MitadAlPar));
}

std::optional<std::int64_t> LeeEntero(const QString& texto) {
    const auto d = LeeDecimal(texto);
    if (!d)
        return std::nullopt;
    return AEntero(Redondea(*d, 0, Modo::MitadAlPar));
}

std::optional<double> LeeNumero(const QString& texto) {
    const auto d = LeeDecimal(texto);
    if (!d)
        return std::nullopt;
    QString entera, decimal;
    Partes(*d, entera, decimal);
    QString c = entera;
    if (!decimal.isEmpty())
        c += QLatin1Char('.') + decimal;
    bool ok = false;
    const double v = c.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return d->negativo ? -v : v;
}

QDate FechaDeDias(double dias) {
    // trunc drops the time of day toward zero, so -0,5 is day 0, not day -1. The 4e6 bound lies
    // beyond both year limits, so EnRango still decides.
    if (!std::isfinite(dias) || std::fabs(dias) > 4.0e6)
        return {};
    const QDate f = FechaCero().addDays(static_cast<qint64>(std::trunc(dias)));
    return EnRango(f) ? f : QDate();
}

std::optional<double> DiasDeFecha(const QDate& fecha) {
    if (!EnRango(fecha))
        return std::nullopt;
    return static_cast<double>(FechaCero().daysTo(fecha));
}

double DiasDeHoy() {
    return static_cast<double>(FechaCero().daysTo(QDate::currentDate()));
}

QString FormatoFecha(const QDate& fecha) {
    if (!EnRango(fecha))
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(fecha.day(), 2, 10, QLatin1Char('0'))
        .arg(fecha.month(), 2, 10, QLatin1Char('0'))
        .arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

QString FormatoFecha(double dias) {
    return FormatoFecha(FechaDeDias(dias));
}

std::optional<QDate> LeeFecha(const QString& texto) {
    const QString t = texto.trimmed();
    // Only exactly "dd/mm/yyyy" after trimming, so "1/2/2020" is refused. A day such as 31/02
    // makes an invalid QDate, which EnRango turns into nullopt.
    if (t.size() != 10 || t[2] != QLatin1Char('/') || t[5] != QLatin1Char('/'))
        return std::nullopt;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!EsDigito(t[i]))
            return std::nullopt;
    }
    const QDate f(t.mid(6, 4).toInt(), t.mid(3, 2).toInt(), t.left(2).toInt());
    if (!EnRango(f))
        return std::nullopt;
    return f;
}

std::optional<double> LeeFechaDias(const QString& texto) {
    const auto f = LeeFecha(texto);
    if (!f)
        return std::nullopt;
    return DiasDeFecha(*f);
}

} // namespace quorvel::ui
