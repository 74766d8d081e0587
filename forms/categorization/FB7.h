#pragma once

#include "forms/categorization/ListaB.h"

namespace quorvel {

// B-7, first page: the processes of each production line, the rows of
// BProcesos of sub-list "P": the equipment involved, the operating
// conditions and the fuel. The auxiliary services (sub-list "S") belong to
// the next page and are never touched here.
class FB7 : public ListaB {
    Q_OBJECT
public:
    explicit FB7(QWidget* parent = nullptr);
};

} // namespace quorvel
