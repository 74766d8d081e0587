// Exchange files in the Jet 3.0 format: the writer, the reader, and both
// against the engine's own files and the independent readers on this system.

#include "platform/jet/Cp1252.h"
#include "platform/jet/DiskFile.h"
#include "platform/jet/Jet3Format.h"
#include "platform/jet/Jet3Reader.h"
#include "platform/jet/Jet3Writer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstring>

using namespace quorvel::jet;
namespace d = quorvel::jet::detail;

namespace {

// Passed as the creation stamp to every buildJet3Database call here; roundTripsEdgeValues builds
// the same tables twice and compares the images byte for byte, which needs the stamp fixed.
constexpr double kCreated = 45000.5; // a fixed stamp keeps written files reproducible

// The engine's own files, kept in the project with their licence.
QString fixturesDir() {
    // The directory is fixed when the test is compiled, from QUORVEL_SOURCE_DIR, not looked up at
    // run time.
    return QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/jet/fixtures");
}

// Returns an empty array when the file cannot be opened, so a caller cannot tell an unreadable
// file from an empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Turns both cases into a JetError, so no test goes on with an empty image in place of a fixture.
QByteArray fixture(const QString& name) {
    const QByteArray data = readFile(fixturesDir() + QLatin1Char('/') + name);
    if (data.isEmpty())
        throw JetError(QStringLiteral("fixture %1 cannot be read").arg(name));
    return data;
}

// Compares two pages and names the first byte that differs.
void comparePages(const QByteArray& ours, const QByteArray& engine, int number) {
    // Equal pages return at once. Otherwise the scan stops at the first differing byte, or at the
    // end of the shorter page, and up to eight bytes from there are shown in hex for both. QFAIL
    // leaves only this helper, so callers that go on must check QTest::currentTestFailed().
    if (ours == engine)
        return;
    qsizetype at = 0;
    while (at < ours.size() && at < engine.size() && ours[at] == engine[at])
        ++at;
    QFAIL(qPrintable(QStringLiteral("page %1 differs at 0x%2: ours %3, engine %4")
                         .arg(number)
                         .arg(at, 0, 16)
                         .arg(QString::fromLatin1(ours.mid(at, 8).toHex(' ')),
                              QString::fromLatin1(engine.mid(at, 8).toHex(' ')))));
}

// Pages count from 0 at the start of the file; mid clamps to the image, so a page past the end
// gives a short or empty array rather than failing.
QByteArray page(const QByteArray& file, int number) {
    return file.mid(number * d::kPageSize, d::kPageSize);
}

// Files the tests write stay under the build tree for other readers.
QString samplePath(const QString& name) {
    // Created on each call; mkpath succeeds when the directory already exists.
    const QString dir = QStringLiteral(QUORVEL_BINARY_DIR "/jet-samples");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// Writes the image over any earlier sample of the same name and throws if the file cannot be
// opened or is written short; the path is returned for the external tools to open.
QString saveSample(const QString& name, const QByteArray& image) {
    const QString path = samplePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(image) != image.size())
        throw JetError(QStringLiteral("cannot write %1").arg(path));
    return path;
}

// Returns the program's standard output; its error output is not read. A program that cannot start
// or runs past 60 seconds is killed, gives empty output and reports -1 as its exit code; a crash
// also reports -1.
QByteArray run(const QString& program, const QStringList& args, int* exitCode = nullptr) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        if (exitCode)
            *exitCode = -1;
        return {};
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return p.readAllStandardOutput();
}

QString nodeDumpScript() {
    return QStringLiteral(QUORVEL_SOURCE_DIR "/tests/platform/jet/node/dump.mjs");
}

// Runs the node script on a file and parses its output as one JSON object, whose tables and
// password keys compareWithMdbReader reads. Any nonzero exit throws.
QJsonObject mdbReaderDump(const QString& path) {
    int code = 0;
    const QByteArray out = run(QStringLiteral("node"), {nodeDumpScript(), path}, &code);
    if (code != 0)
        throw JetError(
            QStringLiteral("mdb-reader failed on %1 (run the test command, which installs it)")
                .arg(path));
    return QJsonDocument::fromJson(out).object();
}

// Formats ten-thousandths with exactly four decimals, the form mdb-reader prints: -123456789 gives
// -12345.6789 and 35000 gives 3.5000. The magnitude is taken in unsigned arithmetic because
// negating the qint64 minimum would overflow; 0 - uint64(v) gives 9223372036854775808 for it.
QString currencyText(std::int64_t v) {
    const bool negative = v < 0;
    const std::uint64_t a =
        negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(static_cast<qulonglong>(a % 10000), 4, 10, QLatin1Char('0'));
}

// A value as mdb-reader shows it (dates converted linearly, as it does).
QJsonValue asReaderJson(const Value& v) {
    // Each alternative of the Value variant maps to the JSON the node dump prints. Day numbers are
    // shifted by 25569, the number of 1970-01-01 in the count from 1899-12-30, and turned into
    // milliseconds: 36526.75 gives 2000-01-01T18:00:00.000Z, and -1.25 lands at 18:00 on
    // 1899-12-28. Byte arrays become hex: plus lowercase hex; floats and the remaining numbers
    // become doubles.
    return std::visit(
        [](const auto& x) -> QJsonValue {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return QJsonValue::Null;
            else if constexpr (std::is_same_v<T, bool>)
                return x;
            else if constexpr (std::is_same_v<T, Currency>)
                return currencyText(x.tenThousandths);
            else if constexpr (std::is_same_v<T, DateTime>)
                return QDateTime::fromMSecsSinceEpoch(std::llround((x.days - 25569) * 86400000.0),
                                                      Qt::UTC)
                    .toString(Qt::ISODateWithMs);
            else if constexpr (std::is_same_v<T, QString>)
                return x;
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QStringLiteral("hex:") + QString::fromLatin1(x.toHex());
            else if constexpr (std::is_same_v<T, float>)
                return static_cast<double>(x);
            else
                return static_cast<double>(x);
        },
        v);
}

// Checks a file against the mdb-reader dump: the table count, then per table the reported row
// count, the number of rows and every cell, matched by row position and column name. Guid columns
// are skipped and the password is compared only when one is given. A QCOMPARE or QFAIL here ends
// only this helper.
void compareWithMdbReader(const QString& path, const Jet3Reader& ours, const QString& password) {
    const QJsonObject dump = mdbReaderDump(path);
    if (!password.isEmpty())
        QCOMPARE(dump.value(QStringLiteral("password")).toString(), password);
    const QJsonObject tables = dump.value(QStringLiteral("tables")).toObject();
    QCOMPARE(QStringList(tables.keys()).size(), ours.tableNames().size());
    for (const QString& name : ours.tableNames()) {
        const Table t = ours.readTable(name);
        const QJsonObject theirs = tables.value(name).toObject();
        const QJsonArray rows = theirs.value(QStringLiteral("rows")).toArray();
        QCOMPARE(theirs.value(QStringLiteral("rowCount")).toInt(), static_cast<int>(t.rows.size()));
        QCOMPARE(rows.size(), static_cast<qsizetype>(t.rows.size()));
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const QJsonObject row = rows[static_cast<qsizetype>(r)].toObject();
            for (size_t c = 0; c < t.columns.size(); ++c) {
                if (t.columns[c].type == ColumnType::Guid)
                    continue; // shown as text by mdb-reader
                QJsonValue expected = asReaderJson(t.rows[r][c]);
                // mdb-reader shows the five bytes code page 1252 leaves undefined as U+FFFD.
                if (expected.isString()) {
                    QString s = expected.toString();
                    for (const char16_t u : {u'\u0081', u'\u008D', u'\u008F', u'\u0090', u'\u009D'})
                        s.replace(QChar(u), QChar(0xFFFD));
                    expected = s;
                }
                // A column missing from the dumped row gives an undefined JSON value, which equals
                // no expected value, so a missing column fails as well.
                const QJsonValue actual = row.value(t.columns[c].name);
                if (expected != actual)
                    QFAIL(qPrintable(
                        QStringLiteral("%1, table %2, row %3, column %4: ours %5, mdb-reader %6")
                            .arg(path, name)
                            .arg(r)
                            .arg(t.columns[c].name,
                                 QString::fromUtf8(QJsonDocument(QJsonArray{expected})
                                                       .toJson(QJsonDocument::Compact)),
                                 QString::fromUtf8(QJsonDocument(QJsonArray{actual})
                                                       .toJson(QJsonDocument::Compact)))));
            }
        }
    }
}

// The catalog's index leaves of a file, rebuilt from its rows, must equal
// what is written: same keys, same row pointers, same order.
void checkCatalogIndexes(const QByteArray& image, const QString& password) {
    const Jet3Reader reader = Jet3Reader::fromImage(image, password);
    std::vector<std::pair<QByteArray, std::uint32_t>> parentName, id, aces;
    // Catalog rows are the rows of page 2: v[1] with the name v[2] in code page 1252 keys the
    // first index and v[0] the second; page 3's rows key their index by v[0]. Each key is paired
    // with its row pointer.
    for (const auto& [pointer, v] : reader.rowsAt(2)) {
        parentName.emplace_back(*d::parentIdNameKey(std::get<std::int32_t>(v[1]),
                                                    *d::toCp1252(std::get<QString>(v[2]))),
                                pointer);
        id.emplace_back(d::idKey(std::get<std::int32_t>(v[0])), pointer);
    }
    for (const auto& [pointer, v] : reader.rowsAt(3))
        aces.emplace_back(d::idKey(std::get<std::int32_t>(v[0])), pointer);
    const d::TableDef objects = d::parseTableDef(page(image, 2));
    const d::TableDef acl = d::parseTableDef(page(image, 3));
    // Both definitions must count exactly as many rows as the catalog and page 3 actually hold.
    QCOMPARE(objects.rowCount, static_cast<std::uint32_t>(id.size()));
    QCOMPARE(acl.rowCount, static_cast<std::uint32_t>(aces.size()));
    // root gives the root page of a definition's i-th real index, which buildIndexLeaf's output
    // must equal byte for byte.
    const auto root = [&](const d::TableDef& def, size_t i) {
        return static_cast<int>(def.realIndexes[i].rootPage);
    };
    comparePages(d::buildIndexLeaf(2, parentName), page(image, root(objects, 0)), root(objects, 0));
    comparePages(d::buildIndexLeaf(2, id), page(image, root(objects, 1)), root(objects, 1));
    comparePages(d::buildIndexLeaf(3, aces), page(image, root(acl, 0)), root(acl, 0));
}

// One row of a page, by row pointer, without checks: the file is our own.
QByteArray rawRow(const QByteArray& image, std::uint32_t pointer) {
    // A row pointer keeps the page number above the low eight bits and the row number in them:
    // 0x0305 is page 3, row 5. Row offsets stand from byte 10, two bytes each, masked to 13 bits;
    // row r ends where row r - 1 begins and row 0 at the page's end, so rows fill a page from its
    // end.
    const char* pg = image.constData() + static_cast<qsizetype>(pointer >> 8) * d::kPageSize;
    const int r = static_cast<int>(pointer & 0xFF);
    const int start = d::get16(pg + 10 + 2 * r) & 0x1FFF;
    const int end = r == 0 ? d::kPageSize : d::get16(pg + 10 + 2 * (r - 1)) & 0x1FFF;
    return QByteArray(pg + start, end - start);
}

