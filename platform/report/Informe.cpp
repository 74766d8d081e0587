/*
 * Reads a report's rows and prints them. Abre reads the template and wraps each table declaration
 * in a TablaInforme: the main table, then one per subreport. setFormula parses and checks the
 * selection and drops any data already generated. genera reads the tables in order and builds each
 * query from its conditions, its links to earlier tables and the filters, then renders the body
 * with Mustache; the result is cached until a new formula is set. imprime lays out the body,
 * heading and foot on the printer's pages through Compagina. escribePdf prints into a temporary
 * file and moves it into place.
 */
#include "platform/report/Informe.h"

#include "platform/db/Database.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/Paginado.h"
#include "platform/report/TextoCampo.h"

#include <kainjow/mustache.hpp>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextDocument>

#include <cstdio>
#include <map>
#include <optional>

namespace quorvel::report {

namespace mu = kainjow::mustache;

namespace {

// The rows of one table as read for the report.
struct Filas {
    QList<db::Column> columnas;
    std::vector<std::vector<db::Value>> filas;

    // Names are compared without case. The first match wins, and nullopt means the table lacks
    // that column.
    std::optional<int> indice(const QString& columna) const {
        for (int i = 0; i < columnas.size(); ++i)
            if (columnas[i].name.compare(columna, Qt::CaseInsensitive) == 0)
                return i;
        return std::nullopt;
    }
};

// Wraps the name in double quotes and doubles any quote inside it: a"b becomes "a""b". Names go
// into the SQL text this way, while values are bound as parameters.
QString Cita(const QString& identificador) {
    QString s = identificador;
    s.replace(u'"', QStringLiteral("\"\""));
    return u'"' + s + u'"';
}

// With a null row every key gets an empty string, so a single-row table with no rows still renders
// its fields blank. Keys are each column's name, then the clave of each formatted field whose
// column this table has.
mu::data Objeto(const Filas& t, const std::vector<db::Value>* fila,
                const std::vector<CampoFormateado>& campos) {
    mu::data o{mu::data::type::object};
    for (int i = 0; i < t.columnas.size(); ++i) {
        const auto& c = t.columnas[i];
        const QString texto = fila ? TextoCampo((*fila)[std::size_t(i)], c.type) : QString();
        o.set(c.name.toStdString(), texto.toStdString());
    }
    for (const auto& campo : campos) {
        const auto i = t.indice(campo.columna);
        if (!i)
            continue;
        const auto& c = t.columnas[*i];
        const QString texto =
            fila ? TextoCampo((*fila)[std::size_t(*i)], c.type, campo.formato) : QString();
        o.set(campo.clave.toStdString(), texto.toStdString());
    }
    return o;
}

QString Renderiza(const QString& parte, const mu::data& datos, const QString& nombre) {
    mu::mustache m(parte.toStdString());
    if (!m.is_valid())
        throw ErrorInforme(QStringLiteral("EL REPORTE %1 TIENE UN ERROR: %2")
                               .arg(nombre, QString::fromStdString(m.error_message())));
    return QString::fromStdString(m.render(datos));
}

} // namespace

struct Informe::Datos {
    mu::data raiz{mu::data::type::object};
    QString cuerpo;
};

void TablaInforme::logOn(const QString& usuario, const QString& clave) {
    Q_UNUSED(usuario);
    // Exactly one leading line feed is stripped: "\nabc" becomes "abc" and "abc" stays as it is.
    // The table counts as connected whatever the password is.
    clave_ = clave.startsWith(u'\n') ? clave.mid(1) : clave;
    conectada_ = true;
}

Informe::~Informe() = default;

std::unique_ptr<Informe> Informe::Abre(const QString& rutaPlantilla) {
    std::unique_ptr<Informe> inf(new Informe);
    const QFileInfo info(rutaPlantilla);
    inf->nombre_ = info.completeBaseName();
    inf->carpeta_ = info.absolutePath();
    inf->plantilla_ = Plantilla::Lee(rutaPlantilla);
    inf->tablas_.push_back(std::make_unique<TablaInforme>(inf->plantilla_.principal));
    for (const auto& d : inf->plantilla_.subinformes) {
        std::vector<std::unique_ptr<TablaInforme>> t;
        t.push_back(std::make_unique<TablaInforme>(d));
        inf->subinformes_.push_back(std::make_unique<Subinforme>(d.nombre, std::move(t)));
    }
    return inf;
}

void Informe::setFormula(const QString& formula) {
    // Parsing and checking come before any member changes. A formula that throws leaves the
    // previous selection and the cached data untouched.
    auto filtros = ParseaFormula(formula);
    for (const auto& f : filtros) {
        bool conocida = false;
        auto revisa = [&](TablaInforme& t) {
            // Only table names are checked here, against the main tables and every subreport
            // table, without case.
            if (t.nombre().compare(f.tabla, Qt::CaseInsensitive) == 0)
                conocida = true;
        };
        for (auto& t : tablas_)
            revisa(*t);
        for (auto& s : subinformes_)
            for (int i = 1; i <= s->cantidadTablas(); ++i)
                revisa(s->tabla(i));
        if (!conocida)
            throw ErrorInforme(QStringLiteral("LA FÓRMULA DE SELECCIÓN NOMBRA LA TABLA %1, QUE "
                                              "EL REPORTE %2 NO TIENE")
                                   .arg(f.tabla, nombre_));
    }
    formula_ = formula;
    filtros_ = std::move(filtros);
    // Clears the cache so that the next genera reads the rows again under the new filters.
    datos_.reset();
}

void Informe::genera() {
    if (datos_)
        return;
    auto datos = std::make_unique<Datos>();

    // Tables are read with the main ones first, then each subreport's in template order. A link
    // may only name a table read earlier in this order.
    std::vector<TablaInforme*> todas;
    for (auto& t : tablas_)
        todas.push_back(t.get());
    for (auto& s : subinformes_)
        for (int i = 1; i <= s->cantidadTablas(); ++i)
            todas.push_back(&s->tabla(i));

    // A later table with the same name, compared in lower case, replaces the earlier one's rows
    // for linking.
    std::map<QString, Filas> leidas; // by lower-case table name

    for (TablaInforme* t : todas) {
        const DeclaracionTabla& d = t->declaracion();
        if (!t->conectada())
            throw ErrorInforme(
                QStringLiteral("LA TABLA %1 DEL REPORTE %2 NO RECIBIÓ SU CLAVE DE ACCESO")
                    .arg(d.nombre, nombre_));
        const QString ruta = carpeta_ + u'/' + d.base + QStringLiteral(".mdb");
        db::Database* db = fuente_ ? fuente_(d.base) : nullptr;
        if (!db || !db->isOpen()) {
            // The key joins the base and the password with a line feed. Tables of one base with
            // the same password share a single connection, which propias_ keeps open across later
            // genera calls.
            auto& propia = propias_[d.base + u'\n' + t->clave()];
            if (!propia) {
                auto nueva = std::make_unique<db::Database>();
                try {
                    nueva->open(ruta, t->clave());
                } catch (const db::DbError& e) {
                    throw ErrorInforme(QStringLiteral("EL REPORTE %1 NO PUEDE LEER LA TABLA %2: %3")
                                           .arg(nombre_, d.nombre, e.message()));
                }
                propia = std::move(nueva);
            }
            db = propia.get();
        }

        Filas filas;
        filas.columnas = db->columns(d.nombre);
        // An empty column list is taken to mean the table is not in the file.
        if (filas.columnas.isEmpty())
            throw ErrorInforme(QStringLiteral("EL REPORTE %1 USA LA TABLA %2, QUE NO ESTÁ EN %3")
                                   .arg(nombre_, d.nombre, QFileInfo(ruta).fileName()));
        // Returns the column's name as the database spells it, so the SQL uses that spelling; it
        // throws when the column is absent.
        auto columna = [&](const QString& nombre) {
            const auto i = filas.indice(nombre);
            if (!i)
                throw ErrorInforme(
                    QStringLiteral("EL REPORTE %1 USA LA COLUMNA %2.%3, QUE NO EXISTE")
                        .arg(nombre_, d.nombre, nombre));
            return filas.columnas[*i].name;
        };

        QStringList donde;
        db::Params params;
        QStringList condicionadas;
        bool vacia = false;
        for (const auto& c : d.condiciones) {
            const QString col = columna(c.columna);
            donde << Cita(col) +
                         (c.distinto ? QStringLiteral(" IS NOT ?") : QStringLiteral(" = ?"));
            // A string condition value is bound as text, and any other value as a long long.
            params << (c.valor.typeId() == QMetaType::QString ? db::Value(c.valor.toString())
                                                              : db::Value(c.valor.toLongLong()));
            // Remembers the constrained columns in lower case so that a filter on another table
            // adds no second condition on them.
            condicionadas << col.toLower();
        }
        for (const auto& e : d.enlaces) {
            const QString col = columna(e.columna);
            const auto it = leidas.find(e.tablaOrigen.toLower());
            if (it == leidas.end())
                throw ErrorInforme(QStringLiteral("EL REPORTE %1 ENLAZA %2 CON %3, QUE NO SE LEYÓ "
                                                  "ANTES")
                                       .arg(nombre_, d.nombre, e.tablaOrigen));
            const auto io = it->second.indice(e.columnaOrigen);
            if (!io)
                throw ErrorInforme(
                    QStringLiteral("EL REPORTE %1 USA LA COLUMNA %2.%3, QUE NO EXISTE")
                        .arg(nombre_, e.tablaOrigen, e.columnaOrigen));
            // A link uses only the origin's first row. If the origin has no rows or that value is
            // null, the query is skipped and this table stays empty, though its columns are known.
            if (it->second.filas.empty() || it->second.filas.front()[std::size_t(*io)].isNull()) {
                vacia = true;
            } else {
                donde << Cita(col) + QStringLiteral(" = ?");
                params << it->second.filas.front()[std::size_t(*io)];
            }
            condicionadas << col.toLower();
        }
        // The selection: a comparison on this table applies as written; one on another table
        // links this table through its column of the same name (IdEst, Periodo).
        for (const auto& f : filtros_) {
            // A filter on this table always applies, and throws if the column is missing. A filter
            // on another table applies only through an unconstrained column of the same name. For
            // example, {AEstablecimiento.IdEst}=7 adds "IdEst" = ? bound to 7 on any table with an
            // unlinked IdEst.
            const bool propia = f.tabla.compare(d.nombre, Qt::CaseInsensitive) == 0;
            if (!propia &&
                (!filas.indice(f.columna) || condicionadas.contains(f.columna.toLower())))
                continue;
            donde << Cita(columna(f.columna)) + QStringLiteral(" = ?");
            params << db::Value(static_cast<long long>(f.valor));
        }
        if (!vacia) {
            // Builds, for example, SELECT * FROM "T" WHERE "IdEst" = ? AND "Periodo" = ? ORDER BY
            // "Nombre" COLLATE ES.
            QString sql = QStringLiteral("SELECT * FROM ") + Cita(d.nombre);
            if (!donde.isEmpty())
                sql += QStringLiteral(" WHERE ") + donde.join(QStringLiteral(" AND "));
            if (!d.orden.isEmpty()) {
                QStringList orden;
                for (const auto& o : d.orden) {
                    const auto i = filas.indice(o);
                    // columna() throws before *i is read, so i is never dereferenced empty.
                    const QString col = columna(o);
                    const auto tipo = filas.columnas[*i].type;
                    // Only text and memo columns take the ES collation; other types sort by their
                    // plain value.
                    const bool texto = tipo == db::ColumnType::Text || tipo == db::ColumnType::Memo;
                    orden << Cita(col) + (texto ? QStringLiteral(" COLLATE ES") : QString());
                }
                sql += QStringLiteral(" ORDER BY ") + orden.join(QStringLiteral(", "));
            }
            try {
                db::Statement st(*db, sql);
                st.bind(params);
                while (st.step()) {
                    std::vector<db::Value> fila;
                    fila.reserve(std::size_t(filas.columnas.size()));
                    // Each value is read by position, with the type of the column at the same
                    // index in columns().
                    for (int i = 0; i < filas.columnas.size(); ++i)
                        fila.push_back(st.value(i, filas.columnas[i].type));
                    filas.filas.push_back(std::move(fila));
                }
            } catch (const db::DbError& e) {
                throw ErrorInforme(QStringLiteral("EL REPORTE %1 NO PUEDE LEER LA TABLA %2: %3")
                                       .arg(nombre_, d.nombre, e.message()));
            }
        }

        // A single table renders as one object from its first row, with blank fields when there
        // are none. Any other table renders as a list with one object per row.
        if (d.unico) {
            datos->raiz.set(d.nombre.toStdString(),
                            Objeto(filas, filas.filas.empty() ? nullptr : &filas.filas.front(),
                                   plantilla_.campos));
        } else {
            mu::data lista{mu::data::type::list};
            for (const auto& fila : filas.filas)
                lista.push_back(Objeto(filas, &fila, plantilla_.campos));
            datos->raiz.set(d.nombre.toStdString(), lista);
        }
        // Stored only after its query, so that later tables can link to this table's first row.
        leidas[d.nombre.toLower()] = std::move(filas);
    }

    datos->cuerpo = Renderiza(plantilla_.cuerpo, datos->raiz, nombre_);
    // The cache is set only after every table and the body succeed. After a throw there is no
    // cache, and the next call tries again.
    datos_ = std::move(datos);
}

QString Informe::htmlCuerpo() {
    genera();
    return datos_->cuerpo;
}

int Informe::imprime(QPrinter& impresora) {
    genera();
    QPainter p;
    if (!p.begin(&impresora))
        throw ErrorInforme(QStringLiteral("NO SE PUEDE IMPRIMIR EL REPORTE %1").arg(nombre_));

    // The printable area is in device pixels at the printer's resolution; the body, heading and
    // foot share this width.
    const QRectF area = impresora.pageLayout().paintRectPixels(impresora.resolution());
    const qreal ancho = area.width();
    const qreal alto = area.height();
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSizeF(8);

    // The text, with its word joiners, goes in before the document has a layout, and the page's
    // width once it has one for the printer: the document is laid out once, whole.
    auto documento = [&](const QString& html) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setUndoRedoEnabled(false);
        doc->setDefaultFont(letra);
        doc->setDocumentMargin(0);
        PreparaPalabrasEnteras(*doc);
        doc->setHtml(html);
        TabulacionesComoBlancos(*doc);
        UnePalabras(*doc);
        doc->documentLayout()->setPaintDevice(&impresora);
        doc->setTextWidth(ancho);
        EncogeTablasAnchas(*doc);
        PartePalabrasLargas(*doc);
        return doc;
    };
    // The page number and count lie over the report's data, which is not copied per page. A
    // heading or foot whose text is the same as on the page before is not laid out again.
    struct Parte {
        std::optional<mu::mustache> plantilla;
        std::string html;
        std::unique_ptr<QTextDocument> doc;
    };
    Parte cabecera;
    Parte pie;
    auto parte = [&](Parte& c, const QString& plantilla, const QString& pagina,
                     const QString& paginas) -> QTextDocument& {
        // Each part's template is parsed once, on first use, and reused for every page.
        if (!c.plantilla) {
            c.plantilla.emplace(plantilla.toStdString());
            if (!c.plantilla->is_valid())
                throw ErrorInforme(
                    QStringLiteral("EL REPORTE %1 TIENE UN ERROR: %2")
                        .arg(nombre_, QString::fromStdString(c.plantilla->error_message())));
        }
        mu::data numeros{mu::data::type::object};
        numeros.set("pagina", pagina.toStdString());
        numeros.set("paginas", paginas.toStdString());
        // The page numbers are pushed over the report's root data, so {{pagina}} and {{paginas}}
        // resolve alongside the table fields.
        mu::context<std::string> contexto(&datos_->raiz);
        contexto.push(&numeros);
        std::string html = c.plantilla->render(contexto);
        // The part is laid out again only when the rendered HTML differs from the previous page's,
        // for example when it shows the page number.
        if (!c.doc || html != c.html) {
            c.doc = documento(QString::fromStdString(html));
            c.html = std::move(html);
        }
        return *c.doc;
    };

