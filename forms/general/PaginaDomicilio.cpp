/*
 * Holds the shared parts of the two address pages. The constructor adds the subtitle,
 * ColocaCasilla turns one table entry into a caption and a bound line edit, and ChequeosDomicilio
 * registers the five required-field checks. Each subclass calls these from its constructor, then
 * sets the field order and the buttons.
 */
#include "forms/general/PaginaDomicilio.h"

#include "forms/general/Colores.h"
#include "pages/Diseno.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvel {

PaginaDomicilio::PaginaDomicilio(const QString& titulo, const QString& subtitulo, int anchoTwips,
                                 int altoTwips, QWidget* parent)
    : PaginaRegistro(titulo, anchoTwips, altoTwips, QStringLiteral("LabelTitulo"), parent) {
    Etiqueta(QStringLiteral("Label1_0"), subtitulo, 240, 700, 4000, 285, true);
}

QLineEdit* PaginaDomicilio::ColocaCasilla(const CasillaDomicilio& c, int indice, int etiqueta,
                                          bool cargaRecortada) {
    // The caption sits 30 twips lower than its box; both are 315 twips high.
    const int y = FilaY(c.fila);
    QLabel* l = Etiqueta(QStringLiteral("Label1_%1").arg(etiqueta), QString::fromUtf8(c.caption),
                         c.xEtiqueta, y + 30, c.anchoEtiqueta, AltoCasilla);
    // Entries with a default, invalid colour keep the plain caption; only tinted entries are
    // coloured.
    if (c.color.isValid())
        ColoreaEtiqueta(l, c.color);
    QLineEdit* caja =
        Texto(QStringLiteral("Text1_%1").arg(indice), c.x, y, c.ancho, AltoCasilla, c.largo);
    Rotula(caja, l);
    // The text is stored exactly as typed; cargaRecortado changes only how the value is loaded.
    Campo campoCasilla = Campo::De(QString::fromLatin1(c.columna), caja, GuardaTexto::ComoEsta);
    if (cargaRecortada)
        campoCasilla.cargaRecortado();
    campo(campoCasilla);
    return caja;
}

void PaginaDomicilio::ChequeosDomicilio(QLineEdit* calle, QLineEdit* numero, QLineEdit* localidad,
                                        QLineEdit* codigoPostal, QLineEdit* partido,
                                        std::function<bool()> sinPartido) {
    chequeo(
        {[calle] { return EnBlanco(calle); }, QStringLiteral("DEBE INGRESAR UNA CALLE"), calle});
    chequeo(
        {[numero] { return EnBlanco(numero); }, QStringLiteral("DEBE INGRESAR UN NÚMERO"), numero});
    chequeo({[localidad] { return EnBlanco(localidad); },
             QStringLiteral("DEBE INGRESAR UNA LOCALIDAD"), localidad});
    chequeo({[codigoPostal] { return EnBlanco(codigoPostal); },
             QStringLiteral("DEBE INGRESAR UN CODIGO POSTAL"), codigoPostal});
    // The district test comes from the caller, so the real address can also require a choice from
    // its list.
    chequeo({std::move(sinPartido), QStringLiteral("DEBE INGRESAR UN PARTIDO"), partido});
}

} // namespace quorvel
