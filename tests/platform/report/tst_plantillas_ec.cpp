// The templates of form E1 (EC1 page E1-1, EC2 page E1-2, EC3 page E1-3), as the print screen
// requests them for one establishment: every field under the caption of its screen, amounts and
// dates the Spanish way, flags and choices as their words, nothing of another establishment,
// and the captions even when the establishment has no row. PDFs are read back with pdftotext.

#include "LlenaBases.h"

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/report/Informe.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/InformePrueba.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace quorvel;
using db::Currency;
using db::Value;

namespace {

using Filas = QHash<QString, Value>;

// Form E1 of one establishment. Establishment 7 declares residues 1 and 3 (residue 3 just
// added: its companion row holds only its keys), constituents, an input to another process, the
// N.C.A. and page E1-3; every text of establishment 8 names it, so that it shows if it leaks.
void LlenaFormularioE1(db::Database& fe, int idEst) {
    // Each text of the establishment ends with this suffix, so establishment 8 writes " del
    // establecimiento 8" into every text column; declaracion forbids "establecimiento 8" anywhere
    // in the output, which catches any row that slips past the filter.
    const QString de = QStringLiteral(" del establecimiento %1").arg(idEst);
    // Only establishment 7 gets the values the expected strings list. Establishment 8 gets values
    // that read differently when printed, so a leak shows as wrong digits: its 8888 operators
    // would print as "8.888".
    const bool propio = idEst == 7;
    // The rows of both tables are committed together only at the end of the fill.
    db::Transaction t(fe);
    test::InsertaFila(fe, "Establecimiento",
                      {{"IdEst", idEst},
                       {"CUIT", "30-12345678/9"},
                       {"RazonSocial", "Clínica \"La Ñata\" S.A." + de},
                       {"Planta", "Sede Río Álamo" + de}});
    // The expected strings read these raw Currency values as ten-thousandths. NCAER 60000 prints 6
    // and NCA 190000 prints 19,0; establishment 8's 170000 would print 17,0, which declaracion
    // forbids. SupT 10000000 and SupC 3000000 print 1.000,00 and 300,00, and Superficie 3000 gives
    // their ratio 0,30. Personal is Administra plus Opera (12 + 1234 = 1246).
    test::InsertaFila(fe, "NCA1",
                      {{"IdEst", idEst},
                       {"Preexistente", 1},
                       {"CodRubro", 0},
                       {"CodActividad", 0},
                       {"NCAER", Currency::fromRaw(60000)},
                       {"NCARU", Currency::fromRaw(10000)},
                       {"Grupo", 1},
                       {"ASP", 1},
                       {"Acustico", 0},
                       {"SustQuim", 1},
                       {"Explosion", 0},
                       {"Incendio", 1},
                       {"NCARI", Currency::fromRaw(30000)},
                       {"Administra", propio ? 12 : 8},
                       {"Opera", propio ? 1234 : 8888},
                       {"Personal", propio ? 1246 : 8896},
                       {"PuntPer", 4},
                       {"HP", 30.0},
                       {"PuntHP", 1},
                       {"SupT", Currency::fromRaw(10000000)},
                       {"SupC", Currency::fromRaw(3000000)},
                       {"Superficie", Currency::fromRaw(3000)},
                       {"PuntSup", 1},
                       {"NCADI", Currency::fromRaw(60000)},
                       {"Zona", propio ? 1 : 5},
                       {"PuntZona", propio ? 2 : 0},
                       {"PuntServicio", Currency::fromRaw(10000)},
                       {"NCALO", Currency::fromRaw(30000)},
                       {"NCA", Currency::fromRaw(propio ? 190000 : 170000)}});
    // Establishment 7 inserts residue 3 before residue 1, yet the expected output lists 001 before
    // 003. The template must therefore order by residue number rather than by insertion.
    // Establishment 8 declares only residue 1.
    for (int r : propio ? QList<int>{3, 1} : QList<int>{1}) {
        // Residue 1 fills every optional text and flag. Residue 3 leaves categories, container and
        // storage empty and has no data of its own in DatosRE2, so both a full section and a
        // sparse one get printed.
        const bool especial = r == 1;
        // Cantidad 12345000 prints as "1.234,500" and Densidad 12500 as "1,250", both with three
        // decimals.
        test::InsertaFila(fe, "DatosRE1",
                          {{"IdEst", idEst},
                           {"IdResiduo", r},
                           {"Descripcion", especial ? "ESPECIAL" : "NO ESPECIAL"},
                           {"Categorias", especial ? "Y1 - Y12" : ""},
                           {"Detalle", QStringLiteral("Residuo %1").arg(r) + de},
                           {"Estado", especial ? "Semisólido" : "Líquido"},
                           {"Cantidad", Currency::fromRaw(especial ? 12345000 : 20000)},
                           {"Densidad", Currency::fromRaw(12500)},
                           {"Sitio", "Sitio" + de},
                           {"Contenedor", especial ? "Tambor" : ""},
                           {"Vertido", "Vertido" + de},
                           {"Almacen", especial ? "Contenedor metálico" : ""},
                           {"Res847", especial ? 1 : 0},
                           {"Plan", "Plan" + de}});
        // Tratamiento 1 prints "Terceros". Residue 3's row holds only the keys, and the expected
        // output shows "Tratamiento Propio" for it, so the template must print a section whose
        // fields are all null. KilosIn 105000 prints as 10,500 and Promedio 72500 as 7,250.
        if (especial)
            test::InsertaFila(fe, "DatosRE2",
                              {{"IdEst", idEst},
                               {"IdResiduo", r},
                               {"Tratamiento", 1},
                               {"Tecnologia", "Relleno de Seguridad"},
                               {"InSitu", 1},
                               {"ExSitu", 0},
                               {"NroRegistro", 4521},
                               {"Empresa", "Tratadora" + de},
                               {"Otro", "Otra tecnología" + de},
                               {"KilosIn", Currency::fromRaw(105000)},
                               {"KilosEx", Currency::fromRaw(0)},
                               {"Promedio", Currency::fromRaw(72500)},
                               {"Disposicion", 1},
                               {"DispoFinal", "Disposición" + de},
                               {"Producto", "Producto" + de},
                               {"MatPrima", 1},
                               {"Tecno", 0},
                               {"Reciclaje", 1},
                               {"Separacion", 0},
                               {"Optimizacion", 1},
                               {"Otros", "Otras medidas" + de}});
        else
            fe.exec("INSERT INTO DatosRE2 (IdEst, IdResiduo) VALUES (?, ?)", {idEst, r});
        // Each residue gets two constituents. Constituent 1 is hazardous, analytical, "PLOMO" with
        // code 42 (printed 0042) and mass 10000000 (1.000,000). Constituent 2 is not hazardous,
        // theoretical, "AGUA" with mass 2345000 (234,500).
        for (int c = 1; c <= 2; ++c)
            test::InsertaFila(fe, "Constituyentes",
                              {{"IdEst", idEst},
                               {"IdResiduo", r},
                               {"IdConstituyente", c},
                               {"Tipo", c == 1 ? 1 : 0},
                               {"CodConstituyente", c == 1 ? 42 : 0},
                               {"Detalle", c == 1 ? "PLOMO" : "AGUA"},
                               {"Peligrosidad", c == 1 ? 1 : 0},
                               {"Concentracion", Currency::fromRaw(125000)},
                               {"TipoConc", c == 1 ? 1 : 0},
                               {"Masa", Currency::fromRaw(c == 1 ? 10000000 : 2345000)},
                               {"RProducto", QStringLiteral("Relación %1").arg(c) + de}});
    }
    // One input row, under residue 1 with Renglon 2, is expected as "001 00002". The date prints
    // as 25/12/2001, NroAuto as 123.456, and Kilos raw 10 as 0,001.
    test::InsertaFila(fe, "Insumos",
                      {{"IdEst", idEst},
                       {"IdResiduo", 1},
                       {"Renglon", 2},
                       {"Insumo", 1},
                       {"FechaAuto", Value::fecha(QDate(2001, 12, 25))},
                       {"NroAuto", 123456},
                       {"Empresa", "Receptora" + de},
                       {"Kilos", Currency::fromRaw(10)}});
    // Manipulacion holds a line break, and its second line must also print. InscVlq and DNI must
    // print with thousands dots (12.345, 20.123.456), and Titular uses the shared test text.
    test::InsertaFila(fe, "DatosRe3",
                      {{"IdEst", idEst},
                       {"Manipulacion", "Manipulación" + de + "\nsegundo renglón"},
                       {"Medidas", "Medidas" + de},
                       {"PlanConting", "Contingencias" + de},
                       {"Monitoreo", "Monitoreo" + de},
                       {"Memoria", "Memoria" + de},
                       {"Profesional", "Ing. Pérez" + de},
                       {"InscVlq", 12345},
                       {"Titular", test::kTextoPrueba},
                       {"Cargo", "Presidente"},
                       {"DNI", 20123456}});
    // Nothing of this fill is committed before this point.
    t.commit();
}

} // namespace

