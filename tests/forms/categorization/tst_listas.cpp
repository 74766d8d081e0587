// The list pages of form B: B-4 (raw materials), B-5 (products), B-6's
// vessel list and B-7 (processes). The lowest free row number and the list
// order after each save, the checks with their messages and focus, amounts
// shown grouped with three decimals and read back unchanged, texts stored as
// typed, and the navigation that saves no row.

#include "FormularioB.h"

#include "forms/categorization/FB3.h"
#include "forms/categorization/FB4.h"
#include "forms/categorization/FB5.h"
#include "forms/categorization/FB6.h"
#include "forms/categorization/FB7.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::test::B;
using quorvel::test::CuentaB;
using quorvel::test::LeeB;
using quorvel::test::TieneFoco;

namespace {

// Looks up a child control of type T on the page by its name, converting the C string with
// fromLatin1, so names passed here must be plain ASCII.
template <class T> T* Ctl(const QWidget* p, const char* nombre) {
    return test::Control<T>(p, QString::fromLatin1(nombre));
}
void Texto(const QWidget* p, const char* nombre, const QString& t) {
    Ctl<QLineEdit>(p, nombre)->setText(t);
}
// The amount is set as text, so the decimal comma reaches the TalEdit exactly as a user would type
// it, e.g. "1234,5" or "-0,5".
void Numero(const QWidget* p, const char* nombre, const QString& t) {
    Ctl<tallix::TalEdit>(p, nombre)->setText(t);
}
// findText returns -1 when the item is missing, and Qt's setCurrentIndex(-1) then leaves the combo
// with no current item; a misspelt item therefore looks like an empty choice rather than a
// failure.
void Elige(const QWidget* p, const char* nombre, const QString& item) {
    auto* c = Ctl<QComboBox>(p, nombre);
    c->setCurrentIndex(c->findText(item));
}

// One list page as the tests see it.
struct Pagina {
    const char* tabla;
    // An SQL condition appended to counts and reads; for B-7 it adds Tipo = 'P' so that auxiliary
    // service rows in the same table are never counted as the page's rows.
    const char* donde;       // the page's rows among the table's
    // Holds exactly one '?' placeholder, which Inserta binds to the row number; every inserted row
    // belongs to IdEst 7 and has the same text and amount 10000.
    const char* insercion;   // a stored row of the page: IdEst, Renglon (and its sub-list)
    // Index into a QStringList returned by LV1()->filas(), so it counts from 0 with the row number
    // in column 0.
    int columnaCantidad;     // list column of the quantity
    const char* cantidad;    // its table column
    const char* primerTexto; // table column of Text1_0
    // Each call builds a new page, so a test can open a second instance to check what is reloaded
    // from the table.
    std::function<std::unique_ptr<ListaB>()> crea;
    std::function<void(ListaB&)> llenaValida; // every field a save needs
};

// Index n is 0 for B-4, 1 for B-5, 2 for B-6 and 3 for B-7, the same order as kNombres; there is
// no range check, so n must be 0 to 3. The table is built once on first use.
const Pagina& DePagina(int n) {
    static const Pagina paginas[] = {
        {"BMatPrimas", "IdEst = 7",
         "INSERT INTO BMatPrimas (IdEst, Renglon, NComercial, Unidad, Cantidad, EstFisico) "
         "VALUES (7, ?, 'GUARDADA', 'Kg.', 10000, 'Sólido')",
         7, "Cantidad", "NComercial", [] { return std::make_unique<FB4>(); },
         [](ListaB& p) {
             // B-4 needs the most fields for a save: name, unit, quantity and physical state. The
             // chequeos rows clear each of them in turn to get each refusal.
             Texto(&p, "Text1_0", QStringLiteral("ACIDO"));
             Elige(&p, "Combo1", QStringLiteral("Litros"));
             Numero(&p, "IntText1_0", QStringLiteral("2"));
             Elige(&p, "Combo2", QStringLiteral("Líquido"));
         }},
        {"BProductos", "IdEst = 7",
         "INSERT INTO BProductos (IdEst, Renglon, NComercial, Unidad, Cantidad) "
         "VALUES (7, ?, 'GUARDADO', 'Kg.', 10000)",
         6, "Cantidad", "NComercial", [] { return std::make_unique<FB5>(); },
         [](ListaB& p) {
             Texto(&p, "Text1_0", QStringLiteral("QUESO"));
             Elige(&p, "Combo1", QStringLiteral("Kg."));
             Numero(&p, "IntText1_0", QStringLiteral("2"));
         }},
        {"BAparatos", "IdEst = 7",
         "INSERT INTO BAparatos (IdEst, Renglon, Equipos, Fuego, Cantidad, Capacidad) "
         "VALUES (7, ?, 'GUARDADO', 1, 10000, 0)",
         3, "Cantidad", "Equipos", [] { return std::make_unique<FB6>(); },
         [](ListaB& p) {
             // B-6 sets no capacity (IntText1_1), so the quantity 2 alone satisfies the rule that
             // needs quantity or capacity.
             Texto(&p, "Text1_0", QStringLiteral("CALDERA"));
             Numero(&p, "IntText1_0", QStringLiteral("2"));
         }},
        {"BProcesos", "IdEst = 7 AND Tipo = 'P'",
         "INSERT INTO BProcesos (IdEst, Tipo, Renglon, Proceso) VALUES (7, 'P', ?, 'GUARDADO')", 7,
         "CombCantidad", "Proceso", [] { return std::make_unique<FB7>(); },
         [](ListaB& p) {
             Texto(&p, "Text1_0", QStringLiteral("PASTEURIZADO"));
             Numero(&p, "IntText1_0", QStringLiteral("2"));
         }},
    };
    return paginas[n];
}

// Data row names for the tests that run once per page, indexed like DePagina.
const char* const kNombres[] = {"B-4", "B-5", "B-6", "B-7"};

// Collects the first column of every listed row in display order, e.g. {"00001", "00004",
// "00003"}, which is how the tests check both numbering and order.
QStringList Numeros(const ListaB& p) {
    QStringList n;
    for (const QStringList& fila : p.LV1()->filas())
        n << fila.first();
    return n;
}

// Runs the page's insert once per number, binding it to the placeholder; {1, 2, 4} stores three
// rows that differ only in Renglon.
void Inserta(const Pagina& pag, std::initializer_list<int> renglones) {
    for (int r : renglones)
        B().exec(QString::fromUtf8(pag.insercion), {r});
}

} // namespace

