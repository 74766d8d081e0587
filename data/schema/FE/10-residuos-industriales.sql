-- Residues of an industrial establishment: one Datos row and its Datos1
-- companion per residue, and the constituents of every residue. The
-- constituent table also serves non-industrial residues (DatosRE1); only
-- that form fills TipoConc.
-- Category texts (Categorias, CatDesecho) are MEMO: every category ticked at
-- once runs past 255 characters.

CREATE TABLE Datos (
    IdEst LONG DEFAULT 0,
    IdResiduo SHORT DEFAULT 0,
    Descripcion TEXT(255),
    Estado TEXT(255),
    Cantidad CURRENCY DEFAULT 0,
    Densidad CURRENCY DEFAULT 0,
    Categorias MEMO,
    Detalle MEMO,
    Sitio MEMO,
    Vertido TEXT(80),
    Almacen MEMO,
    Insumo SHORT DEFAULT 0,
    InsumoQuien TEXT(80),
    TratPropio SHORT DEFAULT 0,
    TratPorTerc SHORT DEFAULT 0,
    Operador TEXT(255),
    InSitu SHORT DEFAULT 0,
    ExSitu SHORT DEFAULT 0,
    Producto TEXT(80),
    CaractH TEXT(200),
    CatDesecho MEMO,
    Tecnologia TEXT(255),
    DetaTrata MEMO
);
CREATE INDEX Datos_key ON Datos(IdEst, IdResiduo);

CREATE TABLE Datos1 (
    IdEst LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    Manipulacion MEMO,
    Monitoreo MEMO,
    SustituMP SHORT DEFAULT 0,
    Cambios SHORT DEFAULT 0,
    Separacion SHORT DEFAULT 0,
    Recuper SHORT DEFAULT 0,
    Otros SHORT DEFAULT 0,
    Optimizacion MEMO,
    Medidas MEMO,
    PlanOtra TEXT(80),
    PlanFecha DATETIME DEFAULT 0,
    PlanConting MEMO,
    PlanCaract MEMO
);
CREATE INDEX Datos1_key ON Datos1(IdEst, IdResiduo);

CREATE TABLE Constituyentes (
    IdEst LONG DEFAULT 0,
    IdResiduo LONG DEFAULT 0,
    IdConstituyente SHORT DEFAULT 0,
    Tipo SHORT DEFAULT 0,
    CodConstituyente LONG DEFAULT 0,
    Detalle TEXT(150),
    Peligrosidad SHORT DEFAULT 0,
    Concentracion CURRENCY DEFAULT 0,
    TipoConc SHORT DEFAULT 0,
    Masa CURRENCY DEFAULT 0,
    RProducto TEXT(200)
);
CREATE INDEX Constituyentes_key ON Constituyentes(IdEst, IdResiduo, IdConstituyente);
