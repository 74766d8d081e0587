// Inputs of a residue of form E1 to other processes (FEC24): the list as
// loaded, adding, changing and deleting rows with their numbers, the checks
// of Grabar, navigation, and a listed row that is gone.

#include "tests/forms/waste_nonindustrial/Comun2.h"

#include "forms/waste_nonindustrial/FEC23.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "forms/waste_nonindustrial/FEC25.h"
#include "pages/Diseno.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::Control;
using quorvel::test::Cuenta;

namespace {

// An Insumos row of the current residue; kilos in ten-thousandths; a null
// QDate or QString is stored as Null.
void Insumo(int renglon, int insumo, const QDate& fecha, qint64 numero, const QString& empresa,
            qint64 kilos, int residuo = 7) {
    // Kilos go through Currency::fromRaw, so 10,5 kilos is passed as 105000 (10.5 × 10000). The
    // residue defaults to 7, the one that init creates; passing another residue, as carga does
    // with 8, puts a row in the same table that the page for residue 7 must leave out.
    M().BaseE->exec(QStringLiteral("INSERT INTO Insumos (IdEst, IdResiduo, Renglon, Insumo, "
                                   "FechaAuto, NroAuto, Empresa, Kilos) VALUES (?,?,?,?,?,?,?,?)"),
                    {test::Entorno::IdEst, residuo, renglon, insumo,
                     fecha.isValid() ? db::Value::fecha(fecha) : db::Value(), numero,
                     empresa.isNull() ? db::Value() : db::Value(empresa),
                     db::Currency::fromRaw(kilos)});
}

// Reads one column of residue 7's row with the given Renglon as a db::Value, so a stored Null can
// be tested with isNull. The column name is spliced into the SQL text by arg, so only fixed column
// names are passed.
db::Value Columna(int renglon, const QString& columna) {
    return M().BaseE->scalar(
        QStringLiteral("SELECT %1 FROM Insumos WHERE IdEst = ? AND IdResiduo = 7 AND Renglon = ?")
            .arg(columna),
        {test::Entorno::IdEst, renglon});
}

// Collects the first cell of each list line, the zero-padded row number, in display order, so
// tests can check both which rows are listed and where each one sits.
QStringList Numeros(const FEC24& p) {
    QStringList n;
    for (const QStringList& fila : p.LV1()->filas())
        n << fila.first();
    return n;
}

// Looks up the edit controls by object name on the given page; the pointers stay usable for as
// long as that page lives, so one Campos can be reused across several clicks on the same page.
struct Campos {
    QCheckBox* no;
    QCheckBox* si;
    ui::DateBox* fecha;
    tallix::TalEdit* numero;
    QLineEdit* empresa;
    tallix::TalEdit* kilos;
    explicit Campos(const FEC24& p)
        : no(Control<QCheckBox>(&p, QStringLiteral("Check1_0"))),
          si(Control<QCheckBox>(&p, QStringLiteral("Check1_1"))),
          fecha(Control<ui::DateBox>(&p, QStringLiteral("DateText1"))),
          numero(Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_0"))),
          empresa(Control<QLineEdit>(&p, QStringLiteral("Text1"))),
          kilos(Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_1"))) {}
    // A row that passes every check.
    void llena(const QString& nombre = QStringLiteral("RECUPERA SA")) {
        // A new row starts with "NO" ticked, and Grabar refuses "NO" with kDosLineas, so the
        // filled row switches to "SI".
        si->click();
        fecha->setText(QStringLiteral("15/03/2024"));
        numero->setText(QStringLiteral("1234"));
        empresa->setText(nombre);
        // The decimal comma is the input format: "10,5" is stored as raw 105000.
        kilos->setText(QStringLiteral("10,5"));
    }
};

// The refusal shown when "NO" is ticked at the save; the \r splits the text into two lines.
const QString kDosLineas = QStringLiteral("SI EL RESIDUO NO ES UTILIZADO COMO INSUMO DE OTRO "
                                          "PROCESO,\rNO INGRESE EL INSUMO");

} // namespace

// Each slot gets a freshly opened Entorno with residue 7 created in init, and cleanup closes it,
// so rows inserted by one test never reach another.
class TstFEC24 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        test::ResiduoE1(7);
    }
    void cleanup() { entorno.cierra(); }

