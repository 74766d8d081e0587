// The industrial N.C.A.: every band edge of the scoring tables, the worked
// example, and the reader over databases with missing rows and empty columns.
#include "tests/support/Entorno.h"

#include "app/Module1.h"
#include "complexity/CalculaNCA.h"
#include "platform/db/Currency.h"

#include <QTest>

using namespace quorvel;
using db::Currency;

// Registering these types lets QTest data columns and QFETCH carry them inside QVariant. Without
// it, the columns of Currency, QList of AparatoNCA and optional Currency below would not compile.
Q_DECLARE_METATYPE(quorvel::db::Currency)
Q_DECLARE_METATYPE(quorvel::AparatoNCA)
Q_DECLARE_METATYPE(std::optional<quorvel::db::Currency>)

namespace {

// The parsed value is dereferenced directly, so every literal passed here must be a decimal
// written with a dot, as all of this file's are. Row names use commas only as text.
Currency C(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// The establishment of the worked example: group 2, zone "Industrial
// Exclusiva" without gas and sewers, 60 persons, 30 HP, 500 m² of 1000 m²,
// 85 dBA, one vessel without fire at 5 kg/cm², chemicals and fire ticked,
// 300 kg of non-special solid waste, no heavy metals, gaseous type 0.
EntradasNCA Ejemplo() {
    EntradasNCA e;
    e.Grupo = 2;
    e.Zona = 3;
    e.Agua = 1;
    e.Gas = 0;
    e.Cloacas = 0;
    e.Electricidad = 1;
    e.PersTotal = C("60");
    e.HP = C("30");
    e.SupAfectada = C("500");
    e.SupTotal = C("1000");
    e.NivelMax = C("85");
    // The braces follow the order of the Fuego, Cantidad and Capacidad columns written in
    // lectorEjemplo: no fire, 5 kg and 0 l. The 5 kg passes the 3 kg limit for vessels without
    // fire, so ASP becomes 1.
    e.Aparatos = {{0, C("5"), C("0")}};
    e.SustQuim = 1;
    e.Incendio = 1;
    // 300 is above the 250 upper bound of the non-scoring solid band, so TipoSolido becomes 1.
    e.SumaSolidoNE = C("300");
    return e;
}

} // namespace

// Each name_data and name pair is table-driven. QtTest runs the name slot once per row added in
// name_data, and QFETCH reads that row's columns by their names.
class TstCalculaNCA : public QObject {
    Q_OBJECT

    test::Entorno entorno;

private slots:
    // Traced sum: Ru 5 (group 2) + Lo 2 + Di 4 (persons 2, HP 1, surface 1) + Ri 4 (acoustic 1,
    // ASP 1, chemicals 1, fire 1) + Er 3 gives 18, which lies in category 2. Solid and liquid both
    // being type 1 still yields NCAER 3, not 6, so the effluent types are not added together.
    void ejemplo() {
        const ResultadoNCA r = CalculaNCA(Ejemplo());
        QCOMPARE(r.NCARU, 5);
        QCOMPARE(r.NCALO, C("2"));
        QCOMPARE(r.PuntosPersonal, 2);
        QCOMPARE(r.PuntosHP, 1);
        QCOMPARE(r.Superficie, C("0.5"));
        QCOMPARE(r.PuntosSuperficie, 1);
        QCOMPARE(r.NCADI, 4);
        QCOMPARE(r.Acustico, 1);
        QCOMPARE(r.ASP, 1);
        QCOMPARE(r.NCARI, 4);
        QCOMPARE(r.TipoSolido, 1);
        QCOMPARE(r.TipoLiquido, 1);
        QCOMPARE(r.TipoGaseoso, 0);
        QCOMPARE(r.NCAER, 3);
        QCOMPARE(r.NCA, 18.0f);
        QCOMPARE(r.Categoria, 2);
    }

