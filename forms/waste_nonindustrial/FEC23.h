#pragma once

#include "forms/waste_nonindustrial/PaginaResiduoE1.h"

#include <QList>

class QCheckBox;
class QComboBox;

namespace quorvel {

// Storage and treatment of a residue of form E1: the temporary storage
// (kept in its DatosRE1 row) and who treats it, how, where and how much
// (kept in its DatosRE2 row).
class FEC23 : public PaginaResiduoE1 {
    Q_OBJECT
public:
    explicit FEC23(QWidget* parent = nullptr);

    // The five technologies, in the order of their boxes.
    static const QStringList& Tecnologias();

protected:
    void LimpiaCampos() override;

private:
    QList<QCheckBox*> check3_;    // the technology boxes
    QComboBox* combo1_ = nullptr; // hidden: the chosen technology
};

} // namespace quorvel
