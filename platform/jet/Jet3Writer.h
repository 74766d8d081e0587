#pragma once

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace quorvel::jet {

// A value the exchange format cannot hold, found before anything is written:
// enough to tell the user which table, field, row and character.
struct ValueProblem {
    enum class Kind {
        Character,   // a character code page 1252 has no place for
        TooLong,     // a text longer than its column (or a value larger than the format holds)
        WrongType,   // a value of another type than its column's
        RowShape,    // a row with more or fewer values than the table has columns
        RowTooLarge, // a row larger than a data page holds
    };
    Kind kind = Kind::Character;
    QString table;
    QString column;       // empty for RowShape
    int columnIndex = -1; // -1 for RowShape
    std::size_t row = 0;  // index in Table::rows
    QString character;    // Character: the character itself (a surrogate pair stays whole)
    char32_t codePoint = 0;
    qsizetype position = -1; // Character: its index in the text, in QChar units
    qsizetype length = 0;    // TooLong: the value's length (characters; bytes for binary);
                             // RowTooLarge: the row's bytes on its page
    qsizetype maxLength = 0; // TooLong: what the column holds; RowTooLarge: what a page holds
    qsizetype excess = 0;    // RowTooLarge: how many characters of its texts must go

    // A technical description in English, for logs and JetError.
    QString message() const;
};

// Thrown by the writer when a value cannot be written faithfully; catch it
// (or check first with checkTable) to tell the user what to change.
class JetValueError : public JetError {
public:
    explicit JetValueError(ValueProblem problem)
        : JetError(problem.message()), m_problem(std::move(problem)) {}
    const ValueProblem& problem() const { return m_problem; }

private:
    ValueProblem m_problem;
};

// The first value of `table` (rows in order, then columns in order) that the
// exchange format cannot hold, or nothing when every value can be written.
// Checks characters, text lengths, value types and row shapes; it does not
// judge names or column definitions, which the writer still refuses itself.
// Cheap enough to run over every table before writing.
std::optional<ValueProblem> checkTable(const Table& table);

// The largest row a data page holds, in bytes.
constexpr int kLargestRow = 2012;

// The bytes a row of these columns takes on a data page, as the writer lays
// it out: the row's own overhead (column count, null mask, offsets, jump
// table), fixed columns at their full size, texts one byte a character,
// Memo and OLE values in the row when short and the row has room, else a
// 12-byte reference to pages of their own. Null values, and values of
// another type than their column's, take no room. Throws JetError when the
// columns cannot form a table.
int rowSizeOnPage(const std::vector<Column>& columns, const std::vector<Value>& row);
// How many characters of the row's texts must go for it to fit a page; 0 when it fits.
qsizetype rowExcess(const std::vector<Column>& columns, const std::vector<Value>& row);
// The first row of `table` larger than a page holds (RowTooLarge), or nothing.
// checkTable() leaves row sizes to this; the writer refuses such a row too.
std::optional<ValueProblem> checkRowSizes(const Table& table);

// Whether a file's header can hold `password`: at most 14 characters of code
// page 1252, without a backslash or a control character. The writer refuses
// any other.
bool passwordFits(const QString& password);

// Writes a new Jet 3.0 database (2 KiB pages, code page 1252, General sort
// order, pages not encoded) holding the system catalog of a fresh file and the
// given tables with their rows; user tables get no indexes.
//
// `created` stamps the catalog rows (days since 30/12/1899). Throws JetError
// on anything that cannot be written faithfully: a password or a name that
// code page 1252 or the catalog index cannot hold; a value checkTable()
// refuses, or a row checkRowSizes() refuses, throws JetValueError.
QByteArray buildJet3Database(const QString& password, const std::vector<Table>& tables,
                             double created);

// Writes the database to `path`, which must not exist yet. Every table is
// checked before the file is created; pages go to `path` as they are built,
// and the file is synced to the disk and closed before it counts as written.
// Nothing is left at `path` when writing fails (a process killed midway
// leaves what it wrote: callers that must not show a partial file write
// under a temporary name and rename it). A full disk, or a file the system
// will not let grow, throws JetError of kind NoSpace.
void writeJet3Database(const QString& path, const QString& password,
                       const std::vector<Table>& tables);

} // namespace quorvel::jet
