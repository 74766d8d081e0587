// The folder box of the screens that write exchange files, the disk screen
// and the renewal's last one, which behave alike: the box shows the folder the
// files go to before anything is written (the home folder at first), and a
// folder typed into it counts as much as one chosen in the dialog, under the
// same checks. And the reader lists the folder typed into its box.
//
// What the folder holds when a disk fails: the disk layer refuses a step
// (each file's last write, its sync or close, a full disk of any size, the
// steps that put the files in place) and the folder is byte for byte as it
// was; the process that writes a disk is killed before any step, and every
// name still holds a whole file, and the next disk, or the screen opened on
// the folder, puts the old disk back (or finds the new one whole).
#include "Llenado.h"

#include "tests/app/EntornoApp.h"

#include "app/Module1.h"
#include "output/FGeneraDisco.h"
#include "output/FLecturaDisco.h"
#include "output/Intercambio.h"
#include "platform/jet/DiskFile.h"
#include "platform/jet/Jet3Reader.h"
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

#include <QCoreApplication>
#include <QRegularExpression>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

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

// Each file of a folder, hidden ones too, with its contents.
QMap<QString, QByteArray> Contenido(const QString& carpeta) {
    QMap<QString, QByteArray> c;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot)) {
        QFile a(f.absoluteFilePath());
        c.insert(f.fileName(), f.isDir()                     ? QByteArrayLiteral("<carpeta>")
                               : a.open(QIODevice::ReadOnly) ? a.readAll()
                                                             : QByteArrayLiteral("<ilegible>"));
    }
    return c;
}

// Replaces what a folder holds by `contenido`.
void Pone(const QString& carpeta, const QMap<QString, QByteArray>& contenido) {
    QDir dir(carpeta);
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(dir.remove(n));
    for (auto it = contenido.cbegin(); it != contenido.cend(); ++it) {
        QFile f(dir.filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(it.value()), it.value().size());
    }
}

// What a step of the disk layer acts on: the form code of an exchange file
// or of its hidden copies, "diario" for the journal, "carpeta" for the folder.
QString Objeto(const QString& ruta) {
    static const QRegularExpression formulario(QStringLiteral("VLQF(\\w+)-\\d+\\.mdb"));
    const auto m = formulario.match(QFileInfo(ruta).fileName());
    if (m.hasMatch())
        return m.captured(1);
    return QFileInfo(ruta).fileName().startsWith(u".disco.") ? QStringLiteral("diario")
                                                             : QStringLiteral("carpeta");
}

// A step of the disk layer as a run went through it.
struct Paso {
    jet::disk::Step paso;
    QString objeto;
    qint64 bytes;
};

// The disk layer's hook for as long as the object lives.
class Gancho {
public:
    explicit Gancho(jet::disk::Hook h) : anterior_(jet::disk::setHook(std::move(h))) {}
    ~Gancho() { jet::disk::setHook(std::move(anterior_)); }
    Gancho(const Gancho&) = delete;
    Gancho& operator=(const Gancho&) = delete;

private:
    jet::disk::Hook anterior_;
};

const QString kFin = QStringLiteral("FIN DE LA GRABACIÓN");

} // namespace

class TstCarpetaDisco : public QObject {
    Q_OBJECT

