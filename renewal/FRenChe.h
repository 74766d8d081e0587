#pragma once

#include "platform/ui/Cadena.h"

class QLabel;
class QPushButton;

namespace tallix {
class TalEdit;
}

namespace quorvel {

// The renewal's period screen: the year of operations, 1997 to 2049, becomes
// PeriodoActual and the operations book follows.
class FRenChe : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FRenChe(QWidget* parent = nullptr);

    // The year box gets the focus: it shows "2000".
    void IntText1_0_GotFocus();
    // Enter in the year box.
    void IntText1_0_Enter();
    // "Ingreso de Movimientos" (0) and "Salir" (1).
    void Command1_Click(int index);

    QLabel* LabelTitulo = nullptr;
    QLabel* Label1_0 = nullptr;
    tallix::TalEdit* IntText1_0 = nullptr;
    QPushButton* Command1_0 = nullptr;
    QPushButton* Command1_1 = nullptr;

private:
    qint64 Anio() const;
};

} // namespace quorvel
