#include "pages/Diseno.h"

#include "platform/ui/Cadena.h"
#include "platform/ui/Centrado.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTextCursor>
#include <qdrawutil.h>

namespace quorvel {

namespace {

QString Texto(const char* utf8) {
    return utf8 ? QString::fromUtf8(utf8) : QString();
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
        // A caption wraps only where it was given room for more than one line
        // (a line of the dialog font takes 195 twips).
        l->setWordWrap(p.alto >= 2 * 195);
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
        ui::TomaComoTecleado(t);
        if (!(p.opciones & SinMayusculas))
            ui::ConvierteAMayusculas(t);
        w = t;
        break;
    }
    case Tipo::Multilinea: {
        auto* t = new QPlainTextEdit(padre);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setTabChangesFocus(true);
        ui::TomaComoTecleado(t);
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
        auto* par = new ui::ParSiNo(padre, QString::fromUtf8(p.nombre),
                                    (p.opciones & Alterno) ? ui::ParSiNo::Regla::Alterna
                                                           : ui::ParSiNo::Regla::Exclusiva,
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
    if (p.opciones & Encabezado)
        w->setProperty(ui::kEncabezadoDePagina, true);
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

// Draws a fixed window border over a frameless window's edge and, when
// asked, an empty title bar across its top that nothing can drag.
class Borde : public QObject {
public:
    // The width in pixels of the border drawn (a sunken-raised window panel).
    static constexpr int Ancho = 2;

    Borde(QWidget* ventana, bool conBarra) : QObject(ventana), conBarra_(conBarra) {
        ventana->setProperty("anchoBorde", Ancho);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            // A title band laid across the whole page would cover the border:
            // it keeps inside it, as the bar above it does.
            auto* w = static_cast<QWidget*>(objeto);
            const QRect dentro = w->rect().adjusted(Ancho, Ancho, -Ancho, -Ancho);
            for (QLabel* banda : w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                if (banda->objectName().startsWith(QLatin1String("LabelTitulo")) &&
                    !dentro.contains(banda->geometry()))
                    banda->setGeometry(banda->geometry().intersected(dentro));
            }
        } else if (evento->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(objeto);
            QPainter p(w);
            if (conBarra_) {
                QStyleOptionTitleBar barra;
                barra.initFrom(w);
                barra.rect = QRect(0, 0, w->width(), AltoBarraVacia(w));
                barra.titleBarFlags = Qt::Window | Qt::CustomizeWindowHint;
                barra.subControls = QStyle::SC_TitleBarLabel;
                barra.state |= QStyle::State_Active;
                // Styles read the active state from either flag.
                barra.titleBarState = Qt::WindowActive | int(QStyle::State_Active);
                barra.palette.setCurrentColorGroup(QPalette::Active);
                w->style()->drawComplexControl(QStyle::CC_TitleBar, &barra, &p, w);
            }
            qDrawWinPanel(&p, w->rect(), w->palette(), false);
        }
        return false;
    }

private:
    bool conBarra_;
};

} // namespace

void LimitaMultilinea(QPlainTextEdit* t, int largo) {
    const char* const propiedad = "largoMaximo";
    const int vigente = t->property(propiedad).toInt();
    if (largo <= 0 || (vigente > 0 && vigente <= largo))
        return;
    t->setProperty(propiedad, largo);
    // What is pasted or dropped is cut before it goes in; the program's own
    // texts are cut here, between two characters as well.
    ui::TomaComoTecleado(t);
    if (vigente > 0)
        return; // the box already cuts its text at the limit it holds
    QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, propiedad] {
        const int limite = t->property(propiedad).toInt();
        const QString texto = t->toPlainText();
        if (texto.size() <= limite)
            return;
        const QString cortado = ui::CortaEnCaracter(texto, limite);
        QTextCursor c = t->textCursor();
        const int pos = std::min<int>(c.position(), int(cortado.size()));
        t->setPlainText(cortado);
        c = t->textCursor();
        c.setPosition(pos);
        t->setTextCursor(c);
    });
}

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
            continue;
        }
        if (w->focusPolicy() != Qt::NoFocus && p.tipo != Tipo::Etiqueta && p.tipo != Tipo::Marco) {
            if (anterior)
                QWidget::setTabOrder(anterior, w);
            anterior = w;
        }
    }
    // Captions once every piece stands, so that a caption may come after its control.
    for (const Pieza& p : piezas) {
        if (!p.rotulo)
            continue;
        auto* l = pantalla->findChild<QLabel*>(QString::fromUtf8(p.rotulo));
        if (!l)
            continue;
        const QString nombre = QString::fromUtf8(p.nombre);
        if (p.tipo == Tipo::Par)
            Rotula(ParDe(pantalla, nombre), l);
        else if (QWidget* w = ControlDe(pantalla, nombre))
            Rotula(w, l);
    }
}

QWidget* ControlDe(const QWidget* pantalla, const QString& nombre) {
    return pantalla->findChild<QWidget*>(nombre);
}

ui::ParSiNo* ParDe(const QWidget* pantalla, const QString& nombre) {
    return pantalla->findChild<ui::ParSiNo*>(nombre, Qt::FindDirectChildrenOnly);
}