// Where every page of a file we wrote belongs. Each page is the header, the
// global map, a table definition, a page of usage-map rows, a bitmap page of a
// reference map, or a page a table, a column or an index owns; no page stands
// empty outside them. Inline maps start on a multiple of 8, the pages with
// room are among the owned ones, and the global map marks exactly the pages
// past the end of the file as free, over the last 1,024-page stretch.
void checkPageAccounting(const QByteArray& image, const QString& password) {
    // Only whole pages count; each gets at most one role, and by the end every page must have one.
    const auto n = static_cast<std::uint32_t>(image.size() / d::kPageSize);
    std::vector<QString> role(n);
    // Claiming a page again for the same role is allowed, since several maps can lie on one page;
    // two different roles fail. The first QVERIFY2 returns from the lambda before role[p] is
    // touched when p is past the end. A failure leaves only the lambda, hence the
    // currentTestFailed() check in the loop below.
    auto claim = [&](std::uint32_t p, const QString& what) {
        QVERIFY2(p < n,
                 qPrintable(QStringLiteral("%1 names page %2, past the end").arg(what).arg(p)));
        QVERIFY2(role[p].isEmpty() || role[p] == what,
                 qPrintable(QStringLiteral("page %1 is both %2 and %3").arg(p).arg(role[p], what)));
        role[p] = what;
    };
    claim(0, QStringLiteral("the header"));
    claim(1, QStringLiteral("the global map"));
    // Pages named by one usage map.
    auto mapPages = [&](std::uint32_t pointer, const QString& what) {
        claim(pointer >> 8, QStringLiteral("usage maps"));
        const QByteArray map = rawRow(image, pointer);
        std::vector<std::uint32_t> pages;
        auto bits = [&](const char* b, int bytes, std::uint32_t start) {
            for (int i = 0; i < bytes * 8; ++i)
                if (static_cast<unsigned char>(b[i / 8]) >> (i % 8) & 1)
                    pages.push_back(start + static_cast<std::uint32_t>(i));
        };
        // Byte 0 of a map chooses its form. With 0 it is inline: bytes 1 to 4 give the first page
        // and each bit from byte 5, lowest first, marks one page, so start 1024 with byte 5 at
        // 0x05 names pages 1024 and 1026. Otherwise 4-byte page numbers follow from byte 1; each
        // nonzero one is a bitmap page whose bits start at its byte 4 and cover kReferenceMapPages
        // pages from slot i times that count.
        if (map[0] == 0) {
            const std::uint32_t start = d::get32(map.constData() + 1);
            // QVERIFY would expand to a bare return, which cannot compile in a lambda that returns
            // a vector, so QTest::qFail reports the fault and the pages are still collected.
            if (start % 8 != 0)
                QTest::qFail(
                    qPrintable(
                        QStringLiteral("the map of %1 starts at page %2").arg(what).arg(start)),
                    __FILE__, __LINE__);
            bits(map.constData() + 5, static_cast<int>(map.size()) - 5, start);
        } else {
            for (int i = 0; 1 + 4 * i + 4 <= map.size(); ++i)
                if (const std::uint32_t ref = d::get32(map.constData() + 1 + 4 * i)) {
                    claim(ref, QStringLiteral("bitmap pages"));
                    bits(image.constData() + ref * d::kPageSize + 4, d::kPageSize - 4,
                         static_cast<std::uint32_t>(i) * d::kReferenceMapPages);
                }
        }
        return pages;
    };
    // Pages of the owned map are claimed for the owner; the free map may list only pages also in
    // the owned map, so a page with room that no one owns fails.
    auto ownedAndFree = [&](std::uint32_t owned, std::uint32_t free, const QString& what) {
        const auto pages = mapPages(owned, what);
        for (std::uint32_t p : pages)
            claim(p, what);
        for (std::uint32_t p : mapPages(free, what))
            QVERIFY2(std::find(pages.begin(), pages.end(), p) != pages.end(),
                     qPrintable(
                         QStringLiteral("%1: page %2 has room but is not owned").arg(what).arg(p)));
    };
    // Only catalog rows whose v[3] is 1 are followed, and v[0] is the first page of their
    // definition. Definition pages are chained by the number at byte 4, 0 ending the chain;
    // continuation pages join the stream without their first 8 bytes, so parseTableDef reads one
    // definition.
    const Jet3Reader reader = Jet3Reader::fromImage(image, password);
    for (const auto& [pointer, v] : reader.rowsAt(2)) {
        if (std::get<std::int16_t>(v[3]) != 1)
            continue;
        const auto first = static_cast<std::uint32_t>(std::get<std::int32_t>(v[0]));
        const QString name = std::get<QString>(v[2]);
        QByteArray stream;
        for (std::uint32_t p = first; p != 0;
             p = d::get32(image.constData() + p * d::kPageSize + 4)) {
            claim(p, QStringLiteral("the definition of ") + name);
            const QByteArray pg = page(image, static_cast<int>(p));
            stream.append(stream.isEmpty() ? pg : pg.mid(8));
        }
        const d::TableDef def = d::parseTableDef(stream);
        ownedAndFree(def.ownedMap, def.freeMap, name);
        // An index's usage map must include its root page, and every page it names belongs to that
        // index.
        for (const d::RealIndexDef& index : def.realIndexes) {
            const auto pages = mapPages(index.usageMap, name + QStringLiteral(" index"));
            QVERIFY(std::find(pages.begin(), pages.end(), index.rootPage) != pages.end());
            for (std::uint32_t p : pages)
                claim(p, name + QStringLiteral(" index"));
        }
        for (const d::LongValueMaps& m : def.longValueMaps)
            ownedAndFree(m.ownedMap, m.freeMap,
                         name + QStringLiteral(" long values %1").arg(m.column));
        // Failures in claim and mapPages leave only their lambdas, so the walk stops here rather
        // than go on through further tables of a broken file.
        if (QTest::currentTestFailed())
            return;
    }
    // After every table, index and long-value map is walked, any page still without a role fails.
    for (std::uint32_t p = 0; p < n; ++p)
        QVERIFY2(!role[p].isEmpty(),
                 qPrintable(QStringLiteral("page %1 belongs to nothing").arg(p)));

    // The global map is row 0 of page 1, inline and kUsageMapRowSize bytes long. Its start is the
    // first page of the 1024-page stretch holding the last page: a file of 1500 pages has last
    // page 1499 and start 1024, and its bits must be set for pages 1500 to 2047 and for no others.
    const QByteArray global = rawRow(image, d::pageRow(1, 0));
    QCOMPARE(global.size(), d::kUsageMapRowSize);
    QCOMPARE(static_cast<int>(global[0]), 0);
    const std::uint32_t start = d::get32(global.constData() + 1);
    QCOMPARE(start, (n - 1) / 1024 * 1024);
    for (std::uint32_t p = start; p < start + 1024; ++p) {
        const bool free =
            static_cast<unsigned char>(global[5 + (p - start) / 8]) >> ((p - start) % 8) & 1;
        if (free != (p >= n))
            QFAIL(qPrintable(QStringLiteral("the global map marks page %1 of %2 %3")
                                 .arg(p)
                                 .arg(n)
                                 .arg(free ? "free" : "used")));
    }
}

// Everything a reader of the file gets, item by item: each table's name, each
// column, each value bit for bit; an item's key says where it stands.
std::vector<std::pair<QByteArray, QByteArray>> snapshot(const Jet3Reader& reader) {
    // Keys are t<i> for a table's name, t<i>:columns for each column and t<i>:r<row> for each
    // value, i being the table's place in tableNames. A value is its variant index, =, and hex:
    // UTF-8 for text, the bytes for byte arrays, the object's own bytes for other types, so -0.0f
    // and 0.0f differ; Null has nothing after =. Equal vectors mean equal reads, item by item in
    // order.
    std::vector<std::pair<QByteArray, QByteArray>> out;
    const QStringList names = reader.tableNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const Table t = reader.readTable(names[i]);
        const QByteArray table = "t" + QByteArray::number(i);
        out.emplace_back(table, t.name.toUtf8());
        for (const Column& c : t.columns)
            out.emplace_back(table + ":columns", c.name.toUtf8() + ':' +
                                                     QByteArray::number(int(c.type)) + ':' +
                                                     QByteArray::number(c.size));
        for (size_t r = 0; r < t.rows.size(); ++r) {
            const QByteArray row = table + ":r" + QByteArray::number(static_cast<qulonglong>(r));
            for (const Value& v : t.rows[r]) {
                QByteArray item = QByteArray::number(static_cast<int>(v.index())) + '=';
                std::visit(
                    [&](const auto& x) {
                        using T = std::decay_t<decltype(x)>;
                        if constexpr (std::is_same_v<T, QString>)
                            item += x.toUtf8().toHex();
                        else if constexpr (std::is_same_v<T, QByteArray>)
                            item += x.toHex();
                        else if constexpr (!std::is_same_v<T, std::monostate>)
                            item += QByteArray(reinterpret_cast<const char*>(&x), sizeof x).toHex();
                    },
                    v);
                out.emplace_back(row, item);
            }
        }
    }
    return out;
}

// Which bytes of a file we wrote hold content: the values of rows (fixed
// area, variable data, null mask, the data of long values) and the names of
// columns. The format keeps no checksum, so a changed content byte is read as
// another value, which no reader can tell from the original. Every other byte
// is structure: page headers, row offset tables, definitions, usage maps, row
// offsets and jump tables, long-value headers and chain pointers.
std::vector<bool> contentBytes(const QByteArray& image, const QString& password) {
    // One flag per byte of the image, all false at first; only mark sets them.
    std::vector<bool> content(static_cast<size_t>(image.size()));
    auto mark = [&](qsizetype at, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i)
            content[static_cast<size_t>(at + i)] = true;
    };
    // Absolute offset in the image of the first byte of the row a pointer names, read from the
    // same offset table rawRow uses.
    auto rowStart = [&](std::uint32_t pointer) {
        const char* pg = image.constData() + static_cast<qsizetype>(pointer >> 8) * d::kPageSize;
        const int r = static_cast<int>(pointer & 0xFF);
        return static_cast<qsizetype>(pointer >> 8) * d::kPageSize +
               (d::get16(pg + 10 + 2 * r) & 0x1FFF);
    };
    // field is the absolute offset of a long-value field in a row: its first three bytes give the
    // length and byte 3 a kind. With 0x80 the data follow 12 bytes into the field, as for the
    // 32-byte memo roundTripsEdgeValues finds; with 0x40 they fill the row the pointer at byte 4
    // names, as for its 33-byte memo; any other kind starts a chain whose rows begin with a 4-byte
    // pointer to the next, 0 ending it, and hold data after it.
    auto longValue = [&](qsizetype field) {
        const std::uint32_t length = d::get32(image.constData() + field) & 0xFFFFFF;
        const auto kind = static_cast<std::uint8_t>(image[field + 3]);
        std::uint32_t pointer = d::get32(image.constData() + field + 4);
        if (kind == 0x80) {
            mark(field + 12, length);
        } else if (kind == 0x40) {
            mark(rowStart(pointer), length);
        } else {
            while (pointer != 0) {
                const qsizetype at = rowStart(pointer);
                mark(at + 4, rawRow(image, pointer).size() - 4);
                pointer = d::get32(image.constData() + at);
            }
        }
    };
    const Jet3Reader reader = Jet3Reader::fromImage(image, password);
    for (const auto& [catalogPointer, v] : reader.rowsAt(2)) {
        if (std::get<std::int16_t>(v[3]) != 1)
            continue;
        // Our definitions fit one page: column names lie after the descriptors.
        const auto tdef = static_cast<std::uint32_t>(std::get<std::int32_t>(v[0]));
        const qsizetype base = static_cast<qsizetype>(tdef) * d::kPageSize;
        const d::TableDef def = d::parseTableDef(page(image, static_cast<int>(tdef)));
        // The first name's length byte sits 0x2B bytes into the page plus 8 per real index and 18
        // per column: one index and two columns put it at 0x2B + 8 + 36 = 0x53. Each name is one
        // length byte and then its bytes, and only the bytes are content.
        qsizetype at = base + 0x2B + 8 * static_cast<qsizetype>(def.realIndexes.size()) +
                       18 * static_cast<qsizetype>(def.columns.size());
        for (const d::ColumnDef& c : def.columns) {
            mark(at + 1, c.name.size());
            at += 1 + c.name.size();
        }
        // The null mask takes one bit per column, rounded up to whole bytes, at the end of the
        // row: 11 columns need 2 bytes. The fixed area starts at the row's byte 1; byte 0 is not
        // content.
        const int nullBytes = (def.maxColumns + 7) / 8;
        const int nvar = def.variableColumnCount();
        for (const auto& [pointer, values] : reader.rowsAt(tdef)) {
            const QByteArray row = rawRow(image, pointer);
            const qsizetype start = rowStart(pointer);
            const auto size = static_cast<int>(row.size());
            mark(start + 1, def.fixedAreaSize());
            mark(start + size - nullBytes, nullBytes);
            if (nvar == 0)
                continue;
            // Our rows: eod, offsets last to first, jumps, count, null mask.
            const int varCountPos = size - nullBytes - 1;
            // One jump entry per full 256 bytes of row: a row of 301 bytes has one and a row of
            // 256 bytes none. The entries stand just below the count byte, the one-byte offsets
            // below them, with the first variable column's offset highest.
            const int jumps = (size - 1) / 256;
            const int firstOffset = varCountPos - jumps - 1;
            for (const d::ColumnDef& c : def.columns) {
                if (c.isFixed())
                    continue;
                // A column's offset is its low byte plus 256 for each jump entry at or below its
                // index: with one entry of 2, columns 0 and 1 start below 256 and columns from 2
                // on at their byte plus 256. A column ends where the next index starts.
                auto offsetOf = [&](int i) {
                    int used = 0;
                    for (int j = 0; j < jumps; ++j)
                        if (static_cast<unsigned char>(row[varCountPos - 1 - j]) <= i)
                            ++used;
                    return static_cast<unsigned char>(row[firstOffset - i]) + 256 * used;
                };
                const int from = offsetOf(c.varIndex);
                const int to = offsetOf(c.varIndex + 1);
                // A long-value field with bytes is followed to its data; an empty field, and every
                // other variable column, marks just its own bytes, none when empty.
                if (c.isLongValue() && to > from)
                    longValue(start + from);
                else
                    mark(start + from, to - from);
            }
        }
    }
    return content;
}

