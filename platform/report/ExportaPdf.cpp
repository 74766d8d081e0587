/*
 * Asks where to write one or more reports as PDF and then writes them. One report gets a file
 * dialog that suggests its own file name in the home folder. Several reports get a folder dialog
 * and are written there under their own names. If any target already exists, one question covers
 * all of them before anything is written. Reports are then written in order under a wait cursor,
 * and the first ErrorInforme stops the rest, is shown, and makes the result false.
 */
#include "platform/report/ExportaPdf.h"

#include "platform/report/Dialogos.h"
#include "platform/report/ErrorInforme.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Mensajes.h"

#include <QDir>
#include <QFileInfo>

namespace quorvel::report {

bool ExportaPdf(QWidget* padre, const std::vector<ReporteExportable>& reportes) {
    // With nothing to export, no dialog opens and the result is false.
    if (reportes.empty())
        return false;
    const QString titulo = QStringLiteral("Exportar a PDF");
    QStringList rutas;
    QString pregunta;
    if (reportes.size() == 1) {
        const QString ruta =
            PreguntaArchivoPdf(padre, titulo, QDir::home().filePath(reportes.front().archivo));
        if (ruta.isEmpty())
            return false;
        rutas << ruta;
        // The file dialog does not ask about replacing, so the question is built here and asked
        // once below.
        if (QFileInfo::exists(ruta))
            pregunta = QStringLiteral("El archivo %1 ya existe.\r¿ Desea Reemplazarlo ?")
                           .arg(QDir::toNativeSeparators(ruta));
    } else {
        const QString carpeta = PreguntaCarpeta(
            padre,
            QStringLiteral("%1: carpeta de los %2 reportes").arg(titulo).arg(reportes.size()),
            QDir::homePath());
        if (carpeta.isEmpty())
            return false;
        const QFileInfo info(carpeta);
        // A folder that is not a directory or cannot be written ends with a warning, before any
        // path is built or question asked.
        if (!info.isDir() || !info.isWritable()) {
            ui::MuestraAviso(QStringLiteral("NO SE PUEDE ESCRIBIR EN LA CARPETA %1")
                                 .arg(QDir::toNativeSeparators(carpeta)));
            return false;
        }
        int existentes = 0;
        for (const auto& r : reportes) {
            rutas << QDir(carpeta).filePath(r.archivo);
            // Counts targets already present; with 2 of 5 existing, the question reads "Ya existen
            // 2 de los 5 archivos".
            if (QFileInfo::exists(rutas.last()))
                ++existentes;
        }
        if (existentes > 0)
            pregunta = QStringLiteral("Ya existen %1 de los %2 archivos en la carpeta %3.\r"
                                      "¿ Desea Reemplazarlos ?")
                           .arg(existentes)
                           .arg(reportes.size())
                           .arg(QDir::toNativeSeparators(carpeta));
    }
    // The question is set only when something would be overwritten; declining writes nothing.
    if (!pregunta.isEmpty() && !ui::Pregunta(ui::TituloPrograma(), pregunta))
        return false;

    ui::CursorEspera espera;
    for (std::size_t i = 0; i < reportes.size(); ++i) {
        try {
            // rutas holds exactly one path per report, in the same order, so index i matches.
            reportes[i].escribe(rutas[int(i)]);
        } catch (const ErrorInforme& e) {
            // The cursor is restored before the warning appears; files of reports written earlier
            // stay on disk.
            espera.restaura();
            ui::MuestraAviso(e.texto());
            return false;
        }
    }
    return true;
}

} // namespace quorvel::report
