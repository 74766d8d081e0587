#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

// Values and table shapes of the exchange files. Kept apart from the local
// database layer on purpose: the exchange files are a format of their own.
namespace quorvel::jet {

enum class ColumnType : std::uint8_t {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,
    Long = 0x04,
    Currency = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0A,
    Ole = 0x0B,
    Memo = 0x0C,
    Guid = 0x0F,
};

// Money in ten-thousandths, as the engine stores it.
struct Currency {
    std::int64_t tenThousandths = 0;
    friend bool operator==(const Currency&, const Currency&) = default;
};

// Days since 30/12/1899; for days before that the fraction still counts
// forward from midnight (-1.25 is 29/12/1899 06:00), as the engine stores it.
struct DateTime {
    double days = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// std::monostate is Null. Text and Memo are QString; Binary, OLE and GUID
// columns are QByteArray.
using Value = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, Currency,
                           float, double, DateTime, QString, QByteArray>;

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    // Text: maximum length in characters (1..255). Ignored for other types.
    int size = 255;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<std::vector<Value>> rows;
};

// Every failure of the writer and the reader: a message that says what and
// where, and the kind of failure, which callers put in the user's words.
class JetError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        CannotOpen, // the file cannot be opened or read from the disk
        NotJet3,    // not a database of this format (or of another version of it)
        Truncated,  // the file ends before its structures do
        Password,   // the password is not the file's
        Damaged,    // its structures disagree with one another
        CannotWrite, // the file cannot be created or written on the disk
        NoSpace,     // the disk is full
    };
    explicit JetError(const QString& message, Kind kind = Kind::Other)
        : std::runtime_error(message.toStdString()), m_kind(kind) {}
    QString message() const { return QString::fromStdString(what()); }
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

} // namespace quorvel::jet
