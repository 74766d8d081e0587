/*
 * Converts between text with a decimal comma and a signed count of ten-thousandths, using only
 * strings and integers, never floating point. lee splits the text into integer and fraction digit
 * strings and moves the decimal point by moving digits between them. It then builds the value in
 * an unsigned 64-bit integer and checks it against kMaximo. escribe rounds the magnitude to the
 * places asked for and writes it back in the same form, so its output reads back through lee.
 */
#include "tallix/Numero.h"

namespace tallix::numero {

namespace {

bool esDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

// With "1.234,56789": entero is "1234" and fraccion is "56789". The first four decimals give 5678,
// and the fifth digit, 9, rounds up. The result is 1234 * 10000 + 5678 + 1 = 12345679
// ten-thousandths.
Lectura lee(const QString& texto, int desplazamiento) {
    // Only blanks are trimmed: tabs or line breaks make a text no number.
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;

    qsizetype i = inicio;
    bool negativo = false;
    if (i < fin && (texto.at(i) == QLatin1Char('-') || texto.at(i) == QLatin1Char('+'))) {
        negativo = texto.at(i) == QLatin1Char('-');
        ++i;
    }

    QString entero;
    for (; i < fin; ++i) {
        const QChar c = texto.at(i);
        if (esDigito(c)) {
            entero.append(c);
        } else if (c == QLatin1Char('.')) {
            // A group separator stands between two digits.
            if (entero.isEmpty() || i + 1 >= fin || !esDigito(texto.at(i + 1)))
                return {};
        } else {
            // The first character that is neither a digit nor "." ends the integer part. Anything
            // left after the fraction makes the text no number.
            break;
        }
    }
    QString fraccion;
    if (i < fin && texto.at(i) == QLatin1Char(',')) {
        for (++i; i < fin && esDigito(texto.at(i)); ++i)
            fraccion.append(texto.at(i));
    }
    // A lone sign, or a lone ",", has no digit and is refused here.
    if (i != fin || (entero.isEmpty() && fraccion.isEmpty()))
        return {};

    // Move the decimal point left by `desplazamiento` digits.
    if (desplazamiento > 0) {
        // With desplazamiento 2 and "5": entero is padded to "05", those two digits move to
        // fraccion, and entero becomes empty. The value read is 500, that is 0,05.
        if (entero.size() < desplazamiento)
            entero.prepend(QString(desplazamiento - entero.size(), QLatin1Char('0')));
        fraccion.prepend(entero.right(desplazamiento));
        entero.chop(desplazamiento);
    }

    qsizetype ceros = 0;
    while (ceros < entero.size() && entero.at(ceros) == QLatin1Char('0'))
        ++ceros;
    entero.remove(0, ceros);
    // Fifteen integer digits times 10000 still fit in an unsigned 64-bit value, so the loops below
    // cannot overflow. The exact bound is checked after rounding.
    if (entero.size() > 15)
        return {Estado::FueraDeRango, 0};

    std::uint64_t valor = 0;
    for (QChar c : entero)
        valor = valor * 10 + static_cast<std::uint64_t>(c.unicode() - '0');
    std::uint64_t decimales = 0;
    for (int k = 0; k < 4; ++k) {
        const int digito = k < fraccion.size() ? fraccion.at(k).unicode() - '0' : 0;
        decimales = decimales * 10 + static_cast<std::uint64_t>(digito);
    }
    valor = valor * 10000 + decimales;
    // Only the fifth decimal decides the rounding. The sign is applied last, so a half rounds away
    // from zero: "-0,00005" gives -1.
    if (fraccion.size() > 4 && fraccion.at(4) >= QLatin1Char('5'))
        ++valor;
    if (valor > static_cast<std::uint64_t>(kMaximo))
        return {Estado::FueraDeRango, 0};

    const auto con = static_cast<std::int64_t>(valor);
    return {Estado::Valido, negativo ? -con : con};
}

QString escribe(std::int64_t diezmilesimos, int decimales) {
    const bool negativo = diezmilesimos < 0;
    // The magnitude fits: |diezmilesimos| never exceeds kMaximo.
    std::uint64_t magnitud = negativo ? static_cast<std::uint64_t>(-(diezmilesimos + 1)) + 1
                                      : static_cast<std::uint64_t>(diezmilesimos);
    const int conservados = decimales < 4 ? decimales : 4;
    std::uint64_t escala = 1;
    for (int k = conservados; k < 4; ++k)
        escala *= 10;
    // With -12345 and 2 decimals: escala is 100, (12345 + 50) / 100 = 123, and the text is
    // "-1,23".
    magnitud = (magnitud + escala / 2) / escala;
    // kMaximo written with 0 decimals would round up to 922337203685478. Stepping back one kept
    // unit writes 922337203685477, which lee accepts.
    if (magnitud * escala > static_cast<std::uint64_t>(kMaximo))
        --magnitud;

    std::uint64_t unidad = 1;
    for (int k = 0; k < conservados; ++k)
        unidad *= 10;
    QString texto;
    // -40 with 2 decimals rounds to a magnitude of 0 and is written "0,00", with no sign.
    if (negativo && magnitud != 0)
        texto.append(QLatin1Char('-'));
    texto.append(QString::number(magnitud / unidad));
    if (decimales > 0) {
        texto.append(QLatin1Char(','));
        if (conservados > 0)
            texto.append(
                QStringLiteral("%1").arg(magnitud % unidad, conservados, 10, QLatin1Char('0')));
        // Places beyond the four held are zeros: 12345 with 6 decimals is written "1,234500".
        texto.append(QString(decimales - conservados, QLatin1Char('0')));
    }
    return texto;
}

} // namespace tallix::numero
