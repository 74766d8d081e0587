#include "tallix/TextBox.h"

#include "tallix/TalEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTimer>

namespace tallix {

namespace {

// A colour value with its top bit set names a system colour by index.
QColor colorDe(quint32 valor) {
    if ((valor & 0x80000000u) == 0)
        return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
    struct Sistema {
        QPalette::ColorGroup grupo;
        QPalette::ColorRole rol;
    };
    static const Sistema sistema[] = {
        {QPalette::Active, QPalette::Button},          // 0 scroll bar
        {QPalette::Active, QPalette::Window},          // 1 desktop
        {QPalette::Active, QPalette::Highlight},       // 2 active caption
        {QPalette::Inactive, QPalette::Highlight},     // 3 inactive caption
        {QPalette::Active, QPalette::Window},          // 4 menu
        {QPalette::Active, QPalette::Base},            // 5 window background
        {QPalette::Active, QPalette::Shadow},          // 6 window frame
        {QPalette::Active, QPalette::WindowText},      // 7 menu text
        {QPalette::Active, QPalette::Text},            // 8 window text
        {QPalette::Active, QPalette::HighlightedText}, // 9 caption text
        {QPalette::Active, QPalette::Window},          // 10 active border
        {QPalette::Inactive, QPalette::Window},        // 11 inactive border
        {QPalette::Active, QPalette::Dark},            // 12 application workspace
        {QPalette::Active, QPalette::Highlight},       // 13 highlight
        {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
        {QPalette::Active, QPalette::Button},          // 15 button face
        {QPalette::Active, QPalette::Dark},            // 16 button shadow
        {QPalette::Disabled, QPalette::Text},          // 17 grey text
        {QPalette::Active, QPalette::ButtonText},      // 18 button text
        {QPalette::Inactive, QPalette::WindowText},    // 19 inactive caption text
        {QPalette::Active, QPalette::Light},           // 20 button highlight
        {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
        {QPalette::Active, QPalette::Midlight},        // 22 3-D light
        {QPalette::Active, QPalette::ToolTipText},     // 23 tool-tip text
        {QPalette::Active, QPalette::ToolTipBase},     // 24 tool-tip background
    };
    const quint32 indice = valor & 0xFFFFu;
    const QPalette paleta = QGuiApplication::palette();
    if (indice >= std::size(sistema))
        return paleta.color(QPalette::Active, QPalette::Base);
    return paleta.color(sistema[indice].grupo, sistema[indice].rol);
}

qint16 botones(Qt::MouseButtons botonesQt) {
    qint16 boton = 0;
    if (botonesQt & Qt::LeftButton)
        boton |= 1;
    if (botonesQt & Qt::RightButton)
        boton |= 2;
    if (botonesQt & Qt::MiddleButton)
        boton |= 4;
    return boton;
}

qint16 shiftDe(Qt::KeyboardModifiers modificadores) {
    qint16 estado = 0;
    if (modificadores & Qt::ShiftModifier)
        estado |= 1;
    if (modificadores & Qt::ControlModifier)
        estado |= 2;
    if (modificadores & Qt::AltModifier)
        estado |= 4;
    return estado;
}

// Mouse positions travel in twips: 15 to a pixel.
constexpr float kTwipsPorPixel = 15.0f;

} // namespace

TextBox::TextBox(TalEdit* control) : QLineEdit(control), control_(control) {
    setMouseTracking(true);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TextBox::aplicaColores() {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, colorDe(backColor));
    paleta.setColor(QPalette::Active, QPalette::Text, colorDe(foreColor));
    paleta.setColor(QPalette::Inactive, QPalette::Text, colorDe(foreColor));
    setPalette(paleta);
}

void TextBox::aplicaPuntero() {
    static const Qt::CursorShape formas[] = {
        Qt::ArrowCursor,     // 0, not used: the line edit's own
        Qt::ArrowCursor,     // 1 arrow
        Qt::CrossCursor,     // 2 cross
        Qt::IBeamCursor,     // 3 I-beam
        Qt::ArrowCursor,     // 4 icon
        Qt::SizeAllCursor,   // 5 size
        Qt::SizeBDiagCursor, // 6 size NE-SW
        Qt::SizeVerCursor,   // 7 size N-S
        Qt::SizeFDiagCursor, // 8 size NW-SE
        Qt::SizeHorCursor,   // 9 size W-E
        Qt::UpArrowCursor,   // 10 up arrow
        Qt::WaitCursor,      // 11 hourglass
        Qt::ForbiddenCursor, // 12 no drop
        Qt::BusyCursor,      // 13 arrow and hourglass
        Qt::WhatsThisCursor, // 14 arrow and question mark
        Qt::SizeAllCursor,   // 15 size all
    };
    if (mousePointer == 99 && !mouseIcon.isNull())
        setCursor(QCursor(mouseIcon));
    else if (mousePointer > 0 && mousePointer < static_cast<qint16>(std::size(formas)))
        setCursor(formas[mousePointer]);
    else
        unsetCursor();
}

void TextBox::keyPressEvent(QKeyEvent* evento) {
    QPointer<TalEdit> control = control_;
    control_->teclaAbajo(evento);
    if (control)
        control_->subeDelTextBox_ = evento->isAccepted() ? nullptr : evento;
}

void TextBox::keyReleaseEvent(QKeyEvent* evento) {
    QPointer<TalEdit> control = control_;
    control_->teclaArriba(evento);
    if (control)
        control_->subeDelTextBox_ = evento->isAccepted() ? nullptr : evento;
}

void TextBox::focusInEvent(QFocusEvent* evento) {
    // A host that passed the focus on at once (its filter saw the focus
    // first) leaves nothing for the box to do.
    if (!hasFocus())
        return;
    const bool teniaSeleccion = hasSelectedText();
    const int caretAntes = cursorPosition();
    QLineEdit::focusInEvent(evento);
    QPointer<TalEdit> control = control_;
    // Coming back from the context menu is no new focus.
    if (evento->reason() != Qt::PopupFocusReason) {
        // The line edit selects everything when tabbed into; only HighLight may.
        if (!control_->HighLight() && !teniaSeleccion && hasSelectedText())
            setCursorPosition(caretAntes);
        control_->alRecibirFoco();
        if (!control)
            return;
        // Qt gives the focus before it delivers the press that asked for it;
        // a focus given with that reason but no press after it is forgotten.
        if (evento->reason() == Qt::MouseFocusReason && control_->HighLight()) {
            focoPorClic_ = true;
            QTimer::singleShot(0, this, [this] { focoPorClic_ = false; });
        }
    }
    // The host hears focus on the control, as for any other control.
    QFocusEvent aviso(QEvent::FocusIn, evento->reason());
    QCoreApplication::sendEvent(control_, &aviso);
}

void TextBox::focusOutEvent(QFocusEvent* evento) {
    focoPorClic_ = false;
    clicDeFoco_ = false;
    // Only when the user moves on: the box's own menu takes the focus for a
    // moment, and another window taking it (a message, the screen closing)
    // leaves the box as it is, its screen perhaps half destroyed.
    if (evento->reason() != Qt::PopupFocusReason &&
        evento->reason() != Qt::ActiveWindowFocusReason) {
        QPointer<TextBox> vivo(this);
        control_->alPerderFoco();
        if (!vivo)
            return;
    }
    QLineEdit::focusOutEvent(evento);
    QFocusEvent aviso(QEvent::FocusOut, evento->reason());
    QCoreApplication::sendEvent(control_, &aviso);
}

void TextBox::mousePressEvent(QMouseEvent* evento) {
    QPointer<TextBox> vivo(this);
    qint16 boton = botones(evento->button());
    qint16 shift = shiftDe(evento->modifiers());
    float x = static_cast<float>(evento->position().x()) * kTwipsPorPixel;
    float y = static_cast<float>(evento->position().y()) * kTwipsPorPixel;
    emit control_->MouseDown(boton, shift, x, y);
    if (!vivo)
        return;
    if (focoPorClic_) {
        focoPorClic_ = false;
        clicDeFoco_ = true;
        evento->accept();
        return;
    }
    QLineEdit::mousePressEvent(evento);
}

void TextBox::mouseMoveEvent(QMouseEvent* evento) {
    QPointer<TextBox> vivo(this);
    qint16 boton = botones(evento->buttons());
    qint16 shift = shiftDe(evento->modifiers());
    float x = static_cast<float>(evento->position().x()) * kTwipsPorPixel;
    float y = static_cast<float>(evento->position().y()) * kTwipsPorPixel;
    emit control_->MouseMove(boton, shift, x, y);
    if (vivo && !clicDeFoco_)
        QLineEdit::mouseMoveEvent(evento);
}

void TextBox::mouseReleaseEvent(QMouseEvent* evento) {
    QPointer<TextBox> vivo(this);
    qint16 boton = botones(evento->button());
    qint16 shift = shiftDe(evento->modifiers());
    float x = static_cast<float>(evento->position().x()) * kTwipsPorPixel;
    float y = static_cast<float>(evento->position().y()) * kTwipsPorPixel;
    emit control_->MouseUp(boton, shift, x, y);
    if (!vivo)
        return;
    if (clicDeFoco_ && evento->buttons() == Qt::NoButton) {
        clicDeFoco_ = false;
    } else if (evento->button() == Qt::MiddleButton &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // The middle button pastes the mouse selection: a number, as any paste.
        control_->pega(true);
        if (!vivo)
            return;
    } else {
        QLineEdit::mouseReleaseEvent(evento);
    }
    if (vivo && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()))
        emit control_->Click();
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* evento) {
    QPointer<TextBox> vivo(this);
    emit control_->DblClick();
    if (vivo)
        QLineEdit::mouseDoubleClickEvent(evento);
}

void TextBox::inputMethodEvent(QInputMethodEvent* evento) {
    // Characters composed by an input method are typed characters too: each
    // passes the key handling instead of going straight into the text.
    QPointer<TextBox> vivo(this);
    const QString compuesto = evento->commitString();
    evento->accept();
    for (const QChar c : compuesto) {
        control_->caracterCompuesto(c);
        if (!vivo)
            return;
    }
}

void TextBox::dropEvent(QDropEvent* evento) {
    // The line edit would insert the text at the drop point as typed keys,
    // digits without a comma read as hundredths: a drop is a paste instead.
    // Copied, never moved: a refused text stays where it came from.
    const QMimeData* datos = evento->mimeData();
    if (datos && datos->hasText() && control_->pegaTexto(datos->text())) {
        evento->setDropAction(Qt::CopyAction);
        evento->accept();
    } else {
        evento->ignore();
    }
}

void TextBox::contextMenuEvent(QContextMenuEvent* evento) {
    QMenu* menu = createStandardContextMenu();
    if (!menu)
        return;
    for (QAction* accion : menu->actions()) {
        // No undo, as no key undoes (TalEdit::teclaAbajo).
        if (disconnect(accion, SIGNAL(triggered()), this, SLOT(undo())) ||
            disconnect(accion, &QAction::triggered, this, &QLineEdit::undo) ||
            disconnect(accion, SIGNAL(triggered()), this, SLOT(redo())) ||
            disconnect(accion, &QAction::triggered, this, &QLineEdit::redo)) {
            menu->removeAction(accion);
            delete accion;
            continue;
        }
        // The line edit connects its Paste by name.
        if (disconnect(accion, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(accion, &QAction::triggered, this, &QLineEdit::paste)) {
            QPointer<TalEdit> control = control_;
            connect(accion, &QAction::triggered, this, [control] {
                if (control)
                    control->pega(false);
            });
        }
    }
    // The separator that stood after them.
    while (!menu->actions().isEmpty() && menu->actions().constFirst()->isSeparator())
        menu->removeAction(menu->actions().constFirst());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(lugarDelMenu())
                                                                : evento->globalPos());
}

QPoint TextBox::lugarDelMenu() const {
    const QRect caja = rect();
    const QRect caret = cursorRect();
    return {qBound(caja.left(), caret.left(), caja.right()),
            qBound(caja.top(), caret.bottom(), caja.bottom())};
}

void TextBox::menuDelTeclado() {
    // With a menu open the keys are the menu's.
    if (QApplication::activePopupWidget())
        return;
    const QPoint lugar = lugarDelMenu();
    QContextMenuEvent evento(QContextMenuEvent::Keyboard, lugar, mapToGlobal(lugar));
    QCoreApplication::sendEvent(this, &evento);
}

} // namespace tallix
