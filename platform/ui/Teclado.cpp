#include "platform/ui/Teclado.h"

#include "platform/ui/Accesible.h"
#include "platform/ui/Foco.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <QHash>
#include <QList>
#include <QRect>

#include <algorithm>

namespace quorvel::ui {

namespace {

constexpr const char* kOrdenPropio = "ordenTabulacionPropio";
constexpr const char* kTabEnLista = "tabEnListaDesplegada";

bool EsEnter(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The Menu key and Shift+F10 ask for the focused control's menu.
bool EsTeclaDeMenu(const QKeyEvent* e) {
    const auto modificadores = e->modifiers() & ~Qt::KeypadModifier;
    return (e->key() == Qt::Key_Menu && modificadores == Qt::NoModifier) ||
           (e->key() == Qt::Key_F10 && modificadores == Qt::ShiftModifier);
}

// Where a menu asked for by the keyboard opens in `w`: under its caret (a
// list's current row, the middle of any other control), never outside it.
QPoint LugarDelMenu(const QWidget* w) {
    const QRect caja = w->rect();
    const QRect caret = w->inputMethodQuery(Qt::ImCursorRectangle).toRectF().toRect();
    if (!caret.isValid())
        return caja.center();
    return {qBound(caja.left(), caret.left(), caja.right()),
            qBound(caja.top(), caret.bottom(), caja.bottom())};
}

// A menu the keyboard asks for opens at the control that has the focus. The
// windowing system places it at the mouse pointer, wherever that stands,
// often far from the box the user is typing in.
class MenuEnElFoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ContextMenu || !objeto->isWidgetType())
            return false;
        auto* pedido = static_cast<QContextMenuEvent*>(evento);
        auto* w = static_cast<QWidget*>(objeto);
        if (pedido->reason() != QContextMenuEvent::Keyboard || w != QApplication::focusWidget())
            return false;
        const QPoint lugar = LugarDelMenu(w);
        if (pedido->pos() == lugar)
            return false;
        QContextMenuEvent enElFoco(QContextMenuEvent::Keyboard, lugar, w->mapToGlobal(lugar),
                                   pedido->modifiers());
        QCoreApplication::sendEvent(w, &enElFoco);
        // Sent anew, the request has already gone up to the control's parents.
        pedido->accept();
        return true;
    }
};

void MenusEnElFoco() {
    static QPointer<MenuEnElFoco> filtro;
    if (!filtro && qApp) {
        filtro = new MenuEnElFoco(qApp);
        qApp->installEventFilter(filtro);
    }
}

// Tab and Shift+Tab in a drop-down list standing open take the row it points
// at, as Enter does, close it and go on from its box; left to the list, the
// keys did nothing and the user was caught in it.
class TabEnDesplegable : public QObject {
public:
    explicit TabEnDesplegable(QComboBox* caja) : QObject(caja), caja_(caja) {}

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab) ||
            (tecla->modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier)
            return false;
        const bool adelante =
            tecla->key() == Qt::Key_Tab && !(tecla->modifiers() & Qt::ShiftModifier);
        // The list's own Enter: the row is taken and reported as a user's choice.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(caja_->view(), &enter);
        caja_->hidePopup();
        // A list that stands for a box leaves as its own Tab rule says.
        if (caja_->findChild<QObject*>(QString::fromLatin1(kTabComoSuCaja),
                                       Qt::FindDirectChildrenOnly)) {
            QKeyEvent tab(QEvent::KeyPress, tecla->key(), tecla->modifiers());
            QCoreApplication::sendEvent(caja_, &tab);
        } else {
            PasaFoco(caja_, adelante);
        }
        return true;
    }

private:
    QComboBox* caja_;
};

void TabEnListasDesplegables(QWidget* ventana) {
    for (QComboBox* caja : ventana->findChildren<QComboBox*>()) {
        if (caja->property(kTabEnLista).toBool())
            continue;
        caja->setProperty(kTabEnLista, true);
        caja->view()->installEventFilter(new TabEnDesplegable(caja));
    }
}

