// Every template printed with the data of a real declaration at its limits: every text at its
// longest, memos of a few thousand characters in many paragraphs, every optional section present
// and lists of thirty rows. Read back word by word, the PDF holds every word of the filled report
// as often as the report holds it (a caption, a stored value, a memo's paragraph: none left out,
// whatever page it falls on), a stored memo word no more often than that, and no word that its
// page does not show. Every word stored in the text and memo columns of the rows the template
// prints is printed as often as the rows hold it: a field the template leaves out or the filling
// drops is caught by the rows themselves, not by the program's own filled report.

#include "LlenaBases.h"

#include "platform/db/DbError.h"
#include "platform/report/Informe.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/InformePrueba.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace quorvel;

class TstPlantillasDeclaracion : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BasesPrueba> bases;

private slots:
    void initTestCase() {
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
        const QDir carpeta(bases->carpeta());
        QStringList plantillas;
        for (const QString& n : carpeta.entryList({QStringLiteral("*.rpt")}))
            plantillas << carpeta.filePath(n);
        try {
            test::LlenaConLoMasLargo(carpeta.path(), bases->clave(), 7, plantillas, false, true,
                                     true);
        } catch (const db::DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanupTestCase() { bases.reset(); }

    void todoImpreso_data() {
        QTest::addColumn<QString>("nombre");
        const QDir carpeta(bases->carpeta());
        for (const QString& n : carpeta.entryList({QStringLiteral("*.rpt")})) {
            const QString nombre = QFileInfo(n).completeBaseName();
            QTest::newRow(qPrintable(nombre)) << nombre;
        }
    }

    void todoImpreso() {
        QFETCH(QString, nombre);
        const QString formula = nombre == u"Rubros" ? QString()
                                : nombre.startsWith(u"Ren")
                                    ? QStringLiteral("{AEstablecimiento.IdEst}=7 AND "
                                                     "{Calculo.Periodo} = 2001")
                                    : QStringLiteral("{AEstablecimiento.IdEst}=7");
        auto inf = test::AbreInforme(bases->ruta(nombre + QStringLiteral(".rpt")), bases->clave(),
                                     formula);
        const QString pdf = bases->ruta(nombre + QStringLiteral(".pdf"));
        inf->escribePdf(pdf);

        // Every word of the filled report as often as the report holds it; a stored memo word,
        // numbered, no more often.
        const QStringList paginas = test::TextoPdf(pdf);
        QVERIFY(!paginas.isEmpty());
        static const QRegularExpression memo(
            QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(test::kPalabraMemo)));
        const test::Faltantes f = test::PalabrasFaltantes(inf->htmlCuerpo(), paginas, memo);
        const test::Faltantes guardadas = test::PalabrasGuardadasFaltantes(
            test::TextosGuardados(bases->carpeta(), bases->clave(),
                                  bases->ruta(nombre + QStringLiteral(".rpt")), 7,
                                  nombre.startsWith(u"Ren") ? 2001 : 0),
            paginas);
        QVERIFY2(guardadas.palabras.isEmpty(),
                 qPrintable(QStringLiteral("%1 stored words not printed: %2")
                                .arg(guardadas.ocurrencias)
                                .arg(guardadas.palabras.mid(0, 40).join(u' '))));
        const QStringList invisibles = test::PalabrasInvisibles(pdf);
        QVERIFY2(
            f.palabras.isEmpty() && f.demas.isEmpty() && invisibles.isEmpty(),
            qPrintable(QStringLiteral("%1 words left out: %2; printed more often: %3; not to "
                                      "be seen: %4")
                           .arg(f.ocurrencias)
                           .arg(f.palabras.mid(0, 40).join(u' '), f.demas.mid(0, 40).join(u' '),
                                invisibles.mid(0, 40).join(u' '))));
    }
};

QTEST_MAIN(TstPlantillasDeclaracion)
#include "tst_plantillas_declaracion.moc"
