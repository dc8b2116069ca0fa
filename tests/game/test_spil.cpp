/*
 * Checks the rules of play by driving TSpilRegler directly and comparing its state, Spil, with the
 * texts and marks it writes to vist. The usual path is Start for a running game, Board for the
 * squares, Turn for a question awaiting its verdict, and then spilSvar, which gives the square and
 * points and may end the round. Turn has to come after Start, since a new game sets the turn and
 * the used questions afresh. Random choices come from a TScriptedRandom, which takes effect by
 * being constructed, so its scope decides which calls draw from it. A second round exists only
 * where a test saves one to the temporary folder.
 */
#include "game/core/spil.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "quiz/quizstore.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace game;
using platform::TScriptedRandom;

namespace {

// A running game of "Dyr" between Anna (cross) and Bo (nought).
class GameRules : public ::testing::Test {
protected:
    // The first round's record is only put in memory, while the folder for second rounds is
    // created empty. A won round therefore ends the game unless SaveRound2 has been called first.
    GameRules()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Spil/Runde2")));
        store.spilDir = data.path() + QStringLiteral("/Spil");
        store.KbFilnavn = QStringLiteral("Dyr");
        store.Kb = testdata::FuldQuiz();
    }
    // The one scripted draw, 0, gives Anna the cross, so she is participant 1 and Bo participant
    // 2. A failing ASSERT here leaves only Start, not the test that called it.
    void Start()
    {
        TScriptedRandom coin({0});
        ASSERT_TRUE(regler.insertSpillere(QStringLiteral("Anna"), QStringLiteral("Bo")));
        regler.startSpil(false);
    }
    // Squares from a picture such as "XX.O....." (X cross, O nought, . free).
    void Board(const char* squares)
    {
        // Squares count from 1 and the picture from 0, so "XX.O....." sets squares 1 and 2 to 1
        // and square 4 to 2. Only the rules' own values change; vist gets no marks, so Marks later
        // shows just what a verdict has marked.
        for (int f = 1; f <= 9; ++f)
            regler.Spil.FeltValue[f] = squares[f - 1] == 'X' ? 1 : squares[f - 1] == 'O' ? 2 : 0;
    }
    // The turn as the game flow leaves it before the verdict.
    void Turn(int tur, int felt, int spm, int svarNo)
    {
        // svarNo 1 is the right formulation, 2 and 3 are wrong ones. The question is also marked
        // as used, as it would be after a real draw; the square's value is left as it is.
        regler.Spil.Tur = std::uint8_t(tur);
        regler.Spil.FeltNummer = std::uint8_t(felt);
        regler.Spil.spmNummer = std::uint8_t(spm);
        regler.Spil.svarNo = std::uint8_t(svarNo);
        regler.Spil.SpmAnvendt[spm] = true;
    }
    // The file's name is built from store.KbFilnavn, which must still be the first round's name at
    // the time of the call.
    void SaveRound2(const quiz::TNifelt& kb) { store.gemKb(quiz::Runde2Navn(store.KbFilnavn), kb); }
    const TSpil& S() const { return regler.Spil; }
    // The marked squares: square -> 1 cross, 2 nought.
    std::map<int, int> Marks() const
    {
        // Index 0 of the array is unused, so that the index is the square's number.
        std::map<int, int> marks;
        for (int f = 1; f <= 9; ++f)
            if (vist.mark[std::size_t(f)] != 0)
                marks[f] = vist.mark[std::size_t(f)];
        return marks;
    }

    // Declared first and so destroyed last: the folder outlives the store that works in it.
    QTemporaryDir data;
    quiz::QuizStore store;
    TVist vist;
    int timerStarts = 0;
    // Initialised after store, vist and timerStarts, which it uses, because members are
    // initialised in the order they are declared. Tests may assign a fresh TVist to vist, since
    // that changes the object in place and regler goes on writing to it.
    TSpilRegler regler = [this] {
        TSpilRegler r {store, vist};
        r.StartAnnoncering = [this] { ++timerStarts; };
        return r;
    }();
    platform::TMessageRecorder rec;
};

} // namespace

