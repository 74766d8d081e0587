/*
 * Builds the B-9 liquid-effluents page. It places the controls from a layout table and looks each
 * one up by name. It then binds them to their table columns in save order and adds the
 * heavy-metals check. Finally it sets up two saving buttons and the Enter and Esc paths between
 * boxes. The constructor's calls depend on each other: the controls must exist before they are
 * looked up, and looked up before they are bound or ordered.
 */
#include "forms/categorization/FB9.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB10.h"
#include "forms/categorization/FB82.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QPlainTextEdit>

namespace quorvel {

namespace {

// Page width and height in twips. PaginaRegistro fixes the window to this size and places both
// buttons from its lower-right corner: for example, the back button ends up at x 6405, y 7845.
constexpr int Ancho = 9615;
constexpr int Alto = 8400;

// Each control's name here is what the constructor later passes to Control and ParDe. Renaming an
// entry without changing the matching lookup leaves that pointer unset.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 660, 6000, 255, "9.1. Características: Parámetros y Valores",
     0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 120, 1020, 1900, 255, "9.1.1 Caudal (m³/h)"},
    {Tipo::Numero, "IntText1_0", 2040, 990, 1455, 315, nullptr, 3, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 3720, 1020, 900, 255, "9.1.2 PH"},
    {Tipo::Numero, "IntText1_1", 4680, 990, 1455, 315, nullptr, 2, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 120, 1440, 1900, 255, "9.1.3 DBO (mg/l)"},
    {Tipo::Numero, "IntText1_2", 2040, 1410, 1140, 315, nullptr, 3, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 3300, 1440, 1320, 255, "9.1.4 DQO (mg/l)"},
    {Tipo::Numero, "IntText1_3", 4680, 1410, 1200, 315, nullptr, 3, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 6000, 1440, 2100, 255, "9.1.5 Temperatura ( C°)"},
    {Tipo::Numero, "IntText1_4", 8160, 1410, 1335, 315, nullptr, 2, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 120, 1860, 3600, 255,
     "9.1.6 Sólidos Sedimentales (10 min) (ml/l)"},
    {Tipo::Numero, "IntText1_5", 3780, 1830, 1455, 315, nullptr, 3, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 120, 2280, 3600, 255, "9.1.7 Sólidos Sedimentales (2 hs.) (ml/l)"},
    {Tipo::Numero, "IntText1_6", 3780, 2250, 1455, 315, nullptr, 3, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 120, 2730, 2700, 255, "¿ Posee metales pesados ?"},
    {Tipo::Par, "Check1", 2880, 2730, 720, 255, "Si|No", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 120, 3120, 6000, 255, "En caso afirmativo especifique cuáles:"},
    {Tipo::Multilinea, "Text1_0", 120, 3375, 9375, 1260, nullptr, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 120, 4740, 6000, 255, "Lugar de vuelco"},
    {Tipo::Multilinea, "Text1_1", 120, 4995, 9375, 1260, nullptr, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_12", 120, 6420, 6000, 255, "9.2 Estado de Trámite", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_13", 120, 6780, 1200, 255, "9.2.1 Número"},
    {Tipo::Numero, "IntText1_7", 1320, 6750, 1455, 315, nullptr, 0, "Label1_13"},
    {Tipo::Etiqueta, "Label1_14", 2940, 6780, 2500, 255, "9.2.2 Caudal permitido (m³/h)"},
    {Tipo::Numero, "IntText1_8", 5460, 6750, 1455, 315, nullptr, 0, "Label1_14"},
    {Tipo::Etiqueta, "Label1_15", 7080, 6780, 960, 255, "9.2.3 Año"},
    {Tipo::Numero, "IntText1_9", 8040, 6750, 1455, 315, nullptr, 0, "Label1_15"},
};

