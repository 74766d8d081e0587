#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

namespace ui {
class DateBox;
class ParSiNo;
} // namespace ui

// D-4 planned capacity changes and D-5 abnormal conditions: one text per
// establishment, the row added by the first save.
class FD4 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FD4(QWidget* parent = nullptr);
};

class FD5 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FD5(QWidget* parent = nullptr);
};

// D-6 monitoring plan, the last page of the form: "Terminar" saves and ends it.
class FD6 : public PaginaRegistro {
    Q_OBJECT
public:
    explicit FD6(QWidget* parent = nullptr);

    ui::ParSiNo* Check1() const { return par_; }
    ui::DateBox* DateText1(int i) const { return fechas_[i]; }

protected:
    void LimpiaCampos() override;

private:
    ui::ParSiNo* par_ = nullptr;
    ui::DateBox* fechas_[2] = {};
};

} // namespace quorvel
