// The renewal's report templates: the operations book of treated and of generated wastes (one
// template for each kind of establishment, by the residue table it names) and the yearly summary
// with the request note. Each is printed for establishment 7 and one period, read back from the
// PDF and checked for its titles, labels and values; rows of another period or establishment
// carry telling texts that must never show.
#include "LlenaBases.h"

#include "platform/db/Currency.h"
#include "platform/db/Database.h"
#include "platform/report/Informe.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/InformePrueba.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace quorvel;
using namespace quorvel::report;

namespace {

using Fila = QHash<QString, db::Value>;

// Wraps a raw count of ten-thousandths into a currency value. For example, 12345678912 is
// 1234567.8912, which the templates print as "1.234.567,89", and 5000 is 0.5, which prints as
// "0,50".
db::Value Monto(qint64 diezMilesimos) {
    return db::Currency::fromRaw(diezMilesimos);
}

// The text of a PDF as laid out on paper (a table row reads as one line), one entry per page.
QStringList TextoPdf(const QString& pdf) {
    // Passes true to the shared reader so that each table row comes back as one line. The expected
    // texts below rely on that, because they are whole rows joined by blanks.
    return test::TextoPdf(pdf, true);
}

// Establishment 7 (industrial residues 1 and 3 in form E, non-industrial residue 2 in form E1)
// with periods 2001 and 2002, and establishment 8 with period 2001. Every row of 7/2002 and of
// establishment 8 names its period or establishment in its texts.
void LlenaRenovacion(const QString& carpeta, const QString& clave) {
    // Only establishments 7 and 8 are entered in FA's AEstablecimiento table, both with CodRubro
    // 15. The selection formula in Imprime filters on this table's IdEst.
    db::Database fa;
    fa.open(carpeta + QStringLiteral("/FA.mdb"), clave);
    for (int est : {7, 8})
        test::InsertaFila(fa, "AEstablecimiento", {{"IdEst", est}, {"CodRubro", 15}});

    db::Database fe;
    fe.open(carpeta + QStringLiteral("/FE.mdb"), clave);
    db::Transaction t(fe);
    // Clears the Establecimiento table first, so the only identities on the page are the two
    // written here.
    fe.exec("DELETE FROM Establecimiento");
    // The name has quotes and an Ñ, and the plant name has accents. The page heading must
    // reproduce them exactly, and plantilla checks this on every page.
    test::InsertaFila(fe, "Establecimiento",
                      {{"IdEst", 7},
                       {"CUIT", "30-12345678/9"},
                       {"RazonSocial", "Curtiembre \"La Ñata\" S.A."},
                       {"Planta", "Planta Río Álamo"}});
    test::InsertaFila(fe, "Establecimiento",
                      {{"IdEst", 8}, {"RazonSocial", "ESTABLECIMIENTO 8"}, {"Planta", "OTRA"}});

    // Residues 1 and 3 go to Datos and residue 2 goes to DatosRE1. Rows from Datos must appear
    // only in the industrial templates and rows from DatosRE1 only in the non-industrial ones. The
    // "<Cía> & "Sur"" text checks that markup characters print as written.
    const Fila datos[] = {
        {{"IdEst", 7},
         {"IdResiduo", 1},
         {"Detalle", "BARROS DE CURTIEMBRE"},
         {"Categorias", "Y18"}},
        {{"IdEst", 7},
         {"IdResiduo", 3},
         {"Detalle", "SOLVENTES <Cía> & \"Sur\""},
         {"Categorias", "Y6 - Y42"}},
        {{"IdEst", 8}, {"IdResiduo", 4}, {"Detalle", "RESIDUO ESTABLECIMIENTO 8"}},
    };
    for (const auto& f : datos)
        test::InsertaFila(fe, "Datos", f);
    test::InsertaFila(
        fe, "DatosRE1",
        {{"IdEst", 7}, {"IdResiduo", 2}, {"Detalle", "ACEITES DE TALLER"}, {"Categorias", "Y8"}});
    test::InsertaFila(fe, "DatosRE1",
                      {{"IdEst", 8}, {"IdResiduo", 5}, {"Detalle", "RESIDUO NO IND. ESTAB. 8"}});

    // The operations book. Rows go in out of order: the templates order them. The treated ones
    // have every number of their own; the generated ones carry the zero withdrawal date and
    // zeros, as their screen stores them.
    auto tratado = [&](int auditoria, int est, int periodo, QDate retiro, int manifiesto,
                       int residuo, qint64 kilos, QDate almacen, const QString& contenedor,
                       int base) {
        // A treated row numbers its parties from base, so base 4500 prints as "4501 4502 0 4504
        // 4505". CertTratador is always 0 and Insumo is null, so the "0" in each treated row comes
        // from CertTratador.
        test::InsertaFila(fe, "Registro",
                          {{"Auditoria", auditoria},
                           {"IdEst", est},
                           {"Periodo", periodo},
                           {"FechaRetiro", db::Value::fecha(retiro)},
                           {"Manifesto", manifiesto},
                           {"IdResiduo", residuo},
                           {"Kilos", Monto(kilos)},
                           {"FechaAlmacen", db::Value::fecha(almacen)},
                           {"Contenedor", contenedor},
                           {"Categoria", "Y18"},
                           {"Transportista", base + 1},
                           {"Tratador", base + 2},
                           {"CertTratador", 0},
                           {"DispoFinal", base + 4},
                           {"CertDispoFinal", base + 5},
                           {"Insumo", db::Value()}});
    };
    auto generado = [&](int auditoria, int est, int periodo, int residuo, qint64 kilos,
                        QDate almacen, const QString& contenedor, int insumo) {
        // A generated row stores date 0.0 as its withdrawal date and zeros in every party column.
        // Its Insumo value, 1 or 0, prints as "SI" or "NO" in the Res. 643 column.
        test::InsertaFila(fe, "Registro",
                          {{"Auditoria", auditoria},
                           {"IdEst", est},
                           {"Periodo", periodo},
                           {"FechaRetiro", db::Value::fecha(0.0)},
                           {"Manifesto", 0},
                           {"IdResiduo", residuo},
                           {"Kilos", Monto(kilos)},
                           {"FechaAlmacen", db::Value::fecha(almacen)},
                           {"Contenedor", contenedor},
                           {"Categoria", "Y6 - Y42"},
                           {"Transportista", 0},
                           {"Tratador", 0},
                           {"CertTratador", 0},
                           {"DispoFinal", 0},
                           {"CertDispoFinal", 0},
                           {"Insumo", insumo}});
    };
    // The rows are inserted in an order the expected output does not follow. On 14/08/2001 this
    // row (manifest 30) goes in before manifest 29, yet 29 prints first. Its 12345678912
    // ten-thousandths print as "1.234.567,89".
    tratado(1234567, 7, 2001, {2001, 8, 14}, 30, 3, 12345678912, {2001, 7, 1}, "TAMBOR DOS", 6100);
    tratado(12, 7, 2001, {2001, 3, 5}, 20010002, 1, 5000, {2000, 12, 20}, "TAMBOR UNO", 4500);
    // One ten-thousandth of a kilo rounds to "0,00", which checks rounding at the lowest end.
    tratado(13, 7, 2001, {2001, 8, 14}, 29, 1, 1, {2001, 8, 1}, "BOLSON", 7200);
    // This row and the next belong to period 2002 or establishment 8, and their container texts
    // contain "2002" or "ESTAB 8". Both strings are in the absent list, so a leak of either row
    // fails the test.
    tratado(14, 7, 2002, {2002, 1, 9}, 77, 1, 990000, {2002, 1, 2}, "TRATADO 2002", 8800);
    tratado(15, 8, 2001, {2001, 1, 9}, 88, 4, 990000, {2001, 1, 2}, "TRATADO ESTAB 8", 9900);
    // Inserted before the February row but expected after it, so generated rows must print in
    // storage-date order. The Kilos value 2500000 prints as "250,00".
    generado(21, 7, 2001, 3, 2500000, {2001, 11, 30}, "EMPRESA RECEPTORA", 1);
    // The value 7504999 is 750.4999 kilos, which prints as "750,50".
    generado(22, 7, 2001, 1, 7504999, {2001, 2, 28}, "CONTENEDOR 200 L", 0);
    generado(23, 7, 2002, 1, 10000, {2002, 5, 5}, "GENERADO 2002", 0);
    generado(24, 8, 2001, 4, 10000, {2001, 5, 5}, "GENERADO ESTAB 8", 0);

    // The summary: residue 1 with a high-hazard constituent, residue 3 with low ones only.
    auto resumen = [&](int est, int periodo, int residuo, const QString& tecnica, qint64 total,
                       qint64 alta, qint64 baja) {
        test::InsertaFila(fe, "Resumen",
                          {{"IdEst", est},
                           {"Periodo", periodo},
                           {"IdResiduo", residuo},
                           {"Tecnica", tecnica},
                           {"TotKilos", Monto(total)},
                           {"TotConstAlta", Monto(alta)},
                           {"TotConstBaja", Monto(baja)}});
    };
    // The summary rows are inserted in residue order 3, 1, and the expected text reads 001 before
    // 003. The value 123456789 prints as "12.345,68" and 25000000 prints as "2.500,00".
    resumen(7, 2001, 3, "CROMATOGRAFÍA", 25000000, 0, 123456789);
    // The value 600049 (60.0049) prints as "60,00" in the high-hazard column.
    resumen(7, 2001, 1, "ABSORCIÓN ATÓMICA", 12345678912, 600049, 0);
    resumen(7, 2002, 1, "TÉCNICA 2002", 10000, 0, 0);
    resumen(8, 2001, 4, "TÉCNICA ESTAB 8", 10000, 0, 0);
    auto constituyente = [&](int est, int periodo, int residuo, int numero, int tipo, int codigo,
                             const QString& detalle, int peligrosidad, qint64 kilos,
                             const QString& relacion) {
        test::InsertaFila(fe, "ResuConst",
                          {{"IdEst", est},
                           {"Periodo", periodo},
                           {"IdResiduo", residuo},
                           {"IdConstituyente", numero},
                           {"Tipo", tipo},
                           {"CodConstituyente", codigo},
                           {"Detalle", detalle},
                           {"Peligrosidad", peligrosidad},
                           {"Kilos", Monto(kilos)},
                           {"RProducto", relacion}});
    };
    // The constituents are inserted as 3/2, 1/2, 1/1 and are expected as 001 1, 001 2, 003 2. Tipo
    // 1 prints "ESPECIAL" and 0 prints "NO ESPECIAL". Peligrosidad 1 prints "ALTA" and 0 prints
    // "BAJA".
    constituyente(7, 2001, 3, 2, 1, 117, "TOLUENO", 0, 123456789, "");
    // The value 5000 prints as "0,50". The "LAVADO" relation must follow "BAJA" in the expected
    // row.
    constituyente(7, 2001, 1, 2, 0, 0, "AGUA", 0, 5000, "LAVADO");
    constituyente(7, 2001, 1, 1, 1, 42, "CROMO", 1, 600049, "CURTIDO");
    constituyente(7, 2002, 1, 1, 1, 42, "CONSTITUYENTE 2002", 1, 10000, "");
    constituyente(8, 2001, 4, 1, 1, 42, "CONSTITUYENTE ESTAB 8", 1, 10000, "");

    // The request note of the fee's worked example, with its declaration of changes.
    auto calculo = [&](int est, int periodo, int cambios, const QString& expediente,
                       const QString& certificado) {
        // Every amount is in ten-thousandths, and each prints with the decimals its label shows.
        // SupCub 8000000 prints as "800,00" and TasaTO 50000 as "5,00". NCA 125000 prints with one
        // decimal as "12,5", and MRE 30000 as "3,0". Pesos 7702222 prints as "770,22", and
        // UnoPorMil and Tasa 12345679 print as "1.234,57".
        test::InsertaFila(fe, "Calculo",
                          {{"IdEst", est},
                           {"Periodo", periodo},
                           {"Cargo", "PRESIDENTE"},
                           {"Apellido", "PÉREZ, JUAN"},
                           {"DNI", 20123456},
                           {"HP", 20},
                           {"EHP", 1},
                           {"PT", 60},
                           {"EP", 2},
                           {"SupCub", Monto(8000000)},
                           {"ES", 2},
                           {"E", 6},
                           {"TasaTO", Monto(50000)},
                           {"NCA", Monto(125000)},
                           {"MRE", Monto(30000)},
                           {"Pesos", Monto(7702222)},
                           {"VariableA", Monto(0)},
                           {"FactAnual", Monto(12345678912)},
                           {"UnoPorMil", Monto(12345679)},
                           {"Tasa", Monto(12345679)},
                           {"RegProf", 4321},
                           {"NombreProf", "GÓMEZ, ANA"},
                           {"CambiosMivra", cambios},
                           {"Expediente", expediente},
                           {"NroCHE", certificado}});
    };
    // The first argument is CambiosMivra. The value 1 marks the "modificaciones producidas"
    // declaration with the X, and 0 marks the "no existir" one, as the two RenChe3 rows expect.
    calculo(7, 2001, 1, "EXP-77/2001", "CHE-15/2000");
    calculo(7, 2002, 0, "EXP-2002", "CHE-2002");
    calculo(8, 2001, 0, "EXP-ESTAB-8", "CHE-ESTAB-8");
    // Commits every FE insert together. The FA rows were written earlier, outside this
    // transaction.
    t.commit();
}

// Whether the texts stand in `texto` in the order given; says which one is missing or out of
// order.
QString FaltaEnOrden(const QString& texto, const QStringList& partes) {
    // Searches from the end of the previous match, so each part must start after the one before
    // it. For example, with text "a b c" and parts {"b","a"}, "b" is found at 2, the search
    // resumes at 3, and "a" is not found after that. Since "a" does occur elsewhere in the text,
    // the result is "out of order: a".
    qsizetype desde = 0;
    for (const auto& p : partes) {
        const qsizetype i = texto.indexOf(p, desde);
        if (i < 0)
            return texto.contains(p) ? QStringLiteral("out of order: ") + p
                                     : QStringLiteral("missing: ") + p;
        desde = i + p.size();
    }
    // An empty result means every part was found in order, and the tests check exactly that with
    // isEmpty().
    return {};
}

} // namespace

