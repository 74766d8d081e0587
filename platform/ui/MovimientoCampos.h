#pragma once

// Field moves of a screen: Enter leads to the next field and Esc to the
// previous one, in the order the screen gives. A key that a field handles
// this way is consumed (it never reaches the field nor the dialog) whether or
// not the focus moves; keys a field does not handle pass on untouched.
//
//     MovimientoCampos mov(this);
//     mov.orden({MaskEdBox1, Text1_0, IntText1_1, Text1_1});  // Enter/Esc along the list
//     mov.alEsc(Text1_0, [this]() -> QWidget* {               // a check instead of a move
//         if (Text1_0->text().trimmed().isEmpty()) {
//             MuestraAviso("LA RAZON SOCIAL NO PUEDE SER NULA.");
//             return nullptr;                                  // stay
//         }
//         return MaskEdBox1;
//     });
//
// Fields whose keys go to an inner widget (a focus proxy, as in the number
// box) are followed through it.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace quorvel::ui {

class MovimientoCampos : public QObject {
    Q_OBJECT
public:
    // Where a key leads: a widget to focus, or nullptr to stay (the key is
    // consumed all the same). Called when the key is pressed, so it may test
    // the screen's state or show a message.
    using Destino = std::function<QWidget*()>;

    explicit MovimientoCampos(QObject* parent = nullptr);

    // Enter in each field leads to the next one and Esc to the previous one;
    // Esc in the first field is consumed without a move, Enter in the last
    // is not handled. Multi-line fields (QPlainTextEdit, QTextEdit) keep
    // Enter as a line break: only their Esc is handled.
    void orden(const QList<QWidget*>& campos);

    // Enter / Esc in campo leads to destino (nullptr: consumed, no move).
    // Replaces what orden() or an earlier call set for that key.
    void alEnter(QWidget* campo, QWidget* destino);
    void alEnter(QWidget* campo, Destino destino);
    void alEsc(QWidget* campo, QWidget* destino);
    void alEsc(QWidget* campo, Destino destino);
    // Stops handling a key of a field (it then passes on untouched).
    void quitaEnter(QWidget* campo);
    void quitaEsc(QWidget* campo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Reglas {
        Destino enter;
        Destino esc;
    };
    void vigila(QWidget* campo);
    QWidget* campoDe(QObject* watched) const;

    QHash<QWidget*, Reglas> reglas_;
    QHash<QObject*, QWidget*> receptores_; // widget receiving the keys -> field
};

// Every character typed into the field is turned into its upper-case form
// (Spanish letters included: ñ -> Ñ, á -> Á), whether it comes as a key
// press or composed by the input method (dead keys). Works on QLineEdit,
// QPlainTextEdit and QTextEdit (and on any widget taking key events); on a
// text box, text pasted or dropped into it is upper-cased too, taken as
// typed (TomaComoTecleado). Text the program writes is left as it is.
void ConvierteAMayusculas(QWidget* campo);

// Text that reaches a text box (QLineEdit, QPlainTextEdit) without being
// typed key by key - pasted with the keys, the box's menu or the middle
// button, dropped, or composed by an input method - goes in as typed text:
// a single-line box takes a line break or a tab as a blank and no control
// character, a box that upper-cases typed characters upper-cases it, and a
// box with a length limit takes what fits, cut between two characters,
// never inside one (an emoji, a letter with its accent). The limit counts
// UTF-16 units, as QLineEdit's maximum length and the database layer's
// TEXT(n) check do. Calling it again changes nothing.
void TomaComoTecleado(QWidget* campo);
// Whether the box takes pasted text as typed.
bool TomaComoTecleadoPuesto(const QWidget* campo);

// The longest head of `texto` of at most `largo` UTF-16 units that ends
// between two characters.
QString CortaEnCaracter(const QString& texto, int largo);

} // namespace quorvel::ui
