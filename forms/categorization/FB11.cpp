/*
 * Opens the B-11 free-text page over BProgParos, read into M().RsTrabajo. It shows its error
 * message when the read fails. Its buttons lead back to B-10 and forward to B-12.
 */
#include "forms/categorization/FB11.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB10.h"
#include "forms/categorization/FB12.h"

namespace quorvel {

FB11::FB11(QWidget* parent)
    : PaginaDetalle(
          QStringLiteral("B-11 Programación de Paros o Suspensiones de Tareas y Puesta en Marcha"),
          {.abre = &AbreBProgParos,
           .registro = &M().RsTrabajo,
           .mensaje = QStringLiteral("ERROR LECTURA PROGRAMACION DE PAROS")},
          Modo::SoloEdicion, 11700, 8000, parent) {
    setObjectName(QStringLiteral("FB11"));
    // The previous page, then the caption and factory of the next one.
    botones([] { return std::make_unique<FB10>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FB12>(); });
}

} // namespace quorvel
