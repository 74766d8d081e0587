#pragma once

namespace quorvel {

// Registers the shell's own screens (FEstable, HabilitaEstab) by name.
void RegistraPantallasShell();

} // namespace quorvel
