#include "platform/db/Ajustes.h"

#include "platform/db/ArchivoComun.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvel::db {

namespace {

const QString kSeccion = QStringLiteral("Passwords");

// The passwords of the [Passwords] section. Passwords are not settings expressions: a general
// reader would take "a,b" for a list, cut at ";" and read "\" as an escape.
struct Claves {
    std::optional<QString> bases;
    std::optional<QString> intercambio;
};

// Blanks are the file's layout, not part of a name or a password: spaces and tabs, the no-break
// and other Unicode spaces an editor or a pasted text may leave, and the invisible byte order mark
// and zero-width spaces (a second byte order mark where two editors each wrote one).
bool EsBlanco(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF) || c == QChar(0x200B) || c == QChar(0x2060);
}

QStringView SinBlancos(QStringView texto) {
    while (!texto.isEmpty() && EsBlanco(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && EsBlanco(texto.back()))
        texto.chop(1);
    return texto;
}

bool EsComentario(QStringView limpia) {
    return limpia.startsWith(u';') || limpia.startsWith(u'#');
}

// Whether a name, read loosely (its letters and digits only, in any case), names a password: such
// a line outside [Passwords] is never passed over, or the default would stand in for the password
// the user wrote.
bool NombraClave(QStringView nombre) {
    QString letras;
    for (const QChar c : nombre)
        if (c.isLetterOrNumber())
            letras += c.toCaseFolded();
    for (const char* clave : {Ajustes::NombreClaveBases, Ajustes::NombreClaveIntercambio})
        if (letras.contains(QString::fromLatin1(clave).toCaseFolded()))
            return true;
    return false;
}

// Reads the passwords of the [Passwords] section, or says which line cannot be placed (`falla`):
// a section line that is not one, a line of [Passwords] that is not blank, a comment,
// "Database=value" or "Exchange=value", or a password named outside [Passwords].
Claves LeeClaves(const QString& texto, const QString& mostrada, QString& falla) {
    Claves claves;
    bool enContrasenas = false; // under [Passwords]
    int numero = 0;
    const auto rechaza = [&](const char* motivo) {
        falla = QStringLiteral("EL ARCHIVO DE AJUSTES %1 %2")
                    .arg(mostrada, QString::fromUtf8(motivo).arg(numero));
        return Claves{};
    };
    for (QStringView linea : QStringView(texto).split(u'\n')) {
        ++numero;
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        const QStringView limpia = SinBlancos(linea);
        if (limpia.isEmpty() || EsComentario(limpia))
            continue;
        if (limpia.startsWith(u'[')) {
            const qsizetype cierre = limpia.indexOf(u']');
            const QStringView resto =
                cierre < 0 ? QStringView() : SinBlancos(limpia.sliced(cierre + 1));
            // The lines after a section line that cannot be read could belong to any section.
            if (cierre < 0 || !(resto.isEmpty() || EsComentario(resto)))
                return rechaza("TIENE UNA LÍNEA DE SECCIÓN QUE NO SE ENTIENDE (LÍNEA %1): UNA "
                               "SECCIÓN SE ESCRIBE ENTRE CORCHETES, COMO [Passwords], Y SOLO "
                               "PUEDE SEGUIRLE UN COMENTARIO");
            const QStringView nombreSeccion = SinBlancos(limpia.sliced(1, cierre - 1));
            enContrasenas = nombreSeccion.compare(kSeccion, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = limpia.indexOf(u'=');
        const QStringView nombre = igual < 0 ? limpia : SinBlancos(limpia.first(igual));
        // Before any section, or under a section whose name is not [Passwords] ([Password],
        // [Contraseñas]), a password the user meant to set would otherwise give way to the
        // default; the section's other lines are not read.
        if (!enContrasenas) {
            if (NombraClave(nombre))
                return rechaza("NOMBRA UNA CONTRASEÑA FUERA DE LA SECCIÓN [Passwords] (LÍNEA "
                               "%1): LAS CONTRASEÑAS VAN DEBAJO DE LA LÍNEA [Passwords]");
            continue;
        }
        std::optional<QString>* destino = nullptr;
        for (auto [clave, posible] :
             {std::pair{Ajustes::NombreClaveBases, &claves.bases},
              std::pair{Ajustes::NombreClaveIntercambio, &claves.intercambio}})
            if (nombre.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0)
                destino = posible;
        if (igual <= 0 || (!destino && NombraClave(nombre)))
            return rechaza("TIENE UNA LÍNEA QUE NO SE ENTIENDE EN [Passwords] (LÍNEA %1): LAS "
                           "CONTRASEÑAS SE ESCRIBEN Database=CONTRASEÑA Y Exchange=CONTRASEÑA");
        // Any other name may be a password's misspelt or written in look-alike letters (a
        // Cyrillic "а", full-width letters): passing it over would put the default in its place.
        if (!destino)
            return rechaza("NOMBRA UNA CLAVE DESCONOCIDA EN LA SECCIÓN [Passwords] (LÍNEA %1): "
                           "SOLO SE ADMITEN Database Y Exchange");
        if (destino && !*destino)
            *destino = SinBlancos(limpia.sliced(igual + 1)).toString();
    }
    return claves;
}

// Whether bytes that read as UTF-8 are rather text in UTF-16 or UTF-32 without a byte order mark
// (a mark is no UTF-8 at all): decoded as one of them, they give characters without a NUL among
// them, and the zero bytes the Latin letters of any settings file have beside them. Zero bytes at
// the end, where a save cut short leaves them, are not counted in.
bool EsUtf16o32(const QByteArray& bytes) {
    qsizetype largo = bytes.size();
    while (largo > 0 && bytes[largo - 1] == '\0')
        --largo;
    for (auto [codificacion, unidad] :
         {std::pair{QStringConverter::Utf32LE, 4}, std::pair{QStringConverter::Utf32BE, 4},
          std::pair{QStringConverter::Utf16LE, 2}, std::pair{QStringConverter::Utf16BE, 2}}) {
        const qsizetype parte = (largo + unidad - 1) / unidad * unidad;
        if (largo == 0 || parte > bytes.size())
            continue;
        const QByteArrayView texto(bytes.constData(), parte);
        if (texto.count('\0') * 4 < parte)
            continue;
        QStringDecoder decodificador(codificacion, QStringDecoder::Flag::Stateless);
        const QString decodificado = decodificador.decode(texto);
        if (!decodificador.hasError() && !decodificado.contains(QChar(0)))
            return true;
    }
    return false;
}

// The file's text, or why it is not one the program can read as written: every byte must be
// UTF-8 (a leading byte order mark is allowed and dropped), and lines end in LF or CR LF. A file
// saved in another encoding would otherwise give other passwords than the ones typed in it.
std::optional<QString> Texto(const QByteArray& bytes, const QString& mostrada, QString& falla) {
    const QString noUtf8 = QStringLiteral("EL ARCHIVO DE AJUSTES %1 NO ESTÁ ESCRITO EN UTF-8: DEBE "
                                          "GUARDARSE CON ESA CODIFICACIÓN")
                               .arg(mostrada);
    const bool ceros = bytes.contains('\0');
    // Stateless: a sequence cut short at the end is an error too. A leading byte order mark goes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError() || (ceros && EsUtf16o32(bytes))) {
        falla = noUtf8;
        return std::nullopt;
    }
    // Any other zero is a NUL character in a UTF-8 file: typed in, or the zeros a save cut short
    // leaves. No password can hold it, and calling the file's encoding wrong would send the user
    // after the wrong fault.
    if (ceros) {
        falla = QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE UN CARÁCTER NULO (CÓDIGO 0): LAS "
                               "CONTRASEÑAS NO ADMITEN CARACTERES DE CONTROL")
                    .arg(mostrada);
        return std::nullopt;
    }
    for (qsizetype i = texto.indexOf(u'\r'); i >= 0; i = texto.indexOf(u'\r', i + 1)) {
        if (i + 1 == texto.size() || texto[i + 1] != u'\n') {
            falla = QStringLiteral("EL ARCHIVO DE AJUSTES %1 TIENE LÍNEAS TERMINADAS SOLO EN CR: "
                                   "DEBE GUARDARSE EN UTF-8 CON FINES DE LÍNEA LF O CR LF")
                        .arg(mostrada);
            return std::nullopt;
        }
    }
    return texto;
}

// Why a settings file that is there cannot be read, as the user can mend it.
QString PorQueNoSeLee(const QString& ruta) {
    const QByteArray nativa = QFile::encodeName(ruta);
    struct stat st {};
    if (::stat(nativa.constData(), &st) != 0) {
        const int error = errno;
        struct stat enlace {};
        if (error == ENOENT && ::lstat(nativa.constData(), &enlace) == 0 && S_ISLNK(enlace.st_mode))
            return QStringLiteral("ES UN ENLACE QUE NO LLEVA A NINGÚN ARCHIVO");
        if (error == ELOOP)
            return QStringLiteral("ES UN ENLACE QUE VUELVE SOBRE SÍ MISMO (UN BUCLE DE ENLACES)");
        if (error == EACCES)
            return QStringLiteral("NO HAY PERMISO PARA LLEGAR A ÉL");
        return QString::fromLocal8Bit(std::strerror(error));
    }
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("ES UNA CARPETA, NO UN ARCHIVO");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("ES UNA TUBERÍA, NO UN ARCHIVO");
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("ES UN DISPOSITIVO O UN SOCKET, NO UN ARCHIVO");
    const int fd = ::open(nativa.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == EACCES || error == EPERM)
            return QStringLiteral("NO HAY PERMISO PARA LEERLO");
        return QString::fromLocal8Bit(std::strerror(error));
    }
    ::close(fd);
    return QStringLiteral("HUBO UN ERROR AL LEERLO");
}

} // namespace

