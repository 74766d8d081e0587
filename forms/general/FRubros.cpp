#include "forms/general/FRubros.h"

#include "app/Module1.h"
#include "forms/general/FA1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "tallix/TalEdit.h"

#include <QLineEdit>

namespace quorvel {

FRubros::FRubros(FA1& a1, QWidget* parent)
    : Selector(a1, QStringLiteral("FRubros"), QStringLiteral("Seleccione el Rubro General"),
               parent ? parent : &a1) {
    ui::CursorEspera cursor;
    // Read through the program's own connection.
    db::Recordset rs;
    rs.open(*M().BaseA, QStringLiteral("select * From Rubros ORDER BY CodRubro"), {},
            db::RecordsetKind::Snapshot);
    QList<Fila> filas;
    for (; !rs.Eof(); rs.MoveNext())
        filas.append({static_cast<std::int32_t>(rs.field(QStringLiteral("CodRubro")).toLong()),
                      rs.field(QStringLiteral("Rubro")).toText()});
    rs.Close();
    const auto codigo = ui::LeeEntero(a1_.IntText1(0)->Text()).value_or(0);
    Llena(std::move(filas), static_cast<std::int32_t>(codigo));
}

QString FRubros::Caption(const Fila& fila, int cuenta) const {
    return QStringLiteral("Rubro Nº ") + ui::FormatoEntero(fila.codigo, QStringLiteral("#####0")) +
           QStringLiteral(" de ") + ui::FormatoEntero(cuenta, QStringLiteral("#####0"));
}

void FRubros::Escribe(const Fila& fila) {
    a1_.IntText1(0)->setText(QString::number(fila.codigo));
    a1_.Text1(1)->setText(fila.nombre);
}

} // namespace quorvel
