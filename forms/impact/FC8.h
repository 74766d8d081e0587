#pragma once

// C-8, the environmental management manual, the form's last page: eleven
// yes/no questions in the establishment's row of CManual. "Terminar" saves
// and returns to the main window.

#include "forms/impact/PaginaPreguntas.h"

namespace quorvel {

class FC8 : public PaginaPreguntas {
    Q_OBJECT
public:
    FC8();
};

} // namespace quorvel
