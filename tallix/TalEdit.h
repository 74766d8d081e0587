#pragma once

// TalEdit: the numeric text box. One single-line text box, TextBox, fills the
// control; every typed key passes the box's filter, every change of the text
// is re-formatted to Decimales decimals with a decimal comma, and the host
// hears KeyDown, KeyPress, Change and KeyUp with their arguments by
// reference (a host that sets a key to 0 suppresses it).
//
// A screen creates a box, gives it its stored design with cargaPropiedades()
// and then reads and writes Text:
//
//     auto* IntText1_0 = new tallix::TalEdit(this);
//     IntText1_0->setObjectName("IntText1_0");
//     IntText1_0->cargaPropiedades({{"decimales", 3}, {"text", "0,000"},
//                                   {"borderstyle", 1}, {"alignment", 1}});
//     connect(IntText1_0, &tallix::TalEdit::KeyPress, this, [this](qint16& KeyAscii) {
//         if (KeyAscii == 13) { ...; KeyAscii = 0; }
//     });
//
// The handlers must be direct connections (the default within one thread) so
// that what they change reaches the box. Focus goes to the inner text box
// (the control's focus proxy); focus gained and lost also reach event
// filters installed on the TalEdit itself.

#include "tallix/TallixExport.h"

#include <QFont>
#include <QPixmap>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <cstdint>

class QLineEdit;

