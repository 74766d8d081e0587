-- Districts offered for the real address of a plant.
--
-- SAMPLE DATA: this is a placeholder list so that the address page can be
-- used and tested. Replace it with the authority's official list of
-- districts (codes and names) before the program is handed out. Only the
-- names are stored in the addresses, so replacing the list changes no
-- stored declaration.

INSERT INTO Partidos (CodPartido, Partido) VALUES (1, 'ALTO VERDE');
INSERT INTO Partidos (CodPartido, Partido) VALUES (2, 'ARROYO HONDO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (3, 'BAHÍA SERENA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (4, 'CAMPO GRANDE');
INSERT INTO Partidos (CodPartido, Partido) VALUES (5, 'CAÑADA LARGA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (6, 'CERRO BLANCO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (7, 'COSTA AZUL');
INSERT INTO Partidos (CodPartido, Partido) VALUES (8, 'DOS LAGUNAS');
INSERT INTO Partidos (CodPartido, Partido) VALUES (9, 'EL MOLINO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (10, 'ESTEROS DEL SUR');
INSERT INTO Partidos (CodPartido, Partido) VALUES (11, 'GENERAL PAZ');
INSERT INTO Partidos (CodPartido, Partido) VALUES (12, 'ISLA DEL RÍO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (13, 'LA CAÑADA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (14, 'LAS ACACIAS');
INSERT INTO Partidos (CodPartido, Partido) VALUES (15, 'LAS TOSCAS');
INSERT INTO Partidos (CodPartido, Partido) VALUES (16, 'LOMA NEGRA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (17, 'LOS ÁLAMOS');
INSERT INTO Partidos (CodPartido, Partido) VALUES (18, 'MONTE CHICO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (19, 'NUEVA ESPERANZA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (20, 'PASO DEL MEDIO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (21, 'PUERTO VIEJO');
INSERT INTO Partidos (CodPartido, Partido) VALUES (22, 'SAN ISIDRO DEL VALLE');
INSERT INTO Partidos (CodPartido, Partido) VALUES (23, 'SANTA ELENA');
INSERT INTO Partidos (CodPartido, Partido) VALUES (24, 'TRES ARROYOS DEL NORTE');
INSERT INTO Partidos (CodPartido, Partido) VALUES (25, 'VILLA DEL PARQUE');
INSERT INTO Partidos (CodPartido, Partido) VALUES (26, 'VILLA INDUSTRIAL');
