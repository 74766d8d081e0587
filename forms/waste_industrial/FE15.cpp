/*
 * Lays out items 1.12 and 1.13 of a residue: three uppercased text boxes and five SI/NO pairs,
 * each bound to a column of the residue row through PaginaResiduo's campo list. The kPreguntas
 * table drives the pairs. For each pair it gives the widget name, the column and the message of a
 * check that fails while the pair is unanswered. LimpiaCampos runs the base clearing and then
 * unticks every pair, so no answer is carried over into a cleared page.
 */
#include "forms/waste_industrial/FE15.h"

#include "forms/waste_industrial/FE14.h"
#include "forms/waste_industrial/FE16.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QCheckBox>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1080, 6000, 255, "1.12 Sistema de Manipulación del Residuo",
     0, nullptr, Encabezado},
    {Tipo::Multilinea, "Text1_0", 240, 1335, 11220, 690, nullptr, 0, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 240, 2100, 6000, 255, "1.13 Plan de Monitoreo del Residuo"},
    {Tipo::Multilinea, "Text1_1", 240, 2355, 11220, 690, nullptr, 0, "Label1_1"},
    {Tipo::Marco, "Shape1", 240, 3180, 11220, 3720},
    {Tipo::Etiqueta, "Label1_2", 360, 3240, 8000, 255,
     "1.13.1 Medidas de Minimización de la Generación de Residuos", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_3", 360, 3600, 5000, 255, "1.13.1.1 Sustitución de Materias Primas"},
    {Tipo::Par, "Check1", 5520, 3600, 720, 255, "SI|NO", 0, "Label1_3", Alterno},
    {Tipo::Etiqueta, "Label1_4", 360, 3960, 5000, 255, "1.13.1.2 Cambios de Tecnología"},
    {Tipo::Par, "Check2", 5520, 3960, 720, 255, "SI|NO", 0, "Label1_4", Alterno},
    {Tipo::Etiqueta, "Label1_5", 360, 4320, 5000, 255, "1.13.1.3 Separación de las Corrientes"},
    {Tipo::Par, "Check3", 5520, 4320, 720, 255, "SI|NO", 0, "Label1_5", Alterno},
    {Tipo::Etiqueta, "Label1_6", 360, 4680, 5000, 255, "1.13.1.4 Recuperación y Reciclaje"},
    {Tipo::Par, "Check4", 5520, 4680, 720, 255, "SI|NO", 0, "Label1_6", Alterno},
    {Tipo::Etiqueta, "Label1_7", 360, 5040, 5000, 255, "1.13.1.5 Otros"},
    {Tipo::Par, "Check5", 5520, 5040, 720, 255, "SI|NO", 0, "Label1_7", Alterno},
    {Tipo::Etiqueta, "Label1_8", 360, 5400, 5000, 255, "1.13.1.6 Optimización de Procesos"},
    {Tipo::Multilinea, "Text1_2", 360, 5655, 10980, 1140, nullptr, 0, "Label1_8"},
};

// One SI/NO question: par is the object name Coloca gives the pair, columna the column it is
// stored in, mensaje the text of its failing check. The strings are UTF-8 and each use converts
// them with QString::fromUtf8, which keeps the accented letters.
struct Pregunta {
    const char* par;
    const char* columna;
    const char* mensaje;
};
const Pregunta kPreguntas[] = {
    {"Check1", "SustituMP", "DEBE SELECCIONAR SI o NO EN SUSTITUCIÓN DE MATERIAS PRIMAS"},
    {"Check2", "Cambios", "DEBE SELECCIONAR SI o NO EN CAMBIOS DE TECNOLOGÍA"},
    {"Check3", "Separacion", "DEBE SELECCIONAR SI o NO EN SEPARACIÓN DE LAS CORRIENTES"},
    {"Check4", "Recuper", "DEBE SELECCIONAR SI o NO EN RECUPERACIÓN Y RECICLAJE"},
    {"Check5", "Otros", "DEBE SELECCIONAR SI o NO EN OTROS"},
};

} // namespace

FE15::FE15(QWidget* parent)
    : PaginaResiduo({.enDatos1 = true,
                     .mensajeCarga = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .mensajeGrabado = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .anterior = [] { return std::make_unique<FE14>(); },
                     .siguiente = [] { return std::make_unique<FE16>(); },
                     .sustituta = [] { return std::make_unique<FE14>(); }},
                    parent) {
    setObjectName(QStringLiteral("FE15"));
    Coloca(this, kPiezas);
    auto* manipulacion = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
    auto* monitoreo = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    auto* optimizacion = Control<QPlainTextEdit>(this, QStringLiteral("Text1_2"));

    campo(Campo::De(QStringLiteral("Manipulacion"), manipulacion, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    campo(Campo::De(QStringLiteral("Monitoreo"), monitoreo, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    for (const Pregunta& p : kPreguntas) {
        // The pair is looked up once and the check's lambda captures the pointer, so each time the
        // check runs it reads the widget's current state.
        ui::ParSiNo* par = ParDe(this, QString::fromUtf8(p.par));
        campo(Campo::DePar(QString::fromUtf8(p.columna), par));
        // The check fails while the pair is unanswered; checks are registered in table order,
        // starting with Check1.
        chequeo({[par] { return !par->contestado(); }, QString::fromUtf8(p.mensaje)});
    }
    campo(Campo::De(QStringLiteral("Optimizacion"), optimizacion, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());

    // Enter and Esc move only among the three text boxes, handling, monitoring, optimisation and
    // back to handling, in either direction; the pairs are not part of this ring, and Esc on the
    // handling box has no target.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(manipulacion, monitoreo);
    mov->alEsc(manipulacion, static_cast<QWidget*>(nullptr));
    mov->alEnter(monitoreo, optimizacion);
    mov->alEsc(monitoreo, manipulacion);
    mov->alEnter(optimizacion, manipulacion);
    mov->alEsc(optimizacion, monitoreo);
    // Only the text boxes are uppercased; the pairs hold no typed text.
    for (QWidget* w : {manipulacion, monitoreo, optimizacion})
        ui::ConvierteAMayusculas(w);
}

void FE15::LimpiaCampos() {
    PaginaResiduo::LimpiaCampos();
    // Every pair in the table is reset, so a cleared page has all five questions unanswered and
    // all five checks failing until a box of each pair is ticked.
    for (const Pregunta& p : kPreguntas) {
        // Both boxes unticked; the loaded row then ticks one of each pair.
        ParDe(this, QString::fromUtf8(p.par))->desmarca();
    }
}

} // namespace quorvel
