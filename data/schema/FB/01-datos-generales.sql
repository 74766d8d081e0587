-- Form B, one-record pages: general data of the site (surfaces, power,
-- areas, zoning), personnel and environmental risk. One row per
-- establishment; the personnel and risk rows are created holding only
-- IdEst when the general data are first saved, so every number reads 0
-- until its page is saved.
--
-- Zona is the index (0 to 5) of the zoning ticked; PresentoRE is 1 when the
-- special-waste generators' declaration is presented, 0 when it is not.
-- Surfaces, power and head counts are amounts (Currency).

CREATE TABLE BGenerales (
    IdEst       LONG DEFAULT 0,
    SupTotal    CURRENCY DEFAULT 0,
    SupAfectada CURRENCY DEFAULT 0,
    HP          CURRENCY DEFAULT 0,
    AdmM2       CURRENCY DEFAULT 0,
    DepM2       CURRENCY DEFAULT 0,
    ProdM2      CURRENCY DEFAULT 0,
    SerM2       CURRENCY DEFAULT 0,
    Zona        SHORT DEFAULT 0,
    PresentoRE  SHORT DEFAULT 0
);
CREATE INDEX BGenerales_key ON BGenerales(IdEst);

CREATE TABLE BPersonal (
    IdEst     LONG DEFAULT 0,
    PersTotal CURRENCY DEFAULT 0,
    Adm       CURRENCY DEFAULT 0,
    Oper      CURRENCY DEFAULT 0,
    OperMasM  CURRENCY DEFAULT 0,
    OperMasT  CURRENCY DEFAULT 0,
    OperMasN  CURRENCY DEFAULT 0,
    OperFeM   CURRENCY DEFAULT 0,
    OperFeT   CURRENCY DEFAULT 0,
    OperFeN   CURRENCY DEFAULT 0
);
CREATE INDEX BPersonal_key ON BPersonal(IdEst);

-- RuidoEx: 0 no external noise, 1 external noise.
CREATE TABLE BRiesgoAmb (
    IdEst         LONG DEFAULT 0,
    RuidoEx       SHORT DEFAULT 0,
    NivelMax      CURRENCY DEFAULT 0,
    EquiInst      CURRENCY DEFAULT 0,
    EquiInstTexto MEMO
);
CREATE INDEX BRiesgoAmb_key ON BRiesgoAmb(IdEst);
