// Quiz packs: packing and unpacking a quiz whose nine persons are 2 MB JPEG photos, as whole
// programs (nifelt-quiz pack and unpack) next to zip and unzip of the same files in the same run,
// and the pack library's own steps in this process (gathering with the pictures checked, the zip
// image, reading and checking a pack, writing it into a data folder).

#include "art/billedtjek.h"
#include "quiz/pakke/quizpakke.h"
#include "quiz/pakke/zippakke.h"
#include "tests/quiz/quizdata.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A photo-like JPEG of about two megabytes: smooth shapes with grain, as a camera gives.
QByteArray Foto(int n)
{
    QImage img(2000, 1500, QImage::Format_RGB32);
    // The seed depends on n alone, so a photo comes out the same in each run while the nine differ
    // from one another.
    QRandomGenerator rnd(quint32(n + 1));
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // One grain value goes into all three channels, so the noise is in brightness and
            // gives the JPEG encoder detail it cannot squeeze away. At n = 1, x = 700, y = 500 the
            // red is 100 + 20 + g and the green 100 + g.
            const int g = int(rnd.bounded(48));
            line[x] = qRgb((x / 7 + n * 20 + g) % 256, (y / 5 + g) % 256, ((x + y) / 9 + g) % 256);
        }
    }
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 94);
    return out;
}

