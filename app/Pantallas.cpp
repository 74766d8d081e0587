/*
 * Keeps two name-to-factory tables, one for chain screens and one for other windows, plus an
 * optional observer that stands in for showing. Registering a name that is already there replaces
 * its factory. CreaVentana asks the screen table first, so a name in both tables yields the
 * screen. MuestraPantalla gives the name to the observer when one is set, and otherwise runs the
 * chain from the registered factory.
 */
#include "app/Pantallas.h"

#include <QHash>

namespace quorvel {

namespace {

// A function-local static is built on its first call, so any library's registration function can
// fill it from main without depending on static initialisation order.
QHash<QString, FabricaPantalla>& Registro() {
    static QHash<QString, FabricaPantalla> registro;
    return registro;
}

QHash<QString, FabricaVentana>& Ventanas() {
    static QHash<QString, FabricaVentana> ventanas;
    return ventanas;
}

std::function<void(const QString&)>& Observador() {
    static std::function<void(const QString&)> observador;
    return observador;
}

} // namespace

void RegistraPantalla(const QString& nombre, FabricaPantalla fabrica) {
    Registro().insert(nombre, std::move(fabrica));
}

bool ExistePantalla(const QString& nombre) {
    return Registro().contains(nombre);
}

std::unique_ptr<ui::PantallaCadena> CreaPantalla(const QString& nombre) {
    const auto it = Registro().constFind(nombre);
    // Each call runs the factory again, so every caller gets a new screen it owns.
    return it == Registro().constEnd() ? nullptr : (*it)();
}

void RegistraVentana(const QString& nombre, FabricaVentana fabrica) {
    Ventanas().insert(nombre, std::move(fabrica));
}

QStringList PantallasRegistradas() {
    // A name registered as both a screen and a window appears once after the sort and
    // removeDuplicates.
    QStringList nombres = Registro().keys() + Ventanas().keys();
    nombres.sort();
    nombres.removeDuplicates();
    return nombres;
}

std::unique_ptr<QWidget> CreaVentana(const QString& nombre) {
    // Screens win over windows of the same name; the screen's unique_ptr converts to a
    // unique_ptr<QWidget> on return.
    if (auto pantalla = CreaPantalla(nombre))
        return pantalla;
    const auto it = Ventanas().constFind(nombre);
    return it == Ventanas().constEnd() ? nullptr : (*it)();
}

void MuestraPantalla(const QString& nombre, QWidget* padre) {
    // While an observer is set, nothing is shown, even for a registered name.
    if (Observador()) {
        Observador()(nombre);
        return;
    }
    const auto it = Registro().constFind(nombre);
    if (it == Registro().constEnd())
        return;
    ui::Cadena::Ejecuta(*it, padre);
}

void ObservaPantallas(std::function<void(const QString&)> observador) {
    Observador() = std::move(observador);
}

} // namespace quorvel
