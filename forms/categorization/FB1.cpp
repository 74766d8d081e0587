/*
 * Builds the B-1 page from a layout table and binds its seven numeric boxes and six zoning boxes
 * to the establishment's BGenerales row. The steps run in a fixed order: the pieces are placed
 * first, then looked up by name into intText1_ and check1_, and only then bound to columns,
 * checked and wired. The six zoning boxes share one "Zona" field, and their toggled handlers keep
 * at most one ticked. After a save that added the row, CreaFormularioB sets up the rest of form B,
 * and its result goes into M().CantRegistros.
 */
#include "forms/categorization/FB1.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB2.h"
#include "pages/Diseno.h"
#include "platform/ui/MovimientoCampos.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>

#include <algorithm>

namespace quorvel {

namespace {

// Page size handed to PaginaRegistro. Every piece below fits inside it; for example, the
// right-hand boxes end at 9120 + 1455 = 10575.
constexpr int Ancho = 10800;
constexpr int Alto = 5300;

// Left and right column of a line: caption, then its box.
constexpr int XIzq = 120, AnchoIzq = 3150, XCajaIzq = 3330;
constexpr int XDer = 4920, AnchoDer = 4140, XCajaDer = 9120;
constexpr int AnchoCaja = 1455, AltoCaja = 315;

// Each piece gives its kind, object name, x, y, width, height, caption, a number, the label it
// answers to, and a style. The numeric boxes carry 2, which matches the two decimals of kPatron,
// and all six zoning boxes answer to the 1.4 heading Label1_10.
const Pieza kPiezas[] = {
    {Tipo::Etiqueta, "Label1_0", XIzq, 720, 6000, 255, "1.1 Datos del Predio en m²", 0, nullptr,
     Negrita},
    {Tipo::Etiqueta, "Label1_1", XIzq, 1110, AnchoIzq, 255,
     "1.1.1 Superficie Total del Predio en m²"},
    {Tipo::Numero, "IntText1_0", XCajaIzq, 1080, AnchoCaja, AltoCaja, nullptr, 2, "Label1_1"},
    {Tipo::Etiqueta, "Label1_2", XDer, 1110, AnchoDer, 255,
     "1.1.2 Superficie Total afectada a Producción en m²"},
    {Tipo::Numero, "IntText1_1", XCajaDer, 1080, AnchoCaja, AltoCaja, nullptr, 2, "Label1_2"},

    {Tipo::Etiqueta, "Label1_3", XIzq, 1560, 6000, 255, "1.2 Potencia Instalada o a Instalarse", 0,
     nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_4", XIzq, 1950, AnchoIzq, 255, "1.2.1 HP"},
    {Tipo::Numero, "IntText1_2", XCajaIzq, 1920, AnchoCaja, AltoCaja, nullptr, 2, "Label1_4"},

    {Tipo::Etiqueta, "Label1_5", XIzq, 2400, 6000, 255, "1.3 Areas", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_6", XIzq, 2790, AnchoIzq, 255, "1.3.1 Administración m²"},
    {Tipo::Numero, "IntText1_3", XCajaIzq, 2760, AnchoCaja, AltoCaja, nullptr, 2, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", XDer, 2790, AnchoDer, 255, "1.3.2 Depósito m²"},
    {Tipo::Numero, "IntText1_4", XCajaDer, 2760, AnchoCaja, AltoCaja, nullptr, 2, "Label1_7"},
    {Tipo::Etiqueta, "Label1_8", XIzq, 3210, AnchoIzq, 255, "1.3.3 Producción m²"},
    {Tipo::Numero, "IntText1_5", XCajaIzq, 3180, AnchoCaja, AltoCaja, nullptr, 2, "Label1_8"},
    {Tipo::Etiqueta, "Label1_9", XDer, 3210, AnchoDer, 255, "1.3.4 Servicios Auxiliares m²"},
    {Tipo::Numero, "IntText1_6", XCajaDer, 3180, AnchoCaja, AltoCaja, nullptr, 2, "Label1_9"},

    {Tipo::Etiqueta, "Label1_10", XIzq, 3660, 9000, 255,
     "1.4 Zonificación (Certificado Expedido por el Municipio como):", 0, nullptr, Negrita},
    {Tipo::Casilla, "Check1_0", XIzq, 4020, 3400, 255, "1.4.1 Residencial Exclusiva", 0,
     "Label1_10"},
    {Tipo::Casilla, "Check1_1", 3720, 4020, 3400, 255, "1.4.2 Residencial Mixta", 0, "Label1_10"},
    {Tipo::Casilla, "Check1_2", 7320, 4020, 3400, 255, "1.4.3 Industrial Mixta", 0, "Label1_10"},
    {Tipo::Casilla, "Check1_3", XIzq, 4350, 3400, 255, "1.4.4 Industrial Exclusiva", 0,
     "Label1_10"},
    {Tipo::Casilla, "Check1_4", 3720, 4350, 3400, 255, "1.4.5 Rural", 0, "Label1_10"},
    {Tipo::Casilla, "Check1_5", 7320, 4350, 3400, 255, "1.4.6 Parque Industrial", 0, "Label1_10"},
};

// Indexed like IntText1_0 to IntText1_6, so the box at index i is stored in column kColumnas[i].
// Boxes 3 to 6 are the four areas that the checks add up.
const char* const kColumnas[7] = {"SupTotal", "SupAfectada", "HP",   "AdmM2",
                                  "DepM2",    "ProdM2",      "SerM2"};
// Digit grouping with exactly two decimals, shared by all seven numeric fields.
const QString kPatron = QStringLiteral("###,###,##0.00");

} // namespace

FB1::FB1(QWidget* parent)
    : PaginaRegistro(QStringLiteral("B-1 Datos Generales"), Ancho, Alto,
                     QStringLiteral("LabelTitulo"), parent) {
    setObjectName(QStringLiteral("FB1"));
    Coloca(this, kPiezas);
    for (int i = 0; i < 7; ++i)
        intText1_[i] = Control<tallix::TalEdit>(this, QStringLiteral("IntText1_%1").arg(i));
    for (int i = 0; i < 6; ++i)
        check1_[i] = Control<QCheckBox>(this, QStringLiteral("Check1_%1").arg(i));

    // A missing BGenerales row is not an error here. SiFalta::Alta opens the page to add it, which
    // leaves M().ModoAlta at -1, and the after-save step below relies on that.
    configura({&AbreBGenerales, &M().RsBGenerales, SiFalta::Alta, {}});
    for (int i = 0; i < 7; ++i)
        campo(Campo::DeNumero(QLatin1String(kColumnas[i]), intText1_[i], kPatron));
    // The six boxes form one field stored in the Zona column, listed in Check1_0 to Check1_5
    // order.
    campo(Campo::DeGrupo(QStringLiteral("Zona"), QList<QCheckBox*>(check1_, check1_ + 6)));

    // Zoning: ticking a box unticks the other five; unticking one leaves the
    // zoning unanswered. Loading a stored zone ticks its box the same way.
    for (QCheckBox* marcada : check1_) {
        connect(marcada, &QCheckBox::toggled, this, [this, marcada](bool tildada) {
            // Unticking the other boxes below fires this same handler with false, which returns
            // here, so one click runs the loop only once.
            if (!tildada)
                return;
            for (QCheckBox* otra : check1_)
                if (otra != marcada)
                    otra->setChecked(false);
        });
    }

    // Every check compares whole values and leaves the focus where it is.
    auto entero = [this](int i) { return ValorEntero(intText1_[i]); };
    // Sum of the administration, deposit, production and auxiliary-services boxes.
    auto areas = [entero] { return entero(3) + entero(4) + entero(5) + entero(6); };
    chequeo({[entero] { return entero(0) <= 0; },
             QStringLiteral("DEBE INDICAR UNA SUPERFICIE TOTAL DEL PREDIO")});
    chequeo({[entero] { return entero(1) <= 0; },
             QStringLiteral("DEBE INDICAR UNA SUPERFICIE TOTAL AFECTADA A LA PRODUCCIÓN")});
    chequeo({[areas] { return areas() <= 0; },
             QStringLiteral("LA SUMA DE LAS SUPERFICIES DE LAS AREAS NO PUEDE SER CERO")});
    chequeo({[this] {
                 return std::none_of(std::begin(check1_), std::end(check1_),
                                     [](QCheckBox* b) { return b->isChecked(); });
             },
             QStringLiteral("DEBE INDICAR LA ZONA")});
    // The areas must add up exactly to the affected surface. For example, 100 + 50 + 300 + 50 =
    // 500 passes only if 1.1.2 holds 500.
    chequeo({[entero, areas] { return areas() != entero(1); },
             QStringLiteral("EL TOTAL DE LA SUPERFICIE AFECTADA A PRODUCCIÖN, NO COINCIDE CON LA "
                            "SUMA DE LAS ÁREAS")});

    // The first save creates the starting rows of the form's other one-row
    // tables, in the same transaction as the page's own row.
    despuesDeGrabar([] {
        if (M().ModoAlta == -1)
            M().CantRegistros = CreaFormularioB();
    });

    QList<QWidget*> orden(intText1_, intText1_ + 7);
    ordenCampos(orden, true);
    movimiento()->alEnter(intText1_[6], check1_[0]);

    // Button 0 saves first and then opens B-2.
    boton(0, QStringLiteral("Siguiente >>"), Accion::Graba, [] { return std::make_unique<FB2>(); });
    boton(1, QStringLiteral("Salir"), Accion::Cierra);
}

void FB1::LimpiaCampos() {
    PaginaRegistro::LimpiaCampos();
    // This runs after the base clearing, so the tick it sets is what a cleared page ends with. Its
    // toggled handler unticks the other five boxes.
    check1_[0]->setChecked(true);
}

} // namespace quorvel
