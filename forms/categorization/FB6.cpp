/*
 * Sets up the B-6 page, which holds two records: the list of pressure vessels in BAparatos,
 * handled by ListaB, and one general row of the establishment read through AbreBAparatosGral.
 * CargaGeneral fills the general section before the list loads, and each navigation button saves
 * the section through GrabaGeneral before leaving. The fuels text changes only through the pick
 * list LV2: focusing the text shows LV2, leaving LV2 rewrites the text from its ticks, and loading
 * ticks LV2 from the text. M().RsTrabajo, CantRegistros and TipoGaseosoActual are the shared state
 * the section reads and writes.
 */
#include "forms/categorization/FB6.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB5.h"
#include "forms/categorization/FB7.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

constexpr int Ancho = 9510;
constexpr int Alto = 8400;

// Edit pieces for one vessel; the si() box of the Check1 pair is read as "Sin Fuego".
const Pieza kEdicion[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 600, 3000, 240, "Equipos"},
    {Tipo::Texto, "Text1_0", 120, 840, 9255, 285, nullptr, 50, "Label1_0"},
    {Tipo::Par, "Check1", 120, 1260, 1260, 255, "Sin Fuego|Con Fuego"},
    {Tipo::Etiqueta, "Label1_1", 2760, 1290, 1560, 240, "Cantidad (Kg./cm²)"},
    {Tipo::Numero, "IntText1_0", 4380, 1230, 1455, 315, nullptr, 3, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 6060, 1290, 1500, 240, "Capacidad (Litros)"},
    {Tipo::Numero, "IntText1_1", 7620, 1230, 1455, 315, nullptr, 3, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 120, 1650, 3000, 240, "Ubicación"},
    {Tipo::Texto, "Text1_1", 120, 1890, 9255, 285, nullptr, 80, "Label1_3"},
};

// The general section: the explaining texts on the left with the fuels text
// below them, the other risks and the three risk boxes on the right, where
// the fuel pick list lies while it is shown.
const Pieza kGeneral[] = {
    {Tipo::Casilla, "Check2", 120, 4800, 1500, 255, "Mecánico"},
    {Tipo::Etiqueta, "Label1_7", 1800, 4815, 4200, 240,
     "¿ Existen gases, vapores o material particulado ?"},
    {Tipo::Par, "Check3", 6060, 4800, 720, 255, "Si|No", 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_9", 120, 5160, 4500, 240, "En caso Afirmativo, especificar cuales"},
    {Tipo::Multilinea, "Text1_2", 120, 5400, 4575, 900, nullptr, 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 4800, 5160, 4500, 240, "En caso negativo justificar ¿ por que ?"},
    {Tipo::Multilinea, "Text1_3", 4800, 5400, 4575, 720, nullptr, 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", 4800, 6180, 4500, 240,
     "Si posee otros riesgos, especifique cuales"},
    {Tipo::Multilinea, "Text1_4", 4800, 6420, 4575, 720, nullptr, 0, "Label1_11"},
    {Tipo::Casilla, "Check5", 4800, 7200, 2160, 255, "Sustancias Químicas"},
    {Tipo::Casilla, "Check6", 7020, 7200, 1200, 255, "Explosión"},
    {Tipo::Casilla, "Check7", 8280, 7200, 1140, 255, "Incendio"},
    {Tipo::Etiqueta, "Label1_4", 120, 6420, 4500, 240, "Combustibles Utilizados"},
    {Tipo::Multilinea, "Text1_5", 120, 6660, 4575, 795, nullptr, 0, "Label1_4"},
};

// The fuel pick list: each fuel's name and type, in list order.
const struct {
    // Name exactly as it must appear in the fuels text, with the leading "*" that LlenaComb splits
    // on.
    const char* nombre;
    // The highest type among the ticked fuels becomes TipoGaseosoActual.
    int tipo;
} kCombustibles[] = {
    {"*GAS NATURAL", 0},        {"*FUEL OIL", 1},       {"*GASOIL", 1},   {"*MEZCLA 70-30", 1},
    {"*CARBÓN DE COQUE", 2},    {"*CARBÓN VEGETAL", 2}, {"*LEÑA", 2},     {"*MEZCLA", 2},
    {"*CÁSCARA DE GIRASOL", 2}, {"*ASERRÍN", 2},        {"*BLENDING", 2}, {"*OTROS", 2},
};

const QStringList kBotones = {QStringLiteral("Agrega Aparato"), QStringLiteral("Modifica Aparato"),
                              QStringLiteral("Elimina Aparato"), QStringLiteral("Grabar"),
                              QStringLiteral("Cancelar")};

const QString kExplica = QStringLiteral(
    "Para agregar un Aparato Sometido a Presión, haga <click> sobre el botón \"Agrega Aparato\". "
    "Para modificar o eliminar un Aparato Sometido a Presión, selecciónelo de la lista haciendo "
    "<click> sobre el renglón y luego haga <click> sobre el botón correpondiente.");

// Turns a box into the 1 or 0 stored in the general row.
int Marcada(const QCheckBox* b) {
    return b->isChecked() ? 1 : 0;
}

} // namespace

