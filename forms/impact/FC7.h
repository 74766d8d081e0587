#pragma once

// C-7, the environmental monitoring plan: for each of eight resources (rows
// of CPlan, CodigoRec 1 to 8) the parameters to monitor, the specific
// parameters and the measuring frequency. "Siguiente >>" writes all eight
// rows in one transaction, adding any that is missing.

#include "pages/PaginaRegistro.h"

class QPlainTextEdit;

namespace quorvel {

class FC7 : public PaginaRegistro {
    Q_OBJECT
public:
    FC7();
    QPlainTextEdit* Text1(int i) const { return cajas_[0][i]; }
    QPlainTextEdit* Text2(int i) const { return cajas_[1][i]; }
    QPlainTextEdit* Text3(int i) const { return cajas_[2][i]; }

protected:
    bool Cargado() override;

private:
    QPlainTextEdit* cajas_[3][8] = {};
};

} // namespace quorvel
