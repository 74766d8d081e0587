#include "platform/ui/SelectorCarpeta.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>

namespace quorvel::ui {

namespace {

SelectorCarpeta::Dialogo& Gancho() {
    static SelectorCarpeta::Dialogo gancho;
    return gancho;
}

QString DialogoDelSistema(QWidget* padre, const QString& titulo, const QString& inicial) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        qFatal("Folder dialog opened with nobody to answer it (no SelectorCarpeta::FijaDialogo): "
               "%s",
               qUtf8Printable(titulo));
    }
    return QFileDialog::getExistingDirectory(padre, titulo, inicial);
}

} // namespace

SelectorCarpeta::SelectorCarpeta(QWidget* parent)
    : QWidget(parent), carpeta_(new QLineEdit(this)), boton_(new QToolButton(this)) {
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    carpeta_->setReadOnly(true);
    boton_->setText(QStringLiteral("..."));
    // The focus stays on the folder text: pressing the button is no move of
    // the focus out of the chooser.
    boton_->setFocusPolicy(Qt::NoFocus);
    capa->addWidget(carpeta_, 1);
    capa->addWidget(boton_);
    setFocusProxy(carpeta_);
    connect(boton_, &QToolButton::clicked, this, &SelectorCarpeta::eligeCarpeta);
}

void SelectorCarpeta::setTituloDialogo(const QString& titulo) {
    if (carpeta_->accessibleName().isEmpty() || carpeta_->accessibleName() == titulo_)
        carpeta_->setAccessibleName(titulo);
    titulo_ = titulo;
}

void SelectorCarpeta::setValor(const QString& carpeta) {
    if (carpeta == carpeta_->text())
        return;
    carpeta_->setText(carpeta);
    emit Cambio(carpeta);
}

void SelectorCarpeta::eligeCarpeta() {
    const Dialogo& dialogo = Gancho();
    const QString elegida =
        dialogo ? dialogo(this, titulo_, Valor()) : DialogoDelSistema(this, titulo_, Valor());
    if (!elegida.isEmpty())
        setValor(elegida);
}

SelectorCarpeta::Dialogo SelectorCarpeta::FijaDialogo(Dialogo dialogo) {
    Dialogo anterior = std::move(Gancho());
    Gancho() = std::move(dialogo);
    return anterior;
}

} // namespace quorvel::ui
