#pragma once

// Filling an establishment's declaration tables with rows that exercise every
// kind of value the exchange files carry, and reading them back for comparison.

#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace quorvel::test {

// A text with accents, the euro sign and both kinds of quotes.
inline QString TextoRaro() {
    return QStringLiteral("Ñandú 'simple' \"doble\" áéíóú ü € ¿¡");
}

// The value of row `r` (0, 1 or 2) for a column: typical values, edge values,
// then Null or empty ones.
inline db::Value ValorDePrueba(const db::Column& c, int r, int idEst) {
    if (c.name.compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) == 0)
        return db::Value(idEst);
    switch (c.type) {
    case db::ColumnType::Boolean:
        return db::Value(r == 0);
    case db::ColumnType::Byte:
        return r == 2 ? db::Value() : db::Value(r == 0 ? 7 : 255);
    case db::ColumnType::Short:
        return r == 2 ? db::Value() : db::Value(r == 0 ? 1 : 32767);
    case db::ColumnType::Long:
        return r == 2 ? db::Value() : db::Value(r == 0 ? 2 : 2147483647);
    case db::ColumnType::Counter:
        return db::Value();
    case db::ColumnType::Currency:
        return r == 2 ? db::Value() : db::Value(db::Currency::fromRaw(r == 0 ? 12345678 : -1));
    case db::ColumnType::Single:
    case db::ColumnType::Double:
        return r == 2 ? db::Value() : db::Value(r == 0 ? 2.5 : -1536.25);
    case db::ColumnType::DateTime:
        return r == 2 ? db::Value() : db::Value::fecha(r == 0 ? 46005.75 : 0.0);
    case db::ColumnType::Text: {
        if (r == 2)
            return db::Value();
        if (r == 1)
            return db::Value(QString());
        return db::Value(TextoRaro().left(c.size > 0 ? c.size : 255));
    }
    case db::ColumnType::Memo:
        if (r == 2)
            return db::Value();
        if (r == 1)
            return db::Value(QStringLiteral("Memo de cuarenta y ocho caracteres, 'sí' \"no\""));
        return db::Value(TextoRaro().repeated(80));
    case db::ColumnType::Unknown:
        break;
    }
    return db::Value();
}

