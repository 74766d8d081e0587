#pragma once

#include "pages/EditorRenglones.h"

namespace quorvel {

// The rows of the current duct (ConductoActual), numbered 1..500 within it.
EditorRenglones::Tabla TablaDeConducto(const QString& tabla);

// D-2: the sensors (FD23) and the treatment types (FD24) of the current duct:
// two texts per row. Both run this code with their own controls and texts.
class ListaDosTextos : public EditorRenglones {
    Q_OBJECT
public:
    struct Datos;

protected:
    ListaDosTextos(const Datos& datos, ui::PantallaCadena::Fabrica siguiente, QWidget* parent);
};

class FD23 : public ListaDosTextos {
    Q_OBJECT
public:
    explicit FD23(QWidget* parent = nullptr);
};

class FD24 : public ListaDosTextos {
    Q_OBJECT
public:
    explicit FD24(QWidget* parent = nullptr);
};

} // namespace quorvel
