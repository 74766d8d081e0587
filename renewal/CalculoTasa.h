#pragma once

#include "platform/db/Currency.h"

#include <optional>

// The fee of the request note, without a screen: the band scores of installed
// power, staff and covered surface, the value E, the factor Mre from the
// year's high- and low-hazard kilos, the fixed fee and the fee to pay. Every
// amount is an exact db::Currency; a band out of range is an empty score
// (shown as "ERROR").
namespace quorvel::renovacion {

using db::Currency;

// Band scores 0, 1, 2, 4, 7, 11 or 15; nothing for "ERROR".
std::optional<int> PuntajeHP(std::int64_t hp);
std::optional<int> PuntajePersonal(std::int64_t personal);
std::optional<int> PuntajeSuperficie(Currency superficie);

// E = 1 + Ehp + Ep + Es; nothing when any score is "ERROR".
std::optional<int> ValorE(std::optional<int> ehp, std::optional<int> ep, std::optional<int> es);

// The two scales of kilos per month: high hazard H(q) and low hazard L(q).
Currency EscalaAlta(Currency kilosMes);
Currency EscalaBaja(Currency kilosMes);

// Mre from the year's sums of high-hazard (SA) and low-hazard (SB) kilos of
// special constituents: the larger of H(SA/12), L(SB/12) and the scale of
// their monthly total (high when high hazard is at least 0.3 of it). The
// monthly averages are compared exactly, not in floating point.
Currency FactorMre(Currency sumaAlta, Currency sumaBaja);

// Why the fixed fee cannot be formed, in the order the note checks.
enum class FaltaAlicuota { Ninguna, ValorE, ValorTo, ValorNCA };

// To must be exactly 1 or 5, NCA positive, E a number.
FaltaAlicuota VerificaAlicuota(std::optional<int> e, Currency to, Currency nca);

// The fixed fee To x E x NCA^0.85 x Mre, rounded once to the two decimals the
// note holds. Nothing when it leaves the range of an amount. Needs the checks
// of VerificaAlicuota passed.
std::optional<Currency> AlicuotaFija(Currency to, int e, Currency nca, Currency mre);

// The fee to pay: with a positive turnover, its one per mil (two decimals) is
// both the one per mil and the fee; otherwise turnover and one per mil are 0
// and the fee is the fixed fee.
struct TasaAPagar {
    Currency facturacion;
    Currency unoPorMil;
    Currency tasa;
};
TasaAPagar CalculaTasa(Currency facturacion, Currency alicuotaFija);

// The one per mil of a turnover with two decimals (half away from zero).
Currency UnoPorMil(Currency facturacion);

// An amount rounded to two decimals, half away from zero, as a box of two
// decimals holds it.
Currency RedondeaDosDecimales(Currency valor);

} // namespace quorvel::renovacion
