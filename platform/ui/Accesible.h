#pragma once

// What assistive tools read of the program's controls, where the toolkit's own
// reading falls short on this platform:
// - a drop-down list is named by its caption (its accessible name) and reports
//   its chosen row as its value and its text, marked as chosen in its list,
//   and announces a new row as its text changing; the toolkit names it by its
//   value here, and offers the row no other way on this platform's bus;
// - a text box that cannot be typed into (read-only or disabled), of one line
//   or many, is read-only, not editable, and takes no text from a reader;
// - a number box takes a reader's text as the same text pasted, with its
//   decimals, and refuses it where it refuses a paste;
// - the inner area of a box that scrolls (a multi-line text's page, a list's
//   rows, the report's pages) reports the focus whenever its box has it: it
//   carries the box's name, so that a reader that follows the focus announces
//   the box.
// Installed once for the whole program by every window kind as it is built
// (TecladoDeVentana); a second call does nothing.
//
// NombraDialogo gives the toolkit's file, folder and print dialogs the names
// their captions say, once they are built: "Ver en:", "Ficheros de tipo:", and
// the button that chooses the output file beside "Fichero de salida:".

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

namespace quorvel::ui {

void NombresAccesibles();

void NombraDialogo(QWidget* dialogo);

// The toolkit's folder dialog (the same on every desktop), starting at
// `inicial`, and its file dialog for saving under `filtro` ("PDF (*.pdf)")
// without asking about a file that exists; both named as NombraDialogo says.
std::unique_ptr<QFileDialog> DialogoCarpeta(QWidget* padre, const QString& titulo,
                                            const QString& inicial);
std::unique_ptr<QFileDialog> DialogoGuardar(QWidget* padre, const QString& titulo,
                                            const QString& sugerido, const QString& filtro);
// Runs a dialog built above: the chosen folder or file, the empty text when cancelled.
QString Elegido(QFileDialog& dialogo);

} // namespace quorvel::ui
