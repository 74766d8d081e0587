/*
 * Writes a Jet 3.0 database, either into an in-memory image or straight into a new file, page by
 * page through a PageSink. writeDatabase first checks the password and the table names. It sizes
 * the system catalog with a probe build and lays the user tables out after it. It then writes the
 * catalog again with the tables' real definition pages, and last writes the four system
 * definitions, the header and the free-page map. Pages hands out page numbers in rising order,
 * PageStream packs one owner's rows into pages, and UsageMaps gathers usage-map rows onto shared
 * pages that are written only after every map is requested. Values pass the same fixedCell and
 * planRow rules whether they are checked up front or as they are written, so a refused value
 * becomes a JetValueError naming its table, row and column.
 */
#include "platform/jet/Jet3Writer.h"

#include "platform/jet/Cp1252.h"
#include "platform/jet/DiskFile.h"
#include "platform/jet/Jet3Format.h"

#include <QDateTime>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace quorvel::jet {

using namespace detail;

namespace {

// After the header, the global map and the four system definitions.
constexpr std::uint32_t kFirstContentPage = 6;
// Ids of the catalog's container objects, the root they hang under, and the database object. The
// four system tables use ids 2 to 5, which are also the pages of their definitions, and each user
// table uses its definition page as its id (see catalogObjects).
constexpr std::int32_t kTablesId = 0x0F000001;
constexpr std::int32_t kDatabasesId = 0x0F000002;
constexpr std::int32_t kRelationshipsId = 0x0F000003;
constexpr std::int32_t kRootId = 0x0F000000;
constexpr std::int32_t kMSysDbId = 0x10000000;
// Only the sign bit is set. This is the flags value of every built-in catalog object, while user
// tables get 0.
constexpr std::int32_t kSystemFlags = std::numeric_limits<std::int32_t>::min(); // 0x80000000
// The access mask given in each of a user table's three ACEs.
constexpr std::int32_t kUserTableAcm = 0xFFEFF;
// The largest Memo or OLE value: its length has 24 bits.
constexpr qsizetype kMaxLongValue = 0xFFFFFF;

// Stores the low `size` bytes of v least significant first and drops any higher bytes. A signed
// value cast to uint64 comes out in two's complement, so -2 in two bytes is FE FF.
QByteArray le(std::uint64_t v, int size) {
    QByteArray out(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

// memcpy takes the IEEE bit pattern without an aliasing cast, and le then writes it little-endian
// whatever the host's byte order.
QByteArray doubleBytes(double d) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    return le(bits, 8);
}

// The same for a 4-byte float.
QByteArray floatBytes(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return le(bits, 4);
}

// ---- Where pages go ---------------------------------------------------------------

// Receives each page once it is complete, in any order.
class PageSink {
public:
    virtual ~PageSink() = default;
    // Each call carries exactly one page, because Pages::put has already checked the size.
    virtual void put(std::uint32_t page, const QByteArray& bytes) = 0;
};

// The whole file in memory.
class ImageSink : public PageSink {
public:
    // Grows the image to reach the page, at least doubling the capacity, so pages put in rising
    // order cost amortised linear time. The bytes of a skipped page are unset until that page is
    // put.
    void put(std::uint32_t page, const QByteArray& bytes) override {
        const qsizetype end = (static_cast<qsizetype>(page) + 1) * kPageSize;
        if (m_image.size() < end) {
            if (m_image.capacity() < end)
                m_image.reserve(std::max(end, 2 * m_image.capacity()));
            m_image.resize(end);
        }
        std::memcpy(m_image.data() + end - kPageSize, bytes.constData(), kPageSize);
    }
    // Cuts the image to exactly `pages` pages and moves it out instead of copying it.
    QByteArray take(std::uint32_t pages) {
        m_image.resize(static_cast<qsizetype>(pages) * kPageSize);
        return std::move(m_image);
    }

private:
    QByteArray m_image;
};

// Pages numbered from `first` kept in memory (the catalog's few pages).
class MemorySink : public PageSink {
public:
    explicit MemorySink(std::uint32_t first) : m_first(first) {}
    void put(std::uint32_t page, const QByteArray& bytes) override {
        // The page's index in `pages` is its distance from `first`, so only pages numbered from
        // `first` on may be put here.
        const size_t at = page - m_first;
        if (pages.size() <= at)
            pages.resize(at + 1);
        pages[at] = bytes;
    }
    // Slot i holds page first + i. buildCatalog returns this vector as its pages in order.
    std::vector<QByteArray> pages;

private:
    std::uint32_t m_first;
};

// A file written as its pages are built: consecutive pages gather in a
// buffer, a page out of sequence (a definition completed after its rows)
// goes to its place directly.
class FileSink : public PageSink {
public:
    FileSink(disk::File& file, QString path) : m_file(file), m_path(std::move(path)) {
        // Room for a full run of kBufferPages pages, so appends within a run do not reallocate.
        m_buffer.reserve(kBufferPages * kPageSize);
    }
    // A page starts a new run when the buffer is empty, when it does not follow the last buffered
    // page, or when the buffer already holds 256 pages; the old run is written first. For example,
    // pages 10, 11 and 12 gather, then page 7 (a definition) flushes 10 to 12 and starts a run of
    // its own.
    void put(std::uint32_t page, const QByteArray& bytes) override {
        if (m_buffer.isEmpty() || page != m_first + m_buffer.size() / kPageSize ||
            m_buffer.size() >= kBufferPages * kPageSize) {
            flush();
            m_first = page;
        }
        m_buffer.append(bytes);
    }
    // Writes the run in one call at byte offset m_first * kPageSize, and turns a nonzero code from
    // the file into a disk failure. The last run stays in memory until the caller flushes.
    void flush() {
        if (m_buffer.isEmpty())
            return;
        if (int e = m_file.write(static_cast<qint64>(m_first) * kPageSize, m_buffer.constData(),
                                 m_buffer.size()))
            throw disk::failure(QStringLiteral("cannot write"), m_path, e);
        // The buffer is cleared only after a successful write. After a failure the whole file is
        // removed anyway.
        m_buffer.clear();
    }

private:
    static constexpr int kBufferPages = 256;
    disk::File& m_file;
    QString m_path;
    QByteArray m_buffer;
    std::uint32_t m_first = 0;
};

// Hands out page numbers in file order and passes finished pages on.
struct Pages {
    PageSink& sink;
    // The first number not yet handed out. At the end this is the file's page count.
    std::uint32_t next = 0;
    // Numbers only grow, so the order of allocation is the order of pages in the file.
    std::uint32_t allocate() { return next++; }
    void put(std::uint32_t page, const QByteArray& bytes) {
        if (bytes.size() != kPageSize)
            throw JetError(QStringLiteral("internal error: a page of %1 bytes").arg(bytes.size()));
        sink.put(page, bytes);
    }
};

// Rows packed into pages of one owner; a page is written out as soon as the
// next row does not fit, so only the page being filled stays in memory.
struct PageStream {
    explicit PageStream(std::uint32_t owner, bool longValues = false)
        : owner(owner), longValues(longValues) {}

    // The page that each data page names as its owner: the table's definition page, or 0 for
    // long-value pages.
    std::uint32_t owner;
    bool longValues;
    // The page being filled, if there is one; `currentPage` is its number.
    std::optional<PageBuilder> current;
    std::uint32_t currentPage = 0;
    std::vector<std::uint32_t> all;      // every page, in file order
    std::vector<std::uint32_t> withRoom; // pages with free space left

    // Returns the row's pointer as built by pageRow (page << 8 | row). When the row does not fit,
    // the open page is finished and a new number is allocated. A stream's pages therefore rise but
    // may interleave with pages of other streams.
    std::uint32_t add(Pages& out, const QByteArray& row) {
        if (!current || !current->fits(static_cast<int>(row.size()))) {
            finish(out);
            currentPage = out.allocate();
            current.emplace(owner, longValues);
        }
        return pageRow(currentPage, static_cast<std::uint32_t>(current->add(row)));
    }
    // Writes the open page and records it. A page with space left also goes on `withRoom`, which
    // becomes the free-space usage map. With no open page nothing happens, so this may be called
    // at the end whether or not any rows came.
    void finish(Pages& out) {
        if (!current)
            return;
        out.put(currentPage, current->build());
        all.push_back(currentPage);
        if (current->freeSpace() > 0)
            withRoom.push_back(currentPage);
        current.reset();
    }
};

// Stores a Memo or OLE value on long-value pages; returns the 12-byte field
// header the row holds.
QByteArray storeLongValue(Pages& out, PageStream& store, const QByteArray& data) {
    // The first 4 bytes hold the length, and in this single-row case also a bit that the chained
    // form leaves clear. The next 4 bytes hold the row pointer.
    QByteArray header(12, '\0');
    if (data.size() <= kLongValueRowData) {
        put32(header.data(), static_cast<std::uint32_t>(data.size()) | 0x40000000u);
        put32(header.data() + 4, store.add(out, data));
        return header;
    }
    // A chain: each row points to the next. Stored last piece first, so that
    // every row knows where its successor went when it is written.
    std::uint32_t next = 0;
    // Ceiling division: data of 2 * kLongValueRowData + 1 bytes gives 3 pieces, the last one
    // holding a single byte.
    const qsizetype pieces = (data.size() + kLongValueRowData - 1) / kLongValueRowData;
    for (qsizetype i = pieces - 1; i >= 0; --i) {
        const qsizetype at = i * kLongValueRowData;
        const qsizetype n = std::min<qsizetype>(kLongValueRowData, data.size() - at);
        QByteArray row(4 + n, Qt::Uninitialized);
        // The first 4 bytes link to the next piece's row. The last piece, stored first, gets 0,
        // which ends the chain.
        put32(row.data(), next);
        std::memcpy(row.data() + 4, data.constData() + at, static_cast<size_t>(n));
        next = store.add(out, row);
    }
    // After the loop `next` points at piece 0, the head of the chain. The length is stored without
    // the single-row bit.
    put32(header.data(), static_cast<std::uint32_t>(data.size()));
    put32(header.data() + 4, next);
    return header;
}

// A usage-map row for the given pages: inline when they fit 1,024 pages from
// a start on a multiple of 8, else a reference map whose bitmap pages are
// written at once.
QByteArray usageMapRow(Pages& out, const std::vector<std::uint32_t>& pages) {
    // No pages gives an inline map that starts at 0 with every bit clear.
    if (pages.empty())
        return inlineUsageMap(0, {});
    const auto [lo, hi] = std::minmax_element(pages.begin(), pages.end());
    // When every page is below kInlineMapPages the map starts at 0; otherwise it starts at the
    // lowest page rounded down to a multiple of 8. With 1,024-page maps, pages 2000 and 2500 start
    // at 2000 and fit (500 < 1,024), while pages 100 and 1500 start at 96, span 1404 and need a
    // reference map.
    const std::uint32_t start = *hi < static_cast<std::uint32_t>(kInlineMapPages) ? 0 : *lo & ~7u;
    if (*hi - start < static_cast<std::uint32_t>(kInlineMapPages))
        return inlineUsageMap(start, pages);

    // Equals hi / kReferenceMapPages + 1. Bitmap i covers pages i * kReferenceMapPages onward, so
    // this is the count needed to reach the highest page.
    const std::uint32_t count = (*hi + kReferenceMapPages) / kReferenceMapPages;
    if (count > static_cast<std::uint32_t>(kReferenceMapSlots))
        throw JetError(QStringLiteral("the file would be larger than a usage map can describe"));
    std::vector<QByteArray> bitmaps(count, QByteArray(kPageSize, '\0'));
    for (std::uint32_t p : pages) {
        QByteArray& b = bitmaps[p / kReferenceMapPages];
        const std::uint32_t bit = p % kReferenceMapPages;
        // Bits start after the 4 header bytes, least significant bit first within each byte.
        b[4 + bit / 8] = static_cast<char>(b[4 + bit / 8] | (1 << (bit % 8)));
    }
    QByteArray row(kUsageMapRowSize, '\0');
    // The row's first byte marks the reference form. One 4-byte page number per bitmap page
    // follows it.
    row[0] = 0x01;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The bitmap pages are allocated and written at once, so they come after the pages they
        // describe and before the map row is placed.
        const std::uint32_t page = out.allocate();
        bitmaps[i][0] = static_cast<char>(kPageUsageBitmap);
        bitmaps[i][1] = 0x01;
        out.put(page, bitmaps[i]);
        put32(row.data() + 1 + 4 * i, page);
    }
    return row;
}

// Usage-map rows live on pages of their own (owner 0). A new map page is
// opened only when the open ones are full, so no page stands empty; they are
// written out at the end.
struct UsageMaps {
    // Map pages still open, each with its number, in the order they were opened.
    std::vector<std::pair<std::uint32_t, PageBuilder>> mapPages;

