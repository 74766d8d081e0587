/*
 * Turns a form's local tables into exchange-file tables and values and back, deciding what the
 * exchange format refuses. A form is found by its code (FormularioDeCodigo), and its local base is
 * resolved by name (BaseLocal). LeeTablaLocal reads each table as the engine stores it, passes
 * every value through ValorDeColumna and then ValorIntercambio, and records only the first refusal
 * in the caller's text; ValorNoAdmitido then checks characters, text lengths, dates and row sizes.
 * ValorLocal goes the other way and refuses any exchange value that would not survive unchanged in
 * the local column. The form list and the identity form are built once, on first use.
 */
#include "output/Intercambio.h"

#include "app/Module1.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Currency.h"
#include "platform/jet/Cp1252.h"
#include "platform/jet/Jet3Writer.h"
#include "platform/ui/Formato.h"

#include <QHash>
#include <QMap>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quorvel {

namespace {

// Keeps the order of the names, so the lists below keep the order in which they are written.
QStringList Lista(std::initializer_list<const char*> nombres) {
    QStringList l;
    for (const char* n : nombres)
        l.append(QLatin1String(n));
    return l;
}

// Tables written and merged per form. Three names keep the spelling the files
// have always carried ("BPRogParos", "DatosRe1", "DatosRe2"); table names are
// compared without regard to case on both sides.
std::vector<FormularioIntercambio> CreaFormularios() {
    // Each entry holds the form code, the local base name given to BaseLocal, the tables written
    // and a second list. E and E1 share the base FE, and "Establecimiento" (and "Empresas" in A)
    // is in the first list but not the second.
    return {
        {QStringLiteral("A"), QStringLiteral("FA"),
         Lista({"AEstablecimiento", "ACertificados", "AMedio", "ADoReal", "Empresas"}),
         Lista({"ACertificados", "ADoReal", "AEstablecimiento", "AMedio"})},
        {QStringLiteral("B"), QStringLiteral("FB"),
         Lista({"BGenerales", "BPersonal", "BRiesgoAmb", "BMatPrimas", "BProductos",
                "BAparatosGral", "BAparatos", "BProcesos", "BRNEspGral", "BRNEsp", "BLiquidos",
                "BPlanes", "BPRogParos", "BPlanos", "BProfesional", "BNotas", "NCA"}),
         Lista({"BGenerales", "BPersonal", "BRiesgoAmb", "BMatPrimas", "BProductos",
                "BAparatosGral", "BAparatos", "BProcesos", "BRNEspGral", "BRNEsp", "BLiquidos",
                "BPlanes", "BProgParos", "BPlanos", "BProfesional", "BNotas", "NCA"})},
        {QStringLiteral("C"), QStringLiteral("FC"),
         Lista({"CEstablecimiento", "CMedioFisico", "CMedioBiologico", "CIndRiesgoAmb",
                "CEdeImpactos", "CCronograma", "CPlan", "CManual"}),
         Lista({"CEstablecimiento", "CMedioFisico", "CMedioBiologico", "CIndRiesgoAmb",
                "CEdeImpactos", "CCronograma", "CPlan", "CManual"})},
        {QStringLiteral("D"), QStringLiteral("FD"),
         Lista({"DEquipo", "DEquiComb", "DEquiMatPrima", "DConducto", "DCondEquipo", "DSensores",
                "DTratamiento", "DContamina", "DDifusas", "DEmisiones", "DCambios", "DCondiciones",
                "DPlan"}),
         Lista({"DEquipo", "DEquiComb", "DEquiMatPrima", "DConducto", "DCondEquipo", "DSensores",
                "DTratamiento", "DContamina", "DDifusas", "DEmisiones", "DCambios", "DCondiciones",
                "DPlan"})},
        {QStringLiteral("E"), QStringLiteral("FE"),
         Lista({"Datos", "Datos1", "Constituyentes", "Transporte", "Depositos", "Memoria",
                "Establecimiento"}),
         Lista({"Constituyentes", "Datos", "Datos1", "Depositos", "Memoria", "Transporte"})},
        {QStringLiteral("E1"), QStringLiteral("FE"),
         Lista({"NCA1", "DatosRe1", "DatosRe2", "DatosRe3", "Constituyentes", "Insumos",
                "Establecimiento"}),
         Lista({"Constituyentes", "DatosRE1", "DatosRE2", "DatosRe3", "Insumos", "NCA1"})},
        {QStringLiteral("F"), QStringLiteral("FF"), Lista({"FAparatos", "FDeclaracion"}),
         Lista({"FAparatos", "FDeclaracion"})},
    };
}

// The identity form, code "X", on base FE with the single table Establecimiento and an empty
// second list. It is kept out of FormulariosIntercambio, so only FormularioDeCodigo reaches it.
const FormularioIntercambio& Identidad() {
    static const FormularioIntercambio x{
        QStringLiteral("X"), QStringLiteral("FE"), Lista({"Establecimiento"}), {}};
    return x;
}

// Short becomes the 16-bit Integer and Counter becomes Long. A Text column stays Text only with a
// size from 1 to 255, so a size of 0 or 300 gives Memo, as do Memo and Unknown.
jet::ColumnType TipoIntercambio(const db::Column& c) {
    switch (c.type) {
    case db::ColumnType::Boolean:
        return jet::ColumnType::Boolean;
    case db::ColumnType::Byte:
        return jet::ColumnType::Byte;
    case db::ColumnType::Short:
        return jet::ColumnType::Integer;
    case db::ColumnType::Long:
    case db::ColumnType::Counter:
        return jet::ColumnType::Long;
    case db::ColumnType::Currency:
        return jet::ColumnType::Currency;
    case db::ColumnType::Single:
        return jet::ColumnType::Single;
    case db::ColumnType::Double:
        return jet::ColumnType::Double;
    case db::ColumnType::DateTime:
        return jet::ColumnType::DateTime;
    case db::ColumnType::Text:
        return c.size > 0 && c.size <= 255 ? jet::ColumnType::Text : jet::ColumnType::Memo;
    case db::ColumnType::Memo:
    case db::ColumnType::Unknown:
        break;
    }
    return jet::ColumnType::Memo;
}

// Narrows only when the number fits: 300 or -1 for std::uint8_t gives nothing, and so does an
// absent number.
template <typename T> std::optional<T> Entero(std::optional<std::int64_t> v) {
    if (!v || *v < std::numeric_limits<T>::min() || *v > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(*v);
}

// A double that is a whole number within 64 bits, as that number.
std::optional<std::int64_t> EnteroDeDouble(double d) {
    // The bounds are exactly the int64 range as doubles (-2^63 included, 2^63 excluded). Written
    // negated, the test also rejects NaN, since every comparison with NaN is false; 2.5 fails the
    // trunc test.
    if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d))
        return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// The whole number a value is, without rounding: a text is no number.
std::optional<std::int64_t> EnteroExacto(const db::Value& v) {
    // An amount is whole only when its raw count is a multiple of Scale: 3*Scale gives 3, and
    // 3*Scale+1 gives nothing. A date is taken as its day count.
    switch (v.kind()) {
    case db::Value::Kind::Boolean:
    case db::Value::Kind::Integer:
        return v.toLong();
    case db::Value::Kind::Currency:
        if (v.toCurrency().raw() % db::Currency::Scale != 0)
            return std::nullopt;
        return v.toCurrency().raw() / db::Currency::Scale;
    case db::Value::Kind::Double:
    case db::Value::Kind::Date:
        return EnteroDeDouble(v.toDouble());
    case db::Value::Kind::Null:
    case db::Value::Kind::Text:
        break;
    }
    return std::nullopt;
}

// An amount a value is, without rounding it to four decimals.
std::optional<db::Currency> ImporteExacto(const db::Value& v) {
    // A double is taken only when converting it to an amount and back gives the same double:
    // 0.12345 rounds to four decimals and is refused. A std::overflow_error from any conversion
    // becomes a refusal.
    try {
        switch (v.kind()) {
        case db::Value::Kind::Boolean:
        case db::Value::Kind::Integer:
        case db::Value::Kind::Currency:
            return v.toCurrency();
        case db::Value::Kind::Double: {
            const db::Currency importe = db::Currency::fromDouble(v.toDouble());
            if (importe.toDouble() != v.toDouble())
                return std::nullopt;
            return importe;
        }
        case db::Value::Kind::Null:
        case db::Value::Kind::Date:
        case db::Value::Kind::Text:
            break;
        }
    } catch (const std::overflow_error&) {
    }
    return std::nullopt;
}

// Unknown counts as text, so a column of unknown type is read typed and carried as Memo.
bool EsTexto(db::ColumnType tipo) {
    return tipo == db::ColumnType::Text || tipo == db::ColumnType::Memo ||
           tipo == db::ColumnType::Unknown;
}

// What a local number, date or yes/no column holds, from the value the engine
// keeps there (`guardado`, read without a type), when that is one of the
// column's values; nothing when another program stored what the column's type
// has no place for: a text, a yes/no value other than -1, 0 or 1 (the engine's
// own true), a fraction in a whole-number column, or in an amount column a
// real number, which is no count of ten-thousandths unless it is whole.
std::optional<db::Value> ValorDeColumna(const db::Value& guardado, db::ColumnType tipo) {
    // A null passes for every type, and a text fails for every non-text column. A yes/no value of
    // -1 or 1 gives true, 0 gives false and 2 is refused. In an amount column the stored whole
    // number is the raw count, so 12345 becomes fromRaw(12345), while 1.5 is refused. Byte,
    // whole-number and real columns keep the stored value; ValorIntercambio checks their range
    // later.
    if (guardado.isNull())
        return guardado;
    if (guardado.kind() == db::Value::Kind::Text)
        return std::nullopt;
    switch (tipo) {
    case db::ColumnType::Boolean: {
        const std::optional<std::int64_t> n = EnteroExacto(guardado);
        if (!n || *n < -1 || *n > 1)
            return std::nullopt;
        return db::Value(*n != 0);
    }
    case db::ColumnType::Currency:
        if (const std::optional<std::int64_t> n = EnteroExacto(guardado))
            return db::Value(db::Currency::fromRaw(*n));
        return std::nullopt;
    case db::ColumnType::DateTime:
        return db::Value::fecha(guardado.toDouble());
    default:
        return guardado;
    }
}

// A stored value as the refusal shows it: a number as the screens write it,
// with the decimal comma, and one too large or small to write whole with its
// exponent ("-3,5E+38", "1E+300", "INF"); a text as it is, in quotes.
QString ValorMostrado(const db::Value& v) {
    // The 15-digit 'g' form decides: when it has an exponent or the value is not finite, that form
    // is shown uppercased with a comma ("1e+300" gives "1E+300", "inf" gives "INF"). Otherwise
    // FormatoNumero writes it with an empty format.
    switch (v.kind()) {
    case db::Value::Kind::Null:
        return QStringLiteral("NULO");
    case db::Value::Kind::Double: {
        const double d = v.toDouble();
        const QString g = QString::number(d, 'g', 15);
        if (!std::isfinite(d) || g.contains(u'e'))
            return g.toUpper().replace(u'.', u',');
        return ui::FormatoNumero(d, QString());
    }
    case db::Value::Kind::Text:
        return QLatin1Char('"') + v.toText() + QLatin1Char('"');
    default:
        return v.toText();
    }
}

} // namespace

