/*
 * Turns focus and Tab key events into callbacks through event filters parented to the widgets they
 * watch. FiltroFoco sits on the last widget of a control's focus-proxy chain and calls its handler
 * only for the reasons EsCambioDeFocoEntreControles accepts. FiltroTabLista swallows Tab and
 * Shift+Tab in a popup list, closes the list and moves the focus to or past its box through
 * PasaFoco, which walks the focus chain by hand.
 */
#include "platform/ui/Foco.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace quorvel::ui {

namespace {

class FiltroFoco : public QObject {
public:
    FiltroFoco(QObject* parent, QEvent::Type tipo, std::function<void()> manejador)
        : QObject(parent), tipo_(tipo), manejador_(std::move(manejador)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == tipo_ &&
            EsCambioDeFocoEntreControles(static_cast<QFocusEvent*>(event)->reason()))
            manejador_();
        // Never consumes the event, so the widget still handles its own focus change.
        return false;
    }

private:
    QEvent::Type tipo_;
    std::function<void()> manejador_;
};

void Instala(QWidget* control, QEvent::Type tipo, std::function<void()> manejador) {
    if (!control || !manejador)
        return;
    // Parented to the control, so the filter and its handler are deleted with it.
    auto* filtro = new FiltroFoco(control, tipo, std::move(manejador));
    // The widget that really takes the focus is the end of the proxy chain.
    QWidget* w = control;
    while (w->focusProxy() && w->focusProxy() != control)
        w = w->focusProxy();
    w->installEventFilter(filtro);
}

class FiltroTabLista : public QObject {
public:
    FiltroTabLista(QWidget* lista, std::function<QWidget*()> caja, std::function<void()> cierra,
                   std::function<bool()> vuelve)
        : QObject(lista), lista_(lista), caja_(std::move(caja)), cierra_(std::move(cierra)),
          vuelve_(std::move(vuelve)) {
        setObjectName(QString::fromLatin1(kTabComoSuCaja));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(event);
        // Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift; both count as moving back.
        const bool atras =
            tecla->key() == Qt::Key_Backtab ||
            (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
        if (tecla->key() != Qt::Key_Tab && !atras)
            return false;
        QWidget* caja = caja_();
        // Asked before the list closes, and only for a forward Tab; Shift+Tab always leaves past
        // the box.
        const bool aLaCaja = !atras && vuelve_ && vuelve_();
        // The list loses the focus first (its leaving runs as on any loss of
        // focus), so that hiding it does not pass the focus on by itself.
        lista_->clearFocus();
        if (cierra_)
            cierra_();
        else
            lista_->hide();
        // Forward with vuelve answering true hands the box the focus itself; otherwise PasaFoco
        // moves on from the box as if the user tabbed out of it.
        if (caja && aLaCaja)
            caja->setFocus(Qt::TabFocusReason);
        else if (caja)
            PasaFoco(caja, !atras);
        return true;
    }

private:
    QWidget* lista_;
    std::function<QWidget*()> caja_;
    std::function<void()> cierra_;
    std::function<bool()> vuelve_;
};

} // namespace

bool EsCambioDeFocoEntreControles(Qt::FocusReason razon) {
    // Window activation and a popup closing return the focus without the user moving between
    // controls, so they are not reported.
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

void AlRecibirFoco(QWidget* control, std::function<void()> manejador) {
    Instala(control, QEvent::FocusIn, std::move(manejador));
}

void AlPerderFoco(QWidget* control, std::function<void()> manejador) {
    Instala(control, QEvent::FocusOut, std::move(manejador));
}

void NoRetieneFoco(QWidget* caja) {
    // Taken by a click only (the box and the entry inside it), so that Tab
    // and Shift+Tab run past it.
    for (QWidget* w = caja; w; w = w->focusProxy() != w ? w->focusProxy() : nullptr)
        w->setFocusPolicy(Qt::ClickFocus);
    // A click that still gives it the focus sends the focus forward, whichever way the user was
    // moving.
    AlRecibirFoco(caja, [caja] { PasaFoco(caja, true); });
}

void PasaFoco(QWidget* desde, bool adelante) {
    // Walks the chain at most once round: coming back to desde with no match leaves the focus
    // where it is.
    for (QWidget* w = adelante ? desde->nextInFocusChain() : desde->previousInFocusChain();
         w && w != desde; w = adelante ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Skips other windows, the box's own inner widgets so it never takes the focus back into
        // itself, proxies, and controls Tab cannot reach or that are hidden or disabled.
        if (w->window() == desde->window() && !desde->isAncestorOf(w) &&
            (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() &&
            !w->focusProxy()) {
            w->setFocus(adelante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TabComoSuCaja(QWidget* lista, std::function<QWidget*()> caja, std::function<void()> cierra,
                   std::function<bool()> vuelve) {
    lista->installEventFilter(
        new FiltroTabLista(lista, std::move(caja), std::move(cierra), std::move(vuelve)));
}

} // namespace quorvel::ui
