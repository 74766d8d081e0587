#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// B-14, notes, the last page of form B (BNotas), edited only; "Terminar" saves and ends the form.
class FB14 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FB14(QWidget* parent = nullptr);
};

} // namespace quorvel
