/*
 * Merges exchange form files into the local databases in two phases that share only the plan, a
 * vector of TablaPorFusionar. PreparaFusion checks the exchange password, then
 * LeeArchivoFormulario opens each file with Jet3Reader, refuses repeated keys, and Convierte turns
 * the establishment's rows into local column types. EjecutaFusion then writes everything in one
 * transaction on M().BaseE. It first updates the master rows, then replaces each planned table,
 * through AgregaDatos or AgregaEmpresa. Every failure in either phase becomes an ErrorFusion whose
 * message names the file, the table or the step.
 */
#include "output/FusionDisco.h"

#include "app/BorraEstablecimiento.h"
#include "app/Module1.h"
#include "output/Intercambio.h"
#include "platform/db/DbError.h"
#include "platform/jet/Jet3Reader.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <type_traits>
#include <variant>

namespace quorvel {

namespace {

// Paths in messages use the platform's separators, so a file is named as the user sees it in the
// folder.
QString Nativo(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

// A key value as text, its kind told apart; whole numbers of any width alike.
QString LlaveDe(const jet::Value& v) {
    // Each kind gets its own one-letter prefix, so the integer 5 ("i5") and the text "5" ("s5")
    // never make the same key. A bool is written as -1 or 0, so true gives "i-1", the same as an
    // integer -1.
    return std::visit(
        [](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            // bool must be tested before the integral case, because std::is_integral_v also holds
            // for bool. Doubles and dates print with 17 significant digits, so distinct values
            // keep distinct text.
            if constexpr (std::is_same_v<T, std::monostate>)
                return QStringLiteral("n");
            else if constexpr (std::is_same_v<T, bool>)
                return QStringLiteral("i%1").arg(x ? -1 : 0);
            else if constexpr (std::is_integral_v<T>)
                return QStringLiteral("i%1").arg(static_cast<qint64>(x));
            else if constexpr (std::is_same_v<T, jet::Currency>)
                return QStringLiteral("c%1").arg(x.tenThousandths);
            else if constexpr (std::is_same_v<T, jet::DateTime>)
                return QStringLiteral("t%1").arg(x.days, 0, 'g', 17);
            else if constexpr (std::is_same_v<T, QString>)
                return QStringLiteral("s") + x;
            else if constexpr (std::is_same_v<T, QByteArray>)
                return QStringLiteral("x") + QString::fromLatin1(x.toHex());
            else
                return QStringLiteral("r%1").arg(static_cast<double>(x), 0, 'g', 17);
        },
        v);
}

// The program finds a table's rows by the columns of its local key index: a
// key that repeats in the file (a data page copied over another brings its
// rows twice) means a damaged file, whose rows cannot be taken as they are.
void RefusaClaveRepetida(const FormularioIntercambio& f, const QString& tabla,
                         const jet::Table& datos) {
    // File columns are matched to the local key columns by name, ignoring case. A key column the
    // file lacks simply takes no part in the key.
    std::vector<size_t> indices;
    for (const QString& k : ColumnasClave(BaseLocal(f.base), tabla))
        for (size_t c = 0; c < datos.columns.size(); ++c)
            if (datos.columns[c].name.compare(k, Qt::CaseInsensitive) == 0)
                indices.push_back(c);
    // A table whose local index shares no column with the file has nothing to compare, so it
    // passes.
    if (indices.empty())
        return;
    QSet<QString> vistas;
    for (const std::vector<jet::Value>& fila : datos.rows) {
        QString llave;
        for (size_t c : indices)
            llave += LlaveDe(fila[c]) + QChar(0x1F);
        // The first repeat throws a JetError of kind Damaged. LeeArchivoFormulario turns it into
        // the unreadable-file message, so the whole merge is refused.
        if (vistas.contains(llave))
            throw jet::JetError(QStringLiteral("table %1: a key of its rows repeats").arg(tabla),
                                jet::JetError::Kind::Damaged);
        vistas.insert(llave);
    }
}

// Why a value that fits its column's type still cannot come in.
QString Causa(const ValorFuera& fuera, const jet::Column& columna) {
    // For Largo the limit comes from the column: size 1 reads "MÁS DE 1 CARÁCTER", and size 30
    // reads "MÁS DE 30 CARACTERES".
    switch (fuera.causa) {
    case ValorFuera::Causa::Caracter:
        return QStringLiteral("TIENE CARACTERES QUE NO SON DE LA PÁGINA DE CÓDIGOS 1252");
    case ValorFuera::Causa::Largo:
        return columna.size == 1 ? QStringLiteral("TIENE MÁS DE 1 CARÁCTER")
                                 : QStringLiteral("TIENE MÁS DE %1 CARACTERES").arg(columna.size);
    case ValorFuera::Causa::Fecha:
        return FechaFueraDeRango();
    }
    return {};
}

// Every file column must exist locally, and the filter column (CUIT or IdEst) must be among them.
// Rows are kept by that column, and every kept value must convert and fit. The first value that
// does not throws, and the message names the file, table and field.
TablaPorFusionar Convierte(const QString& ruta, const FormularioIntercambio& f,
                           const QString& tabla, const jet::Table& datos, bool empresa,
                           qint32 idEstOrigen, const QString& cuit) {
    const QString donde = QStringLiteral("EL ARCHIVO %1, TABLA %2").arg(Nativo(ruta), tabla);
    const QString cierre = QStringLiteral(". NO SE INCORPORÓ NINGÚN DATO.");
    const QList<db::Column> locales = BaseLocal(f.base).columns(tabla);
    // Names are keyed in lower case, so matching ignores case. The pointers point into `locales`,
    // which outlives every use in this function.
    QHash<QString, const db::Column*> porNombre;
    for (const db::Column& c : locales)
        porNombre.insert(c.name.toLower(), &c);

    TablaPorFusionar t;
    t.archivo = ruta;
    t.codigo = f.codigo;
    t.base = f.base;
    t.tabla = tabla;
    t.empresa = empresa;
    // Only company rows carry the CUIT; AgregaEmpresa deletes the local rows by it before
    // inserting.
    if (empresa)
        t.cuit = cuit;
    std::vector<const db::Column*> destino;
    // What the local columns hold, as the writer checks them: a value beyond
    // it would be cut or blanked by the screens, or changed or refused by the
    // next disk.
    std::vector<jet::Column> limites;
    // The position in the file of the column that picks the rows: CUIT for company rows, IdEst
    // otherwise.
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
        // The limits are the local column seen as an exchange column, so later checks test the
        // value against what the next disk could write.
        limites.push_back(ColumnaIntercambio(*local));
        t.columnas.append(local->name);
    }
    if (clave < 0)
        throw ErrorFusion{donde +
                          QStringLiteral(", NO TIENE EL CAMPO %1")
                              .arg(empresa ? QStringLiteral("CUIT") : QStringLiteral("IdEst")) +
                          cierre};

    // Rows whose key cannot be converted or is null are dropped silently, as are rows of other
    // establishments. For example, with idEstOrigen 7, a row with IdEst 3 is skipped.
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
            QString causa;
            // A value must first convert to the local type and back to the exchange type, and only
            // then fit the column's length, code page and date range.
            if (!v || !ValorIntercambio(*v, limites[c].type))
                causa = QStringLiteral("TIENE UN VALOR QUE NO CORRESPONDE A SU TIPO");
            else if (const std::optional<ValorFuera> fuera =
                         ValorFueraDeColumna(limites[c], fila[c]))
                causa = Causa(*fuera, limites[c]);
            if (!causa.isEmpty())
                throw ErrorFusion{donde + QStringLiteral(", CAMPO %1, ").arg(destino[c]->name) +
                                  causa + cierre};
            // Values stay in file column order, the same order as t.columnas, so the insert binds
            // them by position.
            valores.append(*v);
        }
        t.filas.push_back(std::move(valores));
    }
    return t;
}

