#pragma once

#include "platform/db/Database.h"
#include "platform/jet/JetTypes.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The exchange merge: the form files of one establishment brought into the
// local databases under a local establishment number.
//
//     const auto plan = PreparaFusion(archivos, idEstOrigen, cuitDisco);  // reads, checks
//     EjecutaFusion(plan, destino, progreso);                              // writes, all or
//     nothing
//
// Everything a merge takes from its files is read, checked and converted
// before the local databases are touched, so a damaged, foreign or mismatched
// file refuses the whole merge; the writing runs in one transaction over the
// six databases.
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
    QString cuit;         // the company rows: the CUIT whose local rows they replace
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

// The message that refuses an exchange file that cannot be read: the file
// named once, and the reader's cause in a few words.
QString MensajeArchivoIlegible(const QString& ruta, const jet::JetError& error);

// One ticked form file: its full path and its form code ("A" ... "F", "E1").
struct ArchivoPorFusionar {
    QString ruta;
    QString codigo;
};

// Reads every file as LeeArchivoFormulario does, in the order given, and
// returns what the merge writes. Throws ErrorFusion, also when the local
// databases cannot be read.
std::vector<TablaPorFusionar> PreparaFusion(const std::vector<ArchivoPorFusionar>& archivos,
                                            qint32 idEstOrigen, const QString& cuit);

// The establishment the rows go under, with the values its master row takes.
struct DestinoFusion {
    qint32 idEst = 0;
    qint64 industria = 0;
    QString cuit;        // with the literals of its mask
    QString razonSocial; // trimmed
    QString planta;      // trimmed
};

// Writes the master row of Establecimiento, form A's copy of the industry
// number and plant, the company row, and then every table of the plan by
// replacement (the target's rows go, the file's come in under the target's
// number), all in one transaction. `progreso` is told the caption of each
// table as it starts. Throws ErrorFusion; the local databases stay as they were.
void EjecutaFusion(const std::vector<TablaPorFusionar>& plan, const DestinoFusion& destino,
                   const std::function<void(const QString&)>& progreso = {});

} // namespace quorvel
