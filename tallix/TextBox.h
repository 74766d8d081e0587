#pragma once

// The inner single-line text box of TalEdit. It keeps the text-box properties
// that have no Qt counterpart and hands its key, mouse and focus
// notifications to its TalEdit. Internal to the library.

#include <QLineEdit>
#include <QPixmap>

#include <cstdint>

namespace tallix {

class TalEdit;

class TextBox : public QLineEdit {
public:
    explicit TextBox(TalEdit* control);

    // The default key handling of a line edit, for keys that type no character.
    void teclaPorDefecto(QKeyEvent* evento) { QLineEdit::keyPressEvent(evento); }
    void soltarPorDefecto(QKeyEvent* evento) { QLineEdit::keyReleaseEvent(evento); }

    quint32 backColor = 0x8000000F;
    quint32 foreColor = 0x80000008;
    qint32 borderStyle = 0;
    qint32 alignment = 0;
    bool causesValidation = true;
    QString linkItem;
    qint16 linkMode = 0;
    qint16 linkTimeout = 50;
    QString linkTopic;
    qint32 maxLength = 0;
    qint16 mousePointer = 0;
    QPixmap mouseIcon;
    qint32 oleDragMode = 0;
    qint32 oleDropMode = 0;
    QString passwordChar;
    qint32 whatsThisHelpID = 0;
    qint32 appearance = 1;

    // Applies the colours, cursor and modes kept above to the line edit.
    void aplicaColores();
    void aplicaPuntero();

    // Opens the box's own menu at its caret, as the keyboard asks for it.
    void menuDelTeclado();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    // The line edit's own menu, whose Paste puts in a number as the keys do.
    void contextMenuEvent(QContextMenuEvent* evento) override;
    // A text dropped on the box goes in as a pasted one.
    void dropEvent(QDropEvent* evento) override;

private:
    // Where a menu asked for by the keyboard opens: under the caret, inside
    // the box, wherever the mouse pointer stands.
    QPoint lugarDelMenu() const;

    TalEdit* control_;
    // The focus came with a mouse press that is still to arrive: that click
    // leaves the whole text selected, as HighLight selected it.
    bool focoPorClic_ = false;
    // The press that brought the focus is held: until its release the mouse
    // neither places the caret nor drags a selection.
    bool clicDeFoco_ = false;
};

} // namespace tallix