// Requires IEEE float and double, so the Single rounding tests below mean what they say. A null is
// refused only in a Boolean column.
std::optional<jet::Value> ValorIntercambio(const db::Value& v, jet::ColumnType tipo) {
    static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
    if (v.isNull()) {
        if (tipo == jet::ColumnType::Boolean)
            return std::nullopt;
        return jet::Value{};
    }
    // A text reaches only the text columns; every number and date case below refuses it.
    const bool texto = v.kind() == db::Value::Kind::Text;
    switch (tipo) {
    // Only a yes/no value is taken: the integer 1 is refused here.
    case jet::ColumnType::Boolean:
        if (v.kind() != db::Value::Kind::Boolean)
            return std::nullopt;
        return jet::Value{v.toBool()};
    // Whole numbers must be exact and in range: 2.0 gives 2, while 2.5 and 40000 for Integer are
    // refused.
    case jet::ColumnType::Byte:
        if (auto b = Entero<std::uint8_t>(EnteroExacto(v)))
            return jet::Value{*b};
        return std::nullopt;
    case jet::ColumnType::Integer:
        if (auto i = Entero<std::int16_t>(EnteroExacto(v)))
            return jet::Value{*i};
        return std::nullopt;
    case jet::ColumnType::Long:
        if (auto l = Entero<std::int32_t>(EnteroExacto(v)))
            return jet::Value{*l};
        return std::nullopt;
    case jet::ColumnType::Currency:
        if (const std::optional<db::Currency> importe = ImporteExacto(v))
            return jet::Value{jet::Currency{importe->raw()}};
        return std::nullopt;
    // For example, 0.1 is rounded and kept, 1e39 becomes an infinity and 1e-50 becomes zero, and
    // both of those are refused.
    case jet::ColumnType::Single: {
        // Rounded to the nearest Single, as its box rounds what is typed; a
        // number that becomes an infinity, or a zero without being one, is lost.
        const double d = v.toDouble();
        const float f = static_cast<float>(d);
        if (texto || !std::isfinite(d) || !std::isfinite(f) || (f == 0 && d != 0))
            return std::nullopt;
        return jet::Value{f};
    }
    case jet::ColumnType::Double: {
        const double d = v.toDouble();
        if (texto || !std::isfinite(d))
            return std::nullopt;
        return jet::Value{d};
    }
    // Any non-text, non-yes/no value is taken as a day count through toDias.
    case jet::ColumnType::DateTime:
        if (texto || v.kind() == db::Value::Kind::Boolean)
            return std::nullopt;
        return jet::Value{jet::DateTime{v.toDias()}};
    // Text and Memo columns take the value's text, whatever its kind.
    default:
        return jet::Value{v.toText()};
    }
}

