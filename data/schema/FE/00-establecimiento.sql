-- The establishment file: one row per establishment (plant) of a company,
-- numbered 1 to 500 (IdEst, the number every declaration row carries), with
-- its industry number (0 when none was given), the company's CUIT in the
-- form "##-########/#", the company name and the plant name.

CREATE TABLE Establecimiento (
    IdEst       SHORT DEFAULT 0,
    IdIndustria LONG DEFAULT 0,
    CUIT        TEXT(13),
    RazonSocial TEXT(80),
    Planta      TEXT(80)
);
CREATE INDEX Establecimiento_key ON Establecimiento(IdEst);
