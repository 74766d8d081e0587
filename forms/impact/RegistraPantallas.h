#pragma once

namespace quorvel {

// Registers every screen of the environmental impact form: "FC1I" and
// "FC1P", the names the main menu's "Formulario Impácto Ambiental" opens, and
// the others of its chain.
void RegistraPantallasImpacto();

} // namespace quorvel
