#pragma once

#include "pages/PaginaRegistro.h"

class QPlainTextEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class ParSiNo;
}

// B-9, liquid effluents: the establishment's one BLiquidos row (made by the
// first save of B-1), edited only. The row is read at load and read again by
// each button; the heavy-metals answer is the page's only check.
class FB9 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB9(QWidget* parent = nullptr);

    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QPlainTextEdit* Text1(int i) const { return text1_[i]; }
    ui::ParSiNo* Check1() const { return check1_; }

private:
    tallix::TalEdit* intText1_[10] = {};
    QPlainTextEdit* text1_[2] = {};
    ui::ParSiNo* check1_ = nullptr;
};

} // namespace quorvel
