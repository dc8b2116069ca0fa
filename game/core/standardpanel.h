#pragma once
// The nine persons of the standard panel, in square order: on the board until a quiz is loaded
// and again after a game is ended early. The names are the ones the program's portraits are
// drawn for (art/standardpersons.h, a header without the drawing library).

#include "art/standardpersons.h"

#include <QString>

#include <array>

namespace game {

inline const std::array<QString, 9>& kStandardPanel = art::kStandardPersons;

} // namespace game
