-- Environmental complexity level (N.C.A.) of a non-industrial
-- establishment, one row per establishment. The first page adds the row and
-- writes the columns up to NCADI (ER and RU fixed, the risk boxes with RI,
-- staff, power and surfaces with their points and DI); the second page then
-- writes the zoning, the services points, Lo and the total.
--
-- Zona has no default: the second page leaves every zoning box unticked
-- while the column is still empty, and asks for one before it saves.

CREATE TABLE NCA1 (
    IdEst        LONG DEFAULT 0,
    Preexistente SHORT DEFAULT 0,
    CodRubro     LONG DEFAULT 0,
    CodActividad LONG DEFAULT 0,
    NCAER        CURRENCY DEFAULT 0,
    NCARU        CURRENCY DEFAULT 0,
    Grupo        LONG DEFAULT 0,
    ASP          SHORT DEFAULT 0,
    Acustico     SHORT DEFAULT 0,
    SustQuim     SHORT DEFAULT 0,
    Explosion    SHORT DEFAULT 0,
    Incendio     SHORT DEFAULT 0,
    NCARI        CURRENCY DEFAULT 0,
    Administra   LONG DEFAULT 0,
    Opera        LONG DEFAULT 0,
    Personal     LONG DEFAULT 0,
    PuntPer      LONG DEFAULT 0,
    HP           DOUBLE DEFAULT 0,
    PuntHP       LONG DEFAULT 0,
    SupT         CURRENCY DEFAULT 0,
    SupC         CURRENCY DEFAULT 0,
    Superficie   CURRENCY DEFAULT 0,
    PuntSup      LONG DEFAULT 0,
    NCADI        CURRENCY DEFAULT 0,
    Zona         SHORT,
    PuntZona     LONG DEFAULT 0,
    PuntServicio CURRENCY DEFAULT 0,
    NCALO        CURRENCY DEFAULT 0,
    NCA          CURRENCY DEFAULT 0
);
CREATE INDEX NCA1_key ON NCA1(IdEst);