// Built on the first call and shared afterwards, in the order of CreaFormularios.
const std::vector<FormularioIntercambio>& FormulariosIntercambio() {
    static const std::vector<FormularioIntercambio> formularios = CreaFormularios();
    return formularios;
}

// "X" is tested first and gives the identity form. The comparison is exact and case-sensitive, and
// an unknown code gives nullptr.
const FormularioIntercambio* FormularioDeCodigo(const QString& codigo) {
    if (codigo == QLatin1String("X"))
        return &Identidad();
    for (const FormularioIntercambio& f : FormulariosIntercambio())
        if (f.codigo == codigo)
            return &f;
    return nullptr;
}

// Any name other than the five tested, "FE" or an unknown one alike, gives BaseE.
db::Database& BaseLocal(const QString& base) {
    Module1& m = M();
    if (base == QLatin1String("FA"))
        return *m.BaseA;
    if (base == QLatin1String("FB"))
        return *m.BaseB;
    if (base == QLatin1String("FC"))
        return *m.BaseC;
    if (base == QLatin1String("FD"))
        return *m.BaseD;
    if (base == QLatin1String("FF"))
        return *m.BaseF;
    return *m.BaseE;
}

// The name is "VLQF", the trimmed code, a dash, and the establishment id formatted with the
// pattern "0000000" and trimmed, then ".mdb".
QString ArchivoFormulario(const QString& codigo, qint32 idEst) {
    return QStringLiteral("VLQF") + codigo.trimmed() + QLatin1Char('-') +
           ui::FormatoEntero(idEst, QStringLiteral("0000000")).trimmed() + QStringLiteral(".mdb");
}

