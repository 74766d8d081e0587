/*
 * Scores an establishment's NCA. LeeEntradasNCA reads the inputs from the A and B databases into
 * an EntradasNCA, mostly through recordsets shared in the module. CalculaNCA turns them into a
 * ResultadoNCA: it scores the Ru, Lo, Di, Ri and ER terms, adds them and maps the total to a
 * category. Amounts are Currency values counted in ten-thousandths. The one division, the surface
 * ratio, is done exactly in 128-bit integers with half-to-even rounding. The E1 functions score
 * the same kinds of quantity with bands of their own.
 */
#include "complexity/CalculaNCA.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace quorvel {

using db::Currency;

namespace {

Currency Unidades(std::int64_t n) {
    return Currency::fromUnits(n);
}
// Inclusive band [a, b] in whole units.
bool Entre(Currency v, std::int64_t a, std::int64_t b) {
    return Unidades(a) <= v && v <= Unidades(b);
}
// Inclusive band [a, b] in hundredths.
bool EntreCentesimos(Currency v, std::int64_t a, std::int64_t b) {
    return Currency::fromRaw(a * 100) <= v && v <= Currency::fromRaw(b * 100);
}

// a / b rounded half to even to `escala` ten-thousandths, computed exactly.
Currency CocienteRedondeado(Currency a, Currency b, std::int64_t escala) {
    // A zero divisor gives a default Currency instead of dividing.
    if (b.raw() == 0)
        return {};
    // Raw values are in ten-thousandths, so scaling by Scale/escala and later by escala keeps
    // escala ten-thousandths of precision. With escala 100, 1 unit over 3 units is 1000000/30000 =
    // 33 remainder 10000, then 33*100 = 3300, that is 0.33.
    __int128 num = static_cast<__int128>(a.raw()) * (Currency::Scale / escala);
    __int128 den = b.raw();
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;
    // C++ division truncates toward zero; this turns it into floor division, so r lies in [0, den)
    // for the rounding test.
    if (r < 0) {
        r += den;
        q -= 1;
    }
    // Half to even, with escala 100: 1/8 gives q 12 with 2r == den and stays 0.12, while 3/8 gives
    // q 37 and rounds to 0.38.
    if (2 * r > den || (2 * r == den && (q % 2 != 0)))
        q += 1;
    return Currency::fromRaw(static_cast<std::int64_t>(q * escala));
}

} // namespace

std::int64_t PuntosRubro(std::int64_t grupo) {
    switch (grupo) {
    case 1:
        return 1;
    case 2:
        return 5;
    case 3:
        return 10;
    default:
        return 0;
    }
}

std::int64_t PuntosZona(std::int64_t zona) {
    switch (zona) {
    case 0:
    case 1:
    case 2:
        return 2;
    case 3:
    case 4:
        return 1;
    default:
        return 0;
    }
}

// The bands are inclusive and in whole units. A fractional count between bands, such as 15.5, or a
// negative one matches none and scores 0.
std::int64_t PuntosPersonal(Currency personas) {
    if (Entre(personas, 0, 15))
        return 0;
    if (Entre(personas, 16, 50))
        return 1;
    if (Entre(personas, 51, 150))
        return 2;
    if (Entre(personas, 151, 500))
        return 3;
    if (personas >= Unidades(501))
        return 5;
    return 0;
}

std::int64_t PuntosPotencia(Currency hp) {
    if (Entre(hp, 0, 25))
        return 0;
    if (Entre(hp, 26, 100))
        return 1;
    if (Entre(hp, 101, 500))
        return 2;
    if (hp >= Unidades(501))
        return 3;
    return 0;
}

Currency RelacionSuperficie(Currency afectada, Currency total) {
    return CocienteRedondeado(afectada, total, 100);
}

