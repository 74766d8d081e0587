/*
 * Builds the B-3 page from a table of pieces and binds four controls to fields of the BRiesgoAmb
 * row opened by configura: the noise answer, the level, the equipment count and the description.
 * It then adds one check and the Enter/Esc routes between those controls. The combo's answer
 * drives both the check and the routing through ConRuido, so the level box is required and visited
 * only when noise is declared.
 */
#include "forms/categorization/FB3.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB2.h"
#include "forms/categorization/FB4.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// Page size, in the same units as the pieces' coordinates below; the widest piece, Text1, ends at
// 120 + 9360 = 9480.
constexpr int Ancho = 9600;
constexpr int Alto = 5100;

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 810, 3300, 255, "3.1 Ruido Externo (Norma I.R.A.M. 4062/84)"},
    {Tipo::Combo, "Combo1", 3480, 750, 855, 315, "NO|SI", 0, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 4800, 810, 2100, 255, "3.2 Nivel Máximo (dbA)"},
    {Tipo::Numero, "IntText1_0", 6960, 780, 1455, 315, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 120, 1290, 5000, 255,
     "3.3 Equipos Generadores Instalados o a Instalarse (estimados)"},
    {Tipo::Numero, "IntText1_1", 6960, 1260, 1455, 315, nullptr, 0, "Label1_2"},
    {Tipo::Multilinea, "Text1", 120, 1740, 9360, 2600, nullptr, 0, "Label1_2"},
};

// Display pattern shared by both number boxes.
const QString kPatron = QStringLiteral("###,###,##0");

} // namespace

FB3::FB3(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-3 Riesgo Ambiental"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB3"));
    Coloca(this, kPiezas);
    // Controls are looked up by the object names given in kPiezas, so a renamed piece must be
    // renamed here too.
    combo1_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    for (int i = 0; i < 2; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    text1_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1"));
    // The description shares the caption of 3.3 with its number box.
    Nombra(text1_,
           QStringLiteral(
               "3.3 Equipos Generadores Instalados o a Instalarse (estimados) - Descripción"));

    // The row comes through AbreBRiesgoAmb into the shared RsTrabajo; SiFalta::Fatal makes a
    // missing row end the program with the message given.
    configura({&AbreBRiesgoAmb, &M().RsTrabajo, SiFalta::Fatal,
               QStringLiteral("ERROR, BASE DE DATOS BRiesgoAmbiental")});
    campo(Campo::De(QStringLiteral("RuidoEx"), combo1_));
    campo(Campo::DeNumero(QStringLiteral("NivelMax"), intText1_[0], kPatron));
    campo(Campo::DeNumero(QStringLiteral("EquiInst"), intText1_[1], kPatron));
    campo(Campo::De(QStringLiteral("EquiInstTexto"), text1_, GuardaTexto::ComoEsta));

    // With "NO" any level is accepted and stored as it stands.
    chequeo({[this] { return ConRuido() && ValorEntero(intText1_[0]) == 0; },
             QStringLiteral("SI TIENE RUIDO EXTERNO, DEBE TENER NIVEL MAXIMO (dbA)"),
             intText1_[0]});

    // Enter on "NO" empties the level and skips it; Esc from the equipment
    // count skips it the same way.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(combo1_, [this]() -> QWidget* {
        if (ConRuido())
            return intText1_[0];
        FijaTexto(intText1_[0], QStringLiteral("0"));
        return intText1_[1];
    });
    mov->alEsc(combo1_, static_cast<QWidget*>(nullptr));
    mov->alEnter(intText1_[0], intText1_[1]);
    // Esc walks back up the same chain that Enter walks down.
    mov->alEsc(intText1_[0], combo1_);
    mov->alEnter(intText1_[1], text1_);
    mov->alEsc(intText1_[1], [this]() -> QWidget* {
        return ConRuido() ? static_cast<QWidget*>(intText1_[0]) : combo1_;
    });
    mov->alEsc(text1_, static_cast<QWidget*>(nullptr));

    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB2>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FB4>(); });
}

// Index 0 is "NO"; any other index, including -1 when nothing is selected, counts as noise.
bool FB3::ConRuido() const {
    return combo1_->currentIndex() != 0;
}

} // namespace quorvel