QString ArchivoEstablecimiento(qint32 idEst) {
    return ArchivoFormulario(QStringLiteral("X"), idEst);
}

// One trailing slash is dropped unless the folder is the root: " /tmp/ " gives "/tmp/name", "/"
// and "//" give "/name", and an empty folder also gives "/name".
QString RutaEnCarpeta(const QString& carpeta, const QString& nombre) {
    QString c = carpeta.trimmed();
    if (c.endsWith(QLatin1Char('/')) && c.size() > 1)
        c.chop(1);
    return c == QLatin1String("/") ? c + nombre : c + QLatin1Char('/') + nombre;
}

// The settings under RutaApp are read anew on every call.
QString ClaveIntercambio() {
    return db::Ajustes(M().RutaApp).claveIntercambio();
}

// The settings' failure text is returned only when the key is empty; with a key present the result
// is empty.
QString FallaClaveIntercambio() {
    const db::Ajustes ajustes(M().RutaApp);
    return ajustes.claveIntercambio().isEmpty() ? ajustes.falla() : QString();
}

// Only a Text column carries its own size; every other type is given 255.
jet::Column ColumnaIntercambio(const db::Column& columna) {
    const jet::ColumnType tipo = TipoIntercambio(columna);
    return {columna.name, tipo, tipo == jet::ColumnType::Text ? columna.size : 255};
}

