/*
 * Turns a database value into the text a report prints: TextoCampo picks the way by the template's
 * format, or by the column's type when none is given. It hands numbers to ConPatron and dates to
 * Fecha, which call the ui formatting helpers.
 */
#include "platform/report/TextoCampo.h"

#include "platform/ui/Formato.h"

namespace quorvel::report {

namespace {

const QString kMoneda = QStringLiteral("###,###,##0.00");

// Column types printed as plain digits when no format is given.
bool EsEntero(db::ColumnType t) {
    using T = db::ColumnType;
    return t == T::Byte || t == T::Short || t == T::Long || t == T::Counter;
}

// The formatter is chosen by the value's own kind, not the column's: a Boolean goes through the
// whole-number formatter and a Date, as its day count, through the number one.
QString ConPatron(const db::Value& v, const QString& patron) {
    using K = db::Value::Kind;
    switch (v.kind()) {
    case K::Null:
        return {};
    case K::Currency:
        return ui::FormatoMoneda(v.toCurrency().raw(), patron);
    case K::Integer:
    case K::Boolean:
        return ui::FormatoEntero(v.toLong(), patron);
    case K::Double:
    case K::Date:
        return ui::FormatoNumero(v.toDouble(), patron);
    case K::Text:
        break;
    }
    // A number kept in a text column still prints with the pattern; any other text as it is.
    if (const auto n = ui::LeeMoneda(v.toText()))
        return ui::FormatoMoneda(*n, patron);
    return v.toText();
}

QString Fecha(const db::Value& v) {
    if (v.isNull())
        return {};
    const double dias = v.toDias();
    if (dias == 0)
        return {};
    return ui::FormatoFecha(dias);
}

} // namespace

QString TextoCampo(const db::Value& valor, db::ColumnType tipo, const QString& formato) {
    if (valor.isNull())
        return {};
    if (formato.isEmpty()) {
        switch (tipo) {
        case db::ColumnType::Boolean:
            return valor.toLong() != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
        case db::ColumnType::Currency:
            return ConPatron(valor, kMoneda);
        case db::ColumnType::DateTime:
            return Fecha(valor);
        // Single and Double columns without a format print with the amount pattern, so with two
        // decimals.
        case db::ColumnType::Single:
        case db::ColumnType::Double:
            return ConPatron(valor, kMoneda);
        default:
            break;
        }
        // A value held as a whole number prints as digits even when the column's type is not a
        // whole-number one.
        if (EsEntero(tipo) || valor.kind() == db::Value::Kind::Integer)
            return QString::number(valor.toLong());
        return valor.toText();
    }
    if (formato == u"sino")
        return valor.toLong() != 0 ? QStringLiteral("SI") : QStringLiteral("NO");
    if (formato == u"fecha")
        return Fecha(valor);
    if (formato.startsWith(u"opciones:")) {
        // mid(9) skips the nine characters of "opciones:"; the index is checked at both ends
        // before it is used.
        const QStringList opciones = formato.mid(9).split(u';');
        const qint64 i = valor.toLong();
        return i >= 0 && i < opciones.size() ? opciones[i] : QString();
    }
    // Any other format is taken as a number pattern; a text that reads as no number ignores it.
    return ConPatron(valor, formato);
}

} // namespace quorvel::report
