// Storage and treatment of a residue of form E1 (FEC23): how the two rows
// load, what the page stores, its checks in order, its box rules, its keys,
// and a row missing at load or at the save.

#include "tests/forms/waste_nonindustrial/Comun2.h"

#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC23.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "pages/Diseno.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::ColumnaE1;
using quorvel::test::Control;
using quorvel::test::FijaE1;

namespace {

// Names of the two tables the page reads and writes for the current residue; they are also used in
// SQL built by string formatting.
const QString kRE1 = QStringLiteral("DatosRE1");
const QString kRE2 = QStringLiteral("DatosRE2");

QCheckBox* Casilla(const QWidget* p, const QString& nombre) {
    return Control<QCheckBox>(p, nombre);
}
tallix::TalEdit* Numero(const QWidget* p, int i) {
    return Control<tallix::TalEdit>(p, QStringLiteral("IntText1_%1").arg(i));
}
QLineEdit* Linea(const QWidget* p, int i) {
    return Control<QLineEdit>(p, QStringLiteral("Text1_%1").arg(i));
}
// Text1_1 is a multi-line QPlainTextEdit, while the other Text1_n boxes are QLineEdit.
QPlainTextEdit* Plan(const QWidget* p) {
    return Control<QPlainTextEdit>(p, QStringLiteral("Text1_1"));
}
// The index of the one ticked technology box, -1 when none.
int Tecnologia(const QWidget* p) {
    int marcada = -1;
    for (int i = 0; i < 5; ++i) {
        if (Casilla(p, QStringLiteral("Check3_%1").arg(i))->isChecked()) {
            if (marcada >= 0)
                return -2; // two ticked
            marcada = i;
        }
    }
    return marcada;
}

// A page filled so that every check passes.
void Completa(FEC23& p) {
    Casilla(&p, QStringLiteral("Check4_0"))->setChecked(true);
    Casilla(&p, QStringLiteral("Check3_0"))->setChecked(true);
}

} // namespace

class TstFEC23 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        // Each test works on residue 7, which the page labels as "Residuo Nº 007".
        test::ResiduoE1(7);
    }
    void cleanup() { entorno.cierra(); }

    void carga_data();
    void carga();
    void grabaAmbasFilas();
    void chequeos_data();
    void chequeos();
    void reglasDeCasillas();
    void anteriorNoGraba();
    void filaFaltante_data();
    void filaFaltante();
    void errorDelMotorNoGrabaNada();
    void teclas_data();
    void teclas();
};

// Stored values (SQL literals) and what the page shows for them.
void TstFEC23::carga_data() {
    QTest::addColumn<QString>("re1");
    QTest::addColumn<QString>("re2");
    QTest::addColumn<bool>("si847");
    QTest::addColumn<bool>("terceros");
    QTest::addColumn<int>("tecnologia");
    QTest::addColumn<bool>("inSitu");
    QTest::addColumn<bool>("exSitu");

    QTest::newRow("recien creado") << "Res847 = 0"
                                   << "Tratamiento = 0" << false << false << -1 << false << false;
    QTest::newRow("valores vacios") << "Res847 = NULL"
                                    << "Tratamiento = NULL, Tecnologia = NULL, InSitu = NULL, "
                                       "ExSitu = NULL"
                                    << true << true << -1 << false << false;
    QTest::newRow("si y terceros") << "Res847 = 1"
                                   << "Tratamiento = 1, Tecnologia = 'Otro', InSitu = 1, "
                                      "ExSitu = 1"
                                   << true << true << 4 << true << true;
    QTest::newRow("otro valor") << "Res847 = 5"
                                << "Tratamiento = 2, Tecnologia = 'Landfarming', ExSitu = 2" << true
                                << true << 1 << false << false;
    QTest::newRow("texto ajeno") << "Res847 = 0"
                                 << "Tecnologia = 'OTRO'" << false << false << -1 << false << false;
}

