// Start-up: the databases it refuses, the tables it expects, and key derivation once per run.
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FPrincipal.h"
#include "app/Module1.h"
#include "data/CreaBases.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Claves.h"
#include "platform/db/Database.h"
#include "platform/ui/Mensajes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvel;

namespace {

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of the folder with its bytes, to show that nothing was created or changed.
QMap<QString, QByteArray> Carpeta(const QString& carpeta) {
    QMap<QString, QByteArray> archivos;
    const QDir dir(carpeta);
    for (const QString& nombre : dir.entryList(QDir::Files | QDir::Hidden))
        archivos.insert(nombre, Contenido(dir.filePath(nombre)));
    return archivos;
}

// Root writes any file whatever its permissions, so when the tests run as root the read-only
// cases run under an unprivileged user; restored on leaving.
class SinPrivilegios {
public:
    SinPrivilegios() {
        if (geteuid() == 0)
            cambiado_ = seteuid(65534) == 0;
    }
    ~SinPrivilegios() {
        if (cambiado_ && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    SinPrivilegios(const SinPrivilegios&) = delete;
    SinPrivilegios& operator=(const SinPrivilegios&) = delete;
    // False when root could not give up its privileges: the case cannot be shown.
    bool valido() const { return geteuid() != 0; }

private:
    bool cambiado_ = false;
};

void Permisos(const QString& ruta, mode_t modo) {
    QVERIFY(::chmod(QFile::encodeName(ruta).constData(), modo) == 0);
}

// Ends the test process when what it watches has not finished in time: a start-up that waits for
// ever fails the test instead of hanging the run.
class Vigia {
public:
    explicit Vigia(const char* que)
        : hilo_([this, que] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!listo_.wait_for(lock, std::chrono::seconds(60), [this] { return fin_; }))
                  qFatal("%s did not end", que);
          }) {}
    ~Vigia() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            fin_ = true;
        }
        listo_.notify_one();
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable listo_;
    bool fin_ = false;
    std::jthread hilo_; // last: started once the rest exists, joined first
};

void Escribe(const QString& ruta, const QByteArray& texto) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(texto), texto.size());
}

// What the program's main does: key derivation ahead, then start-up, then the derivation joined
// as the program ends.
std::unique_ptr<FPrincipal> ArrancaComoElPrograma(const QString& carpeta) {
    std::jthread adelanto = AdelantaClaves(carpeta);
    std::unique_ptr<FPrincipal> principal = Arranca(carpeta);
    if (adelanto.joinable())
        adelanto.join();
    return principal;
}

QString SinAtajo(QString texto) {
    return texto.remove(QLatin1Char('&'));
}

} // namespace

class TstArranque : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        CierraBases();
        M().Reinicia();
    }
    void rechazaBase_data();
    void rechazaBase();
    void tablasDelEsquema();
    void clavesUnaVezPorCorrida();
    void noEsArchivo_data();
    void noEsArchivo();
    void ajustesRechazados_data();
    void ajustesRechazados();
    void claveDelArchivoDeAjustes();
    void sinVolcados_data();
    void sinVolcados();
    void dialogosEnCastellano();
};

void TstArranque::rechazaBase_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("archivo"); // the file the message names
    QTest::newRow("vacía") << "vacía"
                           << "FB.mdb";
    QTest::newRow("sin una tabla") << "sin tabla"
                                   << "FD.mdb";
    QTest::newRow("página interior dañada") << "dañada"
                                            << "FE.mdb";
    QTest::newRow("archivo de solo lectura") << "archivo"
                                             << "FC.mdb";
    QTest::newRow("carpeta de solo lectura") << "carpeta"
                                             << "FA.mdb";
}

