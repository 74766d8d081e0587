#pragma once

// The environmental complexity level (N.C.A.) of an industrial establishment:
// NCA = ER + Ru + Ri + Di + Lo, scored from the answers of forms A and B.
//
// The scoring is a pure function of the values read (EntradasNCA ->
// ResultadoNCA), so that every band edge is tested without a screen or a
// database; LeeEntradasNCA gathers those values for one establishment.
//
// Bands are inclusive at both ends and values are compared as stored: a value
// that falls between two bands (100,5 HP) scores 0. Only the surface ratio is
// rounded first, to two decimals with a half to the even digit.

#include "platform/db/Currency.h"

#include <QList>

#include <cstdint>
#include <optional>

namespace quorvel {

// One pressure vessel of page B-6.
struct AparatoNCA {
    std::int64_t Fuego = 0; // 0 without fire, 1 with fire
    db::Currency Cantidad;  // pressure, kg/cm²
    db::Currency Capacidad; // litres
};

// What the calculation reads. An empty column or a missing row reads as 0;
// the waste sums stay empty when no row of their kind holds a quantity.
struct EntradasNCA {
    std::int64_t Grupo = 0; // activity group 1 to 3 (0: none found)
    std::int64_t Zona = 0;  // zoning box 0 to 5 of B-1
    db::Currency HP;
    db::Currency SupTotal;
    db::Currency SupAfectada;
    std::int64_t Agua = 0, Gas = 0, Cloacas = 0, Electricidad = 0; // 1 the zone has it
    db::Currency PersTotal;
    db::Currency NivelMax;
    QList<AparatoNCA> Aparatos;
    std::int64_t SustQuim = 0, Explosion = 0, Incendio = 0;
    std::int64_t TipoGaseoso = 0; // highest type of the fuels ticked on B-6
    std::optional<db::Currency> SumaSolidoNE, SumaSolidoEsp, SumaSemiNE, SumaSemiEsp;
    std::int64_t Metales = 0;
};

struct ResultadoNCA {
    // Inputs handed on for display and storage.
    std::int64_t Grupo = 0, Zona = 0;
    std::int64_t Agua = 0, Gas = 0, Cloacas = 0, Electricidad = 0;
    db::Currency PersTotal, HP;
    std::int64_t SustQuim = 0, Explosion = 0, Incendio = 0, Metales = 0;

    db::Currency Superficie; // SupAfectada / SupTotal, two decimals
    std::int64_t Acustico = 0, ASP = 0;
    db::Currency SolidoNE, SolidoEsp, SemiNE, SemiEsp;
    std::int64_t TipoSolido = 0, TipoSemiSolido = 0, TipoLiquido = 0, TipoGaseoso = 0;

    // Points of each step (the explanation lines show them).
    std::int64_t PuntosZona = 0;
    db::Currency PuntosServicios;
    std::int64_t PuntosPersonal = 0, PuntosHP = 0, PuntosSuperficie = 0;
    std::int64_t PuntosSolido = 0, PuntosSemiSolido = 0, PuntosLiquido = 0, PuntosGaseoso = 0;

    std::int64_t NCAER = 0, NCARU = 0, NCARI = 0, NCADI = 0;
    db::Currency NCALO; // moves in halves
    float NCA = 0;
    std::int64_t Categoria = 0;
};

ResultadoNCA CalculaNCA(const EntradasNCA& e);

// The single scores, for the tables of the tests.
std::int64_t PuntosRubro(std::int64_t grupo);
std::int64_t PuntosZona(std::int64_t zona);
std::int64_t PuntosPersonal(db::Currency personas);
std::int64_t PuntosPotencia(db::Currency hp);
// SupAfectada / SupTotal rounded to two decimals, a half to even; 0 when the
// plot surface is 0 (only a damaged row holds it).
db::Currency RelacionSuperficie(db::Currency afectada, db::Currency total);
std::int64_t PuntosSuperficie(db::Currency relacion);
bool ExcedeLimites(const AparatoNCA& a);
std::int64_t PuntosTipo(std::int64_t tipo); // stream type 0, 1, 2 -> 0, 3, 6
std::int64_t Categoria(float nca);

// The inputs of establishment `idEst` from FA.mdb and FB.mdb, through the query
// procedures and queries of its own; sets TipoGaseosoActual. Throws the
// engine's error (the screen's guard shows it).
EntradasNCA LeeEntradasNCA(std::int32_t idEst);

// ---- The non-industrial first page (form E1) scores its dimension by tables
// of its own: staff of more than 500 is 4, and the surface bands close at 0,81.
std::int64_t PuntosPersonalE1(std::int64_t personas);
std::int64_t PuntosPotenciaE1(std::int64_t hp);
std::int64_t PuntosSuperficieE1(db::Currency relacion);
// Covered over total surface as a currency amount (four decimals, half to even).
db::Currency RelacionSuperficieE1(db::Currency cubierta, db::Currency total);

} // namespace quorvel
