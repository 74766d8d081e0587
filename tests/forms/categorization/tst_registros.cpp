// The one-record pages of form B: B-1 (general data, the first save and its
// starting rows), B-2 (personnel) and B-3 (environmental risk). Each check
// with its message and where the focus goes, and what is stored.

#include "FormularioB.h"

#include "forms/categorization/FB1.h"
#include "forms/categorization/FB2.h"
#include "forms/categorization/FB3.h"
#include "forms/categorization/FB4.h"
#include "platform/db/DbError.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::test::B;
using quorvel::test::CuentaB;
using quorvel::test::LeeB;
using quorvel::test::TieneFoco;

namespace {

// Builds a Currency from a literal written with a point as the decimal separator, as in "7.5",
// while the boxes take a comma, as in "7,5"; the tests call it only with well-formed literals.
Currency Moneda(const char* texto) {
    return *Currency::fromText(QString::fromLatin1(texto));
}

// The tables that B-1's first save fills with starting rows, and how many.
const struct {
    // The table name and the row count that a first save of B-1 must leave in it. BRNEspGral is
    // the one with two rows; fb1PrimeraGrabacion tells them apart by Tipo.
    const char* tabla;
    int filas;
} kIniciales[] = {{"BPersonal", 1},  {"BRiesgoAmb", 1}, {"BAparatosGral", 1},
                  {"BRNEspGral", 2}, {"BLiquidos", 1},  {"BPlanes", 1},
                  {"BProgParos", 1}, {"BPlanos", 1},    {"BNotas", 1}};

// Sets the seven number boxes from `valores`, and a missing entry becomes "0", so an empty list
// zeroes every box. It then unticks all six zone boxes before ticking the one at `zona`, so only
// that box stays ticked; -1 leaves none ticked, which is the "sin zona" case.
void LlenaFB1(FB1& p, const QStringList& valores, int zona) {
    for (int i = 0; i < 7; ++i)
        p.IntText1(i)->setText(valores.value(i, QStringLiteral("0")));
    for (int i = 0; i < 6; ++i)
        p.Check1(i)->setChecked(false);
    if (zona >= 0)
        p.Check1(zona)->setChecked(true);
}

// A B-1 that passes every check. Box 0 is a total of 1500 and box 1 holds 20. Boxes 3 and 4 hold
// 10,40 each, which as whole values add up to that 20. Box 2 holds the 7,5 that is stored as HP.
const QStringList kFB1Valido = {"1500", "20", "7,5", "10,40", "10,40", "0", "0"};

} // namespace

// Each test opens the environment fresh in init and closes it in cleanup, so every test starts
// from the database state that init gives.
class TstRegistros : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // A failed open stops the test and reports the database's own error text.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    // B-1
    void fb1PrimeraVisita();
    // Qt runs fb1Chequeos once for each row this supplies.
    void fb1Chequeos_data();
    void fb1Chequeos();
    void fb1PrimeraGrabacion();
    void fb1ReabreYModifica();
    void fb1GrabacionTodoONada();
    void fb1Salir();
    void fb1Zonificacion();
    void fb1Teclas();
    // B-2
    void fb2SinFila();
    void fb2Chequeos_data();
    void fb2Chequeos();
    void fb2GrabaConAmbosBotones_data();
    void fb2GrabaConAmbosBotones();
    void fb2Teclas();
    // B-3
    void fb3SinFila();
    void fb3Chequeo_data();
    void fb3Chequeo();
    void fb3EnterEnLaLista();
    void fb3DescripcionComoSeEscribe();
};

// ---- B-1 ----------------------------------------------------------------------------

