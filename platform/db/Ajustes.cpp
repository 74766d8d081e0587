#include "platform/db/Ajustes.h"

#include "platform/db/ArchivoComun.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace quorvel::db {

namespace {

const QString kSeccion = QStringLiteral("Passwords");

// The passwords of the [Passwords] section. Passwords are not settings expressions: a general
// reader would take "a,b" for a list, cut at ";" and read "\" as an escape.
struct Claves {
    std::optional<QString> bases;
    std::optional<QString> intercambio;
};

// Spaces and tabs around a name or a value are the file's layout, not part of them.
QStringView SinBlancos(QStringView texto) {
    const auto blanco = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (!texto.isEmpty() && blanco(texto.front()))
        texto = texto.sliced(1);
    while (!texto.isEmpty() && blanco(texto.back()))
        texto.chop(1);
    return texto;
}

Claves LeeClaves(const QString& texto) {
    Claves claves;
    bool enSeccion = false;
    for (QStringView linea : QStringView(texto).split(u'\n')) {
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        const QStringView limpia = linea.trimmed();
        if (limpia.startsWith(u'[') && limpia.endsWith(u']')) {
            enSeccion = limpia.sliced(1, limpia.size() - 2)
                            .trimmed()
                            .compare(kSeccion, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linea.indexOf(u'=');
        if (!enSeccion || igual < 0)
            continue;
        const QStringView nombre = SinBlancos(linea.first(igual));
        const QString valor = SinBlancos(linea.sliced(igual + 1)).toString();
        for (auto [clave, destino] :
             {std::pair{Ajustes::NombreClaveBases, &claves.bases},
              std::pair{Ajustes::NombreClaveIntercambio, &claves.intercambio}})
            if (!*destino && nombre.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0)
                *destino = valor;
    }
    return claves;
}

// The file's text, or why it is not one the program can read as written: every byte must be
// UTF-8 (a leading byte order mark is allowed and dropped), and lines end in LF or CR LF. A file
// saved in another encoding would otherwise give other passwords than the ones typed in it.
std::optional<QString> Texto(const QByteArray& bytes, const QString& mostrada, QString& falla) {
    const QString noUtf8 = QStringLiteral("EL ARCHIVO DE AJUSTES %1 NO ESTÁ ESCRITO EN UTF-8: DEBE "
                                          "GUARDARSE CON ESA CODIFICACIÓN")
                               .arg(mostrada);
    // UTF-16 and UTF-32 put a zero byte beside the first character, and beside most others, of a
    // text in the Latin alphabets (with a byte order mark, that mark is no UTF-8 at all).
    const qsizetype ceros = bytes.count('\0');
    if (bytes.left(2).contains('\0') || (ceros > 0 && ceros * 4 >= bytes.size())) {
        falla = noUtf8;
        return std::nullopt;
    }
    // Stateless: a sequence cut short at the end is an error too. A leading byte order mark goes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError()) {
        falla = noUtf8;
        return std::nullopt;
    }
    // Any other zero is a NUL character typed into a file that may well be UTF-8: no password can
    // hold it, and calling the file's encoding wrong would send the user after the wrong fault.
    if (ceros > 0) {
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
            falla_ = QStringLiteral("NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1").arg(mostrada);
            return;
        }
        if (bytes->size() > kTamanoMaximo) {
            falla_ = QStringLiteral("EL ARCHIVO DE AJUSTES %1 ES DEMASIADO GRANDE: NO PUEDE PASAR "
                                    "DE %2 KB")
                         .arg(mostrada)
                         .arg(kTamanoMaximo / 1024);
            return;
        }
        const std::optional<QString> texto = Texto(*bytes, mostrada, falla_);
        if (!texto)
            return;
        claves = LeeClaves(*texto);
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
