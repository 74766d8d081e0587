// Final disposal and minimisation of a residue of form E1 (FEC25): loading,
// saving by either button, the checks, the disposal boxes, the keys, and the
// row missing at load (the end) or at the save (a message, the page stays).

#include "tests/forms/waste_nonindustrial/Comun2.h"

#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "forms/waste_nonindustrial/FEC25.h"
#include "pages/Diseno.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::ColumnaE1;
using quorvel::test::Control;
using quorvel::test::FijaE1;

namespace {

// The table that holds this page's row for residue 7; FijaE1 and ColumnaE1 write to it and read
// from it.
const QString kRE2 = QStringLiteral("DatosRE2");
// The five yes/no pairs, listed in the same order as the columns in kColumnas: Check2 is saved to
// MatPrima, and so on down to Check6 and Optimizacion.
const char* const kPares[] = {"Check2", "Check3", "Check4", "Check5", "Check6"};
const char* const kColumnas[] = {"MatPrima", "Tecno", "Reciclaje", "Separacion", "Optimizacion"};

QCheckBox* Disposicion(const QWidget* p, int i) {
    return Control<QCheckBox>(p, QStringLiteral("Check1_%1").arg(i));
}
QPlainTextEdit* Texto(const QWidget* p, int i) {
    return Control<QPlainTextEdit>(p, QStringLiteral("Text1_%1").arg(i));
}
// Returns the index of the ticked box among the four disposal boxes, or -1 when none is ticked;
// two ticked boxes give -2.
int Marcada(const QWidget* p) {
    int marcada = -1;
    for (int i = 0; i < 4; ++i) {
        if (Disposicion(p, i)->isChecked())
            marcada = marcada < 0 ? i : -2;
    }
    return marcada;
}

} // namespace

class TstFEC25 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        test::ResiduoE1(7);
    }
    void cleanup() { entorno.cierra(); }

    void carga_data();
    void carga();
    void graba_data();
    void graba();
    void sinDisposicion_data();
    void sinDisposicion();
    void filaFaltante();
    void teclas_data();
    void teclas();
};

// valores is the SET list written before loading, disposicion is the expected ticked box, and si
// is the expected state of all five pairs.
void TstFEC25::carga_data() {
    QTest::addColumn<QString>("valores");
    QTest::addColumn<int>("disposicion");
    QTest::addColumn<bool>("si"); // every pair
    // A stored 0 in MatPrima alone loads every pair as "NO" with no box ticked.
    QTest::newRow("recien creado") << "MatPrima = 0" << -1 << false;
    // Null columns load every pair as "SI" and leave every box unticked.
    QTest::newRow("vacios") << "Disposicion = NULL, MatPrima = NULL, Tecno = NULL, Reciclaje = "
                               "NULL, Separacion = NULL, Optimizacion = NULL"
                            << -1 << true;
    QTest::newRow("torven") << "Disposicion = 1, MatPrima = 1, Tecno = 1, Reciclaje = 1, "
                               "Separacion = 1, Optimizacion = 1"
                            << 1 << true;
    QTest::newRow("predio") << "Disposicion = 3, MatPrima = 0, Tecno = 0, Reciclaje = 0, "
                               "Separacion = 0, Optimizacion = 0"
                            << 3 << false;
    // Disposicion values outside 0 to 3, whether 4 or -1, tick no box rather than failing the
    // load.
    QTest::newRow("fuera de rango") << "Disposicion = 4, MatPrima = 0" << -1 << false;
    QTest::newRow("negativo") << "Disposicion = -1, MatPrima = 0" << -1 << false;
}

