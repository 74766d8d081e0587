#pragma once

#include "platform/ui/Cadena.h"

#include <QString>

#include <functional>

namespace quorvel {

// Screens of other libraries are reached by name: each library registers a
// factory for the screens the main menu opens (from main.cpp, through its own
// registration function, since a static library drops unreferenced code).
using FabricaPantalla = ui::PantallaCadena::Fabrica;

void RegistraPantalla(const QString& nombre, FabricaPantalla fabrica);
bool ExistePantalla(const QString& nombre);

// Shows the named screen modally through the chain navigator, and the
// screens its chain leads to, until the chain ends. Does nothing when no library has registered the
// screen.
void MuestraPantalla(const QString& nombre, QWidget* padre);

// Tests: replace the showing of screens by an observer that receives each
// name asked for (registered or not). An empty function restores the default.
void ObservaPantallas(std::function<void(const QString&)> observador);

} // namespace quorvel
