-- Pressure vessels: the establishment's master file (numbers 1 to 10000)
-- and the declared vessels, each a copy of a master row taken when it was
-- chosen, with the movement type in place of the state. A Vencimiento of 0
-- or Null means no expiry date.

CREATE TABLE FAparatos (
    IdEst LONG DEFAULT 0,
    IdAparato SHORT DEFAULT 0,
    Denominacion TEXT(80),
    Identificacion TEXT(20),
    Volumen CURRENCY DEFAULT 0,
    Calef CURRENCY DEFAULT 0,
    Presion CURRENCY DEFAULT 0,
    Registro LONG DEFAULT 0,
    Vencimiento DATETIME DEFAULT 0,
    Expediente TEXT(19),
    Estado SHORT DEFAULT 0
);
CREATE INDEX FAparatos_key ON FAparatos(IdEst, IdAparato);

CREATE TABLE FDeclaracion (
    IdEst LONG DEFAULT 0,
    IdAparato SHORT DEFAULT 0,
    Denominacion TEXT(80),
    Identificacion TEXT(20),
    Volumen CURRENCY DEFAULT 0,
    Calef CURRENCY DEFAULT 0,
    Presion CURRENCY DEFAULT 0,
    Registro LONG DEFAULT 0,
    Vencimiento DATETIME DEFAULT 0,
    Expediente TEXT(19),
    TipoMovi SHORT DEFAULT 0
);
CREATE INDEX FDeclaracion_key ON FDeclaracion(IdEst, IdAparato);
