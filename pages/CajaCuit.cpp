/*
 * Builds, empties and checks the masked CUIT box. ErrorCuit tests the length and check digit of
 * the digits the box holds. SaleDeCuit first lets an empty box pass, then uses that test and, on a
 * refusal, warns and empties the box.
 */
#include "pages/CajaCuit.h"

#include "app/Digitos.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"

namespace quorvel {

QString MascaraCuit() {
    return QStringLiteral("##-########/#");
}

ui::MaskEdBox* NuevaCajaCuit(QWidget* padre) {
    auto* caja = new ui::MaskEdBox(MascaraCuit(), padre);
    caja->setObjectName(QStringLiteral("MaskEdBox1"));
    return caja;
}

void VaciaCuit(ui::MaskEdBox* caja) {
    caja->setMask(QString());
    caja->setText(QString());
    caja->setMask(MascaraCuit());
}

bool CuitVacia(const ui::MaskEdBox* caja) {
    return caja->ClipText().trimmed().isEmpty();
}

QString ErrorCuit(const ui::MaskEdBox* caja) {
    const QString digitos = caja->ClipText().trimmed();
    bool ok = false;
    const qint64 n = digitos.toLongLong(&ok);
    // A length other than eleven and a text that does not read as a whole number both count as
    // incomplete.
    if (digitos.size() != 11 || !ok)
        return QStringLiteral("EL Nº DE CUIT NO ESTA COMPLETO");
    // Rebuilding the text from n puts back any leading zero, so position 10 is the check digit:
    // the digits 01234567895 give n 1234567895, padded back to "01234567895", whose last digit 5
    // is compared.
    const QString once = QString::number(n).rightJustified(11, QLatin1Char('0'));
    if (DigitoCuit(n) != once.at(10).digitValue())
        return QStringLiteral("EL Nº DE CUIT NO ES VALIDO");
    return {};
}

EstadoCuit SaleDeCuit(ui::MaskEdBox* caja) {
    if (CuitVacia(caja))
        return EstadoCuit::Vacia;
    const QString error = ErrorCuit(caja);
    if (error.isEmpty())
        return EstadoCuit::Valida;
    ui::MuestraAviso(error);
    VaciaCuit(caja);
    return EstadoCuit::Rechazada;
}

} // namespace quorvel
