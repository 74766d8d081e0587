/*
 * Opens declaration tables into the shared recordsets of M(), with one public function per table
 * and filter. Most go through AbreTabla, which builds "SELECT * FROM table" with IdEst and other
 * equality conditions bound as parameters. Optional keys whose value is -1 are dropped, so -1
 * there means every row. Abre opens the statement and returns the row count floored at 0; with
 * Cuenta::Guarda it also stores the raw count in CantRegistros. Many results land in RsTrabajo, so
 * each call replaces what the previous one left there. The six databases are reached through M()
 * and must already be open.
 */
#include "app/ModuloSQL.h"

#include "app/Module1.h"

#include <initializer_list>

namespace quorvel {

namespace {

using db::Database;
using db::Recordset;
using db::Value;

enum class Cuenta { Devuelve, Guarda }; // Guarda: also store it in CantRegistros

// One condition after the establishment key: " AND <columna> = ?".
// An optional condition whose value is -1 is left out entirely.
struct Condicion {
    const char* columna;
    Value valor;
    // Only Opcional sets this, so Requerida and Texto conditions are always written.
    bool opcional = false;
};

Condicion Requerida(const char* columna, qint32 valor) {
    return {columna, Value(qint64(valor)), false};
}
Condicion Opcional(const char* columna, qint32 valor) {
    return {columna, Value(qint64(valor)), true};
}
// Texto conditions cannot be skipped: an empty string is still bound and compared.
Condicion Texto(const char* columna, const QString& valor) {
    return {columna, Value(valor), false};
}

bool Omitida(const Condicion& c) {
    // Opcional("Renglon", -1) is skipped, but Requerida("Renglon", -1) still adds "Renglon = ?"
    // bound to -1.
    return c.opcional && c.valor.toLong() == -1;
}

// Opens the statement into the target (which keeps its previous result when
// the engine refuses the statement) and counts the rows.
qint32 Abre(Database& base, Recordset& destino, const QString& sql, const db::Params& parametros,
            db::RecordsetKind tipo, Cuenta cuenta, const db::TypeHints& tipos = {}) {
    destino.open(base, sql, parametros, tipo, tipos);
    // RecordCount is truncated to qint32 before use.
    const qint32 n = qint32(destino.RecordCount());
    // CantRegistros gets the raw count; only the returned value is clamped, so a negative count is
    // stored as is but returned as 0.
    if (cuenta == Cuenta::Guarda)
        M().CantRegistros = n;
    return n > 0 ? n : 0;
}

// "SELECT * FROM <tabla> WHERE <conditions> [ORDER BY <orden>]".
qint32 AbreTabla(Database& base, Recordset& destino, const char* tabla,
                 std::initializer_list<Condicion> condiciones, const char* orden = nullptr,
                 Cuenta cuenta = Cuenta::Devuelve,
                 db::RecordsetKind tipo = db::RecordsetKind::Dynaset) {
    // Table, column and ORDER BY names are spliced into the text; only values are bound as ?
    // parameters, in the order the conditions are appended.
    QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tabla));
    db::Params parametros;
    bool primera = true;
    // Trace for AbreDEquiComb(7, 3, -1): IdEst and Equipo are written and Renglon is skipped,
    // giving "SELECT * FROM DEquiComb WHERE IdEst = ? AND Equipo = ?" with parameters {7, 3}.
    for (const Condicion& c : condiciones) {
        if (Omitida(c))
            continue;
        // If every condition is skipped, no WHERE is written: AbrePartidos(-1) opens the whole
        // Partidos table.
        sql += primera ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        sql += QLatin1String(c.columna) + QStringLiteral(" = ?");
        parametros.push_back(c.valor);
        primera = false;
    }
    // orden is a raw column list, such as "FechaRetiro, Auditoria".
    if (orden)
        sql += QStringLiteral(" ORDER BY ") + QLatin1String(orden);
    // Unless a caller asks for Snapshot, the result is a Dynaset.
    return Abre(base, destino, sql, parametros, tipo, cuenta);
}

