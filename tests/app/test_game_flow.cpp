// Games through the real windows: what the control panel, the board and the question display
// show at each point of a game, the standard panel after a game is ended, quizzes that cannot
// be started, and errors raised inside a button's handler. The flow's own rules are tested
// without windows in tests/game.

#include "appfixture.h"

#include "game/deltagerskema/markering.h"
#include "game/stribe.h"
#include "platform/core/random.h"
#include "toolkit/fieldgrid/Felter.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

using platform::TScriptedRandom;

namespace {

QString Cell(toolkit::fieldgrid::TSkema* s, int nr)
{
    return nr < s->TekstListe().size() ? s->TekstListe()[nr] : QString();
}

} // namespace

class ControlPanelGame : public AppFixture {
protected:
    const quiz::TNifelt& Kb() { return forms->Store().Kb; }
    QString Person(int n) { return Kb().Personer[n].Str(); }
    QPushButton* Button(const QString& name) { return OnPanel<QPushButton>(name); }
    QWidget* Display() { return OnBoard<QWidget>("showSpmForm"); }
    QStringList Memo()
    {
        QStringList out;
        auto* memo = OnBoard<QListWidget>("infoMemo");
        for (int i = 0; i < memo->count(); ++i)
            out << memo->item(i)->text();
        return out;
    }

    // One turn through the windows: click person `felt`, let the three phases run with question
    // draw `spmDraw` (0-based), the answers in their stored order and the person's answer
    // `svarNo`; then click the verdict.
    void Turn(TScriptedRandom& rnd, int felt, int spmDraw, int svarNo, bool enig)
    {
        TilDommen(rnd, felt, spmDraw, svarNo);
        ASSERT_TRUE(Display()->isVisible());
        ASSERT_TRUE(Button("ButtonEnig")->isEnabled());
        Button(enig ? "ButtonEnig" : "ButtonUenig")->click();
        EXPECT_TRUE(rnd.Empty());
    }
};

