#pragma once

namespace quorvel {

// Registers the screens of form B that other files reach by name: "FB71",
// the page B-7.1 leads to.
void RegistraPantallasCategorizacion();

} // namespace quorvel
