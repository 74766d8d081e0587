/*
 * Maps the renewal screens' names to factories that create each screen. Registration goes through
 * the same lookup, so each registered name gets the factory PantallaRenovacion returns for it.
 */
#include "renewal/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "renewal/FRenChe.h"
#include "renewal/FRenChe1.h"
#include "renewal/FRenChe2.h"
#include "renewal/FRenChe3.h"
#include "renewal/FRenChe4.h"
#include "renewal/FRenChe5.h"
#include "renewal/FRenCheFinal.h"

namespace quorvel {

ui::PantallaCadena::Fabrica PantallaRenovacion(const QString& nombre) {
    if (nombre == QLatin1String("FRenChe"))
        return [] { return std::make_unique<FRenChe>(); };
    if (nombre == QLatin1String("FRenChe1"))
        return [] { return std::make_unique<FRenChe1>(); };
    if (nombre == QLatin1String("FRenChe2"))
        return [] { return std::make_unique<FRenChe2>(); };
    if (nombre == QLatin1String("FRenChe3"))
        return [] { return std::make_unique<FRenChe3>(); };
    if (nombre == QLatin1String("FRenChe4"))
        return [] { return std::make_unique<FRenChe4>(); };
    if (nombre == QLatin1String("FRenChe5"))
        return [] { return std::make_unique<FRenChe5>(); };
    if (nombre == QLatin1String("FRenCheFinal"))
        return [] { return std::make_unique<FRenCheFinal>(); };
    // An empty factory tells callers, such as the navigation buttons, that the chain has no such
    // screen.
    return {};
}

void RegistraPantallasRenovacion() {
    // These names must match the ones above; any other name would be registered with an empty
    // factory.
    for (const char* nombre :
         {"FRenChe", "FRenChe1", "FRenChe2", "FRenChe3", "FRenChe4", "FRenChe5", "FRenCheFinal"})
        RegistraPantalla(QLatin1String(nombre), PantallaRenovacion(QLatin1String(nombre)));
}

} // namespace quorvel
