#include "output/GrabaDisco.h"

#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"
#include "platform/jet/DiskFile.h"
#include "platform/jet/Jet3Format.h"
#include "platform/jet/Jet3Writer.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/SelectorCarpeta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <climits>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

namespace quorvel {

namespace {

const QString kCondicionEst = QStringLiteral("IdEst = ?");

// Why a file could not be written, in the user's words.
QString CausaDeGrabacion(jet::JetError::Kind tipo) {
    switch (tipo) {
    case jet::JetError::Kind::NoSpace:
        return QStringLiteral("NO HAY LUGAR SUFICIENTE EN EL DISCO");
    case jet::JetError::Kind::CannotWrite:
    case jet::JetError::Kind::CannotOpen:
        return QStringLiteral("NO SE PUEDE CREAR NI ESCRIBIR EN LA CARPETA ELEGIDA");
    default:
        return QStringLiteral("ERROR AL ARMAR EL ARCHIVO DE INTERCAMBIO");
    }
}

// A hidden name beside a file of the disk, for the new file while it is built
// ("tmp") or the old one while it is being replaced ("ant").
QString Oculto(const QString& ruta, const QString& uso) {
    const QFileInfo destino(ruta);
    return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
           QStringLiteral(".%1.%2").arg(QCoreApplication::applicationPid()).arg(uso);
}

// The journal of a disk being put in place in `carpeta` by process `pid`:
// while it exists, the disk is not whole and the old files are kept under
// their hidden names.
QString Diario(const QString& carpeta, qint64 pid) {
    return carpeta + QStringLiteral("/.disco.%1.diario").arg(pid);
}

// The names the writer leaves in a folder: a journal, and the hidden copies
// beside an exchange file.
const QRegularExpression& NombreDiario() {
    static const QRegularExpression re(QStringLiteral("^\\.disco\\.(\\d+)\\.diario$"));
    return re;
}
const QRegularExpression& NombreOculto() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(VLQF\\w+-\\d+\\.mdb)\\.(\\d+)\\.(tmp|ant|cop)$"));
    return re;
}
const QRegularExpression& NombreIntercambio() {
    static const QRegularExpression re(QStringLiteral("^VLQF\\w+-\\d+\\.mdb$"));
    return re;
}

// Whether another process that is still running wrote under `pid`: its files
// are its own. This process's are left from a disk that ended.
bool OtroEnCurso(qint64 pid) {
    if (pid == QCoreApplication::applicationPid() || pid <= 0 || pid > INT_MAX)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Whether a name is taken, by a file, a folder or a link that leads nowhere.
bool Existe(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0;
}

// One file of a disk being put in place, by its names in the folder: the
// new file's hidden name, the old file's hidden name (empty when the name
// was free) and the name itself.
struct Entrada {
    QString destino;
    QString aparte;
    QString temporal;
};

const QByteArray kFinDiario = QByteArrayLiteral("fin\n");

int EscribeDiario(const QString& diario, const std::vector<Entrada>& entradas) {
    QByteArray texto;
    for (const Entrada& e : entradas)
        texto += QFileInfo(e.destino).fileName().toUtf8() + '\t' +
                 (e.aparte.isEmpty() ? QByteArray() : QFileInfo(e.aparte).fileName().toUtf8()) +
                 '\t' + QFileInfo(e.temporal).fileName().toUtf8() + '\n';
    texto += kFinDiario;
    jet::disk::remove(diario);
    jet::disk::File archivo;
    int error = archivo.create(diario);
    if (error == 0)
        error = archivo.write(0, texto.constData(), texto.size());
    if (error == 0)
        error = archivo.finish();
    if (error != 0)
        jet::disk::remove(diario);
    return error;
}

// The entries of a journal written whole, with names of this folder's
// exchange files only; nothing when it was cut short (no name had changed
// yet). `entendido` is false for a journal that cannot be read or is not
// one this writer makes: then nothing is touched.
std::optional<std::vector<Entrada>> LeeDiario(const QString& diario, bool& entendido) {
    entendido = false;
    QFile archivo(diario);
    if (!archivo.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray texto = archivo.read(64 * 1024);
    entendido = true;
    if (!texto.endsWith(kFinDiario))
        return std::nullopt;
    entendido = false;
    if (texto.size() > kFinDiario.size() && texto[texto.size() - kFinDiario.size() - 1] != '\n')
        return std::nullopt;
    const QString carpeta = QFileInfo(diario).absolutePath() + QLatin1Char('/');
    std::vector<Entrada> entradas;
    const QList<QByteArray> lineas = texto.chopped(kFinDiario.size()).split('\n');
    for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
        const QList<QByteArray> campos = lineas[i].split('\t');
        if (campos.size() != 3)
            return std::nullopt;
        const QString destino = QString::fromUtf8(campos[0]);
        const QString aparte = QString::fromUtf8(campos[1]);
        const QString temporal = QString::fromUtf8(campos[2]);
        const auto oculto = [&](const QString& nombre) {
            const auto m = NombreOculto().match(nombre);
            return m.hasMatch() && m.captured(1) == destino;
        };
        if (!NombreIntercambio().match(destino).hasMatch() || !oculto(temporal) ||
            (!aparte.isEmpty() && !oculto(aparte)))
            return std::nullopt;
        entradas.push_back({carpeta + destino, aparte.isEmpty() ? QString() : carpeta + aparte,
                            carpeta + temporal});
    }
    entendido = true;
    return entradas;
}

// Puts back what a journal's disk changed: each old file to its name, each
// name that was free freed again. False when a step failed; the journal then
// stays for the next time.
bool Deshace(const std::vector<Entrada>& entradas) {
    bool todo = true;
    for (const Entrada& e : entradas) {
        // Only the rename of the new file changes what a name holds: while
        // the new file is still under its hidden name, the old one is in place.
        if (!e.aparte.isEmpty() && Existe(e.temporal)) {
            // Its hidden second name (or copy) just goes; renaming it back
            // could fail where the name cannot be replaced (a shared folder
            // whose old files are another user's).
            if (jet::disk::remove(e.aparte) != 0)
                todo = false;
        } else if (!e.aparte.isEmpty()) {
            // The old file under its hidden name goes back over its name
            // (nothing happens when both names are still the same file).
            if (Existe(e.aparte) &&
                (jet::disk::rename(e.aparte, e.destino) != 0 || jet::disk::remove(e.aparte) != 0))
                todo = false;
        } else if (!Existe(e.temporal)) {
            // The new file took a name that was free.
            if (jet::disk::remove(e.destino) != 0)
                todo = false;
        }
    }
    return todo;
}

// The message of a disk that could not be written because of `ruta`. When
// the old files could not all be put back (`repuesto` false), it says so
// instead of promising that nothing changed: the journal left in the folder
// puts them back the next time a disk is written there or a screen opens on it.
QString NoGrabado(const QString& ruta, const QString& causa, bool repuesto = true) {
    return QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + QDir::toNativeSeparators(ruta) +
           QStringLiteral(": ") + causa +
           (repuesto ? QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.")
                     : QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS ANTERIORES DE "
                                      "LA CARPETA: SE REPONDRÁN AL VOLVER A GRABAR EN ELLA O AL "
                                      "ABRIR EN ELLA ESTA PANTALLA. NO ENTREGUE ESTOS ARCHIVOS."));
}

} // namespace

