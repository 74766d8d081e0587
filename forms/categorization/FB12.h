#pragma once

#include "pages/PaginaRegistro.h"

class QLineEdit;

namespace quorvel {

namespace ui {
class ParSiNo;
}

// B-12, drawings and attachments: for seven items whether the company
// attaches it and in which file or sheet, and other drawings; the
// establishment's one BPlanos row (made by the first save of B-1), edited
// only. Texts are stored exactly as typed.
class FB12 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB12(QWidget* parent = nullptr);

    // Check1 .. Check7, in screen order.
    ui::ParSiNo* Check(int n) const { return check_[n - 1]; }
    QLineEdit* Text1(int i) const { return text1_[i]; }

private:
    ui::ParSiNo* check_[7] = {};
    QLineEdit* text1_[8] = {};
};

} // namespace quorvel
