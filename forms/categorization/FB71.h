#pragma once

#include "pages/EditorRenglones.h"

class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// B-7.2, the auxiliary services: the rows of BProcesos of sub-list "S", each
// with the equipment involved, the operating conditions and the fuel. The
// production processes of B-7.1 (sub-list "P") are never listed here and
// never take numbers from this list. Leaving saves nothing.
class FB71 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FB71(QWidget* parent = nullptr);

    QLineEdit* Text1(int i) const { return text1_[i]; }
    tallix::TalEdit* IntText1() const { return cantidad_; }

private:
    QLineEdit* text1_[7] = {};
    tallix::TalEdit* cantidad_ = nullptr;
};

} // namespace quorvel