    test::EntornoApp entorno;
    std::unique_ptr<QTemporaryDir> casa, otra;
    QByteArray casaAntes;
    QString trabajoAntes;

private slots:
    void init() {
        sinEnlaces = false;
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

private:
    // The old disk of `pantalla` in `otra`: written once, then its folder's
    // contents, and the forms whose replacement the screen asks about.
    QMap<QString, QByteArray> viejo;
    QStringList preguntas;

    void DiscoViejo(const QString& pantalla) {
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        ui::CapturaMensajes c;
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(e.resultado->text(), kFin);
        viejo = Contenido(otra->path());
        // The forms the screen asks about, in the order it writes them (that
        // of their names); the identity file is replaced without asking.
        preguntas.clear();
        for (const QString& n : viejo.keys())
            if (Objeto(n) != u"X")
                preguntas << Objeto(n);
    }

    // The questions asked until the file `objeto` is begun: every one for
    // the identity file, the journal or the folder.
    QStringList PreguntasHasta(const QString& objeto) const {
        const qsizetype i = preguntas.indexOf(objeto);
        return i < 0 ? preguntas : preguntas.mid(0, i + 1);
    }

    // The questions of `e` about replacing the old files of `formularios`, answered yes.
    static void Responde(ui::CapturaMensajes& c, const QStringList& formularios) {
        for (const QString& f : formularios)
            c.esperaPregunta(
                ui::TituloPrograma(),
                QStringLiteral("Los Datos para el FORMULARIO '%1' ya existen.\r¿ Desea "
                               "Reemplazarlos ?")
                    .arg(f),
                true);
    }

    // Writes the disk of `e` over the old one with a hook that records every
    // step, and puts the old disk back.
    // A file system that gives no second name to a file (the old files are copied aside).
    bool sinEnlaces = false;
    int Enlace(jet::disk::Step s) const {
        return sinEnlaces && s == jet::disk::Step::Link ? EPERM : 0;
    }

    std::vector<Paso> Recorre(Escritora& e) {
        std::vector<Paso> pasos;
        Pone(otra->path(), viejo);
        {
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64& bytes) {
                pasos.push_back({s, Objeto(ruta), bytes});
                return Enlace(s);
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            if (!c.ok())
                qWarning("%s", qPrintable(c.informe()));
        }
        Pone(otra->path(), viejo);
        return pasos;
    }

    // Every name of the old disk holds a whole file: the old one, byte for
    // byte, or a new one that reads back; `nuevos` counts the new ones.
    void Enteros(int& nuevos) {
        nuevos = 0;
        const QMap<QString, QByteArray> ahora = Contenido(otra->path());
        for (auto it = viejo.cbegin(); it != viejo.cend(); ++it) {
            QVERIFY2(ahora.contains(it.key()), qPrintable(it.key() + QStringLiteral(" falta")));
            if (ahora.value(it.key()) == it.value())
                continue;
            ++nuevos;
            const jet::Jet3Reader r(otra->filePath(it.key()), ClaveIntercambio());
            for (const QString& t : r.tableNames())
                r.readTable(t);
        }
        for (const QString& n : ahora.keys())
            QVERIFY2(n.startsWith(u'.') || viejo.contains(n), qPrintable(n));
    }

    // The folder holds the new disk whole: every name a new file, nothing hidden.
    void DiscoNuevo() {
        int nuevos = 0;
        Enteros(nuevos);
        QCOMPARE(nuevos, int(viejo.size()));
        QCOMPARE(Contenido(otra->path()).keys(), viejo.keys());
    }

private slots:
    // A step of the disk refused, by either screen, over an old disk or into
    // an empty folder: the message names the file and the cause, and the
    // folder is byte for byte as it was.
    void fallaAlGrabar_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<int>("paso");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("conViejo");
        using jet::disk::Step;
        const auto fila = [](const char* pantalla, const char* objeto, Step paso, int error,
                             bool conViejo) {
            static const char* const nombres[] = {"crea",   "última escritura",  "sincroniza",
                                                  "cierra", "segundo nombre",    "renombra",
                                                  "quita",  "sincroniza carpeta"};
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3, %4%5")
                                         .arg(QLatin1String(pantalla), QLatin1String(objeto),
                                              QLatin1String(nombres[int(paso)]),
                                              QString::fromLocal8Bit(std::strerror(error)),
                                              conViejo ? QString() : QStringLiteral(", vacía"))))
                << QString::fromLatin1(pantalla) << QString::fromLatin1(objeto) << int(paso)
                << error << conViejo;
        };
        for (const char* f : {"A", "B", "C", "D", "E", "E1", "F", "X"}) {
            fila("FGeneraDisco", f, Step::Write, ENOSPC, true);
            fila("FGeneraDisco", f, Step::Close, EIO, false);
        }
        fila("FGeneraDisco", "X", Step::Sync, EDQUOT, true);
        fila("FGeneraDisco", "diario", Step::Write, ENOSPC, true);
        fila("FGeneraDisco", "B", Step::Link, EIO, true);
        fila("FGeneraDisco", "F", Step::Rename, ENOSPC, true);
        fila("FGeneraDisco", "X", Step::Rename, EACCES, false);
        fila("FGeneraDisco", "carpeta", Step::SyncFolder, EIO, true);
        fila("FGeneraDisco", "diario", Step::Remove, EIO, true);
        for (const char* f : {"E", "X"}) {
            fila("FRenCheFinal", f, Step::Write, EFBIG, true);
            fila("FRenCheFinal", f, Step::Close, EIO, true);
        }
        fila("FRenCheFinal", "X", Step::Rename, EIO, true);
    }
    void fallaAlGrabar() {
        QFETCH(QString, pantalla);
        QFETCH(QString, objeto);
        QFETCH(int, paso);
        QFETCH(int, error);
        QFETCH(bool, conViejo);
        DiscoViejo(pantalla);
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        const std::vector<Paso> pasos = Recorre(e);
        QCOMPARE(e.resultado->text(), kFin);
        // The step refused: the last of its kind on its object (the last
        // write of a file), or the first Remove of the journal after it was written.
        long veces = std::count_if(pasos.begin(), pasos.end(), [&](const Paso& p) {
            return int(p.paso) == paso && p.objeto == objeto;
        });
        if (paso == int(jet::disk::Step::Remove))
            veces = 2; // the one before the journal is written clears a leftover
        if (!conViejo) {
            viejo.clear();
            preguntas.clear();
            Pone(otra->path(), viejo);
        }
        QVERIFY(veces > 0);
        const QMap<QString, QByteArray> antes = Contenido(otra->path());

        long vistos = 0;
        bool falló = false;
        Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
            if (int(s) != paso || Objeto(ruta) != objeto || ++vistos != veces)
                return 0;
            falló = true;
            return error;
        });
        const QString archivo =
            objeto == u"carpeta" ? otra->path()
            : objeto == u"diario"
                ? otra->filePath(
                      QStringLiteral(".disco.%1.diario").arg(QCoreApplication::applicationPid()))
                : otra->filePath(ArchivoFormulario(objeto, 12));
        const QString causa = jet::disk::kindOf(error) == jet::JetError::Kind::NoSpace
                                  ? QStringLiteral("NO HAY LUGAR SUFICIENTE EN EL DISCO")
                                  : QStringLiteral("NO SE PUEDE CREAR NI ESCRIBIR EN LA CARPETA "
                                                   "ELEGIDA");
        ui::CapturaMensajes c;
        // Only the files begun by then are asked about.
        const bool alArmar = paso <= int(jet::disk::Step::Close);
        Responde(c, alArmar ? PreguntasHasta(objeto) : preguntas);
        c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: %2. NO SE GRABÓ NINGÚN ARCHIVO.")
                     .arg(archivo, causa));
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(falló);
        QCOMPARE(e.resultado->text(), QString());
        QCOMPARE(Contenido(otra->path()), antes);
    }

    // A step that puts the files in place fails, and so does the undo of a
    // file already in place (its old file back to its name, or its new file
    // off a name that was free): the message does not promise an untouched
    // folder, and the screen opened on the folder puts the old disk back.
    void deshacerFalla_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("objeto"); // whose rename fails
        QTest::addColumn<QString>("repone"); // whose undo fails
        QTest::addColumn<bool>("conViejo");
        QTest::newRow("FGeneraDisco, X, A")
            << QStringLiteral("FGeneraDisco") << QStringLiteral("X") << QStringLiteral("A") << true;
        QTest::newRow("FGeneraDisco, X, A, vacía")
            << QStringLiteral("FGeneraDisco") << QStringLiteral("X") << QStringLiteral("A")
            << false;
        QTest::newRow("FRenCheFinal, X, E")
            << QStringLiteral("FRenCheFinal") << QStringLiteral("X") << QStringLiteral("E") << true;
    }
    void deshacerFalla() {
        QFETCH(QString, pantalla);
        QFETCH(QString, objeto);
        QFETCH(QString, repone);
        QFETCH(bool, conViejo);
        DiscoViejo(pantalla);
        if (!conViejo) {
            viejo.clear();
            preguntas.clear();
        }
        Pone(otra->path(), viejo);
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        bool falló = false, repuesto = true;
        {
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                if (s == jet::disk::Step::Rename && Objeto(ruta) == objeto && !falló) {
                    falló = true;
                    return EIO;
                }
                if (falló && repuesto && Objeto(ruta) == repone &&
                    (s == jet::disk::Step::Rename || s == jet::disk::Step::Remove)) {
                    repuesto = false;
                    return EIO;
                }
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO SE PUEDE CREAR NI "
                                    "ESCRIBIR EN LA CARPETA ELEGIDA. TAMPOCO SE PUDIERON REPONER "
                                    "LOS ARCHIVOS ANTERIORES DE LA CARPETA: SE REPONDRÁN AL VOLVER "
                                    "A GRABAR EN ELLA O AL ABRIR EN ELLA ESTA PANTALLA. NO "
                                    "ENTREGUE ESTOS ARCHIVOS.")
                         .arg(otra->filePath(ArchivoFormulario(objeto, 12))));
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QVERIFY(falló && !repuesto);
        QCOMPARE(e.resultado->text(), QString());
        QVERIFY(Contenido(otra->path()) != viejo);
        Escritora otraVez = Abre(pantalla);
        otraVez.carpeta->setValor(otra->path());
        QCOMPARE(Contenido(otra->path()), viejo);
    }

    // A shared folder whose old disk is another user's: no second name can
    // be given to an old file, and no name of the old disk can be replaced,
    // not even by a copy of its own old file. Nothing changes and nothing is left.
    void nombresAjenos_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("primero"); // the first file put in place
        QTest::newRow("FGeneraDisco") << QStringLiteral("FGeneraDisco") << QStringLiteral("A");
        QTest::newRow("FRenCheFinal") << QStringLiteral("FRenCheFinal") << QStringLiteral("E");
    }
    void nombresAjenos() {
        QFETCH(QString, pantalla);
        QFETCH(QString, primero);
        DiscoViejo(pantalla);
        Pone(otra->path(), viejo);
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
            if (s == jet::disk::Step::Link ||
                (s == jet::disk::Step::Rename && viejo.contains(QFileInfo(ruta).fileName())))
                return EPERM;
            return 0;
        });
        ui::CapturaMensajes c;
        Responde(c, preguntas);
        c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO SE PUEDE CREAR NI ESCRIBIR EN "
                                "LA CARPETA ELEGIDA. NO SE GRABÓ NINGÚN ARCHIVO.")
                     .arg(otra->filePath(ArchivoFormulario(primero, 12))));
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(e.resultado->text(), QString());
        QCOMPARE(Contenido(otra->path()), viejo);
    }

    // The disk runs out of room after any number of bytes: a short write is
    // a full disk, the folder stays as it was, and with room for every byte
    // the disk is written.
    void discoLleno() {
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const std::vector<Paso> pasos = Recorre(e);
        QCOMPARE(e.resultado->text(), kFin);
        std::vector<std::pair<qint64, QString>> finales; // where each write ends, and whose
        qint64 total = 0;
        for (const Paso& p : pasos)
            if (p.paso == jet::disk::Step::Write)
                finales.push_back({total += p.bytes, p.objeto});
        QVERIFY(finales.size() > 8);
        QList<qint64> lugares{0, 1, 2047, 2048, total / 3, total / 2, total - 1, total};
        // Around the end of each file.
        for (size_t i = 0; i < finales.size(); ++i)
            if (i + 1 == finales.size() || finales[i + 1].second != finales[i].second)
                lugares << finales[i].first - 1 << finales[i].first;
        for (const qint64 lugar : std::as_const(lugares)) {
            qint64 queda = lugar;
            Gancho g([&](jet::disk::Step s, const QString&, qint64& bytes) {
                if (s != jet::disk::Step::Write)
                    return 0;
                if (queda == 0)
                    return ENOSPC;
                bytes = std::min(bytes, queda);
                queda -= bytes;
                return 0;
            });
            ui::CapturaMensajes c;
            const auto falla = std::find_if(finales.begin(), finales.end(),
                                            [&](const auto& f) { return f.first > lugar; });
            if (falla == finales.end()) {
                Responde(c, preguntas);
            } else {
                Responde(c, PreguntasHasta(falla->second));
                const QString archivo =
                    falla->second == u"diario"
                        ? otra->filePath(QStringLiteral(".disco.%1.diario")
                                             .arg(QCoreApplication::applicationPid()))
                        : otra->filePath(ArchivoFormulario(falla->second, 12));
                c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO HAY LUGAR SUFICIENTE "
                                        "EN EL DISCO. NO SE GRABÓ NINGÚN ARCHIVO.")
                             .arg(archivo));
            }
            e.graba();
            QVERIFY2(c.ok(), qPrintable(QStringLiteral("%1 bytes: ").arg(lugar) + c.informe()));
            if (falla == finales.end()) {
                QCOMPARE(e.resultado->text(), kFin);
                DiscoNuevo();
                Pone(otra->path(), viejo);
            } else {
                QCOMPARE(e.resultado->text(), QString());
                QCOMPARE(Contenido(otra->path()), viejo);
            }
        }
    }

    // The process writing a disk is killed before each of its steps. Every
    // name of the old disk still holds a whole file; the screen opened on the
    // folder, or the next disk written from a screen already open on it, puts
    // the old disk back when it was killed before the new one was whole (and
    // finds the new one whole after); the next disk then goes in whole.
    void discoInterrumpido_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<bool>("enlaces");
        QTest::newRow("FGeneraDisco") << QStringLiteral("FGeneraDisco") << true;
        QTest::newRow("FRenCheFinal") << QStringLiteral("FRenCheFinal") << true;
        QTest::newRow("FRenCheFinal, sin enlaces") << QStringLiteral("FRenCheFinal") << false;
    }
    void discoInterrumpido() {
        QFETCH(QString, pantalla);
        QFETCH(bool, enlaces);
        sinEnlaces = !enlaces;
        DiscoViejo(pantalla);
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        const std::vector<Paso> pasos = Recorre(e);
        QCOMPARE(e.resultado->text(), kFin);
        // The disk is whole once its journal is gone.
        qsizetype entero = 0;
        for (qsizetype i = 0; i < qsizetype(pasos.size()); ++i)
            if (pasos[size_t(i)].paso == jet::disk::Step::Remove &&
                pasos[size_t(i)].objeto == u"diario")
                entero = i + 1;
        QVERIFY(entero > 0);
        // Before every step that puts the files in place, and before each
        // file is begun or closed while they are built.
        const auto diario = std::find_if(pasos.begin(), pasos.end(),
                                         [](const Paso& p) { return p.objeto == u"diario"; });
        QVERIFY(diario != pasos.end());
        // Without second names the old files are copied aside.
        QCOMPARE(std::count_if(diario, pasos.end(),
                               [](const Paso& p) {
                                   return p.paso == jet::disk::Step::Create &&
                                          p.objeto != u"diario";
                               }),
                 enlaces ? 0 : long(preguntas.size() + 1));
        QList<qsizetype> muertes;
        for (qsizetype i = 0; i < qsizetype(pasos.size()); ++i)
            if (pasos.begin() + i >= diario || pasos[size_t(i)].paso == jet::disk::Step::Create ||
                pasos[size_t(i)].paso == jet::disk::Step::Close)
                muertes << i + 1;
        for (const qsizetype k : std::as_const(muertes)) {
            const QString caso =
                QStringLiteral("muerto antes del paso %1 de %2").arg(k).arg(pasos.size());
            Pone(otra->path(), viejo);
            std::fflush(nullptr);
            const pid_t hijo = ::fork();
            QVERIFY(hijo >= 0);
            if (hijo == 0) {
                qsizetype n = 0;
                jet::disk::setHook([&](jet::disk::Step s, const QString&, qint64&) {
                    if (++n == k)
                        ::_exit(9);
                    return Enlace(s);
                });
                ui::CapturaMensajes c;
                Responde(c, preguntas);
                e.graba();
                ::_exit(0);
            }
            int estado = 0;
            QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
            QVERIFY2(WIFEXITED(estado) && WEXITSTATUS(estado) == 9, qPrintable(caso));
            int nuevos = 0;
            Enteros(nuevos);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(caso));
            if (k % 2 == 1) {
                // The screen opened on the folder puts it back.
                Escritora otraVez = Abre(pantalla);
                otraVez.carpeta->setValor(otra->path());
                if (k <= entero)
                    QVERIFY2(Contenido(otra->path()) == viejo, qPrintable(caso));
                else
                    DiscoNuevo();
            }
            // The next disk, from the screen that was open all along.
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            QVERIFY2(c.ok(), qPrintable(caso + QStringLiteral(": ") + c.informe()));
            QCOMPARE(e.resultado->text(), kFin);
            DiscoNuevo();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(caso));
        }
    }

    // A journal the writer did not make whole is no order to rename or
    // remove anything but its own hidden files: one that names other files
    // is left with everything it names; one cut short goes, with the hidden
    // files of its process.
    void diarioAjeno_data() {
        QTest::addColumn<QByteArray>("diario");
        QTest::addColumn<bool>("queda");
        QTest::newRow("otro archivo") << QByteArray("notas.txt\t.notas.txt.4194400.ant\t"
                                                    ".notas.txt.4194400.tmp\nfin\n")
                                      << true;
        QTest::newRow("otra carpeta") << QByteArray("../VLQFA-0000012.mdb\t\t"
                                                    ".VLQFA-0000012.mdb.4194400.tmp\nfin\n")
                                      << true;
        QTest::newRow("otra forma") << QByteArray("VLQFA-0000012.mdb\tfin\n") << true;
        QTest::newRow("cortado")
            << QByteArray("VLQFA-0000012.mdb\t.VLQFA-0000012.mdb.4194400.ant\t.VLQFA-00") << false;
    }
    void diarioAjeno() {
        QFETCH(QByteArray, diario);
        QFETCH(bool, queda);
        // A process number no system hands out.
        const QMap<QString, QByteArray> antes{
            {QStringLiteral(".disco.4194400.diario"), diario},
            {QStringLiteral(".VLQFA-0000012.mdb.4194400.ant"), "viejo"},
            {QStringLiteral(".VLQFA-0000012.mdb.4194400.tmp"), "nuevo"},
            {QStringLiteral(".notas.txt.4194400.ant"), "otro"},
            {QStringLiteral("VLQFA-0000012.mdb"), "actual"},
            {QStringLiteral("notas.txt"), "notas"}};
        Pone(otra->path(), antes);
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        QMap<QString, QByteArray> despues = antes;
        if (!queda)
            for (const char* n : {".disco.4194400.diario", ".VLQFA-0000012.mdb.4194400.ant",
                                  ".VLQFA-0000012.mdb.4194400.tmp"})
                despues.remove(QLatin1String(n));
        QCOMPARE(Contenido(otra->path()), despues);
    }
};

QTEST_MAIN(TstCarpetaDisco)
#include "tst_carpeta_disco.moc"
