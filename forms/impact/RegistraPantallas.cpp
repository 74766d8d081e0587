/*
 * Adds each page of the environmental impact form to the screen registry by name. Each page gets a
 * factory that builds a new page on every call, so any page of the chain can be opened by its
 * name.
 */
#include "forms/impact/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/impact/FC1.h"
#include "forms/impact/FC2.h"
#include "forms/impact/FC3.h"
#include "forms/impact/FC4.h"
#include "forms/impact/FC7.h"
#include "forms/impact/FC8.h"
#include "forms/impact/ListaC.h"

namespace quorvel {

void RegistraPantallasImpacto() {
    RegistraPantalla(QStringLiteral("FC1I"), [] { return std::make_unique<FC1I>(); });
    RegistraPantalla(QStringLiteral("FC1P"), [] { return std::make_unique<FC1P>(); });
    RegistraPantalla(QStringLiteral("FC2"), [] { return std::make_unique<FC2>(); });
    RegistraPantalla(QStringLiteral("FC3"), [] { return std::make_unique<FC3>(); });
    RegistraPantalla(QStringLiteral("FC4"), [] { return std::make_unique<FC4>(); });
    // FC5 and FC6 both come from ListaC.h, which declares them together.
    RegistraPantalla(QStringLiteral("FC5"), [] { return std::make_unique<FC5>(); });
    RegistraPantalla(QStringLiteral("FC6"), [] { return std::make_unique<FC6>(); });
    RegistraPantalla(QStringLiteral("FC7"), [] { return std::make_unique<FC7>(); });
    RegistraPantalla(QStringLiteral("FC8"), [] { return std::make_unique<FC8>(); });
}

} // namespace quorvel
