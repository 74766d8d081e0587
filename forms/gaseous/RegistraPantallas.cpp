/*
 * Pairs each screen name of form D with a lambda that builds a new page of that screen through
 * std::make_unique, so a page is made only when its factory is called.
 */
#include "forms/gaseous/RegistraPantallas.h"

#include "app/Pantallas.h"
#include "forms/gaseous/FD11.h"
#include "forms/gaseous/FD12.h"
#include "forms/gaseous/FD21.h"
#include "forms/gaseous/FD22.h"
#include "forms/gaseous/FD23.h"
#include "forms/gaseous/FD25.h"
#include "forms/gaseous/FD31.h"
#include "forms/gaseous/FD4.h"

namespace quorvel {

// Registering builds no page: each lambda constructs its screen only when it is invoked, and each
// call returns a fresh page owned by the caller.
void RegistraPantallasGaseosos() {
    RegistraPantalla(QStringLiteral("FD11"), [] { return std::make_unique<FD11>(); });
    RegistraPantalla(QStringLiteral("FD12"), [] { return std::make_unique<FD12>(); });
    RegistraPantalla(QStringLiteral("FD13"), [] { return std::make_unique<FD13>(); });
    RegistraPantalla(QStringLiteral("FD21"), [] { return std::make_unique<FD21>(); });
    RegistraPantalla(QStringLiteral("FD22"), [] { return std::make_unique<FD22>(); });
    RegistraPantalla(QStringLiteral("FD23"), [] { return std::make_unique<FD23>(); });
    RegistraPantalla(QStringLiteral("FD24"), [] { return std::make_unique<FD24>(); });
    RegistraPantalla(QStringLiteral("FD25"), [] { return std::make_unique<FD25>(); });
    RegistraPantalla(QStringLiteral("FD31"), [] { return std::make_unique<FD31>(); });
    RegistraPantalla(QStringLiteral("FD32"), [] { return std::make_unique<FD32>(); });
    // FD4, FD5 and FD6 are all declared in FD4.h; FD6 is the last page of the form.
    RegistraPantalla(QStringLiteral("FD4"), [] { return std::make_unique<FD4>(); });
    RegistraPantalla(QStringLiteral("FD5"), [] { return std::make_unique<FD5>(); });
    RegistraPantalla(QStringLiteral("FD6"), [] { return std::make_unique<FD6>(); });
}

} // namespace quorvel