    void carga();
    void alta();
    void chequeos_data();
    void chequeos();
    void fechaSinCompletar_data();
    void fechaSinCompletar();
    void numeracion();
    void modificaYCancela();
    void renglonesAgotados();
    void filaFaltante();
    void navegacion_data();
    void navegacion();
    void teclas();
};

// Rows are inserted in the order 3, 1, 2 to show that the list is ordered by Renglon, and a fourth
// row under residue 8 must not appear, which leaves three lines.
void TstFEC24::carga() {
    Insumo(3, 1, QDate(2024, 3, 15), 1234567, QStringLiteral(" RECUPERA SA"), 12345000);
    Insumo(1, 0, QDate(2023, 1, 2), 5, QString(), 10);
    Insumo(2, 1, QDate(), 7, QStringLiteral("X"), 10000);
    Insumo(1, 1, QDate(2023, 1, 2), 5, QStringLiteral("OTRO RESIDUO"), 10, 8);
    FEC24 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Label3(0)->text(), QStringLiteral("Residuo Nº 007"));
    QCOMPARE(p.Label3(1)->text(), QStringLiteral("PILAS USADAS"));
    QCOMPARE(p.LabelTitulo()->text(), QStringLiteral("E1-2 Datos del Residuo"));
    const QList<QStringList> filas = p.LV1()->filas();
    QCOMPARE(filas.size(), 3);
    // A null company shows as a single space, and raw kilos 10 show as "0,001" (10 / 10000 with
    // three decimals).
    QCOMPARE(filas[0], (QStringList{"00001", "NO", "02/01/2023", "5", " ", "0,001"}));
    QCOMPARE(filas[1], (QStringList{"00002", "SI", "", "7", "X", "1,000"}));
    // Raw 12345000 becomes "1.234,500" in the list, with a dot for thousands, while the edit box
    // further down shows "1234,500" without one; the leading space of the name is kept.
    QCOMPARE(filas[2],
             (QStringList{"00003", "SI", "15/03/2024", "1.234.567", " RECUPERA SA", "1.234,500"}));
    // NroUsado reports the numbers taken by listed rows: 3 is taken and 4 is free.
    QVERIFY(p.NroUsado(3) && !p.NroUsado(4));
    // At rest: only Agrega and the navigation.
    QVERIFY(p.Command1(0)->isVisibleTo(&p) && !p.Command1(3)->isVisibleTo(&p));
    QVERIFY(p.Command2(0)->isVisibleTo(&p) && p.Command2(1)->isVisibleTo(&p));
    QVERIFY(p.LblExplica()->isVisibleTo(&p));

    // A clicked line's row fills the fields.
    p.LV1_ItemClick(p.LV1()->item(2));
    Campos f(p);
    QCOMPARE(p.NroActual(), 3);
    QVERIFY(f.si->isChecked() && !f.no->isChecked());
    QCOMPARE(f.fecha->text(), QStringLiteral("15/03/2024"));
    QCOMPARE(f.numero->Text(), QStringLiteral("1234567"));
    QCOMPARE(f.empresa->text(), QStringLiteral(" RECUPERA SA"));
    QCOMPARE(f.kilos->Text(), QStringLiteral("1234,500"));
    // With a row selected, buttons 1 and 2 show up; later tests use them to modify and to delete.
    QVERIFY(p.Command1(1)->isVisibleTo(&p) && p.Command1(2)->isVisibleTo(&p));
    p.LV1_ItemClick(p.LV1()->item(0));
    QVERIFY(f.no->isChecked() && !f.si->isChecked());
    // The null company loads as an empty field, not as the single space the list shows.
    QCOMPARE(f.empresa->text(), QString());
}

