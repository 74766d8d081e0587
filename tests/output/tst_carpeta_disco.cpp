// The folder box of the screens that write exchange files, the disk screen
// and the renewal's last one, which behave alike: the box shows the folder the
// files go to before anything is written (the home folder at first), and a
// folder typed into it counts as much as one chosen in the dialog, under the
// same checks. And the reader lists the folder typed into its box.
#include "Llenado.h"

#include "tests/app/EntornoApp.h"

#include "app/Module1.h"
#include "output/FGeneraDisco.h"
#include "output/FLecturaDisco.h"
#include "output/Intercambio.h"
#include "platform/ui/ListaVista.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"
#include "renewal/FRenCheFinal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvel;

namespace {

const QString kCuit = QStringLiteral("20-12345678/6");

// One of the two writing screens, driven as a user would: its folder box, its
// button that writes, and the label that tells the result.
struct Escritora {
    std::unique_ptr<QWidget> pantalla;
    ui::SelectorCarpeta* carpeta = nullptr;
    std::function<void()> graba;
    QLabel* resultado = nullptr;
};

Escritora Abre(const QString& nombre) {
    Escritora e;
    if (nombre == u"FGeneraDisco") {
        auto p = std::make_unique<FGeneraDisco>();
        if (!p->Carga())
            qFatal("FGeneraDisco does not load");
        for (int i = 0; i < p->LV1->cuenta(); ++i)
            p->LV1->setMarcado(p->LV1->item(i), true);
        e.carpeta = p->CF1;
        e.resultado = p->Label3;
        e.graba = [s = p.get()] { s->Command1_Click(0); };
        e.pantalla = std::move(p);
    } else {
        auto p = std::make_unique<FRenCheFinal>();
        e.carpeta = p->CF1;
        e.resultado = p->Label4_0;
        e.graba = [s = p.get()] { s->Command2_Click(); };
        e.pantalla = std::move(p);
    }
    return e;
}

// Types into the chooser's box over what it shows, as a user would.
void Escribe(ui::SelectorCarpeta* selector, const QString& texto) {
    auto* caja = selector->findChild<QLineEdit*>();
    QVERIFY(caja && !caja->isReadOnly());
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Delete);
    QTest::keyClicks(caja, texto);
}

} // namespace

class TstCarpetaDisco : public QObject {
    Q_OBJECT

    test::EntornoApp entorno;
    std::unique_ptr<QTemporaryDir> casa, otra;
    QByteArray casaAntes;
    QString trabajoAntes;

private slots:
    void init() {
        QVERIFY(entorno.abre());
        casa = std::make_unique<QTemporaryDir>();
        otra = std::make_unique<QTemporaryDir>();
        QVERIFY(casa->isValid() && otra->isValid());
        // The user's home folder is a fresh one, and so is the working folder.
        casaAntes = qgetenv("HOME");
        trabajoAntes = QDir::currentPath();
        qputenv("HOME", QFile::encodeName(casa->path()));
        QDir::setCurrent(otra->path());
        Module1& m = M();
        m.IdEstActual = 12;
        m.CuitActual = kCuit;
        m.RazonSocialActual = QStringLiteral("EMPRESA");
        m.PlantaActual = QStringLiteral("PLANTA");
        m.PeriodoActual = 2005;
        test::LlenaEstablecimiento(12, kCuit);
    }
    void cleanup() {
        qputenv("HOME", casaAntes);
        QDir::setCurrent(trabajoAntes);
        entorno.cierra();
        casa.reset();
        otra.reset();
    }

    void carpeta_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("accion");
        QTest::addColumn<QString>("donde"); // "casa", "otra" or "" (nothing written)
        QTest::addColumn<QString>("mensaje");
        for (const char* pantalla : {"FGeneraDisco", "FRenCheFinal"}) {
            const auto fila = [&](const char* accion, const char* donde, const QString& mensaje) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(pantalla),
                                                                      QString::fromUtf8(accion))))
                    << QString::fromLatin1(pantalla) << QString::fromUtf8(accion)
                    << QString::fromLatin1(donde) << mensaje;
            };
            fila("sin tocar", "casa", QString());
            fila("escrita", "otra", QString());
            fila("elegida", "otra", QString());
            fila("inexistente", "",
                 QStringLiteral("NO SE PUEDE GRABAR EN LA CARPETA /no/existe/entrega"));
            // A folder of that name in the working folder is not the one shown.
            fila("relativa", "", QStringLiteral("NO SE PUEDE GRABAR EN LA CARPETA entrega"));
            fila("vacía", "",
                 QStringLiteral("DEBE SELECCIONAR LA CARPETA DONDE SE GRABARÁN LOS FORMULARIOS"));
        }
    }
    void carpeta() {
        QFETCH(QString, pantalla);
        QFETCH(QString, accion);
        QFETCH(QString, donde);
        QFETCH(QString, mensaje);
        QVERIFY(QDir(otra->path()).mkdir(QStringLiteral("entrega")));
        Escritora e = Abre(pantalla);
        // What the box shows before anything else: the home folder.
        QCOMPARE(e.carpeta->Valor(), QDir::toNativeSeparators(casa->path()));

        ui::SelectorCarpeta::Dialogo anterior;
        if (accion == u"escrita")
            Escribe(e.carpeta, otra->path());
        else if (accion == u"inexistente")
            Escribe(e.carpeta, QStringLiteral("/no/existe/entrega"));
        else if (accion == u"relativa")
            Escribe(e.carpeta, QStringLiteral("entrega"));
        else if (accion == u"vacía")
            Escribe(e.carpeta, QString());
        else if (accion == u"elegida") {
            anterior = ui::SelectorCarpeta::FijaDialogo(
                [&](QWidget*, const QString&, const QString&) { return otra->path(); });
            e.carpeta->eligeCarpeta();
            ui::SelectorCarpeta::FijaDialogo(anterior);
            QCOMPARE(e.carpeta->Valor(), otra->path());
        }

        ui::CapturaMensajes c;
        if (!mensaje.isEmpty())
            c.espera(mensaje);
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        const QString identidad = ArchivoEstablecimiento(12);
        QCOMPARE(e.resultado->text(),
                 donde.isEmpty() ? QString() : QStringLiteral("FIN DE LA GRABACIÓN"));
        QCOMPARE(QFile::exists(casa->filePath(identidad)), donde == u"casa");
        QCOMPARE(QFile::exists(otra->filePath(identidad)), donde == u"otra");
        QVERIFY(QDir(otra->filePath(QStringLiteral("entrega"))).isEmpty());
    }

    // The reader lists the identity files of a folder typed into its box.
    void lectorCarpetaEscrita() {
        {
            Escritora e = Abre(QStringLiteral("FGeneraDisco"));
            e.carpeta->setValor(otra->path());
            ui::CapturaMensajes c;
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        FLecturaDisco p;
        QVERIFY(p.Carga());
        QCOMPARE(p.CF1->Valor(), QDir::toNativeSeparators(casa->path()));
        QCOMPARE(p.File1->count(), 0);
        Escribe(p.CF1, otra->path());
        QTest::keyClick(p.CF1->findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(p.File1->count(), 1);
        QCOMPARE(p.File1->item(0)->text(), ArchivoEstablecimiento(12));
    }
};

QTEST_MAIN(TstCarpetaDisco)
#include "tst_carpeta_disco.moc"
