// The pressure-vessel declaration, driven as a user does: vessels chosen from
// the master list and copied exactly into FDeclaracion whatever the list shows,
// a vessel declared twice refused, declared vessels deleted, read errors, the
// display-only fields and sorting.

#include "tests/forms/pressure/Usuario.h"
#include "tests/support/Entorno.h"

#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF2.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace quorvel;
using quorvel::db::Value;
using quorvel::test::ClickEncabezado;
using quorvel::test::ClickLinea;
using quorvel::test::ColumnaDe;
using quorvel::test::Cuenta;
using quorvel::test::F;
using quorvel::test::InsertaAparato;
using quorvel::test::Numeros;

// Registers Value as a Qt meta-type so that it, and the Fila hash of Values built on it, can
// travel through QTest data columns (addColumn, newRow and QFETCH).
Q_DECLARE_METATYPE(quorvel::db::Value)

namespace {

using Fila = QHash<QString, Value>;

// The establishment the test environment opens; rows written with IdEst 8 belong to another
// establishment and must never show in either list.
constexpr int kEst = test::Entorno::IdEst;
const QString kMaestro = QStringLiteral("FAparatos");
const QString kDeclaracion = QStringLiteral("FDeclaracion");

// The columns compared one by one between the master row and its declared copy. Estado and
// TipoMovi carry the state under different names, so they are left out here and checked apart.
const char* const kColumnas[] = {"Denominacion", "Identificacion", "Volumen",     "Calef",
                                 "Presion",      "Registro",       "Vencimiento", "Expediente"};

} // namespace

// Each slot runs with a fresh environment from init. In cleanup the form is destroyed before the
// environment closes its bases.
class TstFF2 : public QObject {
    Q_OBJECT
    test::Entorno entorno;
    std::unique_ptr<FF2> p;

    // A new FF2 replaces any earlier one. Carga must succeed before Activa puts the form on
    // screen.
    void Abre() {
        p = std::make_unique<FF2>();
        QVERIFY(p->Carga());
        QVERIFY(test::Activa(p.get()));
    }
    // test::Pulsa does not click a hidden button and returns false, so a hidden button fails here
    // with its text.
    void Pulsa(QPushButton* b) { QVERIFY2(test::Pulsa(b), qPrintable(b->text())); }
    // Agrega, then a click on the master line of `numero`.
    void Elige(int numero) {
        // Command1(0) is Agrega, which opens the master list LV2 for choosing.
        Pulsa(p->Command1(0));
        QVERIFY(p->LV2()->isVisible());
        // The line is found from `numero`, not by position, so the order of LV2 does not matter to
        // callers.
        QTreeWidgetItem* linea = p->LV2()->buscaNumero(numero);
        QVERIFY(linea);
        ClickLinea(p->LV2(), linea);
    }

private slots:
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() {
        p.reset();
        entorno.cierra();
    }

    void carga();
    void copiaExacta_data();
    void copiaExacta();
    void copiaQueFalla_data();
    void copiaQueFalla();
    void yaDeclarado();
    void eligePorTeclado_data();
    void eligePorTeclado();
    void maestroIlegible();
    void sinMaestro();
    void eliminaYVuelveAElegir();
    void declaradoIlegible();
    void camposSoloLectura();
    void ordenSoloDeLaDeclaracion_data();
    void ordenSoloDeLaDeclaracion();
    void terminar();
};

