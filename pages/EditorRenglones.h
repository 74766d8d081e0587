#pragma once

// The list page: every row of one table that belongs to an owner (the current
// establishment, a parent row, or nobody) in a list, and one row at a time
// added, changed or deleted with Agrega (Command1_0), Modifica (1), Elimina (2),
// Grabar (3) and Cancelar (4). A new row gets the lowest free number from 1 to
// the page's limit when it is saved. The states differ only in what is visible;
// no control is ever disabled.
//
// How to add a list page. A screen is configured, not rewritten: it places its
// entry controls (a layout table, see Diseno.h), then fills the page's tables
// in its constructor, and writes code only for what its own description does
// differently. Raw materials of an establishment, numbered 1..500 under IdEst:
//
//     FB4::FB4() {
//         VentanaPagina(this, 9510, 6975);
//         titulo("B-4 Materias Primas e Insumos", 9510, 555, 18);
//         Coloca(this, kPiezas);                 // labels, Text1_0 .. Combo2, frames: Diseno.h
//         auto* nombre = Control<QLineEdit>(this, "Text1_0");
//         auto* unidad = Control<QComboBox>(this, "Combo1");
//         auto* cantidad = Control<tallix::TalEdit>(this, "IntText1_0");
//
//         // Table and key: rows 1..500 under the current establishment.
//         configura({.base = [] { return M().BaseB.get(); },
//                    .tabla = "BMatPrimas",
//                    .dueno = {{"IdEst", [] { return db::Value(M().IdEstActual); }}},
//                    .numero = "Renglon", .limite = 500, .patron = "00000"});
//         // Fields: control -> column and how it is stored, in the order written.
//         campo(Campo::De("NComercial", nombre));                   // trimmed text
//         campo(Campo::DeLista("Unidad", unidad));                  // the chosen entry's text
//         campo(Campo::DeNumero("Cantidad", cantidad, "###,###,##0.000"));
//         // List columns: header, width, alignment, source column, format, and the
//         // control that is listed after a save and receives the text on a click.
//         columna({"Renglón", 960});                                // the number, in the pattern
//         columna({"Nombre Comercial", 1800, Izquierda, "NComercial", {}, nombre});
//         columna({"Unidad", 1440, Izquierda, "Unidad", {}, unidad});
//         columna({"Cantidad Mensual", 1680, Derecha, "Cantidad", "###,###,##0.000", cantidad});
//         // Checks of Grabar, in order: condition, exact message, focus.
//         chequeo({[=] { return EnBlanco(nombre); }, "DEBE TENER UN NOMBRE COMERCIAL INGRESADO"});
//         chequeo({[=] { return ValorDe(cantidad) <= db::Currency(); },
//                  "LA CANTIDAD MES, DEBE SER UN VALOR POSITIVO", cantidad});
//         // Variants: a clicked row copied from the list, focus to the first
//         // field, navigation kept while a row is changed.
//         variantes({.llegada = Llegada::Lista, .focoAlAgregar = nombre,
//                    .focoAlModificar = nombre, .navegacionConservada = true});
//         areaEdicion({...every piece of kPiezas...});             // shown / hidden together
//         botones({"Agrega Mat.Prima", "Modifica Mat.Prima", "Elimina Mat.Prima", "Grabar",
//                  "Cancelar"}, 3720, 1515, 435, {120, 1860, 3600, 6120, 7860});
//         navegacion(0, "<< Anterior", {5760, 6480, 1695, 375}, [] { return make_unique<FB3>(); });
//         navegacion(1, "Siguiente >>", {7680, 6480, 1695, 375}, [] { return make_unique<FB5>();
//         }); lista(90, 4320, 9300, 2025); explica("Para agregar una Materia Prima, ...", 120, 600,
//         9255, 3000); ordenCampos({nombre, ..., unidad, cantidad, ...}, true); // Enter / Esc
//     }
//
// A parent list (rows that own rows of another table) deletes the children in
// alEliminar and opens the children's list in despuesDeGrabar; the child list's
// owner key names the parent's number (.dueno = {{"IdEst", ...}, {"Equipo", ...}}).
// A list over numbers 1..10000 says .limite = 10000; header sorting is
// ordenaPorEncabezado({0, 1, 2}). Rows numbered by the database (a counter
// column) say .porLaBase = true: a new row takes the number the database gives
// it, a number is never handed out twice, and there is no limit; .columnaClave
// names the list column that shows the number when it is not the first. Several files in one save:
// adjunta() the other file and write "alias.Tabla" in alGrabar (see FEstable).
//
// Everything else (load, list upkeep, numbers, states, storage, the guard that
// turns an engine error into one message) is the page's. Further work that a
// screen does with a save or a deletion goes in alGrabar / alEliminar (inside
// the same transaction) or despuesDeGrabar (after it, e.g. opening the list of
// the saved row's children). Tests fill the controls and call Agrega(),
// LV1_ItemClick(), Grabar() ... or Command1_Click(i), and read the rows.

