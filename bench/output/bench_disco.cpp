// Exchange disks of a full establishment: every table of every form holds 500
// rows. Writes all its files from the disk screen, merges them all into a fresh
// set of databases from the reader, and times mdb-export reading every table of
// the same files for comparison.
//
//     bench_disco [--corridas N]
#include "../app/Cifras.h"

#include "app/Arranque.h"
#include "app/Module1.h"
#include "output/FGeneraDisco.h"
#include "output/FLecturaDisco.h"
#include "output/Intercambio.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "tests/output/Llenado.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <cstdio>

using namespace quorvel;

namespace {

double Ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

// Resets the shared module state before pointing it at a new set of databases. Both the writing
// side and the reading side of a run go through here.
void Abre(const test::BasesPrueba& bases) {
    M().Reinicia();
    M().RutaApp = bases.carpeta() + QLatin1Char('/');
    AbreBases(M().RutaApp, bases.clave());
}

// Returns false only so that main can write return Falla(...), 1; the comma makes main return 1
// after the message.
bool Falla(const char* que) {
    std::fprintf(stderr, "%s\n", que);
    return false;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    int corridas = 3;
    if (argc == 3 && qstrcmp(argv[1], "--corridas") == 0)
        corridas = std::max(1, atoi(argv[2]));
    ui::CapturaMensajes mensajes; // any box would be a failure, never a wait
    // The same CUIT fills the establishment and is set as the current one, so the written files
    // belong to the data just filled.
    const QString cuit = QStringLiteral("20-12345678/6");

    QList<double> escritura, fusion, exportacion;
    qint64 bytes = 0;
    for (int i = 0; i < corridas; ++i) {
        // Holds the written files for the whole run. It outlives both blocks below, so the reader
        // and mdb-export see the same files.
        QTemporaryDir carpeta;
        {
            // Scoped so the writing side's databases go out of scope before the reading side opens
            // a fresh set.
            test::BasesPrueba bases;
            if (!bases.isValid())
                return Falla(qPrintable(bases.error())), 1;
            Abre(bases);
            test::LlenaEstablecimiento(12, cuit, 500);
            Module1& m = M();
            m.IdEstActual = 12;
            m.CuitActual = cuit;
            FGeneraDisco g;
            // All seven forms must be offered, and each is marked, so the write covers every
            // table.
            if (!g.Carga() || g.LV1->cuenta() != 7)
                return Falla("el establecimiento no ofrece los siete formularios"), 1;
            for (int k = 0; k < g.LV1->cuenta(); ++k)
                g.LV1->setMarcado(g.LV1->item(k), true);
            g.CF1->setValor(carpeta.path());
            QElapsedTimer reloj;
            reloj.start();
            // Only the write itself is timed, not loading or marking.
            g.Command1_Click(0);
            escritura << Ms(reloj);
            if (g.Label3->text() != QStringLiteral("FIN DE LA GRABACIÓN"))
                return Falla("la grabación no terminó"), 1;
            CierraBases();
        }
        // Reset each run, so the printed size is that of the last run's files.
        bytes = 0;
        for (const QFileInfo& f : QDir(carpeta.path()).entryInfoList(QDir::Files))
            bytes += f.size();

        {
            test::BasesPrueba bases;
            Abre(bases);
            FLecturaDisco p;
            p.Carga();
            p.CF1->setValor(carpeta.path());
            // Selects the first file of the list, then runs Command5_Click(0) and
            // Command1_Click(0) untimed; only Command1_Click(3) is measured.
            p.File1->setCurrentRow(0);
            p.Command5_Click(0);
            p.Command1_Click(0);
            QElapsedTimer reloj;
            reloj.start();
            p.Command1_Click(3);
            fusion << Ms(reloj);
            // A single row left in LV1 is taken to mean the merge finished.
            if (p.LV1->cuenta() != 1)
                return Falla("la fusión no terminó"), 1;
            CierraBases();
        }

        QElapsedTimer reloj;
        reloj.start();
        // One mdb-export process runs per written table, with its output discarded. Passing the
        // 120 s limit or a non-zero exit code ends the benchmark.
        for (const FormularioIntercambio& f : FormulariosIntercambio())
            for (const QString& tabla : f.tablasEscritas) {
                QProcess mdb;
                mdb.setStandardOutputFile(QProcess::nullDevice());
                mdb.start(QStringLiteral("mdb-export"),
                          {carpeta.filePath(ArchivoFormulario(f.codigo, 12)), tabla});
                if (!mdb.waitForFinished(120000) || mdb.exitCode() != 0)
                    return Falla("mdb-export falló"), 1;
            }
        exportacion << Ms(reloj);
        if (!mensajes.mensajes().isEmpty()) {
            std::fprintf(stderr, "mensaje inesperado: %s\n",
                         qPrintable(mensajes.textos().join(u'|')));
            return 1;
        }
    }
    std::printf("archivos de un establecimiento: %.1f MiB\n", double(bytes) / (1024 * 1024));
    bench::Imprime("grabar los 8 archivos (500 renglones por tabla)", escritura);
    bench::Imprime("fusionar los 7 formularios en bases nuevas", fusion);
    bench::Imprime("mdb-export de todas las tablas de los 7 archivos", exportacion);
    std::printf("memoria pico: %ld KiB\n", bench::MemoriaPico());
    return 0;
}
