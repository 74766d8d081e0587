-- Form B drawings and attachments: one row per establishment, created
-- holding only IdEst when the general data are first saved. Each flag is 1
-- when the item is attached, 0 when not; the *Arch texts name the file or
-- sheet in which it is attached, and OtrosPlanos lists other drawings.

CREATE TABLE BPlanos (
    IdEst         LONG DEFAULT 0,
    UbiEqui       SHORT DEFAULT 0,
    DiagProc      SHORT DEFAULT 0,
    GenResid      SHORT DEFAULT 0,
    OpResEsp      SHORT DEFAULT 0,
    EmisGas       SHORT DEFAULT 0,
    DepResEsp     SHORT DEFAULT 0,
    UbiPlanta     SHORT DEFAULT 0,
    UbiEquiArch   TEXT(200),
    DiagProcArch  TEXT(200),
    GenResidArch  TEXT(200),
    OtrosPlanos   TEXT(200),
    OpResEspArch  TEXT(200),
    EmisGasArch   TEXT(200),
    DepResEspArch TEXT(200),
    UbiPlantaArch TEXT(200)
);
CREATE INDEX BPlanos_key ON BPlanos(IdEst);
