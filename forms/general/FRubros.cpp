/*
 * Builds the rubro picker from every row of Rubros ordered by code, starting on the given rubro.
 * The caption shows the current code against the total, for example code 3 among 20 rows.
 */
#include "forms/general/FRubros.h"

#include "app/Module1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"

namespace quorvel {

FRubros::FRubros(std::int32_t rubro, QWidget* parent)
    : Selector(QStringLiteral("FRubros"), QStringLiteral("Seleccione el Rubro General"), parent) {
    ui::CursorEspera cursor;
    // Read through the program's own connection.
    db::Recordset rs;
    // Every column is selected, but only CodRubro, narrowed to 32 bits, and Rubro are read.
    rs.open(*M().BaseA, QStringLiteral("select * From Rubros ORDER BY CodRubro"), {},
            db::RecordsetKind::Snapshot);
    QList<Fila> filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas.append({static_cast<std::int32_t>(rs.field(QStringLiteral("CodRubro")).toLong()),
                      rs.field(QStringLiteral("Rubro")).toText()});
    rs.Close();
    Llena(std::move(filas), rubro);
}

QString FRubros::Caption(const Fila& fila, int cuenta) const {
    return QStringLiteral("Rubro Nº ") + ui::FormatoEntero(fila.codigo, QStringLiteral("#####0")) +
           QStringLiteral(" de ") + ui::FormatoEntero(cuenta, QStringLiteral("#####0"));
}

} // namespace quorvel
