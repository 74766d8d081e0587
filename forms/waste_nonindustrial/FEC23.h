#pragma once

#include "platform/ui/Cadena.h"

namespace quorvel {

// Form E1 screen, still to be filled in.
class FEC23 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FEC23(QWidget* parent = nullptr);
};

} // namespace quorvel
