#pragma once

#include "platform/jet/JetTypes.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace quorvel::jet {

// Writes a new Jet 3.0 database (2 KiB pages, code page 1252, General sort
// order, pages not encoded) holding the system catalog of a fresh file and the
// given tables with their rows; user tables get no indexes.
//
// `created` stamps the catalog rows (days since 30/12/1899). Throws JetError
// on anything that cannot be written faithfully: a password or text that code
// page 1252 cannot hold, a text longer than its column, a value of the wrong
// type, a name the catalog index cannot hold, a row larger than a page.
QByteArray buildJet3Database(const QString& password, const std::vector<Table>& tables,
                             double created);

// Writes the database to `path`, which must not exist yet. Nothing is left
// at `path` when writing fails.
void writeJet3Database(const QString& path, const QString& password,
                       const std::vector<Table>& tables);

} // namespace quorvel::jet
