// Encrypted files, statements, recordsets, transactions over attached files, the database
// builder, the settings and the test folders.
#include "data/CreaBases.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Claves.h"
#include "platform/db/Database.h"
#include "platform/db/Escrituras.h"
#include "platform/db/Fechas.h"
#include "platform/db/Recordset.h"
#include "tests/support/BasesPrueba.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvel::db;

// Exercises the encrypted database layer end to end: opening and creating password-protected
// files, key derivation, column metadata, recordsets that add, edit and delete rows, value
// conversion on write and read, transactions over one or two attached files, lock waits, the
// database builder, the settings file reader and the shared test folders. Each test function gets
// a fresh temporary folder from init and builds its files there with nuevaBase and the shared
// schema. Results are checked both through the layer and through raw SQL or the file's bytes. Some
// tests fork a child process or run the sqlcipher tool to act as another program on the same file.
// Value is declared a metatype so data rows can carry it through QFETCH.
Q_DECLARE_METATYPE(quorvel::db::Value)

namespace {

// The password every test file gets unless a case passes another; the sqlcipher runs and the child
// processes repeat it so they open the same files.
const QString kClave = QStringLiteral("clave de prueba");

// Every type of the vocabulary, the autonumber table, and number defaults as the schema files
// write them.
const char* const kEsquema = R"sql(
CREATE TABLE Prueba (
  IdEst LONG DEFAULT 0,
  Renglon SHORT DEFAULT 0,
  Chico BYTE DEFAULT 0,
  Nombre TEXT(10),
  Razon TEXT(80),
  Nota MEMO,
  Monto CURRENCY DEFAULT 0,
  Activo BOOLEAN DEFAULT 0,
  Fecha DATETIME DEFAULT 0,
  Cant DOUBLE DEFAULT 0,
  Peso SINGLE DEFAULT 0
);
CREATE INDEX Prueba_key ON Prueba(IdEst, Renglon);
CREATE TABLE Registro (
  Auditoria INTEGER PRIMARY KEY AUTOINCREMENT,
  IdEst LONG DEFAULT 0,
  Periodo SHORT DEFAULT 0,
  IdResiduo LONG DEFAULT 0,
  Kilos CURRENCY DEFAULT 0,
  FechaAlmacen DATETIME DEFAULT 0
);
)sql";

// Reads a whole file for byte comparisons; a file that cannot be opened yields an empty array, so
// a missing file compares as empty.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Another process that reads `path` in a transaction, and so keeps it from being written, until
// the object goes.
class LectorEnOtroProceso {
public:
    // Forks a child that opens `path`, begins a transaction and reads Prueba so it holds a read
    // lock, then writes one byte on the `listo` pipe and blocks reading `fin`. The parent keeps
    // only the read end of `listo` and the write end of `fin`. listo_ is true only if the fork
    // succeeded and the byte arrived. If either pipe cannot be made, nothing is forked and listo_
    // stays false.
    explicit LectorEnOtroProceso(const QString& path) {
        // Pipe the child writes one byte to once it holds its read lock.
        int listo[2];
        // Pipe whose write end the parent keeps; the child blocks reading it until that end is
        // closed.
        int fin[2];
        if (::pipe(listo) != 0 || ::pipe(fin) != 0)
            return;
        // The child runs the block below and leaves only through _exit, so it never returns into
        // the test framework or runs the parent's destructors; a failed fork leaves hijo_
        // negative.
        hijo_ = fork();
        if (hijo_ == 0) {
            ::close(listo[0]);
            ::close(fin[1]);
            // Any exception in the child becomes exit status 2 with nothing written on `listo`, so
            // the parent's read sees end of file and listo_ stays false.
            try {
                Database db;
                db.open(path, kClave);
                // The explicit BEGIN followed by a read takes a shared lock on the file and keeps
                // it while the transaction stays open, which blocks writers in other connections.
                db.exec("BEGIN");
                db.scalar("SELECT count(*) FROM Prueba");
                char c = 1;
                if (::write(listo[1], &c, 1) != 1)
                    _exit(2);
                (void)::read(fin[0], &c, 1); // until the test closes its end
                // Exits with the transaction still open; the lock is released only because the
                // process ends.
                _exit(0);
            } catch (...) {
                _exit(2);
            }
        }
        ::close(listo[1]);
        ::close(fin[0]);
        // The parent's only handle on the child's lifetime: closing it in the destructor makes the
        // child's blocking read return.
        fin_ = fin[1];
        char c = 0;
        // Blocks until the child signals or dies. The parent closed its own copy of listo[1] just
        // above, so a dead child gives a zero-byte read instead of a hang.
        listo_ = hijo_ > 0 && ::read(listo[0], &c, 1) == 1;
        ::close(listo[0]);
    }
    // Closing fin_ releases the child and waitpid then reaps it, so the lock is gone once the
    // object is destroyed. The order matters: waiting before closing would hang, as the child
    // waits for that close.
    ~LectorEnOtroProceso() {
        if (fin_ >= 0)
            ::close(fin_);
        if (hijo_ > 0)
            ::waitpid(hijo_, nullptr, 0);
    }
    // Copies are deleted: two owners of the same pid and pipe would close the pipe and wait on the
    // child twice.
    LectorEnOtroProceso(const LectorEnOtroProceso&) = delete;
    LectorEnOtroProceso& operator=(const LectorEnOtroProceso&) = delete;
    // True only when the child signalled that it holds its read transaction; tests check it before
    // relying on the lock.
    bool listo() const { return listo_; }

private:
    // Child's pid, -1 when a pipe or the fork failed; only positive values are waited on.
    pid_t hijo_ = -1;
    // Write end of the `fin` pipe, -1 until the constructor gets past the pipes.
    int fin_ = -1;
    // Set once, in the constructor, from the child's signal.
    bool listo_ = false;
};

} // namespace

// Qt Test suite. The framework calls init before and cleanup after every test function and every
// data row, so each run works in its own empty temporary folder.
class TestDatabase : public QObject {
    Q_OBJECT

private:
    // Temporary folder of the running test, recreated by init and deleted with all its files by
    // cleanup.
    std::unique_ptr<QTemporaryDir> dir_;
    // Path of `name` inside the current test's folder; valid only between init and cleanup.
    QString ruta(const QString& name) const { return dir_->filePath(name); }
    // A new encrypted database with the test schema; returns its path.
    QString nuevaBase(const QString& name, const QString& clave = kClave);
    // Inserts one Prueba row with only IdEst, Renglon and Razon set, so every other column takes
    // its schema default.
    void agrega(Database& db, int idEst, int renglon, const QString& razon);

private slots:
    void init();
    void cleanup();

    // Opening, creating, key derivation, column metadata and lock waits.
    void archivoCifrado();
    void aperturaRechazada_data();
    void aperturaRechazada();
    void createNoReemplaza();
    void herramientaSqlcipher();
    void claveDerivadaUnaVez();
    void claveDerivadaAbre_data();
    void claveDerivadaAbre();
    void derivacionVectoresPublicados_data();
    void derivacionVectoresPublicados();
    void columnas();
    void esperaArchivoBloqueado_data();
    void esperaArchivoBloqueado();
    void archivoBloqueadoFalla_data();
    void archivoBloqueadoFalla();

    // Recordset editing, value conversion and SQL helpers such as year, typed sums and the ES
    // collation.
    void dynasetAltaModificacionBaja();
    void bajaDeTodasLasFilas();
    void valoresPorDefectoYAutonumerico();
    void conversionAlEscribir_data();
    void conversionAlEscribir();
    void lecturaDeLoQueOtroGuardo_data();
    void lecturaDeLoQueOtroGuardo();
    void nullYTextoVacio();
    void soloLectura();
    void aperturaFallidaConservaLoAnterior();
    void parametrosLigados();
    void funcionYear();
    void sumaConTipo();
    void ordenES();

    // Transactions, grouped writes, read-ahead, crash recovery and attached files.
    void transaccion();
    void transaccionAnidada();
    void escriturasAgrupadasDeshacenYGraban_data();
    void escriturasAgrupadasDeshacenYGraban();
    void lecturaAnticipadaVeLoQueOtrosGraban();
    void caidaAMitadDeTransaccionSeDeshace();
    void adjuntaYTransaccionSobreDosArchivos();
    void adjuntaRechazada();

    // Database builder, settings file and shared test folders.
    void creaBasesNoReemplaza();
    void ajustes();
    void ajustesClaves_data();
    void ajustesClaves();
    void ajustesIlegibles_data();
    void ajustesIlegibles();
    void basesPrueba();
    void tiposDeLasBasesDelPrograma();
};

// Creates the file with `clave` and runs the whole schema script on it. The connection is local,
// so callers open their own. A second call with the same name in one test would throw, since
// create refuses an existing file (see createNoReemplaza).
QString TestDatabase::nuevaBase(const QString& name, const QString& clave) {
    const QString path = ruta(name);
    Database db;
    db.create(path, clave);
    db.execScript(QString::fromUtf8(kEsquema));
    return path;
}

void TestDatabase::agrega(Database& db, int idEst, int renglon, const QString& razon) {
    // The three values are bound in order to the placeholders, so the text is never spliced into
    // the SQL.
    db.exec("INSERT INTO Prueba (IdEst, Renglon, Razon) VALUES (?, ?, ?)", {idEst, renglon, razon});
}

void TestDatabase::init() {
    // A new unique folder for every test function and data row.
    dir_ = std::make_unique<QTemporaryDir>();
    // An invalid folder fails the test at once, before any path from ruta is used.
    QVERIFY(dir_->isValid());
}

void TestDatabase::cleanup() {
    // Destroying the QTemporaryDir removes the folder recursively, including any journal files a
    // test left behind.
    dir_.reset();
}

// Data written through the layer must be unreadable in the raw file: no plain-SQLite header,
// neither the inserted text nor the schema text, yet at least a page of bytes.
void TestDatabase::archivoCifrado() {
    const QString path = nuevaBase("a.mdb");
    {
        // The writer lives in its own scope, so its connection is gone before the raw bytes are
        // read.
        Database db;
        db.open(path, kClave);
        agrega(db, 1, 1, "PLANTA NORTE");
    }
    const QByteArray bytes = fileBytes(path);
    // Below 1024 bytes there would be no full page, and the checks below would pass trivially on
    // an empty file.
    QVERIFY(bytes.size() >= 1024);
    // The explicit length keeps the trailing zero byte of the 16-byte header in the comparison.
    QVERIFY(!bytes.startsWith(QByteArray("SQLite format 3\0", 16)));
    QVERIFY(!bytes.contains("PLANTA NORTE"));
    QVERIFY(!bytes.contains("CREATE TABLE"));

    // Reopening with the password must give the text back, showing the bytes are encrypted rather
    // than lost.
    Database db;
    db.open(path, kClave);
    QCOMPARE(db.scalar("SELECT Razon FROM Prueba").toText(), QStringLiteral("PLANTA NORTE"));
}

// Five ways a file can refuse to open; aperturaRechazada builds each row's file.
void TestDatabase::aperturaRechazada_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("wrong password") << "clave";
    QTest::newRow("damaged") << "dañado";
    QTest::newRow("plain sqlite file") << "ajeno";
    QTest::newRow("text file") << "texto";
    QTest::newRow("empty password on an encrypted file") << "sin clave";
}

