/*
 * Registers the shell's two chain screens, each factory building a new object per call, and the
 * main window only as a plain window, so CreaVentana can open it but MuestraPantalla cannot.
 */
#include "app/PantallasShell.h"

#include "app/FEstable.h"
#include "app/FPrincipal.h"
#include "app/HabilitaEstab.h"
#include "app/Pantallas.h"

namespace quorvel {

void RegistraPantallasShell() {
    RegistraPantalla(QStringLiteral("FEstable"), []() -> std::unique_ptr<ui::PantallaCadena> {
        return std::make_unique<FEstable>();
    });
    RegistraPantalla(QStringLiteral("HabilitaEstab"), []() -> std::unique_ptr<ui::PantallaCadena> {
        return std::make_unique<HabilitaEstab>();
    });
    RegistraVentana(QStringLiteral("FPrincipal"), [] { return std::make_unique<FPrincipal>(); });
}

} // namespace quorvel
