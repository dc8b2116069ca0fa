// How closely the game's timers keep the intervals the game states, over many intervals on the
// program's event loop (game::TQtTimer, as the control panel's two timers are):
//
//   Interval/ms     one interval of the announcement (5000), a phase (1000) or a pause (2000):
//                   from the start until the timer fires
//   Spoergsmaal/ms  a question unfolding as the flow times it, with the pause given: the timer
//                   re-timed in its own handler to the pause and then to a phase; from the choice
//                   until the person's answer (1000 + pause) and until the prompt (2000 + pause)
//   GrovInterval/ms for comparison, a QTimer of Qt's default (coarse) kind
//
// The iteration time is the interval measured; the counters give the largest and the mean
// deviation from the stated interval in ms. A precise timer is late by up to 1 ms plus 0.1 % of
// the time the event loop sleeps in one go: the kernel's slack for a sleeping poll. In a game the
// ticks wake the loop every second, so a pause's answer is late by little more than 1 ms.

#include "game/core/timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs the event loop until done() comes true.
template <class F>
void VentPaa(F done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

struct Afvigelser {
    double stoerst = 0, sum = 0;
    int n = 0;
    void Maal(double ms, double forventet)
    {
        const double d = std::abs(ms - forventet);
        stoerst = std::max(stoerst, d);
        sum += d;
        ++n;
    }
    void Til(benchmark::State& state, const char* navn = "")
    {
        state.counters[std::string("maks_ms") + navn] = stoerst;
        state.counters[std::string("middel_ms") + navn] = n ? sum / n : 0;
    }
};

void BM_Interval(benchmark::State& state)
{
    const int ms = int(state.range(0));
    game::TQtTimer timer{ms};
    bool fyret = false;
    timer.OnTimer = [&] {
        timer.Stop();
        fyret = true;
    };
    Afvigelser a;
    for (auto _ : state) {
        fyret = false;
        QElapsedTimer t;
        t.start();
        timer.Start();
        VentPaa([&] { return fyret; });
        const double maalt = double(t.nsecsElapsed()) / 1e6;
        a.Maal(maalt, ms);
        state.SetIterationTime(maalt / 1000);
    }
    a.Til(state);
}
BENCHMARK(BM_Interval)->Arg(1000)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interval)->Arg(2000)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interval)->Arg(5000)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

// The flow's three phases: 1000 ms, the pause, 1000 ms, re-timed in the handler.
void BM_Spoergsmaal(benchmark::State& state)
{
    const int pause = int(state.range(0));
    game::TQtTimer timer{1000};
    int fase = 0;
    QElapsedTimer t;
    double svar = 0, prompt = 0;
    timer.OnTimer = [&] {
        switch (fase++) {
        case 0: timer.SetInterval(pause); break;
        case 1:
            svar = double(t.nsecsElapsed()) / 1e6;
            timer.SetInterval(1000);
            break;
        default:
            prompt = double(t.nsecsElapsed()) / 1e6;
            timer.Stop();
            break;
        }
    };
    Afvigelser aSvar, aPrompt;
    for (auto _ : state) {
        fase = 0;
        t.start();
        timer.SetInterval(1000);
        timer.Start();
        VentPaa([&] { return !timer.Active(); });
        aSvar.Maal(svar, 1000 + pause);
        aPrompt.Maal(prompt, 2000 + pause);
        state.SetIterationTime(prompt / 1000);
    }
    aSvar.Til(state, "_svar");
    aPrompt.Til(state, "_prompt");
}
BENCHMARK(BM_Spoergsmaal)->Arg(5000)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spoergsmaal)->Arg(9000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GrovInterval(benchmark::State& state)
{
    const int ms = int(state.range(0));
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(ms);
    Afvigelser a;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        timer.start();
        VentPaa([&] { return !timer.isActive(); });
        const double maalt = double(t.nsecsElapsed()) / 1e6;
        a.Maal(maalt, ms);
        state.SetIterationTime(maalt / 1000);
    }
    a.Til(state);
}
BENCHMARK(BM_GrovInterval)->Arg(1000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GrovInterval)->Arg(5000)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