// Text as it is; any other value as the one-element compact JSON array of its reader form, so a
// Long 2 shows as [2] and a Currency as ["3.5000"], the forms readsKnownFixtureValues expects.
QString textOf(const Value& v) {
    if (const auto* s = std::get_if<QString>(&v))
        return *s;
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{asReaderJson(v)}).toJson(QJsonDocument::Compact));
}

// The table of edge values every reader must read back exactly.
Table edgeTable() {
    Table t;
    t.name = QStringLiteral("Edges");
    t.columns = {
        {QStringLiteral("IdEst"), ColumnType::Long, 0},
        {QStringLiteral("Activo"), ColumnType::Boolean, 0},
        {QStringLiteral("Nivel"), ColumnType::Byte, 0},
        {QStringLiteral("Renglon"), ColumnType::Integer, 0},
        {QStringLiteral("Monto"), ColumnType::Currency, 0},
        {QStringLiteral("Factor"), ColumnType::Single, 0},
        {QStringLiteral("Medida"), ColumnType::Double, 0},
        {QStringLiteral("Fecha"), ColumnType::DateTime, 0},
        {QStringLiteral("Nombre"), ColumnType::Text, 255},
        {QStringLiteral("Detalle"), ColumnType::Memo, 0},
        {QStringLiteral("Corto"), ColumnType::Text, 10},
    };
    auto row = [](std::int32_t id, bool on, std::uint8_t b, std::int16_t i, std::int64_t money,
                  float f, double dbl, double date, const QString& name, const Value& memo,
                  const Value& shortText) {
        return std::vector<Value>{id,   on,   b,        i, Currency{money}, f, dbl, DateTime{date},
                                  name, memo, shortText};
    };
    // Row 1: accented capitals and small letters, ñ, ü, the inverted marks and € of code page
    // 1252, the largest Byte, the smallest Integer, and a memo and short text that are empty
    // rather than Null.
    t.rows.push_back(row(1, true, 255, -32768, -123456789, 1.5f, -2.25, 36526.75,
                         QStringLiteral("ÁÉÍÓÚ ñÑ üÜ ¿¡ €"), QString(), QString()));
    // Row 2: the largest Currency, a negative zero Single, a Double of 1e300, a day number before
    // the zero date with a fraction, both kinds of quote, a 32-character memo and a short text
    // filling its 10 characters.
    t.rows.push_back(row(2, false, 0, 32767, 9223372036854775807LL, -0.0f, 1e300, -1.25,
                         QStringLiteral("Comillas 'simples' y \"dobles\""),
                         QString(32, QLatin1Char('m')), QStringLiteral("0123456789")));
    // Row 3: the smallest Long, a Single near its largest, 255 copies of ñ filling the Text column
    // and a 33-character memo.
    t.rows.push_back(row(-2147483647 - 1, true, 7, 0, 0, 3.4e38f, 0.1, -657434.0,
                         QString(255, QChar(0xF1)), QString(33, QLatin1Char('n')),
                         QStringLiteral("x")));
    t.rows.push_back(std::vector<Value>(t.columns.size(), std::monostate{})); // Null in every type
    // Rows 5 and 6 hold memos of 2032 and 2033 characters; row 6 also has the smallest negative
    // Currency, -0.0001.
    t.rows.push_back(
        row(5, false, 1, 1, 1, 0, 0, 0, QString(), QString(2032, QLatin1Char('a')), QString()));
    t.rows.push_back(row(6, false, 1, 1, -1, 0, 0, 2958465.99999, QStringLiteral("ñ"),
                         QString(2033, QLatin1Char('b')), QString()));
    QString big;
    for (int i = 0; big.size() < 100000; ++i)
        big += QStringLiteral("Línea %1 del detalle; ").arg(i);
    big.truncate(100000);
    t.rows.push_back(row(7, true, 1, 1, 10000, 0, 0, 1, QStringLiteral("grande"), big, QString()));
    return t;
}

// A Null Boolean is stored as false, as the engine has no Null for it.
Value expectedBack(const Column& c, const Value& v) {
    if (c.type == ColumnType::Boolean && std::holds_alternative<std::monostate>(v))
        return false;
    return v;
}

// Column names and types must match, but sizes are not compared; values go through expectedBack,
// and the first differing cell fails with both sides cut to 80 characters.
void compareTables(const Table& expected, const Table& actual) {
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.columns.size(), expected.columns.size());
    for (size_t c = 0; c < expected.columns.size(); ++c) {
        QCOMPARE(actual.columns[c].name, expected.columns[c].name);
        QCOMPARE(actual.columns[c].type, expected.columns[c].type);
    }
    QCOMPARE(actual.rows.size(), expected.rows.size());
    for (size_t r = 0; r < expected.rows.size(); ++r)
        for (size_t c = 0; c < expected.columns.size(); ++c)
            if (!(actual.rows[r][c] == expectedBack(expected.columns[c], expected.rows[r][c])))
                QFAIL(qPrintable(QStringLiteral("table %1, row %2, column %3: wrote %4, read %5")
                                     .arg(expected.name)
                                     .arg(r)
                                     .arg(expected.columns[c].name,
                                          textOf(expected.rows[r][c]).left(80),
                                          textOf(actual.rows[r][c]).left(80))));
}

// Row i holds IdEst i and textLength copies of the letter a + i mod 26, so row 25 of a table is
// all z: the run largeFilesUseReferenceMaps looks for.
Table countingTable(const QString& name, int rows, int textLength) {
    Table t;
    t.name = name;
    t.columns = {{QStringLiteral("IdEst"), ColumnType::Long, 0},
                 {QStringLiteral("Texto"), ColumnType::Text, 255}};
    for (int i = 0; i < rows; ++i)
        t.rows.push_back({static_cast<std::int32_t>(i), QString(textLength, QChar(u'a' + i % 26))});
    return t;
}

} // namespace

// QtTest runs these slots in the order declared, initTestCase first.
class TestJet3 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void systemDefinitionsMatchTheEngine();
    void systemIndexesRebuiltFromCatalogRows();
    void readsKnownFixtureValues_data();
    void readsKnownFixtureValues();
    void readsEveryFixtureAsMdbReaderDoes();
    void checksThePassword();
    void roundTripsEdgeValues();
    void rowsAtPageAndSizeLimits_data();
    void rowsAtPageAndSizeLimits();
    void largeFilesUseReferenceMaps();
    void wideTablesSpanDefinitionPages();
    void manyTablesWithLongNames();
    void independentReadersAgree();
    void refusesWhatItCannotWriteFaithfully_data();
    void refusesWhatItCannotWriteFaithfully();
    void checkTableNamesTheValue_data();
    void checkTableNamesTheValue();
    void writesToDiskOnce();
    void diskFailures_data();
    void diskFailures();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void definitionSwapsAreRefused_data();
    void definitionSwapsAreRefused();
    void generatedCorpusNeverCrashes();
    void mutationsNeverChangeDataSilently();
};

void TestJet3::initTestCase() {
    // Missing references fail the run at once rather than test by test.
    QVERIFY2(QFile::exists(fixturesDir() + QStringLiteral("/ucan_size97.mdb")),
             "the engine's Jet 3 files are missing from tests/platform/jet/fixtures");
    QVERIFY2(QFile::exists(QStringLiteral(QUORVEL_SOURCE_DIR
                                          "/tests/platform/jet/node/node_modules/mdb-reader")),
             "mdb-reader is not installed: run scripts/test.d/jet-node.sh (the test command does)");
    // run gives -1 when the program cannot start, which this check turns into the install hint.
    int code = 0;
    run(QStringLiteral("mdb-ver"), {fixturesDir() + QStringLiteral("/ucan_size97.mdb")}, &code);
    QVERIFY2(code == 0, "mdb-ver did not run: install the Debian package mdbtools");
}

// The engine's pages 2 to 5 are compared with systemTableDef(0) to (3). Each of ours must come out
// as a single page; the 4-byte value at byte 8 of the engine's page bounds the compared part, and
// ours must be all zeros past it.
void TestJet3::systemDefinitionsMatchTheEngine() {
    const QByteArray sample = fixture(QStringLiteral("ucan_size97.mdb"));
    for (int i = 0; i < 4; ++i) {
        const QByteArray engine = page(sample, 2 + i);
        const d::TableDef theirs = d::parseTableDef(engine);
        d::TableDef ours = d::systemTableDef(i);
        // Counts and pointers depend on the file; everything else is ours.
        ours.rowCount = theirs.rowCount;
        ours.ownedMap = theirs.ownedMap;
        ours.freeMap = theirs.freeMap;
        QCOMPARE(ours.realIndexes.size(), theirs.realIndexes.size());
        for (size_t k = 0; k < ours.realIndexes.size(); ++k) {
            ours.realIndexes[k].rowCount = theirs.realIndexes[k].rowCount;
            ours.realIndexes[k].usageMap = theirs.realIndexes[k].usageMap;
            ours.realIndexes[k].rootPage = theirs.realIndexes[k].rootPage;
        }
        QCOMPARE(ours.longValueMaps.size(), theirs.longValueMaps.size());
        for (size_t k = 0; k < ours.longValueMaps.size(); ++k) {
            QCOMPARE(ours.longValueMaps[k].column, theirs.longValueMaps[k].column);
            ours.longValueMaps[k].ownedMap = theirs.longValueMaps[k].ownedMap;
            ours.longValueMaps[k].freeMap = theirs.longValueMaps[k].freeMap;
        }
        const auto pages = d::tableDefPages(ours, static_cast<std::uint32_t>(2 + i));
        QCOMPARE(pages.size(), size_t(1));
        // Past the definition the engine's page holds stale bytes.
        const auto length = static_cast<qsizetype>(d::get32(engine.constData() + 8));
        comparePages(pages.front().left(length), engine.left(length), 2 + i);
        QCOMPARE(pages.front().mid(length), QByteArray(d::kPageSize - length, '\0'));
        // comparePages fails only itself, so the loop stops at the first differing definition.
        if (QTest::currentTestFailed())
            return;
    }
}

