/*
 * Base for pages that edit one table row. The constructor builds a frameless fixed-size dialog
 * with a black title strip and two buttons in the lower-right corner. The factory methods create
 * controls positioned in twips. The campos_ list ties each control to a column: Carga clears the
 * fields and fills them from the opened recordset, and Graba validates, writes, updates and closes
 * it. Command1_Click chains these steps: it saves if the button asks for it, then opens the next
 * page or closes the chain.
 */
#include "forms/categorization/PaginaRegistro.h"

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

// Layout sizes in twips, turned into pixels by ui::RectTwips and ui::TamanoTwips.
constexpr int AltoTitulo = 555;  // twips
constexpr int AnchoBoton = 1455; // twips
constexpr int AltoBoton = 405;   // twips
constexpr int MargenBoton = 150; // twips

using tallix::TalEdit;

TalEdit* ComoNumero(QWidget* w) {
    return qobject_cast<TalEdit*>(w);
}
const TalEdit* ComoNumero(const QWidget* w) {
    return qobject_cast<const TalEdit*>(w);
}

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

    // Button i ends at the right edge minus its slot: x = width − (2 − i) × 1605. For width 9615,
    // i = 0 gives 6405 and i = 1 gives 8010.
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        // With autoDefault off, a focused button does not become the dialog default, so Enter in a
        // field does not press it.
        b->setAutoDefault(false);
        const int x = anchoTwips - (2 - i) * (AnchoBoton + MargenBoton);
        b->setGeometry(
            ui::RectTwips(x, altoTwips - AltoBoton - MargenBoton, AnchoBoton, AltoBoton));
        // i is captured by value, so each button reports its own index even after the loop ends.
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
    // Indices 0 and 1 are the only buttons created. The action and factory are stored for
    // Command1_Click.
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
    // Without Esc, every field in the order loses its Esc step back.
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
    // Tab leaves the box instead of being typed into it, matching the single-line boxes.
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
    // "Si" sits at x and "No" right after it, each anchoCasilla wide and 255 high.
    par->si()->setGeometry(ui::RectTwips(x, y, anchoCasilla, 255));
    par->no()->setGeometry(ui::RectTwips(x + anchoCasilla, y, anchoCasilla, 255));
    return par;
}

// ---- Values --------------------------------------------------------------------

QString PaginaRegistro::TextoDe(const QWidget* control) {
    // The first matching type wins. A control of none of these types reads as an empty string.
    if (const auto* m = qobject_cast<const ui::MaskEdBox*>(control))
        return m->Text();
    if (const auto* n = ComoNumero(control))
        return n->Text();
    if (const auto* t = qobject_cast<const QLineEdit*>(control))
        return t->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(control))
        return p->toPlainText();
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return c->currentText();
    return {};
}

void PaginaRegistro::FijaTexto(QWidget* control, const QString& texto) {
    // Only number, line and plain-text boxes can be set this way; any other control is left
    // unchanged.
    if (auto* n = ComoNumero(control))
        n->setText(texto);
    else if (auto* t = qobject_cast<QLineEdit*>(control))
        t->setText(texto);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->setPlainText(texto);
}

db::Currency PaginaRegistro::ValorDe(const QWidget* numero) {
    // Text that cannot be read as an amount counts as 0.
    const auto v = ui::LeeMoneda(TextoDe(numero));
    return db::Currency::fromRaw(v.value_or(0));
}

std::int64_t PaginaRegistro::ValorEntero(const QWidget* numero) {
    return ValorDe(numero).toUnitsRounded();
}

bool PaginaRegistro::EnBlanco(const QWidget* control) {
    // Text made only of spaces counts as blank.
    return TextoDe(control).trimmed().isEmpty();
}

// ---- Load and save ---------------------------------------------------------------

void PaginaRegistro::LimpiaCampos() {
    for (const Campo& c : std::as_const(campos_)) {
        if (c.par) {
            c.par->limpia();
        } else if (!c.grupo.isEmpty()) {
            for (QCheckBox* b : c.grupo)
                b->setChecked(false);
        } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
            // A drop-down goes to its first item, or to no selection if it has no items.
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
            fecha->limpia();
        } else if (ComoNumero(c.control)) {
            FijaTexto(c.control, QStringLiteral("0"));
        } else {
            FijaTexto(c.control, QString());
        }
    }
}

