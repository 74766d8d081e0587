#include "platform/ui/Foco.h"

#include <QFocusEvent>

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
        return false;
    }

private:
    QEvent::Type tipo_;
    std::function<void()> manejador_;
};

void Instala(QWidget* control, QEvent::Type tipo, std::function<void()> manejador) {
    if (!control || !manejador)
        return;
    auto* filtro = new FiltroFoco(control, tipo, std::move(manejador));
    // The widget that really takes the focus is the end of the proxy chain.
    QWidget* w = control;
    while (w->focusProxy() && w->focusProxy() != control)
        w = w->focusProxy();
    w->installEventFilter(filtro);
}

} // namespace

bool EsCambioDeFocoEntreControles(Qt::FocusReason razon) {
    return razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason;
}

void AlRecibirFoco(QWidget* control, std::function<void()> manejador) {
    Instala(control, QEvent::FocusIn, std::move(manejador));
}

void AlPerderFoco(QWidget* control, std::function<void()> manejador) {
    Instala(control, QEvent::FocusOut, std::move(manejador));
}

void NoRetieneFoco(QWidget* caja) {
    // Taken by a click only, so that Tab and Shift+Tab run past it.
    caja->setFocusPolicy(Qt::ClickFocus);
    AlRecibirFoco(caja, [caja] {
        for (QWidget* w = caja->nextInFocusChain(); w != caja; w = w->nextInFocusChain()) {
            if (w->window() == caja->window() && (w->focusPolicy() & Qt::TabFocus) &&
                w->isVisible() && w->isEnabled() && !w->focusProxy()) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    });
}

} // namespace quorvel::ui