GrabadorDisco::GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta)
    : progreso_(progreso), carpeta_(carpeta) {
    // A disk left unfinished in the folder the screen opens on, or is turned to, is put back.
    if (!carpeta_)
        return;
    RestauraCarpeta(carpeta_->Valor());
    QObject::connect(carpeta_, &ui::SelectorCarpeta::Cambio, carpeta_,
                     [](const QString& c) { RestauraCarpeta(c); });
}

GrabadorDisco::~GrabadorDisco() {
    Descarta();
}

void GrabadorDisco::Progreso(const QString& texto) {
    if (!progreso_)
        return;
    progreso_->setText(texto);
    progreso_->repaint();
}

QString GrabadorDisco::GrabaBase(const QString& Formulario) {
    OlvidaBase();
    Progreso(QStringLiteral("Creando Base de Datos para el FORMULARIO \"") + Formulario +
             QLatin1Char('"'));
    const QString codigo = Formulario.trimmed();
    const QString carpeta = carpeta_ ? carpeta_->Valor() : QString();
    // A disk begins where the last one in the folder left it whole.
    if (pendientes_.empty())
        RestauraCarpeta(carpeta);
    const QString ruta = RutaEnCarpeta(carpeta, ArchivoFormulario(codigo, M().IdEstActual));
    if (codigo != QLatin1String("X") && QFileInfo::exists(ruta) &&
        !ui::Pregunta(ui::TituloPrograma(),
                      QStringLiteral("Los Datos para el FORMULARIO '") + Formulario +
                          QStringLiteral("' ya existen.\r¿ Desea Reemplazarlos ?")))
        return {};
    ruta_ = ruta;
    formulario_ = codigo;
    return ruta_;
}