// Each case starts from a valid file holding one row, then spoils either the password or the file.
// The open must throw a DbError naming the file, leave the connection closed and touch nothing:
// the bytes stay the same and no journal appears.
void TestDatabase::aperturaRechazada() {
    QFETCH(QString, kind);
    const QString path = nuevaBase("b.mdb");
    {
        Database db;
        db.open(path, kClave);
        agrega(db, 1, 1, "X");
    }
    QString password = kClave;
    if (kind == "clave") {
        password = "otra";
    } else if (kind == "sin clave") {
        password = "";
    } else if (kind == "dañado") {
        // XOR with one fixed byte over the first 64 bytes flips bits in the start of the file
        // while keeping its size.
        QByteArray bytes = fileBytes(path);
        for (int i = 0; i < 64; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    } else if (kind == "ajeno") {
        // The encrypted file is replaced by a plain one, created with an empty password; opening
        // it with kClave must fail.
        QFile::remove(path);
        Database plain;
        plain.create(path, "");
        plain.exec("CREATE TABLE Otra (x LONG)");
    } else if (kind == "texto") {
        // Truncate drops the database, so the file holds only 4096 letters.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
    // Snapshot taken after spoiling, so the comparison below checks only that the failed open
    // wrote nothing.
    const QByteArray before = fileBytes(path);
    Database db;
    try {
        db.open(path, password);
        // Reached only if open did not throw.
        QFAIL("the file was opened");
    } catch (const DbError& e) {
        // The message carries the path in native separators, while path() returns it as given.
        QVERIFY2(e.message().contains(QDir::toNativeSeparators(path)), qPrintable(e.message()));
        QCOMPARE(e.path(), path);
    }
    QVERIFY(!db.isOpen());
    QCOMPARE(fileBytes(path), before);
    // A failed open must not leave a rollback journal beside the file.
    QVERIFY(!QFile::exists(path + "-journal"));
}

// open never creates a missing file and create never overwrites an existing one; both throw and
// leave the disk as it was.
void TestDatabase::createNoReemplaza() {
    const QString missing = ruta("falta.mdb");
    Database db;
    try {
        db.open(missing, kClave);
        QFAIL("a missing file was opened");
    } catch (const DbError& e) {
        QVERIFY(e.message().contains(QDir::toNativeSeparators(missing)));
    }
    QVERIFY(!QFile::exists(missing));

    const QString path = nuevaBase("c.mdb");
    const QByteArray before = fileBytes(path);
    // create over the schema-filled file must throw without truncating it.
    QVERIFY_THROWS_EXCEPTION(DbError, db.create(path, kClave));
    QCOMPARE(fileBytes(path), before);
}

// Checks compatibility with the command-line sqlcipher tool: rows written through a direct open
// and through an attach are both readable there once the same password is given, and unreadable
// without it. Skipped where the tool is absent.
void TestDatabase::herramientaSqlcipher() {
    const QString tool = QStandardPaths::findExecutable("sqlcipher");
    if (tool.isEmpty())
        QSKIP("the sqlcipher command-line tool is not installed");
    // Written through the key derived once, directly and attached: the file is still the one
    // the password opens.
    const QString path = nuevaBase("d.mdb");
    {
        Database db;
        db.open(path, kClave);
        agrega(db, 7, 1, "DESDE FUERA");
        // A second file opened only to attach the first, so the second row reaches d.mdb through
        // the attached path and its key.
        Database other;
        other.open(nuevaBase("d0.mdb"), kClave);
        other.attach(path, "fd", kClave);
        other.exec("INSERT INTO fd.Prueba (IdEst, Razon) VALUES (7, 'ADJUNTA')");
    }
    // Feeds a script to the tool on stdin with the file as argument and returns both output
    // streams together, since a result or an error may come on either; it waits up to 30 seconds.
    auto run = [&](const QByteArray& input) {
        QProcess p;
        p.start(tool, {path});
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return p.readAllStandardOutput() + p.readAllStandardError();
    };
    const QByteArray keyed =
        run("PRAGMA key = '" + kClave.toUtf8() + "';\nSELECT Razon FROM Prueba WHERE IdEst = 7;\n");
    QVERIFY2(keyed.contains("DESDE FUERA") && keyed.contains("ADJUNTA"), keyed.constData());
    // Without a key the tool sees only noise; the two accepted wordings cover the errors it may
    // print.
    const QByteArray unkeyed = run("SELECT Razon FROM Prueba;\n");
    QVERIFY(!unkeyed.contains("DESDE FUERA"));
    QVERIFY2(unkeyed.contains("not a database") || unkeyed.contains("encrypted"),
             unkeyed.constData());
}

// A file's key is derived once per (salt, password); every later open or attach reuses it.
void TestDatabase::claveDerivadaUnaVez() {
    // Clears the derived-key cache so the counter starts from a known state, whatever earlier
    // tests derived.
    forgetDerivedKeys();
    const QString a = nuevaBase("ka.mdb");
    const QString b = nuevaBase("kb.mdb");
    // The counter is cumulative, so every check compares differences from this snapshot.
    const int antes = keyDerivationCount();
    deriveKeys({a, b}, kClave); // side by side
    // Two files, two derivations, done before any open.
    QCOMPARE(keyDerivationCount() - antes, 2);
    {
        // Two connections to a and an attach of b, all with the same password, must reuse the
        // cached keys; the count is checked unchanged afterwards.
        Database da;
        da.open(a, kClave);
        Database otra;
        otra.open(a, kClave);
        da.attach(b, "kb", kClave);
        agrega(da, 1, 1, "A");
        da.exec("INSERT INTO kb.Prueba (IdEst) VALUES (1)");
    }
    Database db;
    db.open(b, kClave);
    // The row inserted through the attach is visible when b is opened directly.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 1);
    QCOMPARE(keyDerivationCount() - antes, 2);
    QVERIFY(derivedKeysInUse()); // SQLCipher took the derived keys themselves
    // A wrong password is still refused, with no key in the message.
    try {
        Database mala;
        mala.open(a, "mala");
        QFAIL("opened with a wrong password");
    } catch (const DbError& e) {
        // A hex key literal would show as x'...'; neither it nor the wrong password may appear in
        // the message.
        QVERIFY(!e.message().contains("mala") && !e.message().contains("x'"));
    }
}

// Passwords that stress the derivation: plain ASCII, multibyte UTF-8, and 101 characters, longer
// than a 64-byte SHA-1 block, which HMAC must hash down before use.
void TestDatabase::claveDerivadaAbre_data() {
    QTest::addColumn<QString>("clave");
    QTest::newRow("corta") << "quorvel";
    QTest::newRow("con eñes y acentos") << "contraseña del ñandú";
    QTest::newRow("más larga que un bloque de SHA-1") << QString(100, u'x') + "y";
}

// The layer's own derivation gives the key SQLCipher derives from the same password.
void TestDatabase::claveDerivadaAbre() {
    // The file is created before the cache is cleared, so the one derivation counted is the open's
    // own, and finding the table proves that key matched the one the engine derives.
    QFETCH(QString, clave);
    const QString path = nuevaBase("kc.mdb", clave);
    forgetDerivedKeys();
    const int antes = keyDerivationCount();
    Database db;
    db.open(path, clave);
    QCOMPARE(keyDerivationCount() - antes, 1);
    QVERIFY(derivedKeysInUse());
    QVERIFY(db.hasTable("Prueba"));
}

// Each row gives password, salt, rounds and the expected key in hex.
void TestDatabase::derivacionVectoresPublicados_data() {
    QTest::addColumn<QByteArray>("clave");
    QTest::addColumn<QByteArray>("sal");
    QTest::addColumn<int>("rondas");
    QTest::addColumn<QByteArray>("esperada");
    // The published PBKDF2-HMAC-SHA1 test vectors (RFC 6070), but the one of 16,777,216 rounds.
    QTest::newRow("1 round") << QByteArray("password") << QByteArray("salt") << 1
                             << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
    QTest::newRow("2 rounds") << QByteArray("password") << QByteArray("salt") << 2
                              << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
    QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096
                                 << QByteArray("4b007901b765489abead49d926f721d065a429c1");
    QTest::newRow("longer than a digest")
        << QByteArray("passwordPASSWORDpassword")
        << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
        << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    // Explicit lengths keep the zero bytes inside password and salt; the derivation must treat
    // them as data, not as terminators.
    QTest::newRow("zero bytes inside") << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5)
                                       << 4096 << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
}

// The derivation that gives the files' keys, against the published answers.
void TestDatabase::derivacionVectoresPublicados() {
    QFETCH(QByteArray, clave);
    QFETCH(QByteArray, sal);
    QFETCH(int, rondas);
    QFETCH(QByteArray, esperada);
    // Asks for half as many bytes as there are hex digits: 40 digits ask for 20 bytes, one SHA-1
    // output, while the 50-digit row asks for 25, so a second block is needed.
    const QByteArray derivada =
        detail::pbkdf2HmacSha1(clave, sal, rondas, int(esperada.size() / 2));
    QCOMPARE(derivada.toHex(), esperada);
}

// Checks the metadata the layer reports for the schema: names in declaration order, the type
// mapped from each declared type, text sizes, the autonumber column as Counter, and table lookup.
void TestDatabase::columnas() {
    Database db;
    db.open(nuevaBase("e.mdb"), kClave);
    const QList<Column> cols = db.columns("Prueba");
    QStringList names;
    for (const Column& c : cols)
        names << c.name;
    QCOMPARE(names, QStringList({"IdEst", "Renglon", "Chico", "Nombre", "Razon", "Nota", "Monto",
                                 "Activo", "Fecha", "Cant", "Peso"}));
    // Expected types in the same order as the names; TEXT(10) and TEXT(80) both map to Text and
    // differ only in size.
    const QList<ColumnType> types = {
        ColumnType::Long,     ColumnType::Short,  ColumnType::Byte,     ColumnType::Text,
        ColumnType::Text,     ColumnType::Memo,   ColumnType::Currency, ColumnType::Boolean,
        ColumnType::DateTime, ColumnType::Double, ColumnType::Single};
    for (int i = 0; i < cols.size(); ++i)
        QCOMPARE(cols[i].type, types[i]);
    // Indices 3 and 4 are Nombre and Razon, declared TEXT(10) and TEXT(80).
    QCOMPARE(cols[3].size, 10);
    QCOMPARE(cols[4].size, 80);
    // INTEGER PRIMARY KEY AUTOINCREMENT is reported as Counter, not Long.
    QCOMPARE(db.columns("Registro").first().type, ColumnType::Counter);
    QCOMPARE(db.tableNames(), QStringList({"Prueba", "Registro"}));
    QVERIFY(db.hasTable("prueba")); // names match without regard to case
    QVERIFY(!db.hasTable("Nada"));
}

// Walks an updatable recordset through its life: empty open, three adds, reopen in order, edit,
// delete, move past the end and back, and the errors for reading with no row, an unknown field, or
// writing outside AddNew or Edit.
void TestDatabase::dynasetAltaModificacionBaja() {
    Database db;
    db.open(nuevaBase("f.mdb"), kClave);
    Recordset rs;
    // SELECT * over one table with a parameter is expected to be updatable; soloLectura covers the
    // shapes that are not.
    rs.open(db, "SELECT * FROM Prueba WHERE IdEst = ?", {5});
    QVERIFY(rs.isUpdatable());
    QVERIFY(rs.Eof());
    QCOMPARE(rs.RecordCount(), 0);
    // An empty result has no current row, so reading any field throws.
    QVERIFY_THROWS_EXCEPTION(DbError, rs.field("Razon")); // no current row

    for (int r = 1; r <= 3; ++r) {
        rs.AddNew();
        rs.setField("idest", 5); // names without regard to case
        rs.setField("Renglon", r);
        rs.setField("Razon", QStringLiteral("FILA %1").arg(r));
        rs.Update();
    }
    QCOMPARE(rs.RecordCount(), 3);
    // The added rows are counted, but the cursor stays at the end where the empty open left it.
    QVERIFY(rs.Eof()); // adding does not move the current row
    rs.Close();
    QVERIFY(!rs.isOpen());

    // ORDER BY Renglon brings the rows as 1, 2, 3, so the MoveNext below lands on row 2.
    rs.open(db, "SELECT * FROM Prueba WHERE IdEst = ? ORDER BY Renglon", {5});
    QCOMPARE(rs.RecordCount(), 3);
    QCOMPARE(rs["Renglon"].toLong(), 1);
    rs.MoveNext();
    rs.Edit();
    rs.setField("Razon", "CAMBIADA");
    QCOMPARE(rs.field("Razon").toText(), QStringLiteral("CAMBIADA")); // the pending value
    rs.Update();
    // After Update the stored value reads back, here through an upper-case name.
    QCOMPARE(rs.field("RAZON").toText(), QStringLiteral("CAMBIADA"));
    // Deleting row 2 leaves no current row until the next move, which reaches row 3 and drops the
    // count from 3 to 2.
    rs.Delete();
    QVERIFY_THROWS_EXCEPTION(DbError, rs.field("Razon")); // a deleted row cannot be read
    rs.MoveNext();
    QCOMPARE(rs["Renglon"].toLong(), 3);
    QCOMPARE(rs.RecordCount(), 2);
    rs.MoveNext();
    QVERIFY(rs.Eof());
    // Moving past the end is an error rather than a no-op.
    QVERIFY_THROWS_EXCEPTION(DbError, rs.MoveNext());
    rs.MoveFirst();
    QCOMPARE(rs["Renglon"].toLong(), 1);

    // Zero because the edited row is the one deleted; rows 1 and 3 remain.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon = 'CAMBIADA'").toLong(), 0);
    QCOMPARE(db.scalar("SELECT group_concat(Renglon) FROM Prueba").toText(), QStringLiteral("1,3"));
    QVERIFY_THROWS_EXCEPTION(DbError, rs.field("NoExiste"));
    QVERIFY_THROWS_EXCEPTION(DbError, rs.setField("Razon", "X")); // without AddNew or Edit
}

// Deletes every matching row with the delete-then-move loop; the five rows with IdEst 9 go and the
// one with IdEst 8 must remain.
void TestDatabase::bajaDeTodasLasFilas() {
    Database db;
    db.open(nuevaBase("g.mdb"), kClave);
    for (int r = 1; r <= 5; ++r)
        agrega(db, 9, r, "X");
    agrega(db, 8, 1, "OTRA");
    Recordset rs;
    rs.open(db, "SELECT * FROM pRUEBA WHERE IdEst = 9"); // table names ignore case
    QVERIFY(rs.isUpdatable());
    // The deletion loop of the establishment file: delete, move on, until the end.
    while (!rs.Eof()) {
        rs.Delete();
        // After a Delete, MoveNext goes to the row that followed the deleted one; after the last
        // it reaches the end and the loop stops.
        rs.MoveNext();
    }
    QCOMPARE(rs.RecordCount(), 0);
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 1);
}