// Checks templates EC1, EC2 and EC3 against a filled establishment, an establishment with no rows,
// and the columns of their tables. Each test function starts from fresh databases.
class TstPlantillasEC : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BasesPrueba> bases;

    // The template opened, logged on and restricted to the establishment as the viewer does it,
    // written to PDF and read back page by page in its layout (a row of a table is one line).
    QStringList Paginas(const QString& nombre, int idEst) {
        // This overload takes the establishment number, which restricts the report the way the
        // viewer does.
        auto inf =
            test::AbreInforme(bases->ruta(nombre + QStringLiteral(".rpt")), bases->clave(), idEst);
        // The PDF is written beside the template in the test folder, named after it.
        const QString pdf = bases->ruta(nombre + QStringLiteral(".pdf"));
        inf->escribePdf(pdf);
        // The result holds one string per page; declaracion uses its size as the page count for
        // "Página i de n".
        return test::TextoPdf(pdf, true);
    }

private slots:
    // QTest runs init before each test function and each of its data rows, so declaracion's fill
    // lands in fresh databases every time and its rows never pile up across rows.
    void init() {
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
    }
    // Dropping the test databases after each row keeps one row's files out of the next.
    void cleanup() { bases.reset(); }

    void declaracion_data();
    void declaracion();
    void sinFilas_data();
    void sinFilas();
    void todasLasColumnas_data();
    void todasLasColumnas();
};