void TstFEC25::carga() {
    QFETCH(QString, valores);
    QFETCH(int, disposicion);
    QFETCH(bool, si);
    // Every data row also sets DispoFinal with spaces around it, and the text box shows it
    // untrimmed.
    FijaE1(kRE2, valores + QStringLiteral(", DispoFinal = ' RECICLAR SA '"));
    FEC25 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Label3(0)->text(), QStringLiteral("Residuo Nº 007"));
    QCOMPARE(Marcada(&p), disposicion);
    for (const char* nombre : kPares) {
        ui::ParSiNo* par = ParDe(&p, QString::fromLatin1(nombre));
        QVERIFY2(par->si()->isChecked() == si && par->no()->isChecked() == !si, nombre);
    }
    QCOMPARE(Texto(&p, 0)->toPlainText(), QStringLiteral(" RECICLAR SA "));
    QCOMPARE(Texto(&p, 1)->toPlainText(), QString());
}

// Both buttons check and save; each leads to its own neighbour.
void TstFEC25::graba_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("<< Anterior") << 0;
    QTest::newRow("Terminar") << 1;
}

void TstFEC25::graba() {
    QFETCH(int, boton);
    FijaE1(kRE2, QStringLiteral("Disposicion = 0"));
    FEC25 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Command1(1)->text(), QStringLiteral("Terminar"));
    // The page's Command1 buttons carry the object names Command2_0 and Command2_1.
    QCOMPARE(p.Command1(boton)->objectName(), QStringLiteral("Command2_%1").arg(boton));
    // Clicking box 2 ticks it; together with the blank text box 0 that follows, this shows the
    // save does not demand a company for this choice.
    Disposicion(&p, 2)->click(); // "Terceros", with no company: accepted
    Texto(&p, 0)->setPlainText(QStringLiteral("   "));
    // The saved product loses its outer spaces but keeps the inner newline.
    Texto(&p, 1)->setPlainText(QStringLiteral("  BATERIAS\nDE AUTOS  "));
    // The stored 0 loads "NO"; clicking it moves the tick to "SI".
    ParDe(&p, QStringLiteral("Check2"))->no()->click();
    ParDe(&p, QStringLiteral("Check6"))->no()->click();
    ui::CapturaMensajes c;
    p.Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    const auto siguiente = p.creaSiguiente();
    QVERIFY(boton == 0 ? qobject_cast<FEC24*>(siguiente.get()) != nullptr
                       : qobject_cast<FEC2*>(siguiente.get()) != nullptr);
    QCOMPARE(ColumnaE1(kRE2, "Disposicion").toLong(), 2);
    // The blank box is saved as an empty string, not as Null.
    QCOMPARE(ColumnaE1(kRE2, "DispoFinal").toText(), QString());
    QVERIFY(!ColumnaE1(kRE2, "DispoFinal").isNull());
    QCOMPARE(ColumnaE1(kRE2, "Producto").toText(), QStringLiteral("BATERIAS\nDE AUTOS"));
    const int esperado[] = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i)
        QVERIFY2(ColumnaE1(kRE2, QString::fromLatin1(kColumnas[i])).toLong() == esperado[i],
                 kColumnas[i]);
    QCOMPARE(ColumnaE1(kRE2, "Otros").toText(), QString());
    // The treatment page's columns are left alone.
    QVERIFY(ColumnaE1(kRE2, "Tecnologia").isNull());

    // A fresh load shows box 2 ticked and the pairs as they were saved.
    FEC25 q;
    QVERIFY(q.Carga());
    QCOMPARE(Marcada(&q), 2);
    QVERIFY(ParDe(&q, QStringLiteral("Check2"))->si()->isChecked());
    QVERIFY(ParDe(&q, QStringLiteral("Check3"))->no()->isChecked());
}

// No disposal ticked: either button shows the message and saves nothing.
void TstFEC25::sinDisposicion_data() {
    // Reuses the two button rows of graba, so both buttons are checked for the refusal.
    graba_data();
}

