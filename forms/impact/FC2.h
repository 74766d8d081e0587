#pragma once

// C-2, the physical environment: nineteen fixed lines, each a row of
// CMedioFisico (CodigoFisico 1 to 19) with its pre-existing and its ad hoc
// information; line 18 answers with a yes/no pair. Enter runs along all the
// boxes, left then right, and back to the first; Esc moves back.

#include "pages/PaginaRegistro.h"

class QLineEdit;

namespace quorvel {

namespace ui {
class ParSiNo;
}

class FC2 : public PaginaRegistro {
    Q_OBJECT
public:
    FC2();

    QLineEdit* Text1(int i) const { return text1_[i]; }
    QLineEdit* Text2(int i) const { return text2_[i]; }
    ui::ParSiNo* Check1() const { return check1_; }

private:
    QLineEdit* text1_[18] = {};
    QLineEdit* text2_[19] = {};
    ui::ParSiNo* check1_ = nullptr;
};

} // namespace quorvel
