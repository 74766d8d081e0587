#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quorvel {

// Asks the plant name of a new establishment while A-1 saves without a
// current establishment. It closes only with a name of at least three
// characters, which becomes PlantaActual.
class FPlanta : public QDialog {
    Q_OBJECT
public:
    explicit FPlanta(QWidget* parent = nullptr);

    void Command1_Click();

    QLineEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return command1_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void reject() override {}

private:
    QLineEdit* text1_ = nullptr;
    QPushButton* command1_ = nullptr;
};

} // namespace quorvel