void GrabadorDisco::Agrega(db::Database& base, const QString& tabla, const QString& condicion,
                           const db::Params& parametros) {
    Progreso(QStringLiteral("Grabando '") + tabla + QLatin1Char('\''));
    const QString nombre = tabla.trimmed();
    tablas_.push_back(
        LeeTablaLocal(base, nombre, nombre, condicion, parametros, formulario_, noAdmitido_));
}

void GrabadorDisco::GrabaTabla(const QString&, db::Database& NombreBaseReal,
                               const QString& NombreTabla) {
    Agrega(NombreBaseReal, NombreTabla, kCondicionEst, {db::Value(int(M().IdEstActual))});
}

void GrabadorDisco::GrabaTablaRen(const QString&, db::Database& NombreBaseReal,
                                  const QString& NombreTabla) {
    Agrega(NombreBaseReal, NombreTabla, QStringLiteral("IdEst = ? AND Periodo = ?"),
           {db::Value(int(M().IdEstActual)), db::Value(int(M().PeriodoActual))});
}

void GrabadorDisco::GrabaEmpresa(const QString&, const QString& NombreTabla) {
    Agrega(*M().BaseA, NombreTabla, QStringLiteral("CUIT = ?"), {db::Value(M().CuitActual)});
}

void GrabadorDisco::CierraBase() {
    if (ruta_.isEmpty())
        return;
    const QString ruta = ruta_;
    const QString formulario = formulario_;
    const std::vector<jet::Table> tablas = std::move(tablas_);
    const QString noAdmitido = noAdmitido_;
    OlvidaBase();
    if (!noAdmitido.isEmpty()) {
        Descarta();
        throw ErrorGrabacion{noAdmitido};
    }

    const QString temporal = Oculto(ruta, QStringLiteral("tmp"));
    QFile::remove(temporal);
    for (const Pendiente& p : pendientes_)
        if (p.destino == ruta)
            QFile::remove(p.temporal); // the same form written again: the later one counts
    std::erase_if(pendientes_, [&](const Pendiente& p) { return p.destino == ruta; });
    const auto falla = [&](const QString& causa) {
        QFile::remove(temporal);
        Descarta();
        return ErrorGrabacion{NoGrabado(ruta, causa)};
    };
    // A file without a password would be handed in unprotected.
    const db::Ajustes ajustes(M().RutaApp);
    if (ajustes.claveIntercambio().isEmpty())
        throw falla(ajustes.falla());
    // The file's header holds only so much: a longer password would not protect it as written.
    if (!jet::passwordFits(ajustes.claveIntercambio()))
        throw falla(QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 NO SIRVE PARA "
                                   "LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA %3 CARACTERES DE LA "
                                   "PÁGINA DE CÓDIGOS 1252 (EUROPA OCCIDENTAL), SIN BARRA "
                                   "INVERTIDA NI CARACTERES DE CONTROL")
                        .arg(QLatin1String(db::Ajustes::NombreClaveIntercambio),
                             QDir::toNativeSeparators(db::Ajustes::rutaArchivo(M().RutaApp)))
                        .arg(jet::detail::kMaxPasswordLength));
    try {
        jet::writeJet3Database(temporal, ajustes.claveIntercambio(), tablas);
    } catch (const jet::JetValueError& e) {
        if (e.problem().kind == jet::ValueProblem::Kind::RowTooLarge) {
            QFile::remove(temporal);
            Descarta();
            throw ErrorGrabacion{
                FilaNoCabe(formulario, PaginaDeTabla(e.problem().table), e.problem().excess)};
        }
        throw falla(CausaDeGrabacion(e.kind()));
    } catch (const jet::JetError& e) {
        throw falla(CausaDeGrabacion(e.kind()));
    }
    pendientes_.push_back({temporal, ruta});
}

