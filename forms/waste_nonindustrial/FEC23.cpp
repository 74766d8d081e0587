#include "forms/waste_nonindustrial/FEC23.h"

namespace quorvel {

FEC23::FEC23(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
