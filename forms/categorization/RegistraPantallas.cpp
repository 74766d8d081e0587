/*
 * Maps each form-B screen name to a factory that builds a new page of that class. A page can then
 * be opened from its registered name alone. The strings must match exactly what callers pass by
 * name.
 */
#include "forms/categorization/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/categorization/FArticulo9.h"
#include "forms/categorization/FB1.h"
#include "forms/categorization/FB10.h"
#include "forms/categorization/FB11.h"
#include "forms/categorization/FB12.h"
#include "forms/categorization/FB13.h"
#include "forms/categorization/FB14.h"
#include "forms/categorization/FB2.h"
#include "forms/categorization/FB3.h"
#include "forms/categorization/FB4.h"
#include "forms/categorization/FB5.h"
#include "forms/categorization/FB6.h"
#include "forms/categorization/FB7.h"
#include "forms/categorization/FB71.h"
#include "forms/categorization/FB8.h"
#include "forms/categorization/FB81.h"
#include "forms/categorization/FB82.h"
#include "forms/categorization/FB9.h"

namespace quorvel {

void RegistraPantallasCategorizacion() {
    // Each lambda builds a fresh page every time it is called, so reaching a screen twice gives
    // two separate instances.
    RegistraPantalla(QStringLiteral("FB1"), [] { return std::make_unique<FB1>(); });
    RegistraPantalla(QStringLiteral("FB2"), [] { return std::make_unique<FB2>(); });
    RegistraPantalla(QStringLiteral("FB3"), [] { return std::make_unique<FB3>(); });
    RegistraPantalla(QStringLiteral("FB4"), [] { return std::make_unique<FB4>(); });
    RegistraPantalla(QStringLiteral("FB5"), [] { return std::make_unique<FB5>(); });
    RegistraPantalla(QStringLiteral("FB6"), [] { return std::make_unique<FB6>(); });
    RegistraPantalla(QStringLiteral("FB7"), [] { return std::make_unique<FB7>(); });
    RegistraPantalla(QStringLiteral("FB71"), [] { return std::make_unique<FB71>(); });
    RegistraPantalla(QStringLiteral("FB8"), [] { return std::make_unique<FB8>(); });
    RegistraPantalla(QStringLiteral("FB81"), [] { return std::make_unique<FB81>(); });
    RegistraPantalla(QStringLiteral("FB82"), [] { return std::make_unique<FB82>(); });
    RegistraPantalla(QStringLiteral("FB9"), [] { return std::make_unique<FB9>(); });
    RegistraPantalla(QStringLiteral("FB10"), [] { return std::make_unique<FB10>(); });
    RegistraPantalla(QStringLiteral("FB11"), [] { return std::make_unique<FB11>(); });
    RegistraPantalla(QStringLiteral("FB12"), [] { return std::make_unique<FB12>(); });
    RegistraPantalla(QStringLiteral("FB13"), [] { return std::make_unique<FB13>(); });
    RegistraPantalla(QStringLiteral("FB14"), [] { return std::make_unique<FB14>(); });
    // The key is the class name in every registration, FArticulo9 included.
    RegistraPantalla(QStringLiteral("FArticulo9"), [] { return std::make_unique<FArticulo9>(); });
}

} // namespace quorvel
