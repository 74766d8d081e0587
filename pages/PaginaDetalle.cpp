/*
 * Builds the memo page on top of PaginaRegistro. The constructor sets the table's missing-row rule
 * from the mode and registers the table. It then places one multi-line box between the title band
 * and the buttons and binds it to the column Detalle. TablaPropia supplies the query for
 * add-or-edit pages, botones makes both buttons save, and Cargado puts the focus in the box after
 * the load has filled it.
 */
#include "pages/PaginaDetalle.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QPalette>
#include <QPlainTextEdit>

namespace quorvel {

PaginaDetalle::PaginaDetalle(const QString& titulo, Tabla t, Modo modo, int anchoTwips,
                             int altoTwips, QWidget* parent)
    : PaginaRegistro(titulo, anchoTwips, altoTwips, QStringLiteral("LabelTitulo"), parent) {
    const bool alta = modo == Modo::AltaOEdicion;
    t.siFalta = alta ? SiFalta::Alta : SiFalta::Cierra;
    tabla(std::move(t));
    // With the default 11700 x 8000 twips the box sits at 120,700 and is 11460 wide and 6550 high.
    // That leaves 750 twips at the bottom for the buttons, whose top edge is at 7445.
    text1_ = TextoMultilinea(QStringLiteral("Text1_0"), 120, 700, anchoTwips - 240,
                             altoTwips - 700 - 750);
    // The box shows on the button face, as the page's other surfaces.
    QPalette paleta = text1_->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    text1_->setPalette(paleta);
    // The page's title says what the text holds.
    Rotula(text1_, Titulo());
    campo(Campo::De(QStringLiteral("Detalle"), text1_,
                    alta ? GuardaTexto::SinBlancosOBlanco : GuardaTexto::SinBlancos));
}

PaginaRegistro::Tabla PaginaDetalle::TablaPropia(std::function<db::Database*()> base,
                                                 const QString& tabla) {
    Tabla t;
    // The getter and the table name are captured by value, so the query runs at each load against
    // whatever connection base() returns then, with IdEstActual read at that moment.
    t.abre = [base = std::move(base), tabla]() -> std::int32_t {
        db::Recordset& rs = M().RsTrabajo;
        rs.open(*base(),
                QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE IdEst = ?"),
                {db::Value(M().IdEstActual)});
        // A negative count is reported as 0, which the load treats as a missing row.
        return rs.RecordCount() > 0 ? std::int32_t(rs.RecordCount()) : 0;
    };
    t.registro = &M().RsTrabajo;
    return t;
}

void PaginaDetalle::botones(ui::PantallaCadena::Fabrica anterior, const QString& caption,
                            ui::PantallaCadena::Fabrica siguiente) {
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, std::move(anterior));
    boton(1, caption, Accion::Graba, std::move(siguiente));
}

bool PaginaDetalle::Cargado() {
    text1_->setFocus();
    return true;
}

} // namespace quorvel
