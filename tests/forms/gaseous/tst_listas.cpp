// Form D's lists: the fuel shares that must add up to exactly 100, the checks
// of the equipment connected to a duct in their order, the pollutants'
// minimum / mean / maximum rules and their date, the cascade deletes of the
// parent lists (and the connections an equipment deletion keeps), number
// texts copied back from a list, the 500-number limit, and the closing pages.

#include "tests/support/Entorno.h"

#include "forms/gaseous/FD11.h"
#include "forms/gaseous/FD12.h"
#include "forms/gaseous/FD21.h"
#include "forms/gaseous/FD22.h"
#include "forms/gaseous/FD23.h"
#include "forms/gaseous/FD25.h"
#include "forms/gaseous/FD31.h"
#include "forms/gaseous/FD4.h"
#include "pages/Diseno.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::Control;
using quorvel::test::Cuenta;

namespace {

// The establishment every helper writes under unless told otherwise. The forms are expected to see
// only this establishment's rows, so a row written with another IdEst acts as noise: equipment 3
// under establishment 8 is refused as not registered.
constexpr int kEst = test::Entorno::IdEst;

// Dereferences M().BaseD without a check, so it is only called inside a case, after init has
// opened the environment.
db::Database& D() {
    return *M().BaseD;
}

// Writes equipment number n with the identification "HORNO n" and an empty Proceso. For example,
// Equipo(2) gives 'HORNO 2'. The number is the key the list shows, so a case picks it to make the
// line reachable through Selecciona.
void Equipo(int n, int idEst = kEst) {
    D().exec(
        QStringLiteral("INSERT INTO DEquipo (IdEst, Equipo, Identificacion, Descripcion, "
                       "Proceso) VALUES (?, ?, ?, ?, ?)"),
        {idEst, n, QStringLiteral("HORNO %1").arg(n), QStringLiteral("HORNO A GAS"), QString()});
}
// Only the key and the two texts are set. A case that needs the duct's numeric columns writes the
// whole row itself, as numerosCopiadosDeLaLista does.
void Conducto(int n) {
    D().exec(QStringLiteral("INSERT INTO DConducto (IdEst, Conducto, Punto, Ubicacion) VALUES "
                            "(?, ?, 'BOCA', 'TECHO')"),
             {kEst, n});
}
// Writes a bare child row for the delete tests, which only count rows per parent. For example,
// Hijo("DEquiComb", "Equipo", 2, "Renglon", 1) runs INSERT INTO DEquiComb (IdEst, Equipo, Renglon)
// with the values kEst, 2 and 1. The table and column names are pasted into the SQL text; only the
// values are bound.
void Hijo(const QString& tabla, const QString& padre, int numero, const QString& clave,
          int renglon) {
    D().exec(
        QStringLiteral("INSERT INTO %1 (IdEst, %2, %3) VALUES (?, ?, ?)").arg(tabla, padre, clave),
        {kEst, numero, renglon});
}

// Parses a comma-decimal text with the same LeeMoneda the UI uses, so seeded amounts match what a
// form would store. value() is read unchecked, so callers pass only texts the parser accepts, such
// as "1234,5".
Value Importe(const char* texto) {
    return Value(db::Currency::fromRaw(ui::LeeMoneda(QString::fromUtf8(texto)).value()));
}

// Types into the named control whatever its kind, trying QLineEdit, QPlainTextEdit, TalEdit and
// DateBox in that order. A control of any other kind, or a name that is not found (qobject_cast of
// null is null), is silently skipped. A misspelt name therefore shows only through a later failing
// check.
void Escribe(QWidget* p, const QString& nombre, const QString& texto) {
    QWidget* w = quorvel::ControlDe(p, nombre);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
    else if (auto* n = qobject_cast<tallix::TalEdit*>(w))
        n->setText(texto);
    else if (auto* f = qobject_cast<ui::DateBox*>(w))
        f->setText(texto);
}

// Selects the list line of `numero` as a click would.
bool Selecciona(EditorRenglones& p, int numero) {
    // Looks the line up by the number the list shows. A missing number returns false, so the
    // caller's QVERIFY fails instead of dereferencing null.
    QTreeWidgetItem* item = p.LV1()->buscaNumero(numero);
    if (!item)
        return false;
    // This loads the line into the boxes. Judging by the cases below, it also sets the current
    // duct or diffuse source, but not the current equipment.
    p.LV1_ItemClick(item);
    return true;
}

} // namespace

