#pragma once

#include "forms/categorization/ListaB.h"

namespace quorvel {

// B-5, the products of the establishment, one row of BProductos each: the
// commercial name, its storage, its unit and its monthly quantity.
class FB5 : public ListaB {
    Q_OBJECT
public:
    explicit FB5(QWidget* parent = nullptr);
};

} // namespace quorvel
