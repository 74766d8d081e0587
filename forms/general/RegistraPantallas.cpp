#include "forms/general/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/general/FA1.h"

namespace quorvel {

void RegistraPantallasGeneral() {
    RegistraPantalla(QStringLiteral("FA1"), [] { return std::make_unique<FA1>(); });
}

} // namespace quorvel
