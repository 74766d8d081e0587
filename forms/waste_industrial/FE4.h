#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// E-4: technical description of processes; "Terminar" ends form E.
class FE4 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FE4(QWidget* parent = nullptr);
};

} // namespace quorvel