FB6::FB6(QWidget* parent)
    : ListaB(QStringLiteral("FB6"), QStringLiteral("B-6 Aparatos a Presión"), Ancho, Alto, kEdicion,
             QStringLiteral("BAparatos"), {}, parent) {
    Coloca(this, kGeneral);
    // Only slots 2 to 5 of Text1 are filled, matching the names Text1_2 to Text1_5.
    for (int i = 2; i <= 5; ++i)
        Text1[i] = Control<QPlainTextEdit>(this, QStringLiteral("Text1_%1").arg(i));
    Check1 = ParDe(this, QStringLiteral("Check1"));
    Check2 = Control<QCheckBox>(this, QStringLiteral("Check2"));
    Check3 = ParDe(this, QStringLiteral("Check3"));
    Check5 = Control<QCheckBox>(this, QStringLiteral("Check5"));
    Check6 = Control<QCheckBox>(this, QStringLiteral("Check6"));
    Check7 = Control<QCheckBox>(this, QStringLiteral("Check7"));
    // The fuels text changes only through the pick list.
    Text1[5]->setReadOnly(true);

    LV2 = new ui::ListaVista(this);
    LV2->setObjectName(QStringLiteral("LV2"));
    LV2->setCasillas(true);
    // The list stands for the fuels box: it is read by the box's caption.
    LV2->setAccessibleName(Text1[5]->accessibleName());
    LV2->agregaColumna(QStringLiteral("Combustibles Utilizados"), 4200);
    // The type column has width 0; its text is read back as a number whenever fuels are ticked.
    LV2->agregaColumna(QStringLiteral("Tipo"), 0);
    // Covers the right-hand texts and the three risk boxes: from y 5160 down to 5160 + 2295 =
    // 7455, past the boxes' row at 7200.
    LV2->setGeometry(ui::RectTwips(4800, 5160, 4575, 2295));
    LV2->hide();
    // The filter catches LV2's focus-out, which writes the ticks back into the text.
    LV2->installEventFilter(this);
    ui::TabComoSuCaja(LV2, [this] { return Text1[5]; });

    auto* equipos = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    auto* ubicacion = Control<QLineEdit>(this, QStringLiteral("Text1_1"));
    auto* cantidad = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    auto* capacidad = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));

    campoLista("Equipos", 2700, QStringLiteral("Equipos"), equipos);
    // Fuego: 0 without fire, 1 otherwise (also with neither box ticked),
    // listed under "Con Fuego" as "NO" or "SI".
    auto sinFuego = [this] { return Check1->si()->isChecked(); };
    // Fuego is bound with no control; the lambda supplies its value from Check1 when the row is
    // saved.
    campo(Campo::Propio(QStringLiteral("Fuego"), {},
                        [sinFuego] { return db::Value(sinFuego() ? 0 : 1); }));
    Columna fuego{QStringLiteral("Con Fuego"), 1000};
    // The three handlers keep the column, the stored value and the pair in step: alCargar turns
    // the stored number into the column text, alGrabar builds the text from the pair, and alCopiar
    // sets the pair from the text, where anything other than "NO" counts as fire.
    fuego.alCargar = [](const db::Recordset& rs) {
        return rs.field(QStringLiteral("Fuego")).toLong() == 0 ? QStringLiteral("NO")
                                                               : QStringLiteral("SI");
    };
    fuego.alGrabar = [sinFuego] {
        return sinFuego() ? QStringLiteral("NO") : QStringLiteral("SI");
    };
    fuego.alCopiar = [this](const QString& t) {
        Check1->setMarcada(t == QLatin1String("NO") ? 0 : 1, true);
    };
    columna(fuego);
    campoLista("Cantidad", 1500, QStringLiteral("Cantidad"), cantidad, ui::Alineacion::Derecha);
    campoLista("Capacidad", 1500, QStringLiteral("Capacidad"), capacidad, ui::Alineacion::Derecha);
    campoLista("Ubicación", 2400, QStringLiteral("Ubicacion"), ubicacion);

    // None of the checks moves the focus.
    chequeo({[=] { return EnBlanco(equipos); }, QStringLiteral("DEBE TENER UN EQUIPO INGRESADO")});
    // Either box below db::Currency() fails this check; both equal to it fails the next one, so
    // one may stay at that value if the other is filled.
    chequeo(
        {[=] { return ValorDe(cantidad) < db::Currency() || ValorDe(capacidad) < db::Currency(); },
         QStringLiteral("CANTIDAD O CAPACIDAD, DEBE SER UN VALOR POSITIVO")});
    chequeo({[=] {
                 return ValorDe(cantidad) == db::Currency() && ValorDe(capacidad) == db::Currency();
             },
             QStringLiteral("DEBE TENER CARGADO UN VALOR EN EL CAMPO CANTIDAD O CAPACIDAD")});

    ordenCampos({equipos, cantidad, capacidad, ubicacion}, true);
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(ubicacion, equipos);
    // The section's texts keep Enter as a line break; their Esc does nothing.
    for (int i = 2; i <= 4; ++i)
        mov->alEsc(Text1[i], static_cast<QWidget*>(nullptr));
    // Focus is set before hiding so that the list's focus-out, and with it SaleDeLV2, runs first,
    // and the focus lands on Text1[2] rather than wherever Qt would move it away from a hidden
    // focused widget.
    mov->alEnter(LV2, [this]() -> QWidget* {
        Text1[2]->setFocus();
        EscondeLV2();
        return Text1[2];
    });

    // Any text but the fuels hides the pick list; the fuels text opens it.
    for (QWidget* w : {static_cast<QWidget*>(equipos), static_cast<QWidget*>(ubicacion),
                       static_cast<QWidget*>(Text1[2]), static_cast<QWidget*>(Text1[3]),
                       static_cast<QWidget*>(Text1[4]), static_cast<QWidget*>(Text1[5])})
        w->installEventFilter(this);
    // The yes/no boxes have no focus filter, so a click on either hides the list directly.
    for (QCheckBox* b : {Check3->si(), Check3->no()})
        connect(b, &QCheckBox::clicked, this, [this] { EscondeLV2(); });

    // The section is read before the vessels; without its row the page does
    // not open. Both navigation buttons check and save it first.
    antesDeCargar([this] { return CargaGeneral(); });
    // Grabada lets the page change. Falta, a missing general row, also calls cierraCadena. Fallo,
    // an unanswered gases question, keeps the user on the page with the warning already shown.
    auto saleConSeccion = [this] {
        switch (GrabaGeneral()) {
        case Seccion::Grabada:
            return true;
        case Seccion::Falta:
            cierraCadena();
            return false;
        case Seccion::Fallo:
            break;
        }
        return false;
    };

    // Buttons sit higher and the list is shorter than in B-4 and B-5; the list ends at 2880 + 1800
    // = 4680, above the general section at 4800.
    botones(kBotones, 2340, 1515, 435, {120, 1860, 3600, 6120, 7860});
    lista(90, 2880, 9300, 1800);
    explica(kExplica, 120, 840, 9255, 1335);
    navegacion(
        0, QStringLiteral("<< Anterior"), {5760, 7860, 1695, 375},
        [] { return std::make_unique<FB5>(); }, saleConSeccion);
    navegacion(
        1, QStringLiteral("Siguiente >>"), {7680, 7860, 1695, 375},
        [] { return std::make_unique<FB7>(); }, saleConSeccion);
}

