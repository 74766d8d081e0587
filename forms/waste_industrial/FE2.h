#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// E-2: transport, handling and storage of the residues inside the establishment.
class FE2 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FE2(QWidget* parent = nullptr);
};

} // namespace quorvel
