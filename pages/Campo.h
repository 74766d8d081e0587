#pragma once

// The field and check tables shared by the page kinds. A page lists its
// controls with the columns they edit (Campo) and its checks in the order the
// user meets them (Chequeo); the page kind loads, clears, stores and checks
// through these tables, so a screen never writes that code again.

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QWidget;

namespace quorvel {

namespace ui {
class ParSiNo;
}

// How the text of a text box is stored.
enum class GuardaTexto {
    Recortado,         // trimmed; the empty box as the empty text
    BlancoSiVacio,     // trimmed; the empty box as one blank
    ComoEsta,          // exactly as the box holds it, untrimmed
    SinBlancos,        // blanks (only blanks) cut at both ends: line breaks there stay
    SinBlancosOBlanco, // as SinBlancos; an empty result as one blank
};

// One control and its column. The control decides how the value travels:
//   QLineEdit / QPlainTextEdit   text, stored as `guarda` says; Null loads as ""
//   TalEdit                      number: loaded through `patron`, saved as a Currency
//   QComboBox                    index of the chosen item; a list field (DeLista) stores
//                                the chosen item's text instead, loads by selecting the
//                                item of that text and clears to no selection
//   group of QCheckBox           index of the ticked box
//   ParSiNo                      1 when "Si" is ticked, else 0; 0 loads "No", any other
//                                value (Null included) loads "Si" (siConUno: only 1 loads
//                                "Si", Null and any other value "No")
//   DateBox                      a date, or Null for an empty box
// A column written from a value of its own (Campo::Valor) has no control: it is
// neither cleared nor loaded, only written.
struct Campo {
    QString columna;
    QWidget* control = nullptr;
    GuardaTexto guarda = GuardaTexto::Recortado;
    QString patron;                // number boxes: the display pattern used at load
    QList<QCheckBox*> grupo;       // exclusive check-box group (control unused)
    ui::ParSiNo* par = nullptr;    // yes/no pair (control unused)
    bool recortaAlCargar = false;  // texts: show the stored value trimmed
    QString tabla;                 // pages over several tables: the column's table
    bool comoTextoDeLista = false; // combos: stored as the chosen item's text (DeLista)
    bool seGraba = true;           // false: shown at load, never written (soloAlCargar)
    // A column whose value the screen works out itself (Propio): what the
    // control(s) show for a loaded value, and the value a save writes.
    std::function<void(const db::Value&)> carga;
    std::function<db::Value()> calcula;
    bool soloAlAgregar = false; // written only when the row is added
    bool siSoloConUno = false;  // pairs: only a stored 1 loads "Si"

    // A text box (or a combo, a date box, a masked box).
    static Campo De(const QString& columna, QWidget* control,
                    GuardaTexto guarda = GuardaTexto::Recortado) {
        Campo c;
        c.columna = columna;
        c.control = control;
        c.guarda = guarda;
        return c;
    }
    // A number box shown at load through `patron`.
    static Campo DeNumero(const QString& columna, QWidget* numero, const QString& patron) {
        Campo c = De(columna, numero);
        c.patron = patron;
        return c;
    }
    // A drop-down list stored as the text of its chosen item.
    static Campo DeLista(const QString& columna, QWidget* combo) {
        Campo c = De(columna, combo);
        c.comoTextoDeLista = true;
        return c;
    }
    // A column loaded and stored by the screen's own rule ("0 when 'Sin Fuego'
    // is ticked, else 1"); either step may be left empty.
    static Campo Propio(const QString& columna, std::function<void(const db::Value&)> alCargar,
                        std::function<db::Value()> alGrabar) {
        Campo c;
        c.columna = columna;
        c.carga = std::move(alCargar);
        c.calcula = std::move(alGrabar);
        return c;
    }
    static Campo DePar(const QString& columna, ui::ParSiNo* par) {
        Campo c;
        c.columna = columna;
        c.par = par;
        return c;
    }
    // A flag of one independent check box: a stored 1 ticks it, anything
    // else (Null included) leaves it unticked; saved as 1 or 0.
    static Campo DeCasilla(const QString& columna, QCheckBox* casilla);
    static Campo DeGrupo(const QString& columna, const QList<QCheckBox*>& grupo) {
        Campo c;
        c.columna = columna;
        c.grupo = grupo;
        return c;
    }
    // A column written from `valor` (a shared variable, a code read off the page).
    static Campo Valor(const QString& columna, std::function<db::Value()> valor) {
        Campo c;
        c.columna = columna;
        c.calcula = std::move(valor);
        return c;
    }
    Campo& alAgregar() {
        soloAlAgregar = true;
        return *this;
    }
    // A pair read the other way: "Si" for a stored 1 only, "No" for 0, Null
    // or any other value.
    Campo& siConUno() {
        siSoloConUno = true;
        return *this;
    }
    Campo& en(const QString& nombreTabla) {
        tabla = nombreTabla;
        return *this;
    }
    Campo& cargaRecortado() {
        recortaAlCargar = true;
        return *this;
    }
    // Shown from its column at load but never written (a key the page writes itself).
    Campo& soloAlCargar() {
        seGraba = false;
        return *this;
    }
};

// One check of a save: when falla() holds, the message is shown, `despues`
// runs (if any), the focus goes to `foco` (if any) and nothing is saved.
struct Chequeo {
    std::function<bool()> falla;
    QString mensaje;
    QWidget* foco = nullptr;
    std::function<void()> despues;

