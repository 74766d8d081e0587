/*
 * Checks the renewal fee arithmetic, each step in isolation and with tables that sit on every band
 * edge. The HP, staff and surface scores feed ValorE. The kilo scales feed FactorMre.
 * VerificaAlicuota checks E, To and NCA before AlicuotaFija combines To, E, NCA and Mre into a
 * fixed fee. CalculaTasa then sets that fee against the billing, and RedondeaDosDecimales rounds
 * the amounts. Scores travel as std::optional<int>, where nullopt is the "ERROR" result, and
 * amounts are Currency values parsed from decimal text, so the expected figures read as written.
 */
#include "renewal/CalculoTasa.h"

#include <QTest>

using namespace quorvel::renovacion;
using quorvel::db::Currency;

// Registers std::optional<int> with Qt's meta-type system, since the score functions return it.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Shorthand for a Currency from a decimal literal, such as C("800"). The value is taken straight
// out of the optional that fromText returns.
Currency C(const char* texto) {
    return *Currency::fromText(QString::fromLatin1(texto));
}
// -1 stands for "ERROR" in the tables below.
std::optional<int> P(int puntaje) {
    // P(15) gives 15 and P(0) gives 0, while any negative argument gives nullopt, so the tables
    // cannot express a negative score.
    return puntaje < 0 ? std::nullopt : std::optional<int>(puntaje);
}

} // namespace

class TstCalculoTasa : public QObject {
    Q_OBJECT
private slots:
    // HP bands run 0 to 15 for score 0, 16 to 50 for 1, 51 to 100 for 2, 101 to 150 for 4, 151 to
    // 300 for 7 and 301 to 500 for 11, with anything above 500 giving 15. Zero HP is a valid score
    // of 0, and any negative value, down to -2147483647, is an "ERROR".
    void puntajeHP_data() {
        QTest::addColumn<qlonglong>("valor");
        QTest::addColumn<int>("puntaje");
        const std::pair<qlonglong, int> casos[] = {
            {-1, -1},  {0, 0},    {15, 0},      {16, 1},
            {50, 1},   {51, 2},   {100, 2},     {101, 4},
            {150, 4},  {151, 7},  {300, 7},     {301, 11},
            {500, 11}, {501, 15}, {100000, 15}, {-2147483647LL, -1}};
        // Each row is named by its value, so a failure reads as, for example, "151".
        for (const auto& [valor, puntaje] : casos)
            QTest::addRow("%lld", valor) << valor << puntaje;
    }
    void puntajeHP() {
        QFETCH(qlonglong, valor);
        QFETCH(int, puntaje);
        // Expected -1 turns into nullopt through P, so an "ERROR" row compares nullopt with
        // nullopt.
        QCOMPARE(PuntajeHP(valor), P(puntaje));
    }

    // Staff uses the same bands as HP, except that zero staff is an "ERROR" rather than a score of
    // 0.
    void puntajePersonal_data() {
        QTest::addColumn<qlonglong>("valor");
        QTest::addColumn<int>("puntaje");
        const std::pair<qlonglong, int> casos[] = {
            {-5, -1}, {0, -1},  {1, 0},   {15, 0},  {16, 1},   {50, 1},   {51, 2},  {100, 2},
            {101, 4}, {150, 4}, {151, 7}, {300, 7}, {301, 11}, {500, 11}, {501, 15}};
        for (const auto& [valor, puntaje] : casos)
            QTest::addRow("%lld", valor) << valor << puntaje;
    }
    void puntajePersonal() {
        QFETCH(qlonglong, valor);
        QFETCH(int, puntaje);
        QCOMPARE(PuntajePersonal(valor), P(puntaje));
    }

    // Surface bands are in Currency. From 0.01 to 99.99 the score is 0, 100 gives 1, 500 gives 2,
    // 1000 gives 4, 5000 gives 7, 10000 gives 11, and 50000 or more gives 15. Zero and negative
    // areas are "ERROR". The rows 0.0001 and 99.9999 show that fractions below a cent still land
    // in the first band.
    void puntajeSuperficie_data() {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("puntaje");
        const std::pair<const char*, int> casos[] = {
            {"-0.01", -1},   {"0", -1},      {"0.01", 0},   {"99.99", 0},     {"100", 1},
            {"499.99", 1},   {"500", 2},     {"999.99", 2}, {"1000", 4},      {"4999.99", 4},
            {"5000", 7},     {"9999.99", 7}, {"10000", 11}, {"49999.99", 11}, {"50000", 15},
            {"1000000", 15}, {"0.0001", 0},  {"99.9999", 0}};
        for (const auto& [valor, puntaje] : casos)
            QTest::newRow(valor) << QString::fromLatin1(valor) << puntaje;
    }
    void puntajeSuperficie() {
        QFETCH(QString, valor);
        QFETCH(int, puntaje);
        // The text is parsed to Currency first, so the band edges are compared on the parsed
        // value.
        QCOMPARE(PuntajeSuperficie(*Currency::fromText(valor)), P(puntaje));
    }

