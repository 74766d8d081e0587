#include "renewal/FRenChe.h"
#include "renewal/FRenChe4.h"
#include "renewal/FRenChe5.h"
#include "renewal/FRenCheFinal.h"

#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/support/Entorno.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;

namespace {
constexpr int kPeriodo = 2005;
constexpr int kEst = test::Entorno::IdEst;
} // namespace

class TstPantallasRenovacion : public QObject {
    Q_OBJECT
    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    // Enter and the button on the period screen, year by year.
    void periodo_data() {
        QTest::addColumn<QString>("anio");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("periodoEnter");
        QTest::addColumn<bool>("pasa");
        QTest::newRow("1996") << "1996" << QString() << 0 << false;
        QTest::newRow("1997") << "1997" << QString() << 1997 << true;
        QTest::newRow("2049") << "2049" << QString() << 2049 << true;
        QTest::newRow("2050") << "2050" << QString() << 2050 << false;
        QTest::newRow("2051") << "2051" << QStringLiteral("EL AÑO ES ERRONEO") << 0 << false;
    }
    void periodo() {
        QFETCH(QString, anio);
        QFETCH(QString, mensaje);
        QFETCH(int, periodoEnter);
        QFETCH(bool, pasa);
        M().PeriodoActual = 0;
        FRenChe p;
        ui::CapturaMensajes c;
        if (!mensaje.isEmpty())
            c.espera(mensaje);
        p.IntText1_0->setText(anio);
        p.IntText1_0_Enter();
        QCOMPARE(M().PeriodoActual, periodoEnter);
        p.Command1_Click(0);
        QCOMPARE(p.cerrada(), pasa);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }

    void periodoFocoPoneDosMil() {
        FRenChe p;
        p.IntText1_0->setText(QStringLiteral("1998"));
        p.IntText1_0_GotFocus();
        p.Command1_Click(0);
        QVERIFY(p.cerrada());
        QCOMPARE(M().PeriodoActual, 2000);
    }

    // The request note: first visit, computation and save, then the
    // declaration of changes survives a later pass.
    void notaDeSolicitud() {
        M().PeriodoActual = kPeriodo;
        M().NoIndustrial = 0;
        M().BaseE->exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica,"
                                       " TotConstAlta) VALUES (?, ?, 1, 'X', ?)"),
                        {kEst, kPeriodo, *db::Currency::fromText(QStringLiteral("600"))});
        FRenChe4 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.IntText1[4]->Text(), QStringLiteral("5,00"));
        QVERIFY(!p.Command1[1]->isVisibleTo(&p));

        ui::CapturaMensajes c;
        p.IntText1[1]->setText(QStringLiteral("-1"));
        p.Command1_Click(2);
        QCOMPARE(p.Label2[0]->text(), QStringLiteral("ERROR"));
        QVERIFY(!p.Command1[1]->isVisibleTo(&p));

        p.IntText1[1]->setText(QStringLiteral("20"));
        p.IntText1[2]->setText(QStringLiteral("60"));
        p.IntText1[3]->setText(QStringLiteral("800"));
        p.IntText1[5]->setText(QStringLiteral("0"));
        c.espera(QStringLiteral("DEBE INGRESAR UN VALOR DE NCA"));
        p.Command1_Click(2);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(p.Label2[3]->text(), QStringLiteral("6"));

        p.IntText1[5]->setText(QStringLiteral("12,5"));
        p.Command1_Click(2);
        QVERIFY(p.CalculoValido);
        QCOMPARE(p.IntText1[6]->Text(), QStringLiteral("3,0"));
        QCOMPARE(p.IntText1[7]->Text(), QStringLiteral("770,22"));
        QVERIFY(p.Command1[1]->isVisibleTo(&p));

        p.IntText1[9]->setText(QStringLiteral("912,34"));
        p.CalculaTasaAPagar();
        QCOMPARE(p.IntText1[10]->Text(), QStringLiteral("0,91"));
        QCOMPARE(p.IntText1[11]->Text(), QStringLiteral("0,91"));

        c.espera(QStringLiteral("DEBE INGRESAR EL CARGO DEL TITULAR"));
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        p.Text1[0]->setText(QStringLiteral("GERENTE"));
        p.Text1[1]->setText(QStringLiteral("PEREZ"));
        p.IntText1[0]->setText(QStringLiteral("20111222"));
        p.IntText1[12]->setText(QStringLiteral("345"));
        p.Text1[2]->setText(QStringLiteral("GOMEZ"));
        p.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QCOMPARE(M().BaseE
                     ->scalar(QStringLiteral("SELECT Pesos FROM Calculo WHERE IdEst = ?"
                                             " AND Periodo = ?"),
                              {kEst, kPeriodo})
                     .toCurrency(),
                 *db::Currency::fromText(QStringLiteral("770.22")));

        // The declaration of changes, then a second pass through the note.
        FRenChe5 d;
        QVERIFY(d.Carga());
        QVERIFY(d.Check1[0]->isChecked());
        d.Check1[1]->setChecked(true);
        d.Check1_Click(1);
        QVERIFY(!d.Check1[0]->isChecked());
        d.Text1[0]->setText(QStringLiteral(" EXP-12 "));
        d.Text1[1]->setText(QStringLiteral("CHE-3"));
        d.Command1_Click(1);
        QVERIFY(d.cerrada());

        FRenChe4 otra;
        QVERIFY(otra.Carga());
        otra.Command1_Click(2);
        otra.Command1_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("Calculo")), 1);
        QCOMPARE(M().BaseE
                     ->scalar(QStringLiteral("SELECT Expediente || '/' || NroCHE || '/' ||"
                                             " CambiosMivra FROM Calculo"))
                     .toText(),
                 QStringLiteral("EXP-12/CHE-3/1"));
    }

    void reportesYTablas() {
        QCOMPARE(ReportesRenovacion(true),
                 (QStringList{"RenChe1NoInd", "RenChe2NoInd", "RenChe3"}));
        QCOMPARE(ReportesRenovacion(false), (QStringList{"RenChe1Ind", "RenChe2Ind", "RenChe3"}));
        const QStringList e1 = TablasRenovacion(true);
        QCOMPARE(e1.size(), 11);
        QCOMPARE(e1.first(), QStringLiteral("NCA1"));
        QCOMPARE(e1.mid(6),
                 (QStringList{"Establecimiento", "Calculo", "Registro", "ResuConst", "Resumen"}));
        QCOMPARE(TablasRenovacion(false).first(), QStringLiteral("Datos"));
    }
};

QTEST_MAIN(TstPantallasRenovacion)
#include "tst_pantallas_renovacion.moc"
