// The four component-server entry points of libtallix.so.

#include "tallix/Servidor.h"
#include "tallix/TalEdit.h"
#include "tallix/TallixServer.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cstring>
#include <dlfcn.h>

namespace tallix::servidor {

namespace {

// objetosVivos counts live controls through objetoCreado and objetoDestruido. The other two
// counters hold the factory's references and locks. DllCanUnloadNow needs all three at zero.
std::atomic<long> objetosVivos{0};
std::atomic<long> referenciasFabrica{0};
std::atomic<long> bloqueos{0};

// The factory is one static object: its references are only counted, and nothing is freed when the
// count falls.
uint32_t agregaReferencia(TallixClassFactory*) {
    return static_cast<uint32_t>(++referenciasFabrica);
}

uint32_t liberaReferencia(TallixClassFactory*) {
    long antes = referenciasFabrica.load();
    // Never below zero, whatever an unbalanced caller does.
    while (antes > 0 && !referenciasFabrica.compare_exchange_weak(antes, antes - 1)) {
    }
    return static_cast<uint32_t>(antes > 0 ? antes - 1 : 0);
}

// A null interface name is taken as the control's interface. *objeto is cleared first, so it is
// null after any failure.
TallixResult creaInstancia(TallixClassFactory*, void* padre, const char* interfaz, void** objeto) {
    if (!objeto)
        return TALLIX_E_POINTER;
    *objeto = nullptr;
    if (interfaz && std::strcmp(interfaz, TALLIX_IID_TALEDIT) != 0)
        return TALLIX_E_NOINTERFACE;
    // A widget needs the application object of the host.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return TALLIX_E_FAIL;
    // The widget gets padre as its Qt parent, which deletes it with itself. The control's
    // constructor counts it in objetosVivos.
    QWidget* caja = new TalEdit(static_cast<QWidget*>(padre));
    *objeto = caja;
    return TALLIX_S_OK;
}

// Unlocking stops at zero, in the same way liberaReferencia does.
TallixResult bloqueaServidor(TallixClassFactory*, int bloquear) {
    if (bloquear) {
        ++bloqueos;
    } else {
        long antes = bloqueos.load();
        while (antes > 0 && !bloqueos.compare_exchange_weak(antes, antes - 1)) {
        }
    }
    return TALLIX_S_OK;
}

// The one factory that DllGetClassObject hands out. Its callbacks ignore the factory pointer they
// receive.
TallixClassFactory fabrica{agregaReferencia, liberaReferencia, creaInstancia, bloqueaServidor};

// Where the registration record lives: the user's data folder, as the XDG
// base directories say.
QString archivoRegistro() {
    // With XDG_DATA_HOME unset and HOME set to /home/u, the record is /home/u/.local/share/tallix/
    // followed by the ProgID and ".ini". Relative values are ignored, and an empty result makes
    // registration fail.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        const QString casa = qEnvironmentVariable("HOME");
        if (casa.isEmpty() || !QDir::isAbsolutePath(casa))
            return {};
        base = casa + QStringLiteral("/.local/share");
    }
    return base + QStringLiteral("/tallix/" TALLIX_PROGID_TALEDIT ".ini");
}

QString archivoBiblioteca() {
    Dl_info info{};
    // dladdr on a function exported by this library finds the file that holds it. The canonical
    // path resolves links and is empty if the file cannot be found.
    if (dladdr(reinterpret_cast<const void*>(&DllRegisterServer), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

} // namespace

void objetoCreado() {
    ++objetosVivos;
}

void objetoDestruido() {
    --objetosVivos;
}

} // namespace tallix::servidor

using namespace tallix::servidor;

extern "C" {

TallixResult DllCanUnloadNow(void) {
    return objetosVivos.load() == 0 && referenciasFabrica.load() == 0 && bloqueos.load() == 0
               ? TALLIX_S_OK
               : TALLIX_S_FALSE;
}

// The class may be named by its CLSID or its ProgID, and a null interface name is accepted. AddRef
// runs before the pointer is handed out, so the caller holds one reference to release.
TallixResult DllGetClassObject(const char* classId, const char* interfaceId, void** object) {
    if (!object)
        return TALLIX_E_POINTER;
    *object = nullptr;
    if (!classId || (std::strcmp(classId, TALLIX_CLSID_TALEDIT) != 0 &&
                     std::strcmp(classId, TALLIX_PROGID_TALEDIT) != 0))
        return TALLIX_CLASS_E_CLASSNOTAVAILABLE;
    if (interfaceId && std::strcmp(interfaceId, TALLIX_IID_CLASSFACTORY) != 0)
        return TALLIX_E_NOINTERFACE;
    fabrica.AddRef(&fabrica);
    *object = &fabrica;
    return TALLIX_S_OK;
}

TallixResult DllRegisterServer(void) {
    const QString archivo = archivoRegistro();
    const QString biblioteca = archivoBiblioteca();
    // One value per line: a path with a line break cannot be recorded.
    if (archivo.isEmpty() || biblioteca.isEmpty() || biblioteca.contains(QLatin1Char('\n')) ||
        biblioteca.contains(QLatin1Char('\r')))
        return TALLIX_SELFREG_E_CLASS;
    // Creates the tallix folder inside the data folder, together with any missing parents.
    if (!QDir().mkpath(QFileInfo(archivo).absolutePath()))
        return TALLIX_SELFREG_E_CLASS;

    QByteArray registro;
    registro += "[" TALLIX_PROGID_TALEDIT "]\n";
    registro += "Class=TalEdit\n";
    registro += "CLSID=" TALLIX_CLSID_TALEDIT "\n";
    registro += "Library=" + biblioteca.toUtf8() + "\n";
    registro += "Version=" TALLIX_VERSION "\n";
    registro += "Control=true\n";
    registro += "ThreadingModel=Apartment\n";
    registro += "TypeLibrary=Tallix\n";
    registro += "TypeLibraryVersion=7.0\n";
    registro += "ToolboxBitmap=30000\n";
    registro += "MiscStatus=RECOMPOSEONRESIZE,CANTLINKINSIDE,INSIDEOUT,ACTIVATEWHENVISIBLE,"
                "SETCLIENTSITEFIRST\n";

    // QSaveFile writes to a temporary file and replaces the record only on commit. A failed write
    // leaves any earlier record as it was.
    QSaveFile salida(archivo);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(registro) != registro.size() ||
        !salida.commit())
        return TALLIX_SELFREG_E_CLASS;
    return TALLIX_S_OK;
}

TallixResult DllUnregisterServer(void) {
    const QString archivo = archivoRegistro();
    if (archivo.isEmpty())
        return TALLIX_SELFREG_E_CLASS;
    // A record that is already absent counts as success, so unregistering twice returns S_OK both
    // times.
    if (QFile::exists(archivo) && !QFile::remove(archivo))
        return TALLIX_SELFREG_E_CLASS;
    return TALLIX_S_OK;
}

} // extern "C"
