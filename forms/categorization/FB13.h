#pragma once

#include "pages/PaginaRegistro.h"

class QLineEdit;

namespace quorvel {

namespace ui {
class ParSiNo;
}

// B-13, the responsible professional: the establishment's optional
// BProfesional row. The page adds it on the first save that has a surname;
// left with no row and no surname it writes nothing and checks nothing.
class FB13 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB13(QWidget* parent = nullptr);

    // Check1 .. Check6.
    ui::ParSiNo* Check(int n) const { return check_[n - 1]; }
    QLineEdit* Text1(int i) const { return text1_[i]; }

protected:
    Resultado Graba() override;

private:
    ui::ParSiNo* check_[6] = {};
    QLineEdit* text1_[16] = {};
};

} // namespace quorvel
