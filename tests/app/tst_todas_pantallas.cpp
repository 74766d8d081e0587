// One check over every window of the program: each registered screen is
// opened on a small filled establishment and looked at as a user (and a
// screen reader) meets it, in every state the user reaches: as opened, adding
// a row, after the disk reader's buttons, and with each pop-up list open. A
// fault is a text cut by its control, a control a click cannot reach because
// another covers it, a control that runs past the window, a control or a
// window a screen reader cannot name (or names as another), a yes/no box
// without its question, a control on its frame's lines, a title band wider
// than its window, a number box without its border, a box whose menu,
// asked for by the keyboard, opens away from it, or a number box whose menu
// does what its keys do not. Every fault of every screen is listed in one run.

#include "EntornoApp.h"

#include "app/ModuloSQL.h"
#include "app/Pantallas.h"
#include "pages/Diseno.h"
#include "pages/EditorRenglones.h"
#include "platform/ui/Accesible.h"
#include "platform/ui/Cadena.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/output/Llenado.h"
#include "tests/support/MenuDelTeclado.h"
#include "tests/support/TodasLasPantallas.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;

namespace {

constexpr int kIdEst = 7;
// The least room, in pixels, between a caption's text and a control beside it.
constexpr int kHolgura = 5;
// The least room, in pixels, between a frame's line and what it holds.
constexpr int kHolguraMarco = 3;

// The room between two rectangles side by side on one line; a large number
// when they do not share a line.
int Separacion(const QRect& a, const QRect& b) {
    if (a.bottom() < b.top() || b.bottom() < a.top())
        return 100000;
    return b.left() > a.right() ? b.left() - a.right() - 1 : a.left() - b.right() - 1;
}

// The text a control draws: "&&" is one "&", a single "&" marks the shortcut.
QString TextoVisible(QString texto) {
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return texto;
}

// A control a user clicks or types into (its inner parts are not counted).
bool Interactivo(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const tallix::TalEdit*>(w);
}

// A box whose name is its answer: one of a yes/no pair.
bool EsSiNo(const QString& nombre) {
    const QString n = nombre.trimmed().toLower();
    return n == QLatin1String("si") || n == QStringLiteral("sí") || n == QLatin1String("no");
}

// Where a label draws its text, in its own coordinates.
QRect TextoDibujado(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const int m = l->margin();
    const QRect zona = l->contentsRect().adjusted(m, m, -m, -m);
    const QRect necesita =
        fm.boundingRect(QRect(0, 0, l->wordWrap() ? zona.width() : 100000, 100000),
                        l->wordWrap() ? Qt::TextWordWrap : 0, TextoVisible(l->text()));
    return QStyle::alignedRect(l->layoutDirection(),
                               QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                               necesita.size().boundedTo(zona.size()), zona);
}

class Revision {
public:
    // Taken as the window is built: the captions are the labels' texts then.
    // A label whose text changes later shows data (a name, a total), which
    // may be longer than any caption.
    explicit Revision(QWidget* ventana) : ventana_(ventana) {
        for (const QLabel* l : ventana_->findChildren<QLabel*>())
            captions_.insert(l, l->text());
    }

