/*
 * Checks the query and form-creation procedures from Module1 and ModuloSQL against the six
 * databases held by the Module1 returned by M(). Before every slot, init opens the environment
 * through EntornoApp, and cleanup closes it afterwards. A static table of Procedimiento entries
 * drives one data-driven slot, which works in four steps: write the same keys for establishments 7
 * and 8 with Inserta, call the procedure through its lambda, read the result through a
 * pointer-to-member into Module1, and watch CantRegistros against a sentinel. The other slots
 * cover sort order, optional keys passed as -1, exact text matching, Currency sums, percentages,
 * and the all-or-nothing creation of a form's starting rows.
 */
#include "EntornoApp.h"

#include "app/Module1.h"
#include "app/ModuloSQL.h"
#include "platform/db/Currency.h"
#include "platform/db/DbError.h"
#include "platform/db/Fechas.h"

#include <QTest>

#include <functional>

using namespace quorvel;
using quorvel::db::Currency;
using quorvel::db::Value;

namespace {

// Turns a literal such as "10.25" into a Currency. The result of fromText is dereferenced without
// a check, so callers pass only well-formed decimal literals.
Currency Monto(const char* texto) {
    return *Currency::fromText(QLatin1String(texto));
}

// Maps a letter to one of Module1's six databases. Any letter other than 'A' to 'E', 'F' included,
// falls through to BaseF.
db::Database& Base(char letra) {
    Module1& m = M();
    switch (letra) {
    case 'A':
        return *m.BaseA;
    case 'B':
        return *m.BaseB;
    case 'C':
        return *m.BaseC;
    case 'D':
        return *m.BaseD;
    case 'E':
        return *m.BaseE;
    default:
        return *m.BaseF;
    }
}

// Inserts one row with the given key columns.
void Inserta(char base, const QString& tabla, const QStringList& columnas,
             const db::Params& valores) {
    // Builds one "?" placeholder per column so the values bind by position; three columns give
    // "?,?,?".
    QStringList marcas;
    for (int i = 0; i < columnas.size(); ++i)
        marcas << QStringLiteral("?");
    // Table and column names are spliced into the SQL text with arg, while the values go through
    // bound parameters, so only the values may hold arbitrary text such as the quoted CUITs used
    // below.
    Base(base).exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(tabla, columnas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
                    valores);
}

// One query procedure: where its rows live, how to call it for the row that
// Inserta wrote, where the result goes and whether it stores its count.
struct Procedimiento {
    // Also serves as the data-row tag in abreSuTabla_data, so it must be unique within the list.
    const char* nombre;
    // Letter handed to Base to pick the database that both Inserta and the procedure use.
    char base;
    // Several entries share a table, such as BMatPrimas or BProcesos, so that both the whole-list
    // procedure and its single-row variant are exercised on the same stored row.
    const char* tabla;
    // Column names matched position by position with valores.
    QStringList columnas;
    // abreSuTabla overwrites element 0 with 8 for the second row, so every other value must be the
    // key that llama asks for.
    db::Params valores; // IdEst first
    // Calls the procedure for the given establishment and returns its row count. Extra keys are
    // fixed inside the lambda, and -1 is passed where a key is optional, so the stored value of
    // that key does not matter to the test.
    std::function<qint32(qint32 IdEst)> llama;
    // Recordset member of Module1 where the result is read. Many entries share RsTrabajo, while a
    // few own a dedicated recordset.
    db::Recordset Module1::*destino;
    // True when the procedure writes its row count into Module1::CantRegistros; abreSuTabla seeds
    // that field with 99 to detect the write.
    bool guardaCuenta;
};

// The function-local static is built on the first call and returned by reference, so
// abreSuTabla_data and abreSuTabla index the same list. The local key lists below are only read
// during that first build.
const QList<Procedimiento>& Procedimientos() {
    using M1 = Module1;
    // Key column sets shared by many entries: the establishment alone, plus Renglon, plus Tipo, or
    // plus both.
    const QStringList est{QStringLiteral("IdEst")};
    const QStringList ren{QStringLiteral("IdEst"), QStringLiteral("Renglon")};
    const QStringList tip{QStringLiteral("IdEst"), QStringLiteral("Tipo")};
    const QStringList tipRen{QStringLiteral("IdEst"), QStringLiteral("Tipo"),
                             QStringLiteral("Renglon")};
    // dos and uno build IdEst followed by one or two named keys, for tables keyed by residue,
    // equipment, duct, period and similar columns.
    auto dos = [](const char* a, const char* b) {
        return QStringList{QStringLiteral("IdEst"), QLatin1String(a), QLatin1String(b)};
    };
    auto uno = [](const char* a) { return QStringList{QStringLiteral("IdEst"), QLatin1String(a)}; };
    // Every entry stores its row under IdEst 7 with the other keys set to the values its lambda
    // passes; for example, AbreCMedioFisico writes CodigoFisico 19 and is called with 19. Where
    // the lambda passes -1, as with AbreCCronograma or AbreDConducto, the test expects the row to
    // be found whatever that key holds.
    static const QList<Procedimiento> lista = {
        {"AbreEstablecimiento",
         'E',
         "Establecimiento",
         est,
         {7},
         [](qint32 e) { return AbreEstablecimiento(e); },
         &M1::RsTrabajo,
         true},
        {"AbreAEstablecimiento",
         'A',
         "AEstablecimiento",
         est,
         {7},
         [](qint32 e) { return AbreAEstablecimiento(e); },
         &M1::RsAEstablecimiento,
         false},
        {"AbreACertificados",
         'A',
         "ACertificados",
         est,
         {7},
         [](qint32 e) { return AbreACertificados(e); },
         &M1::RsACertificados,
         false},
        {"AbreADoReal",
         'A',
         "ADoReal",
         est,
         {7},
         [](qint32 e) { return AbreADoReal(e); },
         &M1::RsADoReal,
         false},
        {"AbreAMedio",
         'A',
         "AMedio",
         est,
         {7},
         [](qint32 e) { return AbreAMedio(e); },
         &M1::RsAMedio,
         false},
        {"AbreBGenerales",
         'B',
         "BGenerales",
         est,
         {7},
         [](qint32 e) { return AbreBGenerales(e); },
         &M1::RsBGenerales,
         false},
        {"AbreBPersonal",
         'B',
         "BPersonal",
         est,
         {7},
         [](qint32 e) { return AbreBPersonal(e); },
         &M1::RsBPersonal,
         false},
        {"AbreBRiesgoAmb",
         'B',
         "BRiesgoAmb",
         est,
         {7},
         [](qint32 e) { return AbreBRiesgoAmb(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBMatPrimas",
         'B',
         "BMatPrimas",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBMatPrimas(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBMatPrimasRenglon",
         'B',
         "BMatPrimas",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBMatPrimasRenglon(e, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreBProductos",
         'B',
         "BProductos",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBProductos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBProductosRenglon",
         'B',
         "BProductos",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBProductosRenglon(e, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreBAparatosGral",
         'B',
         "BAparatosGral",
         est,
         {7},
         [](qint32 e) { return AbreBAparatosGral(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBAparatos",
         'B',
         "BAparatos",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBAparatos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBAparatosRenglon",
         'B',
         "BAparatos",
         ren,
         {7, 3},
         [](qint32 e) { return AbreBAparatosRenglon(e, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreBProcesos",
         'B',
         "BProcesos",
         tipRen,
         {7, "S", 3},
         [](qint32 e) { return AbreBProcesos(e, QStringLiteral("S")); },
         &M1::RsTrabajo,
         false},
        {"AbreBProcesosRenglon",
         'B',
         "BProcesos",
         tipRen,
         {7, "S", 3},
         [](qint32 e) { return AbreBProcesosRenglon(e, QStringLiteral("S"), 3); },
         &M1::RsTrabajo,
         false},
        {"AbreBRNEspGral",
         'B',
         "BRNEspGral",
         tip,
         {7, "O"},
         [](qint32 e) { return AbreBRNEspGral(e, QStringLiteral("O")); },
         &M1::RsTrabajo,
         false},
        {"AbreBRNEsp",
         'B',
         "BRNEsp",
         tipRen,
         {7, "O", 3},
         [](qint32 e) { return AbreBRNEsp(e, QStringLiteral("O")); },
         &M1::RsTrabajo,
         false},
        {"AbreBRNEspRenglon",
         'B',
         "BRNEsp",
         tipRen,
         {7, "O", 3},
         [](qint32 e) { return AbreBRNEspRenglon(e, QStringLiteral("O"), 3); },
         &M1::RsTrabajo,
         false},
        {"AbreBLiquidos",
         'B',
         "BLiquidos",
         est,
         {7},
         [](qint32 e) { return AbreBLiquidos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBRiesgos",
         'B',
         "BRiesgos",
         est,
         {7},
         [](qint32 e) { return AbreBRiesgos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBPlanes",
         'B',
         "BPlanes",
         est,
         {7},
         [](qint32 e) { return AbreBPlanes(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBProgParos",
         'B',
         "BProgParos",
         est,
         {7},
         [](qint32 e) { return AbreBProgParos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBPlanos",
         'B',
         "BPlanos",
         est,
         {7},
         [](qint32 e) { return AbreBPlanos(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBProfesional",
         'B',
         "BProfesional",
         est,
         {7},
         [](qint32 e) { return AbreBProfesional(e); },
         &M1::RsTrabajo,
         false},
        {"AbreBNotas",
         'B',
         "BNotas",
         est,
         {7},
         [](qint32 e) { return AbreBNotas(e); },
         &M1::RsTrabajo,
         false},
        {"AbreNCA", 'B', "NCA", est, {7}, [](qint32 e) { return AbreNCA(e); }, &M1::RsNCA, false},
        {"AbreCEstablecimiento",
         'C',
         "CEstablecimiento",
         est,
         {7},
         [](qint32 e) { return AbreCEstablecimiento(e); },
         &M1::RsTrabajo,
         false},
        {"AbreCMedioFisico",
         'C',
         "CMedioFisico",
         uno("CodigoFisico"),
         {7, 19},
         [](qint32 e) { return AbreCMedioFisico(e, 19); },
         &M1::RsTrabajo,
         false},
        {"AbreCMedioBiologico",
         'C',
         "CMedioBiologico",
         est,
         {7},
         [](qint32 e) { return AbreCMedioBiologico(e); },
         &M1::RsTrabajo,
         false},
        {"AbreCIndRiesgoAmb",
         'C',
         "CIndRiesgoAmb",
         est,
         {7},
         [](qint32 e) { return AbreCIndRiesgoAmb(e); },
         &M1::RsTrabajo,
         false},
        {"AbreCEdeImpactos",
         'C',
         "CEdeImpactos",
         ren,
         {7, 3},
         [](qint32 e) { return AbreCEdeImpactos(e, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreCCronograma",
         'C',
         "CCronograma",
         ren,
         {7, 3},
         [](qint32 e) { return AbreCCronograma(e, -1); },
         &M1::RsTrabajo,
         false},
        {"AbreCManual",
         'C',
         "CManual",
         est,
         {7},
         [](qint32 e) { return AbreCManual(e); },
         &M1::RsTrabajo,
         false},
        {"AbreCPlan",
         'C',
         "CPlan",
         uno("CodigoRec"),
         {7, 8},
         [](qint32 e) { return AbreCPlan(e, 8); },
         &M1::RsTrabajo,
         false},
        {"AbreDEquipo",
         'D',
         "DEquipo",
         uno("Equipo"),
         {7, 2},
         [](qint32 e) { return AbreDEquipo(e, 2); },
         &M1::RsTrabajo,
         false},
        {"AbreDEquiComb",
         'D',
         "DEquiComb",
         dos("Equipo", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDEquiComb(e, 2, -1); },
         &M1::RsTrabajo,
         false},
        {"AbreDEquiMatPrima",
         'D',
         "DEquiMatPrima",
         dos("Equipo", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDEquiMatPrima(e, 2, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreDConducto",
         'D',
         "DConducto",
         uno("Conducto"),
         {7, 2},
         [](qint32 e) { return AbreDConducto(e, -1); },
         &M1::RsTrabajo,
         false},
        {"AbreDCondEquipo",
         'D',
         "DCondEquipo",
         dos("Conducto", "Equipo"),
         {7, 2, 3},
         [](qint32 e) { return AbreDCondEquipo(e, 2, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreDSensores",
         'D',
         "DSensores",
         dos("Conducto", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDSensores(e, 2, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreDTratamiento",
         'D',
         "DTratamiento",
         dos("Conducto", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDTratamiento(e, 2, -1); },
         &M1::RsTrabajo,
         false},
        {"AbreDContamina",
         'D',
         "DContamina",
         dos("Conducto", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDContamina(e, 2, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreDDifusas",
         'D',
         "DDifusas",
         uno("Difusa"),
         {7, 2},
         [](qint32 e) { return AbreDDifusas(e, 2); },
         &M1::RsTrabajo,
         false},
        {"AbreDEmisiones",
         'D',
         "DEmisiones",
         dos("Difusa", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreDEmisiones(e, 2, 3); },
         &M1::RsTrabajo,
         false},
        {"AbreFAparatos",
         'F',
         "FAparatos",
         uno("IdAparato"),
         {7, 9999},
         [](qint32 e) { return AbreFAparatos(e, 9999); },
         &M1::RsTrabajo,
         false},
        {"AbreFDeclaracion",
         'F',
         "FDeclaracion",
         uno("IdAparato"),
         {7, 2},
         [](qint32 e) { return AbreFDeclaracion(e, -1); },
         &M1::RsTrabajo,
         false},
        {"AbreDatos",
         'E',
         "Datos",
         uno("IdResiduo"),
         {7, 2},
         [](qint32 e) { return AbreDatos(e, 2); },
         &M1::RsTrabajo,
         true},
        {"AbreDatos1",
         'E',
         "Datos1",
         uno("IdResiduo"),
         {7, 2},
         [](qint32 e) { return AbreDatos1(e, -1); },
         &M1::RsTrabajo,
         true},
        {"AbreDatosRE1",
         'E',
         "DatosRE1",
         uno("IdResiduo"),
         {7, 2},
         [](qint32 e) { return AbreDatosRE1(e, 2); },
         &M1::RsTrabajo,
         true},
        {"AbreDatosRE2",
         'E',
         "DatosRE2",
         uno("IdResiduo"),
         {7, 2},
         [](qint32 e) { return AbreDatosRE2(e, -1); },
         &M1::RsTrabajo,
         true},
        {"AbreDatosRe3",
         'E',
         "DatosRe3",
         est,
         {7},
         [](qint32 e) { return AbreDatosRe3(e); },
         &M1::RsTrabajo,
         true},
        {"AbreConstituyentes",
         'E',
         "Constituyentes",
         dos("IdResiduo", "IdConstituyente"),
         {7, 2, 3},
         [](qint32 e) { return AbreConstituyentes(e, 2, -1); },
         &M1::RsTrabajo,
         true},
        {"AbreInsumos",
         'E',
         "Insumos",
         dos("IdResiduo", "Renglon"),
         {7, 2, 3},
         [](qint32 e) { return AbreInsumos(e, 2, 3); },
         &M1::RsTrabajo,
         true},
        {"AbreNCA1",
         'E',
         "NCA1",
         est,
         {7},
         [](qint32 e) { return AbreNCA1(e); },
         &M1::RsNCA,
         false},
        {"AbreRegistro",
         'E',
         "Registro",
         uno("Periodo"),
         {7, 2001},
         [](qint32 e) { return AbreRegistro(e, 2001, -1); },
         &M1::RsTrabajo,
         true},
        {"AbreResumen",
         'E',
         "Resumen",
         dos("Periodo", "IdResiduo"),
         {7, 2001, 2},
         [](qint32 e) { return AbreResumen(e, 2001, 2); },
         &M1::RsTrabajo,
         true},
        {"AbreResuConst",
         'E',
         "ResuConst",
         dos("Periodo", "IdConstituyente"),
         {7, 2001, 4},
         [](qint32 e) { return AbreResuConst(e, 2001, -1, 4); },
         &M1::RsTrabajo,
         true},
        {"AbreCalculo",
         'E',
         "Calculo",
         uno("Periodo"),
         {7, 2001},
         [](qint32 e) { return AbreCalculo(e, 2001); },
         &M1::RsTrabajo,
         true},
    };
    return lista;
}

} // namespace

// Qt test object; entorno owns the databases that every slot works on through M().
class TstConsultas : public QObject {
    Q_OBJECT
    test::EntornoApp entorno;

private slots:
    // QVERIFY2 fails the slot with the bases' error text when the environment cannot be opened, so
    // no slot runs on a half-open set of databases.
    void init() { QVERIFY2(entorno.abre(), qPrintable(entorno.bases->error())); }
    // Closing after each slot pairs with init's open, so every slot starts from what abre provides
    // rather than from rows left by the previous one.
    void cleanup() { entorno.cierra(); }

    void abreSuTabla_data();
    void abreSuTabla();
    void referenciasYEmpresa();
    void textoComparadoExacto();
    void clavesOpcionalesYOrden();
    void sublistasPorTipo();
    void destinoCompartidoSeReemplaza();
    void errorDelMotorConservaDestino();
    void sumasDelRegistro();
    void constituyentesPorcentaje();
    void creaFormularios();
    void creaFormularioEsAtomico();
};

// Only the index goes into the data table; the Procedimiento with its std::function and member
// pointer is looked up again inside abreSuTabla.
void TstConsultas::abreSuTabla_data() {
    QTest::addColumn<int>("indice");
    for (int i = 0; i < Procedimientos().size(); ++i)
        QTest::newRow(Procedimientos()[i].nombre) << i;
}

// Each procedure finds the establishment's row in its own table, leaves it in
// its own recordset, sees nothing of another establishment and stores its
// count only where it is meant to.
void TstConsultas::abreSuTabla() {
    // Fetches the index supplied by abreSuTabla_data for this data row.
    QFETCH(int, indice);
    const Procedimiento& p = Procedimientos()[indice];
    // Row for establishment 7, keyed exactly as the lambda expects.
    Inserta(p.base, QLatin1String(p.tabla), p.columnas, p.valores);
    // A copy of the same keys under establishment 8: a procedure that ignored IdEst would see two
    // rows, and the RecordCount check below would fail.
    db::Params otro = p.valores;
    otro[0] = 8;
    Inserta(p.base, QLatin1String(p.tabla), p.columnas, otro);

    Module1& m = M();
    // 99 cannot be a real count here, so it shows whether the procedure wrote the field;
    // procedures with guardaCuenta false must leave it untouched.
    m.CantRegistros = 99;
    QVERIFY(p.llama(7) > 0);
    // m.*(p.destino) reaches whichever Module1 recordset this entry names.
    const db::Recordset& rs = m.*(p.destino);
    QCOMPARE(rs.field(QStringLiteral("IdEst")).toLong(), 7);
    // A count of 1 shows the row for establishment 8 was filtered out.
    QCOMPARE(rs.RecordCount(), 1);
    QCOMPARE(m.CantRegistros, p.guardaCuenta ? 1 : 99);

    m.CantRegistros = 99;
    // Establishment 9 has no rows, so the call must return 0 and leave the destination at Eof.
    // Only counting procedures store that 0.
    QCOMPARE(p.llama(9), 0);
    QVERIFY((m.*(p.destino)).Eof());
    QCOMPARE(m.CantRegistros, p.guardaCuenta ? 0 : 99);
}

// Reads reference tables already present in BaseA rather than inserted rows. Expected counts come
// from test::Cuenta, so the checks hold for whatever those tables contain.
void TstConsultas::referenciasYEmpresa() {
    Module1& m = M();
    const qint64 partidos = test::Cuenta(*m.BaseA, QStringLiteral("Partidos"));
    QVERIFY(partidos > 0);
    // -1 means every party; the returned count must equal the whole table.
    QVERIFY(AbrePartidos(-1) > 0);
    QCOMPARE(m.RsTrabajo.RecordCount(), partidos);
    // 0 is a real code here: the result must match the rows with CodPartido = 0, which may be
    // none.
    QCOMPARE(AbrePartidos(0), qint32(test::Cuenta(*m.BaseA, QStringLiteral("Partidos"),
                                                  QStringLiteral("CodPartido = 0"))));

    // Takes a rubro code and an activity code from Actividad to open both reference recordsets.
    const qint64 rubro =
        m.BaseA->scalar(QStringLiteral("SELECT CodRubro FROM Actividad LIMIT 1")).toLong();
    const qint64 actividad =
        m.BaseA->scalar(QStringLiteral("SELECT CodActividad FROM Actividad LIMIT 1")).toLong();
    // The rubro and its activity must both be found before the read-only checks below.
    QVERIFY(AbreRubro(qint32(rubro)) > 0);
    QVERIFY(AbreActividad(qint32(rubro), qint32(actividad)) > 0);
    // Reference rows are read-only.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m.RsRubros.Edit());
    // Same rule for the activity recordset: Edit on a reference row throws DbError.
    QVERIFY_THROWS_EXCEPTION(db::DbError, m.RsActividad.Edit());
}

// A key holding quotes, wildcards or SQL words is compared exactly as typed.
void TstConsultas::textoComparadoExacto() {
    // One ordinary CUIT, one mixing a quote with LIKE wildcards and SQL comment dashes, and one
    // whose text would alter a WHERE clause if pasted into SQL.
    const QStringList cuits{QStringLiteral("20-12345678/6"), QStringLiteral("O'B%_--;"),
                            QStringLiteral("' OR '1'='1")};
    for (const QString& c : cuits)
        Inserta('A', QStringLiteral("Empresas"),
                {QStringLiteral("CUIT"), QStringLiteral("RazonSocial")},
                {c, QStringLiteral("EMPRESA ") + c});
    for (const QString& c : cuits) {
        // Each key must return exactly its own row, with the CUIT read back unchanged.
        QCOMPARE(AbreEmpresa(c), 1);
        QCOMPARE(M().RsEmpresas.field(QStringLiteral("CUIT")).toText(), c);
    }
    // A prefix ending in % finds nothing, so the comparison is equality rather than LIKE.
    QCOMPARE(AbreEmpresa(QStringLiteral("O'B%")), 0);
    // A bare wildcard matches no row.
    QCOMPARE(AbreEmpresa(QStringLiteral("%")), 0);
    // A trailing space is not trimmed, so it does not match the stored key.
    QCOMPARE(AbreEmpresa(QStringLiteral("20-12345678/6 ")), 0);
}

// Checks that -1 means all rows for an optional key, while 0 and other values are matched exactly,
// and that results come back in key order.
void TstConsultas::clavesOpcionalesYOrden() {
    Module1& m = M();
    // Inserted as 3, 1, 2, so the ascending order read back proves the procedure sorts rather than
    // keeping insertion order.
    for (int r : {3, 1, 2})
        Inserta('E', QStringLiteral("Datos"),
                {QStringLiteral("IdEst"), QStringLiteral("IdResiduo")}, {7, r});
    // AbreDatos stores its count, so CantRegistros must then be 3.
    QVERIFY(AbreDatos(7, -1) > 0);
    QCOMPARE(m.CantRegistros, 3);
    QList<qint64> orden;
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
        orden << m.RsTrabajo.field(QStringLiteral("IdResiduo")).toLong();
    QCOMPARE(orden, (QList<qint64>{1, 2, 3}));
    // A concrete residue selects only its row.
    QCOMPARE(AbreDatos(7, 2), 1);
    // 0 is a key like any other, not "all".
    QCOMPARE(AbreDatos(7, 0), 0);

    // Constituents: the residue is required, the constituent optional.
    for (int c : {1, 2})
        Inserta('E', QStringLiteral("Constituyentes"),
                {QStringLiteral("IdEst"), QStringLiteral("IdResiduo"),
                 QStringLiteral("IdConstituyente")},
                {7, 1, c});
    // Residue 1 with the constituent left open returns both constituents 1 and 2.
    QCOMPARE(AbreConstituyentes(7, 1, -1), 2);
    // Giving constituent 2 narrows the result to one row.
    QCOMPARE(AbreConstituyentes(7, 1, 2), 1);
    // Residue 2 has no constituents, so nothing is returned.
    QCOMPARE(AbreConstituyentes(7, 2, -1), 0);

    // Summary per constituent: the two optional keys are independent.
    const QStringList cols{QStringLiteral("IdEst"), QStringLiteral("Periodo"),
                           QStringLiteral("IdResiduo"), QStringLiteral("IdConstituyente")};
    // Pairs are inserted out of order, so the read-back list proves sorting by residue, then
    // constituent.
    for (auto [r, c] : {std::pair{2, 1}, {1, 2}, {1, 1}, {2, 2}})
        Inserta('E', QStringLiteral("ResuConst"), cols, {7, 2001, r, c});
    QCOMPARE(AbreResuConst(7, 2001, -1, -1), 4);
    QList<QPair<qint64, qint64>> claves;
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext())
        claves << qMakePair(m.RsTrabajo.field(QStringLiteral("IdResiduo")).toLong(),
                            m.RsTrabajo.field(QStringLiteral("IdConstituyente")).toLong());
    QCOMPARE(claves, (QList<QPair<qint64, qint64>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
    // Constituent 2 alone matches residues 1 and 2, giving 2 rows.
    QCOMPARE(AbreResuConst(7, 2001, -1, 2), 2);
    // Residue 1 alone matches constituents 1 and 2, giving 2 rows.
    QCOMPARE(AbreResuConst(7, 2001, 1, -1), 2);
    // Another period returns nothing even with both keys open.
    QCOMPARE(AbreResuConst(7, 2000, -1, -1), 0);

    // Operations book: by withdrawal date, then by number.
    const QStringList reg{QStringLiteral("IdEst"), QStringLiteral("Periodo"),
                          QStringLiteral("FechaRetiro")};
    // Two rows fall on the 20th and one on the 10th. Auditoria is not supplied, so its value is
    // whatever the table assigns.
    for (int dia : {20, 10, 20})
        Inserta('E', QStringLiteral("Registro"), reg, {7, 2001, Value::fecha(QDate(2001, 3, dia))});
    QCOMPARE(AbreRegistro(7, 2001, -1), 3);
    QList<qint64> auditorias;
    QList<QDate> fechas;
    for (; !m.RsTrabajo.Eof(); m.RsTrabajo.MoveNext()) {
        fechas << m.RsTrabajo.field(QStringLiteral("FechaRetiro")).toDate();
        auditorias << m.RsTrabajo.field(QStringLiteral("Auditoria")).toLong();
    }
    // The date on the 10th comes first, although it was inserted second.
    QCOMPARE(fechas, (QList<QDate>{QDate(2001, 3, 10), QDate(2001, 3, 20), QDate(2001, 3, 20)}));
    // The two rows dated the 20th are ordered by Auditoria, ascending.
    QVERIFY(auditorias[1] < auditorias[2]);
    // Passing an Auditoria number picks one row: auditorias[0], the row dated the 10th.
    QCOMPARE(AbreRegistro(7, 2001, qint32(auditorias[0])), 1);
}

// BProcesos holds P rows 1 and 2 and an S row 1; each type must see only its own rows.
void TstConsultas::sublistasPorTipo() {
    const QStringList cols{QStringLiteral("IdEst"), QStringLiteral("Tipo"),
                           QStringLiteral("Renglon")};
    Inserta('B', QStringLiteral("BProcesos"), cols, {7, "P", 1});
    Inserta('B', QStringLiteral("BProcesos"), cols, {7, "P", 2});
    Inserta('B', QStringLiteral("BProcesos"), cols, {7, "S", 1});
    QCOMPARE(AbreBProcesos(7, QStringLiteral("P")), 2);
    QCOMPARE(AbreBProcesos(7, QStringLiteral("S")), 1);
    // After the S call, the current row carries that type.
    QCOMPARE(M().RsTrabajo.field(QStringLiteral("Tipo")).toText(), QStringLiteral("S"));
    // Renglon 2 exists only under type P, so asking for it under S returns 0.
    QCOMPARE(AbreBProcesosRenglon(7, QStringLiteral("S"), 2), 0);
    // A lowercase type matches nothing; the type is compared case-sensitively.
    QCOMPARE(AbreBProcesos(7, QStringLiteral("p")), 0);
}

// Shows that a procedure writing to RsTrabajo replaces whatever that recordset held, even with
// zero rows found.
void TstConsultas::destinoCompartidoSeReemplaza() {
    Module1& m = M();
    Inserta('B', QStringLiteral("BRiesgoAmb"), {QStringLiteral("IdEst")}, {7});
    QCOMPARE(AbreBRiesgoAmb(7), 1);
    m.RsTrabajo.Edit(); // a pending edit is dropped by the next open
    // BLiquidos has no row for 7, yet the recordset now points at BLiquidos and stands at Eof, and
    // the edit begun on BRiesgoAmb is gone.
    QCOMPARE(AbreBLiquidos(7), 0);
    QCOMPARE(m.RsTrabajo.tableName(), QStringLiteral("BLiquidos"));
    QVERIFY(m.RsTrabajo.Eof());
    // Members with their own recordset leave the work recordset alone.
    Inserta('B', QStringLiteral("BGenerales"), {QStringLiteral("IdEst")}, {7});
    QCOMPARE(AbreBGenerales(7), 1);
    // AbreBGenerales writes to RsBGenerales, so RsTrabajo still names BLiquidos.
    QCOMPARE(m.RsTrabajo.tableName(), QStringLiteral("BLiquidos"));
}

// When the engine fails mid-open, the previous result in RsTrabajo and CantRegistros must survive.
void TstConsultas::errorDelMotorConservaDestino() {
    Module1& m = M();
    Inserta('E', QStringLiteral("Datos1"), {QStringLiteral("IdEst"), QStringLiteral("IdResiduo")},
            {7, 1});
    // Datos1 stores its count, so CantRegistros becomes 1 and RsTrabajo holds residue 1.
    QCOMPARE(AbreDatos1(7, -1), 1);
    // Without the Datos table, the next AbreDatos fails inside the engine.
    m.BaseE->exec(QStringLiteral("DROP TABLE Datos"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, AbreDatos(7, -1));
    // After the throw, the count, the table name and the current row all still come from the
    // Datos1 call.
    QCOMPARE(m.CantRegistros, 1);
    QCOMPARE(m.RsTrabajo.tableName(), QStringLiteral("Datos1"));
    QCOMPARE(m.RsTrabajo.field(QStringLiteral("IdResiduo")).toLong(), 1);
}

// Residue 1 has 10.25 (stored 1 January, input), 0.0001 (stored 31 December) and 99 (stored in
// 2000). Residue 2 has 5, and residue 3 has 7 with no storage date.
void TstConsultas::sumasDelRegistro() {
    Module1& m = M();
    const QStringList cols{QStringLiteral("IdEst"),        QStringLiteral("Periodo"),
                           QStringLiteral("IdResiduo"),    QStringLiteral("Kilos"),
                           QStringLiteral("FechaAlmacen"), QStringLiteral("Insumo")};
    Inserta('E', QStringLiteral("Registro"), cols,
            {7, 2001, 1, Monto("10.25"), Value::fecha(QDate(2001, 1, 1)), 1});
    Inserta('E', QStringLiteral("Registro"), cols,
            {7, 2001, 1, Monto("0.0001"), Value::fecha(QDate(2001, 12, 31)), 0});
    Inserta('E', QStringLiteral("Registro"), cols,
            {7, 2001, 1, Monto("99"), Value::fecha(QDate(2000, 12, 31)), 1});
    Inserta('E', QStringLiteral("Registro"), cols,
            {7, 2001, 2, Monto("5"), Value::fecha(QDate(2001, 6, 1)), 0});
    Inserta('E', QStringLiteral("Registro"), cols, {7, 2001, 3, Monto("7"), Value(), 1});

    // All rows have Periodo 2001, but only those stored within 2001 count. The 99 and the undated
    // residue 3 drop out, leaving groups for residues 1 and 2.
    QCOMPARE(SumaRegistro(7, 2001), 2);
    QCOMPARE(m.CantRegistros, 2);
    QMap<qint64, Currency> totales;
    for (; !m.RsAuxiliar.Eof(); m.RsAuxiliar.MoveNext())
        totales[m.RsAuxiliar.field(QStringLiteral("IdResiduo")).toLong()] =
            m.RsAuxiliar.field(QStringLiteral("TotKilos")).toCurrency();
    // 10.25 + 0.0001 = 10.2501; Currency keeps the fourth decimal exactly.
    QCOMPARE(totales.value(1), Monto("10.2501"));
    QCOMPARE(totales.value(2), Monto("5"));

    // Only rows with Insumo 1 stored in 2001 remain, which is residue 1's 10.25 alone.
    QCOMPARE(SumaRegistroInsumos(7, 2001), 1);
    QCOMPARE(m.RsAuxiliar.field(QStringLiteral("TotKilos")).toCurrency(), Monto("10.25"));
    // No storage dates fall in 2002, so the result is empty and the stored count is 0.
    QCOMPARE(SumaRegistro(7, 2002), 0);
    QCOMPARE(m.CantRegistros, 0);
}

// With residue 1 at 100.5 in Datos and at 3 in DatosRE1, and two constituents of 50.25 each, the
// source of Cantidad follows NoIndustrial.
void TstConsultas::constituyentesPorcentaje() {
    Module1& m = M();
    const QStringList res{QStringLiteral("IdEst"), QStringLiteral("IdResiduo"),
                          QStringLiteral("Cantidad")};
    const QStringList con{QStringLiteral("IdEst"), QStringLiteral("IdResiduo"),
                          QStringLiteral("IdConstituyente"), QStringLiteral("Masa")};
    Inserta('E', QStringLiteral("Datos"), res, {7, 1, Monto("100.5")});
    Inserta('E', QStringLiteral("DatosRE1"), res, {7, 1, Monto("3")});
    Inserta('E', QStringLiteral("DatosRE1"), res, {7, 2, Monto("8")});
    Inserta('E', QStringLiteral("Constituyentes"), con, {7, 1, 1, Monto("50.25")});
    Inserta('E', QStringLiteral("Constituyentes"), con, {7, 1, 2, Monto("50.25")});

    // With NoIndustrial 0, Cantidad comes from Datos, and each Porcentaje is 50.25 / 100.5 = 0.5.
    m.NoIndustrial = 0;
    QCOMPARE(AbreConstituyentesPorcentaje(7, 0, -1), 2);
    double suma = 0;
    for (; !m.RsAuxiliar.Eof(); m.RsAuxiliar.MoveNext()) {
        QCOMPARE(m.RsAuxiliar.field(QStringLiteral("Cantidad")).toCurrency(), Monto("100.5"));
        suma += m.RsAuxiliar.field(QStringLiteral("Porcentaje")).toDouble();
    }
    // 0.5 + 0.5 is exact in double, so an exact comparison holds.
    QCOMPARE(suma, 1.0);

    // With NoIndustrial -1, Cantidad comes from DatosRE1, and Porcentaje is 50.25 / 3 = 16.75,
    // which is exact in double.
    m.NoIndustrial = -1;
    QCOMPARE(AbreConstituyentesPorcentaje(7, 0, -1), 2);
    QCOMPARE(m.RsAuxiliar.field(QStringLiteral("Cantidad")).toCurrency(), Monto("3"));
    QCOMPARE(m.RsAuxiliar.field(QStringLiteral("Porcentaje")).toDouble(), 16.75);
    // A residue without constituents does not appear.
    QCOMPARE(AbreConstituyentesPorcentaje(7, 0, 2), 0);
    // The empty result also stores a count of 0.
    QCOMPARE(m.CantRegistros, 0);
}

// The form builders act on IdEstActual, here 12. Each returns how many main rows the form already
// had, and adds starting rows only to the tables checked below.
void TstConsultas::creaFormularios() {
    Module1& m = M();
    m.IdEstActual = 12;
    // No AEstablecimiento row exists yet, so the count returned is 0 and that table stays empty.
    QCOMPARE(CreaFormularioA(), 0);
    for (const char* t : {"ACertificados", "ADoReal", "AMedio"})
        QCOMPARE(test::Cuenta(*m.BaseA, QLatin1String(t), QStringLiteral("IdEst = 12")), 1);
    QCOMPARE(test::Cuenta(*m.BaseA, QStringLiteral("AEstablecimiento")), 0);
    // RsAEstablecimiento is left open, updatable and at Eof, ready for a new record.
    QVERIFY(m.RsAEstablecimiento.isUpdatable());
    QVERIFY(m.RsAEstablecimiento.Eof());
    // RsAMedio holds the newly created row for establishment 12.
    m.RsAMedio.MoveFirst();
    QCOMPARE(m.RsAMedio.field(QStringLiteral("IdEst")).toLong(), 12);

    QCOMPARE(CreaFormularioB(), 0);
    for (const char* t : {"BPersonal", "BRiesgoAmb", "BAparatosGral", "BLiquidos", "BPlanes",
                          "BProgParos", "BPlanos", "BNotas"})
        QCOMPARE(test::Cuenta(*m.BaseB, QLatin1String(t), QStringLiteral("IdEst = 12")), 1);
    // BRNEspGral gets one row per type, O and S.
    QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BRNEspGral"),
                          QStringLiteral("IdEst = 12 AND Tipo = 'O'")),
             1);
    QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BRNEspGral"),
                          QStringLiteral("IdEst = 12 AND Tipo = 'S'")),
             1);
    // These tables get no starting rows at all.
    for (const char* t : {"BGenerales", "BProfesional", "BMatPrimas", "BRiesgos", "NCA"})
        QCOMPARE(test::Cuenta(*m.BaseB, QLatin1String(t)), 0);
    // Keys only: number columns take their default 0.
    QVERIFY(AbreBPlanes(12) > 0);
    // Every field of the created BPlanes row is null or 0, except the IdEst key.
    for (const QString& campo : m.RsTrabajo.fieldNames())
        QVERIFY(m.RsTrabajo.field(campo).isNull() || m.RsTrabajo.field(campo).toLong() == 0 ||
                campo.compare(QStringLiteral("IdEst"), Qt::CaseInsensitive) == 0);

    // CPlan gets 8 rows and CMedioFisico 19, whose codes are the distinct values 1 to 19.
    QCOMPARE(CreaFormularioC(12), 0);
    QCOMPARE(test::Cuenta(*m.BaseC, QStringLiteral("CPlan"), QStringLiteral("IdEst = 12")), 8);
    QCOMPARE(test::Cuenta(*m.BaseC, QStringLiteral("CMedioFisico"), QStringLiteral("IdEst = 12")),
             19);
    QCOMPARE(m.BaseC
                 ->scalar(QStringLiteral("SELECT count(DISTINCT CodigoFisico) FROM CMedioFisico"
                                         " WHERE CodigoFisico BETWEEN 1 AND 19"))
                 .toLong(),
             19);
    // The highest codes, 19 and 8, each exist exactly once.
    QCOMPARE(AbreCMedioFisico(12, 19), 1);
    QCOMPARE(AbreCPlan(12, 8), 1);
    for (const char* t : {"CManual", "CMedioBiologico", "CIndRiesgoAmb"})
        QCOMPARE(test::Cuenta(*m.BaseC, QLatin1String(t), QStringLiteral("IdEst = 12")), 1);
    QCOMPARE(test::Cuenta(*m.BaseC, QStringLiteral("CEstablecimiento")), 0);

    // A second call adds nothing.
    CreaFormularioA();
    // The second calls run in the same order as the first ones.
    CreaFormularioB();
    CreaFormularioC(12);
    // Counts are taken over whole tables; since only establishment 12 exists, they show no
    // duplicate rows.
    QCOMPARE(test::Cuenta(*m.BaseA, QStringLiteral("AMedio")), 1);
    QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BRNEspGral")), 2);
    QCOMPARE(test::Cuenta(*m.BaseC, QStringLiteral("CMedioFisico")), 19);

    // With form A's row stored, the count says so.
    Inserta('A', QStringLiteral("AEstablecimiento"), {QStringLiteral("IdEst")}, {12});
    // With the main row present, CreaFormularioA reports 1.
    QCOMPARE(CreaFormularioA(), 1);
}

// The starting rows of a form are created all or none.
void TstConsultas::creaFormularioEsAtomico() {
    Module1& m = M();
    m.IdEstActual = 12;
    // BNotas is one of the tables CreaFormularioB fills, so that call now fails.
    m.BaseB->exec(QStringLiteral("DROP TABLE BNotas"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, CreaFormularioB());
    // Rows that the same call would write to other tables are absent after the throw.
    QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BPersonal")), 0);
    QCOMPARE(test::Cuenta(*m.BaseB, QStringLiteral("BRNEspGral")), 0);

    // Same check for form C: losing CIndRiesgoAmb leaves CPlan empty.
    m.BaseC->exec(QStringLiteral("DROP TABLE CIndRiesgoAmb"));
    QVERIFY_THROWS_EXCEPTION(db::DbError, CreaFormularioC(12));
    QCOMPARE(test::Cuenta(*m.BaseC, QStringLiteral("CPlan")), 0);
}

// Generates main() for TstConsultas. The moc include below is needed because this Q_OBJECT class
// is declared in a .cpp rather than a header.
QTEST_MAIN(TstConsultas)
#include "tst_consultas.moc"
