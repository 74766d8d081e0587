/*
 * Builds page 8.2, the semi-solid waste streams, by passing its own Clase record to FB8's
 * protected constructor. All layout, bindings and saving are FB8's; only the letter, texts,
 * positions and neighbours differ.
 */
#include "forms/categorization/FB81.h"

#include "forms/categorization/FB82.h"

namespace quorvel {

// Letter "S" keeps these rows apart from 8.1's "O" in BRNEsp and BRNEspGral. The neighbours are
// FB8 and FB82.
FB81::FB81(QWidget* parent)
    : FB8({.letra = "S",
           .titulo = "B-8 Residuos (Semisólidos)",
           .seccion = "8.2 Semisólidos - Disposición",
           .explica = "Para agregar un Residuo Semisólido, haga <click> sobre el botón \"Agrega "
                      "Residuo\". Para modificar o eliminar un Residuo Semisólido, selecciónelo "
                      "de la lista haciendo <click> sobre el renglón y luego haga <click> sobre "
                      "el botón correpondiente.",
           .mensajeLectura = "ERROR LECTURA RESIDUOS NO ESPECIALES SEMISOLIDOS",
           .anterior = [] { return std::make_unique<FB8>(); },
           .siguiente = [] { return std::make_unique<FB82>(); },
           .xCantidad = 60,
           .xExplica = 120,
           .yExplica = 1140},
          parent) {
    setObjectName(QStringLiteral("FB81"));
}

} // namespace quorvel
