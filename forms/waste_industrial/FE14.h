#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace quorvel {

class FH;

// Items 1.8 to 1.11 of a residue: the product, the hazard codes (picked in
// FH, never typed), a copy of the residue's categories and the treatment.
class FE14 : public PaginaResiduo {
    Q_OBJECT
public:
    explicit FE14(QWidget* parent = nullptr);

    // A key typed in the hazard box: the picker opens on its text and its
    // answer replaces it.
    void AbrePicker();
    // Tests: the picker as the user would leave it (called on the open FH).
    void FijaAlAbrirPicker(std::function<void(FH&)> accion) { alAbrir_ = std::move(accion); }

    QLineEdit* Text1_0() const { return producto_; }
    QPlainTextEdit* Text1_1() const { return caract_; }
    QLineEdit* Text1_2() const { return categorias_; }
    QPlainTextEdit* Text1_3() const { return trata_; }
    QComboBox* Combo1() const { return combo1_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* producto_ = nullptr;
    QPlainTextEdit* caract_ = nullptr;
    QLineEdit* categorias_ = nullptr;
    QPlainTextEdit* trata_ = nullptr;
    QComboBox* combo1_ = nullptr;
    std::function<void(FH&)> alAbrir_;
};

} // namespace quorvel
