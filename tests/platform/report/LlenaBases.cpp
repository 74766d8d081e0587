/*
 * Fills the report test databases and reads back what a report should print. InsertaFila writes
 * one row in which every column gets a value, either one that is given or a typed default.
 * LlenaEstablecimiento uses it to populate the FA to FE databases for one establishment.
 * LlenaConLoMasLargo first reads templates to learn which tables, selections and field formats
 * they use, then writes rows holding the widest values and returns every text it wrote.
 * TextosGuardados reruns a template's selections against the stored rows, drops what
 * TextosNoImpresos lists, and returns the texts the report is expected to print.
 */
#include "LlenaBases.h"

#include "platform/db/Currency.h"
#include "platform/report/Plantilla.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace quorvel::test {

// Every column of the table is written, in the order db.columns gives, with names, placeholders
// and params kept in step. A given value is matched to its column without regard to case, and a
// given name that is no column is ignored. Values are bound as parameters, so quotes and
// ampersands in the texts need no escaping.
void InsertaFila(db::Database& db, const QString& tabla, const QHash<QString, db::Value>& valores) {
    const auto columnas = db.columns(tabla);
    QStringList nombres, marcas;
    db::Params params;
    for (const auto& c : columnas) {
        db::Value v;
        bool dado = false;
        // Scans all given keys rather than looking one up, because the caller's spelling of a
        // column may differ in case from the table's.
        for (auto it = valores.begin(); it != valores.end(); ++it)
            if (it.key().compare(c.name, Qt::CaseInsensitive) == 0) {
                v = it.value();
                dado = true;
            }
        if (!dado) {
            switch (c.type) {
            case db::ColumnType::Text:
            case db::ColumnType::Memo:
                // A text is cut to the column's size (size 5 gives "Ñandú"); a size of 0 or less,
                // as with a memo, keeps the whole text.
                v = c.size > 0 ? kTextoPrueba.left(c.size) : kTextoPrueba;
                break;
            case db::ColumnType::Currency:
                // Raw units carry four decimals, so 12345678912 is the 1234567,8912 that the
                // header promises.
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
            // Integer columns and any other type fall here.
            default:
                v = 1;
                break;
            }
        }
        // Names are double-quoted so that column names that are SQL keywords or hold odd
        // characters still parse.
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
    // Suffix shared by the texts, e.g. idEst 3 gives "Sitio del establecimiento 3".
    const QString de = QStringLiteral(" del establecimiento %1").arg(idEst);
    // All form E rows go in one transaction, committed only after the memo pages are written.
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
        // Two constituents per residue, and only the first is marked with Peligrosidad 1, so a
        // report shows both values.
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
    // Written once per establishment, not once per residue.
    InsertaFila(fe, "Transporte", {{"IdEst", idEst}, {"Detalle", "Transporte" + de}});
    InsertaFila(fe, "Depositos", {{"IdEst", idEst}, {"Detalle", "Depósitos" + de}});
    // The embedded newline checks that a memo prints over more than one line.
    InsertaFila(fe, "Memoria",
                {{"IdEst", idEst}, {"Detalle", "Memoria técnica" + de + "\nsegundo renglón"}});
    t.commit();
}

} // namespace

