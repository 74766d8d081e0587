/*
 * Opens the B-10 free-text page over BPlanes, read into M().RsTrabajo. It shows "ERROR LECTURA
 * PLANES" when the read fails. Its buttons lead back to B-9 and forward to B-11.
 */
#include "forms/categorization/FB10.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB11.h"
#include "forms/categorization/FB9.h"

namespace quorvel {

FB10::FB10(QWidget* parent)
    : PaginaDetalle(QStringLiteral("B-10 Planes de Contingencia y Emergencia Interna"),
                    {.abre = &AbreBPlanes,
                     .registro = &M().RsTrabajo,
                     .mensaje = QStringLiteral("ERROR LECTURA PLANES")},
                    Modo::SoloEdicion, 11700, 8000, parent) {
    setObjectName(QStringLiteral("FB10"));
    // The previous page's factory, then the caption and factory of the next page.
    botones([] { return std::make_unique<FB9>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FB11>(); });
}

} // namespace quorvel
