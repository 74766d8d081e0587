// Form B's chain: the main menu's entry opens B-1 behind its check on form
// A, and a user walks B-1 to B-7 and back, finding on each page what was
// saved on the way.

#include "FormularioB.h"

#include "app/FPrincipal.h"
#include "forms/categorization/FB1.h"
#include "forms/categorization/FB2.h"
#include "forms/categorization/FB3.h"
#include "forms/categorization/FB4.h"
#include "forms/categorization/FB5.h"
#include "forms/categorization/FB6.h"
#include "forms/categorization/FB7.h"
#include "forms/categorization/RegistraPantallas.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::test::CuentaB;
using quorvel::test::LeeB;

namespace {

// Looks the child of `p` up by object name as a plain QWidget and hands it to
// PaginaRegistro::FijaTexto, so the caller need not know the box's exact class (line edit or
// numeric box).
void Escribe(QWidget* p, const char* nombre, const QString& texto) {
    PaginaRegistro::FijaTexto(test::Control<QWidget>(p, QString::fromLatin1(nombre)), texto);
}
// Picks an entry of the combo box named `nombre` by its index, not by its text.
void Elige(QWidget* p, const char* nombre, int indice) {
    test::Control<QComboBox>(p, QString::fromLatin1(nombre))->setCurrentIndex(indice);
}

// What the user does on each page going forward: fill it and press
// "Siguiente >>" (lists: add one row first).
void Adelante(ui::PantallaCadena& pantalla) {
    // The page's object name picks the branch; every page other than B-1, B-2 and B-3 is taken as
    // a ListaB, so both callers stop at FB71 before they call this.
    const QString n = pantalla.objectName();
    if (n == QLatin1String("FB1")) {
        auto& p = static_cast<FB1&>(pantalla);
        // Seven values for B-1's numeric boxes 0 to 6; the backward walk later reads box 0 again,
        // shown as "1500,00".
        const char* valores[7] = {"1500", "300", "75", "100", "100", "50", "50"};
        for (int i = 0; i < 7; ++i)
            p.IntText1(i)->setText(QString::fromLatin1(valores[i]));
        // The fourth tick box is set here so the backward walk can find it still ticked when B-1
        // reopens.
        p.Check1(3)->setChecked(true);
        // On B-1 the forward button is index 0, while B-2 and B-3 go forward with index 1.
        p.Command1_Click(0);
    } else if (n == QLatin1String("FB2")) {
        auto& p = static_cast<FB2&>(pantalla);
        // Nine values for B-2; the first one (12) is the BPersonal.PersTotal the menu test reads
        // back, and box 4 (3) is checked again on the way back.
        const char* valores[9] = {"12", "2", "10", "5", "3", "2", "0", "0", "0"};
        for (int i = 0; i < 9; ++i)
            p.IntText1(i)->setText(QString::fromLatin1(valores[i]));
        p.Command1_Click(1);
    } else if (n == QLatin1String("FB3")) {
        auto& p = static_cast<FB3&>(pantalla);
        // Index 1 is the entry the backward walk expects to read as "SI"; 85 is the value stored
        // as BRiesgoAmb.NivelMax.
        p.Combo1()->setCurrentIndex(1);
        p.IntText1(0)->setText(QStringLiteral("85"));
        p.Text1()->setPlainText(QStringLiteral("COMPRESORES"));
        p.Command1_Click(1);
    } else {
        auto& p = static_cast<ListaB&>(pantalla);
        // Button 0 of a list page opens a new row, so the controls named below belong to that row
        // and exist only after this call.
        p.Command1_Click(0);
        if (n == QLatin1String("FB4")) {
            Escribe(&p, "Text1_0", QStringLiteral("LECHE"));
            Elige(&p, "Combo1", 1);
            Escribe(&p, "IntText1_0", QStringLiteral("30000"));
            Elige(&p, "Combo2", 2);
        } else if (n == QLatin1String("FB5")) {
            Escribe(&p, "Text1_0", QStringLiteral("QUESO"));
            Elige(&p, "Combo1", 0);
            Escribe(&p, "IntText1_0", QStringLiteral("1200"));
        } else if (n == QLatin1String("FB6")) {
            Escribe(&p, "Text1_0", QStringLiteral("CALDERA"));
            Escribe(&p, "IntText1_0", QStringLiteral("8"));
        } else {
            // Only B-7 is left for this branch, and it needs just the text.
            Escribe(&p, "Text1_0", QStringLiteral("PASTEURIZADO"));
        }
        // Button 3 stores the new row, so each list table ends with exactly one row; only then
        // does Command2 index 1 move forward.
        p.Command1_Click(3);
        p.Command2_Click(1);
    }
}

} // namespace

// Each test gets a fresh environment: init opens it before the test and cleanup closes it
// afterwards, so rows written by one test never reach the next.
class TstCadena : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // Runs once for the whole executable, before the first init.
    void initTestCase() { RegistraPantallasCategorizacion(); }
    // When opening fails, the message shown is the error reported by the bases.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void menuAbreLaCadena();
    void idaYVuelta();
};