// Opens FA to FE in turn and gives each its own transaction. Each database stays open until the
// function returns, because its unique_ptr lives until then. The FE form rows are written only
// after FE's Establecimiento row is committed, in a second transaction on the same connection.
void LlenaEstablecimiento(const QString& carpeta, const QString& clave, int idEst, int renglones) {
    using V = QHash<QString, db::Value>;
    const V est{{"IdEst", idEst}};
    // Opens carpeta/<base>.mdb with the given key.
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
        // Only IdEst is given, so every other column takes InsertaFila's typed default.
        InsertaFila(*fa, "AMedio", est);
        InsertaFila(*fa, "ADoReal", est);
        // Empresas is keyed by CUIT, not by establishment, so the row is deleted first; after
        // repeated calls that share the CUIT, one row still remains.
        fa->exec("DELETE FROM Empresas WHERE CUIT = ?", {"30-12345678/9"});
        InsertaFila(*fa, "Empresas", {{"CUIT", "30-12345678/9"}});
        t.commit();
    }
    auto fb = abre("FB");
    {
        db::Transaction t(*fb);
        // One defaulted row per listed table.
        for (const char* tabla :
             {"BGenerales", "BPersonal", "BRiesgoAmb", "BAparatosGral", "BLiquidos", "BPlanes",
              "BProgParos", "BNotas", "BPlanos", "BProfesional"})
            InsertaFila(*fb, tabla, est);
        InsertaFila(*fb, "NCA", {{"IdEst", idEst}, {"CodRubro", 15}, {"CodActividad", 1511}});
        // One general row for each of the Tipo values O and S.
        for (const char* tipo : {"O", "S"})
            InsertaFila(*fb, "BRNEspGral", {{"IdEst", idEst}, {"Tipo", tipo}});
        for (int r = 1; r <= renglones; ++r) {
            const V fila{{"IdEst", idEst}, {"Renglon", r}};
            InsertaFila(*fb, "BMatPrimas", fila);
            InsertaFila(*fb, "BProductos", fila);
            InsertaFila(*fb, "BAparatos", fila);
            for (const char* tipo : {"P", "S"})
                InsertaFila(*fb, "BProcesos", {{"IdEst", idEst}, {"Renglon", r}, {"Tipo", tipo}});
            // Two tipos times two values of Especial make four rows per renglón, and the special
            // ones get a distinct Composicion.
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
        // One row for each code from 1 to 19.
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
        // The parent rows are numbered r, and each child row points back to its parent with
        // Renglon 1 under the same Equipo, Conducto or Difusa number.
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
        // The row is replaced rather than added, so calling again for the same idEst leaves a
        // single establishment row.
        fe->exec("DELETE FROM Establecimiento WHERE IdEst = ?", {idEst});
        InsertaFila(*fe, "Establecimiento",
                    {{"IdEst", idEst},
                     {"IdIndustria", 1234567},
                     {"CUIT", "30-12345678/9"},
                     {"RazonSocial", "Curtiembre \"La Ñata\" S.A."},
                     {"Planta", "Planta Río Álamo"}});
        t.commit();
    }
    // Runs after FE's first transaction has committed, since it opens its own transaction on the
    // same database.
    LlenaFormularioE(*fe, idEst, renglones);
}

