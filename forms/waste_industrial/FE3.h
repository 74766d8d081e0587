#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// E-3: permanent and temporary deposits of residues.
class FE3 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FE3(QWidget* parent = nullptr);
};

} // namespace quorvel
