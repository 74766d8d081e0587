-- Form B liquid effluents: one row per establishment, created holding only
-- IdEst when the general data are first saved. Every measurement is an
-- amount; Metales is 1 when the effluent carries heavy metals, 0 when not.

CREATE TABLE BLiquidos (
    IdEst       LONG DEFAULT 0,
    Caudal      CURRENCY DEFAULT 0,
    ph          CURRENCY DEFAULT 0,
    dbo         CURRENCY DEFAULT 0,
    dqo         CURRENCY DEFAULT 0,
    temperatura CURRENCY DEFAULT 0,
    sedimin     CURRENCY DEFAULT 0,
    sedhora     CURRENCY DEFAULT 0,
    Metales     SHORT DEFAULT 0,
    Cuales      MEMO,
    Vuelco      MEMO,
    nrotramite  CURRENCY DEFAULT 0,
    caudalperm  CURRENCY DEFAULT 0,
    Año         CURRENCY DEFAULT 0
);
CREATE INDEX BLiquidos_key ON BLiquidos(IdEst);
