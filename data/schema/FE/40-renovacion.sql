-- Renewal of the special certificate, per establishment and year: the
-- operations book (Registro, rows numbered by the database; a FechaRetiro of
-- 0 marks a generated rather than a treated waste), the yearly summaries per
-- residue and per constituent, and the request note with its fee and the
-- declaration of changes.

CREATE TABLE Registro (
    Auditoria INTEGER PRIMARY KEY AUTOINCREMENT,
    IdEst LONG DEFAULT 0,
    Periodo LONG DEFAULT 0,
    FechaRetiro DATETIME DEFAULT 0,
    Manifesto LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    Kilos CURRENCY DEFAULT 0,
    FechaAlmacen DATETIME DEFAULT 0,
    Contenedor TEXT(200),
    Categoria MEMO,
    Transportista LONG DEFAULT 0,
    Tratador LONG DEFAULT 0,
    CertTratador LONG DEFAULT 0,
    DispoFinal LONG DEFAULT 0,
    CertDispoFinal LONG DEFAULT 0,
    Insumo SHORT DEFAULT 0
);
CREATE INDEX Registro_key ON Registro(IdEst, Periodo, Auditoria);

CREATE TABLE Resumen (
    IdEst LONG DEFAULT 0,
    Periodo LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    Tecnica TEXT(200),
    TotKilos CURRENCY DEFAULT 0,
    TotConstAlta CURRENCY DEFAULT 0,
    TotConstBaja CURRENCY DEFAULT 0
);
CREATE INDEX Resumen_key ON Resumen(IdEst, Periodo, IdResiduo);

CREATE TABLE ResuConst (
    IdEst LONG DEFAULT 0,
    Periodo LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    IdConstituyente SHORT DEFAULT 0,
    Tipo LONG DEFAULT 0,
    CodConstituyente LONG DEFAULT 0,
    Detalle TEXT(150),
    Peligrosidad LONG DEFAULT 0,
    Kilos CURRENCY DEFAULT 0,
    RProducto TEXT(200)
);
CREATE INDEX ResuConst_key ON ResuConst(IdEst, Periodo, IdResiduo, IdConstituyente);

CREATE TABLE Calculo (
    IdEst LONG DEFAULT 0,
    Periodo LONG DEFAULT 0,
    Cargo TEXT(80),
    Apellido TEXT(80),
    DNI LONG DEFAULT 0,
    HP LONG DEFAULT 0,
    EHP LONG DEFAULT 0,
    PT LONG DEFAULT 0,
    EP LONG DEFAULT 0,
    SupCub CURRENCY DEFAULT 0,
    ES LONG DEFAULT 0,
    E LONG DEFAULT 0,
    TasaTO CURRENCY DEFAULT 0,
    NCA CURRENCY DEFAULT 0,
    MRE CURRENCY DEFAULT 0,
    Pesos CURRENCY DEFAULT 0,
    VariableA CURRENCY DEFAULT 0,
    FactAnual CURRENCY DEFAULT 0,
    UnoPorMil CURRENCY DEFAULT 0,
    Tasa CURRENCY DEFAULT 0,
    RegProf LONG DEFAULT 0,
    NombreProf TEXT(80),
    CambiosMivra SHORT DEFAULT 0,
    Expediente TEXT(20),
    NroCHE TEXT(30)
);
CREATE INDEX Calculo_key ON Calculo(IdEst, Periodo);
