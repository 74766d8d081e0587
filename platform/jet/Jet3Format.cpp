/*
 * Reads and writes the parts of a Jet 3 database file as raw page images: the scrambled header
 * page, table-definition streams and their page chains, data rows and data pages, inline usage
 * maps, one-page index leaves, and the built-in definitions of the system tables. Multi-byte
 * fields are written little-endian through append16/32/64 and put16/put32, except index keys,
 * which are big-endian so that bytewise order is key order. Parsers check what they read and throw
 * JetError on damage, so a TableDef from parseTableDef has already passed checkColumns. rowSizeFor
 * and buildRow share one row layout and must change together.
 */
#include "platform/jet/Jet3Format.h"

#include <algorithm>
#include <cstring>

namespace quorvel::jet::detail {

// Appends the low 16 bits, low byte first, and drops any higher bits; 0x1234 becomes 34 12.
void append16(QByteArray& out, std::uint32_t v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Low half first, so 0x11223344 is appended as 44 33 22 11.
void append32(QByteArray& out, std::uint32_t v) {
    append16(out, v & 0xFFFF);
    append16(out, v >> 16);
}

void append64(QByteArray& out, std::uint64_t v) {
    append32(out, static_cast<std::uint32_t>(v & 0xFFFFFFFFu));
    append32(out, static_cast<std::uint32_t>(v >> 32));
}

// RC4 applied in place: the key schedule builds the permutation s, then each data byte is XORed
// with the next keystream byte. XOR makes the call its own inverse, so the same key both scrambles
// and unscrambles. keyLength must be above zero because the schedule takes i % keyLength.
void rc4(const std::uint8_t* key, int keyLength, char* data, int length) {
    std::uint8_t s[256];
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        // Key bytes repeat in a cycle: with a four-byte key, step i uses key[i % 4].
        j = static_cast<std::uint8_t>(j + s[i] + key[i % keyLength]);
        std::swap(s[i], s[j]);
    }
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    // a and b wrap at 256 through their uint8_t type, so s is never indexed past its end.
    for (int n = 0; n < length; ++n) {
        a = static_cast<std::uint8_t>(a + 1);
        b = static_cast<std::uint8_t>(b + s[a]);
        std::swap(s[a], s[b]);
        data[n] = static_cast<char>(static_cast<std::uint8_t>(data[n]) ^
                                    s[static_cast<std::uint8_t>(s[a] + s[b])]);
    }
}

// ---- Header ----------------------------------------------------------------

namespace {

// One fixed key is used to both scramble and unscramble the header block.
constexpr std::uint8_t kHeaderKey[4] = {0xC7, 0xDA, 0x39, 0x6B};
// The literal holds zero bytes, so its length is taken from kMagicLength, not from strlen: 4
// leading bytes + 15 characters + the closing zero = 20.
constexpr char kMagic[] = "\x00\x01\x00\x00Standard Jet DB";
constexpr int kMagicLength = 20; // with the closing zero

} // namespace

QByteArray buildHeaderPage(const QByteArray& passwordCp1252) {
    // The page starts as zeroes, so every field not set below reads 0.
    QByteArray page(kPageSize, '\0');
    char* p = page.data();
    std::memcpy(p, kMagic, kMagicLength);
    // The version byte directly follows the magic; parseHeaderPage accepts only 0.
    p[0x14] = 0x00; // Jet 3

    // The block the engine scrambles, in the clear: the constant prologue of
    // every file, then sort order, code page, database key and password.
    char* s = p + kHeaderScrambledStart;
    // Copied to the start of the scrambled block before scrambling, so it takes part in the rc4
    // pass with the fields set below.
    static constexpr std::uint8_t prologue[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0,
                                                  3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
    std::memcpy(s, prologue, sizeof prologue);
    p[0x38] = 0x01;
    put16(p + 0x3A, kSortGeneral);
    put16(p + 0x3C, kCodePage1252);
    // parseHeaderPage returns this field as databaseKey.
    put32(p + 0x3E, 0); // pages are not encoded
    // Passwords longer than kHeaderPasswordLength are cut to it; shorter ones leave zero bytes
    // behind, which is where parseHeaderPage finds their end.
    std::memcpy(
        p + kHeaderPassword, passwordCp1252.constData(),
        static_cast<size_t>(std::min<qsizetype>(passwordCp1252.size(), kHeaderPasswordLength)));
    put16(p + 0x56, 0x251E);
    // Must come after every field of the block is written: a field written later would be stored
    // in the clear and read back garbled once parseHeaderPage unscrambles.
    rc4(kHeaderKey, 4, s, kHeaderScrambledLength);

    // These are written after the rc4 call, so they are stored exactly as given.
    p[0x600] = 0x01;
    p[0x601] = 0x01;
    p[0x602] = 0x08;
    p[0x603] = 0x01;
    // From 0x604 on, every odd byte is 0x01 and every even byte stays 0.
    for (int i = 0x604; i < kPageSize; i += 2)
        p[i + 1] = 0x01;
    return page;
}

// Checks size, magic and version before anything else, then unscrambles a copy and reads the
// fields from it; the caller's page is left as passed.
HeaderInfo parseHeaderPage(const QByteArray& page0) {
    if (page0.size() < kPageSize)
        throw JetError(QStringLiteral("the file is too short to be a database"),
                       JetError::Kind::NotJet3);
    if (std::memcmp(page0.constData(), kMagic, kMagicLength) != 0)
        throw JetError(QStringLiteral("the file is not a Jet database"), JetError::Kind::NotJet3);
    HeaderInfo info;
    info.version = static_cast<std::uint8_t>(page0[0x14]);
    if (info.version != 0)
        throw JetError(QStringLiteral("the file is not in the Jet 3.0 format (version byte %1)")
                           .arg(info.version),
                       JetError::Kind::NotJet3);
    // The copy is what rc4 changes; page0 is const and stays scrambled.
    QByteArray plain = page0;
    rc4(kHeaderKey, 4, plain.data() + kHeaderScrambledStart, kHeaderScrambledLength);
    const char* p = plain.constData();
    info.sortOrder = get16(p + 0x3A);
    info.codePage = get16(p + 0x3C);
    info.databaseKey = get32(p + 0x3E);
    // The password field has a fixed length; it ends at its first zero byte, and a password that
    // fills the field has none and is kept whole.
    QByteArray password(p + kHeaderPassword, kHeaderPasswordLength);
    const auto end = password.indexOf('\0');
    if (end >= 0)
        password.truncate(end);
    info.password = password;
    return info;
}

// ---- Table definitions -------------------------------------------------------

int TableDef::variableColumnCount() const {
    // Every column that is not fixed counts, including those whose type is unknown.
    return static_cast<int>(std::count_if(columns.begin(), columns.end(),
                                          [](const ColumnDef& c) { return !c.isFixed(); }));
}

// Takes the furthest end of a fixed column, not a sum, so gaps count: a Long at 0 (length 4) and a
// DateTime at 10 (length 8) give 18. Booleans add nothing because buildRow keeps their value in
// the null mask.
int TableDef::fixedAreaSize() const {
    int size = 0;
    for (const ColumnDef& c : columns)
        if (c.isFixed() && c.type != static_cast<std::uint8_t>(ColumnType::Boolean))
            size = std::max(size, c.fixedOffset + c.length);
    return size;
}

// Writes the definition as one stream: header counts, per-index row counts, column descriptors,
// column names, real indexes, logical indexes, logical index names, long-value maps, then the
// 0xFFFF terminator. parseTableDef reads the same order back.
QByteArray serializeTableDef(const TableDef& def) {
    QByteArray s;
    s.append("\x02\x01VC", 4);
    // The first eight bytes stand where a page header goes; tableDefPages skips them and writes
    // its own header on each page.
    append32(s, 0);
    append32(s, 0); // length, set below
    append32(s, def.rowCount);
    append32(s, def.autoNumber);
    s.append(static_cast<char>(def.tableType));
    append16(s, def.maxColumns);
    append16(s, static_cast<std::uint32_t>(def.variableColumnCount()));
    append16(s, static_cast<std::uint32_t>(def.columns.size()));
    append32(s, static_cast<std::uint32_t>(def.logicalIndexes.size()));
    append32(s, static_cast<std::uint32_t>(def.realIndexes.size()));
    append32(s, def.ownedMap);
    append32(s, def.freeMap);
    for (const RealIndexDef& r : def.realIndexes) {
        // A zero word ahead of each row count; parseTableDef reads and discards it.
        append32(s, 0);
        append32(s, r.rowCount);
    }
    for (const ColumnDef& c : def.columns) {
        s.append(static_cast<char>(c.type));
        append16(s, c.number);
        append16(s, c.varIndex);
        append16(s, c.number2);
        // These six bytes are the same for every column; parseTableDef skips them.
        append16(s, 1);
        append16(s, kSortGeneral);
        append16(s, kCodePage1252);
        s.append(static_cast<char>(c.flags));
        append16(s, c.fixedOffset);
        append16(s, c.length);
    }
    for (const ColumnDef& c : def.columns) {
        // One length byte, then the name bytes as they are.
        s.append(static_cast<char>(c.name.size()));
        s.append(c.name);
    }
    for (const RealIndexDef& r : def.realIndexes) {
        // Exactly 30 bytes per real index and 20 per logical index, the sizes of their std::array
        // fields.
        s.append(reinterpret_cast<const char*>(r.columnSlots.data()), 30);
        append32(s, r.usageMap);
        append32(s, r.rootPage);
        s.append(static_cast<char>(r.flags));
    }
    for (const LogicalIndexDef& l : def.logicalIndexes)
        s.append(reinterpret_cast<const char*>(l.raw.data()), 20);
    for (const LogicalIndexDef& l : def.logicalIndexes) {
        s.append(static_cast<char>(l.name.size()));
        s.append(l.name);
    }
    for (const LongValueMaps& m : def.longValueMaps) {
        append16(s, m.column);
        append32(s, m.ownedMap);
        append32(s, m.freeMap);
    }
    // parseTableDef requires this terminator to end exactly at the stored length.
    s.append("\xFF\xFF", 2);
    // The length counts from the stream's first byte, so it includes the eight header bytes and
    // the terminator.
    put32(s.data() + 8, static_cast<std::uint32_t>(s.size()));
    return s;
}

// Splits the stream, past its first eight bytes, into pages that each carry an eight-byte header
// and kPageSize - 8 bytes of body. A stream of 8 + (kPageSize - 8) + 10 bytes gives two pages, the
// second holding 10 bytes and then zeroes.
std::vector<QByteArray> tableDefPages(const TableDef& def, std::uint32_t firstPage) {
    const QByteArray stream = serializeTableDef(def);
    std::vector<QByteArray> pages;
    constexpr int body = kPageSize - 8;
    // The pages.empty() test guarantees at least one page.
    for (qsizetype at = 8; at < stream.size() || pages.empty(); at += body) {
        QByteArray page(kPageSize, '\0');
        std::memcpy(page.data(), "\x02\x01VC", 4);
        const auto n = std::min<qsizetype>(body, stream.size() - at);
        std::memcpy(page.data() + 8, stream.constData() + at, static_cast<size_t>(n));
        pages.push_back(page);
    }
    // Each page but the last names the next one at offset 4, counting on the pages being stored
    // consecutively from firstPage; the last keeps 0 there, which ends the chain.
    for (size_t i = 0; i + 1 < pages.size(); ++i)
        put32(pages[i].data() + 4, firstPage + static_cast<std::uint32_t>(i) + 1);
    return pages;
}

namespace {

// Reads little-endian values in order from data, starting at at; every read first calls need, so a
// short stream throws JetError instead of reading past the end. data is held by reference and must
// outlive the cursor.
struct Cursor {
    const QByteArray& data;
    qsizetype at;
    void need(qsizetype n) const {
        if (n < 0 || at + n > data.size())
            throw JetError(QStringLiteral("the definition is cut short"));
    }
    std::uint8_t u8() {
        need(1);
        return static_cast<std::uint8_t>(data[at++]);
    }
    std::uint16_t u16() {
        need(2);
        const auto v = get16(data.constData() + at);
        at += 2;
        return v;
    }
    std::uint32_t u32() {
        need(4);
        const auto v = get32(data.constData() + at);
        at += 4;
        return v;
    }
    QByteArray bytes(qsizetype n) {
        need(n);
        const QByteArray b = data.mid(at, n);
        at += n;
        return b;
    }
};

} // namespace

// Byte size of a fixed-size type, 0 for the variable types, and -1 for a code no case names.
// Boolean reports 1 although buildRow keeps its value in the null mask.
int fixedSizeOf(std::uint8_t type) {
    switch (static_cast<ColumnType>(type)) {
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
    case ColumnType::Binary:
    case ColumnType::Text:
    case ColumnType::Ole:
    case ColumnType::Memo:
        return 0;
    }
    return -1;
}

namespace {

// Column descriptors that disagree with their types or with one another are
// damage: read as they stand they would turn values into other values.
void checkColumns(const TableDef& def, int variableColumns) {
    // The count is checked against maxColumns before numbers is sized by it.
    if (def.columns.size() > def.maxColumns)
        throw JetError(QStringLiteral("the definition has more columns than it allows"));
    if (def.variableColumnCount() != variableColumns)
        throw JetError(QStringLiteral("the definition's count of variable columns is wrong"));
    // One flag per column number and per variable slot, to catch duplicates.
    std::vector<bool> numbers(def.maxColumns), varSlots(static_cast<size_t>(variableColumns));
    for (const ColumnDef& c : def.columns) {
        const int size = fixedSizeOf(c.type);
        const auto name = QString::fromLatin1(c.name);
        if (size < 0)
            throw JetError(
                QStringLiteral("column \"%1\" has an unknown type %2").arg(name).arg(c.type));
        // A column's fixed flag must agree with whether its type has a nonzero size.
        if (c.isFixed() != (size > 0))
            throw JetError(QStringLiteral("column \"%1\" is marked with the wrong kind").arg(name));
        // Boolean lengths are not checked here, since their value lives in the null mask.
        if (size > 0 && c.type != static_cast<std::uint8_t>(ColumnType::Boolean) &&
            c.length != size)
            throw JetError(QStringLiteral("column \"%1\" has a wrong length").arg(name));
        if (c.type == static_cast<std::uint8_t>(ColumnType::Text) &&
            (c.length < 1 || c.length > 255))
            throw JetError(QStringLiteral("column \"%1\" has a wrong length").arg(name));
        // The range test comes first, so numbers is never indexed past its end.
        if (c.number >= def.maxColumns || numbers[c.number])
            throw JetError(QStringLiteral("column \"%1\" has a wrong number").arg(name));
        numbers[c.number] = true;
        if (!c.isFixed()) {
            // With variableColumns slots, each below the count and none repeated, the variable
            // columns use the slots 0 to variableColumns - 1 exactly once each.
            if (c.varIndex >= variableColumns || varSlots[c.varIndex])
                throw JetError(QStringLiteral("column \"%1\" has a wrong place").arg(name));
            varSlots[c.varIndex] = true;
        }
    }
}

} // namespace

// Fixed header first, then each variable section by the counts the header gave, then the
// long-value maps up to the terminator, and finally the column checks.
TableDef parseTableDef(const QByteArray& stream) {
    // 0x2B is the fixed header: 12 bytes to the row count, plus 4+4+1+2+2+2+4+4+4+4 = 31, for 43.
    if (stream.size() < 0x2B)
        throw JetError(QStringLiteral("the definition is cut short"));
    // The stored length sits at offset 8, where serializeTableDef puts it.
    const std::uint32_t length = get32(stream.constData() + 8);
    if (length > static_cast<std::uint32_t>(stream.size()) || length < 0x2B)
        throw JetError(QStringLiteral("the definition's length is wrong"));
    // Cut to the stated length, so padding or bytes from later pages cannot be read as maps.
    const QByteArray s = stream.left(length);
    // Starts past the eight header bytes and the length word.
    Cursor c{s, 0x0C};
    TableDef def;
    def.rowCount = c.u32();
    def.autoNumber = c.u32();
    def.tableType = c.u8();
    def.maxColumns = c.u16();
    const int variableColumns = c.u16();
    const int columns = c.u16();
    const std::uint32_t logical = c.u32();
    const std::uint32_t real = c.u32();
    // Each index takes more bytes than a page holds of them; larger counts are damage.
    if (real > 1000 || logical > 1000)
        throw JetError(QStringLiteral("the definition claims %1 indexes").arg(real));
    def.ownedMap = c.u32();
    def.freeMap = c.u32();
    // Sized only after the counts passed the 1000 limit above.
    def.realIndexes.resize(real);
    for (RealIndexDef& r : def.realIndexes) {
        // The zero word serializeTableDef writes ahead of each row count.
        c.u32();
        r.rowCount = c.u32();
    }
    for (int i = 0; i < columns; ++i) {
        ColumnDef d;
        d.type = c.u8();
        d.number = c.u16();
        d.varIndex = c.u16();
        d.number2 = c.u16();
        // The six bytes that are the same for every column.
        c.bytes(6);
        d.flags = c.u8();
        d.fixedOffset = c.u16();
        d.length = c.u16();
        def.columns.push_back(d);
    }
    for (ColumnDef& d : def.columns)
        d.name = c.bytes(c.u8());
    for (RealIndexDef& r : def.realIndexes) {
        const QByteArray b = c.bytes(30);
        std::memcpy(r.columnSlots.data(), b.constData(), 30);
        r.usageMap = c.u32();
        r.rootPage = c.u32();
        r.flags = c.u8();
    }
    def.logicalIndexes.resize(logical);
    for (LogicalIndexDef& l : def.logicalIndexes) {
        const QByteArray b = c.bytes(20);
        std::memcpy(l.raw.data(), b.constData(), 20);
    }
    for (LogicalIndexDef& l : def.logicalIndexes)
        l.name = c.bytes(c.u8());
    // Maps are read until the next two bytes are 0xFFFF, so a map for column 0xFFFF would be taken
    // for the terminator.
    while (c.at + 2 <= s.size() && get16(s.constData() + c.at) != 0xFFFF) {
        LongValueMaps m;
        m.column = c.u16();
        m.ownedMap = c.u32();
        m.freeMap = c.u32();
        def.longValueMaps.push_back(m);
    }
    // The definition ends with its terminator, exactly where its length says.
    if (c.at + 2 != s.size() || get16(s.constData() + c.at) != 0xFFFF)
        throw JetError(QStringLiteral("the definition's end does not match its length"));
    // Runs only once the whole stream has been read.
    checkColumns(def, variableColumns);
    return def;
}

// ---- Rows ----------------------------------------------------------------

namespace {

// The jump table's length for a row of `withoutJumps` bytes: the smallest n
// with n = (rowLength - 1) / 256, the jump table counted in the row's length.
int jumpCount(int withoutJumps) {
    // Counts up to the first n that satisfies the equation. 256 bytes give 0 (255 / 256 = 0); 300
    // give 1 (299 / 256 = 1, then 300 / 256 = 1); 512 give 2 (511 / 256 = 1, 512 / 256 = 2, 513 /
    // 256 = 2).
    int jumps = 0;
    while (jumps != (withoutJumps + jumps - 1) / 256)
        ++jumps;
    return jumps;
}

} // namespace

// Predicts the length of buildRow's output when variableBytes is the total of the non-null
// variable cells. The parts are: count byte, fixed area, variable data, end-of-data byte, one
// offset byte per variable column, variable-count byte, null mask, plus the jump table. With
// maxColumns 10 the mask takes (10 + 7) / 8 = 2 bytes.
int rowSizeFor(const TableDef& def, int variableBytes) {
    const int nullBytes = (def.maxColumns + 7) / 8;
    const int nvar = def.variableColumnCount();
    if (nvar == 0)
        return 1 + def.fixedAreaSize() + nullBytes;
    const int withoutJumps = 1 + def.fixedAreaSize() + variableBytes + 1 + nvar + 1 + nullBytes;
    return withoutJumps + jumpCount(withoutJumps);
}

// Builds the row and rejects any row over kMaxRowSize, so every row it returns can be placed on a
// page.
QByteArray encodeRow(const TableDef& def, const std::vector<Cell>& cells) {
    QByteArray row = buildRow(def, cells);
    if (row.size() > kMaxRowSize)
        throw JetError(
            QStringLiteral("a row of %1 bytes is larger than a page holds").arg(row.size()));
    return row;
}

// cells must hold one entry per column, in the order of def.columns, since they are matched by
// index. The row is the column count, then the fixed area, the variable data, the offset table and
// jump table, the variable count, and the null mask.
QByteArray buildRow(const TableDef& def, const std::vector<Cell>& cells) {
    const int fixedSize = def.fixedAreaSize();
    const int nullBytes = (def.maxColumns + 7) / 8;
    QByteArray row(1 + fixedSize, '\0');
    // Only the low eight bits of maxColumns are kept.
    row[0] = static_cast<char>(def.maxColumns);
    QByteArray nullMask(nullBytes, '\0');

    std::vector<const ColumnDef*> variable;
    for (size_t i = 0; i < def.columns.size(); ++i) {
        const ColumnDef& c = def.columns[i];
        const Cell& cell = cells[i];
        // A set mask bit marks a present value; for Boolean columns the bit is the value itself.
        // Column number 10 uses byte 1, bit 2.
        const bool present =
            c.type == static_cast<std::uint8_t>(ColumnType::Boolean) ? cell.flag : !cell.null;
        if (present)
            nullMask[c.number / 8] =
                static_cast<char>(nullMask[c.number / 8] | (1 << (c.number % 8)));
        if (!c.isFixed())
            variable.push_back(&c);
        else if (c.type != static_cast<std::uint8_t>(ColumnType::Boolean) && !cell.null)
            std::memcpy(row.data() + 1 + c.fixedOffset, cell.bytes.constData(),
                        static_cast<size_t>(std::min<qsizetype>(cell.bytes.size(), c.length)));
    }
    if (variable.empty()) {
        row.append(nullMask);
        return row;
    }
    // Variable data follows varIndex order, whatever order the columns are listed in.
    std::sort(variable.begin(), variable.end(),
              [](const ColumnDef* a, const ColumnDef* b) { return a->varIndex < b->varIndex; });
    std::vector<int> offsets;
    for (const ColumnDef* c : variable) {
        offsets.push_back(static_cast<int>(row.size()));
        // The pointer's distance from the start of def.columns gives the column's index, and so
        // its cell.
        const Cell& cell = cells[static_cast<size_t>(c - def.columns.data())];
        // A Null variable column adds no bytes, so its offset equals the next one and its length
        // is 0.
        if (!cell.null)
            row.append(cell.bytes);
    }
    // eod marks the end of the variable data and also serves as the final offset entry.
    const int eod = static_cast<int>(row.size());
    offsets.push_back(eod);
    const int nvar = static_cast<int>(variable.size());
    // This length without jumps is the one rowSizeFor computes.
    const int jumps = jumpCount(eod + 1 + nvar + 1 + nullBytes);

    // Offsets keep only their low byte here; the jump table says which entries have passed each
    // multiple of 256.
    row.append(static_cast<char>(eod & 0xFF));
    // Written from the last variable column back to the first.
    for (int i = nvar - 1; i >= 0; --i)
        row.append(static_cast<char>(offsets[static_cast<size_t>(i)] & 0xFF));
    // Jump k names the first offset entry at or past 256 (k + 1); the entry
    // nearest the variable count comes first, as readers walk backwards.
    QByteArray jumpTable;
    // Example: offsets 5, 200, 280 and eod 300 with a one-byte mask give 300 + 1 + 3 + 1 + 1 = 306
    // bytes, so one jump; the first entry at or past 256 is entry 2, so the jump byte is 2.
    for (int k = 0; k < jumps; ++k) {
        const int boundary = 256 * (k + 1);
        // 0xFF means no offset entry reaches this boundary.
        char value = static_cast<char>(0xFF);
        if (boundary <= eod) {
            for (int i = 0; i <= nvar; ++i) {
                if (offsets[static_cast<size_t>(i)] >= boundary) {
                    value = static_cast<char>(i);
                    break;
                }
            }
        }
        // Prepending puts the last jump first.
        jumpTable.prepend(value);
    }
    row.append(jumpTable);
    row.append(static_cast<char>(nvar));
    row.append(nullMask);
    return row;
}

// owner is written into the page header; a long-value page carries the LVAL marker instead.
PageBuilder::PageBuilder(std::uint32_t owner, bool longValues)
    : m_owner(owner), m_longValues(longValues) {}

// Counts the 10-byte header, one 2-byte offset per row including the new one, and all row bytes,
// and also caps the row count. add does not check this, so callers must ask fits first.
bool PageBuilder::fits(int rowSize) const {
    return static_cast<int>(m_rows.size()) < kMaxRowsPerPage &&
           10 + 2 * (static_cast<int>(m_rows.size()) + 1) + m_used + rowSize <= kPageSize;
}

// Returns the row's number on the page, the order used for its offset entry.
int PageBuilder::add(const QByteArray& row) {
    m_rows.push_back(row);
    m_used += static_cast<int>(row.size());
    return static_cast<int>(m_rows.size()) - 1;
}

int PageBuilder::freeSpace() const {
    return kPageSize - m_used - (10 + 2 * static_cast<int>(m_rows.size()));
}

// Rows are stacked from the end of the page downward in the order they were added, and each offset
// entry at 10 + 2i points to row i. A first row of 100 bytes starts at kPageSize - 100.
QByteArray PageBuilder::build() const {
    QByteArray page(kPageSize, '\0');
    char* p = page.data();
    p[0] = static_cast<char>(kPageData);
    p[1] = 0x01;
    put16(p + 2, static_cast<std::uint32_t>(freeSpace()));
    if (m_longValues)
        std::memcpy(p + 4, "LVAL", 4);
    else
        put32(p + 4, m_owner);
    put16(p + 8, static_cast<std::uint32_t>(m_rows.size()));
    int end = kPageSize;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const QByteArray& r = m_rows[i];
        end -= static_cast<int>(r.size());
        std::memcpy(p + end, r.constData(), static_cast<size_t>(r.size()));
        put16(p + 10 + 2 * static_cast<int>(i), static_cast<std::uint32_t>(end));
    }
    return page;
}

// ---- Usage maps ----------------------------------------------------------------

QByteArray inlineUsageMap(std::uint32_t startPage, const std::vector<std::uint32_t>& pages) {
    // Byte 0 stays 0, bytes 1 to 4 hold startPage and the bitmap begins at byte 5. Page 21 with
    // startPage 10 sets bit 11, which is byte 6, bit 3. Pages must lie from startPage up to what
    // the bitmap's bytes can hold.
    QByteArray row(kUsageMapRowSize, '\0');
    put32(row.data() + 1, startPage);
    for (std::uint32_t page : pages) {
        const std::uint32_t bit = page - startPage;
        row[5 + bit / 8] = static_cast<char>(row[5 + bit / 8] | (1 << (bit % 8)));
    }
    return row;
}

// ---- Index leaves ----------------------------------------------------------------

QByteArray indexKeyLong(std::int32_t value) {
    // Flipping the sign bit and writing big-endian makes unsigned byte order match signed order:
    // -1 becomes 7F FF FF FF and 0 becomes 80 00 00 00.
    const std::uint32_t u = static_cast<std::uint32_t>(value) ^ 0x80000000u;
    QByteArray key(4, '\0');
    for (int i = 0; i < 4; ++i)
        key[i] = static_cast<char>((u >> (8 * (3 - i))) & 0xFF);
    return key;
}

// Maps each letter, digit, space, '-', '.' and '_' to one weight byte and closes with a zero, so
// "Ab1" gives 60 61 57 00. Any other byte gives no key, and the caller gets std::nullopt.
std::optional<QByteArray> indexKeyText(const QByteArray& cp1252) {
    // Primary weights of the General sort order, as the engine's own indexes
    // hold them; letters ignore case.
    static constexpr std::uint8_t letters[26] = {
        0x60, 0x61, 0x62, 0x64, 0x66, 0x67, 0x68, 0x69, 0x6A, 0x6B, 0x6C, 0x6D, 0x6F,
        0x70, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E};
    QByteArray key;
    for (const char ch : cp1252) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z')
            key.append(static_cast<char>(letters[c - 'A']));
        else if (c >= 'a' && c <= 'z')
            key.append(static_cast<char>(letters[c - 'a']));
        else if (c >= '0' && c <= '9')
            key.append(static_cast<char>(0x56 + (c - '0')));
        else if (c == ' ')
            key.append('\x11');
        else if (c == '-')
            key.append('\x1E');
        else if (c == '.')
            key.append('\x1F');
        else if (c == '_')
            key.append('\x2C');
        else
            return std::nullopt;
    }
    key.append('\0');
    return key;
}

