/*
 * Base for form E1 residue pages, each reading one or more rows of DatosRE1 or DatosRE2 for the
 * current establishment and residue. ConFilas turns each Fila into a table entry of the
 * PaginaResiduo config before the base is built. The same list is kept in filas_ so that
 * AntesDeGrabar can check each row before a save.
 */
#include "forms/waste_nonindustrial/PaginaResiduoE1.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/ui/Mensajes.h"

#include <QPushButton>

namespace quorvel {

namespace {

// The residue's row of `tabla` into RsTrabajo; the number of rows found.
std::int32_t AbreFila(const QString& tabla) {
    const Module1& m = M();
    // Any name other than DatosRE1 opens DatosRE2.
    return tabla == QStringLiteral("DatosRE1") ? AbreDatosRE1(m.IdEstActual, m.IdResiduoActual)
                                               : AbreDatosRE2(m.IdEstActual, m.IdResiduoActual);
}

} // namespace

PaginaResiduo::Config PaginaResiduoE1::ConFilas(Config config, const std::vector<Fila>& filas) {
    for (const Fila& f : filas) {
        const QString tabla = f.tabla;
        // The table name is captured by value, so the lambda outlives filas. A missing row is
        // fatal, and the entry gets a name only when the page has more than one row.
        config.tablas.push_back({.abre = [tabla] { return AbreFila(tabla); },
                                 .registro = &M().RsTrabajo,
                                 .siFalta = SiFalta::Fatal,
                                 .mensaje = f.mensajeCarga,
                                 .nombre = filas.size() > 1 ? tabla : QString(),
                                 .reabreAlGrabar = true,
                                 .mensajeAlGrabar = f.mensajeGrabado});
    }
    return config;
}

PaginaResiduoE1::PaginaResiduoE1(Config config, std::vector<Fila> filas, QWidget* parent)
    : PaginaResiduo(ConFilas(std::move(config), filas), parent), filas_(std::move(filas)) {
    // The page's two buttons bear their own names on these pages.
    Command1(0)->setObjectName(QStringLiteral("Command2_0"));
    Command1(1)->setObjectName(QStringLiteral("Command2_1"));
}

bool PaginaResiduoE1::AntesDeGrabar() {
    Module1& m = M();
    for (const Fila& f : filas_) {
        // Each row is reopened only to count it and then closed. The first missing row stops the
        // save with its message, ending or just warning as terminaAlGrabar says. CantRegistros
        // keeps the last count.
        m.CantRegistros = AbreFila(f.tabla);
        m.RsTrabajo.Close();
        if (m.CantRegistros != 0)
            continue;
        if (f.terminaAlGrabar)
            ui::TerminaConAviso(f.mensajeGrabado);
        else
            ui::MuestraAviso(f.mensajeGrabado);
        return false;
    }
    return true;
}

} // namespace quorvel
