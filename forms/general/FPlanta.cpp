/*
 * A modal, frameless dialog that asks for a plant name. The only way out is Command1_Click, which
 * accepts a trimmed name of three or more characters and stores it in PlantaActual. Until then
 * Enter, Esc, reject and closing the window are all swallowed.
 */
#include "forms/general/FPlanta.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/ui/Centrado.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/Teclado.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

FPlanta::FPlanta(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FPlanta"));
    ui::TecladoDeVentana(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    // 5400 by 1800 twips, centred each time the dialog is shown.
    setFixedSize(ui::TamanoTwips(5400, 1800));
    ui::CentraAlMostrar(this, true);
    // Without caption or title band, the window is named by what it asks for.
    setAccessibleName(QStringLiteral("Nombre de la Planta"));
    FuenteDialogo(this);

    // A boxed label over the whole dialog draws the border that the frameless window lacks.
    auto* marco = new QLabel(this);
    marco->setFrameShape(QFrame::Box);
    marco->setGeometry(0, 0, width(), height());

    auto* etiqueta = new QLabel(QStringLiteral("Nombre de la Planta"), this);
    etiqueta->setObjectName(QStringLiteral("Label1"));
    etiqueta->setGeometry(ui::RectTwips(240, 240, 4900, 285));

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(ui::RectTwips(240, 600, 4900, 315));
    text1_->setMaxLength(80);
    ui::ConvierteAMayusculas(text1_);
    Rotula(text1_, etiqueta);

    command1_ = new QPushButton(QStringLiteral("Correcto"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(ui::RectTwips(3700, 1140, 1440, 405));
    // Not a default button: Enter in the box does not press it.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    connect(command1_, &QPushButton::clicked, this, &FPlanta::Command1_Click);

    // The box starts empty and focused, so typing goes straight into it.
    text1_->clear();
    text1_->setFocus();
}

// The name is trimmed before it is measured: "  AB  " counts as 2 characters, so a warning appears
// and the dialog stays open.
void FPlanta::Command1_Click() {
    const QString nombre = text1_->text().trimmed();
    if (nombre.size() < 3) {
        ui::MuestraAviso(QStringLiteral("DEBE INGRESAR UN NOMBRE DE PLANTA"));
        return;
    }
    M().PlantaActual = nombre;
    accept();
}

void FPlanta::keyPressEvent(QKeyEvent* evento) {
    // Neither Enter nor Esc closes the dialog: only a valid name does.
    if (evento->key() == Qt::Key_Escape || evento->key() == Qt::Key_Return ||
        evento->key() == Qt::Key_Enter) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

// Only accept() sets Accepted, and reject() is overridden to do nothing, so any other close
// attempt is ignored.
void FPlanta::closeEvent(QCloseEvent* evento) {
    if (result() != QDialog::Accepted)
        evento->ignore();
}

} // namespace quorvel