// Each key column is flagged 0x7F: ascending and not Null.
std::optional<QByteArray> parentIdNameKey(std::int32_t parentId, const QByteArray& nameCp1252) {
    const auto name = indexKeyText(nameCp1252);
    if (!name)
        return std::nullopt;
    // No key is built when the name has a character indexKeyText cannot weigh.
    return QByteArray(1, '\x7F') + indexKeyLong(parentId) + QByteArray(1, '\x7F') + *name;
}

QByteArray idKey(std::int32_t id) {
    return QByteArray(1, '\x7F') + indexKeyLong(id);
}

namespace {

// Compares as unsigned bytes; with a signed char, 0x80 would sort ahead of 0x7F.
bool bytesLess(const QByteArray& a, const QByteArray& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}

} // namespace

// Each entry is its key followed by the row pointer: the page, the pointer's high 24 bits, in
// three big-endian bytes, then the row number, its low byte. Pointer 0x502 becomes 00 00 05 02.
// Entries are sorted as whole byte strings and packed from 0xF8; throws when they do not fit.
QByteArray buildIndexLeaf(std::uint32_t tablePage,
                          std::vector<std::pair<QByteArray, std::uint32_t>> entries) {
    std::vector<QByteArray> full;
    full.reserve(entries.size());
    for (const auto& [key, pointer] : entries) {
        QByteArray e = key;
        const std::uint32_t page = pointer >> 8;
        e.append(static_cast<char>((page >> 16) & 0xFF));
        e.append(static_cast<char>((page >> 8) & 0xFF));
        e.append(static_cast<char>(page & 0xFF));
        e.append(static_cast<char>(pointer & 0xFF));
        full.push_back(e);
    }
    std::sort(full.begin(), full.end(), bytesLess);
    QByteArray page(kPageSize, '\0');
    char* p = page.data();
    p[0] = static_cast<char>(kPageIndexLeaf);
    p[1] = 0x01;
    put32(p + 4, tablePage);
    int at = 0xF8;
    for (const QByteArray& e : full) {
        if (at + e.size() > kPageSize)
            throw JetError(QStringLiteral(
                "the system index does not fit one page: too many tables or names too long"));
        std::memcpy(p + at, e.constData(), static_cast<size_t>(e.size()));
        at += static_cast<int>(e.size());
        // A bit in the map at 0x16 marks where each entry ends, counted from 0xF8: a first entry
        // of 9 bytes sets bit 9, which is byte 0x17, bit 1.
        const int bit = at - 0xF8;
        p[0x16 + bit / 8] = static_cast<char>(p[0x16 + bit / 8] | (1 << (bit % 8)));
    }
    // Free space is everything past the last entry.
    put16(p + 2, static_cast<std::uint32_t>(kPageSize - at));
    return page;
}

