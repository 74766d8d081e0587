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

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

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

// A run's own id: in the name of its journal and of every hidden file of its
// disk, so that no other run, now or later, here or on another machine
// sharing the folder, takes the same names (a process number is soon reused).
QString NuevoId() {
    return QString::number(QRandomGenerator::system()->generate64(), 16)
        .rightJustified(16, QLatin1Char('0'));
}

// A hidden name beside a file of the disk of run `id`, for the new file while
// it is built ("tmp"), the old one while it is being replaced ("ant") or its
// copy while it is made ("cop").
QString Oculto(const QString& ruta, const QString& id, const QString& uso) {
    const QFileInfo destino(ruta);
    return destino.absolutePath() + QStringLiteral("/.") + destino.fileName() +
           QStringLiteral(".%1.%2").arg(id, uso);
}

// The journal of the disk of run `id` in `carpeta`: "nuevo" while it is first
// written, "diario" while the disk is built and put in place, "hecho" once
// every name holds its new file and only the old ones' hidden names are left.
QString RutaDiario(const QString& carpeta, const QString& id, const QString& estado) {
    return carpeta + QStringLiteral("/.disco.%1.%2").arg(id, estado);
}

// The names the writer leaves in a folder: a journal (whatever stands under
// such a name is looked at, and only one of ours obeyed), one being first
// written, and the hidden copies beside an exchange file.
const QRegularExpression& NombreDiario() {
    static const QRegularExpression re(QStringLiteral("^\\.disco\\..*\\.(diario|hecho)$"));
    return re;
}
const QRegularExpression& NombreDiarioPropio() {
    static const QRegularExpression re(
        QStringLiteral("^\\.disco\\.([0-9a-f]{16})\\.(diario|hecho)$"));
    return re;
}
const QRegularExpression& NombreDiarioNuevo() {
    static const QRegularExpression re(QStringLiteral("^\\.disco\\.([0-9a-f]{16})\\.nuevo$"));
    return re;
}
const QRegularExpression& NombreOculto() {
    static const QRegularExpression re(
        QStringLiteral("^\\.(VLQF\\w+-\\d+\\.mdb)\\.([0-9a-f]{16})\\.(tmp|ant|cop)$"));
    return re;
}
const QRegularExpression& NombreIntercambio() {
    static const QRegularExpression re(QStringLiteral("^VLQF\\w+-\\d+\\.mdb$"));
    return re;
}

// Whether a name is taken, by a file, a folder or a link that leads nowhere.
bool Existe(const QString& ruta) {
    struct stat st {};
    return ::lstat(QFile::encodeName(ruta).constData(), &st) == 0;
}

// Which file stands under a name: a file put there since, even one of the
// same contents, is another one.
struct Identidad {
    bool existe = false;
    qint64 dispositivo = 0, nodo = 0, tamano = 0, segundos = 0, nanosegundos = 0;
    bool operator==(const Identidad&) const = default;
};

Identidad IdentidadDe(const QString& ruta) {
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) != 0)
        return {};
    return {true,
            qint64(st.st_dev),
            qint64(st.st_ino),
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec),
            qint64(st.st_mtim.tv_nsec)};
}

// Each number in 16 hexadecimal digits: a journal's length does not depend on them.
QByteArray Texto(const Identidad& i) {
    if (!i.existe)
        return {};
    QByteArray texto;
    for (const qint64 n : {i.dispositivo, i.nodo, i.tamano, i.segundos, i.nanosegundos})
        texto += (texto.isEmpty() ? "" : ",") +
                 QByteArray::number(quint64(n), 16).rightJustified(16, '0');
    return texto;
}

bool LeeIdentidad(const QByteArray& texto, Identidad& i) {
    i = {};
    if (texto.isEmpty())
        return true;
    const QList<QByteArray> campos = texto.split(',');
    if (campos.size() != 5)
        return false;
    qint64* const destinos[] = {&i.dispositivo, &i.nodo, &i.tamano, &i.segundos, &i.nanosegundos};
    for (qsizetype k = 0; k < campos.size(); ++k) {
        bool ok = false;
        *destinos[k] = qint64(campos[k].toULongLong(&ok, 16));
        if (!ok || campos[k].size() != 16)
            return false;
    }
    i.existe = true;
    return true;
}

