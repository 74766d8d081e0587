// Every template printed with the data of a real declaration at its limits: every text at its
// longest, memos of a few thousand characters in many paragraphs, every optional section present
// and lists of thirty rows. Read back word by word, the PDF holds every word of the filled report
// as often as the report holds it (a caption, a stored value, a memo's paragraph: none left out,
// whatever page it falls on), a stored memo word no more often than that, and no word that its
// page does not show.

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

        // How often each word stands in the filled report and in the PDF. The heading and the
        // foot of each page only add to the PDF's count.
        static const QRegularExpression estilo(QStringLiteral("<style[^>]*>.*</style>"),
                                               QRegularExpression::DotMatchesEverythingOption |
                                                   QRegularExpression::InvertedGreedinessOption);
        QHash<QString, int> enInforme, enPdf;
        for (const QString& p : test::Palabras(test::TextoHtml(inf->htmlCuerpo().remove(estilo))))
            ++enInforme[p];
        const QStringList paginas = test::TextoPdf(pdf);
        QVERIFY(!paginas.isEmpty());
        for (const QString& pagina : paginas)
            for (const QString& p : test::Palabras(pagina))
                ++enPdf[p];

        static const QRegularExpression memo(
            QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(test::kPalabraMemo)));
        QStringList faltan, demas;
        int perdidas = 0;
        for (auto it = enInforme.cbegin(); it != enInforme.cend(); ++it) {
            const int impresas = enPdf.value(it.key());
            if (impresas < it.value()) {
                perdidas += it.value() - impresas;
                if (faltan.size() < 40)
                    faltan << QStringLiteral("%1 (%2 of %3)")
                                  .arg(it.key())
                                  .arg(impresas)
                                  .arg(it.value());
            } else if (impresas > it.value() && memo.match(it.key()).hasMatch()) {
                demas << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(impresas);
            }
        }
        const QStringList invisibles = test::PalabrasInvisibles(pdf);
        QVERIFY2(faltan.isEmpty() && demas.isEmpty() && invisibles.isEmpty(),
                 qPrintable(QStringLiteral("%1 words left out: %2; printed more often: %3; not to "
                                           "be seen: %4")
                                .arg(perdidas)
                                .arg(faltan.join(u' '), demas.join(u' '),
                                     invisibles.mid(0, 40).join(u' '))));
    }
};

QTEST_MAIN(TstPlantillasDeclaracion)
#include "tst_plantillas_declaracion.moc"