#include "pages/Campo.h"
#include "platform/db/Value.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/ListaVista.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace quorvel {

namespace db {
class Database;
class Recordset;
} // namespace db

namespace ui {
class MovimientoCampos;
}

struct Pieza;

class EditorRenglones : public ui::PantallaCadena {
    Q_OBJECT
public:
    enum Estado { EnConsulta, EnSeleccion, EnAlta, EnModificacion };

    // How a clicked row reaches the entry controls.
    enum class Llegada {
        Tabla,          // read again by its number; a missing row: the read-error message,
                        // then Modifica (or the end of the program: lecturaFatal)
        Lista,          // copied from the list item's texts; the table is not read
        ListaComprobada // copied from the list, once the row is found in the table (else
                        // as Tabla)
    };

    // One owner key column and where its value comes from (IdEstActual, a
    // parent row's number, a text key).
    struct ClaveDueno {
        QString columna{};
        std::function<db::Value()> valor{};
    };

    // The table and its key.
    struct Tabla {
        std::function<db::Database*()> base{}; // the file the table lives in
        QString tabla{};
        QList<ClaveDueno> dueno{}; // empty: the whole table is the list
        QString numero{};          // the row-number column
        int limite = 500;          // numbers 1 .. limite
        bool porLaBase = false;    // the database numbers a new row (the counter of `numero`); the
                                   // page reads the number back; limite and NroUsado do not apply
        int columnaClave = 0;      // the list column that shows the number
        QString patron = QStringLiteral("000"); // the number in the list
        QString orden{};                        // ORDER BY of the load; empty: the table's order
        // Own query for the load, when the rows are not simply the owner's
        // (it opens them into the recordset); empty: the table's rows of the owner.
        std::function<void(db::Recordset&)> consulta{};
    };

    // One list column. The key column (the first unless columnaClave says
    // otherwise) is the row number in the key pattern (only its header and
    // width are used).
    struct Columna {
        QString encabezado{};
        int anchoTwips = 1440;
        ui::Alineacion alineacion = ui::Alineacion::Izquierda;
        QString columna{};          // the table column shown at load
        QString formato{};          // number pattern; empty: the stored text (Null: " ")
        QWidget* control = nullptr; // its text is listed after a save, and it receives the
                                    // column's text when a row is copied from the list
        std::function<QString(const db::Recordset&)> alCargar{}; // own text at load
        std::function<QString()> alGrabar{};                     // own text after a save
        std::function<void(const QString&)> alCopiar{};          // own copy into the fields
        bool recortaAlCopiar = false; // the control receives the text trimmed
    };

    // The variants of the pattern.
    struct Variantes {
        Llegada llegada = Llegada::Tabla;
        QString mensajeLectura{};         // a clicked row that is not in the table
        bool lecturaFatal = false;        // ... ends the program after that message
        QWidget* focoAlAgregar = nullptr; // nullptr: the next control of the tab order
        QWidget* focoAlModificar = nullptr;
        bool navegacionConservada = false; // navigation stays visible while a row is changed
        bool sinAnterior = false;          // no way back: Command2(0) is never shown
        QString mensajeSinNumeros{};       // every number in use (default below)
        bool cierreComoSalir = false;      // the window's close button acts as Command2_1
        bool limpiaAlSeleccionar = false;  // a clicked row first clears the entry controls
        // The number a new row takes instead of the lowest free one, when the
        // screen decides it (a key the user typed, or the number of another
        // table's row that a copy keeps; see eligeNumero); the screen's checks
        // make sure it is free and in range.
        std::function<qint16()> numeroAlAgregar{};
        // A row that is no longer in the table when it is clicked or deleted:
        // mensajeLectura, and the page stays as it was (the clicked row
        // selected; nothing deleted) instead of going on to Modifica.
        bool faltanteQueda = false;
    };

