/*
 * Builds the two D-3 diffuse-emission screens. FD31 lists DDifusas rows owned by the establishment
 * and numbered in Difusa. Selecting or saving a row stores its number in DifusaActual, and saving
 * then opens FD32. Deleting a row also deletes that emission's DEmisiones rows. FD32 lists
 * DEmisiones rows owned by the establishment and DifusaActual, so it relies on FD31 having set
 * that value. EncabezadoDifusa fills FD32's header before its rows load. FD31 goes on to FD4 or
 * exits, and FD32 returns to FD31.
 */
#include "forms/gaseous/FD31.h"

#include "app/Module1.h"
#include "forms/gaseous/Encabezados.h"
#include "forms/gaseous/FD4.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/Formato.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// Label2 starts empty. The alEntrar handlers below fill it with the emission number.
const Pieza kPiezasFD31[] = {
    {Tipo::Marco, "Shape1", 120, 600, 9270, 2520},
    {Tipo::Etiqueta, "Label1_0", 240, 690, 2000, 255, "Nº de Emisión Difusa", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label2", 2280, 690, 800, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1020, 4200, 255, "Descripción de los procesos utilizados"},
    {Tipo::Multilinea, "Text1_0", 240, 1275, 9030, 1725, nullptr, 0, "Label1_1"},
};

// Pollutant layout. The box names must match the Control lookups in FD32's constructor.
const Pieza kPiezasFD32[] = {
    {Tipo::Marco, "Shape1", 120, 1260, 9270, 2160},
    {Tipo::Etiqueta, "Label1_0", 240, 1350, 3400, 255, "3.1.1 Contaminantes Emitidos", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", 7440, 1350, 1800, 255, "Renglón 000", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_2", 240, 1680, 4300, 255, "Nombre del Contaminante"},
    {Tipo::Texto, "Text1_0", 240, 1935, 4300, 285, nullptr, 80, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 4800, 1680, 4400, 255, "Punto toma de muestra"},
    {Tipo::Texto, "Text1_1", 4800, 1935, 4440, 285, nullptr, 80, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 240, 2340, 2000, 255, "Caudal Másico (mg / seg)"},
    {Tipo::Numero, "IntText1_0", 240, 2595, 1800, 315, nullptr, 2, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 2280, 2340, 3600, 255,
     "Concentración en punto de generación (mg/m³)"},
    {Tipo::Numero, "IntText1_1", 2280, 2595, 1800, 315, nullptr, 2, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 240, 2970, 1000, 255, "Ubicación"},
    {Tipo::Texto, "Text1_2", 1320, 2940, 7920, 285, nullptr, 80, "Label1_6"},
};

// Grouping format for the two FD32 amounts, in their boxes and in the list.
const QString kImporte = QStringLiteral("###,###,##0.00");

} // namespace