// Each private slot is a Qt Test case, and each _data slot feeds rows to the case of the same
// name. The counts the cases assert presume that every case starts from a database holding only
// what that case inserts.
class TstListas : public QObject {
    Q_OBJECT
private:
    test::Entorno entorno;

private slots:
    // A failed open stops the case here, before any helper touches D().
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    void sumaDeCombustibles_data();
    void sumaDeCombustibles();
    void porcentajeDeUnCombustible_data();
    void porcentajeDeUnCombustible();
    void equipoGrabadoAbreSusCombustibles();
    void numeroDeEquipoNoRetieneElFoco();
    void chequeosDeEquipoConectado_data();
    void chequeosDeEquipoConectado();
    void equipoConectadoModificadoConservaSuNumero();
    void valoresDeContaminante_data();
    void valoresDeContaminante();
    void fechaDeContaminante_data();
    void fechaDeContaminante();
    void eliminaEquipoConSusHijos();
    void eliminaConductoConSusHijos();
    void eliminaDifusaConSusContaminantes();
    void numerosCopiadosDeLaLista();
    void importesDeContaminanteCopiados();
    void quinientosNumerosOcupados();
    void padreFaltanteTerminaElPrograma();
    void paginasFinales();
};

// The shares of an equipment's fuels must add up to exactly 100 (or there
// must be none) before the fuel list can be left.
void TstListas::sumaDeCombustibles_data() {
    // Shares are typed with a decimal comma, as the form reads them.
    QTest::addColumn<QStringList>("porcentajes");
    QTest::addColumn<bool>("pasa");
    QTest::newRow("ninguno") << QStringList{} << true;
    QTest::newRow("uno de 100") << QStringList{"100"} << true;
    // "50" and "50,00" are mixed to show that the values are added, not the texts.
    QTest::newRow("dos de 50") << QStringList{"50", "50,00"} << true;
    // 33,33 × 3 = 99,99, which is not 100, so leaving is refused even though it is within a
    // hundredth.
    QTest::newRow("tres de 33,33") << QStringList{"33,33", "33,33", "33,33"} << false;
    // 33,33 + 33,33 + 33,34 = 100,00 exactly, so it passes.
    QTest::newRow("33,33 33,33 33,34") << QStringList{"33,33", "33,33", "33,34"} << true;
    // 60 + 40,01 = 100,01; a sum over 100 is refused just like one under it.
    QTest::newRow("de mas") << QStringList{"60", "40,01"} << false;
}

void TstListas::sumaDeCombustibles() {
    QFETCH(QStringList, porcentajes);
    QFETCH(bool, pasa);
    Equipo(1);
    Equipo(2);
    // Set before Carga: FD12 loads, and adds lines to, the fuels of the current equipment only.
    M().EquipoActual = 1;
    // Another equipment's fuels do not count.
    D().exec(QStringLiteral("INSERT INTO DEquiComb (IdEst, Equipo, Renglon, Combust, Porc) "
                            "VALUES (?, 2, 1, 'GAS', 10)"),
             {kEst});
    FD12 p;
    QVERIFY(p.Carga());
    // Expected messages are announced with espera before the action that shows them. ok() is
    // checked afterwards, with informe() as the failure text.
    ui::CapturaMensajes c;
    // Each share is valid on its own line, so no message is expected while adding. The sum is
    // judged only when leaving the list.
    for (const QString& porcentaje : porcentajes) {
        p.Agrega();
        Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("GAS NATURAL"));
        Escribe(&p, QStringLiteral("IntText1_0"), porcentaje);
        p.Grabar();
    }
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The condition keeps equipment 2's seeded line out of the count.
    QCOMPARE(Cuenta(D(), "DEquiComb", "Equipo = 1"), porcentajes.size());
    // Renglon 1 is the first line added. With no shares there is no row, and the text is expected
    // to be empty.
    QCOMPARE(D().scalar("SELECT Combust FROM DEquiComb WHERE Equipo = 1 AND Renglon = 1").toText(),
             porcentajes.isEmpty() ? QString() : QStringLiteral("GAS NATURAL"));
    if (!pasa)
        c.espera("LA SUMA DE LOS PORCENTAJES NO ES EL 100%");
    // Leaving the fuel list is where the 100% rule is checked. On success the form closes and its
    // next page is an FD13.
    p.Command2_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p.cerrada(), pasa);
    if (pasa)
        QVERIFY(dynamic_cast<FD13*>(p.creaSiguiente().get()));
}

void TstListas::porcentajeDeUnCombustible_data() {
    QTest::addColumn<QString>("combustible");
    QTest::addColumn<QString>("porcentaje");
    QTest::addColumn<QString>("mensaje");
    // Three spaces count as no fuel, so the name is judged without its blanks.
    QTest::newRow("sin nombre") << "   "
                                << "50"
                                << "DEBE INGRESAR UN COMBUSTIBLE";
    QTest::newRow("cero") << "GAS"
                          << "0"
                          << "EL PORCENTAJE NO PUEDE SER 0(cero) ó NEGATIVO";
    QTest::newRow("negativo") << "GAS"
                              << "-1"
                              << "EL PORCENTAJE NO PUEDE SER 0(cero) ó NEGATIVO";
    // 100,01 is refused while the row "100" is accepted, so 100 itself is the inclusive upper
    // bound.
    QTest::newRow("100,01") << "GAS"
                            << "100,01"
                            << "EL PORCENTAJE NO PUEDE SER SUPERIOR A 100%";
    QTest::newRow("100") << "GAS"
                         << "100"
                         << "";
}

