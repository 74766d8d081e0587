#include "LlenaBases.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/report/ErrorInforme.h"
#include "platform/report/Formula.h"
#include "platform/report/Informe.h"
#include "platform/report/Paginado.h"
#include "platform/report/Plantilla.h"
#include "platform/report/TextoCampo.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/InformePrueba.h"

#include "platform/db/Currency.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <map>
#include <memory>

using namespace quorvel;
using namespace quorvel::report;

Q_DECLARE_METATYPE(std::vector<quorvel::report::Filtro>)
Q_DECLARE_METATYPE(quorvel::db::Value)

namespace {

using test::PalabrasAjenas;
using test::TextoPdf;

// Text read from a PDF with ligatures as their letters and without the
// invisible marks a broken word carries.
QString Legible(const QString& texto) {
    static const QRegularExpression invisibles(QStringLiteral("[\\x{200B}\\x{2060}]"));
    return texto.normalized(QString::NormalizationForm_KC).remove(invisibles);
}

// The whole text of a PDF without blanks, read as Legible reads it.
QString SinBlancos(const QString& pdf) {
    static const QRegularExpression blancos(QStringLiteral("\\s"));
    return Legible(TextoPdf(pdf, false, true).join(QString())).remove(blancos);
}

// The words of a PDF with their boxes, where pdftotext's words that touch on a line are one:
// it cuts a word where a joiner or a break opportunity lies.
QList<test::PalabraEnPagina> TramosConCaja(const QString& pdf) {
    QList<test::PalabraEnPagina> tramos;
    for (const auto& w : test::PalabrasConCaja(pdf)) {
        if (!tramos.isEmpty() && tramos.last().pagina == w.pagina &&
            qAbs(tramos.last().arriba - w.arriba) < 0.5 &&
            qAbs(w.izquierda - tramos.last().derecha) < 0.3) {
            tramos.last().texto += w.texto;
            tramos.last().derecha = w.derecha;
        } else {
            tramos << w;
        }
    }
    return tramos;
}

// The words of a PDF read down each column of each page, without blanks (ligatures as their
// letters): the lines of a cell's broken word start at the cell's left edge one under another,
// where reading order would run them into the next column's lines.
QString TextoPorColumnas(const QString& pdf) {
    std::map<std::pair<int, int>, std::map<double, QString>> columnas;
    for (const auto& w : TramosConCaja(pdf))
        columnas[{w.pagina, qRound(w.izquierda)}][w.arriba] += w.texto;
    QString texto;
    for (const auto& [donde, lineas] : columnas)
        for (const auto& [arriba, linea] : lineas)
            texto += linea;
    return Legible(texto);
}

// The words of a PDF that reach past the page's margins of 12 mm, with where they lie.
QStringList FueraDeMargenes(const QString& pdf) {
    const double margen = 12 / 25.4 * 72;
    QStringList fuera;
    for (const auto& w : test::PalabrasConCaja(pdf))
        if (w.izquierda < margen - 0.5 || w.derecha > w.anchoPagina - margen + 0.5)
            fuera << QStringLiteral("%1 (page %2, %3 to %4)")
                         .arg(w.texto.left(30))
                         .arg(w.pagina)
                         .arg(w.izquierda)
                         .arg(w.derecha);
    return fuera;
}

// An address without blanks: `inicio` and then `tramos` folders of three letters ("aaa/bbb/...").
QString Direccion(const QString& inicio, int tramos) {
    QString d = inicio;
    for (int i = 0; i < tramos; ++i)
        d += QString(3, QChar::fromLatin1(char('a' + i % 26))) + u'/';
    return d;
}

} // namespace

// The templates of form E: the residues of establishment 7 with their constituents and plans,
// and the three memo pages; establishment 8's rows name it and must never show.
void FilasFormularioE() {
    const QString t = test::kTextoPrueba;
    const QStringList otro{QStringLiteral("establecimiento 8"), QStringLiteral("30/12/1899")};
    QTest::newRow("E1") << "E1"
                        << QStringList{"E-1 Datos de Residuos",
                                       "Nº de Residuo 001",
                                       "Nº de Residuo 003",
                                       "1.1.1 Descripción del residuo ESPECIAL",
                                       "1.1.2 EstadoFísico Semisólido",
                                       "Cantidad (Kg/mes) 1.234.567,891",
                                       "Densidad (Kg/dm³) 1.234.567,891",
                                       "1.2.1 Categorías Y1 - Y12",
                                       "Sitio del establecimiento 7",
                                       "1.7 Insumo por Otro Proceso SI",
                                       "In situ NO",
                                       "Ex situ SI",
                                       "Características " + t,
                                       "E-1 Datos de los Constituyentes",
                                       "003 00002 ESPECIAL 0042",
                                       "0,500",
                                       "Relación del establecimiento 7",
                                       "Manipulación del establecimiento 7",
                                       "1.13.1.5 Otros SI",
                                       "1.15.2 Fecha 25/12/2001",
                                       t}
                        << otro;
    QTest::newRow("E2") << "E2"
                        << QStringList{"E-2 Tansporte, Manipuleo y Almacenamiento",
                                       "Transporte del establecimiento 7"}
                        << otro;
    QTest::newRow("E3") << "E3"
                        << QStringList{"E-3 Depósitos Permanentes y Transitorios de Residuos",
                                       "Depósitos del establecimiento 7"}
                        << otro;
    QTest::newRow("E4") << "E4"
                        << QStringList{"E-4 Memoria Técnica de Procesos",
                                       "Memoria técnica del establecimiento 7", "segundo renglón"}
                        << otro;
}

