// Spanish number and date formatting, the two roundings, and reading numbers
// and dates back.

#include "platform/ui/Formato.h"

#include <QTest>

#include <limits>

using namespace quorvel::ui;

// Registers the optional types with Qt's meta-type system so they can be data columns and travel
// through QFETCH; leeMoneda_data builds its expected column from std::optional<qint64>.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestFormato : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs each _data slot first and then runs its paired slot once per row it added, with
    // QFETCH reading that row's columns by name.
    void formatoEntero_data();
    void formatoEntero();
    void formatoMoneda_data();
    void formatoMoneda();
    void formatoNumero_data();
    void formatoNumero();
    void redondeoPar_data();
    void redondeoPar();
    void leeMoneda_data();
    void leeMoneda();
    void leeNumeroYEntero();
    void fechas_data();
    void fechas();
    void diasYFechas_data();
    void diasYFechas();
};

// Each '0' in the pattern forces a digit and pads with zeros, each '#' prints a digit only if the
// value has one, a ',' in the pattern groups every three digits with '.', and a '.' brings in
// decimals written after ','. An empty pattern prints the plain number.
void TestFormato::formatoEntero_data() {
    QTest::addColumn<qint64>("valor");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("key 000") << qint64(7) << "000"
                             << "007";
    QTest::newRow("key 000, longer") << qint64(1234) << "000"
                                     << "1234";
    QTest::newRow("key 00000") << qint64(42) << "00000"
                               << "00042";
    QTest::newRow("file 0000000") << qint64(15) << "0000000"
                                  << "0000015";
    QTest::newRow("sql ######0") << qint64(15) << "######0"
                                 << "15";
    QTest::newRow("sql #######0 zero") << qint64(0) << "#######0"
                                       << "0";
    QTest::newRow("sql #####0 negative") << qint64(-1) << "#####0"
                                         << "-1";
    // A value wider than its pattern keeps every digit; the pattern never cuts it, here 123456
    // against two places.
    QTest::newRow("sql #0 wider than pattern") << qint64(123456) << "#0"
                                               << "123456";
    QTest::newRow("cuit 00000000000") << qint64(20123456789) << "00000000000"
                                      << "20123456789";
    QTest::newRow("000000000000") << qint64(5) << "000000000000"
                                  << "000000000005";
    QTest::newRow("year 0000") << qint64(1999) << "0000"
                               << "1999";
    // Grouping goes on past the width the pattern spells out, as the 13-digit row below shows with
    // four separators.
    QTest::newRow("grouped") << qint64(1234567) << "###,###,##0"
                             << "1.234.567";
    QTest::newRow("grouped small") << qint64(999) << "###,###,##0"
                                   << "999";
    QTest::newRow("grouped thousand") << qint64(1000) << "#,###,##0"
                                      << "1.000";
    QTest::newRow("grouped beyond pattern") << qint64(1234567890123) << "###,###,##0"
                                            << "1.234.567.890.123";
    QTest::newRow("grouped negative") << qint64(-1234) << "###,###,##0"
                                      << "-1.234";
    QTest::newRow("integer with decimals") << qint64(5) << "###,###,##0.00"
                                           << "5,00";
    // A pattern of only '#' prints nothing for zero, since no digit is forced.
    QTest::newRow("# only, zero") << qint64(0) << "#"
                                  << "";
    QTest::newRow("general") << qint64(-250) << ""
                             << "-250";
    // The lowest qint64 has no positive counterpart, so this row checks its digits come out whole
    // and not wrapped.
    QTest::newRow("lowest int64") << std::numeric_limits<qint64>::min() << "0"
                                  << "-9223372036854775808";
}

void TestFormato::formatoEntero() {
    QFETCH(qint64, valor);
    QFETCH(QString, patron);
    QFETCH(QString, esperado);
    QCOMPARE(FormatoEntero(valor, patron), esperado);
}

