/*
 * Qt tests for the renewal summary of one establishment and period. They cover reading per-residue
 * kilos with LeeResumen, splitting constituent kilos into high and low hazard sums with
 * KilosDeConstituyente and ReconstruyeResumen, replacing and reading the request note, and summing
 * the summary. The anonymous-namespace helpers insert declared residues, constituents and Registro
 * operations for kEst and kPeriodo, then read Resumen back. The rebuild tests always call Lee,
 * then ConTecnica, then ReconstruyeResumen, because the rebuild takes the rows LeeResumen produced
 * and refuses any row without a technique.
 */
#include "renewal/NotaSolicitud.h"
#include "renewal/ResumenOperaciones.h"

#include "tests/support/Entorno.h"

#include <QDate>
#include <QTest>

using namespace quorvel;
using namespace quorvel::renovacion;
using db::Currency;

namespace {

constexpr int kPeriodo = 2005;
constexpr int kEst = test::Entorno::IdEst;

// Dereferences the parse result unchecked, so callers pass only well-formed decimal literals.
Currency C(const char* texto) {
    return *Currency::fromText(QString::fromLatin1(texto));
}

// Day serial counted from 30 December 1899, the form FechaAlmacen is stored in; for example 1
// January 1900 gives 2.
double Dias(int anio, int mes, int dia) {
    return double(QDate(1899, 12, 30).daysTo(QDate(anio, mes, dia)));
}

// Every helper and check goes through the database reached by M().BaseE.
db::Database& E() {
    return *M().BaseE;
}

// Declares a residue in the given table; Cantidad is the declared kilos that divide constituent
// masses, and Detalle is what LeeResumen returns as descripcion.
void Residuo(const QString& tabla, int residuo, const char* cantidad, const QString& detalle) {
    E().exec(QStringLiteral("INSERT INTO %1 (IdEst, IdResiduo, Descripcion, Cantidad, Categorias,"
                            " Detalle) VALUES (?, ?, 'ESPECIAL', ?, 'Y1', ?)")
                 .arg(tabla),
             {kEst, residuo, C(cantidad), detalle});
}

// In these tests Tipo 1 marks a special constituent and Peligrosidad 1 a high hazard; Masa over
// the residue's Cantidad is its share of the operated kilos.
void Constituyente(int residuo, int id, int tipo, int peligrosidad, const char* masa,
                   const QString& detalle = QStringLiteral("CONST")) {
    E().exec(QStringLiteral("INSERT INTO Constituyentes (IdEst, IdResiduo, IdConstituyente, Tipo,"
                            " CodConstituyente, Detalle, Peligrosidad, Masa, RProducto)"
                            " VALUES (?, ?, ?, ?, 0, ?, ?, ?, NULL)"),
             {kEst, residuo, id, tipo, detalle, peligrosidad, C(masa)});
}

// Insumo 1 makes the kilos count as input, reported in res643 apart from totalKilos; periodo can
// be moved off kPeriodo to check it is filtered out.
void Operacion(int residuo, const char* kilos, double almacen, int insumo = 0,
               int periodo = kPeriodo) {
    E().exec(QStringLiteral("INSERT INTO Registro (IdEst, Periodo, FechaRetiro, IdResiduo, Kilos,"
                            " FechaAlmacen, Contenedor, Insumo) VALUES (?, ?, 0, ?, ?, ?, 'T', ?)"),
             {kEst, periodo, residuo, C(kilos), almacen, insumo});
}

// An empty result from LeeResumen becomes an empty vector, so size checks fail cleanly instead of
// dereferencing nothing; pass true for residues declared in DatosRE1.
std::vector<ResiduoResumen> Lee(bool noIndustrial = false) {
    auto filas = LeeResumen(E(), kEst, kPeriodo, noIndustrial);
    return filas ? *filas : std::vector<ResiduoResumen>{};
}

// Gives every row a technique so the rebuild does not stop with FaltaTecnica.
std::vector<ResiduoResumen> ConTecnica(std::vector<ResiduoResumen> filas) {
    for (auto& f : filas)
        f.tecnica = QStringLiteral("CROMATOGRAFIA");
    return filas;
}

// The column name is spliced into the SQL text; the row is chosen by residue within kEst and
// kPeriodo.
Currency Columna(const QString& columna, int residuo) {
    return E()
        .scalar(QStringLiteral("SELECT %1 FROM Resumen WHERE IdEst = ? AND Periodo = ?"
                               " AND IdResiduo = ?")
                    .arg(columna),
                {kEst, kPeriodo, residuo})
        .toCurrency();
}

} // namespace

