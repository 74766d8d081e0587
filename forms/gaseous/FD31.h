#pragma once

#include "pages/EditorRenglones.h"

namespace quorvel {

// D-3: the establishment's diffuse emissions. Grabar stores the emission,
// makes it the current one and opens its pollutants; deleting an emission
// deletes its pollutants with it.
class FD31 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD31(QWidget* parent = nullptr);
};

// D-3: the pollutants of the current diffuse emission (DifusaActual);
// "Siguiente >>" returns to the emission list.
class FD32 : public EditorRenglones {
    Q_OBJECT
public:
    explicit FD32(QWidget* parent = nullptr);
};

} // namespace quorvel
