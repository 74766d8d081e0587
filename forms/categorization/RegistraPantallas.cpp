#include "forms/categorization/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/categorization/FB1.h"
#include "forms/categorization/FB71.h"

namespace quorvel {

void RegistraPantallasCategorizacion() {
    RegistraPantalla(QStringLiteral("FB1"), [] { return std::make_unique<FB1>(); });
    RegistraPantalla(QStringLiteral("FB71"), [] { return std::make_unique<FB71>(); });
}

} // namespace quorvel