// Every master vessel in the hidden master list, whatever its state; the
// declared ones in the declaration list.
void TstFF2::carga() {
    // Two master vessels of kEst, one in state 1, and one of establishment 8 that must stay out of
    // the master list.
    InsertaAparato(kMaestro, kEst, 1);
    InsertaAparato(kMaestro, kEst, 2, {{"Estado", 1}});
    InsertaAparato(kMaestro, 8, 3);
    // A declared vessel with TipoMovi 1; the declaration list must show it as "BAJA".
    InsertaAparato(kDeclaracion, kEst, 2, {{"TipoMovi", 1}});
    Abre();
    QCOMPARE(Numeros(p->LV2()), (QStringList{"001", "002"}));
    QCOMPARE(p->LV2()->filas().value(1).last(), QStringLiteral("BAJA"));
    QCOMPARE(Numeros(p->LV1()), QStringList{"002"});
    QCOMPARE(p->LV1()->filas().value(0).last(), QStringLiteral("BAJA"));
    // At opening only the declaration list and the first Command2 button are on screen; the master
    // list and the fields stay hidden until Agrega.
    QVERIFY(p->LV1()->isVisible());
    QVERIFY(!p->LV2()->isVisible());
    QVERIFY(p->Command2(0)->isVisible());
    QVERIFY(!p->Command2(1)->isVisible());
    QVERIFY(!p->area().Text1[0]->isVisible());
    QVERIFY(p->LblExplica()->isVisible());
    QCOMPARE(p->Label3()->text(), QStringLiteral("DECLARACIÓN JURADA"));
}

// The master list by keyboard: the arrow keys, Home and End move through it
// without taking a vessel; Space or Enter takes the highlighted one, the one
// standing highlighted as the list opens and the only one too.
void TstFF2::eligePorTeclado_data() {
    QTest::addColumn<int>("aparatos");
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<int>("elegido");
    QTest::newRow("uno, Space") << 1 << QList<int>{Qt::Key_Space} << 1;
    QTest::newRow("uno, Enter") << 1 << QList<int>{Qt::Key_Return} << 1;
    // Key_Enter (the keypad key) must take the vessel just as Key_Return does, after moves that
    // end on the same single line.
    QTest::newRow("uno, Down Home Enter")
        << 1 << QList<int>{Qt::Key_Down, Qt::Key_Home, Qt::Key_Enter} << 1;
    // With three vessels and no moves, the line highlighted when the list opens, vessel 1, is the
    // one taken.
    QTest::newRow("tres, el resaltado al abrir") << 3 << QList<int>{Qt::Key_Return} << 1;
    QTest::newRow("tres, Down Down Up Space")
        << 3 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Space} << 2;
    QTest::newRow("tres, End Enter") << 3 << QList<int>{Qt::Key_End, Qt::Key_Return} << 3;
}

void TstFF2::eligePorTeclado() {
    QFETCH(int, aparatos);
    QFETCH(QList<int>, teclas);
    QFETCH(int, elegido);
    for (int n = 1; n <= aparatos; ++n)
        InsertaAparato(kMaestro, kEst, n);
    Abre();
    ui::CapturaMensajes c;
    Pulsa(p->Command1(0));
    QCOMPARE(QApplication::focusWidget(), p->LV2());
    // Every key but the last must leave the master list open and focused. Only the last key takes
    // a vessel.
    for (qsizetype i = 0; i + 1 < teclas.size(); ++i) {
        QTest::keyClick(p->LV2(), Qt::Key(teclas[i]));
        QVERIFY2(p->LV2()->isVisible(), qPrintable(QString::number(i)));
        QCOMPARE(QApplication::focusWidget(), p->LV2());
    }
    QTest::keyClick(p->LV2(), Qt::Key(teclas.last()));
    // Choosing by keyboard must raise no message at all, not just none that was expected.
    QVERIFY2(c.ok() && c.mensajes().isEmpty(), qPrintable(c.textos().join(u'|')));
    QVERIFY(!p->LV2()->isVisible());
    // The number is padded to four digits, e.g. 2 gives "0002".
    QCOMPARE(p->area().Label2->text(), QStringLiteral("%1").arg(elegido, 4, 10, QLatin1Char('0')));
    QCOMPARE(QApplication::focusWidget(), p->Command1(3));
    Pulsa(p->Command1(3));
    QCOMPARE(Cuenta(F(), kDeclaracion), 1);
    QCOMPARE(ColumnaDe(kDeclaracion, elegido, QStringLiteral("Denominacion")).toText(),
             QStringLiteral("CALDERA %1").arg(elegido));
}

