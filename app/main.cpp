#include "app/Arranque.h"
#include "forms/categorization/RegistraPantallas.h"
#include "forms/general/RegistraPantallas.h"

#include <QApplication>

// Each screen library registers the screens the main menu opens; static
// libraries keep no self-registering objects, so the calls are made here.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::RegistraPantallasGeneral();
    quorvel::RegistraPantallasCategorizacion();
    return quorvel::EjecutaPrograma(QCoreApplication::applicationDirPath());
}
