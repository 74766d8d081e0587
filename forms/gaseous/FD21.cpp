/*
 * Builds the D-2 duct list as a row editor over DConducto. Its rows are owned by the current
 * establishment and numbered in Conducto, up to 500. One loop wires the five numeric boxes from
 * the kDatos table, making each a field, a list column and a non-negative check; the two text
 * fields follow. Selecting or saving a duct makes it M().ConductoActual. Saving then opens its
 * connected equipment (FD22), and deleting a duct clears its rows in four child tables.
 */
#include "forms/gaseous/FD21.h"

#include "app/Module1.h"
#include "forms/gaseous/FD22.h"
#include "forms/gaseous/FD31.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace quorvel {

namespace {

// For each numeric piece, the number after the null text agrees with the decimals of its format in
// kDatos: Sección 4, Altura 2, Diámetro 2, Temperatura 1 and Velocidad 2.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 960, 10470, 2880},
    {Tipo::Etiqueta, "Label1_0", 240, 1050, 1800, 255, "Nº de Conducto", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label2", 2100, 1050, 800, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 3240, 1050, 3000, 255, "2.1.1 Datos Técnicos", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1470, 1900, 420, "Sección (m²)"},
    {Tipo::Numero, "IntText1_0", 240, 1905, 1900, 315, nullptr, 4, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 2300, 1470, 1900, 420, "Altura (m)"},
    {Tipo::Numero, "IntText1_1", 2300, 1905, 1900, 315, nullptr, 2, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 4360, 1470, 1900, 420, "Diámetro Equivalente (m)"},
    {Tipo::Numero, "IntText1_2", 4360, 1905, 1900, 315, nullptr, 2, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 6420, 1470, 1900, 420, "Temperatura (K)"},
    {Tipo::Numero, "IntText1_3", 6420, 1905, 1900, 315, nullptr, 1, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 8480, 1470, 1900, 420, "Velocidad de Salida (m/s)"},
    {Tipo::Numero, "IntText1_4", 8480, 1905, 1900, 315, nullptr, 2, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 240, 2340, 4900, 255, "2.1.3 Punto toma de muestra"},
    {Tipo::Multilinea, "Text1_0", 240, 2595, 4900, 1125, nullptr, 0, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 5400, 2340, 4980, 255, "2.1.4 Ubicación"},
    {Tipo::Multilinea, "Text1_1", 5400, 2595, 5070, 1125, nullptr, 0, "Label1_8"},
};

// One row per numeric box. control is the piece's object name and columna the table column. nombre
// ends the negative-value message, encabezado heads the list column, and formato serves both the
// field and the column.
struct Dato {
    const char* control;
    const char* columna;
    const char* nombre; // in the negative-value message
    const char* encabezado;
    const char* formato;
};
// Order matters. It sets the order of the list columns and of orden, and the constructor reads
// orden[4] as the last box, Velocidad.
const Dato kDatos[] = {
    {"IntText1_0", "Seccion", "SECCIÓN", "Sección", "###,###,##0.0000"},
    {"IntText1_1", "Altura", "ALTURA", "Altura", "###,###,##0.00"},
    {"IntText1_2", "Diametro", "DIÁMETRO EQUIVALENTE", "Diámetro Equiv.", "###,###,##0.00"},
    {"IntText1_3", "temperatura", "TEMPERATURA", "Temperatura", "###,###,##0.0"},
    {"IntText1_4", "Velocidad", "VELOCIDAD DE SALIDA", "Velocidad de Salida", "###,###,##0.00"},
};

} // namespace

