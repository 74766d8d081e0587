/*
 * Builds the period's operations summary from Registro. LeeResumen sums each residue's kilos and
 * separates those used as input. ConstituyentesDeResiduo spreads a residue's kilos over its
 * constituents by mass share, and SumaPeligrosidades totals them by hazard. ReconstruyeResumen
 * rewrites Resumen and ResuConst from these in one transaction. The residue master is Datos or
 * DatosRE1, chosen by noIndustrial, and Currency math uses raw ten-thousandths with 128-bit
 * intermediates.
 */
#include "renewal/ResumenOperaciones.h"

#include "platform/db/Database.h"

#include <algorithm>

namespace quorvel::renovacion {

namespace {

QString TablaResiduos(bool noIndustrial) {
    return noIndustrial ? QStringLiteral("DatosRE1") : QStringLiteral("Datos");
}

// numerador / denominador rounded to a whole number: half to even, or half
// away from zero.
__int128 Divide(__int128 numerador, __int128 denominador, bool alPar) {
    // The denominator is made positive so the sign of the result depends on the numerator alone.
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    // C++ division truncates toward zero, and the remainder takes the numerator's sign.
    __int128 q = numerador / denominador;
    __int128 r = numerador % denominador;
    const bool negativo = numerador < 0;
    if (r < 0)
        r = -r;
    const __int128 doble = 2 * r;
    // For example, 5/2 has q = 2 and a remainder that is exactly half: half to even keeps 2, half
    // away from zero gives 3. Likewise, 7/2 to even gives 4 and -5/2 away from zero gives -3.
    if (doble > denominador || (doble == denominador && (!alPar || q % 2 != 0)))
        q += negativo ? -1 : 1;
    return q;
}

// The kilos of the period per residue, all or only those used as input.
std::vector<std::pair<qint32, Currency>> SumaKilos(db::Database& base, qint32 idEst, qint32 periodo,
                                                   bool insumos) {
    QString sql = QStringLiteral("SELECT IdResiduo, Sum(Kilos) FROM Registro"
                                 " WHERE IdEst = ? AND Periodo = ? AND year(FechaAlmacen) = ?");
    if (insumos)
        sql += QStringLiteral(" AND Insumo = 1");
    sql += QStringLiteral(" GROUP BY IdEst, Periodo, IdResiduo ORDER BY IdResiduo");
    db::Statement st(base, sql);
    st.bind({idEst, periodo, periodo});
    std::vector<std::pair<qint32, Currency>> filas;
    while (st.step())
        filas.emplace_back(qint32(st.value(0, db::ColumnType::Long).toLong()),
                           st.value(1, db::ColumnType::Currency).toCurrency());
    return filas;
}

} // namespace

std::optional<std::vector<ResiduoResumen>> LeeResumen(db::Database& base, qint32 idEst,
                                                      qint32 periodo, bool noIndustrial) {
    std::vector<ResiduoResumen> filas;
    // The first pass builds one row per residue with the period's full kilos.
    for (const auto& [residuo, kilos] : SumaKilos(base, idEst, periodo, false)) {
        ResiduoResumen fila;
        fila.residuo = residuo;
        fila.totalKilos = kilos;
        const db::Value detalle =
            base.scalar(QStringLiteral("SELECT Detalle FROM %1 WHERE IdEst = ? AND IdResiduo = ?")
                            .arg(TablaResiduos(noIndustrial)),
                        {idEst, residuo});
        // Existence is decided by the count, not by the Detalle value, so a residue missing from
        // the master is marked "ERROR MAESTRO RESIDUO".
        const qint64 existe = base.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE IdEst = ?"
                                                         " AND IdResiduo = ?")
                                              .arg(TablaResiduos(noIndustrial)),
                                          {idEst, residuo})
                                  .toLong();
        fila.descripcion = existe > 0 ? detalle.toText() : QStringLiteral("ERROR MAESTRO RESIDUO");
        const db::Value tecnica =
            base.scalar(QStringLiteral("SELECT Tecnica FROM Resumen WHERE IdEst = ?"
                                       " AND Periodo = ? AND IdResiduo = ?"),
                        {idEst, periodo, residuo});
        // A missing or Null technique becomes a single space, which ReconstruyeResumen's trimmed
        // test treats as missing.
        fila.tecnica = tecnica.isNull() ? QStringLiteral(" ") : tecnica.toText();
        filas.push_back(fila);
    }
    // The second pass moves input kilos from totalKilos into res643. If an input residue is
    // missing from the first pass, the whole result is nullopt.
    for (const auto& [residuo, kilos] : SumaKilos(base, idEst, periodo, true)) {
        auto it = std::find_if(filas.begin(), filas.end(),
                               [r = residuo](const ResiduoResumen& f) { return f.residuo == r; });
        if (it == filas.end())
            return std::nullopt;
        it->res643 = kilos;
        it->totalKilos -= kilos;
    }
    return filas;
}

