-- Technical information on the risks of the establishment's wastes and the
-- type of its liquid and gaseous effluents: one row per establishment.
-- Risk flags are 1/0; TipoLiquido and TipoGaseoso are 0, 1 or 2. The
-- program only edits rows that already exist here, and the establishment
-- file and the exchange files leave this table alone.

CREATE TABLE BRiesgos (
    IdEst       LONG DEFAULT 0,
    Inflamable  SHORT DEFAULT 0,
    RQuimica    SHORT DEFAULT 0,
    Teratog     SHORT DEFAULT 0,
    Carcinog    SHORT DEFAULT 0,
    Toxicas     SHORT DEFAULT 0,
    Corrosiva   SHORT DEFAULT 0,
    Infecciosa  SHORT DEFAULT 0,
    Mutag       SHORT DEFAULT 0,
    REspecial   SHORT DEFAULT 0,
    Radioactiva SHORT DEFAULT 0,
    TipoLiquido SHORT DEFAULT 0,
    TipoGaseoso SHORT DEFAULT 0
);
CREATE INDEX BRiesgos_key ON BRiesgos(IdEst);
