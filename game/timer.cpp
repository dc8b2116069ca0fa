/*
 * Passes a Qt timeout to OnTimer, looked up at each tick, so it may be set later.
 */
#include "game/timer.h"

#include "platform/core/errors.h"

namespace game {

TQtTimer::TQtTimer(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, platform::Guarded([this] {
        if (OnTimer)
            OnTimer();
    }));
}

} // namespace game
