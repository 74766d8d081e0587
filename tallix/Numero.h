#pragma once

// Fixed-point numbers as the box reads and writes them: a signed count of
// ten-thousandths, written with a decimal comma. Internal to the library.

#include <QString>

#include <cstdint>

namespace tallix::numero {

// Largest magnitude the box holds: the largest value of the ten-thousandths
// type, 922337203685477,5807. The same bound on both sides, so that a sign
// change never leaves the range.
inline constexpr std::int64_t kMaximo = INT64_MAX;

enum class Estado { Valido, NoEsNumero, FueraDeRango };

struct Lectura {
    Estado estado = Estado::NoEsNumero;
    std::int64_t diezmilesimos = 0; // meaningful when estado is Valido

    // The value the change handling works with: 0 for a text that is no number.
    std::int64_t valorOCero() const { return estado == Estado::Valido ? diezmilesimos : 0; }
};

// Reads `texto` (blanks around it ignored): an optional sign, digits with "."
// allowed between them as a group separator, optionally "," and more digits;
// at least one digit. The value is divided by 10^desplazamiento before it is
// rounded to four decimals (a half away from zero).
Lectura lee(const QString& texto, int desplazamiento = 0);

// Writes `diezmilesimos` rounded to `decimales` places (a half away from
// zero, but toward zero where rounding up would leave the range, so that
// every text written reads back), without digit grouping, with "," before the
// decimals; a value that rounds to zero carries no sign.
QString escribe(std::int64_t diezmilesimos, int decimales);

} // namespace tallix::numero
