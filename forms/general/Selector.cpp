/*
 * Implements a record navigator and the picker dialog built on it. Navegador keeps a row count and
 * a clamped current position, and emits Reposition after each move on a non-empty list. Selector
 * connects that signal to Actualiza, which redraws the caption and the large name label from the
 * current row. A subclass constructs the dialog and then calls Llena, which stores the rows before
 * it moves the navigator, because every move redraws from those rows. "Correcto" copies the
 * current row into elegida_ before accepting.
 */
#include "forms/general/Selector.h"

#include "pages/Diseno.h"
#include "platform/ui/Geometria.h"
#include "platform/ui/Teclado.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvel {

// ---- Navigator ---------------------------------------------------------------

Navegador::Navegador(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Data1"));
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    // Builds one navigator button: fixed at 400 twips wide, not an auto-default, and wired to the
    // move it is given.
    auto boton = [this, fila](const char* nombre, const QString& texto, auto accion) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        // The buttons never take the focus away from the dialog's own buttons; keys reach the
        // navigator through the event filter instead.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(ui::PixelesDeTwips(400));
        connect(b, &QPushButton::clicked, this, accion);
        fila->addWidget(b);
    };
    boton("Data1_Primero", QStringLiteral("|◀"), [this] { MoveFirst(); });
    boton("Data1_Anterior", QStringLiteral("◀"), [this] { MovePrevious(); });
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Data1_Caption"));
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    // Stretch 1 lets the caption fill the width left between the four fixed-width buttons.
    fila->addWidget(caption_, 1);
    boton("Data1_Siguiente", QStringLiteral("▶"), [this] { MoveNext(); });
    boton("Data1_Ultimo", QStringLiteral("▶|"), [this] { MoveLast(); });
}

QString Navegador::Caption() const {
    return caption_->text();
}

void Navegador::setCaption(const QString& texto) {
    caption_->setText(texto);
}

void Navegador::setCuenta(int cuenta) {
    cuenta_ = cuenta;
    // The reset matters for an empty list: mueveA then returns early, so Posicion reports -1
    // instead of a row from the previous list.
    posicion_ = -1;
    mueveA(0);
}

void Navegador::atiendeTeclas(QWidget* w) {
    w->installEventFilter(this);
}

// Non-key events go to the base filter. Handled keys return true, so the filtered widget never
// sees them. Unhandled keys and keys with modifiers return false and pass through.
bool Navegador::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // The keypad flag is masked off, so keypad arrows and Page keys count as plain keys, while
    // Shift, Ctrl or Alt combinations are left alone.
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // One page is 10 rows: with 25 rows, Page Down from row 3 goes to 13, and from row 20 it
    // clamps to 24.
    constexpr int Pagina = 10;
    switch (tecla->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        MovePrevious();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        MoveNext();
        return true;
    case Qt::Key_PageUp:
        mueveA(posicion_ - Pagina);
        return true;
    case Qt::Key_PageDown:
        mueveA(posicion_ + Pagina);
        return true;
    case Qt::Key_Home:
        MoveFirst();
        return true;
    case Qt::Key_End:
        MoveLast();
        return true;
    default:
        return false;
    }
}

void Navegador::mueveA(int fila) {
    // With no rows nothing moves, no signal is emitted and the position stays -1.
    if (cuenta_ == 0)
        return;
    // The ends hold: before the first row stays on the first, after the last on the last.
    posicion_ = std::clamp(fila, 0, cuenta_ - 1);
    // Emitted even when the clamp leaves the position unchanged, such as MoveNext on the last row,
    // so the picker redraws anyway.
    emit Reposition();
}

// ---- Picker --------------------------------------------------------------------