// The amount is in ten-thousandths, so 12345000 is 1234,5000; with no decimals it rounds to 1.235.
void TestFormato::formatoMoneda_data() {
    QTest::addColumn<qint64>("diezmil");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("1234,5") << qint64(12345000) << "###,###,##0.00"
                            << "1.234,50";
    QTest::newRow("1234,5 whole") << qint64(12345000) << "###,###,##0"
                                  << "1.235";
    QTest::newRow("zero") << qint64(0) << "###,###,##0.00"
                          << "0,00";
    // Rounding here is half away from zero: 12350 is 1,2350, which becomes 1,24, and -1,2350
    // becomes -1,24.
    QTest::newRow("half up at 2 places") << qint64(12350) << "0.00"
                                         << "1,24";
    QTest::newRow("half away from zero, negative") << qint64(-12350) << "0.00"
                                                   << "-1,24";
    QTest::newRow("below half") << qint64(12344) << "0.00"
                                << "1,23";
    // 25000 is 2,5, which gives 3 here, while EnteroDeNumero gives 2 for the same value.
    QTest::newRow("half at whole") << qint64(25000) << "#0"
                                   << "3";
    // 99995 is 9,9995; rounding to three places carries into every digit and gives 10,000, with no
    // group mark because 10 is under a thousand.
    QTest::newRow("carry through") << qint64(99995) << "###,###,##0.000"
                                   << "10,000";
    // 9999999995 is 999999,9995; the carry grows the whole part to seven digits and so adds a
    // third group.
    QTest::newRow("carry to new group") << qint64(9999999995) << "###,###,##0.00"
                                        << "1.000.000,00";
    // -1 is -0,0001, which rounds to zero, and zero is printed without a minus sign.
    QTest::newRow("tiny negative has no sign") << qint64(-1) << "###,###,##0.00"
                                               << "0,00";
    QTest::newRow("three decimals") << qint64(15) << "###,###,##0.000"
                                    << "0,002";
    QTest::newRow("four decimals") << qint64(-15) << "###,###,##0.0000"
                                   << "-0,0015";
    QTest::newRow("#0.0") << qint64(25000) << "#0.0"
                          << "2,5";
    QTest::newRow("##0.00") << qint64(1000000) << "##0.00"
                            << "100,00";
    // '#' decimals drop trailing zeros; when every decimal drops, the comma stays, as in "1,".
    QTest::newRow("optional decimals dropped") << qint64(15000) << "0.##"
                                               << "1,5";
    QTest::newRow("optional decimals none") << qint64(10000) << "0.##"
                                            << "1,";
    // With only '#' before the point, a zero whole part prints nothing and the text starts at the
    // comma.
    QTest::newRow("no integer digit") << qint64(5000) << "#.00"
                                      << ",50";
    QTest::newRow("general") << qint64(12345000) << ""
                             << "1234,5";
    // The largest qint64 is 922337203685477,5807; to three places the ,5807 becomes ,581.
    QTest::newRow("large") << qint64(9223372036854775807) << "###,###,###,##0.000"
                           << "922.337.203.685.477,581";
}

void TestFormato::formatoMoneda() {
    QFETCH(qint64, diezmil);
    QFETCH(QString, patron);
    QFETCH(QString, esperado);
    QCOMPARE(FormatoMoneda(diezmil, patron), esperado);
}

