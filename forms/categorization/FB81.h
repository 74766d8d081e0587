#pragma once

#include "forms/categorization/FB8.h"

namespace quorvel {

// B-8, page 8.2: the semi-solid waste streams (letter "S"), page 8.1's design.
class FB81 : public FB8 {
    Q_OBJECT
public:
    explicit FB81(QWidget* parent = nullptr);
};

} // namespace quorvel