Condicion Est(qint32 IdEst) {
    return Requerida("IdEst", IdEst);
}

// Each accessor dereferences its unique_ptr without a check.
Database& A() {
    return *M().BaseA;
}
Database& B() {
    return *M().BaseB;
}
Database& C() {
    return *M().BaseC;
}
Database& D() {
    return *M().BaseD;
}
Database& E() {
    return *M().BaseE;
}
Database& F() {
    return *M().BaseF;
}

Recordset& Trabajo() {
    return M().RsTrabajo;
}

// Sum of Kilos of the operations book per residue for one period, counting
// only the rows stored within that same year.
qint32 SumaKilos(qint32 IdEst, qint32 Periodo, bool soloInsumos) {
    // Periodo is bound twice, once for the Periodo column and once against year(FechaAlmacen), so
    // a row of period P counts only when it was stored in year P.
    QString sql =
        QStringLiteral("SELECT IdEst, Periodo, IdResiduo, Sum(Kilos) AS TotKilos FROM Registro"
                       " WHERE IdEst = ? AND Periodo = ? AND year(FechaAlmacen) = ?");
    // Restricts the sum to rows flagged as inputs.
    if (soloInsumos)
        sql += QStringLiteral(" AND Insumo = 1");
    sql += QStringLiteral(" GROUP BY IdEst, Periodo, IdResiduo");
    // One row per residue, in RsAuxiliar; TotKilos is read as Currency, and the number of residues
    // is also stored in CantRegistros.
    return Abre(E(), M().RsAuxiliar, sql,
                {Value(qint64(IdEst)), Value(qint64(Periodo)), Value(qint64(Periodo))},
                db::RecordsetKind::Snapshot, Cuenta::Guarda,
                {{QStringLiteral("TotKilos"), db::ColumnType::Currency}});
}

} // namespace

// --- Establishment, company and reference tables -------------------------

qint32 AbreEstablecimiento(qint32 IdEst) {
    // Stores its count, so callers can also read it from CantRegistros.
    return AbreTabla(E(), Trabajo(), "Establecimiento", {Est(IdEst)}, nullptr, Cuenta::Guarda);
}

qint32 AbreEmpresa(const QString& CUIT) {
    // The CUIT is bound as text, and the result goes to RsEmpresas, leaving RsTrabajo untouched.
    return AbreTabla(A(), M().RsEmpresas, "Empresas", {Texto("CUIT", CUIT)});
}

qint32 AbrePartidos(qint16 CodPartido) {
    // The qint16 code is widened to qint32; -1 lists every district.
    return AbreTabla(A(), Trabajo(), "Partidos", {Opcional("CodPartido", CodPartido)});
}

qint32 AbreRubro(qint32 CodRubro) {
    // A Snapshot result, in RsRubros.
    return AbreTabla(A(), M().RsRubros, "Rubros", {Requerida("CodRubro", CodRubro)}, nullptr,
                     Cuenta::Devuelve, db::RecordsetKind::Snapshot);
}

qint32 AbreActividad(qint32 CodRubro, qint32 CodActividad) {
    return AbreTabla(A(), M().RsActividad, "Actividad",
                     {Requerida("CodRubro", CodRubro), Requerida("CodActividad", CodActividad)},
                     nullptr, Cuenta::Devuelve, db::RecordsetKind::Snapshot);
}

// --- Form A -------------------------------------------------------------

qint32 AbreAEstablecimiento(qint32 IdEst) {
    // Each form A table has its own recordset, so these four can be open together.
    return AbreTabla(A(), M().RsAEstablecimiento, "AEstablecimiento", {Est(IdEst)});
}
qint32 AbreACertificados(qint32 IdEst) {
    return AbreTabla(A(), M().RsACertificados, "ACertificados", {Est(IdEst)});
}
qint32 AbreADoReal(qint32 IdEst) {
    return AbreTabla(A(), M().RsADoReal, "ADoReal", {Est(IdEst)});
}
qint32 AbreAMedio(qint32 IdEst) {
    return AbreTabla(A(), M().RsAMedio, "AMedio", {Est(IdEst)});
}