class TstPlantillasRenovacion : public QObject {
    Q_OBJECT

    std::unique_ptr<test::BasesPrueba> bases;

    // Prints a template for establishment 7 and a period, selected as the viewer selects the
    // renewal reports; gives the text of each page.
    QStringList Imprime(const QString& nombre, int periodo) {
        // The template file is taken from the test bases' folder as nombre plus ".rpt".
        auto inf = Informe::Abre(bases->ruta(nombre + QStringLiteral(".rpt")));
        // Each table of the main report, and each table of every subreport, logs on with an empty
        // user. The password is a line feed followed by the bases' key. A subreport table that is
        // left out would not take the same credentials.
        for (int i = 1; i <= inf->cantidadTablas(); ++i)
            inf->tabla(i).logOn(QString(), QChar(10) + bases->clave());
        for (int s = 1; s <= inf->cantidadSubinformes(); ++s)
            for (int i = 1; i <= inf->subinforme(s).cantidadTablas(); ++i)
                inf->subinforme(s).tabla(i).logOn(QString(), QChar(10) + bases->clave());
        // The period is selected through Calculo.Periodo. A period with no request-note row, such
        // as 2005 in periodoVacio, therefore prints no period in the heading.
        inf->setFormula(
            QStringLiteral("{AEstablecimiento.IdEst}=7 AND {Calculo.Periodo} = %1").arg(periodo));
        // The PDF name includes the period, so the two RenChe3 rows of plantilla write separate
        // files.
        const QString pdf = bases->ruta(QStringLiteral("%1-%2.pdf").arg(nombre).arg(periodo));
        inf->escribePdf(pdf);
        return TextoPdf(pdf);
    }

private slots:
    void init() {
        // A fresh set of bases for each test function. LlenaRenovacion fills it, and cleanup
        // releases it.
        bases = std::make_unique<test::BasesPrueba>();
        QVERIFY2(bases->isValid(), qPrintable(bases->error()));
    }
    void cleanup() { bases.reset(); }

