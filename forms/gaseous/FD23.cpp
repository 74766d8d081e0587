/*
 * Builds the two D-2 list screens for the current duct, sensors (FD23) and treatment types (FD24),
 * from one constructor, ListaDosTextos, driven by one Datos record per screen. Each Datos supplies
 * the table, its two text columns, list headers, blank-field messages, button noun and help text,
 * and points at a Pieza layout array. The constructor places the duct header and the layout, binds
 * the boxes named Text1_0 and Text1_1 to the two columns, registers list columns and blank checks,
 * and wires buttons and navigation. FD23's Siguiente opens FD24, and FD24's opens FD25.
 * TablaDeConducto supplies the row table keyed by establishment and duct, and FD25 uses it too.
 */
#include "forms/gaseous/FD23.h"

#include "app/Module1.h"
#include "forms/gaseous/Encabezados.h"
#include "forms/gaseous/FD25.h"
#include "pages/Diseno.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"

#include <QLabel>
#include <QPushButton>

namespace quorvel {

namespace {

// Layout of the sensor screen. The names Text1_0, Text1_1 and Label1_1 must match the ones the
// constructor looks up, because it finds its controls by name.
const Pieza kPiezasFD23[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 9270, 2160},
    {Tipo::Etiqueta, "Label1_0", 240, 1350, 3000, 255, "2.1.5 Sensores", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 7440, 1350, 1800, 255, "Renglón 000", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1680, 3000, 255, "Sensor"},
    {Tipo::Texto, "Text1_0", 240, 1935, 3600, 285, nullptr, 30, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 4080, 1680, 3000, 255, "Ubicación del Sensor"},
    {Tipo::Multilinea, "Text1_1", 4080, 1935, 5190, 1365, nullptr, 0, "Label1_3"},
};

// Layout of the treatment screen. Both boxes are multiline, which is why kFD24 sets enterMueve to
// false and Enter stays a line break.
const Pieza kPiezasFD24[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 9270, 2160},
    {Tipo::Etiqueta, "Label1_0", 240, 1350, 3000, 255, "2.1.6 Tipo de Tratamiento", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", 7440, 1350, 1800, 255, "Renglón 000", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1620, 4400, 420,
     "Descripción de los procesos utilizados y su secuencia en cada emisor"},
    {Tipo::Multilinea, "Text1_0", 240, 2040, 4440, 1260, nullptr, 0, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 4830, 1620, 4400, 420,
     "Características físicas y operativas de los equipos intervinientes"},
    {Tipo::Multilinea, "Text1_1", 4830, 2040, 4440, 1260, nullptr, 0, "Label1_3"},
};

// Converts the UTF-8 literals of the layouts and Datos records, which carry accented text, into
// QString.
QString U(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// What the two screens differ in.
struct ListaDosTextos::Datos {
    // Given to setObjectName.
    const char* nombre;
    const char* subtitulo;
    std::span<const Pieza> piezas;
    // Table opened through TablaDeConducto. columna1 and columna2 are its columns for Text1_0 and
    // Text1_1, and encabezado1 and encabezado2 are their list headers.
    const char* tabla;
    const char* columna1;
    const char* columna2;
    const char* encabezado1;
    const char* encabezado2;
    // falta1 is the message for a blank first box and falta2 the message for a blank second box.
    const char* falta1;
    const char* falta2;
    // Passed to variantes as mensajeLectura.
    const char* lectura;
    const char* cosa; // the buttons' "Agrega <cosa>"
    // Help text that explica puts over the same rectangle as Shape1.
    const char* explica;
    // When true, Enter moves from the first box to the second and is dropped in the second.
    bool enterMueve;
};

namespace {

// Sensor screen: the table is DSensores, with columns Sensor and Ubicacion, and Enter moves
// between the boxes.
const ListaDosTextos::Datos kFD23 = {
    "FD23",
    "Sensores del Conducto",
    kPiezasFD23,
    "DSensores",
    "Sensor",
    "Ubicacion",
    "Sensor",
    "Ubicación",
    "DEBE INGRESAR TIPO O NOMBRE DEL SENSOR",
    "DEBE INGRESAR UNA UBICACIÓN DEL SENSOR",
    "ERROR DE LECTURA DEL SENSOR",
    "Sensor",
    "Para agregar un Sensor del Conducto, haga <click> sobre el botón \"Agrega Sensor\". Para "
    "modificar o eliminar un Sensor, selecciónelo de la lista haciendo <click> sobre el renglón y "
    "luego haga <click> sobre el botón correpondiente.",
    true,
};

// Treatment screen: the table is DTratamiento, with columns Procesos and Caracteristicas, and both
// boxes keep Enter.
const ListaDosTextos::Datos kFD24 = {
    "FD24",
    "Tipo de Tratamiento",
    kPiezasFD24,
    "DTratamiento",
    "Procesos",
    "Caracteristicas",
    "Procesos utilizados y su secuencia",
    "Características de los equipos",
    "DEBE INGRESAR UNA DESCRIPCION DE LOS PROCESOS UTILIZADOS Y SU SECUENCIA EN CADA EMISOR",
    "DEBE INGRESAR UNA CARACTERÍSTICA FÍSICA Y OPERATIVA DE LOS EQUIPOS INTERVINIENTES ",
    "ERROR DE LECTURA DEL TIPO DE TRATAMIETO",
    "Tratamiento",
    "Para agregar un Tipo de Tratamiento, haga <click> sobre el botón \"Agrega Tratamiento\". "
    "Para modificar o eliminar un Tipo de Tratamiento, selecciónelo de la lista haciendo <click> "
    "sobre el renglón y luego haga <click> sobre el botón correpondiente.",
    false,
};

} // namespace

// The rows of the current duct, numbered 1..500 within it.
EditorRenglones::Tabla TablaDeConducto(const QString& tabla) {
    // Rows are owned by the pair IdEst and Conducto. Lambdas read both values when they are
    // called, not when the table is built. Renglon numbers the rows up to 500.
    return {.base = [] { return M().BaseD.get(); },
            .tabla = tabla,
            .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                      {QStringLiteral("Conducto"), [] { return db::Value(M().ConductoActual); }}},
            .numero = QStringLiteral("Renglon"),
            .limite = 500,
            .patron = QStringLiteral("000")};
}

