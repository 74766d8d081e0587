#include "platform/db/Database.h"

#include "platform/db/ArchivoComun.h"
#include "platform/db/Claves.h"
#include "platform/db/Escrituras.h"
#include "platform/db/Fechas.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cmath>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace quorvel::db {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString engineMessage(sqlite3* db) {
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// How long a statement waits for another connection or process to release the file.
constexpr int kBusyTimeoutMs = 5000;

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Whether a process other than this one holds a lock on the file that keeps this one from writing
// it (a reader's included). The engine locks bytes from the first gigabyte on: its pending and
// reserved bytes and the readers' range. The question goes through a descriptor this process
// already has open on the file, since closing a new one would drop this process's own locks.
bool lockedByAnotherProcess(const QString& path) {
    constexpr off_t kLockBytes = 0x40000000;
    constexpr off_t kLockLength = 2 + 510;
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QString& name :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(descriptors.filePath(name)) != file)
            continue;
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        probe.l_start = kLockBytes;
        probe.l_len = kLockLength;
        if (::fcntl(name.toInt(), F_GETLK, &probe) == 0)
            return probe.l_type != F_UNLCK;
    }
    return false;
}

// Why the engine failed, in words a user can act on; the engine's own text for the rest.
QString reason(int rc, sqlite3* db) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("el archivo está en uso por otro programa");
    case SQLITE_READONLY:
        return QStringLiteral("el archivo o su carpeta son de solo lectura");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QStringLiteral("el archivo está dañado");
    case SQLITE_FULL:
        return QStringLiteral("el disco está lleno");
    case SQLITE_IOERR:
        return QStringLiteral("falla la lectura o la escritura del disco");
    case SQLITE_CANTOPEN:
        return QStringLiteral("no se puede abrir el archivo o su diario en la carpeta");
    default: {
        const QString text = engineMessage(db);
        return text.isEmpty() ? QString::fromUtf8(sqlite3_errstr(rc)) : text;
    }
    }
}

// A file whose key check failed: in use elsewhere, or not readable with this password.
QString unreadable(const QString& path, int rc) {
    if (isBusy(rc))
        return QStringLiteral("No se puede leer la base de datos %1: %2")
            .arg(shown(path), reason(rc, nullptr));
    return QStringLiteral("No se puede leer la base de datos %1: el archivo está dañado, no es "
                          "una base de datos del programa o la clave no es correcta")
        .arg(shown(path));
}

// Every connection writes, so a file that could only be read is refused when opened rather
// than at its first save. The system answers for this process's own rights, so a read-only
// mount counts too, and permissions that do not bind this user (root) do not.
void refuseReadOnly(const QString& path) {
    const QFileInfo info(path);
    const QByteArray file = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // The rollback journal is created beside the file.
    if (::faccessat(AT_FDCWD, file.constData(), R_OK | W_OK, AT_EACCESS) != 0 ||
        ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        throw DbError(QStringLiteral("No se puede abrir la base de datos %1 para grabar: %2")
                          .arg(shown(path), reason(SQLITE_READONLY, nullptr)),
                      path, SQLITE_READONLY);
}

// Opens the file and keys it, then reads its schema, which decrypts the first page: a wrong key,
// a damaged file or a file of another kind fails here, before anything is written. Returns the
// result of that read; the handle is set in every case but a failed open (which throws).
int connect(const QString& path, const QByteArray& key, bool create, sqlite3** out) {
    detail::prepareEngine();
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why = reason(rc, db);
        sqlite3_close_v2(db);
        throw DbError(
            QStringLiteral("No se puede abrir la base de datos %1: %2").arg(shown(path), why), path,
            rc);
    }
    *out = db;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // An empty key means a file without encryption.
    if (!key.isEmpty())
        rc = sqlite3_key(db, key.constData(), int(key.size()));
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    return rc;
}

