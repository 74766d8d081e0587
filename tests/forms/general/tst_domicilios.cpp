// The address pages of form A (real address A-2 with its district list, legal
// address in Empresas), and form A walked as a user does from the main menu,
// with the menu's entry checks that form A then decides.

#include "tests/support/Entorno.h"

#include "app/FPrincipal.h"
#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "forms/general/FA1.h"
#include "forms/general/FA2.h"
#include "forms/general/FA21.h"
#include "forms/general/RegistraPantallas.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::Control;
using quorvel::test::Cuenta;

namespace {

// Tests for the real-address page FA2, the legal-address page FA21 and the main menu, run against
// database A, which Entorno opens fresh for each test and closes afterwards. Helpers read one
// column from ADoReal (by IdEst) or from Empresas (by CUIT), seed the keys-only real-address row,
// and fill a page with values that pass its checks. A check chain is a list of Paso steps: press
// the first button, expect one message, confirm the page stayed open and nothing was written, then
// apply the fix and press again. The menu tests replace how dialogs are shown with
// ui::Cadena::FijaMuestra, so each page is filled and submitted inside the callback, and they use
// ObservaPantallas to record which screens are requested.
const QString kCuit = QStringLiteral("20-12345678/6");

// Every helper reads the same database the pages write to, so a value saved by a page can be
// checked straight after its button is pressed.
db::Database& A() {
    return *M().BaseA;
}

Value Columna(const QString& sql, const db::Params& p) {
    return A().scalar(sql, p);
}

// The column name is spliced into the SQL with arg(), so only pass literal column names. The row
// is picked by the IdEst that Entorno sets up.
Value Real(const char* columna) {
    return Columna(
        QStringLiteral("SELECT %1 FROM ADoReal WHERE IdEst = ?").arg(QLatin1String(columna)),
        {test::Entorno::IdEst});
}

// The CUIT defaults to kCuit. legalEmpresaNueva passes M().CuitActual instead, because that test
// sets its own CUIT.
Value Legal(const char* columna, const QString& cuit = kCuit) {
    return Columna(
        QStringLiteral("SELECT %1 FROM Empresas WHERE CUIT = ?").arg(QLatin1String(columna)),
        {cuit});
}

// The keys-only real-address row that A-1's first save leaves.
void FilaReal() {
    // Only IdEst is set, so every other column starts as NULL. realAbreVacia relies on this to
    // expect all boxes empty.
    A().exec(QStringLiteral("INSERT INTO ADoReal (IdEst) VALUES (?)"), {test::Entorno::IdEst});
}

// Both halves are needed: realChequeosEnOrden shows that text typed into box 12 without a list
// selection still fails the district check. If the name is not in the list, findText gives -1 and
// the list is left with no selection.
void EligePartido(FA2& p, const QString& nombre) {
    p.Combo1_0()->setCurrentIndex(p.Combo1_0()->findText(nombre));
    p.Text1(12)->setText(nombre);
}

// Fills A-2 so that it passes its checks.
void LlenaReal(FA2& p) {
    // Street, number, locality, postal code and district are exactly the five fields that the
    // check chain in realChequeosEnOrden requires.
    p.Text1(0)->setText(QStringLiteral("AV. SAN MARTIN"));
    p.Text1(1)->setText(QStringLiteral("1234"));
    p.Text1(10)->setText(QStringLiteral("VILLA SOL"));
    p.Text1(11)->setText(QStringLiteral("1900"));
    EligePartido(p, QStringLiteral("LOS ÁLAMOS"));
}

// Boxes 0, 1, 7, 8 and 9 are the five fields whose checks legalEmpresaNueva walks through in that
// order.
void LlenaLegal(FA21& p) {
    p.Text1(0)->setText(QStringLiteral("CALLE 7"));
    p.Text1(1)->setText(QStringLiteral("55"));
    p.Text1(7)->setText(QStringLiteral("LA PLATA"));
    p.Text1(8)->setText(QStringLiteral("1900"));
    p.Text1(9)->setText(QStringLiteral("CAPITAL"));
}

// Walks the chain's checks: each message in its order, nothing saved, then
// what fixes it.
struct Paso {
    // Set foco to null where focus is not checked: the locality and district steps, whose boxes
    // pass focus on to the district list.
    QString mensaje;
    QLineEdit* foco;
    std::function<void()> corrige;
};

} // namespace

