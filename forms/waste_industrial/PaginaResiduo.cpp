/*
 * Gives the pages of a single residue a header of two bold labels filled from Module1's current
 * residue. The page constructor registers either the configured tables or one default table that
 * opens the Datos or Datos1 row of the current establishment and residue. It then wires the two
 * buttons from the Config. AntesDeCargar refreshes the header and sets CantRegistros to -1 before
 * each load. A count of 0 after Carga therefore means the query ran and found no row, and only
 * then does the fallback page take over.
 */
#include "forms/waste_industrial/PaginaResiduo.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "pages/Diseno.h"
#include "platform/ui/Formato.h"

#include <QLabel>

namespace quorvel {

EncabezadoResiduo EncabezadoResiduo::Coloca(QWidget* pantalla) {
    quorvel::Coloca(pantalla,
                    {{Tipo::Etiqueta, "Label3_0", 240, 660, 2400, 255, "", 0, nullptr, Negrita},
                     {Tipo::Etiqueta, "Label3_1", 2760, 660, 8700, 255, "", 0, nullptr, Negrita}});
    // Both labels are found by the names just placed, so Coloca must run first.
    return {Control<QLabel>(pantalla, QStringLiteral("Label3_0")),
            Control<QLabel>(pantalla, QStringLiteral("Label3_1"))};
}

void EncabezadoResiduo::Muestra() const {
    const Module1& m = M();
    numero->setText(QStringLiteral("Residuo Nº ") +
                    ui::FormatoEntero(m.IdResiduoActual, QStringLiteral("000")));
    detalle->setText(m.DetalleResiduoActual);
}

PaginaResiduo::PaginaResiduo(Config config, QWidget* parent)
    : PaginaRegistro(config.titulo, 11700, config.altoTwips, QStringLiteral("LabelTitulo"), parent),
      config_(std::move(config)) {
    encabezado_ = EncabezadoResiduo::Coloca(this);
    if (!config_.tablas.empty()) {
        for (const Tabla& t : config_.tablas)
            tabla(t);
    } else {
        // The flag is copied into the lambda, so the opener does not read config_ through this.
        const bool uno = config_.enDatos1;
        tabla({.abre =
                   [uno] {
                       Module1& m = M();
                       return uno ? AbreDatos1(m.IdEstActual, m.IdResiduoActual)
                                  : AbreDatos(m.IdEstActual, m.IdResiduoActual);
                   },
               .registro = &M().RsTrabajo,
               .siFalta = SiFalta::Cierra,
               .mensaje = config_.mensajeCarga,
               .reabreAlGrabar = true,
               .mensajeAlGrabar = config_.mensajeGrabado});
    }
    boton(0, QStringLiteral("<< Anterior"), config_.accionAnterior, config_.anterior);
    boton(1, config_.captionSiguiente, Accion::Graba, config_.siguiente);
}

bool PaginaResiduo::AntesDeCargar() {
    encabezado_.Muestra();
    // -1 marks "not read yet", so Carga can tell an empty result (0) from an engine error.
    M().CantRegistros = -1;
    return true;
}

bool PaginaResiduo::Carga() {
    if (PaginaRegistro::Carga())
        return true;
    // A missing row (not an engine error) gives way to the fallback page.
    if (M().CantRegistros == 0 && config_.sustituta && !cerrada())
        pasaA(config_.sustituta);
    return false;
}

PaginaRegistro::Resultado PaginaResiduo::Graba() {
    const Resultado r = PaginaRegistro::Graba();
    // A save that would close the page switches to the fallback page instead, and the caller is
    // told NoGrabado rather than Cierra.
    if (r == Resultado::Cierra && config_.sustituta) {
        pasaA(config_.sustituta);
        return Resultado::NoGrabado;
    }
    return r;
}

} // namespace quorvel