// Each template of a filled establishment: its identity and page number on every page, each
// caption followed by the value stored under it, and nothing of establishment 8.
void TstPlantillasEC::declaracion_data() {
    // Each expected string is text that must appear as written in the layout read-back. Captions
    // and values sit on one line, separated by single spaces.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("presentes");
    const QString t = test::kTextoPrueba;
    const QString de = QStringLiteral(" del establecimiento 7");
    // For example, NCAER raw 60000 gives "1.1 Efluentes y Residuos (ER) 6", and the flags ASP 1
    // and Acustico 0 give "SI" and "NO".
    QTest::newRow("EC1") << "EC1"
                         << QStringList{"E1-1 Datos Generales Cálculo NCA",
                                        "Preexistente / A Instalarse Preexistente",
                                        "ACTIVIDADES NO INDUSTRIALES",
                                        "1.1 Efluentes y Residuos (ER) 6",
                                        "1.2 Rubro (RU) 1",
                                        "1.3 Riesgo (RI) 3",
                                        "1.3.1.1 Aparatos sometidos a presión SI",
                                        "1.3.1.2 Acústico NO",
                                        "1.3.1.3 Sustancias químicas SI",
                                        "1.3.1.4 Explosión NO",
                                        "1.3.1.5 Incendio SI",
                                        "1.4.1 Cantidad de Personal 4",
                                        "1.4.1.1 Administrativos 12",
                                        "1.4.1.2 Operarios 1.234",
                                        "1.4.1.3 Total de Personal 1.246",
                                        "1.5 Potencia Instalada 1",
                                        "1.5.1 HP 30",
                                        "1.6.1 Superficie Total (m²) 1.000,00",
                                        "1.6.2 Superficie Cubierta (m²) 300,00",
                                        "1.6.3 Relación entre Sup. Cubierta y Sup. Total 0,30",
                                        "Puntaje Di personal HP Total 4 1 1 6",
                                        "(Certificado Expedido por el Municipio como): "
                                        "1.7.1.2 Residencial Mixta",
                                        "Puntaje Res. N°377/97 2",
                                        "Formulario General) 2 1,0 3,0",
                                        "NCA = 6 + 1 + 3 + 6 + 3,0 19,0 Valor del NCA"};
    // Some strings cross columns where a value wraps. In "Relación 2 del ESPECIAL establecimiento
    // 7", the wrapped relation text encloses the next row's column. "003 00002" checks only the
    // start of residue 3's second constituent.
    QTest::newRow("EC2")
        << "EC2"
        << QStringList{
               "E1-2 Residuos Especiales y No Especiales",
               "2.1 Descripción Nº de Residuo 001",
               "2.1.1 Descripción del Residuo ESPECIAL",
               "Categorías Y1 - Y12",
               "2.1.3 Identificación del Residuo Residuo 1" + de,
               "2.1.4 Estado Fisico Semisólido",
               "2.1.5 Cantidad Promedio Mensual (Kg/mes) 1.234,500",
               "2.1.6 Densidad (gr/cm³) 1,250",
               "2.1.7 Sitio de Generación del Residuo Sitio" + de,
               "2.1.8 Contenedor del Residuo en el Lugar de Tambor",
               "2.1.9 Punto de Vertido al Contenedor Vertido" + de,
               "2.1 Descripción Nº de Residuo 003",
               "2.1.1 Descripción del Residuo NO ESPECIAL 2.1.2 Categorías (Anexo I Ley 40.518) "
               "Categorías 2.1.3 Identificación",
               "2.1.5 Cantidad Promedio Mensual (Kg/mes) 2,000",
               "E1-2 Datos de los Constituyentes",
               "2.2 Constituyentes del Residuo",
               "001 00001 ESPECIAL 0042 PLOMO SI 12,500 Analítica 1.000,000 "
               "Relación 1" +
                   de,
               "001 00002 NO 0000 AGUA NO 12,500 Teórica 234,500 Relación 2 del ESPECIAL "
               "establecimiento 7",
               "003 00002",
               "E1-2 Almacenamiento y Tratamiento de los Residuos",
               "2.3 Almacenamiento del Residuo Nº de Residuo 001",
               "2.3.1 Tipo de Contenedor en el Almacenamiento Contenedor metálico",
               "2.3.2 Resolución N° 847/01 SI",
               "2.3.2 Resolución N° 847/01 NO",
               "2.3.3 Plan de adecuación a lo solicitado en Plan" + de,
               "2.4 Tratamiento y Disposición Final Nº de Residuo 001",
               "2.4.1 Tratamiento Terceros",
               "2.4.2 Tecnología de Tratamiento Relleno de Seguridad",
               "Otro Otra tecnología" + de,
               "2.4.3 Lugar de Tratamiento In situ SI Ex situ NO",
               "Tratadora ante 4521",
               "2.4.5 Razón Soc. Empresa Trat. Tratadora" + de,
               "In situ 10,500 Ex situ 0,000",
               "2.4.7 Promedio Mensual 7,250 Kg.",
               "2.4 Tratamiento y Disposición Final Nº de Residuo 003",
               "2.4.1 Tratamiento Propio",
               "E1-2 Datos del Residuo",
               "2.4.8 Residuo Especial utilizado como Insumo de otro proceso - "
               "Resolución N° 643/96",
               "001 00002 SI 25/12/2001 123.456 Receptora" + de + " 0,001",
               "2.4.9 Disposición final del Residuo Declarado T.O.R.V.E.N.",
               "2.4.9 Si ha marcado el casillero Terceros, indique la Disposición" + de,
               "2.4.10 Nombre del Producto o Tarea Auxiliar Producto" + de,
               "2.4.11.1 Sustitución de Materia Primas SI",
               "2.4.11.2 Cambios de Tecnología NO",
               "2.4.11.3 Recuperación y Reciclaje SI",
               "2.4.11.4 Separación de las corrientes de NO",
               "2.4.11.5 Optimización de Procesos SI",
               "2.4.11.6 Otros (Indique cuál o cuáles) Otras medidas" + de};
    // The memo's second line appears in the layout text between its value and the next caption, as
    // "segundo renglón 3.2.1 Medidas Precautorias".
    QTest::newRow("EC3") << "EC3"
                         << QStringList{"E1-3 Descripción del Sistema de Manipulación, Proceso y "
                                        "Plan de Monitoreos",
                                        "3.1 Sistema de Manipulación",
                                        "(Manipulación, Transporte y Almacenamiento) "
                                        "Manipulación" +
                                            de +
                                            " segundo renglón 3.2.1 Medidas Precautorias "
                                            "Medidas" +
                                            de,
                                        "3.2 Planes de Contingencia y Emergencia Interna",
                                        "Emergencia Interna Contingencias" + de,
                                        "3.3 Plan de Monitoreo (Residuos Sólidos, Semisólidos y "
                                        "Líquidos)",
                                        "Frecuencia de Monitoreo Monitoreo" + de,
                                        "3.4 Memoria Técnica de Operación",
                                        "Area del establecimiento Memoria" + de,
                                        "Profesional Responsable Ing. Pérez" + de,
                                        "Titular: " + t,
                                        "N° de Inscripción en VLQ: 12.345",
                                        "Cargo: Presidente",
                                        "DNI: 20.123.456"};
}

