/*
 * Reads a Jet 3.0 database image held whole in memory and checks it before handing out any table.
 * Jet3File does the low-level work: open() validates the header, size, password and global usage
 * map; page() decodes pages on demand; row() and rowAt() slice rows out of pages; tableDef()
 * follows a definition's page chain; mapPages() and dataPages() turn usage maps into checked page
 * lists; and decodeRow() and longValue() turn row bytes into Values. checkedCatalog() walks the
 * catalog table at page 2, cross-checks every table's definition, maps and pages, and Jet3Reader
 * keeps the resulting list. Every failure is thrown as a JetError prefixed with the image's
 * origin. open() must run before any other page access, since it sets the key and page count that
 * those reads use.
 */
#include "platform/jet/Jet3Reader.h"

#include "platform/jet/Cp1252.h"
#include "platform/jet/Jet3Format.h"

#include <QFile>

#include <cstring>
#include <map>
#include <set>

namespace quorvel::jet {

namespace detail {

// A table the catalog names, at the page of its definition.
struct CatalogEntry {
    QString name;
    // Page of the table's first definition page, taken from the low 24 bits of the catalog row's
    // Id.
    std::uint32_t page;
};

// The file image with bounds-checked access to pages, rows and definitions.
class Jet3File {
public:
    // Takes the image as it is; nothing is read or checked until open().
    Jet3File(QByteArray image, QString origin)
        : m_image(std::move(image)), m_origin(std::move(origin)) {}

    // The user tables, in catalog order, once the catalog was checked.
    std::vector<CatalogEntry> tables;

    // Every error goes through here, so a message carries the origin (a path or the caller's
    // label) as a prefix when one was given; Damaged is the default kind.
    [[noreturn]] void fail(const QString& what,
                           JetError::Kind kind = JetError::Kind::Damaged) const {
        throw JetError(m_origin.isEmpty() ? what : QStringLiteral("%1: %2").arg(m_origin, what),
                       kind);
    }

    void open(const QString& password) {
        // A file that starts as this format's do but ends early was cut short.
        HeaderInfo header;
        try {
            // The first page is padded with zeros to a full page, so parseHeaderPage judges the
            // format even of a file shorter than one page; its JetError is rethrown with the
            // origin added and its kind kept.
            header = parseHeaderPage(m_image.left(kPageSize).leftJustified(kPageSize, '\0'));
        } catch (const JetError& e) {
            fail(e.message(), e.kind());
        }
        // Six pages is the smallest size accepted. The header check runs first, so a foreign file
        // is reported as foreign rather than as truncated.
        if (m_image.size() < 6 * kPageSize)
            fail(QStringLiteral("the file is too short to be a Jet 3.0 database"),
                 JetError::Kind::Truncated);
        if (m_image.size() % kPageSize != 0)
            fail(QStringLiteral("the file is truncated (its size is not a whole number of pages)"),
                 JetError::Kind::Truncated);
        // A password with a character outside cp1252 can never match, so a failed conversion is
        // reported like a wrong password.
        const auto given = toCp1252(password);
        if (!given || *given != header.password)
            fail(QStringLiteral("the password does not match the database's"),
                 JetError::Kind::Password);
        // Both fields must be set before the rowAt call below, because page() decodes with m_key
        // and refuses any number at or past m_pageCount.
        m_key = header.databaseKey;
        m_pageCount = static_cast<std::uint32_t>(m_image.size() / kPageSize);

        // The global map marks the pages past the end of the file free, up
        // to the end of the stretch it covers; a page past the end that it
        // marks used was cut off.
        const QByteArray global = rowAt(pageRow(1, 0));
        // Only an inline map (kind 0) is checked here; a short map or one of another kind skips
        // the check. A set bit marks a page free.
        if (global.size() < 5 || global[0] != 0x00)
            return;
        const std::uint32_t start = get32(global.constData() + 1);
        for (qsizetype i = 5; i < global.size(); ++i)
            for (int k = 0; k < 8; ++k) {
                // Example: a 10-page file whose map starts at page 0 covers page 10 with bit 2 of
                // byte 6 (0 + 1 × 8 + 2); if that bit is clear, the page counts as used and the
                // file is reported truncated.
                const std::uint64_t p = start + static_cast<std::uint64_t>(i - 5) * 8 + k;
                if (p >= m_pageCount && !(static_cast<unsigned char>(global[i]) >> k & 1))
                    fail(QStringLiteral("the file ends at page %1, before page %2 that it uses")
                             .arg(m_pageCount)
                             .arg(p),
                         JetError::Kind::Truncated);
            }
    }

