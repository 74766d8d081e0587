// Start-up: the databases it refuses, the tables it expects, and key derivation once per run.
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FPrincipal.h"
#include "app/Module1.h"
#include "platform/db/Claves.h"
#include "platform/db/Database.h"
#include "platform/ui/Mensajes.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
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

QTEST_MAIN(TstArranque)
#include "tst_arranque.moc"
