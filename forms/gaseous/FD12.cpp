/*
 * Builds the two child lists of the current equipment: FD12 for its fuels (DEquiComb) and FD13 for
 * its raw materials (DEquiMatPrima). Both are row editors that share one table description, keyed
 * by IdEst and M().EquipoActual and numbered in Renglon up to 500. Each list draws the equipment
 * header at y 660 and reads the parent row through EncabezadoEquipo before its rows load. From the
 * fuels, "Siguiente >>" opens the raw materials only when SumaCompleta accepts the shares. From
 * the raw materials it leads back to the equipment list (FD11).
 */
#include "forms/gaseous/FD12.h"

#include "app/Module1.h"
#include "forms/gaseous/Encabezados.h"
#include "forms/gaseous/FD11.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// Both piece tables start their frame at y 1260, below the equipment header, and use the same 9270
// × 1500 rectangle that explica later covers.
const Pieza kPiezasFD12[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 9270, 1500},
    {Tipo::Etiqueta, "Label1_0", 240, 1380, 4200, 255, "1.1.5 Combustible"},
    {Tipo::Texto, "Text1_0", 240, 1635, 6600, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 7080, 1665, 300, 255, "%"},
    {Tipo::Numero, "IntText1_0", 7440, 1620, 1335, 315, nullptr, 2, "Label1_1"},
};

const Pieza kPiezasFD13[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 9270, 1500},
    {Tipo::Etiqueta, "Label1_0", 240, 1380, 4200, 255, "1.1.6 Materia Prima"},
    {Tipo::Texto, "Text1_0", 240, 1635, 6600, 285, nullptr, 80, "Label1_0"},
};

// The owner values are lambdas evaluated when the editor uses them, so a list opened after FD11
// changed EquipoActual reads the new equipment. Fuels and raw materials each number their rows in
// their own table, so both lists can hold a row 001.
EditorRenglones::Tabla TablaDeEquipo(const QString& tabla) {
    return {.base = [] { return M().BaseD.get(); },
            .tabla = tabla,
            .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                      {QStringLiteral("Equipo"), [] { return db::Value(M().EquipoActual); }}},
            .numero = QStringLiteral("Renglon"),
            .limite = 500,
            .patron = QStringLiteral("000")};
}

} // namespace