    std::uint32_t pageCount() const { return m_pageCount; }

    QByteArray page(std::uint32_t number) const {
        // Page 0 is the header and is never read through here; it is refused like an out-of-range
        // number, so a zero pointer fails too.
        if (number == 0 || number >= m_pageCount)
            fail(QStringLiteral("a pointer names page %1, outside the file").arg(number));
        QByteArray p = m_image.mid(static_cast<qsizetype>(number) * kPageSize, kPageSize);
        // When m_key is nonzero, the page is decoded in place with RC4 under a 4-byte key: the
        // database key XOR the page number, low byte first.
        if (m_key != 0) {
            const std::uint32_t k = m_key ^ number;
            const std::uint8_t key[4] = {
                static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8),
                static_cast<std::uint8_t>(k >> 16), static_cast<std::uint8_t>(k >> 24)};
            rc4(key, 4, p.data(), kPageSize);
        }
        return p;
    }

    // Bytes of one row: start and end from the page's offset table.
    QByteArray row(const QByteArray& p, int index, bool* skipped = nullptr) const {
        // The row count sits at offset 8 and the 2-byte offset table starts at 10; a count whose
        // table would run off the page is rejected before any entry is read.
        const int count = get16(p.constData() + 8);
        if (index >= count || 10 + 2 * count > kPageSize)
            fail(QStringLiteral("a row pointer names a row the page does not hold"));
        const std::uint16_t raw = get16(p.constData() + 10 + 2 * index);
        // 0x4000 marks a deleted row or the old place of a moved one; 0x8000
        // alone marks a row moved here, which is read as any other.
        if (skipped)
            *skipped = (raw & 0x4000) != 0;
        // The low 13 bits give the start; the flag bits above them are stripped.
        const int start = raw & 0x1FFF;
        // Rows are packed downward from the page end, so row 0 ends at the page end and each later
        // row ends where the previous one starts. Example: entries 0x07C0 and 0x0700 give row 0
        // bytes 1984 to 2047 and row 1 bytes 1792 to 1983.
        const int end =
            index == 0 ? kPageSize : (get16(p.constData() + 10 + 2 * (index - 1)) & 0x1FFF);
        // A row may neither overlap the offset table nor run past the page.
        if (start < 10 + 2 * count || end > kPageSize || start > end)
            fail(QStringLiteral("a data page holds a row outside its bounds"));
        return p.mid(start, end - start);
    }

    QByteArray rowAt(std::uint32_t pointer) const {
        // The pointer's upper bits are the page and its low byte the row, as pageRow() builds
        // them.
        const QByteArray p = page(pointer >> 8);
        if (static_cast<std::uint8_t>(p[0]) != kPageData)
            fail(QStringLiteral("a row pointer names page %1, which is not a data page")
                     .arg(pointer >> 8));
        return row(p, static_cast<int>(pointer & 0xFF));
    }

    // A row of a long value: on a long-value page, and not a deleted one.
    QByteArray longValueRow(std::uint32_t pointer) const {
        const QByteArray p = page(pointer >> 8);
        // Long-value pages are data pages tagged LVAL at offset 4, where an ordinary data page
        // holds its owner's definition page.
        if (static_cast<std::uint8_t>(p[0]) != kPageData || p.mid(4, 4) != "LVAL")
            fail(QStringLiteral("a long value points to page %1, which is not a long-value page")
                     .arg(pointer >> 8));
        bool skipped = false;
        QByteArray r = row(p, static_cast<int>(pointer & 0xFF), &skipped);
        // Unlike tableRows, this treats a deleted row as an error, since a live value names it.
        if (skipped)
            fail(QStringLiteral("a long value points to a deleted row"));
        return r;
    }

