#pragma once

namespace quorvel {

// The screens of the N.C.A.: FNCA (industrial) and FEC1, the first page of
// form E1.
void RegistraPantallasComplejidad();

} // namespace quorvel