// The menu entry checks form A, then shows B-1; walking forward saves every
// page, and B-7's "Siguiente >>" goes on to B-7.2.
void TstCadena::menuAbreLaCadena() {
    // The main window whose menu entry for form B is driven directly through its click handler.
    FPrincipal principal;
    QStringList mostradas;
    // Every dialog the chain would show is passed to this lambda instead of waiting for a user: it
    // records the dialog's name and, for chain pages, fills the page and presses forward;
    // returning 0 lets the chain go on.
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        mostradas << d.objectName();
        // The walk ends where the second half of the form begins.
        if (d.objectName() == QLatin1String("FB71"))
            return 0;
        // A dialog that is not a chain page is only recorded.
        if (auto* p = qobject_cast<ui::PantallaCadena*>(&d))
            Adelante(*p);
        return 0;
    });
    {
        // With no form A row for the establishment, the entry must show only this message and open
        // no page at all.
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("PRIMERO DEBE DEBE INGRESAR EL FORMULARIO GENERAL"));
        principal.Mnu0202_Click();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(mostradas.isEmpty());
    }
    // The form A row that lets the menu entry get past its check; 7 matches the establishment id
    // used by every query here.
    M().BaseA->exec(
        QStringLiteral("INSERT INTO AEstablecimiento (IdEst, CodRubro) VALUES (7, 15)"));
    ui::CapturaMensajes c;
    principal.Mnu0202_Click();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The walk stops at FB71 because the lambda returns at once for it, so that page is recorded
    // but never filled.
    QCOMPARE(mostradas, (QStringList{"FB1", "FB2", "FB3", "FB4", "FB5", "FB6", "FB7", "FB71"}));
    // The other three columns are values typed by Adelante (PersTotal 12 on B-2, NivelMax 85 on
    // B-3); Zona is read back as B-1 stored it.
    QCOMPARE(LeeB(QStringLiteral("BGenerales"), QStringLiteral("Zona")).toLong(), 3);
    QCOMPARE(LeeB(QStringLiteral("BPersonal"), QStringLiteral("PersTotal")).toLong(), 12);
    QCOMPARE(LeeB(QStringLiteral("BRiesgoAmb"), QStringLiteral("NivelMax")).toLong(), 85);
    // Each of the four list pages got the single row that Adelante adds.
    for (const char* tabla : {"BMatPrimas", "BProductos", "BAparatos", "BProcesos"})
        QCOMPARE(CuentaB(QLatin1String(tabla)), 1);
}

// Forward from B-1 to B-7, then back with "<< Anterior" to B-1: every page
// shows what was saved, and B-1 opens in modify mode.
void TstCadena::idaYVuelta() {
    // One capture spans both walks, so any unexpected message on any page makes the final check
    // fail.
    ui::CapturaMensajes c;
    // Starts at B-1 directly, without the menu's check on form A.
    std::unique_ptr<ui::PantallaCadena> p = std::make_unique<FB1>();
    QStringList camino;
    for (;;) {
        QVERIFY(p->Carga());
        camino << p->objectName();
        // FB71 ends the walk before Adelante, which would take it for a list page.
        if (p->objectName() == QLatin1String("FB71"))
            break;
        Adelante(*p);
        // A page that stays open after pressing forward failed a check; its name is reported.
        QVERIFY2(p->cerrada(), qPrintable(p->objectName()));
        // A null next screen also ends the walk, and the path check below then fails.
        auto s = p->creaSiguiente();
        if (!s)
            break;
        p = std::move(s);
    }
    QCOMPARE(camino, (QStringList{"FB1", "FB2", "FB3", "FB4", "FB5", "FB6", "FB7", "FB71"}));

    // The backward walk starts from a fresh B-7, so every page must load from the database what
    // the forward walk stored.
    p = std::make_unique<FB7>();
    camino.clear();
    while (p) {
        QVERIFY(p->Carga());
        camino << p->objectName();
        // Each list page must show the one row added going forward; Command2 index 0 goes back.
        if (auto* l = qobject_cast<ListaB*>(p.get())) {
            QCOMPARE(l->LV1()->cuenta(), 1);
            l->Command2_Click(0);
        } else if (auto* b3 = qobject_cast<FB3*>(p.get())) {
            QCOMPARE(b3->Combo1()->currentText(), QStringLiteral("SI"));
            QCOMPARE(b3->IntText1(0)->Text(), QStringLiteral("85"));
            QCOMPARE(b3->Text1()->toPlainText(), QStringLiteral("COMPRESORES"));
            // B-3 and B-2 go back with Command1 index 0, the opposite index from their forward
            // button.
            b3->Command1_Click(0);
        } else if (auto* b2 = qobject_cast<FB2*>(p.get())) {
            QCOMPARE(b2->IntText1(0)->Text(), QStringLiteral("12"));
            QCOMPARE(b2->IntText1(4)->Text(), QStringLiteral("3"));
            b2->Command1_Click(0);
        } else {
            auto* b1 = qobject_cast<FB1*>(p.get());
            QVERIFY(b1);
            // The first walk left a BGenerales row, so B-1 opens in modify mode, which this global
            // reports as 0.
            QCOMPARE(M().ModoAlta, qint16(0));
            // The "1500" typed going forward is shown with two decimals and a comma separator.
            QCOMPARE(b1->IntText1(0)->Text(), QStringLiteral("1500,00"));
            QVERIFY(b1->Check1(3)->isChecked());
            // B-1's button 1 yields no next screen, which ends the while loop after B-1.
            b1->Command1_Click(1);
        }
        QVERIFY(p->cerrada());
        p = p->creaSiguiente();
    }
    QCOMPARE(camino, (QStringList{"FB7", "FB6", "FB5", "FB4", "FB3", "FB2", "FB1"}));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Walking forward and back twice over B-1 and B-2 must update their rows and never add a
    // second one.
    QCOMPARE(CuentaB(QStringLiteral("BGenerales")), 1);
    QCOMPARE(CuentaB(QStringLiteral("BPersonal")), 1);
}

QTEST_MAIN(TstCadena)
#include "tst_cadena.moc"
