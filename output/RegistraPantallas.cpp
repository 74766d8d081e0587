/*
 * Binds each output screen name to a factory that builds a new screen of that kind on every call;
 * the report viewer goes through RegistraVentana instead, so it opens as a window rather than a
 * screen.
 */
#include "output/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "output/FExhibeReporte.h"
#include "output/FGeneraDisco.h"
#include "output/FImpresion.h"
#include "output/FLecturaDisco.h"

namespace quorvel {

void RegistraPantallasSalida() {
    RegistraPantalla(QStringLiteral("FImpresion"), [] { return std::make_unique<FImpresion>(); });
    RegistraPantalla(QStringLiteral("FGeneraDisco"),
                     [] { return std::make_unique<FGeneraDisco>(); });
    RegistraPantalla(QStringLiteral("FLecturaDisco"),
                     [] { return std::make_unique<FLecturaDisco>(); });
    RegistraVentana(QStringLiteral("FExhibeReporte"),
                    [] { return std::make_unique<FExhibeReporte>(); });
}

} // namespace quorvel
