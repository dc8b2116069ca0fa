// Repainting the board window in full, offscreen, at its designed size 1051 x 676 and full screen
// on screens of 1920 x 1080 and 3840 x 2160: with the nine persons of the standard panel, and with
// the question display showing a question with the chosen person's portrait. Also the repaint after
// one square gets a cross or a nought, which covers only that square. Medians of repeated runs:
//   bench_braet --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "app/forms.h"
#include "platform/core/datafolder.h"
#include "game/skaleretbraet.h"
#include "game/quizform.h"
#include "game/showspmform.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>

namespace {

QTemporaryDir* gTmp = nullptr;
std::optional<app::TForms> gForms;

game::Tquizform* Braet()
{
    return gForms->quizform();
}

// The board at size 0 (designed), 1 (1920 x 1080) or 2 (3840 x 2160), with the question display
// showing or not; gives the widget whose repaint redraws everything.
QWidget* Opsaet(int size, bool spoergsmaal)
{
    game::Tquizform* b = Braet();
    if (size == 0)
        b->VisDesignStoerrelse();
    else
        b->VisFuldSkaerm(QGuiApplication::screens().at(size - 1));
    auto* visning = b->Braet()->findChild<game::TshowSpmForm*>();
    game::TVist spm;
    if (spoergsmaal) {
        spm.overskrift = "Anna valgte Amvera";
        spm.spm = "Hvilken by ligger ved Limfjorden og er kendt for sin akvavit?";
        spm.svarmuligheder = {"Aalborg", "Randers", "Viborg"};
        spm.portraet = "Amvera.bmp";
        spm.svar = "Det må være Aalborg, den er jeg sikker på.";
        spm.prompt = "Er Anna enig eller uenig i Amvera's svar?";
        spm.spmVist = true;
    }
    visning->Vis(spm);
    QWidget* flade = size == 0 ? static_cast<QWidget*>(b) : b->Skaleret()->viewport();
    QImage foerste(flade->size(), QImage::Format_ARGB32_Premultiplied);
    flade->render(&foerste); // pictures made at their size once, as on screen
    QCoreApplication::processEvents();
    return flade;
}

void BM_FuldGentegning(benchmark::State& state)
{
    QWidget* flade = Opsaet(int(state.range(0)), state.range(1) != 0);
    // Painted the way the window system's paint does it, into an image of the screen's size.
    QImage skaerm(flade->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        flade->render(&skaerm);
    const QSize s = flade->size();
    state.SetLabel(QStringLiteral("%1x%2 %3").arg(s.width()).arg(s.height()).arg(state.range(1) ? "spørgsmål" : "personer").toStdString());
}

// A cross, then a nought, on square 5: the board's repaint that follows covers only that square.
void BM_EtKryds(benchmark::State& state)
{
    QWidget* flade = Opsaet(int(state.range(0)), false);
    game::TVist v;
    for (auto _ : state) {
        v.mark[5] = v.mark[5] == 1 ? 2 : 1;
        Braet()->Vis(v);
        QCoreApplication::processEvents();
    }
    Braet()->Vis(game::TVist{});
    const QSize s = flade->size();
    state.SetLabel(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString());
}

BENCHMARK(BM_FuldGentegning)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EtKryds)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir tmp;
    gTmp = &tmp;
    const QString config = tmp.path() + "/skaerme.json";
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [
        {"name": "HD", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "4K", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    platform::InstallDataFolder(NIFELT_BENCH_DATA_DIR, tmp.path() + "/Nifelt");
    gForms.emplace(tmp.path() + "/Nifelt");
    gForms->mainform()->show();
    QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gForms.reset();
    return 0;
}