void TstListas::porcentajeDeUnCombustible() {
    QFETCH(QString, combustible);
    QFETCH(QString, porcentaje);
    QFETCH(QString, mensaje);
    Equipo(1);
    M().EquipoActual = 1;
    FD12 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Agrega();
    Escribe(&p, QStringLiteral("Text1_0"), combustible);
    Escribe(&p, QStringLiteral("IntText1_0"), porcentaje);
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A refused line is not stored and the form stays in EnAlta for correction. An accepted one
    // returns it to EnConsulta.
    QCOMPARE(Cuenta(D(), "DEquiComb"), mensaje.isEmpty() ? 1 : 0);
    QCOMPARE(p.estado(), mensaje.isEmpty() ? EditorRenglones::EnConsulta : EditorRenglones::EnAlta);
}

// Saving an equipment, new or modified, makes it the current one and opens
// its fuels.
void TstListas::equipoGrabadoAbreSusCombustibles() {
    Equipo(1);
    Equipo(2);
    FD11 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    // With equipments 1 and 2 already present, the new equipment is expected to get number 3.
    p.Agrega();
    Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("  CALDERA  "));
    Escribe(&p, QStringLiteral("Text1_2"), QStringLiteral("vapor"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Saving makes the saved equipment current; the mere opening of the form did not.
    QCOMPARE(M().EquipoActual, 3);
    // The identification is stored without the blanks typed around it.
    QCOMPARE(D().scalar("SELECT Identificacion FROM DEquipo WHERE Equipo = 3").toText(),
             QStringLiteral("CALDERA"));
    // The text typed in Text1_2 does not end up in Proceso, which stays empty.
    QCOMPARE(D().scalar("SELECT Proceso FROM DEquipo WHERE Equipo = 3").toText(), QString());
    QVERIFY(p.cerrada());
    // After a save the form closes and builds FD12. That page's header shows the current
    // equipment's identification.
    auto fd12 = p.creaSiguiente();
    QVERIFY(dynamic_cast<FD12*>(fd12.get()));
    QVERIFY(fd12->Carga());
    QCOMPARE(Control<QLabel>(fd12.get(), QStringLiteral("Label2_1"))->text(),
             QStringLiteral("CALDERA"));

    FD11 q;
    QVERIFY(q.Carga());
    QVERIFY(Selecciona(q, 2));
    QCOMPARE(M().EquipoActual, 3); // a click does not change it
    q.Modifica();
    q.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(M().EquipoActual, 2);
    QCOMPARE(Cuenta(D(), "DEquipo"), 3);
}

// The equipment's number is only shown: a click on it passes the focus on to
// the description, as Tab does; Tab and Shift+Tab run past it.
void TstListas::numeroDeEquipoNoRetieneElFoco() {
    Equipo(1);
    FD11 p;
    QVERIFY(p.Carga());
    // Qt gives focus only inside the active window, so the focus checks below need the form shown
    // and active first.
    QVERIFY(test::Activa(&p));
    QVERIFY(Selecciona(p, 1));
    p.Modifica();
    auto* identificacion = Control<QLineEdit>(&p, QStringLiteral("Text1_0"));
    auto* numero = Control<QLineEdit>(&p, QStringLiteral("Text1_1"));
    auto* descripcion = Control<QPlainTextEdit>(&p, QStringLiteral("Text1_2"));
    QCOMPARE(numero->text(), QStringLiteral("1"));
    // Modifica puts the focus on the identification.
    QVERIFY(identificacion->hasFocus());
    // A real click on the number box. The focus lands on the description and the number text is
    // left as it was.
    QTest::mouseClick(numero, Qt::LeftButton);
    QVERIFY(descripcion->hasFocus());
    QCOMPARE(numero->text(), QStringLiteral("1"));
    // Shift+Tab from the description skips the number and returns to the identification.
    QTest::keyClick(descripcion, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(identificacion->hasFocus());
    QTest::keyClick(identificacion, Qt::Key_Tab);
    QVERIFY(descripcion->hasFocus());
}

// The checks of an equipment connection, in their order; only the first that
// fails is reported.
void TstListas::chequeosDeEquipoConectado_data() {
    QTest::addColumn<QString>("equipo");
    QTest::addColumn<QString>("meses");
    QTest::addColumn<QString>("horas");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("dias");
    QTest::addColumn<QString>("sector");
    QTest::addColumn<QString>("mensaje");
    // Equipment 0, −1, 3 (another establishment's) and 501 all get this same message.
    const QString noRegistrado = QStringLiteral("EL NÚMERO DE EQUIPO NO ESTA REGISTRADO");
    QTest::newRow("equipo 0") << "0"
                              << "12"
                              << "168" << 0 << "7"
                              << "NAVE" << noRegistrado;
    QTest::newRow("equipo negativo") << "-1"
                                     << "12"
                                     << "168" << 0 << "7"
                                     << "NAVE" << noRegistrado;
    QTest::newRow("equipo borrado") << "3"
                                    << "12"
                                    << "168" << 0 << "7"
                                    << "NAVE" << noRegistrado;
    QTest::newRow("equipo 501") << "501"
                                << "12"
                                << "168" << 0 << "7"
                                << "NAVE" << noRegistrado;
    // Equipment 2 is already on duct 1, and every other field is wrong as well. Only the duplicate
    // message is expected, so that check runs before the time checks.
    QTest::newRow("ya conectado, todo mal")
        << "2"
        << "0"
        << "0" << -1 << "0"
        << ""
        << "EL EQUIPO YA INTEGRA LA LISTA, NO LO PUEDE AGREGAR COMO NUEVO";
    // Equipment 1 passes, so the month check is the first to fail.
    QTest::newRow("meses 0") << "1"
                             << "0"
                             << "0" << -1 << "0"
                             << ""
                             << "EL TIEMPO REAL DE FUNCIONAMIENTO MES / AÑO ES INCORRECTO";
    // 12,1 is refused while 12 passes in "limites", so 12 is the inclusive upper bound.
    QTest::newRow("meses 12,1") << "1"
                                << "12,1"
                                << "168" << 0 << "7"
                                << "NAVE"
                                << "EL TIEMPO REAL DE FUNCIONAMIENTO MES / AÑO ES INCORRECTO";
    // 169 is refused and 168 passes, so 168 is the highest accepted value.
    QTest::newRow("horas 169") << "1"
                               << "12"
                               << "169" << 0 << "7"
                               << "NAVE"
                               << "EL TIEMPO REAL DE FUNCIONAMIENTO HORAS / SEMANA ES INCORRECTO";
    QTest::newRow("horas 0") << "1"
                             << "12"
                             << "0" << -1 << "0"
                             << ""
                             << "EL TIEMPO REAL DE FUNCIONAMIENTO HORAS / SEMANA ES INCORRECTO";
    // Index −1 leaves the combo with no item chosen.
    QTest::newRow("sin tipo") << "1"
                              << "12"
                              << "168" << -1 << "0"
                              << ""
                              << "DEBE INGRESAR EL TIPO DE FUNCIONAMIENTO";
    // With a type chosen, 7,1 days is refused and 7 is accepted.
    QTest::newRow("dias 7,1") << "1"
                              << "12"
                              << "168" << 1 << "7,1"
                              << ""
                              << "LA FRECUENCIA DIAS POR SEMANA ES INCORRECTO";
    QTest::newRow("sin sector") << "1"
                                << "12"
                                << "168" << 1 << "7"
                                << "  "
                                << "DEBE INGRESAR EL SECTOR DE LA PLANTA";
    // Every value sits at its upper bound. The sector's surrounding blanks are dropped when it is
    // stored.
    QTest::newRow("limites") << "1"
                             << "12"
                             << "168" << 1 << "7"
                             << " NAVE 2 "
                             << "";
}

void TstListas::chequeosDeEquipoConectado() {
    QFETCH(QString, equipo);
    QFETCH(QString, meses);
    QFETCH(QString, horas);
    QFETCH(int, tipo);
    QFETCH(QString, dias);
    QFETCH(QString, sector);
    QFETCH(QString, mensaje);
    Equipo(1);
    Equipo(2);
    Equipo(3, 8); // another establishment's
    Conducto(1);
    Conducto(2);
    Hijo("DCondEquipo", "Conducto", 1, "Equipo", 2);
    M().ConductoActual = 1;
    FD22 p;
    QVERIFY(p.Carga());
    // The current duct's number is shown with three digits: 1 becomes "001".
    QCOMPARE(Control<QLabel>(&p, QStringLiteral("Label2_0"))->text(), QStringLiteral("001"));
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p.Agrega();
    Escribe(&p, QStringLiteral("IntText1_0"), equipo);
    Escribe(&p, QStringLiteral("IntText1_1"), meses);
    Escribe(&p, QStringLiteral("IntText1_2"), horas);
    Control<QComboBox>(&p, QStringLiteral("Combo1"))->setCurrentIndex(tipo);
    Escribe(&p, QStringLiteral("IntText1_3"), dias);
    Escribe(&p, QStringLiteral("Text1_0"), sector);
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Duct 1 already has one connection, so a refusal leaves 1 row and an acceptance makes 2.
    QCOMPARE(Cuenta(D(), "DCondEquipo"), mensaje.isEmpty() ? 2 : 1);
    if (mensaje.isEmpty()) {
        QVERIFY(!p.cerrada());
        QCOMPARE(p.estado(), EditorRenglones::EnConsulta);
        // Combo index 1 is stored as the text DISCONTINUO.
        QCOMPARE(D().scalar("SELECT Tipo FROM DCondEquipo WHERE Equipo = 1").toText(),
                 QStringLiteral("DISCONTINUO"));
        QCOMPARE(D().scalar("SELECT Sector FROM DCondEquipo WHERE Equipo = 1").toText(),
                 QStringLiteral("NAVE 2"));
        // The month text "12" is stored as the Currency 12.
        QCOMPARE(D().scalar("SELECT FuncMesAño FROM DCondEquipo WHERE Equipo = 1").toCurrency(),
                 db::Currency::fromUnits(12));
        // Once equipment 1 is on the list, NroUsado(1) is expected to return 1.
        QCOMPARE(p.NroUsado(1), qint16(1));
    }
}

// Modifica never changes a connection's equipment number; the line moves to
// the end of the list. The same equipment may hang on another duct.
void TstListas::equipoConectadoModificadoConservaSuNumero() {
    Equipo(1);
    Equipo(2);
    Conducto(1);
    Conducto(2);
    // The values go in by position, in the table's column order. The first amount is the one that
    // comes back in IntText1_1 as "6,0".
    for (int equipo : {1, 2})
        D().exec(QStringLiteral("INSERT INTO DCondEquipo VALUES (?, 1, ?, ?, ?, 'CONTINUO', ?, "
                                "'NAVE')"),
                 {kEst, equipo, Importe("6"), Importe("40"), Importe("5")});
    M().ConductoActual = 1;
    FD22 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 1));
    auto* equipo = Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_0"));
    QCOMPARE(equipo->Text(), QStringLiteral("1"));
    QCOMPARE(Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_1"))->Text(),
             QStringLiteral("6,0"));
    QCOMPARE(Control<QComboBox>(&p, QStringLiteral("Combo1"))->currentText(),
             QStringLiteral("CONTINUO"));
    p.Modifica();
    // Only the hours change; the equipment box keeps 1.
    Escribe(&p, QStringLiteral("IntText1_2"), QStringLiteral("48"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(D().scalar("SELECT FuncHoraSem FROM DCondEquipo WHERE Conducto = 1 AND Equipo = 1")
                 .toCurrency(),
             db::Currency::fromUnits(48));
    // After the save, the modified line is expected last in the list.
    QCOMPARE(p.LV1()->item(p.LV1()->topLevelItemCount() - 1)->text(0), QStringLiteral("001"));

    // Equipment 1 is accepted on duct 2 although it already hangs on duct 1, so the duplicate
    // check looks only at the current duct. Values of 1 pass every range check.
    M().ConductoActual = 2;
    FD22 q;
    QVERIFY(q.Carga());
    q.Agrega();
    Escribe(&q, QStringLiteral("IntText1_0"), QStringLiteral("1"));
    Escribe(&q, QStringLiteral("IntText1_1"), QStringLiteral("1"));
    Escribe(&q, QStringLiteral("IntText1_2"), QStringLiteral("1"));
    Control<QComboBox>(&q, QStringLiteral("Combo1"))->setCurrentIndex(0);
    Escribe(&q, QStringLiteral("IntText1_3"), QStringLiteral("1"));
    Escribe(&q, QStringLiteral("Text1_0"), QStringLiteral("PATIO"));
    q.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(D(), "DCondEquipo", "Equipo = 1"), 2);
}

// Minimum <= C (at 0º, 1 atm) <= maximum and minimum <= mean <= maximum, a
// minimum, mean or maximum of 0 being a value not given.
void TstListas::valoresDeContaminante_data() {
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("medio");
    QTest::addColumn<QString>("minimo");
    QTest::addColumn<QString>("maximo");
    QTest::addColumn<QString>("mensaje");
    const QString min = QStringLiteral(
        "EL VALOR MÍNIMO ES MAYOR QUE EL VALOR DE CONCENTRACIÓN EN CHIMENEA (a 0º, 1 atm)");
    const QString max = QStringLiteral(
        "EL VALOR MÁXIMO ES MENOR QUE EL VALOR DE CONCENTRACIÓN EN CHIMENEA (a 0º, 1 atm)");
    // With min, mean and max all 0, any concentration passes, here 99.
    QTest::newRow("nada dado") << "99"
                               << "0"
                               << "0"
                               << "0"
                               << "";
    QTest::newRow("min 5, C 4") << "4"
                                << "0"
                                << "5"
                                << "0" << min;
    QTest::newRow("min 5, C 5") << "5"
                                << "0"
                                << "5"
                                << "0"
                                << "";
    // A concentration of 0 is still compared and refused. The 0-means-not-given rule covers only
    // the minimum, mean and maximum.
    QTest::newRow("min 5, C 0") << "0"
                                << "0"
                                << "5"
                                << "0" << min;
    QTest::newRow("max 10, C 12") << "12"
                                  << "0"
                                  << "0"
                                  << "10" << max;
    QTest::newRow("max 10, C 10") << "10"
                                  << "0"
                                  << "0"
                                  << "10"
                                  << "";
    QTest::newRow("min 5, C 6, medio 3") << "6"
                                         << "3"
                                         << "5"
                                         << "0"
                                         << "EL VALOR MEDIO ES MENOR QUE EL VALOR MÍNIMO";
    // A mean of 0 is skipped even though it is below the minimum of 5.
    QTest::newRow("min 5, C 6, medio 0") << "6"
                                         << "0"
                                         << "5"
                                         << "0"
                                         << "";
    // The minimum check comes first, so only its message is expected. A minimum above the maximum
    // gets no message of its own.
    QTest::newRow("min 5, C 4, max 3") << "4"
                                       << "0"
                                       << "5"
                                       << "3" << min;
    QTest::newRow("max 10, C 8, medio 12") << "8"
                                           << "12"
                                           << "0"
                                           << "10"
                                           << "EL VALOR MEDIO ES MAYOR QUE EL VALOR MÁXIMO";
    // Equal values pass, so every comparison includes its bound.
    QTest::newRow("todos iguales") << "7"
                                   << "7"
                                   << "7"
                                   << "7"
                                   << "";
    // −3 ≤ −2 ≤ −1 is accepted, so only an exact 0 counts as not given.
    QTest::newRow("negativos") << "-2"
                               << "-2"
                               << "-3"
                               << "-1"
                               << "";
}

void TstListas::valoresDeContaminante() {
    QFETCH(QString, c);
    QFETCH(QString, medio);
    QFETCH(QString, minimo);
    QFETCH(QString, maximo);
    QFETCH(QString, mensaje);
    Conducto(1);
    M().ConductoActual = 1;
    FD25 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes cap;
    if (!mensaje.isEmpty())
        cap.espera(mensaje);
    p.Agrega();
    // A new line starts with today's date in the date box.
    QCOMPARE(p.DateText1()->Fecha(), std::optional<QDate>(QDate::currentDate()));
    Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("co2"));
    Escribe(&p, QStringLiteral("IntText1_2"), c);
    Escribe(&p, QStringLiteral("IntText1_3"), medio);
    Escribe(&p, QStringLiteral("IntText1_4"), minimo);
    Escribe(&p, QStringLiteral("IntText1_5"), maximo);
    p.Grabar();
    QVERIFY2(cap.ok(), qPrintable(cap.informe()));
    QCOMPARE(Cuenta(D(), "DContamina"), mensaje.isEmpty() ? 1 : 0);
}

