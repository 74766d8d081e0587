-- Form B pressure vessels: the general risks and fuels of the establishment
-- (one row, created holding only IdEst when the general data are first
-- saved) and the list of vessels (numbered 1 to 500 under the
-- establishment).
--
-- Check-box answers are 1/0. CombUsados is the text of the fuels ticked,
-- each name with its leading "*", and TipoGaseoso the highest type (0 to 2)
-- among them. Fuego is 0 for a vessel without fire, 1 with fire; Cantidad
-- is its pressure in kg/cm2 and Capacidad its capacity in litres.

CREATE TABLE BAparatosGral (
    IdEst        LONG DEFAULT 0,
    Mecanico     SHORT DEFAULT 0,
    Gases        SHORT DEFAULT 0,
    Afirmativo   MEMO,
    Negativo     MEMO,
    OtrosRiesgos MEMO,
    SustQuim     SHORT DEFAULT 0,
    Explosion    SHORT DEFAULT 0,
    Incendio     SHORT DEFAULT 0,
    CombUsados   TEXT(255),
    TipoGaseoso  LONG DEFAULT 0
);
CREATE INDEX BAparatosGral_key ON BAparatosGral(IdEst);

CREATE TABLE BAparatos (
    IdEst     LONG DEFAULT 0,
    Renglon   SHORT DEFAULT 0,
    Equipos   TEXT(50),
    Fuego     SHORT DEFAULT 0,
    Cantidad  CURRENCY DEFAULT 0,
    Capacidad CURRENCY DEFAULT 0,
    Ubicacion TEXT(80)
);
CREATE INDEX BAparatos_key ON BAparatos(IdEst, Renglon);
