-- Environmental complexity level (N.C.A.) of an industrial establishment,
-- one row per establishment, rewritten by every calculation: the inputs
-- read from forms A and B, the stream types, the five terms
-- (ER, Ru, Ri, Di, Lo), the total and its category 0 to 3.
--
-- The terms are whole numbers but Lo, which moves in halves (an exact
-- amount here). Caudal and the risk flags from Inflamable to Art9 are
-- always written as 0.

CREATE TABLE NCA (
    IdEst          LONG DEFAULT 0,
    Preexistente   SHORT DEFAULT 0,
    CodRubro       LONG DEFAULT 0,
    CodActividad   LONG DEFAULT 0,
    Grupo          SHORT DEFAULT 0,
    Superficie     CURRENCY DEFAULT 0,
    Zona           SHORT DEFAULT 0,
    HP             LONG DEFAULT 0,
    Personal       LONG DEFAULT 0,
    Agua           SHORT DEFAULT 0,
    Gas            SHORT DEFAULT 0,
    Cloacas        SHORT DEFAULT 0,
    Electricidad   SHORT DEFAULT 0,
    Acustico       SHORT DEFAULT 0,
    ASP            SHORT DEFAULT 0,
    SustQuim       SHORT DEFAULT 0,
    Explosion      SHORT DEFAULT 0,
    Incendio       SHORT DEFAULT 0,
    Metales        SHORT DEFAULT 0,
    TipoSolido     SHORT DEFAULT 0,
    SolidoNE       CURRENCY DEFAULT 0,
    SolidoEsp      CURRENCY DEFAULT 0,
    TipoSemiSolido SHORT DEFAULT 0,
    SemiNE         CURRENCY DEFAULT 0,
    SemiEsp        CURRENCY DEFAULT 0,
    TipoLiquido    SHORT DEFAULT 0,
    Caudal         SHORT DEFAULT 0,
    TipoGaseoso    SHORT DEFAULT 0,
    Inflamable     SHORT DEFAULT 0,
    RQuimica       SHORT DEFAULT 0,
    Teratog        SHORT DEFAULT 0,
    Carcinog       SHORT DEFAULT 0,
    Toxicas        SHORT DEFAULT 0,
    Corrosiva      SHORT DEFAULT 0,
    Infecciosa     SHORT DEFAULT 0,
    Mutag          SHORT DEFAULT 0,
    REspecial      SHORT DEFAULT 0,
    Radioactiva    SHORT DEFAULT 0,
    ZonaApta       SHORT DEFAULT 0,
    Art9           SHORT DEFAULT 0,
    NCAER          SHORT DEFAULT 0,
    NCARU          SHORT DEFAULT 0,
    NCARI          SHORT DEFAULT 0,
    NCADI          SHORT DEFAULT 0,
    NCALO          CURRENCY DEFAULT 0,
    NCA            SINGLE DEFAULT 0,
    Categoria      SHORT DEFAULT 0
);
CREATE INDEX NCA_key ON NCA(IdEst);
