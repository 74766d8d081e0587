/*
 * Reads a report template: lines before the first section marker are "key: value" header lines,
 * and every line after one goes, as written, into the HTML part that marker opened. The values
 * that declare the main table and the subreports are split into tokens by Palabras and read clause
 * by clause by Declaracion. Any malformed line throws ErrorInforme naming the file and the line,
 * through the falla lambda that Interpreta passes down. Once every line is read, ReescribeCampos
 * turns the formatted field tags of the three parts into keys, sharing one list of campos. Lee
 * only loads the file as UTF-8 and hands its text to Interpreta.
 */
#include "platform/report/Plantilla.h"

#include "platform/report/ErrorInforme.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace quorvel::report {

namespace {

// A letter of any script or an underscore, then letters, digits or underscores: "Año_2" passes,
// while "2Año", "Ventas.Cliente" and the empty string do not.
bool EsIdentificador(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return re.match(s).hasMatch();
}

// Splits a header line into words, quoted texts ('' inside stands for one quote) and the
// operators "=", "<>" and ",".
QStringList Palabras(const QString& linea, bool& ok) {
    // A quoted text is returned with its opening quote and without the closing one, so Declaracion
    // can tell a quoted literal from a bare word; 'O''Brien' comes back as the quote mark followed
    // by O'Brien.
    QStringList r;
    ok = true;
    qsizetype i = 0;
    while (i < linea.size()) {
        const QChar c = linea[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'=' || c == u',') {
            r << QString(c);
            ++i;
        } else if (c == u'<' && linea.mid(i, 2) == u"<>") {
            r << QStringLiteral("<>");
            i += 2;
        } else if (c == u'\'') {
            QString t = QStringLiteral("'");
            ++i;
            bool cerrado = false;
            while (i < linea.size()) {
                if (linea[i] == u'\'') {
                    if (linea.mid(i, 2) == u"''") {
                        t += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    cerrado = true;
                    break;
                }
                t += linea[i++];
            }
            // An unclosed quote still returns what it read, but the line is marked bad.
            if (!cerrado)
                ok = false;
            r << t;
        } else {
            const qsizetype inicio = i;
            // A word runs up to a blank or the start of an operator or quote; "." is no separator,
            // so Ventas.Cliente stays one word.
            while (i < linea.size() && !linea[i].isSpace() && linea[i] != u'=' &&
                   linea[i] != u',' && linea[i] != u'<' && linea[i] != u'\'')
                ++i;
            // Reached only by a "<" not followed by ">", which no branch takes: the tokens read so
            // far are returned with ok false.
            if (i == inicio) {
                ok = false;
                return r;
            }
            r << linea.mid(inicio, i - inicio);
        }
    }
    return r;
}

const QStringList kBases = {"FA", "FB", "FC", "FD", "FE", "FF"};

// Reads "BASE Nombre" and then clauses in any order and number, e.g. FA Clientes unico enlace Cod
// = Ventas.Cliente donde Estado <> 'BAJA' orden Nombre, Fecha. Each falla() call ends the reading
// by throwing, as the lambda from Interpreta does, so the lines after it run only on valid tokens.
DeclaracionTabla Declaracion(const QString& valor, const std::function<void()>& falla) {
    bool ok = true;
    const QStringList p = Palabras(valor, ok);
    if (!ok || p.size() < 2 || !kBases.contains(p[0]) || !EsIdentificador(p[1]))
        falla();
    DeclaracionTabla d;
    d.base = p[0];
    d.nombre = p[1];
    qsizetype i = 2;
    // Takes the next token, failing when a clause ends early, as "donde Estado =" at the end of
    // the line does.
    auto siguiente = [&]() -> QString {
        if (i >= p.size())
            falla();
        return p[i++];
    };
    while (i < p.size()) {
        const QString clave = siguiente();
        if (clave == u"unico") {
            d.unico = true;
        } else if (clave == u"enlace") {
            Enlace e;
            e.columna = siguiente();
            if (siguiente() != u"=")
                falla();
            const QStringList origen = siguiente().split(u'.');
            if (origen.size() != 2 || !EsIdentificador(e.columna) || !EsIdentificador(origen[0]) ||
                !EsIdentificador(origen[1]))
                falla();
            e.tablaOrigen = origen[0];
            e.columnaOrigen = origen[1];
            d.enlaces.push_back(e);
        } else if (clave == u"donde") {
            Condicion c;
            c.columna = siguiente();
            const QString op = siguiente();
            if (!EsIdentificador(c.columna) || (op != u"=" && op != u"<>"))
                falla();
            c.distinto = op == u"<>";
            const QString lit = siguiente();
            // A quoted token is text once its marking quote is dropped ('' gives an empty text);
            // anything else must be a whole number, so 3.5 or a bare word fails.
            if (lit.startsWith(u'\'')) {
                c.valor = lit.mid(1);
            } else {
                bool esNumero = false;
                c.valor = lit.toLongLong(&esNumero);
                if (!esNumero)
                    falla();
            }
            d.condiciones.push_back(c);
        } else if (clave == u"orden") {
            // Columns separated by commas; a trailing comma fails, since siguiente then runs out
            // of tokens.
            for (;;) {
                const QString col = siguiente();
                if (!EsIdentificador(col))
                    falla();
                d.orden << col;
                if (i < p.size() && p[i] == u",") {
                    ++i;
                    continue;
                }
                break;
            }
        } else {
            // An unknown word, or a stray "=" or ",", where a clause should start.
            falla();
        }
    }
    return d;
}

// Tags "{{Columna|formato}}" become "{{~n}}"-style keys the engine fills per row, so that a
// pattern with dots or blanks never meets the Mustache name lookup.
QString ReescribeCampos(const QString& parte, std::vector<CampoFormateado>& campos) {
    // Matches {{Col|fmt}} and {{{Col|fmt}}}, also with "&" after the first braces; the format is
    // everything up to the first "}". Tags without "|" do not match and are left as written.
    static const QRegularExpression re(
        QStringLiteral("\\{\\{(\\{|&)?\\s*([\\p{L}_][\\p{L}\\p{N}_]*)"
                       "\\s*\\|([^}]*)\\}\\}(\\})?"));
    QString r;
    qsizetype desde = 0;
    auto it = re.globalMatch(parte);
    while (it.hasNext()) {
        const auto m = it.next();
        r += parte.mid(desde, m.capturedStart() - desde);
        const QString columna = m.captured(2);
        const QString formato = m.captured(3).trimmed();
        QString clave;
        // The same column with the same trimmed format reuses its key, also across parts, since
        // Interpreta passes one campos list for all three.
        for (const auto& c : campos)
            if (c.columna == columna && c.formato == formato)
                clave = c.clave;
        if (clave.isEmpty()) {
            // A new key is the column and the count of fields before it: the first field
            // Importe|#0.00 gets "Importe~0", and a third distinct one, Fecha|fecha, gets
            // "Fecha~2".
            clave = QStringLiteral("%1~%2").arg(columna).arg(campos.size());
            campos.push_back({columna, formato, clave});
        }
        // Three braces on both sides keep the value unescaped, as Mustache's triple tag does.
        const bool crudo = m.captured(1) == u"{" && m.captured(4) == u"}";
        r += crudo ? QStringLiteral("{{{%1}}}").arg(clave) : QStringLiteral("{{%1}}").arg(clave);
        desde = m.capturedEnd();
    }
    r += parte.mid(desde);
    return r;
}

} // namespace

Plantilla Plantilla::Interpreta(const QString& texto, const QString& nombre) {
    Plantilla p;
    bool hayPrincipal = false;
    QString* parte = nullptr;
    int nroLinea = 0;
    QStringList lineas = texto.split(u'\n');
    if (!lineas.isEmpty() && lineas.last().isEmpty())
        lineas.removeLast(); // the line break that ends the file ends its last line

    for (QString linea : lineas) {
        ++nroLinea;
        // A file with CRLF line ends leaves a "\r" on each line after the split on "\n".
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        const QString limpia = linea.trimmed();
        // A marker may come again: its part then goes on where it stopped, since text is only ever
        // appended.
        if (limpia == u"[cabecera]" || limpia == u"[cuerpo]" || limpia == u"[pie]") {
            parte = limpia == u"[cabecera]" ? &p.cabecera
                    : limpia == u"[cuerpo]" ? &p.cuerpo
                                            : &p.pie;
            continue;
        }
        // Inside a part each line is kept untrimmed, blank and "#" lines included, and is given
        // back its line break.
        if (parte) {
            *parte += linea + u'\n';
            continue;
        }
        // Blank lines and "#" comments are skipped only in the header.
        if (limpia.isEmpty() || limpia.startsWith(u'#'))
            continue;
        // Captures nroLinea by reference, so the message names the line being read when it throws.
        auto falla = [&]() {
            throw ErrorInforme(QStringLiteral("EL REPORTE %1 TIENE UN ERROR EN LA LÍNEA %2")
                                   .arg(nombre)
                                   .arg(nroLinea));
        };
        const qsizetype dosPuntos = limpia.indexOf(u':');
        if (dosPuntos < 0)
            falla();
        const QString clave = limpia.left(dosPuntos).trimmed();
        // The value is everything after the first colon, so it may hold further colons.
        const QString valor = limpia.mid(dosPuntos + 1).trimmed();
        // A second "principal" line falls through to the last branch and fails, as does "hoja"
        // with any value but the two.
        if (clave == u"principal" && !hayPrincipal) {
            p.principal = Declaracion(valor, falla);
            hayPrincipal = true;
        } else if (clave == u"hoja" && (valor == u"apaisada" || valor == u"vertical")) {
            p.apaisada = valor == u"apaisada";
        } else if (clave == u"subinforme") {
            p.subinformes.push_back(Declaracion(valor, falla));
        } else {
            falla();
        }
    }
    if (!hayPrincipal)
        throw ErrorInforme(
            QStringLiteral("EL REPORTE %1 NO INDICA SU TABLA PRINCIPAL").arg(nombre));
    // Done once every line is read, and in this order, so field keys are numbered through
    // cabecera, then cuerpo, then pie.
    p.cabecera = ReescribeCampos(p.cabecera, p.campos);
    p.cuerpo = ReescribeCampos(p.cuerpo, p.campos);
    p.pie = ReescribeCampos(p.pie, p.campos);
    return p;
}

Plantilla Plantilla::Lee(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    QFile f(ruta);
    // Missing and unreadable files give different messages, both with the full path; parse errors
    // name only the file.
    if (!f.exists())
        throw ErrorInforme(QStringLiteral("NO SE ENCUENTRA EL REPORTE %1").arg(ruta));
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorInforme(QStringLiteral("NO SE PUEDE LEER EL REPORTE %1").arg(ruta));
    return Interpreta(QString::fromUtf8(f.readAll()), nombre);
}

} // namespace quorvel::report