// The master list shows the amounts grouped ("1.234.567,89", "12.345"); the
// declared copy holds exactly the master's values.
void TstFF2::copiaExacta_data() {
    QTest::addColumn<Fila>("maestro");
    QTest::addColumn<QString>("estado");
    // Raw amounts are in ten-thousandths: 12345678900 is 1234567,89, 25000 is 2,50 and 85000 is
    // 8,50.
    QTest::newRow("volumen 1234567,89, registro 12345")
        << Fila{{"Volumen", db::Currency::fromRaw(12345678900)},
                {"Calef", db::Currency::fromRaw(25000)},
                {"Presion", db::Currency::fromRaw(85000)},
                {"Registro", 12345},
                {"Vencimiento", Value::fecha(QDate(2027, 3, 31))},
                {"Expediente", "2001-123456/2002-01"}}
        << "ALTA";
    // Raw 9999999999900 is 999999999,99 in Sup.Calef., with Volumen at 0, so the copy passes the
    // "volume or heating" check on Calef alone.
    QTest::newRow("millones en Sup.Calef., registro 1.000.000")
        << Fila{{"Volumen", db::Currency::fromRaw(0)},
                {"Calef", db::Currency::fromRaw(9999999999900)},
                {"Registro", 1000000}}
        << "ALTA";
    // A date of day 0 and an empty file number stand for "none". Estado 1 makes the combo read
    // "Baja".
    QTest::newRow("presión negativa, de baja, sin fecha ni expediente")
        << Fila{{"Presion", db::Currency::fromRaw(-35000)},
                {"Estado", 1},
                {"Vencimiento", Value::fecha(0.0)},
                {"Expediente", ""}}
        << "BAJA";
}

void TstFF2::copiaExacta() {
    QFETCH(Fila, maestro);
    QFETCH(QString, estado);
    InsertaAparato(kMaestro, kEst, 7, maestro);
    Abre();
    Pulsa(p->Command1(0));
    // While choosing, the title names the master file, and the declaration list and Grabar are
    // hidden.
    QCOMPARE(p->Label3()->text(), QStringLiteral("Maestro de APARATOS"));
    QVERIFY(!p->LV1()->isVisible());
    QVERIFY(!p->Command2(0)->isVisible());
    QVERIFY(!p->Command1(3)->isVisible());
    QCOMPARE(QApplication::focusWidget(), p->LV2());
    // Only vessel 7 is in the master, so the first line is the one taken.
    ClickLinea(p->LV2(), p->LV2()->item(0));
    AreaAparato& a = p->area();
    QVERIFY(a.Text1[0]->isVisible());
    QVERIFY(p->LV1()->isVisible());
    QVERIFY(!p->LV2()->isVisible());
    QCOMPARE(p->Label3()->text(), QStringLiteral("Declaración Jurada"));
    QCOMPARE(a.Label2->text(), QStringLiteral("0007"));
    QCOMPARE(QApplication::focusWidget(), p->Command1(3));
    // The combo holds mixed-case texts; upper-casing it matches the list's "ALTA"/"BAJA".
    QCOMPARE(a.Combo1->currentText().toUpper(), estado);
    Pulsa(p->Command1(3));

    QCOMPARE(Cuenta(F(), kDeclaracion), 1);
    for (const char* c : kColumnas) {
        const Value copia = ColumnaDe(kDeclaracion, 7, QLatin1String(c));
        const Value original = ColumnaDe(kMaestro, 7, QLatin1String(c));
        // A master date of day 0 must reach the copy as Null.
        if (qstrcmp(c, "Vencimiento") == 0 && original.toDias() == 0.0) {
            QVERIFY2(copia.isNull(), c); // no date is stored as Null
            continue;
        }
        // InsertaAparato leaves Expediente Null unless it is given, as in the second row. Such a
        // copy holds the empty text instead.
        if (qstrcmp(c, "Expediente") == 0 && original.isNull()) {
            QCOMPARE(copia, Value(QString())); // no file number: the empty text
            continue;
        }
        QVERIFY2(copia == original, qPrintable(QString::fromLatin1(c) + ": " + copia.toText() +
                                               " <> " + original.toText()));
    }
    // The state travels as TipoMovi: 1 when the vessel is "BAJA", 0 otherwise.
    QCOMPARE(ColumnaDe(kDeclaracion, 7, "TipoMovi").toLong(), estado == u"BAJA" ? 1 : 0);
    // Only the first data row has registry 12345. Its new line shows the ungrouped box texts
    // ("1234567,89", "12345"), while the master list groups them.
    if (maestro.contains("Registro") && maestro["Registro"].toLong() == 12345) {
        QCOMPARE(ColumnaDe(kDeclaracion, 7, "Volumen").toCurrency().raw(), 12345678900);
        QCOMPARE(ColumnaDe(kDeclaracion, 7, "Registro").toLong(), 12345);
        // The new line shows the boxes' texts.
        QCOMPARE(p->LV1()->filas().value(0).mid(0, 7),
                 (QStringList{"007", "CALDERA 7", "ID-7", "1234567,89", "2,50", "8,50", "12345"}));
    }
    // After Grabar the form is back to browsing, with the focus on Agrega.
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QCOMPARE(QApplication::focusWidget(), p->Command1(0));
}

