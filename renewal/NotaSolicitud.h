#pragma once

#include "platform/db/Currency.h"

#include <QString>

#include <optional>

namespace quorvel::db {
class Database;
}

// The request note's row of Calculo for one establishment and period.
namespace quorvel::renovacion {

using db::Currency;

struct NotaSolicitud {
    QString cargo;
    QString apellido;
    qint32 dni = 0;
    qint32 hp = 0;
    qint32 ehp = 0;
    qint32 pt = 0;
    qint32 ep = 0;
    Currency supCub;
    qint32 es = 0;
    qint32 e = 0;
    Currency tasaTO;
    Currency nca;
    Currency mre;
    Currency pesos;
    Currency variableA;
    Currency factAnual;
    Currency unoPorMil;
    Currency tasa;
    qint32 regProf = 0;
    QString nombreProf;
    // The declaration of changes, carried over from the row replaced.
    qint16 cambiosMivra = 0;
    QString expediente;
    QString nroCHE;
};

// The stored note of the period, or nothing. Throws db::DbError.
std::optional<NotaSolicitud> LeeNota(db::Database& base, qint32 idEst, qint32 periodo);

// Replaces the period's row by the note, in one transaction: the first row
// found is deleted and the note added; when the period still holds a row
// after the delete (more than one was stored) nothing changes and the result
// is false ("ERROR DE PROCESO"). Throws db::DbError after rolling back.
bool ReemplazaNota(db::Database& base, qint32 idEst, qint32 periodo, const NotaSolicitud& nota);

// The sums of the period's high- and low-hazard kilos of the summary.
struct SumasResumen {
    Currency alta;
    Currency baja;
};
SumasResumen SumaResumen(db::Database& base, qint32 idEst, qint32 periodo);

} // namespace quorvel::renovacion