Selector::Selector(const QString& objectName, const QString& encabezado, QWidget* parent)
    : QDialog(parent) {
    setObjectName(objectName);
    // Keyboard setup from the ui platform layer, applied before the frame and widgets are built.
    ui::TecladoDeVentana(this);
    // A fixed dialog frame without caption text or window buttons, centred on its owner.
    VentanaDialogo(this, QString(), 6600, 3900, false);
    setModal(true);
    // Without caption or title band, the window is named by what it asks for.
    setAccessibleName(encabezado);

    // Hidden here. Subclasses can reach it as a protected member and give it text.
    label3_ = new QLabel(this);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setGeometry(ui::RectTwips(120, 120, 6360, 495));
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setWordWrap(true);
    QFont negrita = label3_->font();
    negrita.setBold(true);
    label3_->setFont(negrita);
    label3_->hide();

    auto* label1 = new QLabel(encabezado, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(ui::RectTwips(120, 660, 6360, 285));
    label1->setAlignment(Qt::AlignCenter);
    label1->setFont(negrita);

    data1_ = new Navegador(this);
    data1_->setGeometry(ui::RectTwips(120, 1020, 6360, 345));
    // Every move, including those made by Llena, redraws the caption and the name through
    // Actualiza.
    connect(data1_, &Navegador::Reposition, this, &Selector::Actualiza);

    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setGeometry(ui::RectTwips(120, 1440, 6360, 1635));
    label2_->setWordWrap(true);
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setFrameShape(QFrame::Box);
    QFont grande = label2_->font();
    // The name shows at 1.25 times the default size, so 8 pt becomes 10 pt.
    grande.setPointSizeF(grande.pointSizeF() * 1.25);
    grande.setBold(true);
    label2_->setFont(grande);

    // Index 0 is "Correcto" and index 1 is "Cancelar". Each click passes its index to
    // Command1_Click.
    const char* captions[2] = {"Correcto", "Cancelar"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QLatin1String(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setAutoDefault(false);
        // x is 1800 twips for index 0 and 3360 for index 1: 1440 wide each, with 120 twips between
        // them.
        b->setGeometry(ui::RectTwips(1800 + i * 1560, 3240, 1440, 405));
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        command1_[i] = b;
    }
    setTabOrder(command1_[0], command1_[1]);
    // The dialog opens with the focus on "Correcto".
    command1_[0]->setFocus();
    // The navigator's buttons take no focus: its keys work wherever the focus stands.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(command1_[0]),
                       static_cast<QWidget*>(command1_[1])})
        data1_->atiendeTeclas(w);
}

// Rows codes {5, 7, 9} with codigo 9: the check fails on 5, moves on, fails on 7, moves on, and
// matches 9 at row 2. With codigo 4 it ends on row 2 and goes back to row 0. With duplicate codes
// the first match wins, and an empty list skips the loop.
void Selector::Llena(QList<Fila> filas, std::int32_t codigo) {
    filas_ = std::move(filas);
    // filas_ must be assigned before this call, because setCuenta moves to row 0 and Actualiza
    // reads filas_ at once.
    data1_->setCuenta(int(filas_.size()));
    // From the first row, step on until the code is found; else back to the first.
    for (int i = 0; i < data1_->RecordCount(); ++i) {
        if (filas_[data1_->Posicion()].codigo == codigo)
            return;
        // On the last row no step is taken, so a failed search ends there before MoveFirst.
        if (i + 1 < data1_->RecordCount())
            data1_->MoveNext();
    }
    data1_->MoveFirst();
}

const Selector::Fila* Selector::FilaActual() const {
    const int p = data1_->Posicion();
    // Any position outside filas_, such as -1 on an empty list, yields nullptr. The pointer points
    // into filas_ and is valid only until the next Llena.
    return p >= 0 && p < filas_.size() ? &filas_[p] : nullptr;
}

void Selector::Actualiza() {
    const Fila* fila = FilaActual();
    // Without a current row the caption keeps its text.
    if (!fila)
        return;
    // The subclass formats the caption from the row and the total count.
    data1_->setCaption(Caption(*fila, data1_->RecordCount()));
    label2_->setText(fila->nombre);
}

// Index 0 copies the current row into elegida_ before accepting, so Elegida is set when the dialog
// returns. Any other index rejects.
void Selector::Command1_Click(int indice) {
    if (indice == 0) {
        // An empty list has no row to choose: the caller's boxes stay as they were.
        if (const Fila* fila = FilaActual())
            elegida_ = *fila;
        accept();
    } else {
        reject();
    }
}

} // namespace quorvel
