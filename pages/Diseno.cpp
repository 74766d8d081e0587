#include "pages/Diseno.h"

#include "platform/ui/DateBox.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <qdrawutil.h>

namespace quorvel {

namespace {

QString Texto(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// A multi-line box takes no more than its column holds.
void LimitaMultilinea(QPlainTextEdit* t, int largo) {
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, largo] {
        const QString texto = t->toPlainText();
        if (texto.size() <= largo)
            return;
        QTextCursor c = t->textCursor();
        const int pos = std::min(c.position(), largo);
        t->setPlainText(texto.left(largo));
        c = t->textCursor();
        c.setPosition(pos);
        t->setTextCursor(c);
    });
}

tallix::TalEdit* NuevoNumero(QWidget* padre, int decimales, unsigned opciones) {
    auto* n = new tallix::TalEdit(padre);
    // The stored design of a number box: its text already formatted for its
    // decimals, right-aligned, framed, on white unless asked otherwise.
    QString texto = QStringLiteral("0");
    if (decimales > 0)
        texto += QLatin1Char(',') + QString(decimales, QLatin1Char('0'));
    const unsigned fondo = (opciones & FondoVentana) ? 0x80000005u : 0x00FFFFFFu;
    n->cargaPropiedades({{QStringLiteral("Text"), texto},
                         {QStringLiteral("Decimales"), decimales},
                         {QStringLiteral("Alignment"), (opciones & AlineaIzquierda) ? 0 : 1},
                         {QStringLiteral("BorderStyle"), 1},
                         {QStringLiteral("BackColor"), fondo}});
    return n;
}

QWidget* Construye(QWidget* padre, const Pieza& p) {
    const QString texto = Texto(p.texto);
    const QRect lugar = ui::RectTwips(p.x, p.y, p.ancho, p.alto);
    QWidget* w = nullptr;
    switch (p.tipo) {
    case Tipo::Etiqueta: {
        auto* l = new QLabel(texto, padre);
        // A caption wraps only where it was given room for more than one line.
        l->setWordWrap(p.alto > 400);
        if (p.opciones & Centrada)
            l->setAlignment(Qt::AlignCenter);
        if (p.opciones & BandaNegra) {
            l->setAutoFillBackground(true);
            QPalette paleta = l->palette();
            paleta.setColor(QPalette::Window, Qt::black);
            paleta.setColor(QPalette::WindowText, Qt::white);
            l->setPalette(paleta);
        }
        w = l;
        break;
    }
    case Tipo::Texto: {
        auto* t = new QLineEdit(padre);
        if (p.largo > 0)
            t->setMaxLength(p.largo);
        if (!(p.opciones & SinMayusculas))
            ui::ConvierteAMayusculas(t);
        w = t;
        break;
    }
    case Tipo::Multilinea: {
        auto* t = new QPlainTextEdit(padre);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setTabChangesFocus(true);
        if (!(p.opciones & SinMayusculas))
            ui::ConvierteAMayusculas(t);
        if (p.largo > 0)
            LimitaMultilinea(t, p.largo);
        w = t;
        break;
    }
    case Tipo::Numero:
        w = NuevoNumero(padre, p.largo, p.opciones);
        break;
    case Tipo::Fecha:
        w = new ui::DateBox(padre);
        break;
    case Tipo::Mascara:
        w = new ui::MaskEdBox(texto, padre);
        break;
    case Tipo::Combo: {
        auto* c = new QComboBox(padre);
        c->setEditable(false);
        if (!texto.isEmpty())
            c->addItems(texto.split(QLatin1Char('|')));
        c->setCurrentIndex(-1);
        w = c;
        break;
    }
    case Tipo::Casilla:
        w = new QCheckBox(texto, padre);
        break;
    case Tipo::Par: {
        const QStringList textos = texto.isEmpty()
                                       ? QStringList{QStringLiteral("Si"), QStringLiteral("No")}
                                       : texto.split(QLatin1Char('|'));
        auto* par =
            new ui::ParSiNo(padre, QString::fromUtf8(p.nombre), ui::ParSiNo::Regla::Exclusiva,
                            textos.value(0), textos.value(1));
        par->setObjectName(QString::fromUtf8(p.nombre));
        par->si()->setGeometry(ui::RectTwips(p.x, p.y, p.ancho, p.alto));
        par->no()->setGeometry(ui::RectTwips(p.x + p.ancho, p.y, p.ancho, p.alto));
        if (p.opciones & Oculta) {
            par->si()->hide();
            par->no()->hide();
        }
        return nullptr;
    }
    case Tipo::Marco: {
        auto* f = new QFrame(padre);
        f->setFrameShape(QFrame::Box);
        f->lower();
        w = f;
        break;
    }
    case Tipo::Boton: {
        auto* b = new QPushButton(texto, padre);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    }
    w->setObjectName(QString::fromUtf8(p.nombre));
    w->setGeometry(lugar);
    if (p.opciones & Negrita) {
        QFont f = w->font();
        f.setBold(true);
        w->setFont(f);
    }
    if (p.opciones & SoloLectura) {
        w->setFocusPolicy(Qt::NoFocus);
        if (auto* t = qobject_cast<QLineEdit*>(w))
            t->setReadOnly(true);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            m->setReadOnly(true);
        else if (auto* n = qobject_cast<tallix::TalEdit*>(w))
            n->setProperty("Locked", true);
    }
    if (p.opciones & Oculta)
        w->hide();
    return w;
}

// Keeps a page centred on the screen each time it is shown.
class Centrador : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(objeto);
            if (QScreen* pantalla = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
                QRect zona = pantalla->availableGeometry();
                QRect marco = w->frameGeometry();
                marco.moveCenter(zona.center());
                w->move(marco.topLeft());
            }
        }
        return false;
    }
};

