/*
 * Registers each screen of this chain under its name in the screen table. Each factory builds a
 * new screen every time it is called, so every opening of a screen gets its own instance.
 */
#include "forms/waste_nonindustrial/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC22.h"
#include "forms/waste_nonindustrial/FEC23.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "forms/waste_nonindustrial/FEC25.h"
#include "forms/waste_nonindustrial/FEC3.h"

namespace quorvel {

void RegistraPantallasResiduosNoIndustriales() {
    RegistraPantalla(QStringLiteral("FEC2"), [] { return std::make_unique<FEC2>(); });
    RegistraPantalla(QStringLiteral("FEC22"), [] { return std::make_unique<FEC22>(); });
    RegistraPantalla(QStringLiteral("FEC23"), [] { return std::make_unique<FEC23>(); });
    RegistraPantalla(QStringLiteral("FEC24"), [] { return std::make_unique<FEC24>(); });
    RegistraPantalla(QStringLiteral("FEC25"), [] { return std::make_unique<FEC25>(); });
    RegistraPantalla(QStringLiteral("FEC3"), [] { return std::make_unique<FEC3>(); });
}

} // namespace quorvel
