/*
 * Creates the program's missing databases from SQL scripts embedded as Qt resources, and writes
 * the default settings file. For each name from nombresBases, CreaBases builds the file under a
 * temporary ".nueva" name and runs that base's schema scripts, then its reference scripts, inside
 * one transaction. It then closes the file and renames it into place, skipping targets that
 * already exist. scriptsDeBase collects the scripts, fetched by readResource and sqlFiles.
 */
#include "data/CreaBases.h"

#include "platform/db/Ajustes.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorvel::data {

namespace {

// A script that cannot be opened raises DbError, so CreaBases abandons that database rather than
// building part of it.
QString readResource(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("No se puede leer %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

// Only *.sql files, sorted by name; a folder that does not exist yields an empty list.
QStringList sqlFiles(const QString& folder) {
    QDir dir(folder);
    QStringList paths;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

} // namespace

QStringList nombresBases() {
    return {QStringLiteral("FA.mdb"), QStringLiteral("FB.mdb"), QStringLiteral("FC.mdb"),
            QStringLiteral("FD.mdb"), QStringLiteral("FE.mdb"), QStringLiteral("FF.mdb")};
}

QStringList scriptsDeBase(const QString& base) {
    QStringList scripts;
    const QStringList files = sqlFiles(QStringLiteral(":/quorvel/sql/schema/") + base) +
                              sqlFiles(QStringLiteral(":/quorvel/sql/reference/") + base);
    for (const QString& path : files)
        scripts << readResource(path);
    return scripts;
}

QStringList CreaBases(const QString& folder, const QString& password) {
    QStringList created;
    const QDir dir(folder);
    for (const QString& name : nombresBases()) {
        const QString target = dir.filePath(name);
        if (QFileInfo::exists(target))
            continue;
        // Built under a name of our own and renamed when complete.
        const QString building = target + QStringLiteral(".nueva");
        // Leftovers of an interrupted earlier run are removed before building.
        QFile::remove(building);
        QFile::remove(building + QStringLiteral("-journal"));
        try {
            db::Database database;
            database.create(building, password);
            {
                db::Transaction transaction(database);
                // baseName turns "FA.mdb" into "FA", the folder name of its scripts.
                for (const QString& script : scriptsDeBase(QFileInfo(name).baseName()))
                    database.execScript(script);
                transaction.commit();
            }
            database.close();
        } catch (...) {
            QFile::remove(building);
            QFile::remove(building + QStringLiteral("-journal"));
            throw;
        }
        // QFile::rename never replaces an existing file.
        if (!QFile::rename(building, target)) {
            QFile::remove(building);
            // If the target appeared meanwhile, it is kept and not reported as created; otherwise
            // the failed rename is an error.
            if (!QFileInfo::exists(target))
                throw db::DbError(QStringLiteral("No se puede crear la base de datos %1")
                                      .arg(QDir::toNativeSeparators(target)),
                                  target);
            continue;
        }
        created << name;
    }
    return created;
}

bool EscribeAjustesPorDefecto(const QString& folder) {
    QFile file(db::Ajustes::rutaArchivo(folder));
    // NewOnly: an existing file (the user's settings) is never replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray text = QByteArrayLiteral("[Passwords]\n") +
                            "Database=" + db::Ajustes::ClaveBasesPorDefecto +
                            "\nExchange=" + db::Ajustes::ClaveIntercambioPorDefecto + "\n";
    // True only when every byte was written and flushed.
    return file.write(text) == text.size() && file.flush();
}

} // namespace quorvel::data
