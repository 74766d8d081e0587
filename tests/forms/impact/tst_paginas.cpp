// Form C's one-record pages: C-1 (both checklists, starting rows in one
// save), C-2 (nineteen lines, Enter ring, the pair of line 18), C-3, C-4 and
// C-8 (unanswered questions refused), C-7 (eight rows, a missing one).

#include "tests/support/Entorno.h"

#include "app/Pantallas.h"
#include "forms/impact/FC1.h"
#include "forms/impact/FC2.h"
#include "forms/impact/FC3.h"
#include "forms/impact/FC4.h"
#include "forms/impact/FC7.h"
#include "forms/impact/FC8.h"
#include "forms/impact/RegistraPantallas.h"
#include "output/Intercambio.h"
#include "platform/jet/Jet3Writer.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::Cuenta;

namespace {

// All reads and row counts in this file go through this base.
db::Database& C() {
    return *M().BaseC;
}
constexpr int Id = test::Entorno::IdEst;

// Builds "SELECT columna FROM tabla WHERE IdEst = ?" and appends " AND donde" only when donde is
// given. For example, Lee("CPlan", "ParametrosM", "CodigoRec = 4") queries "... WHERE IdEst = ?
// AND CodigoRec = 4" with Id bound.
Value Lee(const QString& tabla, const QString& columna, const QString& donde = {}) {
    return C().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ?%3")
                          .arg(columna, tabla, donde.isEmpty() ? QString() : " AND " + donde),
                      {Id});
}

// Counts only this establishment's rows of the table.
qint64 Filas(const char* tabla) {
    return Cuenta(C(), QLatin1String(tabla), QStringLiteral("IdEst = ?"), {Id});
}

// Sends real key events instead of setting the text, so each box's own key handling and length
// limit take part.
void Teclea(QWidget* w, const QString& texto) {
    QTest::keyClicks(w, texto);
}

// C-1 saved once: the row and the starting rows.
void PrimerGuardado() {
    // Command1_Click(0) is C-1's save button. The tests for C-2 onward call this first, because
    // those pages read rows it creates.
    FC1I p;
    QVERIFY(p.Carga());
    p.Command1_Click(0);
}

} // namespace

class TstPaginasC : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void registroDePantallas();
    void c1PrimeraVisitaCreaFilasIniciales();
    void c1SalirNoGraba();
    void c1SegundaVisitaYOtraLista();
    void c1RespuestaFueraDeRango();
    void c1Esc();
    void c1FilaQueNoCabeEnElDisco();
    void c2GuardaYRelee();
    void c2AnilloEnterYEsc();
    void c2AgregaLineaFaltante();
    void c3GuardaYFilaFaltante();
    void preguntasSinResponder_data();
    void preguntasSinResponder();
    void preguntasGuardanYValoresRaros();
    void c8FilaFaltante();
    void c7GuardaYFilaFaltante();
};

void TstPaginasC::registroDePantallas() {
    RegistraPantallasImpacto();
    QStringList abiertas;
    // The display hook records each dialog's object name and returns 0 without running the dialog,
    // so MuestraPantalla does not block. The names show which page each registered name opened.
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        abiertas << d.objectName();
        return 0;
    });
    MuestraPantalla(QStringLiteral("FC1I"), nullptr);
    MuestraPantalla(QStringLiteral("FC1P"), nullptr);
    QCOMPARE(abiertas, (QStringList{QStringLiteral("FC1I"), QStringLiteral("FC1P")}));
}

