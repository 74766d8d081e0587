-- The three free-text pages that close the industrial residue declaration:
-- internal transport and handling, deposits, and the technical description
-- of processes. At most one row per establishment each.

CREATE TABLE Transporte (
    IdEst LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX Transporte_key ON Transporte(IdEst);

CREATE TABLE Depositos (
    IdEst LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX Depositos_key ON Depositos(IdEst);

CREATE TABLE Memoria (
    IdEst LONG DEFAULT 0,
    Detalle MEMO
);
CREATE INDEX Memoria_key ON Memoria(IdEst);
