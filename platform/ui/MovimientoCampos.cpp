#include "platform/ui/MovimientoCampos.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quorvel::ui {

namespace {

bool EsMultilinea(const QWidget* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

bool EsEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// The widget itself and the chain of focus proxies that receive its keys.
QList<QWidget*> Receptores(QWidget* campo) {
    QList<QWidget*> r;
    for (QWidget* w = campo; w && !r.contains(w); w = w->focusProxy())
        r.append(w);
    return r;
}

MovimientoCampos::Destino Fijo(QWidget* destino) {
    QPointer<QWidget> d(destino);
    return [d]() -> QWidget* { return d.data(); };
}

class FiltroMayusculas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::InputMethod)
            return composicion(watched, static_cast<QInputMethodEvent*>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(event);
        const QString texto = tecla->text();
        const QString mayus = Mayusculas(texto);
        if (mayus == texto)
            return false;
        QKeyEvent nuevo(QEvent::KeyPress, tecla->key(), tecla->modifiers(), mayus,
                        tecla->isAutoRepeat(), static_cast<ushort>(tecla->count()));
        QCoreApplication::sendEvent(watched, &nuevo);
        return true;
    }

private:
    static QString Mayusculas(const QString& texto) {
        QString r = texto;
        for (QChar& c : r)
            c = c.toUpper();
        return r;
    }

    // Letters typed with a dead key (á, ü) arrive composed by the input
    // method rather than as a key press.
    static bool composicion(QObject* watched, QInputMethodEvent* evento) {
        const QString mayus = Mayusculas(evento->commitString());
        if (mayus == evento->commitString())
            return false;
        QInputMethodEvent nuevo(evento->preeditString(), evento->attributes());
        nuevo.setCommitString(mayus, evento->replacementStart(), evento->replacementLength());
        QCoreApplication::sendEvent(watched, &nuevo);
        return true;
    }
};

} // namespace

MovimientoCampos::MovimientoCampos(QObject* parent) : QObject(parent) {}

void MovimientoCampos::orden(const QList<QWidget*>& campos) {
    for (int i = 0; i < campos.size(); ++i) {
        QWidget* campo = campos[i];
        if (i + 1 < campos.size() && !EsMultilinea(campo))
            alEnter(campo, campos[i + 1]);
        alEsc(campo, i > 0 ? campos[i - 1] : nullptr);
    }
}

void MovimientoCampos::alEnter(QWidget* campo, QWidget* destino) {
    alEnter(campo, Fijo(destino));
}

void MovimientoCampos::alEnter(QWidget* campo, Destino destino) {
    if (!campo)
        return;
    vigila(campo);
    reglas_[campo].enter = destino ? std::move(destino) : Fijo(nullptr);
}

void MovimientoCampos::alEsc(QWidget* campo, QWidget* destino) {
    alEsc(campo, Fijo(destino));
}

void MovimientoCampos::alEsc(QWidget* campo, Destino destino) {
    if (!campo)
        return;
    vigila(campo);
    reglas_[campo].esc = destino ? std::move(destino) : Fijo(nullptr);
}

void MovimientoCampos::quitaEnter(QWidget* campo) {
    if (reglas_.contains(campo))
        reglas_[campo].enter = nullptr;
}

void MovimientoCampos::quitaEsc(QWidget* campo) {
    if (reglas_.contains(campo))
        reglas_[campo].esc = nullptr;
}

void MovimientoCampos::vigila(QWidget* campo) {
    if (reglas_.contains(campo))
        return;
    reglas_.insert(campo, {});
    for (QWidget* w : Receptores(campo)) {
        receptores_.insert(w, campo);
        w->installEventFilter(this);
        connect(w, &QObject::destroyed, this, [this, w, campo] {
            receptores_.remove(w);
            if (w == campo)
                reglas_.remove(campo);
        });
    }
}

QWidget* MovimientoCampos::campoDe(QObject* watched) const {
    return receptores_.value(watched, nullptr);
}

bool MovimientoCampos::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    QWidget* campo = campoDe(watched);
    if (!campo)
        return false;
    auto* tecla = static_cast<QKeyEvent*>(event);
    const Reglas reglas = reglas_.value(campo);
    Destino destino;
    if (EsEnter(tecla))
        destino = reglas.enter;
    else if (tecla->key() == Qt::Key_Escape)
        destino = reglas.esc;
    if (!destino)
        return false;
    if (QWidget* w = destino())
        w->setFocus(Qt::OtherFocusReason);
    return true;
}

void ConvierteAMayusculas(QWidget* campo) {
    if (!campo)
        return;
    auto* filtro = new FiltroMayusculas(campo);
    for (QWidget* w : Receptores(campo))
        w->installEventFilter(filtro);
}

} // namespace quorvel::ui
