-- Equipment of the gaseous effluents form, with the fuels (their shares add
-- up to 100) and raw materials of each equipment.

CREATE TABLE DEquipo (
    IdEst LONG DEFAULT 0,
    Equipo SHORT DEFAULT 0,
    Identificacion TEXT(80),
    Descripcion MEMO,
    Proceso MEMO
);
CREATE INDEX DEquipo_key ON DEquipo(IdEst, Equipo);

CREATE TABLE DEquiComb (
    IdEst LONG DEFAULT 0,
    Equipo LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Combust TEXT(80),
    Porc CURRENCY DEFAULT 0
);
CREATE INDEX DEquiComb_key ON DEquiComb(IdEst, Equipo, Renglon);

CREATE TABLE DEquiMatPrima (
    IdEst LONG DEFAULT 0,
    Equipo LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    MatPrima TEXT(80)
);
CREATE INDEX DEquiMatPrima_key ON DEquiMatPrima(IdEst, Equipo, Renglon);