QList<QWidget*> ControlesDe(const QWidget* pantalla, std::span<const Pieza> piezas) {
    QList<QWidget*> controles;
    for (const Pieza& p : piezas) {
        const QString nombre = QString::fromUtf8(p.nombre);
        if (p.tipo == Tipo::Par) {
            if (const ui::ParSiNo* par = ParDe(pantalla, nombre))
                controles << par->si() << par->no();
        } else if (QWidget* w = ControlDe(pantalla, nombre)) {
            controles << w;
        }
    }
    return controles;
}

void Rotula(QWidget* control, QLabel* etiqueta) {
    QString texto = etiqueta->text().simplified();
    while (texto.endsWith(QLatin1Char(':')))
        texto.chop(1);
    texto = texto.trimmed();
    if (auto* casilla = qobject_cast<QCheckBox*>(control)) {
        // The label is the box's own caption when the box shows none and has no name yet;
        // otherwise it is the question the box answers.
        if (casilla->text().isEmpty() && casilla->accessibleName().isEmpty())
            casilla->setAccessibleName(texto);
        else
            casilla->setAccessibleDescription(texto);
        return;
    }
    Nombra(control, texto);
    // The list a drop-down opens takes the focus while it is open: it is read by the same caption.
    if (auto* lista = qobject_cast<QComboBox*>(control))
        lista->view()->setAccessibleName(texto);
    if (!etiqueta->buddy() || qobject_cast<QComboBox*>(control))
        etiqueta->setBuddy(control);
}

void Nombra(QWidget* control, const QString& nombre) {
    for (QWidget* w = control; w; w = w->focusProxy())
        w->setAccessibleName(nombre);
}

void Rotula(ui::ParSiNo* par, QLabel* etiqueta) {
    Rotula(par->si(), etiqueta);
    Rotula(par->no(), etiqueta);
}

void FuentesClasicas() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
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
    letra.setBold(true);
    // A title too long for its band at `puntos` is drawn at the largest size at
    // which it reads whole, on one line or, where the band has the height, on
    // two; the band keeps its place.
    const QRect zona = banda->contentsRect();
    for (double p = puntos; p >= 6; p -= 0.5) {
        letra.setPointSizeF(p);
        const QFontMetrics fm(letra);
        if (fm.horizontalAdvance(texto) <= zona.width() && fm.height() <= zona.height())
            break;
        const QRect dosLineas =
            fm.boundingRect(QRect(0, 0, zona.width(), 100000), Qt::TextWordWrap, texto);
        if (dosLineas.width() <= zona.width() && dosLineas.height() <= zona.height()) {
            banda->setWordWrap(true);
            break;
        }
    }
    banda->setFont(letra);
    return banda;
}

void VentanaPagina(QWidget* pantalla, int anchoTwips, int altoTwips) {
    pantalla->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    pantalla->setWindowTitle(QStringLiteral(" "));
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    pantalla->setAutoFillBackground(true);
    FuenteDialogo(pantalla);
    ui::CentraAlMostrar(pantalla, false);
}

void VentanaFija(QWidget* pantalla, int anchoTwips, int altoTwips) {
    VentanaPagina(pantalla, anchoTwips, altoTwips);
    pantalla->installEventFilter(new Borde(pantalla, false));
}

void VentanaFijaConBarra(QWidget* pantalla, int anchoTwips, int altoTwips) {
    VentanaPagina(pantalla, anchoTwips, altoTwips);
    const int barra = AltoBarraVacia(pantalla);
    for (QWidget* w : pantalla->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isWindow())
            w->move(w->x(), w->y() + barra);
    }
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips) + QSize(0, barra));
    ui::CentraAlMostrar(pantalla, false);
    pantalla->installEventFilter(new Borde(pantalla, true));
}

int AltoBarraVacia(const QWidget* pantalla) {
    QStyleOptionTitleBar barra;
    barra.initFrom(pantalla);
    return pantalla->style()->pixelMetric(QStyle::PM_TitleBarHeight, &barra, pantalla);
}

void VentanaDialogo(QWidget* pantalla, const QString& caption, int anchoTwips, int altoTwips,
                    bool conCierre) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    // Without caption text and close box the dialog frame has no title bar at
    // all: window managers that ignore which buttons a window asks for (openbox)
    // then cannot add minimise, maximise and close buttons to it.
    if (!caption.isEmpty() || conCierre)
        flags |= Qt::WindowTitleHint;
    if (conCierre)
        flags |= Qt::WindowCloseButtonHint;
    pantalla->setWindowFlags(flags);
    pantalla->setWindowTitle(caption);
    pantalla->setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    if (!(flags & Qt::WindowTitleHint)) {
        // The dialog frame is drawn by the dialog itself, with or without a window manager.
        auto* marco = new QFrame(pantalla);
        marco->setObjectName(QStringLiteral("MarcoDialogo"));
        marco->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
        marco->setGeometry(0, 0, pantalla->width(), pantalla->height());
        marco->lower();
    }
    FuenteDialogo(pantalla);
    ui::CentraAlMostrar(pantalla, true);
}

} // namespace quorvel
