#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quorvel::report {

// One report to save as a PDF: the name of its file, and how it is written to a path (throwing
// ErrorInforme when it cannot be).
struct ReporteExportable {
    QString archivo;
    std::function<void(const QString& ruta)> escribe;
};

// "Exportar a PDF" of one report or of several, with one question of where: a file for one
// report (its name offered in the home folder), a folder for several (each written there under
// its own name). Files that exist are replaced only after one Yes/No question; No writes
// nothing. The reports are written in order; a folder that cannot be written, or a report that
// cannot, is told in a message naming it, and nothing more is written. Returns true when every
// report was written.
bool ExportaPdf(QWidget* padre, const std::vector<ReporteExportable>& reportes);

} // namespace quorvel::report
