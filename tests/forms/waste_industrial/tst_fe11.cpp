// Form E's residue list (E-1) and constituents: the checks of "Grabar" in
// their order, numbering, the rows a save and a deletion write, the category
// check list, and the constituents' mass and special-constituent gate.

#include "tests/forms/waste_industrial/Comun.h"

#include "app/Pantallas.h"
#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE12.h"
#include "forms/waste_industrial/FE13.h"
#include "forms/waste_industrial/FE2.h"
#include "forms/waste_industrial/ListaMarcable.h"
#include "forms/waste_industrial/RegistraPantallas.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::Columna;
using quorvel::test::Constituyente;
using quorvel::test::Cuenta;
using quorvel::test::Residuo;

namespace {

// The form E database that the Cuenta checks below count rows in.
db::Database& E() {
    return *M().BaseE;
}

// A residue that passes every check.
void LlenaValido(FE11& p) {
    // Index 1 is the "ESPECIAL" description, so the categories below are required.
    p.Combo1()->setCurrentIndex(1); // ESPECIAL
    p.Combo2()->setCurrentIndex(0);
    // IntText1(0) holds the kilos, saved as raw 3000, and IntText1(1) holds the density.
    p.IntText1(0)->setText(QStringLiteral("0,300"));
    p.IntText1(1)->setText(QStringLiteral("1,000"));
    p.Text1_0()->setText(QStringLiteral("Y3 - Y12"));
    // The blanks are kept here to show that the saved Detalle is trimmed while FE12's label shows
    // the text as typed.
    p.Text1(1)->setPlainText(QStringLiteral("  BARROS DE PINTURA "));
    p.Text1(2)->setPlainText(QStringLiteral("CABINA"));
}

// A constituent as the user enters it on FE12.
void Agrega(FE12& p, int tipo, const QString& sustancia, const QString& masa) {
    // Command 0 starts a new row and command 3 is "Grabar", so each call saves one constituent
    // with concentration 1,000.
    p.Command1_Click(0);
    p.Combo1()->setCurrentIndex(tipo);
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(sustancia));
    p.IntText1(0)->setText(QStringLiteral("1,000"));
    p.IntText1(1)->setText(masa);
    p.Command1_Click(3);
}

} // namespace

// Each test opens a fresh Entorno in init and closes it in cleanup, so the row counts and free
// numbers checked below start only from what that test wrote.
class TstFE11 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    void chequeos_data();
    void chequeos();
    void grabaCreaDatosYDatos1();
    void numeroLibreYOrden();
    void todosLosNumerosUsados();
    void eliminaEnCascada();
    void categorias_data();
    void categorias();
    void listaDeCategorias();
    void masas_data();
    void masas();
    void constituyentes();
    void nombreLibre();
    void registrada();
};

void TstFE11::chequeos_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensaje");
    // Each row pairs a case number, used by the switch in chequeos, with the one message that case
    // must raise.
    QTest::newRow("nada elegido") << 0 << "DEBE SELECCIONAR UNA DESCRIPCIÓN DEL RESIDUO";
    QTest::newRow("no especial con categorias")
        << 1 << "NO PUEDE TENER CATEGORIAS UN RESIDUO NO ESPECIAL";
    QTest::newRow("especial sin categorias") << 2 << "DEBE TENER CATEGORIAS UN RESIDUO ESPECIAL";
    QTest::newRow("sin estado") << 3 << "DEBE SELECCIONAR UN ESTADO DEL RESIDUO";
    QTest::newRow("densidad 0") << 4 << "LA DENSIDAD NO PUEDE SER NEGATIVA";
    QTest::newRow("kilos negativos") << 5 << "LOS KILOS NO PUEDEN SER NEGATIVOS";
    QTest::newRow("sin descripcion") << 6 << "DEBE INGRESAR UNA DESCRIPCIÓN DEL RESIDUO";
    QTest::newRow("sin sitio") << 7 << "DEBE INGRESAR EL SITIO DE GENERACIÓN DEL RESIDUO";
}

