#pragma once

// What the master file of pressure vessels and the declaration share: the
// edit area of one vessel (its layout, fields and checks), the ten columns of
// their lists, and how a list line fills the edit area. A declared vessel is
// a copy of a master line, so both screens read and write a line the same way.

#include "pages/Campo.h"
#include "pages/Diseno.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

#include <span>

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace db {
class Recordset;
}
namespace ui {
class DateBox;
class ListaVista;
class MaskEdBox;
} // namespace ui

// Vessel numbers run from 1 to this.
inline constexpr int kMaxAparatos = 10000;
// Both screens are drawn on the same window.
inline constexpr int kAnchoPantalla = 9495;
inline constexpr int kAltoPantalla = 6210;

// The edit area's layout; on the declaration every entry control is
// display-only (shown, never typed into, takes no focus).
std::vector<Pieza> PiezasAparato(bool soloLectura);

// The edit area of one vessel, placed on a screen.
class AreaAparato {
public:
    // Places the edit area on `pantalla` and finds its controls; the state
    // is stored in `columnaEstado` ("Estado" in the master file, "TipoMovi"
    // in the declaration).
    AreaAparato(QWidget* pantalla, const QString& columnaEstado, bool soloLectura);

    QFrame* Shape1 = nullptr;
    QLabel* Label1[10] = {};
    QLabel* Label2 = nullptr; // the vessel's number, "0000"
    QLineEdit* Text1[2] = {};
    tallix::TalEdit* IntText1[4] = {};
    ui::DateBox* DateText1_0 = nullptr;
    ui::MaskEdBox* MaskEdBox1 = nullptr;
    QComboBox* Combo1 = nullptr;

    // Every control shown and hidden with the edit area.
    QList<QWidget*> Controles() const;
    // The entry controls in the order of the Enter key.
    QList<QWidget*> Entradas() const;

    // Empty texts, numbers "0", no date, the file number's mask alone, "Alta".
    void Limpia();
    // The number label: "0000", or empty for 0.
    void MuestraNumero(int numero);

    // The checks every saved vessel passes, in the order of the fields; none
    // moves the focus.
    QList<Chequeo> Chequeos() const;

    // The fields from a list line: both texts trimmed, the four numbers as
    // the line shows them (the boxes read any grouping), the date (a blank
    // leaves it empty), the file number when there is one, and the state
    // whose caption matches "ALTA" / "BAJA".
    void LlenaDesde(const QTreeWidgetItem* linea);
    // The list texts after the number for what the fields hold now.
    QStringList TextosLista() const;
    // Writes Denominacion .. Expediente and the state, in this order.
    void Escribe(db::Recordset& rs) const;

private:
    QList<Campo> campos_; // every column but the keys, in table order
};

class EditorRenglones;

// The window both screens share: title band, help label, the list with the
// ten columns, and the list page's buttons placed and captioned by `botones`.
void PreparaPantallaAparatos(EditorRenglones& pantalla, const QString& titulo,
                             const QString& explica, std::span<const Pieza> botones);

// The ten columns of a vessel list.
void ColumnasAparatos(ui::ListaVista* lista);
// The list texts after the number for a stored row (amounts "###,###,##0.00",
// the register "###,###,##0", no date and a Null file number as one blank).
QStringList TextosFila(const db::Recordset& rs, const QString& columnaEstado);
// The header of the first three columns sorts a list by its text.
bool ColumnaOrdenable(int columna);

} // namespace quorvel
