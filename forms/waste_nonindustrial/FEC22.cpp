/*
 * Builds the constituent page of form E1 on the FE12 page of form E. It passes its own layout,
 * which adds a technique combo. It also reads the residue from DatosRE1, goes back to FEC2 and
 * goes on to FEC23. The only state kept here is the pointer to that combo.
 */
#include "forms/waste_nonindustrial/FEC22.h"

#include "forms/waste_nonindustrial/FEC2.h"
#include "forms/waste_nonindustrial/FEC23.h"

#include <QComboBox>

namespace quorvel {

namespace {

// Differs from form E's layout by the "Técnica" combo between concentration and mass. Combo2 lists
// no choices in this table.
const Pieza kPiezas[] = {
    {Tipo::Marco, "Shape1", 120, 1380, 11430, 1995},
    {Tipo::Etiqueta, "Label1_2", 240, 1440, 1800, 255, "Nº de Constituyente"},
    {Tipo::Etiqueta, "Label2", 2100, 1440, 900, 255, "", 0, nullptr, Negrita},
    {Tipo::Etiqueta, "Label1_1", 240, 1800, 2400, 255, "2.2.1 Tipo"},
    {Tipo::Combo, "Combo1", 240, 2055, 2400, 315, "NO ESPECIAL|ESPECIAL", 0, "Label1_1"},
    {Tipo::Etiqueta, "Label1_3", 2880, 1800, 5000, 255, "2.2.2 Constituyente"},
    {Tipo::Combo, "Combo2", 2880, 2055, 6000, 315, nullptr, 0, "Label1_3"},
    {Tipo::Etiqueta, "Label1_4", 9120, 1800, 2300, 255, "2.2.3  Alta Peligrosidad"},
    {Tipo::Par, "Check1", 9120, 2085, 900, 255, "SI|NO", 0, "Label1_4", Alterno},
    {Tipo::Etiqueta, "Label1_5", 240, 2520, 2000, 255, "2.2.4 Concentración"},
    {Tipo::Numero, "IntText1_0", 240, 2775, 2000, 315, "0,000", 3, "Label1_5"},
    {Tipo::Etiqueta, "Label1_8", 2400, 2520, 1500, 255, "Técnica"},
    {Tipo::Combo, "Combo3", 2400, 2775, 1500, 315, "Teórica|Analítica", 0, "Label1_8"},
    {Tipo::Etiqueta, "Label1_6", 4080, 2520, 2000, 255, "2.2.5 Masa (Kg/Mes)"},
    {Tipo::Numero, "IntText1_1", 4080, 2775, 2000, 315, "0,000", 3, "Label1_6"},
    {Tipo::Etiqueta, "Label1_7", 6240, 2520, 3000, 255, "2.2.6 Relación con el Producto"},
    {Tipo::Texto, "Text1_1", 6240, 2775, 5160, 285, nullptr, 150, "Label1_7"},
};

} // namespace

FEC22::FEC22(QWidget* parent)
    : FE12({.titulo = QStringLiteral("E1-2  Datos de los Constituyentes"),
            .seccion = QStringLiteral("2.2 Constituyentes del Residuo"),
            .piezas = kPiezas,
            .encabezadoRelacion = QStringLiteral("Rel. con el Prod."),
            .tablaResiduo = QStringLiteral("DatosRE1"),
            .anterior = [] { return std::make_unique<FEC2>(); },
            .siguiente = [] { return std::make_unique<FEC23>(); },
            .tecnica = true},
           parent) {
    setObjectName(QStringLiteral("FEC22"));
    // The combo is found by name in the layout that the base constructor received.
    combo3_ = Control<QComboBox>(this, QStringLiteral("Combo3"));
}

} // namespace quorvel