// One file of a disk being put in place: its name, the old file's hidden
// name (empty when the name was free), the new file's hidden name, and which
// files the disk put under them: the new one, the old one, and the old one's
// second name or copy.
struct Entrada {
    QString destino;
    QString aparte;
    QString temporal;
    Identidad nuevo;
    Identidad viejo;
    Identidad copia;
};

// The journal's text: a first line that says what it is, the run's id, one
// line per file, and a last line with the SHA-256 of all before it, so that a
// journal cut short, changed or written by hand is known for what it is.
const QByteArray kCabeceraDiario = QByteArrayLiteral("QUORVEL DISCO 1\n");
const QByteArray kSuma = QByteArrayLiteral("sha256 ");
constexpr qint64 kMaxDiario = 1 << 20;

QByteArray TextoDiario(const QString& id, const std::vector<Entrada>& entradas) {
    QByteArray texto = kCabeceraDiario + id.toLatin1() + '\n';
    for (const Entrada& e : entradas)
        texto += QFileInfo(e.destino).fileName().toUtf8() + '\t' +
                 (e.aparte.isEmpty() ? QByteArray() : QFileInfo(e.aparte).fileName().toUtf8()) +
                 '\t' + QFileInfo(e.temporal).fileName().toUtf8() + '\t' + Texto(e.nuevo) + '\t' +
                 Texto(e.viejo) + '\t' + Texto(e.copia) + '\n';
    return texto + kSuma + QCryptographicHash::hash(texto, QCryptographicHash::Sha256).toHex() +
           '\n';
}

// The entries of a journal of run `id` in `carpeta` as this program writes
// it, whole; nothing for any other text. Every hidden name it lists is the
// one of its own id beside an exchange file of the folder.
std::optional<std::vector<Entrada>> LeeDiario(const QByteArray& texto, const QString& carpeta,
                                              const QString& id) {
    if (!texto.endsWith('\n') || texto.size() < 2)
        return std::nullopt;
    const qsizetype ultima = texto.lastIndexOf('\n', texto.size() - 2) + 1;
    const QByteArray cuerpo = texto.left(ultima);
    if (ultima == 0 ||
        texto.mid(ultima) !=
            kSuma + QCryptographicHash::hash(cuerpo, QCryptographicHash::Sha256).toHex() + '\n')
        return std::nullopt;
    const QList<QByteArray> lineas = cuerpo.chopped(1).split('\n');
    if (lineas.size() < 2 || lineas[0] + '\n' != kCabeceraDiario || lineas[1] != id.toLatin1())
        return std::nullopt;
    const QString base = carpeta + QLatin1Char('/');
    std::vector<Entrada> entradas;
    QSet<QString> vistos;
    for (qsizetype i = 2; i < lineas.size(); ++i) {
        const QList<QByteArray> campos = lineas[i].split('\t');
        if (campos.size() != 6)
            return std::nullopt;
        const QString destino = QString::fromUtf8(campos[0]);
        const QString aparte = QString::fromUtf8(campos[1]);
        const QString oculto = QStringLiteral(".%1.%2.").arg(destino, id);
        Entrada e{base + destino,
                  aparte.isEmpty() ? QString() : base + aparte,
                  base + QString::fromUtf8(campos[2]),
                  {},
                  {},
                  {}};
        if (!NombreIntercambio().match(destino).hasMatch() || vistos.contains(destino) ||
            campos[2] != (oculto + QStringLiteral("tmp")).toUtf8() ||
            (!aparte.isEmpty() && aparte != oculto + QStringLiteral("ant")) ||
            !LeeIdentidad(campos[3], e.nuevo) || !LeeIdentidad(campos[4], e.viejo) ||
            !LeeIdentidad(campos[5], e.copia) || !e.nuevo.existe ||
            aparte.isEmpty() == e.viejo.existe || e.viejo.existe != e.copia.existe)
            return std::nullopt;
        vistos.insert(destino);
        entradas.push_back(std::move(e));
    }
    return entradas;
}

// One step that puts a folder back: a file renamed over a name, or removed.
struct Accion {
    QString de;
    QString a; // empty: `de` is removed
};