// The engine's file has 19 catalog rows and 58 rows on page 3. Leaves rebuilt from them must match
// pages 9 and 11 for the catalog's two indexes and page 13 for page 3's; buildIndexLeaf(4, {}) and
// (5, {}) with no entries must match pages 14 and 15 to 17. Pages 13 and 14 are compared whole, as
// they carry no stale tail.
void TestJet3::systemIndexesRebuiltFromCatalogRows() {
    const QByteArray sample = fixture(QStringLiteral("ucan_size97.mdb"));
    const Jet3Reader reader = Jet3Reader::fromImage(sample, QString());
    std::vector<std::pair<QByteArray, std::uint32_t>> parentName, id, aces;
    for (const auto& [pointer, v] : reader.rowsAt(2)) {
        const auto key =
            d::parentIdNameKey(std::get<std::int32_t>(v[1]), *d::toCp1252(std::get<QString>(v[2])));
        // parentIdNameKey gives no key for a name it cannot encode; every catalog name of the
        // engine's file must have one.
        QVERIFY(key);
        parentName.emplace_back(*key, pointer);
        id.emplace_back(d::idKey(std::get<std::int32_t>(v[0])), pointer);
    }
    for (const auto& [pointer, v] : reader.rowsAt(3))
        aces.emplace_back(d::idKey(std::get<std::int32_t>(v[0])), pointer);
    QCOMPARE(parentName.size(), size_t(19));
    QCOMPARE(aces.size(), size_t(58));

    // The engine leaves stale bytes past the last entry; everything up to it must match.
    auto compareUsed = [&](const QByteArray& ours, int number) {
        const QByteArray engine = page(sample, number);
        // The page size less the 16-bit value at byte 2 gives where comparison ends; both sides
        // are zero-filled past it, so only the used part counts.
        const int end = d::kPageSize - d::get16(engine.constData() + 2);
        comparePages(ours.left(end) + QByteArray(d::kPageSize - end, '\0'),
                     engine.left(end) + QByteArray(d::kPageSize - end, '\0'), number);
    };
    compareUsed(d::buildIndexLeaf(2, parentName), 9);
    compareUsed(d::buildIndexLeaf(2, id), 11);
    comparePages(d::buildIndexLeaf(3, aces), page(sample, 13), 13);
    comparePages(d::buildIndexLeaf(4, {}), page(sample, 14), 14);
    for (int p = 15; p <= 17; ++p)
        compareUsed(d::buildIndexLeaf(5, {}), p);
}

// expected is compared with the start of textOf for one cell, so long values are checked by their
// opening characters and their length alone; row counts from 0.
void TestJet3::readsKnownFixtureValues_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("expected"); // start of what textOf() shows
    QTest::addColumn<int>("length");       // characters or bytes; -1 when not checked

    QTest::newRow("text") << "testV1997.mdb"
                          << "Table1" << 2 << 1 << "A"
                          << "abcdefg" << 7;
    QTest::newRow("integer") << "testV1997.mdb"
                             << "Table1" << 2 << 1 << "C"
                             << "[2]" << -1;
    QTest::newRow("long") << "testV1997.mdb"
                          << "Table1" << 2 << 1 << "E"
                          << "[333333333]" << -1;
    QTest::newRow("date") << "testV1997.mdb"
                          << "Table1" << 2 << 1 << "G"
                          << "[\"1974-09-21T00:00:00.000Z\"]" << -1;
    QTest::newRow("currency") << "testV1997.mdb"
                              << "Table1" << 2 << 1 << "H"
                              << "[\"3.5000\"]" << -1;
    QTest::newRow("boolean") << "testV1997.mdb"
                             << "Table1" << 2 << 1 << "I"
                             << "[true]" << -1;
    // A 348-character memo read from a long-value page, and a 22,970-byte OLE value gathered along
    // a chain.
    QTest::newRow("memo on a long-value page") << "test2V1997.mdb"
                                               << "MSP_PROJECTS" << 1 << 0 << "PROJ_PROP_AUTHOR"
                                               << "Jon Iles this is a a vawesraso" << 348;
    QTest::newRow("OLE value in a chain") << "test2V1997.mdb"
                                          << "MSP_PROJECTS" << 1 << 0 << "RESERVED_BINARY_DATA"
                                          << "[\"hex:151c2d00" << 22970;
    // Rows moved off their page, a file with deleted rows, and pages stored encoded.
    QTest::newRow("moved rows") << "overflowTestV1997.mdb"
                                << "Table1" << 7 << 2 << "data9"
                                << "row3col9" << 8;
    QTest::newRow("deleted rows") << "delTestV1997.mdb"
                                  << "Table" << 2 << 1 << "a"
                                  << "v" << 1;
    QTest::newRow("encoded pages") << "db97-enc.mdb"
                                   << "Table1" << 2 << 1 << "col1"
                                   << "world" << 5;
}

void TestJet3::readsKnownFixtureValues() {
    QFETCH(QString, file);
    QFETCH(QString, table);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(QString, column);
    QFETCH(QString, expected);
    QFETCH(int, length);
    const Jet3Reader reader = Jet3Reader::fromImage(fixture(file), QString(), file);
    const Table t = reader.readTable(table);
    QCOMPARE(static_cast<int>(t.rows.size()), rows);
    // Cells are found by column name; the loop returns at the first match, so reaching its end
    // means the column does not exist.
    for (size_t c = 0; c < t.columns.size(); ++c) {
        if (t.columns[c].name != column)
            continue;
        const Value& v = t.rows[static_cast<size_t>(row)][c];
        QCOMPARE(textOf(v).left(expected.size()), expected);
        if (const auto* s = std::get_if<QString>(&v); s && length >= 0)
            QCOMPARE(s->size(), length);
        if (const auto* b = std::get_if<QByteArray>(&v); b && length >= 0)
            QCOMPARE(b->size(), length);
        return;
    }
    QFAIL("no such column");
}

// All 11 fixtures, in name order, are opened by path rather than from an image, so the
// file-reading constructor is covered too; a failure inside compareWithMdbReader leaves only that
// helper, hence the check after it.
void TestJet3::readsEveryFixtureAsMdbReaderDoes() {
    const QString dir = fixturesDir();
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 11);
    for (const QString& f : files) {
        const Jet3Reader reader(dir + QLatin1Char('/') + f, QString());
        QVERIFY2(!reader.tableNames().isEmpty(), qPrintable(f));
        compareWithMdbReader(dir + QLatin1Char('/') + f, reader, QString());
        if (QTest::currentTestFailed())
            return;
    }
}

// The password must match exactly: a case change, a character short, none at all and a trailing
// blank are each refused.
void TestJet3::checksThePassword() {
    const QByteArray image = buildJet3Database(
        QStringLiteral("velmor"), {countingTable(QStringLiteral("T"), 1, 3)}, kCreated);
    QCOMPARE(Jet3Reader::fromImage(image, QStringLiteral("velmor")).tableNames(),
             QStringList{QStringLiteral("T")});
    for (const QString& wrong :
         {QStringLiteral("VELMOR"), QStringLiteral("velmo"), QString(), QStringLiteral("velmor ")})
        QVERIFY_THROWS_EXCEPTION(JetError, Jet3Reader::fromImage(image, wrong));

    // The engine's own files have no password: a patched copy of one must
    // need the password we put there.
    QByteArray patched = fixture(QStringLiteral("ucan_size97.mdb"));
    // Only the password bytes of a header built for Clave Ñ are copied into the engine's header.
    // Without the password the file is refused, with it its one table reads, and mdb-reader
    // recovers the same password, Ñ included.
    const QByteArray header = d::buildHeaderPage(*d::toCp1252(QStringLiteral("Clave Ñ")));
    std::memcpy(patched.data() + d::kHeaderPassword, header.constData() + d::kHeaderPassword,
                d::kHeaderPasswordLength);
    QVERIFY_THROWS_EXCEPTION(JetError, Jet3Reader::fromImage(patched, QString()));
    QCOMPARE(Jet3Reader::fromImage(patched, QStringLiteral("Clave Ñ")).tableNames(),
             QStringList{QStringLiteral("table1")});
    QCOMPARE(mdbReaderDump(saveSample(QStringLiteral("patched-password.mdb"), patched))
                 .value(QStringLiteral("password"))
                 .toString(),
             QStringLiteral("Clave Ñ"));
}

// Edges, an empty table and a one-row table are written together and read back. readTable finds
// EDGES though the table is called Edges, so lookup by name ignores case; the system table
// MSysObjects is refused.
void TestJet3::roundTripsEdgeValues() {
    const Table edges = edgeTable();
    Table empty = countingTable(QStringLiteral("Vacia"), 0, 0);
    Table one = countingTable(QStringLiteral("Una"), 1, 5);
    const QByteArray image =
        buildJet3Database(QStringLiteral("velmor"), {edges, empty, one}, kCreated);
    saveSample(QStringLiteral("edges.mdb"), image);
    checkCatalogIndexes(image, QStringLiteral("velmor"));
    const Jet3Reader reader = Jet3Reader::fromImage(image, QStringLiteral("velmor"));
    QCOMPARE(reader.tableNames(), (QStringList{QStringLiteral("Edges"), QStringLiteral("Vacia"),
                                               QStringLiteral("Una")}));
    compareTables(edges, reader.readTable(QStringLiteral("EDGES")));
    compareTables(empty, reader.readTable(QStringLiteral("Vacia")));
    compareTables(one, reader.readTable(QStringLiteral("Una")));
    QVERIFY_THROWS_EXCEPTION(JetError, reader.readTable(QStringLiteral("MSysObjects")));
    checkPageAccounting(image, QStringLiteral("velmor"));
    // Memos of up to 32 bytes stay in the row; from 33 bytes on they stand on
    // a long-value page, as in the engine's files.
    QVERIFY(image.contains(QByteArray::fromHex("20000080") + QByteArray(8, '\0') +
                           QByteArray(32, 'm')));
    // Bytes 21 00 00 with kind 40 give a 33-byte field stored off the row; no 33-byte field may
    // carry kind 80, the in-row form.
    QVERIFY(image.contains(QByteArray::fromHex("21000040")));
    QVERIFY(!image.contains(QByteArray::fromHex("21000080")));
    // Same input, same bytes.
    QCOMPARE(buildJet3Database(QStringLiteral("velmor"), {edges, empty, one}, kCreated), image);
}

// widest is the size rowSizeOnPage must give for the table's largest row; the slot takes the
// refusal branch when it passes kLargestRow and writes the table otherwise.
void TestJet3::rowsAtPageAndSizeLimits_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("widths"); // text lengths of the row's text columns
    QTest::addColumn<QList<int>>("memos");  // lengths of its memo columns (-1 Null)
    QTest::addColumn<int>("widest");        // bytes of its largest row on a page
    QTest::newRow("255 short rows: one full page") << 255 << QList<int>{0} << QList<int>{} << 9;
    QTest::newRow("256 short rows: a second page") << 256 << QList<int>{0} << QList<int>{} << 9;
    QTest::newRow("a row over 256 bytes: jump table")
        << 40 << QList<int>{250, 40} << QList<int>{} << 301;
    QTest::newRow("variable data ends just past 256")
        << 30 << QList<int>{247, 5} << QList<int>{} << 263;
    QTest::newRow("dummy jump entry") << 30 << QList<int>{200, 40} << QList<int>{} << 250;
    QTest::newRow("rows of 2012 bytes")
        << 20 << QList<int>{248, 248, 248, 248, 248, 248, 248, 252} << QList<int>{} << 2012;
    QTest::newRow("a row of 2013 bytes")
        << 1 << QList<int>{248, 248, 248, 248, 248, 248, 248, 253} << QList<int>{} << 2013;
    // Fourteen observations of 200 characters: more than a page holds.
    QTest::newRow("fourteen texts of 200") << 3 << QList<int>(14, 200) << QList<int>{} << 2834;
    // Short memos stay in a row with room and leave a full one.
    QTest::newRow("short memos in the row")
        << 5 << QList<int>{200, 200} << QList<int>{0, 30, -1, 500} << 481;
    QTest::newRow("short memos leave a full row")
        << 5 << QList<int>{248, 248, 248, 248, 248, 248, 248, 180} << QList<int>{0, 30, 32, 500}
        << 1992;
    QTest::newRow("too large even without its memos in it")
        << 2 << QList<int>(8, 248) << QList<int>{30, 30, 5000} << 2047;
}