// A master row that breaks the rules (written by another program) is shown
// but its copy is refused by the same checks, in the same order.
void TstFF2::copiaQueFalla_data() {
    QTest::addColumn<Fila>("maestro");
    QTest::addColumn<QString>("mensaje");
    // Two faults at once, blank name and pressure 0. The name's message is the one expected, which
    // shows the checks run in order.
    QTest::newRow("denominación en blanco") << Fila{{"Denominacion", "   "}, {"Presion", 0}}
                                            << "DEBE INGRESAR UNA DENOMINACIÓN DEL APARATO";
    QTest::newRow("identificación vacía")
        << Fila{{"Identificacion", ""}} << "DEBE INGRESAR UNA IDENTIFICACIÓN DEL APARATO";
    // Volume, heating and pressure are all 0. Only the earlier volume message is expected.
    QTest::newRow("volumen y calef. en 0") << Fila{{"Volumen", 0}, {"Calef", 0}, {"Presion", 0}}
                                           << "DEBE INGRESAR UN VALOR EN VOLUMEN O EN SUP.CALEF.";
    QTest::newRow("presión en 0") << Fila{{"Presion", 0}}
                                  << "DEBE INGRESAR UN VALOR EN PRESION DE TRABAJO";
    QTest::newRow("expediente incompleto")
        << Fila{{"Expediente", "2001-1234"}} << "EL NUMERO DE EXPEDIENTE NO ESTA COMPLETO";
    // An unknown state is not refused. It is copied as a deregistered vessel (TipoMovi 1).
    QTest::newRow("estado desconocido") << Fila{{"Estado", 5}} << "";
}

void TstFF2::copiaQueFalla() {
    QFETCH(Fila, maestro);
    QFETCH(QString, mensaje);
    InsertaAparato(kMaestro, kEst, 3, maestro);
    Abre();
    Elige(3);
    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    Pulsa(p->Command1(3));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // Any state but 0 is listed "BAJA" and copied as "Baja".
    QCOMPARE(Cuenta(F(), kDeclaracion), mensaje.isEmpty() ? 1 : 0);
    if (mensaje.isEmpty()) {
        QCOMPARE(ColumnaDe(kDeclaracion, 3, "TipoMovi").toLong(), 1);
        return;
    }
    // A refused copy keeps the form adding, with Grabar still on screen.
    QCOMPARE(p->estado(), EditorRenglones::EnAlta);
    QVERIFY(p->Command1(3)->isVisible());
}

void TstFF2::yaDeclarado() {
    test::LlenaMaestro(kEst, 8);
    InsertaAparato(kDeclaracion, kEst, 7);
    Abre();
    ui::CapturaMensajes c;
    // The number in the message has three digits, e.g. 7 gives "007".
    c.espera(QStringLiteral("ERROR, EL APARATO Nº 007 YA ESTÁ EN LA LISTA"));
    Elige(7);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // After the refusal the master list stays open; only Cancelar is offered, and nothing more is
    // written.
    QVERIFY(p->LV2()->isVisible());
    QVERIFY(!p->Command1(3)->isVisible());
    QVERIFY(p->Command1(4)->isVisible());
    QCOMPARE(Cuenta(F(), kDeclaracion), 1);
    // Another line can be chosen at once.
    ClickLinea(p->LV2(), p->LV2()->buscaNumero(8));
    Pulsa(p->Command1(3));
    QCOMPARE(Numeros(p->LV1()), (QStringList{"007", "008"}));
}

