// Whole games through the real windows: the picker, the participants dialog, the announcement,
// the three timed phases of a question, verdicts, the opponent-line rule, the second round and
// the end of the game, with every random draw scripted.

#include "appfixture.h"

#include "game/windows/quizform.h"
#include "game/windows/showspmform.h"
#include "platform/random.h"
#include "toolkit/fieldgrid/Felter.h"

#include <QLabel>

using platform::TScriptedRandom;

namespace {

QString Cell(fieldgrid::TSkema* s, int nr)
{
    return nr < s->TekstListe().size() ? s->TekstListe()[nr] : QString();
}

} // namespace

class GameFlow : public AppFixture {
protected:
    const quiz::TNifelt& Kb() { return m->Store.Kb; }
    QString Person(int n) { return Kb().Personer[n].Str(); }

    // One turn: choose person `felt`, let the three phases run with question draw `spmDraw`
    // (0-based), the answers in their stored order and the person's answer `svarNo`; then give the verdict.
    void Turn(TScriptedRandom& rnd, int felt, int spmDraw, int svarNo, bool enig)
    {
        rnd.Push(spmDraw);
        ASSERT_TRUE(m->Action[std::size_t(felt - 1)]->Execute());
        ASSERT_TRUE(m->showSpmForm->isVisible());
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer();
        rnd.Push(svarNo == 1 ? 0 : 1);
        if (svarNo != 1)
            rnd.Push(svarNo - 2);
        m->spilTimerTimer();
        m->spilTimerTimer();
        ASSERT_TRUE(m->ButtonEnig->isEnabled());
        (enig ? m->ButtonEnig : m->ButtonUenig)->click();
        EXPECT_TRUE(rnd.Empty());
    }
};

