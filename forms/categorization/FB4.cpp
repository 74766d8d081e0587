/*
 * Sets up the B-4 list page over BMatPrimas. ListaB receives the edit pieces, and the constructor
 * binds each of the ten controls to a list column and a field, adds four checks run on Grabar,
 * fixes the Enter order and places the buttons, list and help text. The monthly quantity also gets
 * an immediate guard through eventFilter, which stops the user leaving it with a negative value.
 * The check on Grabar rejects zero as well.
 */
#include "forms/categorization/FB4.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB3.h"
#include "forms/categorization/FB5.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int Ancho = 9510;
constexpr int Alto = 6975;

// Edit pieces: after type and name come position and size, then the caption text or the
// "|"-separated combo items, and last the label whose text names the control.
const Pieza kEdicion[] = {
    {Tipo::Etiqueta, "Label1_0", 120, 600, 3000, 240, "Nombre Comercial"},
    {Tipo::Texto, "Text1_0", 120, 840, 9255, 285, nullptr, 80, "Label1_0"},
    {Tipo::Etiqueta, "Label1_1", 120, 1155, 3000, 240, "Nombre Químico"},
    {Tipo::Texto, "Text1_1", 105, 1395, 9270, 285, nullptr, 80, "Label1_1"},
    {Tipo::Marco, "Shape1", 60, 1785, 9375, 840},
    {Tipo::Etiqueta, "Label1_2", 60, 1785, 9375, 240, "Almacenamiento", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_3", 120, 2040, 1335, 240, "Tipo"},
    {Tipo::Texto, "Text1_2", 120, 2280, 1335, 285, nullptr, 20, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 1680, 2040, 1935, 240, "Lugar"},
    {Tipo::Texto, "Text1_3", 1680, 2265, 1935, 285, nullptr, 20, "Label1_4"},
    {Tipo::Etiqueta, "Label1_5", 3825, 2040, 5490, 240, "Características"},
    {Tipo::Texto, "Text1_4", 3825, 2280, 5490, 285, nullptr, 40, "Label1_5"},
    {Tipo::Etiqueta, "Label1_6", 120, 2880, 1035, 240, "Unidad"},
    {Tipo::Combo, "Combo1", 120, 3120, 1035, 315, "Kg.|Litros|m³|Unidades|Bolsas|Metros|m²|Pies", 0,
     "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 1500, 2880, 1575, 240, "Cantidad Mes"},
    {Tipo::Numero, "IntText1_0", 1500, 3120, 1575, 315, nullptr, 3, "Label1_7"},
    {Tipo::Marco, "Shape2", 3390, 2670, 3840, 855},
    {Tipo::Etiqueta, "Label1_8", 3390, 2670, 3840, 240, "Peligrosidad", 0, nullptr,
     BandaNegra | Centrada},
    {Tipo::Etiqueta, "Label1_9", 3555, 2910, 1515, 240, "Norma"},
    {Tipo::Texto, "Text1_5", 3555, 3150, 1515, 285, nullptr, 20, "Label1_9"},
    {Tipo::Etiqueta, "Label1_10", 5220, 2910, 1860, 240, "Clasificación"},
    {Tipo::Texto, "Text1_6", 5220, 3150, 1860, 285, nullptr, 20, "Label1_10"},
    {Tipo::Etiqueta, "Label1_11", 7500, 2880, 1815, 240, "Estado Físico"},
    {Tipo::Combo, "Combo2", 7500, 3120, 1815, 315, "Sólido|Semisólido|Líquido|Gaseoso", 0,
     "Label1_11"},
};

const QStringList kBotones = {
    QStringLiteral("Agrega Mat.Prima"), QStringLiteral("Modifica Mat.Prima"),
    QStringLiteral("Elimina Mat.Prima"), QStringLiteral("Grabar"), QStringLiteral("Cancelar")};

const QString kExplica = QStringLiteral(
    "Para agregar una Materia Prima, haga <click> sobre el botón \"Agrega Mat.Prima\". Para "
    "modificar o eliminar una Materia Prima, selecciónela de la lista haciendo <click> sobre el "
    "renglón y luego haga <click> sobre el botón correpondiente.");

const QString kCantidadPositiva = QStringLiteral("LA CANTIDAD MES, DEBE SER UN VALOR POSITIVO");

} // namespace

FB4::FB4(QWidget* parent)
    : ListaB(QStringLiteral("FB4"), QStringLiteral("B-4 Materias Primas e Insumos"), Ancho, Alto,
             kEdicion, QStringLiteral("BMatPrimas"), {}, parent) {
    // The seven text boxes are found by the names Text1_0 to Text1_6, in the order their pieces
    // are declared above.
    QLineEdit* text1[7];
    for (int i = 0; i < 7; ++i)
        text1[i] = Control<QLineEdit>(this, QStringLiteral("Text1_%1").arg(i));
    auto* combo1 = Control<QComboBox>(this, QStringLiteral("Combo1"));
    auto* combo2 = Control<QComboBox>(this, QStringLiteral("Combo2"));
    cantidad_ = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_0"));

    // Each call gives a list column caption and width, the BMatPrimas field name and the control
    // bound to it.
    campoLista("Nombre Comercial", 1800, QStringLiteral("NComercial"), text1[0]);
    campoLista("Nombre Químico", 1800, QStringLiteral("NQuimico"), text1[1]);
    campoLista("Tipo", 1440, QStringLiteral("ATipo"), text1[2]);
    campoLista("Lugar", 1440, QStringLiteral("ALugar"), text1[3]);
    campoLista("Características", 1440, QStringLiteral("ACaract"), text1[4]);
    campoLista("Unidad", 1440, QStringLiteral("Unidad"), combo1);
    campoLista("Cantidad Mensual", 1680, QStringLiteral("Cantidad"), cantidad_,
               ui::Alineacion::Derecha);
    campoLista("Norma", 1440, QStringLiteral("PNorma"), text1[5]);
    campoLista("Clasificación", 1440, QStringLiteral("PClasif"), text1[6]);
    campoLista("Estado Físico", 1440, QStringLiteral("EstFisico"), combo2);

    // The lambdas capture by value, which copies the local text1 array of pointers, so the checks
    // keep working after the constructor returns.
    chequeo({[=] { return EnBlanco(text1[0]); },
             QStringLiteral("DEBE TENER UN NOMBRE COMERCIAL INGRESADO")});
    // On Grabar a quantity at or below db::Currency() is refused, so a value that passes the focus
    // guard can still fail here.
    chequeo(
        {[this] { return ValorDe(cantidad_) <= db::Currency(); }, kCantidadPositiva, cantidad_});
    // An index below 0 means nothing is picked in the unit list.
    chequeo({[=] { return combo1->currentIndex() < 0; },
             QStringLiteral("DEBE INGRESAR UNA UNIDAD DE MEDIDA"), combo1});
    chequeo({[=] { return combo2->currentIndex() < 0; },
             QStringLiteral("DEBE INGRESAR UN ESTADO FISICO"), combo2});

    // Enter walks the ten controls in the same order as the list columns.
    ordenCampos({text1[0], text1[1], text1[2], text1[3], text1[4], combo1, cantidad_, text1[5],
                 text1[6], combo2},
                true);
    // Enter on the last control, the physical state, wraps back to the commercial name.
    movimiento()->alEnter(combo2, text1[0]);

    ocultaBotonesEnPrimerCampo();
    cantidad_->installEventFilter(this);

    // Five buttons in one row at the given top, width and height; the five left positions pair
    // with the five captions in kBotones, in order.
    botones(kBotones, 3720, 1515, 435, {120, 1860, 3600, 6120, 7860});
    // The list sits below the button row, which ends at 3720 + 435 = 4155.
    lista(90, 4320, 9300, 2025);
    explica(kExplica, 120, 840, 9255, 2600);
    navegacion(0, QStringLiteral("<< Anterior"), {5760, 6480, 1695, 375},
               [] { return std::make_unique<FB3>(); });
    navegacion(1, QStringLiteral("Siguiente >>"), {7680, 6480, 1695, 375},
               [] { return std::make_unique<FB5>(); });
}

// Leaving the quantity with a negative value brings the focus back to it;
// 0 may stay until Grabar.
bool FB4::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == cantidad_ && evento->type() == QEvent::FocusOut) {
        const auto razon = static_cast<QFocusEvent*>(evento)->reason();
        // Losing the focus to a popup or to another window does not count as leaving, and a hidden
        // box is not checked, so the warning only comes when the user moves on within the page.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason &&
            cantidad_->isVisible() && ValorDe(cantidad_) < db::Currency()) {
            ui::MuestraAviso(kCantidadPositiva);
            // The focus is set back after the warning, so the user stays in the box until the
            // value is no longer negative.
            cantidad_->setFocus();
        }
    }
    // Every event, examined or not, still goes on to ListaB.
    return ListaB::eventFilter(objeto, evento);
}

} // namespace quorvel