class TstDomicilios : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // Registers the general screens once per run, so the menu can create FA1, FA2 and FA21 by
    // name.
    void initTestCase() { RegistraPantallasGeneral(); }
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() {
        // Clears the screen observer first, so a callback that captured a finished test's local
        // list does not stay registered.
        ObservaPantallas({});
        entorno.cierra();
    }

    void realAbreVacia();
    void realChequeosEnOrden();
    void realGuardaComoSeTeclea();
    void realSinFila();
    void realPartidoAntesQueLocalidad();
    void realTabDesdeLaLista_data();
    void realTabDesdeLaLista();
    void realPartidoDesconocido();
    void legalEmpresaNueva();
    void legalEmpresaConocida();
    void formularioDesdeElMenu();
    void entradasDelMenuSegunRubro_data();
    void entradasDelMenuSegunRubro();
};

// A fresh row loads with all 22 boxes empty and the list hidden with nothing selected. The list
// holds one item per row of Partidos.
void TstDomicilios::realAbreVacia() {
    FilaReal();
    FA2 p;
    QVERIFY(p.Carga());
    for (int i = 0; i < 22; ++i)
        QCOMPARE(p.Text1(i)->text(), QString());
    QCOMPARE(p.Combo1_0()->currentIndex(), -1);
    QVERIFY(p.Combo1_0()->isHidden());
    QCOMPARE(p.Combo1_0()->count(), int(Cuenta(A(), QStringLiteral("Partidos"))));
    // Requiring a strictly negative comparison means neighbouring items are in ascending Spanish
    // order and no two neighbours are equal.
    for (int i = 1; i < p.Combo1_0()->count(); ++i)
        QVERIFY(db::compareSpanish(p.Combo1_0()->itemText(i - 1), p.Combo1_0()->itemText(i)) < 0);
    QCOMPARE(Control<QLabel>(&p, QStringLiteral("LabelTitulo"))->text(),
             QStringLiteral("A-2 Ubicación Geográfica (Domicilio Real)"));
    QCOMPARE(p.Command1(0)->text(), QStringLiteral("Siguiente >>"));
    QVERIFY(p.Command1(1)->isHidden());
    QCOMPARE(p.Text1(0)->maxLength(), 80);
    QCOMPARE(p.Text1(1)->maxLength(), 10);
}

void TstDomicilios::realChequeosEnOrden() {
    FilaReal();
    FA2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    // A street made only of spaces counts as missing, so the chain starts at the street check.
    p.Text1(0)->setText(QStringLiteral("  "));
    // The steps keep the page's order. The postal-code step appears twice because a single space
    // still fails. The district step appears twice because typing the name is not enough until
    // EligePartido also selects it in the list.
    const QList<Paso> pasos = {
        {QStringLiteral("DEBE INGRESAR UNA CALLE"), p.Text1(0),
         [&] { p.Text1(0)->setText(QStringLiteral("SARMIENTO")); }},
        {QStringLiteral("DEBE INGRESAR UN NÚMERO"), p.Text1(1),
         [&] { p.Text1(1)->setText(QStringLiteral("1")); }},
        {QStringLiteral("DEBE INGRESAR UNA LOCALIDAD"), nullptr,
         [&] { p.Text1(10)->setText(QStringLiteral("CENTRO")); }},
        {QStringLiteral("DEBE INGRESAR UN CODIGO POSTAL"), p.Text1(11),
         [&] { p.Text1(11)->setText(QStringLiteral(" ")); }},
        {QStringLiteral("DEBE INGRESAR UN CODIGO POSTAL"), p.Text1(11),
         [&] { p.Text1(11)->setText(QStringLiteral("7000")); }},
        // A typed name is not a choice from the list.
        {QStringLiteral("DEBE INGRESAR UN PARTIDO"), nullptr,
         [&] { p.Text1(12)->setText(QStringLiteral("LOS ÁLAMOS")); }},
        {QStringLiteral("DEBE INGRESAR UN PARTIDO"), nullptr,
         [&] { EligePartido(p, QStringLiteral("LOS ÁLAMOS")); }},
    };
    ui::CapturaMensajes c;
    // For each step, the message must appear, the page must stay open, and Calle must still be
    // NULL, which shows the check ran before any write.
    for (const Paso& paso : pasos) {
        c.limpia();
        c.espera(paso.mensaje);
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(!p.cerrada());
        QVERIFY(Real("Calle").isNull());
        if (paso.foco)
            QVERIFY2(paso.foco->hasFocus(), qPrintable(paso.mensaje));
        paso.corrige();
    }
    // The locality's and the district's boxes hand the focus to the district list.
    QVERIFY(p.Combo1_0()->hasFocus());
    // With no message expected, ok() checks that the final, valid press produces no message at
    // all.
    c.limpia();
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    // Once the page is saved, the page that follows it in the chain is the legal-address page.
    QVERIFY(dynamic_cast<FA21*>(p.creaSiguiente().get()));
}

