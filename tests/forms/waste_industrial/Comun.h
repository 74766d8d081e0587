/*
 * Test helpers that write rows straight into form E's database, as its screens would, so a test
 * can start from a filled residue list or constituent table, and read single cells back to check
 * what a screen wrote. Every row is written for Entorno::IdEst only.
 */
#pragma once

// Rows of form E as the screens leave them, for the tests of its screens.

#include "tests/support/Entorno.h"

#include "platform/db/Currency.h"

namespace quorvel::test {

// A residue stored as the residue list stores it, with its keys-only Datos1
// row; kilos in ten-thousandths.
inline void Residuo(int numero, const QString& descripcion, std::int64_t kilos,
                    const QString& detalle = QStringLiteral("BARROS"),
                    const QString& categorias = QStringLiteral(" ")) {
    // The Datos row and its Datos1 row go in as two separate statements. For example, kilos 3000
    // is stored as 0,300 and the fixed density 10000 as 1,000.
    db::Database& e = *M().BaseE;
    e.exec(QStringLiteral("INSERT INTO Datos (IdEst, IdResiduo, Descripcion, Estado, Cantidad, "
                          "Densidad, Categorias, Detalle, Sitio) VALUES (?,?,?,?,?,?,?,?,?)"),
           {Entorno::IdEst, numero, descripcion, QStringLiteral("Sólido"),
            db::Currency::fromRaw(kilos), db::Currency::fromRaw(10000), categorias, detalle,
            QStringLiteral("PLANTA")});
    // Only the two keys are set here; every other Datos1 column is left to the table's defaults,
    // as after a first save.
    e.exec(QStringLiteral("INSERT INTO Datos1 (IdEst, IdResiduo) VALUES (?, ?)"),
           {Entorno::IdEst, numero});
}

// A constituent of a residue with concentration 1,000 (raw 10000), peligrosidad 0 and an empty
// RProducto. The masa is raw, so 1000 is 0,100 kilos.
inline void Constituyente(int residuo, int numero, int tipo, std::int64_t masa,
                          const QString& detalle = QStringLiteral("ACETONA"), int codigo = 2) {
    M().BaseE->exec(
        QStringLiteral("INSERT INTO Constituyentes (IdEst, IdResiduo, IdConstituyente, Tipo, "
                       "CodConstituyente, Detalle, Peligrosidad, Concentracion, Masa, RProducto) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?)"),
        {Entorno::IdEst, residuo, numero, tipo, codigo, detalle, 0, db::Currency::fromRaw(10000),
         db::Currency::fromRaw(masa), QString()});
}

// Reads one cell of a residue's row in the current establishment.
inline db::Value Columna(const QString& tabla, const QString& columna, int residuo) {
    // Table and column names are pasted into the SQL text, with %1 as the column and %2 as the
    // table; only the two keys are bound.
    return M().BaseE->scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ? AND IdResiduo = ?").arg(columna, tabla),
        {Entorno::IdEst, residuo});
}

} // namespace quorvel::test