class TstInforme : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BasesPrueba> bases;

    // Opens a template of the test folder, logs every table on as the viewer does and selects
    // the establishment.
    std::unique_ptr<Informe> Abre(const QString& nombre, const QString& formula) {
        return test::AbreInforme(bases->ruta(nombre + QStringLiteral(".rpt")), bases->clave(),
                                 formula);
    }
    QStringList Pdf(Informe& inf) {
        const QString ruta = bases->ruta(inf.nombre() + QStringLiteral(".pdf"));
        inf.escribePdf(ruta);
        return TextoPdf(ruta);
    }
    void EscribePlantilla(const QString& nombre, const QString& texto) {
        QFile f(bases->ruta(nombre + QStringLiteral(".rpt")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
    }

private slots:
    void init() {
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
    }
    void cleanup() { bases.reset(); }

    void formula_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<std::vector<Filtro>>("filtros");
        QTest::newRow("establecimiento") << "{AEstablecimiento.IdEst}=7"
                                         << std::vector<Filtro>{{"AEstablecimiento", "IdEst", 7}};
        QTest::newRow("renovacion")
            << "{AEstablecimiento.IdEst}=12 AND {Calculo.Periodo} = 2001"
            << std::vector<Filtro>{{"AEstablecimiento", "IdEst", 12}, {"Calculo", "Periodo", 2001}};
        QTest::newRow("and en minusculas")
            << "{A.IdEst} = 3 and {B.Periodo}=-1"
            << std::vector<Filtro>{{"A", "IdEst", 3}, {"B", "Periodo", -1}};
        QTest::newRow("vacia") << "  " << std::vector<Filtro>{};
    }
    void formula() {
        QFETCH(QString, formula);
        QFETCH(std::vector<Filtro>, filtros);
        QCOMPARE(ParseaFormula(formula), filtros);
    }

    // Anything beyond comparisons of a column with a whole number is refused, never run.
    void formulaInvalida_data() {
        QTest::addColumn<QString>("formula");
        QTest::newRow("texto") << "{AEstablecimiento.IdEst}='7'";
        QTest::newRow("sql") << "{AEstablecimiento.IdEst}=7; DROP TABLE AEstablecimiento";
        QTest::newRow("or") << "{AEstablecimiento.IdEst}=7 OR {AEstablecimiento.IdEst}=8";
        QTest::newRow("sin llaves") << "AEstablecimiento.IdEst=7";
        QTest::newRow("sin valor") << "{AEstablecimiento.IdEst}=";
        QTest::newRow("and pegado") << "{A.IdEst}=7AND {B.Periodo}=1";
        QTest::newRow("and final") << "{A.IdEst}=7 AND";
        QTest::newRow("comillas") << "{A.Id\"Est}=7";
        QTest::newRow("decimal") << "{A.IdEst}=7.5";
    }
    void formulaInvalida() {
        QFETCH(QString, formula);
        QVERIFY_THROWS_EXCEPTION(ErrorInforme, ParseaFormula(formula));
    }

    void plantillaInvalida_data() {
        QTest::addColumn<QString>("texto");
        QTest::newRow("sin tabla principal") << "subinforme: FB BGenerales\n[cuerpo]\nx";
        QTest::newRow("clave desconocida") << "principal: FA AEstablecimiento\nformula: x\n";
        QTest::newRow("base desconocida") << "principal: FZ AEstablecimiento\n";
        QTest::newRow("opcion desconocida") << "principal: FA AEstablecimiento agrupa IdEst\n";
        QTest::newRow("operador") << "principal: FA AEstablecimiento donde IdEst > 3\n";
        QTest::newRow("comilla sin cerrar") << "principal: FA AEstablecimiento donde CUIT = 'x\n";
        QTest::newRow("enlace sin tabla") << "principal: FA Rubros enlace CodRubro = CodRubro\n";
        QTest::newRow("nombre con comillas") << "principal: FA \"Rubros\"\n";
    }
    void plantillaInvalida() {
        QFETCH(QString, texto);
        try {
            Plantilla::Interpreta(texto, QStringLiteral("X9.rpt"));
            QFAIL("a malformed template was accepted");
        } catch (const ErrorInforme& e) {
            QVERIFY2(e.texto().contains(QStringLiteral("X9.rpt")), qPrintable(e.texto()));
        }
    }

    // A field with a format becomes a key of its own, shared by every use of the same pair.
    void camposConFormato() {
        const auto p = Plantilla::Interpreta(
            QStringLiteral("principal: FB BLiquidos\n[cuerpo]\n{{Caudal|###,###,##0.000}} "
                           "{{{ Caudal|###,###,##0.000 }}} {{Año|0}} {{Caudal}}\n"),
            QStringLiteral("X.rpt"));
        QCOMPARE(p.campos.size(), std::size_t(2));
        QCOMPARE(p.campos[0].formato, QStringLiteral("###,###,##0.000"));
        QCOMPARE(p.cuerpo, QStringLiteral("{{Caudal~0}} {{{Caudal~0}}} {{Año~1}} {{Caudal}}\n"));
    }

    void textoCampo_data() {
        using T = db::ColumnType;
        QTest::addColumn<db::Value>("valor");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("formato");
        QTest::addColumn<QString>("texto");
        const db::Value monto(db::Currency::fromRaw(12345678912));
        QTest::newRow("moneda") << monto << int(T::Currency) << ""
                                << "1.234.567,89";
        QTest::newRow("moneda 4 decimales") << monto << int(T::Currency) << "###,###,##0.0000"
                                            << "1.234.567,8912";
        QTest::newRow("moneda negativa")
            << db::Value(db::Currency::fromRaw(-5000)) << int(T::Currency) << ""
            << "-0,50";
        QTest::newRow("moneda nula") << db::Value() << int(T::Currency) << ""
                                     << "";
        QTest::newRow("entero sin grupos") << db::Value(1234567) << int(T::Long) << ""
                                           << "1234567";
        QTest::newRow("renglon") << db::Value(7) << int(T::Short) << "00000"
                                 << "00007";
        QTest::newRow("fecha") << db::Value::fecha(QDate(2001, 12, 25)) << int(T::DateTime) << ""
                               << "25/12/2001";
        QTest::newRow("fecha nula") << db::Value() << int(T::DateTime) << ""
                                    << "";
        QTest::newRow("fecha cero") << db::Value::fecha(0.0) << int(T::DateTime) << "fecha"
                                    << "";
        QTest::newRow("booleano si") << db::Value(true) << int(T::Boolean) << ""
                                     << "SI";
        QTest::newRow("booleano no") << db::Value(false) << int(T::Boolean) << ""
                                     << "NO";
        QTest::newRow("sino 1") << db::Value(1) << int(T::Short) << "sino"
                                << "SI";
        QTest::newRow("sino 0") << db::Value(0) << int(T::Short) << "sino"
                                << "NO";
        QTest::newRow("sino nulo") << db::Value() << int(T::Short) << "sino"
                                   << "";
        QTest::newRow("opciones") << db::Value(2) << int(T::Short) << "opciones:a;b;c"
                                  << "c";
        QTest::newRow("opcion fuera") << db::Value(3) << int(T::Short) << "opciones:a;b;c"
                                      << "";
        QTest::newRow("texto") << db::Value(test::kTextoPrueba) << int(T::Text) << ""
                               << test::kTextoPrueba;
        QTest::newRow("texto vacio") << db::Value(QString("")) << int(T::Memo) << ""
                                     << "";
        QTest::newRow("simple") << db::Value(2.5) << int(T::Single) << "#0.0"
                                << "2,5";
    }
    void textoCampo() {
        QFETCH(db::Value, valor);
        QFETCH(int, tipo);
        QFETCH(QString, formato);
        QFETCH(QString, texto);
        QCOMPARE(TextoCampo(valor, db::ColumnType(tipo), formato), texto);
    }

    // What stops a report is told with a text that names the template or the table.
    void errores() {
        {
            try {
                Informe::Abre(bases->ruta("NoExiste.rpt"));
                QFAIL("a missing template was opened");
            } catch (const ErrorInforme& e) {
                QVERIFY2(e.texto().contains("NoExiste.rpt"), qPrintable(e.texto()));
            }
        }
        {
            auto inf = Abre("B4", "{AEstablecimiento.IdEst}=7");
            QVERIFY_THROWS_EXCEPTION(ErrorInforme, inf->setFormula("{Calculo.Periodo}=2001"));
            QCOMPARE(inf->formula(), QStringLiteral("{AEstablecimiento.IdEst}=7"));
            inf->setFormula("{AEstablecimiento.Periodo}=2001");
            QVERIFY_THROWS_EXCEPTION(ErrorInforme, inf->genera());
            // A PDF that cannot be written is a failure, not an empty success.
            inf->setFormula("{AEstablecimiento.IdEst}=7");
            QVERIFY_THROWS_EXCEPTION(ErrorInforme,
                                     inf->escribePdf(bases->ruta("no/existe/B4.pdf")));
        }
        {
            auto inf = Informe::Abre(bases->ruta("B4.rpt"));
            inf->tabla(1).logOn({}, QChar(10) + bases->clave());
            try {
                inf->genera();
                QFAIL("a table without log-on was read");
            } catch (const ErrorInforme& e) {
                QVERIFY2(e.texto().contains("Establecimiento"), qPrintable(e.texto()));
            }
        }
        {
            auto inf = Abre("B4", "{AEstablecimiento.IdEst}=7");
            inf->subinforme(2).tabla(1).logOn({}, QStringLiteral("\nincorrecta"));
            try {
                inf->genera();
                QFAIL("a wrong password was accepted");
            } catch (const ErrorInforme& e) {
                QVERIFY2(e.texto().contains("BMatPrimas"), qPrintable(e.texto()));
            }
        }
    }

    // A report reads through the connections the program holds open: it sees what that
    // connection sees (a row not yet committed) and does not open the file again, so the
    // password of its log-on is not used; a database without a connection is opened as before.
    void conexionesAbiertas() {
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 7, 3);
        db::Database fb;
        fb.open(bases->ruta("FB.mdb"), bases->clave());
        db::Transaction t(fb);
        test::InsertaFila(fb, "BMatPrimas",
                          {{"IdEst", 7}, {"Renglon", 4}, {"NComercial", "SIN CONFIRMAR"}});
        int pedidas = 0;
        auto inf = Abre("B4", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        inf->setFuenteBases([&](const QString& base) -> db::Database* {
            ++pedidas;
            return base == u"FB" ? &fb : nullptr;
        });
        inf->subinforme(2).tabla(1).logOn({}, QStringLiteral("\nincorrecta"));
        const QString html = inf->htmlCuerpo();
        QVERIFY(pedidas >= 3);
        QVERIFY(html.contains(QStringLiteral("SIN CONFIRMAR")));
        QVERIFY(html.contains(QStringLiteral("00004")));
        // Establecimiento (FE) has no connection: its file is opened with the log-on password.
        inf->subinforme(1).tabla(1).logOn({}, QStringLiteral("\nincorrecta"));
        inf->setFormula(QStringLiteral("{AEstablecimiento.IdEst}=7"));
        QVERIFY_THROWS_EXCEPTION(ErrorInforme, inf->genera());
    }

    // An establishment without any row still prints every template, with empty fields and every
    // caption whole.
    void plantillasVacias_data() {
        QTest::addColumn<QString>("nombre");
        for (const char* n :
             {"A1",  "B1",       "B4",      "B5", "B6",  "B71", "B72", "B8NE",
              "B8E", "B8SemiNE", "B8SemiE", "B9", "B10", "B11", "B12", "B13",
              "B14", "D1",       "D2",      "D3", "D4",  "D5",  "D6",  "PlanillaNCA"})
            QTest::newRow(n) << QString::fromLatin1(n);
        for (const char* n : {"E1", "E2", "E3", "E4"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void plantillasVacias() {
        QFETCH(QString, nombre);
        auto inf = Abre(nombre, QStringLiteral("{AEstablecimiento.IdEst}=9"));
        const QStringList paginas = Pdf(*inf);
        QCOMPARE(paginas.size(), nombre == u"A1" ? 2 : 1);
        QVERIFY(paginas.first().contains(QStringLiteral("Página 1 de")));
        const QStringList partidas =
            PalabrasAjenas(bases->ruta(nombre + QStringLiteral(".rpt")), paginas);
        QVERIFY2(partidas.isEmpty(), qPrintable(partidas.join(u' ')));
    }

    // "Rubros" has no selection: the whole reference list prints.
    void rubrosSinFormula() {
        auto inf = Abre("Rubros", QString());
        const QString texto = Pdf(*inf).join(u' ');
        QVERIFY(texto.contains(QStringLiteral("0 ACTIVIDADES NO INDUSTRIALES")));
        QVERIFY(texto.contains(QStringLiteral("16 ELABORACIÓN DE PRODUCTOS DE TABACO")));
    }

    // A long list runs over several pages: each repeats the heading of the page and of the
    // list, and the rows come in order, once, and only those of the establishment.
    void listaLarga() {
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 7, 120);
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 8, 130);
        auto inf = Abre("B4", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QStringList paginas = Pdf(*inf);
        QVERIFY(paginas.size() > 2);
        for (const auto& p : paginas) {
            QVERIFY2(p.contains(QStringLiteral("Establecimiento Nº 7")), qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("Renglón Nombre Comercial")), qPrintable(p));
        }
        const QString todo = paginas.join(u' ');
        qsizetype desde = 0;
        for (int r = 1; r <= 120; ++r) {
            const QString renglon = QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0'));
            const qsizetype i = todo.indexOf(renglon + u' ', desde);
            QVERIFY2(i > desde, qPrintable(renglon));
            QCOMPARE(todo.count(renglon + u' '), 1);
            desde = i;
        }
        QVERIFY(!todo.contains(QStringLiteral("00121")));
    }

    // A ruled list that runs over several pages keeps its lines on paper: every page shows the
    // list's heading with the line above and below it, one thin line between rows (never a
    // doubled one) and a closing line under its last row. Looked at down the middle of an
    // empty column of the printed pages.
    void rejillaEntrePaginas() {
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 7, 150);
        EscribePlantilla(
            "Rejilla",
            "principal: FA AEstablecimiento unico\n"
            "subinforme: FB BMatPrimas orden Renglon\n"
            "[cabecera]\n<p>CABECERA</p>\n"
            "[cuerpo]\n<html><head><style>\n"
            "th { background-color: #d9d9d9; }\n"
            "</style></head><body><p>Antes</p>\n"
            "<table width=\"100%\" cellspacing=\"1\" cellpadding=\"2\" "
            "bordercolor=\"#c0c0c0\">\n"
            "<thead><tr><th width=\"50%\" align=\"left\">Renglón</th><th width=\"50%\"></th>"
            "</tr></thead>\n"
            "{{#BMatPrimas}}<tr><td>{{Renglon|00000}}</td><td></td></tr>{{/BMatPrimas}}\n"
            "</table></body></html>\n"
            "[pie]\n<p>Pie</p>\n");
        auto inf = Abre("Rejilla", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta("Rejilla.pdf");
        inf->escribePdf(pdf);
        const QStringList textos = TextoPdf(pdf);
        QVERIFY(textos.size() >= 3);
        QProcess p;
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"),
                                             QStringLiteral("150"), pdf, bases->ruta("rejilla")});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        static const QRegularExpression renglon(QStringLiteral("\\b00\\d\\d\\d\\b"));
        for (int i = 0; i < textos.size(); ++i) {
            QImage img(bases->ruta(QStringLiteral("rejilla-%1.pgm").arg(i + 1, 1)));
            if (img.isNull())
                img.load(bases->ruta(
                    QStringLiteral("rejilla-%1.pgm").arg(i + 1, 2, 10, QLatin1Char('0'))));
            QVERIFY2(!img.isNull(), qPrintable(QString::number(i + 1)));
            // Runs of ink down the column: [first, last] rows and the darkest value.
            struct Tramo {
                int desde, hasta, minimo;
            };
            std::vector<Tramo> tramos;
            const int x = img.width() * 3 / 4;
            for (int y = 0; y < img.height(); ++y) {
                const int v = qGray(img.pixel(x, y));
                if (v >= 245)
                    continue;
                if (!tramos.empty() && tramos.back().hasta == y - 1) {
                    tramos.back().hasta = y;
                    tramos.back().minimo = std::min(tramos.back().minimo, v);
                } else {
                    tramos.push_back({y, y, v});
                }
            }
            const QString donde = QStringLiteral("page %1").arg(i + 1);
            QVERIFY2(tramos.size() >= 3, qPrintable(donde));
            // The heading: its grey with a line above and below, drawn as one run.
            const Tramo& cabeza = tramos.front();
            QVERIFY2(cabeza.hasta - cabeza.desde >= 10, qPrintable(donde));
            QVERIFY2(qGray(img.pixel(x, cabeza.desde)) < 210, qPrintable(donde));
            QVERIFY2(qGray(img.pixel(x, cabeza.hasta)) < 210, qPrintable(donde));
            // Then one thin line under every row of the page, the last one closing the list.
            const int filas = int(textos[i].count(renglon));
            QCOMPARE(int(tramos.size()) - 1, filas);
            for (std::size_t t = 1; t < tramos.size(); ++t) {
                QVERIFY2(tramos[t].hasta - tramos[t].desde <= 2, qPrintable(donde));
                QVERIFY2(tramos[t].minimo < 235, qPrintable(donde));
                QVERIFY2(tramos[t].desde - tramos[t - 1].hasta > 10, qPrintable(donde));
            }
        }
    }

    // A word is never cut: a long word in a narrow column widens the column, and a list whose
    // words cannot stand side by side within the page is printed smaller, whole, while the
    // rest of the page keeps its size.
    void palabrasEnteras() {
        QString fila, encabezado;
        for (int c = 0; c < 8; ++c) {
            encabezado += QStringLiteral("<th width=\"12%\">Col</th>");
            fila += QStringLiteral("<td>HIDROCARBUROS</td>");
        }
        EscribePlantilla("Palabras", "principal: FA AEstablecimiento unico\n"
                                     "[cuerpo]\n"
                                     "<table width=\"100%\"><tr><td width=\"5%\">LUBRICANTE</td>"
                                     "<td width=\"95%\">ANCHA</td></tr></table>\n"
                                     "<table width=\"100%\" cellspacing=\"1\" cellpadding=\"2\">"
                                     "<thead><tr>" +
                                         encabezado + "</tr></thead><tr>" + fila +
                                         "</tr></table>\n");
        auto inf = Abre("Palabras", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta("Palabras.pdf");
        inf->escribePdf(pdf);
        const QStringList partidas = PalabrasAjenas(bases->ruta("Palabras.rpt"), TextoPdf(pdf));
        QVERIFY2(partidas.isEmpty(), qPrintable(partidas.join(u' ')));
        const double margen = 12 / 25.4 * 72;
        int largas = 0;
        for (const auto& w : test::PalabrasConCaja(pdf)) {
            QVERIFY2(w.izquierda >= margen - 0.5 && w.derecha <= w.anchoPagina - margen + 0.5,
                     qPrintable(w.texto));
            if (w.texto == u"HIDROCARBUROS") {
                ++largas;
                QVERIFY(w.alto < 8.5);
            } else if (w.texto == u"LUBRICANTE" || w.texto == u"ANCHA") {
                QVERIFY(w.alto > 9);
            }
        }
        QCOMPARE(largas, 8);
    }

    // A word without blanks wider than its line (a long code, an address, a row of dashes typed
    // into a memo or a list's column) is broken at the margin: all of it printed, nothing past
    // the page's edge, no column pushed off the page, no text the page does not show.
    void palabrasSinBlancos() {
        QString larga, direccion;
        for (int i = 0; i < 40; ++i)
            larga += QStringLiteral("PALABRASINBLANCOS");
        direccion = QStringLiteral("http://www.ejemplo.com.ar/");
        for (char c = 'a'; c <= 'z'; ++c)
            direccion += QString(2, QChar::fromLatin1(c)) + u'/';
        const QString celda = QStringLiteral("INICIO") + QStringLiteral("SINBLANCO").repeated(7) +
                              QStringLiteral("FIN");
        QString fila, encabezado;
        for (int c = 0; c < 7; ++c) {
            encabezado += QStringLiteral("<th>Columna%1</th>").arg(c);
            fila += QStringLiteral("<td>%1</td>").arg(celda);
        }
        QString filas;
        for (int r = 0; r < 30; ++r)
            filas += QStringLiteral("<tr>") + fila + QStringLiteral("</tr>");
        EscribePlantilla("SinBlancos", "principal: FA AEstablecimiento unico\n"
                                       "[cuerpo]\n"
                                       "<p style=\"white-space: pre-wrap;\">Antes " +
                                           larga + " despues\n" + direccion +
                                           " fin</p>\n"
                                           "<table width=\"100%\" cellspacing=\"1\" "
                                           "bordercolor=\"#c0c0c0\"><thead><tr>" +
                                           encabezado + "</tr></thead>" + filas + "</table>\n");
        auto inf = Abre("SinBlancos", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta("SinBlancos.pdf");
        inf->escribePdf(pdf);

        const QStringList fuera = FueraDeMargenes(pdf);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u' ')));
        const QStringList invisibles = test::PalabrasInvisibles(pdf);
        QVERIFY2(invisibles.isEmpty(), qPrintable(invisibles.mid(0, 20).join(u' ')));
        // Read without blanks (and ligatures as their letters), the pages hold each long word as
        // often as the report.
        static const QRegularExpression blancos(QStringLiteral("\\s"));
        const QString texto = SinBlancos(pdf);
        QCOMPARE(texto.count(larga), 1);
        QCOMPARE(texto.count(QString(direccion).remove(blancos)), 1);
        QCOMPARE(TextoPorColumnas(pdf).count(celda), 7 * 30);
        for (int c = 0; c < 7; ++c)
            QVERIFY2(texto.contains(QStringLiteral("Columna%1").arg(c)),
                     qPrintable(texto.left(300)));
    }

    // A table holding one word too wide for the page breaks that word and no other: a long word
    // that its own column holds (an address, alone in its column or beside a sentence that makes
    // the column wide) stays whole, and every column stays on the page.
    void palabraLargaSoloEnSuColumna_data() {
        QTest::addColumn<QString>("celdas");
        QTest::newRow("sola en su columna") << QStringLiteral("<td>%2</td><td>NOTA</td>");
        QTest::newRow("en una columna ancha")
            << QStringLiteral("<td>%2 con un texto de varias palabras que hace ancha su columna "
                              "y se parte en renglones</td><td>NOTA</td><td>OTRA</td>");
    }

    void palabraLargaSoloEnSuColumna() {
        QFETCH(QString, celdas);
        const QString larga = QStringLiteral("PALABRASINBLANCOS").repeated(20);
        QString direccion = QStringLiteral("http://www.ejemplo.com.ar/");
        for (char c = 'a'; c <= 'o'; ++c)
            direccion += QString(2, QChar::fromLatin1(c)) + u'/';
        const int columnas = 1 + int(celdas.count(QStringLiteral("<td>")));
        QString encabezado;
        for (int c = 0; c < columnas; ++c)
            encabezado += QStringLiteral("<th>Columna%1</th>").arg(c);
        QString filas;
        for (int r = 0; r < 3; ++r)
            filas +=
                QStringLiteral("<tr><td>%1</td>").arg(r == 1 ? larga : QStringLiteral("CORTA")) +
                celdas.arg(direccion) + QStringLiteral("</tr>");
        EscribePlantilla("UnaLarga", "principal: FA AEstablecimiento unico\n"
                                     "[cuerpo]\n"
                                     "<table width=\"100%\" cellspacing=\"1\" "
                                     "bordercolor=\"#c0c0c0\"><thead><tr>" +
                                         encabezado + "</tr></thead>" + filas + "</table>\n");
        auto inf = Abre("UnaLarga", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta("UnaLarga.pdf");
        inf->escribePdf(pdf);

        const QStringList fuera = FueraDeMargenes(pdf);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u' ')));
        // Read with ligatures as their letters.
        const QStringList tramos = test::Tramos(Legible(TextoPdf(pdf, false, true).join(u' ')));
        QCOMPARE(tramos.count(direccion), 3);
        QVERIFY2(!tramos.contains(larga), "the word wider than the page is broken");
        QCOMPARE(TextoPorColumnas(pdf).count(larga), 1);
        for (int c = 0; c < columnas; ++c)
            QVERIFY2(tramos.contains(QStringLiteral("Columna%1").arg(c)),
                     qPrintable(tramos.join(u' ')));
    }

    // A cell that spans both columns of a table too wide for the page (a detail under a list of
    // captions and values) is as wide as both: a word wider than the page there is broken, one
    // that the cell holds is not, and neither makes the value column too narrow for an address
    // that it holds whole; a word wider than that column is broken.
    void palabraLargaEnCeldaQueAbarca_data() {
        QTest::addColumn<QString>("abarca"); // the word of the cell that spans both columns
        QTest::addColumn<QString>("ancha");  // a word of the value column wider than it
        QTest::addColumn<bool>("partida");   // whether the spanning cell's word is broken
        const QString larga = QStringLiteral("PALABRASINBLANCOS").repeated(20);
        const QString detalle = QStringLiteral("DETALLESINBLANCOS").repeated(4);
        const QString ftp = Direccion(QStringLiteral("ftp://ftp.ejemplo.com.ar/"), 42);
        QTest::newRow("mas ancha que la pagina") << larga << ftp << true;
        QTest::newRow("mas ancha que una columna") << detalle << ftp << false;
        QTest::newRow("junto a una mas ancha que la pagina") << detalle << larga << false;
    }

    void palabraLargaEnCeldaQueAbarca() {
        QFETCH(QString, abarca);
        QFETCH(QString, ancha);
        QFETCH(bool, partida);
        // About 300 points: more than the even share of the page at which the words of a table
        // too wide for it are broken first.
        const QString direccion = Direccion(QStringLiteral("http://www.ejemplo.com.ar/"), 24);
        QString filas;
        for (int r = 0; r < 3; ++r)
            filas += QStringLiteral("<tr><td width=\"40%\">Rotulo%1</td><td>%2</td></tr>")
                         .arg(r)
                         .arg(direccion);
        filas += QStringLiteral("<tr><td width=\"40%\">Rotulo3</td><td>%1</td></tr>").arg(ancha);
        filas += QStringLiteral("<tr><td colspan=\"2\">Detalle</td></tr>"
                                "<tr><td colspan=\"2\">%1</td></tr>")
                     .arg(abarca);
        EscribePlantilla("Abarca", "principal: FA AEstablecimiento unico\n"
                                   "[cuerpo]\n"
                                   "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">"
                                   "<thead><tr><th>Columna0</th><th>Columna1</th></tr></thead>" +
                                       filas + "</table>\n");
        auto inf = Abre("Abarca", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta("Abarca.pdf");
        inf->escribePdf(pdf);

        const QStringList fuera = FueraDeMargenes(pdf);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u' ')));
        const QStringList tramos = test::Tramos(Legible(TextoPdf(pdf, false, true).join(u' ')));
        QVERIFY2(tramos.count(direccion) == 3, qPrintable(tramos.join(u' ')));
        QCOMPARE(tramos.contains(abarca), !partida);
        QVERIFY2(!tramos.contains(ancha), "the word wider than its column is broken");
        QCOMPARE(TextoPorColumnas(pdf).count(abarca), 1);
        // Read without blanks, with ligatures as their letters.
        QCOMPARE(SinBlancos(pdf).count(ancha), 1);
        QStringList encabezados{QStringLiteral("Columna0"), QStringLiteral("Columna1"),
                                QStringLiteral("Detalle")};
        for (int r = 0; r < 4; ++r)
            encabezados << QStringLiteral("Rotulo%1").arg(r);
        for (const QString& t : encabezados)
            QVERIFY2(tramos.contains(t), qPrintable(tramos.join(u' ')));
    }

    // Every template filled with what a user may type: tabs, prose and long words (an address,
    // a code) in every text. No word stands past the page's margins: the words after a tab are
    // drawn where the line was measured, and a word too wide for its place is broken.
    void palabrasDentroDeLosMargenes_data() {
        QTest::addColumn<QString>("nombre");
        const QDir programa(QStringLiteral(QUORVEL_PROGRAM_DIR));
        for (const QString& n : programa.entryList({QStringLiteral("*.rpt")}, QDir::Files))
            QTest::newRow(qPrintable(n)) << QFileInfo(n).completeBaseName();
    }
    void palabrasDentroDeLosMargenes() {
        QFETCH(QString, nombre);
        const QString ruta = bases->ruta(nombre + QStringLiteral(".rpt"));
        // Each text starts its sentence a little longer than the one before, so that the tabs
        // fall at every place of a line; a ligature ("fi") comes before them.
        const QString prosa = QStringLiteral(
            "Se firma el plan de adecuación de los depósitos y de los recipientes que guardan "
            "los residuos hasta su retiro por el transportista habilitado según las normas "
            "vigentes en la provincia");
        int vez = 0;
        const auto texto = [&](int largo) {
            const QString t =
                u'\t' + prosa.left(vez++ * 7 % prosa.size()) +
                QStringLiteral("\t\tEl señor Núñez, fiscal del área, firma y ratifica el oficio "
                               "fijado por la oficina, afirma sus fines y confía en los "
                               "afiliados fieles y en la eficacia del plan.\tLo verifica "
                               "la autoridad de aplicación con los datos del establecimiento. "
                               "Ver ") +
                Direccion(QStringLiteral("http://www.ejemplo.com.ar/"), 30) +
                QStringLiteral(" y el código ") + QStringLiteral("RES0643NCA").repeated(12) +
                QStringLiteral(" fin.");
            return largo > 0 ? t.left(largo) : t;
        };
        try {
            test::LlenaConLoMasLargo(bases->carpeta(), bases->clave(), 7, {ruta}, false, false,
                                     false, texto);
        } catch (const db::DbError& e) {
            QFAIL(qPrintable(e.message()));
        }
        const QString formula = nombre == u"Rubros" ? QString()
                                : nombre.startsWith(u"Ren")
                                    ? QStringLiteral("{AEstablecimiento.IdEst}=7 AND "
                                                     "{Calculo.Periodo} = 2001")
                                    : QStringLiteral("{AEstablecimiento.IdEst}=7");
        auto inf = Abre(nombre, formula);
        const QString pdf = bases->ruta(nombre + QStringLiteral(".pdf"));
        inf->escribePdf(pdf);
        QVERIFY(!TextoPdf(pdf).isEmpty());
        const QStringList fuera = FueraDeMargenes(pdf);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u' ')));
    }

    // E1's treatment detail spans both columns of a list whose value column holds long addresses
    // (so its caption column is narrow). A word there is broken only where it is wider than the
    // whole cell, and then at the cell's edge: the line holds a whole word as wide as most of the
    // cell, and the first piece of a longer one reaches the cell's right edge. The addresses of
    // the value column stay whole.
    void palabraEnDetalleQueAbarca_data() {
        QTest::addColumn<QString>("palabra");
        QTest::addColumn<bool>("entera");
        QTest::newRow("mas angosta que la celda")
            << Direccion(QStringLiteral("ftp://ftp.ejemplo.com.ar/"), 30) << true;
        QTest::newRow("mas ancha que la celda")
            << QStringLiteral("RES0643NCA").repeated(16) << false;
    }
    void palabraEnDetalleQueAbarca() {
        QFETCH(QString, palabra);
        QFETCH(bool, entera);
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 7, 1);
        const QString direccion = Direccion(QStringLiteral("http://www.ejemplo.com.ar/"), 28);
        {
            db::Database fe;
            fe.open(bases->ruta(QStringLiteral("FE.mdb")), bases->clave());
            fe.exec(QStringLiteral("UPDATE Datos SET Sitio = ?, Vertido = ?, DetaTrata = ?"),
                    {db::Value(direccion), db::Value(direccion),
                     db::Value(QStringLiteral("Detalle ") + palabra + QStringLiteral(" fin ") +
                               palabra)});
        }
        auto inf = Abre(QStringLiteral("E1"), QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString pdf = bases->ruta(QStringLiteral("E1.pdf"));
        inf->escribePdf(pdf);

        const QStringList fuera = FueraDeMargenes(pdf);
        QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(u' ')));
        QList<test::PalabraEnPagina> trozos; // of the detail's two words, in order
        int direcciones = 0;
        double renglonDetalle = -1; // the top of the detail's first line
        for (const auto& w : TramosConCaja(pdf)) {
            const QString t = Legible(w.texto);
            direcciones += t == direccion ? 1 : 0;
            if (t == u"Detalle")
                renglonDetalle = w.arriba;
            if (t.size() > 3 && palabra.contains(t))
                trozos << w;
        }
        QCOMPARE(direcciones, 2);
        QVERIFY(!trozos.isEmpty());
        QString junta;
        for (const auto& w : trozos)
            junta += Legible(w.texto);
        QCOMPARE(junta, palabra.repeated(2));
        const double borde = trozos.first().anchoPagina - 12 / 25.4 * 72;
        if (entera) {
            // Whole, the first on the rest of the detail's first line.
            QCOMPARE(trozos.size(), 2);
            QCOMPARE(trozos.first().arriba, renglonDetalle);
        } else {
            // Broken at the edge: the first piece of each ends within a letter of the margin.
            int alBorde = 0;
            for (const auto& w : trozos)
                alBorde += w.derecha > borde - 10 ? 1 : 0;
            QVERIFY2(trozos.size() > 2 && alBorde >= 2,
                     qPrintable(QStringLiteral("%1 pieces, the first ends at %2 of %3")
                                    .arg(trozos.size())
                                    .arg(trozos.first().derecha)
                                    .arg(borde)));
        }
    }

    // A memo keeps its line breaks on paper.
    void memoConRenglones() {
        db::Database fb;
        fb.open(bases->ruta("FB.mdb"), bases->clave());
        test::InsertaFila(fb, "BNotas",
                          {{"IdEst", 7}, {"Detalle", "PRIMERA LÍNEA\nSEGUNDA LÍNEA"}});
        auto inf = Abre("B14", QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QString ruta = bases->ruta("B14.pdf");
        inf->escribePdf(ruta);
        const QStringList lineas = TextoPdf(ruta, false, true).join(u'\n').split(u'\n');
        QVERIFY2(lineas.contains(QStringLiteral("PRIMERA LÍNEA")), qPrintable(lineas.join(u'|')));
        QVERIFY2(lineas.contains(QStringLiteral("SEGUNDA LÍNEA")), qPrintable(lineas.join(u'|')));
    }

    // Pages end between rows, never inside one; a list that goes on repeats its heading; a
    // forced break starts a new page.
    void compaginado() {
        QString html = QStringLiteral("<p>Texto</p><table border=\"1\"><thead><tr><th>A</th>"
                                      "<th>B</th></tr></thead>");
        for (int i = 0; i < 200; ++i)
            html += QStringLiteral("<tr><td>%1</td><td>una l&#237;nea<br/>y otra</td></tr>").arg(i);
        html += QStringLiteral("</table><table style=\"page-break-before: always;\"><tr><td>"
                               "Final</td></tr></table>");
        QTextDocument doc;
        doc.setHtml(html);
        doc.setTextWidth(400);
        const double alto = 300;
        const auto paginas = Compagina(doc, alto);
        QVERIFY(paginas.size() > 5);

        auto* lay = doc.documentLayout();
        QTextTable* tabla = nullptr;
        for (auto* f : doc.rootFrame()->childFrames())
            if (!tabla)
                tabla = qobject_cast<QTextTable*>(f);
        QVERIFY(tabla);
        const double ultimaFila =
            lay->blockBoundingRect(tabla->cellAt(tabla->rows() - 1, 1).lastCursorPosition().block())
                .bottom();
        const double texto = lay->blockBoundingRect(doc.begin()).bottom();
        const double encabezado =
            lay->blockBoundingRect(tabla->cellAt(0, 0).firstCursorPosition().block()).top();
        for (std::size_t i = 0; i < paginas.size(); ++i) {
            const auto& p = paginas[i];
            QVERIFY(p.hasta - p.desde + p.altoEncabezado() <= alto + 0.01);
            if (i > 0)
                QCOMPARE(p.desde, paginas[i - 1].hasta);
            for (int f = 0; f < tabla->rows(); ++f) {
                const double y0 =
                    lay->blockBoundingRect(tabla->cellAt(f, 1).firstCursorPosition().block()).top();
                const double y1 =
                    lay->blockBoundingRect(tabla->cellAt(f, 1).lastCursorPosition().block())
                        .bottom();
                QVERIFY2(!(p.hasta > y0 && p.hasta < y1), qPrintable(QString::number(f)));
            }
            const bool dentro = p.desde > encabezado && p.desde < ultimaFila;
            QCOMPARE(p.altoEncabezado() > 0, dentro);
            // The repeated heading takes the table's top border along with its rows.
            if (dentro)
                QVERIFY(p.encabezadoDesde < encabezado && p.encabezadoDesde >= texto);
        }
        // The last table starts a page of its own, border included.
        QTextTable* ultima = qobject_cast<QTextTable*>(doc.rootFrame()->childFrames().last());
        const double final =
            lay->blockBoundingRect(ultima->cellAt(0, 0).firstCursorPosition().block()).top();
        QVERIFY(paginas.back().desde < final);
        QVERIFY(paginas.back().desde >= ultimaFila);
    }

    // A page that ends before a table forced onto the next page carries nothing of it: not
    // its border, not the top of its coloured band.
    void corteAntesDeTabla_data() {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<int>("ppp"); // resolution of the device laid out for; 0 for none
        const QString relleno = QStringLiteral("cellspacing=\"0\" cellpadding=\"3\"");
        QTest::newRow("relleno") << relleno << 0;
        QTest::newRow("relleno, impresora") << relleno << 600;
        QTest::newRow("borde") << "border=\"1\" cellspacing=\"0\" cellpadding=\"2\"" << 0;
        QTest::newRow("borde colapsado") << "border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
                                            "style=\"border-collapse: collapse;\""
                                         << 0;
        QTest::newRow("borde y espacio, impresora")
            << "border=\"3\" cellspacing=\"4\" cellpadding=\"2\"" << 600;
    }
    void corteAntesDeTabla() {
        QFETCH(QString, tabla);
        QFETCH(int, ppp);
        QTextDocument doc;
        QImage dispositivo(1, 1, QImage::Format_RGB32);
        if (ppp > 0) {
            dispositivo.setDotsPerMeterX(qRound(ppp / 0.0254));
            dispositivo.setDotsPerMeterY(qRound(ppp / 0.0254));
            doc.documentLayout()->setPaintDevice(&dispositivo);
        }
        const QString estilo =
            tabla.contains(u"style=")
                ? tabla.replace(QStringLiteral("style=\""),
                                QStringLiteral("style=\"page-break-before: always; "))
                : tabla + QStringLiteral(" style=\"page-break-before: always;\"");
        doc.setHtml(QStringLiteral("<p>Texto</p><table width=\"100%\" %1><tr><td "
                                   "style=\"background-color: #ff0000;\">Banda</td></tr></table>")
                        .arg(estilo));
        doc.setTextWidth(400);
        const auto paginas = Compagina(doc, 1000);
        QCOMPARE(paginas.size(), std::size_t(2));
        const double texto = doc.documentLayout()->blockBoundingRect(doc.begin()).bottom();
        // Draw the first page as the report does and look below the paragraph.
        const auto& p = paginas.front();
        QImage img(400, int(p.hasta - p.desde) + 1, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter pintor(&img);
            pintor.translate(0, -p.desde);
            doc.drawContents(&pintor, QRectF(0, p.desde, 400, p.hasta - p.desde));
        }
        for (int y = int(texto) + 1; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                QVERIFY2(img.pixel(x, y) == qRgb(255, 255, 255),
                         qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
    }

    // Every template prints a filled establishment: the identity at the head of every page,
    // the page numbers, texts with quotes and accents as stored, amounts and dates the Spanish
    // way, yes/no as SI/NO, and nothing of the rows it must leave out.
    void plantillas_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("presentes");
        QTest::addColumn<QStringList>("ausentes");
        const QString t = test::kTextoPrueba;
        const QString m3 = QStringLiteral("1.234.567,891");
        const QString m2 = QStringLiteral("1.234.567,89");
        QTest::newRow("A1") << "A1"
                            << QStringList{"A-1 Datos del Establecimiento",
                                           "Preexistente",
                                           "15 - 1511",
                                           "ELABORACIÓN DE PRODUCTOS ALIMENTICIOS",
                                           "MATANZA DE GANADO",
                                           "1.4 CUIT 30-12345678/9",
                                           "1.7.2 Funcionamiento SI",
                                           "25/12/2001",
                                           "1.8.6 Electricidad SI",
                                           "2.1.21",
                                           "2.2.17 Parcelas",
                                           t}
                            << QStringList{"30/12/1899"};
        QTest::newRow("B1") << "B1"
                            << QStringList{"1.1.1 Superficie Total del Predio en m² " + m2,
                                           "1.4.2 Residencial Mixta", "1.234.568",
                                           "3.1 Ruido Externo (Norma I.R.A.M. 4062/84) SI", t}
                            << QStringList{};
        QTest::newRow("B4") << "B4" << QStringList{"B-4 Materias Primas e Insumos", "00001", m3, t}
                            << QStringList{};
        QTest::newRow("B5") << "B5" << QStringList{"B-5 Productos", "00001", m3, t}
                            << QStringList{};
        QTest::newRow("B6") << "B6" << QStringList{"B-6 Aparatos a Presión", m3, "Incendio SI", t}
                            << QStringList{};
        QTest::newRow("B71") << "B71" << QStringList{"7.1 Memoria Descriptiva", m3, t}
                             << QStringList{"7.2 Memoria"};
        QTest::newRow("B72") << "B72" << QStringList{"7.2 Memoria Descriptiva", m3, t}
                             << QStringList{"7.1 Memoria"};
        QTest::newRow("B8NE") << "B8NE" << QStringList{"B-8 Residuos (Sólidos)", m3, t + " NO"}
                              << QStringList{"<Cía> especial", "Semisólidos"};
        QTest::newRow("B8E") << "B8E" << QStringList{"8.1 Sólidos", t + " especial", "SI"}
                             << QStringList{t + " " + m3};
        QTest::newRow("B8SemiNE") << "B8SemiNE"
                                  << QStringList{"B-8 Residuos (Semisólidos)", t + " " + m3,
                                                 "¿ PRESENTA EL FORMULARIO ?"}
                                  << QStringList{"<Cía> especial"};
        QTest::newRow("B8SemiE") << "B8SemiE" << QStringList{"8.2 Semisólidos", t + " especial"}
                                 << QStringList{t + " " + m3};
        QTest::newRow("B9") << "B9"
                            << QStringList{"9.1.1 Caudal (m³/h) " + m3, "9.1.2 PH " + m2,
                                           "9.2.1 Número 1234568", "9.2.3 Año 1234568", t}
                            << QStringList{};
        QTest::newRow("B10") << "B10" << QStringList{"B-10 Planes de Contingencia", t}
                             << QStringList{};
        QTest::newRow("B11") << "B11" << QStringList{"B-11 Programación de Paros", t}
                             << QStringList{};
        QTest::newRow("B12") << "B12" << QStringList{"12.8 Croquis de Ubicación de la Planta SI", t}
                             << QStringList{};
        QTest::newRow("B13") << "B13"
                             << QStringList{"13.3.5 Impácto Ambiental SI", "13.1.1 Apellido " + t}
                             << QStringList{};
        QTest::newRow("B14") << "B14" << QStringList{"B-14 Notas", t} << QStringList{};
        QTest::newRow("C1") << "C1"
                            << QStringList{"C-1-I Encuadre de la Presentación",
                                           "Art. 14",
                                           "C-1-P Encuadre de la Presentación",
                                           "Art. 110",
                                           "Observaciones",
                                           t}
                            << QStringList{};
        QTest::newRow("C2") << "C2"
                            << QStringList{"C-2 Medio Físico", "2.1 Estación Meteorológica " + t,
                                           "2.4.5 Observaciones " + t, "C-3 Medio Biológico",
                                           "3.5. Comunidades Edáficas " + t}
                            << QStringList{};
        QTest::newRow("C4") << "C4"
                            << QStringList{"C-4 Indicadores de Riesgo Ambiental",
                                           "C-5 Evaluación de Impactos", "00001",
                                           "C-6 Cronograma de Correcciones y/o adecuaciones",
                                           "Otros: " + t}
                            << QStringList{};
        QTest::newRow("C7") << "C7"
                            << QStringList{"C-7 Plan de Monitoreo Ambiental",
                                           "7.4 Agua Subterránea " + t, "7.8 Otros " + t,
                                           "C-8 Manual de Gestión Ambiental"}
                            << QStringList{};
        QTest::newRow("D1") << "D1"
                            << QStringList{"D-1 Equipos donde se generan contaminantes",
                                           "1.1.3 Descripción",
                                           "003 " + t,
                                           "D-1 Combustibles utilizados en el equipo",
                                           "Fuel oil 7 62,50",
                                           "D-1 Materias Primas utilizadas en el equipo",
                                           "1.1.6 Materia Prima",
                                           "003 001 " + t}
                            << QStringList{"Fuel oil 8"};
        QTest::newRow("D2") << "D2"
                            << QStringList{"D-2 Características del Sistema",
                                           "2.1.1 Datos Técnicos",
                                           "1.234.567,8912 " + m2,
                                           "1.234.567,9",
                                           "1234567,9 1234568 CONTINUO 1234567,9",
                                           "2.1.5 Sensores",
                                           "2.1.6 Tipo de Tratamiento",
                                           "2.1.7 Contaminantes Emitidos",
                                           "CO 7 " + m2,
                                           "25/12/2001",
                                           t}
                            << QStringList{"CO 8"};
        QTest::newRow("D3") << "D3"
                            << QStringList{"D-3 Emisiones Difusas", "3.1.1 Contaminantes Emitidos",
                                           "003 " + t, "Polvo 7 " + t + " " + m2 + " " + m2}
                            << QStringList{"Polvo 8"};
        QTest::newRow("D4") << "D4"
                            << QStringList{"D-4 Cambios previstos en la capacidad", "DCambios 7"}
                            << QStringList{"DCambios 8"};
        QTest::newRow("D5") << "D5" << QStringList{"D-5 Condiciones anormales", "DCondiciones 7"}
                            << QStringList{"DCondiciones 8"};
        QTest::newRow("D6") << "D6"
                            << QStringList{"D-6 Plan de Monitoreo",
                                           "6.1 Presentado en la Declaración Jurada del Decreto "
                                           "5127/95",
                                           // The answers column reads after the captions.
                                           "6.2 Fecha SI 25/12/2001", "6.3 Otra Presentación " + t,
                                           "6.5 Planes de Contingencia y Emergencia Interna Plan 7"}
                            << QStringList{"Plan 8", "30/12/1899", "6.4 Fecha 25"};
        QTest::newRow("PlanillaNCA")
            << "PlanillaNCA"
            << QStringList{"CALCULO N.C.A.", "NCA = ER + Ru + Ri + Di + Lo = 2,5",
                           "MATANZA DE GANADO", "1234567,9"}
            << QStringList{};
        FilasFormularioE();
    }
    void plantillas() {
        QFETCH(QString, nombre);
        QFETCH(QStringList, presentes);
        QFETCH(QStringList, ausentes);
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 7, 3);
        // A second establishment whose rows must never show.
        test::LlenaEstablecimiento(bases->carpeta(), bases->clave(), 8, 1);
        auto inf = Abre(nombre, QStringLiteral("{AEstablecimiento.IdEst}=7"));
        const QStringList paginas = Pdf(*inf);
        QVERIFY(!paginas.isEmpty());
        const QString todo = paginas.join(u' ');
        for (int i = 0; i < paginas.size(); ++i) {
            const QString& p = paginas[i];
            QVERIFY2(p.contains(QStringLiteral("Razón Social: Curtiembre \"La Ñata\" S.A.")),
                     qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("C.U.I.T.: 30-12345678/9")), qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("Planta: Planta Río Álamo")), qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("Establecimiento Nº 7")), qPrintable(p));
            QVERIFY2(p.contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())),
                     qPrintable(p));
        }
        for (const auto& s : presentes)
            QVERIFY2(todo.contains(s), qPrintable(s + QStringLiteral(" missing from: ") + todo));
        for (const auto& s : ausentes)
            QVERIFY2(!todo.contains(s), qPrintable(s + QStringLiteral(" found in: ") + todo));
    }
};

QTEST_MAIN(TstInforme)
#include "tst_informe.moc"
