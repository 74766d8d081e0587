-- Form B free-text pages: contingency plans, programme of stops and
-- start-up, and notes. One row per establishment, created holding only
-- IdEst when the general data are first saved; Detalle stays empty until
-- its page is saved.

CREATE TABLE BPlanes (
    IdEst   LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX BPlanes_key ON BPlanes(IdEst);

CREATE TABLE BProgParos (
    IdEst   LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX BProgParos_key ON BProgParos(IdEst);

CREATE TABLE BNotas (
    IdEst   LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX BNotas_key ON BNotas(IdEst);
