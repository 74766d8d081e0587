// The two N.C.A. pages of form E1: what each shows, stores and refuses.
#include "tests/support/Entorno.h"

#include "app/Module1.h"
#include "complexity/FEC1.h"
#include "complexity/FEC12.h"
#include "forms/waste_nonindustrial/FEC2.h"
#include "platform/db/Currency.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using namespace quorvel;
using db::Currency;

// Registers db::Value as a Qt metatype so the servicios data table can carry a QList<db::Value>
// column through QFETCH.
Q_DECLARE_METATYPE(quorvel::db::Value)

namespace {

// Builds an expected Currency from text with a dot as decimal separator; the fromText result is
// dereferenced unchecked, so every literal passed here must parse.
Currency C(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// Inserts form A's establishment row for IdEst 7 into BaseA; the first page copies Preexistente,
// CodRubro and CodActividad from it into NCA1, and the "no form A" row of chequeos leaves it out
// to reach the establishments file error.
void FormularioA() {
    M().BaseA->exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, Preexistente, CodRubro,"
                                   " CodActividad) VALUES (7, 1, 0, 5020)"));
}

// Types into box i and leaves it.
void Escribe(FEC1& p, int i, const QString& texto) {
    // The lost-focus handler is called by hand because the test never moves keyboard focus; the
    // derived boxes and point labels checked afterwards are only recomputed once it runs.
    p.IntText1(i)->setText(texto);
    p.IntText1_LostFocus(i);
}

// Fills the five editable boxes: 0 administrative, 1 operators, 3 HP, 4 total surface, 5 covered
// surface; boxes 2 and 6 are derived by the page, e.g. 10 + 41 gives 51 staff and 300 / 1000 gives
// the 0,30 ratio.
void Llena(FEC1& p, const char* adm, const char* ope, const char* hp, const char* supT,
           const char* supC) {
    Escribe(p, 0, QLatin1String(adm));
    Escribe(p, 1, QLatin1String(ope));
    Escribe(p, 3, QLatin1String(hp));
    Escribe(p, 4, QLatin1String(supT));
    Escribe(p, 5, QLatin1String(supC));
}

// Collects the ten point labels in index order; as primeraVisita's saved row shows, index 0 and 1
// carry the values stored as NCAER and NCARU, index 2 NCARI and index 9 NCADI.
QStringList Puntos(const FEC1& p) {
    QStringList l;
    for (int i = 0; i < 10; ++i)
        l << p.Label2(i)->text();
    return l;
}

// An NCA1 row as the first page leaves it, with RI and DI.
void FilaNCA1(int ri, int di) {
    // Writes the NCA1 row the second page reads, with ER 6 and RU 1 fixed and RI and DI from the
    // arguments; segundaPagina's 6 + 1 + 2 + 5 + 3,0 takes its first four terms from here.
    M().BaseE->exec(QStringLiteral("INSERT INTO NCA1 (IdEst, NCAER, NCARU, NCARI, NCADI)"
                                   " VALUES (7, ?, ?, ?, ?)"),
                    {Currency::fromUnits(6), Currency::fromUnits(1), Currency::fromUnits(ri),
                     Currency::fromUnits(di)});
}
// Writes form A's services row; in these tests each absent service adds 0,5 to the services
// points, so all absent gives 2,0 and an empty value counts as present.
void Medio(const db::Value& agua, const db::Value& gas, const db::Value& cloacas,
           const db::Value& luz) {
    M().BaseA->exec(QStringLiteral("INSERT INTO AMedio (IdEst, Agua, Gas, Cloacas, Electricidad)"
                                   " VALUES (7, ?, ?, ?, ?)"),
                    {agua, gas, cloacas, luz});
}

} // namespace

// init opens the environment before each slot and cleanup closes it after; every slot expects NCA1
// and DatosRe3 to start empty, as its row counts show.
class TstFEC1 : public QObject {
    Q_OBJECT

    test::Entorno entorno;

private slots:
    void init() { QVERIFY(entorno.abre()); }
    void cleanup() { entorno.cierra(); }

