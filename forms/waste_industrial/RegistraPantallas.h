#pragma once

namespace quorvel {

// Registers every screen of form E: "FE11", the name the main menu's
// "Formulario Generadores de Residuos Especiales Industriales" entry opens,
// the others of its chain, and the hazard picker FH as a window.
void RegistraPantallasResiduosIndustriales();

} // namespace quorvel