    // A file attached to the table's connection for a save or a deletion that
    // also writes it, so that one transaction covers both; SQL names its
    // tables "alias.Tabla".
    struct Adjunta {
        QString alias{};
        std::function<db::Database*()> base{};
    };

    explicit EditorRenglones(QWidget* parent = nullptr);
    ~EditorRenglones() override;

    // Load: reads the owner's rows into the list. False (after the message)
    // when the rows cannot be read: a page that does not know which numbers
    // are in use must not open.
    bool Carga() override;

    // ---- The buttons and the list -------------------------------------------
    void Command1_Click(int index);
    // Only Agrega acts on receiving the focus: it sets up EnConsulta.
    void Command1_GotFocus(int index);
    void Agrega();
    void Modifica();
    void Elimina();
    void Grabar();
    void Cancelar();
    void LV1_ItemClick(QTreeWidgetItem* item);
    // A header click sorts the list when its column is one of ordenaPorEncabezado's.
    void LV1_ColumnClick(int columna);
    // The navigation buttons: their action (default: close the screen). Nothing is saved.
    void Command2_Click(int index);

    // ---- State ----------------------------------------------------------------
    Estado estado() const { return estado_; }
    // The selected or saved row's number; 0 = none.
    qint32 NroActual() const { return nroActual_; }
    // 1 while a stored row of the owner has number n (1 .. limite), else 0.
    qint16 NroUsado(int n) const;
    int limite() const { return tabla_.limite; }
    QString formatoClave(qint64 numero) const;

    // ---- The page's own controls (also found by objectName) -------------------
    QLabel* LabelTitulo() const { return labelTitulo_; }
    ui::ListaVista* LV1() const { return lv1_; }
    QPushButton* Command1(int index) const { return command1_[index]; }
    QPushButton* Command2(int index) const { return command2_[index]; }
    QLabel* LblExplica() const { return lblExplica_; }
    // The controls shown and hidden with the edit area.
    const QList<QWidget*>& AreaEdicion() const { return areaEdicion_; }

protected:
    // ---- Configuration (in the screen's constructor) --------------------------
    void configura(Tabla tabla);
    void campo(Campo c) {
        BloqueaSiNoSeGraba(c);
        campos_.append(std::move(c));
    }
    void chequeo(Chequeo c) { chequeos_.append(std::move(c)); }
    void columna(Columna c);
    void variantes(Variantes v);
    // The controls shown and hidden with the edit area (entry controls, their
    // labels, frames).
    void areaEdicion(const QList<QWidget*>& controles) { areaEdicion_ = controles; }
    // The same, as the controls a layout table placed (labels and frames too).
    void areaEdicion(std::span<const Pieza> piezas);
    void adjunta(Adjunta a) { adjuntas_.append(std::move(a)); }
    // A step of a save once the checks have passed and the row's number is
    // known, before anything is written (a test of other rows that decides
    // whether the save may go on); false: nothing is saved and the screen
    // stays as it is.
    void antesDeGrabar(std::function<bool(qint32 numero)> paso) {
        antesDeGrabar_ = std::move(paso);
    }
    // Further writes of a save, inside its transaction, after the row (an
    // engine error there names the attached file when there is one).
    void alGrabar(std::function<void(qint32 numero)> paso) { alGrabar_ = std::move(paso); }
    // Work once the row is saved and listed (a parent list opens its child list).
    void despuesDeGrabar(std::function<void(qint32 numero)> paso) {
        despuesDeGrabar_ = std::move(paso);
    }
    // Further rows deleted with the row (its children), in the same transaction.
    void alEliminar(std::function<void(qint32 numero)> paso) { alEliminar_ = std::move(paso); }
    // Replaces the whole deletion (the row and what goes with it); it keeps
    // everything in one transaction itself.
    void borraCon(std::function<void(qint32 numero)> paso) { borraCon_ = std::move(paso); }
    // Steps of the load that come first; false: the screen does not open.
    void antesDeCargar(std::function<bool()> paso) { antesDeCargar_ = std::move(paso); }
    // Work of the screen's own once the page has entered a state (Agrega,
    // Modifica, a row click, Agrega receiving the focus).
    void alEntrar(Estado estado, std::function<void()> paso) {
        alEntrar_[estado] = std::move(paso);
    }
    // A caption that names the row being edited: "Renglón" while adding,
    // "Renglón 007" on a clicked or changed row (takes those three states).
    void rotuloRenglon(QLabel* rotulo);
    // Header clicks on these columns sort the list by their text.
    void ordenaPorEncabezado(const QList<int>& columnas) { ordenables_ = columnas; }

