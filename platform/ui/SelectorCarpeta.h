#pragma once

// Drive and folder chooser of the exchange-disk screens: a folder box and a
// button that opens a folder dialog. It starts at the user's home folder, in
// plain sight, and takes a folder typed into the box as well as one chosen in
// the dialog; the screens read only its value and check that folder before
// they write there. The dialog goes through a replaceable hook so tests choose
// the folder without a window; on the virtual test display a dialog nobody
// scripted stops the process instead of waiting.

#include <QLineEdit>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace quorvel::ui {

class SelectorCarpeta : public QWidget {
    Q_OBJECT
public:
    explicit SelectorCarpeta(QWidget* parent = nullptr);

    // The folder as the box shows it: as it was typed, chosen or set (with or
    // without a trailing separator).
    QString Valor() const { return carpeta_->text(); }
    // Sets the folder; Cambio is emitted when the value changes.
    void setValor(const QString& carpeta);

    // The dialog's title; it also names the folder text for assistive tools
    // until a caption names it.
    void setTituloDialogo(const QString& titulo);
    QString tituloDialogo() const { return titulo_; }

    // Opens the folder dialog (what the button does). A chosen folder
    // becomes the value; a cancelled dialog leaves it as it was.
    void eligeCarpeta();

    // The dialog: receives the parent, the title and the current value, and
    // returns the chosen folder or the empty text when cancelled. Returns the
    // previous hook; an empty hook restores the system's folder dialog.
    using Dialogo =
        std::function<QString(QWidget* padre, const QString& titulo, const QString& inicial)>;
    static Dialogo FijaDialogo(Dialogo dialogo);

signals:
    // The folder changed: by the dialog, by setValor, or typed into the box
    // (once the typing ends with Enter or the box is left).
    void Cambio(const QString& carpeta);

private:
    void Avisa();

    QLineEdit* carpeta_;
    QToolButton* boton_;
    QString titulo_;
    QString avisada_; // the value Cambio last told
};

} // namespace quorvel::ui