void TestFormato::formatoNumero_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("patron");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("half away #0.0") << 2.25 << "#0.0"
                                    << "2,3";
    QTest::newRow("half away negative") << -2.25 << "#0.0"
                                        << "-2,3";
    // 2.675 is stored in binary just below 2,675, yet the row expects 2,68, so the rounding works
    // on the decimal as written, not on the binary value; 1.005 below is the same case.
    QTest::newRow("decimal as typed, not binary") << 2.675 << "0.00"
                                                  << "2,68";
    QTest::newRow("1.005") << 1.005 << "0.00"
                           << "1,01";
    QTest::newRow("whole half") << 0.5 << "#0"
                                << "1";
    QTest::newRow("whole half negative") << -0.5 << "#0"
                                         << "-1";
    QTest::newRow("ratio") << 0.125 << "##0.000"
                           << "0,125";
    QTest::newRow("grouped") << 1234.5 << "###,###,##0.00"
                             << "1.234,50";
    // A double in the hundred-quadrillions is written out digit by digit with grouping, never in
    // exponent form.
    QTest::newRow("large exponent") << 1.5e17 << "###,###,##0"
                                    << "150.000.000.000.000.000";
    QTest::newRow("small") << 1e-9 << "0.00"
                           << "0,00";
    QTest::newRow("general") << 12.5 << ""
                             << "12,5";
    QTest::newRow("general whole") << 3.0 << ""
                                   << "3";
    // The plain form of 1/3 carries fifteen significant digits.
    QTest::newRow("general third") << 1.0 / 3.0 << ""
                                   << "0,333333333333333";
}

void TestFormato::formatoNumero() {
    QFETCH(double, valor);
    QFETCH(QString, patron);
    QFETCH(QString, esperado);
    QCOMPARE(FormatoNumero(valor, patron), esperado);
}

// Both conversions round half to even: 0,5 gives 0, 1,5 and 2,5 both give 2, 3,5 gives 4, and -2,5
// gives -2. MonedaDeNumero does the same at the fourth decimal: 1,00005 gives 10000 and 1,00015
// gives 10002.
void TestFormato::redondeoPar_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<qint64>("entero");
    QTest::addColumn<qint64>("moneda");
    QTest::newRow("0,4") << 0.4 << qint64(0) << qint64(4000);
    QTest::newRow("0,5") << 0.5 << qint64(0) << qint64(5000);
    QTest::newRow("1,5") << 1.5 << qint64(2) << qint64(15000);
    QTest::newRow("2,5") << 2.5 << qint64(2) << qint64(25000);
    QTest::newRow("3,5") << 3.5 << qint64(4) << qint64(35000);
    QTest::newRow("-2,5") << -2.5 << qint64(-2) << qint64(-25000);
    QTest::newRow("-3,5") << -3.5 << qint64(-4) << qint64(-35000);
    // Anything above a half rounds up, so 2,50001 gives 3.
    QTest::newRow("2,50001") << 2.50001 << qint64(3) << qint64(25000);
    QTest::newRow("currency half even down") << 1.00005 << qint64(1) << qint64(10000);
    QTest::newRow("currency half even up") << 1.00015 << qint64(1) << qint64(10002);
    QTest::newRow("currency 0,1") << 0.1 << qint64(0) << qint64(1000);
}

void TestFormato::redondeoPar() {
    QFETCH(double, valor);
    QFETCH(qint64, entero);
    QFETCH(qint64, moneda);
    QCOMPARE(EnteroDeNumero(valor), std::optional<qint64>(entero));
    QCOMPARE(MonedaDeNumero(valor), std::optional<qint64>(moneda));
    // The exact currency amount rounds to the same whole value as its double.
    QCOMPARE(EnteroDeMoneda(moneda), EnteroDeNumero(NumeroDeMoneda(moneda)).value());

    // Beyond range and non-numbers refuse instead of wrapping.
    QVERIFY(!EnteroDeNumero(1e19).has_value());
    // 1e15 in ten-thousandths is 1e19, past the qint64 maximum of about 9.22e18, so it is refused;
    // 1e19 alone is past it for a whole number.
    QVERIFY(!MonedaDeNumero(1e15).has_value());
    QVERIFY(!EnteroDeNumero(std::numeric_limits<double>::quiet_NaN()).has_value());

    // RedondeaPar rounds to the given places, half to even: 0,125 gives 0,12 because 2 is even,
    // 0,135 gives 0,14, and 0,1251 is above the half and gives 0,13.
    QCOMPARE(RedondeaPar(0.125, 2), 0.12);
    QCOMPARE(RedondeaPar(0.135, 2), 0.14);
    QCOMPARE(RedondeaPar(-0.125, 2), -0.12);
    QCOMPARE(RedondeaPar(0.1251, 2), 0.13);
}

