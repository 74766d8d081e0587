#pragma once

#include "pages/PaginaRegistro.h"

class QCheckBox;
class QLabel;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// E1-1, first page of the N.C.A. of a non-industrial establishment: ER and RU
// fixed at 6 and 1, RI from five risk boxes, DI from staff, power and the
// covered share of the plot; stores them in the row of NCA1. Its first save
// also creates the keys-only row of DatosRe3 (page E1-3), in the same
// transaction.
class FEC1 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FEC1(QWidget* parent = nullptr);

    // Command2(0) "Siguiente >>", Command2(1) "Salir".
    void Command2_Click(int indice) { Command1_Click(indice); }
    QPushButton* Command2(int i) const { return Command1(i); }
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QCheckBox* Check1(int i) const { return check1_[i]; }
    QLabel* Label2(int i) const { return label2_[i]; }

    // What leaving box i recomputes.
    void IntText1_LostFocus(int i);

protected:
    void LimpiaCampos() override;
    bool Cargado() override;
    bool AntesDeGrabar() override;

private:
    void CuentaRiesgos();

    tallix::TalEdit* intText1_[7] = {};
    QCheckBox* check1_[5] = {};
    QLabel* label2_[10] = {};
    db::Value preexistente_, codRubro_, codActividad_;
};

} // namespace quorvel
