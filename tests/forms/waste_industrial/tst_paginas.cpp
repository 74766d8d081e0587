// The pages of one residue (FE13 to FE16), the hazard picker FH and the memo
// pages E-2 to E-4: what each stores and reads back, their checks, and the
// page shown when the residue's row is missing.

#include "tests/forms/waste_industrial/Comun.h"

#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE12.h"
#include "forms/waste_industrial/FE13.h"
#include "forms/waste_industrial/FE14.h"
#include "forms/waste_industrial/FE15.h"
#include "forms/waste_industrial/FE16.h"
#include "forms/waste_industrial/FE2.h"
#include "forms/waste_industrial/FE3.h"
#include "forms/waste_industrial/FE4.h"
#include "forms/waste_industrial/FH.h"
#include "pages/Diseno.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::test::Columna;
using quorvel::test::Control;
using quorvel::test::Cuenta;
using quorvel::test::Residuo;

// Each slot runs against a fresh environment: QtTest calls init before every test function and
// cleanup after it, so no rows written by one test reach the next.
class TstPaginas : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        // Residue 7 is the one every page here reads and writes; fe14 expects its categories "Y1 -
        // Y8" back in Text1_2.
        Residuo(7, QStringLiteral("ESPECIAL"), 3000, QStringLiteral("BARROS"),
                QStringLiteral("Y1 - Y8"));
        // The pages find their residue through these shared variables; FE13's label shows it as
        // "Residuo Nº 007".
        M().IdResiduoActual = 7;
        M().DetalleResiduoActual = QStringLiteral("BARROS");
    }
    void cleanup() { entorno.cierra(); }

    void operador_data();
    void operador();
    void fe13();
    void fe13SinFila();
    void peligros_data();
    void peligros();
    void fe14();
    void fe15();
    void fe16();
    void memorias();
};

// Each row gives a number and a name, the text they compose to, and the name read back from that
// text, which keeps the space after the dash: 1234 and "ANDES" give "1234 - ANDES" and read back "
// ANDES".
void TstPaginas::operador_data() {
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombreLeido");
    QTest::newRow("numero y nombre") << qint64(1234) << "ANDES"
                                     << "1234 - ANDES"
                                     << " ANDES";
    // Zero with no name composes to a lone space rather than "0 - ", and splits back into 0 and an
    // empty name.
    QTest::newRow("nada") << qint64(0) << ""
                          << " "
                          << "";
    QTest::newRow("sin nombre") << qint64(15) << ""
                                << "15 - "
                                << "";
    // A leading space in the name is not doubled: " ANDES" composes to "0 - ANDES", so a zero
    // number still gets its dash when a name exists.
    QTest::newRow("numero 0") << qint64(0) << " ANDES"
                              << "0 - ANDES"
                              << " ANDES";
    QTest::newRow("guion en el nombre") << qint64(15) << "SUR-ESTE"
                                        << "15 - SUR-ESTE"
                                        << " SUR-ESTE";
}

void TstPaginas::operador() {
    QFETCH(qint64, numero);
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    QFETCH(QString, nombreLeido);
    // Composing and then splitting must give the same number back for every row.
    QCOMPARE(FE13::ComponeOperador(numero, nombre), texto);
    const auto [n, leido] = FE13::SeparaOperador(texto);
    QCOMPARE(n, numero);
    // The stored text is trimmed before it is split: "15 - " reads "15 -".
    QCOMPARE(leido, nombreLeido.trimmed().isEmpty() ? QString() : nombreLeido);
}