// Entry i is the column of IntText1_i. The first seven names are plain ASCII and are read with
// QLatin1String. The last three go through fromUtf8 because "Año" is not ASCII.
const char* const kColumnas[] = {"Caudal",  "ph",      "dbo",        "dqo",        "temperatura",
                                 "sedimin", "sedhora", "nrotramite", "caudalperm", "Año"};

} // namespace

FB9::FB9(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-9 Efluentes Líquidos"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB9"));
    // Creates every control in kPiezas, so it must run before the lookups below.
    Coloca(this, kPiezas);
    for (int i = 0; i < 10; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    for (int i = 0; i < 2; ++i)
        text1_[i] = Control<QPlainTextEdit>(this, QStringLiteral("Text1_%1").arg(i));
    // The Si/No pair gets its own lookup because it is made of two boxes rather than one widget.
    check1_ = ParDe(this, QStringLiteral("Check1"));

    // Read at load, then read again by each button; a row gone by then is
    // the same message and the page closes without saving.
    tabla({.abre = &AbreBLiquidos,
           .registro = &M().RsTrabajo,
           .siFalta = SiFalta::Cierra,
           .mensaje = QStringLiteral("ERROR LECTURA EFLUENTES LIQUIDOS"),
           .reabreAlGrabar = true});
    // Columns in the order a save writes them.
    for (int i = 0; i < 7; ++i)
        campo(Campo::DeNumero(QLatin1String(kColumnas[i]), intText1_[i],
                              QStringLiteral("###,###,##0.000")));
    // 0 shows "No", any other value "Si".
    campo(Campo::DePar(QStringLiteral("Metales"), check1_));
    // Both multi-line texts save under the same rule, so surrounding blanks are handled alike for
    // the metals list and the discharge place.
    campo(Campo::De(QStringLiteral("Cuales"), text1_[0], GuardaTexto::SinBlancos));
    campo(Campo::De(QStringLiteral("Vuelco"), text1_[1], GuardaTexto::SinBlancos));
    // Only index 9, the year, uses "###0": 1234 shows as "1234" instead of "1,234.000", which is
    // how the other nine numbers are formatted.
    for (int i = 7; i < 10; ++i)
        campo(Campo::DeNumero(QString::fromUtf8(kColumnas[i]), intText1_[i],
                              i == 9 ? QStringLiteral("###0") : QStringLiteral("###,###,##0.000")));

    // The focus stays where it is.
    chequeo({[this] { return !check1_->contestado(); },
             QStringLiteral("DEBE CONTESTAR SI POSEE METALES PESADOS")});

    // Both buttons save before they move on. If the metals check fails, Command1_Click stays on
    // this page instead of opening FB82 or FB10.
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, [] { return std::make_unique<FB82>(); });
    boton(1, QStringLiteral("Siguiente >>"), Accion::Graba,
          [] { return std::make_unique<FB10>(); });

    // Enter runs from the flow down to the heavy-metals text, and from the
    // 9.2 boxes back to the flow; Esc goes back one box. The texts keep Enter
    // as a line break.
    ui::MovimientoCampos* mov = movimiento();
    // Enter walks the seven measurement boxes and ends in the metals text. The Si/No pair and the
    // discharge text are left out of this chain.
    mov->orden({intText1_[0], intText1_[1], intText1_[2], intText1_[3], intText1_[4], intText1_[5],
                intText1_[6], text1_[0]});
    // These three Enter links form a loop over the 9.2 boxes: 7 → 8 → 9, then back to the flow box
    // at index 0.
    mov->alEnter(intText1_[7], intText1_[8]);
    mov->alEnter(intText1_[8], intText1_[9]);
    mov->alEnter(intText1_[9], intText1_[0]);
    // Esc from the first 9.2 box goes back to the discharge text. Esc there goes on to the metals
    // text, so Esc retraces the page upward.
    mov->alEsc(intText1_[7], text1_[1]);
    mov->alEsc(intText1_[8], intText1_[7]);
    mov->alEsc(intText1_[9], intText1_[8]);
    mov->alEsc(text1_[1], text1_[0]);
}

} // namespace quorvel
