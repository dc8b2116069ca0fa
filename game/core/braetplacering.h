#pragma once
// Where the board lands when it is shown enlarged: the board window's contents scaled uniformly
// to fill an area, their proportions kept, centred in whole pixels.

#include <QRect>
#include <QSize>

namespace game {

// Where a board of the designed size lands in an area: its uniform scale and its rectangle,
// centred, in whole pixels.
struct TBraetPlacering {
    double Skala = 1.0;
    QRect Rekt;
};
TBraetPlacering PlacerBraet(QSize omraade, QSize braet);

} // namespace game
