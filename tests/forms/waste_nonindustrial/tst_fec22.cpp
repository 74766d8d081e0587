// Form E1's constituents: the technique of the concentration (checked last,
// stored in TipoConc, listed and shown again), the gate of "Siguiente >>" on
// the residue's DatosRE1 kilos, the keys around the technique, and the free
// names shared with form E.

#include "tests/forms/waste_nonindustrial/Comun1.h"

#include "forms/waste_industrial/FE12.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC23.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::Constituyente;
using quorvel::test::Cuenta;
using quorvel::test::ResiduoE1;

namespace {

// Dereferences M().BaseE with no null check, so it is called only inside the test slots, after
// init has run.
db::Database& E() {
    return *M().BaseE;
}

// A constituent as the user enters it; technique -1 leaves it unchosen.
void Llena(FEC22& p, int tipo, const QString& sustancia, const QString& concentracion,
           const QString& masa, int tecnica) {
    p.Combo1()->setCurrentIndex(tipo);
    // findText gives -1 for a substance the combo does not list, and index -1 leaves the combo
    // with nothing chosen.
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(sustancia));
    p.IntText1(0)->setText(concentracion);
    p.IntText1(1)->setText(masa);
    // Passing -1 clears the technique combo, which tecnicaUltimoChequeo relies on to reach the
    // missing-technique message.
    p.Combo3()->setCurrentIndex(tecnica);
}

// Uses the sequence the tests rely on: button 0 opens a blank constituent and button 3 stores it.
// The concentration is fixed at "1" and the technique at index 0, so only type, substance and mass
// change between calls.
void Agrega(FEC22& p, int tipo, const QString& sustancia, const QString& masa) {
    p.Command1_Click(0);
    Llena(p, tipo, sustancia, QStringLiteral("1"), masa, 0);
    p.Command1_Click(3);
}

// Reads the stored technique of one constituent of residue 1 under IdEst 7. The result is a
// db::Value that callers turn into a number with toLong.
db::Value TipoConc(int constituyente) {
    return E().scalar(QStringLiteral("SELECT TipoConc FROM Constituyentes WHERE IdEst = 7 AND "
                                     "IdResiduo = 1 AND IdConstituyente = ?"),
                      {constituyente});
}

} // namespace

// Each slot runs between init and cleanup, so every test builds its rows from a freshly opened
// environment.
class TstFEC22 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        // Sets residue 1 as the current one before any form is built; the forms and TipoConc both
        // work on that number.
        M().IdResiduoActual = 1;
        M().DetalleResiduoActual = QStringLiteral("ACEITES");
    }
    void cleanup() { entorno.cierra(); }

    void tecnicaUltimoChequeo_data();
    void tecnicaUltimoChequeo();
    void tecnicaGuardadaYMostrada();
    void masasContraDatosRE1_data();
    void masasContraDatosRE1();
    void teclasYNombreLibre();
};

// The first two rows also leave the technique unchosen, so their messages show that concentration
// and mass are checked before the technique. The third row has both values valid, leaving only the
// technique to fail.
void TstFEC22::tecnicaUltimoChequeo_data() {
    QTest::addColumn<QString>("concentracion");
    QTest::addColumn<QString>("masa");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("concentracion 0") << "0"
                                     << "1"
                                     << "DEBE INGRESAR UN VALOR POSITIVO EN CONCENTRACIÓN";
    QTest::newRow("masa 0") << "1"
                            << "0"
                            << "DEBE INGRESAR UN VALOR POSITIVO EN MASA";
    QTest::newRow("sin tecnica") << "1"
                                 << "1"
                                 << "DEBE SELECCIONAR UN TIPO DE CONCENTRACIÓN";
}

// With no technique chosen, the concentration and the mass are checked first.
void TstFEC22::tecnicaUltimoChequeo() {
    QFETCH(QString, concentracion);
    QFETCH(QString, masa);
    QFETCH(QString, mensaje);
    ResiduoE1(1, QStringLiteral("NO ESPECIAL"), 10000);
    FEC22 p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
    Llena(p, 0, QStringLiteral("ACETONA"), concentracion, masa, -1);
    // The expected message is registered before the click, so whatever the save shows is matched
    // against it.
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A refused save keeps the editor in EnAlta, so the user corrects the entry without typing it
    // again.
    QCOMPARE(p.estado(), EditorRenglones::EnAlta);
    // The refusal writes nothing: the table still has no constituents.
    QCOMPARE(Cuenta(E(), QStringLiteral("Constituyentes")), 0);
}

