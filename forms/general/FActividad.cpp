#include "forms/general/FActividad.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "forms/general/FA1.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CursorEspera.h"
#include "platform/ui/Formato.h"
#include "tallix/TalEdit.h"

#include <QLabel>
#include <QLineEdit>

namespace quorvel {

FActividad::FActividad(FA1& a1, QWidget* parent)
    : Selector(a1, QStringLiteral("FActividad"), QStringLiteral("Seleccione la Actividad"),
               parent ? parent : &a1) {
    ui::CursorEspera cursor;
    Module1& m = M();
    const auto rubro =
        static_cast<std::int32_t>(ui::LeeEntero(a1_.IntText1(0)->Text()).value_or(0));
    const auto actividad =
        static_cast<std::int32_t>(ui::LeeEntero(a1_.IntText1(1)->Text()).value_or(0));

    m.CantRegistros = AbreRubro(rubro);
    label3_->setText(m.CantRegistros != 0 ? m.RsRubros.field(QStringLiteral("Rubro")).toText()
                                          : QString());
    label3_->show();
    m.RsRubros.Close();

    // Read through the program's own connection.
    db::Recordset rs;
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

QString FActividad::Caption(const Fila& fila, int cuenta) const {
    return QStringLiteral("Total Actividades ") +
           ui::FormatoEntero(cuenta, QStringLiteral("#####0")) +
           QStringLiteral(" - Seleccionado Rubro Nº: ") +
           ui::FormatoEntero(fila.codigo, QStringLiteral("#####0"));
}

void FActividad::Escribe(const Fila& fila) {
    a1_.IntText1(1)->setText(QString::number(fila.codigo));
    a1_.Text1(1)->setText(fila.nombre);
    if (ui::LeeEntero(a1_.IntText1(0)->Text()).value_or(0) == 0)
        a1_.Text1(2)->setText(fila.nombre);
}

} // namespace quorvel