// The message of a statement that failed: what it was doing, on which file, and why.
QString failure(const QString& sql, const QString& path, int rc, sqlite3* db) {
    static const QRegularExpression firstWord(QStringLiteral("^\\s*([A-Za-z]+)"));
    const QString word = firstWord.match(sql).captured(1).toUpper();
    QString what;
    if (word == u"SELECT" || word == u"PRAGMA" || word == u"WITH" || word == u"VALUES")
        what = QStringLiteral("No se puede leer la base de datos %1: %2");
    else if (word == u"INSERT" || word == u"UPDATE" || word == u"REPLACE" || word == u"COMMIT" ||
             word == u"END" || word == u"RELEASE")
        what = QStringLiteral("No se puede grabar en la base de datos %1: %2");
    else if (word == u"DELETE")
        what = QStringLiteral("No se puede borrar en la base de datos %1: %2");
    else if (word == u"BEGIN" || word == u"SAVEPOINT")
        what = QStringLiteral("No se puede iniciar una transacción en la base de datos %1: %2");
    else if (word == u"ROLLBACK")
        what = QStringLiteral("No se puede deshacer la transacción en la base de datos %1: %2");
    else if (word == u"ATTACH")
        what = QStringLiteral("No se puede adjuntar la base de datos %1: %2");
    else if (word == u"CREATE" || word == u"DROP" || word == u"ALTER")
        what = QStringLiteral("No se puede modificar la estructura de la base de datos %1: %2");
    else
        what = QStringLiteral("Error en la base de datos %1: %2");
    return what.arg(shown(path), reason(rc, db));
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(name).hasMatch();
}

QString quoted(const QString& identifier) {
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// year(days): the calendar year of a day number; Null (or a text that is no number) gives Null.
void yearFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    sqlite3_value* arg = argv[0];
    switch (sqlite3_value_numeric_type(arg)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const QDate date = fechaDesdeDias(sqlite3_value_double(arg));
        if (date.isValid())
            sqlite3_result_int(ctx, date.year());
        else
            sqlite3_result_null(ctx);
        return;
    }
    default:
        sqlite3_result_null(ctx);
    }
}

int spanishCollation(void*, int lenA, const void* a, int lenB, const void* b) {
    return compareSpanish(QStringView(static_cast<const char16_t*>(a), lenA / 2),
                          QStringView(static_cast<const char16_t*>(b), lenB / 2));
}

