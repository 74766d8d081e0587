// C-5 and C-6, the list pages: numbering, checks in order, trimmed storage,
// lines copied from the list (trimmed on C-5, as they stand on C-6),
// navigation kept while a row is changed.

#include "tests/support/Entorno.h"

#include "forms/impact/FC5.h"
#include "forms/impact/FC6.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>

using namespace quorvel;
using quorvel::db::Value;

namespace {

// Every count and SELECT in these tests reads this database, so a row saved by a page is checked
// in the same base the page wrote to.
db::Database& C() {
    return *M().BaseC;
}
// The establishment id from the test environment; the SELECTs below filter on it through the bound
// parameter.
constexpr int Id = test::Entorno::IdEst;

// Returns either page through the shared ListaC base, so one test body runs unchanged on C-5 and
// C-6.
std::unique_ptr<ListaC> Crea(bool c5) {
    if (c5)
        return std::make_unique<FC5>();
    return std::make_unique<FC6>();
}

// Each box gets the text followed by its index. For example, with text "X" and three boxes it
// writes "X0", "X1" and "X2". C-5 has three boxes and C-6 has two.
void Llena(ListaC& p, int cajas, const QString& texto) {
    for (int i = 0; i < cajas; ++i)
        p.Text1(i)->setPlainText(texto + QString::number(i));
}

} // namespace

class TstListasC : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // Runs before every test function and every data row, so each row opens the environment again
    // and cleanup closes it. The tests rely on empty tables here, for example on the first line
    // being numbered 00001.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void textos_data();
    void textos();
    void chequeos_data();
    void chequeos();
    void numerosYGrabacion_data();
    void numerosYGrabacion();
    void clicEnLinea_data();
    void clicEnLinea();
};

// These two rows are reused by numerosYGrabacion_data and clicEnLinea_data.
void TstListasC::textos_data() {
    QTest::addColumn<bool>("c5");
    QTest::newRow("C-5") << true;
    QTest::newRow("C-6") << false;
}

void TstListasC::textos() {
    QFETCH(bool, c5);
    auto p = Crea(c5);
    QVERIFY(p->Carga());
    QCOMPARE(p->LabelTitulo()->text(), c5 ? QStringLiteral("C-5 Evaluación de Impactos")
                                          : QStringLiteral("C-6 Cronograma de Correcciones y/o "
                                                           "adecuaciones"));
    QCOMPARE(p->Command1(0)->text(),
             c5 ? QStringLiteral("Agrega Evaluación") : QStringLiteral("Agrega Cronograma"));
    QCOMPARE(p->LV1()->columnCount(), c5 ? 4 : 3);
    QCOMPARE(p->LV1()->headerItem()->text(0), QStringLiteral("Renglon"));
    QCOMPARE(p->LV1()->headerItem()->text(c5 ? 3 : 2),
             c5 ? QStringLiteral("Medidas Mitigadoras Aplicadas")
                : QStringLiteral("Fecha o Plazo Cierto de Implementación"));
    QVERIFY(p->LblExplica()->text().contains(c5 ? QStringLiteral("\"Agrega Evaluación\"")
                                                : QStringLiteral("\"Agrega Cronograma\"")));
    // The label is looked up by object name and exists only on C-5.
    QCOMPARE(p->findChild<QLabel*>(QStringLiteral("Label1_3")) != nullptr, c5);
    // Only Agrega and the navigation buttons are visible.
    QVERIFY(!p->Command1(0)->isHidden());
    for (int i = 1; i <= 4; ++i)
        QVERIFY(p->Command1(i)->isHidden());
    QVERIFY(!p->Command2(0)->isHidden());
    QVERIFY(!p->Command2(1)->isHidden());
    QCOMPARE(p->Command2(0)->text(), QStringLiteral("<<Anterior"));
    // Button 1 of Command2 is the forward button; creaSiguiente names the page that follows, FC6
    // after C-5 and FC7 after C-6.
    p->Command2_Click(1);
    QCOMPARE(p->creaSiguiente()->objectName(), c5 ? QStringLiteral("FC6") : QStringLiteral("FC7"));
}

void TstListasC::chequeos_data() {
    QTest::addColumn<bool>("c5");
    QTest::addColumn<int>("vacia");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("C-5 0") << true << 0
                           << QStringLiteral("DEBE TENER UN FACTORA AMBIENTAL INGRESADo");
    QTest::newRow("C-5 1") << true << 1
                           << QStringLiteral("DEBE TENER UNA ACCIÓN GENERADORA DE IMPÁCTO");
    QTest::newRow("C-5 2") << true << 2
                           << QStringLiteral("DEBE TENER UNA MEDIDA MITIGADORA APLICADA");
    QTest::newRow("C-6 0") << false << 0
                           << QStringLiteral(
                                  "DEBE TENER UNA TAREA O MEDIDA A IMPLEMENTAR INGRESADA");
    QTest::newRow("C-6 1")
        << false << 1
        << QStringLiteral("DEBE TENER UNA FECHA O PLAZO CIERTO DE IMPLEMENTACIÓN INGRESADA");
}

