/*
 * Registers the three N.C.A. screens by name, each with a factory that builds a new instance every
 * time it is called.
 */
#include "complexity/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "complexity/FEC1.h"
#include "complexity/FEC12.h"
#include "complexity/FNCA.h"

namespace quorvel {

void RegistraPantallasComplejidad() {
    RegistraPantalla(QStringLiteral("FNCA"), [] { return std::make_unique<FNCA>(); });
    RegistraPantalla(QStringLiteral("FEC1"), [] { return std::make_unique<FEC1>(); });
    RegistraPantalla(QStringLiteral("FEC12"), [] { return std::make_unique<FEC12>(); });
}

} // namespace quorvel
