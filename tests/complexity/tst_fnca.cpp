// The industrial N.C.A. screen: its two messages, the terms shown, the NCA row,
// the sheet requests and the printed sheet read back with pdftotext.
#include "tests/support/Entorno.h"
#include "tests/support/InformePrueba.h"

#include "app/Module1.h"
#include "complexity/FNCA.h"
#include "output/FExhibeReporte.h"
#include "platform/db/Currency.h"
#include "platform/report/Informe.h"
#include "platform/ui/Mensajes.h"

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace quorvel;
using db::Currency;

namespace {

// Builds an expected Currency from dot-decimal text; the fromText result is dereferenced
// unchecked, so each literal must parse.
Currency C(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// Forms A and B of the worked example for establishment 7 (activity of group 2).
void Ejemplo(const char* hp = "30") {
    // The default rows give ER 3, RU 5, RI 4, DI 4 and Lo 2, so NCA 18 and category 2; zone 3
    // scores 1 and the absent Gas and Cloacas add 0,5 each.
    Module1& m = M();
    m.BaseA->exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst, Preexistente, CodRubro,"
                                 " CodActividad) VALUES (7, 1, 15, 1512)"));
    m.BaseA->exec(QStringLiteral("INSERT INTO AMedio (IdEst, Agua, Gas, Cloacas, Electricidad)"
                                 " VALUES (7, 1, 0, 0, 1)"));
    // SupAfectada 500 over SupTotal 1000 gives the 0,500 surface stored as 0.5; HP comes from the
    // argument so potenciaConDecimales can pass 100.5.
    m.BaseB->exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal, SupAfectada, HP, Zona)"
                                 " VALUES (7, ?, ?, ?, 3)"),
                  {C("1000"), C("500"), C(hp)});
    m.BaseB->exec(QStringLiteral("INSERT INTO BPersonal (IdEst, PersTotal) VALUES (7, ?)"),
                  {C("60")});
    m.BaseB->exec(QStringLiteral("INSERT INTO BRiesgoAmb (IdEst, NivelMax) VALUES (7, ?)"),
                  {C("85")});
    m.BaseB->exec(QStringLiteral("INSERT INTO BAparatos (IdEst, Renglon, Fuego, Cantidad,"
                                 " Capacidad) VALUES (7, 1, 0, ?, 0)"),
                  {C("5")});
    m.BaseB->exec(QStringLiteral("INSERT INTO BAparatosGral (IdEst, SustQuim, Explosion, Incendio,"
                                 " TipoGaseoso) VALUES (7, 1, 0, 1, 0)"));
    // 300.1234 kg of non-special solids is stored as 300.123 and printed as 300,123 kg.
    m.BaseB->exec(QStringLiteral("INSERT INTO BRNEsp (IdEst, Tipo, Renglon, Cantidad, Especial)"
                                 " VALUES (7, 'O', 1, ?, 0)"),
                  {C("300.1234")});
    m.BaseB->exec(QStringLiteral("INSERT INTO BLiquidos (IdEst, Metales) VALUES (7, 0)"));
}

// Reads the six term labels ER, RU, RI, DI, Lo and the NCA total, which match the stored NCAER to
// NCA values.
QStringList Terminos(const FNCA& p) {
    QStringList t;
    for (int i = 0; i < 6; ++i)
        t << p.Label3(i)->text();
    return t;
}

// Joins the extracted text pieces with single spaces so each expected phrase can be searched in
// one string.
QString TextoPdf(const QString& pdf) {
    return test::TextoPdf(pdf).join(u' ');
}

} // namespace

class TstFNCA : public QObject {
    Q_OBJECT