// Unset columns take the schema defaults when a row is added, and the autonumber column is filled
// by the database and cannot be written.
void TestDatabase::valoresPorDefectoYAutonumerico() {
    Database db;
    db.open(nuevaBase("h.mdb"), kClave);
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba WHERE IdEst = 3");
    rs.AddNew();
    rs.setField("IdEst", 3);
    rs.Update();
    // Reopening reads the row as stored, not the values pending in the recordset.
    rs.open(db, "SELECT * FROM Prueba WHERE IdEst = 3");
    QCOMPARE(rs.RecordCount(), 1);
    // Unset number columns take their default 0, texts stay Null.
    QCOMPARE(rs["Monto"], Value(Currency()));
    QCOMPARE(rs["Renglon"], Value(0));
    QCOMPARE(rs["Activo"], Value(false));
    QCOMPARE(rs["Fecha"], Value::fecha(0.0));
    QVERIFY(rs["Razon"].isNull());

    rs.open(db, "SELECT * FROM Registro WHERE IdEst = 3");
    for (int i = 0; i < 2; ++i) {
        rs.AddNew();
        rs.setField("IdEst", 3);
        rs.Update();
    }
    // lastModified gives the autonumber of the last row added; the table is new, so the two adds
    // got 1 and 2.
    const qint64 second = rs.lastModified();
    QCOMPARE(second, 2);
    rs.open(db, "SELECT * FROM Registro WHERE Auditoria = ?", {second});
    QCOMPARE(rs["Auditoria"].toLong(), second);
    rs.Edit();
    QVERIFY_THROWS_EXCEPTION(DbError, rs.setField("Auditoria", 99)); // numbered by the database

    // An empty AddNew writes a row of defaults.
    rs.AddNew();
    // Update straight after AddNew with no field set still inserts; the count goes from 2 to 3.
    rs.Update();
    QCOMPARE(db.scalar("SELECT count(*) FROM Registro").toLong(), 3);
}

// Each row names a column, a value to write, whether setField accepts it, the storage as
// typeof:value, and the value read back. Currency keeps four decimals as an integer: 12.345 is
// stored 123450 and 7 is 70000, while 0.00025 is 2.5 units and rounds half to even to 2. True is
// stored -1. Out-of-range numbers, text that is not a number and text longer than its size are
// refused when set.
void TestDatabase::conversionAlEscribir_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("written");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // typeof(x) || ':' || x as the engine holds it
    QTest::addColumn<Value>("read");
    QTest::newRow("boolean true") << "Activo" << Value(true) << true << "integer:-1" << Value(true);
    QTest::newRow("boolean from 1") << "Activo" << Value(1) << true << "integer:-1" << Value(true);
    QTest::newRow("boolean false")
        << "Activo" << Value(false) << true << "integer:0" << Value(false);
    QTest::newRow("currency from text") << "Monto" << Value("12.345") << true << "integer:123450"
                                        << Value(*Currency::fromText("12.345"));
    QTest::newRow("currency from double")
        << "Monto" << Value(0.00025) << true << "integer:2" << Value(Currency::fromRaw(2));
    QTest::newRow("currency from whole")
        << "Monto" << Value(7) << true << "integer:70000" << Value(Currency::fromUnits(7));
    QTest::newRow("text keeps zeros")
        << "Nombre" << Value("0012") << true << "text:0012" << Value("0012");
    QTest::newRow("number into text") << "Nombre" << Value(12) << true << "text:12" << Value("12");
    QTest::newRow("memo keeps zeros")
        << "Nota" << Value("0012") << true << "text:0012" << Value("0012");
    QTest::newRow("memo keeps decimal text")
        << "Nota" << Value("1.50") << true << "text:1.50" << Value("1.50");
    QTest::newRow("short from text")
        << "Renglon" << Value(" 0012 ") << true << "integer:12" << Value(12);
    // 2.5 goes to the even neighbour 2, not up to 3.
    QTest::newRow("short rounds half even")
        << "Renglon" << Value(2.5) << true << "integer:2" << Value(2);
    // 32767 is the top of SHORT; one more is refused in the next row.
    QTest::newRow("short top") << "Renglon" << Value(32767) << true << "integer:32767"
                               << Value(32767);
    QTest::newRow("short overflow") << "Renglon" << Value(32768) << false << "" << Value();
    // BYTE accepts 0 to 255 only, as this and the next row show.
    QTest::newRow("byte overflow") << "Chico" << Value(256) << false << "" << Value();
    QTest::newRow("byte negative") << "Chico" << Value(-1) << false << "" << Value();
    // 2147483648 is one past the top of LONG.
    QTest::newRow("long overflow") << "IdEst" << Value(2147483648LL) << false << "" << Value();
    QTest::newRow("short from letters") << "Renglon" << Value("ABC") << false << "" << Value();
    // An empty text is not a number and is refused, not read as zero.
    QTest::newRow("short from empty text") << "Renglon" << Value("") << false << "" << Value();
    QTest::newRow("text too long") << "Nombre" << Value("ABCDEFGHIJK") << false << "" << Value();
    // Exactly the declared TEXT(10) length is accepted; eleven letters were refused in the row
    // above.
    QTest::newRow("text at its length")
        << "Nombre" << Value("ABCDEFGHIJ") << true << "text:ABCDEFGHIJ" << Value("ABCDEFGHIJ");
    // Dates are stored as a whole day count; the QDate and the day/month/year text both give 45351
    // for the same day.
    QTest::newRow("date") << "Fecha" << Value::fecha(QDate(2024, 2, 29)) << true << "integer:45351"
                          << Value::fecha(45351.0);
    QTest::newRow("date from text")
        << "Fecha" << Value("29/02/2024") << true << "integer:45351" << Value::fecha(45351.0);
    QTest::newRow("double from text") << "Cant" << Value("1.5") << true << "real:1.5" << Value(1.5);
    // Writing Null into a column with a default stores Null, not the default.
    QTest::newRow("null") << "Monto" << Value() << true << "null:" << Value();
}

// Writes one value into a new row. Refused values must throw at setField; accepted ones are
// checked both as the engine stores them and as a fresh recordset reads them.
void TestDatabase::conversionAlEscribir() {
    QFETCH(QString, field);
    QFETCH(Value, written);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QFETCH(Value, read);
    Database db;
    db.open(nuevaBase("i.mdb"), kClave);
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba");
    rs.AddNew();
    rs.setField("IdEst", 1);
    if (!accepted) {
        QVERIFY_THROWS_EXCEPTION(DbError, rs.setField(field, written));
        // Returns without Update, so nothing is written in the refused cases.
        return;
    }
    rs.setField(field, written);
    rs.Update();
    // ifnull turns a Null into an empty text, so a Null row reads 'null:'.
    const QString sql =
        QStringLiteral("SELECT typeof(%1) || ':' || ifnull(%1, '') FROM Prueba").arg(field);
    QCOMPARE(db.scalar(sql).toText(), stored);
    rs.open(db, "SELECT * FROM Prueba");
    QCOMPARE(rs[field], read);
}

// What another program may store in a number column is read as the engine holds it when the
// column's type cannot: never as what an out-of-range conversion gives.
void TestDatabase::lecturaDeLoQueOtroGuardo_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("stored");
    QTest::addColumn<Value>("read");
    QTest::newRow("long 1e300") << "IdEst" << Value(1e300) << Value(1e300);
    QTest::newRow("long -1e300") << "IdEst" << Value(-1e300) << Value(-1e300);
    QTest::newRow("long 9.3e18") << "IdEst" << Value(9.3e18) << Value(9.3e18);
    QTest::newRow("long 2.5 rounds") << "IdEst" << Value(2.5) << Value(2);
    QTest::newRow("currency 1e300") << "Monto" << Value(1e300) << Value(1e300);
    QTest::newRow("currency -9.3e18") << "Monto" << Value(-9.3e18) << Value(-9.3e18);
    QTest::newRow("currency 2.0") << "Monto" << Value(2.0) << Value(Currency::fromRaw(2));
    QTest::newRow("currency text") << "Monto" << Value("abc") << Value("abc");
}

