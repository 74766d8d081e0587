#include "app/Arranque.h"

#include "app/FPrincipal.h"
#include "app/Module1.h"
#include "app/PantallasShell.h"
#include "pages/Diseno.h"
#include "platform/db/Ajustes.h"
#include "platform/db/ArchivoComun.h"
#include "platform/db/Claves.h"
#include "platform/db/DbError.h"
#include "platform/ui/Mensajes.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <array>
#include <csignal>
#include <exception>
#include <future>
#include <thread>
#include <vector>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace quorvel {

namespace {

constexpr std::array<const char*, 6> kBases = {"FA", "FB", "FC", "FD", "FE", "FF"};

// The database refused the settings' password (or its first page is damaged: the two look alike).
class ClaveNoAbre : public db::DbError {
public:
    using db::DbError::DbError;
};

// One database of the program folder, opened and checked (see AbreBases).
std::unique_ptr<db::Database> AbreBase(const QString& ruta, const QString& base,
                                       const QString& clave) {
    const QFileInfo archivo(ruta);
    // An empty file would open as a new, empty database.
    if (archivo.isFile() && archivo.size() == 0)
        throw db::DbError(
            QStringLiteral("La base de datos %1 está vacía").arg(QDir::toNativeSeparators(ruta)),
            ruta);
    auto db = std::make_unique<db::Database>();
    try {
        db->open(ruta, clave);
    } catch (const db::DbError& e) {
        if (db::isKeyRefusal(e))
            throw ClaveNoAbre(e.message(), e.path(), e.code());
        throw;
    }
    const QStringList tiene = db->tableNames();
    QStringList faltan;
    for (const QString& tabla : TablasDeBase(base))
        if (!tiene.contains(tabla, Qt::CaseInsensitive))
            faltan << tabla;
    if (!faltan.isEmpty())
        throw db::DbError(
            QStringLiteral("A la base de datos %1 le faltan las tablas %2")
                .arg(QDir::toNativeSeparators(ruta), faltan.join(QStringLiteral(", "))),
            ruta);
    // Every page is read once now, so that a damaged one is refused here and not when a
    // screen reaches it.
    db->checkIntegrity();
    return db;
}

using SeisBases = std::array<std::unique_ptr<db::Database>, kBases.size()>;

// The six databases opened and checked, each in its own thread: each file's key derivation is
// deliberately slow and independent of the others'.
SeisBases AbreSeis(const QString& rutaApp, const QString& clave) {
    SeisBases abiertas;
    std::array<std::exception_ptr, kBases.size()> fallas;
    {
        std::vector<std::jthread> hilos;
        for (std::size_t i = 0; i < kBases.size(); ++i)
            hilos.emplace_back([&, i] {
                const QString base = QLatin1String(kBases[i]);
                try {
                    abiertas[i] = AbreBase(rutaApp + base + QStringLiteral(".mdb"), base, clave);
                } catch (...) {
                    fallas[i] = std::current_exception();
                }
            });
    }
    for (const std::exception_ptr& falla : fallas)
        if (falla)
            std::rethrow_exception(falla); // the others close with `abiertas`
    return abiertas;
}

void Instala(SeisBases&& abiertas, const QString& clave) {
    Module1& m = M();
    std::unique_ptr<db::Database>* bases[] = {&m.BaseA, &m.BaseB, &m.BaseC,
                                              &m.BaseD, &m.BaseE, &m.BaseF};
    for (std::size_t i = 0; i < kBases.size(); ++i)
        *bases[i] = std::move(abiertas[i]);
    m.ClaveBases = clave;
}

} // namespace

void AbreBases(const QString& rutaApp, const QString& clave) {
    Instala(AbreSeis(rutaApp, clave), clave);
}

void CierraBases() noexcept {
    Module1& m = M();
    for (auto* base : {&m.BaseA, &m.BaseB, &m.BaseC, &m.BaseD, &m.BaseE, &m.BaseF}) {
        if (*base)
            (*base)->close();
        base->reset();
    }
}

QString MensajeBaseNoAbre(const QString& archivo) {
    return QStringLiteral("NO SE PUEDE ABRIR LA BASE DE DATOS ") +
           QDir::toNativeSeparators(archivo);
}