// The cross is participant 1 whatever the order the names were typed in: draw 0 keeps the order,
// draw 1 swaps the names.
TEST_F(GameRules, TheCoinFlipGivesTheCrossToOneOfTheNames)
{
    struct Case {
        int coin;
        QString cross, nought;
    };
    for (const Case& c : {Case {0, "Anna", "Bo"}, Case {1, "Bo", "Anna"}}) {
        TScriptedRandom coin({c.coin});
        // Leftovers of an earlier game, put here so that the clearing can be seen.
        vist.braetCeller[3] = QStringLiteral("12");
        vist.mark[5] = 1;
        vist.pointLabel = QStringLiteral("Bo fik 4 point");
        ASSERT_TRUE(regler.insertSpillere(QStringLiteral("Anna"), QStringLiteral("Bo")));
        EXPECT_EQ(S().Spiller[1].Str(), c.cross);
        EXPECT_EQ(S().Spiller[2].Str(), c.nought);
        EXPECT_EQ(vist.mark, (std::array<int, 10> {})) << "the board is cleared";
        EXPECT_EQ(vist.pointLabel, QString());
        // The cells go in pairs: participant p has the name in cell 2p and the points in 2p + 1,
        // which is 2 and 3 for the cross, 4 and 5 for the nought.
        EXPECT_EQ(vist.panelCeller, (std::array<QString, 6> {"", "", c.cross, "0", c.nought, "0"}));
        EXPECT_EQ(vist.braetCeller, (std::array<QString, 6> {"", "", c.cross, "0", c.nought, "0"}));
        EXPECT_EQ(vist.spilInfo1, c.cross + " fik kryds og blev første spiller");
        EXPECT_EQ(vist.spilInfo2, c.nought + " fik bolle og blev anden spiller");
    }
}

// A refused call is not without effect: the names in the state survive, but the board's table has
// already been emptied. No draw is scripted, as the refusal is expected before the coin flip.
TEST_F(GameRules, AMissingNameIsToldAndThePreviousNamesStay)
{
    Start();
    TScriptedRandom noDraws;
    EXPECT_FALSE(regler.insertSpillere(QStringLiteral("Carl"), QString()));
    EXPECT_EQ(rec.Infos(), std::vector<QString> {QStringLiteral("Der mangler deltagernavn.")});
    EXPECT_EQ(S().Spiller[1].Str(), QStringLiteral("Anna"));
    EXPECT_EQ(S().Spiller[2].Str(), QStringLiteral("Bo"));
    EXPECT_EQ(vist.braetCeller[2], QString()) << "the board's table is cleared first";
}

TEST_F(GameRules, NamesAreCutTo16Characters)
{
    // "Anne-Mette" takes 10 characters and the space one, so "Krist" fills places 12 to 16. The
    // cut name is what both the state and the panel hold.
    TScriptedRandom coin({0});
    regler.insertSpillere(QStringLiteral("Anne-Mette Kristiansen"), QStringLiteral("Bo"));
    EXPECT_EQ(S().Spiller[1].Str(), QStringLiteral("Anne-Mette Krist"));
    EXPECT_EQ(vist.panelCeller[2], QStringLiteral("Anne-Mette Krist"));
}

TEST_F(GameRules, ANewGameResetsEverythingTheSecondRoundKeepsPointsAndTurn)
{
    Start();
    EXPECT_TRUE(regler.quizOn);
    EXPECT_EQ(S().feltPoint, 4);
    EXPECT_EQ(S().Tur, 1);
    EXPECT_EQ(timerStarts, 1);
    EXPECT_FALSE(vist.domAktiv);

    // The values differ from those of a new game (points 0, turn 1), so that what startSpil(true)
    // keeps can be told from what it resets.
    Board("XOXOXO...");
    regler.Spil.Point[1] = 12;
    regler.Spil.Point[2] = 8;
    regler.Spil.Tur = 2;
    regler.Spil.SpmAnvendt[3] = true;
    vist.mirror[1] = QStringLiteral("X");
    regler.startSpil(true);
    EXPECT_EQ(S().Point[1], 12);
    EXPECT_EQ(S().Point[2], 8);
    EXPECT_EQ(S().Tur, 2);
    EXPECT_FALSE(S().SpmAnvendt[3]);
    for (int f = 1; f <= 9; ++f) {
        EXPECT_EQ(S().FeltValue[f], 0);
        EXPECT_EQ(vist.mirror[std::size_t(f)], QString());
    }
    EXPECT_EQ(timerStarts, 1) << "no announcement in the second round";
}

