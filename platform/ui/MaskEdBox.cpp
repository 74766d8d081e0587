/*
 * Translates the box's own mask, where "#" is a digit place and any other character a literal,
 * into a QLineEdit input mask, and reads the shown text back whole or as typed digits only. mask_
 * and prompt_ are the source: aplicaMascara rebuilds the line edit's mask whenever either changes.
 * Focus arrives and leaves as GotFocus and LostFocus only for moves that
 * EsCambioDeFocoEntreControles accepts.
 */
#include "platform/ui/MaskEdBox.h"

#include "platform/ui/Foco.h"

#include <QFocusEvent>

namespace quorvel::ui {

namespace {

// Characters with a meaning of their own in the line edit's input masks.
bool EsEspecial(QChar c) {
    // Each of these is escaped with a backslash so the line edit shows it as a literal.
    static const QString especiales = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{};");
    return especiales.contains(c);
}

} // namespace

MaskEdBox::MaskEdBox(QWidget* parent) : QLineEdit(parent) {}

MaskEdBox::MaskEdBox(const QString& mask, QWidget* parent) : QLineEdit(parent) {
    setMask(mask);
}

void MaskEdBox::setMask(const QString& mask) {
    if (mask.isEmpty()) {
        // Keep what the box shows when its mask goes away.
        const QString mostrado = displayText();
        mask_.clear();
        setInputMask(QString());
        setText(mostrado);
        return;
    }
    mask_ = mask;
    aplicaMascara();
    // Empties the places, leaving literals and prompt characters.
    setText(QString());
    // A freshly masked box is typed from its first place.
    setCursorPosition(0);
}

void MaskEdBox::setPromptChar(QChar prompt) {
    if (prompt == prompt_)
        return;
    // The typed characters are read with the old prompt, then put back under the new mask.
    const QString texto = ClipText();
    prompt_ = prompt;
    if (!mask_.isEmpty()) {
        aplicaMascara();
        setText(texto);
    }
}

void MaskEdBox::aplicaMascara() {
    QString qt;
    for (QChar c : mask_) {
        if (c == QLatin1Char('#')) {
            // "9" makes the place take one digit.
            qt.append(QLatin1Char('9'));
        } else {
            if (EsEspecial(c))
                qt.append(QLatin1Char('\\'));
            qt.append(c);
        }
    }
    // The character after ";" is the one shown in empty places.
    qt.append(QLatin1Char(';'));
    qt.append(prompt_);
    setInputMask(qt);
}

QString MaskEdBox::Text() const {
    return mask_.isEmpty() ? text() : displayText();
}

QString MaskEdBox::ClipText() const {
    if (mask_.isEmpty())
        return text();
    const QString mostrado = displayText();
    QString r;
    for (int i = 0; i < mask_.size() && i < mostrado.size(); ++i) {
        // Each mask character stands for one shown place, so indexes match: mask "##-#" showing
        // "2_-5" gives "25".
        if (mask_[i] == QLatin1Char('#') && mostrado[i] != prompt_)
            r.append(mostrado[i]);
    }
    return r;
}

void MaskEdBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (EsCambioDeFocoEntreControles(event->reason()))
        emit GotFocus();
}

void MaskEdBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (EsCambioDeFocoEntreControles(event->reason()))
        emit LostFocus();
}

} // namespace quorvel::ui