// ---- The system catalog ------------------------------------------------------------

namespace {

// One column as given to makeSystemTable, fields in the order of the braced lists below.
struct ColumnSpec {
    const char* name;
    std::uint8_t type;
    std::uint16_t varIndex;
    std::uint8_t flags;
    std::uint16_t offset;
    std::uint16_t length;
};

struct IndexSpec {
    std::array<std::uint8_t, 30> slotBytes;
    std::uint8_t flags;
};

struct LogicalSpec {
    std::array<std::uint8_t, 20> raw;
    const char* name;
};

// Numbers columns from 0 in list order and sets maxColumns to their count. Each listed long-value
// column gets a map entry with both maps set to 0.
TableDef makeSystemTable(std::initializer_list<ColumnSpec> columns,
                         std::initializer_list<IndexSpec> indexes,
                         std::initializer_list<LogicalSpec> logical,
                         std::initializer_list<std::uint16_t> longValueColumns) {
    TableDef def;
    def.tableType = kTableSystem;
    std::uint16_t number = 0;
    for (const ColumnSpec& c : columns) {
        ColumnDef d;
        d.type = c.type;
        d.number = number++;
        d.varIndex = c.varIndex;
        d.flags = c.flags;
        d.fixedOffset = c.offset;
        d.length = c.length;
        d.name = QByteArray(c.name);
        def.columns.push_back(d);
    }
    def.maxColumns = number;
    for (const IndexSpec& i : indexes) {
        RealIndexDef r;
        r.columnSlots = i.slotBytes;
        r.flags = i.flags;
        def.realIndexes.push_back(r);
    }
    for (const LogicalSpec& l : logical)
        def.logicalIndexes.push_back(LogicalIndexDef{l.raw, QByteArray(l.name)});
    for (std::uint16_t c : longValueColumns)
        def.longValueMaps.push_back(LongValueMaps{c, 0, 0});
    return def;
}

// Unused slotBytes of an index carry leftover order bytes in the engine's files;
// they are kept as found so that the definitions match byte for byte.
constexpr std::array<std::uint8_t, 30> slotBytes(std::initializer_list<std::uint8_t> used,
                                                 std::initializer_list<std::uint8_t> leftover) {
    // The used bytes come first; every later triple is FF FF plus the next leftover byte, or 0
    // once they run out. used must hold a multiple of three bytes, so that i + 2 stays below 30.
    std::array<std::uint8_t, 30> s{};
    size_t i = 0;
    for (std::uint8_t b : used)
        s[i++] = b;
    auto it = leftover.begin();
    while (i < 30) {
        s[i] = 0xFF;
        s[i + 1] = 0xFF;
        s[i + 2] = it != leftover.end() ? *it++ : 0;
        i += 3;
    }
    return s;
}

} // namespace

