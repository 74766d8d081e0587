#pragma once

namespace quorvel {

// Registers form B's first screen under "FB1", the name the main menu's
// "Formulario Base de Categorización" entry opens.
void RegistraPantallasCategorizacion();

} // namespace quorvel