// The bands are in hundredths: up to 0.20 scores 0, 0.21-0.50 scores 1, 0.51-0.80 scores 2, and
// 0.81 and up scores 3. RelacionSuperficie rounds to hundredths, so its results land on a band.
std::int64_t PuntosSuperficie(Currency relacion) {
    if (EntreCentesimos(relacion, 0, 20))
        return 0;
    if (EntreCentesimos(relacion, 21, 50))
        return 1;
    if (EntreCentesimos(relacion, 51, 80))
        return 2;
    if (relacion >= Currency::fromRaw(81 * 100))
        return 3;
    return 0;
}

// Fuego 0 exceeds above 3 units or a capacity over 100. Fuego 1 exceeds above half a unit or a
// capacity over 200. Any other Fuego never exceeds.
bool ExcedeLimites(const AparatoNCA& a) {
    if (a.Fuego == 0)
        return a.Cantidad > Unidades(3) || a.Capacidad > Unidades(100);
    if (a.Fuego == 1)
        return a.Cantidad > Currency::fromRaw(5000) || a.Capacidad > Unidades(200);
    return false;
}

std::int64_t PuntosTipo(std::int64_t tipo) {
    switch (tipo) {
    case 1:
        return 3;
    case 2:
        return 6;
    default:
        return 0;
    }
}

// A total of 11 is still category 1, while 11.5 is already category 2.
std::int64_t Categoria(float nca) {
    if (nca < 0)
        return 0;
    if (nca <= 11)
        return 1;
    if (nca <= 25)
        return 2;
    return 3;
}

ResultadoNCA CalculaNCA(const EntradasNCA& e) {
    ResultadoNCA r;
    r.Grupo = e.Grupo;
    r.Zona = e.Zona;
    r.Agua = e.Agua;
    r.Gas = e.Gas;
    r.Cloacas = e.Cloacas;
    r.Electricidad = e.Electricidad;
    r.PersTotal = e.PersTotal;
    r.HP = e.HP;
    r.SustQuim = e.SustQuim;
    r.Explosion = e.Explosion;
    r.Incendio = e.Incendio;
    r.Metales = e.Metales;

    // 1. Ru
    r.NCARU = PuntosRubro(e.Grupo);

    // 2. Lo: the zone, and half a point for each service the zone lacks.
    r.PuntosZona = PuntosZona(e.Zona);
    // Each service stored as 0 adds half a point. Zone 3 (1 point) without gas and sewers gives
    // NCALO 1 + 0.5 + 0.5 = 2.
    for (std::int64_t servicio : {e.Agua, e.Gas, e.Cloacas, e.Electricidad})
        if (servicio == 0)
            r.PuntosServicios += Currency::fromRaw(5000);
    r.NCALO = Unidades(r.PuntosZona) + r.PuntosServicios;

    // 3. Di
    r.PuntosPersonal = PuntosPersonal(e.PersTotal);
    r.PuntosHP = PuntosPotencia(e.HP);
    r.Superficie = RelacionSuperficie(e.SupAfectada, e.SupTotal);
    r.PuntosSuperficie = PuntosSuperficie(r.Superficie);
    r.NCADI = r.PuntosPersonal + r.PuntosHP + r.PuntosSuperficie;

    // 4. Ri
    r.Acustico = e.NivelMax > Unidades(8) ? 1 : 0;
    // A single vessel over its limits is enough for the one ASP point.
    r.ASP = std::any_of(e.Aparatos.begin(), e.Aparatos.end(), ExcedeLimites) ? 1 : 0;
    r.NCARI = r.Acustico + r.ASP + e.SustQuim + e.Explosion + e.Incendio;

    // 6. ER: the largest of the four streams.
    r.SolidoNE = e.SumaSolidoNE.value_or(Currency());
    r.PuntosSolido = r.SolidoNE > Unidades(250) ? 3 : 0;
    if (e.SumaSolidoEsp) {
        // Any special solid row with a quantity, 0 included.
        r.SolidoEsp = *e.SumaSolidoEsp;
        r.PuntosSolido = 6;
    }
    r.SemiNE = e.SumaSemiNE.value_or(Currency());
    r.PuntosSemiSolido = r.SemiNE > Unidades(250) ? 3 : 0;
    r.SemiEsp = e.SumaSemiEsp.value_or(Currency());
    // Unlike special solids, the special semisolid sum only counts when it is non-zero, because an
    // empty sum and a zero sum both end up equal to Currency() here.
    if (r.SemiEsp != Currency())
        r.PuntosSemiSolido = 6;
    r.TipoSolido = r.PuntosSolido / 3;
    r.TipoSemiSolido = r.PuntosSemiSolido / 3;
    // Metals give type 2 (6 points) whatever the group. Otherwise, any group but 1 gives type 1 (3
    // points).
    r.TipoLiquido = e.Metales == 1 ? 2 : (e.Grupo != 1 ? 1 : 0);
    r.PuntosLiquido = PuntosTipo(r.TipoLiquido);
    r.TipoGaseoso = e.TipoGaseoso;
    r.PuntosGaseoso = PuntosTipo(r.TipoGaseoso);
    r.NCAER = std::max({r.PuntosSolido, r.PuntosSemiSolido, r.PuntosLiquido, r.PuntosGaseoso});

    // 7. Total and category; every term is whole or a half, so the sum is exact.
    r.NCA = static_cast<float>(r.NCAER + r.NCARU + r.NCARI + r.NCADI) +
            static_cast<float>(r.NCALO.toDouble());
    r.Categoria = Categoria(r.NCA);
    return r;
}