void TstDomicilios::realGuardaComoSeTeclea() {
    FilaReal();
    // The stored values carry spaces on purpose, to show which boxes trim what they load and which
    // keep it as stored.
    A().exec(QStringLiteral("UPDATE ADoReal SET Calle = '  MITRE  ', NRO = ' 12 ', Km = '', "
                            "Partido = 'COSTA AZUL'"));
    {
        FA2 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.Text1(0)->text(), QStringLiteral("MITRE")); // the street shows trimmed
        QCOMPARE(p.Text1(1)->text(), QStringLiteral(" 12 "));
        QCOMPARE(p.Text1(12)->text(), QStringLiteral("COSTA AZUL"));
        // A stored district that matches a list item selects that item, so the page can be saved
        // without choosing again.
        QCOMPARE(p.Combo1_0()->currentText(), QStringLiteral("COSTA AZUL"));
        p.Text1(10)->setText(QStringLiteral("CENTRO "));
        p.Text1(11)->setText(QStringLiteral("7000"));
        p.Text1(15)->setText(QStringLiteral("INFO@PLANTA.COM.AR"));
        p.Text1(21)->setText(QStringLiteral("-34,5"));
        ui::CapturaMensajes c;
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
    }
    // Saved values keep what was typed, for example "CENTRO " with its trailing space and "-34,5"
    // as plain text.
    QCOMPARE(Real("Calle"), Value("MITRE"));
    QCOMPARE(Real("NRO"), Value(" 12 "));
    QCOMPARE(Real("Localidad"), Value("CENTRO "));
    QCOMPARE(Real("Partido"), Value("COSTA AZUL"));
    QCOMPARE(Real("EMail"), Value("INFO@PLANTA.COM.AR"));
    QCOMPARE(Real("SCGY"), Value("-34,5"));
    // The row count of 1 below shows that saving updates the seeded row rather than adding a new
    // one.
    QCOMPARE(Real("CalleLI"), Value("")); // an empty box is the empty text
    QCOMPARE(Cuenta(A(), QStringLiteral("ADoReal")), 1);
}