// --- Form B and NCA -----------------------------------------------------

qint32 AbreBGenerales(qint32 IdEst) {
    return AbreTabla(B(), M().RsBGenerales, "BGenerales", {Est(IdEst)});
}
qint32 AbreBPersonal(qint32 IdEst) {
    return AbreTabla(B(), M().RsBPersonal, "BPersonal", {Est(IdEst)});
}
qint32 AbreBRiesgoAmb(qint32 IdEst) {
    // Form B tables other than BGenerales and BPersonal share RsTrabajo, so opening one of them
    // replaces the other.
    return AbreTabla(B(), Trabajo(), "BRiesgoAmb", {Est(IdEst)});
}
qint32 AbreBMatPrimas(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BMatPrimas", {Est(IdEst)});
}
qint32 AbreBMatPrimasRenglon(qint32 IdEst, qint32 Renglon) {
    return AbreTabla(B(), Trabajo(), "BMatPrimas", {Est(IdEst), Requerida("Renglon", Renglon)});
}
qint32 AbreBProductos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BProductos", {Est(IdEst)});
}
qint32 AbreBProductosRenglon(qint32 IdEst, qint32 Renglon) {
    return AbreTabla(B(), Trabajo(), "BProductos", {Est(IdEst), Requerida("Renglon", Renglon)});
}
qint32 AbreBAparatosGral(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BAparatosGral", {Est(IdEst)});
}
qint32 AbreBAparatos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BAparatos", {Est(IdEst)});
}
qint32 AbreBAparatosRenglon(qint32 IdEst, qint32 Renglon) {
    return AbreTabla(B(), Trabajo(), "BAparatos", {Est(IdEst), Requerida("Renglon", Renglon)});
}
qint32 AbreBProcesos(qint32 IdEst, const QString& Tipo) {
    // Tipo is a required text key; the Renglon variants add the line number as well.
    return AbreTabla(B(), Trabajo(), "BProcesos", {Est(IdEst), Texto("Tipo", Tipo)});
}
qint32 AbreBProcesosRenglon(qint32 IdEst, const QString& Tipo, qint32 Renglon) {
    return AbreTabla(B(), Trabajo(), "BProcesos",
                     {Est(IdEst), Texto("Tipo", Tipo), Requerida("Renglon", Renglon)});
}
qint32 AbreBRNEspGral(qint32 IdEst, const QString& Tipo) {
    return AbreTabla(B(), Trabajo(), "BRNEspGral", {Est(IdEst), Texto("Tipo", Tipo)});
}
qint32 AbreBRNEsp(qint32 IdEst, const QString& Tipo) {
    return AbreTabla(B(), Trabajo(), "BRNEsp", {Est(IdEst), Texto("Tipo", Tipo)});
}
qint32 AbreBRNEspRenglon(qint32 IdEst, const QString& Tipo, qint32 Renglon) {
    return AbreTabla(B(), Trabajo(), "BRNEsp",
                     {Est(IdEst), Texto("Tipo", Tipo), Requerida("Renglon", Renglon)});
}
qint32 AbreBLiquidos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BLiquidos", {Est(IdEst)});
}
qint32 AbreBRiesgos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BRiesgos", {Est(IdEst)});
}
qint32 AbreBPlanes(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BPlanes", {Est(IdEst)});
}
qint32 AbreBProgParos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BProgParos", {Est(IdEst)});
}
qint32 AbreBPlanos(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BPlanos", {Est(IdEst)});
}
qint32 AbreBProfesional(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BProfesional", {Est(IdEst)});
}
qint32 AbreBNotas(qint32 IdEst) {
    return AbreTabla(B(), Trabajo(), "BNotas", {Est(IdEst)});
}
qint32 AbreNCA(qint32 IdEst) {
    // NCA goes to RsNCA, which AbreNCA1 also fills from base E: whichever runs last holds the
    // result.
    return AbreTabla(B(), M().RsNCA, "NCA", {Est(IdEst)});
}