void TestDatabase::lecturaDeLoQueOtroGuardo() {
    QFETCH(QString, field);
    QFETCH(Value, stored);
    QFETCH(Value, read);
    Database db;
    db.open(nuevaBase("o.mdb"), kClave);
    // The row is inserted first, so the UPDATE with a bound value bypasses the recordset's own
    // conversion, as another program would.
    db.exec(QStringLiteral("INSERT INTO Prueba (IdEst, Renglon) VALUES (1, 1)"));
    db.exec(QStringLiteral("UPDATE Prueba SET %1 = ?").arg(field), {stored});
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba");
    QCOMPARE(rs[field], read);
}

// An empty text and Null must stay distinct through write, storage, read and bound parameters.
void TestDatabase::nullYTextoVacio() {
    Database db;
    db.open(nuevaBase("j.mdb"), kClave);
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba");
    rs.AddNew();
    rs.setField("Renglon", 1);
    rs.setField("Razon", QString(""));
    rs.setField("Nota", Value());
    rs.Update();
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon = ''").toLong(), 1);
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Nota IS NULL").toLong(), 1);
    rs.open(db, "SELECT * FROM Prueba");
    QCOMPARE(rs["Razon"], Value(QString("")));
    QVERIFY(!rs["Razon"].isNull());
    QVERIFY(rs["Nota"].isNull());
    // The same difference through a bound parameter.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon = ?", {QString("")}).toLong(), 1);
    // IS with a Null parameter matches only Null, and Razon holds an empty text, so no row
    // matches.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon IS ?", {Value()}).toLong(), 0);
}

// Recordsets that must refuse changes: a snapshot, a dynaset over some columns, a DISTINCT one and
// a join. Each refuses AddNew; Edit and Delete are tried only where a current row exists, since
// the join over an empty Registro has none.
void TestDatabase::soloLectura() {
    Database db;
    db.open(nuevaBase("k.mdb"), kClave);
    agrega(db, 1, 1, "A");
    const QStringList sqls = {
        "SELECT * FROM Prueba",            // as a snapshot
        "SELECT IdEst, Razon FROM Prueba", // dynaset, not all columns
        "SELECT DISTINCT * FROM Prueba",   // dynaset, distinct
        "SELECT * FROM Prueba AS P INNER JOIN Registro AS R ON P.IdEst = R.IdEst", // join
    };
    for (int i = 0; i < sqls.size(); ++i) {
        Recordset rs;
        // Only the first is asked for as a snapshot; the others ask for a dynaset and must still
        // come back read-only.
        rs.open(db, sqls[i], {}, i == 0 ? RecordsetKind::Snapshot : RecordsetKind::Dynaset);
        QVERIFY2(!rs.isUpdatable(), qPrintable(sqls[i]));
        QVERIFY_THROWS_EXCEPTION(DbError, rs.AddNew());
        if (!rs.Eof()) {
            QVERIFY_THROWS_EXCEPTION(DbError, rs.Edit());
            QVERIFY_THROWS_EXCEPTION(DbError, rs.Delete());
        }
    }
    // The refusals wrote nothing.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 1);
    // A recordset that was never opened throws even for Eof and RecordCount.
    Recordset closed;
    QVERIFY_THROWS_EXCEPTION(DbError, closed.Eof());
    QVERIFY_THROWS_EXCEPTION(DbError, closed.RecordCount());
}

// A failed open, from an unknown table or a missing parameter, must leave the previous result open
// and readable.
void TestDatabase::aperturaFallidaConservaLoAnterior() {
    Database db;
    db.open(nuevaBase("l.mdb"), kClave);
    agrega(db, 4, 1, "PRIMERA");
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba WHERE IdEst = ?", {4});
    QVERIFY_THROWS_EXCEPTION(DbError, rs.open(db, "SELECT * FROM TablaQueNoExiste"));
    // One placeholder and no values: the bind count does not match.
    QVERIFY_THROWS_EXCEPTION(DbError, rs.open(db, "SELECT * FROM Prueba WHERE IdEst = ?", {}));
    QVERIFY(rs.isOpen());
    QCOMPARE(rs["Razon"].toText(), QStringLiteral("PRIMERA"));
    // One statement at a time: a second one is refused, not run.
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec("DELETE FROM Prueba; DELETE FROM Registro"));
    // Neither DELETE ran, so the row is still there.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 1);
}

// Texts with quotes, percent, underscore, backslash, comment marks and accented letters must
// round-trip through bound parameters and match exactly.
void TestDatabase::parametrosLigados() {
    Database db;
    db.open(nuevaBase("m.mdb"), kClave);
    const QStringList textos = {
        "O'BRIEN Y CIA.", "100% \"NATURAL\" _ X", "'; DROP TABLE Prueba; --",
        "X' OR '1'='1",   "ÑANDÚ \\ PÉREZ",
    };
    for (int i = 0; i < textos.size(); ++i)
        agrega(db, 1, i + 1, textos[i]);
    for (int i = 0; i < textos.size(); ++i) {
        Recordset rs;
        rs.open(db, "SELECT * FROM Prueba WHERE Razon = ?", {textos[i]});
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs["Razon"].toText(), textos[i]);
        QCOMPARE(rs["Renglon"].toLong(), i + 1);
    }
    Recordset rs;
    // 'X' alone matches no row: equality is exact, so the row holding X' OR '1'='1 is not picked.
    rs.open(db, "SELECT * FROM Prueba WHERE Razon = ?", {"X"});
    QCOMPARE(rs.RecordCount(), 0);
    // The DROP TABLE text was stored as data, so both tables remain.
    QCOMPARE(db.tableNames(), QStringList({"Prueba", "Registro"}));
}

// The SQL year function over day counts: Null and non-numbers give Null, day 0 and -1.25 fall in
// 1899, day 2 in 1900, and a fraction of a day added to the last day of a year keeps that year.
void TestDatabase::funcionYear() {
    Database db;
    db.open(nuevaBase("n.mdb"), kClave);
    QVERIFY(db.scalar("SELECT year(?)", {Value()}).isNull());
    QVERIFY(db.scalar("SELECT year('NADA')").isNull());
    QCOMPARE(db.scalar("SELECT year(0)").toLong(), 1899);
    QCOMPARE(db.scalar("SELECT year(2)").toLong(), 1900);
    QCOMPARE(db.scalar("SELECT year(-1.25)").toLong(), 1899);
    QCOMPARE(db.scalar("SELECT year(?)", {Value::fecha(QDate(2024, 2, 29))}).toLong(), 2024);
    QCOMPARE(
        db.scalar("SELECT year(?)", {Value::fecha(QDate(2023, 12, 31)).toDias() + 0.99}).toLong(),
        2023);
}

// Sums a Currency column with GROUP BY and year() in the filter. Of the four rows, the 2023 date
// and the Null date drop out, so one group remains, IdResiduo 1, with 10.5 + 0.0001 = 10.5001.
void TestDatabase::sumaConTipo() {
    Database db;
    db.open(nuevaBase("o.mdb"), kClave);
    // Each row binds IdEst, Periodo, IdResiduo, Kilos and FechaAlmacen in that order; Periodo is
    // 2024 in all four.
    const Params rows[] = {
        {1, 2024, 1, *Currency::fromText("10.5"), Value::fecha(QDate(2024, 3, 1))},
        {1, 2024, 1, *Currency::fromText("0.0001"), Value::fecha(QDate(2024, 12, 31))},
        {1, 2024, 1, *Currency::fromText("99"), Value::fecha(QDate(2023, 12, 31))}, // other year
        {1, 2024, 2, *Currency::fromText("7"), Value()},                            // no date
    };
    for (const Params& p : rows)
        db.exec("INSERT INTO Registro (IdEst, Periodo, IdResiduo, Kilos, FechaAlmacen) VALUES (?, "
                "?, ?, ?, ?)",
                p);
    Recordset rs;
    // The last argument asks for the TotKilos alias to be read as Currency, since a computed
    // column has no declared type of its own; the key is given in lower case and still matches.
    rs.open(
        db,
        "SELECT IdEst, Periodo, IdResiduo, Sum(Kilos) AS TotKilos FROM Registro WHERE IdEst = ? "
        "AND Periodo = ? AND year(FechaAlmacen) = ? GROUP BY IdEst, Periodo, IdResiduo",
        {1, 2024, 2024}, RecordsetKind::Snapshot, {{"totkilos", ColumnType::Currency}});
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(rs["TotKilos"], Value(*Currency::fromText("10.5001")));
    QCOMPARE(rs["IdResiduo"], Value(1));
    QVERIFY(!rs.isUpdatable());
}

// The ES collation: leading blanks first, digits before letters, accents not moving a letter
// (árbol between ABETO and ARCE), Ñ after N, and upper and lower case treated alike.
void TestDatabase::ordenES() {
    Database db;
    db.open(nuevaBase("p.mdb"), kClave);
    const QStringList ordered = {"  BLANCO", "123", "ABETO", "árbol", "ARCE", "NUBE",
                                 "ñandú",    "Ñu",  "OSO",   "PEÑA",  "pera", "ZORRO"};
    // Reversing and then swapping two entries gives an order that is neither the expected one nor
    // its reverse.
    QStringList shuffled = ordered;
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[2], shuffled[7]);
    for (int i = 0; i < shuffled.size(); ++i)
        agrega(db, 1, i + 1, shuffled[i]);
    Recordset rs;
    rs.open(db, "SELECT * FROM Prueba ORDER BY Razon COLLATE ES");
    QStringList got;
    for (; !rs.Eof(); rs.MoveNext())
        got << rs["Razon"].toText();
    QCOMPARE(got, ordered);
    // Under ES, 'oso' equals the stored OSO.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon = 'oso' COLLATE ES").toLong(), 1);
}

// A Transaction without commit rolls back when its scope ends, one with commit keeps the work, and
// an exception thrown inside leaves the scope uncommitted so nothing stays.
void TestDatabase::transaccion() {
    Database db;
    db.open(nuevaBase("q.mdb"), kClave);
    agrega(db, 1, 1, "QUEDA");
    {
        // The transaction begins on construction, as inTransaction confirms inside the scope.
        Transaction t(db);
        agrega(db, 1, 2, "SE VA");
        Recordset rs;
        rs.open(db, "SELECT * FROM Prueba WHERE Renglon = 1");
        rs.Delete();
        QVERIFY(db.inTransaction());
    } // no commit: rolled back
    QVERIFY(!db.inTransaction());
    QCOMPARE(db.scalar("SELECT group_concat(Razon) FROM Prueba").toText(), QStringLiteral("QUEDA"));
    {
        Transaction t(db);
        agrega(db, 1, 2, "NUEVA");
        t.commit();
    }
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 2);
    // An error inside the scope leaves nothing behind.
    try {
        Transaction t(db);
        agrega(db, 1, 3, "A MEDIAS");
        // Fails on the unknown table and throws out of the scope before commit; the scope's first
        // insert goes with it.
        db.exec("INSERT INTO TablaQueNoExiste VALUES (1)");
        t.commit();
    } catch (const DbError&) {
    }
    // Still 2: the half-done insert was rolled back.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 2);
}