// After ListaB clears the vessel controls, the fire pair is set to 0 as well, since Fuego is bound
// with no control of its own.
void FB6::LimpiaCampos() {
    ListaB::LimpiaCampos();
    Check1->setMarcada(0, true);
}

// ---- The general section ----------------------------------------------------------------

bool FB6::CargaGeneral() {
    // The wait cursor lasts until return; on failure it is restored early so the warning shows
    // with the normal cursor.
    ui::CursorEspera cursor;
    Module1& m = M();
    // The pick list is rebuilt from kCombustibles on every load, so it starts with no fuel ticked;
    // each type goes into the hidden column as text.
    LV2->limpia();
    for (const auto& c : kCombustibles)
        LV2->agregaItem(QString::fromUtf8(c.nombre), {QString::number(c.tipo)});

    // All section controls are cleared first, so a failed read leaves the section empty instead of
    // showing earlier values.
    Check2->setChecked(false);
    Check5->setChecked(false);
    Check6->setChecked(false);
    Check7->setChecked(false);
    Check3->limpia();
    for (int i = 2; i <= 5; ++i)
        Text1[i]->clear();

    m.CantRegistros = AbreBAparatosGral(m.IdEstActual);
    db::Recordset& rs = m.RsTrabajo;
    // Zero rows means the establishment has no general row, and the page is not opened.
    if (m.CantRegistros == 0) {
        cursor.restaura();
        ui::MuestraAviso(QStringLiteral("ERROR LECTURA APARATOS A PRESIÓN GENERAL"));
        rs.Close();
        return false;
    }
    Check2->setChecked(rs.field(QStringLiteral("Mecanico")).toLong() != 0);
    Check3->cargaValor(rs.field(QStringLiteral("Gases")).toLong() == 0 ? 0 : 1);
    Text1[2]->setPlainText(rs.field(QStringLiteral("Afirmativo")).toText());
    Text1[3]->setPlainText(rs.field(QStringLiteral("Negativo")).toText());
    Text1[4]->setPlainText(rs.field(QStringLiteral("OtrosRiesgos")).toText());
    Check5->setChecked(rs.field(QStringLiteral("SustQuim")).toLong() != 0);
    Check6->setChecked(rs.field(QStringLiteral("Explosion")).toLong() != 0);
    Check7->setChecked(rs.field(QStringLiteral("Incendio")).toLong() != 0);
    Text1[5]->setPlainText(rs.field(QStringLiteral("CombUsados")).toText());
    // The stored type is taken first and LlenaComb can only raise it: with a stored 0 and the text
    // "*GASOIL *LEÑA", both rows are ticked and the type becomes 2.
    m.TipoGaseosoActual = qint32(rs.field(QStringLiteral("TipoGaseoso")).toLong());
    LlenaComb();
    rs.Close();
    return true;
}