// --- Form C -------------------------------------------------------------

qint32 AbreCEstablecimiento(qint32 IdEst) {
    return AbreTabla(C(), Trabajo(), "CEstablecimiento", {Est(IdEst)});
}
qint32 AbreCMedioFisico(qint32 IdEst, qint32 CodigoFisico) {
    return AbreTabla(C(), Trabajo(), "CMedioFisico",
                     {Est(IdEst), Requerida("CodigoFisico", CodigoFisico)});
}
qint32 AbreCMedioBiologico(qint32 IdEst) {
    return AbreTabla(C(), Trabajo(), "CMedioBiologico", {Est(IdEst)});
}
qint32 AbreCIndRiesgoAmb(qint32 IdEst) {
    return AbreTabla(C(), Trabajo(), "CIndRiesgoAmb", {Est(IdEst)});
}
qint32 AbreCEdeImpactos(qint32 IdEst, qint32 Renglon) {
    // Renglon -1 opens every line of the establishment.
    return AbreTabla(C(), Trabajo(), "CEdeImpactos", {Est(IdEst), Opcional("Renglon", Renglon)});
}
qint32 AbreCCronograma(qint32 IdEst, qint32 Renglon) {
    return AbreTabla(C(), Trabajo(), "CCronograma", {Est(IdEst), Opcional("Renglon", Renglon)});
}
qint32 AbreCManual(qint32 IdEst) {
    return AbreTabla(C(), Trabajo(), "CManual", {Est(IdEst)});
}
qint32 AbreCPlan(qint32 IdEst, qint32 CodigoRec) {
    return AbreTabla(C(), Trabajo(), "CPlan", {Est(IdEst), Requerida("CodigoRec", CodigoRec)});
}

// --- Forms D and F ------------------------------------------------------

qint32 AbreDEquipo(qint32 IdEst, qint32 Equipo) {
    // Equipo -1 opens every device.
    return AbreTabla(D(), Trabajo(), "DEquipo", {Est(IdEst), Opcional("Equipo", Equipo)});
}
qint32 AbreDEquiComb(qint32 IdEst, qint32 Equipo, qint32 Renglon) {
    // Equipo is required here, so -1 is bound and compared; only Renglon -1 widens the result.
    return AbreTabla(D(), Trabajo(), "DEquiComb",
                     {Est(IdEst), Requerida("Equipo", Equipo), Opcional("Renglon", Renglon)});
}
qint32 AbreDEquiMatPrima(qint32 IdEst, qint32 Equipo, qint32 Renglon) {
    return AbreTabla(D(), Trabajo(), "DEquiMatPrima",
                     {Est(IdEst), Requerida("Equipo", Equipo), Opcional("Renglon", Renglon)});
}
qint32 AbreDConducto(qint32 IdEst, qint32 Conducto) {
    return AbreTabla(D(), Trabajo(), "DConducto", {Est(IdEst), Opcional("Conducto", Conducto)});
}
qint32 AbreDCondEquipo(qint32 IdEst, qint32 Conducto, qint32 Equipo) {
    // Conducto is required and Equipo optional, so Equipo -1 lists every device attached to one
    // duct.
    return AbreTabla(D(), Trabajo(), "DCondEquipo",
                     {Est(IdEst), Requerida("Conducto", Conducto), Opcional("Equipo", Equipo)});
}
qint32 AbreDSensores(qint32 IdEst, qint32 Conducto, qint32 Renglon) {
    return AbreTabla(D(), Trabajo(), "DSensores",
                     {Est(IdEst), Requerida("Conducto", Conducto), Opcional("Renglon", Renglon)});
}
qint32 AbreDTratamiento(qint32 IdEst, qint32 Conducto, qint32 Renglon) {
    return AbreTabla(D(), Trabajo(), "DTratamiento",
                     {Est(IdEst), Requerida("Conducto", Conducto), Opcional("Renglon", Renglon)});
}
qint32 AbreDContamina(qint32 IdEst, qint32 Conducto, qint32 Renglon) {
    return AbreTabla(D(), Trabajo(), "DContamina",
                     {Est(IdEst), Requerida("Conducto", Conducto), Opcional("Renglon", Renglon)});
}
qint32 AbreDDifusas(qint32 IdEst, qint32 Difusa) {
    // Table names are matched without regard to case.
    return AbreTabla(D(), Trabajo(), "ddIFUSAS", {Est(IdEst), Opcional("Difusa", Difusa)});
}
qint32 AbreDEmisiones(qint32 IdEst, qint32 Difusa, qint32 Renglon) {
    return AbreTabla(D(), Trabajo(), "DEmisiones",
                     {Est(IdEst), Requerida("Difusa", Difusa), Opcional("Renglon", Renglon)});
}
qint32 AbreFAparatos(qint32 IdEst, qint32 IdAparato) {
    return AbreTabla(F(), Trabajo(), "FAparatos", {Est(IdEst), Opcional("IdAparato", IdAparato)});
}
qint32 AbreFDeclaracion(qint32 IdEst, qint32 IdAparato) {
    return AbreTabla(F(), Trabajo(), "FDeclaracion",
                     {Est(IdEst), Opcional("IdAparato", IdAparato)});
}

