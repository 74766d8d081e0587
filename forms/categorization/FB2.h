#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

// B-2, the personnel: the head count split into administrative staff and
// operators, and the operators by shift and sex, in the establishment's row
// of BPersonal. B-1's first save created that row; without it the program
// ends. Both buttons check and save.
class FB2 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB2(QWidget* parent = nullptr);

    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }

private:
    tallix::TalEdit* intText1_[9] = {};
};

} // namespace quorvel
