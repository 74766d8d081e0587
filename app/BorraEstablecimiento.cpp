#include "app/BorraEstablecimiento.h"

#include "app/Module1.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QStringList>

#include <initializer_list>
#include <utility>

namespace quorvel {

namespace {

// The declaration tables of each database, in the order their rows are
// deleted with an establishment. BRiesgos goes too, so that a number given
// again to a new establishment inherits nothing.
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

// The other five files attached to FE.mdb's connection for the length of the
// deletion, so that one transaction spans all six.
class BasesAdjuntas {
public:
    BasesAdjuntas() {
        Module1& m = M();
        const std::pair<const char*, db::Database*> otras[] = {{"FA", m.BaseA.get()},
                                                               {"FB", m.BaseB.get()},
                                                               {"FC", m.BaseC.get()},
                                                               {"FD", m.BaseD.get()},
                                                               {"FF", m.BaseF.get()}};
        for (const auto& [alias, base] : otras) {
            m.BaseE->attach(base->path(), QLatin1String(alias), m.ClaveBases);
            adjuntas_.append(QLatin1String(alias));
        }
    }
    ~BasesAdjuntas() {
        for (const QString& alias : adjuntas_) {
            try {
                M().BaseE->detach(alias);
            } catch (const db::DbError&) {
                // Nothing more can be done; the next attach would report it.
            }
        }
    }
    BasesAdjuntas(const BasesAdjuntas&) = delete;
    BasesAdjuntas& operator=(const BasesAdjuntas&) = delete;

private:
    QStringList adjuntas_;
};

} // namespace

void BorraEstablecimiento(qint32 idEst) {
    db::Database& fe = *M().BaseE;
    BasesAdjuntas adjuntas;
    db::Transaction t(fe);
    const db::Params clave{db::Value(qint64(idEst))};
    fe.exec(QStringLiteral("DELETE FROM Establecimiento WHERE IdEst = ?"), clave);
    for (const TablasDeBase& grupo : kCascada) {
        // FE.mdb is the connection's own file; the others are attached by name.
        const bool propia = QLatin1String(grupo.base) == QLatin1String("FE");
        for (const char* tabla : grupo.tablas) {
            const QString nombre =
                propia ? QLatin1String(tabla)
                       : QLatin1String(grupo.base) + QLatin1Char('.') + QLatin1String(tabla);
            fe.exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ?").arg(nombre), clave);
        }
    }
    t.commit();
}

} // namespace quorvel
