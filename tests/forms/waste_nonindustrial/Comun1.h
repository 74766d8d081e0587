#pragma once

// Rows of form E1 as its screens leave them, for the tests of its screens.

#include "tests/forms/waste_industrial/Comun.h"

namespace quorvel::test {

// A residue of form E1 as its list stores it: the DatosRE1 row and its
// keys-only DatosRE2 row; kilos in ten-thousandths.
inline void ResiduoE1(int numero, const QString& descripcion, std::int64_t kilos,
                      const QString& detalle = QStringLiteral("BARROS"),
                      const QString& categorias = QString()) {
    db::Database& e = *M().BaseE;
    e.exec(QStringLiteral("INSERT INTO DatosRE1 (IdEst, IdResiduo, Descripcion, Categorias, "
                          "Detalle, Estado, Cantidad, Densidad, Sitio, Contenedor, Vertido) "
                          "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
           {Entorno::IdEst, numero, descripcion, categorias, detalle, QStringLiteral("Líquido"),
            db::Currency::fromRaw(kilos), db::Currency::fromRaw(12000), QStringLiteral("TALLER"),
            QStringLiteral("TAMBOR"), QStringLiteral("REJILLA")});
    e.exec(QStringLiteral("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (?, ?)"),
           {Entorno::IdEst, numero});
}

// One use of a residue as input of another process.
inline void Insumo(int residuo, int renglon) {
    M().BaseE->exec(QStringLiteral("INSERT INTO Insumos (IdEst, IdResiduo, Renglon, Insumo, "
                                   "NroAuto, Empresa, Kilos) VALUES (?,?,?,1,10,'RECICLA SA',?)"),
                    {Entorno::IdEst, residuo, renglon, db::Currency::fromRaw(10000)});
}

} // namespace quorvel::test