bool Ejecuta(const std::vector<Accion>& acciones) {
    bool todo = true;
    for (const Accion& a : acciones)
        if ((a.a.isEmpty() ? jet::disk::remove(a.de) : jet::disk::rename(a.de, a.a)) != 0)
            todo = false;
    return todo;
}

// The steps that put back what a journal's disk changed, judged by the files
// under its names: each old file back to its name, each name that was free
// freed again, each hidden file of the disk gone; every step on a file that
// disk put there. Nothing when a name holds a file the disk did not put there
// and its old file cannot go back without replacing it.
std::optional<std::vector<Accion>> PlanDeshacer(const std::vector<Entrada>& entradas) {
    std::vector<Accion> acciones;
    for (const Entrada& e : entradas) {
        const Identidad puesto = IdentidadDe(e.destino);
        const Identidad aparte = e.aparte.isEmpty() ? Identidad() : IdentidadDe(e.aparte);
        if (puesto == e.nuevo) {
            // The new file took the name.
            if (e.aparte.isEmpty())
                acciones.push_back({e.destino, {}});
            else if (aparte == e.copia)
                acciones.push_back({e.aparte, e.destino});
            else
                return std::nullopt;
        } else if (!e.aparte.isEmpty()) {
            // The old file is in place (or its copy, put back already); its
            // hidden second name or copy just goes.
            if (puesto != e.viejo && puesto != e.copia)
                return std::nullopt;
            if (aparte.existe && aparte == e.copia && puesto == e.viejo)
                acciones.push_back({e.aparte, {}});
        }
        if (IdentidadDe(e.temporal) == e.nuevo)
            acciones.push_back({e.temporal, {}});
    }
    return acciones;
}

// Whether every name of a disk holds its old file again, or nothing where it was free.
bool NombresViejos(const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas) {
        const Identidad puesto = IdentidadDe(e.destino);
        if (puesto == e.nuevo || (!e.aparte.isEmpty() && puesto != e.viejo && puesto != e.copia))
            return false;
    }
    return true;
}

// Whether every name of a disk holds its new file.
bool NombresNuevos(const std::vector<Entrada>& entradas) {
    for (const Entrada& e : entradas)
        if (IdentidadDe(e.destino) != e.nuevo)
            return false;
    return true;
}

// A whole disk: only the old files' hidden names are left to go.
std::vector<Accion> PlanTerminar(const std::vector<Entrada>& entradas) {
    std::vector<Accion> acciones;
    for (const Entrada& e : entradas)
        if (!e.aparte.isEmpty() && IdentidadDe(e.aparte) == e.copia)
            acciones.push_back({e.aparte, {}});
    return acciones;
}

// Whether two files hold the same bytes.
bool MismoContenido(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    while (!fa.atEnd()) {
        const QByteArray pa = fa.read(1 << 16);
        if (pa.isEmpty() || pa != fb.read(pa.size()))
            return false;
    }
    return true;
}

// A journal whose disk was still being built: no name had changed, so its
// new files and the second names or copies of old files still in place go.
std::optional<std::vector<Accion>> PlanArmado(const QDir& dir, const QString& id,
                                              const QStringList& nombres) {
    std::vector<Accion> acciones;
    for (const QString& nombre : nombres) {
        const auto m = NombreOculto().match(nombre);
        if (!m.hasMatch() || m.captured(2) != id)
            continue;
        const QString ruta = dir.filePath(nombre);
        if (m.captured(3) == u"ant") {
            const QString destino = dir.filePath(m.captured(1));
            if (IdentidadDe(ruta) != IdentidadDe(destino) && !MismoContenido(ruta, destino))
                return std::nullopt;
        }
        acciones.push_back({ruta, {}});
    }
    return acciones;
}

// What a folder holds of disks that did not finish, once acted on.
struct EstadoCarpeta {
    bool enCurso = false;     // a disk being written there now, by another run
    bool pendiente = false;   // a disk of ours not put back yet: its journal stays
    bool irreponible = false; // a journal nobody of ours may act on
    bool cambio = false;
};

