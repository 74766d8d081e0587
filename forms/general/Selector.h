#pragma once

// The rubro and activity pickers: a record navigator over a list of codes and
// names, a large label showing the name of the current row, and "Correcto" /
// "Cancelar". Each picker reads its rows when it is created and positions the
// navigator on the code it is given; "Correcto" keeps the current row as the
// choice (Elegida), which the caller puts into its own boxes.

#include <QDialog>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvel {

// The record navigator: first, previous, next and last, with a caption in
// its middle that its picker writes.
class Navegador : public QWidget {
    Q_OBJECT
public:
    explicit Navegador(QWidget* parent = nullptr);

    int RecordCount() const { return cuenta_; }
    // The current row, or -1 when there is none (an empty list).
    int Posicion() const { return posicion_; }
    QString Caption() const;
    void setCaption(const QString& texto);

    void setCuenta(int cuenta);
    void MoveFirst() { mueveA(0); }
    void MovePrevious() { mueveA(posicion_ - 1); }
    void MoveNext() { mueveA(posicion_ + 1); }
    void MoveLast() { mueveA(cuenta_ - 1); }

    // The keys move the current row while `w` has the focus, as the buttons
    // do (their buttons take no focus): the arrows one row, Page Up and Page
    // Down a page of rows, Home and End to the ends.
    void atiendeTeclas(QWidget* w);

signals:
    // The current row changed.
    void Reposition();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mueveA(int fila);

    int cuenta_ = 0;
    int posicion_ = -1;
    QLabel* caption_ = nullptr;
};

class Selector : public QDialog {
    Q_OBJECT
public:
    struct Fila {
        std::int32_t codigo = 0;
        QString nombre;
    };

    void Command1_Click(int indice);

    Navegador* Data1() const { return data1_; }
    QLabel* Label2() const { return label2_; }
    QPushButton* Command1(int indice) const { return command1_[indice]; }
    // The row the navigator stands on, or nullptr when the list is empty.
    const Fila* FilaActual() const;
    // The row chosen with "Correcto"; none after "Cancelar" or on an empty list.
    const std::optional<Fila>& Elegida() const { return elegida_; }

protected:
    Selector(const QString& objectName, const QString& encabezado, QWidget* parent);

    // Loads the rows and stands on the row of `codigo` (the first row when
    // none has it).
    void Llena(QList<Fila> filas, std::int32_t codigo);
    // The navigator's caption for the current row.
    virtual QString Caption(const Fila& fila, int cuenta) const = 0;

    QLabel* label3_ = nullptr;

private:
    void Actualiza();

    QList<Fila> filas_;
    std::optional<Fila> elegida_;
    Navegador* data1_ = nullptr;
    QLabel* label2_ = nullptr;
    QPushButton* command1_[2] = {nullptr, nullptr};
};

} // namespace quorvel
