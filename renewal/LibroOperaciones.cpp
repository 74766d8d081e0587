/*
 * Builds the part the operations-book screens share on top of EditorRenglones. PreparaLibro finds
 * the five shared controls by object name, sets up the Registro table and its list query, the
 * buttons, list, navigation and help label, and hooks the residue box's focus and key events.
 * Residue lookups go through BuscaResiduo, which fills RsTrabajo through the query procedures, and
 * the screens run them inside Resguarda. Each screen calls the field, column and check helpers
 * after PreparaLibro in its own order. ChequeosResiduo keeps the residue it finds in grabado_,
 * which the Categoria field and the list's save texts then read.
 */
#include "renewal/LibroOperaciones.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "pages/Resguardo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Mensajes.h"
#include "renewal/RegistraPantallas.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>

#include <limits>

namespace quorvel {

namespace {

// One format serves both the Kilos field and its list column, so the box and the loaded list show
// kilos alike.
const QString kKilos = QStringLiteral("###,###,##0.00");
const QString kNoEspecial = QStringLiteral("NO ESPECIAL");

// Reads the column as a day count through toDias and formats it with FormatoFecha for the list.
QString Fecha(const db::Recordset& rs, const QString& columna) {
    return ui::FormatoFecha(rs.field(columna).toDias());
}

} // namespace

LibroOperaciones::LibroOperaciones(QWidget* parent) : EditorRenglones(parent) {}

std::optional<LibroOperaciones::Residuo> LibroOperaciones::BuscaResiduo(qint64 n) {
    // The query procedures take a qint32, so a number outside that range counts as undeclared
    // instead of being cut down; 4294967297 would otherwise wrap to 1.
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    Module1& m = M();
    // A NoIndustrial of -1 picks form E1's procedure and any other value picks form E's; the
    // result is the count of rows found, and the row is left in RsTrabajo.
    const qint32 cuenta = m.NoIndustrial == -1 ? AbreDatosRE1(m.IdEstActual, qint32(n))
                                               : AbreDatos(m.IdEstActual, qint32(n));
    // A count of zero means the establishment has no residue n.
    if (cuenta == 0)
        return std::nullopt;
    // Null columns become empty strings, so the comparison with kNoEspecial and the texts shown
    // never meet a Null.
    auto texto = [&m](const char* columna) {
        const db::Value v = m.RsTrabajo.field(QLatin1String(columna));
        return v.isNull() ? QString() : v.toText();
    };
    return Residuo{texto("Descripcion"), texto("Detalle"), texto("Categorias")};
}

QString LibroOperaciones::TextoResiduo(qint64 n, const std::optional<Residuo>& r) {
    // For example, n = 7 with Detalle "ACEITES" gives "007 - ACEITES", and an undeclared 7 gives
    // "007 - **ERROR RESIDUO***".
    return ui::FormatoEntero(n, QStringLiteral("000")) + QStringLiteral(" - ") +
           (r ? r->detalle : QStringLiteral("**ERROR RESIDUO***"));
}

QString LibroOperaciones::PrimeroDelPeriodo() const {
    // The period is padded to four digits, and the result is used as the default storage date of a
    // new row.
    return QStringLiteral("01/01/") + ui::FormatoEntero(M().PeriodoActual, QStringLiteral("0000"));
}

void LibroOperaciones::PreparaLibro(const Libro& libro) {
    // The controls are looked up by object name, so the screen must already have created them
    // under these names when it calls PreparaLibro.
    residuo_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    kilos_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_2"));
    almacen_ = Control<ui::DateBox>(this, QStringLiteral("DateText1_1"));
    contenedor_ = Control<QLineEdit>(this, QStringLiteral("Text1"));
    detalle_ = Control<QLabel>(this, QStringLiteral("Label3_1"));

    // Treated wastes carry their withdrawal date; generated ones the zero date.
    const QString consulta =
        libro.tratados
            ? QStringLiteral("SELECT * FROM Registro WHERE IdEst = ? AND Periodo = ?"
                             " AND FechaRetiro <> 0 ORDER BY FechaRetiro, Manifesto, Auditoria")
            : QStringLiteral("SELECT * FROM Registro WHERE IdEst = ? AND Periodo = ?"
                             " AND FechaRetiro = 0 ORDER BY FechaAlmacen, Auditoria");
    // The rows belong to the current IdEst and Periodo, read from M() each time they are needed.
    // The database numbers them in Auditoria, and list column index 2 holds that key.
    configura({.base = [] { return M().BaseE.get(); },
               .tabla = QStringLiteral("Registro"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                         {QStringLiteral("Periodo"), [] { return db::Value(M().PeriodoActual); }}},
               .numero = QStringLiteral("Auditoria"),
               .porLaBase = true,
               .columnaClave = 2,
               .patron = QStringLiteral("########0"),
               .consulta =
                   [consulta](db::Recordset& rs) {
                       // The list is read forward only with the establishment and period bound to
                       // the query's two parameters, and the row count is left in
                       // M().CantRegistros.
                       rs.open(*M().BaseE, consulta, {M().IdEstActual, M().PeriodoActual},
                               db::RecordsetKind::ForwardOnly);
                       M().CantRegistros = qint32(rs.RecordCount());
                   }});

    // The same control takes the focus on Agrega and on Modifica, so libro.primerCampo must name a
    // control of the screen.
    QWidget* primero = ControlDe(this, QLatin1String(libro.primerCampo));
    variantes({.llegada = Llegada::Tabla,
               .mensajeLectura = QStringLiteral("ERROR LECTURA REGISTRO"),
               .focoAlAgregar = primero,
               .focoAlModificar = primero,
               .faltanteQueda = true});
    areaEdicion(libro.piezas);
    const Pieza& marco = libro.piezas.front();
    botones({QStringLiteral("Agrega Operación"), QStringLiteral("Modifica Operación"),
             QStringLiteral("Elimina Operación"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            libro.yBotones, 2160, 435, {120, 2400, 4680, 7320, 9600});
    // The list takes the x position and width of the edit area's frame, the first piece.
    lista(marco.x, libro.yLista, marco.ancho, libro.altoLista);
    // The navigation buttons sit 120 twips below the list's bottom edge.
    const int yNavegacion = libro.yLista + libro.altoLista + 120;
    // PantallaRenovacion returns an empty factory for a name outside the chain, so a button given
    // such a name ends the chain.
    navegacion(0, QStringLiteral("<< Anterior"), {8280, yNavegacion, 1620, 435},
               PantallaRenovacion(libro.anterior));
    navegacion(1, QStringLiteral("Siguiente >>"), {10020, yNavegacion, 1620, 435},
               PantallaRenovacion(libro.siguiente));
    explica(QStringLiteral("Para agregar una Operación, haga <click> sobre el botón \"Agrega "
                           "Operación\". Para modificar o eliminar una Operación, selecciónela de "
                           "la lista haciendo <click> sobre el renglón y luego haga <click> sobre "
                           "el botón correpondiente."),
            marco.x, marco.y, marco.ancho, marco.alto);

    // The residue's description follows the state: the selected row's residue,
    // empty while the edit area is shown anew (until the number is left).
    alEntrar(EnSeleccion, [this] {
        // The lookup runs inside Resguarda with Operacion::Lee on BaseE, because BuscaResiduo
        // works through RsTrabajo.
        Resguarda(Operacion::Lee, M().BaseE.get(), [this] {
            const qint64 n = ValorEntero(residuo_);
            const auto r = BuscaResiduo(n);
            detalle_->setText(r ? r->detalle : QStringLiteral("**ERROR RESIDUO***"));
        });
    });
    // Modify and consult states start with an empty label; the residue is shown again when the
    // number box loses the focus.
    alEntrar(EnModificacion, [this] { detalle_->clear(); });
    alEntrar(EnConsulta, [this] { detalle_->clear(); });
    // Leaving the residue box looks the residue up and may warn about it, before any save check
    // runs.
    ui::AlPerderFoco(residuo_, [this] { IntText1_1_LostFocus(); });
    // Only the TalEdit boxes that exist at this point are connected, so every box has to be
    // created before PreparaLibro is called. A typed period becomes a comma, the decimal separator
    // of texts like "0,00".
    for (tallix::TalEdit* caja : findChildren<tallix::TalEdit*>())
        connect(caja, &tallix::TalEdit::KeyPress, this, [](qint16& KeyAscii) {
            if (KeyAscii == '.')
                KeyAscii = ',';
        });
    // Each time the storage date box gets the focus, its cursor goes back to the start.
    ui::AlRecibirFoco(almacen_, [this] { almacen_->setCursorPosition(0); });
}

void LibroOperaciones::IntText1_1_LostFocus() {
    const qint64 n = ValorEntero(residuo_);
    // A zero or negative number clears the label without a lookup or message;
    // ChequeoResiduoPositivo reports it on save.
    if (n <= 0) {
        detalle_->clear();
        return;
    }
    Resguarda(Operacion::Lee, M().BaseE.get(), [this, n] {
        const auto r = BuscaResiduo(n);
        // An undeclared or 'NO ESPECIAL' residue only warns and leaves the label as it was. Only a
        // usable residue sets its Detalle.
        if (!r)
            ui::MuestraAviso(QStringLiteral("EL NÚMERO DE RESIDUO NO ESTA DECLARADO"));
        else if (r->descripcion == kNoEspecial)
            ui::MuestraAviso(QStringLiteral("EL RESIDUO ESTÁ DECLARADO COMO 'NO ESPECIAL', "
                                            "VERIFIQUE LA DECLARACIÓN JURADA"));
        else
            detalle_->setText(r->detalle);
    });
}

void LibroOperaciones::LimpiaCampos() {
    // The base clears first, then the defaults are set: kilos "0,00" and the first day of the
    // period as storage date.
    EditorRenglones::LimpiaCampos();
    kilos_->setText(QStringLiteral("0,00"));
    almacen_->setText(PrimeroDelPeriodo());
    contenedor_->clear();
    detalle_->clear();
}

// ---- Fields, columns and checks ------------------------------------------------------

void LibroOperaciones::CampoResiduo() {
    // IdResiduo is saved from the residue box with the whole-number pattern "######0".
    campo(Campo::DeNumero(QStringLiteral("IdResiduo"), residuo_, QStringLiteral("######0")));
}

void LibroOperaciones::CamposAlmacen() {
    campo(Campo::DeNumero(QStringLiteral("Kilos"), kilos_, kKilos));
    campo(Campo::De(QStringLiteral("FechaAlmacen"), almacen_));
    campo(Campo::De(QStringLiteral("Contenedor"), contenedor_));
    // A copy of the residue's categories as they are at this save.
    campo(Campo::Valor(QStringLiteral("Categoria"),
                       [this] { return db::Value(grabado_ ? grabado_->categorias : QString()); }));
}

void LibroOperaciones::ColumnaAuditoria() {
    columna({QStringLiteral("Auditoria"), 1000, ui::Alineacion::Derecha});
}

void LibroOperaciones::ColumnasResiduo() {
    using ui::Alineacion;
    // On load, each row's residue is looked up separately, one query per row. On save the text is
    // built from grabado_ without a new lookup.
    columna({.encabezado = QStringLiteral("Residuo"),
             .anchoTwips = 3000,
             .alCargar =
                 [](const db::Recordset& rs) {
                     const qint64 n = rs.field(QStringLiteral("IdResiduo")).toLong();
                     return TextoResiduo(n, BuscaResiduo(n));
                 },
             .alGrabar = [this] { return TextoResiduo(ValorEntero(residuo_), grabado_); }});
    // After a save the list shows what the boxes hold (the kilos with two
    // decimals and no thousands separators) until the screen is loaded again.
    columna({.encabezado = QStringLiteral("Kilos"),
             .anchoTwips = 1400,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("Kilos"),
             .formato = kKilos,
             .alGrabar = [this] { return kilos_->Text(); }});
    // On load the date is read from FechaAlmacen and formatted; on save it is the box's text as
    // typed.
    columna({.encabezado = QStringLiteral("Almacenamiento"),
             .anchoTwips = 1500,
             .alCargar =
                 [](const db::Recordset& rs) { return Fecha(rs, QStringLiteral("FechaAlmacen")); },
             .alGrabar = [this] { return almacen_->Text(); }});
    // Positional form: heading, width, left alignment, column Contenedor, no format, filled from
    // the container box.
    columna({QStringLiteral("Contenedor"),
             2600,
             Alineacion::Izquierda,
             QStringLiteral("Contenedor"),
             {},
             contenedor_});
    // On load the stored Categoria is shown; on save it is the residue's categories as found by
    // the check.
    columna({.encabezado = QStringLiteral("Categoría"),
             .anchoTwips = 1800,
             .columna = QStringLiteral("Categoria"),
             .alGrabar = [this] { return grabado_ ? grabado_->categorias : QString(); }});
}

Chequeo LibroOperaciones::ChequeoResiduoPositivo() const {
    // The lambda returns true when the check fails; the default Currency is zero, so 0 and any
    // negative value are refused.
    return {[this] { return ValorDe(residuo_) <= db::Currency(); },
            QStringLiteral("EL Nº DE RESIDUO NO PUEDE SER CERO O NEGATIVO")};
}

Chequeo LibroOperaciones::ChequeoKilosPositivos() const {
    return {[this] { return ValorDe(kilos_) <= db::Currency(); },
            QStringLiteral("LA CANTIDAD DE KILOS DEL RESIDUO NO PUEDE SER CERO O NEGATIVO")};
}

QList<Chequeo> LibroOperaciones::ChequeosAlmacen() const {
    // The checks follow the order given: empty, not a real date, then a year after the period. For
    // example, a date in 2024 with period 2023 is refused.
    return {
        {[this] { return almacen_->vacia(); },
         QStringLiteral("DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO")},
        // A date typed in part, or no real day, never reaches the table.
        {[this] { return !almacen_->valida(); },
         QStringLiteral("DEBE INGRESAR UNA FECHA DE INGRESO AL ALMACENAMIENTO TRANSITORIO VÁLIDA")},
        {[this] { return almacen_->Fecha()->year() > M().PeriodoActual; },
         QStringLiteral("EL AÑO DEL INGRESO AL ALMACENAMIENTO TRANSITORIO NO PUEDE SER MAYOR AL "
                        "PERIODO A DECLARAR")},
    };
}

QList<Chequeo> LibroOperaciones::ChequeosResiduo() {
    return {
        {[this] {
             // Running this check also stores the lookup in grabado_, and the next check and the
             // save columns read it.
             grabado_ = BuscaResiduo(ValorEntero(residuo_));
             return !grabado_;
         },
         QStringLiteral("EL NÚMERO DE RESIDUO NO ESTA DECLARADO")},
        {[this] { return grabado_->descripcion == kNoEspecial; },
         QStringLiteral("EL RESIDUO ESTÁ DECLARADO COMO 'NO ESPECIAL', VERIFIQUE LA DECLARACIÓN "
                        "JURADA")},
    };
}

QWidget* LibroOperaciones::SiNoNegativo(const tallix::TalEdit* caja, QWidget* destino) const {
    // A null result keeps the focus where it is. For example, -3 stays in the box, while 0 or 5
    // moves on to destino.
    return ValorEntero(caja) < 0 ? nullptr : destino;
}

} // namespace quorvel