// The owner's rule: an empty or impossible date is refused; nothing is
// stored with a made-up date.
void TstListas::fechaDeContaminante_data() {
    QTest::addColumn<QString>("fecha");
    QTest::addColumn<bool>("pasa");
    QTest::newRow("vacia") << "" << false;
    // 31 February does not exist and is refused rather than rolled over into March.
    QTest::newRow("imposible") << "31/02/2020" << false;
    // A leap-day date is accepted and is listed back exactly as typed, in column 5.
    QTest::newRow("29/02/2000") << "29/02/2000" << true;
}

void TstListas::fechaDeContaminante() {
    QFETCH(QString, fecha);
    QFETCH(bool, pasa);
    Conducto(1);
    M().ConductoActual = 1;
    FD25 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    if (!pasa)
        c.espera("LA FECHA ES INCORRECTA");
    p.Agrega();
    Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("CO"));
    p.DateText1()->setText(fecha);
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(D(), "DContamina"), pasa ? 1 : 0);
    if (pasa) {
        FD25 q;
        QVERIFY(q.Carga());
        QCOMPARE(q.LV1()->item(0)->text(5), fecha);
    }
}

// Deleting an equipment takes its fuels and raw materials (no other
// equipment's) and leaves the ducts' connections to it.
void TstListas::eliminaEquipoConSusHijos() {
    Equipo(1);
    Equipo(2);
    Conducto(1);
    for (int equipo : {1, 2}) {
        Hijo("DEquiComb", "Equipo", equipo, "Renglon", 1);
        Hijo("DEquiComb", "Equipo", equipo, "Renglon", 2);
        Hijo("DEquiMatPrima", "Equipo", equipo, "Renglon", 1);
    }
    // The duct's connection to equipment 2 is expected to survive its deletion.
    Hijo("DCondEquipo", "Conducto", 1, "Equipo", 2);
    FD11 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 2));
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(D(), "DEquipo"), 1);
    QCOMPARE(Cuenta(D(), "DEquiComb", "Equipo = 2"), 0);
    QCOMPARE(Cuenta(D(), "DEquiMatPrima", "Equipo = 2"), 0);
    // Equipment 1's children are untouched: the delete is limited to the selected equipment.
    QCOMPARE(Cuenta(D(), "DEquiComb", "Equipo = 1"), 2);
    QCOMPARE(Cuenta(D(), "DEquiMatPrima", "Equipo = 1"), 1);
    QCOMPARE(Cuenta(D(), "DCondEquipo", "Equipo = 2"), 1);
    // Its number is free again, and the new equipment starts without fuels.
    p.Agrega();
    Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("SECADOR"));
    Escribe(&p, QStringLiteral("Text1_2"), QStringLiteral("SECADO"));
    p.Grabar();
    // 1 is taken and 2 is now free, so the new equipment gets 2.
    QCOMPARE(M().EquipoActual, 2);
    QCOMPARE(Cuenta(D(), "DEquiComb", "Equipo = 2"), 0);
}