TEST_F(GameFlow, AWholeGameOfASampleQuizRunsThroughBothRounds)
{
    m->Opt.timerInterval = 3000;
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0}); // the coin flip: the first name gets the cross
    m->aSelectQuiz->Execute();

    Shot("start");
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm", "deltagerform"}));
    EXPECT_EQ(m->Store.KbFilnavn, "Danmark rundt");
    EXPECT_TRUE(m->quizOn());
    EXPECT_EQ(m->quizform->quiznavnLabel->text(), "Danmark rundt");
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(m->quizform->navnLabel[std::size_t(n - 1)]->text(), Person(n));
        EXPECT_EQ(m->delBut[std::size_t(n - 1)]->text(), Person(n));
    }
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Anna fik kryds og blev første spiller");
    EXPECT_EQ(m->quizform->spilInfo2->text(), "Bo fik bolle og blev anden spiller");
    EXPECT_EQ(Cell(m->deltagerSkema, 2), "Anna");
    EXPECT_EQ(Cell(m->deltagerSkema, 5), "0");
    EXPECT_EQ(Cell(m->quizform->deltagerSkema, 4), "Bo");

    // The announcement five seconds later names the participant with the cross.
    EXPECT_TRUE(m->Timer->isActive());
    EXPECT_EQ(m->Timer->interval(), 5000);
    m->TimerTimer();
    EXPECT_FALSE(m->Timer->isActive());
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Anna skal vælge en person.");

    // First turn, phase by phase.
    rnd.Push(0); // question 1
    m->Action[4]->Execute();
    auto* s = m->showSpmForm;
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->spilInfo1->text(), "Anna valgte " + Person(5));
    EXPECT_EQ(s->spmMemo->toPlainText(), Kb().Spm[1].Str());
    EXPECT_EQ(m->spmMemo->toPlainText(), Kb().Spm[1].Str());
    EXPECT_TRUE(s->LabelA->text().isEmpty());
    EXPECT_EQ(m->spilTimer->interval(), 1000);
    EXPECT_TRUE(m->spilTimer->isActive());

    for (int v : {2, 0, 1}) // answers in the order 3, 1, 2
        rnd.Push(v);
    m->spilTimerTimer();
    EXPECT_EQ(s->LabelA->text(), Kb().Svar[1][3].Str());
    EXPECT_EQ(s->LabelB->text(), Kb().Svar[1][1].Str());
    EXPECT_EQ(s->LabelC->text(), Kb().Svar[1][2].Str());
    EXPECT_EQ(m->spilTimer->interval(), 3000);
    EXPECT_TRUE(s->svarMemo->toPlainText().isEmpty());

    rnd.Push(0); // the person gives the right formulation
    m->spilTimerTimer();
    EXPECT_EQ(s->svarMemo->toPlainText(), Kb().Formulering[1][1].Str());
    EXPECT_EQ(m->svarMemo->toPlainText(), Kb().Formulering[1][1].Str());
    EXPECT_EQ(m->spilTimer->interval(), 1000);
    EXPECT_FALSE(m->ButtonEnig->isEnabled());

    m->spilTimerTimer();
    Shot("fase2");
    EXPECT_FALSE(m->spilTimer->isActive());
    EXPECT_EQ(s->infoLabel->text(), "Er Anna enig eller uenig i " + Person(5) + "'s svar?");
    EXPECT_TRUE(m->ButtonEnig->isEnabled());
    EXPECT_TRUE(m->ButtonUenig->isEnabled());
    m->visButtonClick();
    EXPECT_TRUE(m->svarLabel->text().isEmpty()); // nothing judged yet

    m->ButtonEnig->click();
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(m->pan[4]->text(), "X");
    EXPECT_FALSE(m->quizform->personImg[4]->isVisibleTo(m->quizform));
    EXPECT_EQ(Cell(m->deltagerSkema, 3), "4");
    EXPECT_EQ(Cell(m->quizform->deltagerSkema, 3), "4");
    EXPECT_EQ(m->quizform->PointLabel->text(), "Anna fik 4 point");
    EXPECT_EQ(m->quizform->svarLabel->text(), Kb().Svar[1][1].Str());
    ASSERT_EQ(m->quizform->infoMemo->count(), 3);
    EXPECT_EQ(m->quizform->infoMemo->item(0)->text(), "Anna var enig.");
    EXPECT_EQ(m->quizform->infoMemo->item(1)->text(), "Svaret var rigtigt.");
    EXPECT_EQ(m->quizform->infoMemo->item(2)->text(), "Anna svarede altså korrekt.");
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Bo skal vælge en person.");
    m->visButtonClick();
    EXPECT_EQ(m->svarLabel->text(), Kb().Svar[1][1].Str());
    platform::RunIdleUpdates();
    EXPECT_FALSE(m->delBut[4]->isEnabled());

    // Bo disagrees with a right answer: the square and the points go to Anna.
    Turn(rnd, 1, 1, 1, false);
    EXPECT_EQ(m->pan[0]->text(), "X");
    EXPECT_EQ(m->quizform->infoMemo->item(2)->text(), "Derfor fik Anna en kryds.");
    EXPECT_EQ(Cell(m->deltagerSkema, 3), "8");

    // Anna completes the diagonal: 4 for the square and 4 as bonus, then round 2 starts.
    Shot("traek");
    Turn(rnd, 9, 2, 1, true);
    EXPECT_EQ(Cell(m->deltagerSkema, 3), "16");
    EXPECT_EQ(m->Store.KbFilnavn, "Runde2\\Danmark rundt");
    EXPECT_EQ(Kb().Runde, 2);
    EXPECT_EQ(m->quizform->quiznavnLabel->text(), "Runde2\\Danmark rundt");
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Bo skal vælge en person."); // the other one begins
    EXPECT_TRUE(m->quizform->PointLabel->text().isEmpty());
    for (QLabel* p : m->pan)
        EXPECT_TRUE(p->text().isEmpty());
    EXPECT_TRUE(m->quizform->personImg[8]->isVisibleTo(m->quizform));
    EXPECT_EQ(Cell(m->quizform->deltagerSkema, 2), "Anna"); // names and points carry over
    EXPECT_EQ(Cell(m->quizform->deltagerSkema, 3), "16");

    Turn(rnd, 1, 0, 1, true);  // Bo takes 1
    Turn(rnd, 5, 1, 1, true);  // Anna takes 5
    Turn(rnd, 2, 2, 2, false); // Bo takes 2 (disagreeing with a wrong answer is right)
    EXPECT_EQ(m->quizform->infoMemo->item(1)->text(), "Svaret var forkert.");
    EXPECT_EQ(m->pan[1]->text(), "O");

    // Anna misjudges square 3, which would complete Bo's row: it stays free.
    Turn(rnd, 3, 3, 2, true);
    EXPECT_TRUE(m->pan[2]->text().isEmpty());
    EXPECT_EQ(m->quizform->infoMemo->item(1)->text(), "Bo skal selv lave tre på stribe.");
    EXPECT_EQ(m->quizform->PointLabel->text(), " Der blev ikke givet point");
    EXPECT_EQ(Cell(m->deltagerSkema, 5), "8");
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Bo skal vælge en person.");

    // Bo completes his row himself and the game ends after the second round.
    Turn(rnd, 3, 4, 1, true);
    Shot("slut");
    EXPECT_EQ(m->quizform->PointLabel->text(), "Bo fik 8 point");
    EXPECT_EQ(Cell(m->deltagerSkema, 5), "16");
    EXPECT_EQ(Cell(m->deltagerSkema, 3), "20");
    EXPECT_FALSE(m->quizOn());
    EXPECT_TRUE(m->quizform->spilInfo1->text().isEmpty());
    EXPECT_EQ(m->quizform->spilInfo2->text(), "Hvem vandt?");
    platform::RunIdleUpdates();
    for (QPushButton* b : m->delBut)
        EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(GameFlow, AQuizWithoutASecondRoundEndsAfterTheFirst)
{
    QFile::remove(dataDir + "/Spil/Runde2/Natur og viden.opt");
    ScriptGame("Natur og viden", "Anna", "Bo");
    TScriptedRandom rnd({0});
    m->aSelectQuiz->Execute();
    Turn(rnd, 1, 0, 1, true);
    Turn(rnd, 4, 1, 1, true);
    Turn(rnd, 2, 2, 1, true);
    Turn(rnd, 5, 3, 1, true);
    Turn(rnd, 3, 4, 1, true); // Anna: 1 2 3
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(m->quizform->spilInfo1->text(), "Spillet er forbi! Der er ikke en runde 2.");
    EXPECT_EQ(m->quizform->spilInfo2->text(), "Hvem vandt?");
}

