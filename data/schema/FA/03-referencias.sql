-- Reference lists shipped inside FA.mdb and never written by the program:
-- the districts offered for the real address, and the rubros (industry
-- branches) with their activities. Rubro 0 holds the activities of
-- non-industrial establishments. Grupo (1, 2 or 3) is the activity's
-- environmental group, which scores the rubro term of the complexity level.

CREATE TABLE Partidos (
    CodPartido SHORT DEFAULT 0,
    Partido    TEXT(80)
);
CREATE INDEX Partidos_key ON Partidos(CodPartido);

CREATE TABLE Rubros (
    CodRubro LONG DEFAULT 0,
    Rubro    TEXT(255)
);
CREATE INDEX Rubros_key ON Rubros(CodRubro);

CREATE TABLE Actividad (
    CodRubro     LONG DEFAULT 0,
    CodActividad LONG DEFAULT 0,
    Actividad    TEXT(255),
    Grupo        SHORT DEFAULT 0
);
CREATE INDEX Actividad_key ON Actividad(CodRubro, CodActividad);