void TstPaginas::fe13() {
    FE13 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Label3(0)->text(), QStringLiteral("Residuo Nº 007"));
    auto* numero = Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_0"));
    auto* nombre = Control<QLineEdit>(&p, QStringLiteral("Text1_3"));
    // The stored Insumo 0 shows as the "no" half of the pair ticked.
    ui::ParSiNo* insumo = ParDe(&p, QStringLiteral("Check1"));
    // Clicking the ticked box moves the tick (toggle form).
    QVERIFY(insumo->no()->isChecked() && !insumo->si()->isChecked()); // the stored 0
    Control<QCheckBox>(&p, QStringLiteral("Check4_0"))->setChecked(true);
    Control<QCheckBox>(&p, QStringLiteral("Check4_1"))->setChecked(true);
    numero->setText(QStringLiteral("-3"));
    nombre->setText(QStringLiteral("SUR-ESTE"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("EL NUMERO DE INSCRIPCIÓN DEL OPERADOR NO PUEDE SER NEGATIVO"));
    // Even button 0 runs the check; the negative number stops it with the message, and the page
    // stays open.
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    numero->setText(QStringLiteral("15"));
    // Clicking the already ticked "no" does not leave both clear; the tick moves to "si".
    insumo->no()->click();
    QVERIFY(insumo->si()->isChecked() && !insumo->no()->isChecked());
    // With valid input, button 1 saves, shows no further message, and leads to FE14.
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FE14*>(p.creaSiguiente().get()));
    // The two boxes and the pair are stored as 1; Vertido, never typed, is stored as a single
    // space.
    QCOMPARE(Columna("Datos", "Operador", 7).toText(), QStringLiteral("15 - SUR-ESTE"));
    QCOMPARE(Columna("Datos", "Insumo", 7).toLong(), 1);
    QCOMPARE(Columna("Datos", "InSitu", 7).toLong(), 1);
    QCOMPARE(Columna("Datos", "ExSitu", 7).toLong(), 1);
    QCOMPARE(Columna("Datos", "Vertido", 7).toText(), QStringLiteral(" "));

    // On reload the number and name are split from Operador, so the name keeps its leading space.
    FE13 q;
    QVERIFY(q.Carga());
    QCOMPARE(Control<tallix::TalEdit>(&q, QStringLiteral("IntText1_0"))->Text(),
             QStringLiteral("15"));
    QCOMPARE(Control<QLineEdit>(&q, QStringLiteral("Text1_3"))->text(),
             QStringLiteral(" SUR-ESTE"));
    QVERIFY(ParDe(&q, QStringLiteral("Check1"))->si()->isChecked());
    QCOMPARE(Control<QLineEdit>(&q, QStringLiteral("Text1_0"))->text(), QString());
}