    // The definition that starts at page `first`; `pages` receives every page it spans.
    TableDef tableDef(std::uint32_t first, std::vector<std::uint32_t>* pages = nullptr) const {
        QByteArray stream;
        std::set<std::uint32_t> seen;
        std::uint32_t next = first;
        // Pages are chained through the pointer at offset 4. The first page enters the stream
        // whole and each further page without its 8-byte header, as parseTableDef expects. The
        // walk stops once the stream holds the length stored at stream offset 8, or when the chain
        // pointer is 0.
        while (next != 0) {
            // A page seen twice ends in an error rather than an endless walk.
            if (!seen.insert(next).second)
                fail(QStringLiteral("the definition of table page %1 runs in a loop").arg(first));
            // checkedCatalog uses this list to find a page claimed by two definitions.
            if (pages)
                pages->push_back(next);
            const QByteArray p = page(next);
            if (static_cast<std::uint8_t>(p[0]) != kPageTableDef || p[1] != 0x01 ||
                p.mid(2, 2) != "VC")
                fail(QStringLiteral("page %1 is not a Jet 3.0 table definition").arg(next));
            stream.append(stream.isEmpty() ? p : p.mid(8));
            if (stream.size() >= 12 &&
                get32(stream.constData() + 8) <= static_cast<std::uint32_t>(stream.size()))
                break;
            next = get32(p.constData() + 4);
        }
        // Parse errors are rethrown naming the first page; fail() does not return, so no value is
        // needed after the catch.
        try {
            return parseTableDef(stream);
        } catch (const JetError& e) {
            fail(QStringLiteral("table definition at page %1: %2").arg(first).arg(e.message()));
        }
    }

    // Pages listed in a usage map row. Pages past the end of the file are
    // damage, unless `pastEnd` (the global map marks them free).
    std::vector<std::uint32_t> mapPages(std::uint32_t pointer, bool pastEnd = false) const {
        // A usage map row starts with its kind byte; any map needs at least 5 bytes.
        const QByteArray map = rowAt(pointer);
        std::vector<std::uint32_t> pages;
        if (map.size() < 5)
            fail(QStringLiteral("a usage map is cut short"));
        auto addBits = [&](const char* bits, qsizetype bytes, std::uint64_t start) {
            for (qsizetype i = 0; i < bytes; ++i) {
                const auto b = static_cast<unsigned char>(bits[i]);
                // Zero bytes are skipped whole, and page numbers are computed in 64 bits so that a
                // large start cannot wrap.
                for (int k = 0; b != 0 && k < 8; ++k) {
                    const std::uint64_t p =
                        start + static_cast<std::uint64_t>(i) * 8 + static_cast<std::uint64_t>(k);
                    if (!(b >> k & 1))
                        continue;
                    if (p >= m_pageCount) {
                        // Only the global map is read with pastEnd, because it may cover pages
                        // beyond the file and mark them free.
                        if (pastEnd)
                            continue;
                        fail(QStringLiteral("a table's pages lie past the end of the file"));
                    }
                    pages.push_back(static_cast<std::uint32_t>(p));
                }
            }
        };
        // Inline kind: bytes 1 to 4 give the first page covered, and each following bit stands for
        // one page after it.
        if (map[0] == 0x00) {
            addBits(map.constData() + 5, map.size() - 5, get32(map.constData() + 1));
        } else if (map[0] == 0x01) {
            // Reference kind: each 4-byte entry after the kind byte names a bitmap page covering
            // kReferenceMapPages pages, entry i starting at i times that count; a 0 entry covers
            // nothing. Example: bit 3 of the first bitmap byte on entry 1's page is page 16352 + 3
            // = 16355.
            for (qsizetype i = 0; 1 + 4 * i + 4 <= map.size(); ++i) {
                const std::uint32_t ref = get32(map.constData() + 1 + 4 * i);
                if (ref == 0)
                    continue;
                const QByteArray bitmap = page(ref);
                if (static_cast<std::uint8_t>(bitmap[0]) != kPageUsageBitmap)
                    fail(QStringLiteral("a usage map names page %1, which is not a bitmap page")
                             .arg(ref));
                addBits(bitmap.constData() + 4, kPageSize - 4,
                        static_cast<std::uint64_t>(i) * kReferenceMapPages);
            }
        } else {
            fail(
                QStringLiteral("a usage map has an unknown kind %1").arg(static_cast<int>(map[0])));
        }
        return pages;
    }

