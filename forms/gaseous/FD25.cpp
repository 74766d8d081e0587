/*
 * Builds the D-2 pollutant screen for the current duct. Each row of DContamina, keyed through
 * TablaDeConducto, holds a pollutant name, three amounts, a date, and the mean, minimum and
 * maximum values. The constructor places the layout and binds the name, the six numeric boxes and
 * the date box to their columns. It lists them in the form's order and registers checks on the
 * name, the date, and how minimum, mean and maximum stand against the 0º, 1 atm concentration. The
 * members concAtm_, medio_, minimo_ and maximo_ feed those checks. The date column reads and
 * writes fecha_, and LimpiaCampos resets it to today. Siguiente leads to FD21.
 */
#include "forms/gaseous/FD25.h"

#include "app/Module1.h"
#include "forms/gaseous/Encabezados.h"
#include "forms/gaseous/FD21.h"
#include "forms/gaseous/FD23.h"
#include "pages/Diseno.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// The six numeric boxes IntText1_0 to IntText1_5 are fetched in a loop by building these names, so
// their numbering must stay contiguous from 0.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 10470, 1920},
    {Tipo::Etiqueta, "Label1_0", 240, 1350, 3400, 255, "2.1.7 Contaminantes Emitidos", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", 8640, 1350, 1800, 255, "Renglón 000", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1710, 2200, 255, "Nombre del Contaminante"},
    {Tipo::Texto, "Text1_0", 2520, 1680, 6600, 285, nullptr, 80, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 240, 2040, 1380, 640, "Concentración en Chimenea (a Ts)"},
    {Tipo::Numero, "IntText1_0", 240, 2700, 1380, 315, nullptr, 2, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 1700, 2040, 1380, 640, "Caudal Másico mg/s"},
    {Tipo::Numero, "IntText1_1", 1700, 2700, 1380, 315, nullptr, 2, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 3160, 2040, 1380, 640, "Concentración en Chimenea (a 0º, 1 atm)"},
    {Tipo::Numero, "IntText1_2", 3160, 2700, 1380, 315, nullptr, 2, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 4620, 2040, 1380, 640, "Fecha"},
    {Tipo::Fecha, "DateText1_0", 4620, 2700, 1380, 315, nullptr, 0, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 6080, 2040, 1380, 640, "Valor Medio"},
    {Tipo::Numero, "IntText1_3", 6080, 2700, 1380, 315, nullptr, 2, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 7540, 2040, 1380, 640, "Valor Mínimo"},
    {Tipo::Numero, "IntText1_4", 7540, 2700, 1380, 315, nullptr, 2, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 9000, 2040, 1380, 640, "Valor Máximo"},
    {Tipo::Numero, "IntText1_5", 9000, 2700, 1380, 315, nullptr, 2, "Label1_9"},
};

// Grouping format shared by the amount fields and their list columns. For example, 1234567.5 is
// shown as 1,234,567.50.
const QString kImporte = QStringLiteral("###,###,##0.00");

} // namespace

