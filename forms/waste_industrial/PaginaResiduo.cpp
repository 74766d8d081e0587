#include "forms/waste_industrial/PaginaResiduo.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "pages/Diseno.h"
#include "platform/ui/Formato.h"

#include <QLabel>

namespace quorvel {

PaginaResiduo::PaginaResiduo(Config config, QWidget* parent)
    : PaginaRegistro(QStringLiteral("E-1 Datos de Residuos"), 11700, 8010,
                     QStringLiteral("LabelTitulo"), parent),
      config_(std::move(config)) {
    Coloca(this, {{Tipo::Etiqueta, "Label3_0", 240, 660, 2400, 255, "", 0, nullptr, Negrita},
                  {Tipo::Etiqueta, "Label3_1", 2760, 660, 8700, 255, "", 0, nullptr, Negrita}});
    label3_[0] = Control<QLabel>(this, QStringLiteral("Label3_0"));
    label3_[1] = Control<QLabel>(this, QStringLiteral("Label3_1"));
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
    boton(0, QStringLiteral("<< Anterior"), Accion::Graba, config_.anterior);
    boton(1, config_.captionSiguiente, Accion::Graba, config_.siguiente);
}

bool PaginaResiduo::AntesDeCargar() {
    Module1& m = M();
    label3_[0]->setText(QStringLiteral("Residuo Nº ") +
                        ui::FormatoEntero(m.IdResiduoActual, QStringLiteral("000")));
    label3_[1]->setText(m.DetalleResiduoActual);
    m.CantRegistros = -1;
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
    if (r == Resultado::Cierra && config_.sustituta) {
        pasaA(config_.sustituta);
        return Resultado::NoGrabado;
    }
    return r;
}

} // namespace quorvel
