#include "game/core/timer.h"

#include "platform/core/errors.h"

namespace game {

TQtTimer::TQtTimer(int intervalMs)
{
    // The intervals the game states are the show's rhythm: a coarse timer may fire 5 % early or
    // late, a quarter of a second of the announcement's five.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, platform::Guarded([this] {
        if (OnTimer)
            OnTimer();
    }));
}

} // namespace game
