#include "app/Arranque.h"

#include <QApplication>

// Each screen library registers the screens the main menu opens through
// "<folder>/RegistraPantallas.h", which declares quorvel::RegistraPantallas<Name>().
// A library joins here as soon as it offers that header.
#if __has_include("forms/general/RegistraPantallas.h")
#include "forms/general/RegistraPantallas.h"
#define QUORVEL_REGISTRA_GENERAL quorvel::RegistraPantallasGeneral();
#else
#define QUORVEL_REGISTRA_GENERAL
#endif
#if __has_include("forms/categorization/RegistraPantallas.h")
#include "forms/categorization/RegistraPantallas.h"
#define QUORVEL_REGISTRA_CATEGORIZACION quorvel::RegistraPantallasCategorizacion();
#else
#define QUORVEL_REGISTRA_CATEGORIZACION
#endif
#if __has_include("complexity/RegistraPantallas.h")
#include "complexity/RegistraPantallas.h"
#define QUORVEL_REGISTRA_COMPLEJIDAD quorvel::RegistraPantallasComplejidad();
#else
#define QUORVEL_REGISTRA_COMPLEJIDAD
#endif
#if __has_include("output/RegistraPantallas.h")
#include "output/RegistraPantallas.h"
#define QUORVEL_REGISTRA_SALIDA quorvel::RegistraPantallasSalida();
#else
#define QUORVEL_REGISTRA_SALIDA
#endif
#if __has_include("forms/waste_industrial/RegistraPantallas.h")
#include "forms/waste_industrial/RegistraPantallas.h"
#define QUORVEL_REGISTRA_RESIDUOS quorvel::RegistraPantallasResiduosIndustriales();
#else
#define QUORVEL_REGISTRA_RESIDUOS
#endif
#if __has_include("forms/waste_nonindustrial/RegistraPantallas.h")
#include "forms/waste_nonindustrial/RegistraPantallas.h"
#define QUORVEL_REGISTRA_RESIDUOS_NI quorvel::RegistraPantallasResiduosNoIndustriales();
#else
#define QUORVEL_REGISTRA_RESIDUOS_NI
#endif
#if __has_include("renewal/RegistraPantallas.h")
#include "renewal/RegistraPantallas.h"
#define QUORVEL_REGISTRA_RENOVACION quorvel::RegistraPantallasRenovacion();
#else
#define QUORVEL_REGISTRA_RENOVACION
#endif
#if __has_include("forms/impact/RegistraPantallas.h")
#include "forms/impact/RegistraPantallas.h"
#define QUORVEL_REGISTRA_IMPACTO quorvel::RegistraPantallasImpacto();
#else
#define QUORVEL_REGISTRA_IMPACTO
#endif
#if __has_include("forms/gaseous/RegistraPantallas.h")
#include "forms/gaseous/RegistraPantallas.h"
#define QUORVEL_REGISTRA_GASEOSOS quorvel::RegistraPantallasGaseosos();
#else
#define QUORVEL_REGISTRA_GASEOSOS
#endif
#if __has_include("forms/pressure/RegistraPantallas.h")
#include "forms/pressure/RegistraPantallas.h"
#define QUORVEL_REGISTRA_PRESION quorvel::RegistraPantallasPresion();
#else
#define QUORVEL_REGISTRA_PRESION
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QUORVEL_REGISTRA_GENERAL
    QUORVEL_REGISTRA_CATEGORIZACION
    QUORVEL_REGISTRA_COMPLEJIDAD
    QUORVEL_REGISTRA_SALIDA
    QUORVEL_REGISTRA_RESIDUOS
    QUORVEL_REGISTRA_RESIDUOS_NI
    QUORVEL_REGISTRA_RENOVACION
    QUORVEL_REGISTRA_IMPACTO
    QUORVEL_REGISTRA_GASEOSOS
    QUORVEL_REGISTRA_PRESION
    return quorvel::EjecutaPrograma(QCoreApplication::applicationDirPath());
}
