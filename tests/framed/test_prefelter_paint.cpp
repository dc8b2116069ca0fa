// A plain panel shown on screen looks exactly like the same panel drawn into its own image; a
// field grid keeps the image it was shown from.

#include "helpers.h"

#include "toolkit/framed/FCompo.h"
#include "toolkit/framed/PreFelter.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace framed;
using namespace framedtest;

TEST(PreFelterPaint, APlainPanelOnScreenMatchesItsOwnImage)
{
    TRammeGrundX frame;
    frame.SetArt(rtRifletInd);
    frame.SetBredde(6);
    frame.SetBreddeRifler(1);
    frame.SetBreddeDybde(1);
    frame.SetFarveFelt(platform::clSkyBlue);
    const TBitmap background(Solid(7, 5, platform::clOlive));

    // Two sizes in a row, so the shared image is reused and grown.
    for (QSize size : {QSize(120, 90), QSize(60, 200)}) {
        TPreFelter shown, drawn;
        for (TPreFelter* p : {&shown, &drawn}) {
            p->resize(size);
            p->SetRammeYdre(&frame);
            p->SetBitmapGrund(&background);
        }
        const QImage onScreen = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        drawn.Repaint();
        EXPECT_EQ(onScreen, drawn.Canvas().Image().convertToFormat(QImage::Format_RGB32)) << size.width();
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
