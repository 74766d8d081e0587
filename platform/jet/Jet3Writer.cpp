#include "platform/jet/Jet3Writer.h"

#include "platform/jet/Cp1252.h"
#include "platform/jet/Jet3Format.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <cmath>
#include <cstring>
#include <limits>

namespace quorvel::jet {

using namespace detail;

namespace {

// After the header, the global map and the four system definitions.
constexpr std::uint32_t kFirstContentPage = 6;
constexpr std::int32_t kTablesId = 0x0F000001;
constexpr std::int32_t kDatabasesId = 0x0F000002;
constexpr std::int32_t kRelationshipsId = 0x0F000003;
constexpr std::int32_t kRootId = 0x0F000000;
constexpr std::int32_t kMSysDbId = 0x10000000;
constexpr std::int32_t kSystemFlags = std::numeric_limits<std::int32_t>::min(); // 0x80000000
constexpr std::int32_t kUserTableAcm = 0xFFEFF;

QByteArray le(std::uint64_t v, int size) {
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

QByteArray doubleBytes(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return le(bits, 8);
}

QByteArray floatBytes(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return le(bits, 4);
}

// The file being assembled: pages by number, filled in any order.
struct FileImage {
    std::vector<QByteArray> pages;
    std::uint32_t allocate() {
        pages.emplace_back();
        return static_cast<std::uint32_t>(pages.size() - 1);
    }
};

// Pages being filled, each with its number in the file.
struct PageSet {
    std::vector<std::pair<std::uint32_t, PageBuilder>> pages;

    std::vector<std::uint32_t> allPages() const {
        std::vector<std::uint32_t> out;
        for (const auto& [p, b] : pages)
            out.push_back(p);
        return out;
    }
    std::vector<std::uint32_t> pagesWithRoom() const {
        std::vector<std::uint32_t> out;
        for (const auto& [p, b] : pages)
            if (b.freeSpace() > 0)
                out.push_back(p);
        return out;
    }
    void flush(FileImage& file) const {
        for (const auto& [p, b] : pages)
            file.pages[p] = b.build();
    }
};

// Long-value rows of one Memo/OLE column, on pages of their own.
struct LongValueStore : PageSet {
    // Returns the index of the page in `pages` and the row's number on it.
    std::pair<size_t, int> reserve(FileImage& file, int size) {
        if (pages.empty() || !pages.back().second.fits(size))
            pages.emplace_back(file.allocate(), PageBuilder(0, true));
        return {pages.size() - 1, pages.back().second.add(QByteArray(size, '\0'))};
    }
    std::uint32_t pointer(const std::pair<size_t, int>& at) const {
        return pageRow(pages[at.first].first, static_cast<std::uint32_t>(at.second));
    }
    QByteArray& row(const std::pair<size_t, int>& at) {
        return pages[at.first].second.row(at.second);
    }

    // Returns the 12-byte field header; the data goes to long-value rows.
    QByteArray store(FileImage& file, const QByteArray& data) {
        QByteArray header(12, '\0');
        if (data.size() <= kLongValueRowData) {
            const auto at = reserve(file, static_cast<int>(data.size()));
            row(at) = data;
            put32(header.data(), static_cast<std::uint32_t>(data.size()) | 0x40000000u);
            put32(header.data() + 4, pointer(at));
            return header;
        }
        std::vector<std::pair<size_t, int>> chain;
        for (qsizetype at = 0; at < data.size(); at += kLongValueRowData)
            chain.push_back(reserve(file, 4 + static_cast<int>(std::min<qsizetype>(
                                                  kLongValueRowData, data.size() - at))));
        for (size_t i = 0; i < chain.size(); ++i) {
            QByteArray& r = row(chain[i]);
            put32(r.data(), i + 1 < chain.size() ? pointer(chain[i + 1]) : 0);
            const qsizetype at = static_cast<qsizetype>(i) * kLongValueRowData;
            std::memcpy(r.data() + 4, data.constData() + at, static_cast<size_t>(r.size() - 4));
        }
        put32(header.data(), static_cast<std::uint32_t>(data.size()));
        put32(header.data() + 4, pointer(chain.front()));
        return header;
    }
};

// Rows of one table packed into data pages it owns.
struct DataPages : PageSet {
    std::uint32_t owner = 0;

    std::uint32_t add(FileImage& file, const QByteArray& row) {
        if (pages.empty() || !pages.back().second.fits(static_cast<int>(row.size())))
            pages.emplace_back(file.allocate(), PageBuilder(owner));
        auto& [page, builder] = pages.back();
        return pageRow(page, static_cast<std::uint32_t>(builder.add(row)));
    }
};

// Usage-map rows live on pages of their own; their content is known only once
// every page is placed, and a map spanning more than 1024 pages needs bitmap
// pages at the end of the file.
struct UsageMaps {
    struct Request {
        std::uint32_t page;
        int row;
        std::vector<std::uint32_t> pages;
    };
    PageSet mapPages;
    std::vector<Request> requests;

    void reservePages(FileImage& file, int rows) {
        const int perPage = (kPageSize - 10) / (kUsageMapRowSize + 2);
        for (int i = 0; i < (rows + perPage - 1) / perPage; ++i)
            mapPages.pages.emplace_back(file.allocate(), PageBuilder(0));
    }
    // Hands out the next row slot; returns its row pointer.
    std::uint32_t request(std::vector<std::uint32_t> pages) {
        for (auto& [p, b] : mapPages.pages) {
            if (b.fits(kUsageMapRowSize)) {
                const int row = b.add(QByteArray(kUsageMapRowSize, '\0'));
                requests.push_back(Request{p, row, std::move(pages)});
                return pageRow(p, static_cast<std::uint32_t>(row));
            }
        }
        throw JetError(QStringLiteral("internal error: no room for a usage map"));
    }
    void resolve(FileImage& file) {
        for (const Request& r : requests) {
            QByteArray row;
            if (r.pages.empty()) {
                row = inlineUsageMap(0, {});
            } else {
                const auto [lo, hi] = std::minmax_element(r.pages.begin(), r.pages.end());
                if (*hi < static_cast<std::uint32_t>(kInlineMapPages))
                    row = inlineUsageMap(0, r.pages);
                else if (*hi - *lo < static_cast<std::uint32_t>(kInlineMapPages))
                    row = inlineUsageMap(*lo, r.pages);
                else
                    row = referenceMap(file, r.pages, 0, 0);
            }
            for (auto& [p, b] : mapPages.pages)
                if (p == r.page)
                    b.row(r.row) = row;
        }
        mapPages.flush(file);
    }

    // A map of bitmap pages, each covering 16,352 pages. Pages from
    // `freeFrom` up to the end of the last bitmap are marked as well.
    static QByteArray referenceMap(FileImage& file, const std::vector<std::uint32_t>& pages,
                                   std::uint32_t freeFrom, std::uint32_t coveredUpTo) {
        std::uint32_t highest = coveredUpTo;
        for (std::uint32_t p : pages)
            highest = std::max(highest, p + 1);
        const std::uint32_t count = (highest + kReferenceMapPages - 1) / kReferenceMapPages;
        if (count > static_cast<std::uint32_t>(kReferenceMapSlots))
            throw JetError(
                QStringLiteral("the file would be larger than a usage map can describe"));
        QByteArray row(kUsageMapRowSize, '\0');
        row[0] = 0x01;
        std::vector<QByteArray> bitmaps(count, QByteArray(kPageSize, '\0'));
        auto mark = [&](std::uint32_t page) {
            QByteArray& b = bitmaps[page / kReferenceMapPages];
            const std::uint32_t bit = page % kReferenceMapPages;
            b[4 + bit / 8] = static_cast<char>(b[4 + bit / 8] | (1 << (bit % 8)));
        };
        for (std::uint32_t p : pages)
            mark(p);
        if (freeFrom > 0)
            for (std::uint32_t p = freeFrom; p < count * kReferenceMapPages; ++p)
                mark(p);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t page = file.allocate();
            QByteArray& b = bitmaps[i];
            b[0] = static_cast<char>(kPageUsageBitmap);
            b[1] = 0x01;
            file.pages[page] = b;
            put32(row.data() + 1 + 4 * i, page);
        }
        return row;
    }
};

QByteArray encodeText(const QString& text, const QString& where) {
    const auto bytes = toCp1252(text);
    if (!bytes)
        throw JetError(
            QStringLiteral("%1 holds characters that code page 1252 cannot represent").arg(where));
    return *bytes;
}

QByteArray encodeName(const QString& name, const QString& what) {
    if (name.isEmpty() || name.size() > 64)
        throw JetError(QStringLiteral("%1 \"%2\" must have 1 to 64 characters").arg(what, name));
    return encodeText(name, QStringLiteral("%1 \"%2\"").arg(what, name));
}

// ---- User tables ---------------------------------------------------------------

std::uint16_t fixedLength(ColumnType type) {
    switch (type) {
    case ColumnType::Boolean:
    case ColumnType::Byte:
        return 1;
    case ColumnType::Integer:
        return 2;
    case ColumnType::Long:
    case ColumnType::Single:
        return 4;
    case ColumnType::Currency:
    case ColumnType::Double:
    case ColumnType::DateTime:
        return 8;
    case ColumnType::Guid:
        return 16;
    default:
        return 0;
    }
}

TableDef userTableDef(const Table& table) {
    if (table.columns.empty() || table.columns.size() > 255)
        throw JetError(QStringLiteral("table \"%1\" must have 1 to 255 columns").arg(table.name));
    TableDef def;
    def.tableType = kTableUser;
    def.maxColumns = static_cast<std::uint16_t>(table.columns.size());
    std::uint16_t nextVar = 0;
    std::uint16_t offset = 0;
    QSet<QString> seen;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const Column& c = table.columns[i];
        ColumnDef d;
        d.name = encodeName(c.name, QStringLiteral("column of table \"%1\"").arg(table.name));
        if (seen.contains(c.name.toUpper()))
            throw JetError(QStringLiteral("table \"%1\" has two columns named \"%2\"")
                               .arg(table.name, c.name));
        seen.insert(c.name.toUpper());
        d.type = static_cast<std::uint8_t>(c.type);
        d.number = static_cast<std::uint16_t>(i);
        d.number2 = d.number;
        switch (c.type) {
        case ColumnType::Text:
            if (c.size < 1 || c.size > 255)
                throw JetError(
                    QStringLiteral(
                        "column \"%1\" of table \"%2\": a Text column holds 1 to 255 characters")
                        .arg(c.name, table.name));
            d.length = static_cast<std::uint16_t>(c.size);
            break;
        case ColumnType::Binary:
            d.length = 255;
            break;
        case ColumnType::Memo:
        case ColumnType::Ole:
            d.length = 0;
            break;
        default:
            d.length = fixedLength(c.type);
            break;
        }
        if (d.length == 0 && !(c.type == ColumnType::Memo || c.type == ColumnType::Ole))
            throw JetError(QStringLiteral("column \"%1\" of table \"%2\" has an unknown type")
                               .arg(c.name, table.name));
        const bool fixed = fixedLength(c.type) != 0;
        d.flags = fixed ? (kColFixed | kColUpdatable) : kColUpdatable;
        d.varIndex = nextVar;
        if (fixed) {
            if (c.type != ColumnType::Boolean) {
                d.fixedOffset = offset;
                offset = static_cast<std::uint16_t>(offset + d.length);
            }
        } else {
            ++nextVar;
        }
        def.columns.push_back(d);
        if (d.isLongValue())
            def.longValueMaps.push_back(LongValueMaps{d.number, 0, 0});
    }
    return def;
}

[[noreturn]] void wrongType(const Table& table, size_t column, size_t row) {
    throw JetError(
        QStringLiteral("table \"%1\", row %2: the value of column \"%3\" does not fit its type")
            .arg(table.name)
            .arg(row + 1)
            .arg(table.columns[column].name));
}

std::optional<std::int64_t> integerOf(const Value& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? -1 : 0;
    if (const auto* u = std::get_if<std::uint8_t>(&v))
        return *u;
    if (const auto* s = std::get_if<std::int16_t>(&v))
        return *s;
    if (const auto* l = std::get_if<std::int32_t>(&v))
        return *l;
    return std::nullopt;
}

std::optional<double> realOf(const Value& v) {
    if (const auto* f = std::get_if<float>(&v))
        return *f;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (auto i = integerOf(v))
        return static_cast<double>(*i);
    return std::nullopt;
}

Cell fixedCell(const Table& table, size_t column, size_t rowIndex, const Value& v) {
    Cell cell;
    if (std::holds_alternative<std::monostate>(v))
        return cell; // Null; a Null Boolean is stored as false
    cell.null = false;
    const ColumnType type = table.columns[column].type;
    auto integerIn = [&](std::int64_t lo, std::int64_t hi) {
        const auto i = integerOf(v);
        if (!i || *i < lo || *i > hi)
            wrongType(table, column, rowIndex);
        return *i;
    };
    switch (type) {
    case ColumnType::Boolean:
        if (const auto* b = std::get_if<bool>(&v))
            cell.flag = *b;
        else if (const auto i = integerOf(v))
            cell.flag = *i != 0;
        else
            wrongType(table, column, rowIndex);
        break;
    case ColumnType::Byte:
        cell.bytes = le(static_cast<std::uint64_t>(integerIn(0, 255)), 1);
        break;
    case ColumnType::Integer:
        cell.bytes = le(static_cast<std::uint64_t>(integerIn(-32768, 32767)), 2);
        break;
    case ColumnType::Long:
        cell.bytes =
            le(static_cast<std::uint64_t>(integerIn(std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max())),
               4);
        break;
    case ColumnType::Currency:
        if (const auto* c = std::get_if<Currency>(&v))
            cell.bytes = le(static_cast<std::uint64_t>(c->tenThousandths), 8);
        else
            wrongType(table, column, rowIndex);
        break;
    case ColumnType::Single:
        if (const auto r = realOf(v))
            cell.bytes = floatBytes(static_cast<float>(*r));
        else
            wrongType(table, column, rowIndex);
        break;
    case ColumnType::Double:
        if (const auto r = realOf(v))
            cell.bytes = doubleBytes(*r);
        else
            wrongType(table, column, rowIndex);
        break;
    case ColumnType::DateTime:
        if (const auto* d = std::get_if<DateTime>(&v); d && std::isfinite(d->days))
            cell.bytes = doubleBytes(d->days);
        else
            wrongType(table, column, rowIndex);
        break;
    case ColumnType::Guid:
        if (const auto* g = std::get_if<QByteArray>(&v); g && g->size() == 16)
            cell.bytes = *g;
        else
            wrongType(table, column, rowIndex);
        break;
    default:
        wrongType(table, column, rowIndex);
    }
    return cell;
}

QByteArray inlineLongValue(const QByteArray& data) {
    QByteArray field(12, '\0');
    put32(field.data(), static_cast<std::uint32_t>(data.size()) | 0x80000000u);
    field.append(data);
    return field;
}

struct UserTableLayout {
    TableDef def;
    std::uint32_t tdefPage = 0;
    std::vector<QByteArray> tdefPages;
    DataPages data;
    std::vector<LongValueStore> longValues;
};

UserTableLayout layoutUserTable(FileImage& file, UsageMaps& maps, const Table& table) {
    UserTableLayout t;
    t.def = userTableDef(table);
    // The definition's size does not depend on the pointers in it.
    const size_t tdefCount = tableDefPages(t.def, 0).size();
    t.tdefPage = file.allocate();
    for (size_t i = 1; i < tdefCount; ++i)
        file.allocate();
    maps.reservePages(file, 2 + 2 * static_cast<int>(t.def.longValueMaps.size()));
    t.data.owner = t.tdefPage;
    t.longValues.resize(t.def.longValueMaps.size());

    for (size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<Value>& values = table.rows[r];
        if (values.size() != table.columns.size())
            throw JetError(QStringLiteral("table \"%1\", row %2 has %3 values for %4 columns")
                               .arg(table.name)
                               .arg(r + 1)
                               .arg(values.size())
                               .arg(table.columns.size()));
        std::vector<Cell> cells(values.size());
        std::vector<QByteArray> longData(values.size());
        std::vector<bool> isLong(values.size(), false);
        for (size_t c = 0; c < values.size(); ++c) {
            const Column& col = table.columns[c];
            const Value& v = values[c];
            auto where = [&] {
                return QStringLiteral("table \"%1\", row %2, column \"%3\"")
                    .arg(table.name)
                    .arg(r + 1)
                    .arg(col.name);
            };
            switch (col.type) {
            case ColumnType::Text:
            case ColumnType::Memo: {
                if (std::holds_alternative<std::monostate>(v))
                    break;
                const auto* s = std::get_if<QString>(&v);
                if (!s)
                    wrongType(table, c, r);
                const auto encoded = toCp1252(*s);
                if (!encoded)
                    throw JetError(
                        QStringLiteral("%1 holds characters that code page 1252 cannot represent")
                            .arg(where()));
                const QByteArray& bytes = *encoded;
                cells[c].null = false;
                if (col.type == ColumnType::Text) {
                    if (bytes.size() > col.size)
                        throw JetError(
                            QStringLiteral("%1: the text is longer than the column's %2 characters")
                                .arg(where())
                                .arg(col.size));
                    cells[c].bytes = bytes;
                } else {
                    longData[c] = bytes;
                    isLong[c] = true;
                }
                break;
            }
            case ColumnType::Binary:
            case ColumnType::Ole: {
                if (std::holds_alternative<std::monostate>(v))
                    break;
                const auto* b = std::get_if<QByteArray>(&v);
                if (!b || (col.type == ColumnType::Binary && b->size() > 255))
                    wrongType(table, c, r);
                cells[c].null = false;
                if (col.type == ColumnType::Binary) {
                    cells[c].bytes = *b;
                } else {
                    longData[c] = *b;
                    isLong[c] = true;
                }
                break;
            }
            default:
                cells[c] = fixedCell(table, c, r, v);
            }
            if (isLong[c] && longData[c].size() > 0xFFFFFF)
                throw JetError(QStringLiteral("%1: the value is larger than 16 MiB").arg(where()));
        }
        // Short long values stay in the row unless that makes the row too big;
        // a long-value header has the same 12 bytes wherever the data goes.
        auto keepInline = [&](size_t c, bool spill) {
            return longData[c].size() <= kInlineMemoMax && !(spill && !longData[c].isEmpty());
        };
        std::vector<Cell> trial = cells;
        for (size_t c = 0; c < values.size(); ++c)
            if (isLong[c])
                trial[c].bytes =
                    keepInline(c, false) ? inlineLongValue(longData[c]) : QByteArray(12, '\0');
        const bool spill = buildRow(t.def, trial).size() > kMaxRowSize;
        size_t lv = 0;
        for (size_t c = 0; c < values.size(); ++c) {
            if (!t.def.columns[c].isLongValue())
                continue;
            LongValueStore& store = t.longValues[lv++];
            if (!isLong[c])
                continue;
            cells[c].bytes = keepInline(c, spill) ? inlineLongValue(longData[c])
                                                  : store.store(file, longData[c]);
        }
        t.data.add(file, encodeRow(t.def, cells));
    }
    t.def.rowCount = static_cast<std::uint32_t>(table.rows.size());
    t.def.ownedMap = maps.request(t.data.allPages());
    t.def.freeMap = maps.request(t.data.pagesWithRoom());
    for (size_t i = 0; i < t.longValues.size(); ++i) {
        t.def.longValueMaps[i].ownedMap = maps.request(t.longValues[i].allPages());
        t.def.longValueMaps[i].freeMap = maps.request(t.longValues[i].pagesWithRoom());
    }
    return t;
}

// ---- System catalog ---------------------------------------------------------------

struct CatalogObject {
    std::int32_t id;
    std::int32_t parent;
    QByteArray name;
    std::int16_t type;
    QByteArray owner;
    std::int32_t flags;
    bool properties;
};

struct Ace {
    std::int32_t object;
    QByteArray sid;
    std::int32_t acm;
    bool inheritable;
};

std::vector<CatalogObject>
catalogObjects(const std::vector<std::pair<QByteArray, std::uint32_t>>& userTables) {
    const QByteArray core("\x02\x03", 2);
    const QByteArray user("\x03\x01", 2);
    std::vector<CatalogObject> objects = {
        {kTablesId, kRootId, "Tables", 3, core, kSystemFlags, false},
        {kDatabasesId, kRootId, "Databases", 3, core, kSystemFlags, false},
        {kRelationshipsId, kRootId, "Relationships", 3, core, kSystemFlags, false},
        {kMSysDbId, kDatabasesId, "MSysDb", 2, user, kSystemFlags, true},
        {2, kTablesId, "MSysObjects", 1, core, kSystemFlags, false},
        {3, kTablesId, "MSysACEs", 1, core, kSystemFlags, false},
        {4, kTablesId, "MSysQueries", 1, core, kSystemFlags, false},
        {5, kTablesId, "MSysRelationships", 1, core, kSystemFlags, false},
    };
    for (const auto& [name, page] : userTables)
        objects.push_back({static_cast<std::int32_t>(page), kTablesId, name, 1, user, 0, false});
    return objects;
}

std::vector<Ace> catalogAces(const std::vector<std::pair<QByteArray, std::uint32_t>>& userTables) {
    const QByteArray s0301("\x03\x01", 2);
    const QByteArray s0204("\x02\x04", 2);
    const QByteArray s0201("\x02\x01", 2);
    const QByteArray admins = adminsSid();
    std::vector<Ace> aces = {
        {2, s0301, 0x60000, false},
        {3, s0301, 0x60000, false},
        {4, s0301, 0x60000, false},
        {5, s0301, 0xE0000, false},
        {kTablesId, s0204, 0xF00FE, true},
        {kTablesId, s0301, 0xFFEFF, true},
        {kRelationshipsId, s0204, 0xF00FE, true},
        {kRelationshipsId, s0301, 0x60001, false},
        {kDatabasesId, s0301, 0x60000, false},
        {kMSysDbId, s0301, 0x6000E, false},
        {kMSysDbId, s0201, 0xE, false},
        {kMSysDbId, admins, 0x6000E, false},
        {2, admins, 0x60054, false},
        {3, admins, 0x60054, false},
        {4, admins, 0x60014, false},
        {4, s0201, 0x14, false},
        {5, admins, 0x60014, false},
        {5, s0201, 0x14, false},
        {2, s0201, 0x14, false},
        {kTablesId, admins, 0xFFEFF, true},
        {kTablesId, s0201, 0xFFEFF, true},
        {kRelationshipsId, admins, 0xFFFFF, true},
        {kRelationshipsId, s0201, 0xFFFFF, true},
    };
    for (const auto& [name, page] : userTables) {
        const auto id = static_cast<std::int32_t>(page);
        aces.push_back({id, s0301, kUserTableAcm, false});
        aces.push_back({id, admins, kUserTableAcm, false});
        aces.push_back({id, s0201, kUserTableAcm, false});
    }
    return aces;
}

Cell bytesCell(const QByteArray& b) {
    return Cell{false, false, b};
}

// Builds the catalog's own pages from `first` on and patches the four system
// definitions. Returns the pages in order.
std::vector<QByteArray>
buildCatalog(FileImage& sub, std::uint32_t first, std::array<TableDef, 4>& defs,
             const std::vector<std::pair<QByteArray, std::uint32_t>>& userTables, double created) {
    sub.pages.assign(first, QByteArray());
    UsageMaps maps;
    maps.reservePages(sub, 31);
    std::array<std::uint32_t, 7> leaves{};
    for (auto& l : leaves)
        l = sub.allocate();

    // The database's properties go to a long-value page of their own.
    LongValueStore properties;
    const QByteArray propertiesField = properties.store(sub, msysDbProperties());

    DataPages objects;
    objects.owner = 2;
    std::vector<std::pair<QByteArray, std::uint32_t>> parentNameKeys;
    std::vector<std::pair<QByteArray, std::uint32_t>> idKeys;
    for (const CatalogObject& o : catalogObjects(userTables)) {
        std::vector<Cell> cells(17);
        cells[0] = bytesCell(le(static_cast<std::uint32_t>(o.id), 4));
        cells[1] = bytesCell(le(static_cast<std::uint32_t>(o.parent), 4));
        cells[2] = bytesCell(o.name);
        cells[3] = bytesCell(le(static_cast<std::uint16_t>(o.type), 2));
        cells[4] = bytesCell(doubleBytes(created));
        cells[5] = bytesCell(doubleBytes(created));
        cells[6] = bytesCell(o.owner);
        cells[7] = bytesCell(le(static_cast<std::uint32_t>(o.flags), 4));
        if (o.properties)
            cells[14] = bytesCell(propertiesField);
        const std::uint32_t at = objects.add(sub, encodeRow(defs[0], cells));
        const auto nameKey = parentIdNameKey(o.parent, o.name);
        if (!nameKey)
            throw JetError(
                QStringLiteral(
                    "the table name \"%1\" may hold letters, digits, blanks, '-', '.' and '_' only")
                    .arg(fromCp1252(o.name)));
        parentNameKeys.emplace_back(*nameKey, at);
        idKeys.emplace_back(idKey(o.id), at);
    }

    DataPages aceData;
    aceData.owner = 3;
    std::vector<std::pair<QByteArray, std::uint32_t>> aceKeys;
    for (const Ace& a : catalogAces(userTables)) {
        std::vector<Cell> cells(4);
        cells[0] = bytesCell(le(static_cast<std::uint32_t>(a.object), 4));
        cells[1] = bytesCell(a.sid);
        cells[2] = bytesCell(le(static_cast<std::uint32_t>(a.acm), 4));
        cells[3] = Cell{false, a.inheritable, {}};
        const std::uint32_t at = aceData.add(sub, encodeRow(defs[1], cells));
        aceKeys.emplace_back(idKey(a.object), at);
    }

    sub.pages[leaves[0]] = buildIndexLeaf(2, parentNameKeys);
    sub.pages[leaves[1]] = buildIndexLeaf(2, idKeys);
    sub.pages[leaves[2]] = buildIndexLeaf(3, aceKeys);
    sub.pages[leaves[3]] = buildIndexLeaf(4, {});
    for (int i = 0; i < 3; ++i)
        sub.pages[leaves[4 + static_cast<size_t>(i)]] = buildIndexLeaf(5, {});

    // Definitions: counts, maps and index roots.
    defs[0].rowCount = static_cast<std::uint32_t>(idKeys.size());
    defs[1].rowCount = static_cast<std::uint32_t>(aceKeys.size());
    defs[0].ownedMap = maps.request(objects.allPages());
    defs[0].freeMap = maps.request(objects.pagesWithRoom());
    for (int i = 0; i < 2; ++i) {
        defs[0].realIndexes[static_cast<size_t>(i)].rowCount = defs[0].rowCount;
        defs[0].realIndexes[static_cast<size_t>(i)].rootPage = leaves[static_cast<size_t>(i)];
        defs[0].realIndexes[static_cast<size_t>(i)].usageMap =
            maps.request({leaves[static_cast<size_t>(i)]});
    }
    for (LongValueMaps& m : defs[0].longValueMaps) {
        const bool props = m.column == 14;
        m.ownedMap = maps.request(props ? properties.allPages() : std::vector<std::uint32_t>{});
        m.freeMap = maps.request(props ? properties.pagesWithRoom() : std::vector<std::uint32_t>{});
    }
    defs[1].ownedMap = maps.request(aceData.allPages());
    defs[1].freeMap = maps.request(aceData.pagesWithRoom());
    defs[1].realIndexes[0].rowCount = defs[1].rowCount;
    defs[1].realIndexes[0].rootPage = leaves[2];
    defs[1].realIndexes[0].usageMap = maps.request({leaves[2]});
    defs[2].ownedMap = maps.request({});
    defs[2].freeMap = maps.request({});
    defs[2].realIndexes[0].rootPage = leaves[3];
    defs[2].realIndexes[0].usageMap = maps.request({leaves[3]});
    for (LongValueMaps& m : defs[2].longValueMaps) {
        m.ownedMap = maps.request({});
        m.freeMap = maps.request({});
    }
    defs[3].ownedMap = maps.request({});
    defs[3].freeMap = maps.request({});
    for (size_t i = 0; i < 3; ++i) {
        defs[3].realIndexes[i].rootPage = leaves[4 + i];
        defs[3].realIndexes[i].usageMap = maps.request({leaves[4 + i]});
    }

    objects.flush(sub);
    aceData.flush(sub);
    properties.flush(sub);
    maps.resolve(sub);
    return std::vector<QByteArray>(sub.pages.begin() + first, sub.pages.end());
}

// Page 1: which pages are free. The engine marks every page from the end of
// the file to the end of the map as free.
QByteArray globalMapPage(FileImage& file) {
    PageBuilder page(1);
    const auto total = static_cast<std::uint32_t>(file.pages.size());
    if (total <= static_cast<std::uint32_t>(kInlineMapPages)) {
        std::vector<std::uint32_t> free;
        for (std::uint32_t p = total; p < static_cast<std::uint32_t>(kInlineMapPages); ++p)
            free.push_back(p);
        page.add(inlineUsageMap(0, free));
    } else {
        // The bitmap pages themselves lie at the end; cover them too.
        std::uint32_t count = 1;
        while (count * static_cast<std::uint32_t>(kReferenceMapPages) < total + count)
            ++count;
        const std::uint32_t end = total + count;
        page.add(UsageMaps::referenceMap(file, {}, end, end));
    }
    page.add(inlineUsageMap(0, {}));
    return page.build();
}

double nowAsDays() {
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(now.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

} // namespace

QByteArray buildJet3Database(const QString& password, const std::vector<Table>& tables,
                             double created) {
    if (password.size() > kMaxPasswordLength)
        throw JetError(QStringLiteral("the exchange password may have at most %1 characters")
                           .arg(kMaxPasswordLength));
    if (password.contains(QLatin1Char('\\')))
        throw JetError(QStringLiteral("the exchange password may not contain a backslash"));
    const QByteArray passwordBytes = encodeText(password, QStringLiteral("the exchange password"));

    std::vector<std::pair<QByteArray, std::uint32_t>> names;
    QSet<QString> seen = {QStringLiteral("MSYSOBJECTS"), QStringLiteral("MSYSACES"),
                          QStringLiteral("MSYSQUERIES"), QStringLiteral("MSYSRELATIONSHIPS")};
    for (const Table& t : tables) {
        const QByteArray name = encodeName(t.name, QStringLiteral("table"));
        if (seen.contains(t.name.toUpper()))
            throw JetError(QStringLiteral("the table name \"%1\" is used twice").arg(t.name));
        seen.insert(t.name.toUpper());
        names.emplace_back(name, 0);
    }

    std::array<TableDef, 4> defs = {systemTableDef(0), systemTableDef(1), systemTableDef(2),
                                    systemTableDef(3)};
    // The catalog's size depends on the names only: size it with dummy page
    // numbers, then place the user tables after it.
    FileImage probe;
    std::array<TableDef, 4> probeDefs = defs;
    const size_t catalogPages =
        buildCatalog(probe, kFirstContentPage, probeDefs, names, created).size();

    FileImage file;
    file.pages.resize(kFirstContentPage + catalogPages);
    UsageMaps userMaps;
    std::vector<UserTableLayout> layouts;
    for (size_t i = 0; i < tables.size(); ++i) {
        layouts.push_back(layoutUserTable(file, userMaps, tables[i]));
        names[i].second = layouts.back().tdefPage;
    }
    for (UserTableLayout& t : layouts) {
        t.data.flush(file);
        for (const LongValueStore& s : t.longValues)
            s.flush(file);
    }
    userMaps.resolve(file);
    for (UserTableLayout& t : layouts) {
        const auto pages = tableDefPages(t.def, t.tdefPage);
        for (size_t i = 0; i < pages.size(); ++i)
            file.pages[t.tdefPage + i] = pages[i];
    }

    FileImage catalogImage;
    const auto catalog = buildCatalog(catalogImage, kFirstContentPage, defs, names, created);
    if (catalog.size() != catalogPages)
        throw JetError(QStringLiteral("internal error: the catalog changed size"));
    for (size_t i = 0; i < catalog.size(); ++i)
        file.pages[kFirstContentPage + i] = catalog[i];
    for (std::uint32_t i = 0; i < 4; ++i)
        file.pages[2 + i] = tableDefPages(defs[i], 2 + i).front();
    file.pages[0] = buildHeaderPage(passwordBytes);
    file.pages[1] = globalMapPage(file);

    QByteArray out;
    out.reserve(static_cast<qsizetype>(file.pages.size()) * kPageSize);
    for (const QByteArray& p : file.pages) {
        if (p.size() != kPageSize)
            throw JetError(QStringLiteral("internal error: a page was left empty"));
        out.append(p);
    }
    return out;
}

void writeJet3Database(const QString& path, const QString& password,
                       const std::vector<Table>& tables) {
    if (QFile::exists(path))
        throw JetError(QStringLiteral("%1 already exists").arg(path));
    const QByteArray image = buildJet3Database(password, tables, nowAsDays());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw JetError(QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    if (file.write(image) != image.size() || !file.commit())
        throw JetError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
}

} // namespace quorvel::jet
