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
#include "output/GrabaDisco.h"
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

#include <csignal>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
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

// After a file's bytes in Contenido: its mode and owner.
const QByteArray kModo = QByteArrayLiteral("\0modo ");

// Each file of a folder, hidden ones too, with its contents, mode and owner.
QMap<QString, QByteArray> Contenido(const QString& carpeta) {
    QMap<QString, QByteArray> c;
    for (const QFileInfo& f : QDir(carpeta).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot)) {
        QFile a(f.absoluteFilePath());
        struct stat st {};
        ::lstat(QFile::encodeName(f.absoluteFilePath()).constData(), &st);
        // A pipe is never opened: it would wait for a writer.
        c.insert(f.fileName(),
                 (f.isDir()              ? QByteArrayLiteral("<carpeta>")
                  : S_ISLNK(st.st_mode)  ? QFile::encodeName(f.symLinkTarget()).prepend("<enlace> ")
                  : !S_ISREG(st.st_mode) ? QByteArrayLiteral("<especial>")
                  : a.open(QIODevice::ReadOnly) ? a.readAll()
                                                : QByteArrayLiteral("<ilegible>")) +
                     kModo + QByteArray::number(st.st_mode & 07777, 8) + ' ' +
                     QByteArray::number(st.st_uid));
    }
    return c;
}

// Replaces what a folder holds by `contenido` (plain bytes, or as Contenido gives them).
void Pone(const QString& carpeta, const QMap<QString, QByteArray>& contenido) {
    QDir dir(carpeta);
    for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QVERIFY(dir.remove(n));
    for (auto it = contenido.cbegin(); it != contenido.cend(); ++it) {
        const qsizetype modo = it.value().lastIndexOf(kModo);
        const QByteArray bytes = modo < 0 ? it.value() : it.value().left(modo);
        QFile f(dir.filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
        f.close();
        if (modo >= 0) {
            const QList<QByteArray> m = it.value().mid(modo + kModo.size()).split(' ');
            const QByteArray ruta = QFile::encodeName(f.fileName());
            QCOMPARE(::chmod(ruta.constData(), mode_t(m[0].toUInt(nullptr, 8))), 0);
            QCOMPARE(::chown(ruta.constData(), uid_t(m[1].toUInt()), gid_t(-1)), 0);
        }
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

// What a screen says of a folder whose hidden files no run of ours will
// touch, naming them.
QString AvisoIntocable(const QString& carpeta, const QStringList& ocultos) {
    return QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO REPONER: "
                          "REVISE SUS ARCHIVOS DE INTERCAMBIO ANTES DE ENTREGARLOS. LA GRABACIÓN "
                          "DEJÓ EN ELLA ESTOS ARCHIVOS OCULTOS: %2. BÓRRELOS UNA VEZ REVISADOS Y "
                          "ESTE AVISO NO SE REPETIRÁ.")
        .arg(carpeta, ocultos.join(QStringLiteral(", ")));
}
// What a screen says of another user's disk files.
QString AvisoAjeno(const QString& carpeta, const QStringList& ocultos) {
    return QStringLiteral("LA CARPETA %1 TIENE ESTOS ARCHIVOS OCULTOS DE GRABACIONES DE OTRO "
                          "USUARIO, QUE ESTE PROGRAMA NO TOCA: %2.")
        .arg(carpeta, ocultos.join(QStringLiteral(", ")));
}
// Of a whole disk whose files the user changed since: its journal and old files.
QString AvisoCambiada(const QString& carpeta, const QStringList& ocultos) {
    return QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN QUE SE COMPLETÓ ENTERA Y CUYOS "
                          "ARCHIVOS DE INTERCAMBIO SE CAMBIARON DESPUÉS: ESTÁN COMO USTED LOS "
                          "DEJÓ. QUEDAN DE ELLA ESTOS ARCHIVOS OCULTOS, SU DIARIO Y LAS COPIAS DE "
                          "LOS ARCHIVOS ANTERIORES, QUE PUEDE BORRAR: %2.")
        .arg(carpeta, ocultos.join(QStringLiteral(", ")));
}
// Of what a whole disk left that could not be removed.
QString AvisoSinQuitar(const QString& carpeta, const QStringList& ocultos) {
    return QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN QUE SE COMPLETÓ ENTERA, PERO NO SE "
                          "PUDIERON QUITAR ESTOS ARCHIVOS OCULTOS QUE DEJÓ: %2. SE INTENTARÁ DE "
                          "NUEVO AL VOLVER A GRABAR EN ELLA O AL ABRIR EN ELLA ESTA PANTALLA.")
        .arg(carpeta, ocultos.join(QStringLiteral(", ")));
}
// Of files under a disk's hidden names that the disk did not put there.
QString AvisoPlantado(const QString& carpeta, const QStringList& ocultos) {
    return QStringLiteral("LA CARPETA %1 TIENE ESTOS ARCHIVOS CON NOMBRES OCULTOS DE UNA GRABACIÓN "
                          "QUE ELLA NO PUSO ALLÍ, Y QUE SE DEJARON COMO ESTÁN: %2.")
        .arg(carpeta, ocultos.join(QStringLiteral(", ")));
}
const QString kEnCurso = QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: OTRA GRABACIÓN ESTÁ "
                                        "EN CURSO EN ELLA. NO SE GRABÓ NINGÚN ARCHIVO.");

// The hidden files of a folder's contents, each journal first.
QStringList Ocultos(const QMap<QString, QByteArray>& contenido) {
    QStringList diarios, otros;
    for (const QString& n : contenido.keys())
        if (n.startsWith(u".disco."))
            diarios << n;
        else if (n.startsWith(u'.'))
            otros << n;
    return diarios + otros;
}

// A user other than the one the tests run as.
constexpr uid_t kOtroUsuario = 65534;

// Runs `prueba` in a child process as kOtroUsuario; the child ends 0 when
// it returns true. Only root may become another user.
pid_t ComoOtroUsuario(const std::function<bool()>& prueba) {
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const gid_t grupo = kOtroUsuario;
        const bool cambiado = ::setgroups(0, nullptr) == 0 &&
                              ::setresgid(grupo, grupo, grupo) == 0 &&
                              ::setresuid(kOtroUsuario, kOtroUsuario, kOtroUsuario) == 0;
        ::_exit(cambiado && prueba() ? 0 : 1);
    }
    return hijo;
}

// A child process, killed and waited for if the test ends before it does.
struct Hijo {
    pid_t pid = 0;
    ~Hijo() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // Waits for its end: whether it ended 0.
    bool termina() {
        int estado = 0;
        const bool ok =
            ::waitpid(pid, &estado, 0) == pid && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
        pid = 0;
        return ok;
    }
};