    // Bands are closed ranges of whole persons: 0–15 scores 0, 16–50 scores 1, 51–150 scores 2 and
    // 151–500 scores 3. From 501 on the score jumps to 5, with no band for 4. A fractional count
    // lying in a gap between bands, such as 15.5 or 500.5, scores 0, and so does a negative count;
    // neither falls into a neighbouring band.
    void personal_data() {
        QTest::addColumn<Currency>("personas");
        QTest::addColumn<qint64>("puntos");
        QTest::newRow("0") << C("0") << qint64(0);
        QTest::newRow("15") << C("15") << qint64(0);
        QTest::newRow("15,5 between bands") << C("15.5") << qint64(0);
        QTest::newRow("16") << C("16") << qint64(1);
        QTest::newRow("50") << C("50") << qint64(1);
        QTest::newRow("51") << C("51") << qint64(2);
        QTest::newRow("150") << C("150") << qint64(2);
        QTest::newRow("151") << C("151") << qint64(3);
        QTest::newRow("500") << C("500") << qint64(3);
        QTest::newRow("500,5 between bands") << C("500.5") << qint64(0);
        QTest::newRow("501 scores five") << C("501") << qint64(5);
        QTest::newRow("100000") << C("100000") << qint64(5);
        QTest::newRow("negative") << C("-1") << qint64(0);
    }
    void personal() {
        QFETCH(Currency, personas);
        QFETCH(qint64, puntos);
        QCOMPARE(PuntosPersonal(personas), puntos);
    }

    // Horsepower uses the same layout: 0–25 scores 0, 26–100 scores 1, 101–500 scores 2, and 501
    // or more scores 3. Values strictly between an upper bound and the next whole lower bound,
    // from 25.01 to 25.99 for example, score 0.
    void potencia_data() {
        QTest::addColumn<Currency>("hp");
        QTest::addColumn<qint64>("puntos");
        QTest::newRow("0") << C("0") << qint64(0);
        QTest::newRow("25") << C("25") << qint64(0);
        QTest::newRow("25,01 between bands") << C("25.01") << qint64(0);
        QTest::newRow("25,99 between bands") << C("25.99") << qint64(0);
        QTest::newRow("26") << C("26") << qint64(1);
        QTest::newRow("100") << C("100") << qint64(1);
        QTest::newRow("100,5 between bands") << C("100.5") << qint64(0);
        QTest::newRow("101") << C("101") << qint64(2);
        QTest::newRow("500") << C("500") << qint64(2);
        QTest::newRow("500,99 between bands") << C("500.99") << qint64(0);
        QTest::newRow("501") << C("501") << qint64(3);
        QTest::newRow("negative") << C("-5") << qint64(0);
    }
    void potencia() {
        QFETCH(Currency, hp);
        QFETCH(qint64, puntos);
        QCOMPARE(PuntosPotencia(hp), puntos);
    }

