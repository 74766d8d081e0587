#pragma once

class QWidget;

namespace quorvel::ui {

// Keeps `ventana` centred each time it is shown: on its owner's window when
// `sobreDueno` and it has one, otherwise on the screen under the main
// window's menu bar. A window too tall for the room starts at its top. It is
// centred at once, and again whenever its owner changes, so that the display
// makes it where it will stand, and again if it takes its size as it is
// shown (a message box wraps its text then); called again, the last kind
// given holds.
void CentraAlMostrar(QWidget* ventana, bool sobreDueno);

// Centres anew a window given to CentraAlMostrar (after it changed its size),
// best before it is shown: a window moved as it is shown can be believed at
// the first place a window manager's frame takes.
void CentraAlMostrar(QWidget* ventana);

} // namespace quorvel::ui
