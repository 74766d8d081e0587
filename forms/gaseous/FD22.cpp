/*
 * Builds the list of equipment connected to the current duct as a row editor over DCondEquipo,
 * owned by IdEst and M().ConductoActual. A row's number is the equipment number the user types,
 * not a generated one. So the checks first confirm that the equipment exists in the establishment
 * (EquipoRegistrado) and, when adding, that it is not yet on this duct (YaConectado). Both helpers
 * query through Module1's shared RsTrabajo and CantRegistros. Further checks bound the months,
 * hours and days per week and require a type and a sector.
 */
#include "forms/gaseous/FD22.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/gaseous/Encabezados.h"
#include "forms/gaseous/FD23.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// The combo's text lists its two options separated by |. The numeric pieces carry 0 or 1 after the
// null text, in agreement with the #0 and #0.0 formats used below.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 10470, 2400},
    {Tipo::Etiqueta, "Label1_0", 240, 1350, 3000, 255, "2.1.2 Equipos", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1680, 1300, 255, "Nº de Equipo"},
    {Tipo::Numero, "IntText1_0", 240, 1935, 1300, 315, nullptr, 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 1700, 1680, 2700, 420,
     "Tiempo Real de Funcionamiento (Meses / Año)"},
    {Tipo::Numero, "IntText1_1", 1700, 2100, 1300, 315, nullptr, 1, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 4560, 1680, 2700, 420,
     "Tiempo Real de Funcionamiento (Horas / Semana)"},
    {Tipo::Numero, "IntText1_2", 4560, 2100, 1300, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 7420, 1680, 2400, 255, "Tipo de Funcionamiento"},
    {Tipo::Combo, "Combo1", 7420, 2100, 1900, 315, "CONTINUO|DISCONTINUO", 0, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 240, 2520, 2280, 255, "Frecuencia (Días / Semana)"},
    {Tipo::Numero, "IntText1_3", 240, 2775, 1300, 315, nullptr, 1, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 2600, 2520, 3000, 255, "Sector en la Planta"},
    {Tipo::Multilinea, "Text1_0", 2600, 2775, 7870, 795, nullptr, 0, "Label1_6"},
};

// A value above 0 and at most `tope`.
bool FueraDe(const QWidget* caja, int tope) {
    // With tope 12, the values 0 and -1 are out, 12.0 is in and 12.5 is out. Currency keeps the
    // edge exact.
    const db::Currency v = ValorDe(caja);
    return v <= db::Currency() || v > db::Currency::fromUnits(tope);
}

} // namespace