// Acts on the journal `nombre` of a folder holding `nombres`.
void AtiendeDiario(const QDir& dir, const QString& nombre, const QStringList& nombres,
                   EstadoCarpeta& estado) {
    const QString ruta = dir.filePath(nombre);
    jet::disk::Left diario;
    if (jet::disk::inspect(ruta, kMaxDiario, diario) != 0) {
        estado.irreponible = true;
        return;
    }
    if (diario.held) {
        estado.enCurso = true;
        return;
    }
    const auto m = NombreDiarioPropio().match(nombre);
    if (!m.hasMatch() || !diario.regular || diario.owner != ::geteuid()) {
        estado.irreponible = true;
        return;
    }
    const bool hecho = m.captured(2) == u"hecho";
    const auto entradas = LeeDiario(diario.bytes, dir.path(), m.captured(1));
    std::optional<std::vector<Accion>> acciones;
    if (entradas && entradas->empty() && !hecho)
        acciones = PlanArmado(dir, m.captured(1), nombres);
    else if (entradas && hecho && NombresNuevos(*entradas))
        acciones = PlanTerminar(*entradas);
    else if (entradas && !entradas->empty())
        // A disk cut short, or one whose undo was cut short.
        acciones = PlanDeshacer(*entradas);
    if (!acciones) {
        estado.irreponible = true;
        return;
    }
    if (!acciones->empty())
        estado.cambio = true;
    if (!Ejecuta(*acciones) || jet::disk::syncFolder(dir.path()) != 0 ||
        jet::disk::remove(ruta) != 0) {
        estado.pendiente = true;
        return;
    }
    estado.cambio = true;
}

// Settles the journals of `carpeta`, but that of run `propio`.
EstadoCarpeta Asienta(const QString& carpeta, const QString& propio = {}) {
    EstadoCarpeta estado;
    const QFileInfo info(carpeta.trimmed());
    if (carpeta.trimmed().isEmpty() || info.isRelative() || !info.isDir())
        return estado;
    const QDir dir(info.absoluteFilePath());
    const QStringList nombres =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& nombre : nombres) {
        if (!propio.isEmpty() && nombre.startsWith(QStringLiteral(".disco.%1.").arg(propio)))
            continue;
        if (NombreDiario().match(nombre).hasMatch()) {
            AtiendeDiario(dir, nombre, nombres, estado);
            continue;
        }
        // A journal killed before it was first written whole: nothing was built yet.
        const auto m = NombreDiarioNuevo().match(nombre);
        jet::disk::Left nuevo;
        if (m.hasMatch() && jet::disk::inspect(dir.filePath(nombre), kMaxDiario, nuevo) == 0 &&
            !nuevo.held && nuevo.regular && nuevo.owner == ::geteuid() &&
            TextoDiario(m.captured(1), {}).startsWith(nuevo.bytes) &&
            jet::disk::remove(dir.filePath(nombre)) == 0)
            estado.cambio = true;
    }
    if (estado.cambio)
        jet::disk::syncFolder(dir.path());
    return estado;
}

// What the end of a refused disk says of the folder.
enum class Cola {
    Nada,       // every name holds its old file
    Repondran,  // not all of them: the journal left puts them back
    SinReponer, // not all of them, and nothing left will
};

// The message of a disk that could not be written because of `ruta`: the
// exchange file it stands for, or the folder for the journal and the folder
// itself. It says what the folder holds now.
QString NoGrabado(const QString& ruta, const QString& carpeta, const QString& causa,
                  Cola cola = Cola::Nada) {
    QString archivo;
    const QFileInfo f(ruta);
    if (const auto m = NombreOculto().match(f.fileName()); m.hasMatch())
        archivo = f.absolutePath() + QLatin1Char('/') + m.captured(1);
    else if (NombreIntercambio().match(f.fileName()).hasMatch())
        archivo = ruta;
    const QString cabeza =
        archivo.isEmpty()
            ? QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(carpeta)
            : QStringLiteral("NO SE PUDO GRABAR EL ARCHIVO ") + QDir::toNativeSeparators(archivo);
    switch (cola) {
    case Cola::Nada:
        return cabeza + QStringLiteral(": ") + causa +
               QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.");
    case Cola::Repondran:
        return cabeza + QStringLiteral(": ") + causa +
               QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS ANTERIORES DE LA "
                              "CARPETA: SE REPONDRÁN AL VOLVER A GRABAR EN ELLA O AL ABRIR EN "
                              "ELLA ESTA PANTALLA. NO ENTREGUE ESTOS ARCHIVOS.");
    case Cola::SinReponer:
        break;
    }
    return cabeza + QStringLiteral(": ") + causa +
           QStringLiteral(". TAMPOCO SE PUDIERON REPONER LOS ARCHIVOS ANTERIORES DE LA CARPETA. "
                          "NO ENTREGUE ESTOS ARCHIVOS.");
}

} // namespace

