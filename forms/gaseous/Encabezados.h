#pragma once

#include <QString>

class QWidget;

namespace quorvel {

// The blue header of the child lists of an equipment or a duct: the parent's
// number (and, for an equipment, its identification and description), read
// when the list loads. A parent row that is missing ends the program with
// `mensaje`; false then.
bool EncabezadoEquipo(QWidget* pantalla, const QString& mensaje);
bool EncabezadoConducto(QWidget* pantalla);
bool EncabezadoDifusa(QWidget* pantalla);

// The header's controls: captions Label3_n and values Label2_n, at `y`.
void ColocaEncabezadoEquipo(QWidget* pantalla, int y);
void ColocaEncabezadoConducto(QWidget* pantalla, int y);

} // namespace quorvel