// Cases 0 to 2 pick a table; every other value gives the default one.
TableDef systemTableDef(int which) {
    switch (which) {
    case 0:
        return makeSystemTable(
            {
                {"Id", 0x04, 0, 0x13, 0, 4},
                {"ParentId", 0x04, 0, 0x13, 4, 4},
                {"Name", 0x0A, 0, 0x12, 0, 255},
                {"Type", 0x03, 1, 0x13, 8, 2},
                {"DateCreate", 0x08, 1, 0x13, 10, 8},
                {"DateUpdate", 0x08, 1, 0x13, 18, 8},
                {"Owner", 0x09, 1, 0x32, 0, 255},
                {"Flags", 0x04, 2, 0x13, 26, 4},
                {"Database", 0x0C, 2, 0x12, 0, 0},
                {"Connect", 0x0C, 3, 0x12, 0, 0},
                {"ForeignName", 0x0A, 4, 0x12, 0, 255},
                {"RmtInfoShort", 0x09, 5, 0x12, 0, 255},
                {"RmtInfoLong", 0x0B, 6, 0x12, 0, 0},
                {"Lv", 0x0B, 7, 0x12, 0, 0},
                {"LvProp", 0x0B, 8, 0x12, 0, 0},
                {"LvModule", 0x0B, 9, 0x12, 0, 0},
                {"LvExtra", 0x0B, 10, 0x12, 0, 0},
            },
            {
                {slotBytes({0x01, 0x00, 0x01, 0x02, 0x00, 0x01},
                           {0x5B, 0x00, 0xD0, 0x0D, 0x5B, 0x00, 0xD0, 0x0D}),
                 0x01},
                {slotBytes({0x00, 0x00, 0x01},
                           {0x5B, 0x00, 0xD0, 0x0D, 0x5B, 0x00, 0xD0, 0x0D, 0x5B}),
                 0x01},
            },
            {
                {{1, 0, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 1}, "Id"},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 0},
                 "ParentIdName"},
            },
            {9, 8, 13, 16, 15, 14, 12});
    case 1:
        return makeSystemTable(
            {
                {"ObjectId", 0x04, 0, 0x13, 0, 4},
                {"SID", 0x09, 0, 0x32, 0, 255},
                {"ACM", 0x04, 1, 0x13, 4, 4},
                {"FInheritable", 0x01, 1, 0x13, 0, 1},
            },
            {{slotBytes({0x00, 0x00, 0x01}, {}), 0x08}},
            {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 0},
              "ObjectId"}},
            {});
    case 2:
        return makeSystemTable(
            {
                {"ObjectId", 0x04, 0, 0x13, 0, 4},
                {"Attribute", 0x02, 0, 0x13, 4, 1},
                {"Order", 0x09, 0, 0x12, 4, 255},
                {"Name1", 0x0A, 1, 0x12, 4, 255},
                {"Name2", 0x0A, 2, 0x12, 4, 255},
                {"Expression", 0x0C, 3, 0x12, 255, 0},
                {"Flag", 0x03, 4, 0x13, 5, 2},
            },
            {{slotBytes({0x00, 0x00, 0x01, 0x01, 0x00, 0x01, 0x02, 0x00, 0x01},
                        {0x69, 0x6C, 0x6E, 0x7A, 0x6A, 0x74, 0x7A}),
              0x01}},
            {{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 1},
              "ObjectIdAttribute"}},
            {5});
    default:
        return makeSystemTable(
            {
                {"szRelationship", 0x0A, 0, 0x12, 0, 255},
                {"grbit", 0x04, 1, 0x13, 0, 4},
                {"ccolumn", 0x04, 1, 0x13, 4, 4},
                {"icolumn", 0x04, 1, 0x13, 8, 4},
                {"szObject", 0x0A, 1, 0x12, 0, 255},
                {"szColumn", 0x0A, 2, 0x12, 0, 255},
                {"szReferencedObject", 0x0A, 3, 0x12, 0, 255},
                {"szReferencedColumn", 0x0A, 4, 0x12, 0, 255},
            },
            {
                {slotBytes({0x00, 0x00, 0x01}, {}), 0x02},
                {slotBytes({0x04, 0x00, 0x01}, {}), 0x02},
                {slotBytes({0x06, 0x00, 0x01}, {}), 0x02},
            },
            {
                {{1, 0, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 0},
                 "szObject"},
                {{2, 0, 0, 0, 2, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 0},
                 "szReferencedObject"},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 4, 4, 0},
                 "szRelationship"},
            },
            {});
    }
}

