#pragma once

#include "forms/general/Selector.h"

namespace quorvel {

// Picker of the general rubro: every row of Rubros by code, standing first on
// `rubro`. "Correcto" chooses the current rubro.
class FRubros : public Selector {
    Q_OBJECT
public:
    explicit FRubros(std::int32_t rubro, QWidget* parent = nullptr);

protected:
    QString Caption(const Fila& fila, int cuenta) const override;
};

} // namespace quorvel
