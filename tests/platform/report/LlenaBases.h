#pragma once

#include "platform/db/Database.h"

#include <QHash>
#include <QString>

namespace quorvel::test {

// Test data for the reports: rows whose every column holds a telling value of its type.
// A text carries quotes, accents and HTML characters; an amount is 1234567,8912; a whole number
// 7; a date 25/12/2001; a yes/no 1. `valores` overrides columns by name.
inline const QString kTextoPrueba = QStringLiteral("Ñandú \"Sur\" & <Cía>");
void InsertaFila(db::Database& db, const QString& tabla, const QHash<QString, db::Value>& valores);

// Fills every table that the templates of forms A to D, the N.C.A. sheet and the rubro list
// read, for establishment `idEst`; each list gets `renglones` rows.
void LlenaEstablecimiento(const QString& carpeta, const QString& clave, int idEst, int renglones);

} // namespace quorvel::test