QString Caption(const TablaPorFusionar& parte) {
    return QStringLiteral("Grabando ") + parte.tabla + QStringLiteral(" del Formulario ") +
           parte.codigo;
}

// One table of a form file in place of the target's rows of that table.
void AgregaDatos(db::Database& e, const TablaPorFusionar& parte, qint32 idEstDestino) {
    // BasesUnidas::Nombre gives the table name as the statements on BaseE must write it.
    const QString nombre = BasesUnidas::Nombre(parte.base, parte.tabla);
    // The delete runs even when the file brought no rows, so the target's table ends up exactly as
    // the file has it.
    e.exec(QStringLiteral("DELETE FROM %1 WHERE IdEst = ?").arg(nombre), {db::Value(idEstDestino)});
    if (!parte.filas.empty()) {
        QStringList columnas, marcas;
        int clave = -1;
        // Column names are quoted for the insert; the loop also finds where IdEst sits. Convierte
        // refused any non-company table without IdEst, so clave is always found here.
        for (int c = 0; c < parte.columnas.size(); ++c) {
            columnas.append(QLatin1Char('"') + parte.columnas[c] + QLatin1Char('"'));
            marcas.append(QStringLiteral("?"));
            if (parte.columnas[c].compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) == 0)
                clave = c;
        }
        db::Statement st(e, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(nombre, columnas.join(u','), marcas.join(u',')));
        const db::Value destino(idEstDestino);
        for (const db::Params& fila : parte.filas) {
            st.bind(fila);
            // Bind positions start at 1, hence clave + 1. The file's IdEst is overwritten with the
            // target's number, so rows read with IdEst 7 go in under, for example, 12.
            st.bindAt(clave + 1, destino);
            st.step();
            // The reset lets the one prepared statement be used again for the next row.
            st.reset();
        }
    }

    // A merged form A row without its specific activity takes the activity's name.
    if (parte.codigo == QLatin1String("A") &&
        parte.tabla.compare(QStringLiteral("AEstablecimiento"), Qt::CaseInsensitive) == 0) {
        // Especifico starts as a non-null empty text, so when the target has no AEstablecimiento
        // row nothing is updated.
        db::Value rubro, actividadCod, especifico = db::Value(QString());
        {
            db::Statement fila(e, QStringLiteral("SELECT CodRubro, CodActividad, Especifico FROM"
                                                 " FA.AEstablecimiento WHERE IdEst = ?"));
            fila.bind({db::Value(idEstDestino)});
            if (fila.step()) {
                rubro = fila.value(0, db::ColumnType::Long);
                actividadCod = fila.value(1, db::ColumnType::Long);
                especifico = fila.value(2, db::ColumnType::Text);
            }
        }
        // The name is filled in only when Especifico is null and both activity codes are known.
        if (especifico.isNull() && !rubro.isNull() && !actividadCod.isNull()) {
            const db::Value actividad =
                e.scalar(QStringLiteral("SELECT Actividad FROM FA.Actividad WHERE CodRubro = ?"
                                        " AND CodActividad = ?"),
                         {rubro, actividadCod});
            // When no activity matches the codes, Especifico stays null.
            if (!actividad.isNull())
                e.exec(QStringLiteral("UPDATE FA.AEstablecimiento SET Especifico = ? WHERE"
                                      " IdEst = ?"),
                       {db::Value(actividad.toText().trimmed()), db::Value(idEstDestino)});
        }
    }
}

