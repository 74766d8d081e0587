#pragma once

namespace quorvel {

// Registers form D's first screen under "FD11", the name the main menu's
// "Formulario Efluentes Gaseosos" entry opens.
void RegistraPantallasGaseosos();

} // namespace quorvel
