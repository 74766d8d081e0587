// Currency, day numbers, Value conversions and the Spanish text order.
#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/Fechas.h"
#include "platform/db/Value.h"

#include <QtTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using quorvel::db::Currency;
using quorvel::db::Value;

// Lets Value serve as a QtTest column type: valueConversions_data adds a Value column and
// valueConversions reads it back with QFETCH, and both need the type registered with the meta-type
// system.
Q_DECLARE_METATYPE(quorvel::db::Value)

class TestValores : public QObject {
    Q_OBJECT

private slots:
    // Each slot ending in _data builds rows that QtTest feeds, one run per row, to the slot of the
    // same name without the suffix; the other slots run once.
    void currencyFromText_data();
    void currencyFromText();
    void currencyToText_data();
    void currencyToText();
    void currencyFromDouble_data();
    void currencyFromDouble();
    void currencyArithmetic();
    void currencyRoundedOperations_data();
    void currencyRoundedOperations();
    void currencyNeverWraps();
    void dias_data();
    void dias();
    void diasConHora();
    void valueNullAndEmptyText();
    void valueConversions_data();
    void valueConversions();
    void ordenCastellano_data();
    void ordenCastellano();
};

void TestValores::currencyFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("plain") << "1234.5678" << true << qint64(12345678);
    QTest::newRow("negative half") << "-0.5" << true << qint64(-5000);
    QTest::newRow("no whole part") << ".25" << true << qint64(2500);
    QTest::newRow("trailing point") << "12." << true << qint64(120000);
    QTest::newRow("blanks and plus") << " +7 " << true << qint64(70000);
    // Worked: 1.23455 holds 12345 ten-thousandths plus exactly half of one; 12345 is odd, so the
    // half goes up to 12346. In the next row 1.23465 holds 12346 plus a half, already even, so it
    // stays.
    QTest::newRow("fifth decimal half, odd -> up") << "1.23455" << true << qint64(12346);
    QTest::newRow("fifth decimal half, even -> stays") << "1.23465" << true << qint64(12346);
    // Any nonzero digit after the half, however far out, makes the remainder more than half and
    // rounds up: 12346 becomes 12347.
    QTest::newRow("just above half") << "1.234650001" << true << qint64(12347);
    QTest::newRow("below half") << "1.23454999" << true << qint64(12345);
    QTest::newRow("negative half even") << "-1.23455" << true << qint64(-12346);
    // The two extremes are the qint64 limits, so the whole raw range can be written as text and
    // read back; one step further is an overflow, checked in currencyNeverWraps.
    QTest::newRow("largest") << "922337203685477.5807" << true
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("smallest") << "-922337203685477.5808" << true
                              << std::numeric_limits<qint64>::min();
    // Rows that must fail carry a raw of 0 only to fill the column.
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("decimal comma") << "1,5" << false << qint64(0);
    QTest::newRow("letters") << "12a" << false << qint64(0);
    QTest::newRow("two points") << "1.2.3" << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
    QTest::newRow("exponent") << "1e3" << false << qint64(0);
}

void TestValores::currencyFromText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, raw);
    const auto c = Currency::fromText(text);
    QCOMPARE(c.has_value(), valid);
    // A failed parse holds no Currency to ask raw() of, so the raw value is compared only for rows
    // marked valid.
    if (valid)
        QCOMPARE(c->raw(), raw);
}

// toText writes the shortest form: trailing zeros of the four decimals go, and the point goes with
// them when all four are zero, so 125000 gives 12.5 and 120000 gives 12. A value under one unit
// keeps its leading 0 and its sign.
void TestValores::currencyToText_data() {
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("whole") << qint64(120000) << "12";
    QTest::newRow("zeros dropped") << qint64(125000) << "12.5";
    QTest::newRow("all decimals") << qint64(12345678) << "1234.5678";
    QTest::newRow("tiny negative") << qint64(-1) << "-0.0001";
    // The minimum has no positive counterpart in qint64, yet it must be printed in full.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
}

// Each row is checked both ways, so toText's output must also be text that fromText parses back to
// the same raw value.
void TestValores::currencyToText() {
    QFETCH(qint64, raw);
    QFETCH(QString, text);
    QCOMPARE(Currency::fromRaw(raw).toText(), text);
    QCOMPARE(Currency::fromText(text)->raw(), raw);
}

// fromDouble rounds half to even at the fourth decimal: 0.00005 is half a ten-thousandth and goes
// to the even 0, 0.00025 to 2, 0.00035 up to 4, and -0.00025 to -2.
void TestValores::currencyFromDouble_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("raw");
    QTest::newRow("half down to even 0") << 0.00005 << qint64(0);
    QTest::newRow("half down to even 2") << 0.00025 << qint64(2);
    QTest::newRow("half up to even 4") << 0.00035 << qint64(4);
    QTest::newRow("negative half") << -0.00025 << qint64(-2);
    QTest::newRow("whole") << 2.5 << qint64(25000);
    // 0.1 has no exact binary form, yet it must come out as exactly 1000 ten-thousandths.
    QTest::newRow("tenth") << 0.1 << qint64(1000);
}

