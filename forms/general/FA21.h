#pragma once

#include "forms/general/PaginaDomicilio.h"

class QLineEdit;

namespace quorvel {

// A-2, the legal address. It belongs to the company, not to the plant: the one
// row of Empresas under the CUIT that A-1 saved, shared by every establishment
// of the company. "Terminar" creates the row when the company has none yet and
// rewrites the company name that A-1 saved.
class FA21 : public PaginaDomicilio {
    Q_OBJECT
public:
    explicit FA21(QWidget* parent = nullptr);

    QLineEdit* Text1(int i) const { return text1_[i]; }

protected:
    bool Cargado() override;

private:
    QLineEdit* text1_[17] = {};
};

} // namespace quorvel