void TstPaginasC::c1PrimeraVisitaCreaFilasIniciales() {
    FC1I p;
    QVERIFY(p.Carga());
    // ModoAlta reads -1 on a first visit and 0 once the row exists, as c1SegundaVisitaYOtraLista
    // shows.
    QCOMPARE(M().ModoAlta, -1);
    QCOMPARE(p.items(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(p.Combo1(i)->currentText(), QStringLiteral("NO"));
        QCOMPARE(PaginaRegistro::TextoDe(p.Text1(i)), QString());
    }
    p.Combo1(3)->setCurrentIndex(1);
    // Typed "  dos  " is stored as "  DOS  ": the text is upper-cased but keeps its blanks.
    Teclea(p.Text1(1), QStringLiteral("  dos  "));
    p.Command1_Click(0);
    QVERIFY(p.cerrada());
    QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC2"));
    // One save creates the establishment row and the starting rows of the other pages: 1 in
    // CManual, 8 in CPlan, 19 in CMedioFisico, and 1 each in CMedioBiologico and CIndRiesgoAmb.
    QCOMPARE(Filas("CEstablecimiento"), 1);
    QCOMPARE(Lee("CEstablecimiento", "Tipo").toText(), QStringLiteral("I"));
    QCOMPARE(Lee("CEstablecimiento", "FormularioCat").toLong(), 1);
    QCOMPARE(Lee("CEstablecimiento", "NotaArt").toLong(), 0);
    QCOMPARE(Lee("CEstablecimiento", "ObservaLeg").toText(), QStringLiteral("  DOS  "));
    QCOMPARE(Lee("CEstablecimiento", "ObservaDes").toText(), QString());
    QCOMPARE(Filas("CManual"), 1);
    QCOMPARE(Filas("CPlan"), 8);
    QCOMPARE(Filas("CMedioFisico"), 19);
    QCOMPARE(Filas("CMedioBiologico"), 1);
    QCOMPARE(Filas("CIndRiesgoAmb"), 1);
}

void TstPaginasC::c1SalirNoGraba() {
    {
        FC1P p;
        QVERIFY(p.Carga());
        p.Combo1(0)->setCurrentIndex(1);
        // Button 1 on C-1 leaves without a next page. Even with a changed combo, no row is
        // written.
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
        QVERIFY(!p.tieneSiguiente());
    }
    QCOMPARE(Filas("CEstablecimiento"), 0);
    QCOMPARE(Filas("CPlan"), 0);
    FC1P p;
    QVERIFY(p.Carga());
    QCOMPARE(M().ModoAlta, -1);
    p.Command1_Click(0);
    QCOMPARE(Filas("CPlan"), 8);
    QCOMPARE(Lee("CEstablecimiento", "Tipo").toText(), QStringLiteral("P"));
}

void TstPaginasC::c1SegundaVisitaYOtraLista() {
    {
        FC1I p;
        QVERIFY(p.Carga());
        p.Combo1(0)->setCurrentIndex(1);
        p.Combo1(8)->setCurrentIndex(1);
        Teclea(p.Text1(8), QStringLiteral("nueve"));
        p.Command1_Click(0);
    }
    // The pre-existing list loads the same row: the shared items as stored.
    FC1P p;
    QVERIFY(p.Carga());
    // FC1P has eight items against FC1I's nine. Its first combo shows the SI saved from FC1I, so
    // the two lists read the same establishment row.
    QCOMPARE(M().ModoAlta, 0);
    QCOMPARE(p.items(), 8);
    QCOMPARE(p.Combo1(0)->currentText(), QStringLiteral("SI"));
    p.Combo1(7)->setCurrentIndex(1);
    p.Command1_Click(0);
    // A second save leaves the starting-row counts as they were (1, 8 and 19), and Tipo switches
    // to P.
    QCOMPARE(Filas("CEstablecimiento"), 1);
    QCOMPARE(Filas("CPlan"), 8);
    QCOMPARE(Filas("CMedioFisico"), 19);
    QCOMPARE(Lee("CEstablecimiento", "Tipo").toText(), QStringLiteral("P"));
    QCOMPARE(Lee("CEstablecimiento", "Aparatos").toLong(), 1);
    QCOMPARE(Lee("CEstablecimiento", "Descripcion").toLong(), 1);
    // The observation typed on FC1I's ninth box is still there after FC1P's save.
    QCOMPARE(Lee("CEstablecimiento", "ObservaDes").toText(), QStringLiteral("NUEVE"));
}

// Both checklists fill one row of the exchange file: C-1-P's observations
// full on top of C-1-I's make it larger than the file's page holds, and the
// save is refused with the disk writer's message; exactly that much less goes.
void TstPaginasC::c1FilaQueNoCabeEnElDisco() {
    {
        FC1I p;
        QVERIFY(p.Carga());
        for (int i = 0; i < p.items(); ++i)
            PaginaRegistro::FijaTexto(p.Text1(i), QString(200, u'I'));
        p.Command1_Click(0);
        QVERIFY(p.cerrada());
    }
    FC1P p;
    QVERIFY(p.Carga());
    // Its own five observations (the first three are C-1-I's), `total`
    // characters among them.
    const auto llena = [&](int total) {
        // FC1P has eight items, so boxes 3 to 7 take up to 200 each. For example, llena(1000)
        // gives 200 to each of the five boxes, and llena(151) puts 151 in box 3 and leaves the
        // rest empty.
        for (int i = 3; i < p.items(); ++i) {
            const int n = std::min(total, 200);
            PaginaRegistro::FijaTexto(p.Text1(i), QString(n, u'P'));
            total -= n;
        }
    };
    const QString mensaje = QStringLiteral(
        "LOS DATOS DE LA PÁGINA C-1 DEL FORMULARIO C NO CABEN EN EL ARCHIVO DE INTERCAMBIO: "
        "DEBE QUITAR %1 DE SUS TEXTOS.");
    ui::CapturaMensajes c;
    llena(1000);
    // With 1000 characters the row is 850 over the page, so the message asks for 850 less. The
    // page stays open and ObservaAnexo is still null.
    c.espera(mensaje.arg(QStringLiteral("850 CARACTERES")));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QVERIFY(Lee("CEstablecimiento", "ObservaAnexo").isNull());
    // One character more than a page holds.
    llena(1000 - 849);
    // At one character over, the message uses the singular "1 CARÁCTER".
    c.espera(mensaje.arg(QStringLiteral("1 CARÁCTER")));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    // At 150 characters the row fits exactly, so the save closes the page with no new message.
    llena(1000 - 850);
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    // The row saved is one the disk writer takes, filling the page to the byte.
    QString rechazo;
    // The saved row is read back the way the exchange file takes it. An empty rechazo and a size
    // equal to kLargestRow show that 150 characters is the exact limit.
    const jet::Table tabla =
        LeeTablaLocal(C(), QStringLiteral("CEstablecimiento"), QStringLiteral("CEstablecimiento"),
                      QStringLiteral("IdEst = ?"), {Value(Id)}, QStringLiteral("C"), rechazo);
    QCOMPARE(rechazo, QString());
    QCOMPARE(jet::rowSizeOnPage(tabla.columns, tabla.rows.at(0)), jet::kLargestRow);
}

void TstPaginasC::c1RespuestaFueraDeRango() {
    PrimerGuardado();
    // Stored values other than 1, here 2 and -1, load as NO, and 1 loads as SI.
    C().exec(
        QStringLiteral("UPDATE CEstablecimiento SET NotaArt = 2, RepLeg = -1, Testimonio = 1"));
    FC1I p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Combo1(0)->currentText(), QStringLiteral("NO"));
    QCOMPARE(p.Combo1(1)->currentText(), QStringLiteral("NO"));
    QCOMPARE(p.Combo1(2)->currentText(), QStringLiteral("SI"));
}

