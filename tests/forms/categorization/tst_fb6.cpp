// Page B-6: its general section (gases, vapours or particulate matter, the
// risk ticks and texts, the fuels ticked in their pick list with their
// highest type), saved by both navigation buttons, and the vessels' own
// rules (fire or not).

#include "FormularioB.h"

#include "forms/categorization/FB5.h"
#include "forms/categorization/FB6.h"
#include "forms/categorization/FB7.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::test::B;
using quorvel::test::LeeB;
using quorvel::test::TieneFoco;

namespace {

const QStringList kCombustibles = {"*GAS NATURAL",  "*FUEL OIL",        "*GASOIL",
                                   "*MEZCLA 70-30", "*CARBÓN DE COQUE", "*CARBÓN VEGETAL",
                                   "*LEÑA",         "*MEZCLA",          "*CÁSCARA DE GIRASOL",
                                   "*ASERRÍN",      "*BLENDING",        "*OTROS"};

// Names of the ticked entries, taken in list order rather than in tick order.
QStringList Marcados(const FB6& p) {
    QStringList m;
    for (int i = 0; i < p.LV2->cuenta(); ++i)
        if (p.LV2->marcado(p.LV2->item(i)))
            m << p.LV2->item(i)->text(0);
    return m;
}

// Overwrites the stored fuels text and type before a page is opened, to test how the page reads
// them.
void Guarda(const QString& texto, int tipo) {
    B().exec(QStringLiteral("UPDATE BAparatosGral SET CombUsados = ?, TipoGaseoso = ? WHERE "
                            "IdEst = 7"),
             {texto, tipo});
}

// Opens the pick list through the fuels text, ticks exactly `nombres` and
// leaves it for the first explaining text.
void EligeCombustibles(FB6& p, const QStringList& nombres) {
    // Focusing the fuels text must show the pick list and move the focus into it.
    p.Text1[5]->setFocus();
    QVERIFY(!p.LV2->isHidden());
    QVERIFY(TieneFoco(p.LV2));
    for (int i = 0; i < p.LV2->cuenta(); ++i)
        p.LV2->setMarcado(p.LV2->item(i), nombres.contains(p.LV2->item(i)->text(0)));
    // Moving to the first explaining text hides the list; that is when the text and the type are
    // written back.
    p.Text1[2]->setFocus();
    QVERIFY(p.LV2->isHidden());
}

QString Combustibles() {
    return LeeB(QStringLiteral("BAparatosGral"), QStringLiteral("CombUsados")).toText();
}
qint64 TipoGaseoso() {
    return LeeB(QStringLiteral("BAparatosGral"), QStringLiteral("TipoGaseoso")).toLong();
}

} // namespace

// Before each test the environment is opened and B-1's first save is replayed, so the
// BAparatosGral row of the establishment exists.
class TstFB6 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() {
        QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error()));
        test::FormularioBIniciado();
    }
    void cleanup() { entorno.cierra(); }

    void primeraApertura();
    void combustibles_data();
    void combustibles();
    void combustiblesGuardados_data();
    void combustiblesGuardados();
    void tipoGuardadoSinVisitarLaLista();
    void sinCombustiblesSeVaciaElTexto();
    void preguntaSinRespuesta_data();
    void preguntaSinRespuesta();
    void faltaLaFilaAlAbrir();
    void faltaLaFilaAlSalir();
    void seccionComoSeEscribe();
    void listaDeCombustiblesConTeclado();
    void fuego_data();
    void fuego();
    void salirModificandoGuardaLaSeccion();
};