// The company rows of a form A file in place of the local rows of its CUIT.
void AgregaEmpresa(db::Database& e, const TablaPorFusionar& parte) {
    // The company row is replaced whole by its CUIT, and the file's own CUIT column is inserted
    // unchanged.
    e.exec(QStringLiteral("DELETE FROM FA.Empresas WHERE CUIT = ?"), {db::Value(parte.cuit)});
    if (parte.filas.empty())
        return;
    QStringList columnas, marcas;
    for (const QString& c : parte.columnas) {
        columnas.append(QLatin1Char('"') + c + QLatin1Char('"'));
        marcas.append(QStringLiteral("?"));
    }
    db::Statement st(e, QStringLiteral("INSERT INTO FA.Empresas (%1) VALUES (%2)")
                            .arg(columnas.join(u','), marcas.join(u',')));
    for (const db::Params& fila : parte.filas) {
        st.bind(fila);
        st.step();
        st.reset();
    }
}

} // namespace

// Write-side kinds cannot come from reading, so they share the generic read-error cause with
// Other.
QString MensajeArchivoIlegible(const QString& ruta, const jet::JetError& error) {
    QString causa;
    switch (error.kind()) {
    case jet::JetError::Kind::CannotOpen:
        causa = QStringLiteral("NO SE PUDO ABRIR");
        break;
    case jet::JetError::Kind::NotJet3:
        causa = QStringLiteral("NO ES UNA BASE DE DATOS DEL FORMATO DE INTERCAMBIO");
        break;
    case jet::JetError::Kind::Truncated:
        causa = QStringLiteral("LE FALTA SU PARTE FINAL");
        break;
    case jet::JetError::Kind::Password:
        causa = QStringLiteral("SU CLAVE NO ES LA DE INTERCAMBIO");
        break;
    case jet::JetError::Kind::Damaged:
        causa = QStringLiteral("SU ESTRUCTURA ESTÁ DAÑADA");
        break;
    case jet::JetError::Kind::Other:
    case jet::JetError::Kind::CannotWrite:
    case jet::JetError::Kind::NoSpace:
        causa = QStringLiteral("ERROR DE LECTURA");
        break;
    }
    return QStringLiteral("EL ARCHIVO %1 NO SE PUEDE LEER: ESTÁ DAÑADO, NO ES UN ARCHIVO DE "
                          "INTERCAMBIO O TIENE OTRA CLAVE (%2). NO SE INCORPORÓ NINGÚN DATO.")
        .arg(Nativo(ruta), causa);
}

