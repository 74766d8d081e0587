// Every template printed with the longest values its fields can hold and read back from the PDF:
// no word of the data or of the template is broken across two lines (a line ends only at a
// blank), nothing runs past the page's margins, and every page names the template's own form at
// its head and foot. Printed with long words and numbers of nine whole digits, each list keeps
// the size its template gives it; with the largest numbers the columns can hold (fifteen whole
// digits), a list that cannot hold them side by side is printed smaller rather than cut. With
// paragraphs in every memo the reports run over many pages, and each line of a paragraph cut by
// a page is printed once, whole, on one of them: no word is found on both pages, none is lost,
// and no part of a line shows on a page it does not belong to.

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

namespace {

// A folder whose databases hold establishment 7 filled with the longest values.
struct Llenas {
    std::unique_ptr<test::BasesPrueba> bases = std::make_unique<test::BasesPrueba>();
    QStringList textos; // every text written
};

} // namespace

class TstPlantillasLargas : public QObject {
    Q_OBJECT

    Llenas largos;   // long words, numbers of nine whole digits
    Llenas extremos; // long words, the largest numbers
    Llenas parrafos; // texts full of long words, memos of many lines, numbers of nine digits

    enum Relleno { Largos, Extremos, Parrafos };

private slots:
    // Filling the databases is the slow part: once for every template.
    void initTestCase() {
        for (const auto& [llenas, relleno] :
             {std::pair{&largos, Largos}, std::pair{&extremos, Extremos},
              std::pair{&parrafos, Parrafos}}) {
            QVERIFY2(llenas->bases->isValid(), qPrintable(llenas->bases->error()));
            const QDir carpeta(llenas->bases->carpeta());
            QStringList plantillas;
            for (const QString& n : carpeta.entryList({QStringLiteral("*.rpt")}))
                plantillas << carpeta.filePath(n);
            try {
                llenas->textos =
                    test::LlenaConLoMasLargo(carpeta.path(), llenas->bases->clave(), 7, plantillas,
                                             relleno == Extremos, relleno == Parrafos);
            } catch (const db::DbError& e) {
                QFAIL(qPrintable(e.message()));
            }
        }
    }
    void cleanupTestCase() {
        largos.bases.reset();
        extremos.bases.reset();
        parrafos.bases.reset();
    }

    void palabrasEnteras_data();
    void palabrasEnteras();
};

// Every template the program requests, with the name of its form as its pages print it.
void TstPlantillasLargas::palabrasEnteras_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("formulario");
    QTest::addColumn<int>("relleno");
    const auto fila = [](const char* nombre, const char* formulario) {
        for (const auto& [relleno, caso] :
             {std::pair{Largos, ""}, std::pair{Extremos, ", números extremos"},
              std::pair{Parrafos, ", párrafos"}})
            QTest::addRow("%s%s", nombre, caso)
                << QString::fromLatin1(nombre) << QString::fromUtf8(formulario) << int(relleno);
    };
    fila("A1", "FORMULARIO GENERAL");
    for (const char* n : {"B1", "B4", "B5", "B6", "B71", "B72", "B8NE", "B8E", "B8SemiNE",
                          "B8SemiE", "B9", "B10", "B11", "B12", "B13", "B14"})
        fila(n, "FORMULARIO BASE DE CATEGORIZACIÓN");
    for (const char* n : {"C1", "C2", "C4", "C7"})
        fila(n, "FORMULARIO IMPÁCTO AMBIENTAL");
    for (const char* n : {"D1", "D2", "D3", "D4", "D5", "D6"})
        fila(n, "FORMULARIO EFLUENTES GASEOSOS");
    for (const char* n : {"E1", "E2", "E3", "E4"})
        fila(n, "DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES");
    for (const char* n : {"EC1", "EC2", "EC3"})
        fila(n, "DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES NO INDUSTRIALES");
    fila("F1", "FORMULARIO APARATOS SOMETIDOS A PRESIÓN");
    fila("PlanillaNCA", "NIVEL DE COMPLEJIDAD AMBIENTAL");
    for (const char* n : {"RenChe1Ind", "RenChe1NoInd", "RenChe2Ind", "RenChe2NoInd", "RenChe3"})
        fila(n, "RENOVACIÓN CERTIFICADO DE HABILITACIÓN ESPECIAL");
    fila("Rubros", "RUBROS");
}