    // The rows show the relation as affected over total area, kept to two decimals with an exact
    // half going to the even digit. So 0.205 becomes 0.2, 0.215 becomes 0.22, and 0.2051, just
    // past the half, becomes 0.21. A plot of 0 gives relation 0. On the rounded relation, up to
    // 0.2 scores 0, 0.21–0.5 scores 1, 0.51–0.8 scores 2, and 0.81 or more scores 3.
    void superficie_data() {
        QTest::addColumn<Currency>("afectada");
        QTest::addColumn<Currency>("total");
        QTest::addColumn<Currency>("relacion");
        QTest::addColumn<qint64>("puntos");
        QTest::newRow("20 of 100") << C("20") << C("100") << C("0.2") << qint64(0);
        QTest::newRow("21 of 100") << C("21") << C("100") << C("0.21") << qint64(1);
        QTest::newRow("50 of 100") << C("50") << C("100") << C("0.5") << qint64(1);
        QTest::newRow("51 of 100") << C("51") << C("100") << C("0.51") << qint64(2);
        QTest::newRow("80 of 100") << C("80") << C("100") << C("0.8") << qint64(2);
        QTest::newRow("81 of 100") << C("81") << C("100") << C("0.81") << qint64(3);
        QTest::newRow("150 of 100") << C("150") << C("100") << C("1.5") << qint64(3);
        // An exact half goes to the even digit.
        QTest::newRow("1 of 8 = 0,125") << C("1") << C("8") << C("0.12") << qint64(0);
        QTest::newRow("3 of 8 = 0,375") << C("3") << C("8") << C("0.38") << qint64(1);
        QTest::newRow("0,205 rounds down into band 0")
            << C("41") << C("200") << C("0.2") << qint64(0);
        QTest::newRow("0,215 rounds up into band 1")
            << C("43") << C("200") << C("0.22") << qint64(1);
        QTest::newRow("0,505 rounds down into band 1")
            << C("101") << C("200") << C("0.5") << qint64(1);
        QTest::newRow("0,805 rounds down into band 2")
            << C("161") << C("200") << C("0.8") << qint64(2);
        QTest::newRow("0,815 rounds up into band 3")
            << C("163") << C("200") << C("0.82") << qint64(3);
        QTest::newRow("just above a half") << C("0.2051") << C("1") << C("0.21") << qint64(1);
        QTest::newRow("plot 0") << C("500") << C("0") << C("0") << qint64(0);
    }
    void superficie() {
        QFETCH(Currency, afectada);
        QFETCH(Currency, total);
        QFETCH(Currency, relacion);
        QFETCH(qint64, puntos);
        QCOMPARE(RelacionSuperficie(afectada, total), relacion);
        // PuntosSuperficie is fed the expected relation from the row, not the computed one. A
        // rounding error therefore fails the first comparison on its own instead of also shifting
        // the band.
        QCOMPARE(PuntosSuperficie(relacion), puntos);
    }

    // With no vessels, a noise level of 8 scores nothing, while 8.5 or 9 scores the acoustic
    // point. A vessel without fire scores nothing up to 3 kg and 100 l, and one with fire up to
    // 0.5 kg and 200 l. Passing either limit by any amount gives ASP 1, and one vessel over its
    // limit among several is enough.
    void riesgo_data() {
        QTest::addColumn<Currency>("nivel");
        QTest::addColumn<QList<AparatoNCA>>("aparatos");
        QTest::addColumn<qint64>("acustico");
        QTest::addColumn<qint64>("asp");
        const QList<AparatoNCA> ninguno;
        QTest::newRow("noise 8") << C("8") << ninguno << qint64(0) << qint64(0);
        QTest::newRow("noise 8,5") << C("8.5") << ninguno << qint64(1) << qint64(0);
        QTest::newRow("noise 9") << C("9") << ninguno << qint64(1) << qint64(0);
        QTest::newRow("fire 150 l at 0,4")
            << C("0") << QList<AparatoNCA>{{1, C("0.4"), C("150")}} << qint64(0) << qint64(0);
        // The 150 l allowed with fire exceeds the 100 l limit without it, so only the fire flag
        // differs from the previous row.
        QTest::newRow("no fire 150 l at 0,4")
            << C("0") << QList<AparatoNCA>{{0, C("0.4"), C("150")}} << qint64(0) << qint64(1);
        QTest::newRow("no fire at the limits")
            << C("0") << QList<AparatoNCA>{{0, C("3"), C("100")}} << qint64(0) << qint64(0);
        QTest::newRow("no fire 3,001 kg")
            << C("0") << QList<AparatoNCA>{{0, C("3.001"), C("1")}} << qint64(0) << qint64(1);
        QTest::newRow("no fire 100,001 l")
            << C("0") << QList<AparatoNCA>{{0, C("0"), C("100.001")}} << qint64(0) << qint64(1);
        QTest::newRow("fire at the limits")
            << C("0") << QList<AparatoNCA>{{1, C("0.5"), C("200")}} << qint64(0) << qint64(0);
        QTest::newRow("fire 0,501 kg")
            << C("0") << QList<AparatoNCA>{{1, C("0.501"), C("0")}} << qint64(0) << qint64(1);
        QTest::newRow("fire 200,001 l")
            << C("0") << QList<AparatoNCA>{{1, C("0"), C("200.001")}} << qint64(0) << qint64(1);
        QTest::newRow("one of two over")
            << C("0") << QList<AparatoNCA>{{1, C("0.1"), C("10")}, {0, C("4"), C("10")}}
            << qint64(0) << qint64(1);
    }
    void riesgo() {
        QFETCH(Currency, nivel);
        QFETCH(QList<AparatoNCA>, aparatos);
        QFETCH(qint64, acustico);
        QFETCH(qint64, asp);
        EntradasNCA e;
        e.NivelMax = nivel;
        e.Aparatos = aparatos;
        // Explosion is set in every row, so NCARI must equal the acoustic and vessel points plus
        // exactly one.
        e.Explosion = 1;
        const ResultadoNCA r = CalculaNCA(e);
        QCOMPARE(r.Acustico, acustico);
        QCOMPARE(r.ASP, asp);
        QCOMPARE(r.NCARI, acustico + asp + 1);
    }