// The technique: its position in TipoConc on adding and on modifying, its
// text in the list's own column (nine columns), back in the combo on a row
// click; a stored value out of range chooses nothing. The screen's captions.
void TstFEC22::tecnicaGuardadaYMostrada() {
    ResiduoE1(1, QStringLiteral("NO ESPECIAL"), 10000);
    FEC22 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.LabelTitulo()->text(), QStringLiteral("E1-2  Datos de los Constituyentes"));
    QCOMPARE(test::Control<QLabel>(&p, QStringLiteral("Label1_0"))->text(),
             QStringLiteral("2.2 Constituyentes del Residuo"));
    // Column 8 is the last of the nine columns; it appears empty in every row checked here.
    QCOMPARE(p.LV1()->encabezado(8), QStringLiteral("Rel. con el Prod."));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    // A new constituent opens with no technique chosen, so the user has to pick one.
    QCOMPARE(p.Combo3()->currentIndex(), -1);
    // Type 1 is listed as "ESPECIAL" and technique index 1 as "Analítica". The values "2,5" and
    // "0,4" come back with three decimals as "2,500" and "0,400".
    Llena(p, 1, QStringLiteral("ACETONA"), QStringLiteral("2,5"), QStringLiteral("0,4"), 1);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // TipoConc stores the combo position (1), not its text.
    QCOMPARE(TipoConc(1).toLong(), 1);
    // The first cell is the constituent number padded to five digits, so 1 is shown as "00001".
    QCOMPARE(p.LV1()->filas().last(), (QStringList{"00001", "ESPECIAL", "2", "ACETONA", "NO",
                                                   "Analítica", "2,500", "0,400", ""}));

    // A new constituent starts with no technique; a click brings it back.
    p.Command1_Click(0);
    QCOMPARE(p.Combo3()->currentIndex(), -1);
    // Button 4 leaves the empty add; the row click then loads constituent 1 back into the
    // controls, technique included.
    p.Command1_Click(4);
    p.LV1_ItemClick(p.LV1()->buscaNumero(1));
    QCOMPARE(p.Combo3()->currentText(), QStringLiteral("Analítica"));
    // Button 1 starts a modification; moving the technique to index 0 and saving stores 0.
    p.Command1_Click(1);
    p.Combo3()->setCurrentIndex(0);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(TipoConc(1).toLong(), 0);

    Constituyente(1, 2, 0, 10000, QStringLiteral("BENCENO"), 3);
    // Forces a TipoConc of 7, beyond the combo's entries, to see how the list and the combo handle
    // a value they cannot show.
    E().exec(QStringLiteral("UPDATE Constituyentes SET TipoConc = 7 WHERE IdConstituyente = 2"));
    FEC22 q;
    QVERIFY(q.Carga());
    const QList<QStringList> filas = q.LV1()->filas();
    QCOMPARE(filas.size(), 2);
    // Constituent 1 now holds 0, which is listed as "Teórica", the text at combo index 0.
    QCOMPARE(filas[0][5], QStringLiteral("Teórica"));
    QCOMPARE(filas[0][8], QStringLiteral(""));
    q.LV1_ItemClick(q.LV1()->buscaNumero(1));
    QCOMPARE(q.Combo3()->currentIndex(), 0);
    q.LV1_ItemClick(q.LV1()->buscaNumero(2));
    // The out-of-range value 7 selects nothing, rather than a neighbouring entry.
    QCOMPARE(q.Combo3()->currentIndex(), -1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// The residue's DatosRE1 row holds raw kilos 3000, shown as 0,300. So 0,100 + 0,200 matches, while
// 0,100 + 0,199 = 0,299 fails. With no constituents, "NO ESPECIAL" passes, but "ESPECIAL" needs at
// least one constituent of type 1.
void TstFEC22::masasContraDatosRE1_data() {
    QTest::addColumn<QString>("descripcion");
    QTest::addColumn<QList<int>>("tipos");
    QTest::addColumn<QStringList>("masas");
    QTest::addColumn<QString>("mensaje");
    const QString kMasa = QStringLiteral(
        "LA SUMA DE LAS MASAS DE LOS CONSTITUYENTES, NO COINCIDE CON EL TOTAL DE KILOS DEL "
        "RESIDUO");
    const QString kEspecial = QStringLiteral(
        "TIENE DECLARADO EL RESIDUO 'ESPECIAL' Y NO TIENE UN CONSTITUYENTE ESPECIAL");
    QTest::newRow("0,300 = 0,100 + 0,200")
        << "NO ESPECIAL" << QList<int>{0, 0} << QStringList{"0,100", "0,200"} << QString();
    QTest::newRow("0,100 + 0,199")
        << "NO ESPECIAL" << QList<int>{0, 0} << QStringList{"0,100", "0,199"} << kMasa;
    QTest::newRow("no especial sin constituyentes")
        << "NO ESPECIAL" << QList<int>{} << QStringList{} << QString();
    QTest::newRow("especial sin constituyentes")
        << "ESPECIAL" << QList<int>{} << QStringList{} << kEspecial;
    QTest::newRow("especial sin uno especial")
        << "ESPECIAL" << QList<int>{0, 0} << QStringList{"0,100", "0,200"} << kEspecial;
    QTest::newRow("especial con uno especial")
        << "ESPECIAL" << QList<int>{0, 1} << QStringList{"0,100", "0,200"} << QString();
}

// "Siguiente >>" compares the masses with the kilos of the residue's
// DatosRE1 row (form E's Datos row of the same number does not count) and
// goes on to the storage page; "<< Anterior" returns to the residue list
// whatever the masses.
void TstFEC22::masasContraDatosRE1() {
    QFETCH(QString, descripcion);
    QFETCH(QList<int>, tipos);
    QFETCH(QStringList, masas);
    QFETCH(QString, mensaje);
    ResiduoE1(1, descripcion, 3000);
    // Form E's residue 1 gets a very different total (99990000); it must not count in the
    // comparison.
    test::Residuo(1, QStringLiteral("NO ESPECIAL"), 99990000);
    FEC22 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    for (qsizetype i = 0; i < tipos.size(); ++i)
        Agrega(p, tipos[i], QStringLiteral("ACETONA"), masas[i]);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The residue quantity comes from DatosRE1 (raw 3000) on every row, whether the check passes
    // or not.
    QCOMPARE(M().CantidadResiduoActual, db::Currency::fromRaw(3000));
    // The page closes only when no message was expected.
    QCOMPARE(p.cerrada(), mensaje.isEmpty());
    if (mensaje.isEmpty()) {
        QVERIFY(qobject_cast<FEC23*>(p.creaSiguiente().get()));
        return;
    }
    // After a refused "Siguiente >>", "<< Anterior" still leaves for the residue list (FEC2) with
    // the masses unchanged.
    p.Command2_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FEC2*>(p.creaSiguiente().get()));
}