// The starting row: "No" ticked, texts empty, no fuel ticked, type 0.
void TstFB6::primeraApertura() {
    // Set beforehand so the check further down proves that Carga resets the global from the stored
    // row, which holds 0.
    M().TipoGaseosoActual = 2;
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(!p.Check3->si()->isChecked());
    QVERIFY(p.Check3->no()->isChecked());
    for (QCheckBox* b : {p.Check2, p.Check5, p.Check6, p.Check7})
        QVERIFY(!b->isChecked());
    for (int i = 2; i <= 5; ++i)
        QCOMPARE(p.Text1[i]->toPlainText(), QString());
    QVERIFY(p.LV2->isHidden());
    QStringList nombres;
    for (int i = 0; i < p.LV2->cuenta(); ++i)
        nombres << p.LV2->item(i)->text(0);
    QCOMPARE(nombres, kCombustibles);
    // Column 1 of the pick list is kept at zero width.
    QCOMPARE(p.LV2->anchoTwips(1), 0);
    QVERIFY(Marcados(p).isEmpty());
    QCOMPARE(M().TipoGaseosoActual, 0);
    // The starting rows include no vessel.
    QCOMPARE(p.LV1()->cuenta(), 0);
}

void TstFB6::combustibles_data() {
    QTest::addColumn<QStringList>("marcados");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("tipo");
    // Tick order does not matter: the text follows list order. From these rows, GAS NATURAL alone
    // gives type 0 and FUEL OIL 1, so adding LEÑA raises the highest type to 2.
    QTest::newRow("gas natural y leña")
        << QStringList{"*LEÑA", "*GAS NATURAL"} << "*GAS NATURAL *LEÑA" << 2;
    QTest::newRow("fuel oil") << QStringList{"*FUEL OIL"} << "*FUEL OIL" << 1;
    QTest::newRow("gas natural") << QStringList{"*GAS NATURAL"} << "*GAS NATURAL" << 0;
    QTest::newRow("mezclas") << QStringList{"*MEZCLA", "*MEZCLA 70-30"} << "*MEZCLA 70-30 *MEZCLA"
                             << 2;
    QTest::newRow("todos") << kCombustibles << kCombustibles.join(u' ') << 2;
}

// Leaving the list writes the ticked names in list order, one blank apart,
// and the highest type; both are stored by "Siguiente >>".
void TstFB6::combustibles() {
    QFETCH(QStringList, marcados);
    QFETCH(QString, texto);
    QFETCH(int, tipo);
    FB6 p;
    QVERIFY(p.Carga());
    // The window must be active for setFocus to change the application's focus widget, which
    // EligeCombustibles relies on.
    QVERIFY(test::Activa(&p));
    EligeCombustibles(p, marcados);
    QCOMPARE(p.Text1[5]->toPlainText(), texto);
    QCOMPARE(M().TipoGaseosoActual, tipo);
    ui::CapturaMensajes c;
    // Command2 index 1 is "Siguiente >>"; it must close the page and lead to B-7.
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QVERIFY(test::Siguiente<FB7>(p));
    QCOMPARE(Combustibles(), texto);
    QCOMPARE(TipoGaseoso(), tipo);
}

void TstFB6::combustiblesGuardados_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("marcados");
    QTest::newRow("fuel oil y mezcla 70-30")
        << "*FUEL OIL *MEZCLA 70-30" << QStringList{"*FUEL OIL", "*MEZCLA 70-30"};
    // An unknown name (*NAFTA) ticks nothing and does not stop the known one from being ticked.
    QTest::newRow("un nombre que no está")
        << "*CARBÓN VEGETAL *NAFTA" << QStringList{"*CARBÓN VEGETAL"};
    // Text before the first asterisk is not taken as a name.
    QTest::newRow("texto antes del primer *") << "LEÑA *LEÑA" << QStringList{"*LEÑA"};
    // Matching is case-sensitive, so a lower-case name ticks nothing.
    QTest::newRow("en minúsculas no es el mismo") << "*gas natural" << QStringList{};
    // Blanks around the names are ignored for ticking, while the text itself is shown exactly as
    // stored.
    QTest::newRow("blancos alrededor")
        << "  *GASOIL   *OTROS  " << QStringList{"*GASOIL", "*OTROS"};
}

// A stored fuels text ticks exactly the fuels it names.
void TstFB6::combustiblesGuardados() {
    QFETCH(QString, texto);
    QFETCH(QStringList, marcados);
    Guarda(texto, 0);
    FB6 p;
    QVERIFY(p.Carga());
    QCOMPARE(Marcados(p), marcados);
    QCOMPARE(p.Text1[5]->toPlainText(), texto);
}