// Without a row, Carga fails with the file-error message. If the row vanishes after loading,
// saving shows the same message, closes the page with no next page, and does not create a row.
void TstDomicilios::realSinFila() {
    {
        FA2 p;
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("ERROR ARCHIVO DOMICILIO REAL"));
        QVERIFY(!p.Carga());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
    FilaReal();
    FA2 p;
    QVERIFY(p.Carga());
    LlenaReal(p);
    A().exec(QStringLiteral("DELETE FROM ADoReal"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR ARCHIVO DOMICILIO REAL"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    QCOMPARE(Cuenta(A(), QStringLiteral("ADoReal")), 0);
}

// Focusing the locality while no district is chosen opens the list and gives it focus. Return on
// the list copies the choice into box 12, hides the list and moves on to box 13.
void TstDomicilios::realPartidoAntesQueLocalidad() {
    FilaReal();
    FA2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QComboBox* lista = p.Combo1_0();
    p.Text1(10)->setFocus();
    QVERIFY(!lista->isHidden());
    QVERIFY(lista->hasFocus());
    lista->setCurrentIndex(lista->findText(QStringLiteral("EL MOLINO")));
    QTest::keyClick(lista, Qt::Key_Return);
    QVERIFY(p.Text1(13)->hasFocus());
    QVERIFY(lista->isHidden());
    QCOMPARE(p.Text1(12)->text(), QStringLiteral("EL MOLINO"));
    // With a district chosen the locality can be entered.
    p.Text1(10)->setFocus();
    QVERIFY(p.Text1(10)->hasFocus());
    QVERIFY(lista->isHidden());
    // Enter goes from the postal code to the district, which opens the list.
    p.Text1(11)->setFocus();
    QTest::keyClick(p.Text1(11), Qt::Key_Return);
    QVERIFY(lista->hasFocus());
    // Typed characters reach the list in upper case.
    QTest::keyClicks(p.Text1(20), QStringLiteral("x1"));
    QCOMPARE(p.Text1(20)->text(), QStringLiteral("X1"));
    p.Text1(21)->setFocus();
    // Return on the last box, 21, wraps focus back to the street box, 0.
    QTest::keyClick(p.Text1(21), Qt::Key_Return);
    QVERIFY(p.Text1(0)->hasFocus());
}

// Tab and Shift+Tab leave the district list as they would leave the box that
// opened it, with its drop-down closed or standing open; opened by the
// locality, once a district is chosen Tab goes on to the locality itself.
void TstDomicilios::realTabDesdeLaLista_data() {
    // desde is the box that receives focus. elige says whether Down picks an item, desplegada
    // whether the drop-down is open, atras whether Shift is held, and destino is the box that
    // should end up with focus.
    QTest::addColumn<int>("desde");
    QTest::addColumn<bool>("elige");
    QTest::addColumn<bool>("desplegada");
    QTest::addColumn<bool>("atras");
    QTest::addColumn<int>("destino");
    QTest::newRow("localidad, elegido, Tab") << 10 << true << false << false << 10;
    QTest::newRow("localidad, elegido desplegada, Tab") << 10 << true << true << false << 10;
    // With no district chosen, Tab from the list opened by the locality skips the locality and
    // goes to the postal code, box 11.
    QTest::newRow("localidad, sin elegir, Tab") << 10 << false << false << false << 11;
    QTest::newRow("localidad, elegido, Shift+Tab") << 10 << true << false << true << 9;
    QTest::newRow("partido, elegido, Tab") << 12 << true << false << false << 13;
    QTest::newRow("partido, elegido desplegada, Tab") << 12 << true << true << false << 13;
    QTest::newRow("partido, elegido, Shift+Tab") << 12 << true << false << true << 11;
}

void TstDomicilios::realTabDesdeLaLista() {
    QFETCH(int, desde);
    QFETCH(bool, elige);
    QFETCH(bool, desplegada);
    QFETCH(bool, atras);
    QFETCH(int, destino);
    FilaReal();
    FA2 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    QComboBox* lista = p.Combo1_0();
    // The tab focus reason imitates arriving by keyboard. Both box 10 and box 12 hand focus to the
    // district list.
    p.Text1(desde)->setFocus(Qt::TabFocusReason);
    QVERIFY(lista->hasFocus());
    if (desplegada) {
        lista->showPopup();
        QApplication::processEvents();
        QVERIFY(lista->view()->isVisible());
    }
    if (elige) {
        // While the drop-down is open, keys must go to its view, because the view holds the
        // keyboard focus, not the combo box.
        QWidget* teclas = desplegada ? lista->view() : static_cast<QWidget*>(lista);
        QTest::keyClick(teclas, Qt::Key_Down);
        if (desplegada)
            QVERIFY(lista->view()->isVisible());
        else
            QVERIFY(lista->currentIndex() >= 0);
    }
    QWidget* teclas = desplegada ? lista->view() : static_cast<QWidget*>(lista);
    QTest::keyClick(teclas, Qt::Key_Tab, atras ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), p.Text1(destino));
    QVERIFY(lista->isHidden());
    // Box 12 gets the district's name exactly when a choice was made, whichever way focus left the
    // list.
    QCOMPARE(p.Text1(12)->text().isEmpty(), !elige);
}

// A stored district that is not in Partidos still shows as text but selects nothing. Saving then
// fails the district check and leaves the stored value unchanged.
void TstDomicilios::realPartidoDesconocido() {
    FilaReal();
    A().exec(QStringLiteral("UPDATE ADoReal SET Partido = 'PARTIDO VIEJO'"));
    FA2 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Text1(12)->text(), QStringLiteral("PARTIDO VIEJO"));
    QCOMPARE(p.Combo1_0()->currentIndex(), -1);
    LlenaReal(p);
    p.Combo1_0()->setCurrentIndex(-1);
    p.Text1(12)->setText(QStringLiteral("PARTIDO VIEJO"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("DEBE INGRESAR UN PARTIDO"));
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Real("Partido"), Value("PARTIDO VIEJO"));
}

