#pragma once

// What the pages of the environmental impact form share: the yes/no pairs
// stored as 1 (yes) and 0 (no), where any other stored value shows "No", and
// the way back to the form's first page, which depends on whether the
// establishment is pre-existing.

#include "pages/Campo.h"
#include "platform/ui/Cadena.h"

#include <QString>

class QWidget;

namespace quorvel {

namespace ui {
class ParSiNo;
}

// A pair's column: 1 loads "Si", anything else (Null, 0, 2, -1...) "No"; the
// save writes 1 when "Si" is ticked, else 0.
Campo CampoPar(const QString& columna, ui::ParSiNo* par);

// Boxes on the button-face colour.
void FondoBoton(QWidget* caja);

// C-1-P for a pre-existing establishment, C-1-I otherwise (PreexistenteActual).
ui::PantallaCadena::Fabrica PrimeraPaginaC();

} // namespace quorvel