// A stored type above the named fuels stays until the list is left.
void TstFB6::tipoGuardadoSinVisitarLaLista() {
    // The stored type 2 is higher than what GAS NATURAL alone gives (0).
    Guarda(QStringLiteral("*GAS NATURAL"), 2);
    {
        FB6 p;
        QVERIFY(p.Carga());
        QCOMPARE(M().TipoGaseosoActual, 2);
        ui::CapturaMensajes c;
        // Leaving by "<< Anterior" without opening the list must keep the stored type 2 and lead
        // to B-5.
        p.Command2_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(test::Siguiente<FB5>(p));
    }
    QCOMPARE(TipoGaseoso(), 2);
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // Opening and leaving the list recomputes the type from the ticks: GAS NATURAL alone brings it
    // down to 0.
    EligeCombustibles(p, {QStringLiteral("*GAS NATURAL")});
    ui::CapturaMensajes c;
    p.Command2_Click(1);
    QCOMPARE(TipoGaseoso(), 0);
    QCOMPARE(Combustibles(), QStringLiteral("*GAS NATURAL"));
}

// Unticking every fuel empties the stored text along with the type.
void TstFB6::sinCombustiblesSeVaciaElTexto() {
    // A stored pair of fuels with type 2, so emptying the ticks has something to clear.
    Guarda(QStringLiteral("*FUEL OIL *LEÑA"), 2);
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // No names at all: every entry is unticked.
    EligeCombustibles(p, {});
    QCOMPARE(p.Text1[5]->toPlainText(), QString());
    QCOMPARE(M().TipoGaseosoActual, 0);
    ui::CapturaMensajes c;
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Combustibles(), QString());
    QCOMPARE(TipoGaseoso(), 0);
}

void TstFB6::preguntaSinRespuesta_data() {
    QTest::addColumn<int>("boton");
    QTest::newRow("<< Anterior") << 0;
    QTest::newRow("Siguiente >>") << 1;
}

// Unticking "No" leaves the question unanswered: neither button leaves.
void TstFB6::preguntaSinRespuesta() {
    QFETCH(int, boton);
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // Check2 is ticked so the check further down can show nothing was written: it is the box
    // stored as Mecanico.
    p.Check2->setChecked(true);
    // A real mouse click on the already ticked "No", not setChecked, so the pair's own click
    // handling runs and can leave both boxes unticked.
    QTest::mouseClick(p.Check3->no(), Qt::LeftButton, {}, QPoint(6, p.Check3->no()->height() / 2));
    QVERIFY(!p.Check3->si()->isChecked());
    QVERIFY(!p.Check3->no()->isChecked());
    // The button has the focus before the click so the test can check that the focus stays there.
    p.Command2(boton)->setFocus();
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE RESPONDER SI EXISTEN GASES, VAPORES O MATERIAL PARTICULADO"));
    p.Command2_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!p.cerrada());
    QVERIFY(TieneFoco(p.Command2(boton)));
    // Mecanico still 0 although Check2 was ticked: the refused exit wrote nothing.
    QCOMPARE(LeeB(QStringLiteral("BAparatosGral"), QStringLiteral("Mecanico")).toLong(), 0);
}

