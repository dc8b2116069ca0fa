// A plain panel shown on screen looks exactly like the same panel drawn into its own image; a
// field grid keeps the image it was shown from.

#include "helpers.h"

#include "toolkit/framed/FCompo.h"
#include "toolkit/framed/PreFelter.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

using namespace toolkit::framed;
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

// The panel as painted on screen, where Qt paints only what needs it: here everything but the
// hole, as around a control lying on the panel. The hole stays black.
QImage OnScreen(TPreFelter& p, const QRect& hole)
{
    QImage img(p.size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    p.render(&img, {}, QRegion(p.rect()).subtracted(hole));
    return img;
}

// The same panel drawn into its own image, with the hole black.
QImage OwnImage(TPreFelter& p, const QRect& hole)
{
    p.Repaint();
    QImage img = p.Canvas().Image().convertToFormat(QImage::Format_RGB32);
    for (int y = hole.top(); y <= hole.bottom(); ++y)
        for (int x = hole.left(); x <= hole.right(); ++x)
            img.setPixel(x, y, qRgb(0, 0, 0));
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
        // Large pictures are stretched a band at a time on helper threads.
        {"a large picture, as the board's right-hand panel", {744, 664}, Ramp(290, 676), false, {}, {}},
        {"a large see-through picture around a hole", {400, 300}, StripedRamp(290, 676).convertToFormat(QImage::Format_ARGB32),
         false, {50, 61, 120, 90}, StripedRamp(61, 67)},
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
        EXPECT_EQ(OnScreen(shown, k.hole), OwnImage(drawn, k.hole)) << k.name;
    }
}

TEST(PreFelterPaint, APlainPanelOnScreenShowsItsColourWhereNothingElseCoversIt)
{
    QImage seeThrough(30, 20, QImage::Format_ARGB32);
    seeThrough.fill(qRgba(200, 30, 30, 90));
    struct Case {
        const char* name;
        bool frameFill;      // the outer frame fills its rectangle
        TColor fillColour;   // in this colour
        QImage background;
    };
    const Case cases[] = {
        {"a frame filling in a colour", true, platform::clTeal, {}},
        {"a frame filling in no colour", true, platform::clNone, {}},
        {"a frame filling in no colour over a picture", true, platform::clNone, Ramp(50, 40)},
        {"an empty frame over a picture", false, platform::clTeal, Ramp(50, 40)},
        {"an empty frame over a see-through picture", false, platform::clTeal, seeThrough},
        {"an empty frame alone", false, platform::clTeal, {}},
    };
    for (const Case& k : cases) {
        TRammeGrundX frame;
        frame.SetBredde(3);
        frame.SetMedFeltFarve(k.frameFill);
        frame.SetFarveFelt(k.fillColour);
        const TBitmap background(k.background);
        const QRect hole(30, 20, 25, 11);
        TPreFelter shown, drawn;
        for (TPreFelter* p : {&shown, &drawn}) {
            p->resize(97, 73);
            p->SetColor(platform::clYellow);
            p->SetRammeYdre(&frame);
            p->SetBitmapGrund(&background);
        }
        EXPECT_EQ(OnScreen(shown, hole), OwnImage(drawn, hole)) << k.name;
    }
}

TEST(PreFelterPaint, AFieldGridKeepsTheImageItWasShownFrom)
{
    // The grids redraw single fields into their own image between full paints, so after a paint
    // on screen that image must hold what the screen shows. Painted through the image the plain
    // panels share, the grid would be left with a blank image of its own.
    TRammeGrundX frame;
    frame.SetBredde(3);
    frame.SetFarveFelt(platform::clSkyBlue);
    TRammeFeltX field;
    field.SetBredde(1);
    field.SetAfstandLodret(4);
    field.SetAfstandVandret(4);
    TBTFCompo grid;
    grid.resize(120, 90);
    grid.SetRammeYdre(&frame);
    grid.SetRammeFelt(&field);
    grid.SetAntalVandret(3);
    grid.SetAntalLodret(2);
    grid.SetAntalIalt(6);
    const QImage onScreen = grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(onScreen, grid.Canvas().Image().convertToFormat(QImage::Format_RGB32));
}
