-- Reference lists shipped filled and never written by the program: waste
-- categories (a residue's "Y" code is the category's position in Nume
-- order), hazard characteristics offered by the hazard picker, and the
-- listed special substances offered as constituents (code 0, OTROS, opens
-- the free-name box).

CREATE TABLE Categorias (
    CodCategoria TEXT(255),
    Nume SHORT DEFAULT 0,
    Descripcion TEXT(255)
);
CREATE INDEX Categorias_key ON Categorias(CodCategoria);

CREATE TABLE Peligrosas (
    CodPeligroso TEXT(255),
    Detalle MEMO,
    ClaseONU TEXT(255)
);
CREATE INDEX Peligrosas_key ON Peligrosas(CodPeligroso);

CREATE TABLE SustEsp (
    CodigoSE LONG DEFAULT 0,
    Detalle TEXT(150)
);
CREATE INDEX SustEsp_key ON SustEsp(CodigoSE);
