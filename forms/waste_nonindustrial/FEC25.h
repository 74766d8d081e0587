#pragma once

#include "platform/ui/Cadena.h"

namespace quorvel {

// Form E1 screen, still to be filled in.
class FEC25 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FEC25(QWidget* parent = nullptr);
};

} // namespace quorvel
