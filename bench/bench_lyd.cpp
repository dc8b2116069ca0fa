// How soon a cue sounds after its event, on the machine's default sound device (run it on a
// PulseAudio null sink for figures without a sound card; see the README):
//
//   Start             the program's output in a game under way: from Start(cue) until the sound
//                     system has taken the first samples of the cue
//   FoersteLyd        the same for the first cue of an output that has just loaded its cues and
//                     opened its stream
//   FoersteBuffer     for comparison, a bare QAudioSink in pull mode: from start() until the sound
//                     system asks for the first samples
//   HoertEfterStilhed the program's output heard, after the given ms of silence: from Start(cue)
//                     until its first loud sample comes back from the sound device's monitor
//                     (PulseAudio's "<sink>.monitor", read with parec at the server's own latency,
//                     as a recording by hand is; a monitor read at a low latency would hold the
//                     sound server itself at that latency and hide what a listener hears). An
//                     upper bound: it includes the monitor's buffering
//   HoertNyStroem     for comparison, the same heard from a stream opened at the cue, after the
//                     given ms of silence with no stream to the device: what a program that closes
//                     its stream between cues gets
//   EnhedsOpslag      looking up the default sound device (QMediaDevices), done once per stream
//   Tomgang           what keeping the stream costs while nothing sounds: the process's CPU time
//                     and its context switches (wake-ups) per second over 10 s of an idle event
//                     loop, without an output (0) and with the output and its kept stream (1)
//   IndlaesAlle       loading (decoding) every cue into the program's output and opening its
//                     stream, as start-up does
//
// Without a sound device the benchmarks say so and skip.

#include "art/lyde.h"
#include "game/core/lyde.h"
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

#include <sys/resource.h>

#include <algorithm>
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

// PulseAudio's recorder on the default sink's monitor: raw mono samples at the server's latency.
class Monitor {
public:
    bool Start()
    {
        parec_.start("parec", {"--device=" + QString::fromUtf8(QMediaDevices::defaultAudioOutput().id()) + ".monitor",
                               "--format=s16le", "--channels=1", "--rate=44100", "--raw"});
        return parec_.waitForStarted();
    }
    ~Monitor()
    {
        parec_.kill();
        parec_.waitForFinished();
    }
    // Lets ms pass on the event loop, what the monitor gives thrown away.
    void Stille(int ms)
    {
        VentPaa([&] { parec_.readAllStandardOutput(); return false; }, ms);
        parec_.readAllStandardOutput();
        rest_.clear();
    }
    // A loud sample has come back since the last look.
    bool Hoert()
    {
        parec_.waitForReadyRead(1);
        QByteArray b = rest_ + parec_.readAllStandardOutput();
        rest_ = b.size() % 2 ? b.right(1) : QByteArray();
        b.chop(b.size() % 2);
        for (qsizetype i = 0; i + 1 < b.size(); i += 2)
            if (std::abs(qFromLittleEndian<qint16>(b.constData() + i)) > 1000)
                return true;
        return false;
    }

private:
    QProcess parec_;
    QByteArray rest_; // half a sample from the last read
};

void BM_HoertEfterStilhed(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    Monitor monitor;
    if (!monitor.Start()) {
        state.SkipWithError("parec (pulseaudio-utils) cannot be started");
        return;
    }
    platform::TLydafspiller spiller;
    spiller.Indlaes(Cues().filer);
    // The program's output opens at start-up; the sound server comes down from its idle latency
    // within its long block (two seconds on a null sink) after the stream connects.
    monitor.Stille(2500);
    const int nr = int(game::TLyd::RigtigDom);
    double maks = 0;
    for (auto _ : state) {
        // Silence first: what sounded before has passed through.
        monitor.Stille(int(state.range(0)));
        QElapsedTimer t;
        t.start();
        spiller.Start(nr);
        if (!VentPaa([&] { return monitor.Hoert(); }, 8000)) {
            state.SkipWithError("nothing came back from the monitor");
            return;
        }
        const double s = double(t.nsecsElapsed()) / 1e9;
        maks = std::max(maks, s * 1000);
        state.SetIterationTime(s);
    }
    state.counters["maks_ms"] = maks;
}
BENCHMARK(BM_HoertEfterStilhed)->Arg(1000)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoertEfterStilhed)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoertEfterStilhed)->Arg(60000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HoertNyStroem(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    Monitor monitor;
    if (!monitor.Start()) {
        state.SkipWithError("parec (pulseaudio-utils) cannot be started");
        return;
    }
    QByteArray pcm = art::LavLyd(QLatin1String(game::LydNavn(game::TLyd::RigtigDom))).mid(44);
    QAudioFormat format;
    format.setSampleRate(art::kLydRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    double maks = 0;
    for (auto _ : state) {
        monitor.Stille(int(state.range(0)));
        QElapsedTimer t;
        t.start();
        QAudioSink sink(QMediaDevices::defaultAudioOutput(), format);
        sink.setBufferSize(format.bytesForDuration(platform::TLydafspiller::kBufferMs * 1000));
        QIODevice* ind = sink.start();
        if (ind)
            ind->write(pcm.left(sink.bytesFree()));
        if (!ind || !VentPaa([&] { return monitor.Hoert(); }, 8000)) {
            state.SkipWithError("nothing came back from the monitor");
            return;
        }
        const double s = double(t.nsecsElapsed()) / 1e9;
        maks = std::max(maks, s * 1000);
        state.SetIterationTime(s);
        sink.stop();
    }
    state.counters["maks_ms"] = maks;
}
BENCHMARK(BM_HoertNyStroem)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_EnhedsOpslag(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(QMediaDevices::defaultAudioOutput());
}
BENCHMARK(BM_EnhedsOpslag)->Unit(benchmark::kMicrosecond);

void BM_Tomgang(benchmark::State& state)
{
    if (IngenEnhed(state))
        return;
    std::unique_ptr<platform::TLydafspiller> spiller;
    if (state.range(0)) {
        spiller = std::make_unique<platform::TLydafspiller>();
        spiller->Indlaes(Cues().filer);
        spiller->Start(int(game::TLyd::Tik));
    }
    VentPaa([] { return false; }, 1000); // the cue has passed
    for (auto _ : state) {
        rusage foer{}, efter{};
        getrusage(RUSAGE_SELF, &foer);
        QElapsedTimer t;
        t.start();
        // An idle program: the event loop sleeps until something is due.
        QTimer slut;
        slut.setSingleShot(true);
        QEventLoop loop;
        QObject::connect(&slut, &QTimer::timeout, &loop, &QEventLoop::quit);
        slut.start(10000);
        loop.exec();
        getrusage(RUSAGE_SELF, &efter);
        const double s = double(t.nsecsElapsed()) / 1e9;
        auto us = [](const timeval& v) { return double(v.tv_sec) * 1e6 + double(v.tv_usec); };
        const double cpu = (us(efter.ru_utime) + us(efter.ru_stime) - us(foer.ru_utime) - us(foer.ru_stime)) / 1e6;
        state.counters["cpu_pct"] = 100 * cpu / s;
        state.counters["vaekninger_s"] = double(efter.ru_nvcsw - foer.ru_nvcsw + efter.ru_nivcsw - foer.ru_nivcsw) / s;
        state.counters["aaben"] = spiller && spiller->Aaben();
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_Tomgang)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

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