GrabadorDisco::GrabadorDisco(QLabel* progreso, ui::SelectorCarpeta* carpeta)
    : progreso_(progreso), carpeta_(carpeta) {
    // A disk left unfinished in the folder the screen opens on, or is turned to, is put back.
    if (!carpeta_)
        return;
    Restaura(carpeta_->Valor());
    cambio_ = QObject::connect(carpeta_, &ui::SelectorCarpeta::Cambio, carpeta_,
                               [this](const QString& c) { Restaura(c); });
}

GrabadorDisco::~GrabadorDisco() {
    QObject::disconnect(cambio_);
    Descarta();
}

void GrabadorDisco::Restaura(const QString& carpeta) {
    const QString aviso = RestauraCarpeta(carpeta);
    if (aviso.isEmpty() || avisadas_.contains(aviso))
        return;
    avisadas_.insert(aviso);
    ui::MuestraAviso(aviso);
}

int GrabadorDisco::AbreDiario(const QString& carpeta) {
    id_ = NuevoId();
    diario_ = RutaDiario(carpeta, id_, QStringLiteral("diario"));
    // Written whole under a name of its own first: a journal is never seen
    // half written, and its lock goes with it to its name.
    const QString nuevo = RutaDiario(carpeta, id_, QStringLiteral("nuevo"));
    const QByteArray texto = TextoDiario(id_, {});
    archivoDiario_ = std::make_unique<jet::disk::File>();
    int error = archivoDiario_->create(nuevo);
    const bool creado = error == 0;
    if (error == 0)
        error = archivoDiario_->lock();
    if (error == 0)
        error = archivoDiario_->write(0, texto.constData(), texto.size());
    if (error == 0)
        error = archivoDiario_->sync();
    if (error == 0)
        error = jet::disk::rename(nuevo, diario_);
    const bool nombrado = error == 0;
    if (error == 0)
        error = jet::disk::syncFolder(carpeta);
    if (error != 0) {
        if (creado)
            jet::disk::remove(nombrado ? diario_ : nuevo);
        CierraDiario();
    }
    return error;
}

void GrabadorDisco::CierraDiario() {
    archivoDiario_.reset();
    diario_.clear();
    id_.clear();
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
        Restaura(carpeta);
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

    const QString carpeta = QFileInfo(ruta).absolutePath();
    const auto falla = [&](const QString& causa, const QString& donde) {
        Descarta();
        return ErrorGrabacion{NoGrabado(donde, carpeta, causa)};
    };
    // The journal, held from the disk's first hidden file to its end (its
    // failure is told of the file it was opened for).
    if (!archivoDiario_)
        if (const int e = AbreDiario(carpeta))
            throw falla(CausaDeGrabacion(jet::disk::kindOf(e)), ruta);
    const QString temporal = Oculto(ruta, id_, QStringLiteral("tmp"));
    for (const Pendiente& p : pendientes_)
        if (p.destino == ruta)
            jet::disk::remove(p.temporal); // the same form written again: the later one counts
    std::erase_if(pendientes_, [&](const Pendiente& p) { return p.destino == ruta; });
    // A file at a hidden name of this run is none of its own: it stays.
    if (Existe(temporal))
        throw falla(CausaDeGrabacion(jet::JetError::Kind::CannotWrite), ruta);
    pendientes_.push_back({temporal, ruta});
    const auto fallaArchivo = [&](const QString& causa) { return falla(causa, ruta); };
    // A file without a password would be handed in unprotected.
    const db::Ajustes ajustes(M().RutaApp);
    if (ajustes.claveIntercambio().isEmpty())
        throw fallaArchivo(ajustes.falla());
    // The file's header holds only so much: a longer password would not protect it as written.
    if (!jet::passwordFits(ajustes.claveIntercambio()))
        throw fallaArchivo(
            QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 NO SIRVE PARA "
                           "LOS ARCHIVOS DE INTERCAMBIO: ADMITE HASTA %3 CARACTERES DE LA "
                           "PÁGINA DE CÓDIGOS 1252 (EUROPA OCCIDENTAL), SIN BARRA "
                           "INVERTIDA NI CARACTERES DE CONTROL")
                // In one step: a "%" in the folder's path is not a place to fill.
                .arg(QLatin1String(db::Ajustes::NombreClaveIntercambio),
                     QDir::toNativeSeparators(db::Ajustes::rutaArchivo(M().RutaApp)),
                     QString::number(jet::detail::kMaxPasswordLength)));
    try {
        jet::writeJet3Database(temporal, ajustes.claveIntercambio(), tablas);
    } catch (const jet::JetValueError& e) {
        if (e.problem().kind == jet::ValueProblem::Kind::RowTooLarge) {
            Descarta();
            throw ErrorGrabacion{
                FilaNoCabe(formulario, PaginaDeTabla(e.problem().table), e.problem().excess)};
        }
        throw fallaArchivo(CausaDeGrabacion(e.kind()));
    } catch (const jet::JetError& e) {
        throw fallaArchivo(CausaDeGrabacion(e.kind()));
    }
}