    // The data pages of a table, checked: every page its usage map names is a
    // data page that names the table as its owner (a page that does not would
    // hide rows, or belong to another table), and together they hold as many
    // rows as the definition counts.
    std::vector<std::uint32_t> dataPages(const TableDef& def, std::uint32_t tablePage) const {
        const std::vector<std::uint32_t> pages = mapPages(def.ownedMap);
        std::uint32_t rows = 0;
        for (std::uint32_t number : pages) {
            const QByteArray p = page(number);
            // Each named page must be a data page whose owner field at offset 4 equals the table's
            // definition page.
            if (static_cast<std::uint8_t>(p[0]) != kPageData || p[1] != 0x01 ||
                get32(p.constData() + 4) != tablePage)
                fail(QStringLiteral("page %1, named by the usage map of the table at page %2, "
                                    "is not one of its data pages")
                         .arg(number)
                         .arg(tablePage));
            const int count = get16(p.constData() + 8);
            if (10 + 2 * count > kPageSize)
                fail(QStringLiteral("data page %1 claims %2 rows").arg(number).arg(count));
            // Rows without the deleted flag are counted, matching what tableRows returns, and the
            // total must equal the definition's count; a map that names no pages passes only with
            // a count of 0.
            for (int i = 0; i < count; ++i)
                if ((get16(p.constData() + 10 + 2 * i) & 0x4000) == 0)
                    ++rows;
        }
        if (rows != def.rowCount)
            fail(QStringLiteral("the table at page %1 holds %2 rows where its definition counts %3")
                     .arg(tablePage)
                     .arg(rows)
                     .arg(def.rowCount));
        return pages;
    }

    // Rows of a table, skipping deleted rows and the old places of moved ones.
    std::vector<std::pair<std::uint32_t, QByteArray>> tableRows(const TableDef& def,
                                                                std::uint32_t tablePage) const {
        std::vector<std::pair<std::uint32_t, QByteArray>> rows;
        // dataPages repeats its ownership and row-count checks on every call, so each read of a
        // table's rows checks them again.
        for (std::uint32_t number : dataPages(def, tablePage)) {
            const QByteArray p = page(number);
            for (int i = 0, count = get16(p.constData() + 8); i < count; ++i) {
                bool skipped = false;
                QByteArray r = row(p, i, &skipped);
                if (!skipped)
                    rows.emplace_back(pageRow(number, static_cast<std::uint32_t>(i)), r);
            }
        }
        return rows;
    }

    QByteArray longValue(const QByteArray& field) const {
        // An empty field stands for an empty value and is returned as empty bytes.
        if (field.isEmpty())
            return {};
        if (field.size() < 12)
            fail(QStringLiteral("a long value's header is cut short"));
        // The 12-byte header holds a 24-bit length, a kind byte as its fourth byte and a row
        // pointer at offset 4.
        const std::uint32_t length = get32(field.constData()) & 0xFFFFFF;
        const auto kind = static_cast<std::uint8_t>(field[3]);
        const std::uint32_t pointer = get32(field.constData() + 4);
        // The stored length must match the data exactly, wherever it lies.
        if (kind == 0x80) {
            if (12 + static_cast<qsizetype>(length) != field.size())
                fail(QStringLiteral("an inline long value does not match its length"));
            return field.mid(12, length);
        }
        // Kind 0x40 holds the whole value in one long-value row.
        if (kind == 0x40) {
            const QByteArray r = longValueRow(pointer);
            if (r.size() != static_cast<qsizetype>(length))
                fail(QStringLiteral("a long value does not match its length"));
            return r;
        }
        if (kind != 0x00)
            fail(QStringLiteral("a long value has an unknown kind %1").arg(kind));
        // Kind 0x00 chains rows: each row starts with the next row's pointer, 0 ending the chain,
        // and the rest is data. Example: 3000 bytes take a first row of 2036 bytes (a pointer plus
        // 2032 data bytes) and a second of 972 (pointer 0 plus 968).
        QByteArray data;
        std::set<std::uint32_t> seen;
        std::uint32_t next = pointer;
        while (next != 0) {
            if (!seen.insert(next).second)
                fail(QStringLiteral("a long value's chain runs in a loop"));
            const QByteArray r = longValueRow(next);
            // The check inside the loop stops a chain that already exceeds the length before more
            // rows are read.
            if (r.size() < 4 || data.size() + r.size() - 4 > static_cast<qsizetype>(length))
                fail(QStringLiteral("a long value's chain does not match its length"));
            next = get32(r.constData());
            data.append(r.constData() + 4, r.size() - 4);
        }
        if (data.size() != static_cast<qsizetype>(length))
            fail(QStringLiteral("a long value's chain does not match its length"));
        return data;
    }

