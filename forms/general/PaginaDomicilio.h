#pragma once

#include "pages/PaginaRegistro.h"

#include <QColor>

#include <functional>

class QLineEdit;

namespace quorvel {

// One box of an address page: its caption, the column it is stored in, its
// maximum length, and its place in twips (caption left and width, box left and
// width, row of the page).
struct CasillaDomicilio {
    const char* caption;
    const char* columna;
    int largo;
    int xEtiqueta, anchoEtiqueta, x, ancho, fila;
    QColor color;
};

// What the real and the legal address pages share: boxes laid out row by row,
// texts stored exactly as typed, and the same checks in the same order.
class PaginaDomicilio : public PaginaRegistro {
    Q_OBJECT
protected:
    PaginaDomicilio(const QString& titulo, const QString& subtitulo, int anchoTwips, int altoTwips,
                    QWidget* parent);

    static int FilaY(int fila) { return PrimeraFila + fila * Paso; }

    // Places box `indice` with its caption label number `etiqueta`; the box's
    // text is stored exactly as typed (loaded trimmed when `cargaRecortada`).
    QLineEdit* ColocaCasilla(const CasillaDomicilio& c, int indice, int etiqueta,
                             bool cargaRecortada = false);

    // Street, number, locality, postal code and district must be filled.
    void ChequeosDomicilio(QLineEdit* calle, QLineEdit* numero, QLineEdit* localidad,
                           QLineEdit* codigoPostal, QLineEdit* partido,
                           std::function<bool()> sinPartido);

private:
    static constexpr int PrimeraFila = 1150;
    static constexpr int Paso = 420;
    static constexpr int AltoCasilla = 315;
};

} // namespace quorvel
