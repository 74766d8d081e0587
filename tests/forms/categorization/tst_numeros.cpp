// Numbers typed into the number boxes of real pages as a user types them,
// saved, and read back from the database: B-6's quantity (a list page,
// checked to be positive) and B-9's temperature (a one-record page that
// takes negative values).

#include "FormularioB.h"

#include "forms/categorization/FB6.h"
#include "forms/categorization/FB9.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace quorvel;
using quorvel::test::LeeB;

namespace {

// Types `teclas` into the box: "\b" Backspace, "\x01" Control+A, "«12»"
// pastes 12 with Control+V; any other character as itself. A first click
// gives the box the focus (the whole text selected); `segundoClic` clicks
// once more at its left end, which places the caret before the text.
void Teclea(tallix::TalEdit* caja, const QString& teclas, bool segundoClic) {
    QLineEdit* box = caja->textBox();
    const QPoint izquierda(2, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, izquierda);
    if (segundoClic)
        QTest::mouseClick(box, Qt::LeftButton, {}, izquierda);
    for (qsizetype i = 0; i < teclas.size(); ++i) {
        const QChar c = teclas.at(i);
        if (c == QLatin1Char('\b')) {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (c == QLatin1Char('\x01')) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else if (c == u'«') {
            const auto fin = teclas.indexOf(u'»', i);
            QGuiApplication::clipboard()->setText(teclas.mid(i + 1, fin - i - 1));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            i = fin;
        } else {
            QTest::keyClick(box, c.toLatin1());
        }
    }
}

// The columns of both tables: the keys, whether the box is clicked twice and
// the value stored, in ten-thousandths.
void Columnas() {
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<bool>("segundoClic");
    QTest::addColumn<qint64>("guardado");
}

} // namespace

class TstNumeros : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error()));
        test::FormularioBIniciado();
    }
    void cleanup() { entorno.cierra(); }

    // B-6's quantity, on a list page that takes positive values only.
    void cantidadDeB6_data();
    void cantidadDeB6();
    // B-9's temperature, on a one-record page that takes negative values.
    void temperaturaDeB9_data();
    void temperaturaDeB9();
};

void TstNumeros::cantidadDeB6_data() {
    Columnas();
    QTest::addColumn<QString>("mensaje"); // empty: the row is saved
    const QString positivo = QStringLiteral("CANTIDAD O CAPACIDAD, DEBE SER UN VALOR POSITIVO");
    QTest::newRow("a mistake taken back") << "5\b73" << false << qint64(730000) << "";
    QTest::newRow("zero typed first") << "012,5" << false << qint64(125000) << "";
    QTest::newRow("second click on zero") << "20" << true << qint64(200000) << "";
    QTest::newRow("minus first") << "-3" << false << qint64(0) << positivo;
    QTest::newRow("minus first, decimals") << "-,05" << false << qint64(0) << positivo;
    QTest::newRow("pasted") << "«12»" << false << qint64(120000) << "";
    QTest::newRow("pasted grouped") << "«1.234,5»" << false << qint64(12345000) << "";
}

void TstNumeros::cantidadDeB6() {
    QFETCH(QString, teclas);
    QFETCH(bool, segundoClic);
    QFETCH(QString, mensaje);
    QFETCH(qint64, guardado);
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    test::Control<QLineEdit>(&p, QStringLiteral("Text1_0"))->setText(QStringLiteral("CALDERA"));
    Teclea(test::Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_0")), teclas, segundoClic);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const db::Value cantidad = LeeB(QStringLiteral("BAparatos"), QStringLiteral("Cantidad"));
    if (mensaje.isEmpty())
        QCOMPARE(cantidad.toCurrency().raw(), guardado);
    else
        QVERIFY(cantidad.isNull()); // no row stored
}

void TstNumeros::temperaturaDeB9_data() {
    Columnas();
    QTest::newRow("minus first") << "-3,5" << false << qint64(-35000);
    QTest::newRow("minus first, decimals") << "-,05" << false << qint64(-500);
    QTest::newRow("backspace among negative decimals") << "-,05\b3" << false << qint64(-300);
    // A minus over the whole text starts a new value, as a digit does.
    QTest::newRow("minus over a value") << "12\x01-5" << false << qint64(-50000);
    QTest::newRow("pasted decimals") << "«12,5»" << false << qint64(125000);
    QTest::newRow("pasted letters refused") << "7«12a»" << false << qint64(70000);
    // A "." that may be a decimal point: refused, never read as 1234.
    QTest::newRow("pasted point refused") << "7«12.34»" << false << qint64(70000);
}

void TstNumeros::temperaturaDeB9() {
    QFETCH(QString, teclas);
    QFETCH(bool, segundoClic);
    QFETCH(qint64, guardado);
    ui::CapturaMensajes c;
    {
        FB9 p;
        QVERIFY(p.Carga());
        QVERIFY(test::Activa(&p));
        Teclea(p.IntText1(4), teclas, segundoClic);
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
    QCOMPARE(LeeB(QStringLiteral("BLiquidos"), QStringLiteral("temperatura")).toCurrency().raw(),
             guardado);
}

QTEST_MAIN(TstNumeros)
#include "tst_numeros.moc"
