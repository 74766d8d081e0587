#pragma once

#include <vector>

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

// Cuts a document (laid out without a page size, at its final width) into pages of at most
// `alto`: never inside a line of text nor inside a row of a table (unless the row alone is
// taller than a page), never between a list's heading and its first row; a list that goes on
// repeats its heading rows (thead) at the top of the next page. Forced page breaks
// (page-break-before/after) are kept.
std::vector<Pagina> Compagina(QTextDocument& doc, double alto);

} // namespace quorvel::report