    // Opens `rows`' worth of map pages now, for a layout fixed in advance.
    void reservePages(Pages& out, int rows) {
        // Rows per page, counting 10 bytes of page overhead and 2 bytes beside each row. The loop
        // rounds up, so perPage + 1 rows open two pages.
        const int perPage = (kPageSize - 10) / (kUsageMapRowSize + 2);
        for (int i = 0; i < (rows + perPage - 1) / perPage; ++i)
            mapPages.emplace_back(out.allocate(), PageBuilder(0));
    }
    // Returns the row pointer of a map of `pages`, which are final.
    std::uint32_t request(Pages& out, const std::vector<std::uint32_t>& pages) {
        const QByteArray row = usageMapRow(out, pages);
        for (auto& [p, b] : mapPages)
            if (b.fits(kUsageMapRowSize))
                return pageRow(p, static_cast<std::uint32_t>(b.add(row)));
        mapPages.emplace_back(out.allocate(), PageBuilder(0));
        return pageRow(mapPages.back().first,
                       static_cast<std::uint32_t>(mapPages.back().second.add(row)));
    }
    // Must come after the last request, since rows added later would not be written.
    void finish(Pages& out) {
        for (const auto& [p, b] : mapPages)
            out.put(p, b.build());
    }
};

QByteArray encodeText(const QString& text, const QString& where) {
    // toCp1252 gives nothing when some character has no code-page byte, and that becomes a
    // JetError naming `where`.
    const auto bytes = toCp1252(text);
    if (!bytes)
        throw JetError(
            QStringLiteral("%1 holds characters that code page 1252 cannot represent").arg(where));
    return *bytes;
}

QByteArray encodeName(const QString& name, const QString& what) {
    // Length is counted in UTF-16 units, and the limits are checked before the encoding.
    if (name.isEmpty() || name.size() > 64)
        throw JetError(QStringLiteral("%1 \"%2\" must have 1 to 64 characters").arg(what, name));
    return encodeText(name, QStringLiteral("%1 \"%2\"").arg(what, name));
}

// ---- User tables ---------------------------------------------------------------

std::uint16_t fixedLength(ColumnType type) {
    // Anything below zero becomes 0, so 0 means the type has no fixed size here.
    return static_cast<std::uint16_t>(std::max(0, fixedSizeOf(static_cast<std::uint8_t>(type))));
}

TableDef userTableDef(const Table& table) {
    // Builds the definition from the column list alone. Columns are numbered in order. Fixed
    // columns other than Boolean get offsets in the fixed area, and every column gets the count of
    // variable columns before it.
    if (table.columns.empty() || table.columns.size() > 255)
        throw JetError(QStringLiteral("table \"%1\" must have 1 to 255 columns").arg(table.name));
    TableDef def;
    def.tableType = kTableUser;
    def.maxColumns = static_cast<std::uint16_t>(table.columns.size());
    std::uint16_t nextVar = 0;
    std::uint16_t offset = 0;
    // Names are compared upper-cased, so "Id" and "ID" clash.
    QSet<QString> seen;
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const Column& c = table.columns[i];
        ColumnDef d;
        // The name is checked and encoded before the duplicate test, so a bad name is reported
        // first.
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
            // Binary always takes the largest length, 255. Values are checked against it when
            // written.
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
        // A type that is neither variable nor of known fixed size ends up with length 0 and is
        // refused here.
        if (d.length == 0 && !(c.type == ColumnType::Memo || c.type == ColumnType::Ole))
            throw JetError(QStringLiteral("column \"%1\" of table \"%2\" has an unknown type")
                               .arg(c.name, table.name));
        // Boolean counts as fixed but takes no bytes in the fixed area; its value travels in the
        // cell's flag.
        const bool fixed = fixedLength(c.type) != 0;
        d.flags = fixed ? (kColFixed | kColUpdatable) : kColUpdatable;
        // For columns Long, Text, Memo this gives 0, 0, 1. The index only advances past variable
        // columns.
        d.varIndex = nextVar;
        if (fixed) {
            if (c.type != ColumnType::Boolean) {
                d.fixedOffset = offset;
                // Each fixed column's offset is the sum of the lengths of the non-Boolean fixed
                // columns before it.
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

// Only these four alternatives count as integers; a float or a double, even 3.0, does not. True
// becomes -1 and false becomes 0.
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

// Floats and doubles first, then any integer widened to double.
std::optional<double> realOf(const Value& v) {
    if (const auto* f = std::get_if<float>(&v))
        return *f;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (auto i = integerOf(v))
        return static_cast<double>(*i);
    return std::nullopt;
}

// The bytes of a value in a fixed-size column; nothing when the value does
// not fit the column's type.
std::optional<Cell> fixedCell(ColumnType type, const Value& v) {
    Cell cell;
    if (std::holds_alternative<std::monostate>(v))
        return cell; // Null; a Null Boolean is stored as false
    cell.null = false;
    // The range is checked on the signed value before converting. A negative value's two's
    // complement is then cut to the column width by le, so -1 in an Integer column stores FF FF.
    auto integerIn = [&](std::int64_t lo, std::int64_t hi) -> std::optional<std::uint64_t> {
        const auto i = integerOf(v);
        if (!i || *i < lo || *i > hi)
            return std::nullopt;
        return static_cast<std::uint64_t>(*i);
    };
    switch (type) {
    case ColumnType::Boolean:
        // Accepts a bool or any integer, and any nonzero integer is true.
        if (const auto* b = std::get_if<bool>(&v))
            cell.flag = *b;
        else if (const auto i = integerOf(v))
            cell.flag = *i != 0;
        else
            return std::nullopt;
        return cell;
    case ColumnType::Byte:
        if (const auto i = integerIn(0, 255)) {
            cell.bytes = le(*i, 1);
            return cell;
        }
        return std::nullopt;
    case ColumnType::Integer:
        if (const auto i = integerIn(-32768, 32767)) {
            cell.bytes = le(*i, 2);
            return cell;
        }
        return std::nullopt;
    case ColumnType::Long:
        if (const auto i = integerIn(std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max())) {
            cell.bytes = le(*i, 4);
            return cell;
        }
        return std::nullopt;
    case ColumnType::Currency:
        // Only a Currency value fits; a plain number is refused.
        if (const auto* c = std::get_if<Currency>(&v)) {
            cell.bytes = le(static_cast<std::uint64_t>(c->tenThousandths), 8);
            return cell;
        }
        return std::nullopt;
    case ColumnType::Single:
        if (const auto r = realOf(v)) {
            // Doubles are narrowed with static_cast, so precision beyond a float's is lost.
            cell.bytes = floatBytes(static_cast<float>(*r));
            return cell;
        }
        return std::nullopt;
    case ColumnType::Double:
        if (const auto r = realOf(v)) {
            cell.bytes = doubleBytes(*r);
            return cell;
        }
        return std::nullopt;
    case ColumnType::DateTime:
        // NaN or an infinite day count is refused.
        if (const auto* d = std::get_if<DateTime>(&v); d && std::isfinite(d->days)) {
            cell.bytes = doubleBytes(d->days);
            return cell;
        }
        return std::nullopt;
    case ColumnType::Guid:
        // Exactly 16 bytes; any other length is refused.
        if (const auto* g = std::get_if<QByteArray>(&v); g && g->size() == 16) {
            cell.bytes = *g;
            return cell;
        }
        return std::nullopt;
    // Text, Binary, Memo, OLE and unknown types land here. checkValue and writeUserTable deal with
    // the variable types before they call this.
    default:
        return std::nullopt;
    }
}

// ---- Values the format cannot hold -------------------------------------------------

ValueProblem problemAt(const Table& table, size_t row, size_t column, ValueProblem::Kind kind) {
    ValueProblem p;
    p.kind = kind;
    p.table = table.name;
    p.row = row;
    // RowShape passes an index one past the last column, which leaves the column fields unset.
    if (column < table.columns.size()) {
        p.column = table.columns[column].name;
        p.columnIndex = static_cast<int>(column);
    }
    return p;
}

std::optional<ValueProblem> checkValue(const Table& table, size_t row, size_t column) {
    const Column& col = table.columns[column];
    const Value& v = table.rows[row][column];
    using Kind = ValueProblem::Kind;
    // Null fits every column.
    if (std::holds_alternative<std::monostate>(v))
        return std::nullopt;
    auto tooLong = [&](qsizetype length, qsizetype max) {
        ValueProblem p = problemAt(table, row, column, Kind::TooLong);
        p.length = length;
        p.maxLength = max;
        return p;
    };
    switch (col.type) {
    case ColumnType::Text:
    case ColumnType::Memo: {
        const auto* s = std::get_if<QString>(&v);
        if (!s)
            return problemAt(table, row, column, Kind::WrongType);
        // The index of the first character outside code page 1252, or a negative value when there
        // is none.
        const qsizetype at = firstOutsideCp1252(*s);
        if (at >= 0) {
            ValueProblem p = problemAt(table, row, column, Kind::Character);
            p.position = at;
            const QChar c = s->at(at);
            // A surrogate pair is reported as one character with its full code point; a lone
            // surrogate is reported as its own unit.
            if (c.isHighSurrogate() && at + 1 < s->size() && s->at(at + 1).isLowSurrogate()) {
                p.character = s->mid(at, 2);
                p.codePoint = QChar::surrogateToUcs4(c, s->at(at + 1));
            } else {
                p.character = QString(c);
                p.codePoint = c.unicode();
            }
            return p;
        }
        // Every character has passed the code-page check, so each UTF-16 unit becomes one byte.
        // Text is limited by the column's size, and Memo by the 24-bit length.
        const qsizetype max = col.type == ColumnType::Text ? col.size : kMaxLongValue;
        if (s->size() > max)
            return tooLong(s->size(), max);
        return std::nullopt;
    }
    case ColumnType::Binary:
    case ColumnType::Ole: {
        const auto* b = std::get_if<QByteArray>(&v);
        if (!b)
            return problemAt(table, row, column, Kind::WrongType);
        const qsizetype max = col.type == ColumnType::Binary ? 255 : kMaxLongValue;
        if (b->size() > max)
            return tooLong(b->size(), max);
        return std::nullopt;
    }
    default:
        // The same fixedCell the writer uses, so the check and the writer agree on fixed types.
        if (!fixedCell(col.type, v))
            return problemAt(table, row, column, Kind::WrongType);
        return std::nullopt;
    }
}

[[noreturn]] void refuseValue(const Table& table, size_t row, size_t column) {
    // Runs checkValue again to learn the exact reason. If it finds none, the writer refused
    // something the check accepts, and that is reported as an internal error with rows counted
    // from 1.
    if (auto problem = checkValue(table, row, column))
        throw JetValueError(*problem);
    throw JetError(QStringLiteral("internal error: table \"%1\", row %2 refused without a reason")
                       .arg(table.name)
                       .arg(row + 1));
}

// ---- Row sizes -------------------------------------------------------------------

static_assert(kLargestRow == kMaxRowSize);

// How a row's variable fields go onto its page: its size, and whether its
// short long values leave the row for pages of their own to make room.
struct RowPlan {
    int size = 0;
    // Set only when a short long value is non-empty and keeping all of them inline would make the
    // row larger than kMaxRowSize.
    bool spill = false;
    int variableBytes = 0; // with the long values that spill moved out
};

// `lengths[c]`: the bytes of column c's value, -1 for Null; only variable
// columns count. Short long values stay in the row unless that makes the row
// too big; a long-value header has the same 12 bytes wherever the data goes.
RowPlan planRow(const TableDef& def, const std::vector<qsizetype>& lengths) {
    // `plain` counts plain variable data plus 12 header bytes per non-Null long value.
    // `inlineData` counts the data of long values short enough to sit inline. For a Text of 100
    // and a short Memo of 50, plain is 112 and inlineData is 50, so the row is sized for 162
    // bytes, or for 112 if that spills.
    qsizetype plain = 0;
    qsizetype inlineData = 0;
    bool anyInline = false;
    for (size_t c = 0; c < def.columns.size(); ++c) {
        const ColumnDef& col = def.columns[c];
        if (col.isFixed() || lengths[c] < 0)
            continue;
        if (!col.isLongValue()) {
            plain += lengths[c];
            continue;
        }
        plain += 12;
        if (lengths[c] <= kInlineMemoMax) {
            inlineData += lengths[c];
            // An empty long value adds nothing and cannot cause a spill.
            anyInline = anyInline || lengths[c] > 0;
        }
    }
    RowPlan plan;
    // Starts as `plain` because the spill branch sizes the row without any inline data.
    plan.variableBytes = static_cast<int>(plain);
    plan.size = rowSizeFor(def, static_cast<int>(plain + inlineData));
    // A spill moves every non-empty short long value out. Values above kInlineMemoMax are always
    // out and count only their headers.
    if (anyInline && plan.size > kMaxRowSize) {
        plan.spill = true;
        plan.size = rowSizeFor(def, plan.variableBytes);
    } else {
        plan.variableBytes = static_cast<int>(plain + inlineData);
    }
    return plan;
}

// The fewest bytes of plain variable data that must go for the row to fit.
qsizetype excessOf(const TableDef& def, const RowPlan& plan) {
    if (plan.size <= kMaxRowSize)
        return 0;
    // Shorter data never needs a longer jump table, so this many always suffice.
    qsizetype k = plan.size - kMaxRowSize;
    // Starting from the overshoot k, which always suffices, k shrinks while k - 1 still fits. If a
    // row is 10 bytes over and dropping 9 bytes also shortens its jump table enough, 9 is
    // returned.
    while (k > 1 && rowSizeFor(def, plan.variableBytes - static_cast<int>(k - 1)) <= kMaxRowSize)
        --k;
    return k;
}

// What each value of a row takes, as the writer stores it (see rowSizeOnPage).
std::vector<qsizetype> valueLengths(const std::vector<Column>& columns,
                                    const std::vector<Value>& row) {
    // Strings count UTF-16 units, which become one byte each in code page 1252. Nulls, fixed-type
    // values and cells missing from a short row stay -1.
    std::vector<qsizetype> lengths(columns.size(), -1);
    for (size_t c = 0; c < columns.size() && c < row.size(); ++c) {
        if (const auto* s = std::get_if<QString>(&row[c]))
            lengths[c] = s->size();
        else if (const auto* b = std::get_if<QByteArray>(&row[c]))
            lengths[c] = b->size();
    }
    return lengths;
}

ValueProblem rowTooLarge(const Table& table, size_t row, const TableDef& def, const RowPlan& plan) {
    ValueProblem p;
    p.kind = ValueProblem::Kind::RowTooLarge;
    p.table = table.name;
    p.row = row;
    p.length = plan.size;
    p.maxLength = kMaxRowSize;
    // The excess counts bytes of text, which the message reports as characters since each one is
    // one byte.
    p.excess = excessOf(def, plan);
    return p;
}

QByteArray inlineLongValue(const QByteArray& data) {
    QByteArray field(12, '\0');
    // The length with the top bit set, followed by the data itself. Five bytes give the field
    // 0x80000005 plus those bytes, 17 bytes in all.
    put32(field.data(), static_cast<std::uint32_t>(data.size()) | 0x80000000u);
    field.append(data);
    return field;
}

// ---- User tables -------------------------------------------------------------------

// Writes one table: its definition page(s) first, so that its data pages can
// name their owner, then its rows and long values as pages fill, its usage
// maps, and last its definition. Returns the definition's page.
std::uint32_t writeUserTable(Pages& out, UsageMaps& maps, const Table& table) {
    // The definition is built again here, and the values are checked row by row as they are
    // encoded.
    TableDef def = userTableDef(table);
    // The definition's size does not depend on the pointers in it.
    const size_t tdefCount = tableDefPages(def, 0).size();
    // The definition's pages are reserved first and kept together; their content is written last,
    // into these numbers.
    const std::uint32_t tdefPage = out.allocate();
    for (size_t i = 1; i < tdefCount; ++i)
        out.allocate();
    PageStream data(tdefPage);
    // One stream per long-value column, all with owner 0.
    std::vector<PageStream> longValues(def.longValueMaps.size(), PageStream(0, true));
    // Which long-value store serves each column.
    std::vector<int> storeOf(table.columns.size(), -1);
    for (size_t i = 0; i < def.longValueMaps.size(); ++i)
        storeOf[def.longValueMaps[i].column] = static_cast<int>(i);

    const size_t columns = table.columns.size();
    // These per-row buffers are reused for each row and reset column by column.
    std::vector<Cell> cells(columns);
    std::vector<QByteArray> longData(columns);
    std::vector<bool> isLong(columns);
    std::vector<qsizetype> lengths(columns);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<Value>& values = table.rows[r];
        // A row with too few or too many values is refused before any of its cells are looked at.
        if (values.size() != columns)
            throw JetValueError(problemAt(table, r, columns, ValueProblem::Kind::RowShape));
        for (size_t c = 0; c < columns; ++c) {
            const Column& col = table.columns[c];
            const Value& v = values[c];
            Cell& cell = cells[c];
            cell = Cell{};
            isLong[c] = false;
            switch (col.type) {
            case ColumnType::Text:
            case ColumnType::Memo: {
                if (std::holds_alternative<std::monostate>(v))
                    break;
                const auto* s = std::get_if<QString>(&v);
                // The length is checked in UTF-16 units before encoding, against the column size
                // or the 24-bit limit.
                if (!s || s->size() > (col.type == ColumnType::Text ? col.size : kMaxLongValue))
                    refuseValue(table, r, c);
                // One byte per unit; toCp1252 fills them and fails on a character outside the code
                // page.
                QByteArray bytes(s->size(), Qt::Uninitialized);
                if (!toCp1252(QStringView(*s), bytes.data()))
                    refuseValue(table, r, c);
                cell.null = false;
                if (col.type == ColumnType::Text) {
                    cell.bytes = std::move(bytes);
                } else {
                    longData[c] = std::move(bytes);
                    isLong[c] = true;
                }
                break;
            }
            case ColumnType::Binary:
            case ColumnType::Ole: {
                if (std::holds_alternative<std::monostate>(v))
                    break;
                const auto* b = std::get_if<QByteArray>(&v);
                if (!b || b->size() > (col.type == ColumnType::Binary ? 255 : kMaxLongValue))
                    refuseValue(table, r, c);
                cell.null = false;
                if (col.type == ColumnType::Binary) {
                    cell.bytes = *b;
                } else {
                    longData[c] = *b;
                    isLong[c] = true;
                }
                break;
            }
            default:
                if (auto fixed = fixedCell(col.type, v))
                    cell = std::move(*fixed);
                else
                    refuseValue(table, r, c);
            }
            // Long values count their data, Null counts -1, and anything else counts its bytes.
            // planRow skips fixed columns anyway.
            lengths[c] = isLong[c] ? longData[c].size() : cell.null ? -1 : cell.bytes.size();
        }
        const RowPlan plan = planRow(def, lengths);
        // Checked before any of the row's long values are stored on pages.
        if (plan.size > kMaxRowSize)
            throw JetValueError(rowTooLarge(table, r, def, plan));
        for (size_t c = 0; c < columns; ++c) {
            if (!isLong[c])
                continue;
            // A short value stays inline unless the row spills and the value is non-empty. An
            // empty value always stays inline, and a value above kInlineMemoMax always goes to
            // pages.
            const bool keepInline =
                longData[c].size() <= kInlineMemoMax && !(plan.spill && !longData[c].isEmpty());
            cells[c].bytes =
                keepInline
                    ? inlineLongValue(longData[c])
                    : storeLongValue(out, longValues[static_cast<size_t>(storeOf[c])], longData[c]);
            // Frees the copy once it has been stored.
            longData[c].clear();
        }
        data.add(out, encodeRow(def, cells));
    }
    // An empty table has a data page all the same: the page names the table
    // as its owner, which ties the definition to its own page for a reader.
    if (table.rows.empty()) {
        // Opens an empty page with the table as its owner, so finish writes and records it.
        data.currentPage = out.allocate();
        data.current.emplace(tdefPage);
    }
    data.finish(out);
    for (PageStream& s : longValues)
        s.finish(out);
    def.rowCount = static_cast<std::uint32_t>(table.rows.size());
    // Maps are requested only after the streams are finished, since they need the final page
    // lists.
    def.ownedMap = maps.request(out, data.all);
    def.freeMap = maps.request(out, data.withRoom);
    for (size_t i = 0; i < longValues.size(); ++i) {
        def.longValueMaps[i].ownedMap = maps.request(out, longValues[i].all);
        def.longValueMaps[i].freeMap = maps.request(out, longValues[i].withRoom);
    }
    // Rebuilt with the real pointers, and written into the page numbers reserved at the start.
    const auto pages = tableDefPages(def, tdefPage);
    for (size_t i = 0; i < pages.size(); ++i)
        out.put(tdefPage + static_cast<std::uint32_t>(i), pages[i]);
    return tdefPage;
}

// ---- System catalog ---------------------------------------------------------------

struct CatalogObject {
    // One row of the objects table: these fill its cells 0 to 7, and `properties` puts the
    // database properties' long-value header in cell 14.
    std::int32_t id;
    std::int32_t parent;
    QByteArray name;
    std::int16_t type;
    QByteArray owner;
    std::int32_t flags;
    bool properties;
};

// One row of the ACE table: object id, the sid bytes, an access mask, and an inheritable flag
// stored as a Boolean.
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

// The fixed built-in entries, then three entries per user table, one for each of three sids.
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
    // A non-Null cell holding b, with its flag false.
    return Cell{false, false, b};
}

// Builds the catalog's own pages from `first` on and patches the four system
// definitions. Returns the pages in order.
std::vector<QByteArray>
buildCatalog(std::uint32_t first, std::array<TableDef, 4>& defs,
             const std::vector<std::pair<QByteArray, std::uint32_t>>& userTables, double created) {
    // Page numbers start at `first` in both builds, so the probe and the real pass number pages
    // alike.
    MemorySink sink(first);
    Pages sub{sink, first};
    UsageMaps maps;
    // Map pages are opened first, ahead of the index leaves and the data pages.
    maps.reservePages(sub, 31);
    // Seven index leaves: two for the objects table, one for the ACE table, one for the third
    // definition and three for the fourth.
    std::array<std::uint32_t, 7> leaves{};
    for (auto& l : leaves)
        l = sub.allocate();

    // The database's properties go to a long-value page of their own.
    PageStream properties(0, true);
    // Stored before the object rows, because the MSysDb row carries this header in cell 14.
    const QByteArray propertiesField = storeLongValue(sub, properties, msysDbProperties());

    PageStream objects(2);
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
        // Key building fails on other characters in a name, and then the table is refused.
        if (!nameKey)
            throw JetError(
                QStringLiteral(
                    "the table name \"%1\" may hold letters, digits, blanks, '-', '.' and '_' only")
                    .arg(fromCp1252(o.name)));
        // Each key is paired with the pointer of its row, for the index leaves.
        parentNameKeys.emplace_back(*nameKey, at);
        idKeys.emplace_back(idKey(o.id), at);
    }

    PageStream aceData(3);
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

    // Each leaf is written from the key list given here. The leaves for the third and fourth
    // definitions hold no keys.
    sub.put(leaves[0], buildIndexLeaf(2, parentNameKeys));
    sub.put(leaves[1], buildIndexLeaf(2, idKeys));
    sub.put(leaves[2], buildIndexLeaf(3, aceKeys));
    sub.put(leaves[3], buildIndexLeaf(4, {}));
    for (size_t i = 0; i < 3; ++i)
        sub.put(leaves[4 + i], buildIndexLeaf(5, {}));
    objects.finish(sub);
    aceData.finish(sub);
    properties.finish(sub);

    // Definitions: counts, maps and index roots.
    defs[0].rowCount = static_cast<std::uint32_t>(idKeys.size());
    defs[1].rowCount = static_cast<std::uint32_t>(aceKeys.size());
    defs[0].ownedMap = maps.request(sub, objects.all);
    defs[0].freeMap = maps.request(sub, objects.withRoom);
    for (int i = 0; i < 2; ++i) {
        defs[0].realIndexes[static_cast<size_t>(i)].rowCount = defs[0].rowCount;
        defs[0].realIndexes[static_cast<size_t>(i)].rootPage = leaves[static_cast<size_t>(i)];
        defs[0].realIndexes[static_cast<size_t>(i)].usageMap =
            maps.request(sub, {leaves[static_cast<size_t>(i)]});
    }
    for (LongValueMaps& m : defs[0].longValueMaps) {
        // Only column 14 holds data (the properties). Every other long-value column gets empty
        // maps.
        const bool props = m.column == 14;
        m.ownedMap = maps.request(sub, props ? properties.all : std::vector<std::uint32_t>{});
        m.freeMap = maps.request(sub, props ? properties.withRoom : std::vector<std::uint32_t>{});
    }
    defs[1].ownedMap = maps.request(sub, aceData.all);
    defs[1].freeMap = maps.request(sub, aceData.withRoom);
    defs[1].realIndexes[0].rowCount = defs[1].rowCount;
    defs[1].realIndexes[0].rootPage = leaves[2];
    defs[1].realIndexes[0].usageMap = maps.request(sub, {leaves[2]});
    defs[2].ownedMap = maps.request(sub, {});
    defs[2].freeMap = maps.request(sub, {});
    defs[2].realIndexes[0].rootPage = leaves[3];
    defs[2].realIndexes[0].usageMap = maps.request(sub, {leaves[3]});
    for (LongValueMaps& m : defs[2].longValueMaps) {
        m.ownedMap = maps.request(sub, {});
        m.freeMap = maps.request(sub, {});
    }
    defs[3].ownedMap = maps.request(sub, {});
    defs[3].freeMap = maps.request(sub, {});
    for (size_t i = 0; i < 3; ++i) {
        defs[3].realIndexes[i].rootPage = leaves[4 + i];
        defs[3].realIndexes[i].usageMap = maps.request(sub, {leaves[4 + i]});
    }

    // Written after the last request, so every map row is on its page.
    maps.finish(sub);
    // Pages first, first + 1, and so on, in order.
    return sink.pages;
}

// Page 1: which pages are free (bit set = free). An inline map covers 1,024
// pages; for a larger file it covers the last 1,024-page stretch the file
// reaches, from a multiple of 1,024, as a writer that extends a file page by
// page leaves it: the pages of that stretch the file uses are clear, the rest
// of it free.
QByteArray globalMapPage(std::uint32_t total) {
    // Takes the 1,024-page stretch holding the last page. For total 3000, start is 2048 and pages
    // 3000 to 3071 are marked free; for total 500, start is 0 and pages 500 to 1023 are free; for
    // total 1024, none are.
    const std::uint32_t start =
        (total - 1) / static_cast<std::uint32_t>(kInlineMapPages) * kInlineMapPages;
    std::vector<std::uint32_t> free;
    for (std::uint32_t p = total; p < start + static_cast<std::uint32_t>(kInlineMapPages); ++p)
        free.push_back(p);
    PageBuilder page(1);
    page.add(inlineUsageMap(start, free));
    // A second map row, empty and starting at 0.
    page.add(inlineUsageMap(0, {}));
    return page.build();
}

double nowAsDays() {
    // Whole days since 1899-12-30 in local time plus the fraction of the day gone. Noon on
    // 1900-01-01 gives 2.5.
    const QDateTime now = QDateTime::currentDateTime();
    return static_cast<double>(now.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
           now.time().msecsSinceStartOfDay() / 86400000.0;
}

// Writes the whole file to `sink`; returns its number of pages.
std::uint32_t writeDatabase(PageSink& sink, const QString& password,
                            const std::vector<Table>& tables, double created) {
    // The password is checked before any page is produced.
    if (!passwordFits(password))
        throw JetError(QStringLiteral("the exchange password must have at most %1 characters of "
                                      "code page 1252, without a backslash or a control character")
                           .arg(kMaxPasswordLength));
    const QByteArray passwordBytes = encodeText(password, QStringLiteral("the exchange password"));

    std::vector<std::pair<QByteArray, std::uint32_t>> names;
    // The built-in table names are reserved and compared upper-cased, as user names are.
    QSet<QString> seen = {QStringLiteral("MSYSOBJECTS"), QStringLiteral("MSYSACES"),
                          QStringLiteral("MSYSQUERIES"), QStringLiteral("MSYSRELATIONSHIPS")};
    for (const Table& t : tables) {
        const QByteArray name = encodeName(t.name, QStringLiteral("table"));
        if (seen.contains(t.name.toUpper()))
            throw JetError(QStringLiteral("the table name \"%1\" is used twice").arg(t.name));
        seen.insert(t.name.toUpper());
        names.emplace_back(name, 0);
        // The definition is discarded; rows are checked later, while they are written.
        userTableDef(t); // refuses a bad definition before anything is written
    }

    std::array<TableDef, 4> defs = {systemTableDef(0), systemTableDef(1), systemTableDef(2),
                                    systemTableDef(3)};
    // The catalog's size depends on the names only: size it with dummy page
    // numbers, then place the user tables after it.
    std::array<TableDef, 4> probeDefs = defs;
    const size_t catalogPages = buildCatalog(kFirstContentPage, probeDefs, names, created).size();

    // User tables start on the first page after the catalog.
    Pages out{sink, static_cast<std::uint32_t>(kFirstContentPage + catalogPages)};
    UsageMaps userMaps;
    for (size_t i = 0; i < tables.size(); ++i)
        names[i].second = writeUserTable(out, userMaps, tables[i]);
    // User tables' map pages come after all the tables' pages.
    userMaps.finish(out);

    // This pass fills `defs` with real counts, maps and index roots, and the page ids are now the
    // real definition pages.
    const auto catalog = buildCatalog(kFirstContentPage, defs, names, created);
    if (catalog.size() != catalogPages)
        throw JetError(QStringLiteral("internal error: the catalog changed size"));
    for (size_t i = 0; i < catalog.size(); ++i)
        out.put(kFirstContentPage + static_cast<std::uint32_t>(i), catalog[i]);
    // System definition i goes on page 2 + i, and only its first page is written.
    for (std::uint32_t i = 0; i < 4; ++i)
        out.put(2 + i, tableDefPages(defs[i], 2 + i).front());
    out.put(0, buildHeaderPage(passwordBytes));
    // Written last, once `out.next` is the final page count.
    out.put(1, globalMapPage(out.next));
    return out.next;
}

} // namespace

QString ValueProblem::message() const {
    // Rows and positions are counted from 1. The code point has at least 4 hex digits, so 0x100
    // shows as U+0100.
    const QString where = kind == Kind::RowShape || kind == Kind::RowTooLarge
                              ? QStringLiteral("table \"%1\", row %2").arg(table).arg(row + 1)
                              : QStringLiteral("table \"%1\", row %2, column \"%3\"")
                                    .arg(table)
                                    .arg(row + 1)
                                    .arg(column);
    switch (kind) {
    case Kind::Character:
        return QStringLiteral("%1 holds characters that code page 1252 cannot represent: "
                              "\"%2\" (U+%3) at position %4")
            .arg(where, character)
            .arg(static_cast<uint>(codePoint), 4, 16, QLatin1Char('0'))
            .arg(position + 1);
    case Kind::TooLong:
        return QStringLiteral("%1: the value (%2 long) is longer than the column (%3)")
            .arg(where)
            .arg(length)
            .arg(maxLength);
    case Kind::WrongType:
        return QStringLiteral("%1: the value does not fit its type").arg(where);
    case Kind::RowShape:
        return QStringLiteral("%1 does not have one value per column").arg(where);
    case Kind::RowTooLarge:
        return QStringLiteral("%1: a row of %2 bytes is larger than a page holds (%3); %4 "
                              "characters of its texts must go")
            .arg(where)
            .arg(length)
            .arg(maxLength)
            .arg(excess);
    }
    // Returned only for a kind outside the switch.
    return where;
}

std::optional<ValueProblem> checkTable(const Table& table) {
    // Reports the first problem only, scanning row by row and then column by column.
    for (size_t r = 0; r < table.rows.size(); ++r) {
        if (table.rows[r].size() != table.columns.size())
            return problemAt(table, r, table.columns.size(), ValueProblem::Kind::RowShape);
        for (size_t c = 0; c < table.columns.size(); ++c)
            if (auto problem = checkValue(table, r, c))
                return problem;
    }
    return std::nullopt;
}

int rowSizeOnPage(const std::vector<Column>& columns, const std::vector<Value>& row) {
    // The definition is built from the columns alone, under a fixed name, so a bad column list
    // throws a JetError here.
    const TableDef def = userTableDef(Table{QStringLiteral("Fila"), columns, {}});
    // The size the writer would give this row, spill included.
    return planRow(def, valueLengths(columns, row)).size;
}

qsizetype rowExcess(const std::vector<Column>& columns, const std::vector<Value>& row) {
    const TableDef def = userTableDef(Table{QStringLiteral("Fila"), columns, {}});
    return excessOf(def, planRow(def, valueLengths(columns, row)));
}

std::optional<ValueProblem> checkRowSizes(const Table& table) {
    // Returns the first row whose planned size exceeds kMaxRowSize.
    const TableDef def = userTableDef(table);
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const RowPlan plan = planRow(def, valueLengths(table.columns, table.rows[r]));
        if (plan.size > kMaxRowSize)
            return rowTooLarge(table, r, def, plan);
    }
    return std::nullopt;
}

