#pragma once

// What the tests of form B share: the form B database of the test folder,
// reading a stored column, and an establishment whose first page was saved
// (its BGenerales row and the starting rows of the form).

#include "tests/support/Entorno.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/ui/Cadena.h"

#include <QApplication>
#include <QString>

namespace quorvel::test {

inline db::Database& B() {
    return *M().BaseB;
}

// One column of the establishment's first row of a table, with its declared
// type (Null when there is no row).
inline db::Value LeeB(const QString& tabla, const QString& columna, const QString& donde = {},
                      const db::Params& extra = {}) {
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE IdEst = ?").arg(tabla);
    if (!donde.isEmpty())
        sql += QStringLiteral(" AND ") + donde;
    db::Params p{Entorno::IdEst};
    for (const db::Value& v : extra)
        p.append(v);
    db::Recordset rs;
    rs.open(B(), sql, p, db::RecordsetKind::Snapshot);
    return rs.Eof() ? db::Value() : rs.field(columna);
}

inline qint64 CuentaB(const QString& tabla, const QString& donde = QStringLiteral("IdEst = 7")) {
    return Cuenta(B(), tabla, donde);
}

// The establishment as B-1's first save leaves it.
inline void FormularioBIniciado() {
    B().exec(QStringLiteral("INSERT INTO BGenerales (IdEst, SupTotal, SupAfectada, AdmM2) "
                            "VALUES (?, 1000000, 1000000, 1000000)"),
             {Entorno::IdEst});
    CreaFormularioB();
    M().RsTrabajo.Close();
}

// The focus is on `w` (or on the box inside it).
inline bool TieneFoco(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == w || w->isAncestorOf(f));
}

// The screen a page asked for next (nullptr when it ended the chain).
template <class T> std::unique_ptr<T> Siguiente(const ui::PantallaCadena& p) {
    std::unique_ptr<ui::PantallaCadena> s = p.creaSiguiente();
    if (!s || !dynamic_cast<T*>(s.get()))
        return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(s.release()));
}

} // namespace quorvel::test
