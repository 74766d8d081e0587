#include "LlenaBases.h"

#include "platform/db/Currency.h"

#include <QStringList>

namespace quorvel::test {

void InsertaFila(db::Database& db, const QString& tabla, const QHash<QString, db::Value>& valores) {
    const auto columnas = db.columns(tabla);
    QStringList nombres, marcas;
    db::Params params;
    for (const auto& c : columnas) {
        db::Value v;
        bool dado = false;
        for (auto it = valores.begin(); it != valores.end(); ++it)
            if (it.key().compare(c.name, Qt::CaseInsensitive) == 0) {
                v = it.value();
                dado = true;
            }
        if (!dado) {
            switch (c.type) {
            case db::ColumnType::Text:
            case db::ColumnType::Memo:
                v = c.size > 0 ? kTextoPrueba.left(c.size) : kTextoPrueba;
                break;
            case db::ColumnType::Currency:
                v = db::Currency::fromRaw(12345678912);
                break;
            case db::ColumnType::DateTime:
                v = db::Value::fecha(QDate(2001, 12, 25));
                break;
            case db::ColumnType::Single:
            case db::ColumnType::Double:
                v = 2.5;
                break;
            case db::ColumnType::Boolean:
                v = true;
                break;
            default:
                v = 1;
                break;
            }
        }
        nombres << u'"' + c.name + u'"';
        marcas << QStringLiteral("?");
        params << v;
    }
    db.exec(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                .arg(tabla, nombres.join(u','), marcas.join(u',')),
            params);
}

namespace {

// Form E: `renglones` residues, each with its companion row and two constituents, and the three
// memo pages. Texts name the establishment so that a report shows whose rows it printed.
void LlenaFormularioE(db::Database& fe, int idEst, int renglones) {
    const QString de = QStringLiteral(" del establecimiento %1").arg(idEst);
    db::Transaction t(fe);
    for (int r = 1; r <= renglones; ++r) {
        InsertaFila(fe, "Datos",
                    {{"IdEst", idEst},
                     {"IdResiduo", r},
                     {"Descripcion", "ESPECIAL"},
                     {"Estado", "Semisólido"},
                     {"Categorias", "Y1 - Y12"},
                     {"Sitio", "Sitio" + de},
                     {"InSitu", 0}});
        InsertaFila(fe, "Datos1",
                    {{"IdEst", idEst}, {"IdResiduo", r}, {"Manipulacion", "Manipulación" + de}});
        for (int c = 1; c <= 2; ++c)
            InsertaFila(fe, "Constituyentes",
                        {{"IdEst", idEst},
                         {"IdResiduo", r},
                         {"IdConstituyente", c},
                         {"Tipo", 1},
                         {"CodConstituyente", 42},
                         {"Peligrosidad", c == 1 ? 1 : 0},
                         {"Masa", db::Currency::fromRaw(5000)},
                         {"RProducto", "Relación" + de}});
    }
    InsertaFila(fe, "Transporte", {{"IdEst", idEst}, {"Detalle", "Transporte" + de}});
    InsertaFila(fe, "Depositos", {{"IdEst", idEst}, {"Detalle", "Depósitos" + de}});
    InsertaFila(fe, "Memoria",
                {{"IdEst", idEst}, {"Detalle", "Memoria técnica" + de + "\nsegundo renglón"}});
    t.commit();
}

} // namespace

void LlenaEstablecimiento(const QString& carpeta, const QString& clave, int idEst, int renglones) {
    using V = QHash<QString, db::Value>;
    const V est{{"IdEst", idEst}};
    auto abre = [&](const QString& base) {
        auto d = std::make_unique<db::Database>();
        d->open(carpeta + u'/' + base + QStringLiteral(".mdb"), clave);
        return d;
    };

    auto fa = abre("FA");
    {
        db::Transaction t(*fa);
        InsertaFila(*fa, "AEstablecimiento",
                    {{"IdEst", idEst},
                     {"CUIT", "30-12345678/9"},
                     {"CodRubro", 15},
                     {"CodActividad", 1511},
                     {"Preexistente", 1},
                     {"IdIndustria", 1234567}});
        // The first certificate has no date: it prints empty.
        InsertaFila(*fa, "ACertificados", {{"IdEst", idEst}, {"RaFecha", db::Value()}});
        InsertaFila(*fa, "AMedio", est);
        InsertaFila(*fa, "ADoReal", est);
        fa->exec("DELETE FROM Empresas WHERE CUIT = ?", {"30-12345678/9"});
        InsertaFila(*fa, "Empresas", {{"CUIT", "30-12345678/9"}});
        t.commit();
    }
    auto fb = abre("FB");
    {
        db::Transaction t(*fb);
        for (const char* tabla :
             {"BGenerales", "BPersonal", "BRiesgoAmb", "BAparatosGral", "BLiquidos", "BPlanes",
              "BProgParos", "BNotas", "BPlanos", "BProfesional"})
            InsertaFila(*fb, tabla, est);
        InsertaFila(*fb, "NCA", {{"IdEst", idEst}, {"CodRubro", 15}, {"CodActividad", 1511}});
        for (const char* tipo : {"O", "S"})
            InsertaFila(*fb, "BRNEspGral", {{"IdEst", idEst}, {"Tipo", tipo}});
        for (int r = 1; r <= renglones; ++r) {
            const V fila{{"IdEst", idEst}, {"Renglon", r}};
            InsertaFila(*fb, "BMatPrimas", fila);
            InsertaFila(*fb, "BProductos", fila);
            InsertaFila(*fb, "BAparatos", fila);
            for (const char* tipo : {"P", "S"})
                InsertaFila(*fb, "BProcesos", {{"IdEst", idEst}, {"Renglon", r}, {"Tipo", tipo}});
            for (const char* tipo : {"O", "S"})
                for (int especial : {0, 1})
                    InsertaFila(*fb, "BRNEsp",
                                {{"IdEst", idEst},
                                 {"Renglon", r},
                                 {"Tipo", tipo},
                                 {"Especial", especial},
                                 {"Composicion", kTextoPrueba + (especial ? " especial" : "")}});
        }
        t.commit();
    }
    auto fc = abre("FC");
    {
        db::Transaction t(*fc);
        for (const char* tabla :
             {"CEstablecimiento", "CMedioBiologico", "CIndRiesgoAmb", "CManual"})
            InsertaFila(*fc, tabla, est);
        for (int k = 1; k <= 19; ++k)
            InsertaFila(*fc, "CMedioFisico", {{"IdEst", idEst}, {"CodigoFisico", k}});
        for (int k = 1; k <= 8; ++k)
            InsertaFila(*fc, "CPlan", {{"IdEst", idEst}, {"CodigoRec", k}});
        for (int r = 1; r <= renglones; ++r) {
            const V fila{{"IdEst", idEst}, {"Renglon", r}};
            InsertaFila(*fc, "CEdeImpactos", fila);
            InsertaFila(*fc, "CCronograma", fila);
        }
        t.commit();
    }
    auto fd = abre("FD");
    {
        // Each list carries the establishment's number in one text, so that a report can be
        // checked for rows of another establishment.
        db::Transaction t(*fd);
        const QString n = QString::number(idEst);
        for (const char* tabla : {"DCambios", "DCondiciones"})
            InsertaFila(*fd, tabla,
                        {{"IdEst", idEst}, {"Detalle", QString::fromLatin1(tabla) + u' ' + n}});
        InsertaFila(*fd, "DPlan",
                    {{"IdEst", idEst},
                     {"FechaOtra", db::Value()},
                     {"Detalle", QStringLiteral("Plan ") + n}});
        for (int r = 1; r <= renglones; ++r) {
            InsertaFila(*fd, "DEquipo", {{"IdEst", idEst}, {"Equipo", r}});
            InsertaFila(*fd, "DEquiComb",
                        {{"IdEst", idEst},
                         {"Equipo", r},
                         {"Renglon", 1},
                         {"Combust", QStringLiteral("Fuel oil ") + n},
                         {"Porc", db::Currency::fromRaw(625000)}});
            InsertaFila(*fd, "DEquiMatPrima", {{"IdEst", idEst}, {"Equipo", r}, {"Renglon", 1}});
            InsertaFila(*fd, "DConducto", {{"IdEst", idEst}, {"Conducto", r}});
            InsertaFila(*fd, "DCondEquipo",
                        {{"IdEst", idEst}, {"Conducto", r}, {"Equipo", r}, {"Tipo", "CONTINUO"}});
            for (const char* tabla : {"DSensores", "DTratamiento"})
                InsertaFila(*fd, tabla, {{"IdEst", idEst}, {"Conducto", r}, {"Renglon", 1}});
            InsertaFila(*fd, "DContamina",
                        {{"IdEst", idEst},
                         {"Conducto", r},
                         {"Renglon", 1},
                         {"Nombre", QStringLiteral("CO ") + n}});
            InsertaFila(*fd, "DDifusas", {{"IdEst", idEst}, {"Difusa", r}});
            InsertaFila(*fd, "DEmisiones",
                        {{"IdEst", idEst},
                         {"Difusa", r},
                         {"Renglon", 1},
                         {"Contaminante", QStringLiteral("Polvo ") + n}});
        }
        t.commit();
    }
    auto fe = abre("FE");
    {
        db::Transaction t(*fe);
        fe->exec("DELETE FROM Establecimiento WHERE IdEst = ?", {idEst});
        InsertaFila(*fe, "Establecimiento",
                    {{"IdEst", idEst},
                     {"IdIndustria", 1234567},
                     {"CUIT", "30-12345678/9"},
                     {"RazonSocial", "Curtiembre \"La Ñata\" S.A."},
                     {"Planta", "Planta Río Álamo"}});
        t.commit();
    }
    LlenaFormularioE(*fe, idEst, renglones);
}

} // namespace quorvel::test
