#pragma once

#include "forms/waste_nonindustrial/PaginaResiduoE1.h"

#include <QList>

class QCheckBox;

namespace quorvel {

// Final disposal of a residue of form E1, the product whose making generates
// it and the measures that minimise it; all of it in the residue's DatosRE2
// row. Both buttons check and save.
class FEC25 : public PaginaResiduoE1 {
    Q_OBJECT
public:
    explicit FEC25(QWidget* parent = nullptr);

protected:
    void LimpiaCampos() override;

private:
    QList<QCheckBox*> check1_; // the disposal boxes
};

} // namespace quorvel
