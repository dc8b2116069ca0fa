// Loading a picture library panel: 200 JPEG portraits of 600 x 800 into the person panel
// editor's 6 x 3 fields (cells of 70 x 100, field pictures of 67 x 97), three ways in one run:
//   Naive    – every file decoded whole, then scaled, one after the other;
//   DctOnly  – decoded at the smallest DCT scale not below the field picture, one thread;
//   Shipped  – DCT scaling and decoding on every core (what the panel does);
// and the peer, `vipsthumbnail`, making the same 200 thumbnails at the field picture size (skipped
// when the command is missing). The portraits are made once, in a temporary folder.
//
// Peak memory: run one benchmark per process, e.g.
//   /usr/bin/time -v bench_bibpan --benchmark_filter=Naive
// and read "Maximum resident set size"; the "maxrss_MB" counter gives the same from getrusage
// (for the peer: of the child processes).

#include "authoring/personbib.h"

#include "platform/jpeg.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include <sys/resource.h>

namespace {

using namespace toolkit::framed;

constexpr int kPortraits = 200;

// A portrait-like picture: a gradient ground, a face of ellipses and a fine grain, saved at
// quality 90; the files come out at about the size of portrait photographs of 600 x 800.
QImage MakePortrait(int seed)
{
    QRandomGenerator rng(static_cast<quint32>(seed) + 1u);
    QImage img(600, 800, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 800);
    g.setColorAt(0, QColor::fromHsv(int(rng.bounded(360)), 60, 230));
    g.setColorAt(1, QColor::fromHsv(int(rng.bounded(360)), 120, 120));
    p.fillRect(img.rect(), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 150, 170));
    p.drawEllipse(QRectF(60, 600, 480, 400));
    p.setBrush(QColor(225, 180, 140));
    p.drawEllipse(QRectF(180, 180, 240, 330));
    p.setBrush(QColor(60, 40, 20));
    p.drawChord(QRectF(170, 150, 260, 200), 0, 180 * 16);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(230, 320, 50, 28));
    p.drawEllipse(QRectF(320, 320, 50, 28));
    p.end();
    for (int y = 0; y < 800; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < 600; ++x) {
            const int n = int(rng.bounded(7)) - 3;
            const QRgb c = line[x];
            line[x] = qRgb(std::clamp(qRed(c) + n, 0, 255), std::clamp(qGreen(c) + n, 0, 255), std::clamp(qBlue(c) + n, 0, 255));
        }
    }
    return img;
}

double g_fileKB = 0; // the portraits' average file size

const QString& PortraitFolder()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        qint64 bytes = 0;
        for (int i = 0; i < kPortraits; ++i) {
            const QString file = dir.filePath(QStringLiteral("Person%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
            platform::SaveJpegFile(MakePortrait(i), file, 90);
            bytes += QFileInfo(file).size();
        }
        g_fileKB = double(bytes) / kPortraits / 1024.0;
        made = true;
    }
    static const QString path = dir.path();
    return path;
}

double MaxRssMB(int who)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The person panel editor's library panel, described as the editor describes it.
struct Editor {
    authoring::TBibStil stil;
    TBibPan pan;
    platform::TImageList& list = stil.BibList;

    Editor()
    {
        authoring::DescribeBibPan(stil, pan);
        pan.Repaint();
        pan.NyeFelterVL(authoring::kBibVandret, authoring::kBibLodret);
        pan.SetBibliotek(PortraitFolder()); // stored; each iteration below loads it
    }
};

void Load(benchmark::State& state, TBibLoadOptions options)
{
    PortraitFolder();
    Editor e;
    e.pan.LoadOptions = options;
    for (auto _ : state) {
        // The whole folder: the first page, then the rest.
        e.pan.LoadListe();
        e.pan.LoadFaerdig();
        benchmark::DoNotOptimize(e.list.Count());
    }
    if (e.list.Count() != kPortraits || e.list.Width() != 67 || e.list.Height() != 97)
        state.SkipWithError("the panel did not load every portrait at field size");
    state.counters["pictures_per_s"] = benchmark::Counter(double(kPortraits) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["maxrss_MB"] = MaxRssMB(RUSAGE_SELF);
    state.counters["file_KB"] = g_fileKB;
}

void BM_BibPan_Naive(benchmark::State& state)
{
    Load(state, {false, 1});
}

void BM_BibPan_DctOnly(benchmark::State& state)
{
    Load(state, {true, 1});
}

void BM_BibPan_Shipped(benchmark::State& state)
{
    Load(state, {});
}

void BM_Peer_Vipsthumbnail(benchmark::State& state)
{
    const QString exe = QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail"));
    if (exe.isEmpty()) {
        state.SkipWithError("vipsthumbnail is not installed");
        return;
    }
    const QDir in(PortraitFolder());
    QStringList args{QStringLiteral("-s"), QStringLiteral("67x97")};
    QTemporaryDir out;
    args << QStringLiteral("-o") << out.filePath(QStringLiteral("%s.v"));
    for (const QString& name : in.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name))
        args << in.filePath(name);
    for (auto _ : state) {
        QProcess p;
        p.start(exe, args);
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("vipsthumbnail failed");
            return;
        }
    }
    state.counters["pictures_per_s"] = benchmark::Counter(double(kPortraits) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["maxrss_MB"] = MaxRssMB(RUSAGE_CHILDREN);
}

} // namespace

BENCHMARK(BM_BibPan_Naive)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BibPan_DctOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BibPan_Shipped)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Peer_Vipsthumbnail)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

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