void TstPaginasC::c1Esc() {
    FC1I p;
    QVERIFY(p.Carga());
    // The window must be active for focus and key clicks to take effect.
    QVERIFY(test::Activa(&p));
    p.Text1(3)->setFocus();
    // Esc from a later text box jumps to the first text box, and Esc from there jumps to the first
    // combo.
    QTest::keyClick(p.Text1(3), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), p.Text1(0));
    QTest::keyClick(p.Text1(0), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), p.Combo1(0));
    auto* ultimo = qobject_cast<QLineEdit*>(p.Text1(7));
    QVERIFY(ultimo);
    QCOMPARE(ultimo->maxLength(), 200);
}

void TstPaginasC::c2GuardaYRelee() {
    PrimerGuardado();
    {
        FC2 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.Check1()->estado(), ui::ParSiNo::Estado::No);
        Teclea(p.Text1(0), QStringLiteral(" est "));
        Teclea(p.Text2(18), QStringLiteral("obs"));
        Teclea(p.Text1(17), QStringLiteral("izq"));
        Teclea(p.Text2(17), QStringLiteral("12"));
        // Box 0 of the pair is the yes box. Ticking it stores "SI" in Infopreex and true in SiNo
        // for row 18.
        p.Check1()->setMarcada(0, true);
        p.Command1_Click(1);
        // Command1_Click(1) saves and moves forward to C-3.
        QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC3"));
    }
    auto fila = [](int k, const char* col) {
        // Reads one CMedioFisico row by its CodigoFisico. Text1(k) and Text2(k) feed row k + 1 up
        // to k = 16. Text2(17) goes to row 18's InfoAdHoc, and Text1(17) with Text2(18) go to row
        // 19.
        return Lee("CMedioFisico", QLatin1String(col), QStringLiteral("CodigoFisico = %1").arg(k));
    };
    QCOMPARE(fila(1, "Infopreex").toText(), QStringLiteral(" EST "));
    QCOMPARE(fila(2, "Infopreex").toText(), QString());
    // A line left untouched is stored as an empty string, not as null.
    QVERIFY(!fila(2, "Infopreex").isNull());
    QCOMPARE(fila(18, "Infopreex").toText(), QStringLiteral("SI"));
    QCOMPARE(fila(18, "SiNo").toBool(), true);
    QCOMPARE(fila(18, "InfoAdHoc").toText(), QStringLiteral("12"));
    QCOMPARE(fila(19, "Infopreex").toText(), QStringLiteral("IZQ"));
    QCOMPARE(fila(19, "InfoAdHoc").toText(), QStringLiteral("OBS"));
    {
        FC2 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.Check1()->estado(), ui::ParSiNo::Estado::Si);
        QCOMPARE(p.Text1(0)->text(), QStringLiteral(" EST "));
        // Unticking the ticked box leaves it unanswered, stored as NO.
        p.Check1()->setMarcada(0, false);
        QCOMPARE(p.Check1()->estado(), ui::ParSiNo::Estado::SinRespuesta);
        p.Command1_Click(1);
    }
    QCOMPARE(fila(18, "Infopreex").toText(), QStringLiteral("NO"));
    QCOMPARE(fila(18, "SiNo").toBool(), false);
    // Only the exact upper-case word reads as yes.
    C().exec(QStringLiteral("UPDATE CMedioFisico SET Infopreex = 'si' WHERE CodigoFisico = 18"));
    FC2 p;
    QVERIFY(p.Carga());
    // The lower-case "si" loads as No.
    QCOMPARE(p.Check1()->estado(), ui::ParSiNo::Estado::No);
    // Back: the first page of the establishment's kind, nothing saved.
    M().PreexistenteActual = QStringLiteral("1");
    Teclea(p.Text1(5), QStringLiteral("x"));
    p.Command1_Click(0);
    QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC1P"));
    M().PreexistenteActual = QStringLiteral("0");
    QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC1I"));
    QCOMPARE(fila(6, "Infopreex").toText(), QString());
}

