/*
 * A date entry on MaskEdBox with blanks as prompt characters. Reading goes through LeeFecha on
 * Text() and writing goes through FormatoFecha into setText, so whether the text is a date is
 * judged only when asked.
 */
#include "platform/ui/DateBox.h"

#include "platform/ui/Formato.h"

namespace quorvel::ui {

DateBox::DateBox(QWidget* parent) : MaskEdBox(parent) {
    setPromptChar(QLatin1Char(' '));
    setMask(QStringLiteral("##/##/####"));
}

QString DateBox::TextoVacio() {
    return QStringLiteral("  /  /    ");
}

QString DateBox::TextoVacioRecortado() {
    return QStringLiteral("/  /");
}

bool DateBox::vacia() const {
    return ClipText().isEmpty();
}

bool DateBox::valida() const {
    return LeeFecha(Text()).has_value();
}

std::optional<QDate> DateBox::Fecha() const {
    return LeeFecha(Text());
}

std::optional<double> DateBox::Dias() const {
    return LeeFechaDias(Text());
}

void DateBox::setFecha(const QDate& fecha) {
    setText(FormatoFecha(fecha));
}

void DateBox::setDias(double dias) {
    setText(FormatoFecha(dias));
}

void DateBox::setDiasOVacia(std::optional<double> dias) {
    // Day 0 counts as no date. A day count out of range also ends empty, as FormatoFecha gives
    // empty text for it.
    if (!dias || *dias == 0.0)
        limpia();
    else
        setDias(*dias);
}

void DateBox::limpia() {
    setText(QString());
}

} // namespace quorvel::ui
