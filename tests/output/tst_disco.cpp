// Exchange disks: the writer and its screen, the reader and its merge, and the
// files read back by independent readers of the format.
#include "Llenado.h"

#include "tests/app/EntornoApp.h"

#include "app/Module1.h"
#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF1.h"
#include "output/FGeneraDisco.h"
#include "output/FLecturaDisco.h"
#include "output/FusionDisco.h"
#include "output/GrabaDisco.h"
#include "output/Intercambio.h"
#include "platform/db/Ajustes.h"
#include "platform/jet/Jet3Format.h"
#include "platform/jet/Jet3Reader.h"
#include "platform/jet/Jet3Writer.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tallix/TalEdit.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPair>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <functional>
#include <limits>
#include <type_traits>
#include <variant>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvel;

namespace {

// The company's CUIT that every test gives the current establishment. Empresas rows and the
// reader's list of local establishments are picked by it, and the merges are given it.
const QString kCuit = QStringLiteral("20-12345678/6");

// Runs an outside program and returns what it wrote to standard output; standard error is not
// read. A run that passes 60 seconds is killed and gives no output, with -1 in *codigo.
QByteArray Ejecuta(const QString& programa, const QStringList& argumentos, int* codigo) {
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000)) {
        // Killing does not reap the process; the wait that follows collects it, so no child is
        // left running after a timeout.
        p.kill();
        p.waitForFinished();
        *codigo = -1;
        return {};
    }
    *codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

// SHA-256 of a file's whole content, used to show that a disk file or a local database is
// unchanged byte for byte. A file that cannot be opened gives an empty array, so two unreadable
// files compare equal.
QByteArray Huella(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Names of the plain files in a folder, hidden ones included, sorted by name. A hidden file left
// by the writer therefore shows in every comparison of folder contents; subfolders are not listed.
QStringList Archivos(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// What mdb-reader shows for a local value written to an exchange file.
QJsonValue ComoMdbReader(const db::Value& v, db::ColumnType tipo) {
    // A Null yes/no value shows as false, because the format has no empty yes/no value; any other
    // Null shows as JSON null.
    if (v.isNull())
        return tipo == db::ColumnType::Boolean ? QJsonValue(false) : QJsonValue::Null;
    switch (tipo) {
    case db::ColumnType::Boolean:
        return v.toBool();
    case db::ColumnType::Currency: {
        // An amount is a count of ten-thousandths, printed with its sign apart and exactly four
        // decimals. Raw -15000 gives a = 15000, 15000 / 10000 = 1 and 15000 % 10000 = 0 padded to
        // 0000, so "-1.5000".
        const qint64 raw = v.toCurrency().raw();
        const quint64 a = raw < 0 ? quint64(-raw) : quint64(raw);
        return QStringLiteral("%1%2.%3")
            .arg(raw < 0 ? QStringLiteral("-") : QString())
            .arg(a / 10000)
            .arg(a % 10000, 4, 10, QLatin1Char('0'));
    }
    // A date is a day count; day 25569 maps to the Unix epoch. The days past it are turned into
    // milliseconds, rounded to the nearest, and printed as a UTC time in ISO form with
    // milliseconds.
    case db::ColumnType::DateTime:
        return QDateTime::fromMSecsSinceEpoch(std::llround((v.toDias() - 25569) * 86400000.0),
                                              Qt::UTC)
            .toString(Qt::ISODateWithMs);
    case db::ColumnType::Text:
    case db::ColumnType::Memo:
        return v.toText();
    case db::ColumnType::Single:
    case db::ColumnType::Double:
        return v.toDouble();
    // Every other column type holds a whole number, and JSON numbers are doubles, so the value is
    // compared as a double.
    default:
        return double(v.toLong());
    }
}

// A value of an exchange file from a test's table: Null for none.
jet::Value ComoJet(const QVariant& v) {
    // The QVariant's type picks the jet::Value alternative of the same width: a short gives an
    // int16_t, a float a float. Test data choose the file's column type this way. Every qlonglong
    // is taken as an amount; any other type, including an invalid QVariant, gives a default
    // jet::Value.
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::UChar:
        return std::uint8_t(v.value<uchar>());
    case QMetaType::Short:
        return std::int16_t(v.value<short>());
    case QMetaType::Int:
        return std::int32_t(v.toInt());
    case QMetaType::Float:
        return v.toFloat();
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString:
        return v.toString();
    case QMetaType::LongLong: // an amount, in ten-thousandths
        return jet::Currency{v.toLongLong()};
    default:
        return {};
    }
}

// A value of an exchange file with its kind, every digit of a number shown.
QString DescribeJet(const jet::Value& v) {
    // The text begins with the alternative's index in jet::Value, so one number held as two types
    // (a float and a double, or a bool and a whole number) still gives two different texts.
    return std::visit(
        [&](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            QString texto;
            if constexpr (std::is_same_v<T, QString>)
                texto = x;
            else if constexpr (std::is_arithmetic_v<T>)
                texto = QString::number(double(x), 'g', 17);
            else if constexpr (std::is_same_v<T, jet::Currency>)
                texto = QString::number(x.tenThousandths);
            else if constexpr (std::is_same_v<T, jet::DateTime>)
                texto = QString::number(x.days, 'g', 17);
            return QStringLiteral("%1:%2").arg(v.index()).arg(texto);
        },
        v);
}

// Makes the entry of the reader's file list with exactly this name current. A name not in the list
// records a failure.
void Selecciona(FLecturaDisco& p, const QString& nombre) {
    const auto items = p.File1->findItems(nombre, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(nombre));
    p.File1->setCurrentItem(items.first());
}

} // namespace

// Every test function works on one application environment and on a temporary folder made for it.
// init gives both fresh before each function, and cleanup drops them after it.
class TstDisco : public QObject {
    Q_OBJECT

    test::EntornoApp entorno;
    // The folder the disks are written to and read back from. It is held in a unique_ptr so
    // cleanup can delete it and init can make a new empty one.
    std::unique_ptr<QTemporaryDir> carpeta;

    // The current establishment of the disk screen.
    void Actual(int id) {
        // Sets the establishment that the writer screen takes as current. Its company name and
        // plant hold apostrophes, double quotes and non-ASCII letters, so every disk carries text
        // that must be quoted and encoded.
        Module1& m = M();
        m.IdEstActual = id;
        m.CuitActual = kCuit;
        m.RazonSocialActual = QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"");
        m.PlantaActual = QStringLiteral("PLANTA ÑANDÚ");
    }

    // Writes the ticked forms of the current establishment from the disk screen.
    QString Graba(const QStringList& formularios, const QString& destino) {
        // A new writer screen on each call. After Carga fills its list, each entry is ticked when
        // its first column is among the codes and unticked otherwise; then the folder is set and
        // the write button pressed. The result is the status label's text: FIN DE LA GRABACIÓN, an
        // empty text when the writing was refused, or "no carga" when the screen did not load.
        FGeneraDisco g;
        if (!g.Carga())
            return QStringLiteral("no carga");
        for (int i = 0; i < g.LV1->cuenta(); ++i)
            g.LV1->setMarcado(g.LV1->item(i), formularios.contains(g.LV1->item(i)->text(0)));
        g.CF1->setValor(destino);
        g.Command1_Click(0);
        return g.Label3->text();
    }

    // The form files of `id` in the folder, as the reader's list ticks them.
    std::vector<ArchivoPorFusionar> PorFusionar(const QStringList& codigos, int id) {
        // Builds the merge input as the reader's list would tick it: each code paired with the
        // full path of its form file for `id` in the test folder, in the order given.
        std::vector<ArchivoPorFusionar> archivos;
        for (const QString& c : codigos)
            archivos.push_back({carpeta->filePath(ArchivoFormulario(c, id)), c});
        return archivos;
    }

    // The reader with the identity file of `id` shown.
    void Muestra(FLecturaDisco& p, int id) {
        // Loads the reader on the test folder, picks the identity file of `id` and presses the
        // button that reads it. The frame with the disk's details must then be visible.
        QVERIFY(p.Carga());
        p.CF1->setValor(carpeta->path());
        Selecciona(p, ArchivoEstablecimiento(id));
        p.Command5_Click(0);
        QVERIFY(!p.Frame1->isHidden());
    }

    // The six local databases, byte for byte.
    QList<QByteArray> HuellasLocales() const {
        // Hashes FA.mdb to FF.mdb in a fixed order. Comparing the list taken before an operation
        // with the one taken after checks all six local databases at once.
        QList<QByteArray> huellas;
        for (const char* b : {"FA", "FB", "FC", "FD", "FE", "FF"})
            huellas << Huella(entorno.bases->ruta(QLatin1String(b) + QStringLiteral(".mdb")));
        return huellas;
    }

    // Runs `accion` while another process holds the local database `ruta` in a
    // transaction begun with `comienzo` and one read: "BEGIN" reads it,
    // "BEGIN EXCLUSIVE" writes it. False when that process could not hold it.
    bool OtroProgramaTiene(const QString& ruta, const QString& comienzo,
                           const std::function<void()>& accion) {
        // Two pipes. The child writes one byte on `listo` once it holds the database. It then
        // waits on `fin` until the parent closes the write end.
        int listo[2], fin[2];
        if (::pipe(listo) != 0 || ::pipe(fin) != 0)
            return false;
        // Buffered output is flushed before the fork; otherwise the child could print it a second
        // time.
        std::fflush(nullptr);
        const pid_t hijo = ::fork();
        if (hijo < 0)
            return false;
        // The child keeps only the write end of `listo` and the read end of `fin`. It opens the
        // database with the environment's key and begins the transaction. A plain BEGIN takes no
        // lock until the first read, so one read follows before the byte is sent.
        if (hijo == 0) {
            ::close(listo[0]);
            ::close(fin[1]);
            try {
                db::Database otro;
                otro.open(ruta, entorno.bases->clave());
                otro.exec(comienzo);
                otro.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
                char b = 1;
                // `_exit` ends the copied test process without running its destructors or exit
                // handlers. Any failure exits with code 2 before the byte is sent. After sending,
                // the child blocks on `fin` until the parent closes it.
                if (::write(listo[1], &b, 1) != 1)
                    ::_exit(2);
                (void)::read(fin[0], &b, 1);
                ::_exit(0);
            } catch (...) {
                ::_exit(2);
            }
        }
        ::close(listo[1]);
        ::close(fin[0]);
        // If the child failed, its exit closed the last write end of `listo`, so this read returns
        // 0 instead of blocking.
        char b = 0;
        const bool tiene = ::read(listo[0], &b, 1) == 1;
        ::close(listo[0]);
        // `accion` runs only while the other process holds the database.
        if (tiene)
            accion();
        ::close(fin[1]);
        // Closing `fin` above ends the child's wait; waitpid then collects it. The result is true
        // only if the child was collected and had held the database.
        int estado = 0;
        return ::waitpid(hijo, &estado, 0) == hijo && tiene;
    }

