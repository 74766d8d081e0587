#pragma once

namespace quorvel {

// Registers form A's screens: "FA1", the name the main menu's "Formulario
// General" entry opens, the address pages FA2 and FA21, and the plant dialog
// and the two pickers (FPlanta, FRubros, FActividad) as windows.
void RegistraPantallasGeneral();

} // namespace quorvel
