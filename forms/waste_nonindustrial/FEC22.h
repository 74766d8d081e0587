#pragma once

#include "forms/waste_industrial/FE12.h"

namespace quorvel {

// E1-2 Datos de los Constituyentes: the constituents of the form E1 residue
// IdResiduoActual. The constituent list of form E with the technique by which
// each concentration was obtained ("Teórica" / "Analítica", stored in
// TipoConc); its gate reads the residue's kilos from DatosRE1 and leads on to
// the residue's storage and treatment (FEC23), "<< Anterior" back to the
// residue list (FEC2).
class FEC22 : public FE12 {
    Q_OBJECT
public:
    explicit FEC22(QWidget* parent = nullptr);

    QComboBox* Combo3() const { return combo3_; }

private:
    QComboBox* combo3_ = nullptr;
};

} // namespace quorvel
