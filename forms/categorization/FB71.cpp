/*
 * Builds page B-7.2, the auxiliary services, directly on EditorRenglones, with the same pieces and
 * list as B-7.1 set up here by hand. The constructor places the pieces, fetches the boxes into
 * text1_ and cantidad_, then gives the editor its table and owner columns. It binds each box to a
 * BProcesos column, adds the list columns, the check of Grabar, the edit area, buttons, help and
 * neighbours. Rows carry Tipo "S", so one table holds both pages without mixing. The previous page
 * is FB7 and the next is FB8.
 */
#include "forms/categorization/FB71.h"

#include "forms/categorization/FB7.h"

#include "app/Module1.h"
#include "app/Pantallas.h"
#include "forms/categorization/FB8.h"
#include "pages/Diseno.h"
#include "platform/db/Database.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int Ancho = 9510;
constexpr int Alto = 7320;

// Written to the Tipo owner column of every row; B-7.1 uses "P" in the same table.
const QString kTipo = QStringLiteral("S");

const Pieza kSeccion[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 570, 9255, 255,
     "7.2 Memoria Descriptiva de los Servicios Auxiliares", 0, nullptr, Negrita | Encabezado},
};

const Pieza kEdicion[] = {
    {Tipo::Etiqueta, "Label1_1", 120, 870, 3000, 240, "Proceso"},
    {Tipo::Texto, "Text1_0", 120, 1110, 9255, 285, nullptr, 80, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", 120, 1440, 3000, 240, "Equipos Involucrados"},
    {Tipo::Texto, "Text1_1", 120, 1680, 9255, 285, nullptr, 80, "Label1_2"},
    {Tipo::Marco, "Shape1", 60, 2040, 5640, 840},
    {Tipo::Etiqueta, "Label1_3", 60, 2040, 5640, 240, "Condiciones Operativas", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_4", 120, 2295, 1755, 240, "Caudal"},
    {Tipo::Texto, "Text1_2", 120, 2535, 1755, 285, nullptr, 20, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 1995, 2295, 1755, 240, "Temperatura"},
    {Tipo::Texto, "Text1_3", 1995, 2535, 1755, 285, nullptr, 20, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 3870, 2295, 1755, 240, "Presión"},
    {Tipo::Texto, "Text1_4", 3870, 2535, 1755, 285, nullptr, 20, "Label1_6"},
    {Tipo::Marco, "Shape2", 5790, 2040, 3645, 840},
    {Tipo::Etiqueta, "Label1_8", 5790, 2040, 3645, 240, "Combustible", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_7", 5850, 2295, 1755, 240, "Tipo"},
    {Tipo::Texto, "Text1_5", 5850, 2535, 1755, 285, nullptr, 20, "Label1_7"},
    {Tipo::Etiqueta, "Label1_9", 7725, 2295, 1635, 240, "Cantidad"},
    {Tipo::Numero, "IntText1_0", 7725, 2520, 1635, 300, nullptr, 3, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 120, 2970, 3000, 240, "Observaciones"},
    {Tipo::Texto, "Text1_6", 120, 3210, 9255, 285, nullptr, 80, "Label1_10"},
};

// One pattern for the edit box and for the list column, so both show the quantity alike: 1234.5 as
// 1,234.500.
const QString kPatronCantidad = QStringLiteral("###,###,##0.000");

} // namespace

FB71::FB71(QWidget* parent) : EditorRenglones(parent) {
    setObjectName(QStringLiteral("FB71"));
    VentanaPagina(this, Ancho, Alto);
    titulo(QStringLiteral("B-7 Procesos y Servicios Auxiliares"), Ancho, 495, 18);
    Coloca(this, kSeccion);
    Coloca(this, kEdicion);
    for (int i = 0; i < 7; ++i)
        text1_[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    cantidad_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));

    // Rows 1..500 of the establishment's auxiliary services.
    configura({.base = [] { return M().BaseB.get(); },
               .tabla = QStringLiteral("BProcesos"),
               .dueno = {{QStringLiteral("IdEst"), [] { return db::Value(M().IdEstActual); }},
                         {QStringLiteral("Tipo"), [] { return db::Value(kTipo); }}},
               .numero = QStringLiteral("Renglon"),
               .limite = 500,
               .patron = QStringLiteral("00000")});
    // The column names serve twice, for the field bindings and for the list columns, in the same
    // order as text1_[0..5]. Reordering this array alone would pair a box with the wrong column in
    // both places.
    const char* columnas[] = {"Proceso", "Equipos", "Caudal", "temperatura", "Presion", "CombTipo"};
    for (int i = 0; i < 6; ++i)
        campo(Campo::De(QLatin1String(columnas[i]), text1_[i]));
    // The quantity goes through the numeric binding with the thousands pattern. The remarks box,
    // text1_[6], is bound apart because it is not among the six names.
    campo(Campo::DeNumero(QStringLiteral("CombCantidad"), cantidad_, kPatronCantidad));
    campo(Campo::De(QStringLiteral("Observaciones"), text1_[6]));

    // The row number column has only a heading and a width, with no table column or box.
    columna({QStringLiteral("Renglón"), 960});
    const char* encabezados[] = {
        "Proceso", "Equipos Involucrados", "Caudal", "Temperatura", "Presión", "Tipo"};
    const int anchos[] = {2400, 2400, 1200, 1200, 1200, 1200};
    // The list columns add up to 960 + 2 × 2400 + 4 × 1200 + 1440 + 2400 = 14400 twips, more than
    // the 9300 of the list box.
    for (int i = 0; i < 6; ++i)
        columna({QString::fromUtf8(encabezados[i]),
                 anchos[i],
                 ui::Alineacion::Izquierda,
                 QLatin1String(columnas[i]),
                 {},
                 text1_[i]});
    columna({QStringLiteral("Cantidad"), 1440, ui::Alineacion::Derecha,
             QStringLiteral("CombCantidad"), kPatronCantidad, cantidad_});
    columna({QStringLiteral("Observaciones"),
             2400,
             ui::Alineacion::Izquierda,
             QStringLiteral("Observaciones"),
             {},
             text1_[6]});

    // The focus stays where it is.
    chequeo({[this] { return EnBlanco(text1_[0]); },
             QStringLiteral("DEBE TENER UN PROCESO INGRESADO")});

    // Both adding and changing a row put the focus on the process box.
    variantes({.llegada = Llegada::Lista,
               .focoAlAgregar = text1_[0],
               .focoAlModificar = text1_[0],
               .navegacionConservada = true});
    // The edit area is the same kEdicion that was placed; the section heading in kSeccion stays
    // out of it.
    areaEdicion(kEdicion);

    botones({QStringLiteral("Agrega Proceso"), QStringLiteral("Modifica Proceso"),
             QStringLiteral("Elimina Proceso"), QStringLiteral("Grabar"),
             QStringLiteral("Cancelar")},
            3630, 1515, 435, {120, 1860, 3600, 6120, 7860});
    // List from y 4200 and 2400 high, below the button row at 3630.
    lista(90, 4200, 9300, 2400);
    // The help text spans 870 to 3495, from the top of the process label to the bottom of the
    // remarks box, the same block as the edit area.
    explica(QStringLiteral("Para agregar un Proceso de los Servicios Auxiliares, haga <click> "
                           "sobre el botón \"Agrega Proceso\". Para modificar o eliminar un "
                           "Proceso, selecciónelo de la lista haciendo <click> sobre el renglón y "
                           "luego haga <click> sobre el botón correpondiente."),
            120, 870, 9255, 2625);
    // B-7.1 lives in a file of its own and is reached by its registered name.
    navegacion(0, QStringLiteral("<< Anterior"), {5760, 6780, 1695, 375},
               [] { return std::make_unique<FB7>(); });
    // Next is FB8, the solid waste page.
    navegacion(1, QStringLiteral("Siguiente >>"), {7680, 6780, 1695, 375},
               [] { return std::make_unique<FB8>(); });

    // Enter and Esc along the fields; Enter in the last goes back to the first.
    ordenCampos(
        {text1_[0], text1_[1], text1_[2], text1_[3], text1_[4], text1_[5], cantidad_, text1_[6]},
        true);
    movimiento()->alEnter(text1_[6], text1_[0]);
}

} // namespace quorvel
