// The turn flow without windows: the announcement, the three timed phases of a question, the
// verdicts, a second round, the end of a game and ending a game early, with every random draw
// scripted and the timers stepped by hand.

#include "game/core/forloeb.h"
#include "optagere.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "quiz/quizstore.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <map>
#include <deque>
#include <functional>
#include <set>
#include <vector>

using namespace game;
using platform::TScriptedRandom;

namespace {

using gametest::Braet;
using gametest::Panel;
using gametest::Spm;

// A game of "Dyr" (persons Person1..Person9, right answers "Svar i.1") between Anna, who gets the
// cross, and Bo.
class TurnFlow : public ::testing::Test {
protected:
    TurnFlow()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
        store.spilDir = data.path() + "/Spil";
        Save("Dyr", testdata::FuldQuiz(1));
        store.KbFilnavn = "Dyr";
    }

    void Save(const QString& navn, const quiz::TNifelt& kb)
    {
        store.KbFilnavn = navn;
        store.gemKb(kb);
    }

    void Start()
    {
        ASSERT_TRUE(flow.HentQuiz());
        TScriptedRandom coin({0});
        flow.NytSpil("Anna", "Bo");
        ASSERT_TRUE(flow.quizOn());
    }

    // One turn: person `felt`, question draw `spmDraw` (0-based), the answers in their stored
    // order, the person's formulation `svarNo`, then the verdict.
    void Turn(int felt, int spmDraw, int svarNo, bool enig)
    {
        gametest::TilDommen(flow, felt, spmDraw, svarNo);
        ASSERT_EQ(flow.Fase(), TFase::VenterDom);
        flow.Dom(enig);
    }

    QTemporaryDir data;
    quiz::QuizStore store;
    Braet braet;
    Panel panel;
    Spm spm;
    TManuelTimer annonce, fase;
    int pause = 5000;
    TSpilForloeb flow{store, {braet, panel, spm}, annonce, fase, "/portraetter", [this] { return pause; }};
    platform::TMessageRecorder messages;
};

} // namespace

TEST_F(TurnFlow, AGameStartsWithTheCoinFlipAndAnnouncesTheCrossFiveSecondsLater)
{
    Start();
    EXPECT_EQ(braet.info1, "Anna fik kryds og blev første spiller");
    EXPECT_EQ(braet.info2, "Bo fik bolle og blev anden spiller");
    EXPECT_EQ(panel.tabel, (std::array<QString, 6>{"", "", "Anna", "0", "Bo", "0"}));
    EXPECT_EQ(flow.Fase(), TFase::Annoncering);
    EXPECT_TRUE(annonce.active);
    EXPECT_EQ(annonce.interval, 5000);

    flow.TimerTimer();
    EXPECT_FALSE(annonce.active);
    EXPECT_EQ(braet.info1, "Anna skal vælge en person.");
    EXPECT_EQ(flow.Fase(), TFase::VenterValg);
}