QString MensajeClaveNoAbre(const QString& archivo, const QString& carpetaPrograma) {
    const QString ajustes = QDir::toNativeSeparators(db::Ajustes::rutaArchivo(carpetaPrograma));
    const QString clave =
        db::Ajustes(carpetaPrograma).nombraClaveBases()
            ? QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2")
                  .arg(QLatin1String(db::Ajustes::NombreClaveBases), ajustes)
            : QStringLiteral("LA CONTRASEÑA PREDETERMINADA, PUES EL ARCHIVO DE AJUSTES %1 NO "
                             "NOMBRA LA CONTRASEÑA \"%2\"")
                  .arg(ajustes, QLatin1String(db::Ajustes::NombreClaveBases));
    return MensajeBaseNoAbre(archivo) + QStringLiteral(": NO TOMA ") + clave +
           QStringLiteral(" (O EL ARCHIVO ESTÁ DAÑADO)");
}

void SinVolcadosDeMemoria() {
    // Both limits: the process cannot raise them again. A failure leaves nothing to do.
    const rlimit cero{0, 0};
    (void)::setrlimit(RLIMIT_CORE, &cero);
    (void)::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

void LimiteDeArchivoSinSenal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void TraduceDialogos() {
    QCoreApplication* app = QCoreApplication::instance();
    const QString nombre = QStringLiteral("qtbase_es");
    if (!app || app->findChild<QTranslator*>(nombre, Qt::FindDirectChildrenOnly))
        return;
    auto* traductor = new QTranslator(app);
    traductor->setObjectName(nombre);
    // Without the translations installed the dialogs stay as the toolkit wrote them.
    if (traductor->load(nombre, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traductor);
}

std::jthread AdelantaClaves(const QString& carpetaPrograma) {
    SinVolcadosDeMemoria();
    LimiteDeArchivoSinSenal();
    const QString ruta = QDir(carpetaPrograma).absolutePath() + QLatin1Char('/');
    const db::Ajustes ajustes(ruta);
    // Start-up refuses these settings and these files before anything reads them.
    if (!ajustes.falla().isEmpty())
        return {};
    QStringList archivos;
    for (const char* base : kBases) {
        const QString archivo = ruta + QLatin1String(base) + QStringLiteral(".mdb");
        if (db::esArchivoComun(archivo))
            archivos << archivo;
    }
    return std::jthread(
        [archivos, clave = ajustes.claveBases()] { db::deriveKeys(archivos, clave); });
}

QString CarpetaDelPrograma() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

std::unique_ptr<FPrincipal> Arranca(const QString& carpetaPrograma) {
    SinVolcadosDeMemoria();
    LimiteDeArchivoSinSenal();
    TraduceDialogos();
    Module1& m = M();
    m.RutaApp = QDir(carpetaPrograma).absolutePath() + QLatin1Char('/');
    const db::Ajustes ajustes(m.RutaApp);
    if (!ajustes.falla().isEmpty()) {
        ui::MuestraAviso(ajustes.falla());
        return nullptr;
    }
    const QString clave = ajustes.claveBases();
    // The databases open in their own threads while the main window is built (fonts, menus):
    // neither needs the other until the window is shown, and it is shown only when all six are
    // open.
    auto apertura = std::async(std::launch::async, AbreSeis, m.RutaApp, clave);
    RegistraPantallasShell();
    FuentesClasicas();
    auto principal = std::make_unique<FPrincipal>();
    try {
        Instala(apertura.get(), clave);
    } catch (const db::DbError& e) {
        principal.reset();
        ui::MuestraAviso(dynamic_cast<const ClaveNoAbre*>(&e)
                             ? MensajeClaveNoAbre(e.path(), m.RutaApp)
                             : MensajeBaseNoAbre(e.path()));
        CierraBases();
        return nullptr;
    }
    // Cover the screen even where no window manager maximises a borderless window.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        principal->setGeometry(pantalla->availableGeometry());
    principal->showMaximized();
    principal->Activa();
    return principal;
}

int EjecutaPrograma(const QString& carpetaPrograma) {
    const std::unique_ptr<FPrincipal> principal = Arranca(carpetaPrograma);
    if (!principal)
        return 1;
    const int codigo = QApplication::exec();
    CierraBases();
    return codigo;
}

} // namespace quorvel