    // Heading and foot take the same room on every page; they are measured with wide numbers.
    const qreal altoCabecera =
        plantilla_.cabecera.trimmed().isEmpty()
            ? 0
            : parte(cabecera, plantilla_.cabecera, QStringLiteral("0000"), QStringLiteral("0000"))
                  .size()
                  .height();
    const qreal altoPie =
        plantilla_.pie.trimmed().isEmpty()
            ? 0
            : parte(pie, plantilla_.pie, QStringLiteral("0000"), QStringLiteral("0000"))
                  .size()
                  .height();
    // Resolution is in dots per inch, so this gap is 0.12 of an inch in device units.
    const qreal separacion = impresora.resolution() * 0.12;
    const qreal yCuerpo = altoCabecera > 0 ? altoCabecera + separacion : 0;
    // With alto 3000, a heading of 500, a foot of 300 and a gap of 100, yCuerpo is 600 and
    // altoCuerpo is 3000-600-400 = 2000. That is at least 750, a quarter of 3000, so printing goes
    // on; below a quarter it throws.
    const qreal altoCuerpo = alto - yCuerpo - (altoPie > 0 ? altoPie + separacion : 0);
    if (altoCuerpo < alto / 4)
        throw ErrorInforme(
            QStringLiteral("LA CABECERA Y EL PIE DEL REPORTE %1 NO DEJAN LUGAR").arg(nombre_));