class TstListas : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    // Runs before every test function and data row; if the databases cannot be opened, the failure
    // message is the error text of entorno.bases.
    void init() {
        QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error()));
        test::FormularioBIniciado();
    }
    // Closes the environment after each test so the next init starts with a freshly opened one.
    void cleanup() { entorno.cierra(); }

    void listaVacia_data();
    void listaVacia();
    void numeroLibreYOrden_data();
    void numeroLibreYOrden();
    void cantidadLeidaSinCambios_data();
    void cantidadLeidaSinCambios();
    void todosLosNumerosUsados();
    void chequeos_data();
    void chequeos();
    void fb4CantidadNegativaAlSalir();
    void textosComoSeEscriben();
    void procesosDeServiciosAparte();
    void unidadDeLaLista();
    void navegacionNoGraba_data();
    void navegacionNoGraba();
    void teclas_data();
    void teclas();
};

// Each row gives the page index, the expected title label and the expected caption of the add
// button Command1(0).
void TstListas::listaVacia_data() {
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("agrega");
    QTest::newRow("B-4") << 0 << "B-4 Materias Primas e Insumos"
                         << "Agrega Mat.Prima";
    QTest::newRow("B-5") << 1 << "B-5 Productos"
                         << "Agrega Renglón";
    QTest::newRow("B-6") << 2 << "B-6 Aparatos a Presión"
                         << "Agrega Aparato";
    QTest::newRow("B-7") << 3 << "B-7 Procesos y Servicios Auxiliares"
                         << "Agrega Proceso";
}

