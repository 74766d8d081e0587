#pragma once

#include "pages/PaginaRegistro.h"

namespace quorvel {

// One page of a residue of form E after its constituents (FE13 to FE16): an
// edit-only one-record page over the residue's Datos or Datos1 row, with the
// residue's number and description in its header. The row is read at load
// and again at the save; when it is missing the page shows its message and
// the page named as fallback takes its place. Both buttons check and save.
class PaginaResiduo : public PaginaRegistro {
    Q_OBJECT
public:
    struct Config {
        bool enDatos1 = false;    // the row: Datos (false) or Datos1
        QString mensajeCarga{};   // the row missing at load
        QString mensajeGrabado{}; // the row missing at the save
        ui::PantallaCadena::Fabrica anterior{};
        QString captionSiguiente = QStringLiteral("Siguiente >>");
        ui::PantallaCadena::Fabrica siguiente{};
        ui::PantallaCadena::Fabrica sustituta{}; // shown when the row is missing
    };

    explicit PaginaResiduo(Config config, QWidget* parent = nullptr);

    bool Carga() override;
    QLabel* Label3(int i) const { return label3_[i]; }

protected:
    bool AntesDeCargar() override;
    Resultado Graba() override;

private:
    Config config_;
    QLabel* label3_[2] = {nullptr, nullptr};
};

} // namespace quorvel