    // Every fault of the window as it stands now; `encima` is a pop-up list
    // that lies over the others while it is open, as it is meant to.
    QStringList faltas(const QWidget* encima = nullptr) {
        encima_ = encima;
        controles_.clear();
        for (QWidget* w : ventana_->findChildren<QWidget*>()) {
            // Qt's own parts of a control (a tool bar's extension button) are left to Qt.
            if (!Interactivo(w) || !w->isVisibleTo(ventana_) ||
                w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            bool interior = false;
            for (QWidget* p = w->parentWidget(); p && p != ventana_; p = p->parentWidget())
                interior = interior || Interactivo(p);
            if (!interior)
                controles_.append(w);
        }
        faltas_.clear();
        Ventana();
        Etiquetas();
        Botones();
        Encabezados();
        Solapes();
        Nombres();
        Bordes();
        Marcos();
        return faltas_;
    }

    // The faults of the names alone, for a window of the toolkit's whose
    // layout is the toolkit's own.
    QStringList faltasDeNombres() {
        encima_ = nullptr;
        faltas_.clear();
        Nombres();
        return faltas_;
    }

private:
    // Part of the pop-up list that stands open over the window.
    bool Encima(const QWidget* w) const {
        return encima_ && (w == encima_ || encima_->isAncestorOf(w));
    }
    QString Ruta(const QWidget* w) const {
        QStringList partes;
        for (const QWidget* p = w; p && p != ventana_; p = p->parentWidget())
            partes.prepend(p->objectName().isEmpty() ? QLatin1String(p->metaObject()->className())
                                                     : p->objectName());
        return partes.join(QLatin1Char('/'));
    }
    QRect EnVentana(const QWidget* w, const QRect& r) const {
        return r.translated(w->mapTo(ventana_, QPoint(0, 0)));
    }
    QRect EnVentana(const QWidget* w) const { return EnVentana(w, w->rect()); }
    void Falta(const QWidget* w, const QString& texto) {
        faltas_.append(Ruta(w) + QStringLiteral(": ") + texto);
    }
    // Runs past the window's edge.
    void DentroDeVentana(const QWidget* w, const QRect& r) {
        if (!ventana_->rect().contains(EnVentana(w, r)))
            Falta(w, QStringLiteral("runs past the window's edge"));
    }

    // A caption is read whole inside its own rectangle, stays inside the
    // window and clear of every control.
    void Etiquetas() {
        for (const QLabel* l : ventana_->findChildren<QLabel*>()) {
            const QString texto = TextoVisible(l->text());
            if (!l->isVisibleTo(ventana_) || texto.trimmed().isEmpty() ||
                captions_.value(l) != l->text())
                continue;
            if (l->textFormat() == Qt::RichText ||
                (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(texto)))
                continue;
            const QFontMetrics fm(l->font());
            const int m = l->margin();
            QRect zona = l->contentsRect().adjusted(m, m, -m, -m);
            int sangria = l->indent();
            if (sangria < 0)
                sangria = l->frameWidth() > 0 ? fm.horizontalAdvance(QLatin1Char('x')) / 2 : 0;
            if (l->alignment() & (Qt::AlignLeft | Qt::AlignRight))
                zona.setWidth(zona.width() - sangria);
            const int banderas = l->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect necesita = fm.boundingRect(
                QRect(0, 0, l->wordWrap() ? zona.width() : 100000, 100000), banderas, texto);
            if (necesita.width() > zona.width())
                Falta(l, QStringLiteral("\"%1\" needs %2 px, has %3")
                             .arg(texto.simplified())
                             .arg(necesita.width())
                             .arg(zona.width()));
            else if (necesita.height() > zona.height())
                Falta(l, QStringLiteral("\"%1\" needs %2 px of height, has %3")
                             .arg(texto.simplified())
                             .arg(necesita.height())
                             .arg(zona.height()));
            const QRect dibujo = QStyle::alignedRect(
                l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                necesita.size().boundedTo(zona.size()), zona);
            const QRect enVentana = EnVentana(l, dibujo);
            DentroDeVentana(l, dibujo);
            for (const QWidget* c : controles_) {
                if (c->isAncestorOf(l) || Encima(c))
                    continue;
                if (enVentana.intersects(EnVentana(c)))
                    Falta(l,
                          QStringLiteral("\"%1\" runs under %2").arg(texto.simplified(), Ruta(c)));
                else if (const int px = Separacion(enVentana, EnVentana(c)); px < kHolgura)
                    Falta(l, QStringLiteral("\"%1\" touches %2 (%3 px apart)")
                                 .arg(texto.simplified(), Ruta(c))
                                 .arg(px));
            }
        }
    }

    // Buttons and check boxes show their caption whole.
    void Botones() {
        for (const QAbstractButton* b : ventana_->findChildren<QAbstractButton*>()) {
            const QString texto = TextoVisible(b->text());
            if (!b->isVisibleTo(ventana_) || texto.trimmed().isEmpty())
                continue;
            QStyleOptionButton opcion;
            opcion.initFrom(b);
            opcion.text = b->text();
            QStyle::SubElement parte = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(b))
                parte = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton*>(b))
                parte = QStyle::SE_RadioButtonContents;
            else if (const auto* p = qobject_cast<const QPushButton*>(b))
                opcion.features |= p->autoDefault() ? QStyleOptionButton::AutoDefaultButton
                                                    : QStyleOptionButton::None;
            else
                continue;
            int zona = b->style()->subElementRect(parte, &opcion, b).width();
            if (!b->icon().isNull())
                zona -= b->iconSize().width() + 4;
            const int necesita =
                QFontMetrics(b->font()).boundingRect(QRect(0, 0, 100000, 100000), 0, texto).width();
            if (necesita > zona)
                Falta(b, QStringLiteral("\"%1\" needs %2 px, has %3")
                             .arg(texto.simplified())
                             .arg(necesita)
                             .arg(zona));
        }
    }

