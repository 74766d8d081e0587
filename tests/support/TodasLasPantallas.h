#pragma once

// Every library's screens registered by name, as the program's main does, for
// the tests that walk every window.

#include "app/PantallasShell.h"
#include "complexity/RegistraPantallas.h"
#include "forms/categorization/RegistraPantallas.h"
#include "forms/gaseous/RegistraPantallas.h"
#include "forms/general/RegistraPantallas.h"
#include "forms/impact/RegistraPantallas.h"
#include "forms/pressure/RegistraPantallas.h"
#include "forms/waste_industrial/RegistraPantallas.h"
#include "forms/waste_nonindustrial/RegistraPantallas.h"
#include "output/RegistraPantallas.h"
#include "renewal/RegistraPantallas.h"

namespace quorvel::test {

inline void RegistraTodasLasPantallas() {
    RegistraPantallasShell();
    RegistraPantallasGeneral();
    RegistraPantallasComplejidad();
    RegistraPantallasGaseosos();
    RegistraPantallasResiduosIndustriales();
    RegistraPantallasResiduosNoIndustriales();
    RegistraPantallasImpacto();
    RegistraPantallasSalida();
    RegistraPantallasCategorizacion();
    RegistraPantallasPresion();
    RegistraPantallasRenovacion();
}

} // namespace quorvel::test
