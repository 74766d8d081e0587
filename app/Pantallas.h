#pragma once

#include "platform/ui/Cadena.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace quorvel {

// Screens of other libraries are reached by name: each library registers a
// factory for every screen it holds, those the main menu opens and those only
// a chain or a check reaches. A static library drops code nobody references,
// so registration is explicit: a library offers
// "<folder>/RegistraPantallas.h" declaring quorvel::RegistraPantallas<Name>()
// (forms/general: RegistraPantallasGeneral, forms/categorization:
// ...Categorizacion, complexity: ...Complejidad, output: ...Salida,
// forms/waste_industrial: ...ResiduosIndustriales, forms/waste_nonindustrial:
// ...ResiduosNoIndustriales, renewal: ...Renovacion, forms/impact: ...Impacto,
// forms/gaseous: ...Gaseosos, forms/pressure: ...Presion), and main.cpp calls
// it when the header exists.
using FabricaPantalla = ui::PantallaCadena::Fabrica;

void RegistraPantalla(const QString& nombre, FabricaPantalla fabrica);
bool ExistePantalla(const QString& nombre);
// A new screen of a registered name, for a chain that leads to a screen of
// another file (nullptr when none is registered: the chain ends).
std::unique_ptr<ui::PantallaCadena> CreaPantalla(const QString& nombre);

// Windows that are not chain screens (pickers, the plant dialog, the report
// viewer, the main window) are registered by name too, so that one check can
// open every window of the program.
using FabricaVentana = std::function<std::unique_ptr<QWidget>()>;
void RegistraVentana(const QString& nombre, FabricaVentana fabrica);

// The names of every registered screen and window, sorted.
QStringList PantallasRegistradas();
// A new window of a registered name: a chain screen or another window
// (nullptr when none is registered).
std::unique_ptr<QWidget> CreaVentana(const QString& nombre);

// Shows the named screen modally through the chain navigator, and the
// screens its chain leads to, until the chain ends. Does nothing when no library has registered the
// screen.
void MuestraPantalla(const QString& nombre, QWidget* padre);

// Tests: replace the showing of screens by an observer that receives each
// name asked for (registered or not). An empty function restores the default.
void ObservaPantallas(std::function<void(const QString&)> observador);

} // namespace quorvel