void TestValores::currencyFromDouble() {
    QFETCH(double, value);
    QFETCH(qint64, raw);
    QCOMPARE(Currency::fromDouble(value).raw(), raw);
}

void TestValores::currencyArithmetic() {
    const Currency a = *Currency::fromText("0.1");
    const Currency b = *Currency::fromText("0.2");
    QCOMPARE(a + b, *Currency::fromText("0.3")); // exact, unlike doubles
    // A default-constructed Currency is zero: 0.2 - 0.1 - 0.1 must leave exactly nothing.
    QCOMPARE(b - a - a, Currency());
    QVERIFY(a < b);
    // fromUnits takes whole units, so fromUnits(3) is 30000 ten-thousandths and times 4 gives
    // 120000, the same as fromUnits(12).
    QCOMPARE(Currency::fromUnits(3) * 4, Currency::fromUnits(12));
    // A thousand additions of the smallest step must give exactly 0.1, with no drift.
    Currency sum;
    for (int i = 0; i < 1000; ++i)
        sum += *Currency::fromText("0.0001");
    QCOMPARE(sum, *Currency::fromText("0.1"));
    // toUnitsRounded rounds to whole units, half to even: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2,
    // and 2.5001 is past the half and gives 3.
    QCOMPARE(Currency::fromRaw(25000).toUnitsRounded(), 2);
    QCOMPARE(Currency::fromRaw(35000).toUnitsRounded(), 4);
    QCOMPARE(Currency::fromRaw(-25000).toUnitsRounded(), -2);
    QCOMPARE(Currency::fromRaw(25001).toUnitsRounded(), 3);
    // Division by a zero Currency or by an integer 0 throws std::domain_error instead of returning
    // a value.
    QVERIFY_THROWS_EXCEPTION(std::domain_error, Currency::fromUnits(1) / Currency());
    QVERIFY_THROWS_EXCEPTION(std::domain_error, Currency::fromUnits(1) / 0);
}

// Products and quotients of two Currency values are rounded to four decimals, half to even, and
// checked through toText.
void TestValores::currencyRoundedOperations_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("result");
    QTest::newRow("product exact") << "1.5"
                                   << "*"
                                   << "2.25"
                                   << "3.375";
    // 0.0001 × 0.5 is 0.00005, exactly half a ten-thousandth, so it goes to the even 0; in the
    // next row 0.0003 × 0.5 = 0.00015 goes to the even 2, and the negative row mirrors it to -2.
    QTest::newRow("product half to even down") << "0.0001"
                                               << "*"
                                               << "0.5"
                                               << "0";
    QTest::newRow("product half to even up") << "0.0003"
                                             << "*"
                                             << "0.5"
                                             << "0.0002";
    QTest::newRow("product negative") << "-0.0003"
                                      << "*"
                                      << "0.5"
                                      << "-0.0002";
    // 1/3 is 0.33333…, below the half, so 0.3333; 2/3 is 0.66666…, above it, so 0.6667.
    QTest::newRow("quotient thirds") << "1"
                                     << "/"
                                     << "3"
                                     << "0.3333";
    QTest::newRow("quotient two thirds") << "2"
                                         << "/"
                                         << "3"
                                         << "0.6667";
    // 0.0001/2 and 0.0003/2 leave 0.5 and 1.5 ten-thousandths, which go to the even 0 and 2.
    QTest::newRow("quotient half to even") << "0.0001"
                                           << "/"
                                           << "2"
                                           << "0";
    QTest::newRow("quotient half up to even") << "0.0003"
                                              << "/"
                                              << "2"
                                              << "0.0002";
    // A quotient below one unit keeps its decimals: 250/1000 gives 0.25.
    QTest::newRow("share of a whole") << "250"
                                      << "/"
                                      << "1000"
                                      << "0.25";
}

// op is either * or /, and anything other than * divides; every operand text in the rows parses,
// so fromText's result is dereferenced directly.
void TestValores::currencyRoundedOperations() {
    QFETCH(QString, a);
    QFETCH(QString, op);
    QFETCH(QString, b);
    QFETCH(QString, result);
    const Currency x = *Currency::fromText(a);
    const Currency y = *Currency::fromText(b);
    const Currency r = op == "*" ? x * y : x / y;
    QCOMPARE(r.toText(), result);
}

