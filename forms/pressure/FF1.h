#pragma once

#include "forms/pressure/ListaAparatos.h"

namespace quorvel {

// The establishment's master file of pressure vessels (FAparatos): vessels
// numbered 1 to 10000, added, changed and deleted one at a time; deleting a
// vessel deletes its declared copy too. Its way on leads to the declaration.
class FF1 : public ListaAparatos {
    Q_OBJECT
public:
    explicit FF1(QWidget* parent = nullptr);
};

} // namespace quorvel
