#pragma once

#include "platform/report/Informe.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

#include <cmath>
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
    double arriba = 0; // from the top of the page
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
                             w.captured(4).toDouble() - w.captured(2).toDouble(),
                             w.captured(2).toDouble(), ancho});
        }
    }
    return palabras;
}

// The words of a text as a line may hold them: what lies between blanks.
inline QStringList Tramos(const QString& texto) {
    static const QRegularExpression blancos(QStringLiteral("\\s+"));
    return texto.split(blancos, Qt::SkipEmptyParts);
}

// The words of a filled report body (its HTML, as Informe::htmlCuerpo gives it) that its printed
// `paginas` hold fewer times than the body does, each as "word (printed of held)", with how many
// occurrences are missing in all. The heading and the foot of each page only add to the pages'
// count. What lies between blanks and matches `unaVez` (a stored word found nowhere else) and
// the pages hold more often than the body is given in `demas`.
struct Faltantes {
    QStringList palabras;
    int ocurrencias = 0;
    QStringList demas;
};
// The words of `esperadas` (with how often each is due) that `impresas` holds fewer times.
inline void CuentaFaltantes(const QHash<QString, int>& esperadas,
                            const QHash<QString, int>& impresas, Faltantes& f) {
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it) {
        const int veces = impresas.value(it.key());
        if (veces < it.value()) {
            f.ocurrencias += it.value() - veces;
            f.palabras << QStringLiteral("%1 (%2 of %3)").arg(it.key()).arg(veces).arg(it.value());
        }
    }
    f.palabras.sort();
}
// The words of the texts `guardados` (the values stored in the rows a report prints) that its
// printed `paginas` hold fewer times than those texts do, as "word (printed of stored)".
inline Faltantes PalabrasGuardadasFaltantes(const QStringList& guardados,
                                            const QStringList& paginas) {
    QHash<QString, int> enFilas, enPaginas;
    for (const QString& t : guardados)
        for (const QString& p : Palabras(t))
            ++enFilas[p];
    for (const QString& pagina : paginas)
        for (const QString& p : Palabras(pagina))
            ++enPaginas[p];
    Faltantes f;
    CuentaFaltantes(enFilas, enPaginas, f);
    return f;
}
inline Faltantes PalabrasFaltantes(const QString& cuerpo, const QStringList& paginas,
                                   const QRegularExpression& unaVez) {
    static const QRegularExpression estilo(QStringLiteral("<style[^>]*>.*</style>"),
                                           QRegularExpression::DotMatchesEverythingOption |
                                               QRegularExpression::InvertedGreedinessOption);
    const QString texto = TextoHtml(QString(cuerpo).remove(estilo));
    QHash<QString, int> enCuerpo, enPaginas, unicasCuerpo, unicasPaginas;
    for (const QString& p : Palabras(texto))
        ++enCuerpo[p];
    for (const QString& t : Tramos(texto))
        if (unaVez.match(t).hasMatch())
            ++unicasCuerpo[t];
    for (const QString& pagina : paginas) {
        for (const QString& p : Palabras(pagina))
            ++enPaginas[p];
        for (const QString& t : Tramos(pagina))
            if (unaVez.match(t).hasMatch())
                ++unicasPaginas[t];
    }
    Faltantes f;
    CuentaFaltantes(enCuerpo, enPaginas, f);
    for (auto it = unicasPaginas.cbegin(); it != unicasPaginas.cend(); ++it)
        if (it.value() > unicasCuerpo.value(it.key()))
            f.demas << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(it.value());
    f.demas.sort();
    return f;
}

// The words of printed pages cut in two at the end of a line: "(Kg./" ending a line and "cm²)"
// opening the next, where the texts `fuentes` (the template, the filled body, the data) hold
// "(Kg./cm²)" and not "(Kg./". A line may end only at a blank, so no word of the sources is ever
// found split over two lines. `paginas` is the pages' text in reading order, lines kept.
inline QStringList PalabrasPartidas(const QStringList& paginas, const QStringList& fuentes) {
    QSet<QString> enteras;
    for (const QString& f : fuentes)
        for (const QString& t : Tramos(f))
            enteras.insert(t);
    QStringList partidas;
    for (const QString& pagina : paginas) {
        QStringList lineas;
        for (const QString& l : pagina.split(u'\n'))
            if (!l.trimmed().isEmpty())
                lineas << l;
        for (qsizetype i = 0; i + 1 < lineas.size(); ++i) {
            const QString a = Tramos(lineas[i]).constLast();
            const QString b = Tramos(lineas[i + 1]).constFirst();
            if (!enteras.contains(a) && enteras.contains(a + b))
                partidas << a + u'|' + b;
        }
    }
    partidas.removeDuplicates();
    return partidas;
}

// The words of a PDF that pdftotext finds but the page does not show whole: the middle of the
// word's line, where every letter and digit has ink, is blank. Such a word was drawn outside the
// part of the page it belongs to and cut away (a line of the next page at the foot of this one,
// only its accents left in sight), and search and copy find it where it cannot be seen.
inline QStringList PalabrasInvisibles(const QString& pdf) {
    constexpr int kPuntosPorPulgada = 100;
    QTemporaryDir carpeta;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(kPuntosPorPulgada), pdf,
             carpeta.filePath(QStringLiteral("p"))});
    if (!carpeta.isValid() || !p.waitForFinished(120000) || p.exitCode() != 0)
        return {QStringLiteral("(pdftoppm no pudo leer %1)").arg(pdf)};
    // pdftoppm numbers the files "p-1.pgm" or "p-01.pgm", as the page count needs.
    QHash<int, QImage> imagenes;
    for (const QString& n : QDir(carpeta.path()).entryList({QStringLiteral("p-*.pgm")}))
        imagenes.insert(n.mid(2, n.size() - 6).toInt(), QImage(carpeta.filePath(n)));
    static const QRegularExpression letra(QStringLiteral("[\\p{L}\\p{N}]"));
    const double escala = kPuntosPorPulgada / 72.0;
    QStringList invisibles;
    for (const auto& w : PalabrasConCaja(pdf)) {
        if (!w.texto.contains(letra))
            continue;
        const QImage& img = imagenes[w.pagina];
        if (img.isNull())
            return {QStringLiteral("(falta la imagen de la página %1)").arg(w.pagina)};
        const int x0 = qMax(0, int(w.izquierda * escala));
        const int x1 = qMin(img.width() - 1, int(std::ceil(w.derecha * escala)));
        const int y0 = qMax(0, int((w.arriba + 0.45 * w.alto) * escala));
        const int y1 = qMin(img.height() - 1, int(std::ceil((w.arriba + 0.72 * w.alto) * escala)));
        bool tinta = false;
        for (int y = y0; y <= y1 && !tinta; ++y)
            for (int x = x0; x <= x1 && !tinta; ++x)
                tinta = qGray(img.pixel(x, y)) < 160;
        if (!tinta)
            invisibles << QStringLiteral("%1 (page %2)").arg(w.texto).arg(w.pagina);
    }
    return invisibles;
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
