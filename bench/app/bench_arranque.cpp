// Start-up as the user feels it: from launching the process until the main
// window is shown with the six databases open; and the peak memory at that
// point. Each run is a fresh process on the same program folder.
//
//     bench_arranque [--corridas N]
#include "Cifras.h"

#include "app/Arranque.h"
#include "app/FPrincipal.h"
#include "app/Module1.h"
#include "app/PantallasShell.h"
#include "platform/db/Ajustes.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdio>

using namespace quorvel;

namespace {

// One start-up in this process: what the program does up to its first
// activation, then report the peak memory and end.
int Hijo(const QString& carpeta) {
    M().RutaApp = carpeta + QLatin1Char('/');
    AbreBases(M().RutaApp, db::Ajustes(M().RutaApp).claveBases());
    RegistraPantallasShell();
    FPrincipal principal;
    principal.showMaximized();
    principal.Activa();
    if (!QTest::qWaitForWindowExposed(&principal))
        return 1;
    std::printf("LISTO %ld\n", bench::MemoriaPico());
    std::fflush(stdout);
    CierraBases();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    if (argc == 3 && qstrcmp(argv[1], "--hijo") == 0) {
        QApplication app(argc, argv);
        return Hijo(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication app(argc, argv);
    int corridas = 9;
    if (argc == 3 && qstrcmp(argv[1], "--corridas") == 0)
        corridas = std::max(1, atoi(argv[2]));

    test::BasesPrueba bases;
    if (!bases.isValid()) {
        std::fprintf(stderr, "%s\n", qPrintable(bases.error()));
        return 1;
    }
    QList<double> tiempos;
    long pico = 0;
    for (int i = 0; i < corridas; ++i) {
        QProcess hijo;
        QElapsedTimer reloj;
        reloj.start();
        hijo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--hijo"), bases.carpeta()});
        QByteArray salida;
        while (!salida.contains('\n') && hijo.waitForReadyRead(30000))
            salida += hijo.readAllStandardOutput();
        const double ms = double(reloj.nsecsElapsed()) / 1e6;
        hijo.waitForFinished(30000);
        if (!salida.startsWith("LISTO")) {
            std::fprintf(stderr, "la corrida %d no mostró la ventana: %s\n", i,
                         hijo.readAllStandardError().constData());
            return 1;
        }
        tiempos << ms;
        pico = std::max(pico, salida.mid(6).trimmed().toLong());
    }
    bench::Imprime("arranque hasta la ventana principal", tiempos);
    std::printf("memoria pico del arranque: %ld KiB\n", pico);
    return 0;
}