// Starting from an empty list, Agrega (button 0) opens a new row with "NO" ticked, today's date,
// and both navigation buttons hidden until the row is saved or dropped.
void TstFEC24::alta() {
    FEC24 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LV1()->cuenta(), 0);
    p.Command1_Click(0);
    Campos f(p);
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QVERIFY(f.no->isChecked() && !f.si->isChecked());
    QCOMPARE(f.fecha->Fecha(), std::optional<QDate>(QDate::currentDate()));
    QVERIFY(!p.Command2(0)->isVisibleTo(&p) && !p.Command2(1)->isVisibleTo(&p));
    f.fecha->setText(QStringLiteral("15/03/2024"));
    f.numero->setText(QStringLiteral("1234"));
    f.empresa->setText(QStringLiteral("  RECUPERA SA "));
    f.kilos->setText(QStringLiteral("10,5"));
    // CapturaMensajes collects the message boxes shown while it exists; espera declares one
    // expected message, and ok() with informe() reports whether what was shown matched.
    ui::CapturaMensajes c;
    c.espera(kDosLineas); // "NO" is refused
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The refused save writes nothing and leaves the page in EnAlta, so the same fields can be
    // corrected and saved again.
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 0);
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);

    // The two boxes act as one choice: clicking the ticked "NO" hands the tick to "SI" instead of
    // leaving neither ticked.
    f.no->click(); // the ticked "NO": moves to "SI"
    QVERIFY(f.si->isChecked());
    p.Command1_Click(3);
    // The same capture is reused with no new expectation, so this second save must succeed without
    // another message.
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 1);
    QCOMPARE(Columna(1, "Insumo").toLong(), 1);
    QCOMPARE(Columna(1, "FechaAuto").toDias(), *ui::DiasDeFecha(QDate(2024, 3, 15)));
    QCOMPARE(Columna(1, "NroAuto").toLong(), 1234);
    // The database gets the name with its outer spaces trimmed, while the list line keeps the text
    // exactly as typed.
    QCOMPARE(Columna(1, "Empresa").toText(), QStringLiteral("RECUPERA SA"));
    QCOMPARE(Columna(1, "Kilos").toCurrency(), db::Currency::fromRaw(105000));
    // The new line shows the name as typed.
    QCOMPARE(p.LV1()->filas().last(),
             (QStringList{"00001", "SI", "15/03/2024", "1.234", "  RECUPERA SA ", "10,500"}));
    // After the save the new row stays selected as number 1 and the page returns to EnConsulta,
    // which brings the navigation back.
    QCOMPARE(p.NroActual(), 1);
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
    QVERIFY(p.Command2(0)->isVisibleTo(&p) && p.Command2(1)->isVisibleTo(&p));
}

