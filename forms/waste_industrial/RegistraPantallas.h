#pragma once

namespace quorvel {

// Registers form E's residue list under "FE11", the name the main menu's
// "Formulario Generadores de Residuos Especiales Industriales" entry opens.
void RegistraPantallasResiduosIndustriales();

} // namespace quorvel
