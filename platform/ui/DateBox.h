#pragma once

// Date entry "dd/mm/yyyy": a masked box "##/##/####" whose empty places are
// blanks, so an empty box reads "  /  /    " ("/  /" once trimmed), as the
// screens test it. Any mix of typed digits is allowed while typing; whether
// the text is a real date is asked with valida() / Dias().

#include "platform/ui/MaskEdBox.h"

#include <QDate>

#include <optional>

namespace quorvel::ui {

class DateBox : public MaskEdBox {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The text of an empty box, and the same trimmed.
    static QString TextoVacio();          // "  /  /    "
    static QString TextoVacioRecortado(); // "/  /"

    // No digit typed: the text, trimmed, is "/  /".
    bool vacia() const;
    // All ten characters typed and a real calendar day.
    bool valida() const;
    // The date of the text, or nullopt when vacia() or not valida().
    std::optional<QDate> Fecha() const;
    std::optional<double> Dias() const;

    // Shows the date as "dd/mm/yyyy".
    void setFecha(const QDate& fecha);
    void setDias(double dias);
    // Empty box for no value and for the zero date 30/12/1899 (day 0), which
    // the tables use for "no date"; otherwise the date.
    void setDiasOVacia(std::optional<double> dias);
    // Empties the box.
    void limpia();

    // setText() takes "dd/mm/yyyy"; "", " " and any blank text empty the box.
};

} // namespace quorvel::ui