// Writes are gathered before they reach the file and reads come in blocks: a transaction large
// enough to spill pages into the file before its end must still roll back to exactly what was
// there, and commit to exactly what was written, over two files at once.
void TestDatabase::escriturasAgrupadasDeshacenYGraban_data() {
    // graba chooses commit or rollback; derrama shrinks the page cache so changes reach the files
    // before the transaction ends.
    QTest::addColumn<bool>("graba");
    QTest::addColumn<bool>("derrama");
    QTest::newRow("rolled back") << false << false;
    QTest::newRow("committed") << true << false;
    QTest::newRow("rolled back, pages spilled") << false << true;
    QTest::newRow("committed, pages spilled") << true << true;
}

// Fills two files with 3000 rows each, attaches one to the other and changes both in one
// transaction. After closing and reopening, both files must be intact, carry no journal, and hold
// either exactly their old content or exactly the new.
void TestDatabase::escriturasAgrupadasDeshacenYGraban() {
    QFETCH(bool, graba);
    QFETCH(bool, derrama);
    const QString pathA = nuevaBase("ga.mdb");
    const QString pathB = nuevaBase("gb.mdb");
    for (const QString& path : {pathA, pathB}) {
        Database db;
        db.open(path, kClave);
        Transaction t(db);
        // Razon repeated three times makes the rows long enough that 3000 of them take many pages.
        for (int i = 1; i <= 3000; ++i)
            agrega(db, i % 7, i, QStringLiteral("RENGLON %1 ").arg(i).repeated(3));
        t.commit();
    }
    // Serialises a table in Renglon order into one text, so whole contents compare as strings.
    const auto contenido = [](Database& db, const QString& tabla) {
        return db
            .scalar(QStringLiteral("SELECT group_concat(Renglon || ':' || Razon, '|') FROM "
                                   "(SELECT Renglon, Razon FROM %1 ORDER BY Renglon)")
                        .arg(tabla))
            .toText();
    };
    Database db;
    db.open(pathA, kClave);
    db.attach(pathB, "gb", kClave);
    const QString antesA = contenido(db, "Prueba");
    const QString antesB = contenido(db, "gb.Prueba");
    // A small page cache makes the engine write changed pages into the files mid-transaction.
    if (derrama) {
        db.exec("PRAGMA cache_size = 10");
        db.exec("PRAGMA gb.cache_size = 10");
    }
    // Write counters before the transaction; the differences below measure only its writes.
    const auto cuentas = quorvel::db::detail::writeCounts();
    {
        Transaction t(db);
        db.exec("UPDATE Prueba SET Razon = 'CAMBIADA ' || Renglon");
        // IdEst is i % 7, so keeping only 3 leaves i = 3, 10, ..., 2999 out of 1..3000: 429 rows.
        db.exec("DELETE FROM gb.Prueba WHERE IdEst <> 3");
        if (graba)
            t.commit();
    }
    const auto despues = quorvel::db::detail::writeCounts();
    // The transaction must have asked for more than 100 writes for the ratio below to mean
    // anything.
    QVERIFY(despues.given - cuentas.given > 100);
    // With the cache left large, writes are grouped: fewer than a quarter of the writes asked for
    // may become system writes. With a small cache pages spill, so the ratio is not checked.
    if (!derrama)
        QVERIFY2((despues.made - cuentas.made) * 4 < despues.given - cuentas.given,
                 qPrintable(QStringLiteral("%1 system writes for %2")
                                .arg(despues.made - cuentas.made)
                                .arg(despues.given - cuentas.given)));
    // Detaching and closing before reopening makes the checks read the files, not this
    // connection's state.
    db.detach("gb");
    db.close();

    Database a;
    a.open(pathA, kClave);
    a.checkIntegrity();
    Database b;
    b.open(pathB, kClave);
    b.checkIntegrity();
    QVERIFY(!QFile::exists(pathA + "-journal") && !QFile::exists(pathB + "-journal"));
    if (!graba) {
        QCOMPARE(contenido(a, "Prueba"), antesA);
        QCOMPARE(contenido(b, "Prueba"), antesB);
    } else {
        QCOMPARE(
            a.scalar("SELECT count(*) FROM Prueba WHERE Razon = 'CAMBIADA ' || Renglon").toLong(),
            3000);
        QCOMPARE(b.scalar("SELECT count(*) FROM Prueba").toLong(),
                 b.scalar("SELECT count(*) FROM Prueba WHERE IdEst = 3").toLong());
        // The 429 rows whose IdEst is 3.
        QCOMPARE(b.scalar("SELECT count(*) FROM Prueba").toLong(), 429);
    }
}

// What one connection read ahead never hides what another connection or another program wrote
// afterwards.
void TestDatabase::lecturaAnticipadaVeLoQueOtrosGraban() {
    // Rows one connection has read, and may hold read ahead, must be read again once another
    // connection or the sqlcipher tool changes the file.
    const QString path = nuevaBase("la.mdb");
    Database a;
    a.open(path, kClave);
    {
        Transaction t(a);
        for (int i = 1; i <= 2000; ++i)
            agrega(a, 1, i, QStringLiteral("ORIGINAL %1").arg(i));
        t.commit();
    }
    Database b;
    b.open(path, kClave);
    const auto razon = [](Database& db, int renglon) {
        return db.scalar("SELECT Razon FROM Prueba WHERE Renglon = ?", {renglon}).toText();
    };
    // Reading row 1500 and counting all rows makes connection a read through the whole file first.
    QCOMPARE(razon(a, 1500), QStringLiteral("ORIGINAL 1500"));
    QCOMPARE(a.scalar("SELECT count(*) FROM Prueba").toLong(), 2000);
    // A statement outside a transaction commits at once; rows 1, 1500 and 2000 change while 1999
    // does not, which makes 1999 the control.
    b.exec("UPDATE Prueba SET Razon = 'OTRA CONEXION' WHERE Renglon IN (1, 1500, 2000)");
    QCOMPARE(razon(a, 1500), QStringLiteral("OTRA CONEXION"));
    QCOMPARE(razon(a, 2000), QStringLiteral("OTRA CONEXION"));
    QCOMPARE(razon(a, 1999), QStringLiteral("ORIGINAL 1999"));

    const QString tool = QStandardPaths::findExecutable("sqlcipher");
    if (tool.isEmpty())
        QSKIP("the sqlcipher command-line tool is not installed");
    // Runs after the in-process checks, so those still run where the tool is missing.
    QProcess p;
    p.start(tool, {path});
    p.write("PRAGMA key = '" + kClave.toUtf8() +
            "';\nUPDATE Prueba SET Razon = 'OTRO PROGRAMA' WHERE Renglon = 1999;\n");
    p.closeWriteChannel();
    // Waits up to 30 seconds; the change is read only after the tool has exited.
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(razon(a, 1999), QStringLiteral("OTRO PROGRAMA"));
    QCOMPARE(razon(b, 1999), QStringLiteral("OTRO PROGRAMA"));
    a.checkIntegrity();
}

// A program that dies in the middle of a transaction, after changed pages already reached the
// file, leaves a journal from which the next open restores the file exactly.
void TestDatabase::caidaAMitadDeTransaccionSeDeshace() {
    // Simulates a crash: a forked child begins a transaction, pushes changes into the file through
    // a 10-page cache and exits without commit or close. The parent expects the journal left
    // behind, and the next open to restore all 3000 rows with their original text.
    const QString path = nuevaBase("cd.mdb");
    {
        Database db;
        db.open(path, kClave);
        Transaction t(db);
        for (int i = 1; i <= 3000; ++i)
            agrega(db, 1, i, QStringLiteral("ANTES %1").arg(i));
        t.commit();
    }
    const pid_t hijo = fork();
    QVERIFY(hijo >= 0);
    if (hijo == 0) {
        try {
            Database db;
            db.open(path, kClave);
            db.exec("PRAGMA cache_size = 10");
            db.exec("BEGIN");
            db.exec("UPDATE Prueba SET Razon = 'PERDIDA'");
            db.exec("DELETE FROM Prueba WHERE Renglon > 100");
            _exit(0); // no commit, no close: as if the program died here
        } catch (...) {
            // Any failure in the child exits with status 2, which the parent's check below
            // rejects.
            _exit(2);
        }
    }
    int estado = 0;
    // Status 0 shows the child reached its _exit(0) rather than the error path.
    QCOMPARE(waitpid(hijo, &estado, 0), hijo);
    QVERIFY(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    // The journal must still be there, since nothing rolled it back before the open below.
    QVERIFY(QFile::exists(path + "-journal"));
    Database db;
    db.open(path, kClave);
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 3000);
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba WHERE Razon = 'ANTES ' || Renglon").toLong(),
             3000);
    db.checkIntegrity();
}

// Nested scopes: an inner scope rolls back alone when not committed, and its commit holds only if
// the outer scope commits too.
void TestDatabase::transaccionAnidada() {
    Database db;
    db.open(nuevaBase("r.mdb"), kClave);
    {
        Transaction outer(db);
        agrega(db, 1, 1, "EXTERIOR");
        {
            Transaction inner(db);
            agrega(db, 1, 2, "INTERIOR");
        } // inner rolled back alone
        {
            Transaction inner(db);
            agrega(db, 1, 3, "INTERIOR 2");
            inner.commit();
        }
        QVERIFY(db.inTransaction());
        outer.commit();
    }
    // Row 2 came from the inner scope that was not committed.
    QCOMPARE(db.scalar("SELECT group_concat(Renglon) FROM Prueba").toText(), QStringLiteral("1,3"));
    {
        Transaction outer(db);
        Transaction inner(db);
        agrega(db, 1, 4, "NO");
        inner.commit();
    } // the outer scope undoes the committed inner one too
    // Still 2: the outer scope, not committed, undid row 4 along with the inner commit.
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 2);
}

// Two files with different passwords joined by attach: a transaction over both rolls back in both,
// attach is refused inside a transaction, a commit empties both, and the attached file stays
// encrypted.
void TestDatabase::adjuntaYTransaccionSobreDosArchivos() {
    const QString a = nuevaBase("fa.mdb");
    const QString b = nuevaBase("fb.mdb", "otra clave");
    Database db;
    db.open(a, kClave);
    {
        // The row in b is written through its own connection, closed before the attach.
        Database other;
        other.open(b, "otra clave");
        agrega(other, 5, 1, "EN B");
    }
    // Inserted in a before b is attached.
    agrega(db, 5, 1, "EN A");
    db.attach(b, "fb", "otra clave");
    QCOMPARE(db.tableNames("fb"), QStringList({"Prueba", "Registro"}));
    {
        Transaction t(db);
        db.exec("DELETE FROM Prueba WHERE IdEst = ?", {5});
        Recordset rs;
        rs.open(db, "SELECT * FROM fb.Prueba WHERE IdEst = ?", {5});
        QVERIFY(rs.isUpdatable());
        // Deletes b's rows through a recordset on the attached schema.
        while (!rs.Eof()) {
            rs.Delete();
            rs.MoveNext();
        }
        // Inside the transaction the deletion is already visible.
        QCOMPARE(db.scalar("SELECT count(*) FROM fb.Prueba").toLong(), 0);
    } // rolled back in both files
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 1);
    QCOMPARE(db.scalar("SELECT count(*) FROM fb.Prueba").toLong(), 1);
    {
        Transaction t(db);
        QVERIFY_THROWS_EXCEPTION(DbError, db.attach(b, "otra", "otra clave")); // not inside one
        db.exec("DELETE FROM Prueba");
        db.exec("DELETE FROM fb.Prueba");
        t.commit();
    }
    db.detach("fb");
    QCOMPARE(db.scalar("SELECT count(*) FROM Prueba").toLong(), 0);
    Database other;
    other.open(b, "otra clave");
    QCOMPARE(other.scalar("SELECT count(*) FROM Prueba").toLong(), 0);
    // The attached file was written without losing its encryption.
    QVERIFY(!fileBytes(b).startsWith("SQLite format 3"));
}

