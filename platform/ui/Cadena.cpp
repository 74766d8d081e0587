#include "platform/ui/Cadena.h"

#include "platform/ui/Centrado.h"
#include "platform/ui/Teclado.h"

#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QShowEvent>

namespace quorvel::ui {

namespace {

Cadena::Muestra& Gancho() {
    static Cadena::Muestra gancho;
    return gancho;
}

// A screen reader says which page opened: a window the screen did not name
// itself is named by the text of its title bands (the labels "LabelTitulo…"),
// as they read when it is shown, followed by the page's own heading where it
// marks one (pages that share a band).
void NombraPorTitulo(QWidget* ventana) {
    const char* const propiedad = "nombreDeTitulo";
    const QString actual = ventana->accessibleName();
    if (!actual.isEmpty() && actual != ventana->property(propiedad).toString())
        return;
    QStringList bandas;
    for (const QLabel* banda :
         ventana->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^LabelTitulo")))) {
        const QString texto = banda->text().simplified();
        if (!banda->isHidden() && !texto.isEmpty())
            bandas << texto;
    }
    for (const QLabel* encabezado : ventana->findChildren<QLabel*>()) {
        const QString texto = encabezado->text().simplified();
        if (encabezado->property(kEncabezadoDePagina).toBool() && !encabezado->isHidden() &&
            !texto.isEmpty())
            bandas << texto;
    }
    const QString nombre = bandas.join(QStringLiteral(" - "));
    ventana->setProperty(propiedad, nombre);
    ventana->setAccessibleName(nombre);
}

} // namespace

PantallaCadena::PantallaCadena(QWidget* parent) : QDialog(parent) {
    setModal(true);
    TecladoDeVentana(this);
    // Over the window it opens from, as a dialog; the page kinds centre theirs on the screen.
    CentraAlMostrar(this, true);
}

void PantallaCadena::setVisible(bool visible) {
    if (visible && isHidden())
        CentraAlMostrar(this);
    QDialog::setVisible(visible);
}

void PantallaCadena::pasaA(Fabrica siguiente) {
    siguiente_ = std::move(siguiente);
    cerrada_ = true;
    accept();
}

void PantallaCadena::cierraCadena() {
    siguiente_ = nullptr;
    cerrada_ = true;
    accept();
}

std::unique_ptr<PantallaCadena> PantallaCadena::creaSiguiente() const {
    return siguiente_ ? siguiente_() : nullptr;
}

void PantallaCadena::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PantallaCadena::showEvent(QShowEvent* event) {
    NombraPorTitulo(this);
    if (!focusWidget()) {
        if (QWidget* primero = PrimerFoco())
            primero->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

void PantallaCadena::reject() {
    siguiente_ = nullptr;
    cerrada_ = true;
    QDialog::reject();
}

void Cadena::Ejecuta(const PantallaCadena::Fabrica& primera, QWidget* padre) {
    Ejecuta(primera ? primera() : nullptr, padre);
}

void Cadena::Ejecuta(std::unique_ptr<PantallaCadena> pantalla, QWidget* padre) {
    while (pantalla) {
        if (padre && !pantalla->parent())
            pantalla->setParent(padre, pantalla->windowFlags() | Qt::Dialog);
        if (pantalla->Carga())
            MuestraModal(*pantalla);
        // A screen closed without naming another, or one that could not
        // open, ends the chain unless it named where to go.
        auto siguiente = pantalla->creaSiguiente();
        pantalla.reset();
        pantalla = std::move(siguiente);
    }
}

int Cadena::MuestraModal(QDialog& dialogo) {
    if (Gancho())
        return Gancho()(dialogo);
    return dialogo.exec();
}

Cadena::Muestra Cadena::FijaMuestra(Muestra muestra) {
    Muestra anterior = std::move(Gancho());
    Gancho() = std::move(muestra);
    return anterior;
}

} // namespace quorvel::ui