void GrabadorDisco::CierraDisco() {
    OlvidaBase();
    std::vector<Pendiente> pendientes = std::move(pendientes_);
    pendientes_.clear();
    if (pendientes.empty())
        return;
    // Every name holds a whole file, the old one or the new one, at every
    // moment. A journal listing the names goes first; each old file gets a
    // second, hidden name; each new file is renamed over its name; the disk
    // is whole when the journal is gone. A step that fails undoes the ones
    // before it; a process killed midway leaves the journal, and the next
    // disk in the folder (or the screen that opens on it) puts the old files
    // back (RestauraCarpeta).
    std::vector<Entrada> entradas;
    for (const Pendiente& p : pendientes)
        entradas.push_back({p.destino, QString(), p.temporal});
    QString fallido;
    int error = 0;
    const auto paso = [&](const QString& ruta, int e) {
        if (e != 0 && fallido.isEmpty()) {
            fallido = ruta;
            error = e;
        }
        return fallido.isEmpty();
    };
    for (Entrada& e : entradas) {
        if (!Existe(e.destino))
            continue;
        // A folder in the file's place is not an old file to replace.
        if (QFileInfo(e.destino).isDir()) {
            paso(e.destino, EISDIR);
            break;
        }
        e.aparte = Oculto(e.destino, QStringLiteral("ant"));
        // Only this disk's second name may stand under it.
        if (!paso(e.aparte, jet::disk::remove(e.aparte)))
            break;
    }
    // The files of a disk are in one folder.
    const QString carpeta = QFileInfo(pendientes.front().destino).absolutePath();
    const QString diario = Diario(carpeta, QCoreApplication::applicationPid());
    bool conDiario = false;
    if (fallido.isEmpty()) {
        conDiario = paso(diario, EscribeDiario(diario, entradas));
        paso(carpeta, jet::disk::syncFolder(carpeta));
    }
    for (const Entrada& e : entradas) {
        if (!fallido.isEmpty())
            break;
        if (e.aparte.isEmpty())
            continue;
        int r = jet::disk::link(e.destino, e.aparte);
        if (r == EPERM || r == ENOTSUP || r == EOPNOTSUPP || r == EMLINK || r == ENOSYS) {
            // A file system without second names: a copy, complete before it takes the name.
            const QString copia = Oculto(e.destino, QStringLiteral("cop"));
            r = jet::disk::remove(copia);
            if (r == 0)
                r = jet::disk::copy(e.destino, copia);
            if (r == 0)
                r = jet::disk::rename(copia, e.aparte);
            if (r != 0)
                jet::disk::remove(copia);
        }
        paso(e.destino, r);
    }
    if (fallido.isEmpty())
        paso(carpeta, jet::disk::syncFolder(carpeta));
    for (const Entrada& e : entradas)
        if (!paso(e.destino, fallido.isEmpty() ? jet::disk::rename(e.temporal, e.destino) : 0))
            break;
    if (fallido.isEmpty())
        paso(carpeta, jet::disk::syncFolder(carpeta));
    if (fallido.isEmpty() && paso(diario, jet::disk::remove(diario)) &&
        paso(carpeta, jet::disk::syncFolder(carpeta))) {
        for (const Entrada& e : entradas)
            if (!e.aparte.isEmpty())
                jet::disk::remove(e.aparte);
        return;
    }
    // Back as it was: the old files return to their names, the new ones go.
    // Before the journal no name has changed, and nothing under a hidden name
    // is this disk's to put back.
    const bool todo = !conDiario || Deshace(entradas);
    for (const Pendiente& p : pendientes)
        jet::disk::remove(p.temporal);
    jet::disk::syncFolder(carpeta);
    // Until every old file is back, the journal tells the next disk what to put back.
    if (conDiario && todo && jet::disk::remove(diario) == 0)
        jet::disk::syncFolder(carpeta);
    throw ErrorGrabacion{NoGrabado(fallido, CausaDeGrabacion(jet::disk::kindOf(error)), todo)};
}