void TstListas::eliminaConductoConSusHijos() {
    Equipo(1);
    Conducto(1);
    Conducto(2);
    for (int conducto : {1, 2}) {
        Hijo("DCondEquipo", "Conducto", conducto, "Equipo", 1);
        Hijo("DSensores", "Conducto", conducto, "Renglon", 1);
        Hijo("DTratamiento", "Conducto", conducto, "Renglon", 1);
        Hijo("DContamina", "Conducto", conducto, "Renglon", 1);
        Hijo("DContamina", "Conducto", conducto, "Renglon", 2);
    }
    // Set to 2 so the check after the click shows that the click moved it to 1.
    M().ConductoActual = 2;
    FD21 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 1));
    QCOMPARE(M().ConductoActual, 1);
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(D(), "DConducto"), 1);
    // Each of the four child tables loses only duct 1's rows, while duct 2's remain.
    for (const char* tabla : {"DCondEquipo", "DSensores", "DTratamiento", "DContamina"}) {
        QCOMPARE(Cuenta(D(), tabla, "Conducto = 1"), 0);
        QVERIFY(Cuenta(D(), tabla, "Conducto = 2") > 0);
    }
    // Deleting a duct leaves the equipment itself in place.
    QCOMPARE(Cuenta(D(), "DEquipo"), 1);
    // After duct 1 is deleted, NroUsado(1) is expected to return 0.
    QCOMPARE(p.NroUsado(1), qint16(0));
}

