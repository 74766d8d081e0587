#include "forms/waste_nonindustrial/FEC2.h"

namespace quorvel {

FEC2::FEC2(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
