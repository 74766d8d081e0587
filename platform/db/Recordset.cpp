/*
 * Reads every row of a query into memory when it is opened, then walks them by position. For a
 * dynaset over one table it also writes back through the rowid. open fills Data with names, types,
 * a case-free name index and the rows. AddNew or Edit opens a buffer with per-field changed flags.
 * setField converts each value through converted(). Update sends an INSERT or UPDATE built from
 * the changed fields and rereads the row. Delete sends a DELETE and only marks the row, so
 * positions never shift. setField and Update need AddNew or Edit first, and any move drops that
 * pending state.
 */
#include "platform/db/Recordset.h"

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace quorvel::db {

namespace {

// Quotes each dotted part on its own and doubles any inner quote: fe.Datos becomes "fe"."Datos".
QString quotedName(const QString& table) {
    QStringList parts = table.split(u'.');
    for (QString& p : parts)
        p = u'"' + QString(p).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return parts.join(u'.');
}

// Whether a text is a plain number ("12", " -3.5 "), and which.
std::optional<double> numberInText(const QString& text) {
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

} // namespace

// All recordset state; Recordset holds it through one pointer, so a closed recordset is just a
// null pointer.
struct Recordset::Data {
    struct Row {
        std::int64_t rowid = 0;
        QList<Value> values;
        bool deleted = false;
    };
    enum class Mode { None, Adding, Editing };

    Database* db = nullptr;
    RecordsetKind kind = RecordsetKind::Dynaset;
    QString table;              // set only when updatable
    QList<Column> tableColumns; // the table's columns, parallel to the fields when updatable
    QStringList names;
    QList<ColumnType> types;
    // Field names that repeat, for example from a join, can be reached by name only at their first
    // position.
    QHash<QString, int> index; // lower-case name -> first field of that name
    std::vector<Row> rows;
    // Index into rows; rows.size() means past the end. It may rest on a deleted row until the next
    // move.
    std::size_t pos = 0;
    std::int64_t live = 0; // rows not deleted
    Mode mode = Mode::None;
    // Values being added or edited, one per field, with changed marking the fields setField has
    // assigned; both are empty outside AddNew/Edit.
    QList<Value> buffer;
    QList<bool> changed;
    std::int64_t lastModified = 0;

    int fieldIndex(const QString& name) const {
        const auto it = index.constFind(name.toLower());
        if (it == index.constEnd())
            throw DbError(QStringLiteral("El campo %1 no existe en la consulta").arg(name),
                          db ? db->path() : QString());
        return it.value();
    }
    // False both past the end and on a row that Delete has marked.
    bool onRow() const { return pos < rows.size() && !rows[pos].deleted; }
    void requireUpdatable() const {
        if (table.isEmpty())
            throw DbError(QStringLiteral("La consulta no se puede modificar"), db->path());
    }
    void requireRow() const {
        if (!onRow())
            throw DbError(QStringLiteral("No hay registro actual"), db->path());
    }
    Row readRow(std::int64_t rowid) const;
    Value converted(int field, const Value& value) const;
};

// Rereads one row from the table by rowid, so the kept values are what the table actually stored,
// including defaults and an autonumber. Column 0 is the rowid, so the fields start at column 1. A
// rowid that is gone throws.
Recordset::Data::Row Recordset::Data::readRow(std::int64_t rowid) const {
    Statement st(*db,
                 QStringLiteral("SELECT rowid, * FROM %1 WHERE rowid = ?").arg(quotedName(table)));
    st.bind({static_cast<long long>(rowid)});
    if (!st.step())
        throw DbError(QStringLiteral("El registro ya no existe"), db->path());
    Row row;
    row.rowid = rowid;
    for (int i = 0; i < types.size(); ++i)
        row.values << st.value(i + 1, types[i]);
    return row;
}

// The value as the column's declared type stores it.
Value Recordset::Data::converted(int field, const Value& value) const {
    // Only called on an updatable recordset, since tableColumns is indexed by field. Null passes
    // through for every type, with no range or size check.
    if (value.isNull())
        return value;
    const Column& col = tableColumns[field];
    // Always throws; it is typed to return Value only so the Currency branch can write "return
    // fail(...)".
    auto fail = [&](const QString& why) -> Value {
        throw DbError(QStringLiteral("El valor \"%1\" no es válido para el campo %2: %3")
                          .arg(value.toText(), col.name, why),
                      db->path());
    };
    // Numbers: a text must hold a number; others convert as they are.
    auto number = [&]() -> double {
        if (value.kind() == Value::Kind::Text) {
            const auto d = numberInText(value.toText());
            if (!d)
                fail(QStringLiteral("no es un número"));
            return *d;
        }
        return value.toDouble();
    };
    // Integers and booleans are taken as they are, and other kinds are rounded half to even.
    // Example: "2.5" into a Byte gives 2, "300" fails, and True fails too, because toLong makes it
    // -1.
    auto whole = [&](double lo, double hi) -> Value {
        std::int64_t n = 0;
        if (value.kind() == Value::Kind::Integer || value.kind() == Value::Kind::Boolean) {
            n = value.toLong();
        } else {
            const double r = std::nearbyint(number()); // half to even, as CInt/CLng
            // Checked before the cast so the cast never sees an out-of-range double; the negated
            // form also fails a NaN.
            if (!(r >= lo && r <= hi))
                fail(QStringLiteral("fuera de rango"));
            n = static_cast<std::int64_t>(r);
        }
        // Covers the Integer/Boolean path, which skipped the check above.
        if (double(n) < lo || double(n) > hi)
            fail(QStringLiteral("fuera de rango"));
        return Value(static_cast<long long>(n));
    };
    switch (col.type) {
    case ColumnType::Boolean:
        // A text must be a number or one of four words, because toBool would silently turn any
        // other text, such as "sí", into false.
        if (value.kind() == Value::Kind::Text) {
            const QString t = value.toText().trimmed();
            if (!numberInText(t) && t.compare(u"true", Qt::CaseInsensitive) != 0 &&
                t.compare(u"false", Qt::CaseInsensitive) != 0 &&
                t.compare(u"verdadero", Qt::CaseInsensitive) != 0 &&
                t.compare(u"falso", Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("no es un valor Sí/No"));
        }
        return Value(value.toBool());
    case ColumnType::Byte:
        return whole(0, 255);
    case ColumnType::Short:
        return whole(-32768, 32767);
    case ColumnType::Long:
    case ColumnType::Counter:
        return whole(-2147483648.0, 2147483647.0);
    case ColumnType::Currency:
        // Text is tried as currency text first, then as a plain number. Overflow from any Currency
        // conversion is reported as a DbError.
        try {
            if (value.kind() == Value::Kind::Text) {
                if (const auto c = Currency::fromText(value.toText()))
                    return Value(*c);
                return Value(Currency::fromDouble(number()));
            }
            return Value(value.toCurrency());
        } catch (const std::overflow_error&) {
            return fail(QStringLiteral("fuera de rango"));
        }
    case ColumnType::Single:
    case ColumnType::Double:
        return Value(number());
    case ColumnType::DateTime:
        // Only the exact form dd/MM/yyyy is read as a date; any other text must be a day number
        // such as "45000", or it fails.
        if (value.kind() == Value::Kind::Text) {
            const QDate d =
                QDate::fromString(value.toText().trimmed(), QStringLiteral("dd/MM/yyyy"));
            if (d.isValid())
                return Value::fecha(d);
        }
        return Value::fecha(number());
    case ColumnType::Text:
    case ColumnType::Memo: {
        // Any kind becomes its text (the integer 12 becomes "12"). Only a Text column with a size
        // above 0 limits the length; Memo never does.
        const QString text = value.toText();
        if (col.type == ColumnType::Text && col.size > 0 && text.size() > col.size)
            fail(QStringLiteral("el texto tiene más de %1 caracteres").arg(col.size));
        return Value(text);
    }
    case ColumnType::Unknown:
        // Unknown columns store the value unconverted.
        break;
    }
    return value;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&& other) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept = default;

void Recordset::open(Database& db, const QString& sql, const Params& params, RecordsetKind kind,
                     const TypeHints& hints) {
    // Everything is built in a fresh Data and swapped in only at the end, so a throw anywhere
    // leaves the old state in place.
    auto d = std::make_unique<Data>();
    d->db = &db;
    d->kind = kind;

    // A dynaset over "SELECT * FROM <table>" (then WHERE / ORDER BY or nothing) is read with the
    // rowid in front, so each row can be written back.
    QString text = sql;
    if (kind == RecordsetKind::Dynaset) {
        // Only the form SELECT * FROM name, optionally schema.name, is made updatable, followed by
        // nothing, a semicolon, WHERE or ORDER BY. A join, an alias or a column list fails this
        // match and stays read-only.
        static const QRegularExpression simple(
            QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+((?:[A-Za-z_][A-Za-z0-9_]*\\.)?[A-Za-z_]"
                           "[A-Za-z0-9_]*)(?=\\s*$|\\s*;\\s*$|\\s+WHERE\\b|\\s+ORDER\\s+BY\\b)"),
            QRegularExpression::CaseInsensitiveOption);
        if (const auto m = simple.match(sql); m.hasMatch()) {
            const QList<Column> cols = db.columns(m.captured(1));
            // A name for which the database reports no columns leaves the recordset read-only.
            if (!cols.isEmpty()) {
                d->table = m.captured(1);
                d->tableColumns = cols;
                // The first '*' is always the one after SELECT, because the match is anchored
                // there. "SELECT * FROM T WHERE a=1" becomes "SELECT rowid, * FROM T WHERE a=1".
                const qsizetype star = sql.indexOf(u'*');
                text = QStringLiteral("SELECT rowid, *") + sql.mid(star + 1);
            }
        }
    }

    Statement st(db, text);
    st.bind(params);
    // Offset of the fields in the result row: 1 when column 0 is the rowid.
    const int first = d->table.isEmpty() ? 0 : 1;
    const int count = st.columnCount() - first;
    // tableColumns is used by field position in converted, setField and Update, so the counts must
    // agree.
    if (!d->table.isEmpty() && count != d->tableColumns.size())
        throw DbError(QStringLiteral("La consulta no coincide con la tabla %1").arg(d->table),
                      db.path());
    // A hint overrides the table's declared type as well, even on an updatable recordset.
    QHash<QString, ColumnType> lowerHints;
    for (auto it = hints.constBegin(); it != hints.constEnd(); ++it)
        lowerHints.insert(it.key().toLower(), it.value());
    for (int i = 0; i < count; ++i) {
        const QString name = st.columnName(i + first);
        d->names << name;
        ColumnType type = d->table.isEmpty() ? columnTypeFromDeclared(st.declaredType(i + first))
                                             : d->tableColumns[i].type;
        type = lowerHints.value(name.toLower(), type);
        d->types << type;
        if (!d->index.contains(name.toLower()))
            d->index.insert(name.toLower(), i);
    }
    // All rows are read now; later changes made through other statements are not seen.
    while (st.step()) {
        Data::Row row;
        if (first)
            row.rowid = st.value(0, ColumnType::Long).toLong();
        row.values.reserve(count);
        for (int i = 0; i < count; ++i)
            row.values << st.value(i + first, d->types[i]);
        d->rows.push_back(std::move(row));
    }
    d->live = std::int64_t(d->rows.size());
    d_ = std::move(d);
}

void Recordset::Close() noexcept {
    d_.reset();
}

bool Recordset::isOpen() const {
    return d_ != nullptr;
}

Database* Recordset::database() const {
    return d_ ? d_->db : nullptr;
}

namespace {
// Carries no path, since a closed recordset has no database.
[[noreturn]] void closedError() {
    throw DbError(QStringLiteral("El conjunto de registros está cerrado"));
}
} // namespace

RecordsetKind Recordset::kind() const {
    if (!d_)
        closedError();
    return d_->kind;
}

bool Recordset::isUpdatable() const {
    return d_ && !d_->table.isEmpty();
}

QString Recordset::tableName() const {
    return d_ ? d_->table : QString();
}

bool Recordset::Eof() const {
    if (!d_)
        closedError();
    return d_->pos >= d_->rows.size();
}

// Drops a pending AddNew/Edit without writing it, then skips deleted rows.
void Recordset::MoveFirst() {
    if (!d_)
        closedError();
    d_->mode = Data::Mode::None;
    d_->pos = 0;
    while (d_->pos < d_->rows.size() && d_->rows[d_->pos].deleted)
        ++d_->pos;
}

void Recordset::MoveNext() {
    if (!d_)
        closedError();
    // Moving from a deleted current row is allowed; only the end throws, which lets a
    // Delete-then-MoveNext loop run.
    if (d_->pos >= d_->rows.size())
        throw DbError(QStringLiteral("No hay registro actual"), d_->db->path());
    d_->mode = Data::Mode::None;
    ++d_->pos;
    while (d_->pos < d_->rows.size() && d_->rows[d_->pos].deleted)
        ++d_->pos;
}

std::int64_t Recordset::RecordCount() const {
    if (!d_)
        closedError();
    return d_->live;
}

Value Recordset::field(const QString& name) const {
    if (!d_)
        closedError();
    const int i = d_->fieldIndex(name);
    // During AddNew, fields not yet set read as Null, not as the table's default.
    if (d_->mode != Data::Mode::None)
        return d_->buffer[i];
    d_->requireRow();
    return d_->rows[d_->pos].values[i];
}

bool Recordset::hasField(const QString& name) const {
    return d_ && d_->index.contains(name.toLower());
}

QStringList Recordset::fieldNames() const {
    return d_ ? d_->names : QStringList();
}

void Recordset::AddNew() {
    if (!d_)
        closedError();
    d_->requireUpdatable();
    d_->mode = Data::Mode::Adding;
    // Default-constructed Values, that is Null, one per field.
    d_->buffer = QList<Value>(d_->names.size());
    d_->changed = QList<bool>(d_->names.size(), false);
}

void Recordset::Edit() {
    if (!d_)
        closedError();
    d_->requireUpdatable();
    d_->requireRow();
    d_->mode = Data::Mode::Editing;
    d_->buffer = d_->rows[d_->pos].values;
    d_->changed = QList<bool>(d_->names.size(), false);
}

void Recordset::setField(const QString& name, const Value& value) {
    if (!d_)
        closedError();
    const int i = d_->fieldIndex(name);
    if (d_->mode == Data::Mode::None)
        throw DbError(QStringLiteral("Falta AddNew o Edit antes de asignar el campo %1").arg(name),
                      d_->db->path());
    // A Counter may be given a value in AddNew but never changed in Edit.
    if (d_->mode == Data::Mode::Editing && d_->tableColumns[i].type == ColumnType::Counter)
        throw DbError(QStringLiteral("El campo %1 lo numera la base de datos").arg(name),
                      d_->db->path());
    // converted throws before the assignment, so a rejected value leaves both the buffer and the
    // flag unchanged.
    d_->buffer[i] = d_->converted(i, value);
    d_->changed[i] = true;
}

void Recordset::Update() {
    if (!d_)
        closedError();
    Data& d = *d_;
    if (d.mode == Data::Mode::None)
        throw DbError(QStringLiteral("Falta AddNew o Edit antes de Update"), d.db->path());
    QStringList columns;
    Params values;
    for (int i = 0; i < d.names.size(); ++i) {
        // Only assigned fields are written: on insert the rest take the table defaults, and on
        // update they keep what the table holds.
        if (d.changed[i]) {
            columns << quotedName(d.tableColumns[i].name);
            values << d.buffer[i];
        }
    }
    const QString table = quotedName(d.table);
    if (d.mode == Data::Mode::Adding) {
        QString sql;
        if (columns.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks(columns.size(), QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, columns.join(u", "), marks.join(u", "));
        }
        d.db->exec(sql, values);
        const std::int64_t rowid = d.db->lastInsertRowid();
        Data::Row row = d.readRow(rowid);
        // Keeps Eof true: with 3 rows and pos 3, the new row makes the size 4 and pos moves to 4.
        // Otherwise pos stays where it was.
        const bool atEnd = d.pos >= d.rows.size();
        d.rows.push_back(std::move(row));
        if (atEnd)
            d.pos = d.rows.size(); // the current position does not move onto the new row
        ++d.live;
        d.lastModified = rowid;
    } else {
        // Still valid, because every move and Delete reset the mode, so Editing implies pos is on
        // the row that Edit copied.
        Data::Row& row = d.rows[d.pos];
        if (!columns.isEmpty()) {
            QStringList sets;
            for (const QString& c : columns)
                sets << c + QStringLiteral(" = ?");
            // The rowid goes last to match the final "?" of the WHERE.
            values << static_cast<long long>(row.rowid);
            const int changedRows = d.db->exec(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, sets.join(u", ")),
                values);
            // An Edit with no assigned field sends nothing and reads nothing back.
            if (changedRows != 1)
                throw DbError(QStringLiteral("El registro ya no existe"), d.db->path());
            row = d.readRow(row.rowid);
        }
        d.lastModified = row.rowid;
    }
    // Reached only on success; if a statement throws, the buffer and mode stay so the call can be
    // repeated.
    d.mode = Data::Mode::None;
    d.buffer.clear();
    d.changed.clear();
}

void Recordset::Delete() {
    if (!d_)
        closedError();
    d_->requireUpdatable();
    d_->requireRow();
    d_->mode = Data::Mode::None;
    Data::Row& row = d_->rows[d_->pos];
    d_->db->exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quotedName(d_->table)),
                 {static_cast<long long>(row.rowid)});
    // The row stays in rows, so no position shifts; it counts as gone for onRow,
    // MoveFirst/MoveNext and RecordCount.
    row.deleted = true;
    row.values.clear();
    --d_->live;
}

std::int64_t Recordset::lastModified() const {
    return d_ ? d_->lastModified : 0;
}

} // namespace quorvel::db
