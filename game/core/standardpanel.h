#pragma once
// The nine persons of the standard panel, in square order: on the board until a quiz is loaded
// and again after a game is ended early: the persons the program's portraits are drawn for.

#include "quiz/standardpersons.h"

#include <QString>

#include <array>

namespace game {

inline const std::array<QString, 9>& kStandardPanel = quiz::kStandardPersons;

} // namespace game
