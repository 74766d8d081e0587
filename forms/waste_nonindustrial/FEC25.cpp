/*
 * Edits the final-disposal part of the current residue's DatosRE2 row. The row holds one of four
 * disposal boxes, the disposing company and product texts, five SI/NO minimisation answers and an
 * Otros text. PaginaResiduoE1 opens that single row and handles load and save. This constructor
 * binds the controls to columns, adds the checks and sets Enter/Esc among the three texts. The
 * five SI/NO pairs are driven by kPreguntas, so the constructor and LimpiaCampos walk the same
 * list to bind, check and clear them.
 */
#include "forms/waste_nonindustrial/FEC25.h"

#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC24.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QCheckBox>
#include <QPlainTextEdit>

#include <algorithm>

namespace quorvel {

namespace {

// The Par entries with "|" and Alterno build SI/NO pairs under the SI and NO labels; they are
// later found by name through ParDe.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1020, 6000, 255,
     "2.4.9 Disposición final del Residuo Declarado", 0, nullptr, Encabezado},
    {Tipo::Etiqueta, "Label1_1", 240, 1320, 1920, 255, "Propio", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_2", 2160, 1320, 1920, 255, "T.O.R.V.E.N.", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_3", 4080, 1320, 1920, 255, "Terceros", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_4", 6000, 1320, 1920, 255, "Predio Municipal", 0, nullptr, Centrada},
    {Tipo::Casilla, "Check1_0", 1080, 1590, 300, 255, "", 0, "Label1_1"},
    {Tipo::Casilla, "Check1_1", 3000, 1590, 300, 255, "", 0, "Label1_2"},
    {Tipo::Casilla, "Check1_2", 4920, 1590, 300, 255, "", 0, "Label1_3"},
    {Tipo::Casilla, "Check1_3", 6840, 1590, 300, 255, "", 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 240, 1980, 11220, 255,
     "2.4.9 Si ha marcado el casillero Terceros, indique la Razón Social de la Empresa que "
     "realiza la Disposición Final "},
    {Tipo::Multilinea, "Text1_0", 240, 2235, 11220, 600, nullptr, 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 240, 2940, 11220, 255,
     "2.4.10 Nombre del Producto o Tarea Auxiliar relacionada a la generación del Residuo "
     "declarado en 2.1.3"},
    {Tipo::Multilinea, "Text1_1", 240, 3195, 11220, 600, nullptr, 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 7560, 3900, 600, 255, "SI", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_8", 8160, 3900, 600, 255, "NO", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_9", 240, 4200, 7200, 255, "2.4.11.1 Sustitución de Materia Primas"},
    {Tipo::Par, "Check2", 7740, 4200, 600, 255, "|", 0, "Label1_9", Alterno},
    {Tipo::Etiqueta, "Label1_10", 240, 4560, 7200, 255, "2.4.11.2 Cambios de Tecnología"},
    {Tipo::Par, "Check3", 7740, 4560, 600, 255, "|", 0, "Label1_10", Alterno},
    {Tipo::Etiqueta, "Label1_11", 240, 4920, 7200, 255, "2.4.11.3 Recuperación y Reciclaje"},
    {Tipo::Par, "Check4", 7740, 4920, 600, 255, "|", 0, "Label1_11", Alterno},
    {Tipo::Etiqueta, "Label1_12", 240, 5280, 7200, 255,
     "2.4.11.4 Separación de las corrientes de Generación del Residuo declarado"},
    {Tipo::Par, "Check5", 7740, 5280, 600, 255, "|", 0, "Label1_12", Alterno},
    {Tipo::Etiqueta, "Label1_13", 240, 5640, 7200, 255, "2.4.11.5 Optimización de Procesos"},
    {Tipo::Par, "Check6", 7740, 5640, 600, 255, "|", 0, "Label1_13", Alterno},
    {Tipo::Etiqueta, "Label1_14", 240, 6060, 11220, 255, "2.4.11.6 Otros (Indique cuál o cuáles)"},
    {Tipo::Multilinea, "Text1_2", 240, 6315, 11220, 930, nullptr, 0, "Label1_14"},
};

// Ties a pair's control name to its column and to the message shown when it is left unanswered.
// The table order sets the order of those checks.
struct Pregunta {
    const char* par;
    const char* columna;
    const char* mensaje;
};
const Pregunta kPreguntas[] = {
    {"Check2", "MatPrima", "DEBE INDICAR SI o NO EN SUSTITUCIÓN DE MATERIAS PRIMAS"},
    {"Check3", "Tecno", "DEBE INDICAR SI o NO EN CAMBIOS DE TECNOLOGÍA"},
    {"Check4", "Reciclaje", "DEBE INDICAR SI o NO EN RECUPERACIÓN Y RECICLAJE"},
    {"Check5", "Separacion",
     "DEBE INDICAR SI o NO EN SEPARACIÓN DE LAS CORRIENTES DE GENERACIÓN DEL RESIDUO DECLARADO"},
    {"Check6", "Optimizacion", "DEBE INDICAR SI o NO EN OPTIMIZACIÓN DE PROCESOS"},
};

} // namespace