    std::vector<Value> decodeRow(const TableDef& def, const QByteArray& r) const {
        if (r.isEmpty())
            fail(QStringLiteral("an empty row"));
        // The first byte counts the columns the row was written with; the null mask, one bit per
        // column, takes the row's last bytes.
        const int rowColumns = static_cast<unsigned char>(r[0]);
        const int nullBytes = (rowColumns + 7) / 8;
        const auto size = static_cast<int>(r.size());
        if (size < 1 + nullBytes)
            fail(QStringLiteral("a row is cut short"));
        if (rowColumns == 0 || rowColumns > def.maxColumns)
            fail(QStringLiteral("a row's column count is damaged"));
        const char* nulls = r.constData() + size - nullBytes;
        // A set bit means the column holds a value; columns numbered past the row's count read as
        // absent.
        auto present = [&](int number) {
            return number < rowColumns &&
                   (static_cast<unsigned char>(nulls[number / 8]) >> (number % 8) & 1);
        };
        std::vector<int> offsets; // variable column starts, then the end of the data
        int varCount = 0;
        if (def.variableColumnCount() > 0) {
            const int varCountPos = size - nullBytes - 1;
            if (varCountPos < 1)
                fail(QStringLiteral("a row is cut short"));
            varCount = static_cast<unsigned char>(r[varCountPos]);
            // The jump table adds one byte per 256 bytes of row, so that offsets above 255 still
            // fit one byte each. An offset is its byte plus 256 times the number of jump bytes
            // whose value is at most the entry's index. The jump count comes from the row size and
            // is lowered by one when the data ends before the last 256-byte boundary.
            int jumps = (size - 1) / 256;
            const int firstOffset = varCountPos - jumps - 1;
            // Example: a 40-byte row with one null byte and two variable columns has its count at
            // 38 and no jumps; its offsets lie at 37, 36 and 35, and the last one, the end of the
            // data, must read 35.
            const int eodPos = firstOffset - varCount;
            if (eodPos < 1)
                fail(QStringLiteral("a row's offset table is damaged"));
            if (eodPos / 256 < jumps)
                --jumps;
            for (int i = 0; i <= varCount; ++i) {
                int used = 0;
                for (int j = 0; j < jumps; ++j)
                    if (static_cast<unsigned char>(r[varCountPos - 1 - j]) <= i)
                        ++used;
                const int value = static_cast<unsigned char>(r[firstOffset - i]) + 256 * used;
                // Offsets must rise and stay within the data.
                if (value > eodPos || (!offsets.empty() && value < offsets.back()))
                    fail(QStringLiteral("a row's offset table is damaged"));
                offsets.push_back(value);
            }
            // The variable data starts right after the fixed area and ends
            // where the offsets end.
            if (varCount > def.variableColumnCount() ||
                offsets.front() != 1 + def.fixedAreaSize() || offsets.back() != eodPos)
                fail(QStringLiteral("a row's offset table is damaged"));
        } else if (size != 1 + def.fixedAreaSize() + nullBytes) {
            // A table with no variable columns has one fixed size: the count byte, the fixed area
            // and the null mask.
            fail(QStringLiteral("a row's size does not match its table"));
        }
        std::vector<Value> values;
        for (const ColumnDef& c : def.columns) {
            const auto type = static_cast<ColumnType>(c.type);
            // A Boolean has no stored bytes; its value is its null-mask bit.
            if (type == ColumnType::Boolean) {
                values.emplace_back(present(c.number));
                continue;
            }
            if (!present(c.number)) {
                // A Null variable column must have an empty slot in the offset table.
                if (!c.isFixed() && c.varIndex < varCount &&
                    offsets[c.varIndex] != offsets[static_cast<size_t>(c.varIndex) + 1])
                    fail(QStringLiteral("a row holds data for a Null value"));
                values.emplace_back(std::monostate{});
                continue;
            }
            QByteArray bytes;
            if (c.isFixed()) {
                const int start = 1 + c.fixedOffset;
                // A fixed value may not reach into the null mask at the row's end.
                if (start + c.length > size - nullBytes)
                    fail(QStringLiteral("a row's fixed area is cut short"));
                bytes = r.mid(start, c.length);
            } else {
                // A row holding fewer variable entries than this column's index reads the column
                // as Null.
                if (c.varIndex >= varCount) {
                    values.emplace_back(std::monostate{});
                    continue;
                }
                const int start = offsets[c.varIndex];
                const int end = offsets[static_cast<size_t>(c.varIndex) + 1];
                if (start > end)
                    fail(QStringLiteral("a row's variable data is damaged"));
                bytes = r.mid(start, end - start);
            }
            values.push_back(decodeValue(c, bytes));
        }
        return values;
    }

private:
    // Copies the first sizeof(T) bytes as they lie; need() checks the length before each use.
    template <typename T> static T fromBytes(const QByteArray& b) {
        T v{};
        std::memcpy(&v, b.constData(), sizeof v);
        return v;
    }

