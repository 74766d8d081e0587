/*
 * Turns a database error raised inside a page's step into a single warning and a false result.
 * Resguarda runs the step, and MensajeError builds the text from PrefijoError's prefix, a file
 * name and the engine's own message.
 */
#include "pages/Resguardo.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/ui/Mensajes.h"

#include <QFileInfo>

namespace quorvel {

QString PrefijoError(Operacion operacion) {
    switch (operacion) {
    case Operacion::Lee:
        return QStringLiteral("ERROR AL LEER: ");
    case Operacion::Graba:
    // A move is reported with the save prefix.
    case Operacion::Navega:
        return QStringLiteral("ERROR AL GRABAR: ");
    case Operacion::Elimina:
        return QStringLiteral("ERROR AL ELIMINAR: ");
    }
    return {};
}

QString MensajeError(Operacion operacion, const db::DbError& error, const db::Database* base) {
    QString ruta = error.path();
    if (ruta.isEmpty() && base)
        ruta = base->path();
    const QString archivo = QFileInfo(ruta).fileName();
    QString texto = PrefijoError(operacion);
    // For example, error path "/d/FE.mdb" and message "database is locked" under Graba give "ERROR
    // AL GRABAR: FE.mdb: database is locked". The name is left out when the message already
    // contains it in any case.
    if (!archivo.isEmpty() && !error.message().contains(archivo, Qt::CaseInsensitive))
        texto += archivo + QStringLiteral(": ");
    return texto + error.message();
}

bool Resguarda(Operacion operacion, const db::Database* base, const std::function<void()>& paso) {
    try {
        paso();
        return true;
    } catch (const db::DbError& e) {
        ui::MuestraAviso(MensajeError(operacion, e, base));
        return false;
    }
}

} // namespace quorvel
