#include "forms/impact/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/impact/FC1.h"

#include <memory>

namespace quorvel {

void RegistraPantallasImpacto() {
    RegistraPantalla(QStringLiteral("FC1I"), [] { return std::make_unique<FC1I>(); });
    RegistraPantalla(QStringLiteral("FC1P"), [] { return std::make_unique<FC1P>(); });
}

} // namespace quorvel
