#pragma once

#include "forms/general/Selector.h"

namespace quorvel {

// Picker of the general rubro: every row of Rubros by code. "Correcto" writes
// the chosen code into A-1's rubro box and its name into the description.
class FRubros : public Selector {
    Q_OBJECT
public:
    explicit FRubros(FA1& a1, QWidget* parent = nullptr);

protected:
    QString Caption(const Fila& fila, int cuenta) const override;
    void Escribe(const Fila& fila) override;
};

} // namespace quorvel
