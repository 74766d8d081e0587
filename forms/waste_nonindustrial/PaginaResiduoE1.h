#pragma once

#include "forms/waste_industrial/PaginaResiduo.h"

#include <vector>

namespace quorvel {

// A page of a residue of form E1 after its constituents (FEC23, FEC25): the
// residue page of form E over the residue's DatosRE1 and/or DatosRE2 rows.
// A row missing at load ends the program with its message. At the save every
// row is read again and found before anything is written, and the rows are
// written in one transaction: a row missing then shows its message and
// nothing is written; the program ends or the page stays open, as the row
// says.
class PaginaResiduoE1 : public PaginaResiduo {
    Q_OBJECT
public:
    struct Fila {
        QString tabla;          // "DatosRE1" or "DatosRE2"; the fields' Campo::en()
        QString mensajeCarga;   // missing at load: this message, then the program ends
        QString mensajeGrabado; // missing at the save: this message, nothing is written
        bool terminaAlGrabar;   // ... and then the program ends (else the page stays open)
    };

    // `config` names the title, the buttons and their neighbours; the rows
    // come from `filas`.
    PaginaResiduoE1(Config config, std::vector<Fila> filas, QWidget* parent = nullptr);

protected:
    bool AntesDeGrabar() override;

private:
    static Config ConFilas(Config config, const std::vector<Fila>& filas);
    std::vector<Fila> filas_;
};

} // namespace quorvel
