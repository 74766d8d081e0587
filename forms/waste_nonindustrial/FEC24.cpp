/*
 * Builds a row editor over the Insumos table, with one row for each place the current residue goes
 * as input of another process. The constructor places the controls and binds each one to a column.
 * It declares the list's columns, saying how each cell is filled from a stored row and from the
 * edit boxes. It then adds the checks and wires Enter and Esc among the four entry boxes. The
 * SI/NO pair, the date box and the residue header are members because the column lambdas, the
 * checks and LimpiaCampos reach them after construction.
 */
#include "forms/waste_nonindustrial/FEC24.h"

#include "app/Module1.h"
#include "forms/waste_nonindustrial/FEC23.h"
#include "forms/waste_nonindustrial/FEC25.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {

// Three-decimal pattern for the kilos, shared by the bound field and its list column so both show
// the same text, e.g. 1234.5 as 1,234.500.
const QString kMiles = QStringLiteral("###,###,##0.000");
// Whole-number pattern for the authorisation number, shared by its field and its list column.
const QString kNumero = QStringLiteral("###,###,##0");

// The edit area: labels 1 to 10, frames 1 to 5 and the entry controls.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1_1", 240, 1380, 3300, 900},
    {Tipo::Etiqueta, "Label1_1", 300, 1420, 3180, 255, "Insumo para otro Proceso Res.643/96"},
    {Tipo::Etiqueta, "Label1_2", 900, 1680, 600, 255, "NO", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_3", 1800, 1680, 600, 255, "SI", 0, nullptr, Centrada},
    {Tipo::Casilla, "Check1_0", 1080, 1920, 300, 255, "", 0, "Label1_2"},
    {Tipo::Casilla, "Check1_1", 1980, 1920, 300, 255, "", 0, "Label1_3"},
    {Tipo::Marco, "Shape1_2", 3660, 1380, 3600, 900},
    {Tipo::Etiqueta, "Label1_4", 3720, 1420, 3480, 255, "Fecha de Autorización VLQ Res.643/96"},
    {Tipo::Etiqueta, "Label1_5", 3780, 1665, 420, 225, "Día", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_6", 4200, 1665, 420, 225, "Mes", 0, nullptr, Centrada},
    {Tipo::Etiqueta, "Label1_7", 4620, 1665, 600, 225, "Año", 0, nullptr, Centrada},
    {Tipo::Fecha, "DateText1", 3780, 1890, 1500, 315, nullptr, 0, "Label1_4"},
    {Tipo::Marco, "Shape1_3", 7380, 1380, 2400, 900},
    {Tipo::Etiqueta, "Label1_8", 7440, 1420, 2280, 255, "N° de Autorización"},
    {Tipo::Numero, "IntText1_0", 7440, 1830, 2100, 315, nullptr, 0, "Label1_8"},
    {Tipo::Marco, "Shape1_4", 240, 2340, 7800, 840},
    {Tipo::Etiqueta, "Label1_9", 300, 2380, 7680, 255,
     "Nombre de la Empresa a la que se destina el Residuo"},
    {Tipo::Texto, "Text1", 300, 2760, 7680, 285, nullptr, 80, "Label1_9"},
    {Tipo::Marco, "Shape1_5", 8160, 2340, 3300, 840},
    {Tipo::Etiqueta, "Label1_10", 8220, 2380, 3180, 255, "Kgs. por mes enviados"},
    {Tipo::Numero, "IntText1_1", 8220, 2745, 2100, 315, nullptr, 3, "Label1_10"},
};

} // namespace