    // A list column is at least as wide as its heading.
    void Encabezados() {
        for (const QHeaderView* h : ventana_->findChildren<QHeaderView*>()) {
            if (!h->isVisibleTo(ventana_) || h->orientation() != Qt::Horizontal || !h->model())
                continue;
            const QFontMetrics fm(h->font());
            const int margen = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i))
                    continue;
                const QString texto =
                    h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
                const int necesita = fm.horizontalAdvance(texto) + margen;
                if (necesita > h->sectionSize(i))
                    Falta(h, QStringLiteral("heading \"%1\" needs %2 px, its column has %3")
                                 .arg(texto)
                                 .arg(necesita)
                                 .arg(h->sectionSize(i)));
            }
        }
    }

    // No control covers another, and none runs past the window.
    void Solapes() {
        for (qsizetype i = 0; i < controles_.size(); ++i) {
            const QWidget* a = controles_[i];
            DentroDeVentana(a, a->rect());
            for (qsizetype j = i + 1; j < controles_.size(); ++j) {
                const QWidget* b = controles_[j];
                if (Encima(a) || Encima(b))
                    continue;
                if (EnVentana(a).intersects(EnVentana(b)))
                    Falta(a, QStringLiteral("overlaps %1").arg(Ruta(b)));
            }
        }
    }

    // The widget that takes the focus carries a name for assistive tools: its
    // caption, never its value. A check box is named by its own caption (its
    // question goes in its description); a drop-down list, whose name the
    // platform reports as its current text, is labelled by its caption.
    void Nombres() {
        QMap<QString, QList<const QWidget*>> porNombre;
        QHash<QString, const QWidget*> casillas;
        for (const QWidget* w : ventana_->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(ventana_) || w->focusPolicy() == Qt::NoFocus || w->focusProxy())
                continue;
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
            if (!a)
                continue;
            const QString nombre = a->text(QAccessible::Name).trimmed();
            if (!nombre.isEmpty() && !nombre.contains(QRegularExpression(QStringLiteral("\\w"))))
                Falta(w, QStringLiteral("named \"%1\", no word").arg(nombre));
            if (const auto* c = qobject_cast<const QComboBox*>(w)) {
                QString rotulo;
                for (const auto& [etiqueta, relacion] : a->relations(QAccessible::Label)) {
                    rotulo = etiqueta->text(QAccessible::Name).trimmed();
                    if (!rotulo.isEmpty())
                        break;
                }
                if (rotulo.isEmpty())
                    Falta(w, QStringLiteral("drop-down list without a caption (its name is its "
                                            "value \"%1\")")
                                 .arg(c->currentText()));
                else if (rotulo == c->currentText().trimmed())
                    Falta(
                        w,
                        QStringLiteral("drop-down list captioned by its value \"%1\"").arg(rotulo));
                else if (QString(nombre).remove(QRegularExpression(QStringLiteral(":$"))) !=
                         QString(rotulo).remove(QRegularExpression(QStringLiteral(":$"))))
                    Falta(w,
                          QStringLiteral("drop-down list \"%1\" named \"%2\"").arg(rotulo, nombre));
                if (!rotulo.isEmpty())
                    porNombre[rotulo].append(w);
                continue;
            }
            if (const auto* b = qobject_cast<const QCheckBox*>(w)) {
                const QString propio = TextoVisible(b->text()).trimmed();
                const QString pregunta = a->text(QAccessible::Description).trimmed();
                if (nombre.isEmpty())
                    Falta(w, QStringLiteral("check box without a name"));
                else if (!propio.isEmpty() && nombre != propio)
                    Falta(w, QStringLiteral("check box \"%1\" named \"%2\"").arg(propio, nombre));
                else if (EsSiNo(nombre) && pregunta.isEmpty())
                    Falta(w, QStringLiteral("yes/no box \"%1\" without its question").arg(nombre));
                // A box is told apart by its question (one of a yes/no pair, or a
                // column of boxes under their heading).
                porNombre[nombre + QLatin1Char('\n') + pregunta].append(w);
                casillas.insert(nombre, w);
                continue;
            }
            QString valor;
            if (const auto* t = qobject_cast<const QLineEdit*>(w))
                valor = t->text().trimmed();
            else if (const auto* m = qobject_cast<const QPlainTextEdit*>(w))
                valor = m->toPlainText().trimmed();
            if (nombre.isEmpty())
                Falta(w, QStringLiteral("no accessible name"));
            else if (!valor.isEmpty() && nombre == valor)
                Falta(w, QStringLiteral("named after its value \"%1\"").arg(valor));
            if (!nombre.isEmpty())
                porNombre[nombre].append(w);
        }
        // Nor is any other control named as a box.
        for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it)
            if (!it.key().contains(QLatin1Char('\n')) && casillas.contains(it.key()))
                Falta(it.value().constFirst(),
                      QStringLiteral("named \"%1\" as %2").arg(it.key(), Ruta(casillas[it.key()])));
        // A part of a control that reports the control's focus (a multi-line
        // text's page, a list's rows) is what a reader that follows the focus
        // announces: it carries a name too.
        for (const QWidget* w : ventana_->findChildren<QWidget*>()) {
            if (!w->focusProxy() || !w->isVisibleTo(ventana_))
                continue;
            const QWidget* control = w->focusProxy();
            while (control->focusProxy())
                control = control->focusProxy();
            // A part that holds the control (a button box around its button) leads a
            // reader on to the control.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(ventana_) ||
                w->isAncestorOf(control))
                continue;
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
            if (a && a->text(QAccessible::Name).trimmed().isEmpty())
                Falta(w, QStringLiteral("has the focus of %1 and no name").arg(Ruta(control)));
        }
        // A name of its own: two controls a screen reader names alike cannot
        // be told apart. A pop-up list stands for the box it opened from and
        // is named by its caption.
        for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it) {
            if (std::any_of(it.value().cbegin(), it.value().cend(),
                            [this](const QWidget* w) { return Encima(w); }))
                continue;
            for (qsizetype i = 1; i < it.value().size(); ++i)
                Falta(it.value()[i],
                      QStringLiteral("named \"%1\" as %2")
                          .arg(it.key().section(QLatin1Char('\n'), 0, 0), Ruta(it.value()[0])));
        }
    }

    // The window carries a name, the text of its title bands where it has
    // them, and those bands stay inside it.
    void Ventana() {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ventana_);
        const QString nombre = a ? a->text(QAccessible::Name).simplified() : QString();
        if (nombre.isEmpty())
            faltas_.append(QStringLiteral("the window has no name"));
        for (const QLabel* banda : ventana_->findChildren<QLabel*>()) {
            if (!banda->isVisibleTo(ventana_) ||
                !banda->objectName().startsWith(QLatin1String("LabelTitulo")))
                continue;
            const QString texto = TextoVisible(banda->text()).simplified();
            if (!nombre.isEmpty() && !texto.isEmpty() && !nombre.contains(texto))
                faltas_.append(
                    QStringLiteral("the window is named \"%1\", its title band says \"%2\"")
                        .arg(nombre, texto));
            // A window that draws its own border keeps its bands inside it.
            const int borde = ventana_->property("anchoBorde").toInt();
            if (!ventana_->rect().adjusted(borde, borde, -borde, -borde).contains(EnVentana(banda)))
                Falta(banda, QStringLiteral("title band wider than its window"));
        }
    }

    // Inside a frame (a box drawn around fields, a titled group), every
    // control and caption keeps clear of its lines, and none lies across them.
    void Marcos() {
        struct Linea {
            const QWidget* marco;
            QRect borde;
            int grosor;
        };
        QList<Linea> marcos;
        for (const QFrame* f : ventana_->findChildren<QFrame*>()) {
            if (f->metaObject() != &QFrame::staticMetaObject || !f->isVisibleTo(ventana_) ||
                f->frameWidth() <= 0 || f->frameShape() == QFrame::HLine ||
                f->frameShape() == QFrame::VLine || f->frameShape() == QFrame::NoFrame)
                continue;
            marcos.append({f, EnVentana(f, f->frameRect()), f->frameWidth()});
        }
        for (const QGroupBox* g : ventana_->findChildren<QGroupBox*>()) {
            if (!g->isVisibleTo(ventana_))
                continue;
            QStyleOptionGroupBox opcion;
            opcion.initFrom(g);
            opcion.text = g->title();
            opcion.lineWidth = 1;
            opcion.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            opcion.textAlignment = g->alignment();
            opcion.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
            const QRect borde = g->style()->subControlRect(QStyle::CC_GroupBox, &opcion,
                                                           QStyle::SC_GroupBoxFrame, g);
            marcos.append({g, EnVentana(g, borde),
                           g->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, g)});
        }
        if (marcos.isEmpty())
            return;
        QList<QPair<const QWidget*, QRect>> piezas;
        for (const QWidget* c : controles_)
            piezas.append({c, EnVentana(c)});
        for (const QLabel* l : ventana_->findChildren<QLabel*>()) {
            if (l->isVisibleTo(ventana_) && !TextoVisible(l->text()).trimmed().isEmpty() &&
                !l->autoFillBackground())
                piezas.append({l, EnVentana(l, TextoDibujado(l))});
        }
        for (const Linea& m : marcos) {
            const QRect exterior = m.borde.adjusted(-1, -1, 1, 1);
            const QRect interior =
                m.borde.adjusted(m.grosor + kHolguraMarco, m.grosor + kHolguraMarco,
                                 -m.grosor - kHolguraMarco, -m.grosor - kHolguraMarco);
            for (const auto& [w, r] : piezas) {
                if (w == m.marco || w->isAncestorOf(m.marco) || Encima(w) ||
                    !r.intersects(exterior) || interior.contains(r))
                    continue;
                Falta(w, QStringLiteral("touches or crosses the lines of %1").arg(Ruta(m.marco)));
            }
        }
    }

    // Every number box is framed.
    void Bordes() {
        for (const tallix::TalEdit* t : ventana_->findChildren<tallix::TalEdit*>()) {
            if (t->isVisibleTo(ventana_) && (t->BorderStyle() != 1 || !t->textBox()->hasFrame()))
                Falta(t, QStringLiteral("number box without its border"));
        }
    }

    QWidget* ventana_;
    const QWidget* encima_ = nullptr;
    QHash<const QLabel*, QString> captions_;
    QList<const QWidget*> controles_;
    QStringList faltas_;
};

