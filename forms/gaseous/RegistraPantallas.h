#pragma once

namespace quorvel {

// Registers every screen of form D: "FD11", the name the main menu's
// "Formulario Efluentes Gaseosos" entry opens, and the others of its chain.
void RegistraPantallasGaseosos();

} // namespace quorvel
