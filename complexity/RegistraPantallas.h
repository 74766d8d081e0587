#pragma once

namespace quorvel {

// The screens of the N.C.A.: FNCA (industrial), FEC1, the first page of form
// E1, and FEC12, its second.
void RegistraPantallasComplejidad();

} // namespace quorvel