// The message names the file, the program ends, and nothing is created or written.
void TstArranque::rechazaBase() {
    QFETCH(QString, caso);
    QFETCH(QString, archivo);
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    const QString ruta = bases.ruta(archivo);
    if (caso == u"vacía") {
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    } else if (caso == u"sin tabla") {
        db::Database db;
        db.open(ruta, bases.clave());
        db.exec(QStringLiteral("DROP TABLE %1").arg(TablasDeBase(QStringLiteral("FD")).last()));
    } else if (caso == u"dañada") {
        // One byte of the last page: the first page, which the key check reads, stays sound.
        QByteArray bytes = Contenido(ruta);
        QVERIFY(bytes.size() >= 4 * 1024);
        bytes[bytes.size() - 1024 + 100] = char(bytes[bytes.size() - 1024 + 100] ^ 0x01);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    const QMap<QString, QByteArray> antes = Carpeta(bases.carpeta());
    // Open to the unprivileged user the cases may run under, but for the case's own restriction.
    for (const QString& nombre : antes.keys())
        Permisos(bases.ruta(nombre), 0666);
    Permisos(bases.carpeta(), 0777);
    if (caso == u"archivo")
        Permisos(ruta, 0444);
    if (caso == u"carpeta")
        Permisos(bases.carpeta(), 0555);

    std::unique_ptr<FPrincipal> principal;
    ui::CapturaMensajes c;
    {
        SinPrivilegios usuario;
        if (!usuario.valido()) {
            Permisos(bases.carpeta(), 0755);
            QSKIP("running as root without the right to change user: a read-only file is "
                  "writable for root");
        }
        c.espera(MensajeBaseNoAbre(ruta));
        // EjecutaPrograma ends with 1 exactly when this gives no window.
        principal = Arranca(bases.carpeta());
    }
    Permisos(bases.carpeta(), 0755);
    QVERIFY(!principal);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!M().BaseA && !M().BaseF);
    QCOMPARE(Carpeta(bases.carpeta()), antes);
}

// The list start-up checks against is the schema's: a freshly built file holds exactly it.
void TstArranque::tablasDelEsquema() {
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    for (const char* letras : {"FA", "FB", "FC", "FD", "FE", "FF"}) {
        const QString base = QLatin1String(letras);
        db::Database db;
        db.open(bases.ruta(base + QStringLiteral(".mdb")), bases.clave());
        QStringList esperadas = TablasDeBase(base);
        QVERIFY2(!esperadas.isEmpty(), qPrintable(base));
        QStringList tiene = db.tableNames();
        for (QStringList* lista : {&esperadas, &tiene})
            lista->sort(Qt::CaseInsensitive);
        QCOMPARE(esperadas, tiene);
    }
}

// The six keys are derived at start-up; nothing later in the run derives one again, neither a
// second start-up nor the attaching of the cascade delete.
void TstArranque::clavesUnaVezPorCorrida() {
    db::forgetDerivedKeys();
    test::EntornoApp entorno;
    const int antes = db::keyDerivationCount();
    QVERIFY(entorno.abre());
    QCOMPARE(db::keyDerivationCount() - antes, 6);
    CierraBases();
    AbreBases(M().RutaApp, entorno.bases->clave());
    Module1& m = M();
    for (db::Database* otra : {m.BaseA.get(), m.BaseB.get(), m.BaseC.get(), m.BaseD.get()}) {
        m.BaseE->attach(otra->path(), QStringLiteral("otra"), m.ClaveBases);
        m.BaseE->detach(QStringLiteral("otra"));
    }
    QCOMPARE(db::keyDerivationCount() - antes, 6);
    entorno.cierra();

    // Derivation started ahead of start-up, as the program's main does: the opens wait for
    // those keys instead of deriving their own.
    db::forgetDerivedKeys();
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    const int antesAdelanto = db::keyDerivationCount();
    std::jthread adelanto = AdelantaClaves(bases.carpeta());
    const std::unique_ptr<FPrincipal> principal = Arranca(bases.carpeta());
    QVERIFY(principal);
    adelanto.join();
    QCOMPARE(db::keyDerivationCount() - antesAdelanto, 6);
    CierraBases();
}

void TstArranque::noEsArchivo_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("archivo");
    QTest::newRow("tubería") << "fifo"
                             << "FA.mdb";
    QTest::newRow("tubería, otra base") << "fifo"
                                        << "FE.mdb";
    QTest::newRow("socket") << "socket"
                            << "FB.mdb";
    QTest::newRow("dispositivo por enlace") << "dispositivo"
                                            << "FA.mdb";
    QTest::newRow("carpeta") << "carpeta"
                             << "FF.mdb";
}