void TstFEC23::carga() {
    QFETCH(QString, re1);
    QFETCH(QString, re2);
    QFETCH(bool, si847);
    QFETCH(bool, terceros);
    QFETCH(int, tecnologia);
    QFETCH(bool, inSitu);
    QFETCH(bool, exSitu);
    // Appends fixed storage columns, padded with blanks, to each case's assignments for the
    // residue's rows.
    FijaE1(kRE1, re1 + QStringLiteral(", Almacen = '  TAMBORES ', Plan = ' PLAN '"));
    FijaE1(kRE2, re2 + QStringLiteral(", Empresa = ' TRATAR SA', NroRegistro = NULL, "
                                      "KilosIn = 12345000, KilosEx = NULL"));

    FEC23 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Label3(0)->text(), QStringLiteral("Residuo Nº 007"));
    QCOMPARE(p.Label3(1)->text(), QStringLiteral("PILAS USADAS"));
    ui::ParSiNo* res847 = ParDe(&p, QStringLiteral("Check1"));
    QCOMPARE(res847->si()->isChecked(), si847);
    QCOMPARE(res847->no()->isChecked(), !si847);
    QCOMPARE(Casilla(&p, QStringLiteral("Check2_1"))->isChecked(), terceros);
    QCOMPARE(Casilla(&p, QStringLiteral("Check2_0"))->isChecked(), !terceros);
    QCOMPARE(Tecnologia(&p), tecnologia);
    QCOMPARE(Casilla(&p, QStringLiteral("Check4_0"))->isChecked(), inSitu);
    QCOMPARE(Casilla(&p, QStringLiteral("Check4_1"))->isChecked(), exSitu);
    // Storage texts are shown trimmed, the company as stored.
    QCOMPARE(Linea(&p, 0)->text(), QStringLiteral("TAMBORES"));
    QCOMPARE(Plan(&p)->toPlainText(), QStringLiteral("PLAN"));
    // The company keeps its leading blank on load, unlike the storage texts.
    QCOMPARE(Linea(&p, 2)->text(), QStringLiteral(" TRATAR SA"));
    QCOMPARE(Linea(&p, 3)->text(), QString());
    // A NULL NroRegistro shows as "0", raw KilosIn 12345000 as "1234,500" and a NULL KilosEx as
    // "0,000".
    QCOMPARE(Numero(&p, 0)->Text(), QStringLiteral("0"));
    QCOMPARE(Numero(&p, 1)->Text(), QStringLiteral("1234,500"));
    QCOMPARE(Numero(&p, 2)->Text(), QStringLiteral("0,000"));
}

