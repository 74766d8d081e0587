/*
 * Builds page C-4 on the questionnaire base. Each entry of the question table below becomes a
 * labelled yes/no pair on the row that AbreCIndRiesgoAmb opens. A one-line box is then placed in
 * the room the base leaves under the questions and saved as another field of that same row. The
 * back button closes to FC3; the forward one saves and opens FC5.
 */
#include "forms/impact/FC4.h"

#include "app/ModuloSQL.h"
#include "forms/impact/Comun.h"
#include "forms/impact/FC3.h"
#include "forms/impact/FC5.h"
#include "pages/Diseno.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace quorvel {

namespace {

const PaginaPreguntas::Pregunta kPreguntas[] = {
    {"Vibraciones", "Vibraciones:", "VIBRACIONES"},
    {"CargaTer", "Carga Térmica:", "CARGA TERMICA"},
    {"Radiaciones", "Radiaciones:", "RADIACIONES"},
    {"RiesgoQui", "Riego Químico:", "RIESGO QUIMICO"},
    {"RiesgoExp", "Riesgo de Explosión:", "RIESGO DE EXPLOSION"},
    {"RiesgoInc", "Riesgo de Incendio:", "RIESGO DE INCENDIO"},
    {"RiesgoBio", "Riesgo Biológico:", "RIESGO BIOLOGICO"},
    {"RiesgoMec", "Riesgo Mecánico:", "RIESGO MECANICO"},
    {"RiesgoElec", "Riesgo Eléctrico:", "RIESGO ELECTRICO"},
    {"APS", "Aparatos Sometidos a Presión:", "APARATOS SOMETIDOS A PRESION"},
    {"tanques", "Tanques Soterrados:", "TANQUES SOTERRADOS"},
    {"Fugas", "Fugas / Derrames:", "FUGAS Y DERRAMES"},
};

} // namespace

// With anchoEtiqueta 5400 the page is 5400 + 2*660 + 840 = 7560 twips wide. altoExtra 480 makes
// room for the "Otros:" line, for a height of 720 + 12*405 + 480 + 780 = 6840.
FC4::FC4()
    : PaginaPreguntas({.titulo = QStringLiteral("C-4 Indicadores de Riesgo Ambiental"),
                       .objeto = QStringLiteral("FC4"),
                       .preguntas = kPreguntas,
                       .cantidad = int(std::size(kPreguntas)),
                       .abre = &AbreCIndRiesgoAmb,
                       .mensajeSinFila = QStringLiteral("ERROR INDICADORES DE RIESGO AMBIENTAL"),
                       .anchoEtiqueta = 5400,
                       .altoExtra = 480}) {
    // debajo() is only set once the base constructor has run; here it is 720 + 12*405 = 5580, so
    // the label sits at 5730 and the box at 5700.
    auto* rotulo =
        Etiqueta(QStringLiteral("Label2"), QStringLiteral("Otros:"), 240, debajo() + 150, 900, 255);
    text1_ = Texto(QStringLiteral("Text1_0"), 1140, debajo() + 120, 6000, 285, 220);
    FondoBoton(text1_);
    Rotula(text1_, rotulo);
    campo(Campo::De(QStringLiteral("Otros"), text1_, GuardaTexto::ComoEsta));

    boton(0, QStringLiteral("<<Anterior"), Accion::Cierra, [] { return std::make_unique<FC3>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FC5>(); });
}

} // namespace quorvel
