#include "platform/ui/Teclado.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <QList>
#include <QRect>

namespace quorvel::ui {

namespace {

constexpr const char* kOrdenPropio = "ordenTabulacionPropio";

bool EsEnter(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

class Teclado : public QObject {
public:
    explicit Teclado(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != ventana_)
            return false;
        if (evento->type() == QEvent::Show && !ventana_->property(kOrdenPropio).toBool())
            OrdenDeLectura(ventana_);
        else if (evento->type() == QEvent::KeyPress)
            return Enter(static_cast<QKeyEvent*>(evento));
        return false;
    }

private:
    // An Enter that the focused control left unused reaches the window.
    bool Enter(QKeyEvent* tecla) {
        if (!EsEnter(tecla))
            return false;
        QWidget* foco = ventana_->focusWidget();
        auto* boton = qobject_cast<QAbstractButton*>(foco);
        if (!boton || !(qobject_cast<QPushButton*>(boton) || qobject_cast<QToolButton*>(boton)) ||
            !boton->isVisible() || !boton->isEnabled())
            return false;
        // Held down, the key presses the button once, as Space does.
        if (!tecla->isAutoRepeat())
            boton->click();
        return true;
    }

    QWidget* ventana_;
};

// A control that takes the focus itself, not a part of another control (the
// entry inside a number box, the pieces of a list).
bool EsControl(const QWidget* w, const QWidget* ventana) {
    if (w->window() != ventana || w->focusPolicy() == Qt::NoFocus)
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != ventana; p = p->parentWidget())
        if (p->focusPolicy() != Qt::NoFocus)
            return false;
    return true;
}

// Two controls stand on one line when the middle of each is level with the other.
bool MismaLinea(const QRect& a, const QRect& b) {
    const auto aLaAltura = [](int y, const QRect& r) { return y >= r.top() && y <= r.bottom(); };
    return aLaAltura(a.center().y(), b) && aLaAltura(b.center().y(), a);
}

// True when `a` is read before `b`: on the same line and to its left (or,
// piled over it, starting higher), or on an earlier line without standing in
// a column to its right (columns side by side are read one after the other).
bool SeLeeAntes(const QRect& a, const QRect& b) {
    if (MismaLinea(a, b)) {
        if (a.right() < b.left())
            return true;
        if (b.right() < a.left())
            return false;
        return a.top() < b.top();
    }
    return a.center().y() < b.center().y() && a.left() <= b.right();
}

} // namespace

void TecladoDeVentana(QWidget* ventana) {
    if (ventana->findChild<Teclado*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    ventana->installEventFilter(new Teclado(ventana));
}

void ConservaOrdenPropio(QWidget* ventana) {
    ventana->setProperty(kOrdenPropio, true);
}

void OrdenDeLectura(QWidget* ventana) {
    // The controls in their present order: where reading does not decide
    // (columns side by side, a table read by rows), the order the window was
    // built in stays.
    QList<QWidget*> controles;
    for (QWidget* w = ventana->nextInFocusChain(); w && w != ventana; w = w->nextInFocusChain())
        if (EsControl(w, ventana) && !controles.contains(w))
            controles.append(w);
    const qsizetype n = controles.size();
    QList<QRect> lugares;
    for (QWidget* w : controles)
        lugares.append(QRect(w->mapTo(ventana, QPoint(0, 0)), w->size()));
    // Each control comes after every control read before it: the earliest
    // control of the present order that nothing still waiting must precede
    // goes next.
    QList<int> antes(n, 0);
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = 0; j < n; ++j)
            if (i != j && SeLeeAntes(lugares[j], lugares[i]))
                ++antes[i];
    QList<bool> puesto(n, false);
    QList<QWidget*> orden;
    while (orden.size() < n) {
        qsizetype elegido = -1;
        for (qsizetype i = 0; i < n && elegido < 0; ++i)
            if (!puesto[i] && antes[i] == 0)
                elegido = i;
        // Controls piled so that reading orders them in a circle keep their order.
        for (qsizetype i = 0; i < n && elegido < 0; ++i)
            if (!puesto[i])
                elegido = i;
        puesto[elegido] = true;
        orden.append(controles[elegido]);
        for (qsizetype i = 0; i < n; ++i)
            if (!puesto[i] && SeLeeAntes(lugares[elegido], lugares[i]))
                --antes[i];
    }
    for (qsizetype i = 0; i + 1 < orden.size(); ++i)
        QWidget::setTabOrder(orden[i], orden[i + 1]);
}

} // namespace quorvel::ui
