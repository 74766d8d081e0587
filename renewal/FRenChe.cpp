/*
 * A chain screen that asks for the year of operations before moving on to FRenChe1. It is a
 * fixed-size dialog measured in twips, with a black title bar. Its controls are placed from
 * kPiezas by Coloca and then fetched by object name. The year box is set back to 2000 each time it
 * gains focus. Enter in the box checks the year, stores it in M().PeriodoActual and shows the
 * continue button. That button checks the year again, then moves on, while the other button closes
 * the chain.
 */
#include "renewal/FRenChe.h"

#include "renewal/RegistraPantallas.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {
constexpr int kAncho = 5115;
constexpr int kAlto = 3420;

// The names here must match the ones fetched with Control below; the sizes and places are in
// twips.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 900, 2700, 375, "Periodo de Operaciones (Año)"},
    {Tipo::Numero, "IntText1_0", 3120, 840, 1575, 450, nullptr, 0, "Label1_0", FondoVentana},
    {Tipo::Boton, "Command1_0", 240, 2280, 2295, 615, "Ingreso de Movimientos"},
    {Tipo::Boton, "Command1_1", 2760, 2280, 2055, 615, "Salir"},
};
} // namespace

FRenChe::FRenChe(QWidget* parent) : ui::PantallaCadena(parent) {
    setObjectName(QStringLiteral("FRenChe"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
    setFixedSize(ui::TamanoTwips(kAncho, kAlto));

    LabelTitulo = new QLabel(QStringLiteral("Certificado de Habilitación Especial"), this);
    LabelTitulo->setObjectName(QStringLiteral("LabelTitulo"));
    LabelTitulo->setAlignment(Qt::AlignCenter);
    LabelTitulo->setStyleSheet(QStringLiteral("background: black; color: white;"));
    QFont titulo(QStringLiteral("Arial"));
    titulo.setPointSizeF(12);
    titulo.setBold(true);
    LabelTitulo->setFont(titulo);
    LabelTitulo->setGeometry(ui::RectTwips(0, 0, kAncho, 495));

    Coloca(this, kPiezas);
    Label1_0 = Control<QLabel>(this, QStringLiteral("Label1_0"));
    IntText1_0 = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    Command1_0 = Control<QPushButton>(this, QStringLiteral("Command1_0"));
    Command1_1 = Control<QPushButton>(this, QStringLiteral("Command1_1"));
    QFont anio(QStringLiteral("Arial"));
    anio.setPointSizeF(14.25);
    IntText1_0->setBoxFont(anio);
    // The year box has the focus from the start: it shows at once the year
    // that every focus sets.
    IntText1_0->setText(QStringLiteral("2000"));
    IntText1_0->setFocus();
    ui::AlRecibirFoco(IntText1_0, [this] { IntText1_0_GotFocus(); });
    // KeyAscii is taken by reference; a 13 (Enter) is zeroed before the year is handled.
    connect(IntText1_0, &tallix::TalEdit::KeyPress, this, [this](qint16& KeyAscii) {
        if (KeyAscii == 13) {
            KeyAscii = 0;
            IntText1_0_Enter();
        }
    });

    connect(Command1_0, &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1_1, &QPushButton::clicked, this, [this] { Command1_Click(1); });
}

qint64 FRenChe::Anio() const {
    // Out of range of a whole number counts as a year refused.
    return ui::LeeEntero(IntText1_0->Text()).value_or(0);
}

void FRenChe::IntText1_0_GotFocus() {
    IntText1_0->setText(QStringLiteral("2000"));
}

void FRenChe::IntText1_0_Enter() {
    const qint64 anio = Anio();
    // 1996 is ignored silently, 2051 gets the warning, and 1997 through 2050 is stored.
    if (anio < 1997)
        return;
    if (anio > 2050) {
        ui::MuestraAviso(QStringLiteral("EL AÑO ES ERRONEO"));
        return;
    }
    M().PeriodoActual = qint32(anio);
    // The continue button is shown and given the focus only after a year has been stored.
    Command1_0->show();
    Command1_0->setFocus();
}

void FRenChe::Command1_Click(int index) {
    if (index == 1) {
        cierraCadena();
        return;
    }
    const qint64 anio = Anio();
    // The box can change after Enter, so the year is checked again here, accepting 1997 through
    // 2049. Here 2050 returns without a message.
    if (anio < 1997 || anio >= 2050)
        return;
    M().PeriodoActual = qint32(anio);
    pasaA(PantallaRenovacion(QStringLiteral("FRenChe1")));
}

} // namespace quorvel
