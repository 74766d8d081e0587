// Report F1, as the print screen requests it for the current establishment:
// every declared vessel under the captions of the declaration's screen, the
// amounts and dates the Spanish way, and nothing of another establishment.
// The PDF is read back with pdftotext.

#include "tests/forms/pressure/Usuario.h"
#include "tests/support/Entorno.h"

#include "tests/support/InformePrueba.h"

using namespace quorvel;
using quorvel::db::Value;

namespace {

constexpr int kEst = test::Entorno::IdEst;

} // namespace

class TstInformeF1 : public QObject {
    Q_OBJECT
    test::Entorno entorno;

    // F1 of the establishment, as the viewer opens it, written to PDF and read back.
    QStringList Paginas(int idEst) {
        auto inf = test::AbreInforme(entorno.bases->ruta(QStringLiteral("F1.rpt")),
                                     entorno.bases->clave(), idEst);
        const QString pdf = entorno.bases->ruta(QStringLiteral("F1.pdf"));
        inf->escribePdf(pdf);
        return test::TextoPdf(pdf, true);
    }

private slots:
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    void cleanup() { entorno.cierra(); }

    void declaracion();
    void sinAparatos();
    void muchosAparatos();
};

void TstInformeF1::declaracion() {
    const QString f = QStringLiteral("FDeclaracion");
    test::InsertaAparato(f, kEst, 7,
                         {{"Denominacion", "Caldera \"Norte\" & <Cía>"},
                          {"Identificacion", "CN-1"},
                          {"Volumen", db::Currency::fromRaw(12345678900)},
                          {"Calef", db::Currency::fromRaw(25000)},
                          {"Presion", db::Currency::fromRaw(85000)},
                          {"Registro", 12345},
                          {"Vencimiento", Value::fecha(QDate(2027, 3, 31))},
                          {"Expediente", "2001-123456/2002-01"}});
    test::InsertaAparato(f, kEst, 10000,
                         {{"TipoMovi", 1}, {"Vencimiento", Value::fecha(0.0)}, {"Expediente", ""}});
    test::InsertaAparato(f, 8, 3, {{"Denominacion", "DE OTRO ESTABLECIMIENTO"}});
    test::InsertaAparato(QStringLiteral("FAparatos"), kEst, 4,
                         {{"Denominacion", "SOLO EN EL MAESTRO"}});
    const QStringList paginas = Paginas(kEst);
    QCOMPARE(paginas.size(), 1);
    const QString& t = paginas[0];
    for (const char* s :
         {"FORMULARIO APARATOS SOMETIDOS A PRESIÓN", "Establecimiento Nº 7",
          "Razón Social: LACTEOS DEL SUR SA", "C.U.I.T.: 20-12345678/6", "Planta: PLANTA NORTE",
          "F1 - Aparatos Sometidos a Presión", "Nº de Aparato", "Denominación", "Identificación",
          "Volumen (Litros)", "Sup.Calef.m²", "Presión de Trabajo (Kg./cm²)", "Registro N°",
          "Vencimiento", "Expediente Trámite", "Estado",
          "0007 Caldera \"Norte\" & <Cía> CN-1 1.234.567,89 2,50 8,50 12.345 31/03/2027 "
          "2001-123456/2002-01 Alta",
          "10000 CALDERA 10000 ID-10000 1.000,00 0,00 10,00 10.000 Baja", "Página 1 de 1"})
        QVERIFY2(t.contains(QString::fromUtf8(s)), qPrintable(QString::fromUtf8(s) + " / " + t));
    for (const char* s : {"DE OTRO ESTABLECIMIENTO", "SOLO EN EL MAESTRO", "30/12/1899",
                          "No hay aparatos declarados."})
        QVERIFY2(!t.contains(QString::fromUtf8(s)), s);
}

// An establishment without declared vessels prints the page with its captions.
void TstInformeF1::sinAparatos() {
    const QStringList paginas = Paginas(kEst);
    QCOMPARE(paginas.size(), 1);
    QVERIFY(paginas[0].contains(QStringLiteral("Nº de Aparato")));
    QVERIFY(paginas[0].contains(QStringLiteral("No hay aparatos declarados.")));
}

// A long declaration runs over pages, each with the identity, the captions
// and its number; every vessel once and in order.
void TstInformeF1::muchosAparatos() {
    db::Transaction tr(*M().BaseF);
    for (int n = 120; n >= 1; --n)
        test::InsertaAparato(QStringLiteral("FDeclaracion"), kEst, n);
    tr.commit();
    const QStringList paginas = Paginas(kEst);
    QVERIFY(paginas.size() > 2);
    for (int i = 0; i < paginas.size(); ++i) {
        QVERIFY(paginas[i].contains(QStringLiteral("Establecimiento Nº 7")));
        QVERIFY(paginas[i].contains(QStringLiteral("Presión de Trabajo (Kg./cm²)")));
        QVERIFY(
            paginas[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())));
    }
    const QString todo = paginas.join(u' ');
    qsizetype desde = 0;
    for (int n = 1; n <= 120; ++n) {
        const QString fila = QStringLiteral("%1 CALDERA %2 ").arg(n, 4, 10, QChar(u'0')).arg(n);
        const qsizetype en = todo.indexOf(fila, desde);
        QVERIFY2(en >= 0, qPrintable(fila));
        QCOMPARE(todo.indexOf(fila, en + 1), -1);
        desde = en;
    }
}

QTEST_MAIN(TstInformeF1)
#include "tst_informe_f1.moc"
