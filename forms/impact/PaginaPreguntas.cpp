/*
 * Builds a questionnaire page. The row is attached first. Then each question gets a label, a
 * yes/no pair whose two halves both point to that label, a sunken rule under its line, a field for
 * its column, and a check that fails while the pair is unanswered.
 */
#include "forms/impact/PaginaPreguntas.h"

#include "app/Module1.h"
#include "forms/impact/Comun.h"
#include "pages/Diseno.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ParSiNo.h"

#include <QFrame>
#include <QLabel>

namespace quorvel {

namespace {

constexpr int PrimeraFila = 720;
constexpr int AltoFila = 405;
constexpr int AnchoCasilla = 660;

} // namespace

// Width is the label plus two boxes plus 840. Height grows by 405 per question, plus the extra
// room, plus 780 below.
PaginaPreguntas::PaginaPreguntas(const Config& c)
    : PaginaRegistro(c.titulo, c.anchoEtiqueta + 2 * AnchoCasilla + 840,
                     PrimeraFila + c.cantidad * AltoFila + c.altoExtra + 780) {
    setObjectName(c.objeto);
    const int ancho = c.anchoEtiqueta + 2 * AnchoCasilla + 840;
    // Read at load (a missing row: the message, and the page does not open)
    // and read again by the forward button.
    tabla({.abre = c.abre,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Cierra,
           .mensaje = c.mensajeSinFila,
           .reabreAlGrabar = true});
    for (int i = 0; i < c.cantidad; ++i) {
        const Pregunta& p = c.preguntas[i];
        const int y = PrimeraFila + i * AltoFila;
        auto* rotulo = Etiqueta(QStringLiteral("Label1_%1").arg(i), QString::fromUtf8(p.etiqueta),
                                240, y + 60, c.anchoEtiqueta, 255);
        ui::ParSiNo* par = Par(QStringLiteral("Check%1").arg(i + 1), 240 + c.anchoEtiqueta + 120,
                               y + 60, AnchoCasilla);
        Rotula(par->si(), rotulo);
        Rotula(par->no(), rotulo);
        pares_.append(par);
        auto* regla = new QFrame(this);
        regla->setFrameShape(QFrame::HLine);
        regla->setFrameShadow(QFrame::Sunken);
        // The rule lies 15 twips above the next line's top and 120 in from each side.
        regla->setGeometry(ui::RectTwips(120, y + AltoFila - 15, ancho - 240, 30));

        campo(CampoPar(QString::fromLatin1(p.columna), par));
        chequeo({[par] { return !par->contestado(); },
                 QStringLiteral("DEBE MARCAR SI o NO ") + QString::fromUtf8(p.nombre)});
    }
    // Set last, so debajo() is valid only after this constructor finishes; for twelve questions it
    // is 720 + 12*405 = 5580.
    debajo_ = PrimeraFila + c.cantidad * AltoFila;
}

} // namespace quorvel
