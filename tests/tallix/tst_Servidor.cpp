// libtallix.so as a host meets it: loaded with dlopen, boxes made through the
// class object, registered and unregistered.

#include "tallix/TallixServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>

namespace {

using CanUnloadNow = TallixResult (*)();
using GetClassObject = TallixResult (*)(const char*, const char*, void**);
using RegisterServer = TallixResult (*)();

// Path of the built library, formed from a build-time macro; the registration test also expects
// the registered Library line to hold this path's canonical form.
const char* const kBiblioteca = QUORVEL_PROGRAM_DIR "/libtallix.so";

} // namespace

// The library's exported entry points are resolved once in initTestCase and then called through
// the stored pointers by every test; cleanup puts back the two environment variables that the
// registration test overwrites.
class TstServidor : public QObject {
    Q_OBJECT

    void* biblioteca_ = nullptr;
    CanUnloadNow canUnloadNow_ = nullptr;
    GetClassObject getClassObject_ = nullptr;
    RegisterServer registerServer_ = nullptr;
    RegisterServer unregisterServer_ = nullptr;
    // XDG_DATA_HOME and HOME as they stood before any test. qgetenv gives an empty array for an
    // unset variable, so cleanup then sets that variable to empty rather than removing it.
    QByteArray xdgAnterior_;
    QByteArray homeAnterior_;

