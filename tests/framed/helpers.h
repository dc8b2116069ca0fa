#pragma once
// Small helpers shared by the toolkit's pixel tests.

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"

#include <QImage>
#include <QString>

namespace framedtest {

using platform::TColor;
using platform::TRect;

constexpr TColor kMagenta = platform::RGB(255, 0, 255);

// The smallest rectangle (right and bottom excluded) holding every pixel of the colour; an empty
// rectangle when there is none.
inline TRect BoundingBox(const QImage& img, TColor c)
{
    const QRgb want = qRgb(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
    int l = img.width(), t = img.height(), r = -1, b = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    if (r < 0)
        return {};
    return {l, t, r + 1, b + 1};
}

inline int Count(const QImage& img, TColor c)
{
    const QRgb want = qRgb(platform::GetRValue(c), platform::GetGValue(c), platform::GetBValue(c));
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

inline QImage Solid(int w, int h, TColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::ToQColor(c));
    return img;
}

} // namespace framedtest