// A master row that can no longer be read ends the screen.
void TstFF2::maestroIlegible() {
    test::LlenaMaestro(kEst, 2);
    Abre();
    // The row is deleted after the form has loaded, so its line is still in the master list when
    // it is clicked.
    F().exec(QStringLiteral("DELETE FROM FAparatos WHERE IdAparato = 2"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR ARCHIVO MAESTRO DE APARATOS SOMETIDOS A PRESIÓN"));
    Elige(2);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // The read error closes the screen with no screen to follow and nothing written.
    QVERIFY(p->cerrada());
    QVERIFY(!p->tieneSiguiente());
    QCOMPARE(Cuenta(F(), kDeclaracion), 0);
}

void TstFF2::sinMaestro() {
    Abre();
    // With an empty master, Agrega still opens an empty list. Cancelar (Command1(4)) must bring
    // back the declaration view.
    Pulsa(p->Command1(0));
    QCOMPARE(p->LV2()->cuenta(), 0);
    Pulsa(p->Command1(4));
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QVERIFY(p->LV1()->isVisible());
    QVERIFY(!p->LV2()->isVisible());
    QCOMPARE(p->Label3()->text(), QStringLiteral("Declaración Jurada"));
    QVERIFY(p->Command2(0)->isVisible());
    QVERIFY(!p->Command2(1)->isVisible());
}

// A declared vessel is deleted, never changed; its master row stays and it
// can be chosen again.
void TstFF2::eliminaYVuelveAElegir() {
    test::LlenaMaestro(kEst, 3);
    Abre();
    Elige(2);
    Pulsa(p->Command1(3));
    // The master changes after the copy: the copy keeps what it was given.
    F().exec(QStringLiteral("UPDATE FAparatos SET Denominacion = 'NUEVA' WHERE IdAparato = 2"));
    QCOMPARE(ColumnaDe(kDeclaracion, 2, "Denominacion").toText(), QStringLiteral("CALDERA 2"));
    // Clicking a declared line selects it and offers only Eliminar; Modificar and Grabar stay
    // hidden.
    ClickLinea(p->LV1(), p->LV1()->item(0));
    QCOMPARE(p->estado(), EditorRenglones::EnSeleccion);
    QVERIFY(p->Command1(2)->isVisible());
    QVERIFY(!p->Command1(1)->isVisible());
    QVERIFY(!p->Command1(3)->isVisible());
    QCOMPARE(p->area().Label2->text(), QStringLiteral("0002"));
    QCOMPARE(p->area().Text1[0]->text(), QStringLiteral("CALDERA 2"));
    Pulsa(p->Command1(2));
    QCOMPARE(Cuenta(F(), kDeclaracion), 0);
    // Deleting the declared copy leaves all three master rows in place.
    QCOMPARE(Cuenta(F(), kMaestro), 3);
    QCOMPARE(p->LV1()->cuenta(), 0);
    // Vessel 2 can be chosen again because its declared row is gone.
    Elige(2);
    Pulsa(p->Command1(3));
    QCOMPARE(Cuenta(F(), kDeclaracion), 1);
}

// A declared line whose row is gone: the message, then only Grabar (which
// refuses the empty fields) and Cancelar.
void TstFF2::declaradoIlegible() {
    InsertaAparato(kDeclaracion, kEst, 4);
    Abre();
    // The declared row is deleted after loading, so its line remains to be clicked.
    F().exec(QStringLiteral("DELETE FROM FDeclaracion"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("ERROR DE LECTURA DEL APARATO"));
    ClickLinea(p->LV1(), p->LV1()->item(0));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(p->estado(), EditorRenglones::EnModificacion);
    QCOMPARE(QApplication::focusWidget(), p->Command1(3));
    QCOMPARE(p->area().Label2->text(), QStringLiteral("0004"));
    QVERIFY(!p->Command1(1)->isVisible());
    QVERIFY(!p->Command1(2)->isVisible());
    QVERIFY(!p->Command2(0)->isVisible());
    // The same capture takes a new expectation. Grabar refuses the empty fields with the first
    // check's message.
    c.espera(QStringLiteral("DEBE INGRESAR UNA DENOMINACIÓN DEL APARATO"));
    Pulsa(p->Command1(3));
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Cuenta(F(), kDeclaracion), 0);
    // Cancelar is the way out; it returns the form to browsing.
    Pulsa(p->Command1(4));
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
}

// No field takes the focus, by mouse or keyboard, and none can be changed.
void TstFF2::camposSoloLectura() {
    test::LlenaMaestro(kEst, 1);
    Abre();
    Elige(1);
    AreaAparato& a = p->area();
    for (QWidget* w : a.Entradas()) {
        QWidget* receptor = w->focusProxy() ? w->focusProxy() : w;
        // The click goes to the inner widget when there is one, so a number box is tested where it
        // takes keys.
        QTest::mouseClick(receptor, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), p->Command1(3));
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QCOMPARE(receptor->focusPolicy(), Qt::NoFocus);
    }
    // Tab runs over the buttons and lists only.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!a.Entradas().contains(QApplication::focusWidget()));
    }
    // Keys sent straight to the name box must not change its text.
    QTest::keyClicks(a.Text1[0], QStringLiteral("x"));
    QCOMPARE(a.Text1[0]->text(), QStringLiteral("CALDERA 1"));
    // Opening the combo and pressing Down must not change the state.
    QTest::mouseClick(a.Combo1, Qt::LeftButton);
    QTest::keyClick(a.Combo1, Qt::Key_Down);
    QCOMPARE(a.Combo1->currentIndex(), 0);
}

