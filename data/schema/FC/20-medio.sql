-- Surroundings of the establishment: nineteen fixed lines of the physical
-- environment (CodigoFisico 1 to 19, created keys-only with the form) and
-- the free texts of the biological environment. The boxes set no length
-- limit, so every text is MEMO.

CREATE TABLE CMedioFisico (
    IdEst LONG DEFAULT 0,
    CodigoFisico SHORT DEFAULT 0,
    Infopreex MEMO,
    InfoAdHoc MEMO,
    SiNo BOOLEAN DEFAULT 0
);
CREATE INDEX CMedioFisico_key ON CMedioFisico(IdEst, CodigoFisico);

CREATE TABLE CMedioBiologico (
    IdEst LONG DEFAULT 0,
    Areas MEMO,
    ENDEMISMOS MEMO,
    BIOINDICADORES MEMO,
    Rutas MEMO,
    Comunidades MEMO
);
CREATE INDEX CMedioBiologico_key ON CMedioBiologico(IdEst);
