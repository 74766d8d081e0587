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

// The words of a text: runs of letters, and numbers with their group and decimal separators
// ("1.234.567,89" is one word, as a line may not break inside it).
inline QStringList Palabras(const QString& texto) {
    static const QRegularExpression palabra(QStringLiteral("\\p{L}+|\\p{N}+(?:[.,]\\p{N}+)*"));
    QStringList palabras;
    for (const auto& m : palabra.globalMatch(texto))
        palabras << m.captured();
    return palabras;
}

// The text of an HTML part as a reader sees it: without tags, entities read.
inline QString TextoHtml(const QString& html) {
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    return QTextDocumentFragment::fromHtml(QString(html).replace(marca, QStringLiteral(" ")))
        .toPlainText();
}

// The words of printed pages that neither their template, nor the page numbers, nor the texts
// `otros` hold, each once. Printed with no rows, a page holds only the template's own captions,
// so each such word is a caption broken across two lines in the middle of a word (a column too
// narrow for its heading); printed with data, `otros` gives the data's words.
inline QStringList PalabrasAjenas(const QString& rutaPlantilla, const QStringList& paginas,
                                  const QStringList& otros = {}) {
    QFile f(rutaPlantilla);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no se puede leer %1)").arg(rutaPlantilla)};
    static const QRegularExpression campo(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    QSet<QString> propias;
    for (const QString& p : Palabras(TextoHtml(QString::fromUtf8(f.readAll()).remove(campo))))
        propias.insert(p);
    for (const QString& texto : otros)
        for (const QString& p : Palabras(texto))
            propias.insert(p);
    for (qsizetype i = 1; i <= paginas.size(); ++i)
        propias.insert(QString::number(i));
    QStringList ajenas;
    for (const QString& pagina : paginas)
        for (const QString& p : Palabras(pagina))
            if (!propias.contains(p) && !ajenas.contains(p))
                ajenas << p;
    return ajenas;
}

// A word of a PDF where pdftotext finds it: its page (from 1), its box in points and the width
// of its page.
struct PalabraEnPagina {
    QString texto;
    int pagina = 0;
    double izquierda = 0, derecha = 0, alto = 0;
    double anchoPagina = 0;
};

inline QList<PalabraEnPagina> PalabrasConCaja(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression pagina(QStringLiteral("<page width=\"([\\d.]+)\""));
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PalabraEnPagina> palabras;
    int numero = 0;
    double ancho = 0;
    for (const QString& linea : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        if (const auto m = pagina.match(linea); m.hasMatch()) {
            ++numero;
            ancho = m.captured(1).toDouble();
        } else if (const auto w = palabra.match(linea); w.hasMatch()) {
            palabras.append({QTextDocumentFragment::fromHtml(w.captured(5)).toPlainText(), numero,
                             w.captured(1).toDouble(), w.captured(3).toDouble(),
                             w.captured(4).toDouble() - w.captured(2).toDouble(), ancho});
        }
    }
    return palabras;
}

// A template of the program folder opened as the viewer opens it: every table of the report
// and of its subreports logged on with the database password, and the selection `formula`.
inline std::unique_ptr<report::Informe> AbreInforme(const QString& rutaPlantilla,
                                                    const QString& clave, const QString& formula) {
    auto inf = report::Informe::Abre(rutaPlantilla);
    const QString logOn = QChar(10) + clave;
    for (int i = 1; i <= inf->cantidadTablas(); ++i)
        inf->tabla(i).logOn(QString(), logOn);
    for (int s = 1; s <= inf->cantidadSubinformes(); ++s)
        for (int i = 1; i <= inf->subinforme(s).cantidadTablas(); ++i)
            inf->subinforme(s).tabla(i).logOn(QString(), logOn);
    inf->setFormula(formula);
    return inf;
}

// The same with the establishment selected.
inline std::unique_ptr<report::Informe> AbreInforme(const QString& rutaPlantilla,
                                                    const QString& clave, int idEst) {
    return AbreInforme(rutaPlantilla, clave,
                       QStringLiteral("{AEstablecimiento.IdEst}=%1").arg(idEst));
}

} // namespace quorvel::test
