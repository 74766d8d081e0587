/*
 * Registers form A's screens by name, each with a factory that makes a new instance per call: FA1,
 * FA2 and FA21 go through RegistraPantalla, and FPlanta and the two pickers through
 * RegistraVentana.
 */
#include "forms/general/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/general/FA1.h"
#include "forms/general/FA2.h"
#include "forms/general/FA21.h"
#include "forms/general/FActividad.h"
#include "forms/general/FPlanta.h"
#include "forms/general/FRubros.h"

namespace quorvel {

void RegistraPantallasGeneral() {
    RegistraPantalla(QStringLiteral("FA1"), [] { return std::make_unique<FA1>(); });
    RegistraPantalla(QStringLiteral("FA2"), [] { return std::make_unique<FA2>(); });
    RegistraPantalla(QStringLiteral("FA21"), [] { return std::make_unique<FA21>(); });
    RegistraVentana(QStringLiteral("FPlanta"), [] { return std::make_unique<FPlanta>(); });
    // The pickers are built with 0 for each constructor argument.
    RegistraVentana(QStringLiteral("FRubros"), [] { return std::make_unique<FRubros>(0); });
    RegistraVentana(QStringLiteral("FActividad"),
                    [] { return std::make_unique<FActividad>(0, 0); });
}

} // namespace quorvel