// Every box's menu, asked for by the keyboard, opens at the box: the Menu
// key and Shift+F10 bring it there, and so does a request the windowing
// system places at the mouse pointer (as it does for the Menu key). A box
// its screen does not let keep the focus, or one off the screen (where the
// menu is moved to fit), is left out.
QStringList MenusDelTeclado(QWidget* ventana) {
    QList<QPointer<QWidget>> cajas;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        const bool caja =
            (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) ||
            qobject_cast<QPlainTextEdit*>(w);
        if (caja && w->isVisibleTo(ventana) && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
            cajas.append(w);
    }
    const QRect pantalla = ventana->screen()->geometry();
    QStringList faltas;
    for (const QPointer<QWidget>& caja : cajas) {
        if (!caja || !caja->isVisible() || !caja->isEnabled())
            continue;
        const QRect enPantalla(caja->mapToGlobal(QPoint(0, 0)), caja->size());
        if (!pantalla.contains(enPantalla))
            continue;
        const QPoint puntero = test::EsquinaLejana(enPantalla, pantalla);
        QString nombre = caja->objectName();
        for (const QWidget* p = caja->parentWidget(); p && p != ventana; p = p->parentWidget())
            nombre.prepend(p->objectName() + QLatin1Char('/'));
        for (const auto pedido : test::kPedidosDeMenu) {
            const QString camino = QLatin1String(test::NombreDe(pedido));
            // A closed menu leaves no window active where no window manager
            // gives the activation back.
            ventana->activateWindow();
            QApplication::setActiveWindow(ventana);
            caja->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (!caja || QApplication::focusWidget() != caja || QApplication::activePopupWidget())
                break;
            QMenu* menu = test::PideMenu(caja, pedido, puntero);
            if (!menu) {
                faltas << nombre + QStringLiteral(": ") + camino + QStringLiteral(" opens no menu");
                continue;
            }
            // The menu touches the box (moved along it where it does not fit
            // on the screen at the place asked for).
            const QRect r = menu->geometry();
            const bool enLaCaja = r.adjusted(-2, -2, 2, 2).intersects(enPantalla);
            if (!enLaCaja)
                faltas << nombre + QStringLiteral(": ") + camino +
                              QStringLiteral(" opens its menu at %1,%2, away from the box")
                                  .arg(r.x())
                                  .arg(r.y());
            menu->close();
            QApplication::processEvents();
        }
    }
    return faltas;
}

