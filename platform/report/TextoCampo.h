#pragma once

#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <QString>

namespace quorvel::report {

// The text a report prints for one field. Without a format the column's type decides:
// amounts "###,###,##0.00", whole numbers as plain digits, dates "dd/mm/yyyy" (Null and the
// zero date, which stands for "no date", print empty), yes/no columns "SI"/"NO", texts as
// stored. Formats a template may give:
//   "sino"               1 (or any value but 0) -> "SI", 0 -> "NO"
//   "fecha"              "dd/mm/yyyy"
//   "opciones:a;b;c"     0 -> "a", 1 -> "b", 2 -> "c"; any other value prints empty
//   a number pattern     "###,###,##0.0000", "00000", "#0.0" … with decimal comma and dot groups
// Null prints empty whatever the format.
QString TextoCampo(const db::Value& valor, db::ColumnType tipo, const QString& formato = {});

} // namespace quorvel::report
