-- Form B lists of raw materials and inputs, and of products: one row per
-- item, numbered 1 to 500 (Renglon) under the establishment. Quantities are
-- monthly amounts in the unit chosen from the screen's fixed list.

CREATE TABLE BMatPrimas (
    IdEst      LONG DEFAULT 0,
    Renglon    SHORT DEFAULT 0,
    NComercial TEXT(80),
    NQuimico   TEXT(80),
    ATipo      TEXT(20),
    ALugar     TEXT(20),
    ACaract    TEXT(40),
    Unidad     TEXT(255),
    Cantidad   CURRENCY DEFAULT 0,
    PNorma     TEXT(20),
    PClasif    TEXT(20),
    EstFisico  TEXT(255)
);
CREATE INDEX BMatPrimas_key ON BMatPrimas(IdEst, Renglon);

CREATE TABLE BProductos (
    IdEst      LONG DEFAULT 0,
    Renglon    SHORT DEFAULT 0,
    NComercial TEXT(80),
    ATipo      TEXT(20),
    ALugar     TEXT(20),
    ACaract    TEXT(40),
    Unidad     TEXT(255),
    Cantidad   CURRENCY DEFAULT 0
);
CREATE INDEX BProductos_key ON BProductos(IdEst, Renglon);