    void primeraVisita() {
        FormularioA();
        FEC1 p;
        QVERIFY(p.Carga());
        // ModoAlta -1 after loading with no NCA1 row marks a new record; the reopened page below
        // reports 0.
        QCOMPARE(M().ModoAlta, -1);
        // Before any input every derived point is 0, while ER 6 and RU 1 are already worked out
        // from form A at load.
        QCOMPARE(Puntos(p), (QStringList{"6", "1", "0", "0", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(p.IntText1(0)->Text(), QStringLiteral("0"));
        QCOMPARE(p.IntText1(4)->Text(), QStringLiteral("0,00"));

        // Worked example: 10 + 41 gives 51 staff, and 300 covered over 1000 total gives the 0,30
        // ratio in box 6.
        Llena(p, "10", "41", "101", "1000", "300");
        // Three ticks give RI 3, saved as ASP, SustQuim and Incendio set with Acustico and
        // Explosion clear; DI 5 is PuntPer 2 + PuntHP 2 + PuntSup 1.
        p.Check1(0)->click();
        p.Check1(2)->click();
        p.Check1(4)->click();
        QCOMPARE(p.IntText1(2)->Text(), QStringLiteral("51"));
        QCOMPARE(p.IntText1(6)->Text(), QStringLiteral("0,30"));
        QCOMPARE(Puntos(p), (QStringList{"6", "1", "3", "2", "2", "1", "2", "2", "1", "5"}));

        // No message is expected here, so c.ok() confirms the save passed its checks without the
        // page showing one.
        ui::CapturaMensajes c;
        p.Command2_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // A successful save with button 0 closes the page and chains to the second page, FEC12.
        QVERIFY(p.cerrada());
        auto siguiente = p.creaSiguiente();
        QVERIFY(qobject_cast<FEC12*>(siguiente.get()));

        db::Recordset rs;
        rs.open(*M().BaseE, QStringLiteral("SELECT * FROM NCA1"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.field("IdEst").toLong(), 7);
        QCOMPARE(rs.field("Preexistente").toLong(), 1);
        QCOMPARE(rs.field("CodRubro").toLong(), 0);
        QCOMPARE(rs.field("CodActividad").toLong(), 5020);
        QCOMPARE(rs.field("NCAER").toCurrency(), C("6"));
        QCOMPARE(rs.field("NCARU").toCurrency(), C("1"));
        QCOMPARE(rs.field("Grupo").toLong(), 1);
        QCOMPARE(rs.field("ASP").toLong(), 1);
        QCOMPARE(rs.field("Acustico").toLong(), 0);
        QCOMPARE(rs.field("SustQuim").toLong(), 1);
        QCOMPARE(rs.field("Explosion").toLong(), 0);
        QCOMPARE(rs.field("Incendio").toLong(), 1);
        QCOMPARE(rs.field("NCARI").toCurrency(), C("3"));
        QCOMPARE(rs.field("Administra").toLong(), 10);
        QCOMPARE(rs.field("Opera").toLong(), 41);
        QCOMPARE(rs.field("Personal").toLong(), 51);
        QCOMPARE(rs.field("PuntPer").toLong(), 2);
        QCOMPARE(rs.field("HP").toDouble(), 101.0);
        QCOMPARE(rs.field("PuntHP").toLong(), 2);
        QCOMPARE(rs.field("SupT").toCurrency(), C("1000"));
        QCOMPARE(rs.field("SupC").toCurrency(), C("300"));
        QCOMPARE(rs.field("Superficie").toCurrency(), C("0.3"));
        QCOMPARE(rs.field("PuntSup").toLong(), 1);
        QCOMPARE(rs.field("NCADI").toCurrency(), C("5"));
        rs.Close();
        // The first save also creates a DatosRe3 row for the establishment, left with a null
        // Titular.
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("DatosRe3"), QStringLiteral("IdEst = 7")),
                 1);
        QVERIFY(M().BaseE->scalar(QStringLiteral("SELECT Titular FROM DatosRe3")).isNull());

        // Opened again: the stored values, nothing recomputed; a second save
        // edits the row and leaves DatosRe3 alone.
        M().BaseE->exec(QStringLiteral("DELETE FROM DatosRe3"));
        // Reloading with the row present gives ModoAlta 0 and shows the stored staff, ratio and
        // ticks.
        FEC1 otra;
        QVERIFY(otra.Carga());
        QCOMPARE(M().ModoAlta, 0);
        QCOMPARE(otra.IntText1(2)->Text(), QStringLiteral("51"));
        QCOMPARE(otra.IntText1(6)->Text(), QStringLiteral("0,30"));
        QVERIFY(otra.Check1(4)->isChecked());
        QCOMPARE(Puntos(otra), (QStringList{"6", "1", "3", "2", "2", "1", "2", "2", "1", "5"}));
        // Covered surface 1200 over total 1000 lifts the surface point from 1 to 3; the second
        // save stores PuntSup 3 in the one existing NCA1 row and creates no DatosRe3 row.
        Escribe(otra, 5, QStringLiteral("1200"));
        QCOMPARE(otra.Label2(5)->text(), QStringLiteral("3"));
        otra.Command2_Click(0);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("NCA1")), 1);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("DatosRe3")), 0);
        QCOMPARE(M().BaseE->scalar(QStringLiteral("SELECT PuntSup FROM NCA1")).toLong(), 3);
    }

    // Each row is a refused save: its inputs, whether form A exists and the one message expected.
    // Checks stop at the first failure, so the first row, with bad operators and surfaces too,
    // reports only the administrative message.
    void chequeos_data() {
        QTest::addColumn<QString>("adm");
        QTest::addColumn<QString>("ope");
        QTest::addColumn<QString>("supT");
        QTest::addColumn<QString>("supC");
        QTest::addColumn<bool>("conA");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("administrative negative, others wrong too")
            << "-1"
            << "-1"
            << "0"
            << "0" << false << "EL CAMPO ADMINISTRATIVOS, NO PUEDE SER NEGATIVO";
        QTest::newRow("operators negative")
            << "1"
            << "-1"
            << "1"
            << "1" << true << "EL CAMPO OPERARIOS, NO PUEDE SER NEGATIVO";
        QTest::newRow("no staff") << "0"
                                  << "0"
                                  << "1"
                                  << "1" << true << "EL CAMPO TOTAL DE PERSONAL, NO PUEDE SER CERO";
        QTest::newRow("total surface 0, covered too")
            << "1"
            << "0"
            << "0"
            << "0" << true << "EL CAMPO SUPERFICIE TOTAL, NO PUEDE SER NEGATIVO o CERO";
        QTest::newRow("covered surface 0")
            << "1"
            << "0"
            << "10"
            << "0" << true << "EL CAMPO SUPERFICIE CUBIERTA, NO PUEDE SER NEGATIVO o CERO";
        // Valid inputs without form A: loading still succeeds, and the missing establishment is
        // reported only when saving.
        QTest::newRow("no form A") << "1"
                                   << "0"
                                   << "10"
                                   << "5" << false << "ERROR ARCHIVO ESTABLECIMIENTOS";
    }
    // HP is always 0 here and causes no message; every refused save leaves the page open and
    // writes neither NCA1 nor DatosRe3.
    void chequeos() {
        QFETCH(QString, adm);
        QFETCH(QString, ope);
        QFETCH(QString, supT);
        QFETCH(QString, supC);
        QFETCH(bool, conA);
        QFETCH(QString, mensaje);
        if (conA)
            FormularioA();
        FEC1 p;
        QVERIFY(p.Carga());
        Llena(p, qPrintable(adm), qPrintable(ope), "0", qPrintable(supT), qPrintable(supC));
        ui::CapturaMensajes c;
        // espera registers the single message allowed; c.ok() then confirms it was shown.
        c.espera(mensaje);
        p.Command2_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(!p.cerrada());
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("NCA1")), 0);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("DatosRe3")), 0);
    }

    // Page E1-3's row already there at the first save: the program ends and
    // nothing of the save is written.
    void datosRe3Existente() {
        FormularioA();
        M().BaseE->exec(QStringLiteral("INSERT INTO DatosRe3 (IdEst, Titular) VALUES (7, 'X')"));
        FEC1 p;
        QVERIFY(p.Carga());
        Llena(p, "1", "1", "1", "10", "5");
        ui::CapturaMensajes c;
        // esperaTerminacion expects the program to end with this message, and c.terminado()
        // confirms it did; the existing DatosRe3 row stays the only one.
        c.esperaTerminacion(QStringLiteral("ERROR CREACIÓN RESIDUOS 3"));
        p.Command2_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(c.terminado());
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("NCA1")), 0);
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("DatosRe3")), 1);
    }

    void salir() {
        FormularioA();
        FEC1 p;
        QVERIFY(p.Carga());
        Llena(p, "1", "1", "1", "10", "5");
        // Button 1 leaves without saving: the page closes with no next page and NCA1 stays empty.
        p.Command2_Click(1);
        QVERIFY(p.cerrada());
        QVERIFY(!p.tieneSiguiente());
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("NCA1")), 0);
    }

    // A negative count keeps the previous total.
    void totalConNegativo() {
        // No form A is needed, because the staff total is recomputed on leaving each box, before
        // any save.
        FEC1 p;
        QVERIFY(p.Carga());
        Escribe(p, 0, QStringLiteral("20"));
        Escribe(p, 1, QStringLiteral("-5"));
        // The -5 is not applied, so the total keeps 20 from the first box, and label 6 scores that
        // 20 as 1.
        QCOMPARE(p.IntText1(2)->Text(), QStringLiteral("20"));
        QCOMPARE(p.Label2(6)->text(), QStringLiteral("1"));
    }

    // ---- FEC12 ----

    void segundaPagina() {
        // RI 2 and DI 5; Agua and Cloacas present, Gas and Electricidad absent give services 1,0.
        FilaNCA1(2, 5);
        Medio(1, 0, 1, 0);
        FEC12 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.Label2(2)->text(), QStringLiteral("1,0"));
        QVERIFY(!p.Check1(1)->isChecked());
        // Ticking zone box 1 gives 2 zone points in labels 0 and 1, and Lo = 2 + 1,0 = 3,0, stored
        // as PuntZona 2, PuntServicio 1 and NCALO 3; NCA = 6 + 1 + 2 + 5 + 3 = 17.
        p.Check1(1)->click();
        QCOMPARE(p.Label2(0)->text(), QStringLiteral("2"));
        QCOMPARE(p.Label2(1)->text(), QStringLiteral("2"));
        QCOMPARE(p.Label2(3)->text(), QStringLiteral("3,0"));
        QCOMPARE(p.Label3()->text(), QStringLiteral("NCA = 6 + 1 + 2 + 5 + 3,0"));
        QCOMPARE(p.Label2(4)->text(), QStringLiteral("17,0"));
        ui::CapturaMensajes c;
        // On this page button 1 saves and moves on, while button 0 goes back to FEC1, as
        // anteriorNoGraba shows.
        p.Command2_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(p.cerrada());
        QVERIFY(qobject_cast<FEC2*>(p.creaSiguiente().get())); // on to form E1's residues
        db::Recordset rs;
        rs.open(*M().BaseE, QStringLiteral("SELECT * FROM NCA1"));
        QCOMPARE(rs.field("Zona").toLong(), 1);
        QCOMPARE(rs.field("PuntZona").toLong(), 2);
        QCOMPARE(rs.field("PuntServicio").toCurrency(), C("1"));
        QCOMPARE(rs.field("NCALO").toCurrency(), C("3"));
        QCOMPARE(rs.field("NCA").toCurrency(), C("17"));
        QCOMPARE(rs.field("NCADI").toCurrency(), C("5"));
        rs.Close();

        // Reopened: the stored zone, the services of form A as they are now.
        M().BaseA->exec(QStringLiteral("UPDATE AMedio SET Gas = 1, Electricidad = 1"));
        FEC12 otra;
        QVERIFY(otra.Carga());
        QVERIFY(otra.Check1(1)->isChecked());
        QCOMPARE(otra.Label2(0)->text(), QStringLiteral("2"));
        QCOMPARE(otra.Label2(2)->text(), QStringLiteral("0,0"));
        QCOMPARE(otra.Label2(4)->text(), QStringLiteral("16,0"));
    }

    // An empty db::Value counts as present, so the third row has one absent service (Gas 0) and
    // scores 0,5.
    void servicios_data() {
        QTest::addColumn<QList<db::Value>>("medio");
        QTest::addColumn<QString>("puntos");
        QTest::newRow("all present") << QList<db::Value>{1, 1, 1, 1} << "0,0";
        QTest::newRow("all absent") << QList<db::Value>{0, 0, 0, 0} << "2,0";
        QTest::newRow("empty counts as present")
            << QList<db::Value>{db::Value(), 0, db::Value(), 1} << "0,5";
    }
    void servicios() {
        QFETCH(QList<db::Value>, medio);
        QFETCH(QString, puntos);
        // RI and DI are 0 here; only the services label is checked.
        FilaNCA1(0, 0);
        Medio(medio[0], medio[1], medio[2], medio[3]);
        FEC12 p;
        QVERIFY(p.Carga());
        QCOMPARE(p.Label2(2)->text(), puntos);
    }

    // Zone boxes act as one choice, so ticking box 4 clears box 0, and box 4's zone scores 1. Box
    // 5's zone scores 0, so with all services present Lo is 0.
    void zonas() {
        FilaNCA1(1, 1);
        Medio(1, 1, 1, 1);
        FEC12 p;
        QVERIFY(p.Carga());
        p.Check1(0)->click();
        p.Check1(4)->click();
        QVERIFY(!p.Check1(0)->isChecked());
        QCOMPARE(p.Label2(0)->text(), QStringLiteral("1"));
        QCOMPARE(p.Label2(1)->text(), QStringLiteral("1"));
        p.Check1(5)->click();
        QCOMPARE(p.Label2(4)->text(), QStringLiteral("9,0")); // 7 + RI + DI, Lo 0
        p.Check1(5)->click();                                 // unticked: no zone
        // Unticking the only zone box leaves no zone: zone points and Lo drop to 0, and the save
        // is refused with Zona still null.
        QCOMPARE(p.Label2(0)->text(), QStringLiteral("0"));
        QCOMPARE(p.Label2(3)->text(), QStringLiteral("0,0"));
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("DEBE MARCAR UNA ZONA"));
        p.Command2_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(!p.cerrada());
        QVERIFY(M().BaseE->scalar(QStringLiteral("SELECT Zona FROM NCA1")).isNull());
    }

    // Button 0 goes back to FEC1 without saving, so the ticked zone is dropped and Zona stays
    // null.
    void anteriorNoGraba() {
        FilaNCA1(1, 1);
        Medio(1, 1, 1, 1);
        FEC12 p;
        QVERIFY(p.Carga());
        p.Check1(2)->click();
        p.Command2_Click(0);
        QVERIFY(p.cerrada());
        QVERIFY(qobject_cast<FEC1*>(p.creaSiguiente().get()));
        QVERIFY(M().BaseE->scalar(QStringLiteral("SELECT Zona FROM NCA1")).isNull());
    }

    // With no NCA1 row, loading reports the general data error yet returns true with empty labels;
    // a save repeats the same error and writes nothing.
    void sinFila() {
        Medio(1, 1, 1, 1);
        FEC12 p;
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("ERROR ARCHIVO DATOS GENERALES."));
        QVERIFY(p.Carga()); // the page stays open, empty
        QVERIFY(p.Label2(0)->text().isEmpty());
        p.Check1(3)->click();
        c.espera(QStringLiteral("ERROR ARCHIVO DATOS GENERALES."));
        p.Command2_Click(1);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(test::Cuenta(*M().BaseE, QStringLiteral("NCA1")), 0);
    }

    void sinMedio() {
        // NCA1 exists but form A has no services row: loading ends the program with the media file
        // error and Carga returns false.
        FilaNCA1(1, 1);
        FEC12 p;
        ui::CapturaMensajes c;
        c.esperaTerminacion(QStringLiteral("ERROR ARCHIVO MEDIOS"));
        QVERIFY(!p.Carga());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
};

QTEST_MAIN(TstFEC1)
#include "tst_fec1.moc"