// `renglones` rows (cycling through the three kinds) in every table of every
// form's file, for the establishment; the company row of `cuit` and the
// establishment's master row besides. A table of one row per establishment
// (its key is IdEst alone) gets one row, of typical values, or with
// `mezcla` its columns cycling through the three kinds. The checks of forms
// D, E and E1 are made to pass: one fuel of 100% per equipment, kilos equal to
// constituents.
inline void LlenaEstablecimiento(int idEst, const QString& cuit, int renglones = 3,
                                 bool mezcla = false) {
    Module1& m = M();
    for (const FormularioIntercambio& f : FormulariosIntercambio()) {
        db::Database& base = BaseLocal(f.base);
        db::Transaction t(base);
        for (const QString& tabla : f.tablasEscritas) {
            if (tabla == QLatin1String("Empresas") || tabla == QLatin1String("Establecimiento"))
                continue;
            const QList<db::Column> columnas = base.columns(tabla);
            // Tables of both E and E1 are filled once.
            if (base.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE IdEst = ?").arg(tabla),
                            {idEst})
                    .toLong() > 0)
                continue;
            QStringList nombres, marcas;
            for (const db::Column& c : columnas) {
                if (c.type == db::ColumnType::Counter)
                    continue;
                nombres.append(c.name);
                marcas.append(QStringLiteral("?"));
            }
            db::Statement st(base, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(tabla, nombres.join(u','), marcas.join(u',')));
            // The rows' keys stay distinct, as the program keeps them: past the
            // three kinds only a key with a row number can take more rows.
            QStringList clave = ColumnasClave(base, tabla);
            clave.removeIf(
                [](const QString& k) { return k.compare(u"IdEst", Qt::CaseInsensitive) == 0; });
            bool numerada = false;
            for (const db::Column& c : columnas)
                numerada = numerada ||
                           (clave.contains(c.name, Qt::CaseInsensitive) &&
                            (c.type == db::ColumnType::Short || c.type == db::ColumnType::Long));
            const bool unaFila = clave.isEmpty();
            const int filas = unaFila ? 1 : numerada ? renglones : std::min(renglones, 3);
            for (int r = 0; r < filas; ++r) {
                db::Params p;
                for (int k = 0; k < columnas.size(); ++k)
                    if (const db::Column& c = columnas[k]; c.type != db::ColumnType::Counter) {
                        db::Value v = ValorDePrueba(c, unaFila && mezcla ? k % 3 : r % 3, idEst);
                        // Row numbers stay distinct beyond the first three rows.
                        const bool numero =
                            c.type == db::ColumnType::Short || c.type == db::ColumnType::Long;
                        if (r >= 3 && numero &&
                            (!v.isNull() || clave.contains(c.name, Qt::CaseInsensitive)) &&
                            c.name.compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) != 0)
                            v = db::Value(r + 1);
                        p.append(v);
                    }
                st.bind(p);
                st.step();
                st.reset();
            }
        }
        t.commit();
    }
    m.BaseD->exec(QStringLiteral("UPDATE DEquiComb SET Porc = ? WHERE IdEst = ?"),
                  {db::Currency::fromUnits(100), idEst});
    for (const char* tabla : {"Datos", "DatosRE1"})
        m.BaseE->exec(QStringLiteral("UPDATE %1 SET Cantidad = (SELECT coalesce(sum(Masa), 0)"
                                     " FROM Constituyentes c WHERE c.IdEst = %1.IdEst AND"
                                     " c.IdResiduo = %1.IdResiduo) WHERE IdEst = ?")
                          .arg(QLatin1String(tabla)),
                      {idEst});
    m.BaseE->exec(QStringLiteral("INSERT INTO Establecimiento (IdEst, IdIndustria, CUIT,"
                                 " RazonSocial, Planta) VALUES (?, ?, ?, ?, ?)"),
                  {idEst, 30000010, cuit, QStringLiteral("LA 'COMPAÑÍA' \"S.A.\""),
                   QStringLiteral("PLANTA ÑANDÚ")});
    m.BaseA->exec(QStringLiteral("INSERT INTO Empresas (CUIT, RazonSocial) VALUES (?, ?)"),
                  {cuit, QStringLiteral("LA 'COMPAÑÍA' \"S.A.\"")});
}

// The rows of a table that match a condition, every column but the skipped
// ones, in the order they were written.
using Filas = QList<QList<db::Value>>;
inline Filas LeeFilas(db::Database& base, const QString& tabla, const QString& condicion,
                      const db::Params& p, const QStringList& salvo = {}) {
    const QList<db::Column> columnas = base.columns(tabla);
    QStringList nombres;
    QList<db::ColumnType> tipos;
    for (const db::Column& c : columnas)
        if (!salvo.contains(c.name, Qt::CaseInsensitive)) {
            nombres.append(c.name);
            tipos.append(c.type);
        }
    db::Statement st(base, QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                               .arg(nombres.join(u','), tabla, condicion));
    st.bind(p);
    Filas filas;
    while (st.step()) {
        QList<db::Value> fila;
        for (int i = 0; i < tipos.size(); ++i)
            fila.append(st.value(i, tipos[i]));
        filas.append(fila);
    }
    return filas;
}

// Every merged table of every form, keyed "<form>/<table>", without IdEst.
inline QMap<QString, Filas> Declaracion(int idEst) {
    QMap<QString, Filas> todo;
    for (const FormularioIntercambio& f : FormulariosIntercambio())
        for (const QString& tabla : f.tablasFusionadas)
            todo.insert(f.codigo + u'/' + tabla,
                        LeeFilas(BaseLocal(f.base), tabla, QStringLiteral("IdEst = ?"), {idEst},
                                 {QStringLiteral("IdEst")}));
    return todo;
}

inline QString Describe(const db::Value& v) {
    return QStringLiteral("%1:%2").arg(int(v.kind())).arg(v.toText());
}

} // namespace quorvel::test
