// A plain panel shown on screen looks exactly like the same panel drawn into its own image.

#include "helpers.h"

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
