#pragma once

// The one guard of the page kinds around a load, a save, a delete or a move
// that reaches the database. An engine error inside `paso` never reaches the
// event loop: the transaction scopes inside `paso` roll back as the error
// leaves them, one message names the file and what failed
// ("ERROR AL GRABAR: FE.mdb: database is locked"), and the caller learns that
// the step did not happen and leaves the screen as it was.
//
//     if (!Resguarda(Operacion::Graba, base, [&] { ...; t.commit(); }))
//         return; // nothing saved, the screen stays open

#include <QString>

#include <functional>

namespace quorvel {

namespace db {
class Database;
class DbError;
} // namespace db

enum class Operacion { Lee, Graba, Elimina, Navega };

// "ERROR AL LEER: ", "ERROR AL GRABAR: ", "ERROR AL ELIMINAR: ".
QString PrefijoError(Operacion operacion);

// The message an engine error gives: the prefix, the file (the error's own, or
// `base`'s when the error names none) unless its text already names it, and
// the engine's text.
QString MensajeError(Operacion operacion, const db::DbError& error,
                     const db::Database* base = nullptr);

// Runs `paso`; on db::DbError shows MensajeError once and returns false.
bool Resguarda(Operacion operacion, const db::Database* base, const std::function<void()>& paso);

} // namespace quorvel