    test::Entorno entorno;
    // Every report request made between init and cleanup is appended here; cleanup removes the
    // observer.
    QList<SolicitudReporte> pedidos;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        pedidos.clear();
        ObservaReportes([this](const SolicitudReporte& s) { pedidos << s; });
    }
    void cleanup() {
        ObservaReportes({});
        entorno.cierra();
    }

    void faltaUnFormulario_data() {
        QTest::addColumn<bool>("conA");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no form A") << false << "NO ENCUENTRA EL FORMULARIO GENERAL";
        QTest::newRow("no form B") << true << "NO ENCUENTRA EL FORMULARIO BASE DE CATEGORIZACION";
    }
    // Form A missing, or present without form B: the calculation stops on its message, the button
    // keeps "Calcular", the total and output options stay hidden and no NCA row is written.
    void faltaUnFormulario() {
        QFETCH(bool, conA);
        QFETCH(QString, mensaje);
        if (conA)
            M().BaseA->exec(QStringLiteral("INSERT INTO AEstablecimiento (IdEst) VALUES (7)"));
        FNCA p;
        ui::CapturaMensajes c;
        c.espera(mensaje);
        p.Command1_Click(0);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(p.Command1(0)->text(), QStringLiteral("Calcular"));
        QVERIFY(p.Label3(5)->isHidden());
        QVERIFY(p.Option1(0)->isHidden());
        QVERIFY(p.Lbl(8)->text().isEmpty());
        QCOMPARE(test::Cuenta(*M().BaseB, QStringLiteral("NCA")), 0);
    }

    // The first click calculates, shows the terms, stores the NCA row and turns the button into
    // "Imprimir". DI 4 is personal 2 + HP 1 + surface 1; HP's 1 point follows from
    // potenciaConDecimales dropping DI to 3 when HP scores 0.
    void calculaYGraba() {
        Ejemplo();
        {
            FNCA p;
            ui::CapturaMensajes c;
            p.Command1_Click(0);
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(Terminos(p), (QStringList{"3", "5", "4", "4", "2", "18"}));
            QCOMPARE(p.Command1(0)->text(), QStringLiteral("Imprimir"));
            QVERIFY(!p.Option1(1)->isHidden());
            QCOMPARE(p.Lbl(3)->text(), QStringLiteral("LACTEOS DEL SUR SA"));
            QCOMPARE(p.Lbl(4)->text(), QStringLiteral("PLANTA NORTE"));
            QCOMPARE(p.Lbl(8)->text(), QStringLiteral("60"));
            QCOMPARE(p.Lbl(10)->text(), QStringLiteral("0,500"));
            QCOMPARE(p.List1()->item(0)->text(), QStringLiteral("Rubro: Grupo 2 --> 5"));
            QCOMPARE(p.List1()->item(1)->text(), QStringLiteral("Industrial Exclusiva --> 1"));
            QCOMPARE(p.List1()->item(2)->text(), QStringLiteral("Servicios: --> 1,0"));
            QCOMPARE(p.List1()->item(3)->text(), QStringLiteral("Personal: 60 -->2"));
            QCOMPARE(p.List1()->item(6)->text(),
                     QStringLiteral("(Acústico: 1) ** (ASP: 1) ** (Sust.Quím: 1) ** "
                                    "(Explosión: 0) ** (Incendio: 1)"));
            QCOMPARE(p.List1()->item(12)->text(), QStringLiteral("NCA = 18"));
        }
        db::Recordset rs;
        rs.open(*M().BaseB, QStringLiteral("SELECT * FROM NCA"));
        QCOMPARE(rs.RecordCount(), 1);
        QCOMPARE(rs.field("IdEst").toLong(), 7);
        QCOMPARE(rs.field("Preexistente").toLong(), 1);
        QCOMPARE(rs.field("CodRubro").toLong(), 15);
        QCOMPARE(rs.field("CodActividad").toLong(), 1512);
        QCOMPARE(rs.field("Grupo").toLong(), 2);
        QCOMPARE(rs.field("Superficie").toCurrency(), C("0.5"));
        QCOMPARE(rs.field("Zona").toLong(), 3);
        QCOMPARE(rs.field("HP").toLong(), 30);
        QCOMPARE(rs.field("Personal").toLong(), 60);
        QCOMPARE(rs.field("Gas").toLong(), 0);
        QCOMPARE(rs.field("Agua").toLong(), 1);
        QCOMPARE(rs.field("Acustico").toLong(), 1);
        QCOMPARE(rs.field("ASP").toLong(), 1);
        QCOMPARE(rs.field("TipoSolido").toLong(), 1);
        QCOMPARE(rs.field("SolidoNE").toCurrency(), C("300.123")); // three decimals
        QCOMPARE(rs.field("TipoLiquido").toLong(), 1);
        QCOMPARE(rs.field("NCAER").toLong(), 3);
        QCOMPARE(rs.field("NCARU").toLong(), 5);
        QCOMPARE(rs.field("NCARI").toLong(), 4);
        QCOMPARE(rs.field("NCADI").toLong(), 4);
        QCOMPARE(rs.field("NCALO").toCurrency(), C("2"));
        QCOMPARE(rs.field("NCA").toDouble(), 18.0);
        QCOMPARE(rs.field("Categoria").toLong(), 2);
        rs.Close();

        // A second opening edits the same row.
        M().BaseB->exec(QStringLiteral("UPDATE BAparatosGral SET TipoGaseoso = 2 WHERE IdEst = 7"));
        // TipoGaseoso 2 raises ER from 3 to 6, so NCA goes from 18 to 21, in the same single row.
        FNCA otra;
        otra.Command1_Click(0);
        QCOMPARE(otra.Label3(0)->text(), QStringLiteral("6"));
        QCOMPARE(test::Cuenta(*M().BaseB, QStringLiteral("NCA")), 1);
        QCOMPARE(M().BaseB->scalar(QStringLiteral("SELECT TipoGaseoso FROM NCA")).toLong(), 2);
        QCOMPARE(M().BaseB->scalar(QStringLiteral("SELECT NCA FROM NCA")).toDouble(), 21.0);
    }

    // 100,5 HP shows and stores as 101 but scores as 100,5: 0 points.
    void potenciaConDecimales() {
        Ejemplo("100.5");
        FNCA p;
        p.Command1_Click(0);
        QCOMPARE(p.Lbl(9)->text(), QStringLiteral("101"));
        QCOMPARE(p.List1()->item(4)->text(), QStringLiteral("Potencia Instalada: 101 --> 0"));
        QCOMPARE(p.Label3(3)->text(), QStringLiteral("3"));
        QCOMPARE(M().BaseB->scalar(QStringLiteral("SELECT HP FROM NCA")).toLong(), 101);
    }

    void localizacionConMedio() {
        Ejemplo();
        // Agua 0 adds a third absent service, so Lo rises from 2 to 2,5 and NCA to 18,5.
        M().BaseA->exec(QStringLiteral("UPDATE AMedio SET Agua = 0 WHERE IdEst = 7"));
        FNCA p;
        p.Command1_Click(0);
        QCOMPARE(p.Label3(4)->text(), QStringLiteral("2,5"));
        QCOMPARE(p.Label3(5)->text(), QStringLiteral("18,5"));
        QCOMPARE(M().BaseB->scalar(QStringLiteral("SELECT NCALO FROM NCA")).toCurrency(), C("2.5"));
    }

    void imprime_data() {
        QTest::addColumn<bool>("impresora");
        QTest::addColumn<qint32>("destino");
        QTest::newRow("Pantalla") << false << 0;
        QTest::newRow("Impresora") << true << 1;
    }
    void imprime() {
        QFETCH(bool, impresora);
        QFETCH(qint32, destino);
        Ejemplo();
        // The stored destination is set to the opposite value, so only the option chosen on the
        // page can produce the expected destination.
        M().DestinoImpresion = 1 - destino; // whatever was set before does not count
        FNCA p;
        p.Command1_Click(0);
        // The first click calculates and saves; the next two each print, giving two identical
        // requests and no second NCA row.
        p.Option1(impresora ? 1 : 0)->setChecked(true);
        p.Command1_Click(0);
        p.Command1_Click(0);
        // Each request names the PlanillaNCA report, the AEstablecimiento table and destination 0
        // for screen or 1 for printer.
        const SolicitudReporte s{QStringLiteral("PlanillaNCA"), QStringLiteral("AEstablecimiento"),
                                 destino};
        QCOMPARE(pedidos, (QList<SolicitudReporte>{s, s}));
        QCOMPARE(test::Cuenta(*M().BaseB, QStringLiteral("NCA")), 1);
    }

    // Leaving before any calculation closes the page with no next page.
    void saleSinCalcular() {
        FNCA p;
        p.Command1_Click(1);
        QVERIFY(p.cerrada());
        QVERIFY(!p.tieneSiguiente());
    }

    // The sheet, rendered as the viewer renders it.
    void planilla() {
        Ejemplo();
        FNCA p;
        p.Command1_Click(0);
        p.Command1_Click(0);
        QCOMPARE(pedidos.size(), 1);
        // The observer is cleared before the viewer runs, and the viewer gets the test databases'
        // key before Form_Load.
        ObservaReportes({});
        M().ClaveBases = entorno.bases->clave();
        FExhibeReporte visor;
        QVERIFY(visor.Form_Load());
        const QString pdf = entorno.bases->ruta(QStringLiteral("PlanillaNCA.pdf"));
        QVERIFY(visor.Report()->escribePdf(pdf) > 0);
        const QString texto = TextoPdf(pdf);
        // Every phrase must appear in the rendered sheet; the solids figure, zone name, Gas NO,
        // the NCA total 18,0 and category 2 all follow from the example rows.
        for (const char* s :
             {"CALCULO N.C.A.", "LACTEOS DEL SUR SA", "PLANTA NORTE", "Preexistente",
              "Efluentes y Residuos (ER)", "Sólidos: tipo 1, no especiales 300,123 kg",
              "Líquidos: tipo 1", "Rubro (Ru) Grupo 2 5", "Riesgo (Ri)", "Dimensión (Di)",
              "Personal: 60", "Potencia Instalada: 30 HP", "Superficie: 0,500",
              "Zona: Industrial Exclusiva", "Gas NO", "NCA = ER + Ru + Ri + Di + Lo = 18,0",
              "Categoría: 2"})
            QVERIFY2(texto.contains(QString::fromUtf8(s)),
                     qPrintable(QString::fromUtf8(s) + QStringLiteral(" in ") + texto));
    }
};

QTEST_MAIN(TstFNCA)
#include "tst_fnca.moc"
