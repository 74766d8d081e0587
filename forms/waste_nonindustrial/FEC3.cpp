#include "forms/waste_nonindustrial/FEC3.h"

namespace quorvel {

FEC3::FEC3(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
