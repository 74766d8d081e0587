#include "platform/ui/MovimientoCampos.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTextEdit>

#include <algorithm>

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

// A multi-line box's length limit, kept as a property of the box.
constexpr const char* kLargoMaximo = "largoMaximo";

MovimientoCampos::Destino Fijo(QWidget* destino) {
    QPointer<QWidget> d(destino);
    return [d]() -> QWidget* { return d.data(); };
}

QPlainTextEdit* ComoMultilinea(QObject* o) {
    return qobject_cast<QPlainTextEdit*>(o);
}

// How a text box takes text that arrives without being typed character by
// character: pasted, dropped, composed by an input method, or a key whose
// text would not fit. One filter per box, on the box and on the widgets that
// receive its mouse (a multi-line box's viewport) and its keys (a focus proxy).
class FiltroTecleado : public QObject {
public:
    static constexpr const char* kNombre = "FiltroTecleado";

    explicit FiltroTecleado(QWidget* campo) : QObject(campo), campo_(campo) {
        setObjectName(QString::fromLatin1(kNombre));
        for (QWidget* w : Receptores(campo))
            w->installEventFilter(this);
        if (auto* m = ComoMultilinea(campo))
            m->viewport()->installEventFilter(this);
    }

    static FiltroTecleado* De(QWidget* campo) {
        for (QObject* hijo : campo->children())
            if (hijo->objectName() == QLatin1String(kNombre))
                if (auto* f = dynamic_cast<FiltroTecleado*>(hijo))
                    return f;
        return new FiltroTecleado(campo);
    }

