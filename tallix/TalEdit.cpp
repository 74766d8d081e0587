/*
 * Provides a numeric entry control: a QWidget covered entirely by a TextBox line edit, whose text
 * is kept as a number with decimales_ places and a decimal comma through numero::lee and
 * numero::escribe. A key passes through teclaAbajo, which raises KeyDown and handles commands,
 * then teclaPresionada, which applies the box's rules and raises KeyPress, then insertaCaracter,
 * which edits the line edit so that textChanged reaches alCambiarTexto. alCambiarTexto rereads and
 * reformats the text through formatoEditado and asignaTexto, which reenter it until the text stops
 * changing, and it keeps ultimoTexto_ as the last text in range. The Diseno table drives
 * construction, loading, saving and every passed-through setter. Each step after a signal or an
 * assignment checks a QPointer, because a connected handler may delete the control.
 */
#include "tallix/TalEdit.h"

#include "tallix/Numero.h"
#include "tallix/Servidor.h"
#include "tallix/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <array>

namespace tallix {

namespace {

// The codes the rules compare KeyAscii against; codigoCaracter yields the same values for these
// keys.
constexpr qint16 kBackspace = 8;
constexpr qint16 kEnter = 13;
constexpr qint16 kEsc = 27;
constexpr qint16 kDecimalesMaximos = 14;

const QString kComa = QStringLiteral(",");

// Key code of a key as the host knows it (the Windows virtual-key codes).
qint16 codigoTecla(const QKeyEvent* evento) {
    // The keypad is checked first so its keys get their own codes: keypad 5 gives 0x60 + 5 = 0x65,
    // while the main-row 5 gives Qt::Key_5, whose value is the character '5'.
    const int k = evento->key();
    if (evento->modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return static_cast<qint16>(0x60 + (k - Qt::Key_0));
        switch (k) {
        case Qt::Key_Asterisk:
            return 0x6A;
        case Qt::Key_Plus:
            return 0x6B;
        case Qt::Key_Minus:
            return 0x6D;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return 0x6E;
        case Qt::Key_Slash:
            return 0x6F;
        default:
            break;
        }
    }
    // Qt's key values for letters and digits equal their uppercase ASCII codes, which serve as key
    // codes unchanged.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return static_cast<qint16>(k);
    // F1 to F24 run on from 0x70 in order, so F10 gives 0x70 + 9 = 0x79.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<qint16>(0x70 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace:
        return 0x08;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 0x0D;
    case Qt::Key_Shift:
        return 0x10;
    case Qt::Key_Control:
        return 0x11;
    case Qt::Key_Alt:
        return 0x12;
    case Qt::Key_Pause:
        return 0x13;
    case Qt::Key_CapsLock:
        return 0x14;
    case Qt::Key_Escape:
        return 0x1B;
    case Qt::Key_Space:
        return 0x20;
    case Qt::Key_PageUp:
        return 0x21;
    case Qt::Key_PageDown:
        return 0x22;
    case Qt::Key_End:
        return 0x23;
    case Qt::Key_Home:
        return 0x24;
    case Qt::Key_Left:
        return 0x25;
    case Qt::Key_Up:
        return 0x26;
    case Qt::Key_Right:
        return 0x27;
    case Qt::Key_Down:
        return 0x28;
    case Qt::Key_Print:
        return 0x2C;
    case Qt::Key_Insert:
        return 0x2D;
    case Qt::Key_Delete:
        return 0x2E;
    case Qt::Key_Meta:
        return 0x5B;
    case Qt::Key_Menu:
        return 0x5D;
    case Qt::Key_NumLock:
        return 0x90;
    case Qt::Key_ScrollLock:
        return 0x91;
    // Shifted digits keep the code of their key.
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    // Reached only without the keypad modifier, so the main-row asterisk counts as Shift+8.
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question:
        return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde:
        return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
        return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
        return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl:
        return 0xDE;
    default:
        // Any other key still has a code, so that 0 always means "suppressed".
        return 0xDF;
    }
}

// Bit values 1, 2 and 4 for Shift, Control and Alt: Control with Shift gives 3.
qint16 estadoShift(Qt::KeyboardModifiers modificadores) {
    qint16 estado = 0;
    if (modificadores & Qt::ShiftModifier)
        estado |= 1;
    if (modificadores & Qt::ControlModifier)
        estado |= 2;
    if (modificadores & Qt::AltModifier)
        estado |= 4;
    return estado;
}

// The character code a key types, or -1 for a key that types none (arrows,
// Delete, function keys...), which the line edit handles itself.
int codigoCaracter(const QKeyEvent* evento) {
    const auto modificadores = evento->modifiers();
    const bool control = modificadores & Qt::ControlModifier;
    const bool alt = modificadores & Qt::AltModifier;
    // Backspace, Enter and Esc are checked before the modifiers. Alt+Backspace still types 8, and
    // with Control, Backspace gives 127 and Enter gives 10.
    switch (evento->key()) {
    case Qt::Key_Backspace:
        return control ? 127 : kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control ? 10 : kEnter;
    case Qt::Key_Escape:
        return kEsc;
    default:
        break;
    }
    // -1 sends the key to the text box's default handling in teclaAbajo, so Alt combinations type
    // nothing here.
    if (alt && !control)
        return -1;
    if (control && !alt) {
        // Control and a letter type a control character, as on a terminal.
        const int k = evento->key();
        // Control+B gives 2. Control with any other key types nothing.
        return k >= Qt::Key_A && k <= Qt::Key_Z ? k - Qt::Key_A + 1 : -1;
    }
    // Control and Alt together, like no modifier, fall through to the text the key produced. Only
    // its first character counts, and a control character or DEL types nothing.
    const QString texto = evento->text();
    if (texto.isEmpty())
        return -1;
    const char16_t codigo = texto.at(0).unicode();
    return codigo >= 32 && codigo != 127 ? static_cast<int>(codigo) : -1;
}

// The code is read as unsigned 16 bits, so a negative qint16 keeps its bit pattern.
QChar caracter(qint16 KeyAscii) {
    return QChar(static_cast<char16_t>(static_cast<quint16>(KeyAscii)));
}

bool esDigito(qint16 KeyAscii) {
    return KeyAscii >= '0' && KeyAscii <= '9';
}

// Where the integer part of a box's text is a lone zero ("0,00", "-0,00",
// "0"), that zero's position; otherwise -1. The zero only holds the place of
// the integer part: a digit typed next to it takes its place.
int ceroDelEntero(const QString& texto) {
    // For "-0,00": inicio is 1, the comma is at 2, one character stands between them and it is
    // '0', so the result is 1. For "10,00" two digits stand before the comma, so the result is -1.
    const int inicio = texto.startsWith(QLatin1Char('-')) ? 1 : 0;
    const auto coma = texto.indexOf(kComa);
    const int fin = coma < 0 ? static_cast<int>(texto.size()) : static_cast<int>(coma);
    return fin - inicio == 1 && texto.at(inicio) == QLatin1Char('0') ? inicio : -1;
}

// A text that is no number counts as zero, through valorOCero.
bool esCero(const QString& texto) {
    return numero::lee(texto).valorOCero() == 0;
}

// True when every "." of a copied number can only separate groups of
// digits: between groups of three, with a "," or a second "." after it
// (1.234,5 or 1.234.567). Any other "." (12.34, 1.5, 1.234) may as well be a
// decimal point, and reading it as grouping would take a value ten or a
// thousand times the one copied.
bool puntosDeMiles(const QString& texto) {
    const auto puntos = texto.count(QLatin1Char('.'));
    if (puntos == 0)
        return true;
    // The pattern checks the grouping. The count afterwards also refuses a lone "." with no comma,
    // such as "1.234".
    static const QRegularExpression agrupado(
        QStringLiteral("^[+-]?[0-9]{1,3}(\\.[0-9]{3})+(,[0-9]*)?$"));
    return agrupado.match(texto).hasMatch() && (puntos > 1 || texto.contains(kComa));
}

// Clamps to 0 through kDecimalesMaximos: 20 gives 14 and -3 gives 0.
qint16 acotaDecimales(int decimales) {
    return static_cast<qint16>(qBound<int>(0, decimales, kDecimalesMaximos));
}

// The variant's integer is cut to its low 32 bits, so a negative value keeps its bit pattern.
quint32 colorOle(const QVariant& valor) {
    return static_cast<quint32>(valor.toLongLong());
}

// Accepts a QFont or its QFont::toString form. A string that fromString cannot read leaves a
// default-constructed font.
QFont fuente(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QFont)
        return valor.value<QFont>();
    QFont leida;
    leida.fromString(valor.toString());
    return leida;
}

} // namespace

