/*
 * Builds the three memo pages of form E that follow the residues: FE2 (transport), FE3 (deposits)
 * and FE4 (process memo). Each is an add-or-edit page over one table, read through TablaMemoriaE.
 * Back and forward buttons chain FE11 → FE2 → FE3 → FE4. FE4 ends the chain with "Terminar" and no
 * next-page factory.
 */
#include "forms/waste_industrial/MemoriasE.h"

#include "app/Module1.h"
#include "forms/waste_industrial/FE11.h"
#include "forms/waste_industrial/FE2.h"
#include "forms/waste_industrial/FE3.h"
#include "forms/waste_industrial/FE4.h"

namespace quorvel {

// The table name is formatted into the SQL text, while the establishment id is bound as a
// parameter.
PaginaRegistro::Tabla TablaMemoriaE(const QString& tabla) {
    return {.abre =
                [tabla] {
                    // The lambda runs when the page opens, so IdEstActual is read then and not
                    // when the Tabla is built.
                    Module1& m = M();
                    m.RsTrabajo.open(*m.BaseE,
                                     QStringLiteral("SELECT * FROM %1 WHERE IdEst = ?").arg(tabla),
                                     {db::Value(m.IdEstActual)});
                    // The row count of the opened recordset is returned as the page's row count.
                    return std::int32_t(m.RsTrabajo.RecordCount());
                },
            .registro = &M().RsTrabajo};
}

FE2::FE2(QWidget* parent)
    : PaginaDetalle(QStringLiteral("E-2 Tansporte, Manipuleo y Almacenamiento de Residuos dentro "
                                   "del Establecimiento"),
                    TablaMemoriaE(QStringLiteral("Transporte")), Modo::AltaOEdicion, 11700, 8000,
                    parent) {
    setObjectName(QStringLiteral("FE2"));
    // Back goes to FE11 and forward to FE3; the factories build a fresh page on each press.
    botones([] { return std::make_unique<FE11>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FE3>(); });
}

FE3::FE3(QWidget* parent)
    : PaginaDetalle(QStringLiteral("E-3 Depósitos Permanentes y Transitorios de Residuos"),
                    TablaMemoriaE(QStringLiteral("Depositos")), Modo::AltaOEdicion, 11700, 8000,
                    parent) {
    setObjectName(QStringLiteral("FE3"));
    botones([] { return std::make_unique<FE2>(); }, QStringLiteral("Siguiente >>"),
            [] { return std::make_unique<FE4>(); });
}

FE4::FE4(QWidget* parent)
    : PaginaDetalle(QStringLiteral("E-4 Memoria Técnica de Procesos, Tecnologías empleadas, "
                                   "Líneas y Áreas de Procesos"),
                    TablaMemoriaE(QStringLiteral("Memoria")), Modo::AltaOEdicion, 11700, 8000,
                    parent) {
    setObjectName(QStringLiteral("FE4"));
    // An empty factory is given in place of a next page.
    botones([] { return std::make_unique<FE3>(); }, QStringLiteral("Terminar"), {});
}

} // namespace quorvel