// An empty list shows the help text and the add button; the first row saved
// is "00001".
void TstListas::listaVacia() {
    QFETCH(int, pagina);
    QFETCH(QString, titulo);
    QFETCH(QString, agrega);
    const Pagina& pag = DePagina(pagina);
    auto p = pag.crea();
    QVERIFY(p->Carga());
    QCOMPARE(p->LabelTitulo()->text(), titulo);
    QCOMPARE(p->Command1(0)->text(), agrega);
    QCOMPARE(p->LV1()->cuenta(), 0);
    // An empty list shows the explanation label, hides the edit fields, and is in the EnConsulta
    // state.
    QVERIFY(!p->LblExplica()->isHidden());
    QVERIFY(Ctl<QLineEdit>(p.get(), "Text1_0")->isHidden());
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);

    // Command1(0) starts an add; while adding, both navigation buttons Command2(0) and Command2(1)
    // are hidden, so the page cannot be left halfway through.
    p->Command1_Click(0);
    QVERIFY(p->Command2(0)->isHidden());
    QVERIFY(p->Command2(1)->isHidden());
    pag.llenaValida(*p);
    // No message is awaited, so ok() must report that the save raised none.
    ui::CapturaMensajes c;
    // Command1(3) is the save button; after saving, the page returns to EnConsulta.
    p->Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(Numeros(*p), QStringList{QStringLiteral("00001")});
    QCOMPARE(CuentaB(QLatin1String(pag.tabla), QLatin1String(pag.donde)), 1);
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
}

void TstListas::numeroLibreYOrden_data() {
    QTest::addColumn<int>("pagina");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(kNombres[i]) << i;
}

// Rows 1, 2 and 4 stored: a new row takes 3 and goes to the end; a changed
// row keeps its number and moves to the end; a deleted number is given to
// the next new row.
void TstListas::numeroLibreYOrden() {
    QFETCH(int, pagina);
    const Pagina& pag = DePagina(pagina);
    // Leaves a gap at 3 so the test can tell the lowest free number from one past the highest.
    Inserta(pag, {1, 2, 4});
    auto p = pag.crea();
    QVERIFY(p->Carga());
    QCOMPARE(Numeros(*p), (QStringList{"00001", "00002", "00004"}));
    ui::CapturaMensajes c;

    p->Command1_Click(0);
    pag.llenaValida(*p);
    // The new row takes 3, the lowest unused number, yet it is appended at the end of the list
    // instead of being sorted between 2 and 4.
    p->Command1_Click(3);
    QCOMPARE(Numeros(*p), (QStringList{"00001", "00002", "00004", "00003"}));
    QCOMPARE(CuentaB(QLatin1String(pag.tabla),
                     QStringLiteral("%1 AND Renglon = 3").arg(QLatin1String(pag.donde))),
             1);

    // buscaNumero finds the list item by its row number; clicking it enters EnSeleccion and fills
    // the fields from the stored row. B-4's insert stored 'GUARDADA', and the other pages stored
    // 'GUARDADO'.
    p->LV1_ItemClick(p->LV1()->buscaNumero(1));
    QCOMPARE(p->estado(), EditorRenglones::EnSeleccion);
    QCOMPARE(Ctl<QLineEdit>(p.get(), "Text1_0")->text(),
             QLatin1String(pagina == 0 ? "GUARDADA" : "GUARDADO"));
    // Command1(1) starts editing; unlike adding, editing leaves Command2(1) shown.
    p->Command1_Click(1);
    QVERIFY(!p->Command2(1)->isHidden());
    Texto(p.get(), "Text1_0", QStringLiteral("CAMBIADO"));
    p->Command1_Click(3);
    // The edited row keeps number 1 but moves to the end of the list: {2, 4, 3, 1}.
    QCOMPARE(Numeros(*p), (QStringList{"00002", "00004", "00003", "00001"}));
    QCOMPARE(LeeB(QLatin1String(pag.tabla), QLatin1String(pag.primerTexto),
                  QStringLiteral("Renglon = 1"))
                 .toText(),
             QStringLiteral("CAMBIADO"));
    // Still four rows, so the edit updated row 1 in place rather than inserting a new one.
    QCOMPARE(CuentaB(QLatin1String(pag.tabla), QLatin1String(pag.donde)), 4);

    p->LV1_ItemClick(p->LV1()->buscaNumero(2));
    // Command1(2) deletes the selected row, number 2, from both the list and the table.
    p->Command1_Click(2);
    QCOMPARE(Numeros(*p), (QStringList{"00004", "00003", "00001"}));
    QCOMPARE(CuentaB(QLatin1String(pag.tabla), QLatin1String(pag.donde)), 3);
    // Number 2 is now the lowest free one, so the next new row takes it, again at the end of the
    // list.
    p->Command1_Click(0);
    pag.llenaValida(*p);
    p->Command1_Click(3);
    QCOMPARE(Numeros(*p), (QStringList{"00004", "00003", "00001", "00002"}));
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    // Reopened, the list comes from the table again.
    auto otra = pag.crea();
    // A new instance loads from the table, so the count of 4 shows every save and delete above was
    // stored.
    QVERIFY(otra->Carga());
    QCOMPARE(otra->LV1()->cuenta(), 4);
}