FEC24::FEC24(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FEC24"));
    // Page size, in the same units as every position in kPiezas and in the column widths.
    VentanaPagina(this, 11700, 8010);
    titulo(QStringLiteral("E1-2 Datos del Residuo"), 11700, 555, 18);
    // The residue header is placed once here and refreshed before each load by the antesDeCargar
    // hook at the end.
    encabezado_ = EncabezadoResiduo::Coloca(this);
    // The section heading and its enclosing frame are placed apart from kPiezas, so the table
    // later handed to areaEdicion holds only the entry area.
    Coloca(this, {{Tipo::Etiqueta, "Label1_0", 240, 960, 11220, 255,
                   "2.4.8 Residuo Especial utilizado como Insumo de otro proceso - Resolución N° "
                   "643/96",
                   0, nullptr, Negrita},
                  {Tipo::Marco, "Shape1_0", 120, 1260, 11460, 2040}});
    Coloca(this, kPiezas);
    // Box 1 is "SI", the answer stored.
    insumo_ = new ui::ParSiNo(Control<QCheckBox>(this, QStringLiteral("Check1_1")),
                              Control<QCheckBox>(this, QStringLiteral("Check1_0")),
                              ui::ParSiNo::Regla::Alterna);
    // The pair takes Label1_1, the question text, as its label.
    Rotula(insumo_, Control<QLabel>(this, QStringLiteral("Label1_1")));
    fecha_ = Control<ui::DateBox>(this, QStringLiteral("DateText1"));
    // Kept as locals because only the field bindings, columns and checks below use them, each
    // capturing the pointer.
    auto* autorizacion = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    auto* empresa = Control<QLineEdit>(this, QStringLiteral("Text1"));
    auto* kilos = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));

    // The owner columns are lambdas, so IdEst and IdResiduo are read from M() each time rows are
    // read or written, not fixed at construction. Renglon both numbers the rows and orders them.
    configura(
        {.base = [] { return M().BaseE.get(); },
         .tabla = QStringLiteral("Insumos"),
         .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                   {QStringLiteral("IdResiduo"), [] { return db::Value(M().IdResiduoActual); }}},
         .numero = QStringLiteral("Renglon"),
         .limite = 500,
         .patron = QStringLiteral("00000"),
         .orden = QStringLiteral("Renglon")});
    campo(Campo::DePar(QStringLiteral("Insumo"), insumo_));
    campo(Campo::De(QStringLiteral("FechaAuto"), fecha_));
    campo(Campo::DeNumero(QStringLiteral("NroAuto"), autorizacion, kNumero));
    campo(Campo::De(QStringLiteral("Empresa"), empresa));
    campo(Campo::DeNumero(QStringLiteral("Kilos"), kilos, kMiles));

    using ui::Alineacion;
    // Row number column: a title and width only, no load or save function.
    columna({QStringLiteral("Nº Renglon"), 1100});
    columna({.encabezado = QStringLiteral("Proceso"),
             .anchoTwips = 900,
             .alCargar =
                 [](const db::Recordset& rs) {
                     // Only a stored 0 shows NO; any other value of Insumo, such as 1 or -1, shows
                     // SI.
                     return rs.field(QStringLiteral("Insumo")).toLong() == 0 ? QStringLiteral("NO")
                                                                             : QStringLiteral("SI");
                 },
             .alGrabar =
                 [this] {
                     // The cell comes from the box being saved, not from the stored value.
                     return insumo_->si()->isChecked() ? QStringLiteral("SI")
                                                       : QStringLiteral("NO");
                 }});
    // The date as stored: an empty or incomplete box stores no date.
    columna({.encabezado = QStringLiteral("Fecha"),
             .anchoTwips = 1200,
             .alCargar =
                 [](const db::Recordset& rs) {
                     const db::Value v = rs.field(QStringLiteral("FechaAuto"));
                     // A null column gives an empty cell; otherwise the stored day count is
                     // formatted the same way as on save, so a saved row and a reloaded row look
                     // alike.
                     return v.isNull() ? QString() : ui::FormatoFecha(v.toDias());
                 },
             .alGrabar =
                 [this] {
                     const auto dias = fecha_->Dias();
                     return dias ? ui::FormatoFecha(*dias) : QString();
                 }});
    // Short form: title, width, alignment, source column, pattern and the edit control, so the
    // cell uses the same pattern as the bound field.
    columna({QStringLiteral("N° Autorización"), 1500, Alineacion::Derecha,
             QStringLiteral("NroAuto"), kNumero, autorizacion});
    // Free text: no pattern, left aligned.
    columna({QStringLiteral("Empresa"),
             4800,
             Alineacion::Izquierda,
             QStringLiteral("Empresa"),
             {},
             empresa});
    columna({QStringLiteral("Kg. por Mes"), 1800, Alineacion::Derecha, QStringLiteral("Kilos"),
             kMiles, kilos});

    // Each lambda returns true when the entry is wrong, and the message beside it names the
    // problem.
    chequeo({[this] { return !insumo_->contestado(); },
             QStringLiteral("DEBE INDICAR SI TIENE INSUMO POR OTRO PROCESO")});
    // A row can only be saved with SI, because a NO answer is rejected here. QChar(13) breaks the
    // message into two lines.
    chequeo({[this] { return insumo_->no()->isChecked(); },
             QStringLiteral("SI EL RESIDUO NO ES UTILIZADO COMO INSUMO DE OTRO PROCESO,") +
                 QChar(13) + QStringLiteral("NO INGRESE EL INSUMO")});
    // Anything not above a default db::Currency fails this check, as does the kilos check below.
    // That matches the messages' demand for a positive value.
    chequeo({[autorizacion] { return ValorDe(autorizacion) <= db::Currency(); },
             QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN AUTORIZACIÓN")});
    chequeo({[empresa] { return EnBlanco(empresa); },
             QStringLiteral("DEBE INDICAR EL NOMBRE DE LA EMPRESA QUE DESTINA EL RESIDUO")});
    chequeo({[kilos] { return ValorDe(kilos) <= db::Currency(); },
             QStringLiteral("DEBE INGRESAR UN VALOR POSITIVO EN KILOS POR MES ENVIADOS")});

    // A read error on this table is fatal. Both adding and modifying start with the focus on the
    // date box.
    variantes({.llegada = Llegada::Tabla,
               .mensajeLectura = QStringLiteral("ERROR LECTURA INSUMOS"),
               .lecturaFatal = true,
               .focoAlAgregar = fecha_,
               .focoAlModificar = fecha_});
    areaEdicion(kPiezas);

    // Five captions with five left positions, paired by order; the other three numbers are shared
    // by all the buttons.
    botones({QStringLiteral("Agrega Insumo"), QStringLiteral("Modifica Insumo"),
             QStringLiteral("Elimina Insumo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3480, 2100, 375, {120, 2340, 4560, 7260, 9480});
    // Slot 0 goes back to FEC23 and slot 1 forward to FEC25; each factory builds its page only
    // when called.
    navegacion(0, QStringLiteral("<< Anterior"), {8220, 7500, 1695, 375},
               [] { return std::make_unique<FEC23>(); });
    navegacion(1, QStringLiteral("Siguiente >>"), {9960, 7500, 1695, 375},
               [] { return std::make_unique<FEC25>(); });
    lista(120, 3960, 11460, 3420);
    // The help text lies inside the rectangle of Shape1_0, the frame placed with the heading.
    explica(QStringLiteral("Para agregar un Insumo, haga <click> sobre el botón \"Agrega "
                           "Insumo\". Para modificar o eliminar un insumo, selecciónelo de la "
                           "lista haciendo <click> sobre el renglón y luego haga <click> sobre "
                           "el botón correspondiente."),
            240, 1320, 11220, 1920);

    // Enter runs date → authorisation → company → kilos → date. Esc steps back one box, and from
    // the date it has no target; the nullptr is cast to pick the QWidget* overload.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(fecha_, autorizacion);
    mov->alEsc(fecha_, static_cast<QWidget*>(nullptr));
    mov->alEnter(autorizacion, empresa);
    mov->alEsc(autorizacion, fecha_);
    mov->alEnter(empresa, kilos);
    mov->alEsc(empresa, autorizacion);
    mov->alEnter(kilos, fecha_);
    mov->alEsc(kilos, empresa);
    // Selecting all on focus means typing replaces the whole masked date instead of inserting into
    // it.
    connect(fecha_, &ui::MaskEdBox::GotFocus, fecha_, &QLineEdit::selectAll);

    // Returning true lets the load go on after the header is refreshed.
    antesDeCargar([this] {
        encabezado_.Muestra();
        return true;
    });
}

void FEC24::LimpiaCampos() {
    EditorRenglones::LimpiaCampos();
    // Today's date is set after the base clear, so it is not wiped, and each new row starts from
    // today.
    fecha_->setFecha(QDate::currentDate());
}

} // namespace quorvel