ListaDosTextos::ListaDosTextos(const Datos& l, ui::PantallaCadena::Fabrica siguiente,
                               QWidget* parent)
    : EditorRenglones(parent) {
    setObjectName(U(l.nombre));
    VentanaFija(this, 9510, 6840);
    titulo(QStringLiteral("D-2 Características del Sistema"), 9510, 435, 14);
    BandaTitulo(this, QStringLiteral("LabelTitulo_1"), U(l.subtitulo), {0, 435, 9510, 375}, 12);
    ColocaEncabezadoConducto(this, 900);
    Coloca(this, l.piezas);
    // The boxes are fetched as plain QWidget because the two layouts give them different types: a
    // single-line text and a multiline box on FD23, two multiline boxes on FD24.
    QWidget* primero = ControlDe(this, QStringLiteral("Text1_0"));
    QWidget* segundo = ControlDe(this, QStringLiteral("Text1_1"));
    auto* renglon = Control<QLabel>(this, QStringLiteral("Label1_1"));

    configura(TablaDeConducto(U(l.tabla)));
    campo(Campo::De(U(l.columna1), primero));
    campo(Campo::De(U(l.columna2), segundo));
    // The first list column shows the row number and binds no control.
    columna({QStringLiteral("Renglón"), 900});
    columna({.encabezado = U(l.encabezado1),
             .anchoTwips = 3600,
             .columna = U(l.columna1),
             .control = primero});
    columna({.encabezado = U(l.encabezado2),
             .anchoTwips = 4500,
             .columna = U(l.columna2),
             .control = segundo});
    // One blank check per box, each paired with its own message from Datos.
    chequeo({[primero] { return EnBlanco(primero); }, U(l.falta1)});
    chequeo({[segundo] { return EnBlanco(segundo); }, U(l.falta2)});
    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = U(l.lectura),
               .focoAlAgregar = primero,
               .focoAlModificar = primero,
               .sinAnterior = true});
    areaEdicion(l.piezas);

    // Before the rows load, EncabezadoConducto fills the duct header, and its result is handed
    // back to antesDeCargar.
    antesDeCargar([this] { return EncabezadoConducto(this); });
    Command2(0)->setText(QStringLiteral("<< Atras"));
    rotuloRenglon(renglon);

    const QString cosa = U(l.cosa);
    // Captions are built from cosa, for example "Agrega Sensor" on FD23 and "Agrega Tratamiento"
    // on FD24. The five x positions go with the five captions in order.
    botones({QStringLiteral("Agrega ") + cosa, QStringLiteral("Modifica ") + cosa,
             QStringLiteral("Elimina ") + cosa, QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3540, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // Slot 1 opens the screen that siguiente makes.
    navegacion(1, QStringLiteral("Siguiente >>"), {7800, 6360, 1575, 375}, std::move(siguiente));
    lista(120, 4020, 9270, 2220);
    explica(U(l.explica), 120, 1260, 9270, 2160);

    // Esc never moves; the sensor name's Enter leads to its location, the
    // location's Enter is dropped. The treatment boxes keep Enter as a line break.
    ui::MovimientoCampos* mov = movimiento();
    mov->alEsc(primero, static_cast<QWidget*>(nullptr));
    mov->alEsc(segundo, static_cast<QWidget*>(nullptr));
    if (l.enterMueve) {
        mov->alEnter(primero, segundo);
        mov->alEnter(segundo, static_cast<QWidget*>(nullptr));
    }
}

// FD23 passes kFD23 and a factory for FD24. FD24 below passes kFD24 and a factory for FD25.
FD23::FD23(QWidget* parent)
    : ListaDosTextos(
          kFD23, [] { return std::make_unique<FD24>(); }, parent) {}

FD24::FD24(QWidget* parent)
    : ListaDosTextos(
          kFD24, [] { return std::make_unique<FD25>(); }, parent) {}

} // namespace quorvel
