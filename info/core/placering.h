#pragma once
// The information window's position file "Information.txt": three lines, each a decimal integer
// ending in CR LF: the window's left edge, its top edge and its height in pixels (the width is
// fixed). The window is brought back onto a visible screen when the file was written on another
// screen layout.

#include <QByteArray>
#include <QList>
#include <QRect>

namespace info {

struct TInfoPlacering {
    int Left = 20;
    int Top = 40;
    int Height = 580;
    bool operator==(const TInfoPlacering&) const = default;
};

// The values of the file; a missing line or one that is not a decimal integer keeps its default.
TInfoPlacering LaesInfoOpt(const QByteArray& bytes);

// The file image of a placement.
QByteArray SkrivInfoOpt(const TInfoPlacering& p);

// The placement of a window of the given width, made visible: its height is at least minHoejde
// and at most the height of the screen it goes on; that screen is the one it overlaps most, or
// the first (the primary screen) when it overlaps none; it is then moved, as little as needed,
// to lie wholly on that screen. skaerme are the screens' usable areas; without any the placement
// only gets its minimum height.
TInfoPlacering PaaSkaermen(TInfoPlacering p, const QList<QRect>& skaerme, int bredde, int minHoejde);

} // namespace info
