/*
 * Reads and rewrites one establishment's Calculo row for a period, and sums the period's Resumen
 * kilos. LeeNota copies the first matching row's columns by name into a NotaSolicitud.
 * ReemplazaNota deletes one row and inserts the note inside a single transaction. SumaResumen runs
 * one aggregate query over Resumen.
 */
#include "renewal/NotaSolicitud.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace quorvel::renovacion {

std::optional<NotaSolicitud> LeeNota(db::Database& base, qint32 idEst, qint32 periodo) {
    db::Recordset rs;
    // Only the first matching row is read, even when the period holds several.
    rs.open(base, QStringLiteral("SELECT * FROM Calculo WHERE IdEst = ? AND Periodo = ?"),
            {idEst, periodo}, db::RecordsetKind::Snapshot);
    if (rs.Eof())
        return std::nullopt;
    // The helpers read columns by name; whole numbers are read as long and then narrowed to
    // qint32.
    const auto texto = [&rs](const char* c) { return rs.field(QLatin1String(c)).toText(); };
    const auto entero = [&rs](const char* c) {
        return qint32(rs.field(QLatin1String(c)).toLong());
    };
    const auto moneda = [&rs](const char* c) { return rs.field(QLatin1String(c)).toCurrency(); };
    NotaSolicitud n;
    n.cargo = texto("Cargo");
    n.apellido = texto("Apellido");
    n.dni = entero("DNI");
    n.hp = entero("HP");
    n.ehp = entero("EHP");
    n.pt = entero("PT");
    n.ep = entero("EP");
    n.supCub = moneda("SupCub");
    n.es = entero("ES");
    n.e = entero("E");
    n.tasaTO = moneda("TasaTO");
    n.nca = moneda("NCA");
    n.mre = moneda("MRE");
    n.pesos = moneda("Pesos");
    n.variableA = moneda("VariableA");
    n.factAnual = moneda("FactAnual");
    n.unoPorMil = moneda("UnoPorMil");
    n.tasa = moneda("Tasa");
    n.regProf = entero("RegProf");
    n.nombreProf = texto("NombreProf");
    // CambiosMivra is narrowed again, to qint16, to match the struct field.
    n.cambiosMivra = qint16(entero("CambiosMivra"));
    n.expediente = texto("Expediente");
    n.nroCHE = texto("NroCHE");
    return n;
}

bool ReemplazaNota(db::Database& base, qint32 idEst, qint32 periodo, const NotaSolicitud& n) {
    db::Transaction transaccion(base);
    // The rowid subquery with LIMIT 1 deletes only one row. If no row exists, nothing is deleted
    // and the insert below adds the first one.
    base.exec(QStringLiteral("DELETE FROM Calculo WHERE rowid = (SELECT rowid FROM Calculo"
                             " WHERE IdEst = ? AND Periodo = ? LIMIT 1)"),
              {idEst, periodo});
    // A count above zero means duplicates were stored, so the function returns before the commit.
    const qint64 quedan =
        base.scalar(QStringLiteral("SELECT count(*) FROM Calculo WHERE IdEst = ? AND Periodo = ?"),
                    {idEst, periodo})
            .toLong();
    if (quedan > 0)
        return false; // rolled back: the stored rows stay as they were
    // Text fields are trimmed before storing, and cambiosMivra is widened to int for binding.
    base.exec(QStringLiteral("INSERT INTO Calculo (IdEst, Periodo, Cargo, Apellido, DNI, HP, EHP,"
                             " PT, EP, SupCub, ES, E, TasaTO, NCA, MRE, Pesos, VariableA,"
                             " FactAnual, UnoPorMil, Tasa, RegProf, NombreProf, CambiosMivra,"
                             " Expediente, NroCHE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                             " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {idEst,
               periodo,
               n.cargo.trimmed(),
               n.apellido.trimmed(),
               n.dni,
               n.hp,
               n.ehp,
               n.pt,
               n.ep,
               n.supCub,
               n.es,
               n.e,
               n.tasaTO,
               n.nca,
               n.mre,
               n.pesos,
               n.variableA,
               n.factAnual,
               n.unoPorMil,
               n.tasa,
               n.regProf,
               n.nombreProf.trimmed(),
               int(n.cambiosMivra),
               n.expediente.trimmed(),
               n.nroCHE.trimmed()});
    // The commit happens only here, after both the delete and the insert succeed.
    transaccion.commit();
    return true;
}

SumasResumen SumaResumen(db::Database& base, qint32 idEst, qint32 periodo) {
    db::Statement st(base, QStringLiteral("SELECT Sum(TotConstAlta), Sum(TotConstBaja)"
                                          " FROM Resumen WHERE IdEst = ? AND Periodo = ?"));
    st.bind({idEst, periodo});
    SumasResumen s;
    // If the statement yields no row, both sums stay at the default Currency.
    if (st.step()) {
        s.alta = st.value(0, db::ColumnType::Currency).toCurrency();
        s.baja = st.value(1, db::ColumnType::Currency).toCurrency();
    }
    return s;
}

} // namespace quorvel::renovacion
