#pragma once

#include "renewal/LibroOperaciones.h"

namespace quorvel {

// "Libro de Operaciones (Solamente Residuos Tratados)": the period's
// consignments of special residues withdrawn for treatment, each with its
// manifest, transporter, treater and final-disposal registrations.
class FRenChe1 : public LibroOperaciones {
    Q_OBJECT
public:
    explicit FRenChe1(QWidget* parent = nullptr);

    ui::DateBox* DateText1_0() const { return retiro_; }
    // IntText1(0) the manifest, (1) the residue, (2) the kilos, (3) .. (7) the
    // transporter, the treater and its certificate, the final-disposal site
    // and its certificate.
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }

    // The container box is left, or Enter pressed in it, while it is empty.
    void Text1_LostFocus();

protected:
    void LimpiaCampos() override;

private:
    ui::DateBox* retiro_ = nullptr;
    tallix::TalEdit* intText1_[8] = {};
};

} // namespace quorvel
