#include "app/Arranque.h"
#include "forms/general/RegistraPantallas.h"
#include "output/RegistraPantallas.h"
#include "renewal/RegistraPantallas.h"

#include <QApplication>

// Each screen library registers the screens the main menu opens; static
// libraries keep no self-registering objects, so the calls are made here.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::RegistraPantallasGeneral();
    quorvel::RegistraPantallasSalida();
    quorvel::RegistraPantallasRenovacion();
    return quorvel::EjecutaPrograma(QCoreApplication::applicationDirPath());
}
