// The cues the turn flow asks for: which event gives which cues, the verdicts' cues by what the
// verdict did, the tick for every second of the pause, and silence on taking back and picking a
// game up again.

#include "game/core/forloeb.h"
#include "optagere.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "quiz/quizstore.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace game;
using platform::TScriptedRandom;

namespace {

// Writes down every request as a line: the cues of one event joined by "+", "Tik n", "Stands".
class Lydoptager : public ILyde {
public:
    void Spil(const std::vector<TLyd>& lyde) override
    {
        QStringList navne;
        for (TLyd l : lyde)
            navne << LydNavn(l);
        log << navne.join('+');
    }
    void Tik(int sekunder) override { log << QString("Tik %1").arg(sekunder); }
    void Stands() override { log << "Stands"; }

    // What was asked since the last call.
    QStringList Nyt()
    {
        QStringList nyt = log;
        log.clear();
        return nyt;
    }

    QStringList log;
};

class TurnFlowSounds : public ::testing::Test {
protected:
    TurnFlowSounds()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
        store.spilDir = data.path() + "/Spil";
        store.KbFilnavn = "Dyr";
        store.gemKb(testdata::FuldQuiz(1));
        flow.SetLyde(&lyde);
    }

    void MedRunde2()
    {
        store.gemKb("Runde2\\Dyr", testdata::FuldQuiz(2));
    }

    void Start()
    {
        ASSERT_TRUE(flow.HentQuiz());
        TScriptedRandom coin({0});
        flow.NytSpil("Anna", "Bo");
        flow.TimerTimer();
        lyde.Nyt();
    }

    // One turn; gives the verdict's cues.
    QString Turn(int felt, int svarNo, bool enig)
    {
        gametest::TilDommen(flow, felt, spm++ % 12, svarNo);
        lyde.Nyt();
        flow.Dom(enig);
        const QStringList dom = lyde.Nyt();
        EXPECT_EQ(dom.size(), 1) << dom.join(" | ").toStdString();
        return dom.value(0);
    }

    QTemporaryDir data;
    quiz::QuizStore store;
    gametest::Braet braet;
    gametest::Panel panel;
    gametest::Spm spm_;
    TManuelTimer annonce, fase;
    int pause = 5000;
    int spm = 0;
    TSpilForloeb flow{store, {braet, panel, spm_}, annonce, fase, "/portraetter", [this] { return pause; }};
    Lydoptager lyde;
    platform::TMessageRecorder messages;
};

} // namespace

TEST_F(TurnFlowSounds, EachEventOfATurnAsksForItsCue)
{
    ASSERT_TRUE(flow.HentQuiz());
    TScriptedRandom rnd({0});
    flow.NytSpil("Anna", "Bo");
    EXPECT_EQ(lyde.Nyt(), QStringList{"Annoncering"});
    flow.TimerTimer();
    EXPECT_EQ(lyde.Nyt(), QStringList{}); // the board's "... skal vælge en person." is silent

    struct Trin {
        const char* what;
        std::function<void()> event;
        QStringList cues;
    };
    const std::vector<Trin> trin = {
        {"a person chosen", [&] { rnd.Push(0); flow.spilSpil(5); }, {"PersonValgt"}},
        {"the answers: the person thinks", [&] { for (int v : {0, 1, 2}) rnd.Push(v); flow.spilTimerTimer(); }, {"Tik 5"}},
        {"the person's answer", [&] { rnd.Push(0); flow.spilTimerTimer(); }, {"SvarVises"}},
        {"the prompt", [&] { flow.spilTimerTimer(); }, {}},
        {"the verdict", [&] { flow.Dom(true); }, {"RigtigDom+FeltVundet"}},
    };
    for (const Trin& t : trin) {
        SCOPED_TRACE(t.what);
        t.event();
        EXPECT_EQ(lyde.Nyt(), t.cues);
    }
    EXPECT_TRUE(rnd.Empty());
}

TEST_F(TurnFlowSounds, TheTickSoundsForEverySecondOfThePause)
{
    for (auto [pauseMs, tik] : std::vector<std::pair<int, QString>>{{2000, "Tik 2"}, {4500, "Tik 5"}, {9000, "Tik 9"}}) {
        SCOPED_TRACE(pauseMs);
        pause = pauseMs;
        Start();
        TScriptedRandom rnd({0, 0, 1, 2});
        flow.spilSpil(1);
        lyde.Nyt();
        flow.spilTimerTimer();
        EXPECT_EQ(lyde.Nyt(), QStringList{tik});
        flow.AfslutSpil();
    }
}