// A refused attach must name the file, change nothing, register no schema, not create a missing
// file, and reject an alias that is not a plain name.
void TestDatabase::adjuntaRechazada() {
    Database db;
    db.open(nuevaBase("s.mdb"), kClave);
    const QString b = nuevaBase("t.mdb", "otra clave");
    const QByteArray before = fileBytes(b);
    try {
        db.attach(b, "fb", "mala");
        QFAIL("attached with a wrong password");
    } catch (const DbError& e) {
        QVERIFY(e.message().contains(QDir::toNativeSeparators(b)));
    }
    QCOMPARE(fileBytes(b), before);
    // The alias fb was not kept after the failure.
    QVERIFY_THROWS_EXCEPTION(DbError, db.scalar("SELECT count(*) FROM fb.Prueba"));
    const QString missing = ruta("falta.mdb");
    QVERIFY_THROWS_EXCEPTION(DbError, db.attach(missing, "fc", kClave));
    QVERIFY(!QFile::exists(missing));
    // The alias carries a second statement; it is refused and Prueba survives.
    QVERIFY_THROWS_EXCEPTION(DbError, db.attach(b, "fb; DROP TABLE Prueba", "otra clave"));
    QVERIFY(db.hasTable("Prueba"));
}

// The three actions that must wait for a lock: opening, writing and attaching.
void TestDatabase::esperaArchivoBloqueado_data() {
    QTest::addColumn<QString>("accion");
    QTest::newRow("abrir") << "abrir";
    QTest::newRow("grabar") << "grabar";
    QTest::newRow("adjuntar") << "adjuntar";
}

// Another connection holds the file locked for a moment: the action waits and then succeeds.
void TestDatabase::esperaArchivoBloqueado() {
    QFETCH(QString, accion);
    const QString a = nuevaBase("ba.mdb");
    const QString b = nuevaBase("bb.mdb");
    Database db;
    // For opening, db stays closed until the action itself; the other cases open a first.
    if (accion != "abrir")
        db.open(a, kClave);
    Database otro;
    // The lock falls on b when the action attaches b, otherwise on a.
    otro.open(accion == "adjuntar" ? b : a, kClave);
    otro.exec("BEGIN EXCLUSIVE");
    // Releases the lock after 300 ms from another thread, while the main thread is blocked in the
    // action.
    std::thread libera([&otro] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otro.exec("COMMIT");
    });
    try {
        if (accion == "abrir")
            db.open(a, kClave);
        else if (accion == "grabar")
            agrega(db, 1, 1, "TRAS ESPERAR");
        else
            db.attach(b, "fb", kClave);
    } catch (const DbError& e) {
        // The thread is joined before QFAIL returns from the function; destroying a joinable
        // std::thread would end the program.
        libera.join();
        QFAIL(qPrintable(e.message()));
    }
    libera.join();
    // The connection is open in every case, including after the attach.
    QVERIFY(db.isOpen());
}

// Each row gives the action and the expected message, with %1 for the native path of the locked
// file.
void TestDatabase::archivoBloqueadoFalla_data() {
    QTest::addColumn<QString>("accion");
    QTest::addColumn<QString>("mensaje"); // %1: the locked file
    QTest::newRow("abrir") << "abrir"
                           << "No se puede leer la base de datos %1: el archivo está en uso por "
                              "otro programa";
    QTest::newRow("borrar en un archivo adjunto")
        << "borrar"
        << "No se puede borrar en la base de datos %1: el archivo está en uso por otro programa";
    QTest::newRow("confirmar con un lector del adjunto en otro proceso")
        << "confirmar"
        << "No se puede grabar en la base de datos %1: el archivo está en uso por otro programa";
}

// The lock is never released: the action fails after waiting, naming the locked file (the
// attached one, not the connection's own, also when the failing statement names neither).
void TestDatabase::archivoBloqueadoFalla() {
    QFETCH(QString, accion);
    QFETCH(QString, mensaje);
    const QString a = nuevaBase("fa.mdb");
    const QString b = nuevaBase("fb.mdb");
    // Opening fails on a itself; the other two actions must name the attached b.
    const QString bloqueado = accion == "abrir" ? a : b;
    // Declared first so it is destroyed last: the child reader keeps b locked until the test's
    // connections are gone.
    std::optional<LectorEnOtroProceso> lector;
    Database otro;
    // For committing, the lock is a read transaction in another process rather than an exclusive
    // one, and it must still stop the commit that writes b.
    if (accion == "confirmar") {
        lector.emplace(b);
        QVERIFY(lector->listo());
    }
    Database db;
    // The attach happens before any lock is taken, so only the action is blocked.
    if (accion != "abrir") {
        db.open(a, kClave);
        db.attach(b, "fb", kClave);
    }
    // The other two cases lock with an exclusive transaction that is never committed.
    if (!lector) {
        otro.open(bloqueado, kClave);
        otro.exec("BEGIN EXCLUSIVE");
    }
    // Timed so the test can tell a wait before failing from an immediate failure.
    QElapsedTimer reloj;
    reloj.start();
    try {
        if (accion == "abrir") {
            db.open(a, kClave);
        } else if (accion == "borrar") {
            db.exec("DELETE FROM fb.Prueba WHERE IdEst = ?", {1});
        } else {
            Transaction t(db);
            agrega(db, 1, 1, "PROPIO");
            db.exec("INSERT INTO fb.Prueba (IdEst, Renglon, Razon) VALUES (1, 1, 'ADJUNTO')");
            t.commit();
        }
        QFAIL("the locked file was used");
    } catch (const DbError& e) {
        QCOMPARE(e.message(), mensaje.arg(QDir::toNativeSeparators(bloqueado)));
        QCOMPARE(e.path(), bloqueado);
    }
    // At least 2000 ms must pass before the error comes.
    QVERIFY2(reloj.elapsed() >= 2000, "it did not wait for the lock");
}