bool passwordFits(const QString& password) {
    // The header pads the password with zero bytes, so a zero would cut it short; no other
    // control character can be typed where the file is opened.
    const auto control = [](QChar c) { return c.category() == QChar::Other_Control; };
    // Checked on UTF-16 units: the length, no backslash, no control character, and nothing outside
    // code page 1252.
    return password.size() <= kMaxPasswordLength && !password.contains(QLatin1Char('\\')) &&
           std::none_of(password.cbegin(), password.cend(), control) &&
           firstOutsideCp1252(password) < 0;
}

QByteArray buildJet3Database(const QString& password, const std::vector<Table>& tables,
                             double created) {
    // No up-front checkTable here; the first bad value stops the writer with a JetValueError.
    ImageSink sink;
    const std::uint32_t pages = writeDatabase(sink, password, tables, created);
    return sink.take(pages);
}

void writeJet3Database(const QString& path, const QString& password,
                       const std::vector<Table>& tables) {
    // Never overwrites. The table values are then checked before anything is created, so a bad
    // value leaves no file.
    if (QFile::exists(path))
        throw JetError(QStringLiteral("%1 already exists").arg(path));
    for (const Table& t : tables)
        if (auto problem = checkTable(t))
            throw JetValueError(*problem);
    // The pages go straight to `path`, created here; on any failure it is
    // removed. It is complete only once synced and closed without an error.
    disk::File file;
    if (int e = file.create(path))
        throw disk::failure(QStringLiteral("cannot create"), path, e);
    try {
        FileSink sink(file, path);
        writeDatabase(sink, password, tables, nowAsDays());
        // The last buffered run must be written before the file is finished.
        sink.flush();
        if (int e = file.finish())
            throw disk::failure(QStringLiteral("cannot write"), path, e);
    } catch (...) {
        // Any exception, whether from a disk error or a refused row, removes the partial file and
        // is then thrown on.
        disk::remove(path);
        throw;
    }
}

} // namespace quorvel::jet