    auto cuerpo = documento(datos_->cuerpo);
    std::vector<Regla> reglas;
    std::vector<BloqueUbicado> bloques;
    // Each page is a strip [desde, hasta) of the body in document coordinates; rules and block
    // places come back alongside.
    const std::vector<Pagina> paginas = Compagina(*cuerpo, altoCuerpo, &reglas, &bloques);
    const QString total = QString::number(paginas.size());

    for (std::size_t i = 0; i < paginas.size(); ++i) {
        const auto& pag = paginas[i];
        // A new page goes between pages only; the painter already stands on the first one.
        if (i > 0)
            impresora.newPage();
        const QString numero = QString::number(i + 1);
        if (altoCabecera > 0)
            parte(cabecera, plantilla_.cabecera, numero, total).drawContents(&p);
        qreal y = yCuerpo;
        if (pag.altoEncabezado() > 0) {
            // The heading rows of the list that goes on from the page before.
            p.save();
            // Shifts the painter so that the heading's document top lands at y, then paints only
            // that strip.
            p.translate(0, y - pag.encabezadoDesde);
            PintaFranja(p, *cuerpo, bloques, pag.encabezadoDesde, pag.encabezadoHasta);
            PintaReglas(p, reglas, pag.encabezadoDesde, pag.encabezadoHasta);
            p.restore();
            y += pag.altoEncabezado();
        }
        p.save();
        // Shifts so that the page's strip starts at y, below the heading and any repeated list
        // heading.
        p.translate(0, y - pag.desde);
        PintaFranja(p, *cuerpo, bloques, pag.desde, pag.hasta);
        PintaReglas(p, reglas, pag.desde, pag.hasta);
        p.restore();
        if (altoPie > 0) {
            p.save();
            // The foot is anchored to the bottom of the printable area.
            p.translate(0, alto - altoPie);
            parte(pie, plantilla_.pie, numero, total).drawContents(&p);
            p.restore();
        }
    }
    p.end();
    // At least one page, since Compagina yields a page even for an empty body.
    return int(paginas.size());
}

