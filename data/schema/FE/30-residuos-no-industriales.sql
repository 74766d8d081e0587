-- Residues of a non-industrial establishment: DatosRE1 (description and
-- storage) with its DatosRE2 companion (treatment, disposal, minimisation),
-- the establishment's closing page DatosRe3, and the uses of a residue as
-- input of other processes. Empty texts are stored as empty texts here.

CREATE TABLE DatosRE1 (
    IdEst LONG DEFAULT 0,
    IdResiduo SHORT DEFAULT 0,
    Descripcion TEXT(255),
    Categorias MEMO,
    Detalle MEMO,
    Estado TEXT(255),
    Cantidad CURRENCY DEFAULT 0,
    Densidad CURRENCY DEFAULT 0,
    Sitio TEXT(255),
    Contenedor TEXT(255),
    Vertido MEMO,
    Almacen TEXT(255),
    Res847 SHORT DEFAULT 0,
    Plan MEMO
);
CREATE INDEX DatosRE1_key ON DatosRE1(IdEst, IdResiduo);

CREATE TABLE DatosRE2 (
    IdEst LONG DEFAULT 0,
    IdResiduo SHORT DEFAULT 0,
    Tratamiento SHORT DEFAULT 0,
    Tecnologia TEXT(255),
    InSitu SHORT DEFAULT 0,
    ExSitu SHORT DEFAULT 0,
    NroRegistro LONG DEFAULT 0,
    Empresa TEXT(255),
    Otro TEXT(255),
    KilosIn CURRENCY DEFAULT 0,
    KilosEx CURRENCY DEFAULT 0,
    Promedio CURRENCY DEFAULT 0,
    -- No default: a new residue starts with no disposal box ticked.
    Disposicion SHORT,
    DispoFinal MEMO,
    Producto MEMO,
    MatPrima SHORT DEFAULT 0,
    Tecno SHORT DEFAULT 0,
    Reciclaje SHORT DEFAULT 0,
    Separacion SHORT DEFAULT 0,
    Optimizacion SHORT DEFAULT 0,
    Otros MEMO
);
CREATE INDEX DatosRE2_key ON DatosRE2(IdEst, IdResiduo);

CREATE TABLE DatosRe3 (
    IdEst LONG DEFAULT 0,
    Manipulacion MEMO,
    Medidas MEMO,
    PlanConting MEMO,
    Monitoreo MEMO,
    Memoria MEMO,
    Profesional TEXT(255),
    InscVlq LONG DEFAULT 0,
    Titular TEXT(255),
    Cargo TEXT(255),
    DNI LONG DEFAULT 0
);
CREATE INDEX DatosRe3_key ON DatosRe3(IdEst);

CREATE TABLE Insumos (
    IdEst LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Insumo SHORT DEFAULT 0,
    FechaAuto DATETIME DEFAULT 0,
    NroAuto LONG DEFAULT 0,
    Empresa TEXT(80),
    Kilos CURRENCY DEFAULT 0
);
CREATE INDEX Insumos_key ON Insumos(IdEst, IdResiduo, Renglon);
