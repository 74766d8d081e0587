/*
 * Checks two check-digit routines with Qt data-driven tests: each *_data slot fills rows of input
 * and expected result, and its paired slot fetches each row in turn and compares the routine's
 * answer with it.
 */
#include "app/Digitos.h"

#include <QTest>

using namespace quorvel;

class TstDigitos : public QObject {
    Q_OBJECT
private slots:
    void digitoCuit_data();
    void digitoCuit();
    void validaNroIndustria_data();
    void validaNroIndustria();
};

void TstDigitos::digitoCuit_data() {
    QTest::addColumn<qint64>("cuit");
    QTest::addColumn<int>("digito");
    QTest::newRow("20-12345678/6") << qint64(20123456786) << 6;
    QTest::newRow("resto 10 da 0") << qint64(20000000010) << 0;
    QTest::newRow("resto 11 da 0") << qint64(23000000000) << 0;
    // The check digit itself does not take part in the sum.
    QTest::newRow("ultimo digito ignorado") << qint64(20123456789) << 6;
    QTest::newRow("30-50001091/2") << qint64(30500010912) << 2;
}

void TstDigitos::digitoCuit() {
    QFETCH(qint64, cuit);
    QFETCH(int, digito);
    QCOMPARE(DigitoCuit(cuit), digito);
}

void TstDigitos::validaNroIndustria_data() {
    QTest::addColumn<qint64>("numero");
    QTest::addColumn<qint64>("resultado");
    // ValidaNroIndustria is expected to return its input when the check passes and -1 when it
    // fails, as the result column shows.
    QTest::newRow("correcto") << qint64(12345672) << qint64(12345672);
    QTest::newRow("digito errado") << qint64(12345679) << qint64(-1);
    // Numbers shorter than eight digits are still checked: 24 is expected to pass and 25 to fail.
    QTest::newRow("corto, relleno a izquierda") << qint64(24) << qint64(24);
    QTest::newRow("corto, errado") << qint64(25) << qint64(-1);
    QTest::newRow("cero pasa") << qint64(0) << qint64(0);
    // A nine-digit number is expected back whole, while the next row, differing in the eighth
    // digit, fails.
    QTest::newRow("nueve cifras: solo las ocho primeras") << qint64(123456729) << qint64(123456729);
    QTest::newRow("nueve cifras, errado") << qint64(123456799) << qint64(-1);
    QTest::newRow("negativo") << qint64(-12345672) << qint64(-1);
}

void TstDigitos::validaNroIndustria() {
    QFETCH(qint64, numero);
    QFETCH(qint64, resultado);
    QCOMPARE(ValidaNroIndustria(numero), resultado);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object, since these checks
// only compute values.
QTEST_APPLESS_MAIN(TstDigitos)
#include "tst_digitos.moc"