Ajustes::Ajustes(const QString& programFolder) {
    const QString ruta = rutaArchivo(programFolder);
    const QString mostrada = QDir::toNativeSeparators(ruta);
    Claves claves;
    // Only a name that is not there at all gives the defaults. Anything in its place that cannot
    // be read (a link that leads nowhere or in a loop, a pipe, a folder, no permission) gives
    // nothing: the defaults would open and write files with a password nobody chose.
    struct stat st {};
    if (::lstat(QFile::encodeName(ruta).constData(), &st) == 0 || errno != ENOENT) {
        const std::optional<QByteArray> bytes = leeArchivoComun(ruta, kTamanoMaximo + 1);
        if (!bytes) {
            falla_ = QStringLiteral("NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1: %2")
                         .arg(mostrada, PorQueNoSeLee(ruta));
            return;
        }
        if (bytes->size() > kTamanoMaximo) {
            falla_ = QStringLiteral("EL ARCHIVO DE AJUSTES %1 ES DEMASIADO GRANDE: NO PUEDE PASAR "
                                    "DE %2 KB")
                         .arg(mostrada, QString::number(kTamanoMaximo / 1024));
            return;
        }
        const std::optional<QString> texto = Texto(*bytes, mostrada, falla_);
        if (!texto)
            return;
        claves = LeeClaves(*texto, mostrada, falla_);
        if (!falla_.isEmpty())
            return;
    }
    nombraClaveBases_ = claves.bases.has_value();
    claveBases_ = claves.bases.value_or(QString::fromLatin1(ClaveBasesPorDefecto));
    claveIntercambio_ =
        claves.intercambio.value_or(QString::fromLatin1(ClaveIntercambioPorDefecto));
    // A blank password is a slip, never meant: files would be opened or written without one.
    for (auto [nombre, clave] : {std::pair{NombreClaveBases, &claveBases_},
                                 std::pair{NombreClaveIntercambio, &claveIntercambio_}}) {
        if (!clave->trimmed().isEmpty())
            continue;
        clave->clear();
        if (falla_.isEmpty())
            falla_ = QStringLiteral("LA CONTRASEÑA \"%1\" DEL ARCHIVO DE AJUSTES %2 ESTÁ VACÍA")
                         .arg(QLatin1String(nombre), mostrada);
    }
}

QString Ajustes::rutaArchivo(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(NombreArchivo));
}

} // namespace quorvel::db
