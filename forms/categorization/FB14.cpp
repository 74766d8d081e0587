/*
 * Opens B-14, the notes page over BNotas, read into M().RsTrabajo. It leads back to B-13, and its
 * last button is captioned "Terminar".
 */
#include "forms/categorization/FB14.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB13.h"

namespace quorvel {

FB14::FB14(QWidget* parent)
    : PaginaDetalle(QStringLiteral("B-14 Notas"),
                    {.abre = &AbreBNotas,
                     .registro = &M().RsTrabajo,
                     .mensaje = QStringLiteral("ERROR LECTURA NOTAS")},
                    Modo::SoloEdicion, 11700, 8000, parent) {
    setObjectName(QStringLiteral("FB14"));
    // The empty factory means "Terminar" opens no further page.
    botones([] { return std::make_unique<FB13>(); }, QStringLiteral("Terminar"), {});
}

} // namespace quorvel