// vacia is the index of the first box left blank. Only the first failing check is expected as a
// message. After the refusal the page stays in EnAlta and the table gets no row.
void TstListasC::chequeos() {
    QFETCH(bool, c5);
    QFETCH(int, vacia);
    QFETCH(QString, mensaje);
    auto p = Crea(c5);
    QVERIFY(p->Carga());
    p->Agrega();
    const int cajas = c5 ? 3 : 2;
    Llena(*p, cajas, QStringLiteral("X"));
    // The failing box holds blanks only; the boxes after it are empty too.
    for (int i = vacia; i < cajas; ++i)
        p->Text1(i)->setPlainText(i == vacia ? QStringLiteral("   ") : QString());
    // CapturaMensajes catches the message boxes. espera sets the text expected and ok() reports
    // whether it came.
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p->Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p->estado(), EditorRenglones::EnAlta);
    QCOMPARE(test::Cuenta(C(), c5 ? QStringLiteral("CEdeImpactos") : QStringLiteral("CCronograma")),
             0);
}

void TstListasC::numerosYGrabacion_data() {
    textos_data();
}

void TstListasC::numerosYGrabacion() {
    QFETCH(bool, c5);
    const int cajas = c5 ? 3 : 2;
    const QString tabla = c5 ? QStringLiteral("CEdeImpactos") : QStringLiteral("CCronograma");
    const QString col = c5 ? QStringLiteral("FacAmbiental") : QStringLiteral("Tarea");
    {
        auto p = Crea(c5);
        QVERIFY(p->Carga());
        // Three lines are added in a row. While a line is being added, the back button is hidden.
        for (int n = 1; n <= 3; ++n) {
            p->Agrega();
            QVERIFY(p->Command2(0)->isHidden());
            // For n = 1 box 0 gets "  FILA1 0", with its leading and trailing blanks. The table
            // stores it trimmed, as "FILA1 0".
            Llena(*p, cajas, QStringLiteral("  FILA%1 ").arg(n));
            p->Grabar();
        }
        // Line numbers are shown zero-padded to five digits.
        QCOMPARE(p->LV1()->topLevelItem(0)->text(0), QStringLiteral("00001"));
        // The saved line shows the boxes as typed; the table holds them trimmed.
        QCOMPARE(p->LV1()->topLevelItem(0)->text(1), QStringLiteral("  FILA1 0"));
    }
    // This runs after the page is destroyed, so the value comes from the table and not from the
    // widget.
    QCOMPARE(
        C().scalar(
               QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ? AND Renglon = 1").arg(col, tabla),
               {Id})
            .toText(),
        QStringLiteral("FILA1 0"));
    // A fresh page rebuilds its list from the table, so the line now shows the trimmed text.
    auto p = Crea(c5);
    QVERIFY(p->Carga());
    QCOMPARE(p->LV1()->topLevelItemCount(), 3);
    QCOMPARE(p->LV1()->topLevelItem(0)->text(1), QStringLiteral("FILA1 0"));
    // Delete row 2: the next new row takes number 2, listed at the end.
    p->LV1_ItemClick(p->LV1()->topLevelItem(1));
    p->Elimina();
    p->Agrega();
    Llena(*p, cajas, QStringLiteral("NUEVA"));
    p->Grabar();
    QCOMPARE(p->LV1()->topLevelItem(2)->text(0), QStringLiteral("00002"));
    // Modify row 1: navigation stays; the line moves to the end, number kept.
    p->LV1_ItemClick(p->LV1()->topLevelItem(0));
    p->Modifica();
    QVERIFY(!p->Command2(1)->isHidden());
    p->Text1(0)->setPlainText(QStringLiteral("CAMBIO"));
    p->Grabar();
    QCOMPARE(p->LV1()->topLevelItem(2)->text(0), QStringLiteral("00001"));
    QCOMPARE(test::Cuenta(C(), tabla), 3);
    QCOMPARE(
        C().scalar(
               QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ? AND Renglon = 1").arg(col, tabla),
               {Id})
            .toText(),
        QStringLiteral("CAMBIO"));
}

void TstListasC::clicEnLinea_data() {
    textos_data();
}

void TstListasC::clicEnLinea() {
    // C-5 fills the boxes from the line trimmed, C-6 as the line stands.
    QFETCH(bool, c5);
    auto p = Crea(c5);
    QVERIFY(p->Carga());
    p->Agrega();
    Llena(*p, c5 ? 3 : 2, QStringLiteral("  A"));
    p->Grabar();
    // Clicking the saved line moves the page to EnSeleccion and copies the line into the boxes.
    p->LV1_ItemClick(p->LV1()->topLevelItem(0));
    QCOMPARE(p->estado(), EditorRenglones::EnSeleccion);
    // Box 1 received "  A" + "1". C-6 keeps the leading blanks and C-5 drops them.
    QCOMPARE(p->Text1(1)->toPlainText(), c5 ? QStringLiteral("A1") : QStringLiteral("  A1"));
    QVERIFY(!p->Command2(0)->isHidden());
}

QTEST_MAIN(TstListasC)
#include "tst_listas.moc"
