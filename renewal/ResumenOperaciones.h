#pragma once

#include "platform/db/Currency.h"

#include <QString>

#include <optional>
#include <vector>

namespace quorvel::db {
class Database;
}

// The yearly summary of a renewal period, without a screen: the kilos of each
// residue in the operations book, the kilos of its constituents, and the
// rebuild of the tables Resumen and ResuConst.
namespace quorvel::renovacion {

using db::Currency;

// One residue of the period. totalKilos leaves out the kilos used as input of
// another process (res643); both count only operations stored in the period
// year.
struct ResiduoResumen {
    qint32 residuo = 0;
    QString descripcion; // "ERROR MAESTRO RESIDUO" when the residue is not declared
    QString tecnica;     // as stored by the last rebuild, " " when none
    Currency totalKilos;
    Currency res643;
};

// The residues of the period in residue order; nothing when an input row
// names a residue that has no operations of the period ("ERROR DE SISTEMA").
// Reads form E's residues, or form E1's when noIndustrial. Throws db::DbError.
std::optional<std::vector<ResiduoResumen>> LeeResumen(db::Database& base, qint32 idEst,
                                                      qint32 periodo, bool noIndustrial);

// The kilos of a constituent: its share masa / cantidad of the residue applied
// to the residue's kilos, computed exactly and rounded once to four decimals
// (half to even, for the hazard sums) and once to two (half away from zero,
// as the list shows and ResuConst stores). A residue of 0 kilos declared gives
// 0 for every constituent.
struct KilosConstituyente {
    Currency cuatroDecimales;
    Currency dosDecimales;
};
KilosConstituyente KilosDeConstituyente(Currency masa, Currency cantidad, Currency kilosResiduo);

struct ConstituyenteResumen {
    qint32 idConstituyente = 0;
    qint32 tipo = 0; // 0 not special, 1 special
    qint32 codConstituyente = 0;
    QString detalle;
    qint32 peligrosidad = 0; // 0 low, 1 high
    QString rProducto;
    KilosConstituyente kilos;
};

// The constituents of a residue with their kilos for the residue's kilos K.
std::vector<ConstituyenteResumen> ConstituyentesDeResiduo(db::Database& base, qint32 idEst,
                                                          qint32 residuo, Currency kilosResiduo,
                                                          bool noIndustrial);

// The hazard columns of a residue's Resumen row: one special constituent of
// high hazard moves all special kilos to high; otherwise all go to low.
struct Peligrosidades {
    Currency alta;
    Currency baja;
};
Peligrosidades SumaPeligrosidades(const std::vector<ConstituyenteResumen>& constituyentes);

enum class EstadoReconstruccion { Hecha, FaltaTecnica, ErrorConstituyentes, ErrorResumen };
struct Reconstruccion {
    EstadoReconstruccion estado = EstadoReconstruccion::Hecha;
    qint32 residuo = 0; // the residue at fault
};

// Deletes the period's Resumen and ResuConst rows and writes them anew from
// the residues, all in one transaction: any failure (a residue without a
// technique, a duplicate row, an engine error) leaves the last good summary.
// Throws db::DbError after rolling back.
Reconstruccion ReconstruyeResumen(db::Database& base, qint32 idEst, qint32 periodo,
                                  const std::vector<ResiduoResumen>& residuos, bool noIndustrial);

} // namespace quorvel::renovacion