// Text is read as Spanish: '.' only between digit groups, ',' once as the decimal mark, blanks
// only at the ends, a sign right against the digits. The result is in ten-thousandths, with a
// fifth decimal rounded half to even.
void TestFormato::leeMoneda_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<std::optional<qint64>>("esperado");
    // A default-built optional, holding nothing, is the expected result for every rejected text.
    const std::optional<qint64> error;
    QTest::newRow("grouped") << "1.234,56" << std::optional<qint64>(12345600);
    QTest::newRow("blanks") << "  12,5  " << std::optional<qint64>(125000);
    QTest::newRow("negative half") << "-0,5" << std::optional<qint64>(-5000);
    QTest::newRow("plus") << "+3" << std::optional<qint64>(30000);
    QTest::newRow("comma first") << ",00" << std::optional<qint64>(0);
    QTest::newRow("trailing comma") << "12," << std::optional<qint64>(120000);
    QTest::newRow("two groups") << "1.234.567" << std::optional<qint64>(12345670000);
    QTest::newRow("fifth decimal half to even") << "0,00005" << std::optional<qint64>(0);
    QTest::newRow("fifth decimal half to even up") << "0,00015" << std::optional<qint64>(2);
    QTest::newRow("beyond half") << "0,000051" << std::optional<qint64>(1);
    // The largest amount that fits reads back as exactly the qint64 maximum; the next row, one
    // ten-thousandth more, is refused instead of wrapping.
    QTest::newRow("largest") << "922.337.203.685.477,5807"
                             << std::optional<qint64>(std::numeric_limits<qint64>::max());
    QTest::newRow("too large") << "922337203685477,5808" << error;
    QTest::newRow("empty") << "" << error;
    QTest::newRow("blank") << "   " << error;
    QTest::newRow("sign only") << "-" << error;
    QTest::newRow("comma only") << "," << error;
    QTest::newRow("letters") << "12a" << error;
    // A '.' is refused at either end, doubled, or after the comma, since it only marks thousands.
    QTest::newRow("point first") << ".5" << error;
    QTest::newRow("point last") << "5." << error;
    QTest::newRow("double point") << "1..5" << error;
    QTest::newRow("point after comma") << "1,5.0" << error;
    QTest::newRow("two commas") << "1,2,3" << error;
    QTest::newRow("inner blank") << "1 234" << error;
    QTest::newRow("blank after sign") << "- 5" << error;
    // Only ASCII digits count; other scripts' digits are refused.
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0661\u0662") << error;
}

void TestFormato::leeMoneda() {
    QFETCH(QString, texto);
    QFETCH(std::optional<qint64>, esperado);
    QCOMPARE(LeeMoneda(texto), esperado);
}

// LeeNumero keeps the fraction as a double; LeeEntero rounds half to even, so 2,5 gives 2 and 3,5
// gives 4, and it takes leading zeros and groups.
void TestFormato::leeNumeroYEntero() {
    QCOMPARE(LeeNumero("1.234,5"), std::optional<double>(1234.5));
    QCOMPARE(LeeNumero("-0,25"), std::optional<double>(-0.25));
    QVERIFY(!LeeNumero("abc").has_value());
    QCOMPARE(LeeEntero("2,5"), std::optional<qint64>(2));
    QCOMPARE(LeeEntero("3,5"), std::optional<qint64>(4));
    QCOMPARE(LeeEntero("007"), std::optional<qint64>(7));
    QCOMPARE(LeeEntero("-1.000"), std::optional<qint64>(-1000));
    QVERIFY(!LeeEntero("").has_value());
}