FD25::FD25(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD25"));
    VentanaFija(this, 10710, 6840);
    titulo(QStringLiteral("D-2 Características del Sistema"), 10710, 435, 14);
    BandaTitulo(this, QStringLiteral("LabelTitulo_1"), QStringLiteral("Contaminantes Emitidos"),
                {0, 435, 10710, 375}, 12);
    ColocaEncabezadoConducto(this, 900);
    Coloca(this, kPiezas);
    auto* nombre = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    fecha_ = Control<ui::DateBox>(this, QStringLiteral("DateText1_0"));
    auto* renglon = Control<QLabel>(this, QStringLiteral("Label1_1"));
    // Index i of cajas is box IntText1_i and column columnas[i]: 0 ConcTS, 1 Caudal, 2 ConcATM, 3
    // VMedio, 4 VMinimo, 5 VMaximo.
    tallix::TalEdit* cajas[6];
    for (int i = 0; i < 6; ++i)
        cajas[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    // Only the boxes that the range checks read are kept. The checks capture this and read the
    // boxes when they run.
    concAtm_ = cajas[2];
    medio_ = cajas[3];
    minimo_ = cajas[4];
    maximo_ = cajas[5];

    configura(TablaDeConducto(QStringLiteral("DContamina")));
    campo(Campo::De(QStringLiteral("Nombre"), nombre));
    const char* columnas[] = {"ConcTS", "Caudal", "ConcATM", "VMedio", "VMinimo", "VMaximo"};
    // Fields are registered in screen order, where Fecha sits between the third and fourth amount,
    // so the loop is split at 3.
    for (int i = 0; i < 3; ++i)
        campo(Campo::DeNumero(QString::fromUtf8(columnas[i]), cajas[i], kImporte));
    campo(Campo::De(QStringLiteral("Fecha"), fecha_));
    for (int i = 3; i < 6; ++i)
        campo(Campo::DeNumero(QString::fromUtf8(columnas[i]), cajas[i], kImporte));

    using ui::Alineacion;
    columna({QStringLiteral("Renglón"), 900});
    columna({.encabezado = QStringLiteral("Nombre"),
             .anchoTwips = 2400,
             .columna = QStringLiteral("Nombre"),
             .control = nombre});
    const char* encabezados[] = {"Conc. (a Ts)", "Caudal Másico", "Conc. (0º, 1 atm)",
                                 "Valor Medio",  "Valor Mínimo",  "Valor Máximo"};
    // The amounts are listed grouped at load and as the boxes show them after
    // a save; either text goes back into its box at its value.
    const auto importe = [&](int i) {
        // The lambda takes its arrays by reference, so it must only be called inside this
        // constructor.
        columna({.encabezado = QString::fromUtf8(encabezados[i]),
                 .anchoTwips = 1200,
                 .alineacion = Alineacion::Derecha,
                 .columna = QString::fromUtf8(columnas[i]),
                 .formato = kImporte,
                 .control = cajas[i],
                 .alGrabar = [caja = cajas[i]] { return caja->Text(); }});
    };
    for (int i = 0; i < 3; ++i)
        importe(i);
    // On load, a Null Fecha lists as empty text and any other value goes through FormatoFecha.
    // alGrabar lists the box's text after a save, and alCopiar puts a listed date back into the
    // box.
    columna({.encabezado = QStringLiteral("Fecha"),
             .anchoTwips = 1100,
             .alineacion = Alineacion::Centro,
             .columna = QStringLiteral("Fecha"),
             .alCargar =
                 [](const db::Recordset& rs) {
                     const db::Value v = rs.field(QStringLiteral("Fecha"));
                     return v.isNull() ? QString() : ui::FormatoFecha(v.toDouble());
                 },
             .alGrabar = [this] { return fecha_->Text(); },
             .alCopiar = [this](const QString& texto) { fecha_->setText(texto); }});
    for (int i = 3; i < 6; ++i)
        importe(i);

    chequeo(
        {[nombre] { return EnBlanco(nombre); }, QStringLiteral("DEBE INGRESAR UN CONTAMINANTE")});
    // Nothing is stored with a date made up from an empty or impossible one.
    chequeo({[this] { return !fecha_->Fecha().has_value(); },
             QStringLiteral("LA FECHA ES INCORRECTA")});
    // Minimum <= C <= maximum and minimum <= mean <= maximum, where a minimum,
    // mean or maximum of 0 is a value not given; the first rule broken is named.
    const db::Currency cero;
    // A minimum of 0 skips this rule. With minimum 5 and ConcATM 3 the check fails.
    chequeo(
        {[this, cero] { return ValorDe(minimo_) != cero && ValorDe(minimo_) > ValorDe(concAtm_); },
         QStringLiteral("EL VALOR MÍNIMO ES MAYOR QUE EL VALOR DE CONCENTRACIÓN EN CHIMENEA "
                        "(a 0º, 1 atm)")});
    // Checked only when both the minimum and the mean are given. With minimum 5 and mean 2 the
    // check fails.
    chequeo({[this, cero] {
                 return ValorDe(minimo_) != cero && ValorDe(medio_) != cero &&
                        ValorDe(medio_) < ValorDe(minimo_);
             },
             QStringLiteral("EL VALOR MEDIO ES MENOR QUE EL VALOR MÍNIMO")});
    // ConcATM itself is compared even when it is 0. With maximum 10 and ConcATM 12 the check
    // fails.
    chequeo(
        {[this, cero] { return ValorDe(maximo_) != cero && ValorDe(concAtm_) > ValorDe(maximo_); },
         QStringLiteral("EL VALOR MÁXIMO ES MENOR QUE EL VALOR DE CONCENTRACIÓN EN CHIMENEA "
                        "(a 0º, 1 atm)")});
    // Checked only when both the maximum and the mean are given. With maximum 10 and mean 11 the
    // check fails.
    chequeo({[this, cero] {
                 return ValorDe(maximo_) != cero && ValorDe(medio_) != cero &&
                        ValorDe(medio_) > ValorDe(maximo_);
             },
             QStringLiteral("EL VALOR MEDIO ES MAYOR QUE EL VALOR MÁXIMO")});

    // Focus goes to the name both when adding and when modifying.
    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL CONTAMINANTE"),
               .focoAlAgregar = nombre,
               .focoAlModificar = nombre,
               .sinAnterior = true});
    areaEdicion(kPiezas);

    // The duct header is filled before the rows load, as on FD23 and FD24.
    antesDeCargar([this] { return EncabezadoConducto(this); });
    Command2(0)->setText(QStringLiteral("<< Atras"));
    rotuloRenglon(renglon);

    botones({QStringLiteral("Agrega Contaminante"), QStringLiteral("Modifica Contaminante"),
             QStringLiteral("Elimina Contaminante"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3300, 1935, 375, {120, 2160, 4200, 6600, 8640});
    // Slot 1 leaves for FD21.
    navegacion(1, QStringLiteral("Siguiente >>"), {9000, 6360, 1575, 375},
               [] { return std::make_unique<FD21>(); });
    lista(120, 3780, 10470, 2460);
    explica(QStringLiteral("Para agregar un Contaminante Emitido, haga <click> sobre el botón "
                           "\"Agrega Contaminante\". Para modificar o eliminar un Contaminante "
                           "Emitido, selecciónelo de la lista haciendo <click> sobre el renglón y "
                           "luego haga <click> sobre el botón correpondiente."),
            120, 1260, 10470, 1920);

    // Enter walks the fields in a ring; Esc walks back and stops at the name.
    QList<QWidget*> orden{nombre, cajas[0], cajas[1], cajas[2],
                          fecha_, cajas[3], cajas[4], cajas[5]};
    ordenCampos(orden, true);
    // This link closes the ring: Enter on the maximum box goes back to the name.
    movimiento()->alEnter(cajas[5], nombre);
}

// The base clearing runs first, then the date is set. A new row therefore starts with a valid date
// and passes the date check unless the user changes it.
void FD25::LimpiaCampos() {
    EditorRenglones::LimpiaCampos();
    fecha_->setFecha(QDate::currentDate());
}

} // namespace quorvel
