/*
 * Starts AdelantaClaves on the program's folder before the QApplication exists, registers the
 * screens of every screen library, then hands control to EjecutaPrograma with the executable's
 * folder and returns its result as the exit code.
 */
#include "app/Arranque.h"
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

#include <QApplication>

// Each screen library registers its screens by name; static
// libraries keep no self-registering objects, so the calls are made here.
int main(int argc, char** argv) {
    // A std::jthread joins when it is destroyed, so leaving main waits for this thread to finish.
    const std::jthread claves = quorvel::AdelantaClaves(quorvel::CarpetaDelPrograma());
    QApplication app(argc, argv);
    // Every registration is done before EjecutaPrograma, because MuestraPantalla silently does
    // nothing for a name that is not registered yet.
    quorvel::RegistraPantallasGeneral();
    quorvel::RegistraPantallasComplejidad();
    quorvel::RegistraPantallasGaseosos();
    quorvel::RegistraPantallasResiduosIndustriales();
    quorvel::RegistraPantallasResiduosNoIndustriales();
    quorvel::RegistraPantallasImpacto();
    quorvel::RegistraPantallasSalida();
    quorvel::RegistraPantallasCategorizacion();
    quorvel::RegistraPantallasPresion();
    quorvel::RegistraPantallasRenovacion();
    return quorvel::EjecutaPrograma(QCoreApplication::applicationDirPath());
}