namespace {

// What the templates read of one table: the kinds of rows they select, whether a list reads it,
// and the formats its fields print with.
struct UsoTabla {
    // Name of the database file without ".mdb".
    QString base;
    // The table name as the last declaration spelt it, used in SQL.
    QString nombre;
    // Once any template reads the table as a list (not unico), it stays a list.
    bool lista = false;
    // The distinct condition lists the templates select with, and one set of rows is written for
    // each.
    std::vector<std::vector<report::Condicion>> selecciones;
    // Looks up by lower-case column, and gives an empty list when the templates set no format.
    QStringList formatos(const QString& columna) const {
        return formatosPorColumna.value(columna.toLower());
    }
    QHash<QString, QStringList> formatosPorColumna;
};

// The formats of the fields of each table: a field belongs to the innermost section that names
// one of the template's tables.
void LeeFormatos(const QString& ruta, std::map<QString, UsoTabla>& usos) {
    // An unreadable template adds no formats and raises no error.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return;
    // Matches tags of two or three braces with an optional #, ^ or / and an optional "|format";
    // for example "{{Masa|sino}}" gives an empty type, the name "masa" and the format "sino".
    static const QRegularExpression etiqueta(
        QStringLiteral("\\{\\{\\{?\\s*([#^/]?)\\s*([^}|]+?)\\s*(?:\\|([^}]*?))?\\s*\\}?\\}\\}"));
    QStringList secciones;
    for (const auto& m : etiqueta.globalMatch(QString::fromUtf8(f.readAll()))) {
        const QString tipo = m.captured(1);
        const QString nombre = m.captured(2).toLower();
        // Opening and inverted sections both push their name.
        if (tipo == u"#" || tipo == u"^") {
            secciones << nombre;
        } else if (tipo == u"/") {
            // A closing tag pops the innermost section whatever its name, and a stray close is
            // ignored.
            if (!secciones.isEmpty())
                secciones.removeLast();
        } else if (!m.captured(3).isEmpty()) {
            // Walks from the innermost section outwards and files the format under the first
            // section that names a known table; a field under no such section gets nothing.
            for (auto s = secciones.crbegin(); s != secciones.crend(); ++s)
                if (const auto u = usos.find(*s); u != usos.end()) {
                    // Formats accumulate, so a field printed twice can carry two.
                    u->second.formatosPorColumna[nombre] << m.captured(3);
                    break;
                }
        }
    }
}

// The texts the screens take from a fixed list: the longest item of each.
const QHash<QString, QString>& TextosDeLista() {
    // Keys are "table.column" in lower case, matching how the callers build them.
    static const QHash<QString, QString> t{
        {QStringLiteral("bmatprimas.unidad"), QStringLiteral("Unidades")},
        {QStringLiteral("bmatprimas.estfisico"), QStringLiteral("Semisólido")},
        {QStringLiteral("bproductos.unidad"), QStringLiteral("Unidades")},
        {QStringLiteral("brnesp.unidad"), QStringLiteral("Kg.")},
        {QStringLiteral("datos.descripcion"), QStringLiteral("NO ESPECIAL")},
        {QStringLiteral("datos.estado"), QStringLiteral("Semisólido")},
        {QStringLiteral("datos.tecnologia"), QStringLiteral("Incineración")},
        {QStringLiteral("datosre1.descripcion"), QStringLiteral("NO ESPECIAL")},
        {QStringLiteral("datosre1.estado"), QStringLiteral("Semisólido")},
        {QStringLiteral("datosre2.tecnologia"), QStringLiteral("Relleno de Seguridad")},
        {QStringLiteral("dcondequipo.tipo"), QStringLiteral("DISCONTINUO")}};
    return t;
}

// The value of an option list ("opciones:a;b;c") that prints its longest word.
int OpcionMasLarga(const QString& formato) {
    // mid(9) skips the nine characters of "opciones:"; for "opciones:No;Sí;Quizás" the loop
    // returns 2. On equal lengths the earlier item wins, and the index is returned, not the word.
    const QStringList opciones = formato.mid(9).split(u';');
    int mejor = 0;
    for (int i = 1; i < opciones.size(); ++i)
        if (opciones[i].size() > opciones[mejor].size())
            mejor = i;
    return mejor;
}

} // namespace