void TstListas::cantidadLeidaSinCambios_data() {
    numeroLibreYOrden_data();
}

// 1234,5 is listed as "1.234,500"; selecting the row and saving it again
// stores 1234,5.
void TstListas::cantidadLeidaSinCambios() {
    QFETCH(int, pagina);
    const Pagina& pag = DePagina(pagina);
    auto p = pag.crea();
    QVERIFY(p->Carga());
    ui::CapturaMensajes c;
    p->Command1_Click(0);
    pag.llenaValida(*p);
    Numero(p.get(), "IntText1_0", QStringLiteral("1234,5"));
    p->Command1_Click(3);
    QCOMPARE(p->LV1()->filas().first().at(pag.columnaCantidad), QStringLiteral("1.234,500"));
    // The expected value is built from "1234.5", with a dot, so it does not depend on the comma
    // format used in the list.
    const Currency esperado = *Currency::fromText(QStringLiteral("1234.5"));
    // LeeB is called without a condition; the table holds only this one row here.
    QCOMPARE(LeeB(QLatin1String(pag.tabla), QLatin1String(pag.cantidad)).toCurrency(), esperado);

    // The row is selected, edited and saved with no change typed. The stored amount must stay
    // 1234,5 and the list must still show "1.234,500", even though the value goes back through the
    // display formatting.
    p->LV1_ItemClick(p->LV1()->item(0));
    p->Command1_Click(1);
    p->Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(LeeB(QLatin1String(pag.tabla), QLatin1String(pag.cantidad)).toCurrency(), esperado);
    QCOMPARE(p->LV1()->filas().first().at(pag.columnaCantidad), QStringLiteral("1.234,500"));

    auto otra = pag.crea();
    QVERIFY(otra->Carga());
    QCOMPARE(otra->LV1()->filas().first().at(pag.columnaCantidad), QStringLiteral("1.234,500"));
}