void TstRegistros::fb1PrimeraVisita() {
    FB1 p;
    QVERIFY(p.Carga());
    // With no BGenerales row yet, the page opens in add mode (-1); fb1ReabreYModifica sees 0 once
    // a row exists.
    QCOMPARE(M().ModoAlta, qint16(-1));
    for (int i = 0; i < 7; ++i)
        QCOMPARE(p.IntText1(i)->Text(), QStringLiteral("0,00"));
    // On a first visit zone 0 starts ticked and the other five start unticked.
    QVERIFY(p.Check1(0)->isChecked());
    for (int i = 1; i < 6; ++i)
        QVERIFY(!p.Check1(i)->isChecked());
    QCOMPARE(test::Control<QLabel>(&p, QStringLiteral("LabelTitulo"))->text(),
             QStringLiteral("B-1 Datos Generales"));
    QCOMPARE(p.Command1(0)->text(), QStringLiteral("Siguiente >>"));
    QCOMPARE(p.Command1(1)->text(), QStringLiteral("Salir"));
    QCOMPARE(p.Check1(4)->text(), QStringLiteral("1.4.5 Rural"));
}

// Every check of "Siguiente >>" in its order, on whole values; none moves the
// focus and none writes anything.
void TstRegistros::fb1Chequeos_data() {
    // "zona" is the index of the ticked box, or -1 for none; an empty "mensaje" means every check
    // passes.
    QTest::addColumn<QStringList>("valores");
    QTest::addColumn<int>("zona");
    QTest::addColumn<QString>("mensaje");

    const QString total = QStringLiteral("DEBE INDICAR UNA SUPERFICIE TOTAL DEL PREDIO");
    const QString afectada =
        QStringLiteral("DEBE INDICAR UNA SUPERFICIE TOTAL AFECTADA A LA PRODUCCIÓN");
    const QString areas =
        QStringLiteral("LA SUMA DE LAS SUPERFICIES DE LAS AREAS NO PUEDE SER CERO");
    const QString zona = QStringLiteral("DEBE INDICAR LA ZONA");
    const QString suma = QStringLiteral(
        "EL TOTAL DE LA SUPERFICIE AFECTADA A PRODUCCIÖN, NO COINCIDE CON LA SUMA DE LAS ÁREAS");

    // An empty list puts 0 in all seven boxes through LlenaFB1.
    QTest::newRow("todo en cero") << QStringList{} << 0 << total;
    // Checks compare whole values, so a total of 0,4 counts as 0 and fails the same way zero does.
    QTest::newRow("total 0,4 es 0") << QStringList{"0,4", "5", "0", "5"} << 0 << total;
    QTest::newRow("total negativo") << QStringList{"-3", "5", "0", "5"} << 0 << total;
    // A value of 0,5 rounds to the even 0, so the affected surface fails even though it is not
    // written as zero.
    QTest::newRow("afectada 0,5 es 0") << QStringList{"10", "0,5", "0", "1"} << 0 << afectada;
    QTest::newRow("areas en cero") << QStringList{"10", "5"} << 0 << areas;
    // The areas 5 and -5 add up to 0, so a negative area can cancel a positive one.
    QTest::newRow("areas que se anulan") << QStringList{"10", "5", "0", "5", "-5"} << 0 << areas;
    QTest::newRow("sin zona") << QStringList{"10", "5", "0", "5"} << -1 << zona;
    // One area of 4 against an affected surface of 5.
    QTest::newRow("areas no suman") << QStringList{"10", "5", "0", "4"} << 0 << suma;
    // Whole values: three areas of 100,40 give 300 against 301.
    QTest::newRow("100,40 tres veces contra 301,20")
        << QStringList{"500", "301,20", "0", "100,40", "100,40", "100,40"} << 2 << suma;
    // A half goes to the even neighbour: 2,5 is 2 and 3,5 is 4.
    QTest::newRow("2,5 es 2") << QStringList{"10", "3", "0", "2,5"} << 0 << suma;
    QTest::newRow("pasa: 2,5 y 2") << QStringList{"10", "2", "0", "2,5"} << 0 << QString();
    QTest::newRow("pasa: 3,5 y 4") << QStringList{"10", "4", "0", "3,5"} << 1 << QString();
    QTest::newRow("pasa: 10,40 + 10,40 = 20")
        << QStringList{"10", "20", "0", "10,40", "10,40"} << 5 << QString();
    // An affected surface of 90 on a total of 10 still passes, so no check compares those two
    // boxes; the 90 sits in box 6 as an area.
    QTest::newRow("pasa: afectada mayor que el total")
        << QStringList{"10", "90", "0", "0", "0", "0", "90"} << 3 << QString();
}