// Works in two passes. The first gathers every template's table uses, selections and formats into
// usos. The second opens the databases lazily and writes, table by table, the rows for each
// selection. The texts of those rows are returned once each, in the order they were first written.
QStringList LlenaConLoMasLargo(const QString& carpeta, const QString& clave, int idEst,
                               const QStringList& plantillas, bool extremos, bool parrafos,
                               bool declaracion, const std::function<QString(int largo)>& texto) {
    std::map<QString, UsoTabla> usos; // by lower-case table name
    for (const QString& ruta : plantillas) {
        const report::Plantilla p = report::Plantilla::Lee(ruta);
        std::vector<const report::DeclaracionTabla*> tablas{&p.principal};
        for (const auto& s : p.subinformes)
            tablas.push_back(&s);
        for (const auto* d : tablas) {
            // Keyed by lower-case name, so declarations of the same table from several templates
            // merge into one UsoTabla.
            UsoTabla& u = usos[d->nombre.toLower()];
            u.base = d->base;
            u.nombre = d->nombre;
            u.lista = u.lista || !d->unico;
            // Two selections count as the same only when they have the same conditions in the same
            // order.
            bool nueva = true;
            for (const auto& s : u.selecciones)
                if (s.size() == d->condiciones.size() &&
                    std::equal(s.begin(), s.end(), d->condiciones.begin(),
                               [](const report::Condicion& a, const report::Condicion& b) {
                                   return a.columna == b.columna && a.distinto == b.distinto &&
                                          a.valor == b.valor;
                               }))
                    nueva = false;
            if (nueva)
                u.selecciones.push_back(d->condiciones);
        }
        // Formats are read after this template's tables are entered, so that its sections can find
        // them in usos.
        LeeFormatos(ruta, usos);
    }

    std::map<QString, std::unique_ptr<db::Database>> bases;
    // Opens each database on first use and keeps it for the rest of the call, so writes and
    // lookups share one connection per file.
    auto base = [&](const QString& nombre) -> db::Database& {
        auto& b = bases[nombre];
        if (!b) {
            b = std::make_unique<db::Database>();
            b->open(carpeta + u'/' + nombre + QStringLiteral(".mdb"), clave);
        }
        return *b;
    };

    // The activity with the longest name, and its rubro; the last listed special substance.
    db::Database& fa = base(QStringLiteral("FA"));
    // Rubro and activity come from a row ordered by the length of its name, longest first.
    const qint64 rubro =
        fa.scalar("SELECT CodRubro FROM Actividad ORDER BY length(Actividad) DESC LIMIT 1")
            .toLong();
    const qint64 actividad =
        fa.scalar("SELECT CodActividad FROM Actividad ORDER BY length(Actividad) DESC LIMIT 1")
            .toLong();
    const qint64 sustancia =
        base(QStringLiteral("FE")).scalar("SELECT max(CodigoSE) FROM SustEsp").toLong();

    // The columns of the tables' keys: numbers the screens give rows, from 1 to 500, wherever
    // they stand (a residue's number in the operations book too).
    QSet<QString> claves;
    {
        // Takes the column list between the first parentheses of each index's SQL; "CREATE INDEX i
        // ON T (IdEst, Renglon)" adds "idest" and "renglon". The set is shared by all tables.
        static const QRegularExpression columnas(QStringLiteral("\\(([^)]*)\\)"));
        for (const char* b : {"FA", "FB", "FC", "FD", "FE", "FF"}) {
            db::Statement st(base(QLatin1String(b)),
                             "SELECT sql FROM sqlite_master WHERE type = 'index' AND sql NOT NULL");
            while (st.step())
                for (const QString& c :
                     columnas.match(st.value(0).toText()).captured(1).split(u','))
                    claves.insert(c.trimmed().toLower());
        }
    }

    // A text column: the long word, or with `parrafos` as many of them as it takes.
    const auto textoLargo = [&](int largo) {
        // Without parrafos the word is cut to size, so largo 5 gives "HIDRO". With parrafos, largo
        // 30 gives two words and a space (27 characters), because a third would need 41.
        if (!parrafos || largo <= kPalabraLarga.size())
            return kPalabraLarga.left(largo);
        QString t = kPalabraLarga;
        while (t.size() + 1 + kPalabraLarga.size() <= largo)
            t += u' ' + kPalabraLarga;
        return t;
    };
    // Shared by every memo of the call, so the first memo holds Área1 to Área250 and the next
    // starts at Área251.
    int numeroPalabra = 0;
    const auto parrafo = [&] {
        const auto palabras = [&](int cuantas) {
            QStringList p;
            for (int i = 0; i < cuantas; ++i)
                p << kPalabraMemo + QString::number(++numeroPalabra);
            return p.join(u' ');
        };
        // A plain memo is one line of kPalabrasMemo words; a declaration is kParrafosDeclaracion
        // lines of kPalabrasParrafo words.
        if (!declaracion)
            return palabras(kPalabrasMemo);
        QStringList parrafos;
        for (int i = 0; i < kParrafosDeclaracion; ++i)
            parrafos << palabras(kPalabrasParrafo);
        return parrafos.join(u'\n');
    };

    QStringList textos;
    // Counts the primary keys handed out per table across all of its selections, so the keys stay
    // distinct.
    QHash<QString, int> usados; // rows written with a key, by table
    for (const auto& [tabla, uso] : usos) {
        db::Database& db = base(uso.base);
        const auto columnas = db.columns(uso.nombre);
        // Case-insensitive test for a column of the current table.
        auto tiene = [&](const char* c) {
            return std::any_of(columnas.begin(), columnas.end(), [&](const db::Column& col) {
                return col.name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0;
            });
        };
        // Reference lists stay as shipped; the companies are found by the CUIT written below.
        if (!tiene("IdEst") && !tiene("CUIT"))
            continue;
        // Committed only after all selections of the table are written.
        db::Transaction transaccion(db); // the rows of a table written at once
        for (const auto& seleccion : uso.selecciones) {
            QHash<QString, db::Value> fila;
            for (const auto& c : columnas) {
                const QString n = c.name.toLower();
                db::Value v;
                switch (c.type) {
                case db::ColumnType::Text:
                case db::ColumnType::Memo:
                    // A fixed-list value takes precedence over texto and the long word. texto gets
                    // max(0, size), so a memo with size 0 or less receives 0.
                    v = TextosDeLista().value(uso.nombre.toLower() + u'.' + n,
                                              texto        ? texto(std::max(0, c.size))
                                              : c.size > 0 ? textoLargo(c.size)
                                                           : kPalabraLarga);
                    break;
                case db::ColumnType::DateTime:
                    v = db::Value::fecha(QDate(2001, 12, 28));
                    break;
                case db::ColumnType::Boolean:
                    v = true;
                    break;
                case db::ColumnType::Currency:
                    // The largest amount the number box takes, or nine whole digits and two
                    // decimals.
                    v = db::Currency::fromRaw(extremos ? 922337203685477LL * 10000
                                                       : 9999999999900LL);
                    break;
                case db::ColumnType::Single:
                case db::ColumnType::Double:
                    v = extremos ? 922337203685477.0 : 999999999.0;
                    break;
                case db::ColumnType::Byte:
                    v = 255;
                    break;
                case db::ColumnType::Short:
                    v = 32767;
                    break;
                default:
                    v = extremos ? std::numeric_limits<qint32>::max() : 999999999;
                    break;
                }
                // Applies only to integer values, so a text key column keeps its text, and a
                // primary key keeps its high value to be counted down below.
                if (claves.contains(n) && !c.primaryKey && v.kind() == db::Value::Kind::Integer)
                    v = 500;
                // A format overrides the typed value: an option list stores the index of its
                // longest word, a yes/no stores 1, and the last matching format wins.
                for (const QString& f : uso.formatos(n)) {
                    if (f.startsWith(u"opciones:"))
                        v = OpcionMasLarga(f);
                    else if (f == u"sino")
                        v = 1;
                }
                // These columns override both the typed value and any format.
                if (n == u"idest")
                    v = idEst;
                else if (n == u"periodo")
                    v = 2001;
                else if (n == u"codrubro")
                    v = rubro;
                else if (n == u"codactividad")
                    v = actividad;
                else if (n == u"codconstituyente")
                    v = sustancia;
                fila.insert(c.name, v);
            }
            // An equality condition forces its value. A "distinto" condition changes the column
            // only when it already equals the excluded value, and then sets it to an empty text or
            // 0.
            for (const auto& condicion : seleccion) {
                const db::Value dado = condicion.valor.typeId() == QMetaType::QString
                                           ? db::Value(condicion.valor.toString())
                                           : db::Value(condicion.valor.toLongLong());
                for (auto it = fila.begin(); it != fila.end(); ++it)
                    if (it.key().compare(condicion.columna, Qt::CaseInsensitive) == 0) {
                        if (!condicion.distinto)
                            it.value() = dado;
                        else if (it.value() == dado)
                            it.value() = dado.kind() == db::Value::Kind::Text ? db::Value(QString())
                                                                              : db::Value(0);
                    }
            }
            // Kept so that every row's primary key is derived from the same starting value.
            const QHash<QString, db::Value> primera = fila;
            // Gives 1 row for a table read once, kRenglonesDeclaracion with declaracion, and 2
            // otherwise.
            for (int r = 0; r < (!uso.lista ? 1 : declaracion ? kRenglonesDeclaracion : 2); ++r) {
                // A key (the record number of the operations book) is told apart row by row.
                for (const auto& c : columnas) {
                    if (c.primaryKey)
                        fila[c.name] = primera[c.name].toLong() - (usados[uso.nombre]++);
                    // A memo of a fixed list or of the selection keeps its value.
                    if (parrafos && c.type == db::ColumnType::Memo &&
                        !TextosDeLista().contains(uso.nombre.toLower() + u'.' + c.name.toLower()) &&
                        std::none_of(seleccion.begin(), seleccion.end(), [&](const auto& s) {
                            return s.columna.compare(c.name, Qt::CaseInsensitive) == 0;
                        }))
                        fila[c.name] = parrafo();
                }
                InsertaFila(db, uso.nombre, fila);
                // Collects each distinct text once, in order of first appearance.
                for (const auto& v : fila)
                    if (v.kind() == db::Value::Kind::Text && !textos.contains(v.toText()))
                        textos << v.toText();
            }
        }
        transaccion.commit();
    }
    return textos;
}