    bool mayusculas = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return tecla(watched, static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            return composicion(watched, static_cast<QInputMethodEvent*>(event));
        case QEvent::ContextMenu:
            return menu(static_cast<QContextMenuEvent*>(event));
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the mouse selection where the system has one.
            auto* raton = static_cast<QMouseEvent*>(event);
            if (!esCaja() || raton->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection() || soloLectura())
                return false;
            if (auto* m = ComoMultilinea(campo_))
                m->setTextCursor(m->cursorForPosition(raton->position().toPoint()));
            pega(QClipboard::Selection);
            return true;
        }
        case QEvent::Drop:
            return suelta(watched, static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    // A single- or multi-line text box; other fields (an editable list)
    // only have their typed characters upper-cased.
    bool esCaja() const { return qobject_cast<QLineEdit*>(campo_) || ComoMultilinea(campo_); }

    bool soloLectura() const {
        if (auto* t = qobject_cast<QLineEdit*>(campo_))
            return t->isReadOnly();
        if (auto* m = ComoMultilinea(campo_))
            return m->isReadOnly();
        return false;
    }

    // How many UTF-16 units more the box takes once its selection is
    // replaced (-1: no limit).
    int cabe(bool reemplazaSeleccion) const {
        if (auto* t = qobject_cast<QLineEdit*>(campo_)) {
            const int seleccion = reemplazaSeleccion ? int(t->selectedText().size()) : 0;
            return std::max(0, t->maxLength() - int(t->text().size()) + seleccion);
        }
        if (auto* m = ComoMultilinea(campo_)) {
            const int limite = m->property(kLargoMaximo).toInt();
            if (limite <= 0)
                return -1;
            const int seleccion =
                reemplazaSeleccion ? int(m->textCursor().selectedText().size()) : 0;
            return std::max(0, limite - int(m->toPlainText().size()) + seleccion);
        }
        return -1;
    }

    // `texto` as typing would have put it in: no character a user cannot
    // type into the box, upper case where typing gives it, cut to the room left.
    QString comoTecleado(const QString& texto, bool reemplazaSeleccion) const {
        const bool multilinea = ComoMultilinea(campo_) != nullptr;
        QString r;
        r.reserve(texto.size());
        for (qsizetype i = 0; i < texto.size(); ++i) {
            const QChar c = texto.at(i);
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                // A line break is one, "\r\n" included; a single line takes a blank.
                if (c == QLatin1Char('\r') && i + 1 < texto.size() &&
                    texto.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                r.append(multilinea ? QLatin1Char('\n') : QLatin1Char(' '));
            } else if (c == QLatin1Char('\t')) {
                r.append(QLatin1Char(' ')); // Tab moves the focus: it is never typed
            } else if (c.category() != QChar::Other_Control) {
                r.append(mayusculas ? c.toUpper() : c);
            }
        }
        const int sitio = cabe(reemplazaSeleccion);
        return sitio < 0 ? r : CortaEnCaracter(r, sitio);
    }

    void inserta(const QString& texto) {
        if (auto* t = qobject_cast<QLineEdit*>(campo_))
            t->insert(texto);
        else if (auto* m = ComoMultilinea(campo_))
            m->insertPlainText(texto);
    }

    void pega(QClipboard::Mode modo) {
        if (soloLectura())
            return;
        const QString texto = QGuiApplication::clipboard()->text(modo);
        if (texto.isEmpty())
            return;
        inserta(comoTecleado(texto, true));
    }

    bool tecla(QObject* watched, QKeyEvent* tecla) {
        if (esCaja() && tecla->matches(QKeySequence::Paste)) {
            pega(QClipboard::Clipboard);
            return true;
        }
        const QString texto = tecla->text();
        if (texto.isEmpty() || QChar::category(texto.at(0).unicode()) == QChar::Other_Control ||
            soloLectura())
            return false;
        const QString nuevo = ComoTecleado(texto);
        if (nuevo == texto)
            return false;
        if (nuevo.isEmpty())
            return true; // nothing of it fits
        QKeyEvent otra(QEvent::KeyPress, tecla->key(), tecla->modifiers(), nuevo,
                       tecla->isAutoRepeat(), static_cast<ushort>(tecla->count()));
        QCoreApplication::sendEvent(watched, &otra);
        return true;
    }

    // A key's or the input method's text as the box takes it in place of the selection: upper
    // case where the box gives it, cut between characters to the room left.
    QString ComoTecleado(const QString& texto) {
        const QString r = mayusculas ? Mayusculas(texto) : texto;
        const int sitio = cabe(true);
        return sitio < 0 ? r : CortaEnCaracter(r, sitio);
    }

    static QString Mayusculas(const QString& texto) {
        QString r = texto;
        for (QChar& c : r)
            c = c.toUpper();
        return r;
    }

    // Letters typed with a dead key (á, ü) arrive composed by the input
    // method rather than as a key press.
    bool composicion(QObject* watched, QInputMethodEvent* evento) {
        const QString texto = evento->commitString();
        if (texto.isEmpty())
            return false;
        const QString nuevo = ComoTecleado(texto);
        if (nuevo == texto)
            return false;
        QInputMethodEvent otra(evento->preeditString(), evento->attributes());
        otra.setCommitString(nuevo, evento->replacementStart(), evento->replacementLength());
        QCoreApplication::sendEvent(watched, &otra);
        return true;
    }

    // The box's own menu, whose Paste takes the text as typed.
    bool menu(QContextMenuEvent* evento) {
        QMenu* menu = nullptr;
        if (auto* t = qobject_cast<QLineEdit*>(campo_))
            menu = t->createStandardContextMenu();
        else if (auto* m = ComoMultilinea(campo_))
            menu = m->createStandardContextMenu(evento->pos());
        if (!menu)
            return false;
        const QString pegar = QCoreApplication::translate("QLineEdit", "&Paste");
        for (QAction* original : menu->actions()) {
            if (original->objectName() != QLatin1String("edit-paste") &&
                original->text().section(QLatin1Char('\t'), 0, 0) != pegar)
                continue;
            auto* accion = new QAction(original->icon(), original->text(), menu);
            accion->setObjectName(original->objectName());
            accion->setEnabled(original->isEnabled());
            menu->insertAction(original, accion);
            menu->removeAction(original);
            QPointer<FiltroTecleado> filtro(this);
            QObject::connect(accion, &QAction::triggered, menu, [filtro] {
                if (filtro)
                    filtro->pega(QClipboard::Clipboard);
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(evento->globalPos());
        return true;
    }

    // Text dragged in from elsewhere goes in as pasted text; moving text
    // within the box is left to it.
    bool suelta(QObject* watched, QDropEvent* evento) {
        const QMimeData* datos = evento->mimeData();
        if (!esCaja() || !datos || !datos->hasText() || soloLectura() || reenviando_)
            return false;
        const QObject* origen = evento->source();
        if (origen == campo_ || (origen && origen->parent() == campo_))
            return false;
        // The box puts the text where it is dropped, replacing nothing.
        const QString texto = comoTecleado(datos->text(), false);
        if (texto == datos->text())
            return false;
        QMimeData propios;
        propios.setText(texto);
        QDropEvent otra(evento->position(), evento->possibleActions(), &propios, evento->buttons(),
                        evento->modifiers());
        reenviando_ = true;
        QCoreApplication::sendEvent(watched, &otra);
        reenviando_ = false;
        evento->setDropAction(otra.dropAction());
        evento->setAccepted(otra.isAccepted());
        return true;
    }

    QWidget* campo_;
    bool reenviando_ = false;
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
    FiltroTecleado::De(campo)->mayusculas = true;
}

void TomaComoTecleado(QWidget* campo) {
    if (campo && (qobject_cast<QLineEdit*>(campo) || qobject_cast<QPlainTextEdit*>(campo)))
        FiltroTecleado::De(campo);
}

bool TomaComoTecleadoPuesto(const QWidget* campo) {
    for (const QObject* hijo : campo->children())
        if (hijo->objectName() == QLatin1String(FiltroTecleado::kNombre))
            return true;
    return false;
}

QString CortaEnCaracter(const QString& texto, int largo) {
    if (largo >= texto.size())
        return texto;
    if (largo <= 0)
        return QString();
    // The last boundary between characters as a reader sees them (an emoji
    // and its modifiers, a letter and its accents) at or before `largo`.
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texto);
    limites.setPosition(largo);
    if (!limites.isAtBoundary())
        limites.toPreviousBoundary();
    return texto.left(std::max<qsizetype>(0, limites.position()));
}

} // namespace quorvel::ui