// ---------------------------------------------------------------------------
// Design properties

struct TalEdit::Diseno {
    // One design property: its saved name, its default for this control, and how to read and apply
    // it. defecto takes the control because Font's default depends on the container.
    struct Entrada {
        const char* nombre;
        QVariant (*defecto)(const TalEdit&);
        QVariant (*lee)(const TalEdit&);
        void (*aplica)(TalEdit&, const QVariant&);
    };

    static const std::array<Entrada, 27>& tabla();
    static bool esDefecto(const Entrada& entrada, const TalEdit& control);
};

// The constructor and cargaPropiedades apply entries in this order. Text comes before LimitText,
// LimitDuplicates and Decimales, so a loaded text is assigned while decimales_ is still 0 and
// before the box's limits are set.
const std::array<TalEdit::Diseno::Entrada, 27>& TalEdit::Diseno::tabla() {
    static const std::array<Entrada, 27> entradas{{
        {"BackColor", [](const TalEdit&) { return QVariant::fromValue<quint32>(0x8000000F); },
         [](const TalEdit& t) { return QVariant::fromValue(t.textBox_->backColor); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->backColor = colorOle(v);
             t.textBox_->aplicaColores();
         }},
        {"ForeColor", [](const TalEdit&) { return QVariant::fromValue<quint32>(0x80000008); },
         [](const TalEdit& t) { return QVariant::fromValue(t.textBox_->foreColor); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->foreColor = colorOle(v);
             t.textBox_->aplicaColores();
         }},
        {"Enabled", [](const TalEdit&) { return QVariant(true); },
         [](const TalEdit& t) { return QVariant(t.textBox_->isEnabled()); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->setEnabled(v.toBool()); }},
        {"Font",
         [](const TalEdit& t) {
             // The container's ambient font.
             const QWidget* contenedor = t.parentWidget();
             return QVariant(contenedor ? contenedor->font() : QApplication::font());
         },
         [](const TalEdit& t) { return QVariant(t.textBox_->font()); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->setFont(fuente(v)); }},
        {"BorderStyle", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->borderStyle); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->borderStyle = v.toInt();
             // Style 0 shows no frame; any other value shows one.
             t.textBox_->setFrame(t.textBox_->borderStyle != 0);
         }},
        {"ToolTipText", [](const TalEdit&) { return QVariant(QString()); },
         [](const TalEdit& t) { return QVariant(t.textBox_->toolTip()); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->setToolTip(v.toString()); }},
        {"Alignment", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->alignment); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->alignment = v.toInt();
             // 1 aligns right, 2 centres, and any other value aligns left. The text is always
             // centred vertically.
             const Qt::Alignment horizontal = t.textBox_->alignment == 1   ? Qt::AlignRight
                                              : t.textBox_->alignment == 2 ? Qt::AlignHCenter
                                                                           : Qt::AlignLeft;
             // Calls QLineEdit's own setAlignment directly, rather than any TextBox version of it.
             t.textBox_->QLineEdit::setAlignment(horizontal | Qt::AlignVCenter);
         }},
        {"CausesValidation", [](const TalEdit&) { return QVariant(true); },
         [](const TalEdit& t) { return QVariant(t.textBox_->causesValidation); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->causesValidation = v.toBool(); }},
        {"LinkItem", [](const TalEdit&) { return QVariant(QString()); },
         [](const TalEdit& t) { return QVariant(t.textBox_->linkItem); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->linkItem = v.toString(); }},
        {"LinkMode", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(int(t.textBox_->linkMode)); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->linkMode = static_cast<qint16>(v.toInt());
         }},
        {"LinkTimeout", [](const TalEdit&) { return QVariant(50); },
         [](const TalEdit& t) { return QVariant(int(t.textBox_->linkTimeout)); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->linkTimeout = static_cast<qint16>(v.toInt());
         }},
        {"LinkTopic", [](const TalEdit&) { return QVariant(QString()); },
         [](const TalEdit& t) { return QVariant(t.textBox_->linkTopic); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->linkTopic = v.toString(); }},
        {"Locked", [](const TalEdit&) { return QVariant(false); },
         [](const TalEdit& t) { return QVariant(t.textBox_->isReadOnly()); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->setReadOnly(v.toBool()); }},
        {"MaxLength", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->maxLength); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->maxLength = qMax(0, v.toInt()); }},
        {"MouseIcon", [](const TalEdit&) { return QVariant::fromValue(QPixmap()); },
         [](const TalEdit& t) { return QVariant::fromValue(t.textBox_->mouseIcon); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->mouseIcon = v.value<QPixmap>();
             t.textBox_->aplicaPuntero();
         }},
        {"MousePointer", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(int(t.textBox_->mousePointer)); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->mousePointer = static_cast<qint16>(v.toInt());
             t.textBox_->aplicaPuntero();
         }},
        {"OLEDragMode", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->oleDragMode); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->oleDragMode = v.toInt();
             // Dragging is enabled only in mode 1.
             t.textBox_->setDragEnabled(t.textBox_->oleDragMode == 1);
         }},
        {"OLEDropMode", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->oleDropMode); },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->oleDropMode = v.toInt();
             // Drops are accepted only in mode 2.
             t.textBox_->setAcceptDrops(t.textBox_->oleDropMode == 2);
         }},
        {"PasswordChar", [](const TalEdit&) { return QVariant(QString()); },
         [](const TalEdit& t) { return QVariant(t.textBox_->passwordChar); },
         [](TalEdit& t, const QVariant& v) {
             // Only the first character is kept. An empty value gives normal echo; any other value
             // gives password echo.
             t.textBox_->passwordChar = v.toString().left(1);
             t.textBox_->setEchoMode(t.textBox_->passwordChar.isEmpty() ? QLineEdit::Normal
                                                                        : QLineEdit::Password);
         }},
        {"RightToLeft", [](const TalEdit&) { return QVariant(false); },
         [](const TalEdit& t) {
             return QVariant(t.textBox_->layoutDirection() == Qt::RightToLeft);
         },
         [](TalEdit& t, const QVariant& v) {
             t.textBox_->setLayoutDirection(v.toBool() ? Qt::RightToLeft : Qt::LeftToRight);
         }},
        {"Text", [](const TalEdit&) { return QVariant(QStringLiteral("TextBox")); },
         [](const TalEdit& t) { return QVariant(t.textBox_->text()); },
         // Straight into TextBox, as a typed change would arrive: no formatting.
         [](TalEdit& t, const QVariant& v) { t.asignaTexto(v.toString()); }},
        {"WhatsThisHelpID", [](const TalEdit&) { return QVariant(0); },
         [](const TalEdit& t) { return QVariant(t.textBox_->whatsThisHelpID); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->whatsThisHelpID = v.toInt(); }},
        {"LimitText", [](const TalEdit&) { return QVariant(QStringLiteral("0123456789,-+")); },
         [](const TalEdit& t) { return QVariant(t.limitText_); },
         [](TalEdit& t, const QVariant& v) { t.limitText_ = v.toString(); }},
        {"LimitDuplicates", [](const TalEdit&) { return QVariant(QStringLiteral("-,")); },
         [](const TalEdit& t) { return QVariant(t.limitDuplicates_); },
         [](TalEdit& t, const QVariant& v) { t.limitDuplicates_ = v.toString(); }},
        {"Appearance", [](const TalEdit&) { return QVariant(1); },
         [](const TalEdit& t) { return QVariant(t.textBox_->appearance); },
         [](TalEdit& t, const QVariant& v) { t.textBox_->appearance = v.toInt(); }},
        {"HighLight", [](const TalEdit&) { return QVariant(true); },
         [](const TalEdit& t) { return QVariant(t.highLight_); },
         [](TalEdit& t, const QVariant& v) { t.highLight_ = v.toBool(); }},
        {"Decimales", [](const TalEdit&) { return QVariant(2); },
         [](const TalEdit& t) { return QVariant(int(t.decimales_)); },
         // The field only: the stored text stays as it is until first formatted.
         [](TalEdit& t, const QVariant& v) { t.decimales_ = acotaDecimales(v.toInt()); }},
    }};
    return entradas;
}

