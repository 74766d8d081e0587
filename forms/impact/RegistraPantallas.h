#pragma once

namespace quorvel {

// Registers the first pages of the environmental impact form under "FC1I"
// and "FC1P", the names the main menu's "Formulario Impácto Ambiental" opens.
void RegistraPantallasImpacto();

} // namespace quorvel
