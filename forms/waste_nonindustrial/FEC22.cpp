#include "forms/waste_nonindustrial/FEC22.h"

namespace quorvel {

FEC22::FEC22(QWidget* parent) : ui::PantallaCadena(parent) {}

} // namespace quorvel
