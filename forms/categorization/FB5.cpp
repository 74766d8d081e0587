/*
 * Sets up the B-5 list page over BProductos in the same way as B-4, with fewer controls. It binds
 * six controls to list columns and fields, adds three checks run on Grabar and sets an Enter order
 * that wraps around, then places the buttons, list and help text. The quantity is checked only on
 * Grabar; no focus guard is installed.
 */
#include "forms/categorization/FB5.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB4.h"
#include "forms/categorization/FB6.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int Ancho = 9510;
constexpr int Alto = 6975;

// Unlike B-4, there is no chemical name or hazard block and the unit list has four items, so the
// storage band starts higher.
const Pieza kEdicion[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 600, 3000, 240, "Nombre Comercial"},
    {Tipo::Texto, "Text1_0", 120, 840, 9255, 285, nullptr, 80, "Label1_0"},
    {Tipo::Marco, "Shape1", 60, 1245, 9375, 840},
    {Tipo::Etiqueta, "Label1_1", 60, 1245, 9375, 240, "Almacenamiento", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_2", 120, 1500, 1335, 240, "Tipo"},
    {Tipo::Texto, "Text1_1", 120, 1740, 1335, 285, nullptr, 20, "Label1_2"},
    {Tipo::Etiqueta, "Label1_3", 1680, 1500, 1935, 240, "Lugar"},
    {Tipo::Texto, "Text1_2", 1680, 1740, 1935, 285, nullptr, 20, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 3825, 1500, 5490, 240, "Características"},
    {Tipo::Texto, "Text1_3", 3825, 1740, 5490, 285, nullptr, 40, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 120, 2340, 1335, 240, "Unidad"},
    {Tipo::Combo, "Combo1", 120, 2580, 1335, 315, "Kg.|Litros|m³|Unidades", 0, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 1680, 2340, 1575, 240, "Cantidad Mes"},
    {Tipo::Numero, "IntText1_0", 1680, 2580, 1575, 315, nullptr, 3, "Label1_6"},
};

const QStringList kBotones = {QStringLiteral("Agrega Renglón"), QStringLiteral("Modifica Renglón"),
                              QStringLiteral("Elimina Renglón"), QStringLiteral("Grabar"),
                              QStringLiteral("Cancelar")};

const QString kExplica = QStringLiteral(
    "Para agregar un Producto, haga <click> sobre el botón \"Agrega Producto\". Para modificar o "
    "eliminar un Producto, selecciónelo de la lista haciendo <click> sobre el renglón y luego "
    "haga <click> sobre el botón correpondiente.");

} // namespace

FB5::FB5(QWidget* parent)
    : ListaB(QStringLiteral("FB5"), QStringLiteral("B-5 Productos"), Ancho, Alto, kEdicion,
             QStringLiteral("BProductos"), {}, parent) {
    // The four text boxes Text1_0 to Text1_3 are the commercial name and the three storage texts.
    QLineEdit* text1[4];
    for (int i = 0; i < 4; ++i)
        text1[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    auto* combo1 = Control<QComboBox>(this, QStringLiteral("Combo1"));
    auto* cantidad = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));

    // Each call names the list column, its width, the BProductos field and the bound control.
    campoLista("Nombre Comercial", 2400, QStringLiteral("NComercial"), text1[0]);
    campoLista("Tipo", 1440, QStringLiteral("ATipo"), text1[1]);
    campoLista("Lugar", 1440, QStringLiteral("ALugar"), text1[2]);
    campoLista("Características", 1800, QStringLiteral("ACaract"), text1[3]);
    campoLista("Unidad", 1200, QStringLiteral("Unidad"), combo1);
    campoLista("Cantidad Mensual", 1680, QStringLiteral("Cantidad"), cantidad,
               ui::Alineacion::Derecha);

    // The lambdas copy the control pointers, including the local array, so they can run after the
    // constructor returns.
    chequeo({[=] { return EnBlanco(text1[0]); },
             QStringLiteral("DEBE TENER UN NOMBRE COMERCIAL INGRESADO")});
    chequeo({[=] { return combo1->currentIndex() < 0; },
             QStringLiteral("DEBE INDICAR UNA UNIDAD DE MEDIDA"), combo1});
    // Zero is refused as well as negative values.
    chequeo({[=] { return ValorDe(cantidad) <= db::Currency(); },
             QStringLiteral("CANTIDAD MES, DEBE SER UN VALOR POSITIVO"), cantidad});

    // The unit list reacts to Enter only.
    ordenCampos({text1[0], text1[1], text1[2], text1[3], combo1, cantidad}, true);
    // Enter on the quantity, the last control, wraps back to the commercial name.
    movimiento()->alEnter(cantidad, text1[0]);
    movimiento()->quitaEsc(combo1);

    ocultaBotonesEnPrimerCampo();

    // Five buttons on one row; the left positions pair with the captions in kBotones in order.
    botones(kBotones, 3720, 1515, 435, {120, 1860, 3600, 6120, 7860});
    // The list starts under the button row, which ends at 3720 + 435 = 4155.
    lista(90, 4320, 9300, 2025);
    explica(kExplica, 120, 840, 9255, 2600);
    navegacion(0, QStringLiteral("<< Anterior"), {5760, 6480, 1695, 375},
               [] { return std::make_unique<FB4>(); });
    navegacion(1, QStringLiteral("Siguiente >>"), {7680, 6480, 1695, 375},
               [] { return std::make_unique<FB6>(); });
}

} // namespace quorvel