// The builder must create every missing database, leave a file already there untouched, leave no
// temporary files, and on a second run create nothing, even with another password.
void TestDatabase::creaBasesNoReemplaza() {
    const QString folder = dir_->path();
    // A non-database file in place of FC must survive byte for byte.
    QFile existing(ruta("FC.mdb"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("datos del usuario");
    existing.close();

    const QStringList created = quorvel::data::CreaBases(folder, kClave);
    // FC is missing from the list: only the files this call created are returned.
    QCOMPARE(created, QStringList({"FA.mdb", "FB.mdb", "FD.mdb", "FE.mdb", "FF.mdb"}));
    QCOMPARE(fileBytes(ruta("FC.mdb")), QByteArray("datos del usuario"));
    for (const QString& name : created) {
        Database db;
        db.open(ruta(name), kClave);
        QVERIFY(!fileBytes(ruta(name)).startsWith("SQLite format 3"));
        // No leftover with the .nueva suffix beside any created file.
        QVERIFY(!QFile::exists(ruta(name + ".nueva")));
    }
    const QByteArray fa = fileBytes(ruta("FA.mdb"));
    // Every file now exists, so the second run returns an empty list and FA is unchanged, whatever
    // the password.
    QCOMPARE(quorvel::data::CreaBases(folder, "otra"), QStringList());
    QCOMPARE(fileBytes(ruta("FA.mdb")), fa);
}

// The settings file: defaults with no file, the default file written owner-only and not
// overwritten, a user's value overriding one password while the other keeps its default, a
// trailing slash on the folder, and a symlinked file.
void TestDatabase::ajustes() {
    const QString folder = dir_->path();
    {
        const Ajustes defaults(folder); // no file at all
        QCOMPARE(defaults.claveBases(), QStringLiteral("quorvel"));
        QCOMPARE(defaults.claveIntercambio(), QStringLiteral("velmor"));
    }
    // Returns true here because no settings file existed yet.
    QVERIFY(quorvel::data::EscribeAjustesPorDefecto(folder));
    const QString ini = Ajustes::rutaArchivo(folder);
    // Once the user bits are masked out, only the owner's read and write remain: no group or other
    // access and no execute bit.
    QCOMPARE(QFile::permissions(ini) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(Ajustes(folder).claveBases(), QStringLiteral("quorvel"));

    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Only Database is set, so Exchange falls back to its default.
    f.write("[Passwords]\nDatabase=propia\n");
    f.close();
    QVERIFY(!quorvel::data::EscribeAjustesPorDefecto(folder)); // the user's file stays
    // A trailing slash on the folder still finds the file.
    const Ajustes own(folder + "/");
    QCOMPARE(own.claveBases(), QStringLiteral("propia"));
    QCOMPARE(own.claveIntercambio(), QStringLiteral("velmor"));

    // A link is read as the file it leads to.
    QVERIFY(f.rename(ruta("guardados.ini")));
    // The settings path becomes a link to the renamed file; reading must follow the link and
    // report no failure.
    QVERIFY(QFile::link(f.fileName(), ini));
    QCOMPARE(Ajustes(folder).claveBases(), QStringLiteral("propia"));
    QCOMPARE(Ajustes(folder).falla(), QString());
}

// Rows give the file's bytes, the two passwords expected and the failure message with %1 for the
// file path, or empty for none. Where the file as a whole cannot be trusted both passwords come
// back empty; an empty value blanks only its own password.
void TestDatabase::ajustesClaves_data() {
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("bases");
    QTest::addColumn<QString>("intercambio");
    QTest::addColumn<QString>("falla"); // "%1": the settings file; empty when none
    // Defaults expected when a file leaves a password unset.
    const QString base = QStringLiteral("quorvel");
    const QString inter = QStringLiteral("velmor");
    // Values are taken literally after the first '=': commas, semicolons, backslashes, quotes and
    // further '=' signs all belong to the password.
    QTest::newRow("coma") << QByteArray("[Passwords]\nDatabase=ab,cd\nExchange=ab,cd\n") << "ab,cd"
                          << "ab,cd" << QString();
    QTest::newRow("punto y coma") << QByteArray("[Passwords]\nDatabase=ab;cd\nExchange=;x;\n")
                                  << "ab;cd"
                                  << ";x;" << QString();
    QTest::newRow("barras invertidas")
        << QByteArray("[Passwords]\nDatabase=a\\b\\\\c\\n\nExchange=\\\n") << "a\\b\\\\c\\n"
        << "\\" << QString();
    QTest::newRow("comillas") << QByteArray("[Passwords]\nDatabase=\"ab cd\"\nExchange='x\"y\n")
                              << "\"ab cd\""
                              << "'x\"y" << QString();
    QTest::newRow("igual dentro") << QByteArray("[Passwords]\nDatabase=a=b=\nExchange==\n")
                                  << "a=b="
                                  << "=" << QString();
    // Spaces and tabs around the name and the value are dropped, those inside the value kept; a CR
    // before the LF is part of the line ending.
    QTest::newRow("blancos alrededor")
        << QByteArray("[Passwords]\n  Database = a  b \r\n\tExchange\t=\t x\t \n") << "a  b"
        << "x" << QString();
    // Syntax other readers interpret, such as @Variant or percent escapes, is kept as typed.
    QTest::newRow("sintaxis de otros lectores")
        << QByteArray("[Passwords]\nDatabase=@Variant(x)\nExchange=a%20b#c\n") << "@Variant(x)"
        << "a%20b#c" << QString();
    QTest::newRow("acentos") << QByteArray("[Passwords]\nExchange=contraseña€\n") << base
                             << "contraseña€" << QString();
    QTest::newRow("CR LF y BOM")
        << QByteArray("\xEF\xBB\xBF[Passwords]\r\nDatabase=uno\r\nExchange=dos\r\n") << "uno"
        << "dos" << QString();
    QTest::newRow("sin fin de línea")
        << QByteArray("[Passwords]\nExchange=dos") << base << "dos" << QString();
    // Section names match ignoring case and surrounding blanks; lines outside [Passwords] that
    // name no password are passed over.
    QTest::newRow("otras secciones")
        << QByteArray("[Otros]\nRuta=no\n[ passwords ]\ndatabase=si\n[Mas]\nclaves nuevas\n")
        << "si" << inter << QString();
    // The commented line is skipped, and of two Database lines the first wins.
    QTest::newRow("comentario y repetida")
        << QByteArray("[Passwords]\n; Database=vieja\nDatabase=nueva\nDatabase=otra\n") << "nueva"
        << inter << QString();
    // Section and key names ignore case, and '#' also starts a comment.
    QTest::newRow("mayúsculas") << QByteArray(
                                       "; ajustes\nTítulo suelto\n[PASSWORDS]\nEXCHANGE=x\n# y=z\n")
                                << base << "x" << QString();
    // As editors and pasted texts leave it: Unicode blanks around names and values are layout,
    // inside a value they are part of it; a section line may end in a comment.
    QTest::newRow("dos BOM") << QByteArray(
                                    "\xEF\xBB\xBF\xEF\xBB\xBF[Passwords]\nExchange=Secreto99\n")
                             << base << "Secreto99" << QString();
    QTest::newRow("comentario tras la sección")
        << QByteArray("[Passwords] ; claves\nExchange=Secreto99\n[Otros]\t# nada\nclaves nuevas\n")
        << base << "Secreto99" << QString();
    QTest::newRow("no-break space antes de la clave") << QByteArray("[Passwords]\r\n\xC2\xA0"
                                                                    "Database=otra\r\n")
                                                      << "otra" << inter << QString();
    QTest::newRow("blancos de Unicode")
        << QByteArray("[\xE2\x80\x83Passwords\xC2\xA0]\xE3\x80\x80#\n\xEF\xBB\xBF\xE2\x80\x8B"
                      "Database\xC2\xA0=\xE2\x80\x8B\xC2\xA0uno\xC2\xA0"
                      "dos\xEF\xBB\xBF\n")
        << QStringLiteral("uno\u00A0dos") << inter << QString();
    QTest::newRow("valor de blancos de Unicode")
        << QByteArray("[Passwords]\nExchange=\xC2\xA0\xEF\xBB\xBF\n") << base << QString()
        << QStringLiteral("LA CONTRASEÑA \"Exchange\" DEL ARCHIVO DE AJUSTES %1 ESTÁ VACÍA");

    // A line that names a password, or may, is never passed over for the default: the file and
    // the line are named (not the line's text: it may hold a password).
    const auto linea = [](int numero) {
        // replace fills %2 with the line number and leaves %1 for ajustesClaves to fill with the
        // file path; arg would fill %1 first.
        return QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE UNA LÍNEA QUE NO SE ENTIENDE EN "
                              "[Passwords] (LÍNEA %2): LAS CONTRASEÑAS SE ESCRIBEN "
                              "Database=CONTRASEÑA Y Exchange=CONTRASEÑA")
            .replace(QStringLiteral("%2"), QString::number(numero));
    };
    const auto seccion = [](int numero) {
        return QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE UNA LÍNEA DE SECCIÓN QUE NO SE "
                              "ENTIENDE (LÍNEA %2): UNA SECCIÓN SE ESCRIBE ENTRE CORCHETES, COMO "
                              "[Passwords], Y SOLO PUEDE SEGUIRLE UN COMENTARIO")
            .replace(QStringLiteral("%2"), QString::number(numero));
    };
    // Lines count from 1 with blank and comment lines included: in the next row the bad line
    // follows the header, a blank line and a comment, so it is number 4.
    QTest::newRow("dos puntos") << QByteArray("[Passwords]\nDatabase=a\nExchange : Secreto99\n")
                                << QString() << QString() << linea(3);
    QTest::newRow("dos puntos e igual") << QByteArray("[Passwords]\r\n\r\n; c\r\nExchange:=x\r\n")
                                        << QString() << QString() << linea(4);
    QTest::newRow("nombre de más palabras")
        << QByteArray("[Passwords]\nDatabase Password=x\n") << QString() << QString() << linea(2);
    QTest::newRow("espacio de ancho cero dentro del nombre")
        << QByteArray("[Passwords]\nExch\xE2\x80\x8B"
                      "ange=x\n")
        << QString() << QString() << linea(2);
    QTest::newRow("sin nombre") << QByteArray("[Passwords]\n = x\n") << QString() << QString()
                                << linea(2);
    QTest::newRow("texto suelto") << QByteArray(
                                         "[Passwords]\nDatabase=a\nExchange=b\nclaves nuevas\n")
                                  << QString() << QString() << linea(4);
    // Any other name in [Passwords] may be a password's misspelt or in look-alike letters.
    const auto desconocida = [](int numero) {
        // Built like linea, leaving %1 for the file path.
        return QStringLiteral("EL ARCHIVO DE AJUSTES %1 NOMBRA UNA CLAVE DESCONOCIDA EN LA "
                              "SECCIÓN [Passwords] (LÍNEA %2): SOLO SE ADMITEN Database Y "
                              "Exchange")
            .replace(QStringLiteral("%2"), QString::number(numero));
    };
    QTest::newRow("otra clave y mayúsculas")
        << QByteArray("; ajustes\nTítulo suelto\n[PASSWORDS]\nRecordar=si\nEXCHANGE=x\n# y=z\n")
        << QString() << QString() << desconocida(4);
    QTest::newRow("mal escrita") << QByteArray("[Passwords]\nDatabse=Secreto99\nExchange=x\n")
                                 << QString() << QString() << desconocida(2);
    // toUtf8 writes the look-alike letters into the file as UTF-8 bytes.
    QTest::newRow("a cirílica")
        << QStringLiteral("[Passwords]\nDatabase=a\nD\u0430tabase=x\n").toUtf8() << QString()
        << QString() << desconocida(3);
    QTest::newRow("ancho completo")
        << QStringLiteral("[Passwords]\n\n \uFF24\uFF41\uFF54\uFF41\uFF42\uFF41\uFF53\uFF45 = x\n")
               .toUtf8()
        << QString() << QString() << desconocida(3);
    QTest::newRow("a cirílica en Exchange")
        << QStringLiteral("[Passwords]\r\n; c\r\nExch\u0430nge=x\r\n").toUtf8() << QString()
        << QString() << desconocida(3);
    QTest::newRow("tras las dos claves")
        << QByteArray("[Passwords]\nDatabase=a\nExchange=b\nOther=1\n") << QString() << QString()
        << desconocida(4);
    // An unknown name is refused even with an empty value.
    QTest::newRow("sin valor") << QByteArray("[Otros]\n[Passwords]\nRecordar=\n") << QString()
                               << QString() << desconocida(3);
    QTest::newRow("sección sin cerrar")
        << QByteArray("[Passwords\nExchange=x\n") << QString() << QString() << seccion(1);
    QTest::newRow("sección con texto detrás")
        << QByteArray("[Otros]\nx=1\n[Passwords] claves\nExchange=x\n") << QString() << QString()
        << seccion(3);
    // Outside [Passwords] (before any section, or under a misspelt one) a password would give
    // way to the default; the other lines there are passed over.
    const auto fuera = [](int numero) {
        // A Database or Exchange line outside [Passwords], before any section or under a misspelt
        // one, is refused with its line number.
        return QStringLiteral("EL ARCHIVO DE AJUSTES %1 NOMBRA UNA CONTRASEÑA FUERA DE LA SECCIÓN "
                              "[Passwords] (LÍNEA %2): LAS CONTRASEÑAS VAN DEBAJO DE LA LÍNEA "
                              "[Passwords]")
            .replace(QStringLiteral("%2"), QString::number(numero));
    };
    QTest::newRow("sin sección") << QByteArray("; claves\nDatabase=suelta\n") << QString()
                                 << QString() << fuera(2);
    QTest::newRow("sección en singular")
        << QByteArray("[Password]\nExchange=Secreto99\n") << QString() << QString() << fuera(2);
    QTest::newRow("sección en castellano")
        << QByteArray("[Contraseñas]\n\nDatabase=propia\nExchange=Secreto99\n") << QString()
        << QString() << fuera(3);
    // A soft hyphen is no blank: it makes another name.
    QTest::newRow("guion blando en la sección") << QByteArray("[Pass\xC2\xAD"
                                                              "words]\nExchange=Secreto99\n")
                                                << QString() << QString() << fuera(2);
    // Once another section starts, a password line below it is outside [Passwords], here the sixth
    // line.
    QTest::newRow("otra sección tras [Passwords]")
        << QByteArray("[Passwords]\nDatabase=a\n[Otros]\nRecordar=si\n; c\nexchange = x\n")
        << QString() << QString() << fuera(6);
    // A name that only contains Database also counts as naming a password when it is outside the
    // section.
    QTest::newRow("nombre de más palabras en otra sección")
        << QByteArray("[Otros]\nRecordar=si\nBackup-Database=x\n[Passwords]\nDatabase=a\n")
        << QString() << QString() << fuera(3);
    // Unknown names under a misspelt section are passed over; the real section below still gives
    // Exchange.
    QTest::newRow("otra clave en una sección mal escrita")
        << QByteArray("[Password]\nRecordar=si\n[Passwords]\nExchange=Secreto99\n") << base
        << "Secreto99" << QString();
    // The file's place stays "%1".
    const auto vacia = [](const char* clave) {
        // Fills %1 with the key's name and %2 with a literal %1, so the result keeps a %1 for the
        // file path: vacia("Exchange") gives LA CONTRASEÑA "Exchange" DEL ARCHIVO DE AJUSTES %1
        // ESTÁ VACÍA.
        return QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 ESTÁ VACÍA")
            .arg(QLatin1String(clave), QStringLiteral("%1"));
    };
    // An empty value blanks that password and fails; the other password keeps its value or its
    // default.
    QTest::newRow("vacía") << QByteArray("[Passwords]\nDatabase=d\nExchange=\n") << "d" << QString()
                           << vacia("Exchange");
    QTest::newRow("vacía con CR") << QByteArray("[Passwords]\r\nDatabase=\r\n") << QString()
                                  << inter << vacia("Database");
    QTest::newRow("en blanco") << QByteArray("[Passwords]\nDatabase= \t \n") << QString() << inter
                               << vacia("Database");
    // A file of exactly kTamanoMaximo bytes: the header, then kTamanoMaximo - size - 1 letters and
    // a newline, all on a comment line opened by the trailing ';'.
    QByteArray justo = "[Passwords]\nExchange=justo\n;";
    justo += QByteArray(Ajustes::kTamanoMaximo - justo.size() - 1, 'x') + '\n';
    QTest::newRow("del tamaño máximo") << justo << base << "justo" << QString();

    // Bytes that would not read back as the passwords typed in them give no password at all.
    const QString noUtf8 = QStringLiteral("EL ARCHIVO DE AJUSTES %1 NO ESTÁ ESCRITO EN UTF-8: DEBE "
                                          "GUARDARSE CON ESA CODIFICACIÓN");
    const QString soloCr =
        QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE LÍNEAS TERMINADAS SOLO EN "
                       "CR: DEBE GUARDARSE EN UTF-8 CON FINES DE LÍNEA LF O CR LF");
    const QString texto = QStringLiteral("[Passwords]\nDatabase=contraseña\n");
    const QString ascii = QStringLiteral("[Passwords]\r\nDatabase=clave\r\n");
    // Encodes `cual`, or the default text, in the given encoding with or without a byte order
    // mark; it serves the UTF-32 rows too.
    const auto utf16 = [&](QStringConverter::Encoding codificacion, bool bom,
                           const QString& cual = QString()) {
        QStringEncoder a(codificacion,
                         bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
        return QByteArray(a.encode(cual.isEmpty() ? texto : cual));
    };
    // Latin-1 writes the ñ as a single byte that is not valid UTF-8.
    QTest::newRow("Latin-1") << texto.toLatin1() << QString() << QString() << noUtf8;
    QTest::newRow("Windows-1252") << QByteArray("[Passwords]\nExchange=\x80uro\n") << QString()
                                  << QString() << noUtf8;
    QTest::newRow("UTF-16 con BOM")
        << utf16(QStringConverter::Utf16LE, true) << QString() << QString() << noUtf8;
    QTest::newRow("UTF-16 sin BOM")
        << utf16(QStringConverter::Utf16BE, false) << QString() << QString() << noUtf8;
    QTest::newRow("UTF-16LE sin BOM")
        << utf16(QStringConverter::Utf16LE, false) << QString() << QString() << noUtf8;
    QTest::newRow("UTF-32 con BOM")
        << utf16(QStringConverter::Utf32LE, true) << QString() << QString() << noUtf8;
    // Invalid UTF-8 in this and the next two rows: an overlong form, an encoded surrogate, and a
    // sequence cut off at the end of the file.
    QTest::newRow("UTF-8 alargado")
        << QByteArray("[Passwords]\nDatabase=a\xC0\xAF\n") << QString() << QString() << noUtf8;
    QTest::newRow("UTF-8 de un suplente")
        << QByteArray("[Passwords]\nDatabase=a\xED\xA0\x80\n") << QString() << QString() << noUtf8;
    QTest::newRow("UTF-8 cortado al final")
        << QByteArray("[Passwords]\nDatabase=a\xC3") << QString() << QString() << noUtf8;
    // A NUL typed into a UTF-8 file is named as what it is; in a file of another encoding, the
    // encoding is.
    const QString nulo =
        QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE UN CARÁCTER NULO (CÓDIGO 0): "
                       "LAS CONTRASEÑAS NO ADMITEN CARACTERES DE CONTROL");
    // The explicit length keeps the zero byte and what follows it; the char* constructor alone
    // would stop at the zero.
    QTest::newRow("cero en una clave")
        << QByteArray("[Passwords]\nDatabase=a\0b\n", 25) << QString() << QString() << nulo;
    QTest::newRow("cero en la clave de intercambio")
        << QByteArray("[Passwords]\nExchange=ab\0cd\n", 27) << QString() << QString() << nulo;
    // What a save cut short leaves: zeros at the start, at the end, or in place of the whole text.
    QTest::newRow("ceros tras el texto")
        << QByteArray("[Passwords]\nExchange=x\n") + QByteArray(4096, '\0') << QString()
        << QString() << nulo;
    QTest::newRow("solo ceros") << QByteArray(512, '\0') << QString() << QString() << nulo;
    QTest::newRow("cero al principio")
        << QByteArray("\0[Passwords]\nExchange=x\n", 24) << QString() << QString() << nulo;
    QTest::newRow("dos ceros al principio")
        << QByteArray("\0\0[Passwords]\nExchange=xy\n", 26) << QString() << QString() << nulo;
    QTest::newRow("cero en un UTF-8 de largo par")
        << QByteArray("[Passwords]\nDatabase=ab\0c\n", 26) << QString() << QString() << nulo;
    // Text of UTF-16 or UTF-32 without a byte order mark, only of letters that UTF-8 shares.
    QTest::newRow("UTF-16LE sin BOM, en ASCII")
        << utf16(QStringConverter::Utf16LE, false, ascii) << QString() << QString() << noUtf8;
    QTest::newRow("UTF-16BE sin BOM, en ASCII, con ceros al final")
        << utf16(QStringConverter::Utf16BE, false, ascii) + QByteArray(101, '\0') << QString()
        << QString() << noUtf8;
    QTest::newRow("UTF-32LE sin BOM, en ASCII")
        << utf16(QStringConverter::Utf32LE, false, ascii) << QString() << QString() << noUtf8;
    QTest::newRow("UTF-32BE sin BOM, en ASCII")
        << utf16(QStringConverter::Utf32BE, false, ascii) << QString() << QString() << noUtf8;
    QTest::newRow("cero en Latin-1")
        << QByteArray("[Passwords]\nExchange=a\0\xF1\n", 25) << QString() << QString() << noUtf8;
    // Lines ended only by CR, or one bare CR at the end of the file, get their own message.
    QTest::newRow("fines de línea CR")
        << QByteArray("[Passwords]\rDatabase=x\rExchange=y\r") << QString() << QString() << soloCr;
    QTest::newRow("un CR suelto al final")
        << QByteArray("[Passwords]\r\nDatabase=x\r\nExchange=y\r") << QString() << QString()
        << soloCr;
    // The header plus kTamanoMaximo semicolons goes past the limit by the header's length.
    QTest::newRow("demasiado grande")
        << QByteArray("[Passwords]\nDatabase=x\n") + QByteArray(Ajustes::kTamanoMaximo, ';')
        << QString() << QString()
        << QStringLiteral("EL ARCHIVO DE AJUSTES %1 ES DEMASIADO GRANDE: NO PUEDE PASAR DE 64 KB");
}

