// The master file of pressure vessels at its limit: opening FF1 with 10,000
// vessels (another establishment holds as many), and sorting the list by each
// of its three sortable columns.
//
//     bench_aparatos [--corridas N]
#include "bench/app/Cifras.h"

#include "app/Arranque.h"
#include "app/Module1.h"
#include "forms/pressure/Aparato.h"
#include "forms/pressure/FF1.h"
#include "platform/db/Database.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace quorvel;

namespace {

// Divides nanoseconds by 1e6, so fractions of a millisecond survive in the printed figures.
double Ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

// Vessels 1..10000 of an establishment, with texts that do not come sorted.
void LlenaMaestro(int idEst) {
    db::Database& f = *M().BaseF;
    // One transaction for all the inserts, committed once at the end rather than once per vessel.
    db::Transaction t(f);
    // The texts are n times a constant modulo another, so consecutive vessels get scattered texts
    // and each sort has real work. Every fifth vessel gets Estado 1.
    for (int n = 1; n <= kMaxAparatos; ++n)
        f.exec(
            QStringLiteral("INSERT INTO FAparatos (IdEst, IdAparato, Denominacion, Identificacion, "
                           "Volumen, Calef, Presion, Registro, Vencimiento, Expediente, Estado) "
                           "VALUES (?, ?, ?, ?, ?, 0, 100000, ?, ?, '2001-123456/2002-01', ?)"),
            {idEst, n, QStringLiteral("CALDERA %1").arg((n * 7919) % 10007),
             QStringLiteral("ID-%1").arg((n * 104729) % 10009),
             db::Currency::fromRaw(qint64(n) * 12345), n * 3, db::Value::fecha(45000.0 + n),
             n % 5 == 0 ? 1 : 0});
    t.commit();
}

} // namespace

int main(int argc, char** argv) {
    // Keeps a platform already set in the environment and otherwise runs offscreen, so no display
    // is needed.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    int corridas = 7;
    // Only the exact form --corridas N is read; a non-numeric or non-positive N becomes 1.
    if (argc == 3 && qstrcmp(argv[1], "--corridas") == 0)
        corridas = std::max(1, atoi(argv[2]));
    ui::CapturaMensajes mensajes; // any box would be a failure, never a wait

    QList<double> apertura;
    QList<double> orden[3];
    for (int i = 0; i < corridas; ++i) {
        // Fresh test databases for each run, so every run fills and opens an empty master.
        test::BasesPrueba bases;
        if (!bases.isValid()) {
            std::fprintf(stderr, "%s\n", qPrintable(bases.error()));
            return 1;
        }
        M().Reinicia();
        M().RutaApp = bases.carpeta() + QLatin1Char('/');
        AbreBases(M().RutaApp, bases.clave());
        // Two establishments of vessels with only 7 current, so FF1 must pick its own half of the
        // rows.
        LlenaMaestro(7);
        LlenaMaestro(8);
        M().IdEstActual = 7;

        QElapsedTimer reloj;
        // Timing starts before construction and ends after pending events are processed, so
        // loading and the first paint both count.
        reloj.start();
        FF1 pantalla;
        pantalla.Carga();
        pantalla.show();
        app.processEvents();
        apertura << Ms(reloj);
        // An exact count also shows that establishment 8's vessels stayed out of the list.
        if (pantalla.LV1()->cuenta() != kMaxAparatos) {
            std::fprintf(stderr, "la lista no tiene 10000 aparatos\n");
            return 1;
        }
        // Columns 0, 1 and 2 are clicked in turn, so each sort starts from the order the previous
        // one left.
        for (int c = 0; c < 3; ++c) {
            reloj.restart();
            pantalla.LV1_ColumnClick(c);
            app.processEvents();
            orden[c] << Ms(reloj);
        }
        // Checked after each run's timings; a captured box ends the benchmark with exit code 1.
        if (!mensajes.mensajes().isEmpty()) {
            std::fprintf(stderr, "mensaje inesperado: %s\n",
                         qPrintable(mensajes.textos().join(u'|')));
            return 1;
        }
        pantalla.hide();
        CierraBases();
    }
    bench::Imprime("abrir FF1 con 10000 aparatos", apertura);
    bench::Imprime("ordenar por Aparato", orden[0]);
    bench::Imprime("ordenar por Denominación", orden[1]);
    bench::Imprime("ordenar por Identificación", orden[2]);
    std::printf("memoria pico: %ld KiB\n", bench::MemoriaPico());
    return 0;
}
