#pragma once
// The program's own icon: a 3 x 3 board on a blue tile, with a cross and a nought and a question
// mark in the middle square. Drawn on a 64 x 64 grid and scaled, so it reads from 16 pixels up;
// no font is used, so it is cheap to draw at start-up.

#include <QImage>

namespace art {

// The icon at size x size pixels on a transparent background.
QImage ProgramIcon(int size);

} // namespace art
