#pragma once

namespace quorvel {

// Registers form A's first screen under "FA1", the name the main menu's
// "Formulario General" entry opens.
void RegistraPantallasGeneral();

} // namespace quorvel
