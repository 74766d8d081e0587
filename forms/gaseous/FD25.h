#pragma once

#include "pages/EditorRenglones.h"

namespace tallix {
class TalEdit;
}

namespace quorvel {

namespace ui {
class DateBox;
}

// D-2: the pollutants emitted by the current duct (ConductoActual), with
// their concentrations, mass flow, date of measurement and mean, minimum and
// maximum values. "Siguiente >>" returns to the duct list.
class FD25 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD25(QWidget* parent = nullptr);

    ui::DateBox* DateText1() const { return fecha_; }

protected:
    // A new row starts with today's date.
    void LimpiaCampos() override;

private:
    ui::DateBox* fecha_ = nullptr;
    tallix::TalEdit* concAtm_ = nullptr;
    tallix::TalEdit* medio_ = nullptr;
    tallix::TalEdit* minimo_ = nullptr;
    tallix::TalEdit* maximo_ = nullptr;
};

} // namespace quorvel