// Every operation that would leave the qint64 range throws std::overflow_error instead of wrapping
// around.
void TestValores::currencyNeverWraps() {
    const Currency max = Currency::fromRaw(std::numeric_limits<qint64>::max());
    const Currency min = Currency::fromRaw(std::numeric_limits<qint64>::min());
    const Currency tick = Currency::fromRaw(1);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, max + tick);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, min - tick);
    // The minimum has no qint64 counterpart, so negating it throws too.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, -min);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, max * 2);
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, max * Currency::fromUnits(2));
    // fromUnits scales by 10,000, so any count of whole units above 922337203685477 overflows; the
    // qint64 maximum is far past that.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                             Currency::fromUnits(std::numeric_limits<qint64>::max()));
    // A double too large for the range, and NaN, throw the same overflow_error.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromDouble(1e300));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromDouble(std::nan("")));
    // One ten-thousandth past the largest value, and a 26-digit number, throw rather than return
    // an empty result as malformed text does.
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromText("922337203685477.5808"));
    QVERIFY_THROWS_EXCEPTION(std::overflow_error, Currency::fromText("99999999999999999999999999"));
    // Order matters: stepping down first keeps every intermediate value in range, while max + tick
    // - tick would throw at the addition.
    QCOMPARE(max - tick + tick, max);
}

// Day numbers count days from 1899-12-30, day 0; earlier dates are negative. Worked: 1899-12-31 is
// 1, January 1900 adds 31 to reach 32, February adds 28 to reach 60, so 1900-03-01 is 61 with no
// 29 February in 1900.
void TestValores::dias_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("days");
    QTest::newRow("zero date") << QDate(1899, 12, 30) << 0.0;
    QTest::newRow("day after") << QDate(1899, 12, 31) << 1.0;
    QTest::newRow("day before") << QDate(1899, 12, 29) << -1.0;
    QTest::newRow("1900 is no leap year") << QDate(1900, 3, 1) << 61.0;
    QTest::newRow("2000 is a leap year") << QDate(2000, 2, 29) << 36585.0;
    QTest::newRow("after 29/02/2000") << QDate(2000, 3, 1) << 36586.0;
    QTest::newRow("29/02/2024") << QDate(2024, 2, 29) << 45351.0;
    QTest::newRow("last renewal year") << QDate(2049, 12, 31) << 54788.0;
    // Dates centuries before the zero date still round-trip, and 1600's 29 February exists in the
    // count.
    QTest::newRow("long before") << QDate(1800, 1, 1) << -36522.0;
    QTest::newRow("1600 leap day") << QDate(1600, 2, 29) << -109512.0;
}

// Each row is checked three ways: date to day number, day number back to date, and a Value built
// from the date giving the same date back.
void TestValores::dias() {
    QFETCH(QDate, date);
    QFETCH(double, days);
    QCOMPARE(quorvel::db::diasDesdeFecha(date).value(), days);
    QCOMPARE(quorvel::db::fechaDesdeDias(days), date);
    QCOMPARE(Value::fecha(date).toDate(), date);
}

