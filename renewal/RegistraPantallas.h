#pragma once

#include "platform/ui/Cadena.h"

#include <QString>

namespace quorvel {

// Registers the renewal's screens: the period screen under "FRenChe", the
// name the main menu's "Renovación Certificado de Habilitación Especial"
// opens, and the others of its chain under their own names.
void RegistraPantallasRenovacion();

// The factory of a screen of the renewal chain by its name; empty (the chain
// ends) for a name the chain does not have.
ui::PantallaCadena::Fabrica PantallaRenovacion(const QString& nombre);

} // namespace quorvel