// Builds the list from the template's base name, e.g. "A1" or one starting with "Ren".
QStringList TextosNoImpresos(const QString& plantilla) {
    // The establishment's own row gives every page its heading; A1 prints it whole.
    QStringList no;
    // Every template except A1 reads the establishment row only for its heading.
    if (plantilla != u"A1")
        no << QStringLiteral("AEstablecimiento");
    // The renewal's book names each residue by its number, category and a few of its values,
    // and reads the period's row for the period only; the period's summary prints that row.
    if (plantilla.startsWith(u"Ren"))
        no << QStringLiteral("Datos") << QStringLiteral("DatosRE1");
    // Only the RenChe1 and RenChe2 templates leave out Calculo.
    if (plantilla.startsWith(u"RenChe1") || plantilla.startsWith(u"RenChe2"))
        no << QStringLiteral("Calculo");
    // Which of the two checklist pages wrote the row.
    no << QStringLiteral("CEstablecimiento.Tipo");
    return no;
}

// Follows the template's tables in declaration order, so a subreport can link to the first row
// already read from an earlier table. Texts are returned in reading order, with repeats.
QStringList TextosGuardados(const QString& carpeta, const QString& clave,
                            const QString& rutaPlantilla, int idEst, int periodo) {
    const report::Plantilla p = report::Plantilla::Lee(rutaPlantilla);
    std::vector<const report::DeclaracionTabla*> tablas{&p.principal};
    for (const auto& s : p.subinformes)
        tablas.push_back(&s);
    // completeBaseName turns ".../A1.html" into "A1", the form TextosNoImpresos expects.
    const QStringList noImpresos = TextosNoImpresos(QFileInfo(rutaPlantilla).completeBaseName());
    // The fields each table's section names (lower case), a field outside every section the
    // main table's.
    QHash<QString, QSet<QString>> nombrados;
    // Captures only the tag's prefix and its first word, so a "|format" suffix does not change the
    // field name.
    static const QRegularExpression campo(QStringLiteral("\\{\\{\\s*([#^/]?)\\s*(\\w+)"));
    for (const QString* parte : {&p.cabecera, &p.cuerpo, &p.pie}) {
        // The main table stays at the bottom of the stack, and a close pops only when it names the
        // innermost section, so a field outside every section is filed under the main table.
        QStringList secciones{p.principal.nombre.toLower()};
        for (const auto& m : campo.globalMatch(*parte)) {
            const QString n = m.captured(2).toLower();
            if (m.captured(1) == u"/" && secciones.size() > 1 && secciones.last() == n)
                secciones.removeLast();
            else if (!m.captured(1).isEmpty() && m.captured(1) != u"/")
                secciones << n;
            else if (m.captured(1).isEmpty())
                nombrados[secciones.last()].insert(n);
        }
    }
    // A column is left out when a condition selects on it or when it is listed as "Tabla.Columna".
    // A table listed whole keeps only the fields its sections name.
    const auto impresa = [&](const report::DeclaracionTabla& d, const QString& columna) {
        if (std::any_of(d.condiciones.begin(), d.condiciones.end(), [&](const auto& c) {
                return c.columna.compare(columna, Qt::CaseInsensitive) == 0;
            }))
            return false;
        if (noImpresos.contains(d.nombre + u'.' + columna, Qt::CaseInsensitive))
            return false;
        return !noImpresos.contains(d.nombre, Qt::CaseInsensitive) ||
               nombrados.value(d.nombre.toLower()).contains(columna.toLower());
    };
    std::map<QString, std::unique_ptr<db::Database>> bases;
    std::map<QString, QHash<QString, db::Value>> primeras; // first row read, by lower-case table
    QStringList textos;
    for (const auto* d : tablas) {
        auto& base = bases[d->base];
        if (!base) {
            base = std::make_unique<db::Database>();
            base->open(carpeta + u'/' + d->base + QStringLiteral(".mdb"), clave);
        }
        const auto columnas = base->columns(d->nombre);
        // Maps a declared column to the table's own spelling, or to an empty string when the table
        // has no such column.
        const auto nombre = [&](const QString& c) {
            for (const auto& col : columnas)
                if (col.name.compare(c, Qt::CaseInsensitive) == 0)
                    return col.name;
            return QString();
        };
        QStringList donde, dadas;
        db::Params params;
        bool vacia = false;
        for (const auto& c : d->condiciones) {
            // IS NOT is used instead of <> so that a row whose column is NULL still counts as
            // different from the value.
            donde << QStringLiteral("\"%1\" %2 ?")
                         .arg(nombre(c.columna),
                              c.distinto ? QStringLiteral("IS NOT") : QStringLiteral("="));
            params << (c.valor.typeId() == QMetaType::QString ? db::Value(c.valor.toString())
                                                              : db::Value(c.valor.toLongLong()));
            dadas << c.columna.toLower();
        }
        // A link takes its value from the first row read of the origin table. If that table was
        // not read or the value is NULL, the table is skipped.
        for (const auto& e : d->enlaces) {
            const auto origen = primeras.find(e.tablaOrigen.toLower());
            db::Value v;
            if (origen != primeras.end())
                for (auto it = origen->second.cbegin(); it != origen->second.cend(); ++it)
                    if (it.key().compare(e.columnaOrigen, Qt::CaseInsensitive) == 0)
                        v = it.value();
            vacia = vacia || v.isNull();
            donde << QStringLiteral("\"%1\" = ?").arg(nombre(e.columna));
            params << v;
            dadas << e.columna.toLower();
        }
        // IdEst and Periodo are added only when nonzero, present in the table and not already
        // constrained; with the default periodo of 0 there is no period filter.
        for (const auto& [columna, valor] : {std::pair{QStringLiteral("IdEst"), idEst},
                                             std::pair{QStringLiteral("Periodo"), periodo}})
            if (valor != 0 && !nombre(columna).isEmpty() && !dadas.contains(columna.toLower())) {
                donde << QStringLiteral("\"%1\" = ?").arg(nombre(columna));
                params << db::Value(valor);
            }
        if (vacia)
            continue;
        QString sql = QStringLiteral("SELECT * FROM \"%1\"").arg(d->nombre);
        if (!donde.isEmpty())
            sql += QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND "));
        db::Statement st(*base, sql);
        st.bind(params);
        bool primera = true;
        // Reads columns by index, which relies on SELECT * returning them in db.columns order.
        while (st.step()) {
            QHash<QString, db::Value> fila;
            for (int i = 0; i < st.columnCount(); ++i) {
                const db::Value v = st.value(i, columnas[i].type);
                fila.insert(columnas[i].name, v);
                if ((columnas[i].type == db::ColumnType::Text ||
                     columnas[i].type == db::ColumnType::Memo) &&
                    !v.isNull() && impresa(*d, columnas[i].name))
                    textos << v.toText();
            }
            // Only the first row is kept for the links of later tables.
            if (primera)
                primeras[d->nombre.toLower()] = fila;
            primera = false;
            // A table printed once yields its first matching row only.
            if (d->unico)
                break;
        }
    }
    return textos;
}

} // namespace quorvel::test