void TstFEC25::sinDisposicion() {
    QFETCH(int, boton);
    FijaE1(kRE2, QStringLiteral("Disposicion = 2"));
    FEC25 p;
    QVERIFY(p.Carga());
    // The stored 2 loads box 2 ticked; clicking box 0 moves the tick, and clicking it again leaves
    // no box ticked.
    Disposicion(&p, 0)->click();
    QCOMPARE(Marcada(&p), 0); // the tick moved
    Disposicion(&p, 0)->click();
    QCOMPARE(Marcada(&p), -1); // and none is left
    Texto(&p, 1)->setPlainText(QStringLiteral("PRODUCTO"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE INDICAR LA DISPOSICIÓN DEL RESIDUO"));
    p.Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    // Nothing was written: Disposicion keeps its stored 2 and Producto stays Null.
    QCOMPARE(ColumnaE1(kRE2, "Disposicion").toLong(), 2);
    QVERIFY(ColumnaE1(kRE2, "Producto").isNull());
}

// Missing at load: the end of the program. Missing at the save: a message,
// nothing written, the page stays open and saves once the row is back.
void TstFEC25::filaFaltante() {
    FijaE1(kRE2, QStringLiteral("Disposicion = 1"));
    FEC25 p;
    QVERIFY(p.Carga());
    Texto(&p, 2)->setPlainText(QStringLiteral("COMPOSTAJE"));
    // The row is deleted after the load, so the save finds nothing to update.
    M().BaseE->exec(QStringLiteral("DELETE FROM DatosRE2"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR EN ARCHIVO RESIDUOS 2"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // At the save the message only warns; the program does not end and the page stays open.
    QVERIFY(!c.terminado());
    QVERIFY(!p.cerrada());
    // The failed save does not insert a replacement row.
    QCOMPARE(test::Cuenta(*M().BaseE, kRE2), 0);

    FEC25 q;
    c.esperaTerminacion(QStringLiteral("ERROR DE LECTURA RESIDUOS"));
    // Loading without the row ends the program and leaves no next page.
    QVERIFY(!q.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(c.terminado());
    QVERIFY(!q.tieneSiguiente());

    // A bare row is put back; page p still holds what was typed in it and saves successfully on
    // the next click.
    M().BaseE->exec(QStringLiteral("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (?, ?)"),
                    {test::Entorno::IdEst, 7});
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FEC24*>(p.creaSiguiente().get()));
    // Text box 2 is saved to Otros.
    QCOMPARE(ColumnaE1(kRE2, "Otros").toText(), QStringLiteral("COMPOSTAJE"));
    // The Disposicion value from p's load is written into the recreated row, whose own value was
    // never set.
    QCOMPARE(ColumnaE1(kRE2, "Disposicion").toLong(), 1);
}

void TstFEC25::teclas_data() {
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("hacia");
    // Enter moves to the next box and wraps from 2 to 0; the keypad Enter acts like Return.
    QTest::newRow("Enter en 0") << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter en 1") << 1 << int(Qt::Key_Enter) << 2;
    QTest::newRow("Enter en 2") << 2 << int(Qt::Key_Return) << 0;
    // Esc moves to the previous box and stays on box 0.
    QTest::newRow("Esc en 0") << 0 << int(Qt::Key_Escape) << 0;
    QTest::newRow("Esc en 1") << 1 << int(Qt::Key_Escape) << 0;
    QTest::newRow("Esc en 2") << 2 << int(Qt::Key_Escape) << 1;
}

// Enter moves on instead of starting a new line; typed letters become capitals.
void TstFEC25::teclas() {
    QFETCH(int, desde);
    QFETCH(int, tecla);
    QFETCH(int, hacia);
    FEC25 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    Texto(&p, desde)->setFocus();
    // The lower-case text comes out as capitals, and after the key the text is still exactly "BU",
    // with no new line added.
    QTest::keyClicks(Texto(&p, desde), QStringLiteral("bu"));
    test::Pulsa(Texto(&p, desde), Qt::Key(tecla));
    QVERIFY(Texto(&p, hacia)->hasFocus());
    QCOMPARE(Texto(&p, desde)->toPlainText(), QStringLiteral("BU"));
}

QTEST_MAIN(TstFEC25)
#include "tst_fec25.moc"
