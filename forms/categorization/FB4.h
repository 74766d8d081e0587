#pragma once

#include "forms/categorization/ListaB.h"

namespace quorvel {

// B-4, the raw materials and inputs of the establishment, one row of
// BMatPrimas each: names, storage, the monthly quantity with its unit, the
// hazard standard and class, and the physical state.
class FB4 : public ListaB {
    Q_OBJECT
public:
    explicit FB4(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    tallix::TalEdit* cantidad_ = nullptr;
};

} // namespace quorvel
