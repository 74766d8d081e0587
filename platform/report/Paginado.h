#pragma once

#include <QColor>
#include <QRectF>

#include <vector>

class QPainter;
class QTextDocument;

namespace quorvel::report {

// One page of a report body: the strip [desde, hasta) of the document laid out as one long
// page, and the heading rows of a list that goes on from the page before, drawn above it.
struct Pagina {
    double desde = 0;
    double hasta = 0;
    double encabezadoDesde = 0;
    double encabezadoHasta = 0;
    double altoEncabezado() const { return encabezadoHasta - encabezadoDesde; }
};

// A piece of the lines of a ruled list, in the document's coordinates.
struct Regla {
    QRectF rect;
    QColor color;
};

// Cuts a document (laid out without a page size, at its final width) into pages of at most
// `alto`: never inside a line of text nor inside a row of a table (unless the row alone is
// taller than a page), never between a list's heading and its first row; a list that goes on
// repeats its heading rows (thead) at the top of the next page. Forced page breaks
// (page-break-before/after) are kept.
//
// A table without border, with cell spacing and a border colour (`<table cellspacing="1"
// bordercolor="#c0c0c0">`) is a ruled list: the gaps between its cells and round them are its
// lines, which Qt leaves empty. With `reglas`, they are returned as the few rectangles that
// cover them, to be painted in that colour.
std::vector<Pagina> Compagina(QTextDocument& doc, double alto,
                              std::vector<Regla>* reglas = nullptr);

// Words are never broken: a line ends only between words (set before the text goes in), so a
// column of a table is at least as wide as its longest word. Qt's own setting breaks a word
// anywhere as soon as its column is narrower, which it often is with percent widths.
void PreparaPalabrasEnteras(QTextDocument& doc);
// A table whose words do not fit side by side in the page's width is printed smaller, a tenth at
// a time and down to two thirds of its size, until it fits. Lays the document out.
void EncogeTablasAnchas(QTextDocument& doc);

// Paints the lines that fall inside the strip [desde, hasta) of the document (the painter set up
// as for drawing that strip of the document).
void PintaReglas(QPainter& p, const std::vector<Regla>& reglas, double desde, double hasta);

} // namespace quorvel::report