// The lookup is done in lowercase, so "CEstablecimiento" shows as "C-1"; any other table shows
// under its own name.
QString PaginaDeTabla(const QString& tabla) {
    // Tables whose fullest row is larger than an exchange file's page.
    static const QHash<QString, QString> paginas = {
        {QStringLiteral("cestablecimiento"), QStringLiteral("C-1")},
    };
    return paginas.value(tabla.toLower(), tabla);
}

// The first arg fills %1 and %2; then %3 takes the count and %4 the noun, so 1 gives "QUITAR 1
// CARÁCTER" and 3 gives "QUITAR 3 CARACTERES".
QString FilaNoCabe(const QString& formulario, const QString& pagina, qsizetype caracteres) {
    return QStringLiteral("LOS DATOS DE LA PÁGINA %1 DEL FORMULARIO %2 NO CABEN EN EL ARCHIVO DE "
                          "INTERCAMBIO: DEBE QUITAR %3 %4 DE SUS TEXTOS.")
        .arg(pagina, formulario)
        .arg(caracteres)
        .arg(caracteres == 1 ? QStringLiteral("CARÁCTER") : QStringLiteral("CARACTERES"));
}

// Each field is converted as the disk would convert it, and a refused value counts as null when
// the row is measured. A recordset without a database gives the empty text. A qualified name such
// as "x.tabla" is shown by its last part.
QString FilaNoAdmitida(const QString& formulario, const db::Recordset& fila) {
    const db::Database* base = fila.database();
    if (!base)
        return {};
    std::vector<jet::Column> columnas;
    std::vector<jet::Value> valores;
    for (const db::Column& c : base->columns(fila.tableName())) {
        columnas.push_back(ColumnaIntercambio(c));
        valores.push_back(
            ValorIntercambio(fila.field(c.name), columnas.back().type).value_or(jet::Value{}));
    }
    const qsizetype sobran = jet::rowExcess(columnas, valores);
    if (sobran == 0)
        return {};
    return FilaNoCabe(formulario, PaginaDeTabla(fila.tableName().section(u'.', -1)), sobran);
}