TEST_F(TurnFlow, AQuestionUnfoldsInThreePhasesPacedByThePauseTime)
{
    pause = 9000;
    Start();
    TScriptedRandom rnd({0}); // question 1
    flow.spilSpil(5);
    EXPECT_TRUE(spm.synlig);
    EXPECT_EQ(spm.overskrift, "Anna valgte Person5");
    EXPECT_EQ(spm.spm, "Spørgsmål 1");
    EXPECT_EQ(panel.spm, "Spørgsmål 1");
    EXPECT_EQ(spm.billede, "Person5.bmp");
    EXPECT_EQ(flow.Fase(), TFase::Spoergsmaal);
    EXPECT_EQ(fase.interval, 1000);
    EXPECT_TRUE(fase.active);

    for (int v : {2, 0, 1}) // the answers in the order 3, 1, 2
        rnd.Push(v);
    flow.spilTimerTimer();
    EXPECT_EQ(spm.svarmuligheder, (std::array<QString, 3>{"Svar 1.3", "Svar 1.1", "Svar 1.2"}));
    EXPECT_EQ(fase.interval, 9000); // the person answers after the pause
    EXPECT_TRUE(spm.svar.isEmpty());

    rnd.Push(1); // a wrong formulation ...
    rnd.Push(1); // ... the third
    flow.spilTimerTimer();
    EXPECT_EQ(spm.svar, "Formulering 1.3");
    EXPECT_EQ(panel.svar, "Formulering 1.3");
    EXPECT_EQ(fase.interval, 1000);
    EXPECT_FALSE(panel.dom);

    flow.spilTimerTimer();
    EXPECT_FALSE(fase.active);
    EXPECT_EQ(spm.prompt, "Er Anna enig eller uenig i Person5's svar?");
    EXPECT_TRUE(panel.dom);
    EXPECT_EQ(flow.timerCount(), 3);
    EXPECT_TRUE(flow.rigtigeSvar().isEmpty()); // "Vis svar" shows nothing before the verdict
    EXPECT_TRUE(rnd.Empty());
}

