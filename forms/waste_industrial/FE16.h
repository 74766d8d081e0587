#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"

namespace quorvel {

// Items 1.14 and 1.15 of a residue: precautions and the monitoring plan.
// "Terminar" saves and returns to the residue list.
class FE16 : public PaginaResiduo {
    Q_OBJECT
public:
    explicit FE16(QWidget* parent = nullptr);
};

} // namespace quorvel
