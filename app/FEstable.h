#pragma once

#include "pages/EditorRenglones.h"

class QLineEdit;

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class MaskEdBox;
}

// The establishment file: adds, changes and deletes the rows of
// Establecimiento; saving also renames the plant in form A and the company,
// and deleting one also deletes its rows in every declaration table of the six
// databases (BorraEstablecimiento).
class FEstable : public EditorRenglones {
    Q_OBJECT
public:
    explicit FEstable(QWidget* parent = nullptr);

    // Field checks run when the field is left.
    void MaskEdBox1_LostFocus();
    void IntText1_1_LostFocus();

    ui::MaskEdBox* MaskEdBox1() const { return cuit_; }
    QLineEdit* Text1_0() const { return razonSocial_; }
    QLineEdit* Text1_1() const { return planta_; }
    tallix::TalEdit* IntText1_0() const { return numero_; }
    tallix::TalEdit* IntText1_1() const { return industria_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool IndustriaValida() const;

    ui::MaskEdBox* cuit_ = nullptr;
    QLineEdit* razonSocial_ = nullptr;
    QLineEdit* planta_ = nullptr;
    tallix::TalEdit* numero_ = nullptr;
    tallix::TalEdit* industria_ = nullptr;
};

} // namespace quorvel
