-- Form B processes: the production processes (Tipo "P") and the auxiliary
-- services (Tipo "S") of the establishment, each list numbered 1 to 500 on
-- its own. Operating conditions and the fuel type are free texts (units may
-- be typed with them).

CREATE TABLE BProcesos (
    IdEst         LONG DEFAULT 0,
    Tipo          TEXT(1),
    Renglon       SHORT DEFAULT 0,
    Proceso       TEXT(80),
    Equipos       TEXT(80),
    Caudal        TEXT(20),
    temperatura   TEXT(20),
    Presion       TEXT(20),
    CombTipo      TEXT(20),
    CombCantidad  CURRENCY DEFAULT 0,
    Observaciones TEXT(80)
);
CREATE INDEX BProcesos_key ON BProcesos(IdEst, Tipo, Renglon);
