#pragma once

#include "pages/PaginaDetalle.h"

namespace quorvel {

// B-11, programme of stops or suspensions of work and start-up: one free text of the establishment
// (BProgParos), edited only.
class FB11 : public PaginaDetalle {
    Q_OBJECT
public:
    explicit FB11(QWidget* parent = nullptr);
};

} // namespace quorvel
