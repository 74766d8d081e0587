#pragma once

#include "renewal/LibroOperaciones.h"

class QComboBox;

namespace quorvel {

// "Residuos Generados (NO Tratados ó Utilizado como Insumo de otro Proceso)":
// the period's special residues generated and not treated, or handed on as
// input of another process (the rows of the operations book without a
// withdrawal date).
class FRenChe2 : public LibroOperaciones {
    Q_OBJECT
public:
    explicit FRenChe2(QWidget* parent = nullptr);

    QLabel* LabelTitulo(int i) const { return labelTitulo_[i]; }
    QComboBox* Combo1() const { return combo1_; }
    QLabel* Label1_4() const { return label1_4_; }

    // An answer chosen in "¿ Utilizado como Insumo de Otro Proceso ?": the
    // caption of the text box follows it.
    void Combo1_Click();

private:
    bool Insumo() const;

    QLabel* labelTitulo_[2] = {};
    QComboBox* combo1_ = nullptr;
    QLabel* label1_4_ = nullptr;
};

} // namespace quorvel
