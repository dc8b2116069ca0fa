#pragma once
// The outer frame style of the program's windows: the control panel's and the board window's
// panels, the question display and the dialogs all use it.

#include "toolkit/framed/RammeX.h"

namespace game {

// Grooved and sunken, 6 pixels wide with one groove, sky blue inside, black outline; the panel's
// client area lies inside the frame.
void OpsaetRammeGrund(toolkit::framed::TRammeGrundX& ramme);

} // namespace game