void TstListas::eliminaDifusaConSusContaminantes() {
    for (int difusa : {1, 2}) {
        // The values go in by position.
        D().exec(QStringLiteral("INSERT INTO DDifusas VALUES (?, ?, 'PINTURA')"), {kEst, difusa});
        Hijo("DEmisiones", "Difusa", difusa, "Renglon", 1);
        Hijo("DEmisiones", "Difusa", difusa, "Renglon", 2);
    }
    FD31 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 1));
    // A click on a diffuse source makes it the current one.
    QCOMPARE(M().DifusaActual, 1);
    p.Elimina();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(D(), "DDifusas"), 1);
    QCOMPARE(Cuenta(D(), "DEmisiones", "Difusa = 1"), 0);
    QCOMPARE(Cuenta(D(), "DEmisiones", "Difusa = 2"), 2);
}

// A duct's numbers are listed with thousands grouped; a clicked line puts
// them back into the boxes at their value, and a save without changes
// stores exactly what was stored.
void TstListas::numerosCopiadosDeLaLista() {
    // The five amounts go in by position. They include a four-decimal value and a value in the
    // millions.
    D().exec(QStringLiteral("INSERT INTO DConducto VALUES (?, 1, ?, ?, ?, ?, ?, 'BOCA', 'TECHO')"),
             {kEst, Importe("1234,5678"), Importe("12345,67"), Importe("0,5"), Importe("1273,1"),
              Importe("1234567,89")});
    // Joins the five stored columns into one text, so any change in the stored form after a save
    // shows as a difference.
    const auto valores = [] {
        return D()
            .scalar("SELECT Seccion || '|' || Altura || '|' || Diametro || '|' || "
                    "temperatura || '|' || Velocidad FROM DConducto")
            .toText();
    };
    const QString antes = valores();
    FD21 p;
    QVERIFY(p.Carga());
    QTreeWidgetItem* linea = p.LV1()->item(0);
    // The list groups thousands with a dot and keeps the stored decimals, so 1234,5678 appears as
    // 1.234,5678.
    QCOMPARE(linea->text(1), QStringLiteral("1.234,5678"));
    QCOMPARE(linea->text(2), QStringLiteral("12.345,67"));
    QCOMPARE(linea->text(5), QStringLiteral("1.234.567,89"));
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 1));
    // The box gets the ungrouped text, which the save parses back to the same amount.
    QCOMPARE(Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_0"))->Text(),
             QStringLiteral("1234,5678"));
    QCOMPARE(Control<tallix::TalEdit>(&p, QStringLiteral("IntText1_4"))->Text(),
             QStringLiteral("1234567,89"));
    p.Modifica();
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(valores(), antes);
    // Saving keeps duct 1 current, and the next page is the duct's connections form.
    QCOMPARE(M().ConductoActual, 1);
    QVERIFY(dynamic_cast<FD22*>(p.creaSiguiente().get()));
}

