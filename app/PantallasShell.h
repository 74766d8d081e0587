#pragma once

namespace quorvel {

// Registers the shell's own screens (FEstable, HabilitaEstab) by name, and
// the main window as the window "FPrincipal".
void RegistraPantallasShell();

} // namespace quorvel
