#include "forms/gaseous/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/gaseous/FD11.h"

namespace quorvel {

void RegistraPantallasGaseosos() {
    RegistraPantalla(QStringLiteral("FD11"), [] { return std::make_unique<FD11>(); });
}

} // namespace quorvel