// Draws a fixed window border over a frameless window's edge.
class Borde : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(objeto);
            QPainter p(w);
            qDrawWinPanel(&p, w->rect(), w->palette(), false);
        }
        return false;
    }
};

} // namespace

void Coloca(QWidget* pantalla, std::span<const Pieza> piezas) {
    QWidget* anterior = nullptr;
    for (const Pieza& p : piezas) {
        QWidget* w = Construye(pantalla, p);
        if (p.tipo == Tipo::Par) {
            ui::ParSiNo* par = ParDe(pantalla, QString::fromUtf8(p.nombre));
            for (QCheckBox* b : {par->si(), par->no()}) {
                if (anterior)
                    QWidget::setTabOrder(anterior, b);
                anterior = b;
            }
            if (p.rotulo) {
                if (const auto* l = pantalla->findChild<QLabel*>(QString::fromUtf8(p.rotulo))) {
                    Rotula(par->si(), l);
                    Rotula(par->no(), l);
                    par->si()->setAccessibleDescription(par->si()->text());
                    par->no()->setAccessibleDescription(par->no()->text());
                }
            }
            continue;
        }
        if (p.rotulo) {
            if (const auto* l = pantalla->findChild<QLabel*>(QString::fromUtf8(p.rotulo)))
                Rotula(w, l);
        }
        if (w->focusPolicy() != Qt::NoFocus && p.tipo != Tipo::Etiqueta && p.tipo != Tipo::Marco) {
            if (anterior)
                QWidget::setTabOrder(anterior, w);
            anterior = w;
        }
    }
}

QWidget* ControlDe(const QWidget* pantalla, const QString& nombre) {
    return pantalla->findChild<QWidget*>(nombre);
}

ui::ParSiNo* ParDe(const QWidget* pantalla, const QString& nombre) {
    return pantalla->findChild<ui::ParSiNo*>(nombre, Qt::FindDirectChildrenOnly);
}

void Rotula(QWidget* control, const QLabel* etiqueta) {
    QString texto = etiqueta->text().simplified();
    while (texto.endsWith(QLatin1Char(':')))
        texto.chop(1);
    control->setAccessibleName(texto.trimmed());
}

void FuenteDialogo(QWidget* pantalla) {
    pantalla->setFont(LetraDialogo(8));
}

QFont LetraDialogo(double puntos, bool negrita) {
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setPointSizeF(puntos);
    letra.setBold(negrita);
    return letra;
}

QLabel* BandaTitulo(QWidget* pantalla, const QString& nombre, const QString& texto,
                    const QRect& lugarTwips, double puntos) {
    auto* banda = new QLabel(texto, pantalla);
    banda->setObjectName(nombre);
    banda->setGeometry(
        ui::RectTwips(lugarTwips.x(), lugarTwips.y(), lugarTwips.width(), lugarTwips.height()));
    banda->setAlignment(Qt::AlignCenter);
    banda->setAutoFillBackground(true);
    QPalette paleta = banda->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    paleta.setColor(QPalette::WindowText, Qt::white);
    banda->setPalette(paleta);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(puntos);
    letra.setBold(true);
    banda->setFont(letra);
    return banda;
}

void VentanaPagina(QWidget* pantalla, int anchoTwips, int altoTwips) {
    pantalla->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    pantalla->setWindowTitle(QStringLiteral(" "));
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    pantalla->setAutoFillBackground(true);
    FuenteDialogo(pantalla);
    pantalla->installEventFilter(new Centrador(pantalla));
}

void VentanaFija(QWidget* pantalla, int anchoTwips, int altoTwips) {
    VentanaPagina(pantalla, anchoTwips, altoTwips);
    pantalla->installEventFilter(new Borde(pantalla));
}

void VentanaDialogo(QWidget* pantalla, const QString& caption, int anchoTwips, int altoTwips,
                    bool conCierre) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (conCierre)
        flags |= Qt::WindowCloseButtonHint;
    pantalla->setWindowFlags(flags);
    pantalla->setWindowTitle(caption);
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    FuenteDialogo(pantalla);
    pantalla->installEventFilter(new Centrador(pantalla));
}

} // namespace quorvel