// The data folder of one quiz of nine photos, made once.
struct TFixture {
    // The order matters: the photos and both quiz files must be on disk before the pack is
    // gathered from them and before zip is run on them.
    TFixture()
    {
        QDir(dir.path()).mkpath("A/Spil/Runde2");
        QDir(dir.path()).mkpath("A/Personer");
        quiz::TNifelt kb = testdata::FuldQuiz();
        for (int i = 1; i <= 9; ++i) {
            const QString navn = QStringLiteral("Foto%1").arg(i);
            kb.Personer[i] = navn;
            const QString fil = Sti("A/Personer/" + navn + ".jpg");
            QFile f(fil);
            f.open(QIODevice::WriteOnly);
            f.write(Foto(i));
            portraetter << "Personer/" + navn + ".jpg";
            // QFile writes out its buffer before it tells the size, so the open file is counted in
            // full. The sum holds the photos, not the two quiz files.
            bytes += f.size();
        }
        quiz::SkrivQuizFil(Sti("A/Spil/Kvarteret.opt"), kb);
        kb.Runde = 2;
        quiz::SkrivQuizFil(Sti("A/Spil/Runde2/Kvarteret.opt"), kb);
        // The same files as the pack holds, with the same folders, relative to the data folder.
        filer = QStringList {"Spil/Kvarteret.opt", "Spil/Runde2/Kvarteret.opt"} + portraetter;
        pakke = Sti("Kvarteret.nifelt");
        quiz::pakke::SkrivPakke(pakke, quiz::pakke::SamlPakke(Sti("A/Spil/Kvarteret.opt"), Sti("A/Personer"), art::QtBilledTjek));
        zip = Sti("Kvarteret.zip");
        Koer(QStringLiteral("zip"), QStringList {"-q", zip} + filer, Sti("A"));
    }
    QString Sti(const QString& rel) const { return dir.path() + "/" + rel; }
    // Runs a program to its end and tells whether it succeeded: failing to start, passing two
    // minutes, crashing or a non-zero exit code gives false. With an empty mappe the child
    // inherits this process's working folder.
    static bool Koer(const QString& program, const QStringList& args, const QString& mappe = {})
    {
        QProcess p;
        p.setWorkingDirectory(mappe);
        p.start(program, args);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QTemporaryDir dir;
    QStringList portraetter, filer;
    qint64 bytes = 0;
    QString pakke, zip;
};

TFixture& Fixture()
{
    // Built at the first call, which the benchmarks make before their timed loops, and shared from
    // then on. They write to names of their own (ud.nifelt, ud.zip, B, C, D), so folder A and both
    // archives stay as made here.
    static TFixture f;
    return f;
}

bool Har(const char* program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

// Times a whole child process, start and wait included. forbered clears the former output and args
// builds the command line while the clock is paused. A failed run ends the benchmark with an
// error, before any throughput is set.
void Proces(benchmark::State& state, const QString& program, const std::function<QStringList()>& args,
            const std::function<void()>& forbered, const QString& mappe = {})
{
    TFixture& f = Fixture();
    for (auto _ : state) {
        state.PauseTiming();
        forbered();
        const QStringList a = args();
        state.ResumeTiming();
        if (!TFixture::Koer(program, a, mappe)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    // Throughput is counted in unpacked photo bytes for packing and unpacking alike, which makes
    // the rates of the program benchmarks comparable.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * f.bytes);
    state.counters["portraits_MB"] = double(f.bytes) / (1024 * 1024);
}

void BM_Pack_NifeltQuiz(benchmark::State& state)
{
    TFixture& f = Fixture();
    const QString ud = f.Sti("ud.nifelt");
    Proces(state, QStringLiteral(NIFELT_QUIZ_TOOL), [&] { return QStringList {"pack", f.Sti("A/Spil/Kvarteret.opt"), "-o", ud}; },
           [&] { QFile::remove(ud); });
}

void BM_Pack_Zip(benchmark::State& state)
{
    if (!Har("zip")) {
        state.SkipWithError("zip is not installed");
        return;
    }
    TFixture& f = Fixture();
    const QString ud = f.Sti("ud.zip");
    // zip would update an archive that is already there, so ud.zip is removed before each run. The
    // names in filer are relative, hence the working folder A.
    Proces(state, QStringLiteral("zip"), [&] { return QStringList {"-q", ud} + f.filer; }, [&] { QFile::remove(ud); },
           f.Sti("A"));
}

void BM_Unpack_NifeltQuiz(benchmark::State& state)
{
    TFixture& f = Fixture();
    const QString til = f.Sti("B");
    Proces(state, QStringLiteral(NIFELT_QUIZ_TOOL), [&] { return QStringList {"unpack", f.pakke, "--til", til}; },
           [&] { QDir(til).removeRecursively(); });
}

void BM_Unpack_Unzip(benchmark::State& state)
{
    if (!Har("unzip")) {
        state.SkipWithError("unzip is not installed");
        return;
    }
    TFixture& f = Fixture();
    const QString til = f.Sti("C");
    // unzip asks before it overwrites a file, so the target folder has to be gone before each run.
    Proces(state, QStringLiteral("unzip"), [&] { return QStringList {"-q", f.zip, "-d", til}; },
           [&] { QDir(til).removeRecursively(); });
}

// The library's steps in this process.
void BM_SamlPakke(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::pakke::SamlPakke(f.Sti("A/Spil/Kvarteret.opt"), f.Sti("A/Personer"), art::QtBilledTjek));
}

void BM_TilZip(benchmark::State& state)
{
    TFixture& f = Fixture();
    // Gathered once outside the loop, leaving just the making of the zip image in the measurement.
    const quiz::pakke::TPakke p = quiz::pakke::SamlPakke(f.Sti("A/Spil/Kvarteret.opt"), f.Sti("A/Personer"), art::QtBilledTjek);
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::pakke::TilZip(p));
}

void BM_LaesPakke(benchmark::State& state)
{
    TFixture& f = Fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(quiz::pakke::LaesPakke(f.pakke, art::QtBilledTjek));
}

void BM_Udpak(benchmark::State& state)
{
    TFixture& f = Fixture();
    const quiz::pakke::TPakke p = quiz::pakke::LaesPakke(f.pakke, art::QtBilledTjek);
    const QString til = f.Sti("D");
    for (auto _ : state) {
        // Each round must write into a fresh folder; without the removal, later rounds would meet
        // the files of the round before.
        state.PauseTiming();
        QDir(til).removeRecursively();
        state.ResumeTiming();
        quiz::pakke::Udpak(p, til, p.Navn, quiz::pakke::TPortraetValg::BeholdMine);
    }
}

} // namespace

// The work is done in a child process, which this process's CPU time does not show, so the program
// benchmarks go by the wall clock.
BENCHMARK(BM_Pack_NifeltQuiz)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Pack_Zip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Unpack_NifeltQuiz)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Unpack_Unzip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SamlPakke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilZip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaesPakke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Udpak)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
