-- Form A, addresses. ADoReal holds where the establishment's plant stands (one
-- row per establishment); Empresas holds each company's name and legal
-- address (one row per company, keyed by its CUIT in the form "##-########/#"),
-- shared by all the establishments of that company.
--
-- Texts are stored as typed, so an empty box is an empty text.

CREATE TABLE ADoReal (
    IdEst     LONG DEFAULT 0,
    Calle     TEXT(80),
    NRO       TEXT(10),
    Cuerpo    TEXT(10),
    Piso      TEXT(10),
    Dpto      TEXT(10),
    CalleLI   TEXT(80),
    CalleLD   TEXT(80),
    CalleP    TEXT(80),
    Ruta      TEXT(80),
    Km        TEXT(10),
    Localidad TEXT(80),
    CP        TEXT(10),
    Partido   TEXT(80),
    Telefono  TEXT(80),
    Fax       TEXT(80),
    EMail     TEXT(80),
    Circ      TEXT(10),
    Sec       TEXT(10),
    Quintas   TEXT(10),
    Parcelas  TEXT(10),
    SCGX      TEXT(10),
    SCGY      TEXT(10)
);
CREATE INDEX ADoReal_key ON ADoReal(IdEst);

CREATE TABLE Empresas (
    CUIT        TEXT(13),
    RazonSocial TEXT(80),
    Calle       TEXT(80),
    NRO         TEXT(10),
    Cuerpo      TEXT(10),
    Piso        TEXT(10),
    Dpto        TEXT(10),
    Ruta        TEXT(80),
    Km          TEXT(10),
    Localidad   TEXT(80),
    CP          TEXT(10),
    Partido     TEXT(80),
    Telefono    TEXT(80),
    Fax         TEXT(80),
    EMail       TEXT(80),
    Circ        TEXT(10),
    Sec         TEXT(10),
    Quintas     TEXT(10),
    Parcelas    TEXT(10)
);
CREATE INDEX Empresas_key ON Empresas(CUIT);