// Decides whether guardaPropiedades may leave a property out. A pixmap is default only when null,
// a font when it equals the container's font, and any other value when its variant equals the
// default.
bool TalEdit::Diseno::esDefecto(const Entrada& entrada, const TalEdit& control) {
    const QVariant valor = entrada.lee(control);
    const QVariant defecto = entrada.defecto(control);
    if (valor.typeId() == QMetaType::QPixmap)
        return valor.value<QPixmap>().isNull();
    if (valor.typeId() == QMetaType::QFont)
        return valor.value<QFont>() == defecto.value<QFont>();
    return valor == defecto;
}

// ---------------------------------------------------------------------------

TalEdit::TalEdit(QWidget* parent) : QWidget(parent), textBox_(new TextBox(this)) {
    // While the control lives, DllCanUnloadNow refuses; the destructor undoes the count.
    servidor::objetoCreado();
    textBox_->setObjectName(QStringLiteral("TextBox"));
    // The text box starts out covering the control, resizeEvent keeps it that way, and focus given
    // to the control passes to it.
    textBox_->setGeometry(rect());
    setFocusPolicy(textBox_->focusPolicy());
    setFocusProxy(textBox_);
    setAttribute(Qt::WA_InputMethodEnabled, false);

    // A box placed anew: the design defaults, the design text of TextBox and
    // two decimals. Both flags start cleared.
    for (const auto& entrada : Diseno::tabla()) {
        // Text is set just below without raising Change. Font keeps what the line edit takes from
        // its parent.
        if (qstrcmp(entrada.nombre, "Text") != 0 && qstrcmp(entrada.nombre, "Font") != 0)
            entrada.aplica(*this, entrada.defecto(*this));
    }
    // Sets the text and ultimoTexto_ without calling alCambiarTexto, so no Change is raised and
    // nothing is formatted yet.
    asignaSinAviso(QStringLiteral("0"));
    // Connected only after the first text. Edits made through the line edit's insert and backspace
    // reach alCambiarTexto this way; asignaTexto blocks this signal and calls alCambiarTexto
    // itself.
    connect(textBox_, &QLineEdit::textChanged, this, &TalEdit::alCambiarTexto);
}

