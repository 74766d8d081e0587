#pragma once

// The one-record page of a declaration: it shows and edits the one row that
// each of its tables holds for the current establishment (or for another key,
// such as the company's CUIT). A page is configured, not rewritten: its frame
// and title band, a table of its controls (Diseno), a table of fields
// (control -> column, how each is loaded and stored), an ordered list of
// checks, its tables with their missing-row rules, its two buttons and the
// Enter/Esc order. The kind loads, checks and saves; every load and save runs
// inside one guard: an engine error rolls the save back, shows one message
// naming the file and leaves the page open.
//
// How to add a page. A screen class holds its layout table, fills the other
// tables in its constructor and adds only what its description does
// differently (through the hooks below: Cargado, AntesDeGrabar, Grabado...):
//
//     namespace {
//     const Pieza kPiezas[] = {
//         {Tipo::Etiqueta, "Label1_0", 240, 840, 3000, 255, "2.1 Personal en Planta"},
//         {Tipo::Numero, "IntText1_0", 3400, 800, 1500, 315, {}, 0, "Label1_0"},
//         {Tipo::Etiqueta, "Label1_1", 240, 1240, 3000, 255, "2.2 Observaciones"},
//         {Tipo::Multilinea, "Text1_0", 3400, 1200, 6000, 900, {}, 200, "Label1_1"},
//     };
//     } // namespace
//
//     FB2::FB2() : PaginaRegistro(QStringLiteral("B-2 Datos del Personal"), 11700, 8000) {
//         setObjectName(QStringLiteral("FB2"));
//         Coloca(this, kPiezas);
//         auto* total = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
//         auto* notas = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
//         // The row: query procedure (called with IdEstActual), the shared
//         // recordset it fills, the missing-row rule and its message.
//         tabla({.abre = &AbreBPersonal,
//                .registro = &M().RsBPersonal,
//                .siFalta = SiFalta::Fatal,
//                .mensaje = QStringLiteral("ERROR, BASE DE DATOS BPersonal")});
//         campo(Campo::DeNumero(QStringLiteral("Total"), total, QStringLiteral("###,###,##0")));
//         campo(Campo::De(QStringLiteral("Notas"), notas, GuardaTexto::Recortado));
//         chequeo({[=] { return ValorEntero(total) == 0; },
//                  QStringLiteral("DEBE INGRESAR EL TOTAL"), total});
//         boton(0, QStringLiteral("<< Anterior"), Accion::Graba,
//               [] { return std::make_unique<FB1>(); });
//         boton(1, QStringLiteral("Siguiente >>"), Accion::Graba,
//               [] { return std::make_unique<FB3>(); });
//         ordenCampos({total, notas}, true);
//     }
//
// Other settings of a table (Tabla): `clave` for a row found by something
// other than IdEst (Clave::De("CUIT", [] { return M().CuitActual; }) with
// .abre = [] { return AbreEmpresa(M().CuitActual); }); SiFalta::Cierra for a
// missing row that shows a message and keeps the page from opening;
// SiFalta::AltaAlGrabar for a row added by the save without add mode;
// `reabreAlGrabar` for a page that reads its row again when it saves. A page
// over several tables calls tabla() once for each and names each field's
// table with Campo::en(); they are saved in one transaction (tables of two
// files: reach both through one connection, the second file attached, so the
// transaction is one). When a table with the add rule has no row, the tables
// after it are not read at load: their rows come with the first save
// (`antesDeAgregar` creates them). Columns written from a value rather than a
// control: Campo::Valor (with alAgregar() for columns written only when the
// row is created). The memo page (PaginaDetalle) is this kind configured.
//
// The page holds its rows itself from load to save: the query procedure fills
// its shared recordset and the page takes the rows out of it at once, so a
// picker or another query run while the page is open cannot move the save.
//
// Tests fill the controls, call Command1_Click(i) and read the rows.

#include "pages/Campo.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/ui/Cadena.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quorvel::db {
class Database;
}

namespace tallix {
class TalEdit;
}

namespace quorvel::ui {
class DateBox;
class MaskEdBox;
class MovimientoCampos;
class ParSiNo;
} // namespace quorvel::ui

namespace quorvel {

class PaginaRegistro : public ui::PantallaCadena {
    Q_OBJECT
public:
    using GuardaTexto = quorvel::GuardaTexto;
    using Campo = quorvel::Campo;
    using Chequeo = quorvel::Chequeo;

