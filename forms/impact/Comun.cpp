/*
 * Builds pieces shared by the impact form's pages: a field binding for yes/no pairs, a background
 * colour for entry boxes, and the factory that picks the first C page.
 */
#include "forms/impact/Comun.h"

#include "app/Module1.h"
#include "forms/impact/FC1.h"
#include "platform/ui/ParSiNo.h"

#include <QPalette>
#include <QWidget>

#include <memory>

namespace quorvel {

Campo CampoPar(const QString& columna, ui::ParSiNo* par) {
    Campo c = Campo::DePar(columna, par);
    c.carga = [par](const db::Value& v) {
        // A stored 2 or -1 fails the equality test and loads 0, like Null.
        par->cargaValor(!v.isNull() && v.toLong() == 1 ? 1 : 0);
    };
    c.calcula = [par] { return db::Value(par->valor()); };
    return c;
}

void FondoBoton(QWidget* caja) {
    QPalette paleta = caja->palette();
    // Base is the background role of entry widgets; giving it the Button colour paints the box
    // like a button face.
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Button));
    caja->setPalette(paleta);
}

ui::PantallaCadena::Fabrica PrimeraPaginaC() {
    return []() -> std::unique_ptr<ui::PantallaCadena> {
        // PreexistenteActual is read each time the factory runs, not when PrimeraPaginaC is
        // called, so the page follows the value current at that moment.
        if (M().PreexistenteActual.toLongLong() != 0)
            return std::make_unique<FC1P>();
        return std::make_unique<FC1I>();
    };
}

} // namespace quorvel
