#include "app/BorraEstablecimiento.h"

#include "app/Module1.h"
#include "platform/db/Database.h"

#include <initializer_list>
#include <utility>

namespace quorvel {

namespace {

// The declaration tables of each database, in the order their rows are deleted
// with an establishment (the same list as the establishment file's delete).
struct TablasDeBase {
    const char* base;
    std::initializer_list<const char*> tablas;
};

const TablasDeBase kCascada[] = {
    {"FA", {"ACertificados", "ADoReal", "AEstablecimiento", "AMedio"}},
    {"FB",
     {"BGenerales", "BPersonal", "BRiesgoAmb", "BMatPrimas", "BProductos", "BAparatosGral",
      "BAparatos", "BProcesos", "BRNEspGral", "BRNEsp", "BLiquidos", "BPlanes", "BProgParos",
      "BPlanos", "BProfesional", "BNotas", "NCA", "BRiesgos"}},
    {"FC",
     {"CEstablecimiento", "CMedioFisico", "CMedioBiologico", "CIndRiesgoAmb", "CEdeImpactos",
      "CCronograma", "CPlan", "CManual"}},
    {"FD",
     {"DEquipo", "DEquiComb", "DEquiMatPrima", "DConducto", "DCondEquipo", "DSensores",
      "DTratamiento", "DContamina", "DDifusas", "DEmisiones", "DCambios", "DCondiciones", "DPlan"}},
    {"FE",
     {"Constituyentes", "Datos", "Datos1", "Depositos", "Memoria", "Transporte", "DatosRe1",
      "DatosRe2", "DatosRe3", "Insumos", "NCA1"}},
    {"FF", {"FAparatos", "FDeclaracion"}},
    {"FE", {"Calculo", "Registro", "Resumen", "ResuConst"}},
};

} // namespace

BasesUnidas::BasesUnidas() {
    Module1& m = M();
    const std::pair<const char*, db::Database*> otras[] = {{"FA", m.BaseA.get()},
                                                           {"FB", m.BaseB.get()},
                                                           {"FC", m.BaseC.get()},
                                                           {"FD", m.BaseD.get()},
                                                           {"FF", m.BaseF.get()}};
    try {
        for (const auto& [alias, base] : otras) {
            m.BaseE->attach(base->path(), QLatin1String(alias), m.ClaveBases);
            adjuntas_.append(QLatin1String(alias));
        }
    } catch (...) {
        Separa();
        throw;
    }
}

BasesUnidas::~BasesUnidas() {
    Separa();
}

void BasesUnidas::Separa() noexcept {
    for (const QString& alias : std::as_const(adjuntas_)) {
        try {
            M().BaseE->detach(alias);
        } catch (const db::DbError&) {
            // Nothing more can be done; the next attach reports it.
        }
    }
    adjuntas_.clear();
}

QString BasesUnidas::Nombre(const QString& base, const QString& tabla) {
    return base == QLatin1String("FE") ? tabla : base + QLatin1Char('.') + tabla;
}

void BorraEstablecimiento(qint32 idEst) {
    Module1& m = M();
    BasesUnidas unidas;
    db::Transaction t(*m.BaseE);
    m.BaseE->exec(QStringLiteral("DELETE FROM Establecimiento WHERE IdEst = ?"),
                  {db::Value(int(idEst))});
    for (const TablasDeBase& grupo : kCascada)
        for (const char* tabla : grupo.tablas)
            m.BaseE->exec(
                QStringLiteral("DELETE FROM %1 WHERE IdEst = ?")
                    .arg(BasesUnidas::Nombre(QLatin1String(grupo.base), QLatin1String(tabla))),
                {db::Value(int(idEst))});
    t.commit();
}

} // namespace quorvel
