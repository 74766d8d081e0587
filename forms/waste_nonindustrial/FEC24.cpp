#include "forms/waste_nonindustrial/FEC24.h"

namespace quorvel {

FEC24::FEC24(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