    Value decodeValue(const ColumnDef& c, const QByteArray& b) const {
        const auto type = static_cast<ColumnType>(c.type);
        // A value needs at least n bytes; longer input is read from its start.
        auto need = [&](int n) {
            if (b.size() < n)
                fail(QStringLiteral("a value of column \"%1\" is cut short")
                         .arg(fromCp1252(c.name)));
        };
        switch (type) {
        case ColumnType::Byte:
            need(1);
            return static_cast<std::uint8_t>(b[0]);
        case ColumnType::Integer:
            need(2);
            return static_cast<std::int16_t>(get16(b.constData()));
        case ColumnType::Long:
            need(4);
            return static_cast<std::int32_t>(get32(b.constData()));
        case ColumnType::Currency:
            need(8);
            return Currency{fromBytes<std::int64_t>(b)};
        case ColumnType::Single:
            need(4);
            return fromBytes<float>(b);
        case ColumnType::Double:
            need(8);
            return fromBytes<double>(b);
        case ColumnType::DateTime:
            need(8);
            return DateTime{fromBytes<double>(b)};
        case ColumnType::Text:
            // Text length is compared in cp1252 bytes against the column's declared length.
            if (b.size() > c.length)
                fail(QStringLiteral("a value of column \"%1\" is longer than the column")
                         .arg(fromCp1252(c.name)));
            return fromCp1252(b);
        // Memo and Ole values go through the long-value header and may read further pages.
        case ColumnType::Memo:
            return fromCp1252(longValue(b));
        case ColumnType::Ole:
            return longValue(b);
        default:
            return b; // Binary, GUID and types this format does not name
        }
    }

    QByteArray m_image;
    QString m_origin;
    // Zero until open() reads the header; when nonzero, page() decodes each page with it.
    std::uint32_t m_key = 0;
    // Zero before open(), so page() refuses every number until then.
    std::uint32_t m_pageCount = 0;
};

} // namespace detail

using detail::CatalogEntry;
using detail::Jet3File;

