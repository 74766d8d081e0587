#pragma once

#include "pages/PaginaRegistro.h"

class QComboBox;
class QPlainTextEdit;

namespace quorvel {

// B-3, the environmental risk: external noise with its highest level, and the
// generating equipment with its description, in the establishment's row of
// BRiesgoAmb. B-1's first save created that row; without it the program
// ends. Both buttons check and save; the description is stored exactly as
// typed.
class FB3 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FB3(QWidget* parent = nullptr);

    QComboBox* Combo1() const { return combo1_; }
    tallix::TalEdit* IntText1(int i) const { return intText1_[i]; }
    QPlainTextEdit* Text1() const { return text1_; }

private:
    bool ConRuido() const;

    QComboBox* combo1_ = nullptr;
    tallix::TalEdit* intText1_[2] = {};
    QPlainTextEdit* text1_ = nullptr;
};

} // namespace quorvel
