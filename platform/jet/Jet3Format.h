#pragma once

// Building blocks of the Jet 3.0 file format shared by the writer, the reader
// and the tests: pages, the header, table definitions, rows, usage maps and
// index leaves. Offsets follow the engine's own files.

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel::jet::detail {

constexpr int kPageSize = 2048;
constexpr int kMaxRowSize = 2012;
constexpr int kMaxRowsPerPage = 255;
constexpr int kUsageMapRowSize = 133; // type byte, start page, 128 bytes of bitmap
constexpr int kInlineMapPages = 128 * 8;
constexpr int kReferenceMapPages = (kPageSize - 4) * 8;
constexpr int kReferenceMapSlots = (kUsageMapRowSize - 1) / 4;
constexpr int kMaxPasswordLength = 14;
constexpr int kLongValueRowData = 2032; // data bytes of one long-value row
constexpr int kInlineMemoMax = 32;      // longer memos go to a long-value page, as the engine does

constexpr std::uint8_t kPageData = 0x01;
constexpr std::uint8_t kPageTableDef = 0x02;
constexpr std::uint8_t kPageIndexNode = 0x03;
constexpr std::uint8_t kPageIndexLeaf = 0x04;
constexpr std::uint8_t kPageUsageBitmap = 0x05;

constexpr std::uint8_t kTableUser = 0x4E;
constexpr std::uint8_t kTableSystem = 0x53;

constexpr std::uint8_t kColFixed = 0x01;
constexpr std::uint8_t kColUpdatable = 0x02;

constexpr std::uint16_t kSortGeneral = 0x0409;
constexpr std::uint16_t kCodePage1252 = 0x04E4;

// Little-endian access on raw bytes.
inline std::uint16_t get16(const char* p) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(p[0]) |
                                      static_cast<unsigned char>(p[1]) << 8);
}
inline std::uint32_t get32(const char* p) {
    return static_cast<std::uint32_t>(get16(p)) | static_cast<std::uint32_t>(get16(p + 2)) << 16;
}
inline void put16(char* p, std::uint32_t v) {
    p[0] = static_cast<char>(v & 0xFF);
    p[1] = static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(char* p, std::uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}
void append16(QByteArray& out, std::uint32_t v);
void append32(QByteArray& out, std::uint32_t v);
void append64(QByteArray& out, std::uint64_t v);

// A row pointer: row number in the low byte, page above it.
inline std::uint32_t pageRow(std::uint32_t page, std::uint32_t row) {
    return page << 8 | row;
}

// RC4 as used for the header's scrambled block and for encoded pages.
void rc4(const std::uint8_t* key, int keyLength, char* data, int length);

// ---- Header (page 0) -------------------------------------------------------

constexpr int kHeaderScrambledStart = 0x18;
constexpr int kHeaderScrambledLength = 126;
constexpr int kHeaderPassword = 0x42;
constexpr int kHeaderPasswordLength = 20;

QByteArray buildHeaderPage(const QByteArray& passwordCp1252);

struct HeaderInfo {
    std::uint8_t version = 0;
    std::uint16_t sortOrder = 0;
    std::uint16_t codePage = 0;
    std::uint32_t databaseKey = 0;
    QByteArray password; // cp1252, without padding
};
// Throws JetError when page 0 is not the header of a Jet 3 database.
HeaderInfo parseHeaderPage(const QByteArray& page0);

// ---- Table definitions -----------------------------------------------------

// The size a fixed column of the type takes; 0 for variable-length types and
// -1 for types this format does not name.
int fixedSizeOf(std::uint8_t type);

struct ColumnDef {
    std::uint8_t type = 0;
    std::uint16_t number = 0;
    std::uint16_t varIndex = 0;
    std::uint16_t number2 = 0; // the number again in user tables, 0 in system tables
    std::uint8_t flags = 0;
    std::uint16_t fixedOffset = 0;
    std::uint16_t length = 0;
    QByteArray name; // cp1252

    bool isFixed() const { return (flags & kColFixed) != 0; }
    bool isLongValue() const { return type == 0x0B || type == 0x0C; }
};

struct RealIndexDef {
    std::array<std::uint8_t, 30> columnSlots{}; // 10 × (column number, order)
    std::uint32_t usageMap = 0;
    std::uint32_t rootPage = 0;
    std::uint8_t flags = 0;
    std::uint32_t rowCount = 0;
};

struct LogicalIndexDef {
    std::array<std::uint8_t, 20> raw{};
    QByteArray name;
};

struct LongValueMaps {
    std::uint16_t column = 0;
    std::uint32_t ownedMap = 0;
    std::uint32_t freeMap = 0;
};

struct TableDef {
    std::uint8_t tableType = kTableUser;
    std::uint32_t rowCount = 0;
    std::uint32_t autoNumber = 0;
    std::uint16_t maxColumns = 0;
    std::uint32_t ownedMap = 0;
    std::uint32_t freeMap = 0;
    std::vector<ColumnDef> columns;
    std::vector<RealIndexDef> realIndexes;
    std::vector<LogicalIndexDef> logicalIndexes;
    std::vector<LongValueMaps> longValueMaps;

    int variableColumnCount() const;
    int fixedAreaSize() const;
};

// The definition as one logical stream (first page header included) and as pages.
QByteArray serializeTableDef(const TableDef& def);
std::vector<QByteArray> tableDefPages(const TableDef& def, std::uint32_t firstPage);
// Reads a definition stream (first page whole, continuation pages without
// their 8-byte header). Throws JetError when it is cut short or damaged, or
// when its column descriptors disagree with their types or one another.
TableDef parseTableDef(const QByteArray& stream);

// ---- Rows ----------------------------------------------------------------

// One field of a row being written: the bytes of a fixed or variable column.
struct Cell {
    bool null = true;
    bool flag = false; // a Boolean's value
    QByteArray bytes;
};
// The bytes a row of `def` takes when its variable fields hold
// `variableBytes` in all: column count, fixed area, variable data, offsets,
// jump table, variable count and null mask. buildRow() lays rows out so.
int rowSizeFor(const TableDef& def, int variableBytes);
// Throws JetError when the row exceeds the largest row a page holds.
QByteArray encodeRow(const TableDef& def, const std::vector<Cell>& cells);
// The same without the size check.
QByteArray buildRow(const TableDef& def, const std::vector<Cell>& cells);

// A data page in the making: rows packed downward from the page end.
class PageBuilder {
public:
    explicit PageBuilder(std::uint32_t owner, bool longValues = false);
    bool fits(int rowSize) const;
    int add(const QByteArray& row); // returns the row number
    QByteArray& row(int index) { return m_rows[static_cast<size_t>(index)]; }
    int freeSpace() const;
    QByteArray build() const;

private:
    std::uint32_t m_owner;
    bool m_longValues;
    int m_used = 0;
    std::vector<QByteArray> m_rows;
};

// ---- Usage maps ------------------------------------------------------------

// An inline usage map row covering 1024 pages from startPage.
QByteArray inlineUsageMap(std::uint32_t startPage, const std::vector<std::uint32_t>& pages);

// ---- Index leaves ------------------------------------------------------------

QByteArray indexKeyLong(std::int32_t value);
// General sort order; nothing when a character has no code here.
std::optional<QByteArray> indexKeyText(const QByteArray& cp1252);
// Entries of the catalog's indexes: MSysObjects (ParentId, Name) and (Id),
// MSysACEs (ObjectId); nothing when the name has no key.
std::optional<QByteArray> parentIdNameKey(std::int32_t parentId, const QByteArray& nameCp1252);
QByteArray idKey(std::int32_t id);
// A leaf holding the given entries (key bytes without the row pointer) in
// sorted order. Throws JetError when they do not fit one page.
QByteArray buildIndexLeaf(std::uint32_t tablePage,
                          std::vector<std::pair<QByteArray, std::uint32_t>> entries);

// ---- The system catalog ------------------------------------------------------

// MSysObjects, MSysACEs, MSysQueries, MSysRelationships as a new file holds
// them: column and index definitions only; pointers and counts are filled in.
TableDef systemTableDef(int which);

QByteArray adminsSid();
QByteArray msysDbProperties();

} // namespace quorvel::jet::detail
