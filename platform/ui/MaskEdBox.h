#pragma once

// Masked edit box: a one-line box whose mask fixes which places take a digit
// ("#") and which hold a literal ("-", "/", ...). Places not typed yet show
// the prompt character ("_" unless changed). Typing overwrites the place at
// the caret and skips literals; only digits go into "#" places. With the
// empty mask the box is a plain text box.
//
// The empty-and-re-mask idiom of the screens works as written:
//     box->setMask(""); box->setText(""); box->setMask("##-########/#");

#include <QLineEdit>
#include <QString>

namespace quorvel::ui {

class MaskEdBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskEdBox(QWidget* parent = nullptr);
    MaskEdBox(const QString& mask, QWidget* parent = nullptr);

    // "" removes the mask and keeps the text as shown; a mask empties the box
    // down to its literals and prompt characters.
    void setMask(const QString& mask);
    QString mask() const { return mask_; }

    void setPromptChar(QChar prompt);
    QChar promptChar() const { return prompt_; }

    // (The line edit's own text() leaves the prompt characters out: read the
    // box through Text() and ClipText().)
    // The text as shown: literals and prompt characters included
    // ("20-123______/_", "__-________/_" when nothing was typed). Without a
    // mask, the plain text.
    QString Text() const;
    // The typed characters alone, without literals or prompt characters
    // ("20123" above; "" when nothing was typed). Without a mask, the plain
    // text.
    QString ClipText() const;

    // QLineEdit::setText is kept: with a mask it fills the places in order
    // from the text, taking literals where they stand ("20-12345678/9" and
    // "20123456789" give the same box); a prompt character or a blank leaves
    // its place empty; a text that does not fit leaves the rest empty.

signals:
    // The box received / lost the keyboard focus (the screens check a field
    // when it is left); a message box opening over it is no loss (Foco.h).
    void GotFocus();
    void LostFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void aplicaMascara();

    QString mask_;
    QChar prompt_ = QLatin1Char('_');
};

} // namespace quorvel::ui
