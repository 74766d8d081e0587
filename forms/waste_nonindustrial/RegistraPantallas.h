#pragma once

namespace quorvel {

// Registers the screens of form E1 after its N.C.A. pages (FEC1 and FEC12
// are the N.C.A.'s): the residue list FEC2 and the others of its chain.
void RegistraPantallasResiduosNoIndustriales();

} // namespace quorvel