void TestJet3::rowsAtPageAndSizeLimits() {
    QFETCH(int, rows);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, memos);
    QFETCH(int, widest);
    Table t;
    t.name = QStringLiteral("Limites");
    t.columns = {{QStringLiteral("IdEst"), ColumnType::Long, 0}};
    for (int k = 0; k < widths.size(); ++k)
        t.columns.push_back({QStringLiteral("T%1").arg(k), ColumnType::Text, 255});
    for (int k = 0; k < memos.size(); ++k)
        t.columns.push_back({QStringLiteral("M%1").arg(k), ColumnType::Memo, 0});
    // Row i has IdEst i and texts of the letter a + i mod 26; memos are copies of m, or Null for
    // -1.
    for (int i = 0; i < rows; ++i) {
        std::vector<Value> r{static_cast<std::int32_t>(i)};
        for (int w : widths)
            r.push_back(QString(w, QChar(u'a' + i % 26)));
        for (int m : memos)
            r.push_back(m < 0 ? Value{} : Value{QString(m, QChar(u'm'))});
        t.rows.push_back(r);
    }
    int largest = 0;
    for (const auto& r : t.rows)
        largest = std::max(largest, rowSizeOnPage(t.columns, r));
    QCOMPARE(largest, widest);
    if (widest > kLargestRow) {
        // The writer refuses the first row too large, naming it and how many
        // characters must go; that many less and it goes in, one less is not enough.
        const auto problem = checkRowSizes(t);
        QVERIFY(problem);
        QCOMPARE(problem->kind, ValueProblem::Kind::RowTooLarge);
        QCOMPARE(problem->row, size_t(0));
        QCOMPARE(problem->length, qsizetype(widest));
        QCOMPARE(problem->maxLength, qsizetype(kLargestRow));
        QCOMPARE(problem->excess, rowExcess(t.columns, t.rows[0]));
        QVERIFY(problem->excess > 0);
        QVERIFY(!checkTable(t)); // every value on its own is fine
        // The writer must throw JetValueError with the same message checkRowSizes gave.
        try {
            buildJet3Database(QString(), {t}, kCreated);
            QFAIL("a row larger than a page was written");
        } catch (const JetValueError& e) {
            QCOMPARE(e.message(), problem->message());
        }
        // Characters are taken from the end of each row's texts, last column first: r[k] is text
        // column T(k - 1), as r[0] holds IdEst. Each character removed lowers rowExcess by one, so
        // removing excess - 1 still leaves one too many and the write is refused, while removing
        // excess lets it through and it reads back.
        for (const qsizetype less : {problem->excess - 1, problem->excess}) {
            Table cut = t;
            for (auto& r : cut.rows) {
                qsizetype left = less; // taken from the texts, the last first
                for (auto k = widths.size(); k > 0 && left > 0; --k) {
                    auto& text = std::get<QString>(r[static_cast<size_t>(k)]);
                    const qsizetype n = std::min(left, text.size());
                    text.chop(n);
                    left -= n;
                }
            }
            QCOMPARE(rowExcess(cut.columns, cut.rows[0]), problem->excess - less);
            if (less < problem->excess)
                QVERIFY_THROWS_EXCEPTION(JetValueError,
                                         buildJet3Database(QString(), {cut}, kCreated));
            else
                compareTables(cut, Jet3Reader::fromImage(
                                       buildJet3Database(QString(), {cut}, kCreated), QString())
                                       .readTable(cut.name));
        }
        return;
    }
    QVERIFY(!checkRowSizes(t));
    QCOMPARE(rowExcess(t.columns, t.rows[0]), qsizetype(0));
    const QByteArray image = buildJet3Database(QString(), {t}, kCreated);
    const Jet3Reader reader = Jet3Reader::fromImage(image, QString());
    compareTables(t, reader.readTable(t.name));
    // Each row takes on its page what was measured for it beforehand.
    std::uint32_t tablePage = 0;
    for (const auto& [pointer, v] : reader.rowsAt(2))
        if (std::get<QString>(v[2]) == t.name)
            tablePage = static_cast<std::uint32_t>(std::get<std::int32_t>(v[0]));
    const auto stored = reader.rowsAt(tablePage);
    QCOMPARE(stored.size(), t.rows.size());
    for (const auto& [pointer, v] : stored) {
        const auto i = static_cast<size_t>(std::get<std::int32_t>(v[0]));
        QCOMPARE(rawRow(image, pointer).size(), qsizetype(rowSizeOnPage(t.columns, t.rows[i])));
    }
    // The data tag names the sample, with blanks turned into hyphens and colons dropped.
    const QString path = saveSample(QStringLiteral("limits-%1.mdb")
                                        .arg(QString::fromLatin1(QTest::currentDataTag())
                                                 .replace(QLatin1Char(' '), QLatin1Char('-'))
                                                 .remove(QLatin1Char(':'))),
                                    image);
    compareWithMdbReader(path, reader, QString());
    int code = 0;
    const QByteArray csv = run(QStringLiteral("mdb-export"), {path, t.name}, &code);
    QCOMPARE(code, 0);
    // mdb-export prints a header line and one line per row; no value here holds a newline, so
    // lines count rows.
    QCOMPARE(csv.count('\n'), static_cast<qsizetype>(rows + 1));
    // Row 0's texts are all a, so each full width must appear.
    for (int w : widths)
        QVERIFY(csv.contains(QByteArray(w, 'a')));
}

void TestJet3::largeFilesUseReferenceMaps() {
    // About 1,500 pages: past what an inline map covers, for the first
    // table's own maps and for the file's global map; the second table's
    // pages lie past page 1,024, in an inline map that starts on a multiple of 8.
    const Table big = countingTable(QStringLiteral("Grande"), 1500 * 7, 255);
    const Table small = countingTable(QStringLiteral("Pequena"), 30, 250);
    const QByteArray image = buildJet3Database(QStringLiteral("velmor"), {big, small}, kCreated);
    QVERIFY(image.size() / d::kPageSize > 1024);
    checkPageAccounting(image, QStringLiteral("velmor"));
    const Jet3Reader reader = Jet3Reader::fromImage(image, QStringLiteral("velmor"));
    compareTables(big, reader.readTable(big.name));
    compareTables(small, reader.readTable(small.name));
    const QString path = saveSample(QStringLiteral("large.mdb"), image);
    compareWithMdbReader(path, reader, QStringLiteral("velmor"));
    int code = 0;
    // mdb-tables -1 lists one table per line, and only the two written tables are expected.
    QCOMPARE(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path}, &code),
             QByteArray("Grande\nPequena\n"));
    for (const Table* t : {&big, &small}) {
        const QByteArray csv = run(QStringLiteral("mdb-export"), {path, t->name}, &code);
        QCOMPARE(code, 0);
        QCOMPARE(csv.count('\n'), static_cast<qsizetype>(t->rows.size() + 1));
        // Rows with i mod 26 = 25 hold z: 255 of them in Grande and exactly 250 in Pequena's row
        // 25, both containing the run.
        QVERIFY(csv.contains(QByteArray(250, 'z')));
    }
}

void TestJet3::wideTablesSpanDefinitionPages() {
    // 200 columns with long names take more than one definition page.
    const ColumnType kinds[] = {ColumnType::Long,     ColumnType::Text,     ColumnType::Boolean,
                                ColumnType::Currency, ColumnType::DateTime, ColumnType::Memo,
                                ColumnType::Integer,  ColumnType::Double,   ColumnType::Byte,
                                ColumnType::Single};
    Table t;
    t.name = QStringLiteral("Ancha");
    for (int c = 0; c < 200; ++c)
        t.columns.push_back(
            {QStringLiteral("Columna_de_nombre_largo_%1").arg(c), kinds[c % 10], 20});
    for (int r = 0; r < 3; ++r) {
        std::vector<Value> row;
        for (int c = 0; c < 200; ++c) {
            // Values vary with column and row, so a shifted column reads as a wrong value; each
            // Memo is Null in row 1 and c copies of m otherwise.
            switch (kinds[c % 10]) {
            case ColumnType::Long:
                row.push_back(std::int32_t{c * 1000 + r});
                break;
            case ColumnType::Text:
                row.push_back(QStringLiteral("t%1-%2").arg(c).arg(r));
                break;
            case ColumnType::Boolean:
                row.push_back((c + r) % 2 == 0);
                break;
            case ColumnType::Currency:
                row.push_back(Currency{-c * 10001LL});
                break;
            case ColumnType::DateTime:
                row.push_back(DateTime{40000.5 + c});
                break;
            case ColumnType::Memo:
                row.push_back(r == 1 ? Value{} : Value{QString(c, QLatin1Char('m'))});
                break;
            case ColumnType::Integer:
                row.push_back(static_cast<std::int16_t>(-c));
                break;
            case ColumnType::Double:
                row.push_back(c / 8.0);
                break;
            case ColumnType::Byte:
                row.push_back(static_cast<std::uint8_t>(c));
                break;
            default:
                row.push_back(static_cast<float>(c) / 4);
                break;
            }
        }
        t.rows.push_back(row);
    }
    const QByteArray image = buildJet3Database(QStringLiteral("velmor"), {t}, kCreated);
    const Jet3Reader reader = Jet3Reader::fromImage(image, QStringLiteral("velmor"));
    compareTables(t, reader.readTable(t.name));
    checkPageAccounting(image, QStringLiteral("velmor"));
    const QString path = saveSample(QStringLiteral("wide.mdb"), image);
    compareWithMdbReader(path, reader, QStringLiteral("velmor"));
    int code = 0;
    const QByteArray schema =
        run(QStringLiteral("mdb-schema"), {path, QStringLiteral("access")}, &code);
    QCOMPARE(code, 0);
    // The last column appearing with its type shows the definition was read to its end across
    // pages.
    QVERIFY(schema.contains("[Columna_de_nombre_largo_199]\t\t\tSingle"));
    // A fixed area of 700 bytes puts every variable column past the first jump.
    const QString csv = QString::fromUtf8(run(QStringLiteral("mdb-export"), {path, t.name}, &code));
    QCOMPARE(code, 0);
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and three rows; SkipEmptyParts drops the empty piece after the final newline.
    QCOMPARE(lines.size(), 4);
    // Columns 1, 101 and 191 are Text columns early, midway and late in the table.
    for (int r = 0; r < 3; ++r)
        for (int c : {1, 101, 191})
            QVERIFY2(lines[r + 1].contains(QStringLiteral("\"t%1-%2\"").arg(c).arg(r)),
                     qPrintable(lines[r + 1].left(200)));
    // Column 195 is a Memo holding 195 copies of m in row 0, matched between commas as a whole
    // field.
    QVERIFY(lines[1].contains(QStringLiteral(",\"%1\",").arg(QString(195, QLatin1Char('m')))));
}

