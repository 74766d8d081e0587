// Page E1-3: the checks both buttons run (numbers before names), the
// establishment's DatosRe3 row added or edited with trimmed texts and empty
// texts stored empty, where each button leads, and the Enter / Esc chain
// through the multi-line texts.

#include "tests/forms/waste_nonindustrial/Comun1.h"

#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC3.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::test::Cuenta;

namespace {

db::Database& E() {
    return *M().BaseE;
}

void Texto(QWidget* w, const QString& t) {
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(t);
    else
        qobject_cast<QPlainTextEdit*>(w)->setPlainText(t);
}

QString TextoDe(QWidget* w) {
    if (auto* l = qobject_cast<QLineEdit*>(w))
        return l->text();
    return qobject_cast<QPlainTextEdit*>(w)->toPlainText();
}

} // namespace

class TstFEC3 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    void chequeos_data();
    void chequeos();
    void altaOEdicion_data();
    void altaOEdicion();
    void teclas();
};

void TstFEC3::chequeos_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("<< Anterior") << 0;
    QTest::newRow("Terminar") << 1;
}

// Either button checks, in this order, with the page left open and nothing
// written at each failure: the registration number, the DNI (also beyond
// what the column holds), then the three names (blanks count as empty).
void TstFEC3::chequeos() {
    QFETCH(int, boton);
    E().exec(QStringLiteral("INSERT INTO DatosRe3 (IdEst) VALUES (7)"));
    FEC3 p;
    QVERIFY(p.Carga());
    QCOMPARE(M().ModoAlta, 0);
    ui::CapturaMensajes c;
    auto falla = [&](const char* mensaje) {
        c.espera(QString::fromUtf8(mensaje));
        p.Command1_Click(boton);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(!p.cerrada());
    };
    falla("DEBE INGRESAR UN NÚMERO DE INSCRIPCIÓN VLQ VÁLIDO, NO PUEDE SER NEGATIVO o CERO");
    p.IntText1(0)->setText(QStringLiteral("-3"));
    falla("DEBE INGRESAR UN NÚMERO DE INSCRIPCIÓN VLQ VÁLIDO, NO PUEDE SER NEGATIVO o CERO");
    p.IntText1(0)->setText(QStringLiteral("1234"));
    falla("DEBE INGRESAR UN NÚMERO DE DNI VÁLIDO, NO PUEDE SER NEGATIVO o CERO");
    p.IntText1(1)->setText(QStringLiteral("3000000000"));
    falla("DEBE INGRESAR UN NÚMERO DE DNI VÁLIDO, NO PUEDE SER NEGATIVO o CERO");
    p.IntText1(1)->setText(QStringLiteral("20111222"));
    Texto(p.Text1(5), QStringLiteral("   "));
    falla("DEBE INGRESAR EL NOMBRE DEL PROFESIONAL RESPONSABLE");
    Texto(p.Text1(5), QStringLiteral("ING. PEREZ"));
    falla("DEBE INGRESAR EL NOMBRE DEL TITULAR");
    Texto(p.Text1(6), QStringLiteral("GOMEZ"));
    falla("DEBE INGRESAR EL CARGO DEL TITULAR");
    QVERIFY(E().scalar(QStringLiteral("SELECT Profesional FROM DatosRe3")).isNull());
    Texto(p.Text1(7), QStringLiteral("GERENTE"));
    p.Command1_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QCOMPARE(E().scalar(QStringLiteral("SELECT DNI FROM DatosRe3")).toLong(), 20111222);
}

void TstFEC3::altaOEdicion_data() {
    QTest::addColumn<bool>("conFila");
    QTest::addColumn<int>("boton");
    QTest::newRow("sin fila, Terminar") << false << 1;
    QTest::newRow("fila de E1-1, << Anterior") << true << 0;
}