// Each check of Grabar, from a row that passes the others; nothing saved.
void TstFEC24::chequeos_data() {
    QTest::addColumn<QString>("numero");
    QTest::addColumn<QString>("empresa");
    QTest::addColumn<QString>("kilos");
    QTest::addColumn<QString>("mensaje"); // empty: saved
    // Every row leaves the date and "SI" from llena and changes only the number, the company and
    // the kilos; mensaje is the single message that Grabar should show.
    QTest::newRow("autorizacion 0") << "0"
                                    << "A"
                                    << "1"
                                    << "DEBE INGRESAR UN VALOR POSITIVO EN AUTORIZACIÓN";
    QTest::newRow("autorizacion negativa") << "-3"
                                           << "A"
                                           << "1"
                                           << "DEBE INGRESAR UN VALOR POSITIVO EN AUTORIZACIÓN";
    QTest::newRow("empresa en blanco")
        << "1"
        << "   "
        << "1"
        << "DEBE INDICAR EL NOMBRE DE LA EMPRESA QUE DESTINA EL RESIDUO";
    // The number, the company and the kilos all fail here, yet only the authorisation message
    // appears, so the checks run in that order and stop at the first failure.
    QTest::newRow("autorizacion antes que empresa")
        << "0"
        << ""
        << "0"
        << "DEBE INGRESAR UN VALOR POSITIVO EN AUTORIZACIÓN";
    QTest::newRow("kilos 0") << "1"
                             << "A"
                             << "0"
                             << "DEBE INGRESAR UN VALOR POSITIVO EN KILOS POR MES ENVIADOS";
    QTest::newRow("kilos negativos") << "1"
                                     << "A"
                                     << "-1"
                                     << "DEBE INGRESAR UN VALOR POSITIVO EN KILOS POR MES ENVIADOS";
    // A number beyond a Long column: refused by the save's guard, nothing stored.
    QTest::newRow("autorizacion fuera de rango")
        << "3000000000"
        << "A"
        << "1"
        << "ERROR AL GRABAR: FE.mdb: El valor \"3000000000\" no es válido para el campo NroAuto: "
           "fuera de rango";
    // The smallest value the kilos box shows, 0,001, is accepted and stored as raw 10.
    QTest::newRow("kilos minimos") << "1"
                                   << "A"
                                   << "0,001"
                                   << "";
}

void TstFEC24::chequeos() {
    QFETCH(QString, numero);
    QFETCH(QString, empresa);
    QFETCH(QString, kilos);
    QFETCH(QString, mensaje);
    FEC24 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    Campos f(p);
    // llena first makes every field valid, so only the three values of the data row can cause a
    // refusal.
    f.llena();
    f.numero->setText(numero);
    f.empresa->setText(empresa);
    f.kilos->setText(kilos);
    ui::CapturaMensajes c;
    // An empty mensaje leaves nothing expected, so the save must pass without any message box.
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A save that passes stores exactly one row and returns to EnConsulta; a refused one stores
    // none and stays in EnAlta.
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), mensaje.isEmpty() ? 1 : 0);
    QCOMPARE(p.estado(), mensaje.isEmpty() ? EditorRenglones::EnConsulta : EditorRenglones::EnAlta);
    if (mensaje.isEmpty())
        QCOMPARE(Columna(1, "Kilos").toCurrency(), db::Currency::fromRaw(10));
}

// The date is not checked: an empty or incomplete box stores no date.
void TstFEC24::fechaSinCompletar_data() {
    QTest::addColumn<QString>("texto");
    QTest::newRow("vacia") << "";
    QTest::newRow("incompleta") << "12/03";
    QTest::newRow("dia inexistente") << "31/02/2024";
}

void TstFEC24::fechaSinCompletar() {
    QFETCH(QString, texto);
    FEC24 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    Campos f(p);
    f.llena();
    // The valid date from llena is overwritten with the text under test, whether it is empty,
    // partial or an impossible day.
    f.fecha->setText(texto);
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Grabar stores Null in FechaAuto rather than refusing the row or storing a made-up date.
    QVERIFY(Columna(1, "FechaAuto").isNull());
    QCOMPARE(p.LV1()->filas().last()[2], QString());
    // A second page loads the row from the database, showing that the blank date survives a reload
    // and comes back as an empty date box.
    FEC24 q;
    QVERIFY(q.Carga());
    QCOMPARE(q.LV1()->filas().last()[2], QString());
    q.LV1_ItemClick(q.LV1()->item(0));
    QVERIFY(Campos(q).fecha->vacia());
}