// A CUIT with no Empresas row opens the page empty. The legal name comes from
// M().RazonSocialActual, including its quote and ampersand.
void TstDomicilios::legalEmpresaNueva() {
    M().CuitActual = QStringLiteral("30-50001091/2");
    M().RazonSocialActual = QStringLiteral("O'HIGGINS & CIA");
    FA21 p;
    QVERIFY(p.Carga());
    for (int i = 0; i < 17; ++i)
        QCOMPARE(p.Text1(i)->text(), QString());
    QCOMPARE(p.Command1(0)->text(), QStringLiteral("Terminar"));
    QVERIFY(p.Command1(1)->isHidden());
    QCOMPARE(Control<QLabel>(&p, QStringLiteral("LabelTitulo"))->text(),
             QStringLiteral("A-2 Ubicación Geográfica (Domicilio Legal)"));

    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    // Here every step can check focus, because on this page the district is a plain box rather
    // than the list.
    const QList<Paso> pasos = {
        {QStringLiteral("DEBE INGRESAR UNA CALLE"), p.Text1(0),
         [&] { p.Text1(0)->setText(QStringLiteral(" 7 ")); }},
        {QStringLiteral("DEBE INGRESAR UN NÚMERO"), p.Text1(1),
         [&] { p.Text1(1)->setText(QStringLiteral("55")); }},
        {QStringLiteral("DEBE INGRESAR UNA LOCALIDAD"), p.Text1(7),
         [&] { p.Text1(7)->setText(QStringLiteral("LA PLATA")); }},
        {QStringLiteral("DEBE INGRESAR UN CODIGO POSTAL"), p.Text1(8),
         [&] { p.Text1(8)->setText(QStringLiteral("1900")); }},
        {QStringLiteral("DEBE INGRESAR UN PARTIDO"), p.Text1(9),
         [&] { p.Text1(9)->setText(QStringLiteral("CAPITAL")); }},
    };
    for (const Paso& paso : pasos) {
        c.limpia();
        c.espera(paso.mensaje);
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(paso.foco->hasFocus());
        // Empresas must stay empty until the last check passes, so a failing save writes nothing.
        QCOMPARE(Cuenta(A(), QStringLiteral("Empresas")), 0);
        paso.corrige();
    }
    c.limpia();
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p.cerrada());
    QVERIFY(!p.tieneSiguiente());
    // The saved values are read back by the current CUIT rather than by kCuit. They keep their
    // spaces (" 7 "), and the untouched Fax is saved as an empty string.
    const QString cuit = M().CuitActual;
    QCOMPARE(Cuenta(A(), QStringLiteral("Empresas")), 1);
    QCOMPARE(Legal("RazonSocial", cuit), Value("O'HIGGINS & CIA"));
    QCOMPARE(Legal("Calle", cuit), Value(" 7 "));
    QCOMPARE(Legal("Partido", cuit), Value("CAPITAL"));
    QCOMPARE(Legal("Fax", cuit), Value(""));
}