// --- Forms E and E1 -----------------------------------------------------

qint32 AbreDatos(qint32 IdEst, qint32 IdResiduo) {
    // Sorted by IdResiduo; IdResiduo -1 returns every residue of the establishment.
    return AbreTabla(E(), Trabajo(), "Datos", {Est(IdEst), Opcional("IdResiduo", IdResiduo)},
                     "IdResiduo", Cuenta::Guarda);
}
qint32 AbreDatos1(qint32 IdEst, qint32 IdResiduo) {
    return AbreTabla(E(), Trabajo(), "Datos1", {Est(IdEst), Opcional("IdResiduo", IdResiduo)},
                     "IdResiduo", Cuenta::Guarda);
}
qint32 AbreDatosRE1(qint32 IdEst, qint32 IdResiduo) {
    return AbreTabla(E(), Trabajo(), "DatosRE1", {Est(IdEst), Opcional("IdResiduo", IdResiduo)},
                     "IdResiduo", Cuenta::Guarda);
}
qint32 AbreDatosRE2(qint32 IdEst, qint32 IdResiduo) {
    return AbreTabla(E(), Trabajo(), "DatosRE2", {Est(IdEst), Opcional("IdResiduo", IdResiduo)},
                     "IdResiduo", Cuenta::Guarda);
}
qint32 AbreDatosRe3(qint32 IdEst) {
    // DatosRe3 has no residue key: every row of the establishment is returned.
    return AbreTabla(E(), Trabajo(), "DatosRe3", {Est(IdEst)}, nullptr, Cuenta::Guarda);
}
qint32 AbreConstituyentes(qint32 IdEst, qint32 IdResiduo, qint32 IdConstituyente) {
    // IdResiduo is required and IdConstituyente optional; no ORDER BY is added.
    return AbreTabla(E(), Trabajo(), "Constituyentes",
                     {Est(IdEst), Requerida("IdResiduo", IdResiduo),
                      Opcional("IdConstituyente", IdConstituyente)},
                     nullptr, Cuenta::Guarda);
}
qint32 AbreInsumos(qint32 IdEst, qint32 IdResiduo, qint32 Renglon) {
    return AbreTabla(E(), Trabajo(), "Insumos",
                     {Est(IdEst), Requerida("IdResiduo", IdResiduo), Opcional("Renglon", Renglon)},
                     "Renglon", Cuenta::Guarda);
}
qint32 AbreNCA1(qint32 IdEst) {
    return AbreTabla(E(), M().RsNCA, "NCA1", {Est(IdEst)});
}