// A database path that is not a regular file is refused by name as a missing file is, and
// start-up ends: nothing opens it and waits on it.
void TstArranque::noEsArchivo() {
    QFETCH(QString, caso);
    QFETCH(QString, archivo);
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    const QString ruta = bases.ruta(archivo);
    const QByteArray nativa = QFile::encodeName(ruta);
    QVERIFY(QFile::remove(ruta));
    if (caso == u"fifo") {
        QVERIFY(::mkfifo(nativa.constData(), 0600) == 0);
    } else if (caso == u"socket") {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        QVERIFY(size_t(nativa.size()) < sizeof direccion.sun_path);
        std::memcpy(direccion.sun_path, nativa.constData(), size_t(nativa.size()));
        const bool atado =
            ::bind(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0;
        ::close(s);
        QVERIFY(atado);
    } else if (caso == u"dispositivo") {
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), ruta));
    } else {
        QVERIFY(QDir().mkdir(ruta));
    }

    ui::CapturaMensajes c;
    c.espera(MensajeBaseNoAbre(ruta));
    std::unique_ptr<FPrincipal> principal;
    {
        const Vigia vigia("start-up with a database that is not a regular file");
        principal = ArrancaComoElPrograma(bases.carpeta());
    }
    QVERIFY(!principal);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QVERIFY(!M().BaseA && !M().BaseF);
}

void TstArranque::ajustesRechazados_data() {
    // Empty: the settings file is a named pipe; "->": a link that leads nowhere.
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<QString>("mensaje"); // "%1": the settings file
    QTest::newRow("contraseña de las bases vacía")
        << QByteArray("[Passwords]\nDatabase=\nExchange=velmor\n")
        << "LA CONTRASEÑA \"Database\" DEL ARCHIVO DE AJUSTES %1 ESTÁ VACÍA";
    QTest::newRow("contraseña de intercambio vacía")
        << QByteArray("[Passwords]\r\nDatabase=quorvel\r\nExchange=\r\n")
        << "LA CONTRASEÑA \"Exchange\" DEL ARCHIVO DE AJUSTES %1 ESTÁ VACÍA";
    QTest::newRow("archivo de ajustes que es una tubería")
        << QByteArray()
        << "NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1: ES UNA TUBERÍA, NO UN ARCHIVO";
    QTest::newRow("enlace roto")
        << QByteArray("->")
        << "NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1: ES UN ENLACE QUE NO LLEVA A NINGÚN ARCHIVO";
    QTest::newRow("una línea de [Passwords] que no se entiende")
        << QByteArray("[Passwords] ; claves\nDatabase : quorvel\nExchange=velmor\n")
        << "EL ARCHIVO DE AJUSTES %1 TIENE UNA LÍNEA QUE NO SE ENTIENDE EN [Passwords] (LÍNEA 2): "
           "LAS CONTRASEÑAS SE ESCRIBEN Database=CONTRASEÑA Y Exchange=CONTRASEÑA";
    QTest::newRow("clave mal escrita en [Passwords]")
        << QByteArray("[Passwords]\nDatabse=Secreto99\nExchange=velmor\n")
        << "EL ARCHIVO DE AJUSTES %1 NOMBRA UNA CLAVE DESCONOCIDA EN LA SECCIÓN [Passwords] "
           "(LÍNEA 2): SOLO SE ADMITEN Database Y Exchange";
    QTest::newRow("clave con una a cirílica tras las dos contraseñas")
        << QStringLiteral("[Passwords]\r\nDatabase=quorvel\r\nExchange=velmor\r\n"
                          "Exch\u0430nge=Secreto99\r\n")
               .toUtf8()
        << "EL ARCHIVO DE AJUSTES %1 NOMBRA UNA CLAVE DESCONOCIDA EN LA SECCIÓN [Passwords] "
           "(LÍNEA 4): SOLO SE ADMITEN Database Y Exchange";
    QTest::newRow("contraseñas en una sección mal escrita")
        << QByteArray("[Password]\nDatabase=quorvel\nExchange=velmor\n")
        << "EL ARCHIVO DE AJUSTES %1 NOMBRA UNA CONTRASEÑA FUERA DE LA SECCIÓN [Passwords] "
           "(LÍNEA 2): LAS CONTRASEÑAS VAN DEBAJO DE LA LÍNEA [Passwords]";
    QTest::newRow("guardado en Latin-1")
        << QByteArray("[Passwords]\nDatabase=quorvel\nExchange=contrase\xF1"
                      "a\n")
        << "EL ARCHIVO DE AJUSTES %1 NO ESTÁ ESCRITO EN UTF-8: DEBE GUARDARSE CON ESA CODIFICACIÓN";
    QTest::newRow("un carácter nulo en la contraseña de intercambio")
        << QByteArray("[Passwords]\nDatabase=quorvel\nExchange=ab\0cd\n", 44)
        << "EL ARCHIVO DE AJUSTES %1 TIENE UN CARÁCTER NULO (CÓDIGO 0): LAS CONTRASEÑAS NO "
           "ADMITEN CARACTERES DE CONTROL";
    QTest::newRow("de varios megabytes")
        << QByteArray("[Passwords]\nDatabase=quorvel\n") + QByteArray(8 << 20, '\n')
        << "EL ARCHIVO DE AJUSTES %1 ES DEMASIADO GRANDE: NO PUEDE PASAR DE 64 KB";
}