// Each check fails alone, and the earlier checks hide the later ones: with
// nothing entered only the first message is shown. Nothing is written.
void TstFE11::chequeos() {
    QFETCH(int, caso);
    QFETCH(QString, mensaje);
    FE11 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    // Case 0 saves a blank new row, so the first check, the description, is the one that fires.
    if (caso != 0)
        LlenaValido(p);
    switch (caso) {
    case 1:
        p.Combo1()->setCurrentIndex(0);
        break;
    case 2:
        p.Text1_0()->setText(QStringLiteral(" "));
        break;
    case 3:
        // The density is also set to 0 here, but only the state message is expected, so the state
        // check runs before the density check.
        p.Combo2()->setCurrentIndex(-1);
        p.IntText1(1)->setText(QStringLiteral("0"));
        break;
    case 4:
        p.IntText1(1)->setText(QStringLiteral("0"));
        // Zero density is refused under the "negative" message. The kilos are zeroed too, but the
        // density message wins, so density is checked before kilos.
        p.IntText1(0)->setText(QStringLiteral("0"));
        break;
    case 5:
        p.IntText1(0)->setText(QStringLiteral("-1,000"));
        // The blank description shows that the kilos check runs before the description check.
        p.Text1(1)->setPlainText(QString());
        break;
    case 6:
        // Blanks alone count as no description, and the cleared site shows that description is
        // checked before site.
        p.Text1(1)->setPlainText(QStringLiteral("   "));
        p.Text1(2)->setPlainText(QString());
        break;
    case 7:
        p.Text1(2)->setPlainText(QString());
        break;
    default:
        break;
    }
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A refused save leaves the screen open and still adding, and writes neither table.
    QVERIFY(!p.cerrada());
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos")), 0);
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos1")), 0);
}

// A new residue: its Datos row, its keys-only Datos1 row, and its
// constituents next with the residue's number and description.
void TstFE11::grabaCreaDatosYDatos1() {
    FE11 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    LlenaValido(p);
    // No message is expected here, so c.ok() requires the save to pass without one.
    ui::CapturaMensajes c;
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(Columna("Datos", "Descripcion", 1).toText(), QStringLiteral("ESPECIAL"));
    QCOMPARE(Columna("Datos", "Estado", 1).toText(), QStringLiteral("Sólido"));
    // The kilos "0,300" are stored as raw 3000 (ten-thousandths).
    QCOMPARE(Columna("Datos", "Cantidad", 1).toCurrency(), db::Currency::fromRaw(3000));
    QCOMPARE(Columna("Datos", "Categorias", 1).toText(), QStringLiteral("Y3 - Y12"));
    // The detail "  BARROS DE PINTURA " is stored trimmed.
    QCOMPARE(Columna("Datos", "Detalle", 1).toText(), QStringLiteral("BARROS DE PINTURA"));
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos1"), QStringLiteral("IdEst = 7 AND IdResiduo = 1")),
             1);
    // A new Datos1 row carries only the keys, so Manipulacion stays null.
    QVERIFY(Columna("Datos1", "Manipulacion", 1).isNull());
    // An empty table gives the first free number, 1, which is kept as the current residue for the
    // screens that follow.
    QCOMPARE(M().IdResiduoActual, 1);
    QCOMPARE(M().IndiceEstado, QStringLiteral("0"));

    // The next screen after a save is FE12, the constituents, and it reads the current residue.
    auto siguiente = p.creaSiguiente();
    auto* fe12 = qobject_cast<FE12*>(siguiente.get());
    QVERIFY(fe12);
    QVERIFY(fe12->Carga());
    // The residue number is shown in three digits.
    QCOMPARE(fe12->Label3(0)->text(), QStringLiteral("Residuo Nº 001"));
    QCOMPARE(fe12->Label3(1)->text(), QStringLiteral("  BARROS DE PINTURA "));

    // A "NO ESPECIAL" residue keeps one blank for its categories; modifying
    // a residue whose Datos1 row is missing creates it.
    E().exec(QStringLiteral("DELETE FROM Datos1"));
    FE11 q;
    QVERIFY(q.Carga());
    // Selects the saved residue, then command 1 edits it.
    q.LV1_ItemClick(q.LV1()->item(0));
    q.Command1_Click(1);
    q.Combo1()->setCurrentIndex(0);
    q.Text1_0()->clear();
    q.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Clearing the categories of a "NO ESPECIAL" residue stores one blank, not an empty text.
    QCOMPARE(Columna("Datos", "Categorias", 1).toText(), QStringLiteral(" "));
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos")), 1);
    // Both tables hold one row each: the edit updates Datos and recreates the deleted Datos1 row
    // instead of adding a second one.
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos1")), 1);
}

