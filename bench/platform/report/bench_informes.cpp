// Renders the whole of form B (and, with --todos, every template) to PDF for an establishment
// whose every list holds 500 rows, as the running program does: the six databases are opened
// once and the reports read through those connections. Beside it, in the same run, the same
// HTML bodies go through wkhtmltopdf as the anchor: the templates share one style sheet, so the
// bodies of each page orientation are joined into one document (page breaks between them) and
// converted by one call, which leaves the anchor little more than its start-up twice. Prints the
// time of each template, the medians of the paired rounds, their ratio and the peak memory.
//
//     bench_informes [--todos] [--renglones N] [--veces N] [--salida <folder>] [--sin-ancla]
//
// With --salida the PDFs (and the HTML given to the anchor) are kept in that folder, to look at
// them; otherwise they are written to a temporary folder and removed.
#include "LlenaBases.h"

#include "platform/db/Database.h"
#include "platform/report/Informe.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace quorvel;

namespace {

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// One call of wkhtmltopdf (Debian's takes one document a call). Returns false when it fails.
bool Ancla(const QString& html, bool apaisada, const QString& pdf) {
    QStringList args = {"-q",   "-s",   "A4",  "-O",   apaisada ? "Landscape" : "Portrait",
                        "-T",   "12mm", "-B",  "12mm", "-L",
                        "12mm", "-R",   "12mm"};
    args << html << pdf;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("wkhtmltopdf"), args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    int renglones = 500;
    int veces = 3;
    QString salida;
    bool todos = false;
    bool ancla = true;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--renglones" && i + 1 < args.size())
            renglones = args[++i].toInt();
        else if (args[i] == u"--veces" && i + 1 < args.size())
            veces = std::max(1, args[++i].toInt());
        else if (args[i] == u"--salida" && i + 1 < args.size())
            salida = args[++i];
        else if (args[i] == u"--todos")
            todos = true;
        else if (args[i] == u"--sin-ancla")
            ancla = false;
    }
    if (ancla && QStandardPaths::findExecutable(QStringLiteral("wkhtmltopdf")).isEmpty()) {
        std::fprintf(stderr, "wkhtmltopdf is not installed (or run with --sin-ancla)\n");
        return 1;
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
    const QDir dir(salida);

    // The program's six connections, opened once as at start-up.
    std::map<QString, std::unique_ptr<db::Database>> abiertas;
    for (const char* base : {"FA", "FB", "FC", "FD", "FE", "FF"}) {
        auto db = std::make_unique<db::Database>();
        db->open(bases.ruta(QString::fromLatin1(base) + ".mdb"), bases.clave());
        abiertas[QString::fromLatin1(base)] = std::move(db);
    }
    const report::FuenteBases fuente = [&](const QString& base) -> db::Database* {
        const auto it = abiertas.find(base);
        return it == abiertas.end() ? nullptr : it->second.get();
    };

    QStringList nombres = {"B1",       "B4",      "B5", "B6",  "B71", "B72", "B8NE", "B8E",
                           "B8SemiNE", "B8SemiE", "B9", "B10", "B11", "B12", "B13",  "B14"};
    if (todos)
        nombres << "A1"
                << "PlanillaNCA"
                << "Rubros";

    auto abre = [&](const QString& nombre) {
        auto inf = report::Informe::Abre(bases.ruta(nombre + ".rpt"));
        inf->setFuenteBases(fuente);
        for (int i = 1; i <= inf->cantidadTablas(); ++i)
            inf->tabla(i).logOn({}, QChar(10) + bases.clave());
        for (int s = 1; s <= inf->cantidadSubinformes(); ++s)
            for (int i = 1; i <= inf->subinforme(s).cantidadTablas(); ++i)
                inf->subinforme(s).tabla(i).logOn({}, QChar(10) + bases.clave());
        if (nombre != u"Rubros")
            inf->setFormula("{AEstablecimiento.IdEst}=7");
        return inf;
    };

    // The anchor's input: each template's HTML body with its fields filled in, joined by page
    // orientation.
    QString cabeza;
    QString cuerpos[2]; // portrait, landscape
    for (const auto& nombre : nombres) {
        auto inf = abre(nombre);
        const QString html = inf->htmlCuerpo();
        const auto desde = html.indexOf(QStringLiteral("<body>"));
        const auto hasta = html.lastIndexOf(QStringLiteral("</body>"));
        if (desde < 0 || hasta < desde) {
            std::fprintf(stderr, "%s: no <body> to give the anchor\n", qPrintable(nombre));
            return 1;
        }
        if (cabeza.isEmpty())
            cabeza = html.left(desde);
        QString& cuerpo = cuerpos[inf->plantilla().apaisada ? 1 : 0];
        if (!cuerpo.isEmpty())
            cuerpo += QStringLiteral("<div style=\"page-break-before: always;\"></div>\n");
        cuerpo += html.mid(desde + 6, hasta - desde - 6);
    }
    std::vector<std::pair<QString, bool>> htmls; // file, landscape
    for (int i = 0; i < 2; ++i) {
        if (cuerpos[i].isEmpty())
            continue;
        const QString ruta = dir.filePath(i ? "ancla-apaisada.html" : "ancla-vertical.html");
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ruta));
            return 1;
        }
        f.write(
            (cabeza + QStringLiteral("<body>") + cuerpos[i] + QStringLiteral("</body></html>\n"))
                .toUtf8());
        htmls.emplace_back(ruta, i == 1);
    }

    std::vector<double> propios;
    std::vector<double> anclas;
    for (int vez = 1; vez <= veces; ++vez) {
        QElapsedTimer total;
        total.start();
        int paginas = 0;
        for (const auto& nombre : nombres) {
            QElapsedTimer t;
            t.start();
            auto inf = abre(nombre);
            const int n = inf->escribePdf(dir.filePath(nombre + ".pdf"));
            paginas += n;
            if (vez == 1)
                std::printf("%-10s %4d pages %8lld ms\n", qPrintable(nombre), n, t.elapsed());
        }
        propios.push_back(double(total.elapsed()) / 1000);
        std::printf("round %d: reports %4d pages %7.2f s", vez, paginas, propios.back());
        if (ancla) {
            QElapsedTimer t;
            t.start();
            for (const auto& [html, apaisada] : htmls) {
                if (!Ancla(html, apaisada, html.chopped(5) + QStringLiteral(".pdf"))) {
                    std::fprintf(stderr, "\nwkhtmltopdf failed on %s\n", qPrintable(html));
                    return 1;
                }
            }
            anclas.push_back(double(t.elapsed()) / 1000);
            std::printf("   wkhtmltopdf %7.2f s   ratio %.2f", anclas.back(),
                        propios.back() / anclas.back());
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("median of %d rounds (%d rows per list): reports %.2f s", veces, renglones,
                Mediana(propios));
    if (ancla)
        std::printf(", wkhtmltopdf %.2f s, ratio %.2f", Mediana(anclas),
                    Mediana(propios) / Mediana(anclas));
    std::printf("; peak memory %ld MiB\n", uso.ru_maxrss / 1024);
    return 0;
}
