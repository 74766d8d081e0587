#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"
#include "pages/EditorRenglones.h"

class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class DateBox;
class ParSiNo;
} // namespace ui

// The uses of a residue of form E1 as input of another process: one Insumos
// row per destination, with the authorisation, the company and the kilos.
class FEC24 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FEC24(QWidget* parent = nullptr);

    QLabel* Label3(int i) const { return i == 0 ? encabezado_.numero : encabezado_.detalle; }

protected:
    void LimpiaCampos() override;

private:
    EncabezadoResiduo encabezado_;
    ui::ParSiNo* insumo_ = nullptr; // Check1(1) "SI" / Check1(0) "NO"
    ui::DateBox* fecha_ = nullptr;
};

} // namespace quorvel