void TstFEC23::grabaAmbasFilas() {
    FEC23 p;
    QVERIFY(p.Carga());
    // Command1(0) maps to the control named Command2_0, so the index does not follow the object
    // name.
    QCOMPARE(p.Command1(0)->objectName(), QStringLiteral("Command2_0"));
    QCOMPARE(p.Command1(1)->text(), QStringLiteral("Siguiente >>"));
    Linea(&p, 0)->setText(QStringLiteral("  TAMBORES DE 200 L  "));
    // Clicking the ticked "NO" moves the pair to "SI" rather than leaving neither ticked, and
    // saving stores Res847 = 1.
    ParDe(&p, QStringLiteral("Check1"))->no()->click(); // the ticked "NO": moves to "SI"
    Plan(&p)->setPlainText(QStringLiteral("   "));
    Casilla(&p, QStringLiteral("Check2_1"))->click();
    Casilla(&p, QStringLiteral("Check3_4"))->click();
    Casilla(&p, QStringLiteral("Check4_0"))->click();
    // Both place boxes may be ticked together, and each saves as 1.
    Casilla(&p, QStringLiteral("Check4_1"))->click();
    Linea(&p, 2)->setText(QStringLiteral(" TRATAR SA "));
    // "99999,5" is stored as raw 999995000 and "12,25" as Promedio 122500, the same scale the load
    // shows.
    Numero(&p, 1)->setText(QStringLiteral("99999,5")); // beyond the residue's 100 kg: accepted
    Numero(&p, 3)->setText(QStringLiteral("12,25"));
    ui::CapturaMensajes c;
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QVERIFY(qobject_cast<FEC24*>(p.creaSiguiente().get()));

    QCOMPARE(ColumnaE1(kRE1, "Almacen").toText(), QStringLiteral("TAMBORES DE 200 L"));
    QCOMPARE(ColumnaE1(kRE1, "Res847").toLong(), 1);
    // A plan of blanks only is trimmed to an empty text and stored as that text, not as NULL.
    QCOMPARE(ColumnaE1(kRE1, "Plan").toText(), QString()); // blanks only: the empty text
    QVERIFY(!ColumnaE1(kRE1, "Plan").isNull());
    QCOMPARE(ColumnaE1(kRE2, "Tratamiento").toLong(), 1);
    QCOMPARE(ColumnaE1(kRE2, "Tecnologia").toText(), QStringLiteral("Otro"));
    QCOMPARE(ColumnaE1(kRE2, "InSitu").toLong(), 1);
    QCOMPARE(ColumnaE1(kRE2, "ExSitu").toLong(), 1);
    // An empty registration number is saved as 0 and an empty KilosEx as the default Currency.
    QCOMPARE(ColumnaE1(kRE2, "NroRegistro").toLong(), 0);
    QCOMPARE(ColumnaE1(kRE2, "Empresa").toText(), QStringLiteral("TRATAR SA"));
    QCOMPARE(ColumnaE1(kRE2, "Otro").toText(), QString());
    QCOMPARE(ColumnaE1(kRE2, "KilosIn").toCurrency(), db::Currency::fromRaw(999995000));
    QCOMPARE(ColumnaE1(kRE2, "KilosEx").toCurrency(), db::Currency());
    QCOMPARE(ColumnaE1(kRE2, "Promedio").toCurrency(), db::Currency::fromRaw(122500));
    // The disposal page's columns are left alone.
    QVERIFY(ColumnaE1(kRE2, "Disposicion").isNull());

    // Read back, and saved again unchanged.
    FEC23 q;
    QVERIFY(q.Carga());
    QVERIFY(ParDe(&q, QStringLiteral("Check1"))->si()->isChecked());
    QVERIFY(Casilla(&q, QStringLiteral("Check2_1"))->isChecked());
    QCOMPARE(Tecnologia(&q), 4);
    QCOMPARE(Numero(&q, 1)->Text(), QStringLiteral("99999,500"));
    // Saving the loaded values again changes nothing, so load and save are exact inverses for
    // these columns.
    q.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(ColumnaE1(kRE2, "Tecnologia").toText(), QStringLiteral("Otro"));
    QCOMPARE(ColumnaE1(kRE2, "KilosIn").toCurrency(), db::Currency::fromRaw(999995000));
}

// Each check, from a page that passes all others; the message, nothing saved,
// the page open.
void TstFEC23::chequeos_data() {
    // Rows pair a failing condition with a later one, so each message proves which check comes
    // first: place, then technology, then the four numbers in box order.
    QTest::addColumn<bool>("sinLugar");
    QTest::addColumn<bool>("sinTecnologia");
    QTest::addColumn<int>("negativo"); // the number box holding -1, or -1 for none
    QTest::addColumn<QString>("mensaje");

    QTest::newRow("lugar") << true << false << -1
                           << "DEBE RESPONDER SI EL TRATAMIENTO ES IN-SITU o EX-SITU";
    QTest::newRow("lugar antes que tecnologia")
        << true << true << 0 << "DEBE RESPONDER SI EL TRATAMIENTO ES IN-SITU o EX-SITU";
    QTest::newRow("tecnologia") << false << true << 1
                                << "DEBE INDICAR LA TECNOLOGÍA DE TRATAMIENTO";
    QTest::newRow("registro") << false << false << 0
                              << "EL NUMERO DE INSCRIPCIÓN DEL TRATADOR NO PUEDE SER NEGATIVO";
    QTest::newRow("in situ") << false << false << 1
                             << "LA CANTIDAD DE KILOS TRATADA IN SITU, NO PUEDE SER NEGATIVA";
    QTest::newRow("ex situ") << false << false << 2
                             << "LA CANTIDAD DE KILOS TRATADA EX SITU, NO PUEDE SER NEGATIVA";
    QTest::newRow("promedio") << false << false << 3
                              << "LA CANTIDAD DE KILOS PROMEDIO, NO PUEDE SER NEGATIVA";
}