void TstPaginasC::c2AnilloEnterYEsc() {
    PrimerGuardado();
    FC2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QList<QWidget*> esperado;
    for (int i = 0; i <= 16; ++i)
        esperado << p.Text1(i) << p.Text2(i);
    esperado << p.Text2(17) << p.Text1(17) << p.Text2(18);
    QCOMPARE(esperado.size(), 37);
    p.Text1(0)->setFocus();
    QList<QWidget*> visitados{QApplication::focusWidget()};
    for (int n = 0; n < 37; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visitados << QApplication::focusWidget();
    }
    QCOMPARE(visitados.mid(0, 37), esperado);
    QCOMPARE(visitados.last(), static_cast<QWidget*>(p.Text1(0)));

    // Esc, from each box: where it leads.
    const QList<std::pair<QWidget*, QWidget*>> atras = {
        {p.Text2(5), p.Text1(5)},   {p.Text1(5), p.Text1(4)},   {p.Text2(16), p.Text1(16)},
        {p.Text1(17), p.Text1(16)}, {p.Text2(17), p.Text2(16)}, {p.Text2(18), p.Text1(17)},
        {p.Text1(0), p.Text1(0)}};
    for (auto [desde, hasta] : atras) {
        desde->setFocus();
        QTest::keyClick(desde, Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), hasta);
    }
}

void TstPaginasC::c2AgregaLineaFaltante() {
    PrimerGuardado();
    // Row 7 is missing when the page loads. Saving recreates it with the typed text upper-cased,
    // bringing the count back to 19.
    C().exec(QStringLiteral("DELETE FROM CMedioFisico WHERE CodigoFisico = 7"));
    FC2 p;
    QVERIFY(p.Carga());
    Teclea(p.Text1(6), QStringLiteral("caudal"));
    p.Command1_Click(1);
    QCOMPARE(Filas("CMedioFisico"), 19);
    QCOMPARE(Lee("CMedioFisico", "Infopreex", QStringLiteral("CodigoFisico = 7")).toText(),
             QStringLiteral("CAUDAL"));
}

