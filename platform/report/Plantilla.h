#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace quorvel::report {

// A condition a template puts on one of its tables: Columna = valor or Columna <> valor.
// "<>" also keeps the rows whose column is empty (Null).
struct Condicion {
    QString columna;
    bool distinto = false;
    QVariant valor; // whole number or text
};

// The link of a table to a value of a table read before it: Columna = Origen.ColumnaOrigen.
struct Enlace {
    QString columna;
    QString tablaOrigen;
    QString columnaOrigen;
};

// One table of a template: the main table or a subreport's table.
struct DeclaracionTabla {
    QString base;   // "FA" … "FF": the database file that holds it
    QString nombre; // table name, also the name of its section in the body
    bool unico = false;
    std::vector<Enlace> enlaces;
    std::vector<Condicion> condiciones;
    QStringList orden;
};

// A field tag written with a format, "{{Columna|formato}}"; the body refers to it by clave.
struct CampoFormateado {
    QString columna;
    QString formato;
    QString clave;
};

// A template file "<name>.rpt": a header of "key: value" lines that names the main table and
// the subreports, then the HTML parts "[cabecera]" (top of every page), "[cuerpo]" and "[pie]"
// (foot of every page), written with Mustache sections and fields.
struct Plantilla {
    DeclaracionTabla principal;
    std::vector<DeclaracionTabla> subinformes;
    QString cabecera;
    QString cuerpo;
    QString pie;
    std::vector<CampoFormateado> campos;
    bool apaisada = false; // "hoja: apaisada": landscape pages, for wide lists

    // Throws ErrorInforme naming the file when it is missing, unreadable or malformed.
    static Plantilla Lee(const QString& ruta);
    static Plantilla Interpreta(const QString& texto, const QString& nombre);
};

} // namespace quorvel::report