// Ticks the fuels named in the fuels text and raises TipoGaseosoActual to the highest type among
// them, never lowering it; all ticks are cleared first.
void FB6::LlenaComb() {
    Module1& m = M();
    for (int i = 0; i < LV2->cuenta(); ++i)
        LV2->setMarcado(LV2->item(i), false);
    // Each piece of the text runs from a "*" up to the next one; text before
    // the first "*" names nothing.
    const QString texto = Text1[5]->toPlainText().trimmed();
    // Example: "*FUEL OIL *LEÑA" gives desde 0 and hasta 10, hence the piece "*FUEL OIL"; then
    // desde 10 and hasta -1 give "*LEÑA", and the loop ends.
    qsizetype desde = texto.indexOf(QLatin1Char('*'));
    while (desde >= 0) {
        const qsizetype hasta = texto.indexOf(QLatin1Char('*'), desde + 1);
        const QString pieza =
            (hasta < 0 ? texto.mid(desde) : texto.mid(desde, hasta - desde)).trimmed();
        for (int i = 0; i < LV2->cuenta(); ++i) {
            QTreeWidgetItem* fila = LV2->item(i);
            // Names are compared whole after trimming, so "*MEZCLA" does not match "*MEZCLA
            // 70-30", and a piece naming no row ticks nothing.
            if (fila->text(0).trimmed() != pieza)
                continue;
            LV2->setMarcado(fila, true);
            m.TipoGaseosoActual = std::max(m.TipoGaseosoActual, fila->text(1).toInt());
        }
        desde = hasta;
    }
}

