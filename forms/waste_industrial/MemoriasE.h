#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

// The establishment's row of a memo table of form E (Transporte, Depositos,
// Memoria) opened into RsTrabajo; the number of rows.
PaginaRegistro::Tabla TablaMemoriaE(const QString& tabla);

} // namespace quorvel