namespace {

// Bits of the catalog's Flags column. kSystemObject selects the expected table kind; kHiddenObject
// is tested as a mask, so a row with either of its two bits set counts as hidden, system objects
// included.
constexpr std::uint32_t kSystemObject = 0x80000000u;
constexpr std::uint32_t kHiddenObject = 0x80000002u;

// The catalog's tables, each checked to be the table found at its page: a
// definition page swapped with another's or copied over it would otherwise
// read as that table, with the other's columns and none of its own rows.
//  - The page a catalog row names is a definition, of a system table when the
//    row is a system object's and of a user table otherwise, and no other
//    table's definition spans it.
//  - A table's usage maps are its own: no two definitions name the same one.
//  - Its index roots are index pages that name it as their table, and its
//    data pages name it as their owner (see dataPages).
//  - A data page in use that names a table as its owner is one of the pages
//    that table's usage map names.
// Tables the program that made the file keeps for itself (hidden objects)
// are checked as far as their definitions can be read, and not returned.
std::vector<CatalogEntry> checkedCatalog(const Jet3File& file) {
    // The catalog's own definition starts at page 2; its pages are kept so that they join the
    // definition-page check when the catalog's own row comes up.
    std::vector<std::uint32_t> catalogPages;
    const detail::TableDef objects = file.tableDef(2, &catalogPages);
    int idCol = -1, nameCol = -1, typeCol = -1, flagsCol = -1;
    // Columns are found by exact cp1252 name, so their order in the definition does not matter.
    for (size_t i = 0; i < objects.columns.size(); ++i) {
        const QByteArray& n = objects.columns[i].name;
        if (n == "Id")
            idCol = static_cast<int>(i);
        else if (n == "Name")
            nameCol = static_cast<int>(i);
        else if (n == "Type")
            typeCol = static_cast<int>(i);
        else if (n == "Flags")
            flagsCol = static_cast<int>(i);
    }
    if (idCol < 0 || nameCol < 0 || typeCol < 0 || flagsCol < 0)
        file.fail(QStringLiteral("the system catalog lacks its columns"));

    std::vector<CatalogEntry> out;
    std::set<std::uint32_t> definitionPages;
    std::map<std::uint32_t, std::uint32_t> mapOwners;       // usage-map row -> table page
    std::map<std::uint32_t, std::set<std::uint32_t>> owned; // table page -> its data pages
    // A zero pointer means there is no map and is not claimed; a pointer seen before fails, naming
    // both tables.
    const auto claimMap = [&](std::uint32_t pointer, std::uint32_t table) {
        if (pointer == 0)
            return;
        const auto [at, added] = mapOwners.emplace(pointer, table);
        if (!added)
            file.fail(QStringLiteral("the tables at pages %1 and %2 name the same usage map")
                          .arg(at->second)
                          .arg(table));
    };
    for (const auto& [pointer, bytes] : file.tableRows(objects, 2)) {
        const std::vector<Value> v = file.decodeRow(objects, bytes);
        // Only rows whose Type is the Integer 1 are taken as tables; every other row is passed
        // over unchecked.
        const auto* type = std::get_if<std::int16_t>(&v[static_cast<size_t>(typeCol)]);
        if (!type || *type != 1)
            continue;
        const auto* id = std::get_if<std::int32_t>(&v[static_cast<size_t>(idCol)]);
        const auto* name = std::get_if<QString>(&v[static_cast<size_t>(nameCol)]);
        const auto* flags = std::get_if<std::int32_t>(&v[static_cast<size_t>(flagsCol)]);
        // A Null Flags value counts as 0, but Id and Name may not be Null.
        if (!id || !name)
            file.fail(QStringLiteral("a table of the system catalog has no page or no name"));
        const std::uint32_t page = static_cast<std::uint32_t>(*id) & 0x00FFFFFFu;
        const std::uint32_t bits = flags ? static_cast<std::uint32_t>(*flags) : 0;
        const bool hidden = (bits & kHiddenObject) != 0;

        const QByteArray first = file.page(page);
        if (static_cast<std::uint8_t>(first[0]) != detail::kPageTableDef || first[1] != 0x01 ||
            first.mid(2, 2) != "VC")
            file.fail(QStringLiteral("table \"%1\" points to page %2, which is not a table "
                                     "definition")
                          .arg(*name)
                          .arg(page));
        // The byte at 0x14 of the first definition page gives the table kind, which must match the
        // system bit of the row's flags.
        const auto kind = static_cast<std::uint8_t>(first[0x14]);
        if (kind != ((bits & kSystemObject) != 0 ? detail::kTableSystem : detail::kTableUser))
            file.fail(QStringLiteral("table \"%1\" points to page %2, which defines a table of "
                                     "another kind")
                          .arg(*name)
                          .arg(page));

        std::vector<std::uint32_t> spanned;
        detail::TableDef def;
        // The catalog was already read, so its definition and page list are reused.
        if (page == 2) {
            def = objects;
            spanned = catalogPages;
        } else if (hidden) {
            // The engine's own tables hold column kinds this reader does not
            // read; such a definition is only checked not to be another's.
            try {
                def = file.tableDef(page, &spanned);
            } catch (const JetError&) {
                // An unreadable hidden definition still claims its first page but nothing more,
                // and it is skipped below because it has no columns.
                spanned = {page};
                def = {};
            }
        } else {
            def = file.tableDef(page, &spanned);
        }
        // All spanned pages go into one set, so a page shared by two definitions, the catalog's
        // included, fails.
        for (std::uint32_t p : spanned)
            if (!definitionPages.insert(p).second)
                file.fail(QStringLiteral("page %1 is part of two table definitions").arg(p));
        if (def.columns.empty())
            continue;

        claimMap(def.ownedMap, page);
        claimMap(def.freeMap, page);
        for (const detail::RealIndexDef& index : def.realIndexes) {
            claimMap(index.usageMap, page);
            if (index.rootPage == 0)
                continue;
            // An index root must be a node or leaf page naming this table's definition page at
            // offset 4; a root of 0 means there is no tree and is not checked.
            const QByteArray root = file.page(index.rootPage);
            const auto rootKind = static_cast<std::uint8_t>(root[0]);
            if ((rootKind != detail::kPageIndexNode && rootKind != detail::kPageIndexLeaf) ||
                detail::get32(root.constData() + 4) != page)
                file.fail(QStringLiteral("an index of the table at page %1 starts at page %2, "
                                         "which is not one of its index pages")
                              .arg(page)
                              .arg(index.rootPage));
        }
        for (const detail::LongValueMaps& m : def.longValueMaps) {
            claimMap(m.ownedMap, page);
            claimMap(m.freeMap, page);
        }
        // dataPages also checks ownership and the row count, so hidden tables must be consistent
        // too; their pages are recorded for the scan below.
        const std::vector<std::uint32_t> pages = file.dataPages(def, page);
        owned[page].insert(pages.begin(), pages.end());
        if (!hidden)
            out.push_back({*name, page});
    }

    // Data pages in use that claim a table whose map does not name them: its
    // definition was replaced by another's, or its map lost them.
    std::set<std::uint32_t> free;
    // Pages the global map marks free, including those past the file's end, are left out of the
    // scan.
    for (std::uint32_t p : file.mapPages(detail::pageRow(1, 0), true))
        free.insert(p);
    // Every other page from 2 on is read. Long-value pages are skipped, since their offset 4 holds
    // a tag rather than an owner, and a page whose owner is not a checked table is not judged.
    for (std::uint32_t number = 2; number < file.pageCount(); ++number) {
        if (free.count(number))
            continue;
        const QByteArray p = file.page(number);
        if (static_cast<std::uint8_t>(p[0]) != detail::kPageData || p.mid(4, 4) == "LVAL")
            continue;
        const auto table = owned.find(detail::get32(p.constData() + 4));
        if (table != owned.end() && !table->second.count(number))
            file.fail(QStringLiteral("data page %1 belongs to the table at page %2, whose usage "
                                     "map does not name it")
                          .arg(number)
                          .arg(table->first));
    }
    return out;
}

} // namespace

