/*
 * Sends each of the three dialogs through a hook kept in a function-local static. A non-empty hook
 * answers in place of the dialog. With no hook, a request under test is refused with a warning,
 * and only otherwise does the real modal dialog open. Installing swaps the new function in and
 * hands back the old one, so a test can put the previous hook back when it is done.
 */
#include "platform/report/Dialogos.h"

#include "platform/ui/Accesible.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QtGlobal>

namespace quorvel::report {

namespace {

// Built on first call, so a hook exists whenever any caller reaches it, whatever the order of
// static initialization.
DialogoImpresora& GanchoImpresora() {
    static DialogoImpresora d;
    return d;
}
DialogoArchivo& GanchoArchivo() {
    static DialogoArchivo d;
    return d;
}
DialogoCarpeta& GanchoCarpeta() {
    static DialogoCarpeta d;
    return d;
}
// Only whether the variable is set counts, not its value.
bool EnPrueba() {
    return qEnvironmentVariableIsSet("QUORVEL_TEST");
}

} // namespace

bool PreguntaImpresora(QPrinter& impresora, QWidget* padre) {
    // An empty std::function tests false, so an empty hook falls through to the checks below.
    if (GanchoImpresora())
        return GanchoImpresora()(impresora, padre);
    if (EnPrueba()) {
        qWarning("print dialog requested under test without a hook: refused");
        return false;
    }
    QPrintDialog dialogo(&impresora, padre);
    ui::NombraDialogo(&dialogo);
    // On acceptance the dialog has already stored the chosen settings in impresora.
    return dialogo.exec() == QDialog::Accepted;
}

QString PreguntaArchivoPdf(QWidget* padre, const QString& titulo, const QString& sugerido) {
    if (GanchoArchivo())
        return GanchoArchivo()(padre, titulo, sugerido);
    if (EnPrueba()) {
        qWarning("file dialog requested under test without a hook: refused");
        return {};
    }
    const std::unique_ptr<QFileDialog> dialogo =
        ui::DialogoGuardar(padre, titulo, sugerido, QStringLiteral("PDF (*.pdf)"));
    return ui::Elegido(*dialogo);
}

QString PreguntaCarpeta(QWidget* padre, const QString& titulo, const QString& inicial) {
    if (GanchoCarpeta())
        return GanchoCarpeta()(padre, titulo, inicial);
    if (EnPrueba()) {
        qWarning("folder dialog requested under test without a hook: refused");
        return {};
    }
    const std::unique_ptr<QFileDialog> dialogo = ui::DialogoCarpeta(padre, titulo, inicial);
    return ui::Elegido(*dialogo);
}

DialogoImpresora InstalaDialogoImpresora(DialogoImpresora d) {
    // After the swap, d holds the previous hook, which goes back to the caller.
    std::swap(GanchoImpresora(), d);
    return d;
}

DialogoArchivo InstalaDialogoArchivo(DialogoArchivo d) {
    std::swap(GanchoArchivo(), d);
    return d;
}

DialogoCarpeta InstalaDialogoCarpeta(DialogoCarpeta d) {
    std::swap(GanchoCarpeta(), d);
    return d;
}

} // namespace quorvel::report
