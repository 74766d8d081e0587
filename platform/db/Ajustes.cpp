#include "platform/db/Ajustes.h"

#include "platform/db/ArchivoComun.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace quorvel::db {

namespace {

const QString kSeccion = QStringLiteral("Passwords");

// The passwords of the [Passwords] section as written. Passwords are not settings expressions: a
// general reader would take "a,b" for a list, cut at ";" and read "\" as an escape.
struct Claves {
    std::optional<QString> bases;
    std::optional<QString> intercambio;
};

Claves LeeClaves(const QByteArray& bytes) {
    QString texto = QString::fromUtf8(bytes);
    if (texto.startsWith(QChar(0xFEFF)))
        texto.remove(0, 1);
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
        const QStringView nombre = linea.first(igual).trimmed();
        const QString valor = linea.sliced(igual + 1).toString();
        for (auto [clave, destino] :
             {std::pair{Ajustes::NombreClaveBases, &claves.bases},
              std::pair{Ajustes::NombreClaveIntercambio, &claves.intercambio}})
            if (!*destino && nombre.compare(QLatin1String(clave), Qt::CaseInsensitive) == 0)
                *destino = valor;
    }
    return claves;
}

} // namespace

Ajustes::Ajustes(const QString& programFolder) {
    const QString ruta = rutaArchivo(programFolder);
    const QString mostrada = QDir::toNativeSeparators(ruta);
    Claves claves;
    // No file at all gives the defaults; a file that is there but cannot be read gives nothing.
    if (QFileInfo::exists(ruta)) {
        const std::optional<QByteArray> bytes = leeArchivoComun(ruta);
        if (!bytes) {
            falla_ = QStringLiteral("NO SE PUEDE LEER EL ARCHIVO DE AJUSTES %1").arg(mostrada);
            return;
        }
        claves = LeeClaves(*bytes);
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
