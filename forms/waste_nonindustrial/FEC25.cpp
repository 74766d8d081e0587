#include "forms/waste_nonindustrial/FEC25.h"

namespace quorvel {

FEC25::FEC25(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
