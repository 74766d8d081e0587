#include "app/Digitos.h"

#include <QString>

namespace quorvel {

namespace {

// The number written with at least `ancho` digits, leading zeros included.
QString Relleno(qint64 n, int ancho) {
    return QString::number(n).rightJustified(ancho, QLatin1Char('0'));
}

int Cifra(const QString& texto, int i) {
    return texto.at(i).digitValue();
}

} // namespace

int DigitoCuit(qint64 cuit) {
    static const char pesos[] = "65432765432";
    const QString texto = Relleno(cuit, 12);
    int suma = 0;
    for (int i = 0; i < 11; ++i)
        suma += Cifra(texto, i) * (pesos[i] - '0');
    const int r = 11 - suma % 11;
    return r <= 9 ? r : 0;
}

int DigitoIndustria(qint64 base) {
    static const char pesos[] = "9371937";
    const QString texto = Relleno(base, 7);
    int suma = 0;
    for (int i = 0; i < 7; ++i)
        suma += Cifra(texto, i) * (pesos[i] - '0');
    return suma % 10;
}

qint64 ValidaNroIndustria(qint64 numero) {
    // Industry numbers are never negative; treat one as a number that fails.
    if (numero < 0)
        return -1;
    const QString texto = Relleno(numero, 8);
    const qint64 base = texto.left(7).toLongLong();
    const int control = Cifra(texto, 7);
    return DigitoIndustria(base) == control ? numero : -1;
}

} // namespace quorvel