    // Each waste amount is optional so that a row can model a missing database value; nada is the
    // empty optional. Non-special solid and semi-solid amounts give type 1 only above 250. Any
    // special solid amount that is present, even 0, makes the solid type 2. A special semi-solid
    // amount of 0 leaves the type at what the non-special amount gives, but 0.001 already makes it
    // 2.
    void efluentes_data() {
        using O = std::optional<Currency>;
        QTest::addColumn<O>("solidoNE");
        QTest::addColumn<O>("solidoEsp");
        QTest::addColumn<O>("semiNE");
        QTest::addColumn<O>("semiEsp");
        QTest::addColumn<qint64>("grupo");
        QTest::addColumn<qint64>("metales");
        QTest::addColumn<qint64>("gaseoso");
        QTest::addColumn<QList<qint64>>("tipos"); // solid, semi-solid, liquid, gaseous
        QTest::addColumn<qint64>("er");
        const O nada;
        QTest::newRow("nothing, group 1") << nada << nada << nada << nada << qint64(1) << qint64(0)
                                          << qint64(0) << QList<qint64>{0, 0, 0, 0} << qint64(0);
        QTest::newRow("solid 250") << O(C("250")) << nada << nada << nada << qint64(1) << qint64(0)
                                   << qint64(0) << QList<qint64>{0, 0, 0, 0} << qint64(0);
        QTest::newRow("solid 250,5")
            << O(C("250.5")) << nada << nada << nada << qint64(1) << qint64(0) << qint64(0)
            << QList<qint64>{1, 0, 0, 0} << qint64(3);
        QTest::newRow("special solid of 0")
            << O(C("10")) << O(C("0")) << nada << nada << qint64(1) << qint64(0) << qint64(0)
            << QList<qint64>{2, 0, 0, 0} << qint64(6);
        QTest::newRow("semi 250") << nada << nada << O(C("250")) << nada << qint64(1) << qint64(0)
                                  << qint64(0) << QList<qint64>{0, 0, 0, 0} << qint64(0);
        QTest::newRow("semi 300, special semi of 0")
            << nada << nada << O(C("300")) << O(C("0")) << qint64(1) << qint64(0) << qint64(0)
            << QList<qint64>{0, 1, 0, 0} << qint64(3);
        QTest::newRow("special semi 0,001")
            << nada << nada << nada << O(C("0.001")) << qint64(1) << qint64(0) << qint64(0)
            << QList<qint64>{0, 2, 0, 0} << qint64(6);
        // Liquid type follows group and metals: group 1 without metals is 0, group 3 and group 0
        // are 1, and metals in group 1 make it 2. Gaseous type is copied through; NCAER is three
        // times the type for types 1 and 2, but 0 for type 3.
        QTest::newRow("group 3 without metals")
            << nada << nada << nada << nada << qint64(3) << qint64(0) << qint64(0)
            << QList<qint64>{0, 0, 1, 0} << qint64(3);
        QTest::newRow("no group found") << nada << nada << nada << nada << qint64(0) << qint64(0)
                                        << qint64(0) << QList<qint64>{0, 0, 1, 0} << qint64(3);
        QTest::newRow("metals in group 1") << nada << nada << nada << nada << qint64(1) << qint64(1)
                                           << qint64(0) << QList<qint64>{0, 0, 2, 0} << qint64(6);
        QTest::newRow("gaseous type 1") << nada << nada << nada << nada << qint64(1) << qint64(0)
                                        << qint64(1) << QList<qint64>{0, 0, 0, 1} << qint64(3);
        QTest::newRow("gaseous type 2") << nada << nada << nada << nada << qint64(1) << qint64(0)
                                        << qint64(2) << QList<qint64>{0, 0, 0, 2} << qint64(6);
        QTest::newRow("gaseous type 3 scores nothing")
            << nada << nada << nada << nada << qint64(1) << qint64(0) << qint64(3)
            << QList<qint64>{0, 0, 0, 3} << qint64(0);
    }
    void efluentes() {
        using O = std::optional<Currency>;
        QFETCH(O, solidoNE);
        QFETCH(O, solidoEsp);
        QFETCH(O, semiNE);
        QFETCH(O, semiEsp);
        QFETCH(qint64, grupo);
        QFETCH(qint64, metales);
        QFETCH(qint64, gaseoso);
        QFETCH(QList<qint64>, tipos);
        QFETCH(qint64, er);
        EntradasNCA e;
        e.SumaSolidoNE = solidoNE;
        e.SumaSolidoEsp = solidoEsp;
        e.SumaSemiNE = semiNE;
        e.SumaSemiEsp = semiEsp;
        e.Grupo = grupo;
        e.Metales = metales;
        e.TipoGaseoso = gaseoso;
        const ResultadoNCA r = CalculaNCA(e);
        // The braced list sits in extra parentheses because its commas would otherwise split the
        // QCOMPARE macro arguments.
        QCOMPARE((QList<qint64>{r.TipoSolido, r.TipoSemiSolido, r.TipoLiquido, r.TipoGaseoso}),
                 tipos);
        QCOMPARE(r.NCAER, er);
        // A special-solid amount that is absent must come back as a default Currency in the
        // result.
        QCOMPARE(r.SolidoEsp, solidoEsp.value_or(Currency()));
    }

