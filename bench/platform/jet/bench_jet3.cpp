// Writing an exchange file of 20 tables with 500 rows each, memos included,
// beside the time mdb-export takes to read every table of it back: medians of
// paired runs and their ratio; then the peak memory of a process that only
// builds the rows and writes the file once.
//
//   bench_jet3               the timings and the memory figures
//   bench_jet3 --write PATH  (used by the above) writes one file and reports

#include "platform/jet/Jet3Reader.h"
#include "platform/jet/Jet3Writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace quorvel::jet;

namespace {

constexpr int kTables = 20;
constexpr int kRows = 500;
constexpr int kRuns = 9;

std::vector<Table> declaration() {
    std::vector<Table> tables;
    for (int t = 0; t < kTables; ++t) {
        Table table;
        table.name = QStringLiteral("Tabla%1").arg(t);
        table.columns = {
            {QStringLiteral("IdEst"), ColumnType::Long, 0},
            {QStringLiteral("Renglon"), ColumnType::Integer, 0},
            {QStringLiteral("Detalle"), ColumnType::Text, 120},
            {QStringLiteral("Cantidad"), ColumnType::Double, 0},
            {QStringLiteral("Monto"), ColumnType::Currency, 0},
            {QStringLiteral("Fecha"), ColumnType::DateTime, 0},
            {QStringLiteral("Activo"), ColumnType::Boolean, 0},
            {QStringLiteral("Memoria"), ColumnType::Memo, 0},
        };
        for (int r = 0; r < kRows; ++r) {
            // Memos of every kind: in the row, on one long-value row, in a chain.
            const int memo = r % 3 == 0 ? 30 : r % 3 == 1 ? 900 : 5000;
            table.rows.push_back({std::int32_t{12}, static_cast<std::int16_t>(r + 1),
                                  QStringLiteral("Residuo número %1 de la planta").arg(r), r * 1.5,
                                  Currency{r * 12345LL}, DateTime{36526.0 + r}, r % 2 == 0,
                                  QString(memo, QChar(u'a' + r % 26))});
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// VmRSS (resident now) or VmHWM (peak resident) of this process. Unlike
// getrusage, the peak starts afresh with the program, not with the fork.
long statusKiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                .trimmed()
                .split(' ')
                .value(0)
                .toLong();
    return -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void report(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::printf("%-18s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, v.front(),
                v[v.size() / 2], v.back());
}

// Every table read back by mdb-export, one process per table as a user runs it.
double mdbExportAll(const QString& mdbExport, const QString& path) {
    QElapsedTimer timer;
    timer.start();
    for (int t = 0; t < kTables; ++t) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(mdbExport, {path, QStringLiteral("Tabla%1").arg(t)});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "mdb-export failed on %s\n", qPrintable(path));
            std::exit(1);
        }
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

int writeOnce(const QString& path) {
    const std::vector<Table> tables = declaration();
    const long before = statusKiB("VmRSS:");
    writeJet3Database(path, QStringLiteral("velmor"), tables);
    std::printf("%ld %ld\n", before, statusKiB("VmHWM:"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--write")
        return writeOnce(QString::fromLocal8Bit(argv[2]));

    const QString mdbExport = QStandardPaths::findExecutable(QStringLiteral("mdb-export"));
    if (mdbExport.isEmpty()) {
        std::fprintf(stderr, "mdb-export is missing: install the Debian package mdbtools\n");
        return 1;
    }
    const std::vector<Table> tables = declaration();
    QTemporaryDir dir;
    std::vector<double> writes, exports, ratios, reads;
    qint64 size = 0;
    for (int run = 0; run < kRuns; ++run) {
        const QString path = dir.filePath(QStringLiteral("VLQFB-%1.mdb").arg(run));
        QElapsedTimer timer;
        timer.start();
        writeJet3Database(path, QStringLiteral("velmor"), tables);
        writes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        size = QFileInfo(path).size();
        exports.push_back(mdbExportAll(mdbExport, path));
        ratios.push_back(writes.back() / exports.back());

        timer.restart();
        const Jet3Reader reader(path, QStringLiteral("velmor"));
        std::size_t rows = 0;
        for (const QString& name : reader.tableNames())
            rows += reader.readTable(name).rows.size();
        reads.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (rows != static_cast<std::size_t>(kTables * kRows)) {
            std::fprintf(stderr, "read back %zu rows\n", rows);
            return 1;
        }
        QFile::remove(path);
    }
    report("write", writes);
    report("mdb-export, all", exports);
    report("our reader, all", reads);
    std::printf("ratio write / mdb-export: median of paired runs %.2f (goal <= 0.75)\n",
                median(ratios));

    // Memory in a fresh process that builds the rows and writes once.
    QProcess child;
    const QString path = dir.filePath(QStringLiteral("VLQFB-memory.mdb"));
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), path});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the writing process failed\n");
        return 1;
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    const long before = figures.value(0).toLong();
    const long peak = figures.value(1).toLong();
    const long fileKiB = static_cast<long>(size / 1024);
    std::printf("file               %ld KiB\n", fileKiB);
    std::printf("writing process    %ld KiB resident before writing (rows built), "
                "%ld KiB peak\n",
                before, peak);
    std::printf("peak - file size   %.1f MiB (goal <= 40 MiB)\n",
                static_cast<double>(peak - fileKiB) / 1024);
    return 0;
}
