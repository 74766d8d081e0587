#pragma once

#include <QtGlobal>

namespace quorvel {

// Check digit that the first ten digits of a CUIT call for. The argument is
// the whole CUIT (eleven digits, check digit included) as a number; the
// caller compares the result with the eleventh digit.
int DigitoCuit(qint64 cuit);

// Check digit of the seven-digit base of an industry number.
int DigitoIndustria(qint64 base);

// The industry number itself when its check digit is right, else -1.
// Only the first eight digits (zero-padded on the left) are judged.
qint64 ValidaNroIndustria(qint64 numero);

} // namespace quorvel