// Every number box's menu does what its keys do: each entry that shows a key
// acts as that key, and where the screen lets no typed key reach the box
// (or the box is locked) no entry changes it either. Each try starts from the
// box's own value, typed over so that the entries a history or a selection
// enables are offered as a user meets them.
QStringList MenusComoTeclas(QWidget* ventana) {
    QList<QPointer<tallix::TalEdit>> cajas;
    for (tallix::TalEdit* t : ventana->findChildren<tallix::TalEdit*>())
        if (t->isVisibleTo(ventana) && t->isEnabled() && t->textBox()->focusPolicy() != Qt::NoFocus)
            cajas.append(t);
    QStringList faltas;
    for (const QPointer<tallix::TalEdit>& caja : cajas) {
        if (!caja || !caja->isVisible() || !caja->isEnabled())
            continue;
        QLineEdit* box = caja->textBox();
        QString nombre = caja->objectName();
        for (const QWidget* p = caja->parentWidget(); p && p != ventana; p = p->parentWidget())
            nombre.prepend(p->objectName() + QLatin1Char('/'));
        const QString valor = caja->Text();
        const auto prepara = [&] {
            if (!box->hasFocus()) {
                ventana->activateWindow();
                QApplication::setActiveWindow(ventana);
                box->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                if (!box->hasFocus())
                    return;
            }
            caja->setText(valor);
            box->selectAll();
            QTest::keyClick(box, Qt::Key_1);
            QTest::keyClick(box, Qt::Key_2);
            box->selectAll();
        };
        // Whether a typed digit reaches the box past its screen's handlers.
        bool tomaTeclas = false;
        const auto escucha = QObject::connect(caja, &tallix::TalEdit::KeyPress, caja,
                                              [&tomaTeclas](qint16& k) { tomaTeclas |= k != 0; });
        prepara();
        QObject::disconnect(escucha);
        if (!caja || !box->hasFocus())
            continue;
        for (const QString& f : test::EntradasQueNoSonSuTecla(box, prepara))
            faltas << nombre + QStringLiteral(": ") + f;
        if (!caja || (tomaTeclas && !caja->Locked()))
            continue;
        for (const test::EntradaDeMenu& e : test::EntradasDelMenu(box)) {
            prepara();
            QGuiApplication::clipboard()->setText(test::kEnElPortapapeles);
            const QString antes = box->text();
            test::EligeEntrada(box, e.nombre);
            if (caja && box->text() != antes)
                faltas << nombre + QStringLiteral(": \"%1\" changes %2 to %3, no typed key does")
                                       .arg(e.nombre, antes, box->text());
        }
    }
    return faltas;
}

} // namespace