// A deleted number is the next one given; the new line goes to the end until
// the screen is loaded again.
void TstFEC24::numeracion() {
    // Rows 1 to 3 with kilos 1, 2 and 3 (raw 10000 × n), so row 2 can be deleted from the middle.
    for (int n = 1; n <= 3; ++n)
        Insumo(n, 1, QDate(2024, 1, n), n, QStringLiteral("E%1").arg(n), 10000 * n);
    FEC24 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    ui::CapturaMensajes c;
    // Button 1... rather, button 2 deletes the selected row straight away: nothing is expected, so
    // any confirmation box would make c.ok() fail.
    p.Command1_Click(2); // no question
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 2);
    // After the delete no row is selected and number 2 counts as free again.
    QCOMPARE(p.NroActual(), 0);
    QCOMPARE(p.NroUsado(2), 0);
    QCOMPARE(Numeros(p), (QStringList{"00001", "00003"}));

    p.Command1_Click(0);
    Campos(p).llena(QStringLiteral("NUEVA"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The new row takes 2, the lowest free number, but is added at the end of the list rather than
    // put in its sorted place.
    QCOMPARE(Numeros(p), (QStringList{"00001", "00003", "00002"}));
    QCOMPARE(Columna(2, "Empresa").toText(), QStringLiteral("NUEVA"));
    // A fresh load sorts by Renglon again, which puts 2 back between 1 and 3.
    FEC24 q;
    QVERIFY(q.Carga());
    QCOMPARE(Numeros(q), (QStringList{"00001", "00002", "00003"}));
}

// A modified row keeps its number and moves to the end; navigation hides
// while it is modified. Cancelar keeps the number selected, and the next new
// row still takes the lowest free one.
void TstFEC24::modificaYCancela() {
    // Rows 1, 2, 3 and 5 leave 4 as the only gap below 5.
    for (int n = 1; n <= 3; ++n)
        Insumo(n, 1, QDate(2024, 1, n), n, QStringLiteral("E%1").arg(n), 10000 * n);
    Insumo(5, 1, QDate(2024, 1, 5), 5, QStringLiteral("E5"), 10000);
    FEC24 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    p.Command1_Click(1);
    // Entering modify mode clears the shared ModoAlta flag to 0.
    QCOMPARE(M().ModoAlta, 0);
    QVERIFY(!p.Command2(0)->isVisibleTo(&p) && !p.Command2(1)->isVisibleTo(&p));
    Campos f(p);
    // "7" kilos is stored as raw 70000.
    f.kilos->setText(QStringLiteral("7"));
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The modified row keeps number 1 but moves to the end of the list, the same as a new row
    // does.
    QCOMPARE(Numeros(p), (QStringList{"00002", "00003", "00005", "00001"}));
    QCOMPARE(Columna(1, "Kilos").toCurrency(), db::Currency::fromRaw(70000));
    // Still four rows: modifying rewrote row 1 in place and did not add a copy.
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 4);

    p.LV1_ItemClick(p.LV1()->buscaNumero(3));
    // Button 4 cancels; the selection stays on row 3 and the page goes back to EnConsulta.
    p.Command1_Click(4);
    QCOMPARE(p.NroActual(), 3);
    QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
    p.Command1_Click(0);
    f.llena();
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The new row gets 4, the lowest number not in 1, 2, 3 or 5, and does not take the selected 3.
    QCOMPARE(p.NroActual(), 4);
    // Row 3 is left unchanged, so neither the cancel nor the new row wrote over it.
    QCOMPARE(Columna(3, "Empresa").toText(), QStringLiteral("E3"));
}

