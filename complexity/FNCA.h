#pragma once

#include "complexity/CalculaNCA.h"
#include "platform/ui/Cadena.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace quorvel {

// "CALCULO N.C.A.": computes the industrial N.C.A. of the current
// establishment once per opening, shows its terms, stores its NCA row and then
// requests the sheet "PlanillaNCA" as often as asked.
class FNCA : public ui::PantallaCadena {
    Q_OBJECT
public:
    explicit FNCA(QWidget* parent = nullptr);

    // Command1(0) "Calcular" / "Imprimir", Command1(1) "Salir".
    void Command1_Click(int indice);

    QPushButton* Command1(int i) const { return command1_[i]; }
    QRadioButton* Option1(int i) const { return option1_[i]; }
    QLabel* Label3(int i) const { return label3_[i]; }
    QLabel* Lbl(int i) const { return lbl_[i]; }
    QListWidget* List1() const { return list1_; }
    QListWidget* List2() const { return list2_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Calcula();
    void Imprime();
    void Graba(const ResultadoNCA& r);

    QPushButton* command1_[2] = {};
    QRadioButton* option1_[2] = {};
    QLabel* label3_[6] = {};
    QLabel* lbl_[11] = {};
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QComboBox* combo1_ = nullptr;
    bool calculado_ = false;
};

} // namespace quorvel
