#pragma once

#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace quorvel::db {

enum class RecordsetKind {
    // Updatable through the rowid: the statement must read one table as "SELECT * FROM <table>
    // ..." (WHERE and ORDER BY as needed; the table may be "alias.Table"). Any other statement
    // opened as a dynaset is read-only, like a query the old engine could not update.
    Dynaset,
    // A read-only copy of any SELECT (joins, DISTINCT, sums, GROUP BY).
    Snapshot,
    // Read-only, read once from first to last; here the same as a snapshot.
    ForwardOnly,
};

// The type of result columns that are expressions (a column that is a table column brings its
// declared type): {{"TotKilos", ColumnType::Currency}} makes Sum(Kilos) AS TotKilos a Currency.
// Names are matched without regard to case.
using TypeHints = QHash<QString, ColumnType>;

// The rows of a query, walked one at a time, as the screens use them. The rows are read when the
// recordset is opened; a newly opened recordset stands on its first row, or at its end when there
// is none.
//
//     Recordset rs;
//     rs.open(db, "SELECT * FROM BGenerales WHERE IdEst = ?", {idEst});
//     if (rs.RecordCount() == 0) { rs.AddNew(); rs.setField("IdEst", idEst); }
//     else rs.Edit();
//     rs.setField("Actividad", text);
//     rs.Update();
//     rs.Close();
//
// Field names are matched without regard to case. Reading a field on no current row, an unknown
// name, or writing through a read-only recordset throws DbError. The Database must outlive every
// recordset opened on it.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // Runs the statement and replaces what the recordset held. If it fails (DbError) the recordset
    // keeps what it held before, so a shared recordset is never left half-replaced.
    void open(Database& db, const QString& sql, const Params& params = {},
              RecordsetKind kind = RecordsetKind::Dynaset, const TypeHints& hints = {});
    // Releases the rows; a pending AddNew/Edit is dropped. Never throws.
    void Close() noexcept;
    bool isOpen() const;
    RecordsetKind kind() const;
    // Whether AddNew/Edit/Delete are allowed (a dynaset over one table).
    bool isUpdatable() const;
    // The table a dynaset writes to ("Establecimiento", "fe.Datos"); empty otherwise.
    QString tableName() const;
    // The connection the recordset was opened on (nullptr when closed), so that a caller holding
    // rows can open its transaction there.
    Database* database() const;

    // Past the last row (or no row at all). Named so because EOF is a C macro.
    bool Eof() const;
    void MoveFirst();
    void MoveNext();
    // 0 when there is no row, else the number of rows not deleted.
    std::int64_t RecordCount() const;

    // Value of a field of the current row; during AddNew/Edit, the value being written.
    Value field(const QString& name) const;
    Value operator[](const QString& name) const { return field(name); }
    bool hasField(const QString& name) const;
    QStringList fieldNames() const;

    // Starts a new row: fields not set before Update take the table's defaults.
    void AddNew();
    // Starts changing the current row.
    void Edit();
    // Sets a field of the row being added or changed, converted to the column's declared type:
    // BOOLEAN stores -1/0, CURRENCY ten-thousandths, DATETIME a day number, TEXT(n) text (never
    // a number, "0012" stays "0012"). A value that cannot be converted, a whole number out of the
    // column's range or a text longer than n throws DbError and leaves the field as it was.
    void setField(const QString& name, const Value& value);
    // Writes the row being added (INSERT) or changed (UPDATE, by rowid) with bound values. After an
    // AddNew the new row joins the end of the rows and the current row stays where it was.
    void Update();
    // Deletes the current row. It stays current (but unreadable) until the next move, so
    // "while (!rs.Eof()) { rs.Delete(); rs.MoveNext(); }" deletes every row.
    void Delete();
    // The rowid of the row the last Update wrote (for a table with an autonumber column, its
    // number); 0 before any.
    std::int64_t lastModified() const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

} // namespace quorvel::db