class TstTodasPantallas : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;
    QTemporaryDir disco;

private slots:
    void initTestCase() {
        QVERIFY(entorno.abre());
        FuentesClasicas();
        test::RegistraTodasLasPantallas();
        test::LlenaEstablecimientoDePrueba(kIdEst);
        // No window opened from inside a screen may wait for a user.
        ui::Cadena::FijaMuestra([](QDialog&) { return int(QDialog::Rejected); });
        // An exchange disk of the establishment, for the reader's states.
        QVERIFY(disco.isValid());
        {
            ui::CapturaMensajes mensajes;
            test::GrabaDiscoDePrueba(disco.path());
        }
        QVERIFY(!QDir(disco.path()).entryList({QStringLiteral("VLQFX*")}).isEmpty());
    }
    // Each screen starts from the same current rows (a screen may change them).
    void init() { test::FijaActuales(kIdEst); }
    void cleanupTestCase() {
        ui::Cadena::FijaMuestra({});
        entorno.cierra();
    }

    // Every window class of the program's folders is registered by its name,
    // so that a new screen cannot escape the check below.
    void registro() {
        const QStringList nombres = PantallasRegistradas();
        const QRegularExpression clase(QStringLiteral("^class (F[A-Za-z0-9]+) : public"),
                                       QRegularExpression::MultilineOption);
        QStringList clases{QStringLiteral("HabilitaEstab")};
        for (const char* carpeta : {"app", "forms", "complexity", "output", "renewal"}) {
            QDirIterator it(QStringLiteral(QUORVEL_SOURCE_DIR "/") + QLatin1String(carpeta),
                            {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile cabecera(it.next());
                QVERIFY(cabecera.open(QIODevice::ReadOnly));
                for (const auto& m : clase.globalMatch(QString::fromUtf8(cabecera.readAll())))
                    clases << m.captured(1);
            }
        }
        // FC1 is the common page of FC1I and FC1P.
        clases.removeAll(QStringLiteral("FC1"));
        QVERIFY(clases.size() > 80);
        for (const QString& c : clases)
            QVERIFY2(nombres.contains(c), qPrintable(c + QStringLiteral(" is not registered")));
        for (const QString& n : nombres) {
            const std::unique_ptr<QWidget> w = CreaVentana(n);
            QVERIFY2(w, qPrintable(n));
            QCOMPARE(w->objectName(), n);
        }
    }

    // A screen reader tells every window apart by its name: no two registered
    // windows are named alike as they open.
    void nombresDeVentanaPropios() {
        ui::CapturaMensajes mensajes;
        QMap<QString, QStringList> porNombre;
        for (const QString& n : PantallasRegistradas()) {
            init();
            std::unique_ptr<QWidget> ventana = CreaVentana(n);
            QVERIFY(ventana);
            auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
            if (cadena && !cadena->Carga())
                continue;
            test::Muestra(ventana.get());
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(ventana.get());
            QVERIFY2(a, qPrintable(n));
            porNombre[a->text(QAccessible::Name).simplified()].append(n);
        }
        QStringList iguales;
        for (auto it = porNombre.cbegin(); it != porNombre.cend(); ++it)
            if (it.value().size() > 1)
                iguales << QStringLiteral("\"%1\": %2").arg(it.key(), it.value().join(u' '));
        QVERIFY2(iguales.isEmpty(), qPrintable(QLatin1Char('\n') + iguales.join(u'\n')));
    }

    // The toolkit's dialogs the program opens (the folder chooser, the file to
    // export to, the printer) name their controls by their captions.
    void dialogosDelSistema_data() {
        QTest::addColumn<int>("cual");
        QTest::newRow("carpeta") << 0;
        QTest::newRow("guardar PDF") << 1;
        QTest::newRow("impresora") << 2;
    }
    void dialogosDelSistema() {
        QFETCH(int, cual);
        QPrinter impresora;
        const std::unique_ptr<QDialog> dialogo =
            test::DialogoDelSistema(cual, QDir::homePath(), &impresora);
        test::Muestra(dialogo.get());
        // Each caption names its control, the drop-downs' too.
        for (const QLabel* l : dialogo->findChildren<QLabel*>()) {
            if (!l->buddy() || !l->buddy()->isVisibleTo(dialogo.get()))
                continue;
            const QString rotulo = TextoVisible(l->text()).simplified().remove(QLatin1Char(':'));
            QCOMPARE(QAccessible::queryAccessibleInterface(l->buddy())->text(QAccessible::Name),
                     rotulo);
        }
        for (const char* lista : {"lookInCombo", "fileTypeCombo"})
            if (cual != 2)
                QVERIFY(dialogo->findChild<QComboBox*>(QLatin1String(lista)));
        Revision revision(dialogo.get());
        const QStringList faltas = revision.faltasDeNombres();
        QVERIFY2(faltas.isEmpty(), qPrintable(QLatin1Char('\n') + faltas.join(u'\n')));
    }

    void pantalla_data() {
        test::FilasDePantallas();
    }
    void pantalla() {
        QFETCH(QString, nombre);
        ui::CapturaMensajes mensajes; // a screen's messages never wait for a user
        // Each fault once, with the states it shows in.
        QMap<QString, QStringList> faltas;
        const auto anota = [&faltas](const QString& estado, const QStringList& halladas) {
            for (const QString& f : halladas)
                if (!faltas[f].contains(estado))
                    faltas[f].append(estado);
        };
        for (const test::EstadoPantalla& estado : test::EstadosDe(nombre, disco.path())) {
            init();
            std::unique_ptr<QWidget> ventana = CreaVentana(nombre);
            QVERIFY(ventana);
            Revision revision(ventana.get());
            auto* cadena = qobject_cast<ui::PantallaCadena*>(ventana.get());
            if (cadena && !cadena->Carga()) {
                anota(estado.nombre,
                      {QStringLiteral("does not open: ") + mensajes.textos().join(u'|')});
                break;
            }
            test::Muestra(ventana.get());
            if (!estado.entra(ventana.get())) {
                anota(estado.nombre, {QStringLiteral("the state is not reached")});
                continue;
            }
            QApplication::processEvents();
            anota(estado.nombre, revision.faltas());
            test::RecorreEmergentes(
                ventana.get(), [&](const QString& que, QWidget* emergente, QWidget*) {
                    const QString donde = estado.nombre + QStringLiteral(", ") + que;
                    // A drop-down's list is a child of its box: the window's check reads it.
                    anota(donde, revision.faltas(emergente));
                });
            anota(estado.nombre, MenusDelTeclado(ventana.get()));
            anota(estado.nombre, MenusComoTeclas(ventana.get()));
        }
        QVERIFY2(faltas.isEmpty(), qPrintable(test::InformeDeFaltas(faltas)));
    }
};

QTEST_MAIN(TstTodasPantallas)
#include "tst_todas_pantallas.moc"