// Rebuilds the fuels text from the ticks in list order, each name followed by a space, and sets
// TipoGaseosoActual afresh to the highest ticked type. For example, GASOIL and ASERRÍN ticked give
// "*GASOIL *ASERRÍN" and 2. Each name keeps its "*", so LlenaComb splits the text back into the
// same ticks.
void FB6::SaleDeLV2() {
    Module1& m = M();
    m.TipoGaseosoActual = 0;
    QString texto;
    for (int i = 0; i < LV2->cuenta(); ++i) {
        QTreeWidgetItem* fila = LV2->item(i);
        if (!LV2->marcado(fila))
            continue;
        texto += fila->text(0) + QLatin1Char(' ');
        m.TipoGaseosoActual = std::max(m.TipoGaseosoActual, fila->text(1).toInt());
    }
    // With no fuel ticked the text is emptied along with the type.
    Text1[5]->setPlainText(texto.trimmed());
}

// The gases answer is required before the row is opened. Then the row is read again and every
// section field is written from the controls, with texts trimmed and TipoGaseosoActual as last set
// by CargaGeneral or SaleDeLV2.
FB6::Seccion FB6::GrabaGeneral() {
    if (!Check3->contestado()) {
        ui::MuestraAviso(
            QStringLiteral("DEBE RESPONDER SI EXISTEN GASES, VAPORES O MATERIAL PARTICULADO"));
        return Seccion::Fallo;
    }
    Module1& m = M();
    db::Recordset& rs = m.RsTrabajo;
    m.CantRegistros = AbreBAparatosGral(m.IdEstActual);
    if (m.CantRegistros == 0) {
        ui::MuestraAviso(QStringLiteral("ERROR LECTURA APARATOS A PRESION"));
        rs.Close();
        return Seccion::Falta;
    }
    rs.Edit();
    rs.setField(QStringLiteral("Mecanico"), Marcada(Check2));
    rs.setField(QStringLiteral("Gases"), Marcada(Check3->si()));
    rs.setField(QStringLiteral("Afirmativo"), Text1[2]->toPlainText().trimmed());
    rs.setField(QStringLiteral("Negativo"), Text1[3]->toPlainText().trimmed());
    rs.setField(QStringLiteral("OtrosRiesgos"), Text1[4]->toPlainText().trimmed());
    rs.setField(QStringLiteral("SustQuim"), Marcada(Check5));
    rs.setField(QStringLiteral("Explosion"), Marcada(Check6));
    rs.setField(QStringLiteral("Incendio"), Marcada(Check7));
    rs.setField(QStringLiteral("CombUsados"), Text1[5]->toPlainText().trimmed());
    rs.setField(QStringLiteral("TipoGaseoso"), m.TipoGaseosoActual);
    rs.Update();
    rs.Close();
    return Seccion::Grabada;
}

void FB6::MuestraLV2() {
    LV2->show();
    // raise puts the list above the texts and boxes it covers.
    LV2->raise();
    LV2->setFocus(Qt::OtherFocusReason);
}

void FB6::EscondeLV2() {
    LV2->hide();
}

// Focus on the fuels text opens the list, which takes the focus at once, so the read-only text is
// never typed in; focus on any other filtered text hides the list. Every focus-out of the list
// rewrites the fuels text, and every event still goes on to ListaB.
bool FB6::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn) {
        if (objeto == Text1[5])
            MuestraLV2();
        else if (objeto != LV2 && qobject_cast<QWidget*>(objeto) != Text1[5] &&
                 (qobject_cast<QLineEdit*>(objeto) || qobject_cast<QPlainTextEdit*>(objeto)))
            EscondeLV2();
    } else if (evento->type() == QEvent::FocusOut && objeto == LV2) {
        SaleDeLV2();
    }
    return ListaB::eventFilter(objeto, evento);
}

} // namespace quorvel