    // Each template prints the selected establishment and period: its identity and period at
    // the head of every page, the titles and column labels, each row's values formatted as the
    // renewal screens show them (amounts to the cent, "000" residues, plain record numbers,
    // dd/mm/yyyy dates), the rows in their order; never a row of another period or
    // establishment, of the other part of the operations book or of the other residue table.
    void plantilla_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("periodo");
        QTest::addColumn<QStringList>("enOrden");
        QTest::addColumn<QStringList>("ausentes");

        // These texts mark rows of period 2002, rows of establishment 8, and the day-zero date
        // that generated rows store as their withdrawal date. None of them may appear in any 2001
        // template.
        const QStringList otros{"2002", "ESTAB 8", "ESTABLECIMIENTO 8", "30/12/1899"};
        // The rows must be ordered by withdrawal date, with the two 14/08/2001 rows in manifest
        // order 29 then 30. Record 1234567 must print as plain digits, with no thousands
        // separator.
        const QStringList tratados{
            "Libro de Operaciones (Solamente Residuos Tratados)",
            "Retiro Manifiesto Auditoria Residuo Kilos Almacenamiento Contenedor Categoría "
            "Transportista Tratador Cert.Trat. Disp.Final Cert.Disp.Final",
            "05/03/2001 20010002 12 001 0,50 20/12/2000 TAMBOR UNO Y18 4501 4502 0 4504 4505",
            "14/08/2001 29 13 001 0,00 01/08/2001 BOLSON Y18 7201 7202 0 7204 7205",
            "14/08/2001 30 1234567 003 1.234.567,89 01/07/2001 TAMBOR DOS Y18 6101 6102 0 6104 "
            "6105"};
        // Generated rows print without withdrawal, manifest or party columns. Their Insumo value
        // becomes the "NO" or "SI" that ends each row.
        const QStringList generados{
            "Libro de Operaciones",
            "Residuos Generados (NO Tratados ó Utilizado como Insumo de otro Proceso)",
            // A heading that wraps reads line by line.
            "Auditoria Residuo Kilos Almacenamiento Contenedor / Empresa que Categoría Res. 643 "
            "recibió el Residuo",
            "22 001 750,50 28/02/2001 CONTENEDOR 200 L Y6 - Y42 NO",
            "21 003 250,00 30/11/2001 EMPRESA RECEPTORA Y6 - Y42 SI",
            "Res. 643: ¿ Utilizado como Insumo de Otro Proceso ?"};
        const QStringList industriales{
            "Residuos Declarados en el Formulario Residuos Especiales Industriales",
            "Residuo Descripción del Residuo Categorías", "001 BARROS DE CURTIEMBRE Y18",
            "003 SOLVENTES <Cía> & \"Sur\" Y6 - Y42"};
        const QStringList noIndustriales{
            "Residuos Declarados en el Formulario Residuos Especiales NO Industriales",
            "Residuo Descripción del Residuo Categorías", "002 ACEITES DE TALLER Y8"};