void TestValores::diasConHora() {
    using namespace quorvel::db;
    // Before the zero date the fraction still counts forward from midnight.
    QCOMPARE(fechaHoraDesdeDias(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // Worked: -1.25 splits into day -1, 1899-12-29, and a fraction of 0.25, six hours after
    // midnight; the reverse must give -1.25, not the -0.75 a plain difference from the zero date
    // would give.
    QCOMPARE(diasDesdeFechaHora(QDateTime(QDate(1899, 12, 29), QTime(6, 0))).value(), -1.25);
    // -0.5 has whole part 0, so it falls on the zero date itself at noon, not on the day before.
    QCOMPARE(fechaHoraDesdeDias(-0.5), QDateTime(QDate(1899, 12, 30), QTime(12, 0)));
    // On 2024-02-29, day 45351, a fraction of .75 is 18:00.
    QCOMPARE(fechaHoraDesdeDias(45351.75), QDateTime(QDate(2024, 2, 29), QTime(18, 0)));
    QCOMPARE(fechaDesdeDias(45351.99), QDate(2024, 2, 29)); // the time never moves the date
    // NaN gives an invalid date, and an invalid date gives no day number at all.
    QVERIFY(!fechaDesdeDias(std::nan("")).isValid());
    QVERIFY(!diasDesdeFecha(QDate()).has_value());
    // toText shows dd/MM/yyyy with the time when the day number has a fraction, and the date alone
    // for a whole number.
    QCOMPARE(Value::fecha(45351.75).toText(), QStringLiteral("29/02/2024 18:00:00"));
    QCOMPARE(Value::fecha(0.0).toText(), QStringLiteral("30/12/1899"));
}

// A default Value is Null; a Value from an empty text is a Text, not Null, and the two compare
// unequal.
void TestValores::valueNullAndEmptyText() {
    const Value null;
    const Value empty(QString(""));
    QVERIFY(null.isNull());
    QVERIFY(!empty.isNull());
    QCOMPARE(empty.kind(), Value::Kind::Text);
    QVERIFY(null != empty);
    QVERIFY(Value(QString()) != null); // a null QString is still a text
    // Null converts to the neutral value of each type: an empty text, 0, a zero Currency and an
    // invalid date.
    QCOMPARE(null.toText(), QString());
    QCOMPARE(null.toLong(), 0);
    QCOMPARE(null.toCurrency(), Currency());
    QVERIFY(!null.toDate().isValid());
    // A Value built from an invalid date is Null rather than a date.
    QVERIFY(Value::fecha(QDate()).isNull());
}

// Each row gives what toText, toLong, toCurrency and toBool must return for one Value. True
// converts to -1 as text and as a number; Currency 2.5 and double 3.5 round half to even for
// toLong, to 2 and 4.
void TestValores::valueConversions_data() {
    QTest::addColumn<Value>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("whole");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("boolean");
    QTest::newRow("true") << Value(true) << "-1" << qint64(-1) << "-1" << true;
    QTest::newRow("integer") << Value(42) << "42" << qint64(42) << "42" << true;
    QTest::newRow("currency half even")
        << Value(*Currency::fromText("2.5")) << "2.5" << qint64(2) << "2.5" << true;
    QTest::newRow("double") << Value(3.5) << "3.5" << qint64(4) << "3.5" << true;
    // Text is trimmed and parsed only for the numeric conversions: toText keeps ' 12 ' as it is,
    // while toLong and toCurrency give 12; text that is no number gives 0 and false.
    QTest::newRow("text with blanks") << Value(" 12 ") << " 12 " << qint64(12) << "12" << true;
    QTest::newRow("text leading zeros") << Value("0012") << "0012" << qint64(12) << "12" << true;
    QTest::newRow("text not a number") << Value("ABC") << "ABC" << qint64(0) << "0" << false;
    // toBool is true for any nonzero value and false for zero.
    QTest::newRow("zero") << Value(0) << "0" << qint64(0) << "0" << false;
}

void TestValores::valueConversions() {
    QFETCH(Value, value);
    QFETCH(QString, text);
    QFETCH(qint64, whole);
    QFETCH(QString, currency);
    QFETCH(bool, boolean);
    QCOMPARE(value.toText(), text);
    QCOMPARE(value.toLong(), whole);
    QCOMPARE(value.toCurrency().toText(), currency);
    QCOMPARE(value.toBool(), boolean);
}

// compareSpanish orders ñ as its own letter between n and o, ignores case, and weighs accents only
// when the letters tie.
void TestValores::ordenCastellano_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("ñ after n") << "nube"
                               << "ñandú" << -1;
    QTest::newRow("ñ before o") << "ñandú"
                                << "oso" << -1;
    QTest::newRow("ñ inside a word") << "cana"
                                     << "caña" << -1;
    // The ñ decides at the third letter, before the fourth is seen: n comes before ñ, so canz
    // still sorts before caña.
    QTest::newRow("ñ inside a word, after nz") << "canz"
                                               << "caña" << -1;
    QTest::newRow("case ignored") << "ÁRBOL"
                                  << "árbol" << 0;
    QTest::newRow("case ignored, plain") << "PLANTA"
                                         << "planta" << 0;
    // Accents are ignored on the first pass, so árbol and arce are decided by b against c at the
    // third letter.
    QTest::newRow("accent ignored first") << "árbol"
                                          << "arce" << -1;
    // With the letters tied, the unaccented form comes first.
    QTest::newRow("accent breaks a tie") << "jose"
                                         << "josé" << -1;
    // Á sorts as a, not after z.
    QTest::newRow("Z after á") << "zapato"
                               << "ábaco" << 1;
    // A blank sorts before any letter, so 'a b' precedes 'ab' at the second character.
    QTest::newRow("blank before letters") << "a b"
                                          << "ab" << -1;
    QTest::newRow("digits before letters") << "9"
                                           << "a" << -1;
    QTest::newRow("shorter first") << "mar"
                                   << "marea" << -1;
    // pingüino and pinguino tie as letters; the diaeresis then breaks the tie and puts ü after u.
    QTest::newRow("ü as u") << "pingüino"
                            << "pinguino" << 1;
}

// Only the sign of compareSpanish's result is checked, so any magnitude passes; the reversed call
// must give the opposite sign, and 0 both ways for a tie.
void TestValores::ordenCastellano() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const int r = quorvel::db::compareSpanish(a, b);
    QCOMPARE(r < 0 ? -1 : (r > 0 ? 1 : 0), order);
    const int back = quorvel::db::compareSpanish(b, a);
    QCOMPARE(back < 0 ? -1 : (back > 0 ? 1 : 0), -order);
}

QTEST_GUILESS_MAIN(TestValores)
#include "tst_valores.moc"
