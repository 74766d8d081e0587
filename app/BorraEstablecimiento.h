#pragma once

#include <QtGlobal>

namespace quorvel {

// Deletes establishment `idEst`: its row of Establecimiento and every row of
// it in the declaration tables of the six databases, in one transaction over
// all six files (the other five attached to FE.mdb's connection while it
// runs). The company row (Empresas) and the reference tables stay. Throws
// db::DbError when the engine refuses; nothing is then deleted anywhere.
void BorraEstablecimiento(qint32 idEst);

} // namespace quorvel