void TstPlantillasLargas::palabrasEnteras() {
    QFETCH(QString, nombre);
    QFETCH(QString, formulario);
    QFETCH(int, relleno);
    const bool numerosExtremos = relleno == Extremos;
    const Llenas& llenas = relleno == Extremos ? extremos : relleno == Parrafos ? parrafos : largos;
    const test::BasesPrueba& bases = *llenas.bases;
    const QString ruta = bases.ruta(nombre + QStringLiteral(".rpt"));

    // The selection the viewer gives each template.
    const QString formula = nombre == u"Rubros" ? QString()
                            : nombre.startsWith(u"Ren")
                                ? QStringLiteral("{AEstablecimiento.IdEst}=7 AND "
                                                 "{Calculo.Periodo} = 2001")
                                : QStringLiteral("{AEstablecimiento.IdEst}=7");
    auto inf = test::AbreInforme(ruta, bases.clave(), formula);
    const QString pdf = bases.ruta(nombre + QStringLiteral(".pdf"));
    inf->escribePdf(pdf);
    const QStringList paginas = test::TextoPdf(pdf);
    QVERIFY(!paginas.isEmpty());

    // Each page opens with the form's name (Rubros has no heading) and closes with it, the
    // template and the page number. (A long company name puts the establishment's number,
    // beside the form's name, before it.)
    const QRegularExpression cabecera(QStringLiteral("^%1 (Establecimiento Nº 7 )?Razón Social: ")
                                          .arg(QRegularExpression::escape(formulario)));
    for (int i = 0; i < paginas.size(); ++i) {
        const QString& p = paginas[i];
        if (nombre != u"Rubros")
            QVERIFY2(cabecera.match(p).hasMatch(), qPrintable(p.left(200)));
        const QRegularExpression pie(QStringLiteral("%1 - [^-]+ Página %2 de %3$")
                                         .arg(QRegularExpression::escape(formulario))
                                         .arg(i + 1)
                                         .arg(paginas.size()));
        QVERIFY2(pie.match(p).hasMatch(), qPrintable(p.right(200)));
    }

    // A word the pages hold but neither the template, nor the report's filled body (the data
    // and the reference lists), nor the heading's values hold is a piece of a word cut in two;
    // so is a line's last word that only with the next line's first one makes a word of theirs.
    QFile plantilla(ruta);
    QVERIFY(plantilla.open(QIODevice::ReadOnly));
    static const QRegularExpression campo(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    const QStringList fuentes =
        llenas.textos +
        QStringList{test::TextoHtml(inf->htmlCuerpo()), QStringLiteral("7 2001"),
                    test::TextoHtml(QString::fromUtf8(plantilla.readAll()).remove(campo))};
    const QStringList partidas = test::PalabrasAjenas(ruta, paginas, fuentes) +
                                 test::PalabrasPartidas(test::TextoPdf(pdf, false, true), fuentes);
    // Nothing reaches past the margins of 12 mm; with numbers of nine digits, the data's long
    // word keeps the height of 8 points (9.3 points from its top to its foot).
    const double margen = 12 / 25.4 * 72;
    QStringList fuera, menores;
    for (const auto& w : test::PalabrasConCaja(pdf)) {
        if (w.izquierda < margen - 0.5 || w.derecha > w.anchoPagina - margen + 0.5)
            fuera << QStringLiteral("%1 (page %2)").arg(w.texto).arg(w.pagina);
        if (!numerosExtremos && w.texto == test::kPalabraLarga && w.alto < 9)
            menores << QStringLiteral("page %1").arg(w.pagina);
    }
    menores.removeDuplicates();
    QVERIFY2(partidas.isEmpty() && fuera.isEmpty() && menores.isEmpty(),
             qPrintable(QStringLiteral("cut: %1; past the margins: %2; printed smaller: %3")
                            .arg(partidas.join(u' '), fuera.join(u' '), menores.join(u' '))));

    // A page break falls between two lines: each word of a memo's paragraph is found once in
    // the whole report, and a paragraph printed at all is printed whole.
    static const QRegularExpression numerada(
        QStringLiteral("^%1(\\d+)$").arg(QRegularExpression::escape(test::kPalabraMemo)));
    QHash<int, QList<int>> paginasDe; // of each numbered word
    for (const auto& w : test::PalabrasConCaja(pdf))
        if (const auto m = numerada.match(w.texto); m.hasMatch())
            paginasDe[m.captured(1).toInt()] << w.pagina;
    QStringList dobles, perdidas;
    for (auto it = paginasDe.cbegin(); it != paginasDe.cend(); ++it)
        if (it.value().size() > 1) {
            QStringList en;
            for (const int p : it.value())
                en << QString::number(p);
            dobles << QStringLiteral("%1%2 (pages %3)")
                          .arg(test::kPalabraMemo)
                          .arg(it.key())
                          .arg(en.join(u','));
        }
    for (const QString& t : llenas.textos) {
        const QStringList palabras = test::Tramos(t);
        const auto primera = numerada.match(palabras.value(0));
        if (!primera.hasMatch())
            continue;
        const int desde = primera.captured(1).toInt();
        const int hasta = desde + int(palabras.size()) - 1;
        int halladas = 0;
        for (int n = desde; n <= hasta; ++n)
            halladas += paginasDe.contains(n) ? 1 : 0;
        if (halladas > 0 && halladas < hasta - desde + 1)
            perdidas << QStringLiteral("%1%2-%3: %4 of %5 words")
                            .arg(test::kPalabraMemo)
                            .arg(desde)
                            .arg(hasta)
                            .arg(halladas)
                            .arg(hasta - desde + 1);
    }
    // Nothing is printed that cannot be seen: a line is not drawn, cut away, on the page before
    // or after its own, leaving its accents at the foot or its text to search and copy.
    const QStringList invisibles = test::PalabrasInvisibles(pdf);
    // Every word of the filled report is printed as often as the report holds it, short data
    // and a report of one page too (a section after a list, a memo's caption).
    const test::Faltantes faltan = test::PalabrasFaltantes(inf->htmlCuerpo(), paginas, numerada);
    // And every word stored in the rows it prints, as often as they hold it.
    const test::Faltantes guardadas = test::PalabrasGuardadasFaltantes(
        test::TextosGuardados(bases.carpeta(), bases.clave(), ruta, 7,
                              nombre.startsWith(u"Ren") ? 2001 : 0),
        paginas);
    QVERIFY2(dobles.isEmpty() && perdidas.isEmpty() && invisibles.isEmpty() &&
                 faltan.palabras.isEmpty() && faltan.demas.isEmpty() &&
                 guardadas.palabras.isEmpty(),
             qPrintable(QStringLiteral("twice: %1; lost: %2; not to be seen: %3; left out: %4; "
                                       "stored, not printed: %5")
                            .arg(dobles.join(u' '), perdidas.join(u' '), invisibles.join(u' '),
                                 (faltan.palabras + faltan.demas).join(u' '),
                                 guardadas.palabras.join(u' '))));
}

QTEST_MAIN(TstPlantillasLargas)
#include "tst_plantillas_largas.moc"