    // E is 1 plus the three scores, and it is absent if any score is absent.
    void valorE() {
        // HP 20, staff 60 and surface 800: 1 + 1 + 2 + 2.
        QCOMPARE(ValorE(PuntajeHP(20), PuntajePersonal(60), PuntajeSuperficie(C("800"))),
                 std::optional<int>(6));
        // Maximum scores give 1 + 15 + 15 + 15 = 46.
        QCOMPARE(ValorE(P(15), P(15), P(15)), std::optional<int>(46));
        // Minimum scores still give E 1, not 0.
        QCOMPARE(ValorE(P(0), P(0), P(0)), std::optional<int>(1));
        // Any "ERROR" makes E an "ERROR", whatever the other scores.
        QCOMPARE(ValorE(std::nullopt, P(4), P(7)), std::nullopt);
        QCOMPARE(ValorE(P(4), std::nullopt, P(7)), std::nullopt);
        QCOMPARE(ValorE(P(4), P(7), std::nullopt), std::nullopt);
    }

    // Both scales at every band edge, just inside and just outside.
    void escalas_data() {
        // For each kilo amount, the table gives the expected high and low scale. Upper band edges
        // are inclusive: 10 is still 2 high and 1.5 low, and 10.0001 moves up. At exactly 0 the
        // scales differ, with high 0 and low 1. Below zero both give 0, and above 1000 they give 9
        // and 8.
        QTest::addColumn<QString>("kilos");
        QTest::addColumn<QString>("alta");
        QTest::addColumn<QString>("baja");
        const char* casos[][3] = {
            {"-0.0001", "0", "0"},  {"0", "0", "1"},        {"0.0001", "1.5", "1"},
            {"1", "1.5", "1"},      {"1.0001", "2", "1.5"}, {"10", "2", "1.5"},
            {"10.0001", "3", "2"},  {"100", "3", "2"},      {"100.0001", "5", "4"},
            {"200", "5", "4"},      {"200.0001", "6", "5"}, {"500", "6", "5"},
            {"500.0001", "7", "6"}, {"1000", "7", "6"},     {"1000.0001", "9", "8"},
            {"99999999", "9", "8"}};
        for (const auto& c : casos)
            QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1])
                                << QString::fromLatin1(c[2]);
    }
    void escalas() {
        QFETCH(QString, kilos);
        QFETCH(QString, alta);
        QFETCH(QString, baja);
        // The same quantity is run through both scales, so each row checks one pair.
        const Currency q = *Currency::fromText(kilos);
        QCOMPARE(EscalaAlta(q), *Currency::fromText(alta));
        QCOMPARE(EscalaBaja(q), *Currency::fromText(baja));
    }

    // Yearly sums of high and low hazard kilos and the factor Mre they give.
    void factorMre_data() {
        QTest::addColumn<QString>("sumaAlta");
        QTest::addColumn<QString>("sumaBaja");
        QTest::addColumn<QString>("mre");
        // The worked examples.
        QTest::newRow("600 alta") << "600"
                                  << "0"
                                  << "3";
        // 48 / 12 = 4 and 96 / 12 = 8, so t is 12 and a/t is 0.33. That reaches 0.3, so the high
        // scale of the total applies, and H(12) is 3.
        QTest::newRow("48 y 96, a/t 0,33") << "48"
                                           << "96"
                                           << "3";
        // a 2.4, b 9 and t 11.4 give a/t 0.21, which is below 0.3. The low scale of the total,
        // L(11.4), gives 2.
        QTest::newRow("28,8 y 108, a/t 0,21") << "28.8"
                                              << "108"
                                              << "2";
        // With no kilos at all the factor is 1, the low scale's value at 0.
        QTest::newRow("resumen vacio") << "0"
                                       << "0"
                                       << "1";
        // a exactly 1 (12 a year) gives H 1,5; a exactly 1000 gives 7; above, 9.
        QTest::newRow("a = 1") << "12"
                               << "0"
                               << "1.5";
        // 12000 / 12 is exactly 1000, the inclusive top of the band worth 7.
        QTest::newRow("a = 1000") << "12000"
                                  << "0"
                                  << "7";
        // 12000.0012 / 12 = 1000.0001, just over the edge, so the factor jumps to 9.
        QTest::newRow("a > 1000") << "12000.0012"
                                  << "0"
                                  << "9";
        // b exactly 0 gives L 1; b exactly 1000 gives 6.
        QTest::newRow("b = 1000") << "0"
                                  << "12000"
                                  << "6";
        // b at 1000.0001 falls in the low scale's top band, 8.
        QTest::newRow("b > 1000") << "0"
                                  << "12000.0012"
                                  << "8";
        // a / t exactly 0,3 takes the high scale of the total: a 6, b 14, t 20 give
        // H(6) 2, L(14) 2 and H(20) 3.
        QTest::newRow("a/t = 0,3") << "72"
                                   << "168"
                                   << "3";
        // Just under 0,3 (a 5,9999, t 20) keeps the low scale: L(20) 2.
        QTest::newRow("a/t < 0,3") << "71.9988"
                                   << "168.0012"
                                   << "2";
        // A monthly average between 1 and 10 of low hazard alone.
        QTest::newRow("b = 5") << "0"
                               << "60"
                               << "1.5";
        // Negative sums (a corrupt summary) never give less than the scales' 0.
        QTest::newRow("negativos") << "-12"
                                   << "-12"
                                   << "0";
    }
    // All three values are yearly or factor amounts parsed from text, and the result is compared
    // as Currency.
    void factorMre() {
        QFETCH(QString, sumaAlta);
        QFETCH(QString, sumaBaja);
        QFETCH(QString, mre);
        QCOMPARE(FactorMre(*Currency::fromText(sumaAlta), *Currency::fromText(sumaBaja)),
                 *Currency::fromText(mre));
    }

    // The rows fix the order of the checks. E is checked first, then To, then NCA, so a row with
    // several bad inputs names only the first. To passes at 5 and 1, and fails at 1.5, 0 and 4.99.
    // NCA must be above zero.
    void verificaAlicuota_data() {
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("nca");
        QTest::addColumn<int>("falta");
        QTest::newRow("bien to 5") << 6 << "5"
                                   << "12.5" << int(FaltaAlicuota::Ninguna);
        QTest::newRow("bien to 1") << 6 << "1"
                                   << "0.1" << int(FaltaAlicuota::Ninguna);
        // e of -1 becomes a missing E through P.
        QTest::newRow("sin E") << -1 << "5"
                               << "12.5" << int(FaltaAlicuota::ValorE);
        // E and To are both bad here, and E is the one reported.
        QTest::newRow("E antes que To") << -1 << "2"
                                        << "0" << int(FaltaAlicuota::ValorE);
        QTest::newRow("to 1,5") << 6 << "1.5"
                                << "12.5" << int(FaltaAlicuota::ValorTo);
        QTest::newRow("to 0") << 6 << "0"
                              << "12.5" << int(FaltaAlicuota::ValorTo);
        // To and NCA are both bad here, and To is the one reported.
        QTest::newRow("to antes que NCA") << 6 << "4.99"
                                          << "0" << int(FaltaAlicuota::ValorTo);
        QTest::newRow("nca 0") << 6 << "5"
                               << "0" << int(FaltaAlicuota::ValorNCA);
        QTest::newRow("nca negativo") << 6 << "5"
                                      << "-3" << int(FaltaAlicuota::ValorNCA);
    }
    // The expected fault is stored as an int in the table, so the result is cast to int to
    // compare.
    void verificaAlicuota() {
        QFETCH(int, e);
        QFETCH(QString, to);
        QFETCH(QString, nca);
        QFETCH(int, falta);
        QCOMPARE(int(VerificaAlicuota(P(e), *Currency::fromText(to), *Currency::fromText(nca))),
                 falta);
    }

    // The fixed fee is To × E × NCA^0.85 × Mre, rounded to two decimals.
    void alicuotaFija_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("e");
        QTest::addColumn<QString>("nca");
        QTest::addColumn<QString>("mre");
        QTest::addColumn<QString>("fija");
        // The worked example: 5 x 6 x 12,5^0,85 x 3 = 770,2222..., held as 770,22.
        QTest::newRow("ejemplo") << "5" << 6 << "12.5"
                                 << "3"
                                 << "770.22";
        // Our own: 1 x 1 x 1^0,85 x 1 = 1; 1 x 46 x 1 x 9 = 414.
        QTest::newRow("minimo") << "1" << 1 << "1"
                                << "1"
                                << "1";
        // 1 × 46 × 1^0.85 × 9 = 414. This is the highest E with the highest Mre.
        QTest::newRow("NCA 1") << "1" << 46 << "1"
                               << "9"
                               << "414";
        // 5 x 10 x 20^0,85 x 1,5 = 957,0547
        QTest::newRow("NCA 20") << "5" << 10 << "20"
                                << "1.5"
                                << "957.05";
        // 1 x 2 x 0,5^0,85 x 2 = 2,2191
        QTest::newRow("NCA 0,5") << "1" << 2 << "0.5"
                                 << "2"
                                 << "2.22";
    }
    // Valid inputs must give a value, so the expected amount is wrapped in an optional.
    void alicuotaFija() {
        QFETCH(QString, to);
        QFETCH(int, e);
        QFETCH(QString, nca);
        QFETCH(QString, mre);
        QFETCH(QString, fija);
        QCOMPARE(AlicuotaFija(*Currency::fromText(to), e, *Currency::fromText(nca),
                              *Currency::fromText(mre)),
                 std::optional<Currency>(*Currency::fromText(fija)));
    }

    void alicuotaFijaFueraDeRango() {
        // 5 × 46 × (9e14)^0.85 × 9 is about 1e16. Beyond that range AlicuotaFija gives nullopt
        // instead of an amount.
        QCOMPARE(AlicuotaFija(C("5"), 46, C("900000000000000"), C("9")), std::nullopt);
    }

    // Columns are the billing given, the fixed fee, the billing kept in the result, its one per
    // mil and the fee to pay. Positive billing always makes the one per mil the fee. Zero or
    // negative billing is kept as 0 and falls back to the fixed fee.
    void tasa_data() {
        QTest::addColumn<QString>("facturacion");
        QTest::addColumn<QString>("fija");
        QTest::addColumn<QString>("facturacionQueda");
        QTest::addColumn<QString>("unoPorMil");
        QTest::addColumn<QString>("tasa");
        // 912.34 / 1000 = 0.91234, which rounds to 0.91. That becomes the fee even though the
        // fixed fee is 770.22.
        QTest::newRow("912,34") << "912.34"
                                << "770.22"
                                << "912.34"
                                << "0.91"
                                << "0.91";
        QTest::newRow("sin facturacion") << "0"
                                         << "770.22"
                                         << "0"
                                         << "0"
                                         << "770.22";
        // Negative billing is stored as 0 and treated like no billing.
        QTest::newRow("negativa") << "-5"
                                  << "770.22"
                                  << "0"
                                  << "0"
                                  << "770.22";
        // The one per mil wins whatever its size against the fixed fee.
        QTest::newRow("grande") << "10000000"
                                << "770.22"
                                << "10000000"
                                << "10000"
                                << "10000";
        // Half a cent goes up.
        QTest::newRow("medio centavo") << "5"
                                       << "1"
                                       << "5"
                                       << "0.01"
                                       << "0.01";
        // 4.99 / 1000 = 0.00499, which rounds to 0. The fee is then 0, not the fixed 1, because
        // positive billing alone selects the one per mil.
        QTest::newRow("bajo medio centavo") << "4.99"
                                            << "1"
                                            << "4.99"
                                            << "0"
                                            << "0";
    }
    void tasa() {
        QFETCH(QString, facturacion);
        QFETCH(QString, fija);
        QFETCH(QString, facturacionQueda);
        QFETCH(QString, unoPorMil);
        QFETCH(QString, tasa);
        const TasaAPagar t =
            CalculaTasa(*Currency::fromText(facturacion), *Currency::fromText(fija));
        QCOMPARE(t.facturacion, *Currency::fromText(facturacionQueda));
        QCOMPARE(t.unoPorMil, *Currency::fromText(unoPorMil));
        // The three fields of TasaAPagar are checked separately, so a wrong fee and a wrong one
        // per mil show apart.
        QCOMPARE(t.tasa, *Currency::fromText(tasa));
    }

    void redondeo() {
        QCOMPARE(RedondeaDosDecimales(C("770.2222")), C("770.22"));
        // Exactly half a cent rounds away from zero.
        QCOMPARE(RedondeaDosDecimales(C("0.005")), C("0.01"));
        QCOMPARE(RedondeaDosDecimales(C("0.0049")), C("0"));
        // Negative halves also round away from zero, to -0.01.
        QCOMPARE(RedondeaDosDecimales(C("-0.005")), C("-0.01"));
        // 2.675 gives 2.68, so rounding acts on the exact decimal value.
        QCOMPARE(RedondeaDosDecimales(C("2.675")), C("2.68"));
    }
};

// The tests need no widgets, so they run without a GUI application.
QTEST_GUILESS_MAIN(TstCalculoTasa)
#include "tst_calculo_tasa.moc"