// The declaration sorts by its first three columns; the master list never.
void TstFF2::ordenSoloDeLaDeclaracion_data() {
    QTest::addColumn<int>("columna");
    QTest::addColumn<QStringList>("orden");
    // Numbers sort as text: "002" < "1000" < "999".
    QTest::newRow("Aparato") << 0 << QStringList{"002", "1000", "999"};
    // The lower-case "caldera" falls between AUTOCLAVE and TANQUE, so letter case does not decide
    // the order.
    QTest::newRow("Denominación") << 1 << QStringList{"999", "1000", "002"};
    // Identifications A-1, B-1, Z-1 give 1000, 002, 999.
    QTest::newRow("Identificación") << 2 << QStringList{"1000", "002", "999"};
    // An empty order means the header click leaves the lines as they came.
    QTest::newRow("Volumen") << 3 << QStringList{};
}

void TstFF2::ordenSoloDeLaDeclaracion() {
    QFETCH(int, columna);
    QFETCH(QStringList, orden);
    // The same three vessels go into both tables, so both lists hold the same lines.
    for (const QString& tabla : {kMaestro, kDeclaracion}) {
        InsertaAparato(tabla, kEst, 999,
                       {{"Denominacion", "AUTOCLAVE"}, {"Identificacion", "Z-1"}});
        InsertaAparato(tabla, kEst, 2, {{"Denominacion", "TANQUE"}, {"Identificacion", "B-1"}});
        InsertaAparato(tabla, kEst, 1000, {{"Denominacion", "caldera"}, {"Identificacion", "A-1"}});
    }
    Abre();
    const QStringList alAbrir = Numeros(p->LV1());
    ClickEncabezado(p->LV1(), columna);
    QCOMPARE(Numeros(p->LV1()), orden.isEmpty() ? alAbrir : orden);
    Pulsa(p->Command1(0));
    const QStringList maestro = Numeros(p->LV2());
    ClickEncabezado(p->LV2(), columna);
    // Whatever header is clicked, the master list keeps its order.
    QCOMPARE(Numeros(p->LV2()), maestro);
}

void TstFF2::terminar() {
    test::LlenaMaestro(kEst, 1);
    Abre();
    // In the declaration, Command2(0) closes the screen and ends the chain without writing
    // anything.
    Pulsa(p->Command2(0));
    QVERIFY(p->cerrada());
    QVERIFY(!p->tieneSiguiente());
    QCOMPARE(Cuenta(F(), kDeclaracion), 0);
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TstFF2)
#include "tst_ff2.moc"