void TstRegistros::fb1Chequeos() {
    QFETCH(QStringList, valores);
    QFETCH(int, zona);
    QFETCH(QString, mensaje);

    FB1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    LlenaFB1(p, valores, zona);
    // The focus is placed on box 2 beforehand so a failing check can be shown to leave it there.
    p.IntText1(2)->setFocus();
    ui::CapturaMensajes c;
    // The expected message is registered before the click, and c.ok() then reports any message
    // that differs from it or never appeared.
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // When every check passes, the page closes and exactly one BGenerales row exists.
    if (mensaje.isEmpty()) {
        QVERIFY(p.cerrada());
        QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 1);
        return;
    }
    // When a check fails, the page stays open, the focus does not move, neither the row nor any
    // starting row is written, and the page is still in add mode.
    QVERIFY(!p.cerrada());
    QVERIFY(TieneFoco(p.IntText1(2)));
    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 0);
    QCOMPARE(CuentaB(QStringLiteral("BPersonal")), 0);
    QCOMPARE(M().ModoAlta, qint16(-1));
}

void TstRegistros::fb1PrimeraGrabacion() {
    FB1 p;
    QVERIFY(p.Carga());
    LlenaFB1(p, kFB1Valido, 4);
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    // After a save through "Siguiente >>", the next page is B-2.
    QVERIFY(test::Siguiente<FB2>(p));

    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 1);
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("SupTotal")).toCurrency(),
             Moneda("1500"));
    // The 7,5 typed in box 2 is stored as 7.5 in HP.
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("HP")).toCurrency(), Moneda("7.5"));
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("AdmM2")).toCurrency(),
             Moneda("10.4"));
    // The zone is stored as the index of the ticked box, here 4.
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("Zona")).toLong(), 4);
    for (const auto& t : kIniciales)
        QCOMPARE(CuentaB(QLatin1String(t.tabla)), t.filas);
    // The two BRNEspGral rows share IdEst 7 and differ only by Tipo, one 'O' and one 'S'.
    QCOMPARE(CuentaB(QStringLiteral("BRNEspGral"), QStringLiteral("IdEst = 7 AND Tipo = 'O'")), 1);
    QCOMPARE(CuentaB(QStringLiteral("BRNEspGral"), QStringLiteral("IdEst = 7 AND Tipo = 'S'")), 1);
    // BProfesional is not among the starting tables and stays empty.
    QCOMPARE(CuentaB(QStringLiteral("BProfesional")), 0);
    // Keys only: the numbers read 0.
    QCOMPARE(LeeB(QStringLiteral("BPersonal"), QStringLiteral("PersTotal")).toCurrency(),
             Currency());
}

// Coming back finds the row in modify mode; saving again edits it and adds
// no starting row.
void TstRegistros::fb1ReabreYModifica() {
    {
        FB1 p;
        QVERIFY(p.Carga());
        LlenaFB1(p, kFB1Valido, 3);
        // No capture is used here; the test only needs the page to close.
        p.Command1_Click(0);
        QVERIFY(p.cerrada());
    }
    FB1 p;
    QVERIFY(p.Carga());
    // Once the row exists, the page opens in modify mode (0).
    QCOMPARE(M().ModoAlta, qint16(0));
    // A saved value comes back with two decimals, so 1500 shows as "1500,00".
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("1500,00"));
    QCOMPARE(p.IntText1(3)->Text(), QStringLiteral("10,40"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(p.Check1(i)->isChecked(), i == 3);
    // Only HP changes, from 7,5 to 99, so the second save can be told apart from the first.
    p.IntText1(2)->setText(QStringLiteral("99"));
    p.Command1_Click(0);
    QVERIFY(p.cerrada());
    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 1);
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("HP")).toCurrency(), Moneda("99"));
    // The counts are the same as after the first save, so a modify adds no second set of starting
    // rows.
    for (const auto& t : kIniciales)
        QCOMPARE(CuentaB(QLatin1String(t.tabla)), t.filas);
}