    // Services are listed as water, gas, sewers and electricity, matching the assignments in
    // rubroYLocalizacion. Ru is 1, 5 and 10 for groups 1 to 3, and 0 for groups 0, 4 and -1. Zone
    // 2 with every service gives Lo 2, zone 5 gives 0, and zone 6, outside the table, also gives
    // 0.
    void rubroYLocalizacion_data() {
        QTest::addColumn<qint64>("grupo");
        QTest::addColumn<qint64>("ru");
        QTest::addColumn<qint64>("zona");
        QTest::addColumn<QList<qint64>>("servicios");
        QTest::addColumn<Currency>("lo");
        QTest::newRow("group 1, industrial park, all services")
            << qint64(1) << qint64(1) << qint64(5) << QList<qint64>{1, 1, 1, 1} << C("0");
        QTest::newRow("group 2, residential, no service")
            << qint64(2) << qint64(5) << qint64(0) << QList<qint64>{0, 0, 0, 0} << C("4");
        QTest::newRow("group 3, mixed residential, one missing")
            << qint64(3) << qint64(10) << qint64(1) << QList<qint64>{1, 0, 1, 1} << C("2.5");
        QTest::newRow("industrial mixed")
            << qint64(0) << qint64(0) << qint64(2) << QList<qint64>{1, 1, 1, 1} << C("2");
        QTest::newRow("rural, three missing")
            << qint64(4) << qint64(0) << qint64(4) << QList<qint64>{0, 0, 0, 1} << C("2.5");
        QTest::newRow("zone out of the table")
            << qint64(-1) << qint64(0) << qint64(6) << QList<qint64>{1, 1, 1, 1} << C("0");
    }
    void rubroYLocalizacion() {
        QFETCH(qint64, grupo);
        QFETCH(qint64, ru);
        QFETCH(qint64, zona);
        QFETCH(QList<qint64>, servicios);
        QFETCH(Currency, lo);
        EntradasNCA e;
        e.Grupo = grupo;
        e.Zona = zona;
        e.Agua = servicios[0];
        e.Gas = servicios[1];
        e.Cloacas = servicios[2];
        e.Electricidad = servicios[3];
        const ResultadoNCA r = CalculaNCA(e);
        QCOMPARE(r.NCARU, ru);
        QCOMPARE(r.NCALO, lo);
    }