// The rows come keyed by seqno in a QMap, so the names return in the index's column order. An
// index that does not exist gives no rows and an empty list.
QStringList ColumnasClave(db::Database& base, const QString& tabla) {
    // The key index is named after its table; a pragma takes no parameters, so
    // the name goes in quoted.
    QString indice = tabla + QStringLiteral("_key");
    indice.replace(u'"', QStringLiteral("\"\""));
    db::Statement st(base, QStringLiteral("PRAGMA index_info(\"%1\")").arg(indice));
    // seqno, cid, name
    QMap<qint64, QString> columnas;
    while (st.step())
        columnas.insert(st.value(0, db::ColumnType::Long).toLong(),
                        st.value(2, db::ColumnType::Text).toText());
    return columnas.values();
}

// The place that every value refusal starts with.
static QString Lugar(const QString& formulario, const QString& tabla, const QString& campo) {
    return QStringLiteral("EL FORMULARIO %1, TABLA %2, CAMPO %3").arg(formulario, tabla, campo);
}

// Closes every value refusal message.
static const QString kCierre = QStringLiteral(". CORRIJA EL DATO; NO SE GRABÓ NINGÚN ARCHIVO.");

// A table without columns counts as missing and throws. The table name and the condition go into
// the SQL as they are; the condition's placeholders must match parametros. ORDER BY rowid keeps
// the stored order. noAdmitido is written only while it is empty, so a caller that passes the same
// text through several tables keeps the first refusal of all of them.
jet::Table LeeTablaLocal(db::Database& base, const QString& tabla, const QString& nombre,
                         const QString& condicion, const db::Params& parametros,
                         const QString& formulario, QString& noAdmitido) {
    const QList<db::Column> columnas = base.columns(tabla);
    if (columnas.isEmpty())
        throw db::DbError(QStringLiteral("no table %1").arg(tabla), base.path());
    jet::Table t;
    t.name = nombre;
    QStringList nombres;
    for (const db::Column& c : columnas) {
        t.columns.push_back(ColumnaIntercambio(c));
        nombres.append(QLatin1Char('"') + c.name + QLatin1Char('"'));
    }
    db::Statement st(base, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                               .arg(nombres.join(QStringLiteral(", ")), tabla, condicion));
    st.bind(parametros);
    while (st.step()) {
        std::vector<jet::Value> fila;
        fila.reserve(columnas.size());
        for (int i = 0; i < columnas.size(); ++i) {
            // A number column is read as the engine keeps it, not as the screens
            // round it, so that the disk carries the stored value or refuses it.
            const db::ColumnType tipo = columnas[i].type;
            // Text columns are read with their own type; the others are read untyped, so
            // ValorDeColumna sees the raw stored value.
            const db::Value v = st.value(i, EsTexto(tipo) ? tipo : db::ColumnType::Unknown);
            const std::optional<db::Value> local = EsTexto(tipo) ? v : ValorDeColumna(v, tipo);
            std::optional<jet::Value> c =
                local ? ValorIntercambio(*local, t.columns[i].type) : std::nullopt;
            if (!c && noAdmitido.isEmpty())
                noAdmitido = Lugar(formulario, nombre, columnas[i].name) +
                             QStringLiteral(", TIENE EL VALOR %1, QUE EL ARCHIVO DE INTERCAMBIO "
                                            "NO PUEDE GUARDAR")
                                 .arg(ValorMostrado(v)) +
                             kCierre;
            // A refused value is written as null, so the table still builds, and the refusal text
            // carries the error.
            fila.push_back(c ? std::move(*c) : jet::Value{});
        }
        t.rows.push_back(std::move(fila));
    }
    // Only when no value was refused are characters, lengths, dates and row sizes checked.
    if (noAdmitido.isEmpty())
        noAdmitido = ValorNoAdmitido(formulario, t);
    return t;
}

