#pragma once

#include "platform/report/Formula.h"
#include "platform/report/Plantilla.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace quorvel::db {
class Database;
}

namespace quorvel::report {

// Gives the connection the program keeps open to a database ("FA" … "FF"), or null when it has
// none; the report then opens "<folder>/<base>.mdb" itself with the table's password.
using FuenteBases = std::function<db::Database*(const QString& base)>;

// One table of a report (the main table or a subreport's table). It reads its database through
// the program's open connection or, without one, the file "<folder>/<base>.mdb" with the
// password given at its log-on.
class TablaInforme {
public:
    explicit TablaInforme(DeclaracionTabla declaracion) : decl_(std::move(declaracion)) {}

    const DeclaracionTabla& declaracion() const { return decl_; }
    QString nombre() const { return decl_.nombre; }
    QString base() const { return decl_.base; }

    // The log-on of the report runtime: a user name (unused by our files) and the password
    // text. That text is the database password preceded by a line feed, the form in which the
    // runtime passes it on; a password without the line feed is taken as it is.
    void logOn(const QString& usuario, const QString& clave);
    bool conectada() const { return conectada_; }
    QString clave() const { return clave_; }

private:
    DeclaracionTabla decl_;
    QString clave_;
    bool conectada_ = false;
};

// A subreport: a named part of the report with tables of its own.
class Subinforme {
public:
    Subinforme(QString nombre, std::vector<std::unique_ptr<TablaInforme>> tablas)
        : nombre_(std::move(nombre)), tablas_(std::move(tablas)) {}
    QString nombre() const { return nombre_; }
    int cantidadTablas() const { return int(tablas_.size()); }
    // 1-based, as the runtime counts tables.
    TablaInforme& tabla(int i) { return *tablas_.at(std::size_t(i - 1)); }

private:
    QString nombre_;
    std::vector<std::unique_ptr<TablaInforme>> tablas_;
};

// A report opened from its template: its tables, its subreports, the record selection and,
// once generated, its pages.
//
//     auto inf = Informe::Abre(carpeta + "/B4.rpt");        // throws ErrorInforme
//     for (int i = 1; i <= inf->cantidadTablas(); ++i) inf->tabla(i).logOn("", "\n" + clave);
//     ... the same for each subreport's tables ...
//     inf->setFormula("{AEstablecimiento.IdEst}=7");         // throws on a formula it cannot read
//     inf->escribePdf(ruta);                                 // or imprime(printer)
class Informe {
public:
    ~Informe();
    // Opens "<folder>/<name>.rpt"; the databases are looked for in the same folder.
    static std::unique_ptr<Informe> Abre(const QString& rutaPlantilla);

    QString nombre() const { return nombre_; }
    const Plantilla& plantilla() const { return plantilla_; }

    // Tables of the main report (1-based).
    int cantidadTablas() const { return int(tablas_.size()); }
    TablaInforme& tabla(int i) { return *tablas_.at(std::size_t(i - 1)); }
    // Subreports (1-based), in the order of the template.
    int cantidadSubinformes() const { return int(subinformes_.size()); }
    Subinforme& subinforme(int i) { return *subinformes_.at(std::size_t(i - 1)); }

    // The record selection. Throws ErrorInforme when the formula cannot be read or names a
    // table or column the report lacks. An empty formula selects every row.
    void setFormula(const QString& formula);
    QString formula() const { return formula_; }
    const std::vector<Filtro>& filtros() const { return filtros_; }

    // The connections to read through instead of opening the files again (the program keeps
    // its databases open for the whole run). They must stay open while the report is used.
    void setFuenteBases(FuenteBases fuente) { fuente_ = std::move(fuente); }

    // Reads the rows and lays the report out in pages (done on first use; again after a new
    // formula). Throws ErrorInforme (a table without log-on or refusing it, a template error).
    void genera();
    // The report's HTML body after the fields were filled in (for checks and tests).
    QString htmlCuerpo();
    // Paints every page on a printer (paper, PDF or preview). Returns the number of pages.
    int imprime(QPrinter& impresora);
    // Writes the report as a PDF file (A4), replacing the file only once the report is whole.
    // Throws ErrorInforme, naming the file when it cannot be written.
    int escribePdf(const QString& ruta);

private:
    Informe() = default;
    struct Datos;
    QString nombre_;
    QString carpeta_;
    Plantilla plantilla_;
    std::vector<std::unique_ptr<TablaInforme>> tablas_;
    std::vector<std::unique_ptr<Subinforme>> subinformes_;
    QString formula_;
    std::vector<Filtro> filtros_;
    FuenteBases fuente_;
    // Files the report opened itself, by database and password; kept for a new selection.
    std::map<QString, std::unique_ptr<db::Database>> propias_;
    std::unique_ptr<Datos> datos_;
};

} // namespace quorvel::report
