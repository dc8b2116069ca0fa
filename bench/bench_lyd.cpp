// How soon a cue sounds after its event, on the machine's default sound device (run it on a
// PulseAudio null sink for figures without a sound card; see the README):
//
//   EffektSpiller  the program's output: from Start(cue) until the effect plays (QSoundEffect's
//                  playing state), the cues loaded beforehand as at start-up
//   FoersteBuffer  the same cue through a QAudioSink of Qt's sound system: from start() until the
//                  sound system takes the first buffer of samples from the program
//   IndlaesAlle    loading every cue into the program's output (what start-up pays), until all
//                  are ready
//   FoersteLyd     the first cue of a program run: a fresh output, its cues loaded, until the
//                  first cue plays (the sound system's connection is made here)
//
// Without a sound device the benchmarks say so and skip.

#include "art/lyde.h"
#include "game/lyde.h"
#include "platform/lyd/lydafspiller.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The program's own cues as files.
struct Filer {
    Filer()
    {
        for (game::TLyd lyd : game::kAlleLyde) {
            const QString navn = QLatin1String(game::LydNavn(lyd));
            const QString fil = dir.path() + "/" + navn + ".wav";
            QFile f(fil);
            if (f.open(QIODevice::WriteOnly))
                f.write(art::LavLyd(navn));
            filer.push_back(fil);
        }
    }
    QTemporaryDir dir;
    std::vector<QString> filer;
};

Filer& Cues()
{
    static Filer f;
    return f;
}

// Runs the event loop until done() or the time is up; gives whether done() came true.
template <class F>
bool VentPaa(F done, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

bool IngenEnhed(benchmark::State& state)
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        return false;
    state.SkipWithError("no sound device (start a PulseAudio null sink)");
    return true;
}

bool AlleKlar(const platform::TLydafspiller& s, int n)
{
    for (int i = 0; i < n; ++i)
        if (s.Effekt(i)->status() != QSoundEffect::Ready)
            return false;
    return true;
}

void BM_EffektSpiller(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    platform::TLydafspiller spiller;
    const auto& filer = Cues().filer;
    spiller.Indlaes(filer);
    const int n = int(filer.size());
    if (!VentPaa([&] { return AlleKlar(spiller, n); })) {
        state.SkipWithError("the cues did not load");
        return;
    }
    const int nr = int(game::TLyd::PersonValgt);
    QSoundEffect* e = spiller.Effekt(nr);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        spiller.Start(nr);
        if (!VentPaa([&] { return e->isPlaying(); })) {
            state.SkipWithError("the cue did not start");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        spiller.StopAlle();
        VentPaa([&] { return !e->isPlaying(); });
    }
}
BENCHMARK(BM_EffektSpiller)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// The samples of a cue, handed out as the sound system asks; remembers when it first asked.
class Kilde : public QIODevice {
public:
    explicit Kilde(QByteArray pcm) : pcm_(std::move(pcm)) { open(QIODevice::ReadOnly); }
    qint64 readData(char* data, qint64 max) override
    {
        if (foerste_ < 0)
            foerste_ = ur_.nsecsElapsed();
        const qint64 n = std::min<qint64>(max, pcm_.size() - pos_);
        memcpy(data, pcm_.constData() + pos_, size_t(n));
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 bytesAvailable() const override { return pcm_.size() - pos_ + QIODevice::bytesAvailable(); }
    void Start() { ur_.start(); foerste_ = -1; }
    qint64 Foerste() const { return foerste_; }

private:
    QByteArray pcm_;
    qint64 pos_ = 0;
    QElapsedTimer ur_;
    qint64 foerste_ = -1;
};

void BM_FoersteBuffer(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    const QByteArray wav = art::LavLyd(QLatin1String(game::LydNavn(game::TLyd::PersonValgt)));
    QAudioFormat format;
    format.setSampleRate(art::kLydRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    for (auto _ : state) {
        Kilde kilde(wav.mid(44));
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        kilde.Start();
        sink.start(&kilde);
        if (!VentPaa([&] { return kilde.Foerste() >= 0; })) {
            state.SkipWithError("the sound system took no samples");
            return;
        }
        state.SetIterationTime(double(kilde.Foerste()) / 1e9);
        sink.stop();
    }
}
BENCHMARK(BM_FoersteBuffer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_IndlaesAlle(benchmark::State& state)
{
    const auto& filer = Cues().filer;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        platform::TLydafspiller spiller;
        spiller.Indlaes(filer);
        const qint64 kald = t.nsecsElapsed();
        if (!VentPaa([&] { return AlleKlar(spiller, int(filer.size())); })) {
            state.SkipWithError("the cues did not load");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        state.counters["call_ms"] = double(kald) / 1e6;
    }
}
BENCHMARK(BM_IndlaesAlle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FoersteLyd(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    const auto& filer = Cues().filer;
    for (auto _ : state) {
        platform::TLydafspiller spiller;
        spiller.Indlaes(filer);
        VentPaa([&] { return AlleKlar(spiller, int(filer.size())); });
        QSoundEffect* e = spiller.Effekt(0);
        QElapsedTimer t;
        t.start();
        spiller.Start(0);
        if (!VentPaa([&] { return e->isPlaying(); })) {
            state.SkipWithError("the cue did not start");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        spiller.StopAlle();
    }
}
BENCHMARK(BM_FoersteLyd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