    std::optional<QString> titulo; // the box's title when not "Mivra" (titulado)

    Chequeo(std::function<bool()> f, QString m, QWidget* enfoca = nullptr,
            std::function<void()> luego = {})
        : falla(std::move(f)), mensaje(std::move(m)), foco(enfoca), despues(std::move(luego)) {}
    // The message box shows `t` as its title ("" for an empty one).
    Chequeo& titulado(const QString& t) {
        titulo = t;
        return *this;
    }
};

// ---- Values of controls ------------------------------------------------------

// The text a control holds (line edit, multi-line box, masked box with its
// literals, number box, combo), and writing it (shown from its start).
QString TextoDe(const QWidget* control);
void FijaTexto(QWidget* control, const QString& texto);
// A number box's value (a Currency) and its whole value (half to even).
db::Currency ValorDe(const QWidget* numero);
std::int64_t ValorEntero(const QWidget* numero);
// Blank after trimming.
bool EnBlanco(const QWidget* control);

// A field shown but never written (soloAlCargar) is read-only: a text put in
// by anyone (a reader, a paste) would be shown and then dropped by the save.
void BloqueaSiNoSeGraba(const Campo& campo);

// ---- The tables at work ------------------------------------------------------

// Controls to their cleared state: texts "", numbers "0", lists to the first
// item, pairs to "No", dates empty.
void LimpiaCampos(const QList<Campo>& campos);
// Each control from its column of the current row (only the fields of `tabla`
// when one is named).
void LlenaCampos(const QList<Campo>& campos, const db::Recordset& rs, const QString& tabla = {});
// The value a field's control stands for, as its column stores it.
db::Value ValorCampo(const Campo& campo);
// Each column from its control, in table order (only the fields of `tabla`
// when one is named; the fields written only on adding when `agrega`).
void EscribeCampos(const QList<Campo>& campos, db::Recordset& rs, const QString& tabla = {},
                   bool agrega = false);
// Runs the checks in order; false at the first that fails (after its message,
// its `despues` step and the focus move).
bool Valida(const QList<Chequeo>& chequeos);

// Each box of the field table that writes a column of `tabla` (only the
// fields of `nombre` when one is named) takes no more than that column
// holds, so that no save fails on what a box let in: a text box as many
// characters as a TEXT(n) column (a memo column leaves it unlimited), a
// number box as many whole digits as the column's whole-number type holds
// for any value (Byte 2, Integer 4, Long 9). A smaller limit the box already
// has stays. Each such box carries its column as the property "columna"
// ("Tabla.Columna").
void LimitaCampos(const QList<Campo>& campos, const QString& tabla,
                  const QList<db::Column>& columnas, const QString& nombre = {});
// The whole digits a number box takes for a column of `tipo` (0: no limit).
int DigitosEnteros(db::ColumnType tipo);

} // namespace quorvel