// ---- Reading the inputs -------------------------------------------------------

namespace {

// Both readers return zero when the recordset is closed or past its last row, so a missing record
// reads as zeros rather than failing.
std::int64_t Entero(const db::Recordset& rs, const char* columna) {
    if (!rs.isOpen() || rs.Eof())
        return 0;
    return rs.field(QString::fromLatin1(columna)).toLong();
}
Currency Monto(const db::Recordset& rs, const char* columna) {
    if (!rs.isOpen() || rs.Eof())
        return {};
    return rs.field(QString::fromLatin1(columna)).toCurrency();
}

// SUM over no matching rows is NULL and is returned as nullopt, so the caller can tell no rows
// from rows summing to 0. The function reopens and closes the shared RsTrabajo.
std::optional<Currency> Suma(std::int32_t idEst, const char* tipo, int especial) {
    db::Recordset& rs = M().RsTrabajo;
    rs.open(*M().BaseB,
            QStringLiteral("SELECT SUM(Cantidad) as Cant FROM BRNEsp WHERE IdEst=? AND Tipo = ? "
                           "AND Especial = ?"),
            {idEst, QString::fromLatin1(tipo), especial}, db::RecordsetKind::Snapshot,
            {{QStringLiteral("Cant"), db::ColumnType::Currency}});
    std::optional<Currency> suma;
    if (!rs.Eof() && !rs.field(QStringLiteral("Cant")).isNull())
        suma = rs.field(QStringLiteral("Cant")).toCurrency();
    rs.Close();
    return suma;
}

} // namespace