TalEdit::~TalEdit() {
    servidor::objetoDestruido();
}

void TalEdit::cargaPropiedades(const QVariantMap& propiedades) {
    QVariantMap porNombre;
    // Names match without regard to case. Of two keys that differ only in case, the one later in
    // the map's order wins.
    for (auto it = propiedades.cbegin(); it != propiedades.cend(); ++it)
        porNombre.insert(it.key().toLower(), it.value());

    // As created from a design: no flag set, no decimals yet, the design text.
    formateado_ = false;
    reemplazaSeleccion_ = false;
    decimales_ = 0;
    asignaSinAviso(QStringLiteral("0"));

    // Applying Text can raise Change through asignaTexto, so a handler that deletes the control
    // ends the loop.
    QPointer<TalEdit> vivo(this);
    for (const auto& entrada : Diseno::tabla()) {
        const QString nombre = QString::fromLatin1(entrada.nombre).toLower();
        const auto it = porNombre.constFind(nombre);
        // A property absent from the map is reset to its default, so no value from before the load
        // survives.
        entrada.aplica(*this, it != porNombre.cend() ? it.value() : entrada.defecto(*this));
        if (!vivo)
            return;
    }
}

// Only properties that differ from their defaults are saved, under the table's spelling.
QVariantMap TalEdit::guardaPropiedades() const {
    QVariantMap diseno;
    for (const auto& entrada : Diseno::tabla()) {
        if (!Diseno::esDefecto(entrada, *this))
            diseno.insert(QString::fromLatin1(entrada.nombre), entrada.lee(*this));
    }
    return diseno;
}

// Listed in table order, which is the order cargaPropiedades applies them in.
QStringList TalEdit::nombresPropiedades() {
    QStringList nombres;
    for (const auto& entrada : Diseno::tabla())
        nombres.append(QString::fromLatin1(entrada.nombre));
    return nombres;
}

QLineEdit* TalEdit::textBox() const {
    return textBox_;
}

QSize TalEdit::sizeHint() const {
    return textBox_->sizeHint();
}

QSize TalEdit::minimumSizeHint() const {
    return textBox_->minimumSizeHint();
}

void TalEdit::resizeEvent(QResizeEvent* evento) {
    // TextBox always covers the whole control; Resize is not raised.
    textBox_->setGeometry(0, 0, evento->size().width(), evento->size().height());
}

// The mark is cleared before the event is ignored, so a later event at the same address is not
// taken for it.
void TalEdit::keyPressEvent(QKeyEvent* evento) {
    if (evento == subeDelTextBox_) {
        // Left alone by the text box: it goes on to the screen.
        subeDelTextBox_ = nullptr;
        evento->ignore();
        return;
    }
    // Whatever the text box does not take has already gone on to the screen.
    QCoreApplication::sendEvent(textBox_, evento);
    evento->accept();
}

// Routes key releases the same way keyPressEvent routes presses.
void TalEdit::keyReleaseEvent(QKeyEvent* evento) {
    if (evento == subeDelTextBox_) {
        subeDelTextBox_ = nullptr;
        evento->ignore();
        return;
    }
    QCoreApplication::sendEvent(textBox_, evento);
    evento->accept();
}

// ---------------------------------------------------------------------------
// Own members

QString TalEdit::Text() const {
    return textBox_->text();
}

// An out-of-range text leaves the box as it was, but PropertyChanged is still raised.
void TalEdit::setText(const QString& texto) {
    QPointer<TalEdit> vivo(this);
    FormatoText(texto);
    if (vivo)
        emit PropertyChanged(QStringLiteral("Text"));
}

// Clamps the value, announces it, then reformats the current text: with 4 decimals "1,23" becomes
// "1,2300", and with 0 it becomes "1".
void TalEdit::setDecimales(qint16 decimales) {
    decimales_ = acotaDecimales(decimales);
    emit PropertyChanged(QStringLiteral("Decimales"));
    FormatoText(Text());
}

// limitText_ holds the characters limitTo lets through; limitDuplicates_ holds those allowed only
// once in the text.
void TalEdit::setLimitText(const QString& caracteres) {
    limitText_ = caracteres;
    emit PropertyChanged(QStringLiteral("LimitText"));
}

void TalEdit::setLimitDuplicates(const QString& caracteres) {
    limitDuplicates_ = caracteres;
    emit PropertyChanged(QStringLiteral("LimitDuplicates"));
}

void TalEdit::setHighLight(bool seleccionaTodo) {
    highLight_ = seleccionaTodo;
    emit PropertyChanged(QStringLiteral("HighLight"));
}

// Marks the box formatted even when the text is refused, so alCambiarTexto reformats from then on.
// A text that is no number becomes zero: "abc" with 2 decimals gives "0,00".
void TalEdit::FormatoText(const QString& Texto) {
    formateado_ = true;
    const numero::Lectura lectura = numero::lee(Texto);
    // A value beyond the range is refused: the box keeps what it shows.
    if (lectura.estado == numero::Estado::FueraDeRango)
        return;
    asignaTexto(numero::escribe(lectura.valorOCero(), decimales_));
}

// Zeroes KeyAscii for a character outside limitText_, or for one in limitDuplicates_ that the text
// already holds; Backspace always passes. With the defaults, a second '-' is refused.
QVariant TalEdit::limitTo(qint16& KeyAscii) {
    if (KeyAscii != kBackspace) {
        const QChar c = caracter(KeyAscii);
        if (!limitText_.contains(c))
            KeyAscii = 0;
        else if (limitDuplicates_.contains(c) && Text().contains(c))
            KeyAscii = 0;
    }
    return QVariant::fromValue<qint16>(KeyAscii);
}

// ---------------------------------------------------------------------------
// TextBox's behaviour as the rules rely on it

void TalEdit::asignaTexto(const QString& texto) {
    // Skipping an unchanged text ends the recursion between asignaTexto and alCambiarTexto,
    // because reformatting a formatted text gives the same string.
    if (texto == textBox_->text())
        return;
    {
        // Blocking the signal keeps alCambiarTexto from running twice. It runs once below, after
        // the caret has been reset to 0.
        const QSignalBlocker bloqueo(textBox_);
        textBox_->setText(texto);
        textBox_->setCursorPosition(0);
    }
    alCambiarTexto();
}

