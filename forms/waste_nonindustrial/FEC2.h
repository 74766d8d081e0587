#pragma once

#include "platform/ui/Cadena.h"

namespace quorvel {

// Form E1 screen, still to be filled in.
class FEC2 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FEC2(QWidget* parent = nullptr);
};

} // namespace quorvel
