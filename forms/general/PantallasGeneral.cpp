/*
 * Registers the name "FA1" with a factory that builds the FA1 dialog under the parent widget it is
 * handed.
 */
#include "forms/general/PantallasGeneral.h"

#include "app/Pantallas.h"
#include "forms/general/FA1.h"

namespace quorvel {

void RegistraPantallasGeneral() {
    RegistraPantalla(QStringLiteral("FA1"),
                     [](QWidget* padre) -> std::unique_ptr<QDialog> {
                         return std::make_unique<FA1>(padre);
                     });
}

} // namespace quorvel