// Restores a text without raising Change or formatting it, and makes it the text alCambiarTexto
// falls back to.
void TalEdit::asignaSinAviso(const QString& texto) {
    const QSignalBlocker bloqueo(textBox_);
    textBox_->setText(texto);
    textBox_->setCursorPosition(0);
    ultimoTexto_ = texto;
}

// With a selection, the caret counts as the selection's start, where a typed character goes in.
int TalEdit::caret() const {
    return textBox_->hasSelectedText() ? textBox_->selectionStart() : textBox_->cursorPosition();
}

void TalEdit::ponCaret(int posicion) {
    // Clamped to the text, so callers may pass positions such as size - decimales - 1 even on
    // short texts.
    textBox_->setCursorPosition(qBound(0, posicion, static_cast<int>(textBox_->text().size())));
}

// ---------------------------------------------------------------------------
// Reactions to TextBox

void TalEdit::teclaAbajo(QKeyEvent* evento) {
    QPointer<TalEdit> vivo(this);
    const qint16 codigo = codigoTecla(evento);
    qint16 KeyCode = codigo;
    qint16 Shift = estadoShift(evento->modifiers());
    // A KeyDown handler that sets KeyCode to 0 swallows the key before any other handling.
    emit KeyDown(KeyCode, Shift);
    if (!vivo)
        return;
    if (KeyCode == 0 && codigo != 0) {
        evento->accept();
        return;
    }

    // The Menu key and Shift+F10 open the box's menu at the box.
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if ((evento->key() == Qt::Key_Menu && modificadores == Qt::NoModifier) ||
        (evento->key() == Qt::Key_F10 && modificadores == Qt::ShiftModifier)) {
        evento->accept();
        textBox_->menuDelTeclado();
        return;
    }
    // Paste and select-all are commands, not typed characters.
    if (evento->matches(QKeySequence::Paste)) {
        evento->accept();
        pega(false);
        return;
    }
    if (evento->matches(QKeySequence::SelectAll)) {
        evento->accept();
        textBox_->selectAll();
        return;
    }
    // Copy and cut by any of their keys are the line edit's own, as the menu's
    // entries are: a cut is a change like Delete, and a locked box refuses it.
    if (evento->matches(QKeySequence::Copy) || evento->matches(QKeySequence::Cut)) {
        textBox_->teclaPorDefecto(evento);
        return;
    }
    // The line edit's history holds texts the formatting has since replaced
    // (and every assignment clears it): the box offers no undo, by key or menu.
    if (evento->matches(QKeySequence::Undo) || evento->matches(QKeySequence::Redo)) {
        evento->accept();
        return;
    }

    // Keys that type nothing, such as the arrows, Delete and Alt combinations, go to the line edit
    // unchanged.
    const int ascii = codigoCaracter(evento);
    if (ascii < 0) {
        textBox_->teclaPorDefecto(evento);
        return;
    }
    // Every typed character is ours; none reaches the line edit's own editing
    // or the dialog around it (Enter and Esc are the host's, through KeyPress).
    evento->accept();
    qint16 KeyAscii = static_cast<qint16>(ascii);
    // teclaPresionada may rewrite or zero KeyAscii. false means a handler deleted the control, so
    // nothing more may be touched.
    if (!teclaPresionada(KeyAscii))
        return;
    insertaCaracter(KeyAscii);
}

// A character that arrives without a key event skips KeyDown but goes through the same rules as a
// typed key. Control characters are dropped.
void TalEdit::caracterCompuesto(QChar caracterNuevo) {
    if (caracterNuevo.unicode() < 32 || caracterNuevo.unicode() == 127)
        return;
    qint16 KeyAscii = static_cast<qint16>(caracterNuevo.unicode());
    if (teclaPresionada(KeyAscii))
        insertaCaracter(KeyAscii);
}

void TalEdit::teclaArriba(QKeyEvent* evento) {
    // A held key is released once.
    if (evento->isAutoRepeat()) {
        evento->accept();
        return;
    }
    QPointer<TalEdit> vivo(this);
    const qint16 codigo = codigoTecla(evento);
    qint16 KeyCode = codigo;
    qint16 Shift = estadoShift(evento->modifiers());
    // A KeyUp handler can swallow the release just as KeyDown swallows the press.
    emit KeyUp(KeyCode, Shift);
    if (!vivo)
        return;
    if (KeyCode == 0 && codigo != 0) {
        evento->accept();
        return;
    }
    textBox_->soltarPorDefecto(evento);
}