// A first save that fails on its last starting row leaves nothing behind,
// and the page saves once the fault is gone.
void TstRegistros::fb1GrabacionTodoONada() {
    FB1 p;
    QVERIFY(p.Carga());
    LlenaFB1(p, kFB1Valido, 0);
    // Renaming BNotas makes the insert into it fail, and that insert is the last step of the first
    // save.
    B().exec(QStringLiteral("ALTER TABLE BNotas RENAME TO BNotasAparte"));
    {
        ui::CapturaMensajes c;
        p.Command1_Click(0);
        // The failure shows exactly one message, and its text starts with "ERROR".
        QCOMPARE(c.mensajes().size(), 1);
        QVERIFY(c.textos().first().startsWith(QStringLiteral("ERROR")));
        c.limpia();
    }
    QVERIFY(!p.cerrada());
    // Nothing from the failed save remains: no general row, no personnel row and none of the two
    // BRNEspGral rows.
    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 0);
    QCOMPARE(CuentaB(QStringLiteral("BPersonal")), 0);
    QCOMPARE(CuentaB(QStringLiteral("BRNEspGral")), 0);

    // Once the table's name is restored, the same open page must be able to save.
    B().exec(QStringLiteral("ALTER TABLE BNotasAparte RENAME TO BNotas"));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 1);
    // Each table holds exactly its expected count, so the failed attempt left no extra rows
    // behind.
    for (const auto& t : kIniciales)
        QCOMPARE(CuentaB(QLatin1String(t.tabla)), t.filas);
}

void TstRegistros::fb1Salir() {
    // FormularioBIniciado gives the page a saved row to return to.
    test::FormularioBIniciado();
    FB1 p;
    QVERIFY(p.Carga());
    p.IntText1(0)->setText(QStringLiteral("5"));
    // "Salir" closes the page without opening a next page.
    p.Command1_Click(1);
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    // SupTotal still reads the 100 that FormularioBIniciado left, so the 5 typed into box 0 was
    // never saved.
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("SupTotal")).toCurrency(),
             Moneda("100"));
}

// Ticking a zone unticks the others; unticking it leaves none.
void TstRegistros::fb1Zonificacion() {
    FB1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // Clicks 6 pixels in from the left edge, at mid height.
    const QPoint casilla(6, p.Check1(4)->height() / 2);
    QTest::mouseClick(p.Check1(4), Qt::LeftButton, {}, casilla);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(p.Check1(i)->isChecked(), i == 4);
    QTest::mouseClick(p.Check1(4), Qt::LeftButton, {}, casilla);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!p.Check1(i)->isChecked());
}

void TstRegistros::fb1Teclas() {
    FB1 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.IntText1(0)->setFocus();
    // Escape on the first box keeps the focus there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.IntText1(0)));
    // Return moves forward one box at a time; from the last box it moves to the first zone box.
    for (int i = 1; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(TieneFoco(p.IntText1(i)));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(TieneFoco(p.Check1(0)));
    p.IntText1(5)->setFocus();
    // Escape moves one box back, from 5 to 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.IntText1(4)));
}

// ---- B-2 ----------------------------------------------------------------------------

void TstRegistros::fb2SinFila() {
    // Only the general row exists, with no BPersonal row, so loading B-2 must fail.
    B().exec(QStringLiteral("INSERT INTO BGenerales (IdEst) VALUES (7)"));
    FB2 p;
    ui::CapturaMensajes c;
    // The expected message is one that ends the program; c.terminado() then confirms that the
    // ending was reached.
    c.esperaTerminacion(QStringLiteral("ERROR, BASE DE DATOS BPersonal"));
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.terminado());
}

