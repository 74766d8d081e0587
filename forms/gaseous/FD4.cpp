/*
 * Builds the last pages of section D. FD4 and FD5 are PaginaDetalle pages, each over the
 * establishment's row in DCambios or DCondiciones. FD6 is a PaginaRegistro over DPlan, with a
 * yes/no pair, two dates and two texts. FilaDe gives each page an opener that reads that row into
 * RsTrabajo and returns its record count. The pages chain FD31, FD4, FD5 and FD6 back and forth,
 * and FD6's two buttons both save.
 */
#include "forms/gaseous/FD4.h"

#include "app/Module1.h"
#include "forms/gaseous/FD31.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// The two-line title band of the three pages, in a size that fits it.
void TituloDosLineas(QLabel* titulo) {
    // An 11-point bold dialog font, so the two title lines fit the band.
    titulo->setFont(LetraDialogo(11, true));
}

// The establishment's row of a one-row table of the form, into RsTrabajo.
PaginaRegistro::Tabla FilaDe(const QString& tabla) {
    // The table name is captured by value. IdEstActual is read on each call, so the row follows
    // the current establishment.
    return {.abre = [tabla]() -> std::int32_t {
                Module1& m = M();
                m.RsTrabajo.open(*m.BaseD,
                                 QStringLiteral("SELECT * FROM %1 WHERE IdEst = ?").arg(tabla),
                                 {db::Value(m.IdEstActual)});
                return std::int32_t(m.RsTrabajo.RecordCount());
            },
            .registro = &M().RsTrabajo};
}

// Layout of FD6. The names Check1, DateText1_0, DateText1_1, Text1_0 and Text1_1 are looked up by
// the constructor.
const Pieza kPiezasFD6[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1080, 6000, 255,
     "6.1 Presentado en la Declaración Jurada del Decreto 5127/95"},
    {Tipo::Par, "Check1", 6360, 1050, 800, 285, nullptr, 0, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 240, 1500, 1000, 255, "6.2 Fecha"},
    {Tipo::Fecha, "DateText1_0", 1320, 1470, 1300, 315, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 240, 1920, 4000, 255, "6.3 Otra Presentación"},
    {Tipo::Multilinea, "Text1_0", 240, 2175, 11220, 1245, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 3540, 1000, 255, "6.4 Fecha"},
    {Tipo::Fecha, "DateText1_1", 1320, 3510, 1300, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 240, 3960, 6000, 255,
     "6.5 Planes de Contingencia y Emergencia Interna"},
    {Tipo::Multilinea, "Text1_1", 240, 4215, 11220, 2505, nullptr, 0, "Label1_4"},
};

} // namespace

// The \n splits the title into the two lines that TituloDosLineas sizes for.
FD4::FD4(QWidget* parent)
    : PaginaDetalle(
          QStringLiteral("D-4 Cambios previstos en la capacidad\ndel procesamiento de la planta"),
          FilaDe(QStringLiteral("DCambios")), Modo::AltaOEdicion, 11700, 8000, parent) {
    setObjectName(QStringLiteral("FD4"));
    TituloDosLineas(Titulo());
    // Back to FD31, forward to FD5.
    botones([] { return std::make_unique<FD31>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FD5>(); });
}

FD5::FD5(QWidget* parent)
    : PaginaDetalle(
          QStringLiteral("D-5 Condiciones anormales que conduzcan\na emisiones no esperadas"),
          FilaDe(QStringLiteral("DCondiciones")), Modo::AltaOEdicion, 11700, 8000, parent) {
    setObjectName(QStringLiteral("FD5"));
    TituloDosLineas(Titulo());
    // Back to FD4, forward to FD6.
    botones([] { return std::make_unique<FD4>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FD6>(); });
}

FD6::FD6(QWidget* parent)
    : PaginaRegistro(QStringLiteral("D-6 Plan de Monitoreo\n(Gaseosos, Sólidos y Líquidos)"), 11700,
                     8000, QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FD6"));
    TituloDosLineas(Titulo());
    Coloca(this, kPiezasFD6);
    par_ = ParDe(this, QStringLiteral("Check1"));
    fechas_[0] = Control<ui::DateBox>(this, QStringLiteral("DateText1_0"));
    fechas_[1] = Control<ui::DateBox>(this, QStringLiteral("DateText1_1"));
    auto* otra = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
    auto* detalle = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));

    // Same one-row read as FD4 and FD5, on DPlan.
    tabla(FilaDe(QStringLiteral("DPlan")));
    // "Si" only for a stored 1; anything else, Null included, reads "No".
    campo(Campo::Propio(
        QStringLiteral("Pelnor"),
        [this](const db::Value& v) { par_->cargaValor(v.isNull() ? 0 : int(v.toLong())); },
        [this] { return db::Value(par_->valor()); }));
    // The dates are bound directly to their columns. The check below refuses a date box holding
    // text that is not a date.
    campo(Campo::De(QStringLiteral("FechaPelnor"), fechas_[0]));
    // Empty text is stored as BlancoSiVacio says, and loaded text is trimmed by cargaRecortado.
    campo(Campo::De(QStringLiteral("Otra"), otra, GuardaTexto::BlancoSiVacio).cargaRecortado());
    campo(Campo::De(QStringLiteral("FechaOtra"), fechas_[1]));
    campo(
        Campo::De(QStringLiteral("Detalle"), detalle, GuardaTexto::BlancoSiVacio).cargaRecortado());

    // The pair must be answered before a save.
    chequeo({[this] { return !par_->contestado(); },
             QStringLiteral("DEBE INDICAR EÑ PUNTO 6.1 SI o NO")});
    // A date box holding a text that is no date is refused: no made-up date
    // is stored.
    for (ui::DateBox* f : fechas_)
        chequeo({[f] { return !f->vacia() && !f->valida(); },
                 QStringLiteral("LA FECHA ES INCORRECTA")});

    // Both buttons save. Anterior then opens FD5, while Terminar is given no next page.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FD5>(); });
    boton(1, QStringLiteral("Terminar"), Accion::Graba);

    // Enter on each date goes to the text below it, and Esc goes back one field. Esc on the first
    // date goes nowhere.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(fechas_[0], otra);
    mov->alEsc(fechas_[0], static_cast<QWidget*>(nullptr));
    mov->alEsc(otra, fechas_[0]);
    mov->alEnter(fechas_[1], detalle);
    mov->alEsc(fechas_[1], otra);
    mov->alEsc(detalle, fechas_[1]);
}

// A new page starts with "No" ticked.
void FD6::LimpiaCampos() {
    // The base clearing runs first, then the pair is reset.
    PaginaRegistro::LimpiaCampos();
    par_->limpia();
}

} // namespace quorvel
