#pragma once

namespace quorvel {

// Registers form F's screens: "FF1", the name the main menu's "Formulario
// Aparatos Sometidos a Presión" entry opens, and FF2.
void RegistraPantallasPresion();

} // namespace quorvel