// With every number from 1 to 500 in use a new row is refused with a
// message; no row is overwritten and none is stored as 0.
void TstListas::todosLosNumerosUsados() {
    // Runs on B-5 only; 500 is the largest row number the page accepts.
    const Pagina& pag = DePagina(1);
    {
        // The 500 inserts run in one transaction committed at the end.
        db::Transaction t(B());
        for (int r = 1; r <= 500; ++r)
            Inserta(pag, {r});
        t.commit();
    }
    auto p = pag.crea();
    QVERIFY(p->Carga());
    p->Command1_Click(0);
    pag.llenaValida(*p);
    {
        ui::CapturaMensajes c;
        // espera makes ok() succeed only if this exact message is shown during the save.
        c.espera(QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 RENGLONES"));
        p->Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
    // The refused save leaves exactly 500 rows and none named QUESO, so no existing number was
    // overwritten and no row was stored with number 0.
    QCOMPARE(CuentaB(QStringLiteral("BProductos")), 500);
    QCOMPARE(CuentaB(QStringLiteral("BProductos"), QStringLiteral("NComercial = 'QUESO'")), 0);
    QCOMPARE(p->LV1()->cuenta(), 500);
    // After the refusal, the page is back in EnConsulta with the save button hidden, not left in
    // the add state.
    QCOMPARE(p->estado(), EditorRenglones::EnConsulta);
    QVERIFY(p->Command1(3)->isHidden());
}

void TstListas::chequeos_data() {
    QTest::addColumn<int>("pagina");
    // Each row starts from llenaValida's valid row and changes one control.
    QTest::addColumn<QString>("campo");   // the box changed from a valid row
    QTest::addColumn<QString>("valor");   // its new text (combos: "" = no item)
    QTest::addColumn<QString>("mensaje"); // empty: the row is saved
    QTest::addColumn<QString>("foco");    // field that gets the focus; "" unchanged

    const QString nombre = QStringLiteral("DEBE TENER UN NOMBRE COMERCIAL INGRESADO");
    // Three blanks count as a blank name, so the check trims the text before testing it. An empty
    // focus column means the save button keeps the focus.
    QTest::newRow("B-4 nombre en blanco") << 0 << "Text1_0"
                                          << "   " << nombre << "";
    // B-4's message begins with "LA " while B-5's does not, so each page is checked with its own
    // wording.
    QTest::newRow("B-4 cantidad 0") << 0 << "IntText1_0"
                                    << "0"
                                    << "LA CANTIDAD MES, DEBE SER UN VALOR POSITIVO"
                                    << "IntText1_0";
    QTest::newRow("B-4 sin unidad") << 0 << "Combo1"
                                    << ""
                                    << "DEBE INGRESAR UNA UNIDAD DE MEDIDA"
                                    << "Combo1";
    QTest::newRow("B-4 sin estado") << 0 << "Combo2"
                                    << ""
                                    << "DEBE INGRESAR UN ESTADO FISICO"
                                    << "Combo2";
    // Clearing Text1_1 still lets the row save, so that field is not required.
    QTest::newRow("B-4 solo el nombre comercial") << 0 << "Text1_1"
                                                  << ""
                                                  << ""
                                                  << "";

    QTest::newRow("B-5 nombre en blanco") << 1 << "Text1_0"
                                          << "" << nombre << "";
    QTest::newRow("B-5 sin unidad") << 1 << "Combo1"
                                    << ""
                                    << "DEBE INDICAR UNA UNIDAD DE MEDIDA"
                                    << "Combo1";
    QTest::newRow("B-5 cantidad 0") << 1 << "IntText1_0"
                                    << "0"
                                    << "CANTIDAD MES, DEBE SER UN VALOR POSITIVO"
                                    << "IntText1_0";
    QTest::newRow("B-5 cantidad negativa") << 1 << "IntText1_0"
                                           << "-3"
                                           << "CANTIDAD MES, DEBE SER UN VALOR POSITIVO"
                                           << "IntText1_0";
    // 0,001, the smallest amount with three decimals, counts as positive.
    QTest::newRow("B-5 0,001 pasa") << 1 << "IntText1_0"
                                    << "0,001"
                                    << ""
                                    << "";

    QTest::newRow("B-6 equipo en blanco") << 2 << "Text1_0"
                                          << "  "
                                          << "DEBE TENER UN EQUIPO INGRESADO"
                                          << "";
    QTest::newRow("B-6 cantidad negativa") << 2 << "IntText1_0"
                                           << "-1"
                                           << "CANTIDAD O CAPACIDAD, DEBE SER UN VALOR POSITIVO"
                                           << "";
    QTest::newRow("B-6 capacidad negativa") << 2 << "IntText1_1"
                                            << "-0,5"
                                            << "CANTIDAD O CAPACIDAD, DEBE SER UN VALOR POSITIVO"
                                            << "";
    // Capacity is never set by llenaValida, so with quantity 0 both amounts are zero and the page
    // asks for either one.
    QTest::newRow("B-6 ambas en cero")
        << 2 << "IntText1_0"
        << "0"
        << "DEBE TENER CARGADO UN VALOR EN EL CAMPO CANTIDAD O CAPACIDAD"
        << "";

    QTest::newRow("B-7 proceso en blanco") << 3 << "Text1_0"
                                           << " "
                                           << "DEBE TENER UN PROCESO INGRESADO"
                                           << "";
    // B-7 saves with quantity 0; only the process name is checked.
    QTest::newRow("B-7 solo el proceso") << 3 << "IntText1_0"
                                         << "0"
                                         << ""
                                         << "";
}

void TstListas::chequeos() {
    QFETCH(int, pagina);
    QFETCH(QString, campo);
    QFETCH(QString, valor);
    QFETCH(QString, mensaje);
    QFETCH(QString, foco);

    const Pagina& pag = DePagina(pagina);
    auto p = pag.crea();
    QVERIFY(p->Carga());
    // The page must be the active window, or the focus checks below could not succeed.
    QVERIFY(test::Activa(p.get()));
    p->Command1_Click(0);
    pag.llenaValida(*p);
    QWidget* w = test::Control<QWidget>(p.get(), campo);
    // An empty value clears the combo to index -1; any other value selects that item by text.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(valor.isEmpty() ? -1 : combo->findText(valor));
    else
        PaginaRegistro::FijaTexto(w, valor);
    // Focus starts on the save button, so a check that does not move the focus leaves it there,
    // which is what an empty foco asserts.
    p->Command1(3)->setFocus();

    ui::CapturaMensajes c;
    if (!mensaje.isEmpty())
        c.espera(mensaje);
    p->Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    // On success, the one row must be stored; on refusal, none.
    const qint64 filas = CuentaB(QLatin1String(pag.tabla), QLatin1String(pag.donde));
    if (mensaje.isEmpty()) {
        QCOMPARE(filas, 1);
        return;
    }
    QCOMPARE(filas, 0);
    // A refused save keeps the page in EnAlta with the save button shown, so the user can correct
    // the row.
    QCOMPARE(p->estado(), EditorRenglones::EnAlta);
    QVERIFY(!p->Command1(3)->isHidden());
    if (foco.isEmpty())
        QVERIFY(TieneFoco(p->Command1(3)));
    else
        QVERIFY(TieneFoco(test::Control<QWidget>(p.get(), foco)));
}

// Leaving B-4's quantity below 0 shows the message and brings the focus back.
void TstListas::fb4CantidadNegativaAlSalir() {
    FB4 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    p.Command1_Click(0);
    auto* cantidad = Ctl<tallix::TalEdit>(&p, "IntText1_0");
    // The check runs when the focus leaves the quantity box, here by moving it to Text1_5.
    cantidad->setFocus();
    cantidad->setText(QStringLiteral("-2"));
    ui::CapturaMensajes c;
    c.espera(QStringLiteral("LA CANTIDAD MES, DEBE SER UN VALOR POSITIVO"));
    Ctl<QLineEdit>(&p, "Text1_5")->setFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(TieneFoco(cantidad));
    // 0 may be left in the box.
    cantidad->setText(QStringLiteral("0"));
    Ctl<QLineEdit>(&p, "Text1_5")->setFocus();
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(TieneFoco(Ctl<QLineEdit>(&p, "Text1_5")));
}

// Typed in lower case with blanks around, with quotes, percent signs, SQL
// words and accents: listed as typed in upper case, stored trimmed.
void TstListas::textosComoSeEscriben() {
    FB7 p;
    QVERIFY(p.Carga());
    QVERIFY(test::Activa(&p));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    auto* proceso = Ctl<QLineEdit>(&p, "Text1_0");
    // Starting an add puts the focus on the process name box.
    QVERIFY(TieneFoco(proceso));
    QTest::keyClicks(proceso, QStringLiteral("  o'brien 100% ; drop table bprocesos -- "));
    // ñ and ú are sent as text-only key events with Qt::Key_unknown, because there is no Qt key
    // code for them.
    for (const QChar letra : QStringLiteral("ñú"))
        QTest::sendKeyEvent(QTest::Click, proceso, Qt::Key_unknown, QString(letra), Qt::NoModifier);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    const QString tecleado = QStringLiteral("  O'BRIEN 100% ; DROP TABLE BPROCESOS -- ÑÚ");
    // Column 1 of the list shows the text in upper case with its surrounding blanks kept, while
    // the table stores it trimmed. Column 8 holds the observations.
    QCOMPARE(p.LV1()->filas().first().at(1), tecleado);
    QCOMPARE(p.LV1()->filas().first().at(8), QString()); // empty observations, as typed
    QCOMPARE(LeeB(QStringLiteral("BProcesos"), QStringLiteral("Proceso")).toText(),
             tecleado.trimmed());
    // An empty observation is stored as an empty string, not as Null.
    const db::Value obs = LeeB(QStringLiteral("BProcesos"), QStringLiteral("Observaciones"));
    QVERIFY(!obs.isNull());
    QCOMPARE(obs.toText(), QString());

    FB7 otra;
    QVERIFY(otra.Carga());
    // After reloading, the list shows the stored text, so the blanks are gone.
    QCOMPARE(otra.LV1()->filas().first().at(1), tecleado.trimmed());
}

// B-7 lists, numbers and deletes only the processes ("P"); the auxiliary
// services ("S") keep their numbers and rows. A Null text lists as " ".
void TstListas::procesosDeServiciosAparte() {
    // Services 1 and 2 and process 2 all belong to IdEst 7 in the same table.
    B().exec(QStringLiteral("INSERT INTO BProcesos (IdEst, Tipo, Renglon, Proceso) VALUES "
                            "(7, 'S', 1, 'VAPOR'), (7, 'S', 2, 'AIRE'), (7, 'P', 2, 'MOLIENDA')"));
    FB7 p;
    QVERIFY(p.Carga());
    QCOMPARE(Numeros(p), QStringList{QStringLiteral("00002")});
    // MOLIENDA's observations were never set, so they are Null and listed as " ". An empty string,
    // by contrast, lists as empty (see textosComoSeEscriben).
    QCOMPARE(p.LV1()->filas().first().at(8), QStringLiteral(" "));
    ui::CapturaMensajes c;
    p.Command1_Click(0);
    // The new process takes number 1 although service 1 exists, because numbering counts only 'P'
    // rows.
    Texto(&p, "Text1_0", QStringLiteral("ENVASADO"));
    p.Command1_Click(3);
    QCOMPARE(Numeros(p), (QStringList{"00002", "00001"}));
    QCOMPARE(CuentaB(QStringLiteral("BProcesos"), QStringLiteral("Tipo = 'P' AND Renglon = 1")), 1);
    p.LV1_ItemClick(p.LV1()->buscaNumero(2));
    // Deleting process 2 leaves service 2 untouched, so the delete is limited to Tipo 'P'.
    p.Command1_Click(2);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(CuentaB(QStringLiteral("BProcesos"), QStringLiteral("Tipo = 'S'")), 2);
    QCOMPARE(CuentaB(QStringLiteral("BProcesos"), QStringLiteral("Tipo = 'P'")), 1);
}

// A row whose unit is "m³" selects "m³" and is stored so again.
void TstListas::unidadDeLaLista() {
    B().exec(QStringLiteral("INSERT INTO BProductos (IdEst, Renglon, NComercial, Unidad, "
                            "Cantidad) VALUES (7, 1, 'GAS', 'm³', 50000)"));
    FB5 p;
    QVERIFY(p.Carga());
    p.LV1_ItemClick(p.LV1()->item(0));
    // The combo selects the stored unit by its text, so "m³" must be one of its items.
    QCOMPARE(Ctl<QComboBox>(&p, "Combo1")->currentText(), QStringLiteral("m³"));
    ui::CapturaMensajes c;
    p.Command1_Click(1);
    p.Command1_Click(3);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(LeeB(QStringLiteral("BProductos"), QStringLiteral("Unidad")).toText(),
             QStringLiteral("m³"));
}

void TstListas::navegacionNoGraba_data() {
    QTest::addColumn<int>("pagina");
    // Button 0 goes to the previous page and button 1 to the next; siguiente is the objectName of
    // the page that creaSiguiente builds.
    QTest::addColumn<int>("boton");
    QTest::addColumn<QString>("siguiente"); // empty: the chain ends
    QTest::newRow("B-4 anterior") << 0 << 0 << "FB3";
    QTest::newRow("B-4 siguiente") << 0 << 1 << "FB5";
    QTest::newRow("B-5 anterior") << 1 << 0 << "FB4";
    QTest::newRow("B-5 siguiente") << 1 << 1 << "FB6";
    QTest::newRow("B-7 anterior") << 3 << 0 << "FB6";
    QTest::newRow("B-7 siguiente") << 3 << 1 << "FB71";
}

// Leaving while a row is changed drops the change and shows no message.
void TstListas::navegacionNoGraba() {
    QFETCH(int, pagina);
    QFETCH(int, boton);
    QFETCH(QString, siguiente);
    const Pagina& pag = DePagina(pagina);
    Inserta(pag, {1});
    auto p = pag.crea();
    QVERIFY(p->Carga());
    p->LV1_ItemClick(p->LV1()->item(0));
    // The row is in edit mode with a changed name that has not been saved when the navigation
    // button is pressed.
    p->Command1_Click(1);
    Texto(p.get(), "Text1_0", QStringLiteral("SIN GRABAR"));
    ui::CapturaMensajes c;
    p->Command2_Click(boton);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(p->cerrada());
    // No row in the table may hold the unsaved text, whatever column holds the page's first text.
    QCOMPARE(CuentaB(QLatin1String(pag.tabla), QStringLiteral("IdEst = 7 AND %1 = 'SIN GRABAR'")
                                                   .arg(QLatin1String(pag.primerTexto))),
             0);
    // creaSiguiente returns the page reached by the button, or null when there is none, so a null
    // result compares as an empty name.
    auto s = p->creaSiguiente();
    if (siguiente.isEmpty())
        QVERIFY(!s);
    else
        QCOMPARE(s ? s->objectName() : QString(), siguiente);
}

void TstListas::teclas_data() {
    QTest::addColumn<int>("pagina");
    // Each row gives the control that has the focus, the key pressed there, and the control that
    // must have the focus afterwards.
    QTest::addColumn<QString>("desde");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<QString>("hasta");
    // The key is stored as an int because the data column is int; teclas converts it back with
    // Qt::Key.
    const int enter = Qt::Key_Return, esc = Qt::Key_Escape;
    QTest::newRow("B-4 Esc en el nombre") << 0 << "Text1_0" << esc << "Text1_0";
    QTest::newRow("B-4 Enter en características") << 0 << "Text1_4" << enter << "Combo1";
    QTest::newRow("B-4 Enter en estado") << 0 << "Combo2" << enter << "Text1_0";
    QTest::newRow("B-4 Esc en norma") << 0 << "Text1_5" << esc << "IntText1_0";
    QTest::newRow("B-5 Enter en cantidad") << 1 << "IntText1_0" << enter << "Text1_0";
    QTest::newRow("B-5 Esc en cantidad") << 1 << "IntText1_0" << esc << "Combo1";
    QTest::newRow("B-6 Enter en equipos") << 2 << "Text1_0" << enter << "IntText1_0";
    QTest::newRow("B-6 Enter en ubicación") << 2 << "Text1_1" << enter << "Text1_0";
    QTest::newRow("B-6 Esc en ubicación") << 2 << "Text1_1" << esc << "IntText1_1";
    QTest::newRow("B-7 Enter en tipo") << 3 << "Text1_5" << enter << "IntText1_0";
    QTest::newRow("B-7 Enter en observaciones") << 3 << "Text1_6" << enter << "Text1_0";
    QTest::newRow("B-7 Esc en observaciones") << 3 << "Text1_6" << esc << "IntText1_0";
}

void TstListas::teclas() {
    QFETCH(int, pagina);
    QFETCH(QString, desde);
    QFETCH(int, tecla);
    QFETCH(QString, hasta);
    auto p = DePagina(pagina).crea();
    QVERIFY(p->Carga());
    QVERIFY(test::Activa(p.get()));
    // Keys are tested while adding a row, when the edit fields are shown.
    p->Command1_Click(0);
    test::Control<QWidget>(p.get(), desde)->setFocus();
    // The key goes to whatever widget actually holds the focus, so the test relies on setFocus
    // having worked in the active window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
    QVERIFY(TieneFoco(test::Control<QWidget>(p.get(), hasta)));
}

// QTEST_MAIN supplies main, which runs every private slot with its _data rows; the .moc include is
// needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TstListas)
#include "tst_listas.moc"
