/*
 * Builds a separate program folder for each test. The six databases are built once per process
 * into a shared temporary folder, and each BasesPrueba copies them into its own temporary folder.
 * It also copies the built program's "*.rpt" templates there and writes the default settings file.
 * The first failing step records its text in error_ and stops the rest.
 */
#include "tests/support/BasesPrueba.h"

#include "data/CreaBases.h"
#include "platform/db/Ajustes.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace quorvel::test {

namespace {

// The six databases as the current schema and reference files make them, built once per test
// process and copied for every test.
const QString& pristineFolder(QString* error) {
    static std::unique_ptr<QTemporaryDir> dir;
    static QString folder;
    static QString failure;
    // The static dir also marks that a build was tried, so a failed build is not retried. Later
    // callers get the same failure text and an empty folder.
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid()) {
            failure = QStringLiteral("cannot make a temporary folder");
        } else {
            try {
                data::CreaBases(dir->path(),
                                QString::fromLatin1(db::Ajustes::ClaveBasesPorDefecto));
                folder = dir->path();
            } catch (const db::DbError& e) {
                failure = e.message();
            }
        }
    }
    if (error)
        *error = failure;
    return folder;
}

} // namespace

BasesPrueba::BasesPrueba() {
    if (!dir_.isValid()) {
        error_ = QStringLiteral("cannot make a temporary folder");
        return;
    }
    // This overwrites error_ with the shared failure text, which is empty after a successful
    // build.
    const QString& source = pristineFolder(&error_);
    if (!error_.isEmpty())
        return;
    const QDir from(source);
    const QDir to(dir_.path());
    for (const QString& name : data::nombresBases()) {
        if (!QFile::copy(from.filePath(name), to.filePath(name))) {
            error_ = QStringLiteral("cannot copy %1").arg(name);
            return;
        }
    }
    const QDir program(QStringLiteral(QUORVEL_PROGRAM_DIR));
    for (const QString& name : program.entryList({QStringLiteral("*.rpt")}, QDir::Files)) {
        if (!QFile::copy(program.filePath(name), to.filePath(name))) {
            error_ = QStringLiteral("cannot copy %1").arg(name);
            return;
        }
    }
    if (!data::EscribeAjustesPorDefecto(dir_.path()))
        error_ = QStringLiteral("cannot write the settings file");
}

QString BasesPrueba::ruta(const QString& archivo) const {
    return QDir(dir_.path()).filePath(archivo);
}

QString BasesPrueba::clave() const {
    // The password is read back from the settings file in this folder, not kept in the object.
    return db::Ajustes(dir_.path()).claveBases();
}

} // namespace quorvel::test