void GrabadorDisco::CierraDisco() {
    OlvidaBase();
    if (pendientes_.empty()) {
        // Nothing was built: the journal goes (or the next opening removes it).
        if (archivoDiario_)
            jet::disk::remove(diario_);
        CierraDiario();
        return;
    }
    // Every name holds a whole file, the old one or the new one, at every
    // moment. Each old file gets a second, hidden name (or a copy); the
    // journal then lists, by their device and inode, the files the disk put
    // under each name; each new file is renamed over its name; the disk is
    // whole when its journal is renamed "hecho", and the old files' hidden
    // names go after. A step that fails undoes the ones before it; a process
    // killed midway leaves the journal, and the next disk in the folder (or
    // the screen that opens on it) puts the old files back (RestauraCarpeta).
    const std::vector<Pendiente> pendientes = pendientes_;
    // The files of a disk are in one folder.
    const QString carpeta = QFileInfo(pendientes.front().destino).absolutePath();
    // No disk left before this one may be put back over it later: the
    // folder's journals are settled first, or the folder is refused.
    const EstadoCarpeta antes = Asienta(carpeta, id_);
    if (antes.enCurso || antes.pendiente) {
        Descarta();
        throw ErrorGrabacion{
            QStringLiteral("NO SE PUDO GRABAR EN LA CARPETA ") + QDir::toNativeSeparators(carpeta) +
            (antes.enCurso ? QStringLiteral(": OTRA GRABACIÓN ESTÁ EN CURSO EN ELLA")
                           : QStringLiteral(": TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO "
                                            "REPONER TODAVÍA")) +
            QStringLiteral(". NO SE GRABÓ NINGÚN ARCHIVO.")};
    }
    std::vector<Entrada> entradas;
    for (const Pendiente& p : pendientes)
        entradas.push_back({p.destino, QString(), p.temporal, IdentidadDe(p.temporal), {}, {}});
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
        e.aparte = Oculto(e.destino, id_, QStringLiteral("ant"));
        e.viejo = IdentidadDe(e.destino);
        // A file at a hidden name of this run is none of its own: it stays.
        if (Existe(e.aparte)) {
            paso(e.aparte, EEXIST);
            break;
        }
    }
    for (Entrada& e : entradas) {
        if (!fallido.isEmpty())
            break;
        if (e.aparte.isEmpty())
            continue;
        int r = jet::disk::link(e.destino, e.aparte);
        if (r == EPERM || r == ENOTSUP || r == EOPNOTSUPP || r == EMLINK || r == ENOSYS) {
            // A file system without second names: a copy, complete before it takes the name.
            const QString copia = Oculto(e.destino, id_, QStringLiteral("cop"));
            r = Existe(copia) ? EEXIST : jet::disk::copy(e.destino, copia);
            if (r == 0)
                r = jet::disk::rename(copia, e.aparte);
            if (r != 0 && r != EEXIST)
                jet::disk::remove(copia);
        }
        if (paso(e.aparte, r))
            e.copia = IdentidadDe(e.aparte);
    }
    bool completo = false; // the journal lists the files
    if (fallido.isEmpty()) {
        const QByteArray texto = TextoDiario(id_, entradas);
        completo = paso(diario_, archivoDiario_->write(0, texto.constData(), texto.size())) &&
                   paso(diario_, archivoDiario_->sync());
        paso(carpeta, jet::disk::syncFolder(carpeta));
    }
    for (const Entrada& e : entradas)
        if (!paso(e.destino, fallido.isEmpty() ? jet::disk::rename(e.temporal, e.destino) : 0))
            break;
    if (fallido.isEmpty())
        paso(carpeta, jet::disk::syncFolder(carpeta));
    const QString hecho = RutaDiario(carpeta, id_, QStringLiteral("hecho"));
    bool entero = false;
    if (fallido.isEmpty())
        entero = paso(diario_, jet::disk::rename(diario_, hecho));
    if (fallido.isEmpty() && paso(carpeta, jet::disk::syncFolder(carpeta))) {
        // The disk is whole. What fails from here on, the next opening finishes.
        bool limpio = true;
        for (const Entrada& e : entradas)
            if (!e.aparte.isEmpty() && jet::disk::remove(e.aparte) != 0)
                limpio = false;
        if (limpio && jet::disk::remove(hecho) == 0)
            jet::disk::syncFolder(carpeta);
        pendientes_.clear();
        CierraDiario();
        return;
    }
    // Back as it was: the old files return to their names, the new ones go.
    // A journal that says the disk is whole says otherwise first.
    QString diario = diario_;
    bool repondra = completo;
    if (entero && jet::disk::rename(hecho, diario_) != 0) {
        diario = hecho;
        repondra = false;
    }
    bool nombres = true, limpio = true;
    if (completo) {
        const auto acciones = PlanDeshacer(entradas);
        limpio = acciones && Ejecuta(*acciones);
        nombres = NombresViejos(entradas);
    } else {
        // Before the journal lists them no name has changed: only this disk's
        // hidden files go.
        for (const Entrada& e : entradas)
            if ((e.copia.existe && jet::disk::remove(e.aparte) != 0) ||
                jet::disk::remove(e.temporal) != 0)
                limpio = false;
    }
    jet::disk::syncFolder(carpeta);
    if (limpio && jet::disk::remove(diario) == 0)
        jet::disk::syncFolder(carpeta);
    // Until every hidden file is gone, the journal tells the next opening what to do.
    pendientes_.clear();
    CierraDiario();
    throw ErrorGrabacion{NoGrabado(fallido, carpeta, CausaDeGrabacion(jet::disk::kindOf(error)),
                                   nombres    ? Cola::Nada
                                   : repondra ? Cola::Repondran
                                              : Cola::SinReponer)};
}