    // What a missing row does.
    enum class SiFalta {
        Alta,         // the page starts cleared (ModoAlta -1) and its first save adds the row
        Fatal,        // load: the page's message, then the program ends
        Cierra,       // load: the page's message and the page does not open; save: the
                      // save message, nothing is saved and the page closes
        AltaAlGrabar, // the page starts cleared without a message and without
                      // ModoAlta; the save adds the row when it is still missing
    };

    // What a button does.
    enum class Accion {
        Graba,  // run the checks, save, then open the neighbour (or end the chain)
        Cierra, // close without checking or saving
    };

    // How the page opens its row: a query procedure over establishments
    // (called with IdEstActual), or any call returning the number of rows.
    struct Consulta {
        std::function<std::int32_t()> llama;
        Consulta() = default;
        Consulta(std::int32_t (*porEstablecimiento)(std::int32_t));
        template <class F>
        requires std::is_invocable_r_v<std::int32_t, F> Consulta(F f) : llama(std::move(f)) {}
    };

    // The key column of a row and the value an added row gets there.
    struct Clave {
        QString columna;
        std::function<db::Value()> valor;
        // IdEst = IdEstActual, the key of nearly every table.
        static Clave PorEstablecimiento();
        static Clave De(const QString& columna, std::function<db::Value()> valor) {
            return {columna, std::move(valor)};
        }
    };

    // One table of the page and its row.
    struct Tabla {
        Consulta abre;                     // fills `registro` with the current row
        db::Recordset* registro = nullptr; // the shared recordset it fills
        SiFalta siFalta = SiFalta::Alta;
        QString mensaje = {};         // Fatal and Cierra: the message of a row missing at load
        QString nombre = {};          // pages over several tables: the fields' Campo::en()
        Clave clave = {};             // empty: Clave::PorEstablecimiento()
        bool reabreAlGrabar = false;  // the row is read at load, then again at the save
        QString mensajeAlGrabar = {}; // a row missing when read again at the save (unless it
                                      // is to be added): the message, and the page closes
        std::function<void()> antesDeAgregar = {}; // runs in the save's transaction before
                                                   // the row is added (starting rows)
    };

    // A fixed-size borderless page of `anchoTwips` x `altoTwips` with the
    // black title band (objectName `nombreTitulo`) holding `titulo`.
    PaginaRegistro(const QString& titulo, int anchoTwips, int altoTwips,
                   const QString& nombreTitulo = QStringLiteral("LabelTitulo"),
                   QWidget* parent = nullptr);
    ~PaginaRegistro() override;

    // Loading as a one-record page: clears the controls, opens each row and
    // fills the controls as the missing-row rules say; the page holds the rows
    // until the save. An engine error shows its message and the page does not
    // open.
    bool Carga() override;

    // The button array's one handler.
    void Command1_Click(int indice);
    QPushButton* Command1(int indice) const;

    // ---- Helpers shared by the pages ----------------------------------------

    // The text a control holds (line edit, multi-line box, masked box with its
    // literals, number box, combo), and writing it.
    static QString TextoDe(const QWidget* control);
    static void FijaTexto(QWidget* control, const QString& texto);
    // A number box's value (a Currency) and its whole value (half to even).
    static db::Currency ValorDe(const QWidget* numero);
    static std::int64_t ValorEntero(const QWidget* numero);
    // Blank after trimming.
    static bool EnBlanco(const QWidget* control);

protected:
    // ---- Configuration -----------------------------------------------------
    // The page's tables, in the order they are loaded and saved.
    void tabla(Tabla t);
    void configura(Tabla t) { tabla(std::move(t)); }
    void campo(Campo c) {
        BloqueaSiNoSeGraba(c);
        campos_.append(std::move(c));
    }
    void chequeo(Chequeo c) { chequeos_.append(std::move(c)); }
    // Captions and actions of Command1(0) and Command1(1). `siguiente` names
    // the neighbour; an empty one ends the chain. A button may be left hidden.
    void boton(int indice, const QString& caption, Accion accion,
               ui::PantallaCadena::Fabrica siguiente = {}, bool visible = true);
    // The step run after the rows are written, inside the save's transaction
    // (B-1's starting rows).
    void despuesDeGrabar(std::function<void()> paso) { despuesDeGrabar_ = std::move(paso); }
    // Enter moves along this order and Esc back (conEsc).
    void ordenCampos(const QList<QWidget*>& orden, bool conEsc);
    ui::MovimientoCampos* movimiento() const { return movimiento_; }