TEST_F(GameFlow, ChoosingAnotherPersonWhileAQuestionUnfoldsStartsANewTurn)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    m->aSelectQuiz->Execute();
    rnd.Push(0);
    m->Action[0]->Execute();
    rnd.Push(0); // question 1 is asked already, so the draw goes on
    rnd.Push(1);
    m->Action[1]->Execute();
    EXPECT_EQ(m->Spil().spmNummer, 2);
    EXPECT_EQ(m->Spil().FeltNummer, 2);
    EXPECT_EQ(m->timerCount, 0);
    EXPECT_TRUE(rnd.Empty());
}

TEST_F(GameFlow, EndingAGameShowsTheStandardPanelAndStopsTheQuestion)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0, 0});
    m->aSelectQuiz->Execute();
    m->Action[0]->Execute();
    ASSERT_TRUE(m->aEndQuiz->Execute());
    EXPECT_FALSE(m->quizOn());
    EXPECT_FALSE(m->showSpmForm->isVisible());
    EXPECT_EQ(m->quizform->navnLabel[0]->text(), "Orvine");
    EXPECT_EQ(m->delBut[8]->text(), "Amvera");
    EXPECT_EQ(Cell(m->deltagerSkema, 2), "");
    EXPECT_EQ(Cell(m->deltagerSkema, 3), "0");
    EXPECT_EQ(Cell(m->quizform->deltagerSkema, 5), "0");
    m->spilTimerTimer(); // the running question timer stops at its next tick
    EXPECT_FALSE(m->spilTimer->isActive());
    EXPECT_EQ(m->timerCount, 0);
    // All person buttons are enabled, but choosing a person does nothing without a game.
    platform::RunIdleUpdates();
    EXPECT_TRUE(m->delBut[0]->isEnabled());
    m->Action[0]->Execute();
    EXPECT_FALSE(m->showSpmForm->isVisible());
}

TEST_F(GameFlow, EscWithoutAGameDoesNothing)
{
    platform::RunIdleUpdates();
    EXPECT_FALSE(m->aEndQuiz->isEnabled());
    EXPECT_FALSE(m->aEndQuiz->Execute());
    EXPECT_EQ(m->quizform->navnLabel[0]->text(), "Orvine");
}

TEST_F(GameFlow, CancellingThePickerOrTheParticipantsStartsNothing)
{
    m->aSelectQuiz->Execute(); // no script: the picker is closed
    EXPECT_FALSE(m->quizOn());
    ScriptGame("Danmark rundt", "Anna", "Bo");
    scripts.erase("deltagerform");
    m->aSelectQuiz->Execute();
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(m->quizform->navnLabel[0]->text(), Person(1)); // the quiz stays loaded
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(GameFlow, AnIncompleteQuizCannotBeStarted)
{
    m->Store.KbFilnavn = "Danmark rundt";
    m->Store.hentKb(m->Store.Kb);
    m->Store.Kb.Formulering[7][3] = QString();
    m->Store.KbFilnavn = "Halv";
    m->Store.gemKb(m->Store.Kb);
    ScriptGame("Halv", "Anna", "Bo");
    m->aSelectQuiz->Execute();
    EXPECT_EQ(messages.Infos(), (std::vector<QString>{"Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."}));
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm"}));
    EXPECT_FALSE(m->quizOn());
}

TEST_F(GameFlow, AQuizWhosePersonHasNoPortraitCannotBeStarted)
{
    m->Store.KbFilnavn = "Danmark rundt";
    m->Store.hentKb(m->Store.Kb);
    m->Store.Kb.Personer[5] = QString("Ukendt");
    m->Store.KbFilnavn = "Uden billede";
    m->Store.gemKb(m->Store.Kb);
    ScriptGame("Uden billede", "Anna", "Bo");
    Guarded([this] { m->aSelectQuiz->Execute(); });
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm"}));
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(m->delBut[5]->text(), "6"); // the button captions were not reached
}
