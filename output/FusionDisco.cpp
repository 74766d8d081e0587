#include "output/FusionDisco.h"

#include "output/Intercambio.h"
#include "platform/jet/Jet3Reader.h"

#include <QDir>
#include <QHash>

namespace quorvel {

namespace {

QString Nativo(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

TablaPorFusionar Convierte(const QString& ruta, const FormularioIntercambio& f,
                           const QString& tabla, const jet::Table& datos, bool empresa,
                           qint32 idEstOrigen, const QString& cuit) {
    const QString donde = QStringLiteral("EL ARCHIVO %1, TABLA %2").arg(Nativo(ruta), tabla);
    const QString cierre = QStringLiteral(". NO SE INCORPORÓ NINGÚN DATO.");
    const QList<db::Column> locales = BaseLocal(f.base).columns(tabla);
    QHash<QString, const db::Column*> porNombre;
    for (const db::Column& c : locales)
        porNombre.insert(c.name.toLower(), &c);

    TablaPorFusionar t;
    t.archivo = ruta;
    t.codigo = f.codigo;
    t.base = f.base;
    t.tabla = tabla;
    t.empresa = empresa;
    std::vector<const db::Column*> destino;
    int clave = -1;
    const QString nombreClave = empresa ? QStringLiteral("cuit") : QStringLiteral("idest");
    for (size_t c = 0; c < datos.columns.size(); ++c) {
        const db::Column* local = porNombre.value(datos.columns[c].name.toLower());
        if (!local)
            throw ErrorFusion{donde +
                              QStringLiteral(", TIENE EL CAMPO %1, QUE LA BASE LOCAL NO TIENE")
                                  .arg(datos.columns[c].name) +
                              cierre};
        if (local->name.toLower() == nombreClave)
            clave = static_cast<int>(c);
        destino.push_back(local);
        t.columnas.append(local->name);
    }
    if (clave < 0)
        throw ErrorFusion{donde +
                          QStringLiteral(", NO TIENE EL CAMPO %1")
                              .arg(empresa ? QStringLiteral("CUIT") : QStringLiteral("IdEst")) +
                          cierre};

    for (const std::vector<jet::Value>& fila : datos.rows) {
        // Only the rows of the file's own establishment (or company).
        const std::optional<db::Value> k = ValorLocal(fila[clave], destino[clave]->type);
        if (!k || k->isNull())
            continue;
        if (empresa ? k->toText() != cuit : k->toLong() != idEstOrigen)
            continue;
        db::Params valores;
        valores.reserve(static_cast<qsizetype>(fila.size()));
        for (size_t c = 0; c < fila.size(); ++c) {
            const std::optional<db::Value> v = ValorLocal(fila[c], destino[c]->type);
            if (!v)
                throw ErrorFusion{
                    donde +
                    QStringLiteral(", CAMPO %1, TIENE UN VALOR QUE NO CORRESPONDE A SU TIPO")
                        .arg(destino[c]->name) +
                    cierre};
            valores.append(*v);
        }
        t.filas.push_back(std::move(valores));
    }
    return t;
}

} // namespace

QString MensajeArchivoIlegible(const QString& ruta, const QString& causa) {
    return QStringLiteral("EL ARCHIVO %1 NO SE PUEDE LEER: ESTÁ DAÑADO, NO ES UN ARCHIVO DE "
                          "INTERCAMBIO O TIENE OTRA CLAVE (%2). NO SE INCORPORÓ NINGÚN DATO.")
        .arg(Nativo(ruta), causa);
}

void LeeArchivoFormulario(const QString& ruta, const QString& codigo, qint32 idEstOrigen,
                          const QString& cuit, std::vector<TablaPorFusionar>& plan) {
    const FormularioIntercambio* f = FormularioDeCodigo(codigo);
    if (!f || codigo == QLatin1String("X"))
        return;
    try {
        const jet::Jet3Reader lector(ruta, ClaveIntercambio());
        const QStringList presentes = lector.tableNames();
        auto lee = [&](const QString& tabla, bool empresa) {
            if (!presentes.contains(tabla, Qt::CaseInsensitive))
                throw ErrorFusion{
                    QStringLiteral("EL ARCHIVO %1 NO TIENE LA TABLA %2. NO SE INCORPORÓ NINGÚN "
                                   "DATO.")
                        .arg(Nativo(ruta), tabla)};
            plan.push_back(
                Convierte(ruta, *f, tabla, lector.readTable(tabla), empresa, idEstOrigen, cuit));
        };
        for (const QString& tabla : f->tablasFusionadas)
            lee(tabla, false);
        if (codigo == QLatin1String("A"))
            lee(QStringLiteral("Empresas"), true);
    } catch (const jet::JetError& e) {
        throw ErrorFusion{MensajeArchivoIlegible(ruta, e.message())};
    }
}

} // namespace quorvel