void TstRegistros::fb2Chequeos_data() {
    // "boton" 0 is "<< Anterior" and 1 is "Siguiente >>"; boxes 3 to 8 hold the operators by
    // shift.
    QTest::addColumn<QStringList>("valores"); // boxes 0 to 8
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<int>("foco"); // box that gets the focus; -1 unchanged

    const QString cero = QStringLiteral("EL PERSONAL TOTAL NO PUEDE SER CERO O NEGATIVO");
    const QString suma = QStringLiteral(
        "LA SUMA DE LOS ADMINISTRATIVOS Y LOS OPERARIOS, NO COINCIDEN CON EL PERSONAL TOTAL");
    const QString turnos =
        QStringLiteral("LA SUMA DE LOS OPERARIOS POR TURNO, NO COINCIDE CON EL TOTAL DE OPERARIOS");

    QTest::newRow("total 0, siguiente") << QStringList{} << 1 << cero << -1;
    // Both buttons run the same checks, so going back does not skip them.
    QTest::newRow("total 0, anterior") << QStringList{} << 0 << cero << -1;
    QTest::newRow("total negativo") << QStringList{"-10", "-3", "-7"} << 1 << cero << -1;
    // The 3 office staff plus 6 operators make 9, not the total of 10, and the focus goes to box
    // 0.
    QTest::newRow("3 + 6 contra 10") << QStringList{"10", "3", "6", "6"} << 1 << suma << 0;
    // The shifts add up to 4 + 3 + 1 = 8 against 7 operators, and the focus goes to box 2.
    QTest::newRow("turnos suman 8 contra 7")
        << QStringList{"10", "3", "7", "4", "3", "1"} << 0 << turnos << 2;
    // Shifts that are all zero fail against 7 operators, so they are not read as "not filled in".
    QTest::newRow("turnos en cero") << QStringList{"10", "3", "7"} << 1 << turnos << 2;
    QTest::newRow("pasa: 10 = 3 + 7, 4 + 3")
        << QStringList{"10", "3", "7", "4", "3"} << 1 << QString() << -1;
    // The shifts add up to 9 + 0 - 2 = 7, which matches, so a negative shift is accepted.
    QTest::newRow("pasa: turno negativo que cuadra")
        << QStringList{"10", "3", "7", "9", "0", "-2"} << 1 << QString() << -1;
}

void TstRegistros::fb2Chequeos() {
    QFETCH(QStringList, valores);
    QFETCH(int, boton);
    QFETCH(QString, mensaje);
    QFETCH(int, foco);

    test::FormularioBIniciado();
    FB2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    for (int i = 0; i < 9; ++i)
        p.IntText1(i)->setText(valores.value(i, QStringLiteral("0")));
    // Box 5 is the focus that the rows with a focus of -1 expect to remain.
    p.IntText1(5)->setFocus();
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    if (mensaje.isEmpty()) {
        QVERIFY(p.cerrada());
        QCOMPARE(LeeB(QStringLiteral("BPersonal"), QStringLiteral("PersTotal")).toCurrency(),
                 Moneda("10"));
        return;
    }
    QVERIFY(!p.cerrada());
    QVERIFY(TieneFoco(p.IntText1(foco < 0 ? 5 : foco)));
    QCOMPARE(LeeB(QStringLiteral("BPersonal"), QStringLiteral("PersTotal")).toCurrency(),
             Currency());
}

void TstRegistros::fb2GrabaConAmbosBotones_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("<< Anterior") << 0;
    QTest::newRow("Siguiente >>") << 1;
}