// Gives every column declared MEMO text storage: SQLite stores a type name it does not know with
// numeric preference, which would turn a memo such as "0012" into the number 12. Strings, quoted
// names and comments are left alone.
QString withTextMemos(const QString& sql) {
    QString out;
    out.reserve(sql.size() + 64);
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto isWordChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            qsizetype j = i + 1;
            while (j < n && sql[j] != close)
                ++j;
            out += sql.mid(i, j + 1 - i);
            i = j + 1;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            qsizetype j = sql.indexOf(u'\n', i);
            j = j < 0 ? n : j;
            out += sql.mid(i, j - i);
            i = j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            qsizetype j = sql.indexOf(QStringLiteral("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j;
        } else if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            const QString word = sql.mid(i, j - i);
            out += word;
            if (word.compare(u"MEMO", Qt::CaseInsensitive) == 0) {
                qsizetype k = j;
                while (k < n && sql[k].isSpace())
                    ++k;
                if (sql.mid(k, 4).compare(u"TEXT", Qt::CaseInsensitive) != 0)
                    out += QStringLiteral(" TEXT");
            }
            i = j;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace

ColumnType columnTypeFromDeclared(const QString& declared, int* size) {
    if (size)
        *size = 0;
    const QString t = declared.trimmed().toUpper();
    if (t.isEmpty())
        return ColumnType::Unknown;
    static const QRegularExpression text(QStringLiteral("^TEXT\\s*\\(\\s*(\\d+)\\s*\\)$"));
    if (const auto m = text.match(t); m.hasMatch()) {
        if (size)
            *size = m.captured(1).toInt();
        return ColumnType::Text;
    }
    const QString first = t.section(QRegularExpression(QStringLiteral("[\\s(]")), 0, 0);
    if (first == u"BOOLEAN")
        return ColumnType::Boolean;
    if (first == u"BYTE")
        return ColumnType::Byte;
    if (first == u"SHORT")
        return ColumnType::Short;
    if (first == u"LONG" || first == u"INTEGER")
        return ColumnType::Long;
    if (first == u"COUNTER")
        return ColumnType::Counter;
    if (first == u"CURRENCY")
        return ColumnType::Currency;
    if (first == u"SINGLE")
        return ColumnType::Single;
    if (first == u"DOUBLE")
        return ColumnType::Double;
    if (first == u"DATETIME")
        return ColumnType::DateTime;
    if (first == u"MEMO")
        return ColumnType::Memo;
    if (first == u"TEXT")
        return ColumnType::Memo; // a text without a length has none
    return ColumnType::Unknown;
}

// ---------------------------------------------------------------------------------------------
// Database

Database::Database() = default;

Database::~Database() {
    close();
}

Database::Database(Database&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), path_(std::move(other.path_)),
      attached_(std::move(other.attached_)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        close();
        db_ = std::exchange(other.db_, nullptr);
        path_ = std::move(other.path_);
        attached_ = std::move(other.attached_);
    }
    return *this;
}

bool isKeyRefusal(const DbError& e) {
    if (e.code() != SQLITE_NOTADB)
        return false;
    // An encrypted file is whole pages (512 bytes at least) of noise; anything else that fails the
    // check is not one of ours, whatever the password.
    const QFileInfo file(e.path());
    const std::optional<QByteArray> head = leeArchivoComun(e.path(), 16);
    return head && file.size() > 0 && file.size() % 512 == 0 &&
           !head->startsWith(QByteArrayLiteral("SQLite format 3"));
}

void Database::open(const QString& path, const QString& password) {
    openConnection(path, password, false);
}

void Database::create(const QString& path, const QString& password) {
    openConnection(path, password, true);
}

void Database::openConnection(const QString& path, const QString& password, bool create) {
    close();
    const bool exists = QFileInfo::exists(path);
    if (create && exists)
        throw DbError(QStringLiteral("La base de datos %1 ya existe").arg(shown(path)), path);
    if (!create && !exists)
        throw DbError(QStringLiteral("No se encuentra la base de datos %1").arg(shown(path)), path);
    if (!create && !QFileInfo(path).isFile())
        throw DbError(QStringLiteral("%1 no es un archivo de base de datos").arg(shown(path)),
                      path);
    if (!create)
        refuseReadOnly(path);

    // A key derived earlier in the run is given raw. Should this library refuse it while the
    // password opens the file, the layer keys with passwords from then on.
    const QByteArray raw = create ? QByteArray() : detail::rawKey(path, password);
    sqlite3* db = nullptr;
    int rc = connect(path, raw.isEmpty() ? password.toUtf8() : raw, create, &db);
    if (rc != SQLITE_OK && !raw.isEmpty() && !isBusy(rc)) {
        sqlite3_close_v2(db);
        db = nullptr;
        rc = connect(path, password.toUtf8(), false, &db);
        if (rc == SQLITE_OK)
            detail::rawKeysUnusable();
    }
    auto fail = [&](const QString& message, int code) {
        sqlite3_close_v2(db);
        throw DbError(message, path, code);
    };
    if (rc != SQLITE_OK)
        fail(unreadable(path, rc), rc);
    if (sqlite3_db_readonly(db, "main") == 1)
        fail(QStringLiteral("No se puede abrir la base de datos %1 para grabar: %2")
                 .arg(shown(path), reason(SQLITE_READONLY, db)),
             SQLITE_READONLY);
    // Rollback journals (not a write-ahead log) keep a commit over attached files atomic.
    rc = sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "year", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                        yearFunction, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_collation_v2(db, "ES", SQLITE_UTF16_ALIGNED, nullptr, spanishCollation,
                                         nullptr);
    if (rc != SQLITE_OK)
        fail(QStringLiteral("No se puede preparar la base de datos %1: %2")
                 .arg(shown(path), reason(rc, db)),
             rc);
    db_ = db;
    path_ = path;
}

void Database::checkIntegrity() {
    if (!db_)
        throw DbError(QStringLiteral("La base de datos no está abierta"));
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA main.quick_check(1)", -1, &st, nullptr);
    QString result;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    const QString why = reason(rc == SQLITE_ROW ? SQLITE_CORRUPT : rc, db_);
    sqlite3_finalize(st);
    if (rc == SQLITE_ROW && result == u"ok")
        return;
    throw DbError(QStringLiteral("No se puede leer la base de datos %1: %2").arg(shown(path_), why),
                  path_, rc == SQLITE_ROW ? SQLITE_CORRUPT : rc);
}

void Database::close() noexcept {
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    attached_.clear();
}

int Database::exec(const QString& sql, const Params& params) {
    Statement st(*this, sql);
    st.bind(params);
    while (st.step()) {
    }
    return sqlite3_changes(db_);
}

void Database::execScript(const QString& sql) {
    if (!db_)
        throw DbError(QStringLiteral("La base de datos no está abierta"));
    char* error = nullptr;
    const int rc =
        sqlite3_exec(db_, withTextMemos(sql).toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(error ? error : sqlite3_errstr(rc));
        sqlite3_free(error);
        throw DbError(QStringLiteral("Error en la base de datos %1: %2").arg(shown(path_), message),
                      path_, rc);
    }
}

Value Database::scalar(const QString& sql, const Params& params) {
    Statement st(*this, sql);
    st.bind(params);
    return st.step() ? st.value(0) : Value();
}

std::int64_t Database::lastInsertRowid() const {
    return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

QStringList Database::tableNames(const QString& schema) const {
    if (!schema.isEmpty() && !isIdentifier(schema))
        throw DbError(QStringLiteral("Nombre de base adjunta no válido: %1").arg(schema), path_);
    const QString master = schema.isEmpty() ? QStringLiteral("sqlite_master")
                                            : quoted(schema) + QStringLiteral(".sqlite_master");
    Statement st(const_cast<Database&>(*this),
                 QStringLiteral("SELECT name FROM %1 WHERE type = 'table' AND name NOT LIKE "
                                "'sqlite\\_%' ESCAPE '\\' ORDER BY name")
                     .arg(master));
    QStringList names;
    while (st.step())
        names << st.value(0, ColumnType::Text).toText();
    return names;
}

QList<Column> Database::columns(const QString& table) const {
    QString schema;
    QString name = table;
    if (const qsizetype dot = table.indexOf(u'.'); dot >= 0) {
        schema = table.left(dot);
        name = table.mid(dot + 1);
        if (!isIdentifier(schema))
            return {};
    }
    const QString pragma =
        schema.isEmpty()
            ? QStringLiteral("PRAGMA table_info(%1)").arg(quoted(name))
            : QStringLiteral("PRAGMA %1.table_info(%2)").arg(quoted(schema), quoted(name));
    Statement st(const_cast<Database&>(*this), pragma);
    QList<Column> cols;
    // cid, name, type, notnull, dflt_value, pk
    while (st.step()) {
        Column c;
        c.name = st.value(1, ColumnType::Text).toText();
        c.declaredType = st.value(2, ColumnType::Text).toText();
        c.type = columnTypeFromDeclared(c.declaredType, &c.size);
        c.defaultSql = st.value(4, ColumnType::Text).toText();
        c.primaryKey = st.value(5, ColumnType::Long).toLong() != 0;
        cols << c;
    }
    // The one integer primary key column is the rowid, numbered by the database.
    int keys = 0;
    for (const Column& c : cols)
        keys += c.primaryKey ? 1 : 0;
    for (Column& c : cols) {
        if (keys == 1 && c.primaryKey &&
            c.declaredType.trimmed().compare(u"INTEGER", Qt::CaseInsensitive) == 0)
            c.type = ColumnType::Counter;
    }
    return cols;
}

bool Database::hasTable(const QString& table) const {
    return !columns(table).isEmpty();
}

void Database::attach(const QString& path, const QString& alias, const QString& password) {
    if (!db_)
        throw DbError(QStringLiteral("La base de datos no está abierta"));
    if (!isIdentifier(alias))
        throw DbError(QStringLiteral("Nombre de base adjunta no válido: %1").arg(alias), path);
    if (inTransaction())
        throw DbError(
            QStringLiteral("No se puede adjuntar %1 durante una transacción").arg(shown(path)),
            path);
    if (!QFileInfo(path).isFile())
        throw DbError(QStringLiteral("No se encuentra la base de datos %1").arg(shown(path)), path);
    refuseReadOnly(path);
    // Path and key are bound, never written into the statement. A key derived earlier in the run
    // is given raw, as in open().
    const QByteArray raw = detail::rawKey(path, password);
    auto tryAttach = [&](const Value& key) -> int {
        try {
            exec(QStringLiteral("ATTACH DATABASE ? AS %1 KEY ?").arg(alias), {path, key});
        } catch (const DbError& e) {
            return e.code() ? e.code() : SQLITE_ERROR;
        }
        const QByteArray check =
            QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(alias).toUtf8();
        const int rc = sqlite3_exec(db_, check.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            sqlite3_exec(db_, QStringLiteral("DETACH DATABASE %1").arg(alias).toUtf8().constData(),
                         nullptr, nullptr, nullptr);
        return rc;
    };
    int rc = tryAttach(raw.isEmpty() ? Value(password) : Value(QString::fromLatin1(raw)));
    if (rc != SQLITE_OK && !raw.isEmpty() && !isBusy(rc)) {
        rc = tryAttach(Value(password));
        if (rc == SQLITE_OK)
            detail::rawKeysUnusable();
    }
    if (rc != SQLITE_OK)
        throw DbError(unreadable(path, rc), path, rc);
    attached_.insert(alias.toLower(), path);
}

void Database::detach(const QString& alias) {
    if (!isIdentifier(alias))
        throw DbError(QStringLiteral("Nombre de base adjunta no válido: %1").arg(alias), path_);
    exec(QStringLiteral("DETACH DATABASE %1").arg(alias));
    attached_.remove(alias.toLower());
}

QString Database::fileOf(const QString& sql, int resultCode) const {
    // A statement that names one attached file's tables ("FA.Tabla") concerns that file.
    QString named;
    for (auto it = attached_.cbegin(); it != attached_.cend(); ++it) {
        const QRegularExpression use(QStringLiteral("\\b%1\\s*\\.").arg(it.key()),
                                     QRegularExpression::CaseInsensitiveOption);
        if (use.match(sql).hasMatch()) {
            if (!named.isEmpty()) {
                named = path_;
                break;
            }
            named = it.value();
        }
    }
    if (named.isEmpty())
        named = path_;
    if (!isBusy(resultCode) || attached_.isEmpty())
        return named;
    // A commit over several files waits on whichever of them another process holds: that one is
    // named, even when the statement names another or none.
    QStringList files{named, path_};
    files << attached_.values();
    for (const QString& file : std::as_const(files))
        if (lockedByAnotherProcess(file))
            return file;
    return named;
}

bool Database::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

// ---------------------------------------------------------------------------------------------
// Statement

Statement::Statement(Database& db, const QString& sql) : db_(db) {
    if (!db.handle())
        throw DbError(QStringLiteral("La base de datos no está abierta"), db.path());
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &stmt_, &tail);
    if (rc != SQLITE_OK) {
        // A statement the engine does not understand is the program's fault: it is shown whole.
        // Anything else (a file in use, damaged, unreadable) says what failed, as step() does.
        const QString file = db.fileOf(sql, rc);
        throw DbError((rc & 0xff) == SQLITE_ERROR
                          ? QStringLiteral("Error en la base de datos %1: %2 (%3)")
                                .arg(shown(file), engineMessage(db.handle()), sql)
                          : failure(sql, file, rc, db.handle()),
                      file, rc);
    }
    if (!stmt_)
        throw DbError(QStringLiteral("La instrucción está vacía"), db.path());
    if (tail && !QByteArray(tail).trimmed().isEmpty() && QByteArray(tail).trimmed() != ";") {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        throw DbError(QStringLiteral("Se esperaba una sola instrucción: %1").arg(sql), db.path());
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::bind(const Params& params) {
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (params.size() != expected)
        throw DbError(QStringLiteral("La instrucción espera %1 valores y recibió %2")
                          .arg(expected)
                          .arg(params.size()),
                      db_.path());
    for (int i = 0; i < params.size(); ++i)
        bindAt(i + 1, params[i]);
}

void Statement::bindAt(int index, const Value& value) {
    int rc = SQLITE_OK;
    switch (value.kind()) {
    case Value::Kind::Null:
        rc = sqlite3_bind_null(stmt_, index);
        break;
    case Value::Kind::Boolean:
        rc = sqlite3_bind_int(stmt_, index, value.toBool() ? -1 : 0);
        break;
    case Value::Kind::Integer:
        rc = sqlite3_bind_int64(stmt_, index, value.toLong());
        break;
    case Value::Kind::Currency:
        rc = sqlite3_bind_int64(stmt_, index, value.toCurrency().raw());
        break;
    case Value::Kind::Double:
    case Value::Kind::Date:
        rc = sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
    case Value::Kind::Text: {
        const QString text = value.toText();
        if (text.isEmpty())
            rc = sqlite3_bind_text(stmt_, index, "", 0, SQLITE_STATIC); // empty, not Null
        else
            rc = sqlite3_bind_text16(stmt_, index, text.utf16(), int(text.size() * 2),
                                     SQLITE_TRANSIENT);
        break;
    }
    }
    if (rc != SQLITE_OK)
        throw DbError(QStringLiteral("No se puede asignar el valor %1 de la instrucción: %2")
                          .arg(index)
                          .arg(engineMessage(db_.handle())),
                      db_.path(), rc);
}

bool Statement::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt_));
    const QString file = db_.fileOf(sql, rc);
    const QString message = failure(sql, file, rc, db_.handle());
    sqlite3_reset(stmt_);
    throw DbError(message, file, rc);
}

void Statement::reset() {
    sqlite3_reset(stmt_);
}

int Statement::columnCount() const {
    return sqlite3_column_count(stmt_);
}

QString Statement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(stmt_, index));
}

