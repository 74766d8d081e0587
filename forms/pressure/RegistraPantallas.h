#pragma once

namespace quorvel {

// Registers form F's first screen under "FF1", the name the main menu's
// "Formulario Aparatos Sometidos a Presión" entry opens.
void RegistraPantallasPresion();

} // namespace quorvel