// A password is what follows the first "=" of its line, as written but for the blanks around it.
// One that reads empty, or a file whose bytes would not read back as the passwords typed in it
// (another encoding, lines ended by a lone CR, far more than a settings file holds), is refused
// naming the settings file, and the password is never handed out.
void TestDatabase::ajustesClaves() {
    QFETCH(QByteArray, archivo);
    QFETCH(QString, bases);
    QFETCH(QString, intercambio);
    QFETCH(QString, falla);
    const QString folder = dir_->path();
    // Writes the row's bytes exactly as given to the settings path before anything reads it.
    QFile f(Ajustes::rutaArchivo(folder));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(archivo);
    f.close();
    const Ajustes ajustes(folder);
    QCOMPARE(ajustes.claveBases(), bases);
    QCOMPARE(ajustes.claveIntercambio(), intercambio);
    // The expected failure gets the file path for %1; rows without a failure expect an empty one.
    QCOMPARE(ajustes.falla(), falla.isEmpty() ? QString() : falla.arg(f.fileName()));
}

// Five ways the settings path can exist yet be unreadable.
void TestDatabase::ajustesIlegibles_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("causa");
    QTest::newRow("tubería") << "fifo"
                             << "ES UNA TUBERÍA, NO UN ARCHIVO";
    QTest::newRow("carpeta") << "carpeta"
                             << "ES UNA CARPETA, NO UN ARCHIVO";
    QTest::newRow("enlace roto") << "roto"
                                 << "ES UN ENLACE QUE NO LLEVA A NINGÚN ARCHIVO";
    QTest::newRow("enlace en bucle")
        << "bucle"
        << "ES UN ENLACE QUE VUELVE SOBRE SÍ MISMO (UN BUCLE DE ENLACES)";
    QTest::newRow("sin permiso") << "permiso"
                                 << "NO HAY PERMISO PARA LEERLO";
}

// A settings file that is there but cannot be read gives no password (and no default), and
// reading it never waits on a named pipe. A link counts as what it leads to: one that leads
// nowhere is not an absent file. The message says why, as the user can mend it.
void TestDatabase::ajustesIlegibles() {
    QFETCH(QString, caso);
    QFETCH(QString, causa);
    const QString folder = dir_->path();
    const QString ini = Ajustes::rutaArchivo(folder);
    // A named pipe in place of the file, readable and writable by its owner.
    if (caso == u"fifo")
        QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
    else if (caso == u"carpeta")
        QVERIFY(QDir(folder).mkdir(QFileInfo(ini).fileName()));
    else if (caso == u"roto")
        QVERIFY(QFile::link(ruta("no-existe.ini"), ini));
    else if (caso == u"bucle")
        QVERIFY(QFile::link(ini, ini));
    else
        QVERIFY(quorvel::data::EscribeAjustesPorDefecto(folder)); // readable by its owner only
    // Root reads any file: the case runs as another user, who may pass through the folder.
    const bool usuario = caso == u"permiso" && ::geteuid() == 0;
    // The folder gets traverse rights for others, so the other user reaches the file but cannot
    // read it, the file being owner-only.
    if (usuario) {
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0711) == 0);
        // Switches the effective user; without the right to do so the row is skipped.
        if (::seteuid(65534) != 0)
            QSKIP("running as root without the right to change user");
    }
    // Built while running as the other user, the only step that must meet the refusal.
    const Ajustes ajustes(folder);
    // Back to root at once, before any comparison can fail and leave the process running as the
    // other user.
    if (usuario && ::seteuid(0) != 0)
        qFatal("cannot return to root");
    // The message joins the path and the row's cause; both passwords come back empty, with no
    // fallback to the defaults.
    QCOMPARE(ajustes.falla(),
             QStringLiteral("NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1: %2").arg(ini, causa));
    QCOMPARE(ajustes.claveBases(), QString());
    QCOMPARE(ajustes.claveIntercambio(), QString());
}

// The shared test folders: valid, with the expected password, each program database openable and
// writable, and a second instance in its own folder without the first one's changes.
void TestDatabase::basesPrueba() {
    quorvel::test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    QCOMPARE(bases.clave(), QStringLiteral("quorvel"));
    for (const QString& name : quorvel::data::nombresBases()) {
        Database db;
        db.open(bases.ruta(name), bases.clave());
        // Marks each database so the second folder can be shown not to share it.
        db.exec("CREATE TABLE Marca (x LONG)");
    }
    // A second folder starts fresh.
    quorvel::test::BasesPrueba other;
    QVERIFY(other.carpeta() != bases.carpeta());
    Database db;
    db.open(other.ruta("FA.mdb"), other.clave());
    QVERIFY(!db.hasTable("Marca"));
}

void TestDatabase::tiposDeLasBasesDelPrograma() {
    // Every column of the shipped schema must use a type the layer knows how to read and write;
    // a type outside the vocabulary would be read by whatever the engine happened to store.
    quorvel::test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    for (const QString& name : quorvel::data::nombresBases()) {
        Database db;
        db.open(bases.ruta(name), bases.clave());
        for (const QString& table : db.tableNames()) {
            for (const Column& c : db.columns(table)) {
                // Names file, table, column and declared type in the failure message, so a failing
                // column is found at once.
                const QString where = name + ": " + table + "." + c.name + " " + c.declaredType;
                QVERIFY2(c.type != ColumnType::Unknown, qPrintable(where));
                // A Text column must declare a size, the length that writes are checked against.
                QVERIFY2(c.type != ColumnType::Text || c.size > 0, qPrintable(where));
            }
        }
    }
}

// Qt Test entry point without a GUI application; the moc include below is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
