-- Form B responsible professional: at most one row per establishment, added
-- by its page on the first save with a surname. Yes/no answers are 1/0.
-- Document, registration, house and postcode numbers are texts.

CREATE TABLE BProfesional (
    IdEst        LONG DEFAULT 0,
    Apellido     TEXT(80),
    Nombre       TEXT(80),
    Profesion    TEXT(80),
    Titulo       TEXT(80),
    TipoDocu     TEXT(10),
    NroDocumento TEXT(10),
    MatProf      TEXT(80),
    CatProf      TEXT(80),
    InscVlq      SHORT DEFAULT 0,
    NroInscripto TEXT(80),
    Calle        TEXT(80),
    NRO          TEXT(10),
    Telefono     TEXT(70),
    EMail        TEXT(200),
    Localidad    TEXT(80),
    Partido      TEXT(80),
    CP           TEXT(10),
    EfGas        SHORT DEFAULT 0,
    Categ        SHORT DEFAULT 0,
    ResEsp       SHORT DEFAULT 0,
    ASP          SHORT DEFAULT 0,
    ImpAmb       SHORT DEFAULT 0
);
CREATE INDEX BProfesional_key ON BProfesional(IdEst);