KilosConstituyente KilosDeConstituyente(Currency masa, Currency cantidad, Currency kilosResiduo) {
    // A zero quantity gives both results at the default Currency instead of dividing by zero.
    if (cantidad == Currency())
        return {};
    // masa / cantidad x K, in ten-thousandths: masa.raw x K.raw / cantidad.raw.
    const __int128 numerador = __int128(masa.raw()) * kilosResiduo.raw();
    // For example, masa 2.0 (raw 20000), cantidad 8.0 (raw 80000) and 100.0 kilos (raw 1000000)
    // give 2e10 / 80000 = 250000, which is 25.0000.
    const __int128 cuatro = Divide(numerador, cantidad.raw(), true);
    // Dividing by 100 more gives whole hundredths rounded half away from zero. Multiplying by 100
    // returns them to raw: 2500 becomes 250000, which is 25.00.
    const __int128 centavos = Divide(numerador, __int128(cantidad.raw()) * 100, false);
    return {Currency::fromRaw(std::int64_t(cuatro)),
            Currency::fromRaw(std::int64_t(centavos * 100))};
}

std::vector<ConstituyenteResumen> ConstituyentesDeResiduo(db::Database& base, qint32 idEst,
                                                          qint32 residuo, Currency kilosResiduo,
                                                          bool noIndustrial) {
    db::Statement st(base,
                     QStringLiteral("SELECT D.Cantidad, C.Masa, C.IdConstituyente, C.Tipo,"
                                    " C.CodConstituyente, C.Detalle, C.Peligrosidad, C.RProducto"
                                    " FROM %1 AS D INNER JOIN Constituyentes AS C"
                                    " ON (D.IdEst = C.IdEst) AND (D.IdResiduo = C.IdResiduo)"
                                    " WHERE D.IdEst = ? AND D.IdResiduo = ? ORDER BY D.IdResiduo")
                         .arg(TablaResiduos(noIndustrial)));
    st.bind({idEst, residuo});
    std::vector<ConstituyenteResumen> lista;
    while (st.step()) {
        ConstituyenteResumen c;
        // Column 1 is Masa and column 0 is Cantidad, so the argument order follows the function's
        // signature, not the select order.
        c.kilos =
            KilosDeConstituyente(st.value(1, db::ColumnType::Currency).toCurrency(),
                                 st.value(0, db::ColumnType::Currency).toCurrency(), kilosResiduo);
        c.idConstituyente = qint32(st.value(2, db::ColumnType::Long).toLong());
        c.tipo = qint32(st.value(3, db::ColumnType::Long).toLong());
        c.codConstituyente = qint32(st.value(4, db::ColumnType::Long).toLong());
        c.detalle = st.value(5, db::ColumnType::Text).toText();
        c.peligrosidad = qint32(st.value(6, db::ColumnType::Long).toLong());
        c.rProducto = st.value(7, db::ColumnType::Text).toText();
        lista.push_back(c);
    }
    return lista;
}