// Fills establishments 8 and 7 in FE.mdb, prints the template for 7, and checks the header on
// every page, every expected string, and the absence of anything from 8.
void TstPlantillasEC::declaracion() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, presentes);
    {
        // The block ends the Database's lifetime before the report opens the same file.
        db::Database fe;
        fe.open(bases->ruta("FE.mdb"), bases->clave());
        // Establishment 8 goes in first, so 7's rows are not the first in their tables and the
        // filter has to skip earlier rows.
        LlenaFormularioE1(fe, 8);
        LlenaFormularioE1(fe, 7);
    }
    // Restricted to establishment 7; rows of 8 must not reach the pages.
    const QStringList paginas = Paginas(nombre, 7);
    QVERIFY(!paginas.isEmpty());
    // Every page repeats the form header and its own number. With three pages, page 2 must hold
    // "Página 2 de 3".
    for (int i = 0; i < paginas.size(); ++i) {
        const QString& p = paginas[i];
        for (const QString& s :
             {QStringLiteral("DECLARACIÓN JURADA GENERADORES DE RESIDUOS ESPECIALES NO "
                             "INDUSTRIALES"),
              QStringLiteral("Establecimiento Nº 7"),
              QStringLiteral("Razón Social: Clínica \"La Ñata\" S.A. del establecimiento 7"),
              QStringLiteral("C.U.I.T.: 30-12345678/9"),
              QStringLiteral("Planta: Sede Río Álamo del establecimiento 7"),
              QStringLiteral("INDUSTRIALES - ") + nombre,
              QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())})
            QVERIFY2(p.contains(s), qPrintable(s + QStringLiteral(" / ") + p));
    }
    // The pages are joined so that an expected string spanning a page break can still match.
    const QString todo = paginas.join(u' ');
    for (const QString& s : presentes)
        QVERIFY2(todo.contains(s), qPrintable(s + QStringLiteral(" missing from: ") + todo));
    // These texts must be absent. "establecimiento 8", "8.888" and "17,0" come from establishment
    // 8's values, and "No hay " is the start of the messages printed for empty lists, which a
    // filled establishment must not show.
    for (const char* s : {"establecimiento 8", "8.888", "17,0", "1.7.1.6", "30/12/1899", "No hay "})
        QVERIFY2(!todo.contains(QString::fromUtf8(s)), s);
}

