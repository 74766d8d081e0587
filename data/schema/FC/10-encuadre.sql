-- Framing page of the environmental impact form: one row per establishment
-- holding both checklists (establishment to be installed and pre-existing);
-- each item is a NO/SI list index and an observation typed as is.

CREATE TABLE CEstablecimiento (
    IdEst LONG DEFAULT 0,
    Tipo TEXT(1),
    NotaArt SHORT DEFAULT 0,
    Observa TEXT(200),
    RepLeg SHORT DEFAULT 0,
    ObservaLeg TEXT(200),
    Testimonio SHORT DEFAULT 0,
    ObservaTes TEXT(200),
    FormularioCat SHORT DEFAULT 0,
    ObservaFor TEXT(200),
    Factibilidad SHORT DEFAULT 0,
    ObservaFact TEXT(200),
    Constancia SHORT DEFAULT 0,
    ObservaCost TEXT(200),
    Memoria SHORT DEFAULT 0,
    ObservaMemo TEXT(200),
    Croquis SHORT DEFAULT 0,
    ObservaCro TEXT(200),
    Descripcion SHORT DEFAULT 0,
    ObservaDes TEXT(200),
    Anexo SHORT DEFAULT 0,
    ObservaAnexo TEXT(200),
    Permiso SHORT DEFAULT 0,
    ObservaPer TEXT(200),
    Emisiones SHORT DEFAULT 0,
    ObservaEmi TEXT(200),
    Documentacion SHORT DEFAULT 0,
    ObservaDocu TEXT(200),
    Aparatos SHORT DEFAULT 0,
    ObservaApa TEXT(200)
);
CREATE INDEX CEstablecimiento_key ON CEstablecimiento(IdEst);
