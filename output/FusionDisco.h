#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <vector>

// Reading form files for a merge. Everything a merge takes from its files is
// read, checked and converted before the local databases are touched, so a
// damaged, foreign or mismatched file refuses the whole merge.
namespace quorvel {

// One table of a form file, ready to go into its local table: the columns the
// file holds (as the local table names them) and the rows of the file's own
// establishment, each value already in its local column's type.
struct TablaPorFusionar {
    QString archivo;      // the exchange file's full path
    QString codigo;       // the form code ("A" ... "F", "E1")
    QString base;         // local database ("FA" ... "FF")
    QString tabla;        // local table name
    bool empresa = false; // the company rows of a form A file (Empresas, by CUIT)
    QStringList columnas;
    std::vector<db::Params> filas;
};

// A form file or table that cannot be merged; the message names the file (and
// the table, where one is at fault) and the cause.
struct ErrorFusion {
    QString mensaje;
};

// Reads the tables of a form file that a merge takes, in merge order, with the
// rows whose IdEst is `idEstOrigen` (for form A, also the Empresas rows whose
// CUIT is `cuit`) and appends them to `plan`. The file is opened for reading
// only. Throws ErrorFusion.
void LeeArchivoFormulario(const QString& ruta, const QString& codigo, qint32 idEstOrigen,
                          const QString& cuit, std::vector<TablaPorFusionar>& plan);

// The message that refuses an exchange file that cannot be read.
QString MensajeArchivoIlegible(const QString& ruta, const QString& causa);

} // namespace quorvel
