#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace quorvel {

// The hazard picker: one box per hazard code, the description of the code
// last clicked, "Correcto" and "Cancelar". It opens on CaractHActual and, on
// "Correcto", leaves there the ticked codes joined by " - " in box order.
class FH : public QDialog {
    Q_OBJECT
public:
    explicit FH(QWidget* parent = nullptr);

    // The fourteen codes, in box order.
    static const QStringList& Codigos();
    // The hazard text of the ticked codes, in box order.
    static QString Compone(const QStringList& codigos);
    // The codes a hazard text names that are box captions, in text order.
    static QStringList Lee(const QString& texto);

    // Opening: the ticks from CaractHActual.
    void Carga();
    void Check1_Click(int indice);
    void Command1_Click(int indice);

    QCheckBox* Check1(int indice) const { return check1_[indice]; }
    QPlainTextEdit* Text1() const { return text1_; }

private:
    void MuestraDetalle(int indice);

    QList<QCheckBox*> check1_;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* command1_[2] = {nullptr, nullptr};
};

} // namespace quorvel
