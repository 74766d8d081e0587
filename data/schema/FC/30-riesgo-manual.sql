-- Yes/no questionnaires of the environmental impact form, one row per
-- establishment each: environmental risk indicators (with a free "Otros"
-- text) and the elements of the environmental management manual (where
-- "Otros" is one more flag). Flags hold 1 (yes) or 0 (no).

CREATE TABLE CIndRiesgoAmb (
    IdEst LONG DEFAULT 0,
    Vibraciones SHORT DEFAULT 0,
    CargaTer SHORT DEFAULT 0,
    Radiaciones SHORT DEFAULT 0,
    RiesgoQui SHORT DEFAULT 0,
    RiesgoExp SHORT DEFAULT 0,
    RiesgoInc SHORT DEFAULT 0,
    RiesgoBio SHORT DEFAULT 0,
    RiesgoMec SHORT DEFAULT 0,
    RiesgoElec SHORT DEFAULT 0,
    APS SHORT DEFAULT 0,
    tanques SHORT DEFAULT 0,
    Fugas SHORT DEFAULT 0,
    Otros TEXT(220)
);
CREATE INDEX CIndRiesgoAmb_key ON CIndRiesgoAmb(IdEst);

CREATE TABLE CManual (
    IdEst LONG DEFAULT 0,
    Objetivos SHORT DEFAULT 0,
    Politica SHORT DEFAULT 0,
    PlanR SHORT DEFAULT 0,
    Reciclado SHORT DEFAULT 0,
    Condiciones SHORT DEFAULT 0,
    Planes SHORT DEFAULT 0,
    Situaciones SHORT DEFAULT 0,
    Capacitacion SHORT DEFAULT 0,
    Desarrollo SHORT DEFAULT 0,
    Normas SHORT DEFAULT 0,
    Otros SHORT DEFAULT 0
);
CREATE INDEX CManual_key ON CManual(IdEst);