void TstFEC23::chequeos() {
    QFETCH(bool, sinLugar);
    QFETCH(bool, sinTecnologia);
    QFETCH(int, negativo);
    QFETCH(QString, mensaje);
    FEC23 p;
    QVERIFY(p.Carga());
    Completa(p);
    Linea(&p, 0)->setText(QStringLiteral("TAMBORES"));
    if (sinLugar)
        Casilla(&p, QStringLiteral("Check4_0"))->setChecked(false);
    if (sinTecnologia)
        Casilla(&p, QStringLiteral("Check3_0"))->setChecked(false);
    if (negativo >= 0)
        Numero(&p, negativo)->setText(QStringLiteral("-1"));
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    // After any refusal both rows keep their NULL columns: nothing is written before every check
    // has passed.
    QVERIFY(ColumnaE1(kRE1, "Almacen").isNull());
    QVERIFY(ColumnaE1(kRE2, "Tecnologia").isNull());
}

// The pairs always hold one answer; at most one technology is ticked.
void TstFEC23::reglasDeCasillas() {
    // Loads 'Incineración', which ticks technology box 0, with the treatment done by third
    // parties.
    FijaE1(kRE2, QStringLiteral("Tratamiento = 1, Tecnologia = 'Incineración', InSitu = 1"));
    FEC23 p;
    QVERIFY(p.Carga());
    QCheckBox* propio = Casilla(&p, QStringLiteral("Check2_0"));
    QCheckBox* terceros = Casilla(&p, QStringLiteral("Check2_1"));
    // Clicking the ticked "terceros" moves the answer to "propio", so the pair never ends with
    // none ticked.
    terceros->click();
    QVERIFY(propio->isChecked() && !terceros->isChecked());
    terceros->click();
    QVERIFY(terceros->isChecked() && !propio->isChecked());

    QCOMPARE(Tecnologia(&p), 0);
    // Ticking another technology unticks the first; clicking the ticked one again leaves none,
    // which the save then refuses.
    Casilla(&p, QStringLiteral("Check3_1"))->click();
    QCOMPARE(Tecnologia(&p), 1);
    Casilla(&p, QStringLiteral("Check3_1"))->click();
    QCOMPARE(Tecnologia(&p), -1);
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE INDICAR LA TECNOLOGÍA DE TRATAMIENTO"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    Casilla(&p, QStringLiteral("Check3_3"))->click();
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Box 3 is stored as the text "Relleno Sanitario", not as its index.
    QCOMPARE(ColumnaE1(kRE2, "Tecnologia").toText(), QStringLiteral("Relleno Sanitario"));
}

void TstFEC23::anteriorNoGraba() {
    FEC23 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Command1(0)->text(), QStringLiteral("<< Anterior"));
    Linea(&p, 0)->setText(QStringLiteral("TAMBORES"));
    // A negative kilo value that "Siguiente >>" would refuse does not stop "<< Anterior", which
    // neither checks nor saves.
    Numero(&p, 1)->setText(QStringLiteral("-5")); // would fail the checks
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FEC22*>(p.creaSiguiente().get()));
    QVERIFY(ColumnaE1(kRE1, "Almacen").isNull());
    QCOMPARE(ColumnaE1(kRE2, "KilosIn").toCurrency(), db::Currency());
}

// A row missing at load ends the program; at the save it ends it too, and
// neither row has been written: the rows are looked for before any is written.
void TstFEC23::filaFaltante_data() {
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<bool>("alGrabar");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("RE1 al cargar") << kRE1 << false << "ERROR LECTURA RESIDUO";
    QTest::newRow("RE2 al cargar") << kRE2 << false << "ERROR LECTURA RESIDUO RE2";
    QTest::newRow("RE1 al grabar") << kRE1 << true << "ERROR ARCHIVO RESIDUOS";
    QTest::newRow("RE2 al grabar") << kRE2 << true << "ERROR ARCHIVO RESIDUOS 2";
}