    // ---- Controls, placed in twips ------------------------------------------
    QLabel* Etiqueta(const QString& nombre, const QString& texto, int x, int y, int ancho, int alto,
                     bool negrita = false);
    // One-line text box; typed characters are turned into upper case.
    QLineEdit* Texto(const QString& nombre, int x, int y, int ancho, int alto, int largo = 0);
    // Multi-line text box (Enter stays a line break) with at most `largo` characters.
    QPlainTextEdit* TextoMultilinea(const QString& nombre, int x, int y, int ancho, int alto,
                                    int largo = 0);
    // Number box with `decimales` decimals, right-aligned on white.
    tallix::TalEdit* Numero(const QString& nombre, int x, int y, int ancho, int alto,
                            int decimales);
    ui::DateBox* Fecha(const QString& nombre, int x, int y, int ancho, int alto);
    ui::MaskEdBox* Mascara(const QString& nombre, const QString& mascara, int x, int y, int ancho,
                           int alto);
    // A yes/no pair `nombre_0` ("Si") / `nombre_1` ("No"), boxes placed side by side.
    ui::ParSiNo* Par(const QString& nombre, int x, int y, int anchoCasilla,
                     const QString& si = QStringLiteral("Si"),
                     const QString& no = QStringLiteral("No"));
    QLabel* Titulo() const { return titulo_; }

    // ---- Hooks for what a page does beyond the tables --------------------------

    // Before the rows are read (reference lists); false: the page does not open.
    virtual bool AntesDeCargar() { return true; }
    // After the controls were filled from the rows found (or left cleared);
    // false: the page does not open. May query the database.
    virtual bool Cargado() { return true; }
    // After the checks passed, before anything is written; false: nothing is
    // saved and the page stays open.
    virtual bool AntesDeGrabar() { return true; }
    // After the save's transaction was committed.
    virtual void Grabado() {}
    // Runs a step of a field's behaviour that reads the database (a lookup on
    // leaving a box, a picker) inside the page's guard: an engine error shows
    // its message naming the file and the step ends there. False when it did.
    bool Protege(const std::function<void()>& paso);
    // The row the page holds for table `indice` (in tabla() order).
    const db::Recordset& Fila(int indice = 0) const;

    // ---- Steps of the common load and save, for pages that depart from them --

    // Controls to their cleared state: texts "", numbers "0", lists to the
    // first item, pairs to "No".
    virtual void LimpiaCampos();
    // Each control of the field table from its column of the current row
    // (only the fields of `tabla` when one is named; for pages that fill
    // controls from a row of their own).
    void LlenaCampos(const db::Recordset& rs, const QString& tabla = {});
    // Each column of the field table from its control, in table order.
    void EscribeCampos(db::Recordset& rs, const QString& tabla = {}, bool agrega = false) const;
    // Runs the checks in order; false at the first that fails (after its message).
    bool Valida();
    // What a save came to.
    enum class Resultado {
        Grabado,   // saved: the page moves on to the button's neighbour
        NoGrabado, // a check failed: the page stays open as it was
        Cierra,    // the page showed an error and closes; the chain ends
    };
    // The common save: checks, AntesDeGrabar, then in one transaction (one
    // per file) for each table AddNew (its rule says so) or Edit, its columns,
    // Update; the after-save step; commit; Grabado. An engine error rolls
    // everything back, shows "ERROR AL GRABAR: ..." and leaves the page open.
    virtual Resultado Graba();

    const QList<Campo>& campos() const { return campos_; }

    // The page opens on its first entry control of the tab order (never on
    // one of its buttons).
    QWidget* PrimerFoco() const override;

private:
    struct Registro {
        Tabla tabla;
        db::Recordset fila; // the page's own rows, taken from the shared recordset
        bool leida = false;
        bool hallada = false;
        db::Database* base = nullptr; // the connection the rows were read from
    };
    // Runs the query of `r` and takes its rows; the number of rows found.
    std::int32_t Abre(Registro& r);
    // Each box of the table takes no more than the column it writes holds.
    void LimitaCampos(const Registro& r);
    bool CargaFilas();
    Resultado GrabaFilas();
    // The message of an engine error: what failed and the file concerned.
    // The file a message names when the engine's error names none.
    const db::Database* BasePrincipal() const;

    std::vector<Registro> registros_;
    QList<Campo> campos_;
    QList<Chequeo> chequeos_;
    struct Boton {
        Accion accion = Accion::Cierra;
        ui::PantallaCadena::Fabrica siguiente;
    };
    Boton botones_[2];
    QPushButton* command1_[2] = {nullptr, nullptr};
    QLabel* titulo_ = nullptr;
    ui::MovimientoCampos* movimiento_ = nullptr;
    std::function<void()> despuesDeGrabar_;
};

} // namespace quorvel