// The rules run in order, each seeing the code the last one left: '.' becomes ',', the comma moves
// the caret, '-' and '+' set the sign, then limitTo filters, then the end-of-decimals and range
// checks run. Enter and Esc reach KeyPress unchanged.
bool TalEdit::teclaPresionada(qint16& KeyAscii) {
    QPointer<TalEdit> vivo(this);
    if (KeyAscii == '.')
        KeyAscii = ',';
    if (KeyAscii == ',') {
        // The comma only comes from the formatting: it jumps to the decimals.
        if (decimales_ != 0)
            ponCaret(static_cast<int>(Text().size()) - decimales_);
        // No comma is ever typed. On "12,34" with 2 decimals, the caret has moved to 5 - 2 = 3,
        // just after the comma.
        KeyAscii = 0;
    }
    if (KeyAscii != kEsc && KeyAscii != kEnter) {
        // A locked box shows its number; the sign keys must not change it.
        const bool bloqueado = textBox_->isReadOnly();
        const bool admiteSigno = KeyAscii == '-' && limitText_.contains(QLatin1Char('-'));
        // A minus over the whole text starts a new negative value, as a digit
        // over it starts a new value: the sign waits on a zero, -0|,00.
        const bool todoElegido =
            textBox_->hasSelectedText() && textBox_->selectedText().size() == Text().size();
        // On a locked box the minus is still swallowed, only without the change.
        if (admiteSigno && todoElegido) {
            if (!bloqueado) {
                // With 2 decimals the text becomes "-0,00" and the caret goes to 2, before the
                // comma.
                asignaTexto(QLatin1Char('-') + numero::escribe(0, decimales_));
                if (!vivo)
                    return false;
                const auto coma = Text().indexOf(kComa);
                ponCaret(coma < 0 ? static_cast<int>(Text().size()) : static_cast<int>(coma));
            }
            KeyAscii = 0;
        }
        // A second minus on a zero that shows the sign takes the sign away.
        const bool quitaSigno =
            admiteSigno && Text().startsWith(QLatin1Char('-')) && esCero(Text()) && KeyAscii != 0;
        // quitaSigno is taken before limitTo, because with '-' in LimitDuplicates, limitTo zeroes
        // a minus typed on a text that already has one. The '+' below then removes the sign.
        limitTo(KeyAscii);
        if (quitaSigno)
            KeyAscii = '+';
        // The sign goes in front wherever the caret is: on "12,34" with the caret at 1, the text
        // becomes "-12,34" and the caret moves to 2.
        if (KeyAscii == '-') {
            if (!bloqueado) {
                const int c = caret();
                const bool cero = esCero(Text());
                const auto comaAntes = Text().indexOf(kComa);
                // Only a caret in the integer part of a zero jumps to the comma. Elsewhere the
                // caret moves one place right to follow the sign.
                const bool enElEntero = comaAntes < 0 || c <= comaAntes;
                asignaTexto(QLatin1Char('-') + Text());
                if (!vivo)
                    return false;
                // On a zero the sign waits for the digits, with the caret
                // where they go in: -0|,00.
                if (cero && enElEntero) {
                    const auto coma = Text().indexOf(kComa);
                    ponCaret(coma < 0 ? static_cast<int>(Text().size()) : static_cast<int>(coma));
                } else {
                    ponCaret(c + 1);
                }
            }
            KeyAscii = 0;
        }
        // '+' removes a leading minus and moves the caret back one place. Without a minus, it is
        // just dropped.
        if (KeyAscii == '+') {
            if (!bloqueado && Text().startsWith(QLatin1Char('-'))) {
                const int c = caret();
                asignaTexto(Text().mid(1));
                if (!vivo)
                    return false;
                ponCaret(c - 1);
            }
            KeyAscii = 0;
        }
        // With decimals the last place is full: on "1,23" with the caret at 4, no character goes
        // in, though Backspace still does.
        if (KeyAscii != kBackspace && KeyAscii != 0 && decimales_ != 0 && caret() == Text().size())
            KeyAscii = 0;
        // excedeRango tries the edit on a copy and refuses a key whose result would not fit the
        // range.
        if (KeyAscii != 0 && excedeRango(KeyAscii))
            KeyAscii = 0;
        // Recorded before KeyPress, so the alCambiarTexto that the insertion triggers knows
        // whether the new text replaced a selection.
        reemplazaSeleccion_ = textBox_->hasSelectedText();
    }
    // The host sees the final code and may still change or zero it; insertaCaracter uses what the
    // host leaves.
    emit KeyPress(KeyAscii);
    return !vivo.isNull();
}

// Returns the span a key replaces, as a start and a length: the selection when there is one.
// Otherwise Backspace takes the character before the caret, and a digit takes the placeholder zero
// when the caret touches it. On "0,00" with the caret at 0 or 1, "7" gets {0, 1} and gives "7,00".
TalEdit::Edicion TalEdit::edicionDe(qint16 KeyAscii) const {
    if (textBox_->hasSelectedText())
        return {static_cast<int>(textBox_->selectionStart()),
                static_cast<int>(textBox_->selectedText().size())};
    const QString texto = Text();
    int c = textBox_->cursorPosition();
    const int cero = ceroDelEntero(texto);
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (KeyAscii == kBackspace) {
        // Deleting the zero that holds the place of a signed zero's integer
        // part takes the sign away instead: -0|,00 becomes 0|,00.
        if (negativo && cero >= 0 && c == cero + 1)
            return {0, 1};
        // At position 0, Backspace gets an empty span, which excedeRango and insertaCaracter both
        // skip.
        return c > 0 ? Edicion{c - 1, 1} : Edicion{c, 0};
    }
    if (esDigito(KeyAscii)) {
        // A digit never goes in front of the sign.
        if (negativo && c == 0)
            c = 1;
        if (cero >= 0 && (c == cero || c == cero + 1))
            return {cero, 1};
    }
    return {c, 0};
}

// Applies edicionDe's span to a copy of the text and reads the copy as alCambiarTexto will. Digits
// without a comma are shifted by decimales_ unless a selection is being replaced: with 2 decimals,
// "12345" reads as 123,45.
bool TalEdit::excedeRango(qint16 KeyAscii) const {
    QString texto = Text();
    const bool seleccion = textBox_->hasSelectedText();
    const Edicion edicion = edicionDe(KeyAscii);
    if (KeyAscii == kBackspace && edicion.largo == 0)
        return false;
    texto.remove(edicion.inicio, edicion.largo);
    if (KeyAscii != kBackspace)
        texto.insert(edicion.inicio, caracter(KeyAscii));
    // Read the text as the change handling will.
    numero::Lectura lectura;
    if (decimales_ != 0 && !texto.contains(kComa))
        lectura = numero::lee(texto, seleccion ? 0 : decimales_);
    else
        lectura = numero::lee(texto);
    return lectura.estado == numero::Estado::FueraDeRango;
}

// Edits through the line edit's setSelection, backspace and insert, so that textChanged fires and
// alCambiarTexto formats the result.
void TalEdit::insertaCaracter(qint16 KeyAscii) {
    if (KeyAscii == 0 || textBox_->isReadOnly())
        return;
    const char16_t codigo = caracter(KeyAscii).unicode();
    const Edicion edicion = edicionDe(KeyAscii);
    if (codigo == kBackspace) {
        if (edicion.largo > 0) {
            textBox_->setSelection(edicion.inicio, edicion.largo);
            textBox_->backspace();
        }
        return;
    }
    if (codigo < 32 || codigo == 127)
        return;
    const int limite = textBox_->maxLength;
    // With MaxLength 5 and "12,34" with no selection, 5 - 0 + 1 = 6 exceeds the limit and the
    // character is dropped. A one-character selection would make room.
    if (limite > 0 && Text().size() - edicion.largo + 1 > limite)
        return;
    if (edicion.largo > 0)
        textBox_->setSelection(edicion.inicio, edicion.largo);
    else
        textBox_->setCursorPosition(edicion.inicio);
    textBox_->insert(QString(QChar(codigo)));
}