void TstFE11::numeroLibreYOrden() {
    // The rows are inserted out of order (3, then 1) and numbers 2 and up are left free.
    Residuo(3, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("TRES"));
    Residuo(1, QStringLiteral("NO ESPECIAL"), 12345678, QStringLiteral("UNO"));
    FE11 p;
    QVERIFY(p.Carga());
    const QList<QStringList> filas = p.LV1()->filas();
    QCOMPARE(filas.size(), 2);
    // The list is sorted by number. For example, kilos 12345678 are 1234,5678 and show as
    // "1.234,568", and density 10000 shows as "1,000".
    QCOMPARE(filas[0], (QStringList{"001", "NO ESPECIAL", "Sólido", "1.234,568", "1,000", "UNO"}));
    QCOMPARE(filas[1][0], QStringLiteral("003"));
    p.Command1_Click(0);
    LlenaValido(p);
    p.Command1_Click(3);
    // The new residue takes 2, the lowest free number, not 4, the one after the highest.
    QCOMPARE(M().IdResiduoActual, 2);
    QCOMPARE(Columna("Datos", "Detalle", 2).toText(), QStringLiteral("BARROS DE PINTURA"));
}

// Every number in use: the new residue is refused and no row is replaced.
void TstFE11::todosLosNumerosUsados() {
    {
        // One transaction holds the 500 inserts.
        db::Transaction t(E());
        for (int n = 1; n <= 500; ++n)
            Residuo(n, QStringLiteral("NO ESPECIAL"), 10000, QStringLiteral("VIEJO"));
        t.commit();
    }
    FE11 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    LlenaValido(p);
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RESIDUOS"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos")), 500);
    // No row lost its "VIEJO" detail, so the refused save overwrote nothing.
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos"), QStringLiteral("Detalle <> 'VIEJO'")), 0);
}

// Deleting a residue takes its Datos1 row and constituents with it, and
// only its own; a new residue then takes the number without constituents.
void TstFE11::eliminaEnCascada() {
    // Each of residues 1 to 3 gets a constituent numbered 1, so the deletion must tell them apart
    // by residue.
    for (int n = 1; n <= 3; ++n) {
        Residuo(n, QStringLiteral("NO ESPECIAL"), 10000);
        Constituyente(n, 1, 0, 10000);
    }
    FE11 p;
    QVERIFY(p.Carga());
    // Selecting a row moves the screen into selection, and command 2 deletes the selected residue.
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    QCOMPARE(p.estado(), EditorRenglones::EnSeleccion);
    p.Command1_Click(2);
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos"), QStringLiteral("IdResiduo = 2")), 0);
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos1"), QStringLiteral("IdResiduo = 2")), 0);
    QCOMPARE(Cuenta(E(), QStringLiteral("Constituyentes"), QStringLiteral("IdResiduo = 2")), 0);
    // The other two residues keep their constituents.
    QCOMPARE(Cuenta(E(), QStringLiteral("Constituyentes")), 2);
    QCOMPARE(Cuenta(E(), QStringLiteral("Datos1")), 2);
    QCOMPARE(p.LV1()->cuenta(), 2);
    // NroUsado gives 0 for a number no longer in use.
    QCOMPARE(p.NroUsado(2), 0);

    p.Command1_Click(0);
    LlenaValido(p);
    p.Command1_Click(3);
    // The freed number 2 is reused.
    QCOMPARE(M().IdResiduoActual, 2);
    FE12 q;
    QVERIFY(q.Carga());
    // FE12 for the reused number lists no constituents, because the deletion removed those of the
    // old residue 2.
    QCOMPARE(q.LV1()->cuenta(), 0);
}

void TstFE11::categorias_data() {
    QTest::addColumn<QList<int>>("posiciones");
    QTest::addColumn<QString>("texto");
    QTest::newRow("ninguna") << QList<int>{} << "";
    QTest::newRow("una") << QList<int>{1} << "Y1";
    // Categories are joined with " - " in ascending order; an empty list gives an empty text.
    QTest::newRow("tres") << QList<int>{1, 8, 12} << "Y1 - Y8 - Y12";
    QTest::newRow("dos cifras") << QList<int>{3, 12, 45} << "Y3 - Y12 - Y45";
}

