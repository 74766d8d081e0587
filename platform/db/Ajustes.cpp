#include "platform/db/Ajustes.h"

#include <QDir>
#include <QSettings>

namespace quorvel::db {

Ajustes::Ajustes(const QString& programFolder) {
    const QSettings ini(rutaArchivo(programFolder), QSettings::IniFormat);
    claveBases_ =
        ini.value(QStringLiteral("Passwords/Database"), QString::fromLatin1(ClaveBasesPorDefecto))
            .toString();
    claveIntercambio_ = ini.value(QStringLiteral("Passwords/Exchange"),
                                  QString::fromLatin1(ClaveIntercambioPorDefecto))
                            .toString();
}

QString Ajustes::rutaArchivo(const QString& programFolder) {
    return QDir(programFolder).filePath(QString::fromLatin1(NombreArchivo));
}

} // namespace quorvel::db