void TstListas::importesDeContaminanteCopiados() {
    Conducto(1);
    // The values go in by position, including the date 15/03/2024.
    D().exec(QStringLiteral("INSERT INTO DContamina VALUES (?, 1, 1, 'NOX', ?, ?, ?, ?, ?, ?, ?)"),
             {kEst, Importe("1234,5"), Importe("2"), Importe("3"), Value::fecha(QDate(2024, 3, 15)),
              Importe("2"), Importe("1"), Importe("3000,25")});
    M().ConductoActual = 1;
    FD25 p;
    QVERIFY(p.Carga());
    // Two decimals with grouping: 1234,5 is listed as 1.234,50.
    QCOMPARE(p.LV1()->item(0)->text(2), QStringLiteral("1.234,50"));
    QCOMPARE(p.LV1()->item(0)->text(5), QStringLiteral("15/03/2024"));
    ui::CapturaMensajes c;
    QVERIFY(Selecciona(p, 1));
    p.Modifica();
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // A save without changes keeps the stored amounts exactly.
    QCOMPARE(D().scalar("SELECT ConcTS FROM DContamina").toCurrency(),
             Importe("1234,5").toCurrency());
    QCOMPARE(D().scalar("SELECT VMaximo FROM DContamina").toCurrency(),
             Importe("3000,25").toCurrency());
    QCOMPARE(p.LV1()->item(0)->text(2), QStringLiteral("1234,50"));
}

