#pragma once

#include "platform/report/Informe.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>

#include <memory>

namespace quorvel::test {

// The text of a PDF as pdftotext reads it, one entry per page, with runs of blanks and line
// breaks made one blank (or as it stands, with `crudo`). `disposicion` keeps the layout of the
// page (a table row stays one line); without it the text comes in reading order (a cell's
// wrapped lines stay together).
inline QStringList TextoPdf(const QString& pdf, bool disposicion = false, bool crudo = false) {
    QStringList argumentos{QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                           QStringLiteral("-")};
    if (disposicion)
        argumentos.prepend(QStringLiteral("-layout"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QStringList paginas = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    if (crudo)
        return paginas;
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    for (QString& pagina : paginas) {
        // The PDF holds "fi" and "fl" as single glyphs.
        pagina.replace(QChar(0xFB01), QStringLiteral("fi"))
            .replace(QChar(0xFB02), QStringLiteral("fl"));
        pagina = pagina.replace(blancos, QStringLiteral(" ")).trimmed();
    }
    return paginas;
}

// The words of printed pages that their template does not hold, each once. Printed with no
// rows, a page holds only the template's own captions, so each such word is a caption broken
// across two lines in the middle of a word (a column too narrow for its heading).
inline QStringList PalabrasAjenas(const QString& rutaPlantilla, const QStringList& paginas) {
    QFile f(rutaPlantilla);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no se puede leer %1)").arg(rutaPlantilla)};
    static const QRegularExpression campo(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    static const QRegularExpression palabra(QStringLiteral("\\p{L}+"));
    // Without tags, the entities are read as a browser reads them.
    const QString texto = QTextDocumentFragment::fromHtml(QString::fromUtf8(f.readAll())
                                                              .remove(campo)
                                                              .replace(marca, QStringLiteral(" ")))
                              .toPlainText();
    QSet<QString> propias;
    for (const auto& m : palabra.globalMatch(texto))
        propias.insert(m.captured());
    QStringList ajenas;
    for (const QString& pagina : paginas)
        for (const auto& m : palabra.globalMatch(pagina))
            if (!propias.contains(m.captured()) && !ajenas.contains(m.captured()))
                ajenas << m.captured();
    return ajenas;
}

// A template of the program folder opened as the viewer opens it: every table of the report
// and of its subreports logged on with the database password, and the establishment selected.
inline std::unique_ptr<report::Informe> AbreInforme(const QString& rutaPlantilla,
                                                    const QString& clave, int idEst) {
    auto inf = report::Informe::Abre(rutaPlantilla);
    const QString logOn = QChar(10) + clave;
    for (int i = 1; i <= inf->cantidadTablas(); ++i)
        inf->tabla(i).logOn(QString(), logOn);
    for (int s = 1; s <= inf->cantidadSubinformes(); ++s)
        for (int i = 1; i <= inf->subinforme(s).cantidadTablas(); ++i)
            inf->subinforme(s).tabla(i).logOn(QString(), logOn);
    inf->setFormula(QStringLiteral("{AEstablecimiento.IdEst}=%1").arg(idEst));
    return inf;
}

} // namespace quorvel::test