void TestJet3::manyTablesWithLongNames() {
    // The catalog's name index lives on one page: a form's tables fit with
    // room to spare, and more than that is refused with a clear message.
    std::vector<Table> tables;
    // Twenty names of 33 characters, the number zero-padded to two digits.
    for (int i = 0; i < 20; ++i)
        tables.push_back(countingTable(
            QStringLiteral("Tabla_de_la_declaracion_numero_%1").arg(i, 2, 10, QLatin1Char('0')), 2,
            3));
    const QByteArray image = buildJet3Database(QStringLiteral("velmor"), tables, kCreated);
    const QString path = saveSample(QStringLiteral("many-tables.mdb"), image);
    checkCatalogIndexes(image, QStringLiteral("velmor"));
    const Jet3Reader reader = Jet3Reader::fromImage(image, QStringLiteral("velmor"));
    QCOMPARE(reader.tableNames().size(), 20);
    checkPageAccounting(image, QStringLiteral("velmor"));
    int code = 0;
    QCOMPARE(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path}, &code).count('\n'),
             20);
    compareWithMdbReader(path, reader, QStringLiteral("velmor"));

    // Forty names of 63 or 64 characters with no rows; the name index over them exceeds one page
    // and the write is refused.
    std::vector<Table> tooMany;
    for (int i = 0; i < 40; ++i)
        tooMany.push_back(
            countingTable(QStringLiteral("T%1_").arg(i) + QString(60, QLatin1Char('x')), 0, 0));
    try {
        buildJet3Database(QStringLiteral("velmor"), tooMany, kCreated);
        QFAIL("an index larger than a page was written");
    } catch (const JetError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("does not fit one page")),
                 qPrintable(e.message()));
    }
}

// The edge table goes through every outside reader: mdb-reader via the JSON dump, then mdb-ver,
// mdb-tables, mdb-schema and mdb-export.
void TestJet3::independentReadersAgree() {
    const Table edges = edgeTable();
    const QByteArray image = buildJet3Database(
        QStringLiteral("velmor"), {edges, countingTable(QStringLiteral("Vacia"), 0, 0)}, kCreated);
    const QString path = saveSample(QStringLiteral("independent.mdb"), image);
    const Jet3Reader reader = Jet3Reader::fromImage(image, QStringLiteral("velmor"));
    compareWithMdbReader(path, reader, QStringLiteral("velmor"));

    int code = 0;
    QCOMPARE(run(QStringLiteral("mdb-ver"), {path}, &code).trimmed(), QByteArray("JET3"));
    QCOMPARE(code, 0);
    QCOMPARE(run(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), path}, &code),
             QByteArray("Edges\nVacia\n"));
    const QByteArray schema =
        run(QStringLiteral("mdb-schema"), {path, QStringLiteral("access")}, &code);
    QCOMPARE(code, 0);
    for (const char* expected :
         {"[IdEst]\t\t\tLong Integer", "[Monto]\t\t\tCurrency", "[Fecha]\t\t\tDateTime",
          "[Corto]\t\t\tText (10)", "[Detalle]\t\t\tMemo/Hyperlink (255)",
          "[Activo]\t\t\tBoolean NOT NULL"})
        QVERIFY2(schema.contains(expected), expected);
    // Dates are printed with the given format and Null values as NULL.
    const QString csv = QString::fromUtf8(
        run(QStringLiteral("mdb-export"),
            {QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-0"),
             QStringLiteral("NULL"), path, QStringLiteral("Edges")},
            &code));
    QCOMPARE(code, 0);
    // lines[0] is the header and lines[k] row k - 1 of the edge table. In row 1 true shows as 1,
    // -123456789 ten-thousandths as -12345.6789 and day 36526.75 as 2000-01-01 18:00:00.
    const QStringList lines = csv.split(QLatin1Char('\n'));
    // mdb-export shows empty texts as it shows Null; mdb-reader above tells them apart.
    QCOMPARE(lines.value(1), QStringLiteral("1,1,255,-32768,-12345.6789,1.5,-2.25,\"2000-01-01 "
                                            "18:00:00\",\"ÁÉÍÓÚ ñÑ üÜ ¿¡ €\",NULL,NULL"));
    // Row 2 starts with false as 0 and the largest Currency in full.
    QVERIFY(lines.value(2).startsWith(QStringLiteral("2,0,0,32767,922337203685477.5807,")));
    // CSV doubles each quote inside a quoted field.
    QVERIFY(lines.value(2).contains(QStringLiteral("\"Comillas 'simples' y \"\"dobles\"\"\"")));
    // lines[4] is the all-Null row: Activo shows 0, since a Null Boolean is written as false.
    QCOMPARE(lines.value(4), QStringLiteral("NULL,0,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL"));
    QVERIFY(csv.contains(QString(2033, QLatin1Char('b'))));
    QVERIFY(csv.contains(QStringLiteral("Línea 4000 del detalle")));
}

// Each row makes exactly one thing unwritable; message is a part the error text must contain.
void TestJet3::refusesWhatItCannotWriteFaithfully_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<int>("columnType");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    const int text = static_cast<int>(ColumnType::Text);
    // The password has 15 characters, one past the limit the message names.
    QTest::newRow("password too long") << "quince-letras-x"
                                       << "T" << text << 10 << "a"
                                       << "at most 14";
    QTest::newRow("password outside cp1252") << "ключ"
                                             << "T" << text << 10 << "a"
                                             << "code page 1252";
    QTest::newRow("password with a zero")
        << QStringLiteral("clave%1cero").arg(QChar(0)) << "T" << text << 10 << "a"
        << "control character";
    QTest::newRow("password with a tab") << "clave\tx"
                                         << "T" << text << 10 << "a"
                                         << "control character";
    QTest::newRow("text outside cp1252") << ""
                                         << "T" << text << 10 << "日本"
                                         << "code page 1252";
    QTest::newRow("text longer than column") << ""
                                             << "T" << text << 3 << "abcd"
                                             << "longer than the column";
    QTest::newRow("memo outside cp1252")
        << ""
        << "T" << static_cast<int>(ColumnType::Memo) << 0 << "Ωmega"
        << "code page 1252";
    // # is outside the characters the message allows in a table name.
    QTest::newRow("name the index cannot hold") << ""
                                                << "Tabla#1" << text << 10 << "a"
                                                << "letters, digits";
    // MSysACEs collides with a system table of that name, so it counts as used twice.
    QTest::newRow("system name") << ""
                                 << "MSysACEs" << text << 10 << "a"
                                 << "used twice";
    QTest::newRow("text in a number column")
        << ""
        << "T" << static_cast<int>(ColumnType::Long) << 0 << "1"
        << "does not fit its type";
}

void TestJet3::refusesWhatItCannotWriteFaithfully() {
    QFETCH(QString, password);
    QFETCH(QString, tableName);
    QFETCH(int, columnType);
    QFETCH(int, size);
    QFETCH(QString, value);
    QFETCH(QString, message);
    Table t;
    t.name = tableName;
    t.columns = {{QStringLiteral("C"), static_cast<ColumnType>(columnType), size}};
    t.rows = {{value}};
    // Any JetError is caught here, so the row is judged by its message alone.
    try {
        buildJet3Database(password, {t}, kCreated);
        QFAIL("written all the same");
    } catch (const JetError& e) {
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
    }
}

// position counts UTF-16 units from 0 and is -1 when no single character is at fault; length is
// checked only for TooLong.
void TestJet3::checkTableNamesTheValue_data() {
    QTest::addColumn<int>("column"); // where row 1 gets `value`; -1 drops its last value
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind"); // -1: nothing to refuse
    QTest::addColumn<QString>("character");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");

    using K = ValueProblem::Kind;
    // €, Œ, ž and ÿ all lie in code page 1252, so nothing in row 1 is refused.
    QTest::newRow("every character of the code page")
        << 1 << QStringLiteral("€Œžÿ ¿ñ") << -1 << QString() << 0u << -1 << 0;
    QTest::newRow("a text of exactly its column's length")
        << 1 << QString(10, QLatin1Char('x')) << -1 << QString() << 0u << -1 << 0;
    // In Año €✓ the check mark is at index 5, after A, ñ, o, the blank and €.
    QTest::newRow("a check mark in a text") << 1 << QStringLiteral("Año €✓") << int(K::Character)
                                            << QStringLiteral("✓") << 0x2713u << 5 << 0;
    // The emoji takes two UTF-16 units yet is reported as one character with its full code point,
    // at index 3.
    QTest::newRow("a character beyond 16 bits in a memo")
        << 2 << QStringLiteral("ok 😀 fin") << int(K::Character) << QStringLiteral("😀") << 0x1F600u
        << 3 << 0;
    QTest::newRow("a control the code page leaves undefined")
        << 2 << QStringLiteral("a\u0081") << int(K::Character) << QStringLiteral("\u0081") << 0x81u
        << 1 << 0;
    QTest::newRow("a text longer than its column")
        << 1 << QString(11, QLatin1Char('x')) << int(K::TooLong) << QString() << 0u << -1 << 11;
    QTest::newRow("text in a number column")
        << 0 << QStringLiteral("12") << int(K::WrongType) << QString() << 0u << -1 << 0;
    QTest::newRow("a value missing")
        << -1 << QString() << int(K::RowShape) << QString() << 0u << -1 << 0;
}

void TestJet3::checkTableNamesTheValue() {
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(QString, character);
    QFETCH(uint, codePoint);
    QFETCH(int, position);
    QFETCH(int, length);
    Table t;
    t.name = QStringLiteral("Residuos");
    t.columns = {{QStringLiteral("IdEst"), ColumnType::Long, 0},
                 {QStringLiteral("Nombre"), ColumnType::Text, 10},
                 {QStringLiteral("Detalle"), ColumnType::Memo, 0}};
    for (int r = 0; r < 3; ++r)
        t.rows.push_back({std::int32_t{r}, QStringLiteral("Planta"), QStringLiteral("Sin datos")});
    if (column < 0)
        t.rows[1].pop_back();
    else
        t.rows[1][static_cast<size_t>(column)] = value;
    // A later fault does not hide the first one.
    t.rows[2][1] = QStringLiteral("日本");

    const auto problem = checkTable(t);
    QVERIFY(problem);
    // With row 1 valid, the first fault is row 2's text outside the code page.
    if (kind < 0) {
        QCOMPARE(problem->row, size_t(2));
        return;
    }
    QCOMPARE(static_cast<int>(problem->kind), kind);
    QCOMPARE(problem->table, t.name);
    QCOMPARE(problem->row, size_t(1));
    QCOMPARE(problem->columnIndex, column);
    // A missing value has no column: columnIndex stays -1 and the name empty.
    QCOMPARE(problem->column, column < 0 ? QString() : t.columns[static_cast<size_t>(column)].name);
    QCOMPARE(problem->character, character);
    QCOMPARE(static_cast<uint>(problem->codePoint), codePoint);
    QCOMPARE(problem->position, static_cast<qsizetype>(position));
    if (kind == int(ValueProblem::Kind::TooLong)) {
        QCOMPARE(problem->length, static_cast<qsizetype>(length));
        QCOMPARE(problem->maxLength, qsizetype(10));
    }
    // The writer refuses the same value with the same description, before a
    // file exists.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VLQFB-0000001.mdb"));
    try {
        writeJet3Database(path, QStringLiteral("velmor"), {t});
        QFAIL("written all the same");
    } catch (const JetValueError& e) {
        QCOMPARE(e.problem().row, problem->row);
        QCOMPARE(e.problem().columnIndex, problem->columnIndex);
        QCOMPARE(e.message(), problem->message());
    }
    // Neither the file nor any temporary is left: the directory must be empty.
    QVERIFY(!QFile::exists(path));
    QVERIFY(QDir(dir.path()).isEmpty());
    try {
        buildJet3Database(QStringLiteral("velmor"), {t}, kCreated);
        QFAIL("built all the same");
    } catch (const JetValueError& e) {
        QCOMPARE(e.message(), problem->message());
    }
}