// The first character outside Windows-1252 is reported; a surrogate pair counts as one character
// with its full code point (U+1F600 gives two QChars and 0x1F600). Length is checked only for Text
// columns, in UTF-16 units. Dates are checked only in DateTime columns, whether held as a date or
// as a double.
std::optional<ValorFuera> ValorFueraDeColumna(const jet::Column& columna, const jet::Value& valor) {
    if (const auto* texto = std::get_if<QString>(&valor)) {
        const qsizetype i = jet::detail::firstOutsideCp1252(*texto);
        if (i >= 0) {
            const bool par = texto->at(i).isHighSurrogate() && i + 1 < texto->size() &&
                             texto->at(i + 1).isLowSurrogate();
            ValorFuera f;
            f.causa = ValorFuera::Causa::Caracter;
            f.caracter = texto->mid(i, par ? 2 : 1);
            f.punto = par ? QChar::surrogateToUcs4(texto->at(i), texto->at(i + 1))
                          : texto->at(i).unicode();
            return f;
        }
        if (columna.type == jet::ColumnType::Text && texto->size() > columna.size) {
            ValorFuera f;
            f.causa = ValorFuera::Causa::Largo;
            f.largo = texto->size();
            return f;
        }
        return std::nullopt;
    }
    if (columna.type != jet::ColumnType::DateTime)
        return std::nullopt;
    // A date is kept as a day count; a day the screens cannot show is lost at its first save.
    const auto* fecha = std::get_if<jet::DateTime>(&valor);
    const auto* numero = std::get_if<double>(&valor);
    if ((fecha || numero) && !ui::FechaDeDias(fecha ? fecha->days : *numero).isValid()) {
        ValorFuera f;
        f.causa = ValorFuera::Causa::Fecha;
        return f;
    }
    return std::nullopt;
}

// The bounds come from ui::FechaMenor and ui::FechaMayor, in the screens' date format.
QString FechaFueraDeRango() {
    return QStringLiteral("TIENE UNA FECHA FUERA DE %1 A %2")
        .arg(ui::FormatoFecha(ui::FechaMenor()), ui::FormatoFecha(ui::FechaMayor()));
}

// Rows and then columns are scanned in order, and the first faulty value is returned. A row's
// total size is checked only after all its values pass, so a value fault in a row is reported
// before its size.
QString ValorNoAdmitido(const QString& formulario, const jet::Table& tabla) {
    for (const std::vector<jet::Value>& fila : tabla.rows) {
        for (size_t c = 0; c < tabla.columns.size(); ++c) {
            const jet::Column& col = tabla.columns[c];
            const std::optional<ValorFuera> fuera = ValorFueraDeColumna(col, fila[c]);
            if (!fuera)
                continue;
            QString causa;
            switch (fuera->causa) {
            case ValorFuera::Causa::Caracter:
                // The code point is written in uppercase hex with at least four digits: 0x142
                // gives "0142" and 0x1F600 gives "1F600".
                causa = QStringLiteral("CONTIENE EL CARÁCTER \"%1\" (U+%2), QUE EL ARCHIVO DE "
                                       "INTERCAMBIO NO PUEDE GUARDAR")
                            .arg(fuera->caracter,
                                 QStringLiteral("%1")
                                     .arg(static_cast<uint>(fuera->punto), 4, 16, QLatin1Char('0'))
                                     .toUpper());
                break;
            case ValorFuera::Causa::Largo:
                causa = QStringLiteral("TIENE UN TEXTO DE %1 CARACTERES Y EL ARCHIVO DE "
                                       "INTERCAMBIO ADMITE %2")
                            .arg(fuera->largo)
                            .arg(col.size);
                break;
            case ValorFuera::Causa::Fecha:
                causa = FechaFueraDeRango();
                break;
            }
            return Lugar(formulario, tabla.name, col.name) + QStringLiteral(", ") + causa + kCierre;
        }
        if (const qsizetype sobran = jet::rowExcess(tabla.columns, fila))
            return FilaNoCabe(formulario, PaginaDeTabla(tabla.name), sobran);
    }
    return {};
}

