#pragma once
// The timer seam of the game: the flow starts, stops and re-times its timers through it, so
// tests step the phases by calling the flow's timer handlers without waiting. TQtTimer is the
// program's single-threaded timer on Qt's event loop, a precise one: every interval the game
// states holds to the millisecond.

#include <QObject>
#include <QTimer>

#include <functional>

namespace game {

class TTimer {
public:
    virtual ~TTimer() = default;
    virtual void Start() = 0; // (re)starts with the current interval
    virtual void Stop() = 0;
    virtual void SetInterval(int ms) = 0;
    virtual int Interval() const = 0;
    virtual bool Active() const = 0;
};

// A QTimer behind the seam. Its tick runs OnTimer; an exception from it is shown by the general
// error handler instead of travelling through Qt's signal.
class TQtTimer : public TTimer {
public:
    explicit TQtTimer(int intervalMs = 1000);
    void Start() override { timer_.start(); }
    void Stop() override { timer_.stop(); }
    void SetInterval(int ms) override { timer_.setInterval(ms); }
    int Interval() const override { return timer_.interval(); }
    bool Active() const override { return timer_.isActive(); }
    Qt::TimerType Type() const { return timer_.timerType(); }

    std::function<void()> OnTimer;

private:
    QTimer timer_;
};

// A timer that only remembers what it was told (tests).
class TManuelTimer : public TTimer {
public:
    void Start() override { active = true; ++starts; }
    void Stop() override { active = false; }
    void SetInterval(int ms) override { interval = ms; }
    int Interval() const override { return interval; }
    bool Active() const override { return active; }

    int interval = 0;
    bool active = false;
    int starts = 0;
};

} // namespace game