// A file made immutable where the file system allows it, removable again
// when the object goes (or its temporary folder could not be removed).
struct Inmutable {
    QString ruta;
    bool puesto = false;
    bool pone(const QString& r) {
        ruta = r;
        puesto = Cambia(true);
        return puesto;
    }
    ~Inmutable() {
        if (puesto)
            Cambia(false);
    }
    bool Cambia(bool si) const {
        const int fd =
            ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        int banderas = 0;
        bool ok = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &banderas) == 0;
        if (ok) {
            banderas = si ? banderas | FS_IMMUTABLE_FL : banderas & ~FS_IMMUTABLE_FL;
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &banderas) == 0;
        }
        if (fd >= 0)
            ::close(fd);
        return ok;
    }
};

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
        // Old files of a mode and an owner of their own, which a file put
        // back keeps (a copy too).
        for (const QString& n : QDir(otra->path()).entryList(QDir::Files)) {
            const QByteArray ruta = QFile::encodeName(otra->filePath(n));
            QCOMPARE(::chmod(ruta.constData(), 0604), 0);
            QCOMPARE(::chown(ruta.constData(), kOtroUsuario, gid_t(-1)), 0);
        }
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

    // The forms whose names hold a file now, which a screen asks about replacing.
    QStringList Existentes() const {
        QStringList existentes;
        for (const QString& n : QDir(otra->path()).entryList(QDir::Files, QDir::Name))
            if (Objeto(n) != u"X")
                existentes << Objeto(n);
        return existentes;
    }

    // The folder written to becomes one every user may write to (not a sticky
    // one), and the program folder one they may read the settings from.
    void Compartida() {
        QCOMPARE(::chmod(QFile::encodeName(otra->path()).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(entorno.bases->carpeta()).constData(), 0755), 0);
        QCOMPARE(
            ::chmod(
                QFile::encodeName(entorno.bases->ruta(QStringLiteral("quorvel.ini"))).constData(),
                0644),
            0);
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

    // Writes the disk of `e` in a child process under the hook `gancho`,
    // which ends it (_exit(9)) at the step it chooses.
    void MuereCon(Escritora& e, const jet::disk::Hook& gancho, const QString& caso) {
        std::fflush(nullptr);
        const pid_t hijo = ::fork();
        QVERIFY(hijo >= 0);
        if (hijo == 0) {
            jet::disk::setHook(gancho);
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            ::_exit(0);
        }
        int estado = 0;
        QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
        QVERIFY2(WIFEXITED(estado) && WEXITSTATUS(estado) == 9, qPrintable(caso));
    }

    // Writes the disk of `e` in a child process killed before its step `k`.
    void Muere(Escritora& e, qsizetype k) {
        qsizetype n = 0;
        MuereCon(
            e,
            [&](jet::disk::Step s, const QString&, qint64&) {
                if (++n == k)
                    ::_exit(9);
                return Enlace(s);
            },
            QStringLiteral("muerto antes del paso %1").arg(k));
    }

    // Writes the disk of `e`, which goes in whole without a word.
    void GrabaEntero(Escritora& e) {
        ui::CapturaMensajes c;
        Responde(c, preguntas);
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(e.resultado->text(), kFin);
        DiscoNuevo();
    }

    // The step before which a disk written over the old one is killed with
    // its first file in place and the others not.
    qsizetype EntreRenombres(Escritora& e) {
        const std::vector<Paso> pasos = Recorre(e);
        int vistos = 0;
        for (size_t i = 0; i < pasos.size(); ++i)
            if (pasos[i].paso == jet::disk::Step::Rename && pasos[i].objeto != u"diario" &&
                ++vistos == 2)
                return qsizetype(i) + 1;
        return 0;
    }

    // The first disk into an empty folder, or a disk over the old one, killed
    // with its first file in place and the others not; `puesto` is the path
    // of the one name that holds the killed disk's file.
    void MuertoEntreRenombres(bool conViejo, QString& puesto) {
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        if (!conViejo) {
            viejo.clear();
            preguntas.clear();
        }
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const qsizetype k = EntreRenombres(e);
        QVERIFY(k > 0);
        Muere(e, k);
        QStringList puestos;
        const QMap<QString, QByteArray> muerto = Contenido(otra->path());
        for (auto it = muerto.cbegin(); it != muerto.cend(); ++it)
            if (!it.key().startsWith(u'.') && it.value() != viejo.value(it.key()))
                puestos << it.key();
        QCOMPARE(puestos.size(), 1);
        puesto = otra->filePath(puestos.front());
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
            static const char* const nombres[] = {"crea",   "última escritura",   "sincroniza",
                                                  "cierra", "segundo nombre",     "renombra",
                                                  "quita",  "sincroniza carpeta", "bloquea"};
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
        fila("FGeneraDisco", "diario", Step::Rename, EIO, true);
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
        // write of a file, the journal's rename that makes the disk whole),
        // or the folder's sync right after that rename.
        long veces = std::count_if(pasos.begin(), pasos.end(), [&](const Paso& p) {
            return int(p.paso) == paso && p.objeto == objeto;
        });
        if (paso == int(jet::disk::Step::SyncFolder))
            --veces; // the last one comes when only the old files' hidden names are left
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
        // The journal is no file the user asked for: its failure is the folder's.
        const QString archivo =
            objeto == u"carpeta" || objeto == u"diario"
                ? QStringLiteral("EN LA CARPETA ") + otra->path()
                : QStringLiteral("EL ARCHIVO ") + otra->filePath(ArchivoFormulario(objeto, 12));
        const QString causa = jet::disk::kindOf(error) == jet::JetError::Kind::NoSpace
                                  ? QStringLiteral("NO HAY LUGAR SUFICIENTE EN EL DISCO")
                                  : QStringLiteral("NO SE PUEDE CREAR NI ESCRIBIR EN LA CARPETA "
                                                   "ELEGIDA");
        ui::CapturaMensajes c;
        // Only the files begun by then are asked about.
        const bool alArmar = paso <= int(jet::disk::Step::Close);
        Responde(c, alArmar ? PreguntasHasta(objeto) : preguntas);
        c.espera(QStringLiteral("NO SE PUDO GRABAR %1: %2. NO SE GRABÓ NINGÚN ARCHIVO.")
                     .arg(archivo, causa));
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QVERIFY(falló);
        QCOMPARE(e.resultado->text(), QString());
        QCOMPARE(Contenido(otra->path()), antes);
    }

    // A step that puts the files in place fails, and so does the undo of a
    // file (its old file back to its name, its new file off a name that was
    // free, or the hidden second name of an old file still in place): the
    // message tells what the folder holds, promises only what the journal left
    // will do, and the screen opened on the folder puts the old disk back.
    void deshacerFalla_data() {
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<QString>("falla");  // the step that fails first
        QTest::addColumn<QString>("repone"); // whose undo fails
        QTest::addColumn<bool>("conViejo");
        QTest::addColumn<bool>("movido"); // a name held a new file when the undo failed
        const auto fila = [](const char* pantalla, const char* falla, const char* repone,
                             bool conViejo, bool movido) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3%4")
                                         .arg(QLatin1String(pantalla), QString::fromUtf8(falla),
                                              QLatin1String(repone),
                                              conViejo ? QString() : QStringLiteral(", vacía"))))
                << QString::fromLatin1(pantalla) << QString::fromUtf8(falla)
                << QString::fromLatin1(repone) << conViejo << movido;
        };
        fila("FGeneraDisco", "renombra X", "A", true, true);
        fila("FGeneraDisco", "renombra X", "A", false, true);
        fila("FRenCheFinal", "renombra X", "E", true, true);
        // Every name held its new file and the journal said so.
        fila("FGeneraDisco", "sincroniza entero", "A", true, true);
        fila("FRenCheFinal", "sincroniza entero", "X", true, true);
        // No name had moved: every one still holds its old file.
        fila("FGeneraDisco", "segundo nombre B", "A", true, false);
    }
    void deshacerFalla() {
        QFETCH(QString, pantalla);
        QFETCH(QString, falla);
        QFETCH(QString, repone);
        QFETCH(bool, conViejo);
        QFETCH(bool, movido);
        DiscoViejo(pantalla);
        if (!conViejo) {
            viejo.clear();
            preguntas.clear();
        }
        Pone(otra->path(), viejo);
        Escritora e = Abre(pantalla);
        e.carpeta->setValor(otra->path());
        bool falló = false, repuesto = true, entero = false;
        {
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                using jet::disk::Step;
                if (!falló &&
                    ((falla == u"renombra X" && s == Step::Rename && Objeto(ruta) == u"X") ||
                     (falla == u"segundo nombre B" && s == Step::Link && Objeto(ruta) == u"B") ||
                     (falla == u"sincroniza entero" && s == Step::SyncFolder && entero))) {
                    falló = true;
                    return EIO;
                }
                if (s == Step::Rename && Objeto(ruta) == u"diario" &&
                    QFileInfo(ruta).suffix() == u"hecho")
                    entero = true;
                if (falló && repuesto && Objeto(ruta) == repone &&
                    (s == Step::Rename || s == Step::Remove)) {
                    repuesto = false;
                    return EIO;
                }
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            const QString causa =
                QStringLiteral("NO SE PUEDE CREAR NI ESCRIBIR EN LA CARPETA ELEGIDA");
            const QString donde = falla == u"sincroniza entero"
                                      ? QStringLiteral("EN LA CARPETA ") + otra->path()
                                      : QStringLiteral("EL ARCHIVO ") +
                                            otra->filePath(ArchivoFormulario(falla.right(1), 12));
            c.espera(QStringLiteral("NO SE PUDO GRABAR %1: %2").arg(donde, causa) +
                     (movido ? QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS "
                                              "ANTERIORES DE LA CARPETA: SE REPONDRÁN AL VOLVER "
                                              "A GRABAR EN ELLA O AL ABRIR EN ELLA ESTA "
                                              "PANTALLA. NO ENTREGUE ESTOS ARCHIVOS.")
                             : QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.")));
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QVERIFY(falló && !repuesto);
        QCOMPARE(e.resultado->text(), QString());
        QVERIFY(Contenido(otra->path()) != viejo);
        if (movido) {
            // While its old files cannot go back, the screen says so once and
            // no new disk goes over them.
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                return (s == jet::disk::Step::Rename || s == jet::disk::Step::Remove) &&
                               Objeto(ruta) == repone
                           ? EIO
                           : 0;
            });
            ui::CapturaMensajes c;
            c.espera(QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO "
                                    "REPONER TODAVÍA: SE REPONDRÁ AL VOLVER A GRABAR EN ELLA O AL "
                                    "ABRIR EN ELLA ESTA PANTALLA. NO ENTREGUE SUS ARCHIVOS HASTA "
                                    "ENTONCES.")
                         .arg(otra->path()));
            Escritora otraVez = Abre(pantalla);
            otraVez.carpeta->setValor(otra->path());
            QStringList existentes; // asked about: the forms whose names hold a file now
            for (const QString& n : QDir(otra->path()).entryList(QDir::Files, QDir::Name))
                if (Objeto(n) != u"X")
                    existentes << Objeto(n);
            Responde(c, existentes);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: TIENE UNA GRABACIÓN "
                                    "INTERRUMPIDA QUE NO SE PUDO REPONER TODAVÍA. NO SE GRABÓ "
                                    "NINGÚN ARCHIVO.")
                         .arg(otra->path()));
            otraVez.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(otraVez.resultado->text(), QString());
        } else {
            // Every name holds its old file; only hidden files are left.
            const QMap<QString, QByteArray> ahora = Contenido(otra->path());
            for (auto it = viejo.cbegin(); it != viejo.cend(); ++it)
                QCOMPARE(ahora.value(it.key()), it.value());
        }
        {
            ui::CapturaMensajes c;
            Escritora otraVez = Abre(pantalla);
            otraVez.carpeta->setValor(otra->path());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QCOMPARE(Contenido(otra->path()), viejo);
        if (!conViejo)
            return;
        // And the next disk goes in whole.
        GrabaEntero(e);
    }

    // What fails once the journal says the disk is whole (an old file's
    // hidden name or the journal not removed, the last sync): the disk is
    // whole and is told so, and the screen opened on the folder clears what is left.
    void trasEntero_data() {
        QTest::addColumn<int>("paso");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<int>("vez"); // which one of its kind after the disk is whole
        QTest::newRow("quita A") << int(jet::disk::Step::Remove) << QStringLiteral("A") << 1;
        QTest::newRow("quita diario")
            << int(jet::disk::Step::Remove) << QStringLiteral("diario") << 1;
        // The first sync after makes the disk whole: the last one fails.
        QTest::newRow("sincroniza carpeta")
            << int(jet::disk::Step::SyncFolder) << QStringLiteral("carpeta") << 2;
    }
    void trasEntero() {
        QFETCH(int, paso);
        QFETCH(QString, objeto);
        QFETCH(int, vez);
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        bool entero = false, falló = false;
        int vistos = 0;
        {
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                if (entero && int(s) == paso && Objeto(ruta) == objeto && ++vistos == vez) {
                    falló = true;
                    return EIO;
                }
                if (s == jet::disk::Step::Rename && QFileInfo(ruta).suffix() == u"hecho")
                    entero = true;
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QVERIFY(falló);
        QCOMPARE(e.resultado->text(), kFin);
        int nuevos = 0;
        Enteros(nuevos);
        QCOMPARE(nuevos, int(viejo.size()));
        ui::CapturaMensajes c;
        Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
        otraVez.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        DiscoNuevo();
    }

    // A disk whole, whose journal was left (killed during its clean-up, or
    // a clean-up that failed after "FIN DE LA GRABACIÓN"); then the user
    // deletes one of its files, one whose name was free before the disk or
    // one that had an old file. The screen opened on the folder only
    // finishes the clean-up: every other name keeps the new file, and what it
    // may not remove (the deleted file's old version) stays and is named.
    void terminadoYCambiado_data() {
        QTest::addColumn<QString>("corte");
        QTest::addColumn<bool>("libre");
        for (const char* corte :
             {"muerto al limpiar", "muerto antes de quitar el diario", "falla al limpiar"})
            for (const bool libre : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                    QString::fromUtf8(corte), libre ? QStringLiteral("nombre libre antes")
                                                    : QStringLiteral("nombre con archivo viejo"))))
                    << QString::fromUtf8(corte) << libre;
    }
    void terminadoYCambiado() {
        QFETCH(QString, corte);
        QFETCH(bool, libre);
        using jet::disk::Step;
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        const QString forma = libre ? QStringLiteral("B") : QStringLiteral("A");
        const QString borrado = ArchivoFormulario(forma, 12);
        if (libre) {
            viejo.remove(borrado);
            preguntas.removeAll(forma);
            Pone(otra->path(), viejo);
        }
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        bool entero = false;
        int quitas = 0;
        const jet::disk::Hook gancho = [&](Step s, const QString& ruta, qint64&) {
            if (s == Step::Rename && QFileInfo(ruta).suffix() == u"hecho") {
                entero = true;
            } else if (entero && s == Step::Remove) {
                ++quitas;
                if ((corte == u"muerto al limpiar" && quitas == 1) ||
                    (corte == u"muerto antes de quitar el diario" && Objeto(ruta) == u"diario"))
                    ::_exit(9);
                if (corte == u"falla al limpiar" && quitas == 1)
                    return EIO;
            }
            return 0;
        };
        if (corte == u"falla al limpiar") {
            Gancho g(gancho);
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(e.resultado->text(), kFin);
        } else {
            MuereCon(e, gancho, corte);
        }
        const QMap<QString, QByteArray> tras = Contenido(otra->path());
        // Whole: every name holds its new file, and the journal is left.
        for (auto it = viejo.cbegin(); it != viejo.cend(); ++it)
            QVERIFY2(tras.value(it.key()) != it.value(), qPrintable(it.key()));
        QVERIFY(tras.contains(borrado));
        QVERIFY(QDir(otra->path()).remove(borrado));

        QString diario;
        QStringList dejados;
        QMap<QString, QByteArray> esperado;
        for (auto it = tras.cbegin(); it != tras.cend(); ++it) {
            const QString& n = it.key();
            if (n.startsWith(u".disco."))
                diario = n;
            else if (n.startsWith(u'.' + borrado + u'.'))
                dejados << n;
            if (n != borrado && !n.startsWith(u'.'))
                esperado.insert(n, it.value());
        }
        QVERIFY(!diario.isEmpty());
        ui::CapturaMensajes c;
        if (!dejados.isEmpty()) {
            c.espera(AvisoCambiada(otra->path(), QStringList{diario} + dejados));
            for (const QString& n : QStringList{diario} + dejados)
                esperado.insert(n, tras.value(n));
        }
        Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
        otraVez.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), esperado);
    }

    // An opening of the folder held after it has looked at a journal and
    // before it acts on it (a loaded machine, a laptop put to sleep): a disk
    // written meanwhile from another screen is refused, and the opening then
    // puts the folder back as the last whole disk left it.
    void aperturaDetenida_data() {
        QTest::addColumn<bool>("otroProceso");
        QTest::newRow("en este proceso") << false;
        // Stopped with SIGSTOP in a process of its own.
        QTest::newRow("en otro proceso") << true;
    }
    void aperturaDetenida() {
        QFETCH(bool, otroProceso);
        using jet::disk::Step;
        // The first disk into an empty folder, killed with its first file in
        // place and the others not.
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        viejo.clear();
        preguntas.clear();
        Pone(otra->path(), viejo);
        {
            Escritora e = Abre(QStringLiteral("FGeneraDisco"));
            e.carpeta->setValor(otra->path());
            const qsizetype k = EntreRenombres(e);
            QVERIFY(k > 0);
            Muere(e, k);
        }
        QVERIFY(Contenido(otra->path()) != viejo);
        Escritora segunda = Abre(QStringLiteral("FGeneraDisco")); // open on the home folder
        ui::CapturaMensajes c;
        // The disk written from the second screen while the opening is held.
        const auto mientras = [&] {
            segunda.carpeta->setValor(otra->path());
            QStringList existentes;
            for (const QString& n : QDir(otra->path()).entryList(QDir::Files, QDir::Name))
                if (Objeto(n) != u"X")
                    existentes << Objeto(n);
            Responde(c, existentes);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: OTRA GRABACIÓN "
                                    "ESTÁ EN CURSO EN ELLA. NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(otra->path()));
            segunda.graba();
        };
        // Held right before its first step, once it has looked at the journal.
        const auto primerPaso = [](Step s) { return s == Step::Remove || s == Step::Rename; };
        bool detenida = false;
        if (otroProceso) {
            std::fflush(nullptr);
            const pid_t hijo = ::fork();
            QVERIFY(hijo >= 0);
            if (hijo == 0) {
                jet::disk::setHook([&](Step s, const QString&, qint64&) {
                    if (!detenida && primerPaso(s)) {
                        detenida = true;
                        ::raise(SIGSTOP);
                    }
                    return 0;
                });
                ::_exit(RestauraCarpeta(otra->path()).isEmpty() && detenida ? 0 : 1);
            }
            int estado = 0;
            QCOMPARE(::waitpid(hijo, &estado, WUNTRACED), hijo);
            QVERIFY(WIFSTOPPED(estado));
            mientras();
            QCOMPARE(::kill(hijo, SIGCONT), 0);
            QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
            QVERIFY(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
            detenida = true;
        } else {
            Gancho g([&](Step s, const QString&, qint64&) {
                if (!detenida && primerPaso(s)) {
                    detenida = true;
                    mientras();
                }
                return 0;
            });
            Escritora apertura = Abre(QStringLiteral("FGeneraDisco"));
            apertura.carpeta->setValor(otra->path());
        }
        QVERIFY(detenida);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(segunda.resultado->text(), QString());
        QCOMPARE(Contenido(otra->path()), viejo);
        // Nothing is left to stand in the way of the next disk.
        c.limpia();
        segunda.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(segunda.resultado->text(), kFin);
    }

    // An opening held right after it has checked that an exchange file's
    // name holds the killed disk's file, and before it acts on that name:
    // the user saves a file of their own there meanwhile. The opening would
    // remove it (the disk went into an empty folder) or put the old file back
    // over it (over an old disk). The user's file stays byte for byte, and
    // the journal stays and is named, with the hidden files its disk left.
    void aperturaYArchivoDelUsuario_data() {
        QTest::addColumn<bool>("conViejo");
        QTest::newRow("carpeta vacía") << false;
        QTest::newRow("disco viejo") << true;
    }
    void aperturaYArchivoDelUsuario() {
        QFETCH(bool, conViejo);
        using jet::disk::Step;
        QString puesto;
        MuertoEntreRenombres(conViejo, puesto);
        if (QTest::currentTestFailed())
            return;
        const QMap<QString, QByteArray> muerto = Contenido(otra->path());
        const QByteArray delUsuario = QByteArrayLiteral("archivo del usuario");

        // Named: the journal, then the hidden files its disk left.
        QStringList nombrados;
        for (const QString& n : muerto.keys())
            if (n.startsWith(u".disco."))
                nombrados << n;
        QCOMPARE(nombrados.size(), 1);
        for (const QString& n : muerto.keys())
            if (n.startsWith(u".VLQF"))
                nombrados << n;

        bool guardado = false;
        ui::CapturaMensajes c;
        c.espera(AvisoIntocable(otra->path(), nombrados));
        {
            Gancho g([&](Step s, const QString& ruta, qint64&) {
                if (!guardado && (s == Step::Remove || s == Step::Rename) && ruta == puesto) {
                    guardado = true;
                    // Saved as an editor does: written aside, renamed over the name.
                    QFile f(otra->filePath(QStringLiteral("guardando")));
                    if (f.open(QIODevice::WriteOnly) && f.write(delUsuario) == delUsuario.size())
                        f.close();
                    std::rename(QFile::encodeName(f.fileName()).constData(),
                                QFile::encodeName(puesto).constData());
                }
                return 0;
            });
            Escritora apertura = Abre(QStringLiteral("FGeneraDisco"));
            apertura.carpeta->setValor(otra->path());
        }
        QVERIFY(guardado);
        QFile usuario(puesto);
        QVERIFY(usuario.open(QIODevice::ReadOnly));
        QCOMPARE(usuario.readAll(), delUsuario);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        // Nothing else was touched: every other name holds what the killed disk left.
        QMap<QString, QByteArray> resto = Contenido(otra->path()), antes = muerto;
        resto.remove(QFileInfo(puesto).fileName());
        antes.remove(QFileInfo(puesto).fileName());
        QCOMPARE(resto, antes);
    }

    // An opening cut short inside its step on a name: the killed disk's file
    // moved to its hidden name to be checked there (empty folder), or the
    // old file swapped back in and the new one under the old one's hidden
    // name (old disk). The next opening puts the old disk back, silently.
    void aperturaCortada_data() { aperturaYArchivoDelUsuario_data(); }
    void aperturaCortada() {
        QFETCH(bool, conViejo);
        QString puesto;
        MuertoEntreRenombres(conViejo, puesto);
        if (QTest::currentTestFailed())
            return;
        const QString diario =
            QDir(otra->path())
                .entryList({QStringLiteral(".disco.*")}, QDir::Files | QDir::Hidden)
                .value(0);
        const QString oculto = QStringLiteral("%1/.%2.%3.%4")
                                   .arg(otra->path(), QFileInfo(puesto).fileName(),
                                        diario.section(QLatin1Char('.'), 2, 2),
                                        conViejo ? QStringLiteral("ant") : QStringLiteral("tmp"));
        QCOMPARE(::renameat2(AT_FDCWD, QFile::encodeName(puesto).constData(), AT_FDCWD,
                             QFile::encodeName(oculto).constData(),
                             conViejo ? RENAME_EXCHANGE : RENAME_NOREPLACE),
                 0);
        ui::CapturaMensajes c;
        Escritora apertura = Abre(QStringLiteral("FGeneraDisco"));
        apertura.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), viejo);
    }

    // The journal of a new disk is locked right after it is made. An opening
    // of the folder may take it first, for one a killed run left: the disk
    // is then refused as one that meets another run. A file system that
    // takes no locks refuses the disk for what it is.
    void diarioSinBloquear_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("causa");
        QTest::newRow("tomado por una apertura")
            << QStringLiteral("tomado") << QStringLiteral("OTRA GRABACIÓN ESTÁ EN CURSO EN ELLA");
        QTest::newRow("sin bloqueos")
            << QStringLiteral("sin bloqueos")
            << QStringLiteral("SU SISTEMA DE ARCHIVOS NO ADMITE BLOQUEOS, SIN LOS CUALES UN DISCO "
                              "NO SE PUEDE GRABAR CON SEGURIDAD");
    }
    void diarioSinBloquear() {
        QFETCH(QString, caso);
        QFETCH(QString, causa);
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        bool visto = false;
        QString aviso = QStringLiteral("sin abrir");
        {
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                if (visto || s != jet::disk::Step::Lock || !ruta.endsWith(u".nuevo"))
                    return 0;
                visto = true;
                if (caso == u"sin bloqueos")
                    return ENOLCK;
                aviso = RestauraCarpeta(otra->path());
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas.mid(0, 1));
            c.espera(QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: %2. NO SE GRABÓ NINGÚN "
                                    "ARCHIVO.")
                         .arg(otra->path(), causa));
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        QVERIFY(visto);
        if (caso == u"tomado")
            QCOMPARE(aviso, QString());
        QCOMPARE(e.resultado->text(), QString());
        QCOMPARE(Contenido(otra->path()), viejo);
        GrabaEntero(e);
    }

    // A run killed while it writes the journal's list of files, half of it
    // on the disk: the journal is the old one or the new one, never a torn
    // one, and the screen opened on the folder puts the old disk back.
    void diarioCortado() {
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        int escrituras = 0;
        bool cortado = false;
        MuereCon(
            e,
            [&](jet::disk::Step s, const QString& ruta, qint64& bytes) {
                if (cortado)
                    ::_exit(9);
                if (s == jet::disk::Step::Write && Objeto(ruta) == u"diario" && ++escrituras == 2) {
                    bytes /= 2;
                    cortado = true;
                }
                return 0;
            },
            QStringLiteral("muerto con medio diario escrito"));
        QVERIFY(Contenido(otra->path()) != viejo);
        ui::CapturaMensajes c;
        Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
        otraVez.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), viejo);
        GrabaEntero(e);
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

    // A file at a hidden name of the disk that the disk did not put there (a
    // folder, here): the message names the exchange file with the folder's
    // cause, the file stays, and the folder is otherwise as it was.
    void ocultoAjeno_data() {
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("uso");
        QTest::newRow("nuevo") << QStringLiteral("A") << QStringLiteral("tmp");
        QTest::newRow("viejo") << QStringLiteral("B") << QStringLiteral("ant");
        QTest::newRow("copia") << QStringLiteral("B") << QStringLiteral("cop");
    }
    void ocultoAjeno() {
        QFETCH(QString, objeto);
        QFETCH(QString, uso);
        sinEnlaces = uso == u"cop";
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Pone(otra->path(), viejo);
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const QString ajeno = QStringLiteral(".%1.%3.%2").arg(ArchivoFormulario(objeto, 12), uso);
        QString puesto;
        Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
            // The name takes the run's id, first seen in its journal's.
            if (s == jet::disk::Step::Create && puesto.isEmpty() && Objeto(ruta) == u"diario") {
                puesto = ajeno.arg(QFileInfo(ruta).fileName().section(QLatin1Char('.'), 2, 2));
                QDir(otra->path()).mkdir(puesto);
            }
            return Enlace(s);
        });
        ui::CapturaMensajes c;
        Responde(c, uso == u"tmp" ? PreguntasHasta(objeto) : preguntas);
        c.espera(QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO %1: NO SE PUEDE CREAR NI ESCRIBIR EN "
                                "LA CARPETA ELEGIDA. NO SE GRABÓ NINGÚN ARCHIVO.")
                     .arg(otra->filePath(ArchivoFormulario(objeto, 12))));
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QMap<QString, QByteArray> ahora = Contenido(otra->path());
        QVERIFY(!puesto.isEmpty() && ahora.contains(puesto));
        ahora.remove(puesto);
        QCOMPARE(ahora, viejo);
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
                // The journal is written before the first file is built (its
                // failure is that file's) and again once all are (the folder's):
                // asked about are the files begun by then.
                const auto siguiente = std::find_if(
                    falla, finales.end(), [](const auto& f) { return f.second != u"diario"; });
                Responde(c, siguiente == finales.end() ? preguntas
                                                       : PreguntasHasta(siguiente->second));
                const QString archivo =
                    siguiente == finales.end()
                        ? QStringLiteral("EN LA CARPETA ") + otra->path()
                        : QStringLiteral("EL ARCHIVO ") +
                              otra->filePath(ArchivoFormulario(siguiente->second, 12));
                c.espera(QStringLiteral("NO SE PUDO GRABAR %1: NO HAY LUGAR SUFICIENTE EN EL "
                                        "DISCO. NO SE GRABÓ NINGÚN ARCHIVO.")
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
        // The disk is whole once its journal says so.
        qsizetype entero = 0;
        for (qsizetype i = 0; i < qsizetype(pasos.size()); ++i)
            if (pasos[size_t(i)].paso == jet::disk::Step::Rename &&
                pasos[size_t(i)].objeto == u"diario")
                entero = i + 1;
        QVERIFY(entero > 0);
        // Before every step that puts the files in place (from the first old
        // file's second name on), and before each file is begun or closed
        // while they are built.
        const auto colocacion = std::find_if(pasos.begin(), pasos.end(), [](const Paso& p) {
            return p.paso == jet::disk::Step::Link;
        });
        QVERIFY(colocacion != pasos.end());
        // Without second names the old files are copied aside.
        QCOMPARE(std::count_if(colocacion, pasos.end(),
                               [](const Paso& p) {
                                   return p.paso == jet::disk::Step::Create &&
                                          p.objeto != u"diario";
                               }),
                 enlaces ? 0 : long(preguntas.size() + 1));
        QList<qsizetype> muertes;
        for (qsizetype i = 0; i < qsizetype(pasos.size()); ++i)
            if (pasos.begin() + i >= colocacion ||
                pasos[size_t(i)].paso == jet::disk::Step::Create ||
                pasos[size_t(i)].paso == jet::disk::Step::Close)
                muertes << i + 1;
        for (const qsizetype k : std::as_const(muertes)) {
            const QString caso =
                QStringLiteral("muerto antes del paso %1 de %2").arg(k).arg(pasos.size());
            Pone(otra->path(), viejo);
            Muere(e, k);
            int nuevos = 0;
            Enteros(nuevos);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(caso));
            if (k % 2 == 1) {
                // The screen opened on the folder puts it back.
                ui::CapturaMensajes c;
                Escritora otraVez = Abre(pantalla);
                otraVez.carpeta->setValor(otra->path());
                QVERIFY2(c.ok(), qPrintable(caso + QStringLiteral(": ") + c.informe()));
                if (k <= entero)
                    QVERIFY2(Contenido(otra->path()) == viejo, qPrintable(caso));
                else
                    DiscoNuevo();
            }
            // The next disk, from the screen that was open all along.
            GrabaEntero(e);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(caso));
        }
    }

    // A journal nobody of ours may act on: written by hand, by another user
    // whose run is over (in a shared folder with the sticky bit), by another run under its
    // name, or damaged after its disk was killed between its renames. It
    // touches nothing: the screen opened on the folder says so once, a new
    // disk goes in whole, and what the journal names stays as it was.
    void diarioIntocable_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QByteArray>("diario"); // planted by hand
        const auto plantado = [](const char* caso, const QByteArray& diario) {
            QTest::newRow(caso) << QString::fromUtf8(caso) << diario;
        };
        plantado("a mano", "VLQFA-0000012.mdb\t\t.VLQFA-0000012.mdb.99999.tmp\nfin\n");
        plantado("otro archivo",
                 "notas.txt\t.notas.txt.4194400.ant\t.notas.txt.4194400.tmp\nfin\n");
        plantado("otra carpeta", "../VLQFA-0000012.mdb\t\t.VLQFA-0000012.mdb.4194400.tmp\nfin\n");
        plantado("otra forma", "VLQFA-0000012.mdb\tfin\n");
        plantado("cortado a mano", "VLQFA-0000012.mdb\t.VLQFA-0000012.mdb.4194400.ant\t.VLQFA-00");
        for (const char* caso :
             {"ajeno", "otra corrida", "cortado", "vacío", "sobrescrito", "cambiado", "CR LF"})
            QTest::newRow(caso) << QString::fromUtf8(caso) << QByteArray();
    }
    void diarioIntocable() {
        QFETCH(QString, caso);
        QFETCH(QByteArray, diario);
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        QDir dir(otra->path());
        if (!diario.isEmpty()) {
            QMap<QString, QByteArray> plantado = viejo;
            plantado.insert(
                QStringLiteral(".disco.%1.diario")
                    .arg(caso == u"a mano" ? QStringLiteral("99999") : QStringLiteral("4194400")),
                diario);
            plantado.insert(QStringLiteral(".VLQFA-0000012.mdb.4194400.ant"), "viejo");
            plantado.insert(QStringLiteral(".VLQFA-0000012.mdb.4194400.tmp"), "nuevo");
            plantado.insert(QStringLiteral(".notas.txt.4194400.ant"), "otro");
            plantado.insert(QStringLiteral("notas.txt"), "notas");
            Pone(otra->path(), plantado);
        } else {
            // A disk killed with its first file in place and the others not.
            {
                Escritora e = Abre(QStringLiteral("FGeneraDisco"));
                e.carpeta->setValor(otra->path());
                const qsizetype k = EntreRenombres(e);
                QVERIFY(k > 0);
                Pone(otra->path(), viejo);
                Muere(e, k);
            }
            const QStringList diarios =
                dir.entryList({QStringLiteral(".disco.*")}, QDir::Files | QDir::Hidden);
            QCOMPARE(diarios.size(), 1);
            const QString ruta = dir.filePath(diarios.front());
            QFile f(ruta);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QByteArray texto = f.readAll();
            f.close();
            if (caso == u"ajeno") {
                // Another user's, in a folder everyone writes to: it and its hidden files.
                QCOMPARE(::chmod(QFile::encodeName(otra->path()).constData(), 01777), 0);
                const QString id = diarios.front().section(QLatin1Char('.'), 2, 2);
                for (const QString& n : dir.entryList(QDir::Files | QDir::Hidden))
                    if (n.contains(id))
                        QCOMPARE(::chown(QFile::encodeName(dir.filePath(n)).constData(),
                                         kOtroUsuario, gid_t(-1)),
                                 0);
            } else if (caso == u"otra corrida") {
                QVERIFY(
                    dir.rename(diarios.front(), QStringLiteral(".disco.0123456789abcdef.diario")));
            } else {
                if (caso == u"cortado")
                    texto.truncate(texto.size() / 2);
                else if (caso == u"vacío")
                    texto.clear();
                else if (caso == u"sobrescrito")
                    texto = QByteArray(texto.size(), '\n');
                else if (caso == u"cambiado")
                    texto[texto.indexOf(',') - 1] =
                        texto[texto.indexOf(',') - 1] == '1' ? '2' : '1';
                else if (caso == u"CR LF")
                    texto.replace("\n", "\r\n");
                QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(f.write(texto), texto.size());
                f.close();
            }
        }
        const QMap<QString, QByteArray> antes = Contenido(otra->path());
        QStringList ocultos; // what the journal left beside the disk
        for (const QString& n : antes.keys())
            if (!viejo.contains(n))
                ocultos << n;
        // The notice names the journal, then the hidden files of its run.
        QStringList nombrados;
        for (const QString& n : std::as_const(ocultos))
            if (n.startsWith(u".disco."))
                nombrados << n;
        for (const QString& n : std::as_const(ocultos))
            if (n.startsWith(u".VLQF") && caso != u"a mano")
                nombrados << n;
        // Another user's are that user's: named as such, never asked to be deleted.
        const QString aviso = caso == u"ajeno" ? AvisoAjeno(otra->path(), nombrados)
                                               : AvisoIntocable(otra->path(), nombrados);

        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        {
            ui::CapturaMensajes c;
            c.espera(aviso);
            e.carpeta->setValor(otra->path());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(Contenido(otra->path()), antes);
            // Once per opening: turned to another folder and back, and writing a disk.
            e.carpeta->setValor(casa->path());
            e.carpeta->setValor(otra->path());
            Responde(c, preguntas);
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(e.resultado->text(), kFin);
        }
        // The new disk is whole; nothing of the journal's was touched.
        const QMap<QString, QByteArray> despues = Contenido(otra->path());
        for (auto it = viejo.cbegin(); it != viejo.cend(); ++it) {
            QVERIFY(despues.value(it.key()) != it.value());
            const jet::Jet3Reader r(otra->filePath(it.key()), ClaveIntercambio());
            for (const QString& t : r.tableNames())
                r.readTable(t);
        }
        QCOMPARE(despues.keys(), antes.keys());
        for (const QString& n : std::as_const(ocultos))
            QCOMPARE(despues.value(n), antes.value(n));
        // Another opening says it again, and touches nothing either.
        ui::CapturaMensajes c;
        c.espera(aviso);
        Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
        otraVez.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), despues);
        // Once the user has removed what it names, the notice is not given again.
        QMap<QString, QByteArray> revisado = despues;
        for (const QString& n : std::as_const(nombrados)) {
            QVERIFY(dir.remove(n));
            revisado.remove(n);
        }
        c.limpia();
        Escritora revisada = Abre(QStringLiteral("FGeneraDisco"));
        revisada.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), revisado);
    }

    // A disk being written by another run that stopped between its renames
    // (its lock still held, whatever its process number): the screen opened
    // on the folder leaves it alone and a new disk there is refused; once
    // that run is over, its old files go back, and the next disk goes in whole.
    void diarioEnCurso() {
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const qsizetype k = EntreRenombres(e);
        QVERIFY(k > 0);
        Pone(otra->path(), viejo);
        int tubo[2];
        QCOMPARE(::pipe(tubo), 0);
        std::fflush(nullptr);
        const pid_t hijo = ::fork();
        QVERIFY(hijo >= 0);
        if (hijo == 0) {
            qsizetype n = 0;
            jet::disk::setHook([&](jet::disk::Step, const QString&, qint64&) {
                if (++n == k) {
                    (void)!::write(tubo[1], "x", 1);
                    for (;;)
                        ::pause();
                }
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            ::_exit(0);
        }
        struct Fin {
            pid_t hijo;
            ~Fin() {
                if (hijo > 0) {
                    ::kill(hijo, SIGKILL);
                    ::waitpid(hijo, nullptr, 0);
                }
            }
        } fin{hijo};
        ::close(tubo[1]);
        char x = 0;
        QCOMPARE(::read(tubo[0], &x, 1), ssize_t(1));
        ::close(tubo[0]);
        const QMap<QString, QByteArray> enCurso = Contenido(otra->path());
        QVERIFY(enCurso != viejo);
        {
            ui::CapturaMensajes c;
            Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
            otraVez.carpeta->setValor(otra->path());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(Contenido(otra->path()), enCurso);
            Responde(c, preguntas);
            c.espera(QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: OTRA GRABACIÓN ESTÁ EN "
                                    "CURSO EN ELLA. NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(otra->path()));
            otraVez.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(otraVez.resultado->text(), QString());
            QCOMPARE(Contenido(otra->path()), enCurso);
        }
        ::kill(hijo, SIGKILL);
        QCOMPARE(::waitpid(hijo, nullptr, 0), hijo);
        fin.hijo = 0;
        {
            ui::CapturaMensajes c;
            Escritora tras = Abre(QStringLiteral("FGeneraDisco"));
            tras.carpeta->setValor(otra->path());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(Contenido(otra->path()), viejo);
        }
        GrabaEntero(e);
    }

    // Two users write a disk of one establishment into a folder both may
    // write to. While one user's disk stands between its renames, the
    // other's opening names that user's files, and its disk is refused; the
    // first disk then ends whole, and the folder holds that one disk whole.
    void ajenoEnCurso() {
        if (::geteuid() != 0)
            QSKIP("Only root may run a disk as another user");
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        const QStringList archivos = viejo.keys();
        viejo.clear();
        preguntas.clear();
        Pone(otra->path(), viejo);
        Compartida();
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const qsizetype k = EntreRenombres(e);
        QVERIFY(k > 0);
        Hijo hijo{ComoOtroUsuario([&] {
            qsizetype n = 0;
            jet::disk::setHook([&](jet::disk::Step, const QString&, qint64&) {
                if (++n == k)
                    ::raise(SIGSTOP);
                return 0;
            });
            ui::CapturaMensajes c;
            e.graba();
            return c.ok() && e.resultado->text() == kFin;
        })};
        QVERIFY(hijo.pid > 0);
        int estado = 0;
        QCOMPARE(::waitpid(hijo.pid, &estado, WUNTRACED), hijo.pid);
        QVERIFY(WIFSTOPPED(estado));
        const QMap<QString, QByteArray> enCurso = Contenido(otra->path());
        QVERIFY(!enCurso.isEmpty());
        {
            ui::CapturaMensajes c;
            c.espera(AvisoAjeno(otra->path(), Ocultos(enCurso)));
            Escritora segunda = Abre(QStringLiteral("FGeneraDisco"));
            segunda.carpeta->setValor(otra->path());
            Responde(c, Existentes());
            c.espera(kEnCurso.arg(otra->path()));
            segunda.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(segunda.resultado->text(), QString());
            QCOMPARE(Contenido(otra->path()), enCurso);
        }
        QCOMPARE(::kill(hijo.pid, SIGCONT), 0);
        QVERIFY(hijo.termina());
        // The other user's disk, whole, and nothing else.
        QCOMPARE(Contenido(otra->path()).keys(), archivos);
        for (const QString& n : archivos) {
            QCOMPARE(QFileInfo(otra->filePath(n)).ownerId(), kOtroUsuario);
            const jet::Jet3Reader r(otra->filePath(n), ClaveIntercambio());
            for (const QString& t : r.tableNames())
                r.readTable(t);
        }
    }

    // A run of another user that takes its journal once this disk has begun
    // (one that had not locked it yet when this disk looked): the disk is
    // refused right before its first file would take its name, and the
    // folder is as it was.
    void ajenoAlColocar() {
        if (::geteuid() != 0)
            QSKIP("Only root may run a disk as another user");
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Compartida();
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const QString diario = QStringLiteral(".disco.0123456789abcdef.diario");
        int tubo[2];
        QCOMPARE(::pipe(tubo), 0);
        Hijo hijo;
        {
            // Once the last file is built.
            Gancho g([&](jet::disk::Step s, const QString& ruta, qint64&) {
                if (hijo.pid != 0 || s != jet::disk::Step::Close || Objeto(ruta) != u"X")
                    return 0;
                hijo.pid = ComoOtroUsuario([&] {
                    const int fd = ::open(QFile::encodeName(otra->filePath(diario)).constData(),
                                          O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                    struct flock l {};
                    l.l_type = F_WRLCK;
                    l.l_whence = SEEK_SET;
                    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &l) != 0 ||
                        ::write(tubo[1], "x", 1) != 1)
                        return false;
                    for (;;)
                        ::pause();
                });
                char x = 0;
                if (hijo.pid < 0 || ::read(tubo[0], &x, 1) != 1)
                    hijo.pid = 0;
                return 0;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            c.espera(kEnCurso.arg(otra->path()));
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        ::close(tubo[0]);
        ::close(tubo[1]);
        QVERIFY(hijo.pid > 0);
        QCOMPARE(e.resultado->text(), QString());
        QMap<QString, QByteArray> ahora = Contenido(otra->path());
        QVERIFY(ahora.remove(diario) == 1);
        QCOMPARE(ahora, viejo);
    }

    // Another user's journal this user cannot even read (left by a run of
    // that user killed between its renames): whether a run of that user is at
    // work cannot be known. The opening names that user's files, a disk there
    // is refused naming the journal, and nothing in the folder changes; the
    // journal's owner then puts the old disk back.
    void ajenoIlegible() {
        if (::geteuid() != 0)
            QSKIP("Only root may run a disk as another user");
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Compartida();
        {
            Escritora e = Abre(QStringLiteral("FGeneraDisco"));
            e.carpeta->setValor(otra->path());
            const qsizetype k = EntreRenombres(e);
            QVERIFY(k > 0);
            Muere(e, k);
        }
        const QMap<QString, QByteArray> muerto = Contenido(otra->path());
        const QStringList ocultos = Ocultos(muerto);
        QVERIFY(!ocultos.isEmpty() && ocultos.front().startsWith(u".disco."));
        QCOMPARE(::chmod(QFile::encodeName(otra->filePath(ocultos.front())).constData(), 0600), 0);
        const QMap<QString, QByteArray> antes = Contenido(otra->path());
        Hijo hijo{ComoOtroUsuario([&] {
            ui::CapturaMensajes c;
            c.espera(AvisoAjeno(otra->path(), ocultos));
            Escritora e = Abre(QStringLiteral("FGeneraDisco"));
            e.carpeta->setValor(otra->path());
            // Refused as soon as its first file is begun.
            Responde(c, Existentes().mid(0, 1));
            c.espera(QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA %1: TIENE ARCHIVOS OCULTOS DE "
                                    "GRABACIONES DE OTRO USUARIO QUE EL PROGRAMA NO PUEDE REVISAR "
                                    "(%2). NO SE GRABÓ NINGÚN ARCHIVO.")
                         .arg(otra->path(), ocultos.front()));
            e.graba();
            if (!c.ok())
                std::fprintf(stderr, "%s\n", qPrintable(c.informe()));
            return c.ok() && e.resultado->text().isEmpty();
        })};
        QVERIFY(hijo.pid > 0);
        QVERIFY(hijo.termina());
        QCOMPARE(Contenido(otra->path()), antes);
        ui::CapturaMensajes c;
        Escritora suya = Abre(QStringLiteral("FGeneraDisco"));
        suya.carpeta->setValor(otra->path());
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(Contenido(otra->path()), viejo);
    }

    // What a disk left that the next opening cannot remove, or that the disk
    // did not put there: a whole disk's old file that cannot be removed
    // (immutable), and a link, a pipe or another user's file under a hidden
    // name of a disk killed while it was built, between its renames, or
    // while its old files' hidden names went. The opening names them, leaves
    // them as they are, and the next disk goes in whole.
    void avisoDeCarpeta_data() {
        QTest::addColumn<QString>("caso");
        for (const char* caso :
             {"entero, copia vieja que no se quita", "armándose, archivo de otro usuario",
              "entre renombres, enlace en un nombre nuevo",
              "entre renombres, tubería en un nombre viejo", "entero, enlace en un nombre viejo"})
            QTest::newRow(caso) << QString::fromUtf8(caso);
    }
    void avisoDeCarpeta() {
        QFETCH(QString, caso);
        using jet::disk::Step;
        DiscoViejo(QStringLiteral("FGeneraDisco"));
        Escritora e = Abre(QStringLiteral("FGeneraDisco"));
        e.carpeta->setValor(otra->path());
        const std::vector<Paso> pasos = Recorre(e);
        QDir dir(otra->path());
        const auto oculto = [&](const QString& forma, const QString& id, const char* uso) {
            return QStringLiteral(".%1.%2.%3")
                .arg(ArchivoFormulario(forma, 12), id, QLatin1String(uso));
        };
        const auto idDelDiario = [&] {
            const QStringList d =
                dir.entryList({QStringLiteral(".disco.*")}, QDir::Files | QDir::Hidden);
            return d.size() == 1 ? d.front().section(QLatin1Char('.'), 2, 2) : QString();
        };

        QStringList nombrados;
        QString aviso;
        Inmutable inmutable;
        std::unique_ptr<Gancho> gancho;
        if (caso.startsWith(u"entero, copia")) {
            // Form A's old file, its hidden name made immutable right before it is removed.
            gancho = std::make_unique<Gancho>([&](Step s, const QString& ruta, qint64&) {
                if (s != Step::Remove || Objeto(ruta) != u"A" || !ruta.endsWith(u".ant"))
                    return 0;
                if (inmutable.ruta.isEmpty()) {
                    inmutable.pone(ruta);
                    nombrados << QFileInfo(ruta).fileName();
                }
                // Where the file system has no such flag, the step fails as it would.
                return inmutable.puesto ? 0 : EPERM;
            });
            ui::CapturaMensajes c;
            Responde(c, preguntas);
            e.graba();
            QVERIFY2(c.ok(), qPrintable(c.informe()));
            QCOMPARE(e.resultado->text(), kFin);
            QCOMPARE(nombrados.size(), 1);
            aviso = AvisoSinQuitar(otra->path(), nombrados);
        } else {
            // Killed before the step where the disk stands as the case says.
            qsizetype k = 0;
            bool entero = false;
            int renombres = 0;
            for (size_t i = 0; i < pasos.size() && k == 0; ++i) {
                const Paso& p = pasos[i];
                if (p.paso == Step::Rename && p.objeto == u"diario" && !entero && renombres > 0)
                    entero = true;
                if (p.paso == Step::Rename && p.objeto != u"diario")
                    ++renombres;
                if ((caso.startsWith(u"armándose") && p.paso == Step::Link) ||
                    (caso.startsWith(u"entre renombres") && p.paso == Step::Rename &&
                     p.objeto != u"diario" && renombres == 2) ||
                    (caso.startsWith(u"entero,") && entero && p.paso == Step::Remove))
                    k = qsizetype(i) + 1;
            }
            QVERIFY(k > 0);
            Pone(otra->path(), viejo);
            Muere(e, k);
            const QString id = idDelDiario();
            QVERIFY(!id.isEmpty());
            QString puesto;
            if (caso.endsWith(u"archivo de otro usuario")) {
                puesto = oculto(QStringLiteral("A"), id, "tmp");
                QCOMPARE(::chown(QFile::encodeName(dir.filePath(puesto)).constData(), kOtroUsuario,
                                 gid_t(-1)),
                         0);
            } else if (caso.endsWith(u"enlace en un nombre nuevo")) {
                // The first file put in place: its hidden new name is free.
                for (const QString& f : preguntas + QStringList{QStringLiteral("X")})
                    if (!QFileInfo::exists(dir.filePath(oculto(f, id, "tmp"))) && puesto.isEmpty())
                        puesto = oculto(f, id, "tmp");
                QVERIFY(!puesto.isEmpty());
                QVERIFY(
                    QFile::link(ArchivoFormulario(QStringLiteral("A"), 12), dir.filePath(puesto)));
            } else {
                // An old file's hidden name, of a file not yet put in place or of a whole disk.
                const QString forma =
                    caso.contains(u"tubería") ? QStringLiteral("X") : QStringLiteral("B");
                puesto = oculto(forma, id, "ant");
                QVERIFY(dir.remove(puesto));
                if (caso.contains(u"tubería"))
                    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(puesto)).constData(), 0644),
                             0);
                else
                    QVERIFY(QFile::link(ArchivoFormulario(forma, 12), dir.filePath(puesto)));
            }
            nombrados << puesto;
            aviso = AvisoPlantado(otra->path(), nombrados);
        }

        const QMap<QString, QByteArray> antes = Contenido(otra->path());
        {
            ui::CapturaMensajes c;
            c.espera(aviso);
            Escritora otraVez = Abre(QStringLiteral("FGeneraDisco"));
            otraVez.carpeta->setValor(otra->path());
            QVERIFY2(c.ok(), qPrintable(c.informe()));
        }
        // What it names is as it was; every other name holds a whole file,
        // and of the rest only the journal of a whole disk it could not finish is left.
        const QMap<QString, QByteArray> tras = Contenido(otra->path());
        for (const QString& n : std::as_const(nombrados))
            QCOMPARE(tras.value(n), antes.value(n));
        QStringList esperados = nombrados;
        if (caso.startsWith(u"entero, copia"))
            esperados.prepend(QStringLiteral(".disco.%1.hecho").arg(idDelDiario()));
        QCOMPARE(Ocultos(tras), esperados);
        int nuevos = 0;
        Enteros(nuevos);
        if (!caso.startsWith(u"entero"))
            QCOMPARE(nuevos, 0);

        // The next disk goes in whole (from a screen that has not told it yet).
        ui::CapturaMensajes c;
        if (caso.startsWith(u"entero, copia"))
            c.espera(aviso);
        Responde(c, preguntas);
        e.graba();
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(e.resultado->text(), kFin);
        Enteros(nuevos);
        QCOMPARE(nuevos, int(viejo.size()));
        for (const QString& n : std::as_const(nombrados))
            QCOMPARE(Contenido(otra->path()).value(n), antes.value(n));
    }
};

QTEST_MAIN(TstCarpetaDisco)
#include "tst_carpeta_disco.moc"
