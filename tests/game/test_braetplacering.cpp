// Where the board lands when it is shown enlarged: uniformly scaled to fill the screen and
// centred, on the screens a projector or a monitor may have.

#include "game/core/braetplacering.h"

#include <gtest/gtest.h>

TEST(BoardPlacement, FillsTheScreenUniformlyAndCentred)
{
    struct Case {
        QSize screen;
        double scale;
        QRect rect;
    };
    const Case cases[] = {
        {{1051, 676}, 1.0, {0, 0, 1051, 676}},          // the designed size
        {{1024, 768}, 0.974310, {0, 54, 1024, 659}},     // 4:3, smaller than the board
        {{1600, 1200}, 1.522360, {0, 85, 1600, 1029}},   // 4:3
        {{1920, 1200}, 1.775148, {27, 0, 1866, 1200}},   // 16:10
        {{1920, 1080}, 1.597633, {120, 0, 1679, 1080}},  // 16:9
        {{3840, 2160}, 3.195266, {241, 0, 3358, 2160}},  // 16:9 4K
        {{2560, 1080}, 1.597633, {440, 0, 1679, 1080}},  // 21:9
        {{1080, 1920}, 1.027593, {0, 612, 1080, 695}},   // portrait
    };
    for (const Case& c : cases) {
        const game::TBraetPlacering p = game::PlacerBraet(c.screen, {1051, 676});
        EXPECT_NEAR(p.Skala, c.scale, 1e-6) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(p.Rekt, c.rect) << c.screen.width() << "x" << c.screen.height();
    }
}