void TstPaginasC::c3GuardaYFilaFaltante() {
    PrimerGuardado();
    {
        FC3 p;
        QVERIFY(p.Carga());
        // C-3 keeps multi-line text as typed, with its blanks and line break.
        p.Text1(4)->setPlainText(QStringLiteral(" UNO\nDOS "));
        p.Command1_Click(1);
        QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC4"));
    }
    QCOMPARE(Lee("CMedioBiologico", "Comunidades").toText(), QStringLiteral(" UNO\nDOS "));
    QCOMPARE(Lee("CMedioBiologico", "Areas").toText(), QString());
    {
        // Missing at the save: the message, nothing saved, the chain ends.
        FC3 p;
        QVERIFY(p.Carga());
        // The row is deleted after a good load. The save then shows the read error, closes the
        // page and sets no next page.
        C().exec(QStringLiteral("DELETE FROM CMedioBiologico"));
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("ERROR LECTURA MEDIO BIOLOGICO"));
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QVERIFY(!p.tieneSiguiente());
    }
    FC3 p;
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR LECTURA MEDIO BIOLOGICO"));
    // Without the row, Carga itself fails with the same message.
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstPaginasC::preguntasSinResponder_data() {
    QTest::addColumn<bool>("c4");
    QTest::addColumn<int>("pregunta");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("C-4 third") << true << 3 << QStringLiteral("DEBE MARCAR SI o NO RADIACIONES");
    QTest::newRow("C-4 last") << true << 12
                              << QStringLiteral("DEBE MARCAR SI o NO FUGAS Y DERRAMES");
    QTest::newRow("C-8 first") << false << 1
                               << QStringLiteral(
                                      "DEBE MARCAR SI o NO OBJETIVOS Y METAS AMBIENTALES");
    QTest::newRow("C-8 last") << false << 11 << QStringLiteral("DEBE MARCAR SI o NO OTROS");
}

void TstPaginasC::preguntasSinResponder() {
    QFETCH(bool, c4);
    QFETCH(int, pregunta);
    QFETCH(QString, mensaje);
    PrimerGuardado();
    std::unique_ptr<PaginaPreguntas> p;
    if (c4)
        p = std::make_unique<FC4>();
    else
        p = std::make_unique<FC8>();
    QVERIFY(p->Carga());
    QCOMPARE(p->preguntas(), c4 ? 12 : 11);
    // Unanswered: the question, and every one after it; only the first is told.
    for (int n = pregunta; n <= p->preguntas(); ++n) {
        p->Check(n)->setMarcada(0, true);
        p->Check(n)->setMarcada(0, false);
    }
    // Question 1 is set to yes so that a save would write 1 into Vibraciones or Objetivos. Reading
    // 0 afterwards shows nothing was written.
    if (pregunta > 1)
        p->Check(1)->setMarcada(0, true);
    const QString tabla = c4 ? QStringLiteral("CIndRiesgoAmb") : QStringLiteral("CManual");
    const QString col = c4 ? QStringLiteral("Vibraciones") : QStringLiteral("Objetivos");
    ui::CapturaMensajes c;
    c.espera(mensaje);
    p->Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p->cerrada());
    QCOMPARE(Lee(tabla, col).toLong(), 0); // nothing written
    // Only the first unanswered question is reported, in one message.
    QCOMPARE(c.mensajes().size(), 1);
}