EntradasNCA LeeEntradasNCA(std::int32_t idEst) {
    Module1& m = M();
    EntradasNCA e;

    // 1. The activity group of form A's branch and activity.
    if (!m.RsAEstablecimiento.isOpen() || m.RsAEstablecimiento.Eof())
        m.CantRegistros = AbreAEstablecimiento(idEst);
    {
        db::Recordset actividad;
        actividad.open(*m.BaseA,
                       QStringLiteral("SELECT Grupo FROM Actividad WHERE CodRubro=? AND "
                                      "CodActividad = ?"),
                       {Entero(m.RsAEstablecimiento, "CodRubro"),
                        Entero(m.RsAEstablecimiento, "CodActividad")},
                       db::RecordsetKind::Snapshot);
        e.Grupo = Entero(actividad, "Grupo");
    }

    // 2-3. Zone, power and surfaces of B-1; the services of form A; the staff.
    m.CantRegistros = AbreBGenerales(idEst);
    e.Zona = Entero(m.RsBGenerales, "Zona");
    e.HP = Monto(m.RsBGenerales, "HP");
    e.SupTotal = Monto(m.RsBGenerales, "SupTotal");
    e.SupAfectada = Monto(m.RsBGenerales, "SupAfectada");
    m.CantRegistros = AbreAMedio(idEst);
    e.Agua = Entero(m.RsAMedio, "Agua");
    e.Gas = Entero(m.RsAMedio, "Gas");
    e.Cloacas = Entero(m.RsAMedio, "Cloacas");
    e.Electricidad = Entero(m.RsAMedio, "Electricidad");
    m.RsAMedio.Close();
    m.CantRegistros = AbreBPersonal(idEst);
    e.PersTotal = Monto(m.RsBPersonal, "PersTotal");
    m.RsBPersonal.Close();
    m.RsBGenerales.Close();

    // 4. Risks: noise, the pressure vessels, the boxes of B-6.
    m.CantRegistros = AbreBRiesgoAmb(idEst);
    // Fields are read from RsTrabajo right after the Abre call, before the next open of that
    // recordset replaces its contents. Each read must stay next to the call it depends on.
    e.NivelMax = Monto(m.RsTrabajo, "NivelMax");
    m.RsTrabajo.open(
        *m.BaseB,
        QStringLiteral("SELECT Fuego, Cantidad, Capacidad FROM BAparatos WHERE IdEst = ?"), {idEst},
        db::RecordsetKind::Snapshot);
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
        e.Aparatos.append({Entero(m.RsTrabajo, "Fuego"), Monto(m.RsTrabajo, "Cantidad"),
                           Monto(m.RsTrabajo, "Capacidad")});
    m.CantRegistros = AbreBAparatosGral(idEst);
    e.SustQuim = Entero(m.RsTrabajo, "SustQuim");
    e.Explosion = Entero(m.RsTrabajo, "Explosion");
    e.Incendio = Entero(m.RsTrabajo, "Incendio");

    // 5. The gaseous type that B-6 stored.
    e.TipoGaseoso = Entero(m.RsTrabajo, "TipoGaseoso");
    m.TipoGaseosoActual = static_cast<qint32>(e.TipoGaseoso);

    // 6. Waste sums of B-8 and the liquid effluent of B-9.
    e.SumaSolidoNE = Suma(idEst, "O", 0);
    e.SumaSolidoEsp = Suma(idEst, "O", 1);
    e.SumaSemiNE = Suma(idEst, "S", 0);
    e.SumaSemiEsp = Suma(idEst, "S", 1);
    m.CantRegistros = AbreBLiquidos(idEst);
    e.Metales = Entero(m.RsTrabajo, "Metales");
    return e;
}

// ---- Form E1 -----------------------------------------------------------------

std::int64_t PuntosPersonalE1(std::int64_t personas) {
    // Whole-count bands for E1; here the top band scores 4, where PuntosPersonal gives 5.
    if (personas <= 15)
        return 0;
    if (personas <= 50)
        return 1;
    if (personas <= 150)
        return 2;
    if (personas <= 500)
        return 3;
    return 4;
}

std::int64_t PuntosPotenciaE1(std::int64_t hp) {
    if (hp <= 25)
        return 0;
    if (hp <= 100)
        return 1;
    if (hp <= 500)
        return 2;
    return 3;
}

// The thresholds are in raw ten-thousandths, and 0.81 exactly still scores 2. A ratio that falls
// in a gap, such as 0.2050, scores 0.
std::int64_t PuntosSuperficieE1(Currency relacion) {
    if (relacion <= Currency::fromRaw(2000))
        return 0;
    if (Currency::fromRaw(2100) <= relacion && relacion <= Currency::fromRaw(5000))
        return 1;
    if (Currency::fromRaw(5100) <= relacion && relacion <= Currency::fromRaw(8100))
        return 2;
    if (relacion > Currency::fromRaw(8100))
        return 3;
    return 0;
}

// Rounds half to even to one ten-thousandth, so 1 over 3 gives 0.3333.
Currency RelacionSuperficieE1(Currency cubierta, Currency total) {
    return CocienteRedondeado(cubierta, total, 1);
}

} // namespace quorvel
