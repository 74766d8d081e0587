#pragma once

// C-4, the environmental risk indicators: twelve yes/no questions and the
// free text "Otros:" in the establishment's row of CIndRiesgoAmb.

#include "forms/impact/PaginaPreguntas.h"

class QLineEdit;

namespace quorvel {

class FC4 : public PaginaPreguntas {
    Q_OBJECT
public:
    FC4();
    QLineEdit* Text1() const { return text1_; }

private:
    QLineEdit* text1_ = nullptr;
};

} // namespace quorvel