void TstPaginasC::preguntasGuardanYValoresRaros() {
    PrimerGuardado();
    C().exec(QStringLiteral("UPDATE CIndRiesgoAmb SET Vibraciones = 2, CargaTer = -1, "
                            "Radiaciones = 1"));
    {
        FC4 p;
        QVERIFY(p.Carga());
        // The stored 2 and -1 load as No and are rewritten as 0 on save, while 1 loads as Si and
        // stays 1.
        QCOMPARE(p.Check(1)->estado(), ui::ParSiNo::Estado::No);
        QCOMPARE(p.Check(2)->estado(), ui::ParSiNo::Estado::No);
        QCOMPARE(p.Check(3)->estado(), ui::ParSiNo::Estado::Si);
        // The text is upper-cased and keeps its blanks, within a 220-character limit.
        QCOMPARE(p.Text1()->maxLength(), 220);
        p.Check(12)->setMarcada(0, true);
        Teclea(p.Text1(), QStringLiteral(" otro "));
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
        QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC5"));
    }
    QCOMPARE(Lee("CIndRiesgoAmb", "Vibraciones").toLong(), 0);
    QCOMPARE(Lee("CIndRiesgoAmb", "CargaTer").toLong(), 0);
    QCOMPARE(Lee("CIndRiesgoAmb", "Radiaciones").toLong(), 1);
    QCOMPARE(Lee("CIndRiesgoAmb", "Fugas").toLong(), 1);
    QCOMPARE(Lee("CIndRiesgoAmb", "Otros").toText(), QStringLiteral(" OTRO "));
    {
        // Back: nothing saved.
        FC4 p;
        QVERIFY(p.Carga());
        p.Check(3)->setMarcada(1, true);
        // Button 0 goes back to C-3 without saving the changed answer, so Radiaciones stays 1.
        p.Command1_Click(0);
        QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC3"));
    }
    QCOMPARE(Lee("CIndRiesgoAmb", "Radiaciones").toLong(), 1);
    FC8 p;
    QVERIFY(p.Carga());
    p.Check(11)->setMarcada(0, true);
    p.Command1_Click(1);
    // C-8 is the last page here: the save closes it with no next page.
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    QCOMPARE(Lee("CManual", "Otros").toLong(), 1);
    QCOMPARE(Lee("CManual", "Normas").toLong(), 0);
}

void TstPaginasC::c8FilaFaltante() {
    PrimerGuardado();
    C().exec(QStringLiteral("DELETE FROM CManual"));
    FC8 p;
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR LECTURA MANUAL DE GESTION AMBIENTAL"));
    // Without the CManual row, Carga fails and shows the read error.
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

void TstPaginasC::c7GuardaYFilaFaltante() {
    PrimerGuardado();
    C().exec(QStringLiteral("UPDATE CPlan SET ParametrosM = 'PM4' WHERE CodigoRec = 4"));
    C().exec(QStringLiteral("UPDATE CPlan SET ParametrosM = 'PM6' WHERE CodigoRec = 6"));
    C().exec(QStringLiteral("DELETE FROM CPlan WHERE CodigoRec IN (2, 5)"));
    FC7 p;
    {
        // Two rows missing: one message; the rows after them are shown.
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("ERROR ARCHIVO CPLAN"));
        // Rows 2 and 5 are missing. Carga still succeeds and gives one message. Text box index is
        // CodigoRec − 1, so rows 4 and 6 appear at 3 and 5.
        QVERIFY(p.Carga());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(c.mensajes().size(), 1);
    }
    QCOMPARE(p.Text1(3)->toPlainText(), QStringLiteral("PM4"));
    QCOMPARE(p.Text1(5)->toPlainText(), QStringLiteral("PM6"));
    // Row 5's second box is saved trimmed and not upper-cased. The save recreates the missing
    // rows, bringing CPlan back to eight, and leaves untouched rows' values as they were.
    p.Text2(4)->setPlainText(QStringLiteral("  cinco\nlineas  "));
    p.Command1_Click(1);
    QCOMPARE(p.creaSiguiente()->objectName(), QStringLiteral("FC8"));
    QCOMPARE(Filas("CPlan"), 8);
    const QString cinco = QStringLiteral("CodigoRec = 5");
    QCOMPARE(Lee("CPlan", "ParametrosE", cinco).toText(), QStringLiteral("cinco\nlineas"));
    QCOMPARE(Lee("CPlan", "ParametrosM", cinco).toText(), QString());
    QVERIFY(!Lee("CPlan", "Frecuencia", QStringLiteral("CodigoRec = 1")).isNull());
    QCOMPARE(Lee("CPlan", "ParametrosM", QStringLiteral("CodigoRec = 4")).toText(),
             QStringLiteral("PM4"));
}

QTEST_MAIN(TstPaginasC)
#include "tst_paginas.moc"