// A second establishment of the company shows and rewrites the company's row.
void TstDomicilios::legalEmpresaConocida() {
    // Telefono is seeded as NULL, and the page shows it as an empty box 10.
    A().exec(QStringLiteral("INSERT INTO Empresas (CUIT, RazonSocial, Calle, NRO, Localidad, CP, "
                            "Partido, Telefono) VALUES (?, 'NOMBRE VIEJO', 'CALLE 7', '55', "
                            "'LA PLATA', '1900', 'CAPITAL', NULL)"),
             {kCuit});
    M().RazonSocialActual = QStringLiteral("NOMBRE NUEVO");
    FA21 p;
    QVERIFY(p.Carga());
    QCOMPARE(p.Text1(0)->text(), QStringLiteral("CALLE 7"));
    QCOMPARE(p.Text1(9)->text(), QStringLiteral("CAPITAL"));
    QCOMPARE(p.Text1(10)->text(), QString());
    p.Text1(10)->setText(QStringLiteral("4444-5555"));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(A(), QStringLiteral("Empresas")), 1);
    // The save rewrites the existing row, taking the legal name from M().RazonSocialActual and the
    // new phone number, without adding a second row.
    QCOMPARE(Legal("RazonSocial"), Value("NOMBRE NUEVO"));
    QCOMPARE(Legal("Telefono"), Value("4444-5555"));
}

// Form A as a user fills it: from the menu through its three pages, then back
// to see every value as typed.
void TstDomicilios::formularioDesdeElMenu() {
    FPrincipal principal;
    QStringList paginas;
    QStringList avisos; // messages nobody expected
    // Replaces how each dialog is shown: record its name, fill the page it turns out to be, press
    // its first button, collect any unexpected messages, and report Accepted, so the chain moves
    // on to the next page.
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        paginas << d.objectName();
        ui::CapturaMensajes c;
        if (auto* a1 = qobject_cast<FA1*>(&d)) {
            a1->Check(0)->setMarcada(0, true);
            a1->IntText1(0)->setText(QStringLiteral("15"));
            a1->IntText1(1)->setText(QStringLiteral("1511"));
            PaginaRegistro::FijaTexto(a1->Text1Control(2), QStringLiteral("FRIGORIFICO"));
            a1->Text1(6)->setText(QStringLiteral("R-1"));
            a1->DateText1(0)->setText(QStringLiteral("05/03/2001"));
            a1->Check(7)->setMarcada(0, true);
            PaginaRegistro::FijaTexto(a1->Text1Control(14), QStringLiteral("HOSPITAL ZONAL"));
            a1->Command1_Click(0);
        } else if (auto* a2 = qobject_cast<FA2*>(&d)) {
            LlenaReal(*a2);
            // Box 5 is saved to CalleLI, which the second pass checks after reopening.
            a2->Text1(5)->setText(QStringLiteral("BELGRANO"));
            a2->Command1_Click(0);
        } else if (auto* a21 = qobject_cast<FA21*>(&d)) {
            LlenaLegal(*a21);
            a21->Command1_Click(0);
        }
        if (!c.ok())
            avisos << c.informe();
        return int(QDialog::Accepted);
    });
    // The first form-A menu entry should run FA1, FA2 and FA21 in that order and leave one
    // Empresas row.
    Control<QAction>(&principal, QStringLiteral("Mnu0201"))->trigger();
    QCOMPARE(paginas,
             (QStringList{QStringLiteral("FA1"), QStringLiteral("FA2"), QStringLiteral("FA21")}));
    QCOMPARE(Cuenta(A(), QStringLiteral("Empresas")), 1);

    // Back again: every value as typed; "Salir" leaves without saving.
    paginas.clear();
    ui::Cadena::FijaMuestra([&](QDialog& d) {
        paginas << d.objectName();
        // The second pass expects only FA1: a different page would make dynamic_cast throw. A
        // changed value adds a marker entry, so the comparison below fails.
        auto& a1 = dynamic_cast<FA1&>(d);
        if (a1.IntText1(0)->Text() != QStringLiteral("15") ||
            a1.Text1(6)->text() != QStringLiteral("R-1") ||
            a1.DateText1(0)->Text() != QStringLiteral("05/03/2001") ||
            !a1.Check(7)->si()->isChecked() ||
            PaginaRegistro::TextoDe(a1.Text1Control(14)) != QStringLiteral("HOSPITAL ZONAL"))
            paginas << QStringLiteral("valores distintos");
        // The second button leaves the page, and Rejected ends the chain, so the values from the
        // first pass remain in the database.
        a1.Command1_Click(1);
        return int(QDialog::Rejected);
    });
    Control<QAction>(&principal, QStringLiteral("Mnu0201"))->trigger();
    QCOMPARE(paginas, QStringList{QStringLiteral("FA1")});
    QCOMPARE(Real("CalleLI"), Value("BELGRANO"));
    QCOMPARE(Legal("Localidad"), Value("LA PLATA"));
}

