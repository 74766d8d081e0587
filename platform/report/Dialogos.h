#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace quorvel::report {

// The print dialog and the save-file dialog of the report viewer, behind replaceable hooks so
// that no test ever waits on a modal window. Under test (QUORVEL_TEST set) with no hook
// installed, a dialog is refused (as if cancelled) and a warning names it.
//
// Asks for the printer and its settings; true to print.
using DialogoImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;
// Asks for the file to write; the empty text cancels.
using DialogoArchivo =
    std::function<QString(QWidget* padre, const QString& titulo, const QString& sugerido)>;

bool PreguntaImpresora(QPrinter& impresora, QWidget* padre);
QString PreguntaArchivoPdf(QWidget* padre, const QString& titulo, const QString& sugerido);

// Installs a hook (an empty function restores the real dialog) and returns the previous one.
DialogoImpresora InstalaDialogoImpresora(DialogoImpresora d);
DialogoArchivo InstalaDialogoArchivo(DialogoArchivo d);

} // namespace quorvel::report
