/*
 * Registers each screen of form E under its name with a factory that builds a new instance on
 * every call. The screens are returned unloaded. The hazard picker FH is registered as a window
 * and is loaded before it is handed back.
 */
#include "forms/waste_industrial/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE12.h"
#include "forms/waste_industrial/FE13.h"
#include "forms/waste_industrial/FE14.h"
#include "forms/waste_industrial/FE15.h"
#include "forms/waste_industrial/FE16.h"
#include "forms/waste_industrial/FE2.h"
#include "forms/waste_industrial/FE3.h"
#include "forms/waste_industrial/FE4.h"
#include "forms/waste_industrial/FH.h"

namespace quorvel {

void RegistraPantallasResiduosIndustriales() {
    RegistraPantalla(QStringLiteral("FE11"), [] { return std::make_unique<FE11>(); });
    RegistraPantalla(QStringLiteral("FE12"), [] { return std::make_unique<FE12>(); });
    RegistraPantalla(QStringLiteral("FE13"), [] { return std::make_unique<FE13>(); });
    RegistraPantalla(QStringLiteral("FE14"), [] { return std::make_unique<FE14>(); });
    RegistraPantalla(QStringLiteral("FE15"), [] { return std::make_unique<FE15>(); });
    RegistraPantalla(QStringLiteral("FE16"), [] { return std::make_unique<FE16>(); });
    RegistraPantalla(QStringLiteral("FE2"), [] { return std::make_unique<FE2>(); });
    RegistraPantalla(QStringLiteral("FE3"), [] { return std::make_unique<FE3>(); });
    RegistraPantalla(QStringLiteral("FE4"), [] { return std::make_unique<FE4>(); });
    // FH differs from the screens above: Carga runs inside the factory, so the caller receives a
    // window that already holds its data.
    RegistraVentana(QStringLiteral("FH"), [] {
        auto fh = std::make_unique<FH>();
        fh->Carga();
        return fh;
    });
}

} // namespace quorvel