QString Statement::declaredType(int index) const {
    return QString::fromUtf8(sqlite3_column_decltype(stmt_, index));
}

Value Statement::value(int index) const {
    return value(index, columnTypeFromDeclared(declaredType(index)));
}

namespace {
// A real in a whole-number or amount column (only possible when something else wrote it),
// rounded as the engine rounds; none when 64 bits cannot hold it: such a value is shown as
// the real it is, never as whatever an out-of-range conversion happens to give.
std::optional<std::int64_t> WholeOf(double d) {
    const double r = std::nearbyint(d);
    if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0))
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}
} // namespace

Value Statement::value(int index, ColumnType type) const {
    const int storage = sqlite3_column_type(stmt_, index);
    if (storage == SQLITE_NULL)
        return {};
    auto asText = [&] {
        const void* p = sqlite3_column_text16(stmt_, index);
        const int bytes = sqlite3_column_bytes16(stmt_, index);
        return p ? QString(static_cast<const QChar*>(p), bytes / 2) : QString();
    };
    // A text in a number column (only possible when something else wrote it) is shown as it is.
    const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    switch (type) {
    case ColumnType::Boolean:
        return numeric ? Value(sqlite3_column_int64(stmt_, index) != 0) : Value(asText());
    case ColumnType::Byte:
    case ColumnType::Short:
    case ColumnType::Long:
    case ColumnType::Counter:
        if (storage == SQLITE_INTEGER)
            return Value(static_cast<long long>(sqlite3_column_int64(stmt_, index)));
        if (storage == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt_, index);
            if (const auto n = WholeOf(d))
                return Value(static_cast<long long>(*n));
            return Value(d);
        }
        return Value(asText());
    case ColumnType::Currency:
        if (storage == SQLITE_INTEGER)
            return Value(Currency::fromRaw(sqlite3_column_int64(stmt_, index)));
        if (storage == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(stmt_, index);
            if (const auto n = WholeOf(d))
                return Value(Currency::fromRaw(*n));
            return Value(d);
        }
        return Value(asText());
    case ColumnType::Single:
    case ColumnType::Double:
        return numeric ? Value(sqlite3_column_double(stmt_, index)) : Value(asText());
    case ColumnType::DateTime:
        return numeric ? Value::fecha(sqlite3_column_double(stmt_, index)) : Value(asText());
    case ColumnType::Text:
    case ColumnType::Memo:
        return Value(asText());
    case ColumnType::Unknown:
        break;
    }
    if (storage == SQLITE_INTEGER)
        return Value(static_cast<long long>(sqlite3_column_int64(stmt_, index)));
    if (storage == SQLITE_FLOAT)
        return Value(sqlite3_column_double(stmt_, index));
    return Value(asText());
}

