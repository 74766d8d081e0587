/*
 * Builds the operations-book screen for treated residues on the LibroOperaciones base. A layout
 * table places the controls, and the constructor fetches the date box and the eight number boxes
 * by object name. It then hands the base the row's fields, the list's columns, the save checks and
 * the Enter/Esc movement, each in the order it is to run. The five registration numbers come from
 * one table, so each one's field, column and check use the same entry and the same box. Clearing
 * the edit area puts PrimeroDelPeriodo() back into the withdrawal date.
 */
#include "renewal/FRenChe1.h"

#include "app/Module1.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "renewal/Periodo.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvel {

namespace {

// Screen width and height, in the units of the layout table; the width also sizes the title and
// the period label so both span the screen.
constexpr int kAncho = 11880;
constexpr int kAlto = 8520;
// Shared by the numeric fields and their list columns, so a number is written and shown with one
// format: no decimals, and 0 still shows as one digit.
const QString kNumero = QStringLiteral("########0");
// One message for both ways of leaving the container box empty: Enter in it, and losing its focus.
const QString kSinContenedor = QStringLiteral("DEBE INGRESAR EL TIPO Y CAPACIDAD DEL CONTENEDOR");

// Each object name here is what Control<>() and primerCampo find the widget by, and the trailing
// label name ties a box to its caption; renaming an entry means renaming its lookups as well.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 660, 11640, 3240},
    {Tipo::Etiqueta, "Label1_2", 240, 780, 1500, 255, "Fecha de Retiro"},
    {Tipo::Fecha, "DateText1_0", 240, 1035, 1500, 315, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_1", 1860, 780, 1500, 255, "Nº de Manifesto"},
    {Tipo::Numero, "IntText1_0", 1860, 1035, 1500, 315, "0", 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_3", 3480, 780, 2160, 255, "Identificación del Residuo"},
    {Tipo::Numero, "IntText1_1", 3480, 1035, 1500, 315, "0", 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 5760, 780, 1740, 255, "Kgr. de Residuo Total"},
    {Tipo::Numero, "IntText1_2", 5760, 1035, 1680, 315, "0,00", 2, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 7560, 780, 4140, 255,
     "Fecha de Ingreso al Almacenamiento Transitorio"},
    {Tipo::Fecha, "DateText1_1", 7560, 1035, 1500, 315, nullptr, 0, "Label1_5"},
    {Tipo::Etiqueta, "Label3_1", 240, 1470, 11400, 255, "Detalle", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_6", 240, 1830, 4000, 255, "Tipo y Capacidad del Contenedor"},
    {Tipo::Texto, "Text1", 240, 2085, 11400, 285, nullptr, 200, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 240, 2520, 3600, 255, "Nº Registro Transportista"},
    {Tipo::Numero, "IntText1_3", 240, 2775, 1800, 315, "0", 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 4080, 2520, 3600, 255, "Nº Registro Tratador"},
    {Tipo::Numero, "IntText1_4", 4080, 2775, 1800, 315, "0", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 7920, 2520, 3600, 255, "Nº Certificado de Tratamiento"},
    {Tipo::Numero, "IntText1_5", 7920, 2775, 1800, 315, "0", 0, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 240, 3210, 3600, 255, "Nº Registro Centro de Disposición Final"},
    {Tipo::Numero, "IntText1_6", 240, 3465, 1800, 315, "0", 0, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", 4080, 3210, 3600, 255, "Nº Certificado de Disposición Final"},
    {Tipo::Numero, "IntText1_7", 4080, 3465, 1800, 315, "0", 0, "Label1_11"},
};

// The five registrations and certificates: column, list header, the
// message of a value out of range, and whether 0 is refused too.
struct Registro {
    const char* columna;
    const char* encabezado;
    const char* mensaje;
    // True makes the check refuse v <= 0, false only v < 0: with 0 typed, the transporter and the
    // treater are refused and the three others pass.
    bool ceroRechazado;
};
// Entry k belongs to box intText1_[3 + k], so the transporter goes to IntText1_3 and the
// final-disposal certificate to IntText1_7; the table's order is also the order of the columns and
// of the checks.
const Registro kRegistros[] = {
    {"Transportista", "Transportista",
     "EL Nº DE REGISTRO DEL TRANSPORTISTA NO PUEDE SER CERO O NEGATIVO", true},
    {"Tratador", "Tratador", "EL Nº DE REGISTRO DEL TRATADOR NO PUEDE SER CERO O NEGATIVO", true},
    {"CertTratador", "Cert.Trat.", "EL Nº DE CERTIFICADO DE TRATAMIENTO NO PUEDE SER NEGATIVO",
     false},
    {"DispoFinal", "Disp.Final",
     "EL Nº DE REGISTRO DEL CENTRO DE DISPOSICIÓN FINAL NO PUEDE SER NEGATIVO", false},
    {"CertDispoFinal", "Cert.Disp.Final",
     "EL Nº DE CERTIFICADO DE DISPOSICIÓN FINAL NO PUEDE SER NEGATIVO", false},
};

} // namespace

FRenChe1::FRenChe1(QWidget* parent) : LibroOperaciones(parent) {
    // Registers the screen as "FRenChe1", the name FRenChe2 gives as its previous screen.
    PreparaPantallaRenovacion(this, QStringLiteral("FRenChe1"), kAncho, kAlto);
    CreaTituloRenovacion(this, QStringLiteral("Libro de Operaciones (Solamente Residuos Tratados)"),
                         kAncho);
    CreaEtiquetaPeriodo(this, kAncho);
    // Must come before every Control<>() call below, which find the widgets it creates by name.
    Coloca(this, kPiezas);
    retiro_ = Control<ui::DateBox>(this, QStringLiteral("DateText1_0"));
    for (int i = 0; i < 8; ++i) {
        // Boxes IntText1_0 to IntText1_7 all come from the layout table; the kilos box (index 2),
        // which shows two decimals after a comma, gets 12 characters instead of 9.
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
        // Nine digits, as the list shows them: every number fits its column.
        intText1_[i]->setMaxLength(i == 2 ? 12 : 9);
    }
    // The date box is named as the first field, matching the head of the Enter order set at the
    // end; FRenChe and FRenChe2 are the screens the chain goes back and on to.
    PreparaLibro({.tratados = true,
                  .piezas = kPiezas,
                  .primerCampo = "DateText1_0",
                  .yBotones = 4020,
                  .yLista = 4560,
                  .altoLista = 3240,
                  .anterior = QStringLiteral("FRenChe"),
                  .siguiente = QStringLiteral("FRenChe2")});

    // Fields, in the order the row is written.
    campo(Campo::De(QStringLiteral("FechaRetiro"), retiro_));
    // Written with kNumero, the same format the Manifiesto column shows it in.
    campo(Campo::DeNumero(QStringLiteral("Manifesto"), intText1_[0], kNumero));
    // The shared residue and storage fields come from base helpers that FRenChe2 also calls, so
    // both screens write them alike.
    CampoResiduo();
    CamposAlmacen();
    for (int k = 0; k < 5; ++k)
        campo(Campo::DeNumero(QLatin1String(kRegistros[k].columna), intText1_[3 + k], kNumero));

    // The list: withdrawal, manifest, the row's number, the residue and its
    // storage, then the registrations.
    using ui::Alineacion;
    // alCargar builds the cell from a row read from the table, and alGrabar builds it from the box
    // when a row is saved: on load the stored day count is formatted, and after a save the date
    // shows as typed.
    columna({.encabezado = QStringLiteral("Retiro"),
             .anchoTwips = 1100,
             .alCargar =
                 [](const db::Recordset& rs) {
                     return ui::FormatoFecha(rs.field(QStringLiteral("FechaRetiro")).toDias());
                 },
             .alGrabar = [this] { return retiro_->Text(); }});
    // With .columna and .formato and no alCargar, the cell is read from the named column and shown
    // in kNumero format.
    columna({.encabezado = QStringLiteral("Manifiesto"),
             .anchoTwips = 1100,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("Manifesto"),
             .formato = kNumero,
             .alGrabar = [this] { return intText1_[0]->Text(); }});
    ColumnaAuditoria();
    ColumnasResiduo();
    // Each lambda captures its own box pointer, taken before the lambda is built, so every column
    // shows its own registration.
    for (int k = 0; k < 5; ++k) {
        tallix::TalEdit* caja = intText1_[3 + k];
        columna({.encabezado = QLatin1String(kRegistros[k].encabezado),
                 .anchoTwips = 1300,
                 .alineacion = Alineacion::Derecha,
                 .columna = QLatin1String(kRegistros[k].columna),
                 .formato = kNumero,
                 .alGrabar = [caja] { return caja->Text(); }});
    }

    // Checks of Grabar, in order.
    chequeo({[this] { return ValorDe(intText1_[0]) <= db::Currency(); },
             QStringLiteral("EL Nº DE MANIFESTO NO PUEDE SER CERO O NEGATIVO")});
    // A check's lambda returns true when the row must be refused, and its message is then shown.
    chequeo(ChequeoResiduoPositivo());
    chequeo(ChequeoKilosPositivos());
    for (int k = 0; k < 5; ++k) {
        tallix::TalEdit* caja = intText1_[3 + k];
        const bool cero = kRegistros[k].ceroRechazado;
        chequeo({[caja, cero] {
                     const db::Currency v = ValorDe(caja);
                     // With 0 in the box, the transporter (cero true) gives 0 <= 0, so the row is
                     // refused; the treater's certificate (cero false) gives 0 < 0, false, so it
                     // passes; -1 is refused by both.
                     return cero ? v <= db::Currency() : v < db::Currency();
                 },
                 QString::fromUtf8(kRegistros[k].mensaje)});
    }
    // An empty date is caught here, ahead of the length and validity check, so it gets its own
    // message.
    chequeo(
        {[this] { return retiro_->vacia(); }, QStringLiteral("DEBE INGRESAR UNA FECHA DE RETIRO")});
    // Typed in part, or no real day (the 31st of February).
    chequeo({[this] { return retiro_->Text().trimmed().size() != 10 || !retiro_->valida(); },
             QStringLiteral("DEBE INGRESAR UNA FECHA DE RETIRO VÁLIDA")});
    // Compares the withdrawal year with PeriodoActual, the year chosen on FRenChe: a valid date in
    // any other year is refused.
    chequeo(
        {[this] { return retiro_->Fecha()->year() != M().PeriodoActual; },
         QStringLiteral("EL AÑO DEL RETIRO DEL RESIDUO NO COINCIDE CON EL PERIODO A DECLARAR")});
    // The base's storage and residue checks run after this screen's own.
    for (const Chequeo& c : ChequeosAlmacen())
        chequeo(c);
    for (const Chequeo& c : ChequeosResiduo())
        chequeo(c);

    // Enter and Esc field by field; a number box holding a negative number
    // keeps the focus, and so does an empty container on Enter.
    QList<QWidget*> orden{retiro_,      intText1_[0],  IntText1_1(),
                          IntText1_2(), DateText1_1(), Text1()};
    // The five registration boxes close the order, after the container text.
    for (int i = 3; i < 8; ++i)
        orden.append(intText1_[i]);
    ordenCampos(orden, true);
    ui::MovimientoCampos* mov = movimiento();
    // Starts at 1 to skip the date box; Text1 and the storage date are not TalEdits, so the cast
    // drops them. Of the eleven entries, the last box, intText1_[7], sends Enter back round to
    // retiro_.
    for (int k = 1; k < orden.size(); ++k) {
        auto* caja = qobject_cast<tallix::TalEdit*>(orden[k]);
        if (!caja)
            continue;
        QWidget* siguiente = k + 1 < orden.size() ? orden[k + 1] : retiro_;
        mov->alEnter(caja, [this, caja, siguiente] { return SiNoNegativo(caja, siguiente); });
    }
    // Returning nullptr keeps the focus in the empty container box; once it has text, Enter goes
    // on to the transporter box, intText1_[3].
    mov->alEnter(Text1(), [this]() -> QWidget* {
        if (Text1()->text().trimmed().isEmpty()) {
            ui::MuestraAviso(kSinContenedor);
            return nullptr;
        }
        return intText1_[3];
    });
    ui::AlPerderFoco(Text1(), [this] { Text1_LostFocus(); });
    // Each time the date box gets the focus, its cursor goes back to the first character.
    ui::AlRecibirFoco(retiro_, [this] { retiro_->setCursorPosition(0); });
}

// Shows the message but does not hold the focus; only the Enter handler set in the constructor
// keeps the focus in an empty box.
void FRenChe1::Text1_LostFocus() {
    // Not while the edit area closes.
    if (Text1()->isVisible() && Text1()->text().trimmed().isEmpty())
        ui::MuestraAviso(kSinContenedor);
}

// The date is set after the base call, so whatever the base leaves in the date box is replaced.
void FRenChe1::LimpiaCampos() {
    LibroOperaciones::LimpiaCampos();
    retiro_->setText(PrimeroDelPeriodo());
}

} // namespace quorvel
