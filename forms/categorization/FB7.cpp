/*
 * Builds page B-7.1, the production processes, on the shared ListaB list page. The constructor
 * hands ListaB the edit pieces, the table BProcesos and an owner column Tipo fixed to "P". It then
 * binds each edit box to a list column and adds the one check of Grabar, the Enter order, the
 * buttons, list, help text and the two neighbours, FB6 before and FB71 after. Reading and saving
 * rows are left to ListaB.
 */
#include "forms/categorization/FB7.h"

#include "forms/categorization/FB71.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB6.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLineEdit>

namespace quorvel {

namespace {

// Page size in twips. The navigation buttons at y 6780 and 375 high end at 7155, inside the 7320
// of the height.
constexpr int Ancho = 9510;
constexpr int Alto = 7320;

// Stored in the Tipo owner column. FB71 uses "S" in the same table, so this value alone keeps the
// two pages' rows apart.
const QString kTipo = QStringLiteral("P");

const Pieza kTitulo71[] = {
    {Tipo::Etiqueta, "Label2", 120, 570, 9255, 255,
     "7.1 Memoria Descriptiva de los Procesos por cada Línea de Producción", 0, nullptr,
     Negrita | Encabezado},
};

const Pieza kEdicion[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 870, 3000, 240, "Proceso"},
    {Tipo::Texto, "Text1_0", 120, 1110, 9255, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 120, 1440, 3000, 240, "Equipos Involucrados"},
    {Tipo::Texto, "Text1_1", 120, 1680, 9255, 285, nullptr, 80, "Label1_1"},
    {Tipo::Marco, "Shape1", 60, 2040, 5640, 840},
    {Tipo::Etiqueta, "Label1_2", 60, 2040, 5640, 240, "Condiciones Operativas", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_3", 120, 2295, 1755, 240, "Caudal"},
    {Tipo::Texto, "Text1_2", 120, 2535, 1755, 285, nullptr, 20, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 1995, 2295, 1755, 240, "Temperatura"},
    {Tipo::Texto, "Text1_3", 1995, 2535, 1755, 285, nullptr, 20, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 3870, 2295, 1755, 240, "Presión"},
    {Tipo::Texto, "Text1_4", 3870, 2535, 1755, 285, nullptr, 20, "Label1_5"},
    {Tipo::Marco, "Shape2", 5790, 2040, 3645, 840},
    {Tipo::Etiqueta, "Label1_6", 5790, 2040, 3645, 240, "Combustible", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_7", 5850, 2295, 1755, 240, "Tipo"},
    {Tipo::Texto, "Text1_5", 5850, 2535, 1755, 285, nullptr, 20, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", 7725, 2295, 1635, 240, "Cantidad"},
    {Tipo::Numero, "IntText1_0", 7725, 2520, 1635, 300, nullptr, 3, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", 120, 2970, 3000, 240, "Observaciones"},
    {Tipo::Texto, "Text1_6", 120, 3210, 9255, 285, nullptr, 80, "Label1_9"},
};

// kExplica below reads kBotones[0], so this list must stay defined above it: within one file,
// globals are built in the order they appear.
const QStringList kBotones = {QStringLiteral("Agrega Proceso"), QStringLiteral("Modifica Proceso"),
                              QStringLiteral("Elimina Proceso"), QStringLiteral("Grabar"),
                              QStringLiteral("Cancelar")};

// The help text names the add button by its caption.
const QString kExplica =
    QStringLiteral("Para agregar un Proceso por cada línea de Producción, haga <click> sobre el "
                   "botón") +
    QLatin1Char('"') + kBotones[0] + QLatin1Char('"') +
    QStringLiteral(". Para modificar o eliminar un Proceso, selecciónelo de la lista haciendo "
                   "<click> sobre el renglón y luego haga <click> sobre el botón correpondiente.");

} // namespace

FB7::FB7(QWidget* parent)
    : ListaB(QStringLiteral("FB7"), QStringLiteral("B-7 Procesos y Servicios Auxiliares"), Ancho,
             Alto, kEdicion, QStringLiteral("BProcesos"),
             {{QStringLiteral("Tipo"), [] { return db::Value(kTipo); }}}, parent) {
    Coloca(this, kTitulo71);
    // Text1_0 to Text1_6 are the seven one-line boxes of kEdicion, fetched by name from this page.
    QLineEdit* text1[7];
    for (int i = 0; i < 7; ++i)
        text1[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    auto* cantidad = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));

    // Each call pairs a list heading and width in twips with a BProcesos column and its edit box.
    // The column "temperatura" is written in lower case here and in FB71 alike.
    campoLista("Proceso", 2400, QStringLiteral("Proceso"), text1[0]);
    campoLista("Equipos Involucrados", 2400, QStringLiteral("Equipos"), text1[1]);
    campoLista("Caudal", 1200, QStringLiteral("Caudal"), text1[2]);
    campoLista("Temperatura", 1200, QStringLiteral("temperatura"), text1[3]);
    campoLista("Presión", 1200, QStringLiteral("Presion"), text1[4]);
    campoLista("Tipo", 1200, QStringLiteral("CombTipo"), text1[5]);
    campoLista("Cantidad", 1440, QStringLiteral("CombCantidad"), cantidad, ui::Alineacion::Derecha);
    campoLista("Observaciones", 2400, QStringLiteral("Observaciones"), text1[6]);

    // The only check of Grabar: a blank process text gives this message.
    chequeo(
        {[=] { return EnBlanco(text1[0]); }, QStringLiteral("DEBE TENER UN PROCESO INGRESADO")});

    // The eight boxes in the order the user meets them, with the quantity between the fuel type
    // and the remarks. Enter in the remarks box then returns to the process box, closing the loop.
    ordenCampos({text1[0], text1[1], text1[2], text1[3], text1[4], text1[5], cantidad, text1[6]},
                true);
    movimiento()->alEnter(text1[6], text1[0]);

    // Five buttons on one row at y 3630, below the edit area that ends at 3495 and above the list
    // at 4200. The x list holds one left edge per caption.
    botones(kBotones, 3630, 1515, 435, {120, 1860, 3600, 6120, 7860});
    lista(90, 4200, 9300, 2400);
    // The help text covers the edit area's own rectangle: 870 + 2625 = 3495, the bottom of Text1_6
    // (3210 + 285).
    explica(kExplica, 120, 870, 9255, 2625);
    navegacion(0, QStringLiteral("<< Anterior"), {5760, 6780, 1695, 375},
               [] { return std::make_unique<FB6>(); });
    navegacion(1, QStringLiteral("Siguiente >>"), {7680, 6780, 1695, 375},
               [] { return std::make_unique<FB71>(); });
}

} // namespace quorvel
