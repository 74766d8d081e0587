/*
 * Lays out items 1.14 and 1.15 of a residue: four text boxes and a date, each bound to a column of
 * the residue row through PaginaResiduo's campo list. This page's forward step is captioned
 * Terminar and goes to FE11, not to a further page of items. The date is carried as a day count.
 * An empty box is stored as zero, and the page's one check reports a typed date that is not valid.
 */
#include "forms/waste_industrial/FE16.h"

#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE15.h"
#include "pages/Diseno.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MovimientoCampos.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 240, 1080, 6000, 255, "1.14 Medidas Precautorias para el Residuo",
     0, nullptr, Encabezado},
    {Tipo::Multilinea, "Text1_0", 240, 1335, 11220, 900, nullptr, 0, "Label1_0"},
    {Tipo::Marco, "Shape1", 240, 2400, 11220, 4560},
    {Tipo::Etiqueta, "Label1_1", 360, 2460, 8000, 255,
     "1.15 Plan de Monitoreo (Sólidos, Semisólidos, Líquidos)", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 360, 2820, 2400, 255, "1.15.1 Otra Presentación"},
    {Tipo::Texto, "Text1_1", 2880, 2790, 8460, 285, nullptr, 80, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 360, 3240, 2400, 255, "1.15.2 Fecha"},
    {Tipo::Fecha, "DateText1", 2880, 3210, 1500, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 360, 3660, 8000, 255,
     "1.15.3 Planes de Contingencia y Emergencia Interna"},
    {Tipo::Multilinea, "Text1_2", 360, 3915, 10980, 1200, nullptr, 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 360, 5220, 8000, 255,
     "1.15.4 Caracterización Físico-Química, Parámetros, Frecuencia."},
    {Tipo::Multilinea, "Text1_3", 360, 5475, 10980, 1380, nullptr, 0, "Label1_5"},
};

} // namespace

FE16::FE16(QWidget* parent)
    : PaginaResiduo({.enDatos1 = true,
                     .mensajeCarga = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .mensajeGrabado = QStringLiteral("ERROR DE LECTURA RESIDUOS"),
                     .anterior = [] { return std::make_unique<FE15>(); },
                     .captionSiguiente = QStringLiteral("Terminar"),
                     .siguiente = [] { return std::make_unique<FE11>(); },
                     .sustituta = [] { return std::make_unique<FE15>(); }},
                    parent) {
    setObjectName(QStringLiteral("FE16"));
    Coloca(this, kPiezas);
    auto* medidas = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
    auto* otra = Control<QLineEdit>(this, QStringLiteral("Text1_1"));
    auto* fecha = Control<ui::DateBox>(this, QStringLiteral("DateText1"));
    auto* conting = Control<QPlainTextEdit>(this, QStringLiteral("Text1_2"));
    auto* caract = Control<QPlainTextEdit>(this, QStringLiteral("Text1_3"));

    campo(
        Campo::De(QStringLiteral("Medidas"), medidas, GuardaTexto::BlancoSiVacio).cargaRecortado());
    campo(Campo::De(QStringLiteral("PlanOtra"), otra, GuardaTexto::BlancoSiVacio).cargaRecortado());
    // No date is the zero date 30/12/1899, stored and read back as an empty box.
    campo(Campo::Propio(
        QStringLiteral("PlanFecha"),
        [fecha](const db::Value& v) {
            // toDias turns the stored date into a day count for the box; a null column passes no
            // value and leaves the box empty. On saving, an empty box, or a box with no day count,
            // writes 0.0.
            fecha->setDiasOVacia(v.isNull() ? std::optional<double>() : v.toDias());
        },
        [fecha] { return db::Value::fecha(fecha->vacia() ? 0.0 : fecha->Dias().value_or(0.0)); }));
    campo(Campo::De(QStringLiteral("PlanConting"), conting, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    campo(Campo::De(QStringLiteral("PlanCaract"), caract, GuardaTexto::BlancoSiVacio)
              .cargaRecortado());
    // An empty date passes; the check fails only when the box holds something that is not a valid
    // date.
    chequeo({[fecha] { return !fecha->vacia() && !fecha->valida(); },
             QStringLiteral("LA FECHA INGRESADA NO ES VALIDA")});

    // Enter walks all five fields in a ring, precautions, other presentation, date, contingency,
    // characterisation and back to precautions, and Esc walks it backwards; Esc on the first box
    // has no target.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(medidas, otra);
    mov->alEsc(medidas, static_cast<QWidget*>(nullptr));
    mov->alEnter(otra, fecha);
    mov->alEsc(otra, medidas);
    mov->alEnter(fecha, conting);
    mov->alEsc(fecha, otra);
    mov->alEnter(conting, caract);
    mov->alEsc(conting, fecha);
    mov->alEnter(caract, medidas);
    mov->alEsc(caract, conting);
    // Only the three multi-line boxes are uppercased; the one-line PlanOtra box and the date are
    // left as typed.
    for (QWidget* w : {medidas, conting, caract})
        ui::ConvierteAMayusculas(w);
}

} // namespace quorvel
