#pragma once

namespace quorvel {

// Registers every screen of form B: "FB1", the name the main menu's
// "Formulario Base de Categorización" entry opens, "FB71", which B-7.2 reaches
// by name, and the others of the chain, with the technical-information page
// FArticulo9 that no menu opens.
void RegistraPantallasCategorizacion();

} // namespace quorvel
