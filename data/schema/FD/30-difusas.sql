-- Diffuse emissions of the establishment and the pollutants of each one.

CREATE TABLE DDifusas (
    IdEst LONG DEFAULT 0,
    Difusa SHORT DEFAULT 0,
    Procesos MEMO
);
CREATE INDEX DDifusas_key ON DDifusas(IdEst, Difusa);

CREATE TABLE DEmisiones (
    IdEst LONG DEFAULT 0,
    Difusa LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Contaminante TEXT(80),
    Punto TEXT(80),
    Caudal CURRENCY DEFAULT 0,
    Concentracion CURRENCY DEFAULT 0,
    Ubicacion TEXT(80)
);
CREATE INDEX DEmisiones_key ON DEmisiones(IdEst, Difusa, Renglon);