TEST_F(TurnFlow, VerdictsGiveTheSquareToTheRightParticipant)
{
    struct Case {
        const char* what;
        int svarNo;
        bool enig;
        int owner; // 1 Anna (cross), 2 Bo (nought)
        std::vector<QString> memo;
    };
    const std::vector<Case> cases = {
        {"agrees with a right answer", 1, true, 1, {"Anna var enig.", "Svaret var rigtigt.", "Anna svarede altså korrekt."}},
        {"disagrees with a wrong answer", 2, false, 1, {"Anna var uenig.", "Svaret var forkert.", "Anna svarede altså korrekt."}},
        {"agrees with a wrong answer", 3, true, 2, {"Anna var enig.", "Svaret var forkert.", "Derfor fik Bo en bolle."}},
        {"disagrees with a right answer", 1, false, 2, {"Anna var uenig.", "Svaret var rigtigt.", "Derfor fik Bo en bolle."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start();
        flow.TimerTimer();
        Turn(5, 0, c.svarNo, c.enig);
        EXPECT_FALSE(spm.synlig);
        EXPECT_FALSE(panel.dom);
        EXPECT_EQ(braet.memo, c.memo);
        EXPECT_EQ(braet.marks, (std::map<int, int>{{5, c.owner}}));
        EXPECT_EQ(panel.mirror[5], c.owner == 1 ? "X" : "O");
        EXPECT_EQ(panel.tabel[std::size_t(kCellPoint(c.owner))], "4");
        EXPECT_EQ(braet.tabel[std::size_t(kCellPoint(c.owner))], "4");
        EXPECT_EQ(braet.pointLabel, (c.owner == 1 ? "Anna" : "Bo") + QString(" fik 4 point"));
        EXPECT_EQ(braet.svarLabel, "Svar 1.1");
        EXPECT_EQ(flow.rigtigeSvar(), "Svar 1.1");
        EXPECT_EQ(braet.info1, "Bo skal vælge en person.");
        EXPECT_EQ(flow.Fase(), TFase::VenterValg);
    }
}

TEST_F(TurnFlow, ThreeInARowWaitsForTheHostThenStartsTheSecondRoundWithTheOtherParticipantAndThenEndsTheGame)
{
    quiz::TNifelt runde2 = testdata::FuldQuiz(2);
    runde2.Spm[1] = QString("Påstand 1");
    Save("Runde2\\Dyr", runde2);
    store.KbFilnavn = "Dyr";
    Start();
    Turn(1, 0, 1, true); // Anna 1
    Turn(4, 1, 1, true); // Bo 4
    Turn(2, 2, 1, true); // Anna 2
    Turn(5, 3, 1, true); // Bo 5
    Turn(3, 4, 1, true); // Anna 3: a row, 4 + 4 bonus
    EXPECT_EQ(panel.tabel[3], "16");
    // The board keeps the won round, with its line, until the host starts the second.
    EXPECT_EQ(flow.Fase(), TFase::VenterRunde2);
    EXPECT_EQ(braet.marks, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}));
    EXPECT_EQ(braet.vist.stribe, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(braet.pointLabel, "Anna fik 8 point");
    EXPECT_EQ(braet.vist.tur, 0);
    EXPECT_EQ(panel.vist.panelInfo, kTrykForRunde2);
    EXPECT_EQ(store.Kb.Runde, 1);
    const int starts = fase.starts;
    for (int n : {6, 7, 8, 9}) {
        EXPECT_TRUE(flow.PersonLaast(n)) << n;
        flow.spilSpil(n);
    }
    EXPECT_FALSE(spm.synlig) << "no turn of the first round starts";
    EXPECT_EQ(fase.starts, starts);
    flow.StartRunde2();
    EXPECT_NE(flow.Fase(), TFase::VenterRunde2);
    EXPECT_EQ(panel.vist.panelInfo, QString());
    EXPECT_EQ(braet.vist.tur, 2);
    EXPECT_EQ(store.KbFilnavn, "Runde2\\Dyr");
    EXPECT_EQ(store.Kb.Runde, 2);
    EXPECT_EQ(braet.quiznavn, "Runde2\\Dyr");
    EXPECT_EQ(braet.tabel[2], "Anna"); // names and points stay
    EXPECT_TRUE(braet.marks.empty());
    EXPECT_EQ(braet.info1, "Bo skal vælge en person.");
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(panel.mirror[std::size_t(n)].isEmpty());
    EXPECT_TRUE(flow.quizOn());

    Turn(1, 0, 1, true); // Bo 1 ("Påstand 1")
    EXPECT_EQ(panel.spm, "Påstand 1");
    Turn(4, 1, 1, true); // Anna 4
    Turn(2, 2, 1, true); // Bo 2
    Turn(5, 3, 1, true); // Anna 5
    Turn(3, 4, 1, true); // Bo 3: a row ends the game
    EXPECT_FALSE(flow.quizOn());
    EXPECT_EQ(flow.Fase(), TFase::IngenSpil);
    EXPECT_TRUE(braet.info1.isEmpty());
    EXPECT_EQ(braet.info2, "Hvem vandt?");
    EXPECT_EQ(panel.tabel[3], "24"); // 16 + Anna's 4 and 5
    EXPECT_EQ(panel.tabel[5], "24"); // 8 + Bo's 1, 2, 3 and the bonus
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(flow.Spil().FeltValue[n], 3);
    EXPECT_EQ(braet.vist.vinderLinje, "Uafgjort! 24 point til hver.");
    EXPECT_EQ(braet.vist.vinder, 3);
    EXPECT_EQ(panel.vist.vinder, 3);
    EXPECT_EQ(braet.vist.tur, 0);
    EXPECT_EQ(panel.vist.roller, (std::array<QString, 3>{"", "Anna", "Bo"})) << "the final board stays";
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a queued click that a window delivers in the middle of a verdict (from a nested
// event loop) starting a second verdict, a new turn, a take-back or the end halfway through it.
TEST_F(TurnFlow, ACommandThatArrivesDuringAVerdictIsIgnored)
{
    Start();
    flow.TimerTimer();
    int kaldt = 0;
    braet.vedVis = [&](const TVist& v) {
        if (v.mark[1] == 0 || kaldt++ > 0) // the verdict marks square 1
            return;
        TScriptedRandom rnd({0, 0, 1, 2});
        flow.Dom(false);
        flow.spilSpil(5);
        flow.Fortryd();
        flow.AfslutSpil();
        EXPECT_FALSE(rnd.Empty()) << "no question drawn";
    };
    Turn(1, 0, 1, true);
    braet.vedVis = {};
    EXPECT_TRUE(flow.quizOn());
    EXPECT_EQ(flow.Fase(), TFase::VenterValg);
    EXPECT_EQ(flow.AntalFortrydelser(), 1);
    EXPECT_EQ(flow.Spil().FeltValue[1], 1);
    EXPECT_EQ(flow.Spil().FeltValue[5], 0);
    EXPECT_EQ(std::count(braet.memo.begin(), braet.memo.end(), "Anna var enig."), 1);
    EXPECT_EQ(std::count(braet.memo.begin(), braet.memo.end(), "Anna var uenig."), 0);
    EXPECT_FALSE(spm.synlig);
}

TEST_F(TurnFlow, AGameWithoutASecondRoundEndsAfterTheFirst)
{
    Start();
    Turn(1, 0, 1, true);
    Turn(4, 1, 1, true);
    Turn(2, 2, 1, true);
    Turn(5, 3, 1, true);
    Turn(3, 4, 1, true);
    EXPECT_FALSE(flow.quizOn());
    EXPECT_EQ(braet.info1, "Spillet er forbi! Der er ikke en runde 2.");
    EXPECT_EQ(braet.info2, "Hvem vandt?");
}

TEST_F(TurnFlow, ChoosingAnotherPersonWhileAQuestionUnfoldsStartsANewTurn)
{
    Start();
    TScriptedRandom rnd({0, 0, 1, 2});
    flow.spilSpil(1);
    flow.spilTimerTimer();
    ASSERT_EQ(flow.timerCount(), 1);
    rnd.Push(0); // question 1 is asked already, so the draw goes on
    rnd.Push(1);
    flow.spilSpil(2);
    EXPECT_EQ(flow.Spil().spmNummer, 2);
    EXPECT_EQ(flow.Spil().FeltNummer, 2);
    EXPECT_EQ(flow.timerCount(), 0);
    EXPECT_EQ(fase.interval, 1000);
    EXPECT_EQ(spm.svarmuligheder, (std::array<QString, 3>{})); // the display starts over
    EXPECT_EQ(spm.overskrift, "Anna valgte Person2");
    EXPECT_TRUE(rnd.Empty());
}

// The person whose question is on its way is locked: pressing their key again, in any phase up to
// the verdict, keeps the question the room is looking at.
TEST_F(TurnFlow, ChoosingThePersonWhoseQuestionUnfoldsAgainDoesNothing)
{
    Start();
    TScriptedRandom rnd({3, 0, 1, 2, 0});
    flow.spilSpil(5);
    for (int tick = 0; tick <= 3; ++tick) {
        SCOPED_TRACE(tick);
        const TSpilTilstand foer = flow.Tilstand();
        EXPECT_TRUE(flow.PersonLaast(5));
        EXPECT_FALSE(flow.PersonLaast(6));
        flow.spilSpil(5);
        EXPECT_EQ(flow.Tilstand(), foer);
        if (tick < 3)
            flow.spilTimerTimer();
    }
    EXPECT_EQ(flow.Fase(), TFase::VenterDom);
    EXPECT_EQ(flow.Spil().spmNummer, 4);
    EXPECT_TRUE(rnd.Empty());
    flow.Dom(true);
    EXPECT_FALSE(flow.PersonLaast(6));
}

TEST_F(TurnFlow, EndingAGameResetsEverythingAndStopsItsTimers)
{
    Start();
    TScriptedRandom rnd({0});
    flow.spilSpil(1);
    ASSERT_TRUE(annonce.active);
    flow.AfslutSpil();
    EXPECT_EQ(panel.vist.roller, (std::array<QString, 3>{}));
    EXPECT_FALSE(flow.quizOn());
    EXPECT_FALSE(spm.synlig);
    EXPECT_FALSE(panel.dom);
    EXPECT_EQ(panel.tabel, (std::array<QString, 6>{"", "", "", "0", "", "0"}));
    EXPECT_EQ(braet.tabel, (std::array<QString, 6>{"", "", "", "0", "", "0"}));
    EXPECT_TRUE(braet.marks.empty());
    EXPECT_TRUE(braet.memo.empty());
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(flow.Spil().FeltValue[n], 0);

    // Nothing of the ended game fires afterwards, not even a tick already on its way.
    EXPECT_FALSE(fase.active);
    EXPECT_FALSE(annonce.active);
    flow.spilTimerTimer();
    flow.TimerTimer();
    EXPECT_EQ(flow.timerCount(), 0);
    EXPECT_TRUE(braet.info1.isEmpty());
    flow.spilSpil(1); // choosing a person does nothing without a game
    EXPECT_FALSE(spm.synlig);
    EXPECT_TRUE(rnd.Empty());
}

// A step whose picture cannot be loaded changes nothing: not the game, not a window, not a timer,
// not the verdicts that can be taken back; the error goes on to the caller, and once the picture
// is there the same step goes through.
TEST_F(TurnFlow, AStepWhosePictureCannotBeLoadedChangesNothing)
{
    struct Case {
        const char* navn;
        std::deque<int> draws; // for the steps before and the failing step, twice
        std::function<void()> foer; // the steps before
        std::function<void(bool)> billedeMangler;
        std::function<void()> trin; // the step that fails
    };
    const std::vector<Case> cases = {
        {"a portrait at the turn start", {1, 1}, [] {}, [&](bool m) { spm.mangler = m ? std::set<QString>{"Person3"} : std::set<QString>{}; },
         [&] { flow.spilSpil(3); }},
        {"a portrait while another question unfolds", {0, 0, 1, 2, 1, 1},
         [&] {
             flow.spilSpil(1);
             flow.spilTimerTimer();
         },
         [&](bool m) { spm.mangler = m ? std::set<QString>{"Person3"} : std::set<QString>{}; }, [&] { flow.spilSpil(3); }},
        {"the cross at a verdict", {0, 0, 1, 2, 0},
         [&] {
             flow.spilSpil(1);
             for (int i = 0; i < 3; ++i)
                 flow.spilTimerTimer();
         },
         [&](bool m) { braet.kanIkkeMaerke = m; }, [&] { flow.Dom(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.navn);
        Start();
        flow.TimerTimer();
        Turn(5, 4, 1, true); // one verdict that can be taken back
        TScriptedRandom rnd(c.draws);
        c.foer();
        const TSpilTilstand foer = flow.Tilstand();
        const TVist braetFoer = braet.vist, panelFoer = panel.vist, spmFoer = spm.vist;
        const bool faseFoer = fase.active;

        c.billedeMangler(true);
        EXPECT_THROW(c.trin(), platform::EInOutError);
        EXPECT_TRUE(flow.Tilstand() == foer);
        EXPECT_TRUE(braet.vist == braetFoer);
        EXPECT_TRUE(panel.vist == panelFoer);
        EXPECT_TRUE(spm.vist == spmFoer);
        EXPECT_EQ(fase.active, faseFoer);
        EXPECT_EQ(flow.AntalFortrydelser(), 1);

        c.billedeMangler(false);
        EXPECT_NO_THROW(c.trin());
        EXPECT_FALSE(flow.Tilstand() == foer);
        EXPECT_TRUE(rnd.Empty());
    }
}

TEST_F(TurnFlow, AQuizThatCannotBePlayedIsNotStarted)
{
    quiz::TNifelt halv = testdata::FuldQuiz(1);
    halv.Formulering[7][3] = QString();
    Save("Halv", halv);
    struct Case {
        QString navn;
        QString besked;
    };
    for (const Case& c : {Case{"Halv", "Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."},
                          Case{"Noter", "Der er ikke gemt en quiz."}}) {
        store.KbFilnavn = "Dyr";
        store.hentKb(store.Kb);
        store.KbFilnavn = c.navn;
        messages.Shown.clear();
        EXPECT_FALSE(flow.HentQuiz()) << c.navn.toStdString();
        EXPECT_EQ(messages.Infos(), std::vector<QString>{c.besked});
    }
}