// Settings that cannot be used are refused, naming their file, before any key is derived or any
// database opened.
void TstArranque::ajustesRechazados() {
    QFETCH(QByteArray, contenido);
    QFETCH(QString, mensaje);
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    const QString ini = db::Ajustes::rutaArchivo(bases.carpeta());
    if (contenido.isEmpty()) {
        QVERIFY(QFile::remove(ini));
        QVERIFY(::mkfifo(QFile::encodeName(ini).constData(), 0600) == 0);
    } else if (contenido == "->") {
        QVERIFY(QFile::remove(ini));
        QVERIFY(QFile::link(ini + QStringLiteral(".borrado"), ini));
    } else {
        Escribe(ini, contenido);
    }
    db::forgetDerivedKeys();
    const int antes = db::keyDerivationCount();
    ui::CapturaMensajes c;
    c.espera(mensaje.arg(ini));
    std::unique_ptr<FPrincipal> principal;
    {
        const Vigia vigia("start-up with unusable settings");
        principal = ArrancaComoElPrograma(bases.carpeta());
    }
    QVERIFY(!principal);
    QVERIFY2(c.ok(), qPrintable(c.informe()));
    QCOMPARE(db::keyDerivationCount(), antes);
    QVERIFY(!M().BaseA);
}

// The database password is taken from the settings file as written but for the blanks around it,
// whatever characters it holds; a password the databases refuse is named as the settings file's.
void TstArranque::claveDelArchivoDeAjustes() {
    const QString clave = QStringLiteral("ab,cd;e\\f \"g\"=h");
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    data::CreaBases(carpeta.path(), clave);
    const QString ini = db::Ajustes::rutaArchivo(carpeta.path());
    Escribe(ini, "[Passwords]\nDatabase = " + clave.toUtf8() + "\t \nExchange=velmor\n");
    {
        ui::CapturaMensajes c;
        const std::unique_ptr<FPrincipal> principal = ArrancaComoElPrograma(carpeta.path());
        QVERIFY(principal);
        QVERIFY2(c.ok(), qPrintable(c.informe()));
        QCOMPARE(M().ClaveBases, clave);
        CierraBases();
    }
    const QString fa = QDir(carpeta.path()).filePath(QStringLiteral("FA.mdb"));
    Escribe(ini, "[Passwords]\nDatabase=ab\n");
    {
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("NO SE PUEDE ABRIR LA BASE DE DATOS %1: NO TOMA LA CONTRASEÑA "
                                "\"Database\" DEL ARCHIVO DE AJUSTES %2 (O EL ARCHIVO ESTÁ DAÑADO)")
                     .arg(fa, ini));
        QVERIFY(!ArrancaComoElPrograma(carpeta.path()));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
    QVERIFY(QFile::remove(ini));
    {
        ui::CapturaMensajes c;
        c.espera(QStringLiteral("NO SE PUEDE ABRIR LA BASE DE DATOS %1: NO TOMA LA CONTRASEÑA "
                                "PREDETERMINADA, PUES EL ARCHIVO DE AJUSTES %2 NO NOMBRA LA "
                                "CONTRASEÑA \"Database\" (O EL ARCHIVO ESTÁ DAÑADO)")
                     .arg(fa, ini));
        QVERIFY(!ArrancaComoElPrograma(carpeta.path()));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
}

void TstArranque::sinVolcados_data() {
    QTest::addColumn<bool>("adelanto");
    QTest::newRow("derivación adelantada") << true;
    QTest::newRow("arranque") << false;
}

// Both start-up entries turn core dumps off for the process, whatever the shell allowed,
// and let a write past the shell's file-size limit fail instead of ending the program.
void TstArranque::sinVolcados() {
    QFETCH(bool, adelanto);
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit abierto{RLIM_INFINITY, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_CORE, &abierto) != 0) {
        QVERIFY(::getrlimit(RLIMIT_CORE, &abierto) == 0);
        abierto.rlim_cur = abierto.rlim_max;
        QVERIFY(::setrlimit(RLIMIT_CORE, &abierto) == 0);
    }
    QVERIFY(::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) == 0);
    QCOMPARE(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 1);

    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    if (adelanto) {
        std::jthread claves = AdelantaClaves(bases.carpeta());
    } else {
        ui::CapturaMensajes c;
        QVERIFY(Arranca(bases.carpeta()));
        QVERIFY2(c.ok(), qPrintable(c.informe()));
    }
    rlimit limite{};
    QVERIFY(::getrlimit(RLIMIT_CORE, &limite) == 0);
    QCOMPARE(limite.rlim_cur, rlim_t(0));
    QCOMPARE(limite.rlim_max, rlim_t(0));
    QCOMPARE(::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);

    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const QByteArray archivo = QFile::encodeName(carpeta.filePath(QStringLiteral("tope")));
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    QVERIFY(hijo >= 0);
    if (hijo == 0) {
        const rlimit tope{1, 1};
        const int fd = ::open(archivo.constData(), O_WRONLY | O_CREAT, 0600);
        const bool rechazada = fd >= 0 && ::setrlimit(RLIMIT_FSIZE, &tope) == 0 &&
                               ::write(fd, "ab", 2) == 1 && ::write(fd, "b", 1) < 0 &&
                               errno == EFBIG;
        ::_exit(rechazada ? 0 : 1);
    }
    int estado = 0;
    QCOMPARE(::waitpid(hijo, &estado, 0), hijo);
    QVERIFY2(WIFEXITED(estado), "the write past the file-size limit ended the process");
    QCOMPARE(WEXITSTATUS(estado), 0);
}

