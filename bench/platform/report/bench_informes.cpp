// Renders the whole of form B (and, with --todos, every template) to PDF for an establishment
// whose every list holds 500 rows; prints the time of each template and the peak memory.
//
//     bench_informes [--todos] [--renglones N] [--salida <folder>]
//
// With --salida the PDFs are kept in that folder (to look at them); otherwise they are written
// to a temporary folder and removed.
#include "LlenaBases.h"

#include "platform/report/Informe.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

using namespace quorvel;

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int renglones = 500;
    QString salida;
    bool todos = false;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--renglones" && i + 1 < args.size())
            renglones = args[++i].toInt();
        else if (args[i] == u"--salida" && i + 1 < args.size())
            salida = args[++i];
        else if (args[i] == u"--todos")
            todos = true;
    }

    test::BasesPrueba bases;
    if (!bases.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(bases.error()));
        return 1;
    }
    test::LlenaEstablecimiento(bases.carpeta(), bases.clave(), 7, renglones);
    if (salida.isEmpty())
        salida = bases.carpeta();
    QDir().mkpath(salida);

    QStringList nombres = {"B1",       "B4",      "B5", "B6",  "B71", "B72", "B8NE", "B8E",
                           "B8SemiNE", "B8SemiE", "B9", "B10", "B11", "B12", "B13",  "B14"};
    if (todos)
        nombres << "A1"
                << "PlanillaNCA"
                << "Rubros";

    QElapsedTimer total;
    total.start();
    int paginas = 0;
    for (const auto& nombre : nombres) {
        QElapsedTimer t;
        t.start();
        auto inf = report::Informe::Abre(bases.ruta(nombre + ".rpt"));
        for (int i = 1; i <= inf->cantidadTablas(); ++i)
            inf->tabla(i).logOn({}, QChar(10) + bases.clave());
        for (int s = 1; s <= inf->cantidadSubinformes(); ++s)
            for (int i = 1; i <= inf->subinforme(s).cantidadTablas(); ++i)
                inf->subinforme(s).tabla(i).logOn({}, QChar(10) + bases.clave());
        if (nombre != u"Rubros")
            inf->setFormula("{AEstablecimiento.IdEst}=7");
        const int n = inf->escribePdf(QDir(salida).filePath(nombre + ".pdf"));
        paginas += n;
        std::printf("%-10s %4d pages %8lld ms\n", qPrintable(nombre), n, t.elapsed());
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("total      %4d pages %8lld ms, peak memory %ld MiB (%d rows per list)\n", paginas,
                total.elapsed(), uso.ru_maxrss / 1024, renglones);
    return 0;
}