void RestauraCarpeta(const QString& carpeta) {
    const QFileInfo info(carpeta.trimmed());
    if (carpeta.trimmed().isEmpty() || info.isRelative() || !info.isDir())
        return;
    const QDir dir(info.absoluteFilePath());
    const QStringList nombres =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // A journal left behind: that disk did not finish, its old files go back.
    QSet<QString> conDiario; // processes whose old files could not all go back
    bool cambio = false;
    for (const QString& nombre : nombres) {
        const auto m = NombreDiario().match(nombre);
        if (!m.hasMatch() || OtroEnCurso(m.captured(1).toLongLong()))
            continue;
        const QString diario = dir.filePath(nombre);
        // A journal cut short was being written: no name had changed yet.
        bool entendido = false;
        const auto entradas = LeeDiario(diario, entendido);
        if (!entendido || (entradas && !Deshace(*entradas)) || jet::disk::remove(diario) != 0) {
            conDiario.insert(m.captured(1));
            continue;
        }
        cambio = true;
    }
    // What is left beside the exchange files: new files never put in place,
    // old ones no longer needed.
    for (const QString& nombre : nombres) {
        const auto m = NombreOculto().match(nombre);
        if (!m.hasMatch() || conDiario.contains(m.captured(2)) ||
            OtroEnCurso(m.captured(2).toLongLong()))
            continue;
        if (jet::disk::remove(dir.filePath(nombre)) == 0)
            cambio = true;
    }
    if (cambio)
        jet::disk::syncFolder(dir.path());
}

void GrabadorDisco::OlvidaBase() {
    ruta_.clear();
    formulario_.clear();
    tablas_.clear();
    noAdmitido_.clear();
}

void GrabadorDisco::Descarta() {
    OlvidaBase();
    for (const Pendiente& p : pendientes_)
        QFile::remove(p.temporal);
    pendientes_.clear();
}

QString CarpetaNoGrabable(const QString& carpeta) {
    const QString c = carpeta.trimmed();
    if (c.isEmpty())
        return QStringLiteral("DEBE SELECCIONAR LA CARPETA DONDE SE GRABARÁN LOS FORMULARIOS");
    // A folder named from the working folder would not be the one the box shows.
    const QFileInfo info(c);
    if (info.isRelative() || !info.isDir() || !info.isWritable())
        return QStringLiteral("NO SE PUEDE GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(c);
    return {};
}

QString VerificaFormulario(const QString& codigo) {
    const FormularioIntercambio* f = FormularioDeCodigo(codigo);
    if (!f)
        return {};
    Module1& m = M();
    QString noAdmitido;
    for (const QString& tabla : f->tablasEscritas) {
        if (codigo == QLatin1String("A") && tabla == QLatin1String("Empresas"))
            LeeTablaLocal(*m.BaseA, tabla, tabla, QStringLiteral("CUIT = ?"),
                          {db::Value(m.CuitActual)}, codigo, noAdmitido);
        else
            LeeTablaLocal(BaseLocal(f->base), tabla, tabla, kCondicionEst,
                          {db::Value(int(m.IdEstActual))}, codigo, noAdmitido);
        if (!noAdmitido.isEmpty())
            return noAdmitido;
    }
    return {};
}

} // namespace quorvel