// --- Renewal ------------------------------------------------------------

qint32 AbreRegistro(qint32 IdEst, qint32 Periodo, qint32 Auditoria) {
    // Auditoria -1 returns every audit of the period, sorted by FechaRetiro and then Auditoria.
    return AbreTabla(E(), Trabajo(), "Registro",
                     {Est(IdEst), Requerida("Periodo", Periodo), Opcional("Auditoria", Auditoria)},
                     "FechaRetiro, Auditoria", Cuenta::Guarda);
}

qint32 SumaRegistro(qint32 IdEst, qint32 Periodo) {
    // Totals over every stored row of the period.
    return SumaKilos(IdEst, Periodo, false);
}

qint32 SumaRegistroInsumos(qint32 IdEst, qint32 Periodo) {
    // Totals over input rows only.
    return SumaKilos(IdEst, Periodo, true);
}

qint32 AbreResumen(qint32 IdEst, qint32 Periodo, qint32 IdResiduo) {
    // Periodo is required; IdResiduo -1 returns every residue of that period.
    return AbreTabla(E(), Trabajo(), "Resumen",
                     {Est(IdEst), Requerida("Periodo", Periodo), Opcional("IdResiduo", IdResiduo)},
                     "IdResiduo", Cuenta::Guarda);
}

qint32 AbreResuConst(qint32 IdEst, qint32 Periodo, qint32 IdResiduo, qint32 IdConstituyente) {
    // Both residue and constituent are optional, so passing -1 for both returns the whole period,
    // sorted by residue and then constituent.
    return AbreTabla(E(), Trabajo(), "ResuConst",
                     {Est(IdEst), Requerida("Periodo", Periodo), Opcional("IdResiduo", IdResiduo),
                      Opcional("IdConstituyente", IdConstituyente)},
                     "IdResiduo, IdConstituyente", Cuenta::Guarda);
}

qint32 AbreConstituyentesPorcentaje(qint32 IdEst, qint32 /*Periodo*/, qint32 IdResiduo) {
    // When NoIndustrial is -1, amounts come from DatosRE1; otherwise they come from Datos.
    const QString residuos =
        M().NoIndustrial == -1 ? QStringLiteral("DatosRE1") : QStringLiteral("Datos");
    // Amounts are held as whole ten-thousandths: divide as REAL so the share is
    // a fraction, not an integer quotient.
    QString sql =
        QStringLiteral("SELECT D.Cantidad, (CAST(C.Masa AS REAL) / D.Cantidad) AS Porcentaje, C.*"
                       " FROM %1 AS D INNER JOIN Constituyentes AS C"
                       " ON (D.IdEst = C.IdEst) AND (D.IdResiduo = C.IdResiduo)"
                       " WHERE D.IdEst = ?")
            .arg(residuos);
    db::Params parametros{Value(qint64(IdEst))};
    // Same convention as Opcional: -1 leaves the residue filter out.
    if (IdResiduo != -1) {
        sql += QStringLiteral(" AND D.IdResiduo = ?");
        parametros.push_back(Value(qint64(IdResiduo)));
    }
    sql += QStringLiteral(" ORDER BY D.IdResiduo");
    // Porcentaje is read as Double; the result goes to RsAuxiliar, replacing any SumaKilos result
    // held there.
    return Abre(E(), M().RsAuxiliar, sql, parametros, db::RecordsetKind::Snapshot, Cuenta::Guarda,
                {{QStringLiteral("Porcentaje"), db::ColumnType::Double}});
}

qint32 AbreCalculo(qint32 IdEst, qint32 Periodo) {
    // Both keys are required, and the count is also stored in CantRegistros.
    return AbreTabla(E(), Trabajo(), "Calculo", {Est(IdEst), Requerida("Periodo", Periodo)},
                     nullptr, Cuenta::Guarda);
}

} // namespace quorvel
