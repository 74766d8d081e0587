#include "forms/pressure/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/pressure/FF1.h"

namespace quorvel {

void RegistraPantallasPresion() {
    RegistraPantalla(QStringLiteral("FF1"), [] { return std::make_unique<FF1>(); });
}

} // namespace quorvel
