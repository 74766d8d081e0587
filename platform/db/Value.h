#pragma once

#include "platform/db/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <cstdint>
#include <variant>

namespace quorvel::db {

// One field value as the screens see it: Null or a value of one kind. The empty text and Null are
// different values (a text column can hold either).
//
// Reading a column gives the kind its declared type says (BOOLEAN -> Boolean; BYTE, SHORT, LONG,
// INTEGER -> Integer; CURRENCY -> Currency; SINGLE, DOUBLE -> Double; DATETIME -> Date; TEXT(n),
// MEMO -> Text). Writing a Value into a column converts it to that column's type (Recordset).
class Value {
public:
    enum class Kind { Null, Boolean, Integer, Currency, Double, Date, Text };

    Value() = default; // Null
    Value(bool b) : data_(b) {}
    Value(int i) : data_(std::int64_t(i)) {}
    Value(long i) : data_(std::int64_t(i)) {}
    Value(long long i) : data_(std::int64_t(i)) {}
    Value(Currency c) : data_(c) {}
    Value(double d) : data_(d) {}
    Value(const QString& s) : data_(s) {}
    Value(const char* s) : data_(QString::fromUtf8(s)) {}
    Value(const char16_t* s) : data_(QString::fromUtf16(s)) {}

    static Value null() { return {}; }
    // A date given as its day number (see Fechas.h) or as a calendar date (invalid -> Null).
    static Value fecha(double days);
    static Value fecha(const QDate& date);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    // Text of the value: Null -> "", Boolean -> "-1"/"0" (as stored), Integer -> digits,
    // Currency -> its plain text ("12.5"), Double -> up to 15 significant digits with ".",
    // Date -> "dd/mm/yyyy" (followed by " hh:mm:ss" when it has a time of day).
    QString toText() const;
    // Whole number: Null -> 0; Boolean -> -1/0; Currency, Double and Date rounded half to even;
    // Text parsed as a number (blanks allowed around it), 0 when it is not one.
    std::int64_t toLong() const;
    // Null -> 0; Integer exact; Double and Date rounded half to even at the fourth decimal;
    // Text parsed in the plain form of Currency::fromText, 0 when it is not one. Out of range
    // throws std::overflow_error.
    Currency toCurrency() const;
    // Null -> 0; Text parsed with "." as decimal point, 0 when it is not a number.
    double toDouble() const;
    // Null -> false; numbers -> not zero; Text -> a number that is not zero, or "true"/"verdadero"
    // in any case.
    bool toBool() const;
    // Day number (see Fechas.h): Date and numbers as they are; Null and non-numeric Text -> 0.
    double toDias() const;
    // Calendar date: Null -> invalid QDate; Date and numbers through their day number.
    QDate toDate() const;

    // Same kind and same value (Null equals Null only).
    bool operator==(const Value& other) const = default;

private:
    struct DateDays {
        double days;
        bool operator==(const DateDays&) const = default;
    };
    // Alternatives in the order of Kind.
    std::variant<std::monostate, bool, std::int64_t, Currency, double, DateDays, QString> data_;
};

// The parameters of a statement, bound in order to its "?" marks.
using Params = QList<Value>;

} // namespace quorvel::db