void TstFE11::categorias() {
    QFETCH(QList<int>, posiciones);
    QFETCH(QString, texto);
    QCOMPARE(ListaMarcable::Compone(posiciones), texto);
    QCOMPARE(ListaMarcable::Lee(texto), posiciones);
    // Reading ignores blanks around the text and gives back the same positions.
    QCOMPARE(ListaMarcable::Lee(QStringLiteral("  ") + texto + QStringLiteral(" ")), posiciones);
}

// The list on the residue list: ticks come from the text, the text from the
// ticks in list order (not the order of ticking); a blank text ticks nothing.
void TstFE11::listaDeCategorias() {
    FE11 p;
    QVERIFY(p.Carga());
    ui::ListaVista* lv2 = p.LV2();
    // The list holds 45 categories, with Y(n) at index n-1, so Y8 is item 7.
    QCOMPARE(lv2->cuenta(), 45);
    QCOMPARE(lv2->item(7)->text(0), QStringLiteral("Y8"));
    p.Command1_Click(0);
    p.Text1_0()->setText(QStringLiteral("Y1 - Y8"));
    // Opening the list ticks the items named in Text1_0; here indexes 0 and 7.
    p.Categorias()->abre();
    QVERIFY(p.Categorias()->abierta());
    for (int i = 0; i < lv2->cuenta(); ++i)
        QCOMPARE(lv2->marcado(lv2->item(i)), i == 0 || i == 7);
    p.Categorias()->ArmaText1();
    QCOMPARE(p.Text1_0()->text(), QStringLiteral("Y1 - Y8"));

    p.Text1_0()->setText(QStringLiteral(" "));
    // A single-blank text clears every tick.
    p.Categorias()->ArmaLV2();
    lv2->setMarcado(lv2->item(11), true);
    // Y12 is ticked before Y3, yet the text comes out "Y3 - Y12", in list order.
    lv2->setMarcado(lv2->item(2), true);
    // Esc leaves the list keeping the ticks.
    QTest::keyClick(lv2, Qt::Key_Escape);
    QCOMPARE(p.Text1_0()->text(), QStringLiteral("Y3 - Y12"));

    // A text that does not follow the pattern ticks what it can, nothing more.
    p.Text1_0()->setText(QStringLiteral("Y2 - YX - Y4"));
    p.Categorias()->ArmaLV2();
    int marcadas = 0;
    for (int i = 0; i < lv2->cuenta(); ++i)
        marcadas += lv2->marcado(lv2->item(i)) ? 1 : 0;
    // Only one item ends up ticked, not two, even though the text names both Y2 and Y4.
    QCOMPARE(marcadas, 1);
}

void TstFE11::masas_data() {
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<int>("tipoSegundo");
    QTest::addColumn<QString>("segunda");
    // An empty message means "Siguiente >>" must pass.
    QTest::addColumn<QString>("mensaje");
    const QString kMasa = QStringLiteral(
        "LA SUMA DE LAS MASAS DE LOS CONSTITUYENTES, NO COINCIDE CON EL TOTAL DE KILOS DEL "
        "RESIDUO");
    const QString kEspecial = QStringLiteral(
        "TIENE DECLARADO EL RESIDUO 'ESPECIAL' Y NO TIENE UN CONSTITUYENTE ESPECIAL");
    // The residue holds 0,300 kilos and the first constituent 0,100, so only a second mass of
    // exactly 0,200 passes; 0,199 and 0,201 are refused.
    QTest::newRow("0,300 = 0,100 + 0,200") << "NO ESPECIAL" << 0 << "0,200" << QString();
    QTest::newRow("0,100 + 0,199") << "NO ESPECIAL" << 0 << "0,199" << kMasa;
    QTest::newRow("0,100 + 0,201") << "NO ESPECIAL" << 0 << "0,201" << kMasa;
    QTest::newRow("especial sin constituyente especial") << "ESPECIAL" << 0 << "0,200" << kEspecial;
    // Type 1 is the special constituent type; one of them is enough for an "ESPECIAL" residue.
    QTest::newRow("especial con uno especial") << "ESPECIAL" << 1 << "0,200" << QString();
}