void PaginaRegistro::LlenaCampos(const db::Recordset& rs, const QString& tabla) {
    for (const Campo& c : std::as_const(campos_)) {
        // An empty table name selects every field. Otherwise only fields tagged with that table
        // are handled.
        if (!tabla.isEmpty() && c.tabla != tabla)
            continue;
        const db::Value v = rs.field(c.columna);
        if (c.par) {
            // Only a non-null 0 loads as "No"; null and every other value load as 1. Example: a
            // null Metales shows "Si".
            c.par->cargaValor(!v.isNull() && v.toLong() == 0 ? 0 : 1);
        } else if (!c.grupo.isEmpty()) {
            const auto i = v.toLong();
            // An index outside the group leaves every box as LimpiaCampos left it, so none is
            // checked.
            if (i >= 0 && i < c.grupo.size())
                c.grupo[int(i)]->setChecked(true);
        } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
            const auto i = v.toLong();
            if (i >= 0 && i < combo->count())
                combo->setCurrentIndex(int(i));
        } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
            if (v.isNull())
                fecha->limpia();
            else
                fecha->setDiasOVacia(v.toDias());
        } else if (ComoNumero(c.control)) {
            FijaTexto(c.control, ui::FormatoMoneda(v.toCurrency().raw(), c.patron));
        } else {
            const QString texto = v.toText();
            // recortaAlCargar trims surrounding blanks on load only; saving follows c.guarda
            // separately.
            FijaTexto(c.control, c.recortaAlCargar ? texto.trimmed() : texto);
        }
    }
}

void PaginaRegistro::EscribeCampos(db::Recordset& rs, const QString& tabla) const {
    for (const Campo& c : campos_) {
        if (!tabla.isEmpty() && c.tabla != tabla)
            continue;
        db::Value v;
        if (c.par) {
            v = c.par->valor();
        } else if (!c.grupo.isEmpty()) {
            // If no box is checked, 0 is written, the same value as checking the first one.
            int marcada = 0;
            for (int i = 0; i < c.grupo.size(); ++i) {
                if (c.grupo[i]->isChecked()) {
                    marcada = i;
                    break;
                }
            }
            v = marcada;
        } else if (auto* combo = qobject_cast<QComboBox*>(c.control)) {
            // A drop-down with no selection (−1) saves as 0.
            v = std::max(combo->currentIndex(), 0);
        } else if (auto* fecha = qobject_cast<ui::DateBox*>(c.control)) {
            const auto dias = fecha->Dias();
            // An empty date box saves a null value, not a zero date.
            v = dias ? db::Value::fecha(*dias) : db::Value();
        } else if (ComoNumero(c.control)) {
            v = ValorDe(c.control);
        } else {
            const QString texto = TextoDe(c.control);
            switch (c.guarda) {
            case GuardaTexto::Recortado:
                v = texto.trimmed();
                break;
            case GuardaTexto::BlancoSiVacio:
                // BlancoSiVacio never writes an empty string: blank input becomes a single space,
                // and any other text is trimmed.
                v = texto.trimmed().isEmpty() ? QStringLiteral(" ") : texto.trimmed();
                break;
            case GuardaTexto::ComoEsta:
                v = texto;
                break;
            }
        }
        rs.setField(c.columna, v);
    }
}

bool PaginaRegistro::Valida() {
    // Checks run in the order they were added. Only the first failure is shown, then its extra
    // step runs, then focus moves to its control.
    for (const Chequeo& c : std::as_const(chequeos_)) {
        if (!c.falla())
            continue;
        ui::MuestraAviso(c.mensaje);
        if (c.despues)
            c.despues();
        if (c.foco)
            c.foco->setFocus();
        return false;
    }
    return true;
}

bool PaginaRegistro::Carga() {
    ui::CursorEspera cursor;
    LimpiaCampos();
    Module1& m = M();
    // CantRegistros holds the row count from abre. Zero means no row for the current
    // establishment.
    m.CantRegistros = tabla_.abre(m.IdEstActual);
    if (m.CantRegistros != 0) {
        if (tabla_.siFalta == SiFalta::Alta)
            m.ModoAlta = 0;
        LlenaCampos(*tabla_.registro);
        return true;
    }
    // In Alta mode a missing row is not an error: ModoAlta −1 marks the page for an AddNew on
    // save. A found row sets ModoAlta to 0 so the save edits it.
    if (tabla_.siFalta == SiFalta::Alta) {
        m.ModoAlta = -1;
        return true;
    }
    cursor.restaura();
    // In every other mode a missing row ends with the fatal message, and the page reports failure.
    ui::TerminaConAviso(tabla_.mensajeFatal);
    return false;
}

PaginaRegistro::Resultado PaginaRegistro::Graba() {
    if (!Valida())
        return Resultado::NoGrabado;
    Module1& m = M();
    db::Recordset& rs = *tabla_.registro;
    // A new row gets IdEst before the fields are written. Edit or AddNew has to come before
    // EscribeCampos and Update.
    if (tabla_.siFalta == SiFalta::Alta && m.ModoAlta == -1) {
        rs.AddNew();
        rs.setField(QStringLiteral("IdEst"), m.IdEstActual);
    } else {
        rs.Edit();
    }
    EscribeCampos(rs);
    rs.Update();
    rs.Close();
    // The hook runs only after Update and Close, so it sees the recordset already closed.
    if (despuesDeGrabar_)
        despuesDeGrabar_();
    return Resultado::Grabado;
}

void PaginaRegistro::Command1_Click(int indice) {
    const Boton& b = botones_[indice];
    // Buttons without Accion::Graba move on without validating or saving.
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
    // A button with no factory closes the whole chain instead of opening a page.
    if (b.siguiente)
        pasaA(b.siguiente);
    else
        cierraCadena();
}

} // namespace quorvel
