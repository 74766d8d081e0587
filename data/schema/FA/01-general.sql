-- Form A, first page: the establishment's kind and activity, its habilitation
-- certificates, and the socio-economic surroundings with the public services.
-- One row per establishment in each table.
--
-- Yes/no answers are stored as 1/0 in 16-bit integers. A dated certificate
-- with no date keeps its date column empty.

CREATE TABLE AEstablecimiento (
    IdEst        LONG DEFAULT 0,
    Planta       TEXT(80),
    Preexistente SHORT DEFAULT 0,
    CUIT         TEXT(13),
    CodRubro     LONG DEFAULT 0,
    CodActividad LONG DEFAULT 0,
    Apoderados   MEMO,
    Estatutos    TEXT(10),
    Actas        TEXT(10),
    Especifico   MEMO,
    IdIndustria  LONG DEFAULT 0
);
CREATE INDEX AEstablecimiento_key ON AEstablecimiento(IdEst);

CREATE TABLE ACertificados (
    IdEst          LONG DEFAULT 0,
    Radicacion     SHORT DEFAULT 0,
    RaNro          TEXT(20),
    RaFecha        DATETIME DEFAULT 0,
    Funcionamiento SHORT DEFAULT 0,
    FuNro          TEXT(20),
    FuFecha        DATETIME DEFAULT 0,
    Subsistencia   SHORT DEFAULT 0,
    SuNro          TEXT(20),
    SuFecha        DATETIME DEFAULT 0,
    Aptitud        SHORT DEFAULT 0,
    ApNro          TEXT(20),
    ApFecha        DATETIME DEFAULT 0
);
CREATE INDEX ACertificados_key ON ACertificados(IdEst);

CREATE TABLE AMedio (
    IdEst        LONG DEFAULT 0,
    PAE          TEXT(200),
    Agua         SHORT DEFAULT 0,
    Gas          SHORT DEFAULT 0,
    Cloacas      SHORT DEFAULT 0,
    Electricidad SHORT DEFAULT 0,
    CIIU         TEXT(8),
    Accesos      TEXT(200),
    Medios       TEXT(200),
    Hospitales   TEXT(200),
    Salas        TEXT(200),
    EstEdu       TEXT(200)
);
CREATE INDEX AMedio_key ON AMedio(IdEst);