FD31::FD31(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD31"));
    VentanaFija(this, 9510, 7080);
    titulo(QStringLiteral("D-3 Emisiones Difusas"), 9510, 495, 14);
    Coloca(this, kPiezasFD31);
    auto* label2 = Control<QLabel>(this, QStringLiteral("Label2"));
    auto* procesos = Control<QPlainTextEdit>(this, QStringLiteral("Text1_0"));

    // Only the establishment owns these rows. Difusa is the row number, limited to 500 and shown
    // with the 000 pattern.
    configura({.base = [] { return M().BaseD.get(); },
               .tabla = QStringLiteral("DDifusas"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }}},
               .numero = QStringLiteral("Difusa"),
               .limite = 500,
               .patron = QStringLiteral("000")});
    campo(Campo::De(QStringLiteral("Procesos"), procesos));
    // The first list column shows the emission number and binds no control.
    columna({QStringLiteral("Emisión Difusa Nº"), 1600});
    columna({.encabezado = QStringLiteral("Descripción de los procesos utilizados"),
             .anchoTwips = 7400,
             .columna = QStringLiteral("Procesos"),
             .control = procesos});
    chequeo({[procesos] { return EnBlanco(procesos); },
             QStringLiteral("DEBE INGRESAR UNA DESCRIPCIÓN DE LOS PROCESOS UTILIZADOS")});
    // The message for running out of numbers matches the limit of 500.
    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DIFUSAS"),
               .focoAlAgregar = procesos,
               .focoAlModificar = procesos,
               .mensajeSinNumeros =
                   QStringLiteral("NO SE PUEDEN INGRESAR MAS DE 500 EMISIONES DIFUSAS")});
    areaEdicion(kPiezasFD31);

    // A new emission has no number yet, so the label is cleared.
    alEntrar(EnAlta, [label2] { label2->clear(); });
    // While modifying, the current number is shown with the 000 pattern, for example 7 as 007.
    alEntrar(EnModificacion, [this, label2] {
        label2->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000")));
    });
    // Selecting a row also makes it the current emission, which FD32's owner key reads.
    alEntrar(EnSeleccion, [this, label2] {
        M().DifusaActual = NroActual();
        label2->setText(ui::FormatoEntero(NroActual(), QStringLiteral("000")));
    });
    // The pollutants go with their emission, in the same transaction.
    alEliminar([](qint16 difusa) {
        // The emission number passed in selects the pollutants, not DifusaActual, so the rows
        // deleted are those of the emission being removed.
        M().BaseD->exec(QStringLiteral("DELETE FROM DEmisiones WHERE IdEst = ? AND Difusa = ?"),
                        {db::Value(M().IdEstActual), db::Value(int(difusa))});
    });
    // The saved number becomes DifusaActual before FD32 is built, because FD32's Difusa owner key
    // reads that value.
    despuesDeGrabar([this](qint16 difusa) {
        M().DifusaActual = difusa;
        pasaA([] { return std::make_unique<FD32>(); });
    });

    botones({QStringLiteral("Agrega Difusa"), QStringLiteral("Modifica Difusa"),
             QStringLiteral("Elimina Difusa"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3240, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // Slot 0 goes on to FD4. Slot 1, Salir, is given no next screen.
    navegacion(0, QStringLiteral("Siguiente >>"), {6120, 6600, 1575, 375},
               [] { return std::make_unique<FD4>(); });
    navegacion(1, QStringLiteral("Salir"), {7800, 6600, 1575, 375});
    lista(120, 3720, 9270, 2760);
    explica(QStringLiteral("Para agregar una Emisión Difusa, haga <click> sobre el botón"
                           "\"Agrega Difusa\". Para modificar o eliminar una Emisión Difusa, "
                           "selecciónela de la lista haciendo <click> sobre el renglón y luego "
                           "haga <click> sobre el botón correpondiente."),
            120, 600, 9270, 2520);
}

// Unlike FD31, rows here are numbered per emission in Renglon, under the pair IdEst and Difusa.
FD32::FD32(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FD32"));
    VentanaFija(this, 9510, 6840);
    titulo(QStringLiteral("D-3 Emisiones Difusas (Contaminantes)"), 9510, 495, 14);
    // Header labels above the editing frame. Label2_0 and Label2_1 start empty.
    Coloca(this, {
                     {Tipo::Etiqueta, "Label3_0", 120, 600, 1800, 255, "Emisión Difusa Nº"},
                     {Tipo::Etiqueta, "Label3_1", 2040, 600, 7200, 255,
                      "Descripción de los procesos utilizados"},
                     {Tipo::Etiqueta, "Label2_0", 120, 855, 1800, 255, "", 0, nullptr, Negrita},
                     {Tipo::Etiqueta, "Label2_1", 2040, 855, 7200, 255, "", 0, nullptr, Negrita},
                 });
    // Colours the four header labels blue, setting them apart from the editing area.
    for (const char* n : {"Label3_0", "Label3_1", "Label2_0", "Label2_1"})
        Control<QLabel>(this, QString::fromUtf8(n))
            ->setStyleSheet(QStringLiteral("color: #0000c0;"));
    // Placed after the header so both sets of controls exist before they are looked up by name.
    Coloca(this, kPiezasFD32);
    auto* renglon = Control<QLabel>(this, QStringLiteral("Label1_1"));
    auto* contaminante = Control<QLineEdit>(this, QStringLiteral("Text1_0"));
    auto* punto = Control<QLineEdit>(this, QStringLiteral("Text1_1"));
    auto* caudal = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));
    auto* concentracion = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_1"));
    auto* ubicacion = Control<QLineEdit>(this, QStringLiteral("Text1_2"));

    configura({.base = [] { return M().BaseD.get(); },
               .tabla = QStringLiteral("DEmisiones"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                         {QStringLiteral("Difusa"), [] { return db::Value(M().DifusaActual); }}},
               .numero = QStringLiteral("Renglon"),
               .limite = 500,
               .patron = QStringLiteral("000")});
    campo(Campo::De(QStringLiteral("Contaminante"), contaminante));
    campo(Campo::De(QStringLiteral("Punto"), punto));
    campo(Campo::DeNumero(QStringLiteral("Caudal"), caudal, kImporte));
    campo(Campo::DeNumero(QStringLiteral("Concentracion"), concentracion, kImporte));
    campo(Campo::De(QStringLiteral("Ubicacion"), ubicacion));

    using ui::Alineacion;
    columna({QStringLiteral("Renglón"), 900});
    columna({.encabezado = QStringLiteral("Contaminante"),
             .anchoTwips = 2000,
             .columna = QStringLiteral("Contaminante"),
             .control = contaminante});
    columna({.encabezado = QStringLiteral("Punto toma muestra"),
             .anchoTwips = 1800,
             .columna = QStringLiteral("Punto"),
             .control = punto});
    columna({.encabezado = QStringLiteral("Caudal Másico"),
             .anchoTwips = 1300,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("Caudal"),
             .formato = kImporte,
             .control = caudal,
             .alGrabar = [caudal] { return caudal->Text(); }});
    columna({.encabezado = QStringLiteral("Concentración"),
             .anchoTwips = 1300,
             .alineacion = Alineacion::Derecha,
             .columna = QStringLiteral("Concentracion"),
             .formato = kImporte,
             .control = concentracion,
             .alGrabar = [concentracion] { return concentracion->Text(); }});
    columna({.encabezado = QStringLiteral("Ubicación"),
             .anchoTwips = 1800,
             .columna = QStringLiteral("Ubicacion"),
             .control = ubicacion});

    // Unlike FD25, both amounts are required, and a value of 0 counts as missing.
    const db::Currency cero;
    chequeo({[contaminante] { return EnBlanco(contaminante); },
             QStringLiteral("DEBE INGRESAR UN CONTAMINANTE")});
    chequeo({[punto] { return EnBlanco(punto); },
             QStringLiteral("DEBE INGRESAR UN PUNTO DE TOMA DE MUESTRA")});
    // A mass flow of 0.00 is refused with this message.
    chequeo({[caudal, cero] { return ValorDe(caudal) == cero; },
             QStringLiteral("DEBE INGRESAR UN CAUDAL MÁSICO")});
    chequeo({[concentracion, cero] { return ValorDe(concentracion) == cero; },
             QStringLiteral("DEBE INGRESAR UN VALOR DE CONCENTRACIÓN EN PUNTO DE GENERACIÓN")});
    chequeo({[ubicacion] { return EnBlanco(ubicacion); },
             QStringLiteral("DEBE INGRESAR UNA UBICACIÓN")});

    variantes({.llegada = Llegada::ListaComprobada,
               .mensajeLectura = QStringLiteral("ERROR DE LECTURA DEL CONTAMINANTE DE LA DIFUSA"),
               .focoAlAgregar = contaminante,
               .focoAlModificar = contaminante,
               .sinAnterior = true});
    areaEdicion(kPiezasFD32);

    // The emission header is filled before the rows load.
    antesDeCargar([this] { return EncabezadoDifusa(this); });
    rotuloRenglon(renglon);

    botones({QStringLiteral("Agrega Contaminante"), QStringLiteral("Modifica Contaminante"),
             QStringLiteral("Elimina Contaminante"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3540, 1695, 375, {120, 1920, 3720, 6120, 7740});
    // Slot 1 returns to the emission list.
    navegacion(1, QStringLiteral("Siguiente >>"), {7800, 6360, 1575, 375},
               [] { return std::make_unique<FD31>(); });
    lista(120, 4020, 9270, 2220);
    explica(QStringLiteral("Para agregar un Contaminante, haga <click> sobre el botón\"Agrega "
                           "Contaminante\". Para modificar o eliminar un Contaminante, "
                           "selecciónelo de la lista haciendo <click> sobre el renglón y luego "
                           "haga <click> sobre el botón correpondiente."),
            120, 1260, 9270, 2160);

    // Enter walks the five fields in a ring, Esc one field back.
    ordenCampos({contaminante, punto, caudal, concentracion, ubicacion}, true);
    // This link closes the ring: Enter on ubicacion goes back to contaminante.
    movimiento()->alEnter(ubicacion, contaminante);
}

} // namespace quorvel