    // A negative total is category 0, 0 to 11 is 1, above 11 up to 25 is 2, and above 25 is 3. The
    // totals 11 and 25 belong to the lower category, which totalesEnElLimite checks through the
    // full calculation.
    void categoria_data() {
        QTest::addColumn<float>("nca");
        QTest::addColumn<qint64>("categoria");
        QTest::newRow("-0,5") << -0.5f << qint64(0);
        QTest::newRow("0") << 0.0f << qint64(1);
        QTest::newRow("11") << 11.0f << qint64(1);
        QTest::newRow("11,5") << 11.5f << qint64(2);
        QTest::newRow("25") << 25.0f << qint64(2);
        QTest::newRow("25,5") << 25.5f << qint64(3);
        QTest::newRow("36") << 36.0f << qint64(3);
    }
    void categoria() {
        QFETCH(float, nca);
        QFETCH(qint64, categoria);
        QCOMPARE(Categoria(nca), categoria);
    }

    // Totals of exactly 11 and 25 through the whole calculation.
    void totalesEnElLimite() {
        // Every step below changes the same inputs, so each expected total depends on all the
        // assignments before it. The jump from 24.5 to 25.5 across the 25 boundary moves the
        // category from 2 to 3.
        EntradasNCA e; // group 0 -> liquid 3; zone 0 with every service missing -> Lo 4
        e.Zona = 0;
        e.PersTotal = C("501"); // 5
        QCOMPARE(CalculaNCA(e).NCA, 12.0f);
        e.PersTotal = C("151"); // 3 -> 3 + 4 + 3 = 10
        e.Explosion = 1;        // 11
        QCOMPARE(CalculaNCA(e).NCA, 11.0f);
        QCOMPARE(CalculaNCA(e).Categoria, 1);
        e.Grupo = 3;     // Ru 10, liquid 3 -> 21
        e.HP = C("501"); // 24
        e.SustQuim = 1;  // 25
        QCOMPARE(CalculaNCA(e).NCA, 25.0f);
        QCOMPARE(CalculaNCA(e).Categoria, 2);
        // Zone 0 scores 4 with no service and 3.5 with water only, so one service is worth half a
        // point there.
        e.Agua = 1;     // Lo 3.5 -> 24.5
        e.Incendio = 1; // 25.5
        QCOMPARE(CalculaNCA(e).NCA, 25.5f);
        QCOMPARE(CalculaNCA(e).Categoria, 3);
    }

    // ---- The non-industrial page's own tables ----

