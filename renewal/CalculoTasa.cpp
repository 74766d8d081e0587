#include "renewal/CalculoTasa.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace quorvel::renovacion {

namespace {

// Whole bands: the score of the first band whose upper edge is not passed.
int PuntajeBandas(std::int64_t valor) {
    static constexpr std::array<std::pair<std::int64_t, int>, 6> bandas{
        {{15, 0}, {50, 1}, {100, 2}, {150, 4}, {300, 7}, {500, 11}}};
    for (const auto& [hasta, puntaje] : bandas)
        if (valor <= hasta)
            return puntaje;
    return 15;
}

constexpr std::int64_t kEscala = Currency::Scale;

// A quantity of kilos held exactly as numerador / denominador ten-thousandths
// (denominador > 0), compared with whole band edges.
struct Cantidad {
    __int128 numerador;
    __int128 denominador;
    int compara(std::int64_t borde) const {
        const __int128 b = __int128(borde) * kEscala * denominador;
        return numerador < b ? -1 : (numerador > b ? 1 : 0);
    }
};

// The band edges of both scales (upper edges included) and their factors in
// tenths: high hazard, low hazard.
struct Banda {
    std::int64_t hasta;
    int alta;
    int baja;
};
constexpr std::array<Banda, 6> kBandas{
    {{1, 15, 10}, {10, 20, 15}, {100, 30, 20}, {200, 50, 40}, {500, 60, 50}, {1000, 70, 60}}};

Currency Decimos(int decimos) {
    return Currency::fromRaw(std::int64_t(decimos) * (kEscala / 10));
}

Currency Escala(const Cantidad& q, bool alta) {
    const int signo = q.compara(0);
    if (signo < 0)
        return Currency();
    if (signo == 0)
        return alta ? Currency() : Decimos(10);
    for (const Banda& b : kBandas)
        if (q.compara(b.hasta) <= 0)
            return Decimos(alta ? b.alta : b.baja);
    return Decimos(alta ? 90 : 80);
}

Cantidad DeMoneda(Currency c) {
    return {c.raw(), 1};
}

// Half to even, as the conversion of a floating value to an amount does.
std::int64_t DivideParAlPar(__int128 numerador, __int128 denominador) {
    __int128 q = numerador / denominador;
    __int128 r = numerador % denominador;
    if (r < 0) {
        r = -r;
    }
    const __int128 doble = 2 * r;
    const bool negativo = (numerador < 0) != (denominador < 0);
    const __int128 d = denominador < 0 ? -denominador : denominador;
    if (doble > d || (doble == d && (q % 2) != 0))
        q += negativo ? -1 : 1;
    return std::int64_t(q);
}

} // namespace

std::optional<int> PuntajeHP(std::int64_t hp) {
    if (hp < 0)
        return std::nullopt;
    return PuntajeBandas(hp);
}

std::optional<int> PuntajePersonal(std::int64_t personal) {
    if (personal <= 0)
        return std::nullopt;
    return PuntajeBandas(personal);
}

std::optional<int> PuntajeSuperficie(Currency superficie) {
    // Each band includes its lower edge and excludes its upper edge.
    if (superficie <= Currency())
        return std::nullopt;
    static constexpr std::array<std::pair<std::int64_t, int>, 6> bandas{
        {{100, 0}, {500, 1}, {1000, 2}, {5000, 4}, {10000, 7}, {50000, 11}}};
    for (const auto& [hasta, puntaje] : bandas)
        if (superficie < Currency::fromUnits(hasta))
            return puntaje;
    return 15;
}

std::optional<int> ValorE(std::optional<int> ehp, std::optional<int> ep, std::optional<int> es) {
    if (!ehp || !ep || !es)
        return std::nullopt;
    return 1 + *ehp + *ep + *es;
}

Currency EscalaAlta(Currency kilosMes) {
    return Escala(DeMoneda(kilosMes), true);
}

Currency EscalaBaja(Currency kilosMes) {
    return Escala(DeMoneda(kilosMes), false);
}

Currency FactorMre(Currency sumaAlta, Currency sumaBaja) {
    // a = SA / 12 and b = SB / 12 exactly; t is their total as an amount of
    // four decimals.
    const Cantidad a{sumaAlta.raw(), 12};
    const Cantidad b{sumaBaja.raw(), 12};
    const Currency t =
        Currency::fromRaw(DivideParAlPar(__int128(sumaAlta.raw()) + sumaBaja.raw(), 12));
    const Currency m1 = std::max(Escala(a, true), Escala(b, false));
    // a / t >= 0.3  <=>  10 a >= 3 t  <=>  10 SA >= 36 t  (for t > 0); a
    // negative t keeps the low scale, as the ratio's sign flips there.
    Currency ft;
    if (t != Currency()) {
        const __int128 izquierda = __int128(sumaAlta.raw()) * 10;
        const __int128 derecha = __int128(t.raw()) * 36;
        const bool alta = t > Currency() ? izquierda >= derecha : izquierda <= derecha;
        ft = alta ? EscalaAlta(t) : EscalaBaja(t);
    } else {
        ft = EscalaBaja(t);
    }
    return std::max(m1, ft);
}

FaltaAlicuota VerificaAlicuota(std::optional<int> e, Currency to, Currency nca) {
    if (!e)
        return FaltaAlicuota::ValorE;
    if (to != Currency::fromUnits(1) && to != Currency::fromUnits(5))
        return FaltaAlicuota::ValorTo;
    // A negative NCA has no real power 0.85: refused like an NCA of 0.
    if (nca <= Currency())
        return FaltaAlicuota::ValorNCA;
    return FaltaAlicuota::Ninguna;
}

std::optional<Currency> AlicuotaFija(Currency to, int e, Currency nca, Currency mre) {
    try {
        const Currency toPorE = to * std::int64_t(e);
        const double producto = toPorE.toDouble() * std::pow(nca.toDouble(), 0.85) * mre.toDouble();
        // Rounded once, half away from zero, to the cents the note holds; the
        // product is taken at 15 significant digits first.
        const double centavos = QString::number(producto * 100.0, 'g', 15).toDouble();
        if (!std::isfinite(centavos) || std::fabs(centavos) > 9.2e16)
            return std::nullopt;
        return Currency::fromRaw(std::int64_t(std::round(centavos)) * 100);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

Currency RedondeaDosDecimales(Currency valor) {
    const std::int64_t raw = valor.raw();
    const std::int64_t resto = raw % 100;
    std::int64_t base = raw - resto;
    if (resto >= 50)
        base += 100;
    else if (resto <= -50)
        base -= 100;
    return Currency::fromRaw(base);
}

Currency UnoPorMil(Currency facturacion) {
    // turnover / 1000 in cents, half away from zero: raw / 100000 cents.
    const __int128 raw = facturacion.raw();
    const __int128 divisor = 1000 * 100;
    __int128 centavos = raw / divisor;
    const __int128 resto = raw % divisor;
    if (2 * resto >= divisor)
        ++centavos;
    else if (2 * resto <= -divisor)
        --centavos;
    return Currency::fromRaw(std::int64_t(centavos * 100));
}

TasaAPagar CalculaTasa(Currency facturacion, Currency alicuotaFija) {
    if (facturacion <= Currency())
        return {Currency(), Currency(), alicuotaFija};
    const Currency uno = UnoPorMil(facturacion);
    return {facturacion, uno, uno};
}

} // namespace quorvel::renovacion