// With every number taken a new row is refused and nothing is overwritten.
void TstFEC24::renglonesAgotados() {
    // One transaction wraps the 500 inserts, which fill every row number the page accepts.
    db::Transaction t(*M().BaseE);
    for (int n = 1; n <= 500; ++n)
        Insumo(n, 1, QDate(2024, 1, 1), n, QStringLiteral("E"), 10000);
    t.commit();
    FEC24 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    Campos(p).llena(QStringLiteral("OTRA"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RENGLONES"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // No row holds the new company and the count is still 500, so the refusal neither added a row
    // nor reused a taken number.
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos"), QStringLiteral("Empresa = 'OTRA'")), 0);
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 500);
}

// A listed row that is gone when clicked ends the program.
void TstFEC24::filaFaltante() {
    Insumo(1, 1, QDate(2024, 1, 1), 1, QStringLiteral("E"), 10000);
    FEC24 p;
    QVERIFY(p.Carga());
    // The row is deleted behind the page's back after it has been listed, so clicking its line
    // finds nothing to read.
    M().BaseE->exec(QStringLiteral("DELETE FROM Insumos"));
    ui::CapturaMensajes c;
    // esperaTerminacion expects a message that ends the program; terminado() then confirms the end
    // was requested, and the page stays in EnSeleccion.
    c.esperaTerminacion(QStringLiteral("ERROR LECTURA INSUMOS"));
    p.LV1_ItemClick(p.LV1()->item(0));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.terminado());
    QCOMPARE(p.estado(), EditorRenglones::EnSeleccion);
}

void TstFEC24::navegacion_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("<< Anterior") << 0;
    QTest::newRow("Siguiente >>") << 1;
}

// Neither button saves; each leads to its neighbour.
void TstFEC24::navegacion() {
    QFETCH(int, boton);
    FEC24 p;
    QVERIFY(p.Carga());
    // Button 0 is the back button and button 1 the forward one; the data rows use their captions
    // as names.
    QCOMPARE(p.Command2(boton)->text(),
             boton == 0 ? QStringLiteral("<< Anterior") : QStringLiteral("Siguiente >>"));
    // The fields are filled but never saved, to show that leaving the page drops what was typed.
    Campos(p).llena(); // typed but never saved
    ui::CapturaMensajes c;
    p.Command2_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The click closes the page and creaSiguiente builds the neighbour: FEC23 going back, FEC25
    // going forward.
    QVERIFY(p.cerrada());
    const auto siguiente = p.creaSiguiente();
    QVERIFY(boton == 0 ? qobject_cast<FEC23*>(siguiente.get()) != nullptr
                       : qobject_cast<FEC25*>(siguiente.get()) != nullptr);
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Insumos")), 0);
}

// Enter and Esc move along the edit area; the company is typed in capitals.
void TstFEC24::teclas() {
    FEC24 p;
    QVERIFY(p.Carga());
    // The page must be the active window before focus and key presses can be checked.
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    Campos f(p);
    // Agrega puts the focus in the date box with its whole text selected, so typing replaces the
    // default date.
    QVERIFY(f.fecha->hasFocus());
    QCOMPARE(f.fecha->selectedText(), f.fecha->text()); // the whole date selected
    // Enter moves forward through the four fields and wraps from kilos back to the date; Esc moves
    // back, and on the date it stays there.
    const struct {
        QWidget* desde;
        Qt::Key tecla;
        QWidget* hacia;
    } pasos[] = {
        {f.fecha, Qt::Key_Return, f.numero},   {f.numero, Qt::Key_Return, f.empresa},
        {f.empresa, Qt::Key_Return, f.kilos},  {f.kilos, Qt::Key_Return, f.fecha},
        {f.fecha, Qt::Key_Escape, f.fecha},    {f.numero, Qt::Key_Escape, f.fecha},
        {f.empresa, Qt::Key_Escape, f.numero}, {f.kilos, Qt::Key_Escape, f.empresa},
    };
    for (const auto& paso : pasos) {
        // Each key is sent to the step's own widget, and the widget's object name is printed if
        // the focus lands somewhere else.
        test::Pulsa(paso.desde, paso.tecla);
        QVERIFY2(paso.hacia->hasFocus(), qPrintable(paso.desde->objectName()));
    }
    f.empresa->setFocus();
    // Lower-case letters typed into the company box come out in capitals.
    QTest::keyClicks(f.empresa, QStringLiteral("sur"));
    QCOMPARE(f.empresa->text(), QStringLiteral("SUR"));
    QVERIFY(!p.cerrada());
}

QTEST_MAIN(TstFEC24)
#include "tst_fec24.moc"
