#pragma once
// The picture of "Importér quiz fra regneark...": a spreadsheet page with a green heading row
// and a blue arrow coming in, in the style of the command pictures (art.h).

#include <QImage>

namespace art {

// size x size pixels on a transparent background (drawn on a 32 x 32 grid and scaled).
QImage RegnearkIkon(int size = 32);

} // namespace art
