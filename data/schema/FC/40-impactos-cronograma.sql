-- The two lists of the environmental impact form: significant negative
-- impacts with their mitigating measures, and the schedule of corrections.
-- Rows are numbered 1 to 500 per establishment; texts of any length.

CREATE TABLE CEdeImpactos (
    IdEst LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    FacAmbiental MEMO,
    AGdelImp MEMO,
    MeMitApli MEMO
);
CREATE INDEX CEdeImpactos_key ON CEdeImpactos(IdEst, Renglon);

CREATE TABLE CCronograma (
    IdEst LONG DEFAULT 0,
    Renglon SHORT DEFAULT 0,
    Tarea MEMO,
    Fecha MEMO
);
CREATE INDEX CCronograma_key ON CCronograma(IdEst, Renglon);
