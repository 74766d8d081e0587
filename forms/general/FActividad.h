#pragma once

#include "forms/general/Selector.h"

namespace quorvel {

// Picker of the activity among those of `rubro`, standing first on
// `actividad`, with the rubro's name as its heading. "Correcto" chooses the
// current activity.
class FActividad : public Selector {
    Q_OBJECT
public:
    FActividad(std::int32_t rubro, std::int32_t actividad, QWidget* parent = nullptr);

    QLabel* Label3() const { return label3_; }

protected:
    QString Caption(const Fila& fila, int cuenta) const override;
};

} // namespace quorvel
