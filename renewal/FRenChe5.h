#pragma once

#include "platform/ui/Cadena.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {

// The declaration of changes: whether anything changed against last year's
// declaration, the file number and last year's certificate number, written
// into the period's Calculo row.
class FRenChe5 : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FRenChe5(QWidget* parent = nullptr);

    bool Carga() override;
    // A click on either box of the pair.
    void Check1_Click(int index);
    // "Salir" (0) and "Siguiente >>" (1).
    void Command1_Click(int index);

    QLabel* Label3_0 = nullptr;
    QCheckBox* Check1[2] = {};
    QLabel* Label1[4] = {};
    QLineEdit* Text1[2] = {};
    QPushButton* Command1[2] = {};

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Marca(int index);
};

} // namespace quorvel