// The fixed bytes are returned as they stand; their length comes from sizeof, as the array has no
// terminator.
QByteArray adminsSid() {
    static constexpr std::uint8_t sid[] = {
        0x01, 0xDB, 0x87, 0x93, 0x20, 0x81, 0x4F, 0xAB, 0x38, 0xDF, 0x56, 0x1A, 0x17, 0x23, 0x6A,
        0x4B, 0x11, 0x72, 0xCC, 0x76, 0xE4, 0x77, 0x6C, 0xB1, 0x72, 0xDF, 0x56, 0x1A, 0x17, 0x23,
        0x6A, 0x4B, 0x11, 0xDF, 0x56, 0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0xDF, 0x56, 0x1A, 0x17,
        0x23, 0x6A, 0x4B, 0x11, 0xDF, 0x56, 0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0x72, 0xCC, 0x76,
        0xE4, 0x77, 0x6C, 0xB1, 0x72, 0xDF, 0x56, 0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0xDF, 0x56,
        0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0xDF, 0x56, 0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0xDF,
        0x56, 0x1A, 0x17, 0x23, 0x6A, 0x4B, 0x11, 0xDF, 0x56, 0x1A, 0x17, 0x23};
    return QByteArray(reinterpret_cast<const char*>(sid), sizeof sid);
}

// Decodes the hex text into the bytes it spells and returns them.
QByteArray msysDbProperties() {
    return QByteArray::fromHex(
        "4B4B44004500000080000F00414E5349205175657279204D6F646514005468656D656420466F726D20436F6E74"
        "726F6C73"
        "0D0041636365737356657273696F6E070050726F6A5665723D00000000000600000000000C0001040000040000"
        "000000"
        "0C00000401000400010000000D00000A0200050030372E35330C0001030300040023000000");
}

} // namespace quorvel::jet::detail
