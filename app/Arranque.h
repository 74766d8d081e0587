#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <thread>

namespace quorvel {

class FPrincipal;

// Opens FA.mdb ... FF.mdb of the program folder into BaseA ... BaseF with the
// database password, and checks each one before the program relies on it: the
// file exists and is not empty, takes the password, can be written (file and
// folder), holds every table of its schema and has no damaged page. The six are
// opened side by side, since each key derivation takes a while. A file that
// fails throws db::DbError naming it (the first in the order above when several
// fail); nothing is created or written in its place and none is left open.
void AbreBases(const QString& rutaApp, const QString& clave);

// Closes the six databases in order; a failure on one does not stop the rest.
void CierraBases() noexcept;

// The six databases' keys take longer to derive than the rest of start-up, so
// their derivation starts first, in the background, even before the
// application object exists; the opens that follow take the keys it derives.
// The thread ends on its own once the keys are derived. Core dumps are turned
// off first, and only regular files are read (see Arranca for the refusals).
std::jthread AdelantaClaves(const QString& carpetaPrograma);

// Turns core dumps off for this process (limit and dumpable flag): a dump would
// hold the passwords and every derived key.
void SinVolcadosDeMemoria();

// A file that grows past the size limit the shell set (ulimit -f) fails its
// write, which the exchange-disk writer tells as a full disk; by default the
// system would end the program instead, in the middle of a disk.
void LimiteDeArchivoSinSenal();

// Installs the toolkit's own Spanish translations, so that its dialogs and
// standard buttons speak the program's language. Once per application object.
void TraduceDialogos();
// The program folder, known before the application object exists.
QString CarpetaDelPrograma();

// Start-up up to the main window shown: settings and databases of the program
// folder, the screens of the shell, then the main window. Settings that cannot be
// used (see db::Ajustes::falla) and a database that cannot be opened (missing,
// not a regular file, ...) are refused with a message naming the file, and
// nothing is returned.
std::unique_ptr<FPrincipal> Arranca(const QString& carpetaPrograma);

// The whole run: start-up, the main window's event loop, then the databases
// closed. Returns the exit code (1 when a database cannot be opened).
int EjecutaPrograma(const QString& carpetaPrograma);

// The message shown when a database cannot be opened.
QString MensajeBaseNoAbre(const QString& archivo);
// The message shown when a database does not take the password of the settings
// of the program folder: it names the settings file.
QString MensajeClaveNoAbre(const QString& archivo, const QString& carpetaPrograma);

// The tables a database ("FA" ... "FF") holds, as its schema files define them.
QStringList TablasDeBase(const QString& base);

} // namespace quorvel
