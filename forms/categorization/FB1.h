#pragma once

#include "pages/PaginaRegistro.h"

class QCheckBox;

namespace quorvel {

// B-1, the general data of form B: the site's surfaces, the installed power,
// the areas and the zoning, in the establishment's row of BGenerales. A new
// establishment starts on "1.4.1 Residencial Exclusiva".
//
// "Siguiente >>" checks and saves, and on the first save also creates the
// starting rows of form B's other one-row tables, all in one transaction;
// "Salir" leaves without saving.
class FB1 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB1(QWidget* parent = nullptr);

    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QCheckBox* Check1(int i) const { return check1_[i]; }

protected:
    void LimpiaCampos() override;

private:
    tallix::TalEdit* intText1_[7] = {};
    QCheckBox* check1_[6] = {};
};

} // namespace quorvel