// deLaSeleccion reads the selection clipboard instead of the regular clipboard.
void TalEdit::pega(bool deLaSeleccion) {
    const QClipboard* portapapeles = QGuiApplication::clipboard();
    pegaTexto(portapapeles->text(deLaSeleccion ? QClipboard::Selection : QClipboard::Clipboard));
}

// Accepts only a whole number this box could take. Otherwise it returns false and leaves the text
// untouched.
bool TalEdit::pegaTexto(const QString& pegado) {
    if (textBox_->isReadOnly())
        return false;
    // Blanks and a line break around a copied cell are no part of the number.
    const QString texto = pegado.trimmed();
    const numero::Lectura lectura = numero::lee(texto);
    // lee accepts "." between digits, so "1.234,5" reads as 1234,5. puntosDeMiles refuses the
    // texts where "." could be a decimal point.
    if (lectura.estado != numero::Estado::Valido || !puntosDeMiles(texto))
        return false;
    // Only what this box would let a user type: its characters ("." aside,
    // a digit-group separator by now), no more characters than it holds.
    for (const QChar c : texto) {
        if (c != QLatin1Char('.') && !limitText_.contains(c))
            return false;
    }
    // More decimals than the box shows are rounded away, as FormatoText
    // rounds them.
    const QString nuevo = numero::escribe(lectura.diezmilesimos, decimales_);
    // MaxLength is checked against the formatted text, not the pasted one.
    if (textBox_->maxLength > 0 && nuevo.size() > textBox_->maxLength)
        return false;

    QPointer<TalEdit> vivo(this);
    asignaTexto(nuevo);
    if (!vivo)
        return true;
    // The caret stands where typing the same number would have left it.
    const auto coma = texto.indexOf(kComa);
    // Pasting "1.234,5" with 2 decimals writes "1234,50". One decimal was typed and the new comma
    // stands at 4, so the caret goes to 4 + 1 + 1 = 6.
    const int tecleados = coma < 0 ? 0 : static_cast<int>(texto.size() - coma - 1);
    const auto comaNueva = Text().indexOf(kComa);
    // With no comma in the result the caret goes to the end; with no comma in the pasted text it
    // goes before the decimals.
    if (comaNueva < 0)
        ponCaret(static_cast<int>(Text().size()));
    else if (coma < 0)
        ponCaret(static_cast<int>(comaNueva));
    else
        ponCaret(static_cast<int>(comaNueva) + 1 + qMin<int>(tecleados, decimales_));
    return true;
}

// Handles every text change, whether from the line edit's signal or from asignaTexto. The
// formatting it starts reenters it through asignaTexto, so the inner pass sees the formatted text.
void TalEdit::alCambiarTexto() {
    QPointer<TalEdit> vivo(this);
    const QString texto = Text();
    const bool sinComa = !texto.contains(kComa);

    numero::Lectura lectura;
    // Backspace over the comma of "12,34" leaves "1234", which reads shifted as 12,34, so the
    // comma comes back. "5" typed over a selected "0,00" reads unshifted as 5.
    if (decimales_ != 0 && sinComa) {
        // Digits without a comma are read as hundredths (with two decimals),
        // unless the key that made them replaced a selection.
        if (!texto.isEmpty())
            lectura = numero::lee(texto, reemplazaSeleccion_ ? 0 : decimales_);
    } else {
        lectura = numero::lee(texto);
    }
    if (lectura.estado == numero::Estado::FueraDeRango) {
        // Never wrap a value beyond the range: back to the last text.
        const int c = caret();
        asignaSinAviso(ultimoTexto_);
        ponCaret(c);
        return;
    }

    if (decimales_ != 0 && sinComa) {
        // Written with four decimals so formatoEditado gets a text with a comma and rounds once to
        // decimales_. A minus on a zero value is copied by hand, because escribe drops it.
        QString valor = numero::escribe(lectura.valorOCero(), 4);
        if (texto.startsWith(QLatin1Char('-')) && !valor.startsWith(QLatin1Char('-')))
            valor.prepend(QLatin1Char('-'));
        formatoEditado(valor);
        if (!vivo)
            return;
        // The caret goes just before the comma: on "5,00" to 4 - 2 - 1 = 1.
        ponCaret(static_cast<int>(Text().size()) - decimales_ - 1);
        return;
    }
    if (decimales_ == 0 && (texto.isEmpty() || texto == QLatin1String("-"))) {
        // A minus left alone by Backspace keeps its place once formatted.
        asignaTexto(formateado_ && !texto.isEmpty() ? QStringLiteral("-0") : QStringLiteral("0"));
        if (!vivo)
            return;
    }
    // The caret is saved here and put back below, because asignaTexto moves it to 0.
    const int c = caret();
    // Until the box has been formatted once, a text with a comma is left as typed.
    if (formateado_) {
        formatoEditado(Text());
        if (!vivo)
            return;
    }
    ponCaret(c);

    if (formateado_ && numero::lee(Text()).valorOCero() == 0) {
        if (decimales_ == 0) {
            // With 0 decimals this is the end of "-0", and it is clamped to 1 for "0".
            ponCaret(2);
        } else {
            // Back before the comma only from the integer part: a zero typed
            // among the decimals (0,0|0 on the way to 0,05) keeps its place.
            const auto coma = Text().indexOf(kComa);
            if (coma >= 0 && c <= texto.indexOf(kComa))
                ponCaret(static_cast<int>(coma));
        }
        formatoEditado(Text());
        if (!vivo)
            return;
    }
    // Only a text that passed the range check becomes the fallback for the next out-of-range edit.
    ultimoTexto_ = Text();
    emit Change();
}

// Rewrites the text to decimales_ places and keeps a minus typed on a zero: "-0" with 2 decimals
// becomes "-0,00", not "0,00".
void TalEdit::formatoEditado(const QString& texto) {
    formateado_ = true;
    const numero::Lectura lectura = numero::lee(texto);
    if (lectura.estado == numero::Estado::FueraDeRango)
        return;
    QString nuevo = numero::escribe(lectura.valorOCero(), decimales_);
    // The formatting writes a zero without sign; a minus typed on it stays.
    if (texto.trimmed().startsWith(QLatin1Char('-')) && !nuevo.startsWith(QLatin1Char('-')))
        nuevo.prepend(QLatin1Char('-'));
    asignaTexto(nuevo);
}

