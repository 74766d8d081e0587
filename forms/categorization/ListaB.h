#pragma once

#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"

#include <QString>

#include <span>

namespace tallix {
class TalEdit;
}

namespace quorvel {

// What the list pages of form B share on top of the list page: rows of a
// table of FB.mdb under the current establishment (and a sub-list letter),
// numbered 1 to 500 and listed as "00000"; a clicked row is copied from the
// list; the first field takes the focus after Agrega and Modifica; the
// navigation buttons stay visible while a row is changed. A page adds its
// columns, checks, buttons and neighbours.
class ListaB : public EditorRenglones {
    Q_OBJECT
protected:
    // `edicion`: the edit area's layout table (shown and hidden together).
    // `sublista`: further owner keys (column, value) besides IdEst.
    ListaB(const QString& nombre, const QString& titulo, int anchoTwips, int altoTwips,
           std::span<const Pieza> edicion, const QString& tabla,
           const QList<ClaveDueno>& sublista = {}, QWidget* parent = nullptr);

    // A field and its list column: a text box stored trimmed and listed as
    // typed, a drop-down list stored and listed as its item's text, or a
    // number box listed with "###,###,##0.000".
    void campoLista(const char* encabezado, int anchoTwips, const QString& columnaTabla,
                    QWidget* control, ui::Alineacion alineacion = ui::Alineacion::Izquierda);
    // The first field's focus hides Agrega, Modifica and Elimina.
    void ocultaBotonesEnPrimerCampo() { ocultaEnPrimerCampo_ = true; }
    QWidget* primerCampo() const { return primerCampo_; }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* primerCampo_ = nullptr;
    bool ocultaEnPrimerCampo_ = false;
};

} // namespace quorvel
