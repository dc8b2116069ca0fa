// The game's own timer: every interval the game states runs on a precise timer, also when the
// question's phases re-time it while it runs.

#include "game/core/forloeb.h"
#include "game/core/timer.h"
#include "quiz/settings.h"

#include <gtest/gtest.h>

using namespace game;

TEST(QtTimer, EveryIntervalOfTheGameIsPreciseAlsoWhenRetimedWhileRunning)
{
    struct Tilfaelde {
        const char* what;
        int ms;
    };
    const Tilfaelde tilfaelde[] = {
        {"the announcement", TSpilForloeb::kAnnonceringMs},
        {"a phase of the question", TSpilForloeb::kFaseMs},
        {"the shortest pause", quiz::kPauseMin},
        {"the longest pause", quiz::kPauseMax},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.what);
        TQtTimer t{c.ms};
        EXPECT_EQ(t.Type(), Qt::PreciseTimer);
        t.Start();
        t.SetInterval(TSpilForloeb::kFaseMs); // as the phases do
        EXPECT_TRUE(t.Active());
        EXPECT_EQ(t.Type(), Qt::PreciseTimer);
        t.Stop();
    }
}