void TstRegistros::fb2GrabaConAmbosBotones() {
    QFETCH(int, boton);
    test::FormularioBIniciado();
    {
        FB2 p;
        QVERIFY(p.Carga());
        // The office staff and operators add up to 300 + 1200 = 1500, and the six shifts add up to
        // 600 + 400 + 100 + 50 + 40 + 10 = 1200, so every check passes.
        const char* valores[9] = {"1500", "300", "1200", "600", "400", "100", "50", "40", "10"};
        for (int i = 0; i < 9; ++i)
            p.IntText1(i)->setText(QString::fromLatin1(valores[i]));
        ui::CapturaMensajes c;
        p.Command1_Click(boton);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        // "<< Anterior" leads back to B-1 and "Siguiente >>" leads on to B-3.
        if (boton == 0)
            QVERIFY(test::Siguiente<FB1>(p));
        else
            QVERIFY(test::Siguiente<FB3>(p));
    }
    const struct {
        const char* columna;
        const char* valor;
    } esperado[] = {{"PersTotal", "1500"}, {"Adm", "300"},     {"Oper", "1200"},
                    {"OperMasM", "600"},   {"OperFeM", "400"}, {"OperMasT", "100"},
                    {"OperFeT", "50"},     {"OperMasN", "40"}, {"OperFeN", "10"}};
    for (const auto& e : esperado)
        QCOMPARE(LeeB(QStringLiteral("BPersonal"), QLatin1String(e.columna)).toCurrency(),
                 Moneda(e.valor));
    // Reopened, the boxes show what was saved.
    FB2 p;
    QVERIFY(p.Carga());
    // On this page the boxes show whole numbers without decimals, unlike B-1's "1500,00".
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("1500"));
    QCOMPARE(p.IntText1(8)->Text(), QStringLiteral("10"));
}

void TstRegistros::fb2Teclas() {
    test::FormularioBIniciado();
    FB2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.IntText1(8)->setFocus();
    // Return on the last box wraps around to box 0.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(TieneFoco(p.IntText1(0)));
    // Escape on box 0 has no earlier box to go to, so the focus stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.IntText1(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(TieneFoco(p.IntText1(1)));
}

// ---- B-3 ----------------------------------------------------------------------------

void TstRegistros::fb3SinFila() {
    test::FormularioBIniciado();
    // Removing the row that FormularioBIniciado added leaves B-3 with nothing to load.
    B().exec(QStringLiteral("DELETE FROM BRiesgoAmb"));
    FB3 p;
    ui::CapturaMensajes c;
    c.esperaTerminacion(QStringLiteral("ERROR, BASE DE DATOS BRiesgoAmbiental"));
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstRegistros::fb3Chequeo_data() {
    // "ruido" is the list index, where 1 is "SI" and 0 is "NO"; "falla" means the level check must
    // fail.
    QTest::addColumn<int>("ruido");
    QTest::addColumn<QString>("nivel");
    QTest::addColumn<int>("boton");
    QTest::addColumn<bool>("falla");

    QTest::newRow("SI sin nivel, siguiente") << 1 << "0" << 1 << true;
    QTest::newRow("SI sin nivel, anterior") << 1 << "0" << 0 << true;
    QTest::newRow("SI con 85") << 1 << "85" << 1 << false;
    // With "NO", a level of 85 is still stored, because only "SI" requires a level.
    QTest::newRow("NO con 85 se guarda igual") << 0 << "85" << 1 << false;
    QTest::newRow("NO sin nivel") << 0 << "0" << 0 << false;
}

void TstRegistros::fb3Chequeo() {
    QFETCH(int, ruido);
    QFETCH(QString, nivel);
    QFETCH(int, boton);
    QFETCH(bool, falla);

    test::FormularioBIniciado();
    FB3 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QCOMPARE(p.Combo1()->currentText(), QStringLiteral("NO"));
    p.Combo1()->setCurrentIndex(ruido);
    p.IntText1(0)->setText(nivel);
    p.IntText1(1)->setText(QStringLiteral("3"));
    // The focus starts on the description so a failure can be shown to move it to the level box.
    p.Text1()->setFocus();
    ui::CapturaMensajes c;
    if (falla)
        c.espera(QStringLiteral("SI TIENE RUIDO EXTERNO, DEBE TENER NIVEL MAXIMO (dbA)"));
    p.Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.cerrada(), !falla);
    if (falla) {
        QVERIFY(TieneFoco(p.IntText1(0)));
        // After a failure EquiInst still reads zero, so nothing was saved.
        QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("EquiInst")).toCurrency(),
                 Currency());
        return;
    }
    QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("RuidoEx")).toLong(), ruido);
    QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("NivelMax")).toCurrency(),
             Moneda(qPrintable(nivel)));
    QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("EquiInst")).toCurrency(),
             Moneda("3"));
    // "<< Anterior" leads to B-2 and "Siguiente >>" leads to B-4.
    if (boton == 0)
        QVERIFY(test::Siguiente<FB2>(p));
    else
        QVERIFY(test::Siguiente<FB4>(p));
}

