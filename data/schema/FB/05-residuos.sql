-- Form B solid (Tipo "O") and semi-solid (Tipo "S") wastes. BRNEspGral holds
-- one free text per establishment and kind (the other disposal methods),
-- both rows created holding only their keys when the general data are first
-- saved. BRNEsp holds the waste streams, numbered 1 to 500 per kind.
--
-- Especial: 0 no, 1 special waste. Donde: 1 own, 2 T.O.R.V.E.N.,
-- 3 third parties, 4 municipal site. Como: 0 incineration, 1 landfill,
-- 2 other.

CREATE TABLE BRNEspGral (
    IdEst  LONG DEFAULT 0,
    Tipo   TEXT(1),
    Cuales MEMO
);
CREATE INDEX BRNEspGral_key ON BRNEspGral(IdEst, Tipo);

CREATE TABLE BRNEsp (
    IdEst       LONG DEFAULT 0,
    Tipo        TEXT(1),
    Renglon     SHORT DEFAULT 0,
    Composicion TEXT(80),
    Cantidad    CURRENCY DEFAULT 0,
    Unidad      TEXT(255),
    Especial    SHORT DEFAULT 0,
    Donde       SHORT DEFAULT 0,
    Como        SHORT DEFAULT 0
);
CREATE INDEX BRNEsp_key ON BRNEsp(IdEst, Tipo, Renglon);
