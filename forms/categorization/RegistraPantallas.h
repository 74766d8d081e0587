#pragma once

namespace quorvel {

// Registers the screens of form B that other files reach by name: "FB1", the
// name the main menu's "Formulario Base de Categorización" entry opens, and
// "FB71".
void RegistraPantallasCategorizacion();

} // namespace quorvel
