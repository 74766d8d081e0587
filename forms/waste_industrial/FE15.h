#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"

namespace quorvel {

// Items 1.12 and 1.13 of a residue: handling, monitoring and the five
// measures that minimise its generation.
class FE15 : public PaginaResiduo {
    Q_OBJECT
public:
    explicit FE15(QWidget* parent = nullptr);

protected:
    void LimpiaCampos() override;
};

} // namespace quorvel