// Wraps a file that fromImage has already opened and checked.
Jet3Reader::Jet3Reader(std::unique_ptr<detail::Jet3File> file) : m_file(std::move(file)) {}

Jet3Reader::Jet3Reader(const QString& path, const QString& password) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw JetError(QStringLiteral("cannot open %1: %2").arg(path, f.errorString()),
                       JetError::Kind::CannotOpen);
    QByteArray image = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw JetError(QStringLiteral("cannot read %1: %2").arg(path, f.errorString()),
                       JetError::Kind::CannotOpen);
    m_file = std::make_unique<Jet3File>(std::move(image), path);
    // open() must come before checkedCatalog, which reads pages through the key and page count
    // that open() sets.
    m_file->open(password);
    m_file->tables = checkedCatalog(*m_file);
}

// The same checks as the path constructor, for an image already in memory; origin only labels
// error messages and may be empty.
Jet3Reader Jet3Reader::fromImage(QByteArray image, const QString& password, const QString& origin) {
    auto file = std::make_unique<Jet3File>(std::move(image), origin);
    file->open(password);
    file->tables = checkedCatalog(*file);
    return Jet3Reader(std::move(file));
}

// Defined here, where Jet3File is a complete type, because unique_ptr needs that type to destroy
// its object.
Jet3Reader::~Jet3Reader() = default;
Jet3Reader::Jet3Reader(Jet3Reader&&) noexcept = default;
Jet3Reader& Jet3Reader::operator=(Jet3Reader&&) noexcept = default;

// Names come in catalog order, hidden tables excluded.
QStringList Jet3Reader::tableNames() const {
    QStringList names;
    for (const CatalogEntry& e : m_file->tables)
        names << e.name;
    return names;
}

Table Jet3Reader::readTable(const QString& name) const {
    for (const CatalogEntry& e : m_file->tables) {
        // Names match case-insensitively, and the first match in catalog order wins.
        if (e.name.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // The definition is read and parsed again on every call.
        const detail::TableDef def = m_file->tableDef(e.page);
        Table table;
        table.name = e.name;
        for (const detail::ColumnDef& c : def.columns) {
            Column col;
            col.name = detail::fromCp1252(c.name);
            col.type = static_cast<ColumnType>(c.type);
            // Only Text columns report a size, their declared length; all others report 0.
            col.size = col.type == ColumnType::Text ? c.length : 0;
            table.columns.push_back(col);
        }
        for (const auto& [pointer, bytes] : m_file->tableRows(def, e.page))
            table.rows.push_back(m_file->decodeRow(def, bytes));
        return table;
    }
    // Thrown directly rather than through fail(), so this message carries no origin prefix.
    throw JetError(QStringLiteral("the file holds no table named \"%1\"").arg(name));
}

// Reads whatever definition page is given, listed in the catalog or not, and pairs each live row
// with its pointer from pageRow().
std::vector<std::pair<std::uint32_t, std::vector<Value>>>
Jet3Reader::rowsAt(std::uint32_t tablePage) const {
    const detail::TableDef def = m_file->tableDef(tablePage);
    std::vector<std::pair<std::uint32_t, std::vector<Value>>> out;
    for (const auto& [pointer, bytes] : m_file->tableRows(def, tablePage))
        out.emplace_back(pointer, m_file->decodeRow(def, bytes));
    return out;
}

} // namespace quorvel::jet