// Start-up installs the toolkit's Spanish translations: standard buttons and the file dialog
// read in Spanish.
void TstArranque::dialogosEnCastellano() {
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QCOMPARE(SinAtajo(QDialogButtonBox(QDialogButtonBox::Yes).buttons().first()->text()),
             QStringLiteral("Yes"));
    test::BasesPrueba bases;
    QVERIFY2(bases.isValid(), qPrintable(bases.error()));
    ui::CapturaMensajes c;
    QVERIFY(Arranca(bases.carpeta()));
    QVERIFY2(c.ok(), qPrintable(c.informe()));

    const QDialogButtonBox botones(QDialogButtonBox::Yes | QDialogButtonBox::No |
                                   QDialogButtonBox::Cancel);
    QCOMPARE(SinAtajo(botones.button(QDialogButtonBox::Yes)->text()), QStringLiteral("Sí"));
    QCOMPARE(SinAtajo(botones.button(QDialogButtonBox::No)->text()), QStringLiteral("No"));
    QCOMPARE(SinAtajo(botones.button(QDialogButtonBox::Cancel)->text()),
             QStringLiteral("Cancelar"));
    QFileDialog dialogo;
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    const auto* buscar = dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"));
    QVERIFY(buscar);
    QCOMPARE(buscar->text(), QStringLiteral("Ver en:"));
}

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"