// The residue's row gone: the load and the save each show their message and
// the residue list takes the page's place; nothing is written.
void TstPaginas::fe13SinFila() {
    FE13 p;
    QVERIFY(p.Carga());
    // The row is deleted after the load succeeded, so only the save finds it missing.
    M().BaseE->exec(QStringLiteral("DELETE FROM Datos"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR DE LECTURA RESIDUO"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QVERIFY(qobject_cast<FE11*>(p.creaSiguiente().get()));
    QCOMPARE(Cuenta(*M().BaseE, QStringLiteral("Datos")), 0);

    // The load's message differs in wording from the save's, and the capture matches it exactly;
    // Carga returns false and FE11 takes the page's place.
    FE13 q;
    c.espera(QStringLiteral("ERROR LECTURA RESIDUO"));
    QVERIFY(!q.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FE11*>(q.creaSiguiente().get()));
    // FE15 without its Datos1 row gives way to FE14.
    M().BaseE->exec(QStringLiteral("DELETE FROM Datos1"));
    FE15 r;
    c.espera(QStringLiteral("ERROR DE LECTURA RESIDUOS"));
    QVERIFY(!r.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FE14*>(r.creaSiguiente().get()));
}

// Codes come back in the order of FH::Codigos, the boxes' order, not the order they were given in.
void TstPaginas::peligros_data() {
    QTest::addColumn<QStringList>("codigos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("ninguno") << QStringList{} << "";
    QTest::newRow("dos") << QStringList{"H3", "H6.1"} << "H3 - H6.1";
    // "H13", "H1", "H10" compose to "H1 - H10 - H13".
    QTest::newRow("orden de las casillas") << QStringList{"H13", "H1", "H10"} << "H1 - H10 - H13";
}

void TstPaginas::peligros() {
    QFETCH(QStringList, codigos);
    QFETCH(QString, texto);
    QCOMPARE(FH::Compone(codigos), texto);
    // The expected list is the input sorted by each code's position in FH::Codigos, which is what
    // Lee must return.
    QStringList enOrden = codigos;
    std::sort(enOrden.begin(), enOrden.end(), [](const QString& a, const QString& b) {
        return FH::Codigos().indexOf(a) < FH::Codigos().indexOf(b);
    });
    QCOMPARE(FH::Lee(texto), enOrden);
    // H1 is not named by H10..H13 alone.
    QCOMPARE(FH::Lee(QStringLiteral("H10 - H11 - H12 - H13")).contains(QStringLiteral("H1")),
             false);
}

void TstPaginas::fe14() {
    FE14 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Text1_2()->text(), QStringLiteral("Y1 - Y8"));
    // The picker: ticking H6.1 then H3 gives them in box order.
    p.FijaAlAbrirPicker([](FH& fh) {
        fh.Check1(7)->setChecked(true);
        fh.Check1_Click(7);
        fh.Check1(1)->setChecked(true);
        fh.Check1_Click(1);
        // The description shown is that of the box clicked last.
        QVERIFY(fh.Text1()->toPlainText().startsWith(QStringLiteral("Líquidos inflamables")));
        fh.Command1_Click(0);
    });
    // A key press in the field opens the picker instead of typing, so the text is the picker's
    // result and not "A".
    QTest::keyClick(p.Text1_1(), Qt::Key_A);
    QCOMPARE(p.Text1_1()->toPlainText(), QStringLiteral("H3 - H6.1"));
    // Opening again ticks what the text names and shows the last code's
    // description; "Cancelar" leaves the text alone.
    p.FijaAlAbrirPicker([](FH& fh) {
        // Exactly boxes 1 and 7 of the fourteen are ticked, matching the codes already in the
        // text.
        for (int i = 0; i < 14; ++i)
            QCOMPARE(fh.Check1(i)->isChecked(), i == 1 || i == 7);
        QVERIFY(fh.Text1()->toPlainText().startsWith(QStringLiteral("Tóxicos")));
        // Box 0 is ticked and then button 1 cancels, so "H1" never reaches the text.
        fh.Check1(0)->setChecked(true);
        fh.Command1_Click(1);
    });
    p.AbrePicker();
    QCOMPARE(p.Text1_1()->toPlainText(), QStringLiteral("H3 - H6.1"));

    ui::CapturaMensajes c;
    // With the combo still unchosen, button 0 stops on this message.
    c.espera(QStringLiteral("DEBE INDICAR LAS CARACTERÍSTICAS"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    p.Combo1()->setCurrentIndex(2);
    // CatDesecho is changed under the page; the save writes back the page's own "Y1 - Y8".
    M().BaseE->exec(QStringLiteral("UPDATE Datos SET CatDesecho = 'VIEJO'"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FE15*>(p.creaSiguiente().get()));
    QCOMPARE(Columna("Datos", "CaractH", 7).toText(), QStringLiteral("H3 - H6.1"));
    QCOMPARE(Columna("Datos", "CatDesecho", 7).toText(), QStringLiteral("Y1 - Y8"));
    // Combo index 2 is stored as its text, and the reload selects the entry by that text.
    QCOMPARE(Columna("Datos", "Tecnologia", 7).toText(), QStringLiteral("Landfarming"));
    QCOMPARE(Columna("Datos", "Producto", 7).toText(), QStringLiteral(" "));
    FE14 q;
    QVERIFY(q.Carga());
    QCOMPARE(q.Combo1()->currentText(), QStringLiteral("Landfarming"));
}

// SustituMP 1 shows as "si" and Cambios 0 as "no"; clicking the ticked "si" moves the tick, and
// the save stores 0.
void TstPaginas::fe15() {
    M().BaseE->exec(QStringLiteral("UPDATE Datos1 SET SustituMP = 1, Cambios = 0"));
    FE15 p;
    QVERIFY(p.Carga());
    ui::ParSiNo* sustitu = ParDe(&p, QStringLiteral("Check1"));
    QVERIFY(sustitu->si()->isChecked() && !sustitu->no()->isChecked());
    QVERIFY(ParDe(&p, QStringLiteral("Check2"))->no()->isChecked());
    sustitu->si()->click();
    QVERIFY(sustitu->no()->isChecked());
    // Button 1 saves and leads to FE16; Optimizacion, never typed, becomes " ".
    p.Command1_Click(1);
    QVERIFY(qobject_cast<FE16*>(p.creaSiguiente().get()));
    QCOMPARE(Columna("Datos1", "SustituMP", 7).toLong(), 0);
    QCOMPARE(Columna("Datos1", "Optimizacion", 7).toText(), QStringLiteral(" "));
}

// The date: empty stores the zero date and reads back empty; a day round
// trips; a text that is no calendar day is refused.
void TstPaginas::fe16() {
    {
        // The scope ends this page before the second load, so that load reads only what was saved.
        FE16 p;
        QVERIFY(p.Carga());
        // Button 0 goes back to FE15 yet still saves: the empty date as zero days and Medidas as "
        // ".
        p.Command1_Click(0);
        QVERIFY(qobject_cast<FE15*>(p.creaSiguiente().get()));
        QCOMPARE(Columna("Datos1", "PlanFecha", 7).toDias(), 0.0);
        QCOMPARE(Columna("Datos1", "Medidas", 7).toText(), QStringLiteral(" "));
    }
    FE16 p;
    QVERIFY(p.Carga());
    auto* fecha = Control<ui::DateBox>(&p, QStringLiteral("DateText1"));
    QVERIFY(fecha->vacia());
    // The 31st of February is no calendar day, so the save is refused with the message.
    fecha->setText(QStringLiteral("31/02/2001"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("LA FECHA INGRESADA NO ES VALIDA"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The date is day first: "05/03/2001" is 5 March 2001, and after this save the next page is
    // FE11.
    fecha->setText(QStringLiteral("05/03/2001"));
    p.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(qobject_cast<FE11*>(p.creaSiguiente().get()));
    QCOMPARE(Columna("Datos1", "PlanFecha", 7).toDate(), QDate(2001, 3, 5));
    FE16 q;
    QVERIFY(q.Carga());
    QCOMPARE(Control<ui::DateBox>(&q, QStringLiteral("DateText1"))->text(),
             QStringLiteral("05/03/2001"));
}

// E-2 to E-4: a walk adds one row to each table, " " where nothing was typed.
void TstPaginas::memorias() {
    FE2 e2;
    QVERIFY(e2.Carga());
    // With no memo rows yet, FE2 loads in mode -1; once a row exists it loads in mode 0.
    QCOMPARE(M().ModoAlta, -1);
    // The surrounding spaces are trimmed before storing, so Transporte holds "CARRETILLA".
    e2.Text1()->setPlainText(QStringLiteral("  CARRETILLA  "));
    e2.Command1_Click(1);
    QVERIFY(qobject_cast<FE3*>(e2.creaSiguiente().get()));
    FE3 e3;
    QVERIFY(e3.Carga());
    // Button 0 on FE3 leads back to FE2.
    e3.Command1_Click(0);
    QVERIFY(qobject_cast<FE2*>(e3.creaSiguiente().get()));
    FE4 e4;
    QVERIFY(e4.Carga());
    // Button 1 on FE4 closes it with no page after it.
    e4.Command1_Click(1);
    QVERIFY(e4.cerrada());
    QVERIFY(!e4.tieneSiguiente());
    db::Database& e = *M().BaseE;
    QCOMPARE(e.scalar(QStringLiteral("SELECT Detalle FROM Transporte WHERE IdEst = 7")).toText(),
             QStringLiteral("CARRETILLA"));
    QCOMPARE(e.scalar(QStringLiteral("SELECT Detalle FROM Depositos WHERE IdEst = 7")).toText(),
             QStringLiteral(" "));
    QCOMPARE(Cuenta(e, QStringLiteral("Memoria")), 1);
    // A second pass through FE2 leaves by button 0 to FE11 and adds no second Transporte row.
    FE2 otra;
    QVERIFY(otra.Carga());
    QCOMPARE(M().ModoAlta, 0);
    otra.Command1_Click(0);
    QVERIFY(qobject_cast<FE11*>(otra.creaSiguiente().get()));
    QCOMPARE(Cuenta(e, QStringLiteral("Transporte")), 1);
}

// QTEST_MAIN builds the application object and runs each private slot as a test.
QTEST_MAIN(TstPaginas)
#include "tst_paginas.moc"