void TestJet3::writesToDiskOnce() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VLQFX-0000012.mdb"));
    writeJet3Database(path, QStringLiteral("velmor"),
                      {countingTable(QStringLiteral("Establecimiento"), 2, 4)});
    QCOMPARE(Jet3Reader(path, QStringLiteral("velmor"))
                 .readTable(QStringLiteral("Establecimiento"))
                 .rows.size(),
             size_t(2));
    // A second call at the same path throws JetError; the first file is later checked to be the
    // only one left.
    QVERIFY_THROWS_EXCEPTION(JetError, writeJet3Database(path, QStringLiteral("velmor"), {}));
    // A failed write leaves nothing behind.
    const QString refused = dir.filePath(QStringLiteral("VLQFA-0000012.mdb"));
    Table bad = countingTable(QStringLiteral("AEstablecimiento"), 1, 0);
    bad.rows[0][1] = QStringLiteral("日本");
    QVERIFY_THROWS_EXCEPTION(JetError, writeJet3Database(refused, QStringLiteral("velmor"), {bad}));
    QVERIFY(!QFile::exists(refused));
    // A failure after pages went to disk (the last row is larger than a page
    // holds) removes the temporary file as well.
    Table late;
    late.name = QStringLiteral("Tardio");
    late.columns = {{QStringLiteral("IdEst"), ColumnType::Long, 0}};
    for (int k = 0; k < 8; ++k)
        late.columns.push_back({QStringLiteral("T%1").arg(k), ColumnType::Text, 255});
    // Only the last of 6000 rows is too large, with eight texts of 255 characters; checkTable
    // judges values one at a time, so it passes, and the fault shows only when that row is
    // written.
    for (int r = 0; r < 6000; ++r) {
        std::vector<Value> row{std::int32_t{r}};
        for (int k = 0; k < 8; ++k)
            row.push_back(QString(r == 5999 ? 255 : 10, QLatin1Char('x')));
        late.rows.push_back(row);
    }
    QVERIFY(!checkTable(late));
    QVERIFY_THROWS_EXCEPTION(JetError,
                             writeJet3Database(refused, QStringLiteral("velmor"), {late}));
    // The directory holds exactly the first file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList{QStringLiteral("VLQFX-0000012.mdb")});
    QVERIFY_THROWS_EXCEPTION(JetError,
                             Jet3Reader(dir.filePath(QStringLiteral("missing.mdb")), QString()));
}

// The disk refuses the file at its last write (whole or cut short), when it
// is synced or when it is closed: the writer says so, with a full disk told
// apart, and leaves nothing at the path.
void TestJet3::diskFailures_data() {
    // error is the errno the hook returns at the chosen step; noSpace says whether the writer must
    // report it as a full disk: ENOSPC, EDQUOT and EFBIG do, EACCES and EIO do not.
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("shortWrite");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("noSpace");
    using disk::Step;
    QTest::newRow("create, read-only") << int(Step::Create) << false << EACCES << false;
    QTest::newRow("last write, full") << int(Step::Write) << false << ENOSPC << true;
    QTest::newRow("last write cut short") << int(Step::Write) << true << ENOSPC << true;
    QTest::newRow("last write, quota") << int(Step::Write) << false << EDQUOT << true;
    QTest::newRow("last write, size limit") << int(Step::Write) << true << EFBIG << true;
    QTest::newRow("last write, i/o") << int(Step::Write) << false << EIO << false;
    QTest::newRow("sync, full") << int(Step::Sync) << false << ENOSPC << true;
    QTest::newRow("sync, i/o") << int(Step::Sync) << false << EIO << false;
    QTest::newRow("close, quota") << int(Step::Close) << false << EDQUOT << true;
    QTest::newRow("close, i/o") << int(Step::Close) << false << EIO << false;
}

// A first pass with a hook that only counts tells how many writes the file takes, so the second
// pass can fail exactly the last one; a hook returning 0 lets the step go ahead.
void TestJet3::diskFailures() {
    QFETCH(int, step);
    QFETCH(bool, shortWrite);
    QFETCH(int, error);
    QFETCH(bool, noSpace);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VLQFE-0000012.mdb"));
    // Several writes: rows over many pages.
    const std::vector<Table> tables{countingTable(QStringLiteral("Residuos"), 30000, 20)};
    int writes = 0;
    disk::setHook([&](disk::Step s, const QString&, qint64&) {
        writes += s == disk::Step::Write;
        return 0;
    });
    writeJet3Database(path, QStringLiteral("velmor"), tables);
    QVERIFY(writes > 1);
    QVERIFY(QFile::remove(path));

    int write = 0;
    bool cut = false;
    // The hook acts only on this path and the chosen step; writes before the last pass through.
    // With shortWrite the last write is halved once and let through, and the next call at that
    // step gets the error; otherwise the first call at the step gets it.
    disk::setHook([&](disk::Step s, const QString& at, qint64& bytes) {
        if (at != path || s != disk::Step(step))
            return 0;
        if (s == disk::Step::Write && ++write < writes)
            return 0;
        if (shortWrite && !cut) {
            cut = true;
            bytes /= 2;
            return 0;
        }
        return error;
    });
    // The hook is cleared on both paths before any check, since a failing check leaves the slot
    // and a hook left in place would fail the final write.
    try {
        writeJet3Database(path, QStringLiteral("velmor"), tables);
        disk::setHook({});
        QFAIL("the failure went unnoticed");
    } catch (const JetError& e) {
        disk::setHook({});
        QCOMPARE(e.kind(), noSpace ? JetError::Kind::NoSpace : JetError::Kind::CannotWrite);
    }
    // cut confirms the short write happened before the error.
    QCOMPARE(cut, shortWrite);
    QVERIFY(QDir(dir.path()).isEmpty());
    // Without the failure the same file is written whole.
    writeJet3Database(path, QStringLiteral("velmor"), tables);
    QCOMPARE(Jet3Reader(path, QStringLiteral("velmor"))
                 .readTable(QStringLiteral("Residuos"))
                 .rows.size(),
             size_t(30000));
}

// Every image is one good file with one fault; kind is the JetError kind the reader must report.
void TestJet3::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<JetError::Kind>("kind");
    using K = JetError::Kind;
    const QByteArray good = buildJet3Database(QStringLiteral("velmor"), {edgeTable()}, kCreated);
    QTest::newRow("empty") << QByteArray() << K::NotJet3;
    QTest::newRow("truncated mid-page") << good.left(good.size() - 100) << K::Truncated;
    QTest::newRow("truncated to the catalog") << good.left(8 * d::kPageSize) << K::Truncated;
    QTest::newRow("truncated to its header") << good.left(100) << K::Truncated;
    QTest::newRow("cut by one page") << good.left(good.size() - d::kPageSize) << K::Truncated;
    QByteArray zeroHeader = good;
    std::memset(zeroHeader.data(), 0, d::kPageSize);
    QTest::newRow("zeroed header") << zeroHeader << K::NotJet3;
    QByteArray jet4 = good;
    // Byte 0x14 of the header set to 1 must be taken as another version.
    jet4[0x14] = 0x01;
    QTest::newRow("wrong version") << jet4 << K::NotJet3;
    QByteArray random(40 * d::kPageSize, '\0');
    // Seed 7 makes the random bytes the same on every run.
    QRandomGenerator rng(7);
    rng.fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
    QTest::newRow("random bytes") << random << K::NotJet3;
    QByteArray randomWithHeader = random;
    // A good header in front of random pages passes the format and password checks, so the fault
    // must be reported as damage.
    std::memcpy(randomWithHeader.data(), good.constData(), d::kPageSize);
    QTest::newRow("random pages behind a good header") << randomWithHeader << K::Damaged;
    QByteArray otherPassword = good;
    // Only the password bytes of a header built for otra replace the good ones.
    const QByteArray header = d::buildHeaderPage(QByteArrayLiteral("otra"));
    std::memcpy(otherPassword.data() + d::kHeaderPassword, header.constData() + d::kHeaderPassword,
                d::kHeaderPasswordLength);
    QTest::newRow("another password") << otherPassword << K::Password;
    QByteArray loop = good;
    // Chain the catalog's definition to itself.
    d::put32(loop.data() + 2 * d::kPageSize + 4, 2);
    // Byte 4 of definition page 2 is made to name page 2 itself and the value at byte 8 set to
    // 0xFFFF; the reader must report damage rather than follow the chain.
    d::put32(loop.data() + 2 * d::kPageSize + 8, 0xFFFF);
    QTest::newRow("loop in a definition chain") << loop << K::Damaged;
    QByteArray memoLoop = good;
    // Point every long-value chain row at itself.
    for (int p = 0; p < memoLoop.size() / d::kPageSize; ++p) {
        char* pg = memoLoop.data() + p * d::kPageSize;
        // Pages marked LVAL at byte 4 hold long values; rows starting more than 2000 bytes before
        // the page end get their first four bytes, the next-row pointer, set to their own pointer.
        if (std::memcmp(pg + 4, "LVAL", 4) != 0)
            continue;
        for (int r = 0; r < d::get16(pg + 8); ++r) {
            const int start = d::get16(pg + 10 + 2 * r) & 0x1FFF;
            if (d::kPageSize - start > 2000)
                d::put32(pg + start,
                         d::pageRow(static_cast<std::uint32_t>(p), static_cast<std::uint32_t>(r)));
        }
    }
    QTest::newRow("loop in a memo chain") << memoLoop << K::Damaged;
    // The first data page of the table, zeroed: its rows must not vanish quietly.
    QByteArray zeroedData = good;
    QByteArray countOff = good;
    // The first data page past page 5 whose owner, at byte 4, is above 5 and which is no
    // long-value page: one copy has it zeroed, and in the other the owner's row count at 0x0C is
    // raised by one, so one row more is promised than exists.
    for (int p = 6; p < good.size() / d::kPageSize; ++p) {
        const char* pg = good.constData() + p * d::kPageSize;
        const std::uint32_t owner = d::get32(pg + 4);
        if (pg[0] == d::kPageData && owner > 5 && std::memcmp(pg + 4, "LVAL", 4) != 0) {
            std::memset(zeroedData.data() + p * d::kPageSize, 0, d::kPageSize);
            const qsizetype rowCount = static_cast<qsizetype>(owner) * d::kPageSize + 0x0C;
            d::put32(countOff.data() + rowCount, d::get32(good.constData() + rowCount) + 1);
            break;
        }
    }
    QTest::newRow("a data page zeroed") << zeroedData << K::Damaged;
    QTest::newRow("a row count one too high") << countOff << K::Damaged;
}

// The reader must throw while opening or while reading some table, with a message and the expected
// kind; QVERIFY2 shows the message when the kind differs.
void TestJet3::damagedFilesAreRefused() {
    QFETCH(QByteArray, image);
    QFETCH(JetError::Kind, kind);
    try {
        const Jet3Reader reader =
            Jet3Reader::fromImage(image, QStringLiteral("velmor"), QStringLiteral("damaged.mdb"));
        for (const QString& name : reader.tableNames())
            reader.readTable(name);
        QFAIL("a damaged file was read without complaint");
    } catch (const JetError& e) {
        QVERIFY(!e.message().isEmpty());
        QVERIFY2(e.kind() == kind, qPrintable(e.message()));
    }
}

