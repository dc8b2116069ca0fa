// The person panel editor with a person folder of 20, 200 and 2,000 portraits (JPEG photographs
// of 600 x 800, made once in a temporary folder): the time from the click on "Load personer" until
// the editor has drawn its first page of fields, and the time until every portrait of the folder
// is in the library. Twenty portraits are drawn; the larger folders repeat them as hard links, so
// every file is read and decoded as a file of its own.
//
// On a busy machine compare the sizes interleaved:
//   bench_panelform --benchmark_filter=FirstPage --benchmark_repetitions=9
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
// (one command line)
//
// Peak memory: one benchmark per process, e.g.
//   /usr/bin/time -v bench_panelform --benchmark_filter='AllLoaded/2000'
// and read "Maximum resident set size"; the "maxrss_MB" counter gives the same from getrusage.

#include "art/art.h"
#include "authoring/makepanelform.h"
#include "platform/jpeg.h"
#include "toolkit/framed/BibPan.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>

#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kTegnede = 20;

// A folder of n portraits, made the first time it is asked for.
QString Folder(int n)
{
    static QTemporaryDir root;
    static std::map<int, QString> made;
    if (auto it = made.find(n); it != made.end())
        return it->second;
    const QString originals = root.filePath(QStringLiteral("tegnede"));
    if (!QDir(originals).exists()) {
        QDir().mkpath(originals);
        for (int i = 0; i < kTegnede; ++i) {
            const QString navn = QStringLiteral("Person%1").arg(i);
            platform::SaveJpegFile(art::Portrait(navn, 600, 800), QDir(originals).filePath(navn + ".jpg"), 90);
        }
    }
    const QString dir = root.filePath(QStringLiteral("p%1").arg(n));
    QDir().mkpath(dir);
    for (int i = 0; i < n; ++i) {
        const QString from = QDir(originals).filePath(QStringLiteral("Person%1.jpg").arg(i % kTegnede));
        const QString to = QDir(dir).filePath(QStringLiteral("Person%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        if (::link(from.toLocal8Bit().constData(), to.toLocal8Bit().constData()) != 0)
            QFile::copy(from, to);
    }
    made[n] = dir;
    return dir;
}

double MaxRssMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

struct Window {
    toolkit::framed::TRammeGrundX ramme;
    platform::TImageList images{32, 32};
    std::unique_ptr<authoring::TmakePanelForm> form;

    explicit Window(const QString& dir)
    {
        for (int i = 0; i < art::ActionIconCount; ++i)
            images.Add(art::ActionIcon(i, 32));
        form = std::make_unique<authoring::TmakePanelForm>(nullptr, &ramme, &images, dir);
        form->show();
        QApplication::processEvents();
    }
    toolkit::framed::TBibPan* Pan() const { return form->findChild<toolkit::framed::TBibPan*>(QStringLiteral("BibPan")); }
    // The host's click; the editor draws the first page of the library.
    void Load()
    {
        form->findChild<QPushButton*>(QStringLiteral("LoadButton"))->click();
        form->repaint();
    }
};

void BM_PanelEditor_FirstPage(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString dir = Folder(n);
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(dir);
        state.ResumeTiming();
        w->Load();
        state.PauseTiming();
        shown = w->Pan()->Leveret();
        if (w->Pan()->AntalIalt() != n)
            state.SkipWithError("the library did not list every portrait");
        w.reset(); // stops the background loading
        state.ResumeTiming();
    }
    state.counters["shown"] = shown;
    state.counters["maxrss_MB"] = MaxRssMB();
}

void BM_PanelEditor_AllLoaded(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QString dir = Folder(n);
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Window>(dir);
        state.ResumeTiming();
        w->Load();
        w->Pan()->LoadFaerdig();
        state.PauseTiming();
        if (w->Pan()->Leveret() != n)
            state.SkipWithError("the library did not load every portrait");
        w.reset();
        state.ResumeTiming();
    }
    state.counters["maxrss_MB"] = MaxRssMB();
}

} // namespace

BENCHMARK(BM_PanelEditor_FirstPage)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PanelEditor_AllLoaded)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
