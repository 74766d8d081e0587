#include "pages/PaginaRegistro.h"

#include "app/Module1.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/Formato.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/MovimientoCampos.h"
#include "platform/ui/ParSiNo.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorvel {

namespace {

constexpr int AltoTitulo = 555;  // twips
constexpr int AnchoBoton = 1455; // twips
constexpr int AltoBoton = 405;   // twips
constexpr int MargenBoton = 150; // twips

using tallix::TalEdit;

} // namespace

PaginaRegistro::PaginaRegistro(const QString& titulo, int anchoTwips, int altoTwips,
                               const QString& nombreTitulo, QWidget* parent)
    : ui::PantallaCadena(parent) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(ui::TamanoTwips(anchoTwips, altoTwips));
    setAutoFillBackground(true);
    // The pages are laid out for the classic 8-point dialog font.
    QFont dialogo(QStringLiteral("MS Sans Serif"));
    dialogo.setPointSize(8);
    setFont(dialogo);

    titulo_ = new QLabel(titulo, this);
    titulo_->setObjectName(nombreTitulo);
    titulo_->setGeometry(ui::RectTwips(0, 0, anchoTwips, AltoTitulo));
    titulo_->setAlignment(Qt::AlignCenter);
    titulo_->setAutoFillBackground(true);
    QPalette paleta = titulo_->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    paleta.setColor(QPalette::WindowText, Qt::white);
    titulo_->setPalette(paleta);
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(18);
    letra.setBold(true);
    titulo_->setFont(letra);

    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        const int x = anchoTwips - (2 - i) * (AnchoBoton + MargenBoton);
        b->setGeometry(
            ui::RectTwips(x, altoTwips - AltoBoton - MargenBoton, AnchoBoton, AltoBoton));
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[i] = b;
    }
    movimiento_ = new ui::MovimientoCampos(this);
}

PaginaRegistro::~PaginaRegistro() = default;

QPushButton* PaginaRegistro::Command1(int indice) const {
    return command1_[indice];
}

void PaginaRegistro::boton(int indice, const QString& caption, Accion accion,
                           ui::PantallaCadena::Fabrica siguiente, bool visible) {
    command1_[indice]->setText(caption);
    command1_[indice]->setVisible(visible);
    botones_[indice] = {accion, std::move(siguiente)};
    // The buttons come after the page's fields when tabbing.
    QWidget* ultimo = this;
    while (ultimo->nextInFocusChain() != this)
        ultimo = ultimo->nextInFocusChain();
    if (ultimo != command1_[indice])
        QWidget::setTabOrder(ultimo, command1_[indice]);
}

void PaginaRegistro::ordenCampos(const QList<QWidget*>& orden, bool conEsc) {
    movimiento_->orden(orden);
    if (!conEsc) {
        for (QWidget* w : orden)
            movimiento_->quitaEsc(w);
    }
}

// ---- Controls ----------------------------------------------------------------