void LeeArchivoFormulario(const QString& ruta, const QString& codigo, qint32 idEstOrigen,
                          const QString& cuit, std::vector<TablaPorFusionar>& plan) {
    // An unknown code, or "X", adds nothing to the plan and raises no error.
    const FormularioIntercambio* f = FormularioDeCodigo(codigo);
    if (!f || codigo == QLatin1String("X"))
        return;
    try {
        // Opening, listing and reading tables all throw JetError, which the catch below turns into
        // the unreadable-file message.
        const jet::Jet3Reader lector(ruta, ClaveIntercambio());
        const QStringList presentes = lector.tableNames();
        auto lee = [&](const QString& tabla, bool empresa) {
            // One missing table refuses the whole merge, not just that table.
            if (!presentes.contains(tabla, Qt::CaseInsensitive))
                throw ErrorFusion{
                    QStringLiteral("EL ARCHIVO %1 NO TIENE LA TABLA %2. NO SE INCORPORÓ NINGÚN "
                                   "DATO.")
                        .arg(Nativo(ruta), tabla)};
            const jet::Table datos = lector.readTable(tabla);
            // Duplicate keys are checked on the raw rows, before any value is converted.
            RefusaClaveRepetida(*f, tabla, datos);
            plan.push_back(Convierte(ruta, *f, tabla, datos, empresa, idEstOrigen, cuit));
        };
        // The plan follows tablasFusionadas order; for form A, the Empresas rows come last.
        for (const QString& tabla : f->tablasFusionadas)
            lee(tabla, false);
        if (codigo == QLatin1String("A"))
            lee(QStringLiteral("Empresas"), true);
    } catch (const jet::JetError& e) {
        throw ErrorFusion{MensajeArchivoIlegible(ruta, e)};
    }
}

std::vector<TablaPorFusionar> PreparaFusion(const std::vector<ArchivoPorFusionar>& archivos,
                                            qint32 idEstOrigen, const QString& cuit) {
    // Without a password no file opens: the settings are the cause, not the files.
    if (const QString falla = FallaClaveIntercambio(); !falla.isEmpty())
        throw ErrorFusion{falla + QStringLiteral(". NO SE INCORPORÓ NINGÚN DATO.")};
    // The plan is local, so any throw discards all the files already read; nothing is
    // half-prepared.
    std::vector<TablaPorFusionar> plan;
    try {
        for (const ArchivoPorFusionar& a : archivos)
            LeeArchivoFormulario(a.ruta, a.codigo, idEstOrigen, cuit, plan);
    } catch (const db::DbError& e) {
        throw ErrorFusion{QStringLiteral("ERROR DE LECTURA DE LA BASE LOCAL: ") + e.message() +
                          QStringLiteral(". NO SE INCORPORÓ NINGÚN DATO.")};
    }
    return plan;
}

