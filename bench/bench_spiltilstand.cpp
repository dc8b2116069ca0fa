// What the safety net costs a game: the whole state taken before each verdict and drawn back on a
// take-back (with stand-in windows), the file image made and read, and the atomic write with its
// flush to disk that follows every verdict.

#include "game/core/forloeb.h"
#include "game/core/gemtspil.h"
#include "platform/core/random.h"
#include "tests/game/optagere.h"
#include "tests/quiz/quizdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A game of "Dyr" five verdicts in, with stand-in windows.
struct Spil {
    Spil()
    {
        QDir(data.path()).mkpath("Spil/Runde2");
        QDir(data.path()).mkpath("Egenskaber");
        store.spilDir = data.path() + "/Spil";
        store.KbFilnavn = "Dyr";
        store.gemKb(testdata::FuldQuiz(1));
        flow.HentQuiz();
        platform::TScriptedRandom rnd({0});
        flow.NytSpil("Anna", "Bo");
        flow.TimerTimer();
        const int felter[] = {1, 4, 2, 5, 9};
        for (int i = 0; i < 5; ++i) {
            rnd.Push(i);
            for (int v : {0, 1, 2, 0})
                rnd.Push(v);
            flow.spilSpil(felter[i]);
            for (int fase = 0; fase < 3; ++fase)
                flow.spilTimerTimer();
            flow.Dom(true);
        }
    }
    QTemporaryDir data;
    quiz::QuizStore store;
    gametest::Braet braet;
    gametest::Panel panel;
    gametest::Spm spm;
    game::TManuelTimer annonce, fase;
    game::TSpilForloeb flow{store, {braet, panel, spm}, annonce, fase, "/portraetter", [] { return 5000; }};
};

void BM_TilstandOgGendan(benchmark::State& state)
{
    Spil spil;
    for (auto _ : state) {
        game::TSpilTilstand t = spil.flow.Tilstand();
        spil.flow.Gendan(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TilstandOgGendan);

void BM_FilbilledeSkrivOgLaes(benchmark::State& state)
{
    Spil spil;
    const game::TSpilTilstand t = spil.flow.Tilstand();
    for (auto _ : state) {
        const QByteArray bytes = game::SkrivSpilTilstand(t);
        auto laest = game::LaesSpilTilstand(bytes);
        benchmark::DoNotOptimize(laest);
        state.counters["bytes"] = double(bytes.size());
    }
}
BENCHMARK(BM_FilbilledeSkrivOgLaes);

void BM_GemPaaDisk(benchmark::State& state)
{
    Spil spil;
    const game::TSpilTilstand t = spil.flow.Tilstand();
    const QString optDir = spil.data.path() + "/Egenskaber";
    for (auto _ : state)
        game::GemSpilTilstand(optDir, t);
}
BENCHMARK(BM_GemPaaDisk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
