#pragma once

#include <QString>
#include <QStringList>

namespace quorvel::data {

// The six declaration databases, in the order the program opens them.
QStringList nombresBases(); // "FA.mdb" ... "FF.mdb"

// Creates, in `folder`, each of the six databases that is missing, keyed with `password`, with its
// tables and its reference data (all schema files, then all reference files, in name order, in
// one transaction). An existing file is never touched. A database is built under a temporary name
// and renamed only when complete, so a failed build leaves no half-made file behind.
// Returns the names of the files it created; throws quorvel::db::DbError on failure.
QStringList CreaBases(const QString& folder, const QString& password);

// Writes "<folder>/quorvel.ini" with the two default passwords when it does not exist, readable
// and writable by its owner only. Returns whether it wrote the file.
bool EscribeAjustesPorDefecto(const QString& folder);

// The schema and reference SQL of one database ("FA" ... "FF"), in the order they are applied.
QStringList scriptsDeBase(const QString& base);

} // namespace quorvel::data
