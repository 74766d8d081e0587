#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// B-10, contingency and internal emergency plans: one free text of the establishment (BPlanes),
// edited only: its row comes with the first save of B-1.
class FB10 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FB10(QWidget* parent = nullptr);
};

} // namespace quorvel