private slots:
    // Before each test function: an open environment and a new, empty, valid temporary folder.
    void init() {
        QVERIFY(entorno.abre());
        carpeta = std::make_unique<QTemporaryDir>();
        QVERIFY(carpeta->isValid());
    }
    // After each test function: the environment is closed and the folder deleted along with its
    // contents.
    void cleanup() {
        entorno.cierra();
        carpeta.reset();
    }

    // A file name is VLQF, the form code, a dash, the establishment number padded to seven digits,
    // and .mdb; 12 gives 0000012 and 500 gives 0000500. The rows show that the folder is taken
    // without its surrounding blanks or final slash, that the root's slash is not doubled, and
    // that an apostrophe stays as it is.
    void nombres_data() {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("establecimiento");
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("A en una carpeta") << "A" << 12 << "/srv/entrega"
                                          << "/srv/entrega/VLQFA-0000012.mdb";
        QTest::newRow("barra final") << "E1" << 12 << " /srv/entrega/ "
                                     << "/srv/entrega/VLQFE1-0000012.mdb";
        QTest::newRow("raiz") << "X" << 500 << "/"
                              << "/VLQFX-0000500.mdb";
        QTest::newRow("comilla") << "B" << 7 << "/srv/d'Ana"
                                 << "/srv/d'Ana/VLQFB-0000007.mdb";
    }
    // ArchivoFormulario builds the name and RutaEnCarpeta joins it to the folder; only the joined
    // path is compared.
    void nombres() {
        QFETCH(QString, codigo);
        QFETCH(int, establecimiento);
        QFETCH(QString, carpeta);
        QFETCH(QString, ruta);
        QCOMPARE(RutaEnCarpeta(carpeta, ArchivoFormulario(codigo, establecimiento)), ruta);
    }

    // A fully filled establishment goes to a folder, is read back by the
    // independent readers as it stands locally, and merged into a fresh set of
    // databases under another number row by row as it was.
    void idaYVuelta() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit, 3, true);
        // Establishment 7, under another CUIT, is filled beside 12, so that any of its rows
        // reaching the disk would change the row counts compared below.
        test::LlenaEstablecimiento(7, QStringLiteral("27-00000000-0")); // must not travel
        // The declaration of 12 as it stands locally, kept to compare with what the merge writes
        // under the new number.
        const QMap<QString, test::Filas> original = test::Declaracion(12);
        // The company row is looked up by CUIT and must be unique, since Empresas is tied to the
        // company, not to an establishment.
        const test::Filas empresa = test::LeeFilas(*M().BaseA, QStringLiteral("Empresas"),
                                                   QStringLiteral("CUIT = ?"), {kCuit});
        QCOMPARE(empresa.size(), 1);
        // The seven forms. The writer adds the identity file X, so eight files are expected.
        const QStringList todos{"A", "B", "C", "D", "E", "E1", "F"};
        {
            ui::CapturaMensajes c;
            // The folder is given with a final slash, and the files must still land directly in
            // it.
            QCOMPARE(Graba(todos, carpeta->path() + u'/'), QStringLiteral("FIN DE LA GRABACIÓN"));
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QStringList esperados;
        for (const QString& f : todos + QStringList{"X"})
            esperados << ArchivoFormulario(f, 12);
        esperados.sort();
        QCOMPARE(Archivos(carpeta->path()), esperados);

        // Every file as each reader sees it: the tables in order, the local rows.
        for (const QString& codigo : todos + QStringList{"X"}) {
            const FormularioIntercambio* f = FormularioDeCodigo(codigo);
            const QString ruta = carpeta->filePath(ArchivoFormulario(codigo, 12));
            int rc = 0;
            // With -1, mdb-tables prints one table per line. The list must equal the form's
            // tablasEscritas, order included.
            QCOMPARE(QString::fromUtf8(Ejecuta(QStringLiteral("mdb-tables"), {"-1", ruta}, &rc))
                         .split(u'\n', Qt::SkipEmptyParts),
                     f->tablasEscritas);
            QCOMPARE(rc, 0);
            // The node script prints the file as JSON: its password, and for each table its rows
            // keyed by column name.
            const QByteArray json = Ejecuta(
                QStringLiteral("node"),
                {QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/jet/node/dump.mjs"), ruta},
                &rc);
            QVERIFY2(rc == 0, "mdb-reader is not installed: run scripts/test.d/jet-node.sh");
            const QJsonObject dump = QJsonDocument::fromJson(json).object();
            QCOMPARE(dump.value(QStringLiteral("password")).toString(), ClaveIntercambio());
            const QJsonObject tablas = dump.value(QStringLiteral("tables")).toObject();
            for (const QString& tabla : f->tablasEscritas) {
                // Empresas is read from FA by CUIT. Every other table is read from the form's own
                // local database by IdEst 12.
                const bool porCuit = tabla == QLatin1String("Empresas");
                db::Database& base = porCuit ? *M().BaseA : BaseLocal(f->base);
                const QList<db::Column> columnas = base.columns(tabla);
                const test::Filas locales =
                    porCuit ? test::LeeFilas(base, tabla, QStringLiteral("CUIT = ?"), {kCuit})
                            : test::LeeFilas(base, tabla, QStringLiteral("IdEst = ?"), {12});
                const QJsonArray filas =
                    tablas.value(tabla).toObject().value(QStringLiteral("rows")).toArray();
                // The row counts must match and no table may be empty, so each table really takes
                // part in the comparison.
                QCOMPARE(filas.size(), locales.size());
                QVERIFY2(!locales.isEmpty(), qPrintable(tabla));
                // Rows are matched by position and columns by the local order. A difference names
                // the form, table, row and column, with the file's value first and the local one
                // second.
                for (int r = 0; r < locales.size(); ++r)
                    for (int c = 0; c < columnas.size(); ++c) {
                        const QJsonValue suyo = filas[r].toObject().value(columnas[c].name);
                        const QJsonValue nuestro = ComoMdbReader(locales[r][c], columnas[c].type);
                        QVERIFY2(suyo == nuestro,
                                 qPrintable(QStringLiteral("%1 %2 fila %3 %4: %5 / %6")
                                                .arg(codigo, tabla)
                                                .arg(r)
                                                .arg(columnas[c].name, suyo.toVariant().toString(),
                                                     nuestro.toVariant().toString())));
                    }
                // mdb-export prints a header line and one line per row, hence one more newline
                // than there are rows.
                const QString csv =
                    QString::fromUtf8(Ejecuta(QStringLiteral("mdb-export"), {ruta, tabla}, &rc));
                QCOMPARE(rc, 0);
                QCOMPARE(csv.count(u'\n'), locales.size() + 1);
            }
        }
        // Form A's establishment table exported as CSV must hold the filled text with its double
        // quotes doubled, as CSV writes them. This shows that the quotes and letters reached the
        // file unchanged.
        const QString csvA = QString::fromUtf8([&] {
            int rc = 0;
            return Ejecuta(QStringLiteral("mdb-export"),
                           {carpeta->filePath(ArchivoFormulario(QStringLiteral("A"), 12)),
                            QStringLiteral("AEstablecimiento")},
                           &rc);
        }());
        QVERIFY2(csvA.contains(QStringLiteral("Ñandú 'simple' \"\"doble\"\"")), qPrintable(csvA));
        // Closing and reopening gives the fresh set of databases the merge goes into.
        entorno.cierra();

        // A fresh set of databases where numbers 1 to 3 are taken.
        QVERIFY(entorno.abre());
        // Numbers 1 to 3 are taken by another company, so the lowest free number for the merged
        // establishment is 4.
        for (int i = 1; i <= 3; ++i)
            M().BaseE->exec(QStringLiteral("INSERT INTO Establecimiento (IdEst, CUIT, RazonSocial,"
                                           " Planta) VALUES (?, '20-99999999-9', 'OTRA', 'P')"),
                            {i});
        // Hashes of every disk file before the merge, to show afterwards that it only read them.
        QMap<QString, QByteArray> huellas;
        for (const QString& n : Archivos(carpeta->path()))
            huellas.insert(n, Huella(carpeta->filePath(n)));
        FLecturaDisco p;
        Muestra(p, 12);
        // The frame shows the disk's establishment number, its CUIT and its industry number with
        // thousands dots. The disk lists seven form files, and no local establishment shares its
        // CUIT yet.
        QCOMPARE(p.Label2[0]->text(), QStringLiteral("12"));
        QCOMPARE(p.Label2[1]->text(), kCuit);
        QCOMPARE(p.Label2[2]->text(), QStringLiteral("30.000.010"));
        QCOMPARE(p.LV5->cuenta(), 7);
        QCOMPARE(p.LV1->cuenta(), 0);
        // Button index 0 starts a new establishment and puts the industry number, without dots, in
        // its field.
        p.Command1_Click(0);
        QCOMPARE(p.IntText1[1]->Text(), QStringLiteral("30000010"));
        ui::CapturaMensajes c;
        // Button index 3 saves, which runs the merge. The list then shows the new establishment as
        // 004, with the disk's industry number, plant, CUIT and company name, and number 4 is
        // marked as used.
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(p.LV1->filas(), (QList<QStringList>{{"004", "30000010", "PLANTA ÑANDÚ", kCuit,
                                                      "LA 'COMPAÑÍA' \"S.A.\""}}));
        QCOMPARE(p.NroUsado[4], qint16(1));
        // The progress label keeps the last table's caption; the first state hides it.
        QCOMPARE(p.Label3->text(), QStringLiteral("Grabando FDeclaracion del Formulario F"));
        QVERIFY(p.Label3->isHidden());
        // After the merge the file list is visible again, as in the reader's first state.
        QVERIFY(!p.File1->isHidden());

        // Each table of the declaration under 4 must equal the original under 12, row by row and
        // cell by cell. A table missing from the merged set shows as a size mismatch.
        const QMap<QString, test::Filas> fusionado = test::Declaracion(4);
        for (auto it = original.cbegin(); it != original.cend(); ++it) {
            const test::Filas& otro = fusionado.value(it.key());
            QCOMPARE(otro.size(), it.value().size());
            for (int r = 0; r < otro.size(); ++r)
                for (int k = 0; k < otro[r].size(); ++k)
                    QVERIFY2(otro[r][k] == it.value()[r][k],
                             qPrintable(QStringLiteral("%1 fila %2 columna %3: %4 / %5")
                                            .arg(it.key())
                                            .arg(r)
                                            .arg(k)
                                            .arg(test::Describe(otro[r][k]),
                                                 test::Describe(it.value()[r][k]))));
        }
        // The company row is left exactly as it was.
        QCOMPARE(test::LeeFilas(*M().BaseA, QStringLiteral("Empresas"), QStringLiteral("CUIT = ?"),
                                {kCuit}),
                 empresa);
        // The new master row: number 4, then the industry number, CUIT, company name and plant
        // from the disk.
        QCOMPARE(test::LeeFilas(*M().BaseE, QStringLiteral("Establecimiento"),
                                QStringLiteral("IdEst = 4"), {}),
                 (test::Filas{{db::Value(4), db::Value(30000010), db::Value(kCuit),
                               db::Value(QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"")),
                               db::Value(QStringLiteral("PLANTA ÑANDÚ"))}}));
        // The merge only read the files.
        for (auto it = huellas.cbegin(); it != huellas.cend(); ++it)
            QCOMPARE(Huella(carpeta->filePath(it.key())), it.value());

        // Merged again into the establishment just made: its rows are replaced, not doubled.
        FLecturaDisco q;
        // A second reader on the same disk now lists establishment 4, which shares the disk's
        // CUIT.
        Muestra(q, 12);
        QCOMPARE(q.LV1->cuenta(), 1);
        // Picking that row and pressing index 1 merges into it instead of a new establishment.
        // Only form B is ticked.
        q.LV1_ItemClick(q.LV1->item(0));
        q.Command1_Click(1);
        for (int i = 0; i < q.LV5->cuenta(); ++i)
            q.LV5->setMarcado(q.LV5->item(i), q.LV5->item(i)->text(0) == u"B");
        q.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // Form A's header takes the shown industry number and plant; the rest is as before.
        QMap<QString, test::Filas> otraVez = test::Declaracion(4);
        QMap<QString, test::Filas> antes = fusionado;
        // Form A's header is left out of the comparison, because the save rewrites it with the
        // shown values; that is checked just after.
        otraVez.remove(QStringLiteral("A/AEstablecimiento"));
        antes.remove(QStringLiteral("A/AEstablecimiento"));
        QCOMPARE(otraVez, antes);
        // The header now holds the plant and the industry number shown on the screen.
        QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("AEstablecimiento"),
                              QStringLiteral("IdEst = 4 AND Planta = ? AND IdIndustria = 30000010"),
                              {QStringLiteral("PLANTA ÑANDÚ")}),
                 1);
    }

    // The exchange password is the settings file's text after "=" as written, but for the blanks
    // around it; one that reads empty writes nothing.
    void claveDeIntercambio() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        // The settings file in the program folder. `ajustes` truncates and rewrites it before each
        // writing.
        const QString ini = db::Ajustes::rutaArchivo(M().RutaApp);
        const auto ajustes = [&](const QByteArray& texto) {
            QFile f(ini);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(texto);
        };
        // The password holds commas, a semicolon, quotes, an equals sign and an inner space. The
        // spaces and tabs around it in the line must be dropped, and the inner space kept.
        const QString clave = QStringLiteral("a,b;c\"d'e=f g");
        ajustes("[Passwords]\nDatabase=quorvel\nExchange = \t" + clave.toUtf8() + " \t\n");
        ui::CapturaMensajes c;
        const QString fin = Graba({"A"}, carpeta->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(fin, QStringLiteral("FIN DE LA GRABACIÓN"));
        const QString a = carpeta->filePath(QStringLiteral("VLQFA-0000012.mdb"));
        // The form file opens with that password. A shorter, wrong password makes the reader throw
        // JetError.
        QVERIFY(jet::Jet3Reader(a, clave).tableNames().contains(u"AEstablecimiento"));
        QVERIFY_THROWS_EXCEPTION(jet::JetError, jet::Jet3Reader(a, QStringLiteral("ab")));
        // The files are removed so the next writing starts in an empty folder and asks no
        // question.
        for (const QString& nombre : Archivos(carpeta->path()))
            QVERIFY(QFile::remove(carpeta->filePath(nombre)));

        // As editors leave it: a second byte order mark, a comment after the section, a no-break
        // space before the key. A line that names the password in a form the reader cannot place
        // writes nothing, rather than a disk with the default password.
        ajustes("\xEF\xBB\xBF\xEF\xBB\xBF[Passwords] ; claves\r\n\xC2\xA0"
                "Exchange=Secreto99\r\n");
        QCOMPARE(Graba({"A"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // With CRLF line ends, a doubled byte order mark, a comment after the section and a
        // no-break space before the key, the password is still read as Secreto99.
        QVERIFY(jet::Jet3Reader(a, QStringLiteral("Secreto99"))
                    .tableNames()
                    .contains(u"AEstablecimiento"));
        for (const QString& nombre : Archivos(carpeta->path()))
            QVERIFY(QFile::remove(carpeta->filePath(nombre)));
        // Neither does a key of another name in [Passwords] (a misspelt or look-alike password).
        for (const auto& [texto, falla] :
             {std::pair{
                  QByteArray("[Passwords]\nExchange : Secreto99\n"),
                  QStringLiteral("TIENE UNA LÍNEA QUE NO SE ENTIENDE EN [Passwords] (LÍNEA 2)")},
              std::pair{QStringLiteral("[Passwords]\nDatabase=quorvel\nExch\u0430nge=Secreto99\n")
                            .toUtf8(),
                        QStringLiteral("NOMBRA UNA CLAVE DESCONOCIDA EN LA SECCIÓN [Passwords] "
                                       "(LÍNEA 3)")}}) {
            // Each case gives no writing (an empty status), exactly one message naming the
            // settings file and the line at fault, and no file in the folder. In the second case
            // one letter of the key is a non-Latin look-alike of "a".
            ajustes(texto);
            QCOMPARE(Graba({"A"}, carpeta->path()), QString());
            QCOMPARE(c.textos().size(), 1);
            QVERIFY2(c.textos().first().contains(
                         QStringLiteral("EL ARCHIVO DE AJUSTES %1 ").arg(ini) + falla),
                     qPrintable(c.textos().first()));
            // `limpia` drops the caught messages, so the next case counts from zero.
            c.limpia();
            QCOMPARE(Archivos(carpeta->path()), QStringList());
        }

        // An empty password gets its own message and nothing is written.
        ajustes("[Passwords]\nExchange=\n");
        QCOMPARE(Graba({"A"}, carpeta->path()), QString());
        QCOMPARE(c.textos().size(), 1);
        QVERIFY2(
            c.textos().first().contains(
                QStringLiteral("LA CONTRASEÑA \"Exchange\" DEL ARCHIVO DE AJUSTES %1 ESTÁ VACÍA")
                    .arg(ini)),
            qPrintable(c.textos().first()));
        c.limpia();
        QCOMPARE(Archivos(carpeta->path()), QStringList());

        // A password the file's header cannot hold is named with its limits, and nothing is
        // written.
        for (const QByteArray& mala : {QByteArray("ab\\cd"), QByteArray("quince-letras-x"),
                                       QStringLiteral("clave-ключ").toUtf8(),
                                       QByteArray("ab\x01"
                                                  "cd")}) {
            // Each value breaks one limit stated in the message: a backslash, 15 characters where
            // 14 is the most, letters outside code page 1252, and a control byte.
            ajustes("[Passwords]\nExchange=" + mala + "\n");
            QCOMPARE(Graba({"A"}, carpeta->path()), QString());
            QCOMPARE(c.textos().size(), 1);
            QVERIFY2(
                c.textos().first().contains(
                    QStringLiteral("LA CONTRASEÑA \"Exchange\" DEL ARCHIVO DE AJUSTES %1 NO SIRVE "
                                   "PARA LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA 14 "
                                   "CARACTERES DE LA PÁGINA DE CÓDIGOS 1252 (EUROPA "
                                   "OCCIDENTAL), SIN BARRA INVERTIDA NI CARACTERES DE "
                                   "CONTROL")
                        .arg(ini)),
                qPrintable(c.textos().first()));
            c.limpia();
            QCOMPARE(Archivos(carpeta->path()), QStringList());
        }

        // A program folder whose name holds "%3" is named as it is.
        const QString rutaApp = M().RutaApp;
        // The folder's name holds %3 and %2, the markers QString::arg replaces. The message must
        // show the path with them unchanged.
        QTemporaryDir raiz;
        const QString otra = raiz.filePath(QStringLiteral("Mivra %3 %2"));
        QVERIFY(QDir().mkpath(otra));
        M().RutaApp = otra;
        ajustes("[Passwords]\nExchange=ab\\cd\n");
        // The refused settings are copied to the settings path of the changed RutaApp, so that the
        // writing reads them there.
        QFile::copy(ini, db::Ajustes::rutaArchivo(otra));
        QCOMPARE(Graba({"A"}, carpeta->path()), QString());
        // RutaApp is put back before the message is checked.
        M().RutaApp = rutaApp;
        QCOMPARE(c.textos().size(), 1);
        // The path is compared in native separators, as the message shows it.
        QVERIFY2(
            c.textos().first().contains(
                QStringLiteral("DEL ARCHIVO DE AJUSTES ") +
                QDir::toNativeSeparators(db::Ajustes::rutaArchivo(otra)) +
                QStringLiteral(" NO SIRVE PARA LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA 14 ")),
            qPrintable(c.textos().first()));
        c.limpia();
    }

    // An existing form file is replaced only when the user says so, with the
    // question's own text; the identity file is replaced without a question.
    void pregunta() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        ui::CapturaMensajes c;
        // The first writing creates A, E1 and the identity file X in the empty folder.
        QCOMPARE(Graba({"A", "E1"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        const QString a = carpeta->filePath(QStringLiteral("VLQFA-0000012.mdb"));
        const QString e1 = carpeta->filePath(QStringLiteral("VLQFE1-0000012.mdb"));
        const QByteArray antesA = Huella(a);
        // E1 is replaced by a plain file with other bytes, to show that an answer of no leaves any
        // existing file untouched.
        QFile::remove(e1);
        QFile f(e1);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("el archivo anterior");
        f.close();
        const QByteArray antesE1 = Huella(e1);

        // Both questions are expected with this title and text, a \r breaking the line, and are
        // answered no. No question is expected for the identity file, which is replaced anyway.
        c.esperaPregunta(QStringLiteral("Mivra"),
                         QStringLiteral("Los Datos para el FORMULARIO 'A' ya existen.\r¿ Desea "
                                        "Reemplazarlos ?"),
                         false);
        c.esperaPregunta(QStringLiteral("Mivra"),
                         QStringLiteral("Los Datos para el FORMULARIO 'E1' ya existen.\r¿ Desea "
                                        "Reemplazarlos ?"),
                         false);
        // The status still reads FIN DE LA GRABACIÓN, yet both form files keep their bytes.
        QCOMPARE(Graba({"A", "E1"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Huella(a), antesA);
        QCOMPARE(Huella(e1), antesE1);

        c.limpia();
        // Answered yes for E1: the file is written anew and opens as an exchange file with its
        // DatosRe1 table.
        c.esperaPregunta(QStringLiteral("Mivra"),
                         QStringLiteral("Los Datos para el FORMULARIO 'E1' ya existen.\r¿ Desea "
                                        "Reemplazarlos ?"),
                         true);
        QCOMPARE(Graba({"E1"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(jet::Jet3Reader(e1, ClaveIntercambio()).tableNames().contains(u"DatosRe1"));
        // No temporary file is left behind.
        QCOMPARE(Archivos(carpeta->path()),
                 (QStringList{"VLQFA-0000012.mdb", "VLQFE1-0000012.mdb", "VLQFX-0000012.mdb"}));

        // Nothing ticked: nothing written, nothing asked.
        QCOMPARE(Graba({}, carpeta->path()), QStringLiteral("NO GRABÓ NINGÚN FORMULARIO"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    // Rows: a blank folder, one that does not exist, a file in the folder's place and a folder
    // that cannot be written. Each expects the start of the only message. The file row's path is
    // known only at run time, so it is added there; for /proc only the first words are checked.
    void carpetaRechazada_data() {
        QTest::addColumn<QString>("carpeta");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("vacia") << "  "
                               << "DEBE SELECCIONAR LA CARPETA DONDE SE GRABARÁN LOS FORMULARIOS";
        QTest::newRow("inexistente") << "/no/existe"
                                     << "NO SE PUEDE GRABAR EN LA CARPETA /no/existe";
        QTest::newRow("un archivo") << "ARCHIVO"
                                    << "NO SE PUEDE GRABAR EN LA CARPETA ";
        QTest::newRow("sin escritura") << "/proc"
                                       << "NO SE";
    }
    void carpetaRechazada() {
        QFETCH(QString, carpeta);
        QFETCH(QString, mensaje);
        // ARCHIVO stands for a file made in the test folder. Its path finishes the expected
        // message.
        if (carpeta == u"ARCHIVO") {
            carpeta = this->carpeta->filePath(QStringLiteral("un-archivo"));
            QFile f(carpeta);
            QVERIFY(f.open(QIODevice::WriteOnly));
            mensaje += carpeta;
        }
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        ui::CapturaMensajes c;
        // Refused: an empty status, exactly one message, and no A file at the folder's path.
        QCOMPARE(Graba({"A"}, carpeta), QString());
        QCOMPARE(c.mensajes().size(), 1);
        QVERIFY2(c.textos().first().startsWith(mensaje), qPrintable(c.textos().first()));
        c.limpia();
        QVERIFY(!QFile::exists(RutaEnCarpeta(carpeta, QStringLiteral("VLQFA-0000012.mdb"))));
    }

    // A value the format cannot hold refuses the whole writing, naming where it is.
    void valorNoAdmitido_data() {
        // Each row stores one value in a local database with SQL and expects the message that
        // refuses the writing. Every message ends with the same closing text.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("mensaje");
        const QString cierre = QStringLiteral(". CORRIJA EL DATO; NO SE GRABÓ NINGÚN ARCHIVO.");
        // Ω is not in code page 1252. The message names the character and its code point.
        QTest::newRow("caracter")
            << "FB"
            << "UPDATE BNotas SET Detalle = ? WHERE IdEst = 12"
            << "Ohmios: Ω"
            << "EL FORMULARIO B, TABLA BNotas, CAMPO Detalle, CONTIENE EL CARÁCTER \"Ω\" "
               "(U+03A9), QUE EL ARCHIVO DE INTERCAMBIO NO PUEDE GUARDAR" +
                   cierre;
        // A company name longer than its column (80), stored by other means.
        QTest::newRow("largo")
            << "FA"
            << "UPDATE Empresas SET RazonSocial = ?" << QString(81, u'x')
            << "EL FORMULARIO A, TABLA Empresas, CAMPO RazonSocial, TIENE UN TEXTO DE 81 "
               "CARACTERES Y EL ARCHIVO DE INTERCAMBIO ADMITE 80" +
                   cierre;
        // The format has no empty yes/no value.
        QTest::newRow("si/no nulo")
            << "FC"
            << "UPDATE CMedioFisico SET SiNo = ? WHERE IdEst = 12" << QString()
            << "EL FORMULARIO C, TABLA CMedioFisico, CAMPO SiNo, TIENE EL VALOR NULO, QUE EL "
               "ARCHIVO DE INTERCAMBIO NO PUEDE GUARDAR" +
                   cierre;
        // A number its column's type cannot hold: beyond a Single (written as an
        // infinity), too small for one (written as a zero), an infinity in a
        // Double, a whole number beyond a Short.
        const QString nca = QStringLiteral("UPDATE NCA SET NCA = CAST(? AS REAL) WHERE IdEst = 12");
        // The refusal for NCA: the message shows the value as stored.
        const QString enNca =
            QStringLiteral("EL FORMULARIO B, TABLA NCA, CAMPO NCA, TIENE EL VALOR "
                           "%1, QUE EL ARCHIVO DE INTERCAMBIO NO PUEDE GUARDAR") +
            cierre;
        // CAST(? AS REAL) makes the engine store the bound text as a real, so 1e999 becomes an
        // infinity. The message shows values with a decimal comma, an upper-case E and up to 15
        // significant digits: -3.5e38 as -3,5E+38, 5e-324 as 4,94065645841247E-324.
        QTest::newRow("single 1e300")
            << "FB" << nca << "1e300" << enNca.arg(QStringLiteral("1E+300"));
        QTest::newRow("single -3.5e38")
            << "FB" << nca << "-3.5e38" << enNca.arg(QStringLiteral("-3,5E+38"));
        QTest::newRow("single 5e-324")
            << "FB" << nca << "5e-324" << enNca.arg(QStringLiteral("4,94065645841247E-324"));
        QTest::newRow("single 7e-46")
            << "FB" << nca << "7e-46" << enNca.arg(QStringLiteral("7E-46"));
        QTest::newRow("single infinito")
            << "FB" << nca << "1e999" << enNca.arg(QStringLiteral("INF"));
        QTest::newRow("double infinito")
            << "FE"
            << "UPDATE NCA1 SET HP = CAST(? AS REAL) WHERE IdEst = 12"
            << "-1e999"
            << "EL FORMULARIO E1, TABLA NCA1, CAMPO HP, TIENE EL VALOR -INF, QUE EL ARCHIVO DE "
               "INTERCAMBIO NO PUEDE GUARDAR" +
                   cierre;
        // 32768 is one past the largest Short.
        QTest::newRow("short 32768")
            << "FB"
            << "UPDATE NCA SET Categoria = ? WHERE IdEst = 12"
            << "32768"
            << "EL FORMULARIO B, TABLA NCA, CAMPO Categoria, TIENE EL VALOR 32768, QUE EL "
               "ARCHIVO DE INTERCAMBIO NO PUEDE GUARDAR" +
                   cierre;
        // The day after 31/12/9999, which no date box shows.
        QTest::newRow("fecha")
            << "FF"
            << "UPDATE FAparatos SET Vencimiento = CAST(? AS REAL) WHERE IdEst = 12"
            << "2958466"
            << "EL FORMULARIO F, TABLA FAparatos, CAMPO Vencimiento, TIENE UNA FECHA FUERA DE "
               "01/01/0100 A 31/12/9999" +
                   cierre;
    }
    // A Null `valor` binds a Null; any other binds the text. Five forms are ticked and none is
    // written, because one refusal stops the whole disk, so the folder stays empty.
    void valorNoAdmitido() {
        QFETCH(QString, base);
        QFETCH(QString, sql);
        QFETCH(QString, valor);
        QFETCH(QString, mensaje);
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        BaseLocal(base).exec(sql, {valor.isNull() ? db::Value() : db::Value(valor)});
        ui::CapturaMensajes c;
        c.espera(mensaje);
        QCOMPARE(Graba({"A", "B", "C", "F", "E1"}, carpeta->path()), QString());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Archivos(carpeta->path()), QStringList());
    }

    // A value another program stored in a local column goes to the disk as it
    // is, or the disk is refused showing it as stored. Each value is bound as it
    // comes (a real, a whole number or a text) into the column of every row of
    // the establishment; the next disk is read back.
    void valorGuardado_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("guardado");
        QTest::addColumn<QString>("mostrado"); // refused: the value as the message shows it
        QTest::addColumn<QVariant>("escrito"); // written: as ComoJet takes it; a date in days
        // `fila` starts a row with its first four columns and returns it. `agrega` then appends
        // the last two from `rechazo` or `escrito`.
        const auto fila = [](const char* nombre, const char* formulario, const char* tabla,
                             const char* campo, const QVariant& guardado) -> QTestData& {
            return QTest::newRow(nombre) << formulario << tabla << campo << guardado;
        };
        // A refused row carries the value as the message shows it and no written value. A written
        // row carries an empty shown text, which valorGuardado reads as "read the disk back".
        const auto rechazo = [](const char* mostrado) {
            return std::make_pair(QString::fromUtf8(mostrado), QVariant());
        };
        const auto escrito = [](const QVariant& v) { return std::make_pair(QString(), v); };
        const auto agrega = [](QTestData& d, const std::pair<QString, QVariant>& fin) {
            d << fin.first << fin.second;
        };
        // Values bound as a text or as a 64-bit whole number. A bare double literal binds as a
        // real.
        const auto texto = [](const char* t) { return QVariant(QString::fromUtf8(t)); };
        const auto entero = [](qlonglong n) { return QVariant(n); };

        // An amount column keeps a count of ten-thousandths: a real number is
        // none, nor is a text.
        const auto importe = [&](const char* nombre, const QVariant& v) -> QTestData& {
            return fila(nombre, "B", "NCA", "Superficie", v);
        };
        agrega(importe("importe 1e300", 1e300), rechazo("1E+300"));
        agrega(importe("importe -1e300", -1e300), rechazo("-1E+300"));
        agrega(importe("importe 9,3e18", 9.3e18), rechazo("9,3E+18"));
        agrega(importe("importe real 2,5", 2.5), rechazo("2,5"));
        agrega(importe("importe texto 12abc", texto("12abc")), rechazo("\"12abc\""));
        const qlonglong mayor = std::numeric_limits<qint64>::max();
        const qlonglong menor = std::numeric_limits<qint64>::min();
        // The largest and smallest 64-bit counts are written unchanged; ComoJet turns the
        // qlonglong into an amount.
        agrega(importe("importe mayor", entero(mayor)), escrito(mayor));
        agrega(importe("importe menor", entero(menor)), escrito(menor));

        // Whole-number columns: a Short and a Long.
        const auto categoria = [&](const char* nombre, const QVariant& v) -> QTestData& {
            return fila(nombre, "B", "NCA", "Categoria", v);
        };
        agrega(categoria("entero 2,5", 2.5), rechazo("2,5"));
        agrega(categoria("entero 1e300", 1e300), rechazo("1E+300"));
        agrega(categoria("entero texto abc", texto("abc")), rechazo("\"abc\""));
        agrega(categoria("entero texto 1,5", texto("1,5")), rechazo("\"1,5\""));
        // 32767 and -32768, the ends of a Short, go in as Shorts. The reals 2,5 and 1e300 are
        // refused, and so is any text, even one like 1,5 that reads as a number with a decimal
        // comma.
        agrega(categoria("entero 32767", entero(32767)),
               escrito(QVariant::fromValue<short>(32767)));
        agrega(categoria("entero -32768", entero(-32768)),
               escrito(QVariant::fromValue<short>(-32768)));
        // HP of NCA takes a real with no fraction: 2.0 is written as the whole number 2.
        agrega(fila("largo real 2,0", "B", "NCA", "HP", 2.0), escrito(QVariant(2)));

        // A Single and a Double take numbers only.
        agrega(fila("single texto 12abc", "B", "NCA", "NCA", texto("12abc")), rechazo("\"12abc\""));
        agrega(fila("double texto abc", "E1", "NCA1", "HP", texto("abc")), rechazo("\"abc\""));
        // A Double takes 1e300 as it is.
        agrega(fila("double 1e300", "E1", "NCA1", "HP", 1e300), escrito(1e300));

        // A date is a count of days.
        const auto fecha = [&](const char* nombre, const QVariant& v) -> QTestData& {
            return fila(nombre, "F", "FAparatos", "Vencimiento", v);
        };
        agrega(fecha("fecha texto abc", texto("abc")), rechazo("\"abc\""));
        agrega(fecha("fecha texto 2024-01-01", texto("2024-01-01")), rechazo("\"2024-01-01\""));
        // A whole 45292 is written as the day count 45292.0, and a fraction of a day is kept. A
        // text is refused even when it reads as a date.
        agrega(fecha("fecha 45292", entero(45292)), escrito(45292.0));
        agrega(fecha("fecha 45292,75", 45292.75), escrito(45292.75));

        // A yes/no column: -1 and 0 as the program stores them, and the
        // engine's own true, 1.
        const auto siNo = [&](const char* nombre, const QVariant& v) -> QTestData& {
            return fila(nombre, "C", "CMedioFisico", "SiNo", v);
        };
        agrega(siNo("sí/no 2", entero(2)), rechazo("2"));
        agrega(siNo("sí/no 0,5", 0.5), rechazo("0,5"));
        agrega(siNo("sí/no texto abc", texto("abc")), rechazo("\"abc\""));
        agrega(siNo("sí/no texto no", texto("no")), rechazo("\"no\""));
        // -1 and 1 are both written as true and 0 as false. 2, 0,5 and any text are refused.
        agrega(siNo("sí/no -1", entero(-1)), escrito(true));
        agrega(siNo("sí/no 0", entero(0)), escrito(false));
        agrega(siNo("sí/no 1", entero(1)), escrito(true));
    }
    void valorGuardado() {
        QFETCH(QString, formulario);
        QFETCH(QString, tabla);
        QFETCH(QString, campo);
        QFETCH(QVariant, guardado);
        QFETCH(QString, mostrado);
        QFETCH(QVariant, escrito);
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        // The QVariant's type decides how the value is bound, so a text reaches the column as text
        // even when it reads as a number.
        const db::Value valor =
            guardado.typeId() == QMetaType::QString    ? db::Value(guardado.toString())
            : guardado.typeId() == QMetaType::LongLong ? db::Value(guardado.toLongLong())
                                                       : db::Value(guardado.toDouble());
        db::Database& base = BaseLocal(FormularioDeCodigo(formulario)->base);
        // Every row of establishment 12 gets the value, and at least one row must change, so the
        // check has something to read.
        QVERIFY(base.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE IdEst = 12").arg(tabla, campo),
                          {valor}) > 0);

        ui::CapturaMensajes c;
        // A shown text means refusal: the standard message names the form, table, column and shown
        // value, and no file is written.
        if (!mostrado.isEmpty()) {
            c.espera(QStringLiteral("EL FORMULARIO %1, TABLA %2, CAMPO %3, TIENE EL VALOR %4, QUE "
                                    "EL ARCHIVO DE INTERCAMBIO NO PUEDE GUARDAR. CORRIJA EL DATO; "
                                    "NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(formulario, tabla, campo, mostrado));
            QCOMPARE(Graba({formulario}, carpeta->path()), QString());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(Archivos(carpeta->path()), QStringList());
            return;
        }
        QCOMPARE(Graba({formulario}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // Otherwise the form file is read back with the exchange password, and the column is found
        // by name.
        const jet::Jet3Reader r(carpeta->filePath(ArchivoFormulario(formulario, 12)),
                                ClaveIntercambio());
        const jet::Table t = r.readTable(tabla);
        const auto col = std::find_if(t.columns.begin(), t.columns.end(),
                                      [&](const jet::Column& k) { return k.name == campo; });
        QVERIFY(col != t.columns.end());
        const size_t n = static_cast<size_t>(col - t.columns.begin());
        // For a date column the expected value is built as a day count, because ComoJet would make
        // a double of it. Every row must match in both type and value.
        const jet::Value esperado = col->type == jet::ColumnType::DateTime
                                        ? jet::Value{jet::DateTime{escrito.toDouble()}}
                                        : ComoJet(escrito);
        QVERIFY(!t.rows.empty());
        for (const std::vector<jet::Value>& f : t.rows)
            QCOMPARE(DescribeJet(f[n]), DescribeJet(esperado));
    }

    // Files the reader refuses, with the cause in a few words and the file named
    // once: nothing is shown or merged.
    void archivoRechazado_data() {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("identidad"); // the identity file, else the form B file
        QTest::addColumn<QString>("causa");
        // Six kinds of damage, each with the cause its message gives; an empty file and a foreign
        // one share the same cause.
        const std::pair<const char*, const char*> casos[] = {
            {"cortado", "LE FALTA SU PARTE FINAL"},
            {"ajeno", "NO ES UNA BASE DE DATOS DEL FORMATO DE INTERCAMBIO"},
            {"vacío", "NO ES UNA BASE DE DATOS DEL FORMATO DE INTERCAMBIO"},
            {"clave", "SU CLAVE NO ES LA DE INTERCAMBIO"},
            {"estructura", "SU ESTRUCTURA ESTÁ DAÑADA"},
            {"ausente", "NO SE PUDO ABRIR"},
        };
        // Each kind is tried on the identity file and on form B's file, twelve rows in all.
        for (bool identidad : {true, false})
            for (const auto& [tipo, causa] : casos)
                QTest::newRow(qPrintable(QStringLiteral("%1 (%2)").arg(
                    QString::fromUtf8(tipo),
                    identidad ? QStringLiteral("identidad") : QStringLiteral("formulario"))))
                    << QString::fromUtf8(tipo) << identidad << QString::fromUtf8(causa);
    }
    void archivoRechazado() {
        QFETCH(QString, tipo);
        QFETCH(bool, identidad);
        QFETCH(QString, causa);
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            // A disk with A and B; one of its files is then spoiled in place.
            QCOMPARE(Graba({"A", "B"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        const QString ruta = carpeta->filePath(
            ArchivoFormulario(identidad ? QStringLiteral("X") : QStringLiteral("B"), 12));
        // `cortado` keeps only the first half of the file's bytes.
        if (tipo == u"cortado") {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() / 2));
        } else if (tipo == u"ajeno" || tipo == u"vacío") {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(tipo == u"ajeno" ? 4096 : 0, 'x'));
        } else if (tipo == u"clave") {
            const jet::Jet3Reader r(ruta, ClaveIntercambio());
            std::vector<jet::Table> tablas;
            for (const QString& t : r.tableNames())
                tablas.push_back(r.readTable(t));
            QFile::remove(ruta);
            jet::writeJet3Database(ruta, QStringLiteral("otra"), tablas);
        } else if (tipo == u"estructura") {
            // The first table's definition page exchanged with a system table's.
            qint64 pagina = 0;
            {
                const jet::Jet3Reader r(ruta, ClaveIntercambio());
                // In the rows read from page 2, field 2 is a table's name and field 0 its
                // definition page; the page of the first table named is kept.
                for (const auto& [puntero, fila] : r.rowsAt(2))
                    if (std::get<QString>(fila[2]) == r.tableNames().first())
                        pagina = std::get<std::int32_t>(fila[0]);
            }
            constexpr qint64 kPagina = jet::detail::kPageSize;
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray imagen = f.readAll();
            // That page and page 4, kPageSize bytes each, trade places in the image, which is
            // written back over the file.
            std::swap_ranges(imagen.begin() + pagina * kPagina,
                             imagen.begin() + (pagina + 1) * kPagina, imagen.begin() + 4 * kPagina);
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(imagen), imagen.size());
        }
        // One message for every cause: the file's path, with the cause in brackets.
        const QString mensaje =
            QStringLiteral("EL ARCHIVO %1 NO SE PUEDE LEER: ESTÁ DAÑADO, NO ES UN ARCHIVO DE "
                           "INTERCAMBIO O TIENE OTRA CLAVE (%2). NO SE INCORPORÓ NINGÚN DATO.")
                .arg(ruta, causa);
        // The establishments counted now, to show that no new one appears.
        const qint64 antes = test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento"));

        FLecturaDisco p;
        QVERIFY(p.Carga());
        p.CF1->setValor(carpeta->path());
        Selecciona(p, ArchivoEstablecimiento(12));
        ui::CapturaMensajes c;
        // For the identity file, reading the disk fails. `ausente` deletes it after the list was
        // filled, so its name is still there to pick.
        if (identidad) {
            // Gone between the listing and the reading.
            if (tipo == u"ausente")
                QVERIFY(QFile::remove(ruta));
            c.espera(mensaje);
            p.Command5_Click(0);
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            // The frame with the disk's details stays hidden.
            QVERIFY(p.Frame1->isHidden());
            return;
        }
        // For form B the disk reads and a new establishment starts. The failure comes at the save,
        // and `ausente` deletes the file just before it.
        p.Command5_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        p.Command1_Click(0);
        if (tipo == u"ausente")
            QVERIFY(QFile::remove(ruta));
        c.espera(mensaje);
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // No establishment is added, no form A row appears under another number, and the local
        // list still shows only 12.
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento")), antes);
        QCOMPARE(test::Cuenta(*M().BaseA, QStringLiteral("AEstablecimiento"),
                              QStringLiteral("IdEst <> 12")),
                 0);
        QCOMPARE(p.LV1->cuenta(), 1);
    }

    // The merge without its screen. A failure in the middle of it leaves every
    // local database as it was; once the cause is gone the same plan goes in,
    // each table announced as it starts.
    void fusionAtomica() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A", "B", "E"}, carpeta->path()),
                     QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        // Fresh databases, so every count below starts at zero.
        entorno.cierra();
        QVERIFY(entorno.abre());
        // The trigger makes every insert into BNotas fail, midway through the merge.
        M().BaseB->exec(QStringLiteral("CREATE TRIGGER falla BEFORE INSERT ON BNotas BEGIN"
                                       " SELECT RAISE(ABORT, 'disco lleno'); END"));
        // The plan reads the three files and prepares their tables; running it meets the trigger.
        const std::vector<TablaPorFusionar> plan =
            PreparaFusion(PorFusionar({"A", "B", "E"}, 12), 12, kCuit);
        // The destination: establishment 1, with the industry number, CUIT, company name and plant
        // given.
        const DestinoFusion destino{1, 30000010, kCuit, QStringLiteral("RAZON"),
                                    QStringLiteral("PLANTA")};
        try {
            EjecutaFusion(plan, destino);
            QFAIL("the merge went through a failing table");
        } catch (const ErrorFusion& e) {
            // The message names B's file and the failing table, and ends by saying the local
            // databases stayed as they were.
            QVERIFY2(e.mensaje.startsWith(
                         QStringLiteral("ERROR AL INCORPORAR EL ARCHIVO %1, TABLA BNotas: ")
                             .arg(carpeta->filePath(QStringLiteral("VLQFB-0000012.mdb")))),
                     qPrintable(e.mensaje));
            QVERIFY(e.mensaje.endsWith(QStringLiteral("LAS BASES LOCALES QUEDARON COMO ESTABAN.")));
        }
        Module1& m = M();
        // Tables in FE, FA and FB are all still empty, so the merge was undone in every database,
        // not only in the one that failed.
        QCOMPARE(test::Cuenta(*m.BaseE, QStringLiteral("Establecimiento")), 0);
        QCOMPARE(test::Cuenta(*m.BaseA, QStringLiteral("Empresas")), 0);
        QCOMPARE(test::Cuenta(*m.BaseA, QStringLiteral("AEstablecimiento")), 0);
        QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BGenerales")), 0);
        QCOMPARE(test::Cuenta(*m.BaseE, QStringLiteral("Datos")), 0);

        // With the trigger dropped, the same plan goes in whole. The callback gets one caption for
        // each table as it starts.
        m.BaseB->exec(QStringLiteral("DROP TRIGGER falla"));
        QStringList captions;
        EjecutaFusion(plan, destino, [&](const QString& t) { captions << t; });
        // 28 captions: ACertificados first, Empresas at index 4, and Transporte of form E last.
        QCOMPARE(captions.size(), 4 + 1 + 17 + 6);
        QCOMPARE(captions.first(), QStringLiteral("Grabando ACertificados del Formulario A"));
        QCOMPARE(captions[4], QStringLiteral("Grabando Empresas del Formulario A"));
        QCOMPARE(captions.last(), QStringLiteral("Grabando Transporte del Formulario E"));
        // Establishment 1 now has its BNotas row and a master row with the destination's values.
        QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BNotas"), QStringLiteral("IdEst = 1")), 1);
        QCOMPARE(test::Cuenta(*m.BaseE, QStringLiteral("Establecimiento"),
                              QStringLiteral("IdEst = 1 AND Planta = 'PLANTA' AND IdIndustria = "
                                             "30000010 AND CUIT = ?"),
                              {kCuit}),
                 1);
    }

    // A value the screens cannot hold is refused by the merge as a value of the
    // wrong type is: the file, table and field named with the cause, and not one
    // byte of the local databases changed. At the limit the value comes in and
    // the vessel's page shows it whole. The file is the program's own disk with
    // one value of its first vessel changed by the exchange writer; a byte the
    // writer cannot write is put into the file afterwards.
    void fusionFueraDeLimite_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QVariant>("valor");  // a text, or a day count for the date
        QTest::addColumn<int>("byte");        // takes the place of the text's "^"; 0 for none
        QTest::addColumn<QString>("causa");   // empty: merged
        QTest::addColumn<QString>("muestra"); // merged: what the page's box shows
        // Days from 30/12/1899 to the date, the count the files keep for dates; 31/12/1899 would
        // give 1.
        const auto dias = [](int anio, int mes, int dia) {
            return QVariant(double(QDate(1899, 12, 30).daysTo(QDate(anio, mes, dia))));
        };
        // Each text at its column's size, one past it, and as long as a file's text can be.
        const struct {
            // Each text column, a value at its full size, and the letter that fills the longer
            // ones. Denominacion has 80 characters, with code page 1252 letters above ASCII padded
            // with D; Identificacion has 20; Expediente has the 19 of its mask.
            const char* campo;
            QString alLimite;
            char16_t relleno;
        } textos[] = {
            {"Denominacion",
             QStringLiteral("ÑANDÚ €‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ ÿ").leftJustified(80, u'D'), u'D'},
            {"Identificacion", QString(20, u'I'), u'I'},
            {"Expediente", QStringLiteral("2001-123456/2002-01"), u'9'},
        };
        // Each text gives three rows. At its size it merges and the box shows it; one character
        // more, or 255, is refused with its size named.
        for (const auto& t : textos) {
            const qsizetype largo = t.alLimite.size();
            QTest::newRow(qPrintable(QStringLiteral("%1 de %2").arg(t.campo).arg(largo)))
                << t.campo << QVariant(t.alLimite) << 0 << QString() << t.alLimite;
            for (const qsizetype n : {largo + 1, qsizetype(255)})
                QTest::newRow(qPrintable(QStringLiteral("%1 de %2").arg(t.campo).arg(n)))
                    << t.campo << QVariant(QString(n, t.relleno)) << 0
                    << QStringLiteral("TIENE MÁS DE %1 CARACTERES").arg(largo) << QString();
        }
        // The "^" of the text is replaced in the file by the byte given: 0x80 reads as €, while
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are refused.
        QTest::newRow("byte 0x80, el euro")
            << "Denominacion" << QVariant(QStringLiteral("CALDERA ^")) << 0x80 << QString()
            << "CALDERA €";
        for (const int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
            QTest::newRow(qPrintable(QStringLiteral("byte 0x%1").arg(b, 0, 16)))
                << "Denominacion" << QVariant(QStringLiteral("CALDERA ^")) << b
                << "TIENE CARACTERES QUE NO SON DE LA PÁGINA DE CÓDIGOS 1252" << QString();
        const QString fuera = QStringLiteral("TIENE UNA FECHA FUERA DE 01/01/0100 A 31/12/9999");
        QTest::newRow("01/01/0100")
            << "Vencimiento" << dias(100, 1, 1) << 0 << QString() << "01/01/0100";
        // 0.9993 of a day is just under 23:59 (1439 / 1440 is about 0.99931), and the box still
        // shows 31/12/9999.
        QTest::newRow("31/12/9999 a las 23:59")
            << "Vencimiento" << QVariant(dias(9999, 12, 31).toDouble() + 0.9993) << 0 << QString()
            << "31/12/9999";
        // 31/12/0099, 01/01/10000, 01/01/0001 and day counts of ±1e15 all fall outside 01/01/0100
        // to 31/12/9999 and are refused.
        QTest::newRow("31/12/0099") << "Vencimiento" << dias(99, 12, 31) << 0 << fuera << QString();
        QTest::newRow("01/01/10000") << "Vencimiento" << QVariant(dias(9999, 12, 31).toDouble() + 1)
                                     << 0 << fuera << QString();
        QTest::newRow("01/01/0001") << "Vencimiento" << dias(1, 1, 1) << 0 << fuera << QString();
        QTest::newRow("1e15 días") << "Vencimiento" << QVariant(1e15) << 0 << fuera << QString();
        QTest::newRow("-1e15 días") << "Vencimiento" << QVariant(-1e15) << 0 << fuera << QString();
    }
    void fusionFueraDeLimite() {
        QFETCH(QString, campo);
        QFETCH(QVariant, valor);
        QFETCH(int, byte);
        QFETCH(QString, causa);
        QFETCH(QString, muestra);
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            // The program's own disk of form F; its file is then rewritten with one value changed.
            QCOMPARE(Graba({"F"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        const QString ruta = carpeta->filePath(ArchivoFormulario(QStringLiteral("F"), 12));
        std::vector<jet::Table> tablas;
        {
            const jet::Jet3Reader r(ruta, ClaveIntercambio());
            for (const QString& t : r.tableNames())
                tablas.push_back(r.readTable(t));
        }
        // The first table of the file is FAparatos, and the value goes into its first row.
        jet::Table& maestro = tablas.front();
        QCOMPARE(maestro.name, QStringLiteral("FAparatos"));
        QVERIFY(!maestro.rows.empty());
        int columna = -1;
        for (size_t c = 0; c < maestro.columns.size(); ++c)
            if (maestro.columns[c].name == campo)
                columna = int(c);
        QVERIFY(columna >= 0);
        // The file's own column is as wide as the value, as another program may make it.
        if (valor.typeId() == QMetaType::QString) {
            // The file's column is widened to 255, so the writer takes a text longer than the
            // local column.
            maestro.columns[size_t(columna)].size = 255;
            maestro.rows.front()[size_t(columna)] = valor.toString();
        } else {
            maestro.rows.front()[size_t(columna)] = jet::DateTime{valor.toDouble()};
        }
        // Field 1 of the changed row, a Short, is the vessel number that is found later on the
        // page.
        const auto numero = std::get<std::int16_t>(maestro.rows.front()[1]);
        QVERIFY(QFile::remove(ruta));
        // The old file is removed first; the writer then makes a new one with the exchange
        // password.
        jet::writeJet3Database(ruta, ClaveIntercambio(), tablas);
        if (byte) {
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray imagen = f.readAll();
            // The text must appear exactly once in the file. Its "^" sits at offset 8, after
            // CALDERA and the space, and takes the byte.
            const qsizetype en = imagen.indexOf("CALDERA ^");
            QVERIFY(en >= 0);
            QCOMPARE(imagen.indexOf("CALDERA ^", en + 1), qsizetype(-1));
            imagen[en + 8] = char(byte);
            QVERIFY(f.seek(0));
            QCOMPARE(f.write(imagen), imagen.size());
        }

        FLecturaDisco p;
        Muestra(p, 12);
        p.Command1_Click(0);
        // Hashes taken after the new establishment is started and before the save, which runs the
        // merge.
        const QList<QByteArray> antes = HuellasLocales();
        ui::CapturaMensajes c;
        if (!causa.isEmpty())
            c.espera(QStringLiteral("EL ARCHIVO %1, TABLA FAparatos, CAMPO %2, %3. NO SE "
                                    "INCORPORÓ NINGÚN DATO.")
                         .arg(ruta, campo, causa));
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // A refused value leaves all six local databases unchanged, byte for byte.
        if (!causa.isEmpty()) {
            QCOMPARE(HuellasLocales(), antes);
            return;
        }

        // The vessel on its page, under the new establishment (the lowest free number).
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento"),
                              QStringLiteral("IdEst = 1")),
                 1);
        // FF1 loaded for establishment 1 lists its vessels. The one with the recorded number is
        // picked, and index 1 shows its area.
        M().IdEstActual = 1;
        FF1 pagina;
        QVERIFY(pagina.Carga());
        QTreeWidgetItem* linea = nullptr;
        for (int i = 0; i < pagina.LV1()->cuenta(); ++i)
            if (pagina.LV1()->item(i)->text(0).toInt() == numero)
                linea = pagina.LV1()->item(i);
        QVERIFY(linea);
        pagina.LV1_ItemClick(linea);
        pagina.Command1_Click(1);
        const AreaAparato& a = pagina.area();
        // Denominacion and Identificacion are the area's first two text boxes, Expediente its
        // masked box and the date its date box. The text shown must equal `muestra`, whole.
        QCOMPARE(campo == u"Denominacion"     ? a.Text1[0]->text()
                 : campo == u"Identificacion" ? a.Text1[1]->text()
                 : campo == u"Expediente"     ? a.MaskEdBox1->Text()
                                              : a.DateText1_0->text(),
                 muestra);
    }

    // What the merge takes, the next disk writes back as it came: a number its
    // local column's type cannot hold, a yes/no value of a column of another type
    // or a Null one, or a text longer than its column, is refused by file, table
    // and field, and no local database changes. The file is the program's own
    // disk with one value of the table's first row changed, its column of the
    // type given.
    void fusionYRegrabado_data() {
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("tipo");         // of the file's column
        QTest::addColumn<QVariant>("valor");   // none: Null
        QTest::addColumn<QString>("causa");    // empty: merged
        QTest::addColumn<QVariant>("escrito"); // merged: what the next disk writes
        const QString deTipo = QStringLiteral("TIENE UN VALOR QUE NO CORRESPONDE A SU TIPO");
        // Starts a row with the form, table, column and the type the file's column is given, and
        // returns it so the value, cause and result can follow.
        const auto fila = [](const char* nombre, const char* formulario, const char* tabla,
                             const char* campo, jet::ColumnType tipo) -> QTestData& {
            return QTest::newRow(nombre) << formulario << tabla << campo << int(tipo);
        };
        // Form B's NCA is a Single: it takes only a number it holds as it
        // came, so that the next disk writes it back the same; none that would
        // be rounded, least of all to an infinity or a zero.
        const auto nca = [&](const char* nombre, jet::ColumnType tipo) -> QTestData& {
            return fila(nombre, "B", "NCA", "NCA", tipo);
        };
        constexpr auto Single = jet::ColumnType::Single;
        constexpr auto Double = jet::ColumnType::Double;
        // Doubles that no Single holds exactly are refused as of the wrong type. 1e300 and -3.5e38
        // are beyond its range; 5e-324, 7e-46 and 1e-45 are below or between its smallest steps;
        // 0.1 has a nearest Single that differs from it.
        nca("NCA 1e300", Double) << QVariant(1e300) << deTipo << QVariant();
        nca("NCA -3.5e38", Double) << QVariant(-3.5e38) << deTipo << QVariant();
        nca("NCA 5e-324", Double) << QVariant(5e-324) << deTipo << QVariant();
        nca("NCA 7e-46", Double) << QVariant(7e-46) << deTipo << QVariant();
        nca("NCA 0,1", Double) << QVariant(0.1) << deTipo << QVariant();
        nca("NCA 1e-45", Double) << QVariant(1e-45) << deTipo << QVariant();
        // 0,5 is exact in a Single and comes back as 0.5f. A Single 0.1f is taken as it is.
        nca("NCA 0,5", Double) << QVariant(0.5) << QString() << QVariant(0.5f);
        nca("NCA Single 0,1", Single) << QVariant(0.1f) << QString() << QVariant(0.1f);
        // 16777217 is 2^24 + 1, which no Single holds, and is refused. 16777216 = 2^24 comes back
        // as a Single.
        nca("NCA Long 16777217", jet::ColumnType::Long)
            << QVariant(16777217) << deTipo << QVariant();
        nca("NCA Long 16777216", jet::ColumnType::Long)
            << QVariant(16777216) << QString() << QVariant(16777216.0f);
        const float mayor = std::numeric_limits<float>::max();
        // The largest finite Single goes in and comes back unchanged.
        nca("NCA el mayor Single", Single) << QVariant(mayor) << QString() << QVariant(mayor);
        // An amount keeps four decimals: it takes only a number it holds as it came.
        const auto importe = [&](const char* nombre, jet::ColumnType tipo) -> QTestData& {
            return fila(nombre, "B", "BGenerales", "SupTotal", tipo);
        };
        // 1,5 becomes 15000 ten-thousandths and the Single 0.1f becomes 1000. 1,23456 has a fifth
        // decimal and is refused.
        importe("SupTotal 1,5", Double) << QVariant(1.5) << QString() << QVariant(15000LL);
        importe("SupTotal Single 0,1", Single) << QVariant(0.1f) << QString() << QVariant(1000LL);
        importe("SupTotal 1,23456", Double) << QVariant(1.23456) << deTipo << QVariant();
        // A whole number beyond its type, refused as ever.
        fila("Categoria 32768", "B", "NCA", "Categoria", jet::ColumnType::Long)
            << QVariant(32768) << deTipo << QVariant();
        // A yes/no column takes only the file's yes/no values.
        const auto siNo = [&](const char* nombre, jet::ColumnType tipo) -> QTestData& {
            return fila(nombre, "C", "CMedioFisico", "SiNo", tipo);
        };
        // Only Boolean values go in. A Byte 2, an Integer -1, a Double 0,5 and a Null Integer are
        // all refused.
        siNo("SiNo sí", jet::ColumnType::Boolean) << QVariant(true) << QString() << QVariant(true);
        siNo("SiNo no", jet::ColumnType::Boolean)
            << QVariant(false) << QString() << QVariant(false);
        siNo("SiNo Byte 2", jet::ColumnType::Byte)
            << QVariant::fromValue<uchar>(2) << deTipo << QVariant();
        siNo("SiNo Integer -1", jet::ColumnType::Integer)
            << QVariant::fromValue<short>(-1) << deTipo << QVariant();
        siNo("SiNo Double 0,5", Double) << QVariant(0.5) << deTipo << QVariant();
        siNo("SiNo Integer nulo", jet::ColumnType::Integer) << QVariant() << deTipo << QVariant();
        // A one-character text.
        const auto tipo = [&](const char* nombre) -> QTestData& {
            return fila(nombre, "C", "CEstablecimiento", "Tipo", jet::ColumnType::Text);
        };
        // Tipo keeps one character: E goes in, EP is refused.
        tipo("Tipo de 1") << QVariant(QStringLiteral("E")) << QString()
                          << QVariant(QStringLiteral("E"));
        tipo("Tipo de 2") << QVariant(QStringLiteral("EP")) << "TIENE MÁS DE 1 CARÁCTER"
                          << QVariant();
    }
    void fusionYRegrabado() {
        QFETCH(QString, formulario);
        QFETCH(QString, tabla);
        QFETCH(QString, campo);
        QFETCH(int, tipo);
        QFETCH(QVariant, valor);
        QFETCH(QString, causa);
        QFETCH(QVariant, escrito);
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({formulario}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        const QString ruta = carpeta->filePath(ArchivoFormulario(formulario, 12));
        std::vector<jet::Table> tablas;
        {
            const jet::Jet3Reader r(ruta, ClaveIntercambio());
            for (const QString& t : r.tableNames())
                tablas.push_back(r.readTable(t));
        }
        // Finds the table by name, ignoring case, and the index of `campo` in it; nullptr when
        // either is absent.
        const auto columna = [&](std::vector<jet::Table>& en) -> std::pair<jet::Table*, size_t> {
            for (jet::Table& t : en)
                if (t.name.compare(tabla, Qt::CaseInsensitive) == 0)
                    for (size_t c = 0; c < t.columns.size(); ++c)
                        if (t.columns[c].name == campo)
                            return {&t, c};
            return {nullptr, 0};
        };
        const auto [cambiada, c] = columna(tablas);
        QVERIFY(cambiada && !cambiada->rows.empty());
        // The column takes the type given and size 255, the first row takes the value, and the
        // file is written anew.
        cambiada->columns[c].type = jet::ColumnType(tipo);
        cambiada->columns[c].size = 255;
        cambiada->rows.front()[c] = ComoJet(valor);
        QVERIFY(QFile::remove(ruta));
        jet::writeJet3Database(ruta, ClaveIntercambio(), tablas);

        // Local hashes before the merge is prepared.
        const QList<QByteArray> antes = HuellasLocales();
        QString mensaje;
        std::vector<TablaPorFusionar> plan;
        // Refusals come from PreparaFusion, before anything is written; its message is kept for
        // comparison.
        try {
            plan = PreparaFusion(PorFusionar({formulario}, 12), 12, kCuit);
        } catch (const ErrorFusion& e) {
            mensaje = e.mensaje;
        }
        if (!causa.isEmpty()) {
            // The message names the file, the table as the file spells it, the column and the
            // cause.
            QCOMPARE(mensaje,
                     QStringLiteral("EL ARCHIVO %1, TABLA %2, CAMPO %3, %4. NO SE INCORPORÓ NINGÚN "
                                    "DATO.")
                         .arg(ruta, cambiada->name, campo, causa));
            QCOMPARE(HuellasLocales(), antes);
            return;
        }
        QCOMPARE(mensaje, QString());
        // Accepted: the plan goes into 12, its existing establishment, and the form is written
        // again to another folder.
        EjecutaFusion(plan, {12, 30000010, kCuit, QStringLiteral("R"), QStringLiteral("P")});

        QTemporaryDir otra;
        QVERIFY(otra.isValid());
        {
            ui::CapturaMensajes m;
            QCOMPARE(Graba({formulario}, otra.path()), QStringLiteral("FIN DE LA GRABACIÓN"));
            QVERIFY2(m.ok(), qPrintable(m.informe()));
        }
        const jet::Jet3Reader r(QDir(otra.path()).filePath(ArchivoFormulario(formulario, 12)),
                                ClaveIntercambio());
        // The changed table is read from the new disk. Its first row's value must equal `escrito`,
        // in both type and value.
        std::vector<jet::Table> nuevas{r.readTable(cambiada->name)};
        const auto [leida, n] = columna(nuevas);
        QVERIFY(leida && !leida->rows.empty());
        QCOMPARE(DescribeJet(leida->rows.front()[n]), DescribeJet(ComoJet(escrito)));
    }

    // Settings changed after start-up into a file that names no usable exchange
    // password: the reader and the merge name the settings file, not the disk's files.
    void fusionSinClave() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        // The settings are rewritten with a colon where the equals sign goes, a line the settings
        // reader cannot parse.
        const QString ini = db::Ajustes::rutaArchivo(M().RutaApp);
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Passwords]\nExchange : velmor\n");
        f.close();
        // The start of each expected message: the settings file in native separators and the line
        // at fault.
        const QString falla = QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE UNA LÍNEA QUE NO SE "
                                             "ENTIENDE EN [Passwords] (LÍNEA 2)")
                                  .arg(QDir::toNativeSeparators(ini));

        FLecturaDisco p;
        QVERIFY(p.Carga());
        p.CF1->setValor(carpeta->path());
        Selecciona(p, ArchivoEstablecimiento(12));
        {
            ui::CapturaMensajes c;
            // Reading the disk gives exactly one message, and the frame stays hidden.
            p.Command5_Click(0);
            QCOMPARE(c.textos().size(), 1);
            QVERIFY2(c.textos().first().startsWith(falla), qPrintable(c.textos().first()));
            c.limpia();
        }
        QVERIFY(p.Frame1->isHidden());

        // PreparaFusion throws with the same start and the merge's closing text, and no local
        // database changes.
        const QList<QByteArray> antes = HuellasLocales();
        try {
            PreparaFusion(PorFusionar({"A"}, 12), 12, kCuit);
            QFAIL("a merge without an exchange password went on");
        } catch (const ErrorFusion& e) {
            QVERIFY2(e.mensaje.startsWith(falla), qPrintable(e.mensaje));
            QVERIFY(e.mensaje.endsWith(QStringLiteral(". NO SE INCORPORÓ NINGÚN DATO.")));
        }
        QCOMPARE(HuellasLocales(), antes);
    }

    // A local file another program holds when the merge commits: the message
    // names that file and what could not be done there, not an exchange file or
    // table that went in; every local database stays as it was.
    void fusionConBaseBloqueada() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A", "F"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        // The plan is prepared before the other process takes the database, so only the writing
        // meets it.
        const std::vector<TablaPorFusionar> plan =
            PreparaFusion(PorFusionar({"A", "F"}, 12), 12, kCuit);
        const QList<QByteArray> antes = HuellasLocales();

        // A reader of FA.mdb in another process.
        const QString bloqueada = entorno.bases->ruta(QStringLiteral("FA.mdb"));
        QString mensaje;
        // The other process holds a read transaction on FA.mdb while the merge runs, so the merge
        // cannot commit there and throws.
        QVERIFY(OtroProgramaTiene(bloqueada, QStringLiteral("BEGIN"), [&] {
            try {
                EjecutaFusion(plan, {1, 30000010, kCuit, QStringLiteral("R"), QStringLiteral("P")});
            } catch (const ErrorFusion& e) {
                mensaje = e.mensaje;
            }
        }));
        // The message names the held local file in native separators, says it is in use by another
        // program, and says the local databases stayed as they were.
        QCOMPARE(mensaje, QStringLiteral("No se puede grabar en la base de datos %1: el archivo "
                                         "está en uso por otro programa. LAS BASES LOCALES "
                                         "QUEDARON COMO ESTABAN.")
                              .arg(QDir::toNativeSeparators(bloqueada)));
        QCOMPARE(HuellasLocales(), antes);
    }

    // A local file another program is writing when the merge reads the local
    // tables' columns: refused before anything is written, as every refusal of a
    // merge ends.
    void fusionConBaseBloqueadaAlLeer() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A", "F"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        const QList<QByteArray> antes = HuellasLocales();
        const QString bloqueada = entorno.bases->ruta(QStringLiteral("FF.mdb"));
        QString mensaje;
        // BEGIN EXCLUSIVE keeps FF.mdb from even being read, so PreparaFusion fails while reading
        // its columns, before anything is written.
        QVERIFY(OtroProgramaTiene(bloqueada, QStringLiteral("BEGIN EXCLUSIVE"), [&] {
            try {
                PreparaFusion(PorFusionar({"A", "F"}, 12), 12, kCuit);
            } catch (const ErrorFusion& e) {
                mensaje = e.mensaje;
            }
        }));
        QCOMPARE(mensaje, QStringLiteral("ERROR DE LECTURA DE LA BASE LOCAL: No se puede leer la "
                                         "base de datos %1: el archivo está en uso por otro "
                                         "programa. NO SE INCORPORÓ NINGÚN DATO.")
                              .arg(QDir::toNativeSeparators(bloqueada)));
        QCOMPARE(HuellasLocales(), antes);
    }

    // Only the rows of the file's own establishment are merged.
    void soloSuEstablecimiento() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"F"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        const QString ruta = carpeta->filePath(QStringLiteral("VLQFF-0000012.mdb"));
        std::vector<jet::Table> tablas;
        {
            const jet::Jet3Reader r(ruta, ClaveIntercambio());
            for (const QString& t : r.tableNames()) {
                jet::Table tabla = r.readTable(t);
                // The loop runs over a copy of the rows, because push_back onto tabla.rows could
                // move them; each copy gets IdEst 7.
                const auto filas = tabla.rows;
                for (auto fila : filas) {
                    fila[0] = std::int32_t{7}; // IdEst comes first
                    tabla.rows.push_back(fila);
                }
                tablas.push_back(tabla);
            }
        }
        QFile::remove(ruta);
        jet::writeJet3Database(ruta, ClaveIntercambio(), tablas);

        // Both of F's tables are planned. After the merge into 12 it has 3 vessels and FAparatos
        // holds no others, so the rows of 7 were left out.
        const std::vector<TablaPorFusionar> plan = PreparaFusion(PorFusionar({"F"}, 12), 12, kCuit);
        QCOMPARE(plan.size(), size_t(2));
        EjecutaFusion(plan, {12, 30000010, kCuit, QStringLiteral("R"), QStringLiteral("P")});
        QCOMPARE(
            test::Cuenta(*M().BaseF, QStringLiteral("FAparatos"), QStringLiteral("IdEst = 12")), 3);
        QCOMPARE(test::Cuenta(*M().BaseF, QStringLiteral("FAparatos")), 3);
    }

    // New establishments take the lowest free numbers, one after the other on the
    // same screen; adding to an existing one replaces only the merged forms' rows.
    void numerosYDestino() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A", "B"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        entorno.cierra();
        QVERIFY(entorno.abre());
        Module1& m = M();
        // Numbers 1, 2 and 4 are taken by the same company; 2 also gets a C row and a B row with
        // Zona 5.
        for (int i : {1, 2, 4})
            m.BaseE->exec(QStringLiteral("INSERT INTO Establecimiento (IdEst, CUIT, RazonSocial,"
                                         " Planta) VALUES (?, ?, 'EMPRESA', 'P')"),
                          {i, kCuit});
        m.BaseC->exec(QStringLiteral("INSERT INTO CEstablecimiento (IdEst) VALUES (2)"));
        m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst, Zona) VALUES (2, 5)"));
        FLecturaDisco p;
        Muestra(p, 12);
        ui::CapturaMensajes c;
        // Two new establishments in a row on the same screen take 3 and then 5, each with its own
        // B row.
        for (int esperado : {3, 5}) {
            // Each round picks the identity file and reads it again before starting a new
            // establishment.
            Selecciona(p, ArchivoEstablecimiento(12));
            p.Command5_Click(0);
            p.Command1_Click(0);
            p.Command1_Click(3);
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BGenerales"),
                                  QStringLiteral("IdEst = ?"), {esperado}),
                     1);
        }
        // Only form B into establishment 2: its form C row stays, its B rows are the file's.
        Selecciona(p, ArchivoEstablecimiento(12));
        p.Command5_Click(0);
        // Picking 2 and ticking only B merges form B into it.
        p.LV1_ItemClick(p.LV1->buscaNumero(2));
        p.Command1_Click(1);
        for (int i = 0; i < p.LV5->cuenta(); ++i)
            p.LV5->setMarcado(p.LV5->item(i), p.LV5->item(i)->text(0) == u"B");
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // C keeps its row, B holds one row from the file in place of Zona 5, and A gets no row,
        // since it was not ticked.
        QCOMPARE(
            test::Cuenta(*m.BaseC, QStringLiteral("CEstablecimiento"), QStringLiteral("IdEst = 2")),
            1);
        QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BGenerales"), QStringLiteral("IdEst = 2")),
                 1);
        QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BGenerales"),
                              QStringLiteral("IdEst = 2 AND Zona = 5")),
                 0);
        QCOMPARE(
            test::Cuenta(*m.BaseA, QStringLiteral("ACertificados"), QStringLiteral("IdEst = 2")),
            0);
        // The master row takes the values shown, those of the local row picked.
        QCOMPARE(
            test::Cuenta(*m.BaseE, QStringLiteral("Establecimiento"),
                         QStringLiteral("IdEst = 2 AND Planta = 'P' AND RazonSocial = 'EMPRESA'"
                                        " AND CUIT = ?"),
                         {kCuit}),
            1);
    }

    // The reader lists identity files and the form files of the one shown.
    void listaArchivos() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        // A's file is removed, and empty files with assorted names are added beside the rest.
        QFile::remove(carpeta->filePath(QStringLiteral("VLQFA-0000012.mdb")));
        for (const char* n :
             {"vlqfx-0000015.MDB", "VLQFB-0000012.mdb", "VLQFE1-0000012.mdb", "VLQFE-0000012.mdb",
              "VLQFG-0000012.mdb", "VLQFB-0000015.mdb", "VLQFB-12.mdb", "otro.mdb"}) {
            QFile f(carpeta->filePath(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FLecturaDisco p;
        QVERIFY(p.Carga());
        p.CF1->setValor(carpeta->path());
        QStringList identidades;
        for (int i = 0; i < p.File1->count(); ++i)
            identidades << p.File1->item(i)->text();
        // Only identity files are listed, matched in any case and sorted; form files and other
        // names are not.
        QCOMPARE(identidades, (QStringList{"VLQFX-0000012.mdb", "vlqfx-0000015.MDB"}));
        Selecciona(p, QStringLiteral("VLQFX-0000012.mdb"));
        p.Command5_Click(0);
        const QString c = carpeta->path() + u'/';
        // Form files of 12 only, in code order, each with its path. G, not a known form, has a
        // blank description; B of 15 is left out; every entry is ticked.
        QCOMPARE(p.LV5->filas(),
                 (QList<QStringList>{
                     {"B", "Formulario Base de Categorización", c + "VLQFB-0000012.mdb"},
                     {"E", "Formulario Generadores de Residuos Especiales Industriales",
                      c + "VLQFE-0000012.mdb"},
                     {"E1", "Formulario Generadores de Residuos Especiales No Industriales",
                      c + "VLQFE1-0000012.mdb"},
                     {"G", " ", c + "VLQFG-0000012.mdb"}}));
        for (int i = 0; i < p.LV5->cuenta(); ++i)
            QVERIFY(p.LV5->marcado(p.LV5->item(i)));
        QCOMPARE(p.Label5[5]->text(),
                 QStringLiteral("Formularios en el Disco del Establecimiento Nº 12"));
        // The local establishments of the same company.
        QCOMPARE(p.LV1->filas(), (QList<QStringList>{{"012", "30000010", "PLANTA ÑANDÚ", kCuit,
                                                      "LA 'COMPAÑÍA' \"S.A.\""}}));
        // "Cancelar" of the disk part: back to the first state.
        p.Command5_Click(1);
        // Index 1 of the disk buttons cancels: the frame and the local list are hidden and the
        // file list shown.
        QVERIFY(p.Frame1->isHidden());
        QVERIFY(p.LV1->isHidden());
        QVERIFY(!p.File1->isHidden());
    }

    // "Elimina Establecimiento" deletes every row of the establishment, not only its master row.
    void eliminaEstablecimiento() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        // Establishment 7 shares the CUIT, so the reader lists two, and the deletion must leave
        // 7's rows alone.
        test::LlenaEstablecimiento(7, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        FLecturaDisco p;
        Muestra(p, 12);
        QCOMPARE(p.LV1->cuenta(), 2);
        // Picking 12 fills the fields with its plant.
        p.LV1_ItemClick(p.LV1->buscaNumero(12));
        QCOMPARE(p.Text1[1]->text(), QStringLiteral("PLANTA ÑANDÚ"));
        // Index 2 deletes 12. The list keeps 7, and number 12 is marked free.
        p.Command1_Click(2);
        QCOMPARE(p.LV1->cuenta(), 1);
        QCOMPARE(p.NroUsado[12], qint16(0));
        // Every merged table of every form has no row left for 12 and some for 7.
        for (const FormularioIntercambio& f : FormulariosIntercambio())
            for (const QString& t : f.tablasFusionadas) {
                QCOMPARE(test::Cuenta(BaseLocal(f.base), t, QStringLiteral("IdEst = 12")), 0);
                QVERIFY(test::Cuenta(BaseLocal(f.base), t, QStringLiteral("IdEst = 7")) > 0);
            }
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento"),
                              QStringLiteral("IdEst = 12")),
                 0);
    }

    // Every table of a form file whose fullest row (each text at its column's
    // size) would outgrow the exchange file's page is known by its page, and
    // every merged table has the key index by which the merge finds repeats.
    void tablasQueNoCaben() {
        QStringList grandes;
        for (const FormularioIntercambio& f : FormulariosIntercambio()) {
            db::Database& base = BaseLocal(f.base);
            for (const QString& tabla : f.tablasEscritas) {
                // A recordset over each written table gets a new row with every text at its column
                // size and every memo at 40 characters; Empresas is read from FA.
                db::Recordset rs;
                rs.open(tabla == u"Empresas" ? *M().BaseA : base,
                        QStringLiteral("SELECT * FROM %1").arg(tabla));
                rs.AddNew();
                for (const db::Column& c : rs.database()->columns(tabla))
                    if (c.type == db::ColumnType::Text)
                        rs.setField(c.name, QString(c.size, u'x'));
                    else if (c.type == db::ColumnType::Memo)
                        rs.setField(c.name, QString(40, u'x'));
                // FilaNoAdmitida gives a message when that row would not fit. Such a table must
                // have a page name of its own, and the message must name it.
                const QString rechazo = FilaNoAdmitida(f.codigo, rs);
                if (!rechazo.isEmpty()) {
                    grandes << tabla;
                    QVERIFY2(PaginaDeTabla(tabla) != tabla, qPrintable(tabla));
                    QVERIFY2(rechazo.contains(QStringLiteral("PÁGINA ") + PaginaDeTabla(tabla)),
                             qPrintable(rechazo));
                }
            }
            // Every merged table must have key columns.
            for (const QString& tabla : f.tablasFusionadas)
                QVERIFY2(!ColumnasClave(base, tabla).isEmpty(), qPrintable(tabla));
        }
        // Only CEstablecimiento outgrows a page. The key of Constituyentes is IdEst, IdResiduo and
        // IdConstituyente, in that order.
        QCOMPARE(grandes, QStringList{QStringLiteral("CEstablecimiento")});
        QCOMPARE(ColumnasClave(*M().BaseE, QStringLiteral("Constituyentes")),
                 (QStringList{"IdEst", "IdResiduo", "IdConstituyente"}));
    }

    // C-1's fourteen observations at their 200 characters make a row larger
    // than a page of the exchange file: the disk is refused before anything is
    // written, naming the form, the page and what must go; that much less and it goes.
    void observacionesLlenas() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A", "C"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        // Hashes of the disk written before the observations are filled.
        QMap<QString, QByteArray> antes;
        for (const QString& n : Archivos(carpeta->path()))
            antes.insert(n, Huella(carpeta->filePath(n)));
        QStringList observaciones;
        for (const db::Column& c : M().BaseC->columns(QStringLiteral("CEstablecimiento")))
            if (c.name.startsWith(u"Observa"))
                observaciones << c.name;
        // Fourteen Observa columns, each then filled with 200 O.
        QCOMPARE(observaciones.size(), 14);
        for (const QString& o : observaciones)
            M().BaseC->exec(
                QStringLiteral("UPDATE CEstablecimiento SET %1 = ? WHERE IdEst = 12").arg(o),
                {QString(200, u'O')});
        const QString mensaje = QStringLiteral(
            "LOS DATOS DE LA PÁGINA C-1 DEL FORMULARIO C NO CABEN EN EL ARCHIVO DE INTERCAMBIO: "
            "DEBE QUITAR 850 CARACTERES DE SUS TEXTOS.");
        {
            // Refused: the message names page C-1 and 850 characters to take out, and the folder
            // keeps its files and bytes.
            ui::CapturaMensajes c;
            c.espera(mensaje);
            QCOMPARE(Graba({"A", "C"}, carpeta->path()), QString());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QCOMPARE(Archivos(carpeta->path()), antes.keys());
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            QCOMPARE(Huella(carpeta->filePath(it.key())), it.value());

        // The writer itself, for a disk whose first file is already built.
        {
            QLabel etiqueta;
            ui::SelectorCarpeta cf1;
            QTemporaryDir otra;
            cf1.setValor(otra.path());
            GrabadorDisco grabador(&etiqueta, &cf1);
            const QString a = grabador.GrabaBase(QStringLiteral("A"));
            grabador.GrabaTabla(a, *M().BaseA, QStringLiteral("AEstablecimiento"));
            grabador.CierraBase();
            // Built aside, hidden, beside the disk's journal.
            QCOMPARE(Archivos(otra.path()).size(), 2);
            // C's file then fails at CierraBase with the same message, and A's built file goes as
            // well.
            const QString c = grabador.GrabaBase(QStringLiteral("C"));
            for (const QString& t : FormularioDeCodigo(QStringLiteral("C"))->tablasEscritas)
                grabador.GrabaTabla(c, *M().BaseC, t);
            try {
                grabador.CierraBase();
                QFAIL("a row larger than a page was written");
            } catch (const ErrorGrabacion& e) {
                QCOMPARE(e.mensaje, mensaje);
            }
            QCOMPARE(Archivos(otra.path()), QStringList());
            grabador.CierraDisco(); // nothing left to put in place
            QCOMPARE(Archivos(otra.path()), QStringList());
        }

        // 850 characters less (the jump table shrinks too): four observations
        // emptied and 50 characters off a fifth.
        for (int i = 0; i < 4; ++i)
            M().BaseC->exec(QStringLiteral("UPDATE CEstablecimiento SET %1 = '' WHERE IdEst = 12")
                                .arg(observaciones[i]));
        // Four observations emptied, 800 characters, and a fifth cut from 200 to 150, 50 more:
        // 850.
        M().BaseC->exec(QStringLiteral("UPDATE CEstablecimiento SET %1 = ? WHERE IdEst = 12")
                            .arg(observaciones[4]),
                        {QString(150, u'O')});
        ui::CapturaMensajes c;
        // Both form files exist, so both questions are expected and answered yes.
        for (const char* f : {"A", "C"})
            c.esperaPregunta(
                QStringLiteral("Mivra"),
                QStringLiteral("Los Datos para el FORMULARIO '%1' ya existen.\r¿ Desea "
                               "Reemplazarlos ?")
                    .arg(QLatin1String(f)),
                true);
        QCOMPARE(Graba({"A", "C"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        const jet::Table escrita =
            jet::Jet3Reader(carpeta->filePath(QStringLiteral("VLQFC-0000012.mdb")),
                            ClaveIntercambio())
                .readTable(QStringLiteral("CEstablecimiento"));
        QCOMPARE(escrita.rows.size(), size_t(1));
        // The row written is exactly the largest a page takes.
        QCOMPARE(jet::rowSizeOnPage(escrita.columns, escrita.rows[0]), jet::kLargestRow);
    }

    // A failure in the middle of a disk leaves the folder as it was: a file
    // that cannot be written (the process may not write files past a size)
    // while the files are built, and a folder in the place of the identity
    // file while they are put in place.
    void discoTodoONada() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        const QStringList todos{"A", "B", "C", "D", "E", "E1", "F"};
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba(todos, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        // A changed note, so the next disk differs from this one.
        M().BaseB->exec(QStringLiteral("UPDATE BNotas SET Detalle = 'OTRA NOTA' WHERE IdEst = 12"));
        QMap<QString, QByteArray> antes;
        for (const QString& n : Archivos(carpeta->path()))
            antes.insert(n, Huella(carpeta->filePath(n)));
        // Eight files: the seven forms and X.
        QCOMPARE(antes.size(), 8);
        const auto tamano = [&](const QString& codigo) {
            return QFileInfo(carpeta->filePath(ArchivoFormulario(codigo, 12))).size();
        };
        // The first file fits the limit, a later one does not.
        const qint64 limite = tamano(QStringLiteral("A"));
        const auto falla = std::find_if(todos.begin() + 1, todos.end(),
                                        [&](const QString& f) { return tamano(f) > limite; });
        QVERIFY(falla != todos.end());
        const auto sinCambios = [&] {
            QCOMPARE(Archivos(carpeta->path()), antes.keys());
            for (auto it = antes.cbegin(); it != antes.cend(); ++it)
                QCOMPARE(Huella(carpeta->filePath(it.key())), it.value());
        };
        const auto pregunta = [](ui::CapturaMensajes& c, const QString& f) {
            c.esperaPregunta(
                QStringLiteral("Mivra"),
                QStringLiteral("Los Datos para el FORMULARIO '%1' ya existen.\r¿ Desea "
                               "Reemplazarlos ?")
                    .arg(f),
                true);
        };
        {
            ui::CapturaMensajes c;
            // Questions are expected for each form up to and including `falla`, where the disk
            // stops with a message about space.
            for (auto f = todos.begin(); f <= falla; ++f)
                pregunta(c, *f);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO HAY LUGAR SUFICIENTE "
                                    "EN EL DISCO. NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(carpeta->filePath(ArchivoFormulario(*falla, 12))));
            // RLIMIT_FSIZE caps the size of files this process writes at `limite`. SIGXFSZ is
            // ignored, so a write past the cap fails with an error instead of ending the process.
            // Both are put back as soon as the writing returns.
            rlimit anterior{};
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &anterior), 0);
            rlimit tope = anterior;
            tope.rlim_cur = static_cast<rlim_t>(limite);
            const auto senal = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &tope), 0);
            const QString resultado = Graba(todos, carpeta->path());
            setrlimit(RLIMIT_FSIZE, &anterior);
            std::signal(SIGXFSZ, senal);
            QCOMPARE(resultado, QString());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        // The folder is as it was before the failed disk.
        sinCambios();

        // Every file built; the identity file's name is taken by a folder.
        const QString x = carpeta->filePath(ArchivoEstablecimiento(12));
        QVERIFY(QFile::remove(x));
        QVERIFY(QDir().mkdir(x));
        antes.remove(ArchivoEstablecimiento(12));
        {
            ui::CapturaMensajes c;
            // A question for each of the seven forms; none for X.
            for (const QString& f : todos)
                pregunta(c, f);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO SE PUEDE CREAR NI "
                                    "ESCRIBIR EN LA CARPETA ELEGIDA. NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(x));
            QCOMPARE(Graba(todos, carpeta->path()), QString());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        // Nothing was replaced, and the folder is still there.
        sinCambios();
        QVERIFY(QFileInfo(x).isDir());

        // The folder gone, the disk goes in whole.
        QVERIFY(QDir().rmdir(x));
        {
            ui::CapturaMensajes c;
            for (const QString& f : todos)
                pregunta(c, f);
            QCOMPARE(Graba(todos, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        // All eight files are back. Each file kept from before has new bytes, and B's note is the
        // changed one.
        QCOMPARE(Archivos(carpeta->path()).size(), 8);
        for (auto it = antes.cbegin(); it != antes.cend(); ++it)
            QVERIFY(Huella(carpeta->filePath(it.key())) != it.value());
        QCOMPARE(std::get<QString>(
                     jet::Jet3Reader(carpeta->filePath(ArchivoFormulario(QStringLiteral("B"), 12)),
                                     ClaveIntercambio())
                         .readTable(QStringLiteral("BNotas"))
                         .rows[0][1]),
                 QStringLiteral("OTRA NOTA"));
    }

    // A data page copied over another page of the same table: the file reads
    // back with as many rows as it should, some lost and as many repeated. The
    // merge refuses it by the repeated key, as damaged, and writes nothing.
    void paginaCopiada() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        Module1& m = M();
        // Ninety constituents of the same size, five to a page.
        m.BaseE->exec(QStringLiteral("DELETE FROM Constituyentes WHERE IdEst = 12"));
        // 90 rows of one size: IdResiduo is i / 15 + 1, from 1 to 6, and IdConstituyente is i % 15
        // + 1, from 1 to 15, so each pair is unique; i = 16 gives 2 and 2.
        for (int i = 0; i < 90; ++i)
            m.BaseE->exec(
                QStringLiteral("INSERT INTO Constituyentes (IdEst, IdResiduo,"
                               " IdConstituyente, Detalle, RProducto) VALUES (12, ?, ?, ?, ?)"),
                {i / 15 + 1, i % 15 + 1, QString(150, u'D'), QString(200, u'R')});
        // The writer on its own writes E1 and X from FE and then puts them in place.
        QLabel etiqueta;
        ui::SelectorCarpeta cf1;
        cf1.setValor(carpeta->path());
        GrabadorDisco grabador(&etiqueta, &cf1);
        for (const QString& codigo : {QStringLiteral("E1"), QStringLiteral("X")}) {
            const QString salida = grabador.GrabaBase(codigo);
            for (const QString& t : FormularioDeCodigo(codigo)->tablasEscritas)
                grabador.GrabaTabla(salida, *m.BaseE, t);
            grabador.CierraBase();
        }
        grabador.CierraDisco();

        const QString ruta = carpeta->filePath(ArchivoFormulario(QStringLiteral("E1"), 12));
        std::uint32_t definicion = 0;
        {
            const jet::Jet3Reader r(ruta, ClaveIntercambio());
            // Rows read from page 2: the one named Constituyentes gives the table's definition
            // page in field 0.
            for (const auto& [puntero, fila] : r.rowsAt(2))
                if (std::get<QString>(fila[2]) == u"Constituyentes")
                    definicion = static_cast<std::uint32_t>(std::get<std::int32_t>(fila[0]));
        }
        constexpr qint64 kPagina = jet::detail::kPageSize;
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QByteArray imagen = f.readAll();
        std::vector<qint64> paginas;
        for (qint64 p = 0; p < imagen.size() / kPagina; ++p) {
            const char* pg = imagen.constData() + p * kPagina;
            // Pages whose first two bytes are 0x01 and whose 32-bit field at offset 4 is that
            // definition page are taken as the table's data pages, in file order.
            if (pg[0] == 0x01 && pg[1] == 0x01 && jet::detail::get32(pg + 4) == definicion)
                paginas.push_back(p);
        }
        QVERIFY(paginas.size() >= 2);
        // The second data page is overwritten with the first: five rows are lost and five
        // repeated.
        imagen.replace(paginas[1] * kPagina, kPagina, imagen.mid(paginas[0] * kPagina, kPagina));
        QVERIFY(f.seek(0));
        QCOMPARE(f.write(imagen), imagen.size());
        f.close();

        const jet::Table leida =
            jet::Jet3Reader(ruta, ClaveIntercambio()).readTable(QStringLiteral("Constituyentes"));
        // All 90 rows still read back, but only 85 distinct keys among them.
        QCOMPARE(leida.rows.size(), size_t(90));
        QSet<QPair<int, int>> claves;
        for (const auto& fila : leida.rows)
            claves.insert({std::get<std::int32_t>(fila[1]), std::get<std::int16_t>(fila[2])});
        QCOMPARE(claves.size(), 85);

        const QString mensaje =
            QStringLiteral("EL ARCHIVO %1 NO SE PUEDE LEER: ESTÁ DAÑADO, NO ES UN ARCHIVO DE "
                           "INTERCAMBIO O TIENE OTRA CLAVE (SU ESTRUCTURA ESTÁ DAÑADA). NO SE "
                           "INCORPORÓ NINGÚN DATO.")
                .arg(ruta);
        // PreparaFusion refuses the file by its repeated key, with the message for a damaged
        // structure.
        try {
            PreparaFusion(PorFusionar({"E1"}, 12), 12, kCuit);
            QFAIL("a file with a repeated key was taken in");
        } catch (const ErrorFusion& e) {
            QCOMPARE(e.mensaje, mensaje);
        }
        // From the reader's screen, into a new establishment: nothing is written.
        entorno.cierra();
        QVERIFY(entorno.abre());
        // From the screen, into a new establishment: nothing reaches FE.
        FLecturaDisco p;
        Muestra(p, 12);
        p.Command1_Click(0);
        ui::CapturaMensajes c;
        c.espera(mensaje);
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento")), 0);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Constituyentes")), 0);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("DatosRE1")), 0);
    }

    // The writer's progress texts, and a file that cannot be completed leaves nothing.
    void progreso() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        QLabel etiqueta;
        ui::SelectorCarpeta cf1;
        cf1.setValor(carpeta->path());
        GrabadorDisco grabador(&etiqueta, &cf1);
        // GrabaBase returns the final path of A's file and labels the step.
        const QString salida = grabador.GrabaBase(QStringLiteral("A"));
        QCOMPARE(salida, carpeta->filePath(QStringLiteral("VLQFA-0000012.mdb")));
        QCOMPARE(etiqueta.text(), QStringLiteral("Creando Base de Datos para el FORMULARIO \"A\""));
        grabador.GrabaTabla(salida, *M().BaseA, QStringLiteral("AEstablecimiento"));
        QCOMPARE(etiqueta.text(), QStringLiteral("Grabando 'AEstablecimiento'"));
        grabador.GrabaEmpresa(salida, QStringLiteral("Empresas"));
        QCOMPARE(etiqueta.text(), QStringLiteral("Grabando 'Empresas'"));
        // The renewal's tables carry only the rows of its period.
        for (int periodo : {2001, 2002, 2002})
            M().BaseE->exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo) VALUES (12, ?)"),
                            {periodo});
        // With period 2002 current, the two 2002 rows go and the 2001 row does not.
        M().PeriodoActual = 2002;
        grabador.GrabaTablaRen(salida, *M().BaseE, QStringLiteral("Calculo"));
        QVERIFY(!QFile::exists(salida)); // built whole by CierraBase, put in place by CierraDisco
        grabador.CierraBase();
        QVERIFY(!QFile::exists(salida));
        grabador.CierraDisco();
        const jet::Jet3Reader escrito(salida, ClaveIntercambio());
        // The tables in the order they were written.
        QCOMPARE(escrito.tableNames(), (QStringList{"AEstablecimiento", "Empresas", "Calculo"}));
        QCOMPARE(escrito.readTable(QStringLiteral("Calculo")).rows.size(), size_t(2));
        QCOMPARE(escrito.readTable(QStringLiteral("Empresas")).rows.size(), size_t(1));

        // The folder goes away before the file is complete.
        QTemporaryDir otra;
        cf1.setValor(otra.path());
        // Form B goes into a second folder, which is removed before its file is closed.
        const QString perdida = grabador.GrabaBase(QStringLiteral("B"));
        grabador.GrabaTabla(perdida, *M().BaseB, QStringLiteral("BGenerales"));
        QVERIFY(otra.remove());
        try {
            grabador.CierraBase();
            QFAIL("a file was written into a folder that is gone");
        } catch (const ErrorGrabacion& e) {
            // CierraBase throws with the path in native separators, and the folder is not made
            // again.
            QCOMPARE(e.mensaje,
                     QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO SE PUEDE CREAR NI "
                                    "ESCRIBIR EN LA CARPETA ELEGIDA. NO SE GRABÓ "
                                    "NINGÚN ARCHIVO.")
                         .arg(QDir::toNativeSeparators(perdida)));
        }
        QVERIFY(!QFileInfo::exists(otra.path()));
    }

    // Enter and Esc in the establishment fields of the reader.
    void teclas() {
        FLecturaDisco p;
        QVERIFY(p.Carga());
        ui::CapturaMensajes c;
        // The two messages are expected in this order from the key events that follow.
        p.Text1[0]->setText(QStringLiteral("  "));
        c.espera(QStringLiteral("LA RAZON SOCIAL NO PUEDE SER NULA."));
        QTest::keyClick(p.Text1[0], Qt::Key_Escape);
        c.espera(QStringLiteral("EL NRO. DE ESTABLECIMIENTO NO PUEDE SER NULO."));
        // TeclaCampo returns true for Enter (13) in the number and plant fields, and false for Esc
        // (27) in the CUIT box and for a letter.
        QVERIFY(p.TeclaCampo(p.IntText1[0], 13));
        QVERIFY(p.TeclaCampo(p.Text1[1], 13));
        QVERIFY(!p.TeclaCampo(p.MaskEdBox1, 27));
        QVERIFY(!p.TeclaCampo(p.Text1[1], 'A'));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    // The save's own checks, in order.
    void chequeosGrabar() {
        Actual(12);
        test::LlenaEstablecimiento(12, kCuit);
        {
            ui::CapturaMensajes c;
            QCOMPARE(Graba({"A"}, carpeta->path()), QStringLiteral("FIN DE LA GRABACIÓN"));
        }
        FLecturaDisco p;
        Muestra(p, 12);
        p.Command1_Click(0);
        ui::CapturaMensajes c;
        // A blank plant gets its message.
        p.Text1[1]->setText(QStringLiteral("   "));
        c.espera(QStringLiteral("DEBE INGRESAR EL NOMBRE$ DE UNA PLANTA"));
        p.Command1_Click(3);
        // With the company name also cleared, its message comes instead, so the name is checked
        // before the plant.
        p.Text1[0]->clear();
        c.espera(QStringLiteral("DEBE INGRESAR UNA RAZON SOCIAL"));
        p.Command1_Click(3);
        // The mask is taken off to empty the text and then put back, leaving the CUIT blank. Its
        // message now comes first, ahead of the name and the plant.
        p.MaskEdBox1->setMask(QString());
        p.MaskEdBox1->setText(QString());
        p.MaskEdBox1->setMask(QStringLiteral("##-########/#"));
        c.espera(QStringLiteral("DEBE SELECCIONAR UN NUMERO DE CUIT VALIDO"));
        p.Command1_Click(3);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // None of the refused saves added an establishment.
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Establecimiento")), 1);
    }
};

// QTEST_MAIN builds the application and runs each private slot as a test. The moc include compiles
// the meta-object code this Q_OBJECT class needs.
QTEST_MAIN(TstDisco)
#include "tst_disco.moc"