FD21::FD21(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD21"));
    VentanaFija(this, 10710, 7800);
    titulo(QStringLiteral("D-2 Características del Sistema"), 10710, 435, 14);
    // A second title band sits at y 435, right under the 435-high title, so the form's pieces
    // start lower, at y 960.
    BandaTitulo(this, QStringLiteral("LabelTitulo_1"),
                QStringLiteral("Emisiones en cada conducto de Evacuación"), {0, 435, 10710, 375},
                12);
    Coloca(this, kPiezas);
    label2_ = Control<QLabel>(this, QStringLiteral("Label2"));
    auto* punto = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));
    auto* ubicacion = Control<QPlainTextEdit>(this, QStringLiteral("Text1_1"));

    configura({.base = [] { return M().BaseD.get(); },
               .tabla = QStringLiteral("DConducto"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("Conducto"),
               .limite = 500,
               .patron = QStringLiteral("000")});
    columna({QStringLiteral("Conducto"), 900});
    // Collects the numeric boxes in kDatos order. Its first entry, Sección, is the focus target
    // for add and modify, and the whole list later sets the field order.
    QList<QWidget*> orden;
    for (const Dato& d : kDatos) {
        auto* caja = Control<tallix::TalEdit>(this, QString::fromUtf8(d.control));
        orden.append(caja);
        const QString formato = QString::fromUtf8(d.formato);
        campo(Campo::DeNumero(QString::fromUtf8(d.columna), caja, formato));
        // Each numeric column is 1300 twips wide; only Velocidad is aligned left and the rest
        // right.
        columna({.encabezado = QString::fromUtf8(d.encabezado),
                 .anchoTwips = 1300,
                 .alineacion = QString::fromUtf8(d.columna) == QStringLiteral("Velocidad")
                                   ? ui::Alineacion::Izquierda
                                   : ui::Alineacion::Derecha,
                 .columna = QString::fromUtf8(d.columna),
                 .formato = formato,
                 .control = caja});
        // Negative values are rejected, but zero passes (< rather than <=), unlike the fuel share,
        // which must be above 0. Each lambda captures its own box, so Altura -1 gives "NO PUEDE
        // SER NEGATIVO EL VALOR DE ALTURA".
        chequeo(
            {[this, caja] { return ValorDe(caja) < db::Currency(); },
             QStringLiteral("NO PUEDE SER NEGATIVO EL VALOR DE ") + QString::fromUtf8(d.nombre)});
    }
    campo(Campo::De(QStringLiteral("Punto"), punto));
    campo(Campo::De(QStringLiteral("Ubicacion"), ubicacion));
    columna({.encabezado = QStringLiteral("Punto Toma de Muestra"),
             .anchoTwips = 2400,
             .columna = QStringLiteral("Punto"),
             .control = punto});
    columna({.encabezado = QStringLiteral("Ubicación"),
             .anchoTwips = 2400,
             .columna = QStringLiteral("Ubicacion"),
             .control = ubicacion});
    // These lambdas capture the local widget pointers instead of this, because the two text boxes
    // are not kept as members.
    chequeo({[punto] { return EnBlanco(punto); },
             QStringLiteral("DEBE INGRESAR PUNTO TOMA DE MUESTRA")});
    chequeo({[ubicacion] { return EnBlanco(ubicacion); },
             QStringLiteral("DEBE INGRESAR LA UBICACIÓN")});

    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA CONDUCTOS"),
               .focoAlAgregar = orden.first(),
               .focoAlModificar = orden.first(),
               .mensajeSinNumeros = QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 CONDUCTOS")});
    areaEdicion(kPiezas);

    alEntrar(EnAlta, [this] { label2_->clear(); });
    alEntrar(EnModificacion,
             [this] { label2_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000"))); });
    alEntrar(EnSeleccion, [this] {
        // Selecting a duct makes it current at once, so child forms opened afterwards read this
        // duct.
        M().ConductoActual = NroActual();
        label2_->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000")));
    });

    // The duct's four child tables go with it, in the same transaction.
    alEliminar([](qint16 conducto) {
        // For duct 3, each statement runs as DELETE FROM <table> WHERE IdEst = ? AND Conducto = ?
        // with (IdEstActual, 3). The table name comes from the fixed list, and the values are
        // passed as parameters.
        const db::Params clave{db::Value(M().IdEstActual), db::Value(int(conducto))};
        for (const char* tabla : {"DCondEquipo", "DSensores", "DTratamiento", "DContamina"})
            M().BaseD->exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ? AND Conducto = ?")
                                .arg(QString::fromUtf8(tabla)),
                            clave);
    });
    despuesDeGrabar([this](qint16 conducto) {
        // Set before pasaA, so that FD22, which keys its rows and its header on ConductoActual,
        // opens on the duct just saved.
        M().ConductoActual = conducto;
        pasaA([] { return std::make_unique<FD22>(); });
    });

    botones({QStringLiteral("Agrega Conducto"), QStringLiteral("Modifica Conducto"),
             QStringLiteral("Elimina Conducto"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3960, 1815, 375, {120, 2040, 3960, 7080, 8760});
    // Slot 0 goes on to FD31; slot 1, Salir, is given no form to build.
    navegacion(0, QStringLiteral("Siguiente >>"), {7320, 7320, 1575, 375},
               [] { return std::make_unique<FD31>(); });
    navegacion(1, QStringLiteral("Salir"), {9000, 7320, 1575, 375});
    lista(120, 4440, 10470, 2760);
    explica(QStringLiteral("Para agregar un Conducto, haga <click> sobre el botón \"Agrega "
                           "Conducto\". Para modificar o eliminar un Conducto, selecciónelo de la "
                           "lista haciendo <click> sobre el renglón y luego haga <click> sobre el "
                           "botón correpondiente."),
            120, 960, 10470, 2880);

    ui::MovimientoCampos* mov = movimiento();
    orden.append(punto);
    orden.append(ubicacion);
    // orden now holds seven widgets, the five numeric boxes followed by punto and ubicacion, and
    // ordenCampos receives them in that order.
    ordenCampos(orden, true);
    // orden[4] is the fifth numeric box, Velocidad, and Enter there goes on to the sample point.
    // The index counts on kDatos having exactly five rows.
    mov->alEnter(orden[4], punto);
}

} // namespace quorvel
