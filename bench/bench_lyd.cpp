// How soon a cue sounds after its event, on the machine's default sound device (run it on a
// PulseAudio null sink for figures without a sound card; see the README):
//
//   Start          the program's output with its stream open (a game under way): from Start(cue)
//                  until the sound system has taken the first samples of the cue
//   FoersteLyd     the same for the first cue after a pause, when the stream to the sound device
//                  is opened first (the program closes it a few seconds after the last cue)
//   FoersteBuffer  for comparison, a bare QAudioSink in pull mode: from start() until the sound
//                  system asks for the first samples
//   HoertIMonitor  the program's output heard: from Start(cue) until its first loud sample comes
//                  back from the sound device's monitor (PulseAudio's "<sink>.monitor", read with
//                  parec); an upper bound, as it includes the sink's and the monitor's buffering.
//                  The argument is the pause before the cue in ms: 1500 with the stream open,
//                  3500 after the program closed it
//   IndlaesAlle    loading (decoding) every cue into the program's output, as start-up does
//
// Without a sound device the benchmarks say so and skip.

#include "art/lyde.h"
#include "game/lyde.h"
#include "platform/lyd/lydafspiller.h"

#include <QAudioSink>
#include <QProcess>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <QtEndian>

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

void BM_Start(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    platform::TLydafspiller spiller;
    spiller.Indlaes(Cues().filer);
    const int nr = int(game::TLyd::PersonValgt);
    spiller.Start(nr);
    VentPaa([] { return false; }, 1000); // the stream settles
    for (auto _ : state) {
        VentPaa([] { return false; }, 50); // the stream runs on in between
        QElapsedTimer t;
        t.start();
        spiller.Start(nr);
        if (!VentPaa([&] { return spiller.Modtaget(); })) {
            state.SkipWithError("the sound system took nothing");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_Start)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_FoersteLyd(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    for (auto _ : state) {
        platform::TLydafspiller spiller;
        spiller.Indlaes(Cues().filer);
        QElapsedTimer t;
        t.start();
        spiller.Start(0);
        if (!VentPaa([&] { return spiller.Modtaget(); })) {
            state.SkipWithError("the sound system took nothing");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_FoersteLyd)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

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

void BM_HoertIMonitor(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    // PulseAudio's recorder on the default sink's monitor, raw samples with 5 ms of latency.
    QProcess parec;
    parec.start("parec", {"--device=" + QString::fromUtf8(QMediaDevices::defaultAudioOutput().id()) + ".monitor",
                          "--format=s16le", "--channels=1", "--rate=44100", "--latency-msec=5", "--raw"});
    if (!parec.waitForStarted()) {
        state.SkipWithError("parec (pulseaudio-utils) cannot be started");
        return;
    }
    platform::TLydafspiller spiller;
    const auto& filer = Cues().filer;
    spiller.Indlaes(filer);
    const int nr = int(game::TLyd::RigtigDom);
    QByteArray rest; // half a sample from the last read
    auto hoert = [&] {
        parec.waitForReadyRead(1);
        QByteArray b = rest + parec.readAllStandardOutput();
        rest = b.size() % 2 ? b.right(1) : QByteArray();
        b.chop(b.size() % 2);
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            if (std::abs(qFromLittleEndian<qint16>(b.constData() + i)) > 1000)
                return true;
        return false;
    };
    for (auto _ : state) {
        // Silence first: what sounded before has passed through.
        VentPaa([&] { parec.readAllStandardOutput(); return false; }, int(state.range(0)));
        parec.readAllStandardOutput();
        rest.clear();
        QElapsedTimer t;
        t.start();
        spiller.Start(nr);
        if (!VentPaa(hoert, 8000)) {
            state.SkipWithError("nothing came back from the monitor");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    }
    parec.kill();
    parec.waitForFinished();
}
BENCHMARK(BM_HoertIMonitor)->Arg(1500)->Arg(platform::TLydafspiller::kLukEfterMs + 500)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_IndlaesAlle(benchmark::State& state)
{
    const auto& filer = Cues().filer;
    for (auto _ : state) {
        platform::TLydafspiller spiller;
        spiller.Indlaes(filer);
        benchmark::DoNotOptimize(spiller);
    }
}
BENCHMARK(BM_IndlaesAlle)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