    void personalE1_data() {
        // This table takes whole persons, so no fractional count can fall between bands. It
        // matches the industrial table except that 501 and above score 4, not 5. Each row is named
        // after its person count.
        QTest::addColumn<qint64>("personas");
        QTest::addColumn<qint64>("puntos");
        const qint64 casos[][2] = {{15, 0},  {16, 1},  {50, 1},  {51, 2}, {150, 2},
                                   {151, 3}, {500, 3}, {501, 4}, {-3, 0}};
        for (const auto& c : casos)
            QTest::newRow(qPrintable(QString::number(c[0]))) << c[0] << c[1];
    }
    void personalE1() {
        QFETCH(qint64, personas);
        QFETCH(qint64, puntos);
        QCOMPARE(PuntosPersonalE1(personas), puntos);
    }

    void potenciaE1_data() {
        QTest::addColumn<qint64>("hp");
        QTest::addColumn<qint64>("puntos");
        // The bands are the same as the industrial horsepower table, here on whole numbers.
        const qint64 casos[][2] = {{25, 0}, {26, 1}, {100, 1}, {101, 2}, {500, 2}, {501, 3}};
        for (const auto& c : casos)
            QTest::newRow(qPrintable(QString::number(c[0]))) << c[0] << c[1];
    }
    void potenciaE1() {
        QFETCH(qint64, hp);
        QFETCH(qint64, puntos);
        QCOMPARE(PuntosPotenciaE1(hp), puntos);
    }

    void superficieE1_data() {
        QTest::addColumn<Currency>("relacion");
        QTest::addColumn<qint64>("puntos");
        // The rows show no rounding to two decimals. 0.2049 still scores 0, 0.5049 falls in the
        // gap after band 1 and scores 0, and 0.81 stays in band 2 while 0.8101 reaches 3, unlike
        // the industrial table where 0.81 scores 3. The expected score is written as text and
        // parsed with toLongLong, so both columns fit one string table.
        const char* const casos[][2] = {
            {"0.2", "0"},  {"0.2049", "0"}, {"0.21", "1"},   {"0.5", "1"}, {"0.5049", "0"},
            {"0.51", "2"}, {"0.81", "2"},   {"0.8101", "3"}, {"1.2", "3"}, {"0", "0"}};
        for (const auto& c : casos)
            QTest::newRow(c[0]) << C(c[0]) << qint64(QByteArray(c[1]).toLongLong());
    }
    void superficieE1() {
        QFETCH(Currency, relacion);
        QFETCH(qint64, puntos);
        QCOMPARE(PuntosSuperficieE1(relacion), puntos);
    }

    // ---- The reader over the databases ----

    void init() { QVERIFY(entorno.abre()); }
    // QtTest calls init before and cleanup after every test slot, the pure calculation tests
    // included, so each runs with the environment opened and then closed. A failed abre fails that
    // slot at init.
    void cleanup() { entorno.cierra(); }