// The page opens empty with 0 in both numbers whether the row is missing or
// holds only IdEst; saving leaves exactly one row with every column, texts
// trimmed and empty ones stored empty. The next opening edits it.
void TstFEC3::altaOEdicion() {
    QFETCH(bool, conFila);
    QFETCH(int, boton);
    if (conFila)
        E().exec(QStringLiteral("INSERT INTO DatosRe3 (IdEst) VALUES (7)"));
    E().exec(QStringLiteral("INSERT INTO DatosRe3 (IdEst, Profesional) VALUES (8, 'OTRO')"));
    {
        FEC3 p;
        QVERIFY(p.Carga());
        QCOMPARE(test::Control<QLabel>(&p, QStringLiteral("LabelTitulo"))->text(),
                 QStringLiteral("E1-3 Descripción del Sistema de "
                                "Manipulación, Proceso y Plan de Monitoreos "));
        QCOMPARE(M().ModoAlta, conFila ? 0 : -1);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(TextoDe(p.Text1(i)), QString());
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
        QCOMPARE(p.IntText1(1)->Text(), QStringLiteral("0"));
        Texto(p.Text1(0), QStringLiteral("  CARRO DE MANO\nDEPOSITO  "));
        Texto(p.Text1(3), QStringLiteral(" "));
        Texto(p.Text1(5), QStringLiteral(" ING. PEREZ "));
        Texto(p.Text1(6), QStringLiteral("GOMEZ"));
        Texto(p.Text1(7), QStringLiteral("GERENTE"));
        p.IntText1(0)->setText(QStringLiteral("12345"));
        p.IntText1(1)->setText(QStringLiteral("20111222"));
        ui::CapturaMensajes c;
        p.Command1_Click(boton);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        if (boton == 0)
            QVERIFY(qobject_cast<FEC2*>(p.creaSiguiente().get()));
        else
            QVERIFY(!p.tieneSiguiente());
    }
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRe3"), QStringLiteral("IdEst = 7")), 1);
    db::Recordset rs;
    rs.open(E(), QStringLiteral("SELECT * FROM DatosRe3 WHERE IdEst = 7"));
    QCOMPARE(rs.field("Manipulacion").toText(), QStringLiteral("CARRO DE MANO\nDEPOSITO"));
    for (const char* vacia : {"Medidas", "PlanConting", "Monitoreo", "Memoria"}) {
        QVERIFY2(!rs.field(QLatin1String(vacia)).isNull(), vacia);
        QCOMPARE(rs.field(QLatin1String(vacia)).toText(), QString());
    }
    QCOMPARE(rs.field("Profesional").toText(), QStringLiteral("ING. PEREZ"));
    QCOMPARE(rs.field("InscVlq").toLong(), 12345);
    QCOMPARE(rs.field("Titular").toText(), QStringLiteral("GOMEZ"));
    QCOMPARE(rs.field("Cargo").toText(), QStringLiteral("GERENTE"));
    QCOMPARE(rs.field("DNI").toLong(), 20111222);
    rs.Close();
    QCOMPARE(
        E().scalar(QStringLiteral("SELECT Profesional FROM DatosRe3 WHERE IdEst = 8")).toText(),
        QStringLiteral("OTRO"));

    FEC3 q;
    QVERIFY(q.Carga());
    QCOMPARE(M().ModoAlta, 0);
    // Formatted with thousands separators, which the number box drops: the
    // whole number comes back, not a decimal reading of it.
    QCOMPARE(q.IntText1(0)->Text(), QStringLiteral("12345"));
    QCOMPARE(q.IntText1(1)->Text(), QStringLiteral("20111222"));
    QCOMPARE(TextoDe(q.Text1(5)), QStringLiteral("ING. PEREZ"));
    Texto(q.Text1(7), QStringLiteral("SOCIO"));
    q.Command1_Click(1);
    QCOMPARE(Cuenta(E(), QStringLiteral("DatosRe3"), QStringLiteral("IdEst = 7")), 1);
    QCOMPARE(E().scalar(QStringLiteral("SELECT Cargo FROM DatosRe3 WHERE IdEst = 7")).toText(),
             QStringLiteral("SOCIO"));
}

// Enter moves down the page from every field, the multi-line texts included
// (no line break), and from the DNI back to the first text; Esc moves back,
// but not from the first text.
void TstFEC3::teclas() {
    FEC3 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QList<QWidget*> orden;
    for (int i = 0; i < 6; ++i)
        orden << p.Text1(i);
    orden << p.IntText1(0) << p.Text1(6) << p.Text1(7) << p.IntText1(1) << p.Text1(0);
    auto enFoco = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f == w || w->isAncestorOf(f);
    };
    p.Text1(0)->setFocus();
    QTest::keyClick(p.Text1(0), Qt::Key_Escape);
    QVERIFY(enFoco(p.Text1(0)));
    for (qsizetype i = 0; i + 1 < orden.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(enFoco(orden[i + 1]), qPrintable(QStringLiteral("Enter from field %1").arg(i)));
    }
    QCOMPARE(TextoDe(p.Text1(0)), QString());
    QCOMPARE(TextoDe(p.Text1(4)), QString());
    p.Text1(6)->setFocus();
    QTest::keyClick(p.Text1(6), Qt::Key_Escape);
    QVERIFY(enFoco(p.IntText1(0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(enFoco(p.Text1(5)));
    QTest::keyClicks(p.Text1(5), QStringLiteral("ing"));
    QCOMPARE(TextoDe(p.Text1(5)), QStringLiteral("ING"));
}

QTEST_MAIN(TstFEC3)
#include "tst_fec3.moc"
