#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

namespace ui {
class ParSiNo;
}

// B-8.2: whether the establishment presents the sworn declaration of
// special-waste generators, stored in its BGenerales row (PresentoRE). Both
// buttons need an answer and save it.
class FB82 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB82(QWidget* parent = nullptr);

    ui::ParSiNo* Check1() const { return check1_; }

private:
    ui::ParSiNo* check1_ = nullptr;
};

} // namespace quorvel