QLabel* PaginaRegistro::Etiqueta(const QString& nombre, const QString& texto, int x, int y,
                                 int ancho, int alto, bool negrita) {
    auto* l = new QLabel(texto, this);
    l->setObjectName(nombre);
    l->setGeometry(ui::RectTwips(x, y, ancho, alto));
    // A caption wraps only where it was given room for more than one line.
    l->setWordWrap(alto > 400);
    if (negrita) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* PaginaRegistro::Texto(const QString& nombre, int x, int y, int ancho, int alto,
                                 int largo) {
    auto* t = new QLineEdit(this);
    t->setObjectName(nombre);
    t->setGeometry(ui::RectTwips(x, y, ancho, alto));
    if (largo > 0)
        t->setMaxLength(largo);
    ui::ConvierteAMayusculas(t);
    return t;
}

QPlainTextEdit* PaginaRegistro::TextoMultilinea(const QString& nombre, int x, int y, int ancho,
                                                int alto, int largo) {
    auto* t = new QPlainTextEdit(this);
    t->setObjectName(nombre);
    t->setGeometry(ui::RectTwips(x, y, ancho, alto));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setTabChangesFocus(true);
    ui::ConvierteAMayusculas(t);
    if (largo > 0) {
        // The box takes no more than its column holds.
        connect(t, &QPlainTextEdit::textChanged, t, [t, largo] {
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
    return t;
}

TalEdit* PaginaRegistro::Numero(const QString& nombre, int x, int y, int ancho, int alto,
                                int decimales) {
    auto* n = new TalEdit(this);
    n->setObjectName(nombre);
    n->setGeometry(ui::RectTwips(x, y, ancho, alto));
    // The stored design of a number box: its text already formatted for its
    // decimals, right-aligned on white.
    QString texto = QStringLiteral("0");
    if (decimales > 0)
        texto += QLatin1Char(',') + QString(decimales, QLatin1Char('0'));
    n->cargaPropiedades({{QStringLiteral("Text"), texto},
                         {QStringLiteral("Decimales"), decimales},
                         {QStringLiteral("Alignment"), 1},
                         {QStringLiteral("BorderStyle"), 1},
                         {QStringLiteral("BackColor"), 0x00FFFFFFu}});
    return n;
}

ui::DateBox* PaginaRegistro::Fecha(const QString& nombre, int x, int y, int ancho, int alto) {
    auto* d = new ui::DateBox(this);
    d->setObjectName(nombre);
    d->setGeometry(ui::RectTwips(x, y, ancho, alto));
    return d;
}

ui::MaskEdBox* PaginaRegistro::Mascara(const QString& nombre, const QString& mascara, int x, int y,
                                       int ancho, int alto) {
    auto* m = new ui::MaskEdBox(mascara, this);
    m->setObjectName(nombre);
    m->setGeometry(ui::RectTwips(x, y, ancho, alto));
    return m;
}

ui::ParSiNo* PaginaRegistro::Par(const QString& nombre, int x, int y, int anchoCasilla,
                                 const QString& si, const QString& no) {
    auto* par = new ui::ParSiNo(this, nombre, ui::ParSiNo::Regla::Exclusiva, si, no);
    par->si()->setGeometry(ui::RectTwips(x, y, anchoCasilla, 255));
    par->no()->setGeometry(ui::RectTwips(x + anchoCasilla, y, anchoCasilla, 255));
    return par;
}

// ---- Values -------------------------------------------------------------------

QString PaginaRegistro::TextoDe(const QWidget* control) {
    return quorvel::TextoDe(control);
}
void PaginaRegistro::FijaTexto(QWidget* control, const QString& texto) {
    quorvel::FijaTexto(control, texto);
}
db::Currency PaginaRegistro::ValorDe(const QWidget* numero) {
    return quorvel::ValorDe(numero);
}
std::int64_t PaginaRegistro::ValorEntero(const QWidget* numero) {
    return quorvel::ValorEntero(numero);
}
bool PaginaRegistro::EnBlanco(const QWidget* control) {
    return quorvel::EnBlanco(control);
}

void PaginaRegistro::LimpiaCampos() {
    quorvel::LimpiaCampos(campos_);
}
void PaginaRegistro::LlenaCampos(const db::Recordset& rs, const QString& tabla) {
    quorvel::LlenaCampos(campos_, rs, tabla);
}
void PaginaRegistro::EscribeCampos(db::Recordset& rs, const QString& tabla) const {
    quorvel::EscribeCampos(campos_, rs, tabla);
}
bool PaginaRegistro::Valida() {
    return quorvel::Valida(chequeos_);
}

bool PaginaRegistro::Carga() {
    ui::CursorEspera cursor;
    LimpiaCampos();
    Module1& m = M();
    m.CantRegistros = tabla_.abre(m.IdEstActual);
    if (m.CantRegistros != 0) {
        if (tabla_.siFalta == SiFalta::Alta)
            m.ModoAlta = 0;
        LlenaCampos(*tabla_.registro);
        return true;
    }
    if (tabla_.siFalta == SiFalta::Alta) {
        m.ModoAlta = -1;
        return true;
    }
    cursor.restaura();
    ui::TerminaConAviso(tabla_.mensajeFatal);
    return false;
}

PaginaRegistro::Resultado PaginaRegistro::Graba() {
    if (!Valida())
        return Resultado::NoGrabado;
    Module1& m = M();
    db::Recordset& rs = *tabla_.registro;
    if (tabla_.siFalta == SiFalta::Alta && m.ModoAlta == -1) {
        rs.AddNew();
        rs.setField(QStringLiteral("IdEst"), m.IdEstActual);
    } else {
        rs.Edit();
    }
    EscribeCampos(rs);
    rs.Update();
    rs.Close();
    if (despuesDeGrabar_)
        despuesDeGrabar_();
    return Resultado::Grabado;
}

void PaginaRegistro::Command1_Click(int indice) {
    const Boton& b = botones_[indice];
    if (b.accion == Accion::Graba) {
        switch (Graba()) {
        case Resultado::Grabado:
            break;
        case Resultado::NoGrabado:
            return;
        case Resultado::Cierra:
            cierraCadena();
            return;
        }
    }
    if (b.siguiente)
        pasaA(b.siguiente);
    else
        cierraCadena();
}

} // namespace quorvel
