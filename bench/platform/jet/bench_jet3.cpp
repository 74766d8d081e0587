// Writing and reading back an exchange file of 20 tables with 500 rows each,
// memos included: minimum, median and maximum of several runs, and peak memory.

#include "platform/jet/Jet3Reader.h"
#include "platform/jet/Jet3Writer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

using namespace quorvel::jet;

namespace {

std::vector<Table> declaration() {
    std::vector<Table> tables;
    for (int t = 0; t < 20; ++t) {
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
        for (int r = 0; r < 500; ++r) {
            // Memos of every kind: in the row, on one long-value row, in a chain.
            const int memo = r % 3 == 0 ? 40 : r % 3 == 1 ? 900 : 5000;
            table.rows.push_back({std::int32_t{12}, static_cast<std::int16_t>(r + 1),
                                  QStringLiteral("Residuo número %1 de la planta").arg(r), r * 1.5,
                                  Currency{r * 12345LL}, DateTime{36526.0 + r}, r % 2 == 0,
                                  QString(memo, QChar(u'a' + r % 26))});
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

} // namespace

int main() {
    const std::vector<Table> tables = declaration();
    QTemporaryDir dir;
    std::vector<double> writes, reads;
    qint64 size = 0;
    for (int run = 0; run < 7; ++run) {
        const QString path = dir.filePath(QStringLiteral("VLQFB-%1.mdb").arg(run));
        QElapsedTimer timer;
        timer.start();
        writeJet3Database(path, QStringLiteral("velmor"), tables);
        writes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        size = QFileInfo(path).size();
        timer.restart();
        const Jet3Reader reader(path, QStringLiteral("velmor"));
        std::size_t rows = 0;
        for (const QString& name : reader.tableNames())
            rows += reader.readTable(name).rows.size();
        reads.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (rows != 20 * 500) {
            std::fprintf(stderr, "read back %zu rows\n", rows);
            return 1;
        }
    }
    auto report = [](const char* what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        std::printf("%-6s min %8.1f ms  median %8.1f ms  max %8.1f ms\n", what, v.front(),
                    v[v.size() / 2], v.back());
    };
    report("write", writes);
    report("read", reads);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("file   %lld KiB\npeak   %ld KiB resident\n", static_cast<long long>(size / 1024),
                usage.ru_maxrss);
    return 0;
}
