/*
 * Fits a board into an area: the tighter axis sets the scale, and an empty size on either side
 * gives the default placement.
 */
#include "game/core/braetplacering.h"

#include <algorithm>
#include <cmath>

namespace game {

TBraetPlacering PlacerBraet(QSize omraade, QSize braet)
{
    TBraetPlacering p;
    if (omraade.isEmpty() || braet.isEmpty())
        return p;
    p.Skala = std::min(double(omraade.width()) / braet.width(), double(omraade.height()) / braet.height());
    // Capped so that rounding never makes the rectangle exceed the area.
    const int w = std::min(omraade.width(), int(std::lround(braet.width() * p.Skala)));
    const int h = std::min(omraade.height(), int(std::lround(braet.height() * p.Skala)));
    p.Rekt = QRect((omraade.width() - w) / 2, (omraade.height() - h) / 2, w, h);
    return p;
}

} // namespace game
