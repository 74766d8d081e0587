// quorvel-mkdb <program folder>: gives a program folder the databases and the settings file it
// lacks. Used by the build; running it again never touches what exists.
#include "data/CreaBases.h"
#include "platform/db/Ajustes.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quorvel-mkdb <program folder>\n");
        return 2;
    }
    const QString folder = args.at(1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "quorvel-mkdb: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    try {
        if (quorvel::data::EscribeAjustesPorDefecto(folder))
            std::printf("quorvel-mkdb: wrote %s\n",
                        qPrintable(quorvel::db::Ajustes::rutaArchivo(folder)));
        const quorvel::db::Ajustes ajustes(folder);
        // A refused settings file leaves the password empty: databases made with it would
        // not be encrypted, and the program would refuse to start on them anyway.
        if (!ajustes.falla().isEmpty()) {
            std::fprintf(stderr, "quorvel-mkdb: %s\n", qPrintable(ajustes.falla()));
            return 1;
        }
        for (const QString& name : quorvel::data::CreaBases(folder, ajustes.claveBases()))
            std::printf("quorvel-mkdb: created %s\n", qPrintable(QDir(folder).filePath(name)));
    } catch (const quorvel::db::DbError& e) {
        std::fprintf(stderr, "quorvel-mkdb: %s\n", e.what());
        return 1;
    }
    return 0;
}