// ---------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Database& db) : db_(db) {
    if (db.inTransaction()) {
        static std::atomic<int> counter{0};
        savepoint_ = QStringLiteral("quorvel_%1").arg(++counter);
        db.exec(QStringLiteral("SAVEPOINT %1").arg(savepoint_));
    } else {
        db.exec(QStringLiteral("BEGIN"));
    }
}

Transaction::~Transaction() {
    if (!done_) {
        try {
            rollback();
        } catch (const DbError&) {
            // The engine may already have rolled back on its own after a failed statement.
        }
    }
}

void Transaction::commit() {
    if (done_)
        throw DbError(QStringLiteral("La transacción ya terminó"), db_.path());
    // A commit the engine refuses leaves the scope open, so the destructor still rolls back.
    db_.exec(savepoint_.isEmpty() ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE %1").arg(savepoint_));
    done_ = true;
}

void Transaction::rollback() {
    if (done_)
        return;
    done_ = true;
    if (savepoint_.isEmpty()) {
        if (db_.inTransaction())
            db_.exec(QStringLiteral("ROLLBACK"));
    } else {
        db_.exec(QStringLiteral("ROLLBACK TO %1").arg(savepoint_));
        db_.exec(QStringLiteral("RELEASE %1").arg(savepoint_));
    }
}

} // namespace quorvel::db
