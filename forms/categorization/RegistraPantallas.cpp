#include "forms/categorization/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/categorization/FB1.h"

namespace quorvel {

void RegistraPantallasCategorizacion() {
    RegistraPantalla(QStringLiteral("FB1"), [] { return std::make_unique<FB1>(); });
}

} // namespace quorvel
