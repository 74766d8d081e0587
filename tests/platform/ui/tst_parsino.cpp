// The yes/no pair's two rules, run by a click and by code alike, never more
// than once per real change, and the exclusive group of any size.

#include "platform/ui/ParSiNo.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using quorvel::ui::GrupoExclusivo;
using quorvel::ui::ParSiNo;

Q_DECLARE_METATYPE(ParSiNo::Regla)
Q_DECLARE_METATYPE(ParSiNo::Estado)

namespace {

void Pone(ParSiNo& par, ParSiNo::Estado e) {
    par.si()->blockSignals(true);
    par.no()->blockSignals(true);
    par.si()->setChecked(e == ParSiNo::Estado::Si);
    par.no()->setChecked(e == ParSiNo::Estado::No);
    par.si()->blockSignals(false);
    par.no()->blockSignals(false);
}

} // namespace

class TstParSiNo : public QObject {
    Q_OBJECT
private slots:
    void cambio_data();
    void cambio();
    void manejadorDeLaPantalla();
    void cargaYLimpieza();
    void grupo();
};

// Every state, every box, both values, by a click where a click can do it and
// by code: the state the rule leaves and how many changes the screen hears of.
void TstParSiNo::cambio_data() {
    QTest::addColumn<ParSiNo::Regla>("regla");
    QTest::addColumn<ParSiNo::Estado>("antes");
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("valor");
    QTest::addColumn<ParSiNo::Estado>("despues");
    QTest::addColumn<int>("clicks");
    using R = ParSiNo::Regla;
    using E = ParSiNo::Estado;
    // Exclusive rule.
    QTest::newRow("excl no: si ticked") << R::Exclusiva << E::No << 0 << true << E::Si << 2;
    QTest::newRow("excl no: no unticked")
        << R::Exclusiva << E::No << 1 << false << E::SinRespuesta << 1;
    QTest::newRow("excl si: si unticked")
        << R::Exclusiva << E::Si << 0 << false << E::SinRespuesta << 1;
    QTest::newRow("excl si: no ticked") << R::Exclusiva << E::Si << 1 << true << E::No << 2;
    QTest::newRow("excl none: si ticked")
        << R::Exclusiva << E::SinRespuesta << 0 << true << E::Si << 1;
    QTest::newRow("excl none: no ticked")
        << R::Exclusiva << E::SinRespuesta << 1 << true << E::No << 1;
    // Toggle rule.
    QTest::newRow("toggle no: si ticked") << R::Alterna << E::No << 0 << true << E::Si << 2;
    QTest::newRow("toggle no: no unticked") << R::Alterna << E::No << 1 << false << E::Si << 2;
    QTest::newRow("toggle si: si unticked") << R::Alterna << E::Si << 0 << false << E::No << 2;
    QTest::newRow("toggle si: no ticked") << R::Alterna << E::Si << 1 << true << E::No << 2;
    // Assigning what a box already holds runs nothing.
    QTest::newRow("excl si: si ticked again") << R::Exclusiva << E::Si << 0 << true << E::Si << 0;
    QTest::newRow("toggle no: no ticked again") << R::Alterna << E::No << 1 << true << E::No << 0;
    QTest::newRow("toggle si: no unticked again")
        << R::Alterna << E::Si << 1 << false << E::Si << 0;
}

void TstParSiNo::cambio() {
    QFETCH(ParSiNo::Regla, regla);
    QFETCH(ParSiNo::Estado, antes);
    QFETCH(int, indice);
    QFETCH(bool, valor);
    QFETCH(ParSiNo::Estado, despues);
    QFETCH(int, clicks);
    for (const bool porCodigo : {false, true}) {
        QWidget w;
        ParSiNo par(&w, QStringLiteral("Check1"), regla);
        Pone(par, antes);
        const bool tiene = par.casilla(indice)->isChecked();
        if (!porCodigo && tiene == valor)
            continue; // a click always changes the box
        QSignalSpy oidos(&par, &ParSiNo::Click);
        if (porCodigo)
            par.setMarcada(indice, valor);
        else
            par.casilla(indice)->click();
        QCOMPARE(par.estado(), despues);
        QCOMPARE(oidos.count(), clicks);
        QVERIFY(!(par.si()->isChecked() && par.no()->isChecked()));
        // The box assigned directly, as a screen's code would, does the same.
        if (porCodigo) {
            QWidget w2;
            ParSiNo otro(&w2, QStringLiteral("Check2"), regla);
            Pone(otro, antes);
            otro.casilla(indice)->setChecked(valor);
            QCOMPARE(otro.estado(), despues);
        }
    }
}

// A screen's own handler that sets a box of the pair runs the rule on that
// change too, and the chain ends.
void TstParSiNo::manejadorDeLaPantalla() {
    for (auto regla : {ParSiNo::Regla::Exclusiva, ParSiNo::Regla::Alterna}) {
        QWidget w;
        ParSiNo par(&w, QStringLiteral("Check1"), regla);
        par.limpia();
        int vueltas = 0;
        // "Si" is not allowed here: the screen answers "No" instead.
        connect(&par, &ParSiNo::Click, &par, [&](int i) {
            ++vueltas;
            if (i == 0 && par.si()->isChecked())
                par.no()->setChecked(true);
        });
        par.si()->click();
        QCOMPARE(par.estado(), ParSiNo::Estado::No);
        QVERIFY(vueltas < 10);
    }
}

// Loading, clearing and unticking leave the same state whatever the rule and
// whatever the boxes held.
void TstParSiNo::cargaYLimpieza() {
    using E = ParSiNo::Estado;
    for (auto regla : {ParSiNo::Regla::Exclusiva, ParSiNo::Regla::Alterna}) {
        for (E antes : {E::Si, E::No, E::SinRespuesta}) {
            QWidget w;
            ParSiNo par(&w, QStringLiteral("Check1"), regla);
            for (int valor : {1, 0, -1, 2, 1}) {
                Pone(par, antes);
                par.cargaValor(valor);
                QCOMPARE(par.estado(), valor == 1 ? E::Si : E::No);
                QCOMPARE(par.valor(), valor == 1 ? 1 : 0);
            }
            Pone(par, antes);
            par.limpia();
            QCOMPARE(par.estado(), E::No);
            // Unticking both runs no rule: the pair is left unanswered.
            Pone(par, antes);
            QSignalSpy clicks(&par, &ParSiNo::Click);
            par.desmarca();
            QCOMPARE(par.estado(), E::SinRespuesta);
            QCOMPARE(clicks.count(), 0);
        }
    }
}

void TstParSiNo::grupo() {
    QWidget w;
    QList<QCheckBox*> cajas;
    for (int i = 0; i < 3; ++i)
        cajas.append(new QCheckBox(QStringLiteral("Tipo %1").arg(i), &w));
    GrupoExclusivo(cajas);
    auto marcadas = [&] {
        QString s;
        for (QCheckBox* c : cajas)
            s += c->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    cajas[0]->click();
    QCOMPARE(marcadas(), QStringLiteral("100"));
    cajas[2]->click();
    QCOMPARE(marcadas(), QStringLiteral("001"));
    cajas[2]->click(); // unticking leaves none
    QCOMPARE(marcadas(), QStringLiteral("000"));
    cajas[1]->setChecked(true); // by code alike
    QCOMPARE(marcadas(), QStringLiteral("010"));
    cajas[0]->setChecked(true);
    QCOMPARE(marcadas(), QStringLiteral("100"));
}

QTEST_MAIN(TstParSiNo)
#include "tst_parsino.moc"