// Each private slot is one test function, and a matching _data slot feeds it rows; entorno holds
// the database the helpers use.
class TstResumenOperaciones : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // The environment is opened before and closed after each test function, so rows inserted by
    // one test are not counted by the next.
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    // The share of a constituent applied to the residue's kilos, rounded once
    // to four and once to two decimals; a residue of 0 kilos gives 0.
    void kilosConstituyente_data() {
        // Inputs are the constituent mass, the residue's declared quantity and the kilos operated;
        // the expected results are at four and at two decimals.
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("cantidad");
        QTest::addColumn<QString>("kilos");
        QTest::addColumn<QString>("cuatro");
        QTest::addColumn<QString>("dos");
        // 50/100 of 1000 is exactly 500 at both precisions.
        QTest::newRow("mitad") << "50"
                               << "100"
                               << "1000"
                               << "500"
                               << "500";
        // 1/3 of 10 is 3.333…, which truncates the same way at four and at two decimals.
        QTest::newRow("tercio") << "1"
                                << "3"
                                << "10"
                                << "3.3333"
                                << "3.33";
        // 2/3 of 10 is 6.666…, which rounds up to 6.6667 and to 6.67.
        QTest::newRow("dos tercios") << "2"
                                     << "3"
                                     << "10"
                                     << "6.6667"
                                     << "6.67";
        // 1/8 of 0,04 = 0,005: half away from zero for the two decimals.
        QTest::newRow("medio centavo") << "1"
                                       << "8"
                                       << "0.04"
                                       << "0.005"
                                       << "0.01";
        // 0,00495 exact: four decimals half to even -> 0,005 would be a second
        // rounding; once from the exact value the cents are 0,00.
        QTest::newRow("una sola vez") << "99"
                                      << "1000"
                                      << "0.05"
                                      << "0.005"
                                      << "0";
        // A declared quantity of 0 must yield 0 rather than a division failure.
        QTest::newRow("residuo sin kilos") << "10"
                                           << "0"
                                           << "500"
                                           << "0"
                                           << "0";
        // No kilos operated gives 0 whatever the share.
        QTest::newRow("sin operaciones") << "10"
                                         << "40"
                                         << "0"
                                         << "0"
                                         << "0";
    }
    void kilosConstituyente() {
        QFETCH(QString, masa);
        QFETCH(QString, cantidad);
        QFETCH(QString, kilos);
        QFETCH(QString, cuatro);
        QFETCH(QString, dos);
        // The argument order is mass, declared quantity, then period kilos.
        const KilosConstituyente k = KilosDeConstituyente(
            *Currency::fromText(masa), *Currency::fromText(cantidad), *Currency::fromText(kilos));
        QCOMPARE(k.cuatroDecimales, *Currency::fromText(cuatro));
        QCOMPARE(k.dosDecimales, *Currency::fromText(dos));
    }

    // Kilos per residue of the period year only; input kilos kept apart.
    void leeResumen() {
        Residuo(QStringLiteral("Datos"), 1, "100", QStringLiteral("BARROS"));
        // This storage date falls inside the year, so these 300 kilos are the only ones in
        // totalKilos.
        Operacion(1, "300", Dias(kPeriodo, 3, 1));
        // Input kilos go to res643 and not to totalKilos.
        Operacion(1, "200.5", Dias(kPeriodo, 12, 31), 1);
        Operacion(1, "999", Dias(kPeriodo - 1, 12, 31)); // stored the year before
        Operacion(2, "10", Dias(kPeriodo, 6, 1));        // residue not declared
        // The date is inside the year, but Registro.Periodo belongs to the next period, so the row
        // is excluded.
        Operacion(1, "77", Dias(kPeriodo, 6, 1), 0, kPeriodo + 1);
        // An existing Resumen row supplies the technique that LeeResumen reports.
        E().exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica)"
                                " VALUES (?, ?, 1, 'ICP')"),
                 {kEst, kPeriodo});
        // Residue 2 has operations but no declaration, so it still gets a row, with the error
        // description and a blank technique.
        const auto filas = Lee();
        QCOMPARE(filas.size(), size_t(2));
        QCOMPARE(filas[0].residuo, 1);
        QCOMPARE(filas[0].descripcion, QStringLiteral("BARROS"));
        QCOMPARE(filas[0].tecnica, QStringLiteral("ICP"));
        QCOMPARE(filas[0].totalKilos, C("300"));
        QCOMPARE(filas[0].res643, C("200.5"));
        QCOMPARE(filas[1].descripcion, QStringLiteral("ERROR MAESTRO RESIDUO"));
        QCOMPARE(filas[1].tecnica, QStringLiteral(" "));
        QCOMPARE(filas[1].totalKilos, C("10"));
    }

    // One special constituent of high hazard moves all special kilos to high.
    void peligrosidades_data() {
        QTest::addColumn<bool>("conAlta");
        QTest::addColumn<QString>("alta");
        QTest::addColumn<QString>("baja");
        // Since declared and operated kilos are both 100, each share equals its mass. With the
        // high constituent, 10+20+30 = 60 go to high; without it, 20+30 = 50 go to low.
        QTest::newRow("una alta") << true << "60"
                                  << "0";
        QTest::newRow("solo bajas") << false << "0"
                                    << "50";
    }
    void peligrosidades() {
        QFETCH(bool, conAlta);
        QFETCH(QString, alta);
        QFETCH(QString, baja);
        // Residue of 100 kilos declared; 100 kilos in the period: constituents
        // of 10, 20 and 30 kilos plus 40 not special.
        Residuo(QStringLiteral("Datos"), 1, "100", QStringLiteral("BARROS"));
        if (conAlta)
            Constituyente(1, 1, 1, 1, "10");
        Constituyente(1, 2, 1, 0, "20");
        Constituyente(1, 3, 1, 0, "30");
        // This constituent is not special, so its 40 kilos enter neither hazard sum.
        Constituyente(1, 4, 0, 1, "40");
        Operacion(1, "100", Dias(kPeriodo, 5, 5));
        const auto r = ReconstruyeResumen(E(), kEst, kPeriodo, ConTecnica(Lee()), false);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::Hecha));
        QCOMPARE(Columna(QStringLiteral("TotConstAlta"), 1), *Currency::fromText(alta));
        QCOMPARE(Columna(QStringLiteral("TotConstBaja"), 1), *Currency::fromText(baja));
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 1), C("100"));
        // The non-special constituent still has its row.
        QCOMPARE(test::Cuenta(E(), QStringLiteral("ResuConst"), QStringLiteral("IdResiduo = 1")),
                 conAlta ? 4 : 3);
    }

    // Input kilos count in TotKilos but not in the constituents; the hazard
    // sums add four decimals while ResuConst keeps two.
    void redondeoYInsumos() {
        // The residue is declared in DatosRE1, so it is read with Lee(true).
        Residuo(QStringLiteral("DatosRE1"), 3, "3", QStringLiteral("SOLVENTES"));
        // Each share is 1/3 of the 10 non-input kilos, giving 3.3333 at four decimals and 3.33 at
        // two.
        Constituyente(3, 1, 1, 0, "1");
        Constituyente(3, 2, 1, 0, "1");
        Constituyente(3, 3, 1, 0, "1");
        Operacion(3, "10", Dias(kPeriodo, 1, 10));
        // These 4 input kilos add to TotKilos only: 10 + 4 = 14.
        Operacion(3, "4", Dias(kPeriodo, 2, 10), 1);
        const auto filas = Lee(true);
        QCOMPARE(filas.size(), size_t(1));
        QCOMPARE(filas[0].totalKilos, C("10"));
        QCOMPARE(filas[0].res643, C("4"));
        const auto r = ReconstruyeResumen(E(), kEst, kPeriodo, ConTecnica(filas), true);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::Hecha));
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 3), C("14"));
        // 3 x 3,3333 = 9,9999; ResuConst holds 3,33 each.
        QCOMPARE(Columna(QStringLiteral("TotConstBaja"), 3), C("9.9999"));
        QCOMPARE(E().scalar(QStringLiteral("SELECT Sum(Kilos) FROM ResuConst WHERE IdEst = ?"
                                           " AND Periodo = ?"),
                            {kEst, kPeriodo})
                     .toLong(),
                 99900); // 3 x 3,33 in ten-thousandths
    }

    // A residue declared with 0 kilos: its constituents get 0, no failure.
    void residuoSinKilosDeclarados() {
        // Declared quantity 0 with 50 kilos operated checks that the share is forced to 0.
        Residuo(QStringLiteral("Datos"), 1, "0", QStringLiteral("X"));
        Constituyente(1, 1, 1, 1, "0");
        Operacion(1, "50", Dias(kPeriodo, 5, 5));
        const auto r = ReconstruyeResumen(E(), kEst, kPeriodo, ConTecnica(Lee()), false);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::Hecha));
        // A default Currency is the zero amount.
        QCOMPARE(Columna(QStringLiteral("TotConstAlta"), 1), Currency());
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 1), C("50"));
    }

    // A failed rebuild leaves the last good summary as it was.
    void fallaConservaResumen() {
        Residuo(QStringLiteral("Datos"), 1, "100", QStringLiteral("A"));
        Residuo(QStringLiteral("Datos"), 2, "100", QStringLiteral("B"));
        Constituyente(1, 1, 1, 1, "100");
        Constituyente(2, 1, 1, 0, "100");
        Operacion(1, "12", Dias(kPeriodo, 5, 5));
        Operacion(2, "24", Dias(kPeriodo, 5, 5));
        // The first rebuild succeeds and leaves one Resumen row per residue, the baseline the
        // later failures must keep.
        QCOMPARE(int(ReconstruyeResumen(E(), kEst, kPeriodo, ConTecnica(Lee()), false).estado),
                 int(EstadoReconstruccion::Hecha));
        QCOMPARE(test::Cuenta(E(), QStringLiteral("Resumen")), 2);

        // A residue without technique: nothing touched.
        auto filas = ConTecnica(Lee());
        // A technique of only spaces counts as missing.
        filas[1].tecnica = QStringLiteral("  ");
        // The new kilos and the altered row would raise residue 1 to 1012 if anything were written
        // before the technique check.
        Operacion(1, "1000", Dias(kPeriodo, 6, 6));
        filas[0].totalKilos = C("1012");
        auto r = ReconstruyeResumen(E(), kEst, kPeriodo, filas, false);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::FaltaTecnica));
        // r.residuo names the residue that stopped the rebuild.
        QCOMPARE(r.residuo, 2);
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 1), C("12"));

        // A constituent stored twice under one number: the second residue fails
        // after the first was written; all of it is rolled back.
        Constituyente(2, 1, 1, 0, "0");
        // Lee now gives residue 1 1012 kilos and writes it first, so TotKilos still at 12 proves
        // the whole rebuild was rolled back.
        r = ReconstruyeResumen(E(), kEst, kPeriodo, ConTecnica(Lee()), false);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::ErrorConstituyentes));
        QCOMPARE(r.residuo, 2);
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 1), C("12"));
        QCOMPARE(Columna(QStringLiteral("TotKilos"), 2), C("24"));
        // ResuConst keeps only the two rows from the first successful rebuild.
        QCOMPARE(test::Cuenta(E(), QStringLiteral("ResuConst")), 2);
    }

    // A period without operations empties the period's summary, and only its.
    void periodoSinOperaciones() {
        // One row is in the period and one in the next, so the count shows which period was
        // cleared.
        E().exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica)"
                                " VALUES (?, ?, 1, 'X'), (?, ?, 1, 'Y')"),
                 {kEst, kPeriodo, kEst, kPeriodo + 1});
        // With no operations Lee returns no rows, and the rebuild still succeeds by emptying
        // kPeriodo's rows.
        const auto r = ReconstruyeResumen(E(), kEst, kPeriodo, Lee(), false);
        QCOMPARE(int(r.estado), int(EstadoReconstruccion::Hecha));
        QCOMPARE(test::Cuenta(E(), QStringLiteral("Resumen")), 1);
    }
    // The request note replaces the period's row in one transaction and
    // keeps the declaration of changes it carries.
    void reemplazaNota() {
        NotaSolicitud n;
        // The surrounding and trailing spaces here and in expediente are checked as trimmed on
        // read.
        n.cargo = QStringLiteral(" GERENTE ");
        n.apellido = QStringLiteral("PEREZ JUAN");
        n.dni = 20111222;
        n.pesos = C("770.22");
        n.cambiosMivra = 1;
        n.expediente = QStringLiteral("EXP-1 ");
        n.nroCHE = QStringLiteral("CHE-9");
        QVERIFY(ReemplazaNota(E(), kEst, kPeriodo, n));
        n.pesos = C("100.5");
        // The second replace must overwrite the row, not add one, so Calculo stays at one row
        // holding the new amount.
        QVERIFY(ReemplazaNota(E(), kEst, kPeriodo, n));
        QCOMPARE(test::Cuenta(E(), QStringLiteral("Calculo")), 1);
        const auto leida = LeeNota(E(), kEst, kPeriodo);
        QVERIFY(leida.has_value());
        QCOMPARE(leida->cargo, QStringLiteral("GERENTE"));
        QCOMPARE(leida->pesos, C("100.5"));
        QCOMPARE(leida->cambiosMivra, qint16(1));
        QCOMPARE(leida->expediente, QStringLiteral("EXP-1"));
        QCOMPARE(leida->nroCHE, QStringLiteral("CHE-9"));
        // No note stored for another period gives an empty optional.
        QVERIFY(!LeeNota(E(), kEst, kPeriodo + 1).has_value());
    }

    // Two rows stored for one period: the replace refuses and deletes nothing.
    void reemplazaNotaDuplicada() {
        // Two Calculo rows for one period is the duplicate case that ReemplazaNota must refuse.
        E().exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo, Pesos) VALUES (?, ?, ?),"
                                " (?, ?, ?)"),
                 {kEst, kPeriodo, C("1"), kEst, kPeriodo, C("2")});
        NotaSolicitud n;
        QVERIFY(!ReemplazaNota(E(), kEst, kPeriodo, n));
        // Both rows survive, so the refusal happens before any delete.
        QCOMPARE(test::Cuenta(E(), QStringLiteral("Calculo")), 2);
    }

    // The sums the fee is computed from.
    void sumaResumen() {
        // Residue 3 belongs to the next period, so its 1000 must not reach the sums.
        E().exec(
            QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, TotConstAlta,"
                           " TotConstBaja) VALUES (?, ?, 1, ?, 0), (?, ?, 2, 0, ?),"
                           " (?, ?, 3, ?, 0)"),
            {kEst, kPeriodo, C("600"), kEst, kPeriodo, C("96.5"), kEst, kPeriodo + 1, C("1000")});
        const SumasResumen s = SumaResumen(E(), kEst, kPeriodo);
        QCOMPARE(s.alta, C("600"));
        QCOMPARE(s.baja, C("96.5"));
        // A period with no Resumen rows sums to zero.
        QCOMPARE(SumaResumen(E(), kEst, 1999).alta, Currency());
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(TstResumenOperaciones)
#include "tst_resumen_operaciones.moc"
