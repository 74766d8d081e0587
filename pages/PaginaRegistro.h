#pragma once

// The one-record page of a declaration: it shows and edits the one row that a
// table holds for the current establishment. A page is configured, not
// rewritten: its frame and title band, its two buttons, a table of fields
// (control -> column, with how each is loaded and stored), an ordered list of
// checks, the missing-row rule and the Enter/Esc order. A screen class only
// builds its controls, fills these tables and adds what it does differently.
//
//     FB2::FB2() : PaginaRegistro(QStringLiteral("B-2 Datos del Personal"), 11700, 8000) {
//         configura({&AbreBPersonal, &M().RsBPersonal, SiFalta::Fatal,
//                    QStringLiteral("ERROR, BASE DE DATOS BPersonal")});
//         auto* total = Numero(QStringLiteral("IntText1_0"), 6000, 1200, 1500, 300, 0);
//         campo(Campo::DeNumero(QStringLiteral("Total"), total, QStringLiteral("###,###,##0")));
//         chequeo({[=] { return ValorEntero(total) == 0; }, QStringLiteral("..."), total});
//         boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return ...FB1...; });
//         boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return ...FB3...; });
//     }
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

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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

    // What a missing row does at load.
    enum class SiFalta {
        Alta,  // the page starts cleared and its first save adds the row
        Fatal, // the page's message, then the program ends
    };

    // What a button does.
    enum class Accion {
        Graba,  // run the checks, save, then open the neighbour (or end the chain)
        Cierra, // close without checking or saving
    };

    // Where the page's row lives.
    struct Tabla {
        std::function<std::int32_t(std::int32_t)> abre; // query procedure, called with IdEstActual
        db::Recordset* registro = nullptr;              // the shared recordset it fills
        SiFalta siFalta = SiFalta::Alta;
        QString mensajeFatal;
    };

    // A fixed-size borderless page of `anchoTwips` x `altoTwips` with the
    // black title band (objectName `nombreTitulo`) holding `titulo`.
    PaginaRegistro(const QString& titulo, int anchoTwips, int altoTwips,
                   const QString& nombreTitulo = QStringLiteral("LabelTitulo"),
                   QWidget* parent = nullptr);
    ~PaginaRegistro() override;

    // Loading as a one-record page: clears the controls, opens the row and
    // fills the controls (add rule: ModoAlta 0/-1; fatal rule: the message and
    // the end of the program). The row recordset stays open until the save.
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
    void configura(Tabla tabla) { tabla_ = std::move(tabla); }
    void campo(Campo c) { campos_.append(std::move(c)); }
    void chequeo(Chequeo c) { chequeos_.append(std::move(c)); }
    // Captions and actions of Command1(0) and Command1(1). `siguiente` names
    // the neighbour; an empty one ends the chain. A button may be left hidden.
    void boton(int indice, const QString& caption, Accion accion,
               ui::PantallaCadena::Fabrica siguiente = {}, bool visible = true);
    // The step run after a save, before the page moves on (B-1's starting rows).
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

    // ---- Steps of the common load and save, for pages that depart from them --

    // Controls to their cleared state: texts "", numbers "0", lists to the
    // first item, pairs to "No".
    virtual void LimpiaCampos();
    // Each control of the field table from its column of the current row
    // (only the fields of `tabla` when one is named).
    void LlenaCampos(const db::Recordset& rs, const QString& tabla = {});
    // Each column of the field table from its control, in table order.
    void EscribeCampos(db::Recordset& rs, const QString& tabla = {}) const;
    // Runs the checks in order; false at the first that fails (after its message).
    bool Valida();
    // What a save came to.
    enum class Resultado {
        Grabado,   // saved: the page moves on to the button's neighbour
        NoGrabado, // a check failed: the page stays open as it was
        Cierra,    // the page showed an error and closes; the chain ends
    };
    // The common save: checks, AddNew (add rule, ModoAlta -1) or Edit, the
    // columns, Update, Close, the after-save step.
    virtual Resultado Graba();

    const QList<Campo>& campos() const { return campos_; }

private:
    Tabla tabla_;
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