void EjecutaFusion(const std::vector<TablaPorFusionar>& plan, const DestinoFusion& destino,
                   const std::function<void(const QString&)>& progreso) {
    // These are declared outside the try so the catch can name the step that failed.
    QString archivo, tabla;
    try {
        Module1& m = M();
        BasesUnidas unidas;
        db::Transaction t(*m.BaseE);
        const db::Value numero(int(destino.idEst));

        tabla = QStringLiteral("Establecimiento");
        // The master row is created bare when missing, so the update that follows always has a row
        // to fill.
        if (m.BaseE
                ->scalar(QStringLiteral("SELECT count(*) FROM Establecimiento WHERE IdEst = ?"),
                         {numero})
                .toLong() == 0)
            m.BaseE->exec(QStringLiteral("INSERT INTO Establecimiento (IdEst) VALUES (?)"),
                          {numero});
        m.BaseE->exec(QStringLiteral("UPDATE Establecimiento SET IdIndustria = ?, CUIT = ?,"
                                     " RazonSocial = ?, Planta = ? WHERE IdEst = ?"),
                      {db::Value(qlonglong(destino.industria)), db::Value(destino.cuit),
                       db::Value(destino.razonSocial), db::Value(destino.planta), numero});
        tabla = QStringLiteral("AEstablecimiento");
        // Only an existing form A row is updated; none is created here.
        m.BaseE->exec(QStringLiteral("UPDATE FA.AEstablecimiento SET IdIndustria = ?, Planta = ?"
                                     " WHERE IdEst = ?"),
                      {db::Value(qlonglong(destino.industria)), db::Value(destino.planta), numero});
        tabla = QStringLiteral("Empresas");
        // The company row is created by CUIT when missing, the same way as the master row.
        if (m.BaseE
                ->scalar(QStringLiteral("SELECT count(*) FROM FA.Empresas WHERE CUIT = ?"),
                         {db::Value(destino.cuit)})
                .toLong() == 0)
            m.BaseE->exec(QStringLiteral("INSERT INTO FA.Empresas (CUIT) VALUES (?)"),
                          {db::Value(destino.cuit)});
        m.BaseE->exec(QStringLiteral("UPDATE FA.Empresas SET RazonSocial = ? WHERE CUIT = ?"),
                      {db::Value(destino.razonSocial), db::Value(destino.cuit)});

        for (const TablaPorFusionar& parte : plan) {
            archivo = parte.archivo;
            tabla = parte.tabla;
            // A missing callback is allowed; it is skipped.
            if (progreso)
                progreso(Caption(parte));
            if (parte.empresa)
                AgregaEmpresa(*m.BaseE, parte);
            else
                AgregaDatos(*m.BaseE, parte, destino.idEst);
        }
        // Every table went in; what fails now is the local file the commit names.
        archivo.clear();
        tabla.clear();
        // The commit runs only after every part of the plan has gone in.
        t.commit();
    } catch (const db::DbError& e) {
        // With a file set, the file and table are named; with only a table, a master-row step is
        // named; with neither, the commit failed.
        const QString paso =
            !archivo.isEmpty() ? QStringLiteral("ERROR AL INCORPORAR EL ARCHIVO %1, TABLA %2: ")
                                     .arg(Nativo(archivo), tabla)
            : !tabla.isEmpty() ? QStringLiteral("ERROR AL GRABAR LA TABLA %1: ").arg(tabla)
                               : QString();
        throw ErrorFusion{paso + e.message() +
                          QStringLiteral(". LAS BASES LOCALES QUEDARON COMO ESTABAN.")};
    }
}

} // namespace quorvel