// "Siguiente >>" of the constituents: the masses add up exactly to the
// kilos, and a special residue has a special constituent.
void TstFE11::masas() {
    QFETCH(QString, descripcion);
    QFETCH(int, tipoSegundo);
    QFETCH(QString, segunda);
    QFETCH(QString, mensaje);
    Residuo(4, descripcion, 3000);
    // FE12 loads the constituents of the current residue, so it must point at residue 4.
    M().IdResiduoActual = 4;
    FE12 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    Agrega(p, 0, QStringLiteral("ACETONA"), QStringLiteral("0,100"));
    Agrega(p, tipoSegundo, QStringLiteral("BENCENO"), segunda);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Both constituents are written on "Grabar", before the totals are checked.
    QCOMPARE(Cuenta(E(), QStringLiteral("Constituyentes"), QStringLiteral("IdResiduo = 4")), 2);
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The screen closes only when both checks pass.
    QCOMPARE(p.cerrada(), mensaje.isEmpty());
    // The residue's kilos are kept as the current quantity whether or not the checks pass.
    QCOMPARE(M().CantidadResiduoActual, db::Currency::fromRaw(3000));
    if (mensaje.isEmpty())
        QVERIFY(qobject_cast<FE13*>(p.creaSiguiente().get()));
}

void TstFE11::constituyentes() {
    Residuo(1, QStringLiteral("ESPECIAL"), 3000);
    M().IdResiduoActual = 1;
    FE12 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    // A special residue without constituents is refused; "<< Anterior" is not.
    c.espera(QStringLiteral(
        "TIENE DECLARADO EL RESIDUO 'ESPECIAL' Y NO TIENE UN CONSTITUYENTE ESPECIAL"));
    // Command2 1 is "Siguiente >>"; with no constituent at all, the special check still refuses
    // it.
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // The checks of "Grabar" in order.
    p.Command1_Click(0);
    c.espera(QStringLiteral("DEBE SELECCIONAR UN TIPO DE CONSTITUYENTE"));
    p.Command1_Click(3);
    p.Combo1()->setCurrentIndex(1);
    c.espera(QStringLiteral("DEBE SELECCIONAR UN CONSTITUYENTE"));
    p.Command1_Click(3);
    // Choosing "OTROS" alone still counts as no constituent chosen.
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(QStringLiteral("OTROS")));
    c.espera(QStringLiteral("DEBE SELECCIONAR UN CONSTITUYENTE"));
    p.Command1_Click(3);
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(QStringLiteral("ACETONA")));
    // An empty concentration is refused as not positive; 0,001 is the smallest value that passes.
    c.espera(QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN CONCENTRACIÓN"));
    p.Command1_Click(3);
    p.IntText1(0)->setText(QStringLiteral("0,001"));
    c.espera(QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN MASA"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // None of the refused saves wrote a row.
    QCOMPARE(Cuenta(E(), QStringLiteral("Constituyentes")), 0);
    p.IntText1(1)->setText(QStringLiteral("0,001"));
    p.Check1()->setMarcada(0, true);
    p.Text1(1)->setText(QStringLiteral("  SOLVENTE "));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const QStringList fila = p.LV1()->filas().last();
    // The first constituent is numbered "00001" in five digits. The ticked Check1 shows "SI",
    // ACETONA carries code 2, and the product text appears as typed.
    QCOMPARE(fila, (QStringList{"00001", "ESPECIAL", "2", "ACETONA", "SI", "0,001", "0,001",
                                "  SOLVENTE "}));
    const db::Value codigo = M().BaseE->scalar(
        QStringLiteral("SELECT CodConstituyente FROM Constituyentes WHERE IdConstituyente = 1"));
    QCOMPARE(codigo.toLong(), 2);
    // RProducto is stored trimmed.
    QCOMPARE(M().BaseE->scalar(QStringLiteral("SELECT RProducto FROM Constituyentes")).toText(),
             QStringLiteral("SOLVENTE"));

    // Numbers: after deleting 2 of 1, 2, 3 the next one is 2.
    Agrega(p, 0, QStringLiteral("BENCENO"), QStringLiteral("1,000"));
    // These two are numbered 2 and 3.
    Agrega(p, 0, QStringLiteral("BENCENO"), QStringLiteral("1,000"));
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    // Selecting a row loads its fields back into the editor.
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("BENCENO"));
    p.Command1_Click(2);
    Agrega(p, 0, QStringLiteral("ACETONA"), QStringLiteral("2,000"));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The new ACETONA row took the freed number 2, and its "2,000" mass is stored as raw 20000.
    QCOMPARE(p.NroUsado(2), 1);
    QCOMPARE(M().BaseE
                 ->scalar(QStringLiteral("SELECT Masa FROM Constituyentes WHERE "
                                         "IdConstituyente = 2"))
                 .toCurrency(),
             db::Currency::fromRaw(20000));
    // A reloaded list shows the code in four digits.
    FE12 q;
    QVERIFY(q.Carga());
    // After a reload the code shows in four digits, while a row just added shows it as "2".
    QCOMPARE(q.LV1()->filas().first()[2], QStringLiteral("0002"));
}