// Formats the text on entry. With highLight_ the whole text is selected, so the first digit typed
// replaces it and starts a new value.
void TalEdit::alRecibirFoco() {
    QPointer<TalEdit> vivo(this);
    FormatoText(Text());
    if (!vivo)
        return;
    if (highLight_) {
        ponCaret(0);
        textBox_->setSelection(0, static_cast<int>(Text().size()));
    }
}

// A minus left on a zero is dropped on leaving: FormatoText writes "-0,00" as "0,00", because
// escribe gives zero no sign.
void TalEdit::alPerderFoco() {
    const QString texto = Text();
    if (formateado_ && texto.startsWith(QLatin1Char('-')) && esCero(texto))
        FormatoText(texto);
}

// ---------------------------------------------------------------------------
// Members passed through to TextBox

void TalEdit::escribePropiedad(const char* nombre, const QVariant& valor) {
    // Finds the entry by exact name, applies it, then raises PropertyChanged with that name. Each
    // passed-through setter below goes through here.
    for (const auto& entrada : Diseno::tabla()) {
        if (qstrcmp(entrada.nombre, nombre) == 0) {
            entrada.aplica(*this, valor);
            break;
        }
    }
    emit PropertyChanged(QString::fromLatin1(nombre));
}

// The text box's native window id, narrowed to 32 bits. Asking for it makes Qt give the line edit
// a native window.
qint32 TalEdit::hWnd() {
    return static_cast<qint32>(textBox_->winId());
}

void TalEdit::Refresh() {
    textBox_->repaint();
}

quint32 TalEdit::BackColor() const {
    return textBox_->backColor;
}
void TalEdit::setBackColor(quint32 color) {
    escribePropiedad("BackColor", QVariant::fromValue(color));
}

quint32 TalEdit::ForeColor() const {
    return textBox_->foreColor;
}
void TalEdit::setForeColor(quint32 color) {
    escribePropiedad("ForeColor", QVariant::fromValue(color));
}

bool TalEdit::Enabled() const {
    return textBox_->isEnabled();
}
void TalEdit::setBoxEnabled(bool habilitado) {
    escribePropiedad("Enabled", habilitado);
}

QFont TalEdit::Font() const {
    return textBox_->font();
}
void TalEdit::setBoxFont(const QFont& fuenteNueva) {
    escribePropiedad("Font", fuenteNueva);
}

qint32 TalEdit::BorderStyle() const {
    return textBox_->borderStyle;
}
void TalEdit::setBorderStyle(qint32 estilo) {
    escribePropiedad("BorderStyle", estilo);
}

QString TalEdit::ToolTipText() const {
    return textBox_->toolTip();
}
void TalEdit::setToolTipText(const QString& texto) {
    escribePropiedad("ToolTipText", texto);
}

qint32 TalEdit::Alignment() const {
    return textBox_->alignment;
}
void TalEdit::setAlignment(qint32 alineacion) {
    escribePropiedad("Alignment", alineacion);
}

bool TalEdit::CausesValidation() const {
    return textBox_->causesValidation;
}
void TalEdit::setCausesValidation(bool valida) {
    escribePropiedad("CausesValidation", valida);
}

// A single-line box that hides its selection without the focus.
bool TalEdit::HideSelection() const {
    return true;
}

QString TalEdit::LinkItem() const {
    return textBox_->linkItem;
}
void TalEdit::setLinkItem(const QString& item) {
    escribePropiedad("LinkItem", item);
}

qint16 TalEdit::LinkMode() const {
    return textBox_->linkMode;
}
void TalEdit::setLinkMode(qint16 modo) {
    escribePropiedad("LinkMode", int(modo));
}

qint16 TalEdit::LinkTimeout() const {
    return textBox_->linkTimeout;
}
void TalEdit::setLinkTimeout(qint16 espera) {
    escribePropiedad("LinkTimeout", int(espera));
}

QString TalEdit::LinkTopic() const {
    return textBox_->linkTopic;
}
void TalEdit::setLinkTopic(const QString& tema) {
    escribePropiedad("LinkTopic", tema);
}

bool TalEdit::Locked() const {
    return textBox_->isReadOnly();
}
void TalEdit::setLocked(bool bloqueado) {
    escribePropiedad("Locked", bloqueado);
}

qint32 TalEdit::MaxLength() const {
    return textBox_->maxLength;
}
void TalEdit::setMaxLength(qint32 largo) {
    escribePropiedad("MaxLength", largo);
}

QPixmap TalEdit::MouseIcon() const {
    return textBox_->mouseIcon;
}
void TalEdit::setMouseIcon(const QPixmap& icono) {
    escribePropiedad("MouseIcon", QVariant::fromValue(icono));
}

qint16 TalEdit::MousePointer() const {
    return textBox_->mousePointer;
}
void TalEdit::setMousePointer(qint16 puntero) {
    escribePropiedad("MousePointer", int(puntero));
}

bool TalEdit::MultiLine() const {
    return false;
}

qint32 TalEdit::OLEDragMode() const {
    return textBox_->oleDragMode;
}
void TalEdit::setOLEDragMode(qint32 modo) {
    escribePropiedad("OLEDragMode", modo);
}

qint32 TalEdit::OLEDropMode() const {
    return textBox_->oleDropMode;
}
void TalEdit::setOLEDropMode(qint32 modo) {
    escribePropiedad("OLEDropMode", modo);
}

QString TalEdit::PasswordChar() const {
    return textBox_->passwordChar;
}
void TalEdit::setPasswordChar(const QString& caracterClave) {
    escribePropiedad("PasswordChar", caracterClave);
}

bool TalEdit::RightToLeft() const {
    return textBox_->layoutDirection() == Qt::RightToLeft;
}
void TalEdit::setRightToLeft(bool derechaAIzquierda) {
    escribePropiedad("RightToLeft", derechaAIzquierda);
}

// No scroll bars: a single-line box.
qint32 TalEdit::ScrollBars() const {
    return 0;
}

qint32 TalEdit::WhatsThisHelpID() const {
    return textBox_->whatsThisHelpID;
}
void TalEdit::setWhatsThisHelpID(qint32 id) {
    escribePropiedad("WhatsThisHelpID", id);
}

qint32 TalEdit::Appearance() const {
    return textBox_->appearance;
}
void TalEdit::setAppearance(qint32 apariencia) {
    escribePropiedad("Appearance", apariencia);
}

} // namespace tallix
