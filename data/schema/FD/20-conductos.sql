-- Exhaust ducts and what hangs on each duct: the equipment connected to it,
-- its sensors, its treatment types and the pollutants it emits.

CREATE TABLE DConducto (
    IdEst LONG DEFAULT 0,
    Conducto SHORT DEFAULT 0,
    Seccion CURRENCY DEFAULT 0,
    Altura CURRENCY DEFAULT 0,
    Diametro CURRENCY DEFAULT 0,
    temperatura CURRENCY DEFAULT 0,
    Velocidad CURRENCY DEFAULT 0,
    Punto MEMO,
    Ubicacion MEMO
);
CREATE INDEX DConducto_key ON DConducto(IdEst, Conducto);

CREATE TABLE DCondEquipo (
    IdEst LONG DEFAULT 0,
    Conducto LONG DEFAULT 0,
    Equipo SHORT DEFAULT 0,
    FuncMesAño CURRENCY DEFAULT 0,
    FuncHoraSem CURRENCY DEFAULT 0,
    Tipo TEXT(255),
    Frecuencia CURRENCY DEFAULT 0,
    Sector MEMO
);
CREATE INDEX DCondEquipo_key ON DCondEquipo(IdEst, Conducto, Equipo);

CREATE TABLE DSensores (
    IdEst LONG DEFAULT 0,
    Conducto LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Sensor TEXT(30),
    Ubicacion MEMO
);
CREATE INDEX DSensores_key ON DSensores(IdEst, Conducto, Renglon);

CREATE TABLE DTratamiento (
    IdEst LONG DEFAULT 0,
    Conducto LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Procesos MEMO,
    Caracteristicas MEMO
);
CREATE INDEX DTratamiento_key ON DTratamiento(IdEst, Conducto, Renglon);

CREATE TABLE DContamina (
    IdEst LONG DEFAULT 0,
    Conducto LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Nombre TEXT(80),
    ConcTS CURRENCY DEFAULT 0,
    Caudal CURRENCY DEFAULT 0,
    ConcATM CURRENCY DEFAULT 0,
    Fecha DATETIME DEFAULT 0,
    VMedio CURRENCY DEFAULT 0,
    VMinimo CURRENCY DEFAULT 0,
    VMaximo CURRENCY DEFAULT 0
);
CREATE INDEX DContamina_key ON DContamina(IdEst, Conducto, Renglon);
