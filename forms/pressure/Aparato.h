#pragma once

// What the master file of pressure vessels and the declaration share: the
// edit area of one vessel (its layout, fields and checks) and the ten columns
// of their lists: how a stored row is listed, how the fields are listed after
// a save, and how a list line fills the fields. A declared vessel is a copy of
// a master line, so both screens read and write a line the same way.

#include "pages/Campo.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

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
    // The columns Denominacion .. the state, in the order they are written.
    const QList<Campo>& Campos() const { return campos_; }
    // The list columns, number first.
    QList<EditorRenglones::Columna> Columnas() const;

    // What the page's own clearing leaves: the file number to its mask alone,
    // the date typed from its first place, no number shown.
    void Limpia();
    // The number label: "0000", or empty for 0.
    void MuestraNumero(int numero);

    // The checks every saved vessel passes, in the order of the fields; none
    // moves the focus.
    QList<Chequeo> Chequeos() const;

    // For a list the page does not keep (the master list of the declaration):
    // its columns, a stored row's line (its state read from `columnaEstado`),
    // and the fields from a line.
    void PreparaLista(ui::ListaVista* lista) const;
    void AgregaLinea(ui::ListaVista* lista, const db::Recordset& rs,
                     const QString& columnaEstado) const;
    void LlenaDesde(const QTreeWidgetItem* linea) const;

private:
    QString columnaEstado_;
    QList<Campo> campos_;
    QList<EditorRenglones::Columna> columnas_;
};

} // namespace quorvel