FD12::FD12(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD12"));
    VentanaFija(this, 9510, 6360);
    titulo(QStringLiteral("D-1 Combustibles utilizados en el equipo"), 9510, 495, 14);
    ColocaEncabezadoEquipo(this, 660);
    Coloca(this, kPiezasFD12);
    combustible_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    porcentaje_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    // Its caption is a sign: the box is read by what it holds.
    Nombra(porcentaje_, QStringLiteral("1.1.5 Combustible - Porcentaje"));

    configura(TablaDeEquipo(QStringLiteral("DEquiComb")));
    campo(Campo::De(QStringLiteral("Combust"), combustible_));
    // Porc is shown with ##0.00: 12.5 displays as 12.50 and 100 as 100.00.
    campo(Campo::DeNumero(QStringLiteral("Porc"), porcentaje_, QStringLiteral("##0.00")));

    columna({QStringLiteral("Renglón"), 900});
    columna({.encabezado = QStringLiteral("Combustible"),
             .anchoTwips = 5400,
             .columna = QStringLiteral("Combust"),
             .control = combustible_});
    columna({.encabezado = QStringLiteral("Porcentaje %"),
             .anchoTwips = 1800,
             .alineacion = ui::Alineacion::Derecha,
             .columna = QStringLiteral("Porc"),
             .formato = QStringLiteral("##0.00"),
             .control = porcentaje_});

    chequeo({[this] { return EnBlanco(combustible_); },
             QStringLiteral("DEBE INGRESAR UN COMBUSTIBLE")});
    // The two share checks bound each row to (0, 100]: 0 and -5 fail the first, 100.01 fails the
    // second, and 100 passes. The comparison is between Currency values, so the edge is exact.
    chequeo({[this] { return ValorDe(porcentaje_) <= db::Currency(); },
             QStringLiteral("EL PORCENTAJE NO PUEDE SER 0(cero) ó NEGATIVO")});
    chequeo({[this] { return ValorDe(porcentaje_) > db::Currency::fromUnits(100); },
             QStringLiteral("EL PORCENTAJE NO PUEDE SER SUPERIOR A 100%")});

    variantes(
        {.llegada = Llegada::ListaComprobada,
         .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL COMBUSTIBLE"),
         .focoAlAgregar = combustible_,
         .focoAlModificar = combustible_,
         .sinAnterior = true,
         .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 COMBUSTIBLES")});
    areaEdicion(kPiezasFD12);

    // Runs before the rows load. A false result from EncabezadoEquipo means the equipment row was
    // not found.
    antesDeCargar(
        [this] { return EncabezadoEquipo(this, QStringLiteral("ERROR LECTURA EQUIPO")); });

    botones({QStringLiteral("Agrega Combustible"), QStringLiteral("Modifica Combustible"),
             QStringLiteral("Elimina Combustible"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            2880, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // The last argument guards the move: FD13 is built only when SumaCompleta returns true.
    navegacion(
        1, QStringLiteral("Siguiente >>"), {7800, 5880, 1575, 375},
        [] { return std::make_unique<FD13>(); }, [this] { return SumaCompleta(); });
    lista(120, 3360, 9270, 2400);
    explica(QStringLiteral("Para agregar un Combustible, haga <click> sobre el botón \"Agrega "
                           "Combustible\". Para modificar o eliminar un Combustible, selecciónelo "
                           "de la lista haciendo <click> sobre el renglón y luego haga <click> "
                           "sobre el botón correpondiente."),
            120, 1260, 9270, 1500);

    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(combustible_, porcentaje_);
    mov->alEsc(combustible_, static_cast<QWidget*>(nullptr));
    // Enter on the percentage goes back to the fuel name, so keyboard entry cycles between the two
    // fields.
    mov->alEnter(porcentaje_, combustible_);
}

// The shares of the equipment's fuels, summed exactly (Currency), must come
// to 100 when there is any fuel.
bool FD12::SumaCompleta() {
    Module1& m = M();
    // RsTrabajo is Module1's shared recordset. It is opened as a snapshot with Cant typed as
    // Currency, so the sum comes back exact, and it is closed before the result is judged.
    m.RsTrabajo.open(*m.BaseD,
                     QStringLiteral("SELECT Sum(Porc) as Cant FROM DEquiComb WHERE IdEst = ? AND "
                                    "Equipo = ?"),
                     {db::Value(m.IdEstActual), db::Value(m.EquipoActual)},
                     db::RecordsetKind::Snapshot,
                     {{QStringLiteral("Cant"), db::ColumnType::Currency}});
    const db::Value cant = m.RsTrabajo.field(QStringLiteral("Cant"));
    m.RsTrabajo.Close();
    // A sum over no rows is NULL, so an equipment without fuels passes. Otherwise the total must
    // equal exactly 100. For example, 60 + 40 passes and 33.33 + 33.33 + 33.34 = 100.00 passes.
    // But 60 + 30 = 90 shows the warning and keeps the list open.
    if (!cant.isNull() && cant.toCurrency() != db::Currency::fromUnits(100)) {
        ui::MuestraAviso(QStringLiteral("LA SUMA DE LOS PORCENTAJES NO ES EL 100%"));
        return false;
    }
    return true;
}

// Same shape as FD12, but with one text field and no share checks, so its "Siguiente >>" has no
// guard.
FD13::FD13(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD13"));
    VentanaFija(this, 9510, 6360);
    titulo(QStringLiteral("D-1 Materias Primas utilizadas en el equipo"), 9510, 495, 14);
    ColocaEncabezadoEquipo(this, 660);
    Coloca(this, kPiezasFD13);
    materia_ = Control<QLineEdit>(this, QStringLiteral("Text1_0"));

    configura(TablaDeEquipo(QStringLiteral("DEquiMatPrima")));
    campo(Campo::De(QStringLiteral("MatPrima"), materia_));
    columna({QStringLiteral("Renglón"), 900});
    columna({.encabezado = QStringLiteral("Materia Prima"),
             .anchoTwips = 7800,
             .columna = QStringLiteral("MatPrima"),
             .control = materia_});
    chequeo(
        {[this] { return EnBlanco(materia_); }, QStringLiteral("DEBE INGRESAR UNA MATERIA PRIMA")});

    variantes(
        {.llegada = Llegada::ListaComprobada,
         .mensajeLectura = QStringLiteral("ERROR DE LECTURA DE LA MATERIA PRIMA "),
         .focoAlAgregar = materia_,
         .focoAlModificar = materia_,
         .sinAnterior = true,
         .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 MATERIAS PRIMAS")});
    areaEdicion(kPiezasFD13);

    antesDeCargar(
        [this] { return EncabezadoEquipo(this, QStringLiteral("ERROR LECTURA EQUIPO")); });

    botones({QStringLiteral("Agrega Mat. Prima"), QStringLiteral("Modifica Mat. Prima"),
             QStringLiteral("Elimina Mat. Prima"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            2880, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // Leads back to FD11, where the next equipment can be entered or selected.
    navegacion(1, QStringLiteral("Siguiente >>"), {7800, 5880, 1575, 375},
               [] { return std::make_unique<FD11>(); });
    lista(120, 3360, 9270, 2400);
    explica(QStringLiteral("Para agregar una Materia Prima, haga <click> sobre el botón \"Agrega "
                           "Mat.Prima\". Para modificar o eliminar una Materia Prima, selecciónela "
                           "de la lista haciendo <click> sobre el renglón y luego haga <click> "
                           "sobre el botón correpondiente."),
            120, 1260, 9270, 1500);

    ui::MovimientoCampos* mov = movimiento();
    mov->alEnter(materia_, static_cast<QWidget*>(nullptr));
    mov->alEsc(materia_, static_cast<QWidget*>(nullptr));
}

} // namespace quorvel
