#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace quorvel::report {

// The print dialog and the file and folder dialogs of the report viewer, behind replaceable hooks
// so that no test ever waits on a modal window. Under test (QUORVEL_TEST set) with no hook
// installed, a dialog is refused (as if cancelled) and a warning names it.
//
// Asks for the printer and its settings; true to print.
using DialogoImpresora = std::function<bool(QPrinter& impresora, QWidget* padre)>;
// Asks for the file to write; the empty text cancels. The dialog does not ask about replacing a
// file that exists: its caller does, through the program's one question.
using DialogoArchivo =
    std::function<QString(QWidget* padre, const QString& titulo, const QString& sugerido)>;
// Asks for a folder, starting at `inicial`; the empty text cancels.
using DialogoCarpeta =
    std::function<QString(QWidget* padre, const QString& titulo, const QString& inicial)>;

bool PreguntaImpresora(QPrinter& impresora, QWidget* padre);
QString PreguntaArchivoPdf(QWidget* padre, const QString& titulo, const QString& sugerido);
QString PreguntaCarpeta(QWidget* padre, const QString& titulo, const QString& inicial);

// Installs a hook (an empty function restores the real dialog) and returns the previous one.
DialogoImpresora InstalaDialogoImpresora(DialogoImpresora d);
DialogoArchivo InstalaDialogoArchivo(DialogoArchivo d);
DialogoCarpeta InstalaDialogoCarpeta(DialogoCarpeta d);

} // namespace quorvel::report
