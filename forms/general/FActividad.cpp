/*
 * Builds the activity picker. It reads the rubro's name into the heading label, then reads every
 * activity of that rubro ordered by code, and hands those rows to the Selector together with the
 * activity to stand on first. The caption combines the activity count with the current row's code.
 */
#include "forms/general/FActividad.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"

#include <QLabel>

namespace quorvel {

FActividad::FActividad(std::int32_t rubro, std::int32_t actividad, QWidget* parent)
    : Selector(QStringLiteral("FActividad"), QStringLiteral("Seleccione la Actividad"), parent) {
    ui::CursorEspera cursor;
    Module1& m = M();

    // A count of zero means the rubro was not found, and the heading is left empty.
    m.CantRegistros = AbreRubro(rubro);
    label3_->setText(m.CantRegistros != 0 ? m.RsRubros.field(QStringLiteral("Rubro")).toText()
                                          : QString());
    label3_->show();
    m.RsRubros.Close();

    // Read through the program's own connection.
    db::Recordset rs;
    // The rubro is bound as the only parameter; codes are read as longs and narrowed to 32 bits.
    rs.open(*m.BaseA,
            QStringLiteral("Select CodActividad, Actividad FROM Actividad Where CodRubro = ? "
                           "ORDER BY CodActividad"),
            {db::Value(rubro)}, db::RecordsetKind::Snapshot);
    QList<Fila> filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas.append({static_cast<std::int32_t>(rs.field(QStringLiteral("CodActividad")).toLong()),
                      rs.field(QStringLiteral("Actividad")).toText()});
    rs.Close();
    Llena(std::move(filas), actividad);
}

// The number after "Rubro Nº" is fila.codigo, the code of the current row.
QString FActividad::Caption(const Fila& fila, int cuenta) const {
    return QStringLiteral("Total Actividades ") +
           ui::FormatoEntero(cuenta, QStringLiteral("#####0")) +
           QStringLiteral(" - Seleccionado Rubro Nº: ") +
           ui::FormatoEntero(fila.codigo, QStringLiteral("#####0"));
}

} // namespace quorvel
