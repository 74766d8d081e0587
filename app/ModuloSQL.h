#pragma once

#include <QString>
#include <QtGlobal>

// Query procedures: each opens the rows of one table of an establishment (or
// a reference row, or a company) into a fixed shared recordset of Module1 and
// returns a count that callers test only for zero (none) or not (some).
// An optional key given as -1 means "all". Every value reaches the engine as
// a bound parameter; a text key is compared exactly as given.
//
// Members marked "sets CantRegistros" also store their count there.
namespace quorvel {

// Establishment, company and reference tables.
qint32 AbreEstablecimiento(qint32 IdEst);                   // RsTrabajo, sets CantRegistros
qint32 AbreEmpresa(const QString& CUIT);                    // RsEmpresas
qint32 AbrePartidos(qint16 CodPartido);                     // RsTrabajo; -1 = all districts
qint32 AbreRubro(qint32 CodRubro);                          // RsRubros (read-only)
qint32 AbreActividad(qint32 CodRubro, qint32 CodActividad); // RsActividad (read-only)

// Form A (each into its own Rs<Table>).
qint32 AbreAEstablecimiento(qint32 IdEst);
qint32 AbreACertificados(qint32 IdEst);
qint32 AbreADoReal(qint32 IdEst);
qint32 AbreAMedio(qint32 IdEst);

// Form B and NCA. BGenerales, BPersonal and NCA have their own recordsets,
// every other one opens into RsTrabajo. No -1 meaning here.
qint32 AbreBGenerales(qint32 IdEst);
qint32 AbreBPersonal(qint32 IdEst);
qint32 AbreBRiesgoAmb(qint32 IdEst);
qint32 AbreBMatPrimas(qint32 IdEst);
qint32 AbreBMatPrimasRenglon(qint32 IdEst, qint32 Renglon);
qint32 AbreBProductos(qint32 IdEst);
qint32 AbreBProductosRenglon(qint32 IdEst, qint32 Renglon);
qint32 AbreBAparatosGral(qint32 IdEst);
qint32 AbreBAparatos(qint32 IdEst);
qint32 AbreBAparatosRenglon(qint32 IdEst, qint32 Renglon);
qint32 AbreBProcesos(qint32 IdEst, const QString& Tipo);
qint32 AbreBProcesosRenglon(qint32 IdEst, const QString& Tipo, qint32 Renglon);
qint32 AbreBRNEspGral(qint32 IdEst, const QString& Tipo);
qint32 AbreBRNEsp(qint32 IdEst, const QString& Tipo);
qint32 AbreBRNEspRenglon(qint32 IdEst, const QString& Tipo, qint32 Renglon);
qint32 AbreBLiquidos(qint32 IdEst);
qint32 AbreBRiesgos(qint32 IdEst);
qint32 AbreBPlanes(qint32 IdEst);
qint32 AbreBProgParos(qint32 IdEst);
qint32 AbreBPlanos(qint32 IdEst);
qint32 AbreBProfesional(qint32 IdEst);
qint32 AbreBNotas(qint32 IdEst);
qint32 AbreNCA(qint32 IdEst); // RsNCA

// Form C (RsTrabajo).
qint32 AbreCEstablecimiento(qint32 IdEst);
qint32 AbreCMedioFisico(qint32 IdEst, qint32 CodigoFisico);
qint32 AbreCMedioBiologico(qint32 IdEst);
qint32 AbreCIndRiesgoAmb(qint32 IdEst);
qint32 AbreCEdeImpactos(qint32 IdEst, qint32 Renglon);
qint32 AbreCCronograma(qint32 IdEst, qint32 Renglon);
qint32 AbreCManual(qint32 IdEst);
qint32 AbreCPlan(qint32 IdEst, qint32 CodigoRec);

// Forms D and F (RsTrabajo); the parent key is required, the last key optional.
qint32 AbreDEquipo(qint32 IdEst, qint32 Equipo);
qint32 AbreDEquiComb(qint32 IdEst, qint32 Equipo, qint32 Renglon);
qint32 AbreDEquiMatPrima(qint32 IdEst, qint32 Equipo, qint32 Renglon);
qint32 AbreDConducto(qint32 IdEst, qint32 Conducto);
qint32 AbreDCondEquipo(qint32 IdEst, qint32 Conducto, qint32 Equipo);
qint32 AbreDSensores(qint32 IdEst, qint32 Conducto, qint32 Renglon);
qint32 AbreDTratamiento(qint32 IdEst, qint32 Conducto, qint32 Renglon);
qint32 AbreDContamina(qint32 IdEst, qint32 Conducto, qint32 Renglon);
qint32 AbreDDifusas(qint32 IdEst, qint32 Difusa);
qint32 AbreDEmisiones(qint32 IdEst, qint32 Difusa, qint32 Renglon);
qint32 AbreFAparatos(qint32 IdEst, qint32 IdAparato);
qint32 AbreFDeclaracion(qint32 IdEst, qint32 IdAparato);

// Forms E and E1 (RsTrabajo, sets CantRegistros) and NCA1 (RsNCA).
qint32 AbreDatos(qint32 IdEst, qint32 IdResiduo);
qint32 AbreDatos1(qint32 IdEst, qint32 IdResiduo);
qint32 AbreDatosRE1(qint32 IdEst, qint32 IdResiduo);
qint32 AbreDatosRE2(qint32 IdEst, qint32 IdResiduo);
qint32 AbreDatosRe3(qint32 IdEst);
qint32 AbreConstituyentes(qint32 IdEst, qint32 IdResiduo, qint32 IdConstituyente);
qint32 AbreInsumos(qint32 IdEst, qint32 IdResiduo, qint32 Renglon);
qint32 AbreNCA1(qint32 IdEst);

// Renewal (every member sets CantRegistros).
qint32 AbreRegistro(qint32 IdEst, qint32 Periodo, qint32 Auditoria); // RsTrabajo
qint32 SumaRegistro(qint32 IdEst, qint32 Periodo);                   // RsAuxiliar
qint32 SumaRegistroInsumos(qint32 IdEst, qint32 Periodo);            // RsAuxiliar
qint32 AbreResumen(qint32 IdEst, qint32 Periodo, qint32 IdResiduo);  // RsTrabajo
qint32 AbreResuConst(qint32 IdEst, qint32 Periodo, qint32 IdResiduo,
                     qint32 IdConstituyente); // RsTrabajo
// Constituents joined with their residue (Datos, or DatosRE1 when NoIndustrial
// is -1), with Porcentaje = Masa / Cantidad. Periodo is accepted, not used.
qint32 AbreConstituyentesPorcentaje(qint32 IdEst, qint32 Periodo, qint32 IdResiduo); // RsAuxiliar
qint32 AbreCalculo(qint32 IdEst, qint32 Periodo);                                    // RsTrabajo

// Keys-only starting rows of forms A, B and C for IdEstActual, each set in
// one transaction. CreaFormularioA leaves RsAEstablecimiento open on the
// establishment's (still missing) form A row and returns its count.
qint32 CreaFormularioA();
qint32 CreaFormularioB();
qint32 CreaFormularioC(qint32 IdEst);

} // namespace quorvel