    // Missing rows and empty columns read as zeros, never a crash; vessels of
    // other establishments never count.
    void lectorSinFilas() {
        // Establishment 7 has only an activity row and a general row full of NULLs, with no
        // services, personnel or waste rows. Activity code 1511 must read as group 3.
        Module1& m = M();
        m.BaseA->exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, CodRubro, CodActividad)"
                                     " VALUES (7, 15, 1511)"));
        m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal, SupAfectada, HP,"
                                     " Zona) VALUES (7, NULL, NULL, NULL, NULL)"));
        // This vessel belongs to establishment 8, and the expected single vessel shows it is not
        // read for establishment 7.
        m.BaseB->exec(QStringLiteral("INSERT INTO BAparatos (IdEst, Renglon, Fuego, Cantidad,"
                                     " Capacidad) VALUES (8, 1, 0, 50000, 50000)"));
        // The fire flag and quantity are NULL and must read as 0. The 1010000 l capacity passes
        // the 100 l limit for vessels without fire, which gives the expected ASP 1.
        m.BaseB->exec(QStringLiteral("INSERT INTO BAparatos (IdEst, Renglon, Fuego, Cantidad,"
                                     " Capacidad) VALUES (7, 1, NULL, NULL, 1010000)"));
        const EntradasNCA e = LeeEntradasNCA(7);
        QCOMPARE(e.Grupo, 3);
        QCOMPARE(e.Zona, 0);
        QCOMPARE(e.SupTotal, Currency());
        QCOMPARE(e.Agua, 0);
        QCOMPARE(e.PersTotal, Currency());
        QCOMPARE(e.Aparatos.size(), 1);
        QCOMPARE(e.Aparatos[0].Fuego, 0);
        // No solid-waste row leaves the summed amount as an empty optional rather than a zero.
        QVERIFY(!e.SumaSolidoNE);
        const ResultadoNCA r = CalculaNCA(e);
        // A total area read as 0 gives relation 0 and no surface points. Zone 0 with no services
        // read gives Lo 4.
        QCOMPARE(r.PuntosSuperficie, 0);
        QCOMPARE(r.ASP, 1);
        QCOMPARE(r.NCALO, C("4"));
    }

    // The rows store the same figures as Ejemplo, with activity code 1512, so the read and
    // calculated total must again be 18 in category 2.
    void lectorEjemplo() {
        Module1& m = M();
        m.BaseA->exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, CodRubro, CodActividad)"
                                     " VALUES (7, 15, 1512)"));
        m.BaseA->exec(QStringLiteral("INSERT INTO AMedio (IdEst, Agua, Gas, Cloacas, Electricidad)"
                                     " VALUES (7, 1, 0, 0, 1)"));
        // The listed values bind to the ? placeholders in order: total area 1000, affected area
        // 500 and HP 30.
        m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal, SupAfectada, HP,"
                                     " Zona) VALUES (7, ?, ?, ?, 3)"),
                      {C("1000"), C("500"), C("30")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BPersonal (IdEst, PersTotal) VALUES (7, ?)"),
                      {C("60")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgoAmb (IdEst, NivelMax) VALUES (7, ?)"),
                      {C("85")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BAparatos (IdEst, Renglon, Fuego, Cantidad,"
                                     " Capacidad) VALUES (7, 1, 0, ?, 0)"),
                      {C("5")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BAparatosGral (IdEst, SustQuim, Explosion,"
                                     " Incendio, TipoGaseoso) VALUES (7, 1, 0, 1, 0)"));
        // The reader must sum this non-special row of 200 and the next one of 100 into SolidoNE
        // 300. That is above 250, so the solid type is 1.
        m.BaseB->exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Cantidad,"
                                     " Especial) VALUES (7, 'O', 1, ?, 0)"),
                      {C("200")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Cantidad,"
                                     " Especial) VALUES (7, 'O', 2, ?, 0)"),
                      {C("100")});
        m.BaseB->exec(QStringLiteral("INSERT INTO BLiquidos (IdEst, Metales) VALUES (7, 0)"));
        const ResultadoNCA r = CalculaNCA(LeeEntradasNCA(7));
        QCOMPARE(r.SolidoNE, C("300"));
        QCOMPARE(r.NCAER, 3);
        QCOMPARE(r.NCA, 18.0f);
        QCOMPARE(r.Categoria, 2);
    }

    // The stored gaseous type scores and reaches TipoGaseosoActual.
    void lectorGaseoso() {
        // Only the general row is written here. The reader must copy its gaseous type both into
        // the inputs and into the module's TipoGaseosoActual, and type 2 alone yields NCAER 6.
        Module1& m = M();
        m.BaseB->exec(
            QStringLiteral("INSERT INTO BAparatosGral (IdEst, TipoGaseoso) VALUES (7, 2)"));
        const EntradasNCA e = LeeEntradasNCA(7);
        QCOMPARE(e.TipoGaseoso, 2);
        QCOMPARE(m.TipoGaseosoActual, 2);
        QCOMPARE(CalculaNCA(e).NCAER, 6);
    }
};

// QTEST_MAIN builds a main that runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstCalculaNCA)
#include "tst_calcula_nca.moc"