    // ---- Layout of the page's own controls (twips) ------------------------------
    void titulo(const QString& texto, int anchoTwips, int altoTwips, double puntos);
    void lista(int x, int y, int ancho, int alto);
    void explica(const QString& texto, int x, int y, int ancho, int alto);
    // Captions of Command1_0..4, all at `y` with one size (a button ends short of the
    // next one to its right), at their own lefts.
    void botones(const QStringList& captions, int y, int ancho, int alto,
                 const QList<int>& izquierdas);
    void boton(int index, const QString& caption, const QRect& lugarTwips);
    // A navigation button: caption, place, where it leads (empty: closes the
    // screen) and a step run first (it may save; false: the screen stays).
    void navegacion(int index, const QString& caption, const QRect& lugarTwips,
                    ui::PantallaCadena::Fabrica siguiente = {}, std::function<bool()> antes = {});
    // Enter moves along this order and Esc back (conEsc).
    void ordenCampos(const QList<QWidget*>& orden, bool conEsc);
    ui::MovimientoCampos* movimiento() const { return movimiento_; }

    // ---- For screens whose description adds to a step ---------------------------
    // Sets the current row's number, as a clicked line does (a screen that
    // reads its rows itself; with numeroAlAgregar returning NroActual() a new
    // row keeps this number).
    void eligeNumero(qint16 numero) { nroActual_ = numero; }
    const QList<Campo>& campos() const { return campos_; }
    // The owner's row of `numero` into `rs` (a dynaset on the page's file).
    void AbreRenglon(db::Recordset& rs, qint32 numero) const;
    db::Database* base() const;
    // Edit area shown / hidden.
    void VerCampos();
    void EscondeCampos();
    virtual void LimpiaCampos();

    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // The list opens on Agrega, which sets up EnConsulta.
    QWidget* PrimerFoco() const override;

private:
    void PreparaConsulta();
    void MuestraAgrega();
    qint16 NumeroLibre() const;
    void OtrosArchivos(db::Database& b, qint32 numero);
    void LeeRenglones();
    void ListaRenglones(db::Recordset& rs);
    QStringList TextosCarga(const db::Recordset& rs, qint64 numero) const;
    QStringList TextosGrabados() const;
    QTreeWidgetItem* ItemDe(qint32 numero) const;
    void CopiaDeLista(QTreeWidgetItem* item);
    QString Condicion(db::Params& parametros) const;
    void Entra(Estado e);

    Tabla tabla_;
    QList<Campo> campos_;
    QList<Chequeo> chequeos_;
    QList<Columna> columnas_;
    Variantes variantes_;
    QList<QWidget*> areaEdicion_;
    QList<Adjunta> adjuntas_;
    std::function<bool(qint32)> antesDeGrabar_;
    std::function<void(qint32)> alGrabar_;
    std::function<void(qint32)> despuesDeGrabar_;
    std::function<void(qint32)> alEliminar_;
    std::function<void(qint32)> borraCon_;
    QList<int> ordenables_;
    ui::PantallaCadena::Fabrica siguiente_[2];
    std::function<bool()> antesDeNavegar_[2];
    std::function<bool()> antesDeCargar_;
    std::function<void()> alEntrar_[4];

    Estado estado_ = EnConsulta;
    qint32 nroActual_ = 0;
    std::vector<qint16> nroUsado_; // 0 .. limite; element 0 unused

    QLabel* labelTitulo_ = nullptr;
    ui::ListaVista* lv1_ = nullptr;
    QPushButton* command1_[5] = {};
    QPushButton* command2_[2] = {};
    QLabel* lblExplica_ = nullptr;
    ui::MovimientoCampos* movimiento_ = nullptr;
};

} // namespace quorvel