// An establishment without any row of form E1 still prints its pages with every caption, whole.
void TstPlantillasEC::sinFilas_data() {
    // With no rows, only captions and empty-list messages are expected.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("presentes");
    QTest::newRow("EC1") << "EC1"
                         << QStringList{"E1-1 Datos Generales Cálculo NCA",
                                        "1.3.1.5 Incendio",
                                        "1.6.3 Relación entre Sup. Cubierta y Sup. Total",
                                        "Obtención de Puntaje DI",
                                        "1.7.1 Zonificación",
                                        "Puntaje Total Lo",
                                        "Valor del NCA"};
    // For empty lists EC2 prints these "No hay ..." messages, which declaracion forbids when rows
    // exist.
    QTest::newRow("EC2") << "EC2"
                         << QStringList{"E1-2 Residuos Especiales y No Especiales",
                                        "No hay residuos declarados.",
                                        "2.2 Constituyentes del Residuo",
                                        "Rel. con el",
                                        "No hay constituyentes declarados.",
                                        "E1-2 Almacenamiento y Tratamiento de los Residuos",
                                        "2.4.8 Residuo Especial utilizado como Insumo",
                                        "Nombre de la Empresa a la que se",
                                        "No hay residuos utilizados como insumo de otro proceso."};
    QTest::newRow("EC3") << "EC3"
                         << QStringList{"E1-3 Descripción del Sistema de Manipulación",
                                        "3.1.1 Sistema de Manipulación del Residuo",
                                        "3.4.1 Memoria Descriptiva Técnica de Operación",
                                        "Profesional Responsable",
                                        "N° de Inscripción en VLQ:",
                                        "Titular:",
                                        "Cargo:",
                                        "DNI:"};
}