void TstFEC23::filaFaltante() {
    QFETCH(QString, tabla);
    QFETCH(bool, alGrabar);
    QFETCH(QString, mensaje);
    // Another residue's rows stay as they are.
    test::ResiduoE1(8);
    M().IdResiduoActual = 7;
    ui::CapturaMensajes c;
    FEC23 p;
    if (alGrabar) {
        QVERIFY(p.Carga());
        Completa(p);
        Linea(&p, 0)->setText(QStringLiteral("TAMBORES"));
    }
    M().BaseE->exec(QStringLiteral("DELETE FROM %1 WHERE IdResiduo = 7").arg(tabla));
    // The termination is expected before the action, so the message that ends the program is
    // matched as it is raised.
    c.esperaTerminacion(mensaje);
    if (alGrabar)
        p.Command1_Click(1);
    else
        QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.terminado());
    // A terminated page offers no next page.
    QVERIFY(!p.tieneSiguiente());
    QVERIFY(ColumnaE1(kRE1, "Almacen").isNull());
    QVERIFY(ColumnaE1(kRE2, "Tecnologia").isNull());
    QCOMPARE(test::Cuenta(*M().BaseE, kRE1), tabla == kRE1 ? 1 : 2);
    QCOMPARE(test::Cuenta(*M().BaseE, kRE2), tabla == kRE2 ? 1 : 2);
}

// The two rows are written in one transaction: a failure writing the second
// leaves the first as it was.
void TstFEC23::errorDelMotorNoGrabaNada() {
    FEC23 p;
    QVERIFY(p.Carga());
    Completa(p);
    Linea(&p, 0)->setText(QStringLiteral("TAMBORES"));
    // The registration number goes to DatosRE2 and makes the engine reject the write. Almacen in
    // DatosRE1 stays NULL, so the first write was rolled back with the second.
    Numero(&p, 0)->setText(QStringLiteral("3000000000")); // beyond a Long column
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR AL GRABAR: FE.mdb: El valor \"3000000000\" no es válido para "
                            "el campo NroRegistro: fuera de rango"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QVERIFY(ColumnaE1(kRE1, "Almacen").isNull());
    QCOMPARE(ColumnaE1(kRE2, "NroRegistro").toLong(), 0);
}

void TstFEC23::teclas_data() {
    QTest::addColumn<QString>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("hacia");
    const int enter = Qt::Key_Return;
    const int esc = Qt::Key_Escape;
    // The order of the page's focus chain; the multi-line plan box Text1_1 is part of it.
    const char* orden[] = {"Text1_0", "Text1_1",    "IntText1_0", "Text1_2",
                           "Text1_3", "IntText1_1", "IntText1_2", "IntText1_3"};
    for (int i = 0; i < 8; ++i) {
        // Enter at the last box wraps to the first through (i + 1) % 8, while Esc at the first box
        // stays there.
        QTest::addRow("Enter en %s", orden[i]) << orden[i] << enter << orden[(i + 1) % 8];
        QTest::addRow("Esc en %s", orden[i]) << orden[i] << esc << orden[i == 0 ? 0 : i - 1];
    }
}

// Enter and Esc move along the page's chain; Enter never starts a new line.
void TstFEC23::teclas() {
    QFETCH(QString, desde);
    QFETCH(int, tecla);
    QFETCH(QString, hacia);
    FEC23 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // Pulsa sends the key to the named control; the focus must then land on the expected control.
    test::Pulsa(ControlDe(&p, desde), Qt::Key(tecla));
    QVERIFY2(ControlDe(&p, hacia)->hasFocus(),
             qPrintable(QApplication::focusWidget()->objectName()));
    // Enter or Esc in the plan box moves focus without adding a line to its text.
    QCOMPARE(Plan(&p)->toPlainText(), QString());
    QVERIFY(!p.cerrada());
}

QTEST_MAIN(TstFEC23)
#include "tst_fec23.moc"
