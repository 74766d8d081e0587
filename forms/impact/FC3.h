#pragma once

// C-3, the biological environment: five free texts in the establishment's
// row of CMedioBiologico, which the form's first page created.

#include "pages/PaginaRegistro.h"

class QPlainTextEdit;

namespace quorvel {

class FC3 : public PaginaRegistro {
    Q_OBJECT
public:
    FC3();
    QPlainTextEdit* Text1(int i) const { return text1_[i]; }

private:
    QPlainTextEdit* text1_[5] = {};
};

} // namespace quorvel
