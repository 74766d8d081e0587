#pragma once

#include <QString>

#include <vector>

namespace quorvel::report {

// One comparison of a record selection formula: {Tabla.Columna}=valor.
struct Filtro {
    QString tabla;
    QString columna;
    qint64 valor = 0;
    bool operator==(const Filtro&) const = default;
};

// Reads the restricted selection formula the viewer builds: comparisons
// "{Tabla.Columna}=<whole number>" joined by AND. Blanks around "=" and AND are allowed.
// An empty text selects everything (no filters). Anything else throws ErrorInforme: the
// formula is never passed on as SQL, its values end up as bound parameters.
std::vector<Filtro> ParseaFormula(const QString& formula);

} // namespace quorvel::report
