/*
 * Creates the rows that forms A, B and C start from for the establishment in M().IdEstActual, each
 * form inside one transaction on its own database. AgregaInicial reads a table's rows for that
 * establishment (and, when given, one more key) into a recordset and adds a row holding only the
 * keys when none is there. Calling a form again therefore adds nothing twice. Only CreaFormularioA
 * returns a count: how many AEstablecimiento rows the establishment already has.
 */
#include "app/ModuloSQL.h"

#include "app/Module1.h"

#include "platform/db/Database.h"

namespace quorvel {

namespace {

// Opens the establishment's rows of a table (with one more key when given)
// into the target and adds the keys-only row unless one is there already,
// so a repeated call never doubles a one-row table.
void AgregaInicial(db::Database& base, db::Recordset& destino, const char* tabla,
                   const char* columna = nullptr, const db::Value& valor = {}) {
    // The key always comes from M().IdEstActual, so it must be set before any form is created.
    const qint32 IdEst = M().IdEstActual;
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE IdEst = ?").arg(QLatin1String(tabla));
    db::Params parametros{db::Value(IdEst)};
    // With a column, each value gets its own row: CPlan with CodigoRec = 3 only counts the row for
    // plan 3.
    if (columna) {
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(columna));
        parametros.append(valor);
    }
    destino.open(base, sql, parametros);
    // An existing row is left open in the target and nothing is written.
    if (destino.RecordCount() > 0)
        return;
    // The new row gets only its keys; this code sets no other column.
    destino.AddNew();
    destino.setField(QStringLiteral("IdEst"), db::Value(IdEst));
    if (columna)
        destino.setField(QLatin1String(columna), valor);
    destino.Update();
}

} // namespace

qint32 CreaFormularioA() {
    Module1& m = M();
    db::Transaction t(*m.BaseA);
    m.RsAEstablecimiento.open(*m.BaseA,
                              QStringLiteral("SELECT * FROM AEstablecimiento WHERE IdEst = ?"),
                              {db::Value(m.IdEstActual)});
    // Counted before the other tables, and AEstablecimiento itself gets no new row here: 0 tells
    // the caller form A is still missing.
    const qint64 n = m.RsAEstablecimiento.RecordCount();
    AgregaInicial(*m.BaseA, m.RsACertificados, "ACertificados");
    AgregaInicial(*m.BaseA, m.RsADoReal, "ADoReal");
    AgregaInicial(*m.BaseA, m.RsAMedio, "AMedio");
    t.commit();
    return n > 0 ? qint32(n) : 0;
}

qint32 CreaFormularioB() {
    Module1& m = M();
    db::Transaction t(*m.BaseB);
    for (const char* tabla : {"BPersonal", "BRiesgoAmb", "BAparatosGral"})
        AgregaInicial(*m.BaseB, m.RsTrabajo, tabla);
    // BRNEspGral takes two rows per establishment, one with Tipo "O" and one with Tipo "S".
    AgregaInicial(*m.BaseB, m.RsTrabajo, "BRNEspGral", "Tipo", db::Value(QStringLiteral("O")));
    AgregaInicial(*m.BaseB, m.RsTrabajo, "BRNEspGral", "Tipo", db::Value(QStringLiteral("S")));
    for (const char* tabla : {"BLiquidos", "BPlanes", "BProgParos", "BPlanos", "BNotas"})
        AgregaInicial(*m.BaseB, m.RsTrabajo, tabla);
    t.commit();
    return 0;
}

qint32 CreaFormularioC(qint32 /*IdEst: the rows are keyed by IdEstActual*/) {
    Module1& m = M();
    db::Transaction t(*m.BaseC);
    AgregaInicial(*m.BaseC, m.RsTrabajo, "CManual");
    // Eight CPlan rows (CodigoRec 1 to 8) and below nineteen CMedioFisico rows (CodigoFisico 1 to
    // 19), with the shared recordset closed after each.
    for (int n = 1; n <= 8; ++n) {
        AgregaInicial(*m.BaseC, m.RsTrabajo, "CPlan", "CodigoRec", db::Value(n));
        m.RsTrabajo.Close();
    }
    for (int n = 1; n <= 19; ++n) {
        AgregaInicial(*m.BaseC, m.RsTrabajo, "CMedioFisico", "CodigoFisico", db::Value(n));
        m.RsTrabajo.Close();
    }
    AgregaInicial(*m.BaseC, m.RsTrabajo, "CMedioBiologico");
    AgregaInicial(*m.BaseC, m.RsTrabajo, "CIndRiesgoAmb");
    t.commit();
    return 0;
}

} // namespace quorvel