// Enter on "NO" empties the level and skips it; on "SI" it goes to the level.
void TstRegistros::fb3EnterEnLaLista() {
    test::FormularioBIniciado();
    FB3 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.IntText1(0)->setText(QStringLiteral("85"));
    p.Combo1()->setFocus();
    QTest::keyClick(p.Combo1(), Qt::Key_Return);
    // The 85 typed earlier is replaced by "0".
    QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
    QVERIFY(TieneFoco(p.IntText1(1)));
    // Escape steps back to the list and skips the level box, just as Return skipped it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Combo1()));

    p.Combo1()->setCurrentIndex(1);
    QTest::keyClick(p.Combo1(), Qt::Key_Return);
    QVERIFY(TieneFoco(p.IntText1(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(TieneFoco(p.IntText1(1)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // With "SI", Escape steps back through the level box before it reaches the list.
    QVERIFY(TieneFoco(p.IntText1(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Combo1()));
}

// Typed in lower case, shown and stored in upper case with its blanks; an
// empty description is the empty text.
void TstRegistros::fb3DescripcionComoSeEscribe() {
    test::FormularioBIniciado();
    {
        FB3 p;
        QVERIFY(p.Carga());
        QVERIFY(test::Activa(&p));
        p.Text1()->setFocus();
        QTest::keyClicks(p.Text1(), QStringLiteral("  caldera 'a' 100% "));
        // Each letter is sent as a text event with no key code, carrying the character itself.
        for (const QChar letra : QStringLiteral("ñandú"))
            QTest::sendKeyEvent(QTest::Click, p.Text1(), Qt::Key_unknown, QString(letra),
                                Qt::NoModifier);
        QTest::keyClicks(p.Text1(), QStringLiteral(" "));
        // Return adds a line break to the description instead of moving the focus, which the "\nX"
        // confirms.
        QTest::keyClick(p.Text1(), Qt::Key_Return);
        QTest::keyClicks(p.Text1(), QStringLiteral("x"));
        // The letters are upper-cased as they are typed, while the leading, inner and trailing
        // blanks, the quotes and the % are kept.
        QCOMPARE(p.Text1()->toPlainText(), QStringLiteral("  CALDERA 'A' 100% ÑANDÚ \nX"));
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
    }
    QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("EquiInstTexto")).toText(),
             QStringLiteral("  CALDERA 'A' 100% ÑANDÚ \nX"));
    FB3 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Text1()->toPlainText(), QStringLiteral("  CALDERA 'A' 100% ÑANDÚ \nX"));
    // A cleared description is saved as empty text, not as NULL, which the two checks below
    // confirm.
    p.Text1()->clear();
    p.Command1_Click(1);
    const db::Value v = LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("EquiInstTexto"));
    QVERIFY(!v.isNull());
    QCOMPARE(v.toText(), QString());
}

// Supplies main, which runs every private slot of TstRegistros as a test.
QTEST_MAIN(TstRegistros)
#include "tst_registros.moc"
