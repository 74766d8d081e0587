#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

// The header of a residue's screens, under the title band: Label3_0 shows
// "Residuo Nº " and the residue's number ("000"), Label3_1 its description.
struct EncabezadoResiduo {
    QLabel* numero = nullptr;
    QLabel* detalle = nullptr;
    // Places both labels on `pantalla`.
    static EncabezadoResiduo Coloca(QWidget* pantalla);
    // Shows IdResiduoActual and DetalleResiduoActual.
    void Muestra() const;
};

// One page of a residue after its constituents (FE13 to FE16 of form E, the
// residue pages of form E1): an edit-only one-record page over the residue's
// rows, with the residue's number and description in its header. By default
// the row is the residue's Datos or Datos1 row, read at load and again at the
// save; when it is missing the page shows its message and the page named as
// fallback takes its place. Both buttons check and save unless told otherwise.
class PaginaResiduo : public PaginaRegistro {
    Q_OBJECT
public:
    struct Config {
        bool enDatos1 = false;    // the row: Datos (false) or Datos1
        QString mensajeCarga{};   // the row missing at load
        QString mensajeGrabado{}; // the row missing at the save
        // The page's own rows in place of the Datos or Datos1 row (form E1).
        std::vector<Tabla> tablas{};
        QString titulo = QStringLiteral("E-1 Datos de Residuos");
        int altoTwips = 8010;
        Accion accionAnterior = Accion::Graba; // Cierra: back without checking or saving
        ui::PantallaCadena::Fabrica anterior{};
        QString captionSiguiente = QStringLiteral("Siguiente >>");
        ui::PantallaCadena::Fabrica siguiente{};
        ui::PantallaCadena::Fabrica sustituta{}; // shown when the row is missing
    };

    explicit PaginaResiduo(Config config, QWidget* parent = nullptr);

    bool Carga() override;
    QLabel* Label3(int i) const { return i == 0 ? encabezado_.numero : encabezado_.detalle; }

protected:
    bool AntesDeCargar() override;
    Resultado Graba() override;

private:
    Config config_;
    EncabezadoResiduo encabezado_;
};

} // namespace quorvel