// A free name: typed after "OTROS", added to the list with the code 0,
// stored, and offered the next time for any residue of any establishment.
void TstFE11::nombreLibre() {
    Residuo(1, QStringLiteral("NO ESPECIAL"), 3000);
    M().IdResiduoActual = 1;
    FE12 p;
    QVERIFY(p.Carga());
    // The free name is not offered before it is entered.
    QCOMPARE(p.Combo2()->findText(QStringLiteral("CENIZAS DE CALDERA")), -1);
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    p.Combo1()->setCurrentIndex(0);
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(QStringLiteral("OTROS")));
    // Leaving the combo on "OTROS" shows the name field.
    p.Combo2_LostFocus();
    QVERIFY(!p.Text1(0)->isHidden());
    c.espera(QStringLiteral("DEBE INGRESAR UN NOMBRE DE CONSTITUYENTE"));
    // Pressing Enter with an empty name is refused with that message.
    p.Text1_0_Enter();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    p.Text1(0)->setText(QStringLiteral(" CENIZAS DE CALDERA "));
    // The name is trimmed, added to the combo with code 0 and selected, and the name field is
    // hidden again.
    p.Text1_0_Enter();
    QVERIFY(p.Text1(0)->isHidden());
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("CENIZAS DE CALDERA"));
    QCOMPARE(p.Combo2()->currentData().toLongLong(), 0);
    // Kept in alphabetical order.
    const int i = p.Combo2()->currentIndex();
    // The new entry sits between two entries that sort before and after it in Spanish order.
    QVERIFY(db::compareSpanish(p.Combo2()->itemText(i - 1), QStringLiteral("CENIZAS DE CALDERA")) <
            0);
    QVERIFY(db::compareSpanish(p.Combo2()->itemText(i + 1), QStringLiteral("CENIZAS DE CALDERA")) >
            0);
    // A whole-number concentration "1" is accepted.
    p.IntText1(0)->setText(QStringLiteral("1"));
    p.IntText1(1)->setText(QStringLiteral("0,300"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The list shows code 0 unpadded, and 0 is stored.
    QCOMPARE(p.LV1()->filas().last()[2], QStringLiteral("0"));
    QCOMPARE(
        M().BaseE->scalar(QStringLiteral("SELECT CodConstituyente FROM Constituyentes")).toLong(),
        0);

    // Another establishment's residue lists it, once; typing a listed name
    // chooses that entry with its own code.
    M().IdEstActual = 8;
    M().IdResiduoActual = 5;
    FE12 q;
    QVERIFY(q.Carga());
    QCOMPARE(q.Combo2()->findText(QStringLiteral("CENIZAS DE CALDERA")) >= 0, true);
    q.Command1_Click(0);
    q.Text1_0_GotFocus();
    q.Text1(0)->setText(QStringLiteral("ACETONA"));
    q.Text1_0_Enter();
    QCOMPARE(q.Combo2()->currentText(), QStringLiteral("ACETONA"));
    // Typing a name already listed selects that entry with its own code, 2, rather than adding a
    // new code-0 name, and raises no message.
    QCOMPARE(q.Combo2()->currentData().toLongLong(), 2);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// The main menu's entry reaches the residue list by its name.
void TstFE11::registrada() {
    // Registration must run before the screen can be found by its name.
    RegistraPantallasResiduosIndustriales();
    QVERIFY(ExistePantalla(QStringLiteral("FE11")));
}

QTEST_MAIN(TstFE11)
#include "tst_fe11.moc"
