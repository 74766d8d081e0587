/*
 * A folder chooser widget: a text box holding the folder and a "..." button, side by side with no
 * margins or spacing. The button runs eligeCarpeta, which uses the static hook if one is set and
 * otherwise the system dialog built by DialogoCarpeta and read with Elegido. A folder chosen there
 * goes through setValor, and typed text arrives through editingFinished. Both reach Avisa, which
 * emits Cambio only when the text differs from avisada_, the value last reported.
 */
#include "platform/ui/SelectorCarpeta.h"

#include "platform/ui/Accesible.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>

namespace quorvel::ui {

namespace {

// A function-local static shared by eligeCarpeta and FijaDialogo; while it is empty, the system
// dialog is used.
SelectorCarpeta::Dialogo& Gancho() {
    static SelectorCarpeta::Dialogo gancho;
    return gancho;
}

QString DialogoDelSistema(QWidget* padre, const QString& titulo, const QString& inicial) {
    // On the offscreen platform nobody can answer a modal dialog, so the process stops and names
    // the dialog's title instead of hanging.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qFatal("Folder dialog opened with nobody to answer it (no SelectorCarpeta::FijaDialogo): "
               "%s",
               qUtf8Printable(titulo));
    }
    const std::unique_ptr<QFileDialog> dialogo = DialogoCarpeta(padre, titulo, inicial);
    return Elegido(*dialogo);
}

} // namespace

SelectorCarpeta::SelectorCarpeta(QWidget* parent)
    : QWidget(parent), carpeta_(new QLineEdit(this)), boton_(new QToolButton(this)) {
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    // The files go nowhere the user has not seen: the box shows the folder
    // from the start.
    carpeta_->setText(QDir::toNativeSeparators(QDir::homePath()));
    // Starting avisada_ at the home folder keeps that initial text from being reported as a
    // change.
    avisada_ = carpeta_->text();
    boton_->setObjectName(QStringLiteral("Examinar"));
    boton_->setText(QStringLiteral("..."));
    boton_->setAccessibleName(QStringLiteral("Examinar carpetas"));
    // Tab reaches the button, so the dialog opens from the keyboard too; a
    // click leaves the focus on the folder text.
    boton_->setFocusPolicy(Qt::TabFocus);
    capa->addWidget(carpeta_, 1);
    capa->addWidget(boton_);
    setFocusProxy(carpeta_);
    connect(boton_, &QToolButton::clicked, this, &SelectorCarpeta::eligeCarpeta);
    connect(carpeta_, &QLineEdit::editingFinished, this, &SelectorCarpeta::Avisa);
}

void SelectorCarpeta::setTituloDialogo(const QString& titulo) {
    // The accessible name follows the title only while it is empty or still equal to the previous
    // title. With title "A" and name "A", setting "B" renames it; a name "Carpeta" set elsewhere
    // stays.
    if (carpeta_->accessibleName().isEmpty() || carpeta_->accessibleName() == titulo_)
        carpeta_->setAccessibleName(titulo);
    titulo_ = titulo;
}

void SelectorCarpeta::setValor(const QString& carpeta) {
    carpeta_->setText(carpeta);
    Avisa();
}

void SelectorCarpeta::Avisa() {
    // Enter and leaving the box both end editing, so an unchanged box emits nothing, and neither
    // does setValor with the same text.
    if (carpeta_->text() == avisada_)
        return;
    avisada_ = carpeta_->text();
    emit Cambio(avisada_);
}

void SelectorCarpeta::eligeCarpeta() {
    const Dialogo& dialogo = Gancho();
    const QString elegida =
        dialogo ? dialogo(this, titulo_, Valor()) : DialogoDelSistema(this, titulo_, Valor());
    if (!elegida.isEmpty())
        setValor(elegida);
}

SelectorCarpeta::Dialogo SelectorCarpeta::FijaDialogo(Dialogo dialogo) {
    // The old hook is handed back so a test can restore it; the static is assigned again right
    // after the move.
    Dialogo anterior = std::move(Gancho());
    Gancho() = std::move(dialogo);
    return anterior;
}

} // namespace quorvel::ui