void TestJet3::definitionSwapsAreRefused_data() {
    // Tables of equal columns with rows and without, and two of other columns;
    // their definitions swapped, or one copied over another, as a damaged copy
    // of a file can have them; in our files every table has a data page that
    // names it. Then the same in the engine's files, whose empty tables have no
    // data pages.
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("password");
    // Distinta has the edge table's columns with its first two rows; DistintaVacia the same
    // columns with none.
    Table other = edgeTable();
    other.name = QStringLiteral("Distinta");
    other.rows.resize(2);
    Table otherEmpty = other;
    otherEmpty.name = QStringLiteral("DistintaVacia");
    otherEmpty.rows.clear();
    const QByteArray good = buildJet3Database(
        QStringLiteral("velmor"),
        {countingTable(QStringLiteral("Uno"), 5, 10), countingTable(QStringLiteral("Dos"), 7, 10),
         countingTable(QStringLiteral("Tres"), 0, 0), countingTable(QStringLiteral("Cuatro"), 0, 0),
         other, otherEmpty},
        kCreated);
    QCOMPARE(Jet3Reader::fromImage(good, QStringLiteral("velmor")).tableNames().size(), 6);
    // Each table's definition page, and its catalog row.
    struct Place {
        std::uint32_t page, row;
    };
    using Places = QMap<QString, Place>;
    // places maps each catalog name to its definition page, v[0], and to the pointer of its
    // catalog row.
    auto places = [](const QByteArray& image, const QString& password) {
        Places out;
        for (const auto& [pointer, v] : Jet3Reader::fromImage(image, password).rowsAt(2))
            out.insert(std::get<QString>(v[2]),
                       {static_cast<std::uint32_t>(std::get<std::int32_t>(v[0])), pointer});
        return out;
    };
    const Places pageOf = places(good, QStringLiteral("velmor"));
    auto at = [](QByteArray& image, std::uint32_t page) {
        return image.data() + static_cast<qsizetype>(page) * d::kPageSize;
    };
    // Both helpers take the image by value, so good stays intact for the next row; swapped
    // exchanges two definition pages whole, copied overwrites one with another.
    auto swapped = [&](const char* a, const char* b, QByteArray image, const Places& where) {
        char* first = at(image, where.value(QLatin1String(a)).page);
        std::swap_ranges(first, first + d::kPageSize,
                         at(image, where.value(QLatin1String(b)).page));
        return image;
    };
    auto copied = [&](const char* from, const char* over, QByteArray image, const Places& where) {
        const QByteArray source =
            page(image, static_cast<int>(where.value(QLatin1String(from)).page));
        std::memcpy(at(image, where.value(QLatin1String(over)).page), source.constData(),
                    d::kPageSize);
        return image;
    };
    const QString ours = QStringLiteral("velmor");
    QTest::newRow("swap, equal columns, both with rows")
        << swapped("Uno", "Dos", good, pageOf) << ours;
    QTest::newRow("swap, equal columns, one empty") << swapped("Uno", "Tres", good, pageOf) << ours;
    QTest::newRow("swap, equal columns, both empty")
        << swapped("Tres", "Cuatro", good, pageOf) << ours;
    QTest::newRow("swap, other columns, both with rows")
        << swapped("Uno", "Distinta", good, pageOf) << ours;
    QTest::newRow("swap, other columns, both empty")
        << swapped("Tres", "DistintaVacia", good, pageOf) << ours;
    QTest::newRow("swap with a system table")
        << swapped("Tres", "MSysQueries", good, pageOf) << ours;
    QTest::newRow("copy, equal columns, over rows") << copied("Dos", "Uno", good, pageOf) << ours;
    QTest::newRow("copy of an empty table over rows")
        << copied("Tres", "Uno", good, pageOf) << ours;
    QTest::newRow("copy, equal columns, both empty")
        << copied("Cuatro", "Tres", good, pageOf) << ours;
    QTest::newRow("copy, other columns, both empty")
        << copied("DistintaVacia", "Tres", good, pageOf) << ours;
    QTest::newRow("copy of a system table") << copied("MSysQueries", "Tres", good, pageOf) << ours;
    QTest::newRow("copy over a system table")
        << copied("Tres", "MSysQueries", good, pageOf) << ours;
    // Two catalog rows that name one definition.
    QByteArray shared = good;
    const std::uint32_t row = pageOf.value(QStringLiteral("Cuatro")).row;
    char* catalog = at(shared, row >> 8);
    const int start = d::get16(catalog + 10 + 2 * static_cast<int>(row & 0xFF)) & 0x1FFF;
    // Four bytes from byte 1 of Cuatro's catalog row take Tres's definition page.
    d::put32(catalog + start + 1, pageOf.value(QStringLiteral("Tres")).page);
    QTest::newRow("two tables at one definition") << shared << ours;
    // A table's map emptied, with its count: its data pages are left to no one.
    QByteArray lost = good;
    const std::uint32_t uno = pageOf.value(QStringLiteral("Uno")).page;
    // The usage-map pointer is read at 0x23 of Uno's definition; its bitmap from byte 5 is zeroed
    // and the row count at 0x0C set to 0, while Uno's data pages remain in the file.
    const std::uint32_t unoMap = d::get32(page(good, static_cast<int>(uno)).constData() + 0x23);
    char* mapPage = at(lost, unoMap >> 8);
    const int mapRow = d::get16(mapPage + 10 + 2 * static_cast<int>(unoMap & 0xFF)) & 0x1FFF;
    std::memset(mapPage + mapRow + 5, 0, d::kUsageMapRowSize - 5);
    d::put32(at(lost, uno) + 0x0C, 0);
    QTest::newRow("a map that lost its pages") << lost << ours;

    // The engine's: three empty tables without indexes, and two with.
    const QByteArray queries = fixture(QStringLiteral("queryTestV1997.mdb"));
    const QByteArray indexed = fixture(QStringLiteral("testV1997.mdb"));
    // The engine's files have no password.
    const Places queriesPages = places(queries, {});
    const Places indexedPages = places(indexed, {});
    QTest::newRow("engine's, copy, both empty")
        << copied("Table2", "Table1", queries, queriesPages) << QString();
    QTest::newRow("engine's, swap, both empty, indexes")
        << swapped("Table3", "Table4", indexed, indexedPages) << QString();
    QTest::newRow("engine's, copy of an empty table over rows")
        << copied("Table3", "Table1", indexed, indexedPages) << QString();
}

// Every variant must fail as Damaged; if all tables read, the failure lists each with its column
// and row counts.
void TestJet3::definitionSwapsAreRefused() {
    QFETCH(QByteArray, image);
    QFETCH(QString, password);
    try {
        const Jet3Reader reader = Jet3Reader::fromImage(image, password);
        QStringList read;
        for (const QString& name : reader.tableNames()) {
            const Table t = reader.readTable(name);
            read << QStringLiteral("%1 (%2 columns, %3 rows)")
                        .arg(name)
                        .arg(t.columns.size())
                        .arg(t.rows.size());
        }
        QFAIL(qPrintable(QStringLiteral("read without complaint: ") + read.join(u", ")));
    } catch (const JetError& e) {
        QVERIFY2(e.kind() == JetError::Kind::Damaged, qPrintable(e.message()));
    }
}

void TestJet3::generatedCorpusNeverCrashes() {
    // Mutations of our files and of the engine's: whatever the bytes, the
    // reader ends with tables or with an error, never with a crash or a hang.
    const std::vector<std::pair<QByteArray, QString>> seeds = {
        {buildJet3Database(QStringLiteral("velmor"),
                           {edgeTable(), countingTable(QStringLiteral("Otra"), 300, 20)}, kCreated),
         QStringLiteral("velmor")},
        {fixture(QStringLiteral("testV1997.mdb")), QString()},
        {fixture(QStringLiteral("test2V1997.mdb")), QString()},
        {fixture(QStringLiteral("db97-enc.mdb")), QString()},
    };
    // A fixed seed makes the 2000 cases the same on every run; the seeds are used in turn.
    QRandomGenerator rng(20261214);
    int refused = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto& [good, password] = seeds[static_cast<size_t>(i) % seeds.size()];
        QByteArray image = good;
        // Between 1 and 20 bytes are overwritten each time.
        const int flips = 1 + static_cast<int>(rng.bounded(20));
        for (int k = 0; k < flips; ++k) {
            // Past the header, so that most inputs get beyond the password.
            const auto at = static_cast<qsizetype>(
                d::kPageSize + rng.bounded(static_cast<quint32>(image.size() - d::kPageSize)));
            image[at] = static_cast<char>(rng.bounded(256));
        }
        // Every tenth case is also truncated to a random length, which can cut into the header.
        if (i % 10 == 0)
            image.truncate(static_cast<qsizetype>(rng.bounded(static_cast<quint32>(image.size()))));
        // Only JetError is caught; any other exception escapes the slot.
        try {
            const Jet3Reader reader = Jet3Reader::fromImage(image, password);
            for (const QString& name : reader.tableNames())
                reader.readTable(name);
        } catch (const JetError&) {
            ++refused;
        }
    }
    // At least some mutations must be refused; the rest must read without throwing anything but
    // JetError.
    QVERIFY(refused > 0);
}

void TestJet3::mutationsNeverChangeDataSilently() {
    // One byte of one of our files changed at a time. The reader must refuse
    // the file or read exactly what was written, unless the byte is content
    // (see contentBytes): a changed value or name reads as another value,
    // and then only within its own row, or its own table's name and columns.
    Table wide = countingTable(QStringLiteral("Ancha"), 40, 200);
    wide.columns.push_back({QStringLiteral("Nota"), ColumnType::Memo, 0});
    for (size_t r = 0; r < wide.rows.size(); ++r)
        wide.rows[r].push_back(QString(static_cast<int>(r) * 60, QLatin1Char('n')));
    const QByteArray good = buildJet3Database(
        QStringLiteral("velmor"),
        {edgeTable(), countingTable(QStringLiteral("Otra"), 300, 20), wide}, kCreated);
    saveSample(QStringLiteral("mutation-seed.mdb"), good);
    const auto original = snapshot(Jet3Reader::fromImage(good, QStringLiteral("velmor")));
    const std::vector<bool> content = contentBytes(good, QStringLiteral("velmor"));

    // structure lists the offsets past the header that contentBytes leaves unmarked.
    std::vector<qsizetype> structure;
    for (qsizetype at = d::kPageSize; at < good.size(); ++at)
        if (!content[static_cast<size_t>(at)])
            structure.push_back(at);
    QRandomGenerator rng(20261215);
    int refused = 0, unchanged = 0, contentChanged = 0;
    QStringList silent;
    constexpr int kMutations = 6000;
    for (int i = 0; i < kMutations; ++i) {
        QByteArray image = good;
        // Half of them on structure, where most of the reader's checks are.
        const auto at =
            i % 2 == 0 ? structure[rng.bounded(static_cast<quint32>(structure.size()))]
                       : static_cast<qsizetype>(d::kPageSize + rng.bounded(static_cast<quint32>(
                                                                   image.size() - d::kPageSize)));
        const auto value = static_cast<char>(rng.bounded(256));
        // Writing the byte already there changes nothing and is skipped, so the counters can total
        // fewer than kMutations.
        if (image[at] == value)
            continue;
        image[at] = value;
        std::vector<std::pair<QByteArray, QByteArray>> read;
        try {
            read = snapshot(Jet3Reader::fromImage(image, QStringLiteral("velmor")));
        } catch (const JetError&) {
            ++refused;
            continue;
        }
        if (read == original) {
            ++unchanged;
            continue;
        }
        // A changed content byte may change its own row, or the name or
        // columns of its own table; a catalog row's values decide which tables
        // exist and what they are called.
        QSet<QByteArray> where;
        // A changed number of items counts as a single place, so a content byte may change it.
        if (read.size() != original.size()) {
            where << "the number of items";
        } else {
            for (size_t k = 0; k < read.size(); ++k)
                if (read[k] != original[k])
                    where << read[k].first;
        }
        // A byte on a page whose bytes 4 to 7 are 2 lies in the catalog's data, where one value
        // can rename or hide tables and so change many items.
        const bool catalog = d::get32(good.constData() + at / d::kPageSize * d::kPageSize + 4) == 2;
        // A change is accepted only from a content byte, and then only if it stays within one key
        // or comes from the catalog; anything else is a silent change.
        if (content[static_cast<size_t>(at)] && (where.size() == 1 || catalog)) {
            ++contentChanged;
            continue;
        }
        silent << QStringLiteral("page %1 byte 0x%2 (page kind %3) from %4 to %5 changed %6")
                      .arg(at / d::kPageSize)
                      .arg(at % d::kPageSize, 0, 16)
                      .arg(static_cast<int>(good[at / d::kPageSize * d::kPageSize]))
                      .arg(static_cast<unsigned char>(good[at]))
                      .arg(static_cast<unsigned char>(value))
                      .arg(QString::fromLatin1(
                          QByteArrayList(where.begin(), where.end()).join(' ')));
    }
    qInfo("%d mutations: %d refused, %d read unchanged, %d changed content, %d changed "
          "structure silently",
          kMutations, refused, unchanged, contentChanged, static_cast<int>(silent.size()));
    // Up to 20 silent changes are shown, each with its page, offset, page kind byte, old and new
    // byte, and the keys it changed.
    QVERIFY2(silent.isEmpty(), qPrintable(silent.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestJet3)
#include "test_jet3.moc"
