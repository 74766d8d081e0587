/*
 * Registers each pressure screen under its object name, with a factory that makes a new screen on
 * each call.
 */
#include "forms/pressure/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/pressure/FF1.h"
#include "forms/pressure/FF2.h"

namespace quorvel {

void RegistraPantallasPresion() {
    RegistraPantalla(QStringLiteral("FF1"), [] { return std::make_unique<FF1>(); });
    RegistraPantalla(QStringLiteral("FF2"), [] { return std::make_unique<FF2>(); });
}

} // namespace quorvel
