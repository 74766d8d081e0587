// A list page of form B with many rows: opening B-4 (raw materials) with 500
// rows of the establishment (and 500 of another one), and what a user does
// in it: deleting row 250, adding a row (which takes the freed number 250
// among 500) and changing a row.
//
//     bench_listas_b [--corridas N]
#include "Cifras.h"

#include "app/Arranque.h"
#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/categorization/FB4.h"
#include "platform/db/Database.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "tallix/TalEdit.h"
#include "tests/support/BasesPrueba.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

using namespace quorvel;

namespace {

// Converts the timer's nanoseconds to milliseconds, for example 2,500,000 ns gives 2.5 ms.
double Ms(const QElapsedTimer& reloj) {
    return double(reloj.nsecsElapsed()) / 1e6;
}

// Rows 1 to 500 of two establishments.
void LlenaMateriasPrimas() {
    db::Database& b = *M().BaseB;
    db::Transaction t(b);
    // Cantidad is computed in 64 bits because row 500 gives 500 × 12,345,000 = 6,172,500,000,
    // which does not fit in 32 bits.
    for (int id : {7, 8})
        for (int r = 1; r <= 500; ++r) {
            b.exec(QStringLiteral("INSERT INTO BMatPrimas (IdEst, Renglon, NComercial, NQuimico, "
                                  "ATipo, ALugar, ACaract, Unidad, Cantidad, PNorma, PClasif, "
                                  "EstFisico) VALUES (?, ?, ?, 'CLORURO DE SODIO', 'BOLSA', "
                                  "'GALPON 2', 'SECO Y VENTILADO', 'Kg.', ?, 'IRAM', 'C3', "
                                  "'Sólido')"),
                   {id, r, QStringLiteral("MATERIA PRIMA %1").arg(r), qint64(r) * 12345000});
        }
    t.commit();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toUtf8());
    QApplication app(argc, argv);
    int corridas = 7;
    if (argc == 3 && qstrcmp(argv[1], "--corridas") == 0)
        corridas = std::max(1, atoi(argv[2]));
    ui::CapturaMensajes mensajes; // any box would be a failure, never a wait

    QList<double> apertura, baja, alta, cambio;
    for (int i = 0; i < corridas; ++i) {
        test::BasesPrueba bases;
        if (!bases.isValid()) {
            std::fprintf(stderr, "%s\n", qPrintable(bases.error()));
            return 1;
        }
        M().Reinicia();
        M().RutaApp = bases.carpeta() + QLatin1Char('/');
        AbreBases(M().RutaApp, bases.clave());
        // IdEstActual picks the establishment FB4 lists. Establishment 8's rows must stay out of
        // it, which the count of 500 below confirms.
        M().IdEstActual = 7;
        LlenaMateriasPrimas();

        QElapsedTimer reloj;
        reloj.start();
        FB4 pantalla;
        pantalla.Carga();
        pantalla.show();
        app.processEvents();
        apertura << Ms(reloj);
        if (pantalla.LV1()->cuenta() != 500) {
            std::fprintf(stderr, "la lista no tiene 500 renglones\n");
            return 1;
        }

        // Row 250 is selected before the timer restarts, so only Command1_Click(2), the deletion,
        // is timed.
        pantalla.LV1_ItemClick(pantalla.LV1()->buscaNumero(250));
        reloj.restart();
        pantalla.Command1_Click(2);
        app.processEvents();
        baja << Ms(reloj);

        // Command1_Click(0) opens a new row. Its fields are filled before the timer restarts, so
        // only the save, Command1_Click(3), is measured.
        pantalla.Command1_Click(0);
        pantalla.findChild<QLineEdit*>(QStringLiteral("Text1_0"))->setText(QStringLiteral("NUEVA"));
        pantalla.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(0);
        // The quantity is entered with a decimal comma, as a user of this form would type it.
        pantalla.findChild<tallix::TalEdit*>(QStringLiteral("IntText1_0"))
            ->setText(QStringLiteral("1234,5"));
        pantalla.findChild<QComboBox*>(QStringLiteral("Combo2"))->setCurrentIndex(0);
        reloj.restart();
        pantalla.Command1_Click(3);
        app.processEvents();
        alta << Ms(reloj);
        // The deletion leaves 499 rows and the save brings the count back to 500. The new row must
        // take 250, the lowest free number, rather than 501.
        if (pantalla.LV1()->cuenta() != 500 || pantalla.NroActual() != 250) {
            std::fprintf(stderr, "el renglón nuevo no tomó el número 250\n");
            return 1;
        }

        // Row 1 is put into change mode with Command1_Click(1) and edited before the timer
        // restarts, so only its save is timed.
        pantalla.LV1_ItemClick(pantalla.LV1()->buscaNumero(1));
        pantalla.Command1_Click(1);
        pantalla.findChild<QLineEdit*>(QStringLiteral("Text1_0"))
            ->setText(QStringLiteral("CAMBIADA"));
        reloj.restart();
        pantalla.Command1_Click(3);
        app.processEvents();
        cambio << Ms(reloj);

        // Messages are checked once per run, after all three operations, so a box from any of them
        // fails the run.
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
    bench::Imprime("abrir B-4 con 500 renglones", apertura);
    bench::Imprime("eliminar el renglón 250", baja);
    bench::Imprime("grabar un renglón nuevo (número libre 250)", alta);
    bench::Imprime("grabar un renglón cambiado", cambio);
    std::printf("memoria pico: %ld KiB\n", bench::MemoriaPico());
    return 0;
}
