#pragma once

#include "platform/ui/Cadena.h"

namespace quorvel {

// Form E1 screen, still to be filled in.
class FEC3 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FEC3(QWidget* parent = nullptr);
};

} // namespace quorvel
