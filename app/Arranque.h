#pragma once

#include <QString>

namespace quorvel {

// Opens FA.mdb ... FF.mdb of the program folder, in this order, into BaseA ...
// BaseF with the database password. A file that cannot be opened (missing,
// damaged, foreign, wrong password) throws db::DbError naming it; nothing is
// created or written in its place.
void AbreBases(const QString& rutaApp, const QString& clave);

// Closes the six databases in order; a failure on one does not stop the rest.
void CierraBases() noexcept;

// The whole start-up: settings and databases of the program folder, the
// screens of the shell, then the main window. Returns the exit code.
int EjecutaPrograma(const QString& carpetaPrograma);

// The message shown when a database cannot be opened.
QString MensajeBaseNoAbre(const QString& archivo);

} // namespace quorvel