        // The treated industrial book must not show generated rows ("CONTENEDOR 200 L",
        // "EMPRESA"), the non-industrial residue, or the other form's title.
        QTest::newRow("RenChe1Ind")
            << "RenChe1Ind" << 2001 << tratados + industriales
            << otros + QStringList{"CONTENEDOR 200 L", "EMPRESA", "ACEITES", "NO Industriales"};
        QTest::newRow("RenChe1NoInd")
            << "RenChe1NoInd" << 2001 << tratados + noIndustriales
            << otros + QStringList{"CONTENEDOR 200 L", "EMPRESA", "BARROS", "SOLVENTES"};
        // The generated books exclude every treated row by its container ("TAMBOR", "BOLSON") and
        // by manifest 20010002.
        QTest::newRow("RenChe2Ind")
            << "RenChe2Ind" << 2001 << generados + industriales
            << otros + QStringList{"TAMBOR", "BOLSON", "20010002", "ACEITES", "NO Industriales"};
        QTest::newRow("RenChe2NoInd")
            << "RenChe2NoInd" << 2001 << generados + noIndustriales
            << otros + QStringList{"TAMBOR", "BOLSON", "BARROS", "SOLVENTES"};

        // The summary, constituent detail and request note share one template. Their expected
        // lines are listed in page order.
        const QStringList resumen{
            "RESUMEN DE OPERACIONES",
            "Residuo Técnica Analítica Total Kilos Kilos Kilos Constituyentes Constituyentes Alta "
            "Peligrosidad Baja Peligrosidad",
            "001 ABSORCIÓN ATÓMICA 1.234.567,89 60,00 0,00",
            "003 CROMATOGRAFÍA 2.500,00 0,00 12.345,68",
            "Detalle de los Constituyentes del Residuo",
            "Residuo Constituyente Detalle Tipo Total Kilos Peligrosidad Relación CodConstituyente "
            "Producto",
            "001 1 CROMO ESPECIAL 60,00 ALTA CURTIDO 42",
            "001 2 AGUA NO ESPECIAL 0,50 BAJA LAVADO 0",
            "003 2 TOLUENO ESPECIAL 12.345,68 BAJA 117",
            "NOTA DE SOLICITUD",
            "Datos del Titular",
            "Cargo PRESIDENTE",
            "Apellido y Nombres PÉREZ, JUAN",
            "D.N.I. 20123456",
            "Potencia Instalada en HP 20 Ehp 1",
            "Personal Total 60 Ep 2",
            "Superficie Cubierta 800,00 Es 2",
            "Valor de \"E\" 6",
            "Valor \"To\" 5,00",
            "NCA 12,5",
            "Mre 3,0",
            "Alícuota Fija 770,22",
            "Facturación Anual 1.234.567,89",
            "Valor 1‰ 1.234,57",
            "Tasa a Abonar 1.234,57",
            "Datos del Profesional Responsable",
            "Nº Registro Profesional 4321",
            "Apellido y Nombres GÓMEZ, ANA"};
        // With CambiosMivra 1, the X sits between the two declarations and before "Manifiesto
        // que". This is why "X Manifiesto no existir" is in the absent list. "Alícuota Variable"
        // is also listed as absent, and this row's VariableA is 0.
        QTest::newRow("RenChe3, cambios declarados")
            << "RenChe3" << 2001
            << resumen + QStringList{"Manifiesto no existir modificaciones con respecto a la "
                                     "declaración jurada presentada el año anterior X "
                                     "Manifiesto que las modificaciones producidas se "
                                     "encuentran detalladas en las planillas que adjunto a la "
                                     "presente",
                                     "N° de Expediente donde se encuentra la Declaración Jurada "
                                     "EXP-77/2001",
                                     "N° de Certificado de Habilitación Especial CHE-15/2000"}
            << otros + QStringList{"X Manifiesto no existir", "Alícuota Variable"};
        // With CambiosMivra 0, the X comes before "Manifiesto no existir" instead. None of the
        // 2001 residue, constituent or file texts may appear.
        QTest::newRow("RenChe3, sin cambios")
            << "RenChe3" << 2002
            << QStringList{"001 TÉCNICA 2002 1,00 0,00 0,00",
                           "001 1 CONSTITUYENTE 2002 ESPECIAL 1,00 ALTA 42",
                           "X Manifiesto no existir modificaciones",
                           "Manifiesto que las modificaciones producidas",
                           "EXP-2002",
                           "CHE-2002"}
            << QStringList{"X Manifiesto que", "EXP-77", "ABSORCIÓN", "CROMO", "ESTAB 8"};
    }
    void plantilla() {
        QFETCH(QString, nombre);
        QFETCH(int, periodo);
        QFETCH(QStringList, enOrden);
        QFETCH(QStringList, ausentes);
        // The fill runs after init's fresh bases, so each data row starts from the same contents.
        LlenaRenovacion(bases->carpeta(), bases->clave());

        const QStringList paginas = Imprime(nombre, periodo);
        QVERIFY(!paginas.isEmpty());
        // Every page must repeat the heading, and each page number is checked against the total
        // count, e.g. "Página 2 de 3".
        for (int i = 0; i < paginas.size(); ++i) {
            const QString& p = paginas[i];
            for (const QString& cabecera :
                 {QStringLiteral("RENOVACIÓN CERTIFICADO DE HABILITACIÓN ESPECIAL Establecimiento "
                                 "Nº 7"),
                  QStringLiteral("Razón Social: Curtiembre \"La Ñata\" S.A. C.U.I.T.: "
                                 "30-12345678/9"),
                  QStringLiteral("Planta: Planta Río Álamo Período: %1").arg(periodo),
                  QStringLiteral("Página %1 de %2").arg(i + 1).arg(paginas.size())})
                QVERIFY2(p.contains(cabecera), qPrintable(cabecera + u'\n' + p));
        }
        // Pages are joined with a blank, so a row split across pages still reads in order. Parts
        // are searched in the joined text, not page by page.
        const QString texto = paginas.join(u' ');
        const QString falta = FaltaEnOrden(texto, enOrden);
        QVERIFY2(falta.isEmpty(), qPrintable(falta + u'\n' + texto));
        for (const QString& a : ausentes)
            QVERIFY2(!texto.contains(a), qPrintable(a + u'\n' + texto));
    }

    // A book of many operations runs over several pages: each page repeats the identity, the
    // period and the list's heading, and every operation prints once, in order.
    void libroLargo_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("tratados");
        QTest::addColumn<QString>("encabezado");
        QTest::newRow("RenChe1Ind")
            << "RenChe1Ind" << true << "Retiro Manifiesto Auditoria Residuo Kilos Almacenamiento";
        QTest::newRow("RenChe2NoInd")
            << "RenChe2NoInd" << false << "Auditoria Residuo Kilos Almacenamiento";
    }
    void libroLargo() {
        QFETCH(QString, nombre);
        QFETCH(bool, tratados);
        QFETCH(QString, encabezado);
        LlenaRenovacion(bases->carpeta(), bases->clave());
        {
            db::Database fe;
            fe.open(bases->ruta(QStringLiteral("FE.mdb")), bases->clave());
            db::Transaction t(fe);
            // Removes the 7/2001 operations LlenaRenovacion wrote, so that only the 90 rows below
            // are printed for that period.
            fe.exec(QStringLiteral("DELETE FROM Registro WHERE IdEst = 7 AND Periodo = 2001"));
            // Numbered 5001 to 5090 against the order of the dates, so that the order printed
            // is that of the dates.
            for (int i = 0; i < 90; ++i) {
                // The dates run four days apart, from 01/01/2001 (i = 0) to 23/12/2001 (i = 89).
                // Meanwhile the record numbers fall from 5090 to 5001, so the date order is LOTE
                // 5090 first.
                const QDate dia = QDate(2001, 1, 1).addDays(i * 4);
                // When tratados is false, the withdrawal date is day zero, which makes the rows
                // generated ones for the RenChe2 books.
                test::InsertaFila(
                    fe, "Registro",
                    {{"Auditoria", 5090 - i},
                     {"IdEst", 7},
                     {"Periodo", 2001},
                     {"FechaRetiro", tratados ? db::Value::fecha(dia) : db::Value::fecha(0.0)},
                     {"IdResiduo", 1},
                     {"Kilos", Monto(10000)},
                     {"FechaAlmacen", db::Value::fecha(dia)},
                     {"Contenedor", QStringLiteral("LOTE %1").arg(5090 - i)}});
            }
            t.commit();
        }
        const QStringList paginas = Imprime(nombre, 2001);
        // Ninety rows must need at least two pages. Otherwise the per-page heading check below
        // would prove nothing.
        QVERIFY(paginas.size() >= 2);
        for (const QString& p : paginas) {
            QVERIFY2(p.contains(QStringLiteral("Período: 2001")), qPrintable(p));
            QVERIFY2(p.contains(encabezado), qPrintable(p));
        }
        const QString texto = paginas.join(u' ');
        QStringList lotes;
        // Every label has four digits, so none is a substring of another. A count of exactly 1 per
        // label therefore means each operation printed once, with no repeat across a page break.
        for (int n = 5090; n > 5000; --n) {
            lotes << QStringLiteral("LOTE %1").arg(n);
            QCOMPARE(texto.count(lotes.last()), 1);
        }
        // Checks the labels appear in descending record number, which is ascending date order.
        const QString falta = FaltaEnOrden(texto, lotes);
        QVERIFY2(falta.isEmpty(), qPrintable(falta));
    }

    // A period without operations, summary or request note prints every heading and label of
    // its template, empty, and says that its lists have no rows.
    void periodoVacio_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QStringList>("enOrden");
        const QString residuos = QStringLiteral("Residuo Descripción del Residuo Categorías");
        QTest::newRow("RenChe1Ind")
            << "RenChe1Ind"
            << QStringList{"Libro de Operaciones (Solamente Residuos Tratados)",
                           "Retiro Manifiesto Auditoria Residuo Kilos",
                           "No hay residuos tratados en el período.", residuos,
                           "001 BARROS DE CURTIEMBRE"};
        QTest::newRow("RenChe1NoInd") << "RenChe1NoInd"
                                      << QStringList{"Retiro Manifiesto Auditoria Residuo Kilos",
                                                     "No hay residuos tratados en el período.",
                                                     residuos, "002 ACEITES DE TALLER"};
        QTest::newRow("RenChe2Ind")
            << "RenChe2Ind"
            << QStringList{"Residuos Generados (NO Tratados ó Utilizado como Insumo de otro "
                           "Proceso)",
                           "Auditoria Residuo Kilos", "No hay residuos generados en el período.",
                           residuos, "003 SOLVENTES"};
        QTest::newRow("RenChe2NoInd")
            << "RenChe2NoInd"
            << QStringList{"Auditoria Residuo Kilos", "No hay residuos generados en el período.",
                           residuos, "002 ACEITES DE TALLER"};
        QTest::newRow("RenChe3") << "RenChe3"
                                 << QStringList{"RESUMEN DE OPERACIONES",
                                                "Residuo Técnica Analítica Total Kilos",
                                                "No hay operaciones resumidas en el período.",
                                                "Detalle de los Constituyentes del Residuo",
                                                "No hay constituyentes resumidos en el período.",
                                                "NOTA DE SOLICITUD",
                                                "Datos del Titular Cargo Apellido y Nombres "
                                                "D.N.I.",
                                                "Potencia Instalada en HP Ehp",
                                                "Alícuota Fija Facturación Anual Valor 1‰ "
                                                "Tasa a Abonar",
                                                "Datos del Profesional Responsable",
                                                "Manifiesto no existir modificaciones",
                                                "Manifiesto que las modificaciones producidas",
                                                "N° de Expediente donde se encuentra la "
                                                "Declaración Jurada N° de Certificado de "
                                                "Habilitación Especial"};
    }
    void periodoVacio() {
        QFETCH(QString, nombre);
        QFETCH(QStringList, enOrden);
        LlenaRenovacion(bases->carpeta(), bases->clave());

        // Period 2005 has no operations, no summary and no request note for establishment 7.
        const QStringList paginas = Imprime(nombre, 2005);
        QVERIFY(!paginas.isEmpty());
        // No request note, no period to name: the heading keeps its label, empty.
        QVERIFY2(paginas.first().contains(QStringLiteral("Planta: Planta Río Álamo Período:")),
                 qPrintable(paginas.first()));
        const QString texto = paginas.join(u' ');
        const QString falta = FaltaEnOrden(texto, enOrden);
        QVERIFY2(falta.isEmpty(), qPrintable(falta + u'\n' + texto));
        // None of the filled values may leak into the empty period. " X " with blanks on both
        // sides checks that neither declaration is marked.
        for (const QString& dato :
             QStringList{"2001", "2002", "TAMBOR", "EMPRESA", "CROMO", "PRESIDENTE", "EXP-", " X "})
            QVERIFY2(!texto.contains(dato), qPrintable(dato + u'\n' + texto));
    }
};

QTEST_MAIN(TstPlantillasRenovacion)
#include "tst_plantillas_renovacion.moc"
