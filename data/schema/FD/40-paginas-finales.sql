-- Closing pages of the gaseous effluents form, one row per establishment
-- each: planned capacity changes, abnormal operating conditions, and the
-- monitoring plan (a date of 0 or Null means no date).

CREATE TABLE DCambios (
    IdEst LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX DCambios_key ON DCambios(IdEst);

CREATE TABLE DCondiciones (
    IdEst LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX DCondiciones_key ON DCondiciones(IdEst);

CREATE TABLE DPlan (
    IdEst LONG DEFAULT 0,
    Pelnor SHORT DEFAULT 0,
    FechaPelnor DATETIME DEFAULT 0,
    Otra MEMO,
    FechaOtra DATETIME DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX DPlan_key ON DPlan(IdEst);
