// Start-up as the user feels it: from launching the process until the main
// window is shown with the six databases open, and the peak memory at that
// point. Beside it, in the same run, its anchor: a bare Qt window that opens one
// SQLCipher file with its password. Each run is a fresh process on the same
// program folder; the two kinds alternate, and the ratio of their medians is
// printed.
//
//     bench_arranque [--corridas N]
#include "Cifras.h"

#include "app/Arranque.h"
#include "app/FPrincipal.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <cstdio>

using namespace quorvel;

namespace {

// One start-up in this process, as the program does it up to its first
// activation; then report the peak memory and end.
int Programa(const QString& carpeta) {
    const std::unique_ptr<FPrincipal> principal = Arranca(carpeta);
    if (!principal || !QTest::qWaitForWindowExposed(principal.get()))
        return 1;
    std::printf("LISTO %ld\n", bench::MemoriaPico());
    std::fflush(stdout);
    CierraBases();
    return 0;
}

// The anchor: one encrypted file opened with its password, one bare window.
int Ancla(const QString& carpeta) {
    db::Database base;
    base.open(carpeta + QStringLiteral("/FA.mdb"), db::Ajustes(carpeta).claveBases());
    QWidget ventana;
    ventana.showMaximized();
    if (!QTest::qWaitForWindowExposed(&ventana))
        return 1;
    std::printf("LISTO %ld\n", bench::MemoriaPico());
    std::fflush(stdout);
    return 0;
}

// Launches this program in one of its child modes; the time until it reports its window, or a
// negative number when it failed.
double Corrida(const QString& modo, const QString& carpeta, long* pico) {
    QProcess hijo;
    QElapsedTimer reloj;
    reloj.start();
    hijo.start(QCoreApplication::applicationFilePath(), {modo, carpeta});
    QByteArray salida;
    while (!salida.contains('\n') && hijo.waitForReadyRead(30000))
        salida += hijo.readAllStandardOutput();
    const double ms = double(reloj.nsecsElapsed()) / 1e6;
    hijo.waitForFinished(30000);
    if (!salida.startsWith("LISTO")) {
        std::fprintf(stderr, "%s no mostró la ventana: %s\n", qPrintable(modo),
                     hijo.readAllStandardError().constData());
        return -1;
    }
    *pico = std::max(*pico, salida.mid(6).trimmed().toLong());
    return ms;
}

double Mediana(QList<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    if (argc == 3 && (qstrcmp(argv[1], "--programa") == 0 || qstrcmp(argv[1], "--ancla") == 0)) {
        const QString carpeta = QString::fromLocal8Bit(argv[2]);
        std::jthread claves;
        if (qstrcmp(argv[1], "--programa") == 0) // as the program's main does
            claves = AdelantaClaves(carpeta);
        QApplication app(argc, argv);
        return qstrcmp(argv[1], "--programa") == 0 ? Programa(carpeta) : Ancla(carpeta);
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
    QList<double> programa, ancla;
    long pico = 0;
    long picoAncla = 0;
    for (int i = 0; i < corridas; ++i) {
        const double a = Corrida(QStringLiteral("--ancla"), bases.carpeta(), &picoAncla);
        const double p = Corrida(QStringLiteral("--programa"), bases.carpeta(), &pico);
        if (a < 0 || p < 0)
            return 1;
        ancla << a;
        programa << p;
    }
    bench::Imprime("arranque hasta la ventana principal", programa);
    bench::Imprime("ancla: ventana vacía y una base cifrada", ancla);
    std::printf("razón de las medianas: %.2f (meta <= 1.5)\n", Mediana(programa) / Mediana(ancla));
    std::printf("memoria pico del arranque: %ld KiB (ancla %ld KiB)\n", pico, picoAncla);
    return 0;
}
