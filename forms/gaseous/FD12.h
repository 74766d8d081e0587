#pragma once

#include "pages/EditorRenglones.h"

class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// D-1: the fuels of the current equipment (EquipoActual), each with its share;
// the list cannot be left until the shares add up to exactly 100 or there is
// no fuel.
class FD12 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD12(QWidget* parent = nullptr);

private:
    bool SumaCompleta();

    QLineEdit* combustible_ = nullptr;
    tallix::TalEdit* porcentaje_ = nullptr;
};

// D-1: the raw materials of the current equipment; "Siguiente >>" leads back
// to the equipment list.
class FD13 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD13(QWidget* parent = nullptr);

private:
    QLineEdit* materia_ = nullptr;
};

} // namespace quorvel