Peligrosidades SumaPeligrosidades(const std::vector<ConstituyenteResumen>& constituyentes) {
    Currency baja;
    Currency alta;
    bool hayAlta = false;
    for (const ConstituyenteResumen& c : constituyentes) {
        // Only constituents of tipo 1 count toward either total.
        if (c.tipo != 1)
            continue;
        if (c.peligrosidad == 0) {
            baja += c.kilos.cuatroDecimales;
        } else {
            alta += c.kilos.cuatroDecimales;
            hayAlta = true;
        }
    }
    // A single hazardous constituent moves the whole sum to alta. For example, baja 3 and alta 2
    // give alta 5 and baja 0.
    if (hayAlta)
        return {alta + baja, Currency()};
    return {Currency(), baja};
}

Reconstruccion ReconstruyeResumen(db::Database& base, qint32 idEst, qint32 periodo,
                                  const std::vector<ResiduoResumen>& residuos, bool noIndustrial) {
    // The technique is checked before the transaction starts, so nothing is deleted when a residue
    // lacks one.
    for (const ResiduoResumen& r : residuos)
        if (r.tecnica.trimmed().isEmpty())
            return {EstadoReconstruccion::FaltaTecnica, r.residuo};

    // The duplicate checks below return before the commit at the end, so their deletes and inserts
    // are never committed.
    db::Transaction transaccion(base);
    base.exec(QStringLiteral("DELETE FROM Resumen WHERE IdEst = ? AND Periodo = ?"),
              {idEst, periodo});
    base.exec(QStringLiteral("DELETE FROM ResuConst WHERE IdEst = ? AND Periodo = ?"),
              {idEst, periodo});
    for (const ResiduoResumen& r : residuos) {
        const auto constituyentes =
            ConstituyentesDeResiduo(base, idEst, r.residuo, r.totalKilos, noIndustrial);
        for (const ConstituyenteResumen& c : constituyentes) {
            const qint64 repetido =
                base.scalar(QStringLiteral("SELECT count(*) FROM ResuConst WHERE IdEst = ?"
                                           " AND Periodo = ? AND IdResiduo = ?"
                                           " AND IdConstituyente = ?"),
                            {idEst, periodo, r.residuo, c.idConstituyente})
                    .toLong();
            // A constituent id that repeats for the same residue stops the rebuild with
            // ErrorConstituyentes.
            if (repetido > 0)
                return {EstadoReconstruccion::ErrorConstituyentes, r.residuo};
            base.exec(QStringLiteral("INSERT INTO ResuConst (IdEst, Periodo, IdResiduo,"
                                     " IdConstituyente, Tipo, CodConstituyente, Detalle,"
                                     " Peligrosidad, Kilos, RProducto)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      {idEst, periodo, r.residuo, c.idConstituyente, c.tipo, c.codConstituyente,
                       c.detalle.trimmed(), c.peligrosidad, c.kilos.dosDecimales,
                       c.rProducto.trimmed()});
        }
        const qint64 repetido =
            base.scalar(QStringLiteral("SELECT count(*) FROM Resumen WHERE IdEst = ?"
                                       " AND Periodo = ? AND IdResiduo = ?"),
                        {idEst, periodo, r.residuo})
                .toLong();
        if (repetido > 0)
            return {EstadoReconstruccion::ErrorResumen, r.residuo};
        const Peligrosidades p = SumaPeligrosidades(constituyentes);
        // TotKilos stores all of the residue's kilos; the hazard sums cover only the non-input
        // share.
        base.exec(QStringLiteral("INSERT INTO Resumen (IdEst, Periodo, IdResiduo, Tecnica,"
                                 " TotKilos, TotConstAlta, TotConstBaja)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                  {idEst, periodo, r.residuo, r.tecnica.trimmed(), r.totalKilos + r.res643, p.alta,
                   p.baja});
    }
    transaccion.commit();
    // A default-constructed result is returned only after a successful commit.
    return {};
}

} // namespace quorvel::renovacion