    // Asks the library for the class object of the TalEdit program identifier through the
    // class-factory interface, and returns null on any result but TALLIX_S_OK. A non-null result
    // holds a reference that the caller must give back with Release; the tests watch this through
    // DllCanUnloadNow.
    TallixClassFactory* fabrica() {
        void* objeto = nullptr;
        if (getClassObject_(TALLIX_PROGID_TALEDIT, TALLIX_IID_CLASSFACTORY, &objeto) != TALLIX_S_OK)
            return nullptr;
        return static_cast<TallixClassFactory*>(objeto);
    }

private slots:
    void initTestCase() {
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here with the
        // dlerror text and not at the first call; RTLD_LOCAL keeps the library's symbols out of
        // the global namespace.
        biblioteca_ = dlopen(kBiblioteca, RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(biblioteca_, dlerror());
        canUnloadNow_ = reinterpret_cast<CanUnloadNow>(dlsym(biblioteca_, "DllCanUnloadNow"));
        getClassObject_ = reinterpret_cast<GetClassObject>(dlsym(biblioteca_, "DllGetClassObject"));
        registerServer_ = reinterpret_cast<RegisterServer>(dlsym(biblioteca_, "DllRegisterServer"));
        unregisterServer_ =
            reinterpret_cast<RegisterServer>(dlsym(biblioteca_, "DllUnregisterServer"));
        // All four entry points must exist before any test runs, because the later slots call
        // these pointers without checking them.
        QVERIFY(canUnloadNow_ && getClassObject_ && registerServer_ && unregisterServer_);
        xdgAnterior_ = qgetenv("XDG_DATA_HOME");
        homeAnterior_ = qgetenv("HOME");
    }

    // Runs after every test function and after each data row.
    void cleanup() {
        qputenv("XDG_DATA_HOME", xdgAnterior_);
        qputenv("HOME", homeAnterior_);
    }

    // biblioteca_ is null only when dlopen failed in initTestCase.
    void cleanupTestCase() {
        if (biblioteca_)
            dlclose(biblioteca_);
    }

    // With nothing created, the library may unload. Holding the class object alone is enough to
    // make it answer TALLIX_S_FALSE.
    void creaCajasYSabeCuandoDescargarse() {
        QCOMPARE(canUnloadNow_(), TALLIX_S_OK);

        TallixClassFactory* clase = fabrica();
        QVERIFY(clase);
        QCOMPARE(canUnloadNow_(), TALLIX_S_FALSE);

        QWidget pantalla;
        void* objeto = nullptr;
        // The widget passed as the outer object becomes the box's parent, as the parentWidget
        // check below confirms.
        QCOMPARE(clase->CreateInstance(clase, &pantalla, TALLIX_IID_TALEDIT, &objeto), TALLIX_S_OK);
        auto* caja = static_cast<QWidget*>(objeto);
        QVERIFY(caja);
        QCOMPARE(caja->parentWidget(), &pantalla);
        QCOMPARE(caja->metaObject()->className(), "tallix::TalEdit");
        // The text written through the property system is formatted to the default two decimals,
        // so 3,456 rounds to 3,46.
        QVERIFY(caja->setProperty("Text", QStringLiteral("3,456")));
        QCOMPARE(caja->property("Text").toString(), QStringLiteral("3,46"));

        // Releasing the factory is not enough to allow unloading: the live box keeps the library
        // in use until it is deleted.
        clase->Release(clase);
        QCOMPARE(canUnloadNow_(), TALLIX_S_FALSE);
        delete caja;
        QCOMPARE(canUnloadNow_(), TALLIX_S_OK);

        // Boxes that go with their screen count the same way.
        clase = fabrica();
        auto* otra = new QWidget;
        void* hija = nullptr;
        // A null interface identifier is accepted and still yields a box. That box belongs to
        // otra, so deleting the parent destroys it and brings the count back to zero.
        QCOMPARE(clase->CreateInstance(clase, otra, nullptr, &hija), TALLIX_S_OK);
        clase->Release(clase);
        QCOMPARE(canUnloadNow_(), TALLIX_S_FALSE);
        delete otra;
        QCOMPARE(canUnloadNow_(), TALLIX_S_OK);
    }

    // The lock holds the library without the factory reference: after Release the library still
    // refuses to unload, and it agrees only once LockServer(0) is called.
    void bloqueoDelServidor() {
        TallixClassFactory* clase = fabrica();
        QVERIFY(clase);
        QCOMPARE(clase->LockServer(clase, 1), TALLIX_S_OK);
        clase->Release(clase);
        QCOMPARE(canUnloadNow_(), TALLIX_S_FALSE);
        QCOMPARE(clase->LockServer(clase, 0), TALLIX_S_OK);
        QCOMPARE(canUnloadNow_(), TALLIX_S_OK);
    }

    void pedidosErroneos_data() {
        QTest::addColumn<QByteArray>("clase");
        QTest::addColumn<QByteArray>("interfaz");
        QTest::addColumn<int>("resultado");
        // The class identifier is accepted in place of the program identifier.
        QTest::newRow("class identifier")
            << QByteArray(TALLIX_CLSID_TALEDIT) << QByteArray(TALLIX_IID_CLASSFACTORY)
            << int(TALLIX_S_OK);
        QTest::newRow("unknown class")
            << QByteArray("Tallix.Otra") << QByteArray(TALLIX_IID_CLASSFACTORY)
            << int(TALLIX_CLASS_E_CLASSNOTAVAILABLE);
        QTest::newRow("unknown interface") << QByteArray(TALLIX_PROGID_TALEDIT)
                                           << QByteArray("IUnknown2") << int(TALLIX_E_NOINTERFACE);
    }

    void pedidosErroneos() {
        QFETCH(QByteArray, clase);
        QFETCH(QByteArray, interfaz);
        QFETCH(int, resultado);
        // Starting from a non-null value shows that a failing call writes null to the
        // out-parameter instead of leaving it as it was.
        void* objeto = reinterpret_cast<void*>(0x1);
        QCOMPARE(int(getClassObject_(clase.constData(), interfaz.constData(), &objeto)), resultado);
        if (resultado == TALLIX_S_OK) {
            auto* fabricaDada = static_cast<TallixClassFactory*>(objeto);
            fabricaDada->Release(fabricaDada);
        } else {
            QCOMPARE(objeto, nullptr);
        }
        // A null out-pointer is refused with TALLIX_E_POINTER, even when the interface is null as
        // well.
        QCOMPARE(getClassObject_(TALLIX_PROGID_TALEDIT, nullptr, nullptr), TALLIX_E_POINTER);

        TallixClassFactory* dada = fabrica();
        void* caja = nullptr;
        // An unknown interface leaves the out-pointer null and creates no box, which the unload
        // check at the end confirms.
        QCOMPARE(dada->CreateInstance(dada, nullptr, "IOtra", &caja), TALLIX_E_NOINTERFACE);
        QCOMPARE(caja, nullptr);
        dada->Release(dada);
        QCOMPARE(canUnloadNow_(), TALLIX_S_OK);
    }

    void registraYDesregistra_data() {
        QTest::addColumn<bool>("xdgAbsoluto");
        QTest::newRow("XDG_DATA_HOME") << true;
        QTest::newRow("relative XDG_DATA_HOME falls back to HOME") << false;
    }

    void registraYDesregistra() {
        QFETCH(bool, xdgAbsoluto);
        // Each row gets its own temporary directory, which is removed when carpeta goes out of
        // scope.
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QString registro;
        // An absolute XDG_DATA_HOME receives the record directly. A relative one is ignored and
        // the record goes under HOME/.local/share, as the two expected paths show.
        if (xdgAbsoluto) {
            qputenv("XDG_DATA_HOME", QFile::encodeName(carpeta.path()));
            registro = carpeta.path() + "/tallix/Tallix.TalEdit.ini";
        } else {
            qputenv("XDG_DATA_HOME", "datos/relativos");
            qputenv("HOME", QFile::encodeName(carpeta.path()));
            registro = carpeta.path() + "/.local/share/tallix/Tallix.TalEdit.ini";
        }

        QCOMPARE(registerServer_(), TALLIX_S_OK);
        QFile archivo(registro);
        QVERIFY2(archivo.open(QIODevice::ReadOnly), qPrintable(registro));
        // The record is read as UTF-8 and split on newlines. The section header must be the first
        // line; the other keys may come in any order.
        const QStringList lineas = QString::fromUtf8(archivo.readAll()).split('\n');
        archivo.close();
        QCOMPARE(lineas.first(), QStringLiteral("[Tallix.TalEdit]"));
        QVERIFY(lineas.contains("Class=TalEdit"));
        QVERIFY(lineas.contains("Version=1.00.0001"));
        QVERIFY(lineas.contains("CLSID=" TALLIX_CLSID_TALEDIT));
        // Library holds the canonical path of the loaded file, so a symlinked build path produces
        // the same text.
        QVERIFY(lineas.contains("Library=" + QFileInfo(kBiblioteca).canonicalFilePath()));

        // Registering again rewrites the same record.
        QCOMPARE(registerServer_(), TALLIX_S_OK);
        QVERIFY(QFile::exists(registro));

        // Unregistering deletes the file. A second unregister, with no record left, still
        // succeeds.
        QCOMPARE(unregisterServer_(), TALLIX_S_OK);
        QVERIFY(!QFile::exists(registro));
        QCOMPARE(unregisterServer_(), TALLIX_S_OK);
    }
};

QTEST_MAIN(TstServidor)
#include "tst_Servidor.moc"
