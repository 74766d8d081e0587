-- Waste categories Y1 to Y45 (waste streams, then wastes having the listed
-- constituents). A residue names a category by its position in Nume order,
-- so Nume must stay 1 to 45 in code order.

INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y1', 1, 'Desechos clínicos resultantes de la atención médica prestada en hospitales, centros médicos y clínicas');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y2', 2, 'Desechos resultantes de la producción y preparación de productos farmacéuticos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y3', 3, 'Desechos de medicamentos y productos farmacéuticos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y4', 4, 'Desechos resultantes de la producción, la preparación y la utilización de biocidas y productos fitofarmacéuticos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y5', 5, 'Desechos resultantes de la fabricación, preparación y utilización de productos químicos para la preservación de la madera');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y6', 6, 'Desechos resultantes de la producción, la preparación y la utilización de disolventes orgánicos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y7', 7, 'Desechos, que contengan cianuros, resultantes del tratamiento térmico y las operaciones de temple');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y8', 8, 'Desechos de aceites minerales no aptos para el uso a que estaban destinados');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y9', 9, 'Mezclas y emulsiones de desechos de aceite y agua o de hidrocarburos y agua');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y10', 10, 'Sustancias y artículos de desecho que contengan, o estén contaminados por, bifenilos policlorados (PCB), terfenilos policlorados (PCT) o bifenilos polibromados (PBB)');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y11', 11, 'Residuos alquitranados resultantes de la refinación, destilación o cualquier otro tratamiento pirolítico');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y12', 12, 'Desechos resultantes de la producción, preparación y utilización de tintas, colorantes, pigmentos, pinturas, lacas o barnices');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y13', 13, 'Desechos resultantes de la producción, preparación y utilización de resinas, látex, plastificantes o colas y adhesivos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y14', 14, 'Sustancias químicas de desecho, no identificadas o nuevas, resultantes de la investigación y el desarrollo o de las actividades de enseñanza y cuyos efectos en el ser humano o el medio ambiente no se conozcan');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y15', 15, 'Desechos de carácter explosivo que no estén sometidos a una legislación diferente');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y16', 16, 'Desechos resultantes de la producción, preparación y utilización de productos químicos y materiales para fines fotográficos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y17', 17, 'Desechos resultantes del tratamiento de superficie de metales y plásticos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y18', 18, 'Residuos resultantes de las operaciones de eliminación de desechos industriales');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y19', 19, 'Metales carbonilos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y20', 20, 'Berilio, compuestos de berilio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y21', 21, 'Compuestos de cromo hexavalente');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y22', 22, 'Compuestos de cobre');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y23', 23, 'Compuestos de zinc');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y24', 24, 'Arsénico, compuestos de arsénico');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y25', 25, 'Selenio, compuestos de selenio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y26', 26, 'Cadmio, compuestos de cadmio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y27', 27, 'Antimonio, compuestos de antimonio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y28', 28, 'Telurio, compuestos de telurio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y29', 29, 'Mercurio, compuestos de mercurio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y30', 30, 'Talio, compuestos de talio');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y31', 31, 'Plomo, compuestos de plomo');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y32', 32, 'Compuestos inorgánicos de flúor, con exclusión del fluoruro cálcico');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y33', 33, 'Cianuros inorgánicos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y34', 34, 'Soluciones ácidas o ácidos en forma sólida');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y35', 35, 'Soluciones básicas o bases en forma sólida');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y36', 36, 'Asbesto (polvo y fibras)');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y37', 37, 'Compuestos orgánicos de fósforo');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y38', 38, 'Cianuros orgánicos');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y39', 39, 'Fenoles, compuestos fenólicos, con inclusión de clorofenoles');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y40', 40, 'Éteres');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y41', 41, 'Solventes orgánicos halogenados');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y42', 42, 'Disolventes orgánicos, con exclusión de disolventes halogenados');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y43', 43, 'Cualquier sustancia del grupo de los dibenzofuranos policlorados');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y44', 44, 'Cualquier sustancia del grupo de las dibenzoparadioxinas policloradas');
INSERT INTO Categorias (CodCategoria, Nume, Descripcion) VALUES ('Y45', 45, 'Compuestos organohalogenados, que no sean las sustancias mencionadas en el presente Anexo (por ejemplo, Y39, Y41, Y42, Y43, Y44)');
