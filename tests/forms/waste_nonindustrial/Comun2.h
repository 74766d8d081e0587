#pragma once

// Rows of form E1 as the residue list leaves them, for the tests of the
// residue's later screens.

#include "tests/support/Entorno.h"

#include "platform/db/Currency.h"

#include <QTest>
#include <QWidget>

namespace quorvel::test {

// A residue of form E1 as the list creates it: its DatosRE1 row and its
// keys-only DatosRE2 row; made the current residue.
inline void ResiduoE1(int numero, const QString& detalle = QStringLiteral("PILAS USADAS")) {
    db::Database& e = *M().BaseE;
    e.exec(QStringLiteral("INSERT INTO DatosRE1 (IdEst, IdResiduo, Descripcion, Categorias, "
                          "Detalle, Estado, Cantidad, Densidad, Sitio, Contenedor, Vertido) "
                          "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
           {Entorno::IdEst, numero, QStringLiteral("ESPECIAL"), QStringLiteral("Y29"), detalle,
            QStringLiteral("Sólido"), db::Currency::fromRaw(1000000), db::Currency::fromRaw(10000),
            QStringLiteral("TALLER"), QString(), QString()});
    e.exec(QStringLiteral("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (?, ?)"),
           {Entorno::IdEst, numero});
    M().IdResiduoActual = numero;
    M().DetalleResiduoActual = detalle;
}

// One column of the residue's row of `tabla`.
inline db::Value ColumnaE1(const QString& tabla, const QString& columna, int residuo = 7) {
    return M().BaseE->scalar(
        QStringLiteral("SELECT %1 FROM %2 WHERE IdEst = ? AND IdResiduo = ?").arg(columna, tabla),
        {Entorno::IdEst, residuo});
}

// Sets columns of the residue's row from SQL literals (the tests' own constants).
inline void FijaE1(const QString& tabla, const QString& asignaciones, int residuo = 7) {
    M().BaseE->exec(QStringLiteral("UPDATE %1 SET %2 WHERE IdEst = ? AND IdResiduo = ?")
                        .arg(tabla, asignaciones),
                    {Entorno::IdEst, residuo});
}

// Presses a key in `campo` (the screen shown and active) as the user would.
inline void Pulsa(QWidget* campo, Qt::Key tecla) {
    campo->setFocus();
    QTest::keyClick(QApplication::focusWidget(), tecla);
}

} // namespace quorvel::test
