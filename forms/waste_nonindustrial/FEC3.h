#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

// E1-3, the last page of form E1: the establishment's handling, contingency
// and monitoring descriptions, the responsible professional and the holder,
// in its DatosRe3 row (added by the save when missing). Both buttons check
// and save: "<< Anterior" then shows the residue list again, "Terminar" ends
// the form.
class FEC3 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FEC3(QWidget* parent = nullptr);

    // Text1(0) .. Text1(4) the descriptions, Text1(5) the professional,
    // Text1(6) the holder, Text1(7) the holder's position.
    QWidget* Text1(int i) const { return text1_[i]; }
    // IntText1(0) the registration number, IntText1(1) the DNI.
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }

private:
    QWidget* text1_[8] = {};
    tallix::TalEdit* intText1_[2] = {nullptr, nullptr};
};

} // namespace quorvel
