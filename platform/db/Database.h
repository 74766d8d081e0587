#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvel::db {

// The declared column types of our schema files, and how each is stored:
//   BOOLEAN  INTEGER -1 (true) / 0 (false)
//   BYTE, SHORT (16-bit), LONG (32-bit), INTEGER (read as LONG)   INTEGER
//   INTEGER PRIMARY KEY AUTOINCREMENT   the one numbered-by-the-database column (Counter)
//   CURRENCY  INTEGER ten-thousandths
//   SINGLE, DOUBLE  REAL
//   DATETIME  REAL days since 30/12/1899
//   TEXT(n)  TEXT of at most n characters;  MEMO  TEXT of any length
enum class ColumnType {
    Boolean,
    Byte,
    Short,
    Long,
    Counter,
    Currency,
    Single,
    Double,
    DateTime,
    Text,
    Memo,
    // No declared type (an expression in a query) or one outside the vocabulary: read by what the
    // engine holds (whole number -> Integer, real -> Double, text -> Text).
    Unknown,
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Unknown;
    int size = 0;         // maximum length of TEXT(n); 0 for every other type
    QString declaredType; // as written in the schema, e.g. "TEXT(80)"
    QString defaultSql;   // the DEFAULT clause's SQL text, empty when none
    bool primaryKey = false;
};

// The column type a declared type stands for ("TEXT(80)" -> Text with *size 80).
ColumnType columnTypeFromDeclared(const QString& declared, int* size = nullptr);

// Whether an error of Database::open or attach says the file did not take the password: the key
// check failed on a file that looks encrypted. A file whose first page is damaged fails the same
// check and cannot be told apart.
bool isKeyRefusal(const DbError& e);

// An open SQLCipher database file. Connections are opened read-write on files that exist; the file
// is keyed with the password before anything is read and checked at once, so a wrong password, a
// damaged file or a file of another kind is refused (DbError naming the file) and left untouched.
// A file that could only be read (the file or its folder read-only) is refused too: every
// connection of the program writes. A statement waits up to five seconds for a file another
// connection or process holds locked, then fails. Each file's key is derived from its password
// once per run (see Claves.h); later opens and attaches of that file reuse it.
// Error messages say what failed (open, read, save, delete, attach) and name the file; a password
// or key never appears in them.
// Every connection has the SQL function year(days) (Null -> Null) and the collation ES (Spanish
// order: case ignored, accents ignored but for ties, "ñ" after "n").
//
// Values from outside always go in as bound parameters ("?" in the SQL text, Params in order).
// Not copyable; closing happens in the destructor.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;

    // Opens an existing file read-write and checks the key. A missing file is an error (nothing is
    // created). An empty password opens a file without encryption. Throws DbError; on error the
    // object stays closed.
    void open(const QString& path, const QString& password);
    // Creates a new, empty, encrypted file and opens it. The file must not exist yet.
    void create(const QString& path, const QString& password);
    // Reads every page of the file and checks its structure (the engine's quick check), so that
    // a damaged inner page is found now rather than by a later statement. Throws DbError naming
    // the file.
    void checkIntegrity();
    // Closes the connection (open recordsets hold no engine handle and stay readable). Never
    // throws.
    void close() noexcept;
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }

    // Runs one statement with its parameters; returns the number of rows it changed.
    int exec(const QString& sql, const Params& params = {});
    // Runs a script of several statements without parameters (schema and reference files). A column
    // declared MEMO is given text storage, so a memo that looks like a number keeps its text.
    void execScript(const QString& sql);
    // The first column of the first row, or Null when there is no row.
    Value scalar(const QString& sql, const Params& params = {});
    // The rowid of the last row inserted on this connection.
    std::int64_t lastInsertRowid() const;

    // The tables of the main file (or of an attached one: "alias"), without the engine's own.
    QStringList tableNames(const QString& schema = {}) const;
    // The columns of a table in their declared order; `table` may be "alias.Table". Empty when the
    // table does not exist.
    QList<Column> columns(const QString& table) const;
    bool hasTable(const QString& table) const;

    // Attaches another database file of the program under `alias` (letters, digits and "_"), keyed
    // with its password, so that one transaction can span several files. The file must exist and
    // the key is checked, as in open(). Not allowed while a transaction is open.
    void attach(const QString& path, const QString& alias, const QString& password);
    void detach(const QString& alias);

    // Whether a transaction (Transaction scope) is open on this connection.
    bool inTransaction() const;

    // The engine handle, for the layer's own classes.
    sqlite3* handle() const { return db_; }

    // The file a statement concerns, for its error message: the attached file whose tables it
    // names ("FA.Tabla"), else this connection's own. When the statement failed on a file in use
    // (`resultCode`, the engine's), the one of the connection's files another process holds locked.
    QString fileOf(const QString& sql, int resultCode = 0) const;

private:
    void openConnection(const QString& path, const QString& password, bool create);
    sqlite3* db_ = nullptr;
    QString path_;
    QHash<QString, QString> attached_; // alias in lower case -> path
};

// One prepared statement (RAII over the engine's statement). Bind, then step through the rows.
//     Statement st(db, "SELECT Planta FROM Establecimiento WHERE CUIT = ?");
//     st.bind({cuit});
//     while (st.step()) list << st.value(0).toText();
class Statement {
public:
    Statement(Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds the values to the "?" marks in order (1-based for bindAt). Boolean binds -1/0,
    // Currency its ten-thousandths, Date its day number.
    void bind(const Params& params);
    void bindAt(int index, const Value& value);
    // Advances to the next row: true while there is one. Throws DbError on an engine error.
    bool step();
    // Back to before the first row, bindings kept.
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    // The declared type of a result column that is a table column; Unknown for expressions.
    QString declaredType(int index) const;
    // The value of a column of the current row, read as `type` says (Unknown: as the engine holds
    // it).
    Value value(int index, ColumnType type) const;
    // The same, with the type taken from the column's declaration.
    Value value(int index) const;

private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// A transaction scope: begins at construction, rolls back in the destructor unless commit() ran.
// Scopes nest: an inner scope is a savepoint of the outer one.
//     Transaction t(db);
//     db.exec(...); rs.Update(); ...
//     t.commit();
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();

private:
    Database& db_;
    QString savepoint_; // empty for the outermost scope
    bool done_ = false;
};

// The Spanish order used by the collation ES, for code that sorts texts itself (lists):
// negative, zero or positive as a sorts before, with or after b.
int compareSpanish(QStringView a, QStringView b);

} // namespace quorvel::db