TEST_F(ControlPanelGame, AWholeGameOfASampleQuizShowsInBothWindows)
{
    forms->SetTimerInterval(3000);
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0}); // the coin flip: the first name gets the cross
    Act("aSelectQuiz")->Execute();

    Shot("start");
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm", "deltagerform"}));
    EXPECT_TRUE(m->quizOn());
    EXPECT_EQ(OnBoard("quiznavnLabel")->text(), "Danmark rundt");
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(OnBoard(QString("navnLabel%1").arg(n))->text(), Person(n));
        EXPECT_EQ(Button(QString("delBut%1").arg(n))->text(), Person(n));
    }
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Anna fik kryds og blev første spiller");
    auto* panelSkema = OnPanel<toolkit::fieldgrid::TSkema>("deltagerSkema");
    auto* braetSkema = OnBoard<toolkit::fieldgrid::TSkema>("deltagerSkema");
    EXPECT_EQ(Cell(panelSkema, 2), "Anna");
    EXPECT_EQ(Cell(braetSkema, 4), "Bo");
    m->TimerTimer();
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Anna skal vælge en person.");

    // The question unfolds on the display over the board and in the control panel's boxes.
    rnd.Push(0); // question 1
    Button("delBut5")->click();
    EXPECT_TRUE(Display()->isVisible());
    EXPECT_EQ(Find<QLabel>(Display(), "spilInfo1")->text(), "Anna valgte " + Person(5));
    EXPECT_EQ(Find<QPlainTextEdit>(Display(), "spmMemo")->toPlainText(), Kb().Spm[1].Str());
    EXPECT_EQ(OnPanel<QPlainTextEdit>("spmMemo")->toPlainText(), Kb().Spm[1].Str());
    for (int v : {2, 0, 1})
        rnd.Push(v);
    m->spilTimerTimer();
    EXPECT_EQ(Find<QLabel>(Display(), "LabelA")->text(), Kb().Svar[1][3].Str());
    EXPECT_EQ(Find<QLabel>(Display(), "LabelC")->text(), Kb().Svar[1][2].Str());
    rnd.Push(0); // the person gives the right formulation
    m->spilTimerTimer();
    EXPECT_EQ(Find<QPlainTextEdit>(Display(), "svarMemo")->toPlainText(), Kb().Formulering[1][1].Str());
    EXPECT_EQ(OnPanel<QPlainTextEdit>("svarMemo")->toPlainText(), Kb().Formulering[1][1].Str());
    EXPECT_FALSE(Button("ButtonEnig")->isEnabled());
    m->spilTimerTimer();
    Shot("fase2");
    EXPECT_EQ(Find<QLabel>(Display(), "infoLabel")->text(), "Er Anna enig eller uenig i " + Person(5) + "'s svar?");
    Button("visButton")->click();
    EXPECT_TRUE(OnPanel<QLabel>("svarLabel")->text().isEmpty()); // nothing judged yet

    Button("ButtonEnig")->click();
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_EQ(OnPanel<QLabel>("pan5")->text(), "X");
    EXPECT_FALSE(OnBoard<QWidget>("personImg5")->isVisibleTo(Board()));
    EXPECT_EQ(Cell(panelSkema, 3), "4");
    EXPECT_EQ(Cell(braetSkema, 3), "4");
    EXPECT_EQ(OnBoard("PointLabel")->text(), "Anna fik 4 point");
    EXPECT_EQ(OnBoard("svarLabel")->text(), Kb().Svar[1][1].Str());
    EXPECT_EQ(Memo(), QStringList({"Anna var enig.", "Svaret var rigtigt.", "Anna svarede altså korrekt."}));
    Button("visButton")->click();
    EXPECT_EQ(OnPanel<QLabel>("svarLabel")->text(), Kb().Svar[1][1].Str());
    platform::RunIdleUpdates();
    EXPECT_FALSE(Button("delBut5")->isEnabled());
    EXPECT_TRUE(Button("delBut1")->isEnabled());

    // Bo disagrees with a right answer (Anna gets 1), Anna completes the diagonal: round 2.
    Turn(rnd, 1, 1, 1, false);
    EXPECT_EQ(OnPanel<QLabel>("pan1")->text(), "X");
    Shot("traek");
    EXPECT_EQ(OnPanel<QLabel>("rollerLabel")->text(), "X: Anna\nO: Bo");
    EXPECT_EQ(OnBoard<game::deltagerskema::TMarkering>("markering")->Tur(), 1);
    EXPECT_EQ(OnPanel<game::deltagerskema::TMarkering>("markering")->Tur(), 1);
    Turn(rnd, 9, 2, 1, true);
    EXPECT_EQ(Cell(panelSkema, 3), "16");
    // The room sees the round won, with its line, until the host presses Enter.
    EXPECT_EQ(OnPanel<QLabel>("pan9")->text(), "X");
    EXPECT_FALSE(OnBoard<QWidget>("personImg9")->isVisibleTo(Board()));
    EXPECT_TRUE(OnBoard<game::TStribe>("stribe")->isVisibleTo(Board()));
    EXPECT_EQ(OnBoard<game::TStribe>("stribe")->Stribe(), (std::array<int, 3>{1, 5, 9}));
    EXPECT_EQ(OnBoard("PointLabel")->text(), "Anna fik 8 point");
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Runde 1 er slut!");
    EXPECT_EQ(OnPanel<QLabel>("infoLinje")->text(), "Tryk Enter for runde 2");
    EXPECT_EQ(OnBoard<game::deltagerskema::TMarkering>("markering")->Tur(), 0);
    platform::RunIdleUpdates();
    EXPECT_TRUE(Act("aStartRunde2")->isEnabled());
    EXPECT_FALSE(Button("delBut2")->isEnabled()) << "no turn of the first round";
    Shot("runde1vundet");
    EXPECT_TRUE(Act("aStartRunde2")->Execute());
    EXPECT_FALSE(OnBoard<game::TStribe>("stribe")->isVisibleTo(Board()));
    EXPECT_EQ(OnPanel<QLabel>("infoLinje")->text(), QString());
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aStartRunde2")->isEnabled());
    EXPECT_EQ(OnBoard<game::deltagerskema::TMarkering>("markering")->Tur(), 2);
    EXPECT_EQ(OnBoard("quiznavnLabel")->text(), "Runde2\\Danmark rundt");
    EXPECT_EQ(OnBoard("spilInfo1")->text(), "Bo skal vælge en person.");
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(OnPanel<QLabel>(QString("pan%1").arg(n))->text().isEmpty());
    EXPECT_TRUE(OnBoard<QWidget>("personImg9")->isVisibleTo(Board()));
    EXPECT_EQ(Cell(braetSkema, 2), "Anna"); // names and points carry over
    EXPECT_EQ(Cell(braetSkema, 3), "16");

    Turn(rnd, 1, 0, 1, true);  // Bo takes 1
    Turn(rnd, 5, 1, 1, true);  // Anna takes 5
    Turn(rnd, 2, 2, 2, false); // Bo takes 2
    EXPECT_EQ(OnPanel<QLabel>("pan2")->text(), "O");
    Turn(rnd, 3, 3, 2, true); // Anna misjudges 3, which would complete Bo's row: it stays free
    EXPECT_TRUE(OnPanel<QLabel>("pan3")->text().isEmpty());
    EXPECT_EQ(OnBoard("PointLabel")->text(), " Der blev ikke givet point");
    Turn(rnd, 3, 4, 1, true); // Bo completes his row himself and the game ends
    Shot("slut");
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(OnBoard("spilInfo2")->text(), "Hvem vandt?");
    // Then the board names the winner and lights their row in both tables.
    const int anna = Cell(panelSkema, 3).toInt(), bo = Cell(panelSkema, 5).toInt();
    ASSERT_NE(anna, bo);
    EXPECT_EQ(OnBoard("vinderLabel")->text(), QString("%1 vandt med %2 point!").arg(anna > bo ? "Anna" : "Bo").arg(std::max(anna, bo)));
    EXPECT_EQ(OnBoard<game::deltagerskema::TMarkering>("markering")->Vinder(), anna > bo ? 1 : 2);
    EXPECT_EQ(OnPanel<game::deltagerskema::TMarkering>("markering")->Vinder(), anna > bo ? 1 : 2);
    EXPECT_EQ(OnBoard<game::TStribe>("stribe")->Stribe(), (std::array<int, 3>{1, 2, 3}));
    platform::RunIdleUpdates();
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(Button(QString("delBut%1").arg(n))->isEnabled());
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ControlPanelGame, EndingAGameShowsTheStandardPanelAgain)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0, 0});
    Act("aSelectQuiz")->Execute();
    Button("delBut1")->click();
    ASSERT_TRUE(Act("aEndQuiz")->Execute());
    EXPECT_FALSE(m->quizOn());
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_EQ(OnBoard("navnLabel1")->text(), "Orvine");
    EXPECT_EQ(Button("delBut9")->text(), "Amvera");
    EXPECT_EQ(Cell(OnPanel<toolkit::fieldgrid::TSkema>("deltagerSkema"), 2), "");
    EXPECT_EQ(Cell(OnBoard<toolkit::fieldgrid::TSkema>("deltagerSkema"), 5), "0");
    platform::RunIdleUpdates();
    EXPECT_TRUE(Button("delBut1")->isEnabled());
    Button("delBut1")->click(); // nothing happens without a game
    EXPECT_FALSE(Display()->isVisible());
}

