#pragma once

#include "forms/general/Selector.h"

namespace quorvel {

// Picker of the activity among those of the rubro A-1 shows. "Correcto"
// writes the chosen code into A-1's activity box and its name into the
// description, and, for rubro 0 (not industrial), into the specific rubro too.
class FActividad : public Selector {
    Q_OBJECT
public:
    explicit FActividad(FA1& a1, QWidget* parent = nullptr);

    QLabel* Label3() const { return label3_; }

protected:
    QString Caption(const Fila& fila, int cuenta) const override;
    void Escribe(const Fila& fila) override;
};

} // namespace quorvel
