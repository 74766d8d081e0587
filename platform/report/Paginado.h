#pragma once

#include <QColor>
#include <QRectF>
#include <QTextBlock>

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

// A block of text and where the layout put it, in the document's coordinates.
struct BloqueUbicado {
    QTextBlock bloque;
    QRectF rect;
};

// Cuts a document (laid out without a page size, at its final width) into pages of at most
// `alto`: never inside a line of text nor inside a row of a table (unless the row alone is
// taller than a page; then between two lines, of every cell of the row when it can), never
// between a list's heading and its first row; a list that goes on repeats its heading rows
// (thead) at the top of the next page. Forced page breaks (page-break-before/after) are kept.
//
// A table without border, with cell spacing and a border colour (`<table cellspacing="1"
// bordercolor="#c0c0c0">`) is a ruled list: the gaps between its cells and round them are its
// lines, which Qt leaves empty. With `reglas`, they are returned as the few rectangles that
// cover them, to be painted in that colour. With `bloques`, every block of text and its place,
// for PintaFranja.
std::vector<Pagina> Compagina(QTextDocument& doc, double alto, std::vector<Regla>* reglas = nullptr,
                              std::vector<BloqueUbicado>* bloques = nullptr);

// Draws the strip [desde, hasta) of the document (the painter set up as for drawing that strip)
// with every line of text on the one page it belongs to, whole. Qt's own drawing of a strip
// also draws the line just above it and a line that starts at its foot, only hidden by the
// clip: their text would be in the page a second time, to be found by search and copy, and the
// accents of the next page's first line would show at the foot. Those blocks are drawn here
// line by line instead.
void PintaFranja(QPainter& p, QTextDocument& doc, const std::vector<BloqueUbicado>& bloques,
                 double desde, double hasta);

// Words are never broken: a line ends only between words (set before the text goes in), so a
// column of a table is at least as wide as its longest word. Qt's own setting breaks a word
// anywhere as soon as its column is narrower, which it often is with percent widths.
void PreparaPalabrasEnteras(QTextDocument& doc);
// A line ends only at a blank (called once the text is in): Qt also ends one after "/", "-",
// or before "(" and splits "(Kg./cm²)" or "Res.643/96" in two. A word joiner (U+2060, which
// prints nothing) goes where Qt would end a line inside a word. Cheapest before the document
// has a layout: one that has is first laid out to its end.
void UnePalabras(QTextDocument& doc);
// A tab is printed as eight blanks (called once the text is in, before the layout). Qt breaks a
// line measuring a tab from the line's start, but draws it from a place it reckons again, which
// lies further on after a ligature ("fi") on an earlier line of the same run of text: the words
// after the tab were drawn past their cell and the page's margin. Blanks are drawn where they
// were measured, and a line may end after them as after a tab.
void TabulacionesComoBlancos(QTextDocument& doc);
// A table whose words do not fit side by side in the page's width is printed smaller, a tenth at
// a time and down to two thirds of its size, until it fits. Lays the document out.
void EncogeTablasAnchas(QTextDocument& doc);

// A word without blanks wider than the room it has is broken where it reaches that width: with
// words never broken, it would run past the page's edge and be cut away, with every column after
// it. Its room is its block's width; in a table still too wide for the page once printed smaller,
// the widest words are broken first until the table fits, and in the end a word is broken only
// where it is wider than the column the layout then gives it (in a cell that spans columns, than
// the whole cell, at its edge, the columns staying as they are). Lays the document out.
void PartePalabrasLargas(QTextDocument& doc);

// Paints the lines that fall inside the strip [desde, hasta) of the document (the painter set up
// as for drawing that strip of the document).
void PintaReglas(QPainter& p, const std::vector<Regla>& reglas, double desde, double hasta);

} // namespace quorvel::report