QString RestauraCarpeta(const QString& carpeta) {
    const EstadoCarpeta estado = Asienta(carpeta);
    const QString nombre = QDir::toNativeSeparators(carpeta.trimmed());
    if (estado.irreponible)
        return QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO "
                              "REPONER: REVISE SUS ARCHIVOS DE INTERCAMBIO ANTES DE ENTREGARLOS.")
            .arg(nombre);
    if (estado.pendiente)
        return QStringLiteral("LA CARPETA %1 TIENE UNA GRABACIÓN INTERRUMPIDA QUE NO SE PUDO "
                              "REPONER TODAVÍA: SE REPONDRÁ AL VOLVER A GRABAR EN ELLA O AL ABRIR "
                              "EN ELLA ESTA PANTALLA. NO ENTREGUE SUS ARCHIVOS HASTA ENTONCES.")
            .arg(nombre);
    return {};
}

void GrabadorDisco::OlvidaBase() {
    ruta_.clear();
    formulario_.clear();
    tablas_.clear();
    noAdmitido_.clear();
}

void GrabadorDisco::Descarta() {
    OlvidaBase();
    // Nothing built has taken a name yet: the new files go, then the journal
    // (while one stays, so does the journal that lets the next opening remove it).
    bool limpio = true;
    for (const Pendiente& p : pendientes_)
        if (jet::disk::remove(p.temporal) != 0)
            limpio = false;
    pendientes_.clear();
    if (archivoDiario_ && limpio && jet::disk::remove(diario_) == 0)
        jet::disk::syncFolder(QFileInfo(diario_).absolutePath());
    CierraDiario();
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