TEST_F(TurnFlowSounds, AVerdictsCuesSayWhatItDid)
{
    struct Case {
        const char* what;
        bool runde2;
        // The turns before the last: square, formulation, verdict.
        std::vector<std::tuple<int, int, bool>> foer;
        std::tuple<int, int, bool> sidste;
        QString cues;
        QString runde2Start = {}; // the cues when the host then starts the second round
    };
    const std::vector<Case> cases = {
        {"agreeing with a right answer", false, {}, {5, 1, true}, "RigtigDom+FeltVundet"},
        {"disagreeing with a wrong answer", false, {}, {5, 2, false}, "RigtigDom+FeltVundet"},
        {"agreeing with a wrong answer: the square goes to the opponent", false, {}, {5, 3, true}, "ForkertDom+FeltVundet"},
        // Anna holds 1 and 2; Bo judges 3 wrong, which would complete Anna's row: no square.
        {"a wrong verdict that would complete the opponent's row", false,
         {{1, 1, true}, {4, 1, true}, {2, 1, true}}, {3, 1, false}, "ForkertDom"},
        {"three in a row without a second round ends the game", false,
         {{1, 1, true}, {4, 1, true}, {2, 1, true}, {5, 1, true}}, {3, 1, true},
         "RigtigDom+FeltVundet+TrePaaStribe+SpilletErForbi"},
        // The round's fanfare sounds over the won board; the second round's cue when it starts.
        {"three in a row with a second round waits for it", true,
         {{1, 1, true}, {4, 1, true}, {2, 1, true}, {5, 1, true}}, {3, 1, true},
         "RigtigDom+FeltVundet+TrePaaStribe", "Runde2"},
        {"an ordinary verdict in the second round", true,
         {{1, 1, true}, {4, 1, true}, {2, 1, true}, {5, 1, true}, {3, 1, true}}, {5, 1, true}, "RigtigDom+FeltVundet"},
        // X O X / X O O / O X X: the ninth square fills the board without a row.
        {"a full board without a row waits for the second round", true,
         {{1, 1, true}, {2, 1, true}, {3, 1, true}, {5, 1, true}, {4, 1, true}, {7, 1, true}, {8, 1, true}, {6, 1, true}},
         {9, 1, true}, "RigtigDom+FeltVundet", "Runde2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(data.path() + "/Spil/Runde2/Dyr.opt");
        if (c.runde2)
            MedRunde2();
        store.KbFilnavn = "Dyr";
        Start();
        // The host starts the second round as soon as the board waits for it.
        const auto videre = [&] {
            if (flow.Fase() == TFase::VenterRunde2)
                flow.StartRunde2();
        };
        for (auto [felt, svarNo, enig] : c.foer) {
            videre();
            Turn(felt, svarNo, enig);
        }
        videre();
        auto [felt, svarNo, enig] = c.sidste;
        EXPECT_EQ(Turn(felt, svarNo, enig), c.cues);
        if (!c.runde2Start.isEmpty()) {
            flow.StartRunde2();
            EXPECT_EQ(lyde.Nyt().join('+'), c.runde2Start);
        }
        flow.AfslutSpil();
    }
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(TurnFlowSounds, TakingBackAndPickingUpAGamePlayNothingAndEndingItSilencesTheTick)
{
    Start();
    Turn(5, 1, true);
    const TSpilTilstand foer = flow.Tilstand();
    Turn(1, 1, false);

    flow.Fortryd();
    EXPECT_EQ(lyde.Nyt(), QStringList{});
    flow.Gendan(foer);
    EXPECT_EQ(lyde.Nyt(), QStringList{});

    TScriptedRandom rnd({3, 0, 1, 2});
    flow.spilSpil(2);
    flow.spilTimerTimer();
    EXPECT_EQ(lyde.Nyt(), (QStringList{"PersonValgt", "Tik 5"}));
    flow.AfslutSpil();
    EXPECT_EQ(lyde.Nyt(), QStringList{"Stands"});
    flow.spilTimerTimer(); // the question's timer runs out with no game
    EXPECT_EQ(lyde.Nyt(), QStringList{});
}