// With numbers 1 to 500 all in use a new row is refused with a message and
// nothing is overwritten.
void TstListas::quinientosNumerosOcupados() {
    {
        // The 500 inserts run in one transaction, committed before the form loads, so FD11 sees
        // all of them.
        db::Transaction t(D());
        for (int n = 1; n <= 500; ++n)
            Equipo(n);
        t.commit();
    }
    FD11 p;
    QVERIFY(p.Carga());
    ui::CapturaMensajes c;
    // Numbers 1 to 500 are all used, so no free number is left for a new equipment.
    c.espera("NO SE PUEDEN INGRESAR MAS DE 500 EQUIPOS");
    p.Agrega();
    Escribe(&p, QStringLiteral("Text1_0"), QStringLiteral("OTRO"));
    Escribe(&p, QStringLiteral("Text1_2"), QStringLiteral("OTRO"));
    p.Grabar();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The form stays open after the refusal.
    QVERIFY(!p.cerrada());
    QCOMPARE(Cuenta(D(), "DEquipo"), 500);
    QCOMPARE(Cuenta(D(), "DEquipo", "Identificacion = 'OTRO'"), 0);
}

void TstListas::padreFaltanteTerminaElPrograma() {
    // No equipment, duct or diffuse source 4 exists in the database.
    M().EquipoActual = 4;
    M().ConductoActual = 4;
    M().DifusaActual = 4;
    ui::CapturaMensajes c;
    // All three terminations are announced before any page loads. Each page's Carga is then
    // expected to fail on its missing parent.
    c.esperaTerminacion("ERROR LECTURA EQUIPO");
    c.esperaTerminacion("ERROR LECTURA CONDUCTO");
    c.esperaTerminacion("ERROR LECTURA DIFUSA");
    FD13 equipo;
    QVERIFY(!equipo.Carga());
    FD24 conducto;
    QVERIFY(!conducto.Carga());
    FD32 difusa;
    QVERIFY(!difusa.Carga());
    QVERIFY2(c.ok(), qPrintable(c.informe()));
}

// D-4 to D-6 walked without typing: rows with one blank, Pelnor 0, no dates;
// D-6 refuses an unanswered 6.1.
void TstListas::paginasFinales() {
    ui::CapturaMensajes c;
    FD4 d4;
    QVERIFY(d4.Carga());
    // Text made only of spaces is saved as a single blank.
    d4.Text1()->setPlainText(QStringLiteral("   "));
    d4.Command1_Click(1);
    QVERIFY(dynamic_cast<FD5*>(d4.creaSiguiente().get()));
    QCOMPARE(D().scalar("SELECT Detalle FROM DCambios WHERE IdEst = ?", {kEst}).toText(),
             QStringLiteral(" "));

    FD6 d6;
    QVERIFY(d6.Carga());
    // FD6 opens with No checked for 6.1.
    QVERIFY(d6.Check1()->no()->isChecked());
    // Clears the answer to 6.1, so saving is refused and nothing reaches DPlan.
    d6.Check1()->setMarcada(1, false);
    c.espera("DEBE INDICAR EÑ PUNTO 6.1 SI o NO");
    d6.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!d6.cerrada());
    QCOMPARE(Cuenta(D(), "DPlan"), 0);
    // Once 6.1 is answered, the page closes and has no next page.
    d6.Check1()->setMarcada(1, true);
    d6.Command1_Click(1);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(d6.cerrada());
    QVERIFY(!d6.tieneSiguiente());
    // Without any typing, Pelnor is stored as 0, its date as null and Otra as a single blank.
    QCOMPARE(D().scalar("SELECT Pelnor FROM DPlan").toLong(), 0);
    QVERIFY(D().scalar("SELECT FechaPelnor FROM DPlan").isNull());
    QCOMPARE(D().scalar("SELECT Otra FROM DPlan").toText(), QStringLiteral(" "));

    // Reopening shows the saved state: an empty date and No checked.
    FD6 otra;
    QVERIFY(otra.Carga());
    QVERIFY(otra.DateText1(0)->vacia());
    QVERIFY(otra.Check1()->no()->isChecked());
}

// Supplies main(), which builds the application the widgets need and runs every slot of TstListas.
QTEST_MAIN(TstListas)
#include "tst_listas.moc"