// Back goes to FEC24 and Terminar to FEC2. The single DatosRE2 row has terminaAlGrabar false, so a
// missing row before a save shows a notice rather than ending.
FEC25::FEC25(QWidget* parent)
    : PaginaResiduoE1({.titulo = QStringLiteral("E1-2 Datos del Residuo"),
                       .anterior = [] { return std::make_unique<FEC24>(); },
                       .captionSiguiente = QStringLiteral("Terminar"),
                       .siguiente = [] { return std::make_unique<FEC2>(); }},
                      {{QStringLiteral("DatosRE2"), QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                        QStringLiteral("ERROR EN ARCHIVO RESIDUOS 2"), false}},
                      parent) {
    setObjectName(QStringLiteral("FEC25"));
    Coloca(this, kPiezas);
    auto* empresa = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
    auto* producto = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));
    auto* otros = Control<QPlainTextEdit>(this, QStringLiteral("Text1_2"));
    // Check1_0 to Check1_3 are appended in order, so the list index is the stored Disposicion
    // value: 0 Propio, 1 T.O.R.V.E.N., 2 Terceros, 3 Predio Municipal.
    for (int i = 0; i < 4; ++i)
        check1_.append(Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i)));
    // Whatever the grouping allows, the save takes the first ticked box.
    ui::GrupoExclusivo(check1_);

    campo(Campo::Propio(
        QStringLiteral("Disposicion"),
        [this](const db::Value& v) {
            // An empty column or a value outside the boxes leaves none ticked.
            const qint64 i = v.isNull() ? -1 : v.toLong();
            // For example, a stored 2 ticks Terceros, while 4 or a null ticks nothing. The loader
            // never unticks the other boxes, so it relies on LimpiaCampos clearing them first.
            if (i >= 0 && i < check1_.size())
                check1_[int(i)]->setChecked(true);
        },
        [this] {
            // The save stores the index of the first ticked box, or an empty value when none is
            // ticked.
            for (int i = 0; i < check1_.size(); ++i)
                if (check1_[i]->isChecked())
                    return db::Value(i);
            return db::Value();
        }));
    // The company text is stored whatever box is ticked; no check ties it to Terceros.
    campo(Campo::De(QStringLiteral("DispoFinal"), empresa));
    campo(Campo::De(QStringLiteral("Producto"), producto));
    // Fails when no disposal box is ticked.
    chequeo({[this] {
                 return std::none_of(check1_.begin(), check1_.end(),
                                     [](const QCheckBox* c) { return c->isChecked(); });
             },
             QStringLiteral("DEBE INDICAR LA DISPOSICIÓN DEL RESIDUO")});
    // Each pair is bound to its column and given an unanswered check, in table order, after the
    // disposal check.
    for (const Pregunta& p : kPreguntas) {
        ui::ParSiNo* par = ParDe(this, QString::fromUtf8(p.par));
        campo(Campo::DePar(QString::fromUtf8(p.columna), par));
        chequeo({[par] { return !par->contestado(); }, QString::fromUtf8(p.mensaje)});
    }
    // Otros is bound last and has no check, so it may be saved empty.
    campo(Campo::De(QStringLiteral("Otros"), otros));

    ui::MovimientoCampos* mov = movimiento();
    // Enter cycles company → product → others → company; Esc steps back and has no target from the
    // company text.
    mov->alEnter(empresa, producto);
    mov->alEsc(empresa, static_cast<QWidget*>(nullptr));
    mov->alEnter(producto, otros);
    mov->alEsc(producto, empresa);
    mov->alEnter(otros, empresa);
    mov->alEsc(otros, producto);
}

void FEC25::LimpiaCampos() {
    // The base clears first, then the boxes and pairs. Because the loaders only tick, a previous
    // residue's choice would otherwise survive a load.
    PaginaResiduoE1::LimpiaCampos();
    // Every box unticked; the loaded row then ticks one of each pair.
    for (QCheckBox* caja : check1_)
        caja->setChecked(false);
    for (const Pregunta& p : kPreguntas) {
        ParDe(this, QString::fromUtf8(p.par))->desmarca();
    }
}

} // namespace quorvel
