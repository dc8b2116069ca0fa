// An evening's show in one process: 200 whole games through the real windows (offscreen), both
// sample quizzes, both rounds, a mix of verdicts, every seventh game ended early with
// "Afslut igangværende quiz". The random draws come from a fixed seed and the timer handlers are
// called directly, so a game takes as long as the program's own work. Every 20 games the style
// is switched and the help window opened on a page and closed. Reports the time per game and
// the resident memory after games 10, 50, 100 and 200.

#include "app/forms.h"
#include "platform/core/datafolder.h"
#include "game/deltagerform.h"
#include "authoring/namelist.h"
#include "authoring/loadform.h"
#include "platform/action.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "platform/modal.h"
#include "platform/core/spoerg.h"
#include "platform/styles.h"
#include "info/infoforms.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Resident memory of this process in megabytes.
double ResidentMB()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the program holds from the heap right now, in megabytes: what a leak makes grow, as
// against the resident size, which also counts freed memory the heap keeps and code pages read
// when a window is first used.
double HeapInUseMB()
{
#if defined(__GLIBC__)
    const struct mallinfo2 mi = mallinfo2();
    return double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
#else
    return 0;
#endif
}

template <class T>
T* Child(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(name);
    if (!found) {
        std::fprintf(stderr, "no control named %s\n", name);
        std::abort();
    }
    return found;
}

class Show {
public:
    explicit Show(const QString& dataDir)
        : forms_(dataDir)
        , m_(forms_.mainform())
    {
        platform::SetModalHandler([this](QDialog* d) { return OnModal(d); });
        // The host says "Ja" to ending a game early.
        platform::SetQuestionHandler([](const QString&, platform::TStandardSvar) { return true; });
        m_->show();
        platform::RunIdleUpdates();
    }
    ~Show()
    {
        platform::SetModalHandler({});
        platform::SetQuestionHandler({});
    }

    // One whole game of the named quiz; with `afslut` it is ended with Esc after a few turns.
    void Game(const QString& quiz, bool afslut, std::mt19937& rnd)
    {
        quiz_ = quiz;
        Child<platform::TAction>(m_, "aSelectQuiz")->Execute();
        m_->TimerTimer();
        for (int turn = 0; m_->quizOn() && turn < 40; ++turn) {
            if (afslut && turn == 3) {
                Child<platform::TAction>(m_, "aEndQuiz")->Execute();
                break;
            }
            int felt = 0;
            for (int n = 1; n <= 9 && felt == 0; ++n)
                if (m_->Spil().FeltValue[n] == 0)
                    felt = n;
            platform::RunIdleUpdates();
            Child<QPushButton>(m_, QString("delBut%1").arg(felt).toLatin1().constData())->click();
            for (int phase = 0; phase < 3; ++phase)
                m_->spilTimerTimer();
            Child<QPushButton>(m_, rnd() % 2 ? "ButtonEnig" : "ButtonUenig")->click();
        }
        if (forms_.Store().KbFilnavn.startsWith("Runde2\\"))
            ++rounds2;
        if (m_->quizOn()) // a round that would not end (every free square blocked) is ended
            Child<platform::TAction>(m_, "aEndQuiz")->Execute();
        platform::RunIdleUpdates();
        QCoreApplication::processEvents();
    }

    // What a host does between games now and then: another style, a look at the help.
    void Pause(int n)
    {
        const QStringList styles = platform::StyleNames();
        forms_.SetNewDesign(styles[n % styles.size()]);
        forms_.HelpInfoNew(n % 2 ? "Velkommen" : "Kontrolpanelet");
        QCoreApplication::processEvents();
        forms_.Informationsform()->close();
        QCoreApplication::processEvents();
    }

    int rounds2 = 0; // games that reached their second round

private:
    platform::TModalResult OnModal(QDialog* d)
    {
        d->setResult(QDialog::Rejected);
        if (d->objectName() == "loadForm") {
            auto* f = static_cast<authoring::TloadForm*>(d);
            f->FormShow();
            auto* liste = Child<authoring::TNavneListe>(f, "spilnavneListe");
            const auto items = liste->findItems(quiz_, Qt::MatchExactly);
            if (items.size() != 1)
                return platform::mrCancel;
            liste->setCurrentItem(items[0]);
            f->spilnavneListeClick();
            f->spilnavneListeDblClick();
        } else if (d->objectName() == "deltagerform") {
            static_cast<game::Tdeltagerform*>(d)->FormShow();
            Child<QLineEdit>(d, "delEdit1")->setText("Anna");
            Child<QLineEdit>(d, "delEdit2")->setText("Bo");
            Child<platform::TAction>(d, "aInsertDeltagere")->Execute();
        }
        return d->result() == QDialog::Accepted ? platform::mrOk : platform::mrCancel;
    }

    app::TForms forms_;
    app::Tmainform* m_;
    QString quiz_;
};

void BM_SoakOf200Games(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString dataDir = tmp.path() + "/Nifelt";
    platform::InstallDataFolder(NIFELT_BENCH_DATA_DIR, dataDir);
    platform::TMessageRecorder messages; // nothing may be shown; counted below
    std::mt19937 rnd(20261215);
    platform::SetRandomSource([&rnd](int n) { return n < 1 ? 0 : int(rnd() % unsigned(n)); });

    for (auto _ : state) {
        Show show(dataDir);
        const auto start = std::chrono::steady_clock::now();
        for (int game = 1; game <= 200; ++game) {
            show.Game(game % 2 ? "Danmark rundt" : "Natur og viden", game % 7 == 0, rnd);
            if (game % 20 == 0)
                show.Pause(game / 20);
            if (game == 10 || game == 50 || game == 100 || game == 200)
            {
                state.counters["rss_MB_after_" + std::to_string(game)] = ResidentMB();
                state.counters["heap_MB_after_" + std::to_string(game)] = HeapInUseMB();
            }
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["ms_per_game"] = seconds * 1000.0 / 200.0;
        state.counters["games_in_round_2"] = show.rounds2;
        state.SetIterationTime(seconds);
    }
    platform::SetRandomSource({});
    state.counters["messages_shown"] = double(messages.Shown.size());
    const double at10 = state.counters["rss_MB_after_10"].value;
    state.counters["rss_growth_pct_10_to_200"] = 100.0 * (state.counters["rss_MB_after_200"].value - at10) / at10;
}

BENCHMARK(BM_SoakOf200Games)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