TEST_F(ControlPanelGame, EscWithoutAGameDoesNothing)
{
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aEndQuiz")->Execute());
    EXPECT_EQ(OnBoard("navnLabel1")->text(), "Orvine");
    EXPECT_TRUE(questions.empty());
}

// Guards against one key throwing a running game away for good: ending it asks first, with "Nej"
// as the answer Enter gives, and "Nej" leaves the board, the points and the kept game as they were.
TEST_F(ControlPanelGame, EndingARunningGameAsksFirstAndNejKeepsIt)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0, 0});
    Act("aSelectQuiz")->Execute();
    Button("delBut1")->click();
    const QImage braet = Board()->grab().toImage();
    const QString kept = dataDir + "/Egenskaber/Spiltilstand.dat";
    ASSERT_TRUE(QFile::exists(kept));

    answerJa = false;
    ASSERT_TRUE(Act("aEndQuiz")->Execute());
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].first, "Vil du afslutte den igangværende quiz?");
    EXPECT_EQ(questions[0].second, platform::TStandardSvar::Nej);
    EXPECT_TRUE(m->quizOn());
    EXPECT_TRUE(Display()->isVisible());
    EXPECT_EQ(Board()->grab().toImage(), braet);
    EXPECT_TRUE(QFile::exists(kept));

    answerJa = true;
    ASSERT_TRUE(Act("aEndQuiz")->Execute());
    EXPECT_FALSE(m->quizOn());
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(ControlPanelGame, CancellingThePickerOrTheParticipantsStartsNothing)
{
    Act("aSelectQuiz")->Execute(); // no script: the picker is closed
    EXPECT_FALSE(m->quizOn());
    ScriptGame("Danmark rundt", "Anna", "Bo");
    scripts.erase("deltagerform");
    Act("aSelectQuiz")->Execute();
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(OnBoard("navnLabel1")->text(), Person(1)); // the quiz stays loaded
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(ControlPanelGame, AListedFileThatIsNotAQuizStopsTheStart)
{
    // The previous quiz's persons must not be started under another name.
    ScriptGame("Danmark rundt", "Anna", "Bo");
    scripts.erase("deltagerform");
    Act("aSelectQuiz")->Execute();
    QFile notes(dataDir + "/Spil/Noter.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    ScriptGame("Noter", "Anna", "Bo");
    shownDialogs.clear();
    Act("aSelectQuiz")->Execute();
    EXPECT_EQ(messages.Infos(), (std::vector<QString>{"Der er ikke gemt en quiz."}));
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm"}));
    EXPECT_NE(OnBoard("quiznavnLabel")->text(), "Noter");
    EXPECT_FALSE(m->quizOn());
}

TEST_F(ControlPanelGame, AQuizWhosePersonHasNoPortraitCannotBeStarted)
{
    forms->Store().KbFilnavn = "Danmark rundt";
    forms->Store().hentKb(forms->Store().Kb);
    forms->Store().Kb.Personer[5] = QString("Ukendt");
    forms->Store().KbFilnavn = "Uden billede";
    forms->Store().gemKb(forms->Store().Kb);
    ScriptGame("Uden billede", "Anna", "Bo");
    Act("aSelectQuiz")->Execute(); // the error stops at the action: shown, and the program goes on
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm"}));
    EXPECT_FALSE(m->quizOn());
    EXPECT_EQ(Button("delBut6")->text(), "6"); // the button captions were not reached
}

TEST_F(ControlPanelGame, AnErrorInAClickedButtonsHandlerIsShownAndThePanelGoesOn)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    QFile::remove(dataDir + "/Personer/" + Person(4) + ".bmp");
    rnd.Push(0);
    Button("delBut4")->click(); // the portrait of the question display cannot be loaded
    ASSERT_EQ(messages.Errors().size(), 1u);
    EXPECT_TRUE(messages.Errors()[0].contains(Person(4))) << messages.Errors()[0].toStdString();
    EXPECT_FALSE(Display()->isVisible());
    EXPECT_TRUE(m->quizOn());

    rnd.Push(1);
    Button("delBut2")->click(); // the next person works as ever
    EXPECT_TRUE(Display()->isVisible());
    EXPECT_EQ(Find<QLabel>(Display(), "spilInfo1")->text(), "Anna valgte " + Person(2));
}

TEST_F(ControlPanelGame, ASecondRoundWrittenInTheEditorIsPlayedAfterTheFirst)
{
    // A finished quiz without a second round: the first sample quiz under another name.
    quiz::TNifelt runde1{};
    quiz::LaesQuizFil(dataDir + "/Spil/Danmark rundt.opt", runde1);
    quiz::SkrivQuizFil(dataDir + "/Spil/Kopi.opt", runde1);
    ScriptPicker("Kopi");
    ASSERT_TRUE(Act("aInsRunde")->Execute());
    ASSERT_TRUE(QFile::exists(dataDir + "/Spil/Runde2/Kopi.opt")); // created before any statement
    EXPECT_TRUE(forms->newOn());
    EXPECT_EQ(Find<QLabel>(Editor(), "quiznavnLabel")->text(), "Runde2\\Kopi");
    EXPECT_EQ(Find<QLabel>(Editor(), "spmLabel")->text(), "Påstand nummer 1");

    const char* verdikter[] = {"actionJa", "actionNej", "actionDelvis"};
    for (int n = 1; n <= 12; ++n) {
        const QString tag = QStringLiteral("Påstand %1").arg(n);
        ASSERT_TRUE(EditorAct(verdikter[(n - 1) % 3])->Execute()) << n;
        SkrivEmne(tag + ".", {}, {tag + ": sådan er det.", tag + ": sådan er det ikke.", tag + ": lidt af hvert."});
        ASSERT_TRUE(EditorAct("aGem")->Execute()) << n;
    }
    EXPECT_EQ(Find<QLabel>(Editor(), "spmLabel")->text(), "Der er lavet 12 påstande");
    ASSERT_TRUE(EditorAct("aAfslut")->Execute());
    EXPECT_FALSE(forms->newOn());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(Check("Runde2/Kopi"), 0);
    quiz::TNifelt runde2{};
    quiz::LaesQuizFil(dataDir + "/Spil/Runde2/Kopi.opt", runde2);
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(runde2.Personer[p].Str(), runde1.Personer[p].Str()) << p;

    // Anna wins the first round on the diagonal; the second round follows with the statements.
    ScriptGame("Kopi", "Anna", "Bo");
    TScriptedRandom rnd({0});
    ASSERT_TRUE(Act("aSelectQuiz")->Execute());
    m->TimerTimer();
    Turn(rnd, 5, 0, 1, true);
    Turn(rnd, 1, 1, 1, false);
    Turn(rnd, 9, 2, 1, true);
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aStartRunde2")->Execute());
    EXPECT_EQ(OnBoard("quiznavnLabel")->text(), "Runde2\\Kopi");
    EXPECT_EQ(Kb().Runde, 2);

    rnd.Push(4); // statement 5, whose verdict is "Nej"
    platform::RunIdleUpdates();
    Button("delBut2")->click();
    EXPECT_EQ(Find<QPlainTextEdit>(Display(), "spmMemo")->toPlainText(), "Påstand 5.");
    EXPECT_EQ(OnPanel<QPlainTextEdit>("spmMemo")->toPlainText(), "Påstand 5.");
    for (int i = 0; i < 3; ++i)
        rnd.Push(i);
    m->spilTimerTimer();
    EXPECT_EQ(Find<QLabel>(Display(), "LabelA")->text(), "Nej");
    EXPECT_EQ(Find<QLabel>(Display(), "LabelB")->text(), "Ja");
    EXPECT_EQ(Find<QLabel>(Display(), "LabelC")->text(), "Delvist");
    rnd.Push(0); // the person gives the right formulation
    m->spilTimerTimer();
    EXPECT_EQ(Find<QPlainTextEdit>(Display(), "svarMemo")->toPlainText(), "Påstand 5: sådan er det.");
    m->spilTimerTimer();
    Button("ButtonEnig")->click();
    EXPECT_EQ(OnBoard("svarLabel")->text(), "Nej");
    EXPECT_TRUE(messages.Shown.empty());
}