// Dates must be exactly dd/mm/yyyy after trimming, with leap years under the Gregorian rule: 2000
// is a leap year and 1900 is not. Years below 100 are refused.
void TestFormato::fechas_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("valida");
    QTest::newRow("ordinary") << "05/03/2001" << true;
    QTest::newRow("leap 2000") << "29/02/2000" << true;
    QTest::newRow("no leap 1900") << "29/02/1900" << false;
    QTest::newRow("no leap 2001") << "29/02/2001" << false;
    QTest::newRow("leap 2004") << "29/02/2004" << true;
    QTest::newRow("31 February") << "31/02/2000" << false;
    QTest::newRow("31 April") << "31/04/2001" << false;
    QTest::newRow("31 December") << "31/12/1999" << true;
    QTest::newRow("month 13") << "01/13/2000" << false;
    QTest::newRow("day 0") << "00/01/2000" << false;
    QTest::newRow("blanks around") << "  05/03/2001 " << true;
    // The blank mask of a date box, slashes in place but no digits, is not a date.
    QTest::newRow("empty box") << "  /  /    " << false;
    QTest::newRow("partial") << "05/03/20  " << false;
    QTest::newRow("short year") << "05/03/01" << false;
    QTest::newRow("single digits") << "5/3/2001" << false;
    QTest::newRow("other separator") << "05-03-2001" << false;
    QTest::newRow("year 99") << "01/01/0099" << false;
    QTest::newRow("year 100") << "01/01/0100" << true;
    QTest::newRow("empty") << "" << false;
}

void TestFormato::fechas() {
    QFETCH(QString, texto);
    QFETCH(bool, valida);
    // A valid date reads back to the same trimmed text both through QDate and through the day
    // count.
    const auto f = LeeFecha(texto);
    QCOMPARE(f.has_value(), valida);
    if (valida) {
        // Reading and writing back gives the same text.
        QCOMPARE(FormatoFecha(*f), texto.trimmed());
        QCOMPARE(FormatoFecha(*LeeFechaDias(texto)), texto.trimmed());
    }
}

// Days count from 30/12/1899 as day 0. Tracing 61: 31/12/1899 is 1, 01/01/1900 is 2, 01/02 is 33,
// and February 1900 has 28 days, so 01/03 is 61.
void TestFormato::diasYFechas_data() {
    QTest::addColumn<double>("dias");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero date") << 0.0 << "30/12/1899";
    QTest::newRow("day 1") << 1.0 << "31/12/1899";
    QTest::newRow("day 2") << 2.0 << "01/01/1900";
    QTest::newRow("1 March 1900") << 61.0 << "01/03/1900";
    QTest::newRow("2000") << 36526.0 << "01/01/2000";
    QTest::newRow("leap day 2000") << 36585.0 << "29/02/2000";
    QTest::newRow("5 March 2001") << 36955.0 << "05/03/2001";
    // The fraction of a day is cut, not rounded, so ,75 still gives the same date; LeeFechaDias
    // returns the truncated whole day.
    QTest::newRow("time of day ignored") << 36955.75 << "05/03/2001";
    // Negative counts go back before day 0.
    QTest::newRow("before zero") << -1.0 << "29/12/1899";
}

void TestFormato::diasYFechas() {
    QFETCH(double, dias);
    QFETCH(QString, texto);
    QCOMPARE(FormatoFecha(dias), texto);
    QCOMPARE(LeeFechaDias(texto), std::optional<double>(std::trunc(dias)));
    QCOMPARE(FechaDeDias(dias), *LeeFecha(texto));

    // Beyond the calendar the date functions refuse.
    QVERIFY(FormatoFecha(1e9).isEmpty());
    // An invalid QDate has no day count.
    QVERIFY(!DiasDeFecha(QDate()).has_value());
    // Today's day count maps back to today's date.
    QCOMPARE(FechaDeDias(DiasDeHoy()), QDate::currentDate());
}

// Runs the tests under a QCoreApplication, because formatting needs no widgets.
QTEST_GUILESS_MAIN(TestFormato)
#include "test_formato.moc"