void TstFB6::faltaLaFilaAlAbrir() {
    // Removes the general row of every establishment, so Carga finds none.
    B().exec(QStringLiteral("DELETE FROM BAparatosGral"));
    FB6 p;
    ui::CapturaMensajes c;
    // The message on opening differs from the one on leaving, which has no accent on PRESION.
    c.espera(QStringLiteral("ERROR LECTURA APARATOS A PRESIÓN GENERAL"));
    QVERIFY(!p.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// The row gone while the page is open: the message, and the chain ends
// without opening a neighbour.
void TstFB6::faltaLaFilaAlSalir() {
    FB6 p;
    QVERIFY(p.Carga());
    // The row is deleted after a successful Carga, so only the save on leaving meets its absence.
    B().exec(QStringLiteral("DELETE FROM BAparatosGral"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR LECTURA APARATOS A PRESION"));
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    // After that failure the page closes but offers no neighbour, which ends the chain.
    QVERIFY(!p.tieneSiguiente());
}

// Typed in lower case: shown and stored in upper case, trimmed; Enter is a
// line break and Esc does nothing; the ticks are stored as 1/0.
void TstFB6::seccionComoSeEscribe() {
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // Clicking "Si" must untick "No", the one box the starting row ticks.
    QTest::mouseClick(p.Check3->si(), Qt::LeftButton, {}, QPoint(6, p.Check3->si()->height() / 2));
    QVERIFY(!p.Check3->no()->isChecked());
    p.Text1[2]->setFocus();
    QTest::keyClicks(p.Text1[2], QStringLiteral("  humos 'negros' 50%"));
    // Return inserts a line break here instead of moving on.
    QTest::keyClick(p.Text1[2], Qt::Key_Return);
    QTest::keyClicks(p.Text1[2], QStringLiteral("vapor  "));
    // Esc must leave the focus in the text.
    QTest::keyClick(p.Text1[2], Qt::Key_Escape);
    QVERIFY(TieneFoco(p.Text1[2]));
    p.Text1[4]->setFocus();
    QTest::keyClicks(p.Text1[4], QStringLiteral("ruido"));
    p.Check6->setChecked(true);
    p.Check2->setChecked(true);
    ui::CapturaMensajes c;
    p.Command2_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const auto col = [](const char* c) {
        return LeeB(QStringLiteral("BAparatosGral"), QLatin1String(c));
    };
    QCOMPARE(col("Gases").toLong(), 1);
    QCOMPARE(col("Mecanico").toLong(), 1);
    // Upper case, blanks at both ends trimmed, the quotes and the inner line break kept: "  humos
    // 'negros' 50%" plus "vapor  " becomes "HUMOS 'NEGROS' 50%\nVAPOR".
    QCOMPARE(col("Afirmativo").toText(), QStringLiteral("HUMOS 'NEGROS' 50%\nVAPOR"));
    QCOMPARE(col("Negativo").toText(), QString());
    QCOMPARE(col("OtrosRiesgos").toText(), QStringLiteral("RUIDO"));
    // Check5 and Check7 were left unticked, so their columns store 0; Check6 and Check2 store 1.
    QCOMPARE(col("SustQuim").toLong(), 0);
    QCOMPARE(col("Explosion").toLong(), 1);
    QCOMPARE(col("Incendio").toLong(), 0);

    // A second page on the same row must show what the first stored.
    FB6 otra;
    QVERIFY(otra.Carga());
    QVERIFY(otra.Check3->si()->isChecked());
    QCOMPARE(otra.Text1[2]->toPlainText(), QStringLiteral("HUMOS 'NEGROS' 50%\nVAPOR"));
    QVERIFY(otra.Check6->isChecked());
}

// Enter in the pick list goes to the first explaining text and hides the
// list; a click on "Si" or "No" hides it too.
void TstFB6::listaDeCombustiblesConTeclado() {
    FB6 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Text1[5]->setFocus();
    QVERIFY(!p.LV2->isHidden());
    // Entry 2 is *GASOIL, which gives type 1.
    p.LV2->setMarcado(p.LV2->item(2), true);
    // Return in the list acts like leaving it: the focus goes to the first explaining text and the
    // text and type are written.
    QTest::keyClick(p.LV2, Qt::Key_Return);
    QVERIFY(TieneFoco(p.Text1[2]));
    QVERIFY(p.LV2->isHidden());
    QCOMPARE(p.Text1[5]->toPlainText(), QStringLiteral("*GASOIL"));
    QCOMPARE(M().TipoGaseosoActual, 1);

    p.Text1[5]->setFocus();
    QVERIFY(!p.LV2->isHidden());
    // A click on "Si" while the list is open must hide it too.
    QTest::mouseClick(p.Check3->si(), Qt::LeftButton, {}, QPoint(6, p.Check3->si()->height() / 2));
    QVERIFY(p.LV2->isHidden());
}

void TstFB6::fuego_data() {
    QTest::addColumn<int>("marcada"); // -1: neither box
    QTest::addColumn<int>("fuego");
    QTest::addColumn<QString>("lista");
    QTest::newRow("sin fuego") << 0 << 0 << "NO";
    QTest::newRow("con fuego") << 1 << 1 << "SI";
    QTest::newRow("ninguna") << -1 << 1 << "SI";
}

// "Sin Fuego" stores 0; "Con Fuego" or neither box stores 1. Selecting the
// row again ticks the box the list shows.
void TstFB6::fuego() {
    QFETCH(int, marcada);
    QFETCH(int, fuego);
    QFETCH(QString, lista);
    FB6 p;
    QVERIFY(p.Carga());
    // Button 0 starts a new vessel row.
    p.Command1_Click(0);
    // The pair's first box is "Sin Fuego", the one a new vessel starts with.
    QVERIFY(p.Check1->si()->isChecked()); // a new vessel starts "Sin Fuego"
    test::Control<QLineEdit>(&p, QStringLiteral("Text1_0"))->setText(QStringLiteral("TANQUE"));
    // "0,5" is listed with three decimals, as the check on column 4 shows.
    test::Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_1"))
        ->setText(QStringLiteral("0,5"));
    if (marcada >= 0) {
        // Index 0 is "Sin Fuego", index 1 "Con Fuego".
        p.Check1->setMarcada(marcada, true);
    } else {
        // Unticking the default box leaves neither ticked.
        p.Check1->setMarcada(0, false);
        QVERIFY(!p.Check1->no()->isChecked());
    }
    ui::CapturaMensajes c;
    // Button 3 stores the vessel; any message it raises fails the capture.
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Only a ticked "Sin Fuego" stores 0; both other cases store 1.
    QCOMPARE(LeeB(QStringLiteral("BAparatos"), QStringLiteral("Fuego")).toLong(), fuego);
    // Column 2 of the list shows SI or NO for the stored fire value.
    QCOMPARE(p.LV1()->filas().first().at(2), lista);
    QCOMPARE(p.LV1()->filas().first().at(4), QStringLiteral("0,500"));
    // Another new row resets the boxes to "Sin Fuego" before the listed row is clicked, so the
    // click below has to set the boxes itself for the "con fuego" cases.
    p.Command1_Click(0);
    p.Command1_Click(4);
    p.LV1_ItemClick(p.LV1()->item(0));
    QCOMPARE(p.Check1->si()->isChecked(), fuego == 0);
    QCOMPARE(p.Check1->no()->isChecked(), fuego == 1);
}

// Leaving while a vessel is changed drops the change but saves the section.
void TstFB6::salirModificandoGuardaLaSeccion() {
    // A stored vessel with fire, for the test to change and then leave.
    B().exec(QStringLiteral("INSERT INTO BAparatos (IdEst, Renglon, Equipos, Fuego, Cantidad, "
                            "Capacidad) VALUES (7, 1, 'CALDERA', 1, 10000, 0)"));
    FB6 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->item(0));
    // Button 1 puts the selected vessel into modify mode, during which "Siguiente >>" stays
    // visible.
    p.Command1_Click(1);
    QVERIFY(!p.Command2(1)->isHidden());
    test::Control<QLineEdit>(&p, QStringLiteral("Text1_0"))->setText(QStringLiteral("OTRA"));
    p.Check7->setChecked(true);
    ui::CapturaMensajes c;
    // Leaving forward while the vessel is being changed.
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The vessel still holds its stored name, while Check7, ticked in the section, reaches the
    // stored Incendio.
    QCOMPARE(LeeB(QStringLiteral("BAparatos"), QStringLiteral("Equipos")).toText(),
             QStringLiteral("CALDERA"));
    QCOMPARE(LeeB(QStringLiteral("BAparatosGral"), QStringLiteral("Incendio")).toLong(), 1);
}

QTEST_MAIN(TstFB6)
#include "tst_fb6.moc"
