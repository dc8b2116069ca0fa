// A plain panel shown on screen looks exactly like the same panel drawn into its own image.

#include "helpers.h"

#include "toolkit/framed/PreFelter.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

using namespace framed;
using namespace framedtest;

namespace {

// A picture whose every pixel differs from its neighbours, so a stretched drawing that samples
// or blends differently shows.
QImage Ramp(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 7) % 256));
    return img;
}

// A ramp with white diagonal stripes, which a transparent picture leaves out.
QImage StripedRamp(int w, int h)
{
    QImage img = Ramp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 5 < 2)
                img.setPixel(x, y, qRgb(255, 255, 255));
    return img;
}

} // namespace

TEST(PreFelterPaint, APlainPanelOnScreenMatchesItsOwnImage)
{
    TRammeGrundX frame;
    frame.SetArt(rtRifletInd);
    frame.SetBredde(6);
    frame.SetBreddeRifler(1);
    frame.SetBreddeDybde(1);
    frame.SetFarveFelt(platform::clSkyBlue);

    struct Case {
        const char* name;
        QSize size;
        QImage background;
        bool greyedOut; // disabled, with the grey chequerboard over the picture
        QRect hole;     // a part of the panel left out of the paint (none when empty)
        QImage mark;    // an inner picture whose white is transparent, as a cross on a square
    };
    const Case cases[] = {
        {"a plain colour stretched", {120, 90}, Solid(7, 5, platform::clOlive), false, {}, {}},
        {"a taller panel after a wider one", {60, 200}, Solid(7, 5, platform::clOlive), false, {}, {}},
        {"a picture shrunk, as the board's backgrounds", {290, 240}, Ramp(378, 300), false, {}, {}},
        {"a picture grown unevenly", {131, 97}, Ramp(40, 33), false, {}, {}},
        {"a disabled panel greys its picture out", {120, 90}, Ramp(50, 41), true, {}, {}},
        // A picture painted in pieces must come out as if drawn whole.
        {"a panel painted around a hole", {290, 240}, Ramp(378, 300), false, {37, 41, 101, 77}, {}},
        {"a mark over the background, painted around a hole", {170, 170}, Ramp(160, 150), false, {20, 60, 50, 9},
         StripedRamp(61, 67)},
    };
    for (const Case& k : cases) {
        const TBitmap background(k.background);
        TBitmap mark(k.mark);
        mark.Transparent = true;
        mark.TransparentColor = platform::clWhite;
        TPreFelter shown, drawn;
        for (TPreFelter* p : {&shown, &drawn}) {
            p->resize(k.size);
            p->SetRammeYdre(&frame);
            p->SetBitmapGrund(&background);
            p->SetBitmapIndre(&mark);
            p->SetBitmapUaGray(k.greyedOut);
            p->SetEnabled(!k.greyedOut);
        }
        drawn.Repaint();
        // On screen Qt paints only what needs it: here everything but the hole, as around a
        // control lying on the panel. Inside the hole both stay black.
        QImage expected = drawn.Canvas().Image().convertToFormat(QImage::Format_RGB32);
        QImage onScreen(k.size, QImage::Format_RGB32);
        onScreen.fill(Qt::black);
        for (int y = k.hole.top(); y <= k.hole.bottom(); ++y)
            for (int x = k.hole.left(); x <= k.hole.right(); ++x)
                expected.setPixel(x, y, qRgb(0, 0, 0));
        shown.render(&onScreen, {}, QRegion(shown.rect()).subtracted(k.hole));
        EXPECT_EQ(onScreen, expected) << k.name;
    }
}
