#pragma once
// The picture of "Fortryd sidste svar": a white arrow bending back to the left on a blue disc, in
// the style of the command pictures (art.h).

#include <QImage>

namespace art {

// size x size pixels on a transparent background (drawn on a 32 x 32 grid and scaled).
QImage FortrydIkon(int size = 32);

} // namespace art