// Establishment 9 is never filled, so every table is empty for it.
void TstPlantillasEC::sinFilas() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, presentes);
    const QStringList paginas = Paginas(nombre, 9);
    // An empty establishment must still print exactly one page, numbered 1 of 1.
    QCOMPARE(paginas.size(), 1);
    QVERIFY(paginas[0].contains(QStringLiteral("Página 1 de 1")));
    for (const QString& s : presentes)
        QVERIFY2(paginas[0].contains(s), qPrintable(s + QStringLiteral(" / ") + paginas[0]));
    // Compares the template file with the printed pages. Any word it returns fails the test and is
    // listed in the message.
    const QStringList partidas =
        test::PalabrasAjenas(bases->ruta(nombre + QStringLiteral(".rpt")), paginas);
    QVERIFY2(partidas.isEmpty(), qPrintable(partidas.join(u' ')));
}

// Every column that the screens of form E1 write is printed by the template of its page.
// Left out: the keys, and Grupo, which repeats RU and has no field of its own.
void TstPlantillasEC::todasLasColumnas_data() {
    // Each template is paired with the tables behind its page: NCA1 for E1-1, the four residue
    // tables for E1-2, and DatosRe3 for E1-3.
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QStringList>("tablas");
    QTest::newRow("EC1") << "EC1" << QStringList{"NCA1"};
    QTest::newRow("EC2") << "EC2"
                         << QStringList{"DatosRE1", "DatosRE2", "Constituyentes", "Insumos"};
    QTest::newRow("EC3") << "EC3" << QStringList{"DatosRe3"};
}

// Reads the template as text and requires a field reference for every column of its tables.
void TstPlantillasEC::todasLasColumnas() {
    QFETCH(QString, nombre);
    QFETCH(QStringList, tablas);
    QFile f(bases->ruta(nombre + QStringLiteral(".rpt")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    // Only text from the "[cuerpo]" marker onward is searched for fields.
    const QString cuerpo = texto.mid(texto.indexOf(QStringLiteral("[cuerpo]")));
    db::Database fe;
    fe.open(bases->ruta("FE.mdb"), bases->clave());
    for (const QString& tabla : tablas) {
        // Columns come from the database itself, so a column added to a table is checked without
        // changing this test. The emptiness check stops a misspelt table name from passing with
        // nothing to check.
        const auto columnas = fe.columns(tabla);
        QVERIFY(!columnas.isEmpty());
        for (const auto& c : columnas) {
            // Only IdEst and Grupo are skipped. Keys such as IdResiduo and IdConstituyente must
            // still be printed, for example as "Nº de Residuo 001".
            if (c.name == u"IdEst" || c.name == u"Grupo")
                continue;
            // A field is written as "{{Name}}" or "{{Name|...". For Cantidad, "{{Cantidad}}" and
            // "{{Cantidad|" match, but "{{CantidadX}}" does not. The name is escaped in case it
            // holds regular-expression characters.
            const QRegularExpression campo(
                QStringLiteral("\\{\\{%1(\\||\\}\\})").arg(QRegularExpression::escape(c.name)));
            // The failure names the table and column that has no field.
            QVERIFY2(cuerpo.contains(campo), qPrintable(tabla + u'.' + c.name));
        }
    }
}

// QTEST_MAIN supplies main(), which runs every private slot of the class with its data rows.
QTEST_MAIN(TstPlantillasEC)
#include "tst_plantillas_ec.moc"
