-- Environmental monitoring plan: eight rows per establishment, one per
-- resource or effluent (CodigoRec 1 to 8), created keys-only with the form.

CREATE TABLE CPlan (
    IdEst LONG DEFAULT 0,
    CodigoRec SHORT DEFAULT 0,
    ParametrosM MEMO,
    ParametrosE MEMO,
    Frecuencia MEMO
);
CREATE INDEX CPlan_key ON CPlan(IdEst, CodigoRec);
