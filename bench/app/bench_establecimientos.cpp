// The establishment file with many rows: opening it with 500 establishments,
// and deleting one establishment whose every declaration table holds 500 rows
// (with the same load for another establishment that must stay).
//
//     bench_establecimientos [--corridas N]
#include "Cifras.h"

#include "app/Arranque.h"
#include "app/FEstable.h"
#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace quorvel;

namespace {

// Converts the timer's nanoseconds to milliseconds, for example 2,500,000 ns gives 2.5 ms.
double Ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

void Abre(const test::BasesPrueba& bases) {
    // Shared state from the previous run is cleared before the new folder is set and its databases
    // are opened.
    M().Reinicia();
    M().RutaApp = bases.carpeta() + QLatin1Char('/');
    AbreBases(M().RutaApp, bases.clave());
}

// Inserts establishments 1 to cuantos. They share one CUIT, and the company name cycles through 37
// values (i % 37, from EMPRESA 0 to EMPRESA 36).
void Establecimientos(int cuantos) {
    db::Database& e = *M().BaseE;
    // All the inserts go in one transaction, so the setup commits once instead of once per row.
    db::Transaction t(e);
    for (int i = 1; i <= cuantos; ++i)
        e.exec(QStringLiteral(
                   "INSERT INTO Establecimiento (IdEst, IdIndustria, CUIT, RazonSocial, Planta)"
                   " VALUES (?, 0, '20-12345678/6', ?, ?)"),
               {i, QStringLiteral("EMPRESA %1").arg(i % 37), QStringLiteral("PLANTA %1").arg(i)});
    t.commit();
}

// `renglones` rows numbered 1.. in every table of every database that is keyed
// by establishment, for each of the given establishments.
void LlenaDeclaraciones(const QList<int>& establecimientos, int renglones) {
    Module1& m = M();
    for (db::Database* base : {m.BaseA.get(), m.BaseB.get(), m.BaseC.get(), m.BaseD.get(),
                               m.BaseE.get(), m.BaseF.get()}) {
        db::Transaction t(*base);
        for (const QString& tabla : base->tableNames()) {
            if (tabla == QLatin1String("Establecimiento"))
                continue;
            bool tieneEst = false;
            // Column names are compared without regard to case, so a table whose column is spelled
            // idEst or IDEST also counts as keyed by establishment.
            for (const db::Column& c : base->columns(tabla))
                tieneEst |= c.name.compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) == 0;
            if (!tieneEst)
                continue;
            for (int id : establecimientos)
                for (int r = 0; r < renglones; ++r)
                    base->exec(QStringLiteral("INSERT INTO %1 (IdEst) VALUES (?)").arg(tabla),
                               {id});
        }
        t.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    int corridas = 7;
    if (argc == 3 && qstrcmp(argv[1], "--corridas") == 0)
        corridas = std::max(1, atoi(argv[2]));
    ui::CapturaMensajes mensajes; // any box would be a failure, never a wait

    QList<double> apertura, cascada, cascadaCpu, lecturas, escrituras;
    for (int i = 0; i < corridas; ++i) {
        // Each run builds new test databases, so every deletion starts from the same load.
        test::BasesPrueba bases;
        if (!bases.isValid()) {
            std::fprintf(stderr, "%s\n", qPrintable(bases.error()));
            return 1;
        }
        Abre(bases);
        Establecimientos(500);
        // Establishment 2 is the one deleted below. Establishment 3 carries the same rows, so the
        // deletion has to pick out its rows among 1,000 per table.
        LlenaDeclaraciones({2, 3}, 500);

        QElapsedTimer reloj;
        // The opening time covers building the screen, loading it, showing it and one pass of the
        // event loop.
        reloj.start();
        FEstable pantalla;
        pantalla.Carga();
        pantalla.show();
        app.processEvents();
        apertura << Ms(reloj);
        // A list that did not load every row would make the opening time meaningless, so the run
        // fails instead.
        if (pantalla.LV1()->cuenta() != 500) {
            std::fprintf(stderr, "la lista no tiene 500 establecimientos\n");
            return 1;
        }

        // The row is selected before the timer restarts, so only Elimina is measured.
        pantalla.LV1_ItemClick(pantalla.LV1()->buscaNumero(2));
        reloj.restart();
        // Processor time and system-call counters are read just before Elimina and again after it.
        // The differences belong to the deletion alone.
        const double cpu = bench::TiempoCpu();
        const bench::LlamadasSistema antes = bench::Llamadas();
        pantalla.Elimina();
        cascada << Ms(reloj);
        cascadaCpu << bench::TiempoCpu() - cpu;
        const bench::LlamadasSistema despues = bench::Llamadas();
        lecturas << double(despues.lecturas - antes.lecturas);
        escrituras << double(despues.escrituras - antes.escrituras);
        // Any captured box during the run means the deletion took a path other than the silent one
        // being measured.
        if (!mensajes.mensajes().isEmpty()) {
            std::fprintf(stderr, "mensaje inesperado: %s\n",
                         qPrintable(mensajes.textos().join(u'|')));
            return 1;
        }
        pantalla.hide();
        // The databases are closed before the BasesPrueba of this run goes out of scope at the end
        // of the loop.
        CierraBases();
    }
    bench::Imprime("abrir FEstable con 500 establecimientos", apertura);
    bench::Imprime("eliminar un establecimiento (500 renglones por tabla)", cascada);
    bench::Imprime("  el mismo, tiempo de procesador", cascadaCpu);
    // The median is the middle element after sorting; with 7 runs that is index 3.
    std::sort(lecturas.begin(), lecturas.end());
    std::sort(escrituras.begin(), escrituras.end());
    std::printf("  el mismo, llamadas al sistema (mediana): %.0f lecturas, %.0f escrituras\n",
                lecturas[lecturas.size() / 2], escrituras[escrituras.size() / 2]);
    // The target is only printed for the reader; no result is checked against it.
    std::printf("meta de la eliminación: <= 50 ms\n");
    std::printf("memoria pico: %ld KiB\n", bench::MemoriaPico());
    return 0;
}
