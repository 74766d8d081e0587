#pragma once

// A set of codes entered into one text field by ticking rows of a check-box
// list. The text box is never typed into: receiving the focus opens the list
// over the edit area with the ticks read from the text; leaving the list
// writes the codes of the ticked rows back into the box. The box's text, not
// the ticks, is what the screen checks and stores.
//
// The waste-category instance (residue lists of forms E and E1): rows are
// the categories in `Nume` order, the code of the row at position i is "Y"
// and i, codes are joined by " - " (Y1 - Y8 - Y12).
//
//     lista_ = new ListaMarcable(Text1_0, LV2, Text1_1, this);
//     lista_->CargaCategorias();             // at the screen's load
//     lista_->cierra();                      // whenever another field takes the focus

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QRect;
class QWidget;

namespace quorvel {

namespace ui {
class ListaVista;
}

class ListaMarcable : public QObject {
    Q_OBJECT
public:
    // `texto` the box, `lista` the check-box list (hidden), `siguiente` the
    // field Enter or Esc in the list moves to.
    ListaMarcable(QLineEdit* texto, ui::ListaVista* lista, QWidget* siguiente,
                  QObject* parent = nullptr);

    // The categories, one row each in `Nume` order: code, hidden `Nume`,
    // description. Throws db::DbError.
    void CargaCategorias();
    // The residue list's load: the list closed and filled with the
    // categories; false (after the message) when they cannot be read.
    bool CargaAlAbrir();
    // The list LV2 of a residue list, with the columns of the categories,
    // placed over the edit area of `pantalla` (twips).
    static ui::ListaVista* ListaCategorias(QWidget* pantalla, const QRect& lugarTwips);

    // Ticks to text.
    void ArmaText1();
    // Text to ticks.
    void ArmaLV2();

    // Opens the list on the box's text and gives it the focus. Tab and
    // Shift+Tab leave it as they would leave the box.
    void abre();
    // Hides the list (the text stays as the last leaving made it); closing
    // an open list runs the step of alSalir.
    void cierra();
    bool abierta() const;

    // A step run when the list takes the focus and when it is left by Enter
    // or Esc or closed (form E1 hides and shows its number boxes there).
    void alAbrir(std::function<void()> paso) { alAbrir_ = std::move(paso); }
    void alSalir(std::function<void()> paso) { alSalir_ = std::move(paso); }

    // The text of ticked positions (1-based, in list order): "Y1 - Y8".
    static QString Compone(const QList<int>& posiciones);
    // The positions a text names: each upper-case "Y" followed by a number of
    // at most two digits (blanks around it ignored); reading stops at a "Y"
    // that is not followed by a number.
    static QList<int> Lee(const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* texto_;
    ui::ListaVista* lista_;
    QWidget* siguiente_;
    std::function<void()> alAbrir_;
    std::function<void()> alSalir_;
};

} // namespace quorvel