int Informe::escribePdf(const QString& ruta) {
    // Written beside its place and moved there once whole: a report that fails half-way leaves
    // neither a part of itself under the file's name nor a file it was to replace destroyed.
    const QFileInfo destino(ruta);
    const QString noSePuede =
        QStringLiteral("NO SE PUEDE ESCRIBIR EL ARCHIVO %1").arg(QDir::toNativeSeparators(ruta));
    // The temporary file sits in the target folder, so the rename stays within one filesystem.
    QTemporaryFile temporal(destino.absolutePath() + QStringLiteral("/.XXXXXX.pdf"));
    if (!temporal.open())
        throw ErrorInforme(noSePuede);
    // Closed so that QPrinter can write the file by name; QTemporaryFile still deletes it on
    // destruction.
    temporal.close();
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(temporal.fileName());
    impresora.setPageSize(QPageSize(QPageSize::A4));
    impresora.setPageOrientation(plantilla_.apaisada ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    impresora.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    impresora.setDocName(nombre_);
    impresora.setCreator(QStringLiteral("Quorvel"));
    // If printing throws, the temporary file's destructor removes the partial PDF and any existing
    // file at ruta is untouched.
    const int paginas = imprime(impresora);
    // A temporary file is readable by its owner only; the report as any file the user saves.
    temporal.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (std::rename(QFile::encodeName(temporal.fileName()).constData(),
                    QFile::encodeName(ruta).constData()) != 0)
        throw ErrorInforme(noSePuede);
    // After the rename the temporary name no longer exists, so removal on destruction is turned
    // off.
    temporal.setAutoRemove(false);
    return paginas;
}

} // namespace quorvel::report