FD22::FD22(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD22"));
    VentanaFija(this, 10710, 7320);
    titulo(QStringLiteral("D-2 Características del Sistema"), 10710, 435, 14);
    BandaTitulo(this, QStringLiteral("LabelTitulo_1"),
                QStringLiteral("Equipos conectados al conducto"), {0, 435, 10710, 375}, 12);
    ColocaEncabezadoConducto(this, 900);
    Coloca(this, kPiezas);
    equipo_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    meses_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    horas_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_2"));
    tipo_ = Control<QComboBox>(this, QStringLiteral("Combo1"));
    frecuencia_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_3"));
    sector_ = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));

    // numero is Equipo, so in this table the row number is the equipment's own number. On add it
    // is filled by numeroAlAgregar, which is why equipo_ gets no campo of its own.
    configura(
        {.base = [] { return M().BaseD.get(); },
         .tabla = QStringLiteral("DCondEquipo"),
         .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                   {QStringLiteral("Conducto"), [] { return db::Value(M().ConductoActual); }}},
         .numero = QStringLiteral("Equipo"),
         .limite = 500,
         .patron = QStringLiteral("000")});
    campo(Campo::DeNumero(QStringLiteral("FuncMesAño"), meses_, QStringLiteral("#0.0")));
    campo(Campo::DeNumero(QStringLiteral("FuncHoraSem"), horas_, QStringLiteral("#0")));
    campo(Campo::DeLista(QStringLiteral("Tipo"), tipo_));
    campo(Campo::DeNumero(QStringLiteral("Frecuencia"), frecuencia_, QStringLiteral("#0.0")));
    campo(Campo::De(QStringLiteral("Sector"), sector_));

    using ui::Alineacion;
    columna({QStringLiteral("Equipo"), 900});
    columna({.encabezado = QStringLiteral("Func. Mes/Año"),
             .anchoTwips = 1300,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("FuncMesAño"),
             .formato = QStringLiteral("#0.0"),
             .control = meses_});
    columna({.encabezado = QStringLiteral("Func. Hora/Sem"),
             .anchoTwips = 1300,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("FuncHoraSem"),
             .formato = QStringLiteral("#0"),
             .control = horas_});
    columna({.encabezado = QStringLiteral("Tipo de Func."),
             .anchoTwips = 1500,
             .alineacion = Alineacion::Centro,
             .columna = QStringLiteral("Tipo"),
             .control = tipo_});
    columna({.encabezado = QStringLiteral("Frecuencia"),
             .anchoTwips = 1200,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("Frecuencia"),
             .formato = QStringLiteral("#0.0"),
             .control = frecuencia_});
    columna({.encabezado = QStringLiteral("Sector de la Planta"),
             .anchoTwips = 3900,
             .columna = QStringLiteral("Sector"),
             .control = sector_});

    // The two add-only checks below return false unless M().ModoAlta is -1.
    const auto alta = [] { return M().ModoAlta == -1; };
    // Registered means present among the establishment's equipment (AbreDEquipo). A number outside
    // 1..limite() fails without a query.
    chequeo({[this] { return !EquipoRegistrado(EquipoTecleado()); },
             QStringLiteral("EL NÚMERO DE EQUIPO NO ESTA REGISTRADO")});
    // An equipment may appear only once per duct, because its number is the row key.
    chequeo({[this, alta] { return alta() && YaConectado(EquipoTecleado()); },
             QStringLiteral("EL EQUIPO YA INTEGRA LA LISTA, NO LO PUEDE AGREGAR COMO NUEVO")});
    // Bounds: months per year in (0, 12], hours per week in (0, 168] (7 × 24), and days per week
    // in (0, 7].
    chequeo({[this] { return FueraDe(meses_, 12); },
             QStringLiteral("EL TIEMPO REAL DE FUNCIONAMIENTO MES / AÑO ES INCORRECTO")});
    chequeo({[this] { return FueraDe(horas_, 168); },
             QStringLiteral("EL TIEMPO REAL DE FUNCIONAMIENTO HORAS / SEMANA ES INCORRECTO")});
    // currentIndex is -1 while neither CONTINUO nor DISCONTINUO is chosen.
    chequeo({[this] { return tipo_->currentIndex() < 0; },
             QStringLiteral("DEBE INGRESAR EL TIPO DE FUNCIONAMIENTO")});
    chequeo({[this] { return FueraDe(frecuencia_, 7); },
             QStringLiteral("LA FRECUENCIA DIAS POR SEMANA ES INCORRECTO")});
    chequeo({[this] { return EnBlanco(sector_); },
             QStringLiteral("DEBE INGRESAR EL SECTOR DE LA PLANTA")});
    // On add, a NroUsado result of 1 for the typed number is reported as an error in the equipment
    // list.
    chequeo({[this, alta] { return alta() && NroUsado(int(EquipoTecleado())) == 1; },
             QStringLiteral("ERROR EN LISTADO DE EQUIPOS")});

    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL EQUIPO POR CONDUCTO"),
               .focoAlAgregar = equipo_,
               .focoAlModificar = equipo_,
               .sinAnterior = true,
               .numeroAlAgregar = [this] { return qint16(EquipoTecleado()); }});
    areaEdicion(kPiezas);

    antesDeCargar([this] { return EncabezadoConducto(this); });
    // The number of a stored row is never changed: it is locked while a row
    // is modified.
    alEntrar(EnAlta, [this] { equipo_->setLocked(false); });
    alEntrar(EnModificacion, [this] { equipo_->setLocked(true); });
    // ##0 shows the number without padding, so 7 gives "7", unlike the 000 labels of the parent
    // lists.
    alEntrar(EnSeleccion,
             [this] { equipo_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("##0"))); });

    botones({QStringLiteral("Agrega Equipo"), QStringLiteral("Modifica Equipo"),
             QStringLiteral("Elimina Equipo"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3780, 1815, 375, {120, 2040, 3960, 7080, 8760});
    navegacion(1, QStringLiteral("Siguiente >>"), {9000, 6840, 1575, 375},
               [] { return std::make_unique<FD23>(); });
    lista(120, 4260, 10470, 2460);
    explica(QStringLiteral("Para agregar un Equipo Conectado al Conducto, haga <click> sobre el "
                           "botón \"Agrega Equipo\". Para modificar o eliminar un Equipo, "
                           "selecciónelo de la lista haciendo <click> sobre el renglón y luego "
                           "haga <click> sobre el botón correpondiente."),
            120, 1260, 10470, 2400);

    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(equipo_, meses_);
    mov->alEnter(meses_, horas_);
    mov->alEnter(horas_, tipo_);
    // Enter leaves the combo for the frequency only once a type is chosen; with none (index -1),
    // the target is null.
    mov->alEnter(tipo_, [this]() -> QWidget* {
        return tipo_->currentIndex() >= 0 ? static_cast<QWidget*>(frecuencia_) : nullptr;
    });
    mov->alEsc(tipo_, horas_);
    mov->alEnter(frecuencia_, sector_);
    // Enter on the sector wraps back to the equipment number, closing the loop of fields.
    mov->alEnter(sector_, equipo_);
    mov->alEsc(sector_, static_cast<QWidget*>(nullptr));
}

qint64 FD22::EquipoTecleado() const {
    return ValorEntero(equipo_);
}

// A number below 1 or above the list's limit names no equipment (the query's
// -1 for "every equipment" is never passed).
bool FD22::EquipoRegistrado(qint64 equipo) const {
    // The range test comes first: 0, negative numbers and anything above limite() fail without
    // touching the database. Passing it also keeps the qint32 cast below in range.
    if (equipo < 1 || equipo > limite())
        return false;
    try {
        // AbreDEquipo returns the row count. Only that count is kept, in M().CantRegistros, and
        // RsTrabajo is closed right away.
        M().CantRegistros = AbreDEquipo(M().IdEstActual, qint32(equipo));
        M().RsTrabajo.Close();
    } catch (const db::DbError& e) {
        // A database error is shown and counted as not registered, so the registration check
        // fails.
        ui::MuestraAviso(e.message());
        return false;
    }
    return M().CantRegistros > 0;
}

bool FD22::YaConectado(qint64 equipo) const {
    try {
        // Same pattern, also keyed by the current duct. There is no range test here, and the
        // number is cast to qint32 as typed.
        M().CantRegistros = AbreDCondEquipo(M().IdEstActual, M().ConductoActual, qint32(equipo));
        M().RsTrabajo.Close();
    } catch (const db::DbError& e) {
        ui::MuestraAviso(e.message());
        // On error, the equipment is counted as already connected, so the add-only check fails.
        return true;
    }
    return M().CantRegistros > 0;
}

} // namespace quorvel