TEST_F(GameRules, TheVerdictDecidesWhoGetsTheSquareAndThePoints)
{
    struct Case {
        int tur;
        bool enig;
        int svarNo;
        // The one whose turn it is when enig agrees with svarNo == 1, otherwise the opponent. In
        // the fourth case Anna disagrees with a right answer, so the square goes to 2.
        int owner;
        QStringList memo;
        QString pointLine;
    };
    const std::vector<Case> cases = {
        {1, true, 1, 1, {"Svaret var rigtigt.", "Anna svarede altså korrekt."}, "Anna fik 4 point"},
        {1, false, 2, 1, {"Svaret var forkert.", "Anna svarede altså korrekt."}, "Anna fik 4 point"},
        {2, false, 3, 2, {"Svaret var forkert.", "Bo svarede altså korrekt."}, "Bo fik 4 point"},
        {1, false, 1, 2, {"Svaret var rigtigt.", "Derfor fik Bo en bolle."}, "Bo fik 4 point"},
        {1, true, 3, 2, {"Svaret var forkert.", "Derfor fik Bo en bolle."}, "Bo fik 4 point"},
        {2, false, 1, 1, {"Svaret var rigtigt.", "Derfor fik Anna en kryds."}, "Anna fik 4 point"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tur " << c.tur << " enig " << c.enig << " svarNo " << c.svarNo);
        vist = TVist {};
        timerStarts = 0;
        Start();
        // Emptied after Start, so that the list compared below holds the verdict's lines alone.
        // The verdict buttons are switched on by hand because a new game leaves them off, and the
        // check that spilSvar turns them off would otherwise prove nothing.
        vist.infoMemo.clear();
        vist.domAktiv = true;
        Turn(c.tur, 5, 7, c.svarNo);
        regler.spilSvar(c.enig);

        // 3 minus a participant's number gives the other one: 1 becomes 2 and 2 becomes 1.
        const int other = 3 - c.owner;
        EXPECT_EQ(S().FeltValue[5], c.owner);
        EXPECT_EQ(Marks(), (std::map<int, int> {{5, c.owner}}));
        EXPECT_EQ(vist.mirror[5], c.owner == 1 ? "X" : "O");
        EXPECT_EQ(S().Point[c.owner], 4);
        EXPECT_EQ(S().Point[other], 0);
        EXPECT_EQ(vist.braetCeller[std::size_t(2 * c.owner + 1)], "4");
        EXPECT_EQ(vist.panelCeller[std::size_t(2 * c.owner + 1)], "4");
        EXPECT_EQ(vist.infoMemo, c.memo);
        EXPECT_EQ(vist.pointLabel, c.pointLine);
        // The right answer is revealed as formulation 1 of question 7, also when the person gave
        // formulation 2 or 3.
        EXPECT_EQ(vist.svarLabel, "Svar 7.1");
        EXPECT_EQ(regler.rigtigeSvar, "Svar 7.1");
        EXPECT_FALSE(vist.domAktiv);
        // The turn passes on after a wrong verdict as well as after a right one.
        EXPECT_EQ(S().Tur, 3 - c.tur);
        EXPECT_EQ(vist.spilInfo1, (c.tur == 1 ? "Bo" : "Anna") + QStringLiteral(" skal vælge en person."));
        EXPECT_EQ(vist.spilInfo2, QString());
        EXPECT_TRUE(regler.quizOn);
    }
}

// A misjudged square normally goes to the opponent, but not when it would complete a line. With
// "XX......." Bo misjudges square 3, which would give Anna 1-2-3: the square stays free, nobody
// gets points, and the turn still passes to Anna. The right answer is revealed all the same.
TEST_F(GameRules, AWrongVerdictNeverCompletesTheOpponentsLine)
{
    struct Case {
        const char* board;
        int tur; // the one who misjudges
        const char* info;
    };
    // The cross's line and the nought's line alike.
    for (const Case& c : {Case {"XX.......", 2, "Anna"}, Case {"OO.......", 1, "Bo"}}) {
        SCOPED_TRACE(c.board);
        vist = TVist {};
        Start();
        Board(c.board);
        Turn(c.tur, 3, 4, 1);
        vist.infoMemo.clear();
        regler.spilSvar(false); // disagrees with the right answer
        EXPECT_EQ(S().FeltValue[3], 0);
        EXPECT_EQ(vist.infoMemo, QStringList {c.info + QStringLiteral(" skal selv lave tre på stribe.")});
        EXPECT_EQ(vist.pointLabel, QStringLiteral(" Der blev ikke givet point"));
        EXPECT_EQ(S().Point[1], 0);
        EXPECT_EQ(S().Point[2], 0);
        EXPECT_TRUE(Marks().empty());
        EXPECT_EQ(S().Tur, 3 - c.tur);
        EXPECT_EQ(vist.spilInfo1, c.info + QStringLiteral(" skal vælge en person."));
        EXPECT_EQ(regler.rigtigeSvar, QStringLiteral("Svar 4.1"));
    }
}

TEST_F(GameRules, TheRoundEndsOnAFullBoardOrALineAndGoesOnWhileASquareIsFree)
{
    struct Case {
        const char* board; // before the verdict; Anna (cross) takes `felt` with a right verdict
        int felt;
        bool over;
        QString pointLine;
    };
    const std::vector<Case> cases = {
        {"XOXXOOOX.", 9, true, "Anna fik 4 point"},  // the last square, no line
        {".OXXOOOXX", 1, true, "Anna fik 4 point"},  // the last square is the first
        {"XOX.OOOX.", 4, false, "Anna fik 4 point"}, // square 9 is still free
        {".OXXOOOX.", 9, false, "Anna fik 4 point"}, // square 1 is still free
        {"XOXXOO.XO", 7, true, "Anna fik 8 point"},  // no free square, but the line 1-4-7
        {"XX.OO....", 3, true, "Anna fik 8 point"},  // a line with six squares free
        {"XO.OX.O..", 9, true, "Anna fik 8 point"},  // the diagonal with free squares
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        vist = TVist {};
        Start();
        Board(c.board);
        Turn(1, c.felt, 2, 1);
        regler.spilSvar(true);
        EXPECT_EQ(regler.quizOn, !c.over);
        EXPECT_EQ(vist.pointLabel, c.pointLine);
        if (c.over) {
            EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
            // When the game ends, all nine squares become 3, which is neither free, cross nor
            // nought. That overwrites the winning squares too, so the line cannot be read from
            // FeltValue afterwards.
            for (int f = 1; f <= 9; ++f)
                EXPECT_EQ(S().FeltValue[f], 3);
        } else {
            EXPECT_EQ(vist.spilInfo1, QStringLiteral("Bo skal vælge en person."));
            EXPECT_EQ(S().Tur, 2);
        }
    }
}

TEST_F(GameRules, ThreeInARowGivesTheBonusAndEndsAGameWithoutASecondRound)
{
    Start();
    for (const char* board : {"XX.OO....", ".O.OXO..X", "O.XOX...."}) {
        // Lines 1-2-3, 1-5-9 and 3-5-7 completed by a right verdict on the free square.
        vist = TVist {};
        timerStarts = 0;
        // The previous pass ended the game, and spilSvar does nothing while quizOn is false. The
        // points are set back as well, or the second pass would end at 16 instead of 8.
        regler.quizOn = true;
        regler.Spil.Point[1] = 0;
        regler.Spil.Point[2] = 0;
        store.KbFilnavn = QStringLiteral("Dyr");
        Board(board);
        // Finds the square that completes each line: "XX.OO...." has 3 free and 1 taken, giving 3;
        // ".O.OXO..X" has 1 free, giving 1; "O.XOX...." has both taken, giving 7.
        const int felt = board[2] == '.' && board[0] != '.' ? 3 : board[0] == '.' ? 1 : 7;
        Turn(1, felt, 2, 1);
        regler.spilSvar(true);
        SCOPED_TRACE(board);
        EXPECT_EQ(S().Point[1], 8);
        EXPECT_EQ(vist.pointLabel, QStringLiteral("Anna fik 8 point"));
        EXPECT_EQ(vist.braetCeller[3], "8");
        EXPECT_EQ(vist.panelCeller[3], "8");
        EXPECT_EQ(vist.spilInfo1, QStringLiteral("Spillet er forbi! Der er ikke en runde 2."));
        EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
        for (int f = 1; f <= 9; ++f)
            EXPECT_EQ(S().FeltValue[f], 3);
        EXPECT_FALSE(regler.quizOn);
        EXPECT_FALSE(vist.domAktiv);
    }
}

TEST_F(GameRules, TheNinthSquareWithoutALineEndsTheRoundWithoutBonus)
{
    Start();
    Board("XOXXOOOX.");
    Turn(1, 9, 1, 1);
    regler.spilSvar(true);
    EXPECT_EQ(S().Point[1], 4);
    EXPECT_EQ(vist.pointLabel, QStringLiteral("Anna fik 4 point"));
    EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
    EXPECT_FALSE(regler.quizOn);
}

TEST_F(GameRules, StribeTreSeesAllEightLinesAndNothingElse)
{
    // The last three boards hold no line for the cross: four crosses out of line, a line of
    // noughts, which must not count for participant 1, and a full board.
    const std::vector<std::pair<const char*, bool>> boards = {
        {"XXX......", true}, {"...XXX...", true}, {"......XXX", true}, {"X..X..X..", true},
        {".X..X..X.", true}, {"..X..X..X", true}, {"X...X...X", true}, {"..X.X.X..", true},
        {"XX.X.O.OX", false}, {"OOO......", false}, {"XOXXOOOXX", false},
    };
    for (const auto& [board, line] : boards) {
        Board(board);
        EXPECT_EQ(regler.stribeTre(1), line) << board;
    }
}

TEST_F(GameRules, TheThirteenthQuestionIsDrawnFromAllTwelveAgain)
{
    Start();
    std::set<int> asked;
    for (int n = 0; n < 12; ++n) {
        // Drawing 0 each time walks through the used questions until a free one is hit.
        TScriptedRandom draws;
        // Draw k stands for question k + 1, and a used question is drawn again. With n = 2, draws
        // 0 and 1 hit the used questions 1 and 2, and draw 2 gives question 3.
        for (int k = 0; k <= n; ++k)
            draws.Push(k);
        // Keeps the square within 1 to 9: n = 9 starts again at square 1. No verdict is given, so
        // the squares are still free.
        const int q = regler.nyTur(1 + n % 9);
        EXPECT_EQ(q, n + 1);
        EXPECT_TRUE(draws.Empty());
        asked.insert(q);
    }
    EXPECT_EQ(asked.size(), 12u);
    // With all twelve used, the marks are cleared before the draw, so a single draw of 6 is enough
    // for question 7 and its mark is the only one left.
    TScriptedRandom draw({6});
    EXPECT_EQ(regler.nyTur(4), 7);
    EXPECT_EQ(S().FeltNummer, 4);
    EXPECT_EQ(std::count(S().SpmAnvendt.begin(), S().SpmAnvendt.end(), true), 1);
}

TEST_F(GameRules, TheAnswersAppearInARandomOrderAndThePersonAnswersRightHalfTheTime)
{
    Start();
    {
        TScriptedRandom draws({0});
        regler.nyTur(1);
    }
    // The three calls share this script, and a formulation already shown is drawn again: 2 gives
    // 3; then 2 is rejected and 0 gives 1; then 2 and 0 are rejected and 1 gives 2.
    TScriptedRandom draws({2, 2, 0, 2, 0, 1});
    EXPECT_EQ(regler.getKsvarNo(), 3);
    EXPECT_EQ(regler.getKsvarNo(), 1);
    EXPECT_EQ(regler.getKsvarNo(), 2);

    // The first draw chooses between right (0) and wrong (1), and only a wrong answer takes a
    // second draw, to pick formulation 2 or 3. The empty script afterwards shows that a right
    // answer draws just once.
    for (const auto& [script, svarNo] : std::vector<std::pair<std::deque<int>, int>> {{{0}, 1}, {{1, 0}, 2}, {{1, 1}, 3}}) {
        TScriptedRandom r(script);
        regler.traekSvarNo();
        EXPECT_EQ(S().svarNo, svarNo);
        EXPECT_TRUE(r.Empty());
    }
}

TEST_F(GameRules, AVerdictWithoutARunningGameDoesNothing)
{
    Start();
    // The turn set up below is otherwise a valid one, so quizOn alone is what stops the verdict.
    // The right answer is not revealed either.
    regler.quizOn = false;
    Turn(1, 5, 1, 1);
    vist.infoMemo.clear();
    regler.spilSvar(true);
    EXPECT_EQ(S().FeltValue[5], 0);
    EXPECT_TRUE(vist.infoMemo.empty());
    EXPECT_EQ(regler.rigtigeSvar, QString());
}

TEST_F(GameRules, TheWonFirstRoundStaysOnTheBoardUntilTheSecondRoundStartsWithTheOtherParticipant)
{
    for (int ender : {1, 2}) {
        SCOPED_TRACE(ender);
        vist = TVist {};
        timerStarts = 0;
        // The pass before left the second round's name and record in the store. Both must be put
        // back before SaveRound2, which builds its file name from KbFilnavn.
        store.KbFilnavn = QStringLiteral("Dyr");
        store.Kb = testdata::FuldQuiz();
        quiz::TNifelt runde2 = testdata::FuldQuiz(2);
        // A text of its own for question 1, so that finding it later shows that the second round's
        // record was really loaded.
        runde2.Spm[1] = QStringLiteral("Påstand 1");
        SaveRound2(runde2);
        Start();
        Board(ender == 1 ? "XX.OO...." : "OO.XX...X");
        Turn(ender, 3, 2, 1);
        vist.panelSpm = QStringLiteral("Spørgsmål 2");
        regler.spilSvar(true);

        // The room sees the round won: the last mark, the line, the points line, the list.
        EXPECT_TRUE(regler.venterRunde2);
        // While the board waits the game still counts as running, and the store keeps the first
        // round's name and record; the change to the second round happens in startRunde2.
        EXPECT_TRUE(regler.quizOn);
        EXPECT_EQ(store.KbFilnavn, QStringLiteral("Dyr"));
        EXPECT_EQ(store.Kb.Runde, 1);
        EXPECT_EQ(vist.mark[3], ender);
        EXPECT_EQ(vist.stribe, (std::array<int, 3>{1, 2, 3}));
        EXPECT_EQ(vist.pointLabel, (ender == 1 ? "Anna" : "Bo") + QStringLiteral(" fik 8 point"));
        EXPECT_FALSE(vist.infoMemo.isEmpty());
        EXPECT_EQ(vist.spilInfo1, QStringLiteral("Runde 1 er slut!"));
        EXPECT_EQ(S().Point[ender], 8);

        EXPECT_TRUE(regler.startRunde2());
        EXPECT_FALSE(regler.venterRunde2);
        EXPECT_EQ(vist.stribe, (std::array<int, 3>{}));
        EXPECT_EQ(store.KbFilnavn, QStringLiteral("Runde2\\Dyr"));
        EXPECT_EQ(store.Kb.Spm[1].Str(), QStringLiteral("Påstand 1"));
        EXPECT_EQ(vist.quiznavn, QStringLiteral("Runde2\\Dyr"));
        EXPECT_TRUE(Marks().empty());
        EXPECT_EQ(vist.panelSpm, QString());
        // The winning verdict passed the turn on like any other, and the second round keeps it.
        EXPECT_EQ(S().Tur, 3 - ender);
        EXPECT_EQ(vist.spilInfo1, (ender == 1 ? "Bo" : "Anna") + QStringLiteral(" skal vælge en person."));
        EXPECT_EQ(vist.spilInfo2, QString());
        EXPECT_EQ(S().Point[ender], 8) << "points carry over";
        EXPECT_EQ(vist.braetCeller[std::size_t(2 * ender + 1)], "8");
        for (int f = 1; f <= 9; ++f)
            EXPECT_EQ(S().FeltValue[f], 0);
        EXPECT_TRUE(regler.quizOn);
        EXPECT_EQ(timerStarts, 1) << "only the first round is announced";
    }
}

TEST_F(GameRules, AnUnfinishedSecondRoundEndsTheGameWithItsNotice)
{
    quiz::TNifelt runde2 = testdata::FuldQuiz(2);
    // The very last formulation of the last question, so the check for a finished quiz has to
    // reach the end of the record. It is made at the winning verdict, which ends the game at once
    // instead of waiting for the host.
    runde2.Formulering[12][3].Clear();
    SaveRound2(runde2);
    Start();
    Board("XX.OO....");
    Turn(1, 3, 2, 1);
    regler.spilSvar(true);
    EXPECT_EQ(vist.spilInfo1, QStringLiteral("Spillet er forbi! Runde 2 er ikke lavet færdig."));
    EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
    EXPECT_FALSE(regler.quizOn);
}

TEST_F(GameRules, AfterTheSecondRoundTheFirstLineIsEmptied)
{
    SaveRound2(testdata::FuldQuiz(2));
    Start();
    Board("XX.OO....");
    Turn(1, 3, 2, 1);
    regler.spilSvar(true);
    ASSERT_TRUE(regler.startRunde2());
    ASSERT_TRUE(regler.quizOn);
    ASSERT_EQ(store.Kb.Runde, 2);

    // Bo completes 1-2-3 by disagreeing with a wrong answer, which earns him 8 points against the
    // 8 Anna brought from the first round.
    Board("OO.XX...X");
    Turn(2, 3, 5, 2);
    regler.spilSvar(false);
    EXPECT_EQ(vist.spilInfo1, QString());
    EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
    EXPECT_EQ(S().Point[1], 8);
    EXPECT_EQ(S().Point[2], 8);
    EXPECT_FALSE(regler.quizOn);
    EXPECT_EQ(store.KbFilnavn, QStringLiteral("Runde2\\Dyr"));
    // 1 and 2 name the winning participant, 3 means a draw and 0 that no winner is shown.
    EXPECT_EQ(vist.vinder, 3);
    EXPECT_EQ(vist.vinderLinje, QStringLiteral("Uafgjort! 8 point til hver."));
}

TEST_F(GameRules, TheLastVerdictNamesTheWinnerBesideThePartsTexts)
{
    Start();
    Board("XX.OO....");
    Turn(1, 3, 2, 1);
    regler.spilSvar(true);
    EXPECT_FALSE(regler.quizOn);
    EXPECT_EQ(vist.spilInfo1, QStringLiteral("Spillet er forbi! Der er ikke en runde 2."));
    EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
    EXPECT_EQ(vist.vinder, 1);
    EXPECT_EQ(vist.vinderLinje, QStringLiteral("Anna vandt med 8 point!"));
    // The line is kept here for the board to show, although the squares themselves are all 3 by
    // now.
    EXPECT_EQ(vist.stribe, (std::array<int, 3>{1, 2, 3}));
    vist.NulstilBraet(false);
    EXPECT_EQ(vist.vinder, 0);
    EXPECT_EQ(vist.vinderLinje, QString());
    EXPECT_EQ(vist.stribe, (std::array<int, 3>{}));
}

TEST_F(GameRules, ASecondRoundSpoiltWhileTheBoardWaitsEndsTheGameWhenTheHostStartsIt)
{
    SaveRound2(testdata::FuldQuiz(2));
    Start();
    Board("XX.OO....");
    Turn(1, 3, 2, 1);
    regler.spilSvar(true);
    ASSERT_TRUE(regler.venterRunde2);
    quiz::TNifelt spoilt = testdata::FuldQuiz(2);
    spoilt.Formulering[1][1].Clear();
    // KbFilnavn is still "Dyr" while the board waits, so this overwrites the file that was found
    // complete at the verdict. startRunde2 must look at the record again instead of relying on
    // that earlier check; when it refuses, the game ends and the winner is named from the first
    // round's points.
    SaveRound2(spoilt);
    EXPECT_FALSE(regler.startRunde2());
    EXPECT_FALSE(regler.quizOn);
    EXPECT_FALSE(regler.venterRunde2);
    EXPECT_EQ(vist.spilInfo1, QStringLiteral("Spillet er forbi! Runde 2 er ikke lavet færdig."));
    EXPECT_EQ(vist.spilInfo2, QStringLiteral("Hvem vandt?"));
    EXPECT_EQ(vist.vinderLinje, QStringLiteral("Anna vandt med 8 point!"));
}