namespace tallix {

class TextBox;

class TALLIX_EXPORT TalEdit : public QWidget {
    Q_OBJECT
    // Own members.
    Q_PROPERTY(QString Text READ Text WRITE setText)
    Q_PROPERTY(qint16 Decimales READ Decimales WRITE setDecimales)
    Q_PROPERTY(QString LimitText READ LimitText WRITE setLimitText)
    Q_PROPERTY(QString LimitDuplicates READ LimitDuplicates WRITE setLimitDuplicates)
    Q_PROPERTY(bool HighLight READ HighLight WRITE setHighLight)
    // Members passed through to TextBox.
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE setBoxEnabled)
    Q_PROPERTY(QFont Font READ Font WRITE setBoxFont)
    Q_PROPERTY(qint32 BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(qint32 Alignment READ Alignment WRITE setAlignment)
    Q_PROPERTY(bool CausesValidation READ CausesValidation WRITE setCausesValidation)
    Q_PROPERTY(bool HideSelection READ HideSelection)
    Q_PROPERTY(QString LinkItem READ LinkItem WRITE setLinkItem)
    Q_PROPERTY(qint16 LinkMode READ LinkMode WRITE setLinkMode)
    Q_PROPERTY(qint16 LinkTimeout READ LinkTimeout WRITE setLinkTimeout)
    Q_PROPERTY(QString LinkTopic READ LinkTopic WRITE setLinkTopic)
    Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
    Q_PROPERTY(qint32 MaxLength READ MaxLength WRITE setMaxLength)
    Q_PROPERTY(QPixmap MouseIcon READ MouseIcon WRITE setMouseIcon)
    Q_PROPERTY(qint16 MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(bool MultiLine READ MultiLine)
    Q_PROPERTY(qint32 OLEDragMode READ OLEDragMode WRITE setOLEDragMode)
    Q_PROPERTY(qint32 OLEDropMode READ OLEDropMode WRITE setOLEDropMode)
    Q_PROPERTY(QString PasswordChar READ PasswordChar WRITE setPasswordChar)
    Q_PROPERTY(bool RightToLeft READ RightToLeft WRITE setRightToLeft)
    Q_PROPERTY(qint32 ScrollBars READ ScrollBars)
    Q_PROPERTY(qint32 WhatsThisHelpID READ WhatsThisHelpID WRITE setWhatsThisHelpID)
    Q_PROPERTY(qint32 Appearance READ Appearance WRITE setAppearance)

public:
    // Values of Appearance.
    enum AppearanceEnum { Flat = 0, ThreeD = 1 };
    Q_ENUM(AppearanceEnum)

    // A new box as placed on a design: text "0" (unformatted until it first
    // gains the focus), two decimals, the default limits, highlight on focus.
    explicit TalEdit(QWidget* parent = nullptr);
    ~TalEdit() override;

    // --- Own members -----------------------------------------------------
    // The text shown, a number with a decimal comma once formatted.
    QString Text() const;
    // Shows `texto` formatted to Decimales decimals (0 when it is no number).
    void setText(const QString& texto);
    qint16 Decimales() const { return decimales_; }
    // Stores the decimals (kept within 0..14) and re-formats at once.
    void setDecimales(qint16 decimales);
    QString LimitText() const { return limitText_; }
    void setLimitText(const QString& caracteres);
    QString LimitDuplicates() const { return limitDuplicates_; }
    void setLimitDuplicates(const QString& caracteres);
    bool HighLight() const { return highLight_; }
    void setHighLight(bool seleccionaTodo);

    // Formats `Texto` into the box.
    void FormatoText(const QString& Texto);
    // The character filter: writes the filtered code back and returns it.
    QVariant limitTo(qint16& KeyAscii);

    // --- Members passed through to TextBox --------------------------------
    // Makes TextBox a native window to answer.
    qint32 hWnd();
    // Colours: 0x00BBGGRR, or 0x80000000 | index for a system colour.
    quint32 BackColor() const;
    void setBackColor(quint32 color);
    quint32 ForeColor() const;
    void setForeColor(quint32 color);
    bool Enabled() const;
    void setBoxEnabled(bool habilitado);
    QFont Font() const;
    void setBoxFont(const QFont& fuente);
    // 0 none, 1 fixed single.
    qint32 BorderStyle() const;
    void setBorderStyle(qint32 estilo);
    void Refresh();
    QString ToolTipText() const;
    void setToolTipText(const QString& texto);
    // 0 left, 1 right, 2 centre.
    qint32 Alignment() const;
    void setAlignment(qint32 alineacion);
    bool CausesValidation() const;
    void setCausesValidation(bool valida);
    bool HideSelection() const;
    QString LinkItem() const;
    void setLinkItem(const QString& item);
    qint16 LinkMode() const;
    void setLinkMode(qint16 modo);
    qint16 LinkTimeout() const;
    void setLinkTimeout(qint16 espera);
    QString LinkTopic() const;
    void setLinkTopic(const QString& tema);
    bool Locked() const;
    void setLocked(bool bloqueado);
    // 0 means no limit; it limits typing, not assignments.
    qint32 MaxLength() const;
    void setMaxLength(qint32 largo);
    QPixmap MouseIcon() const;
    void setMouseIcon(const QPixmap& icono);
    // 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 NE-SW, 7 N-S,
    // 8 NW-SE, 9 W-E, 10 up arrow, 11 hourglass, 12 no drop, 13 arrow and
    // hourglass, 14 arrow and question, 15 size all, 99 MouseIcon.
    qint16 MousePointer() const;
    void setMousePointer(qint16 puntero);
    bool MultiLine() const;
    // 0 manual, 1 automatic.
    qint32 OLEDragMode() const;
    void setOLEDragMode(qint32 modo);
    // 0 none, 1 manual, 2 automatic.
    qint32 OLEDropMode() const;
    void setOLEDropMode(qint32 modo);
    QString PasswordChar() const;
    void setPasswordChar(const QString& caracter);
    bool RightToLeft() const;
    void setRightToLeft(bool derechaAIzquierda);
    qint32 ScrollBars() const;
    qint32 WhatsThisHelpID() const;
    void setWhatsThisHelpID(qint32 id);
    qint32 Appearance() const;
    void setAppearance(qint32 apariencia);

    // --- Stored design ------------------------------------------------------
    // Applies a stored design: the 27 design properties in their fixed order,
    // each from `propiedades` (names matched without regard to case) or its
    // default when absent. "Text" goes straight into TextBox before
    // "Decimales", and nothing is formatted. Call it once, right after
    // creating the box.
    void cargaPropiedades(const QVariantMap& propiedades);
    // The design as it would be stored: every design property whose value
    // differs from its default, under its own name.
    QVariantMap guardaPropiedades() const;
    // The names of the design properties in the order they are read and written.
    static QStringList nombresPropiedades();

    // The inner text box (objectName "TextBox").
    QLineEdit* textBox() const;

    // Puts in `texto` as a paste does: a number this box takes, formatted to
    // its decimals (more decimals rounded, a half away from zero). False, and
    // the box keeps its value, for a locked box or a text that is no number
    // for it (not a number, a character it refuses, beyond the range, longer
    // than MaxLength once formatted).
    bool pegaTexto(const QString& texto);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void DblClick();
    void KeyDown(qint16& KeyCode, qint16& Shift);
    void KeyPress(qint16& KeyAscii);
    void KeyUp(qint16& KeyCode, qint16& Shift);
    // X and Y in twips (15 per pixel) from TextBox's top-left corner.
    void MouseDown(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseMove(qint16& Button, qint16& Shift, float& X, float& Y);
    void MouseUp(qint16& Button, qint16& Shift, float& X, float& Y);
    // One of the control's events; never raised.
    void Resize();
    void Change();
    // A design property was written: the container should save the design.
    void PropertyChanged(const QString& nombre);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    // Keys sent to the control itself are typed into its text box.
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;

private:
    friend class TextBox;
    // The design properties: names, defaults, how each is read and applied.
    struct Diseno;

    // Reactions to TextBox.
    void teclaAbajo(QKeyEvent* evento);
    void teclaArriba(QKeyEvent* evento);
    void alCambiarTexto();
    void alRecibirFoco();
    // A sign left alone on a zero does not stay once the box is left.
    void alPerderFoco();
    // The key-press rules; ends by raising KeyPress. False when the box was
    // destroyed by a handler.
    bool teclaPresionada(qint16& KeyAscii);
    void insertaCaracter(qint16 KeyAscii);
    // A character that arrives without a key (from an input method).
    void caracterCompuesto(QChar caracter);
    // True when the text left by the key would hold a value beyond the range.
    bool excedeRango(qint16 KeyAscii) const;
    // The part of the text a key replaces: the selection, the character
    // before the caret for Backspace, a zero that only holds the place of the
    // integer part, or nothing at the caret (after the sign, never before it).
    struct Edicion {
        int inicio;
        int largo;
    };
    Edicion edicionDe(qint16 KeyAscii) const;
    // FormatoText for a text the user is editing: a minus typed on a zero
    // value stays in sight, so that the digits that follow make a negative
    // number.
    void formatoEditado(const QString& texto);
    // Pastes what the clipboard (or the mouse selection) holds (pegaTexto).
    void pega(bool deLaSeleccion);

    // TextBox's own behaviour: assigning puts the caret at the start and, when
    // the text differs, runs the change handling before returning.
    void asignaTexto(const QString& texto);
    void asignaSinAviso(const QString& texto);
    // A design property written by the host: applied, then the container told.
    void escribePropiedad(const char* nombre, const QVariant& valor);
    int caret() const;
    void ponCaret(int posicion);

    TextBox* textBox_;
    bool highLight_ = true;
    QString limitDuplicates_;
    QString limitText_;
    qint16 decimales_ = 2;
    bool formateado_ = false;
    bool reemplazaSeleccion_ = false;
    // The text as the last change handling left it, restored when an edit
    // produces a value beyond the range.
    QString ultimoTexto_;
    // A key the text box left alone, on its way up to the screen.
    const QKeyEvent* subeDelTextBox_ = nullptr;
};

} // namespace tallix
