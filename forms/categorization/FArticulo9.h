#pragma once

#include "pages/PaginaRegistro.h"

#include <QList>

class QCheckBox;

namespace quorvel {

// The technical-information page: the risks of the establishment's wastes
// and the type of its liquid and gaseous effluents, in its one BRiesgos row.
// It edits a row that exists; nothing creates one, and no screen or menu
// opens this page.
class FArticulo9 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FArticulo9(QWidget* parent = nullptr);

    QCheckBox* Check1(int i) const { return check1_[i]; }
    QCheckBox* Check2(int i) const { return check2_[i]; }
    QCheckBox* Check3(int i) const { return check3_[i]; }

protected:
    void LimpiaCampos() override;

private:
    QList<QCheckBox*> check1_;
    QList<QCheckBox*> check2_;
    QList<QCheckBox*> check3_;
};

} // namespace quorvel