// Tab enters a group of exclusive options at its chosen one, from either
// side, as the arrow keys move inside it. Qt sets this only once an option
// has had the focus; before that Shift+Tab entered at the last option.
void EntradaDeGrupos(QWidget* ventana) {
    for (QAbstractButton* elegido : ventana->findChildren<QAbstractButton*>()) {
        if (!elegido->autoExclusive() || !elegido->isCheckable() || !elegido->isChecked())
            continue;
        for (QAbstractButton* otro : elegido->parentWidget()->findChildren<QAbstractButton*>(
                 QString(), Qt::FindDirectChildrenOnly))
            if (otro->autoExclusive() && otro->isCheckable())
                otro->setFocusPolicy(Qt::FocusPolicy(otro == elegido
                                                         ? otro->focusPolicy() | Qt::TabFocus
                                                         : otro->focusPolicy() & ~Qt::TabFocus));
    }
}

class Teclado : public QObject {
public:
    explicit Teclado(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto != ventana_)
            return false;
        if (evento->type() == QEvent::Show) {
            TabEnListasDesplegables(ventana_);
            EntradaDeGrupos(ventana_);
            if (!ventana_->property(kOrdenPropio).toBool())
                OrdenDeLectura(ventana_);
        } else if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            return Enter(tecla) || Menu(tecla);
        }
        return false;
    }

private:
    // The Menu key or Shift+F10 that the focused control left unused opens
    // its menu, where it has one, at the control.
    bool Menu(QKeyEvent* tecla) {
        QWidget* foco = ventana_->focusWidget();
        if (!EsTeclaDeMenu(tecla) || !foco || QApplication::activePopupWidget())
            return false;
        const QPoint lugar = LugarDelMenu(foco);
        QContextMenuEvent pedido(QContextMenuEvent::Keyboard, lugar, foco->mapToGlobal(lugar),
                                 tecla->modifiers());
        QCoreApplication::sendEvent(foco, &pedido);
        return true;
    }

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

// Where a control stands: its rectangle and the bottom of the column of
// controls stacked with it (their widths overlapping, none farther below the
// one above than the smaller's height).
struct Lugar {
    QRect rect;
    int finColumna = 0;
};

QList<Lugar> Lugares(const QList<QWidget*>& controles, const QWidget* ventana) {
    const qsizetype n = controles.size();
    QList<Lugar> lugares;
    for (QWidget* w : controles)
        lugares.append({QRect(w->mapTo(ventana, QPoint(0, 0)), w->size()), 0});
    QList<qsizetype> raiz(n);
    for (qsizetype i = 0; i < n; ++i)
        raiz[i] = i;
    const auto busca = [&raiz](qsizetype i) {
        while (raiz[i] != i)
            i = raiz[i] = raiz[raiz[i]];
        return i;
    };
    // A button is no part of a column of boxes: a row of buttons under a row
    // of boxes is read after the whole row of boxes.
    const auto boton = [&controles](qsizetype i) {
        return qobject_cast<QPushButton*>(controles[i]) != nullptr;
    };
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (boton(i) != boton(j))
                continue;
            const QRect& a = lugares[i].rect;
            const QRect& b = lugares[j].rect;
            const bool anchos = a.left() <= b.right() && b.left() <= a.right();
            const int hueco = std::max(a.top(), b.top()) - std::min(a.bottom(), b.bottom());
            if (anchos && hueco <= std::min(a.height(), b.height()))
                raiz[busca(i)] = busca(j);
        }
    }
    QHash<qsizetype, int> fin;
    for (qsizetype i = 0; i < n; ++i)
        fin[busca(i)] =
            std::max(fin.value(busca(i), lugares[i].rect.bottom()), lugares[i].rect.bottom());
    for (qsizetype i = 0; i < n; ++i)
        lugares[i].finColumna = fin.value(busca(i));
    return lugares;
}

// True when `a` is read before `b`: on the same line and to its left (or,
// piled over it, starting higher), or on an earlier line; a column to the
// right of `b` is read after the column `b` stands in, unless `b` lies below
// it altogether.
bool SeLeeAntes(const Lugar& la, const Lugar& lb) {
    const QRect& a = la.rect;
    const QRect& b = lb.rect;
    if (MismaLinea(a, b)) {
        if (a.right() < b.left())
            return true;
        if (b.right() < a.left())
            return false;
        return a.top() < b.top();
    }
    if (a.center().y() >= b.center().y())
        return false;
    return a.left() <= b.right() || b.top() > la.finColumna;
}

} // namespace

void TecladoDeVentana(QWidget* ventana) {
    NombresAccesibles();
    MenusEnElFoco();
    // Teclado has no meta-object of its own: a search by type would take any
    // child (a layout built first) for it, and leave the window without one.
    for (QObject* hijo : ventana->children())
        if (dynamic_cast<Teclado*>(hijo))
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
    const QList<Lugar> lugares = Lugares(controles, ventana);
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
