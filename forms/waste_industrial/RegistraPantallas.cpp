#include "forms/waste_industrial/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/waste_industrial/FE11.h"

namespace quorvel {

void RegistraPantallasResiduosIndustriales() {
    RegistraPantalla(QStringLiteral("FE11"), [] { return std::make_unique<FE11>(); });
}

} // namespace quorvel