// A null gives a local null for any type, a text goes only into text-like columns, and binary data
// is always refused. Yes/no becomes -1 or 0 as a whole number, and Single, Double and date values
// become numero; a non-finite numero is refused.
std::optional<db::Value> ValorLocal(const jet::Value& valor, db::ColumnType tipo) {
    if (std::holds_alternative<std::monostate>(valor))
        return db::Value();
    if (const auto* t = std::get_if<QString>(&valor)) {
        if (tipo == db::ColumnType::Text || tipo == db::ColumnType::Memo ||
            tipo == db::ColumnType::Unknown)
            return db::Value(*t);
        return std::nullopt;
    }
    if (std::holds_alternative<QByteArray>(valor))
        return std::nullopt;
    // Every other kind is a number.
    double numero = 0;
    std::optional<std::int64_t> entero;
    std::optional<db::Currency> moneda;
    if (const auto* b = std::get_if<bool>(&valor)) {
        entero = *b ? -1 : 0;
    } else if (const auto* u = std::get_if<std::uint8_t>(&valor)) {
        entero = *u;
    } else if (const auto* s = std::get_if<std::int16_t>(&valor)) {
        entero = *s;
    } else if (const auto* l = std::get_if<std::int32_t>(&valor)) {
        entero = *l;
    } else if (const auto* c = std::get_if<jet::Currency>(&valor)) {
        moneda = db::Currency::fromRaw(c->tenThousandths);
    } else if (const auto* f = std::get_if<float>(&valor)) {
        numero = *f;
    } else if (const auto* d = std::get_if<double>(&valor)) {
        numero = *d;
    } else if (const auto* dt = std::get_if<jet::DateTime>(&valor)) {
        numero = dt->days;
    }
    if (!std::isfinite(numero))
        return std::nullopt;
    switch (tipo) {
    // Only a yes/no value fills a yes/no column; the whole number -1 does not.
    case db::ColumnType::Boolean:
        if (const auto* b = std::get_if<bool>(&valor))
            return db::Value(*b);
        return std::nullopt;
    case db::ColumnType::Byte:
    case db::ColumnType::Short:
    case db::ColumnType::Long:
    // Only whole-number kinds fill these columns: a double of 3.0 is refused because it sets no
    // entero. Then the column's range applies, so 300 does not fit a Byte.
    case db::ColumnType::Counter: {
        if (!entero)
            return std::nullopt; // a fraction has no place in a whole-number column
        const std::int64_t min = tipo == db::ColumnType::Byte    ? 0
                                 : tipo == db::ColumnType::Short ? -32768
                                                                 : -2147483648LL;
        const std::int64_t max = tipo == db::ColumnType::Byte    ? 255
                                 : tipo == db::ColumnType::Short ? 32767
                                                                 : 2147483647LL;
        if (*entero < min || *entero > max)
            return std::nullopt;
        return db::Value(static_cast<long long>(*entero));
    }
    // A float is compared at float precision: 0.1f rounds to the amount 0.1, which turns back into
    // 0.1f and is taken. A double such as 0.12345 changes and is refused.
    case db::ColumnType::Currency:
        if (moneda)
            return db::Value(*moneda);
        if (entero)
            return db::Value(db::Currency::fromUnits(*entero));
        try {
            // An amount keeps four decimals: a number it would round is not taken.
            const db::Currency importe = db::Currency::fromDouble(numero);
            const auto* f = std::get_if<float>(&valor);
            if (f ? float(importe.toDouble()) != *f : importe.toDouble() != numero)
                return std::nullopt;
            return db::Value(importe);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    case db::ColumnType::Single:
    case db::ColumnType::Double: {
        const double x = moneda ? moneda->toDouble() : entero ? double(*entero) : numero;
        // A Single takes only what it gives back the same: a number it would
        // round (16777217, a Double's 0.1) would change on the next disk.
        if (tipo == db::ColumnType::Single && double(float(x)) != x)
            return std::nullopt;
        return db::Value(x);
    }
    // Only a date or a double fills a date column, as a day count.
    case db::ColumnType::DateTime:
        if (std::holds_alternative<jet::DateTime>(valor) || std::holds_alternative<double>(valor))
            return db::Value::fecha(numero);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace quorvel