// rubro and actividad are typed into FA1. abiertas lists the screens the menu should request, and
// mensajes lists the refusals expected, in order.
void TstDomicilios::entradasDelMenuSegunRubro_data() {
    QTest::addColumn<QString>("rubro");
    QTest::addColumn<QString>("actividad");
    QTest::addColumn<QStringList>("abiertas");
    QTest::addColumn<QStringList>("mensajes");
    // The two lines of a refusal are joined by a carriage return. Each non-industrial refusal is
    // this shared opening followed by the name of the form it refuses.
    const QString no = QStringLiteral(
        "EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES NO INDUSTRIAL\rPOR LO TANTO NO "
        "PUEDE INGRESAR ");
    QTest::newRow("industrial")
        << "15"
        << "1511" << QStringList{"FB1", "FC1I", "FD11", "FE11", "FF1"}
        << QStringList{QStringLiteral(
               "EL FORMULARIO GENERAL DETERMINA QUE EL ESTABLECIMIENTO ES INDUSTRIAL\rPOR LO "
               "TANTO NO PUEDE INGRESAR LA DECLARACIÓN JURADA DE NO INDUSTRIALES")};
    QTest::newRow("no industrial")
        << "0"
        << "5020" << QStringList{"FD11", "FEC1", "FF1"}
        << QStringList{no + QStringLiteral("EL FORMULARIO BASE DE CATEGORIZACIÓN"),
                       no + QStringLiteral("EL FORMULARIO DE IMPACTO AMBIENTAL"),
                       no + QStringLiteral("LA DECLARACIÓN JURADA DE INDUSTRIALES")};
}

// After form A is saved the menu lets in, or refuses, the other forms by the rubro.
void TstDomicilios::entradasDelMenuSegunRubro() {
    QFETCH(QString, rubro);
    QFETCH(QString, actividad);
    QFETCH(QStringList, abiertas);
    QFETCH(QStringList, mensajes);
    {
        // FA1 is saved with only the rubro, the activity and box 2, which are enough for it to
        // close without a message.
        FA1 p;
        QVERIFY(p.Carga());
        p.IntText1(0)->setText(rubro);
        p.IntText1(1)->setText(actividad);
        PaginaRegistro::FijaTexto(p.Text1Control(2), QStringLiteral("ALGO"));
        ui::CapturaMensajes c;
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
    }
    FPrincipal principal;
    QStringList pedidas;
    ObservaPantallas([&](const QString& n) { pedidas << n; });
    ui::CapturaMensajes c;
    // The list form of espera makes every refusal in mensajes required.
    c.espera(mensajes);
    // Six entries are triggered in a fixed order. In the industrial case five open and one is
    // refused; in the non-industrial case three open and three are refused.
    for (const char* entrada : {"Mnu0202", "Mnu0203", "Mnu0204", "Mnu0205", "Mnu020501", "Mnu0206"})
        Control<QAction>(&principal, QLatin1String(entrada))->trigger();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(pedidas, abiertas);
}

QTEST_MAIN(TstDomicilios)
#include "tst_domicilios.moc"