// Enter and Esc around the technique; a free name typed here is offered by
// form E's constituent list; hiding the edit area hides the free-name box.
void TstFEC22::teclasYNombreLibre() {
    ResiduoE1(1, QStringLiteral("NO ESPECIAL"), 3000);
    FEC22 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    Llena(p, 0, QStringLiteral("ACETONA"), QStringLiteral("1"), QStringLiteral("1"), 0);
    // Also accepts a child of the widget, so focus inside the combo's own editor counts as focus
    // on the combo.
    auto enFoco = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f == w || w->isAncestorOf(f);
    };
    p.IntText1(0)->setFocus();
    // Enter moves concentration → technique → mass, and Esc walks back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(enFoco(p.Combo3()));
    QTest::keyClick(p.Combo3(), Qt::Key_Return);
    QVERIFY(enFoco(p.IntText1(1)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(enFoco(p.Combo3()));
    QTest::keyClick(p.Combo3(), Qt::Key_Escape);
    QVERIFY(enFoco(p.IntText1(0)));
    // Moving through the technique with the keys does not change its chosen index.
    QCOMPARE(p.Combo3()->currentIndex(), 0);

    p.Combo2()->setCurrentIndex(p.Combo2()->findText(QStringLiteral("OTROS")));
    // Choosing "OTROS" and leaving the combo shows Text1(0) for a free name.
    p.Combo2_LostFocus();
    QVERIFY(!p.Text1(0)->isHidden());
    p.Text1(0)->setText(QStringLiteral("LODOS DE LAVADERO"));
    // Enter in the free-name box puts the typed name into the substance combo as the current text.
    p.Text1_0_Enter();
    QCOMPARE(p.Combo2()->currentText(), QStringLiteral("LODOS DE LAVADERO"));
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Storing the constituent hides the free-name box again.
    QVERIFY(p.Text1(0)->isHidden());

    p.Command1_Click(0);
    p.Combo1()->setCurrentIndex(1);
    p.Combo2()->setCurrentIndex(p.Combo2()->findText(QStringLiteral("OTROS")));
    p.Combo2_LostFocus();
    QVERIFY(!p.Text1(0)->isHidden());
    // Cancelling with button 4 also hides the box, even though no name was typed.
    p.Command1_Click(4);
    QVERIFY(p.Text1(0)->isHidden());

    // Form E needs its own residue row before FE12 can load; its substance list then offers the
    // name typed on E1.
    test::Residuo(1, QStringLiteral("NO ESPECIAL"), 3000);
    FE12 e;
    QVERIFY(e.Carga());
    QVERIFY(e.Combo2()->findText(QStringLiteral("LODOS DE LAVADERO")) >= 0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

QTEST_MAIN(TstFEC22)
#include "tst_fec22.moc"
