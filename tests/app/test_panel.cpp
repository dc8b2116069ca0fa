// The person panel through the real windows: a new quiz from its name to a game, "Rediger panel"
// on a sample quiz, and every way out of both commands.

#include "appfixture.h"

#include "authoring/makepanelform.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "quiz/nifelt.h"
#include "toolkit/framed/BibPan.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace {

// The bytes of the nine persons in a quiz file.
bool IPersoner(qsizetype offset) { return offset >= 3 && offset < 3 + 9 * 17; }

} // namespace

// Drives the naming dialog, the panel editor and the question editor through scripts that run when
// a dialog is shown. The using lines make the fixture's members public, because the set-ups of the
// table of ways out are free lambdas that reach them through a Panel&.
class Panel : public AppFixture {
public:
    using AppFixture::dataDir;
    using AppFixture::messages;
    using AppFixture::QuizFil;
    using AppFixture::scripts;
    using AppFixture::ScriptPicker;

    authoring::TmakePanelForm* PanelForm() { return Find<authoring::TmakePanelForm>(m, "makePanelForm"); }
    quiz::TNifelt ReadQuiz(const QString& rel)
    {
        quiz::TNifelt kb{};
        quiz::LaesQuizFil(QuizFil(rel), kb);
        return kb;
    }
    QStringList Personer(const quiz::TNifelt& kb)
    {
        QStringList out;
        // The persons are numbered from 1. The list has nine entries even for a quiz without a
        // panel, which gives nine empty strings and not an empty list.
        for (int i = 1; i <= 9; ++i)
            out << kb.Personer[i].Str();
        return out;
    }
    // The portraits of the person folder, in the library's order.
    QStringList Portraetter() const
    {
        QStringList out;
        // Sorted by name without regard to case, so that entry n here is the portrait in field n
        // of the library. The name is what stands before the first dot.
        for (const QString& f : QDir(dataDir + "/Personer").entryList({"*.bmp"}, QDir::Files, QDir::Name | QDir::IgnoreCase))
            out << f.section('.', 0, 0);
        return out;
    }

    // Clicks field n of the library's first page, as the mouse does.
    static void KlikFelt(authoring::TmakePanelForm* f, int n)
    {
        auto* pan = Find<toolkit::framed::TBibPan>(f, "BibPan");
        const platform::TRect ir = pan->Felter()[std::size_t(n)].IR;
        // Pressed and released at the same point, five pixels inside the field's corner, so that
        // it is a click and not a drag. Fields count from 0, and n is not checked against the
        // page.
        pan->MouseDown(toolkit::framed::mbLeft, 0, ir.Left + 5, ir.Top + 5);
        pan->MouseUp(toolkit::framed::mbLeft, 0, ir.Left + 5, ir.Top + 5);
    }

    // Scripts the naming dialog to accept a name.
    void ScriptNavn(const QString& navn)
    {
        // The name is copied into the script, which runs when the dialog opens, after this method
        // has returned.
        scripts["makeNameForm"] = [navn](QDialog* d) {
            Find<QLineEdit>(d, "nameEdit")->setText(navn);
            Find<platform::TAction>(d, "aGem")->Execute();
        };
    }
    // Scripts the panel editor: a new list of the portraits in the given fields, then save.
    void ScriptPanel(std::vector<int> felter)
    {
        scripts["makePanelForm"] = [felter](QDialog* d) {
            auto* f = static_cast<authoring::TmakePanelForm*>(d);
            // Cleared first, since the editor may open on an existing panel and the clicks should
            // then make up the whole list.
            Find<platform::TAction>(f, "aSletAlt")->Execute();
            // The portraits must be in the library before its fields can be clicked; the button is
            // pressed just when it can be used.
            if (auto* load = Find<QPushButton>(f, "LoadButton"); load->isEnabled())
                load->click();
            for (int n : felter)
                KlikFelt(f, n);
            platform::RunIdleUpdates();
            Find<platform::TAction>(f, "aGem")->Execute();
        };
    }
    // The state both commands must leave behind: main window and board visible, question editor
    // hidden, neither mode on. The checks do not stop at the first failure, and what tells which
    // case failed.
    void ExpectWindowsBack(const std::string& what)
    {
        EXPECT_TRUE(m->isVisible()) << what;
        EXPECT_TRUE(Board()->isVisible()) << what;
        EXPECT_FALSE(Editor()->isVisible()) << what;
        EXPECT_FALSE(forms->newOn()) << what;
        EXPECT_FALSE(forms->redigerOn()) << what;
    }
};

TEST_F(Panel, ANewQuizGoesFromItsNameThroughItsPanelAndQuestionsToAGame)
{
    ScriptNavn("Min quiz");
    // Clicked from the last field to the first, so a panel saved in library order instead of the
    // order of the clicks would be found out.
    ScriptPanel({8, 7, 6, 5, 4, 3, 2, 1, 0});
    ASSERT_TRUE(Act("aNewQuiz")->Execute());
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"makeNameForm", "makePanelForm"}));
    const QStringList portraetter = Portraetter();
    const QStringList valgt{portraetter[8], portraetter[7], portraetter[6], portraetter[5], portraetter[4],
                            portraetter[3], portraetter[2], portraetter[1], portraetter[0]};
    // The panel is already in the file here, before a question has been written.
    EXPECT_EQ(Personer(ReadQuiz("Min quiz")), valgt);

    // The editor is open on question 1 with the windows hidden until it closes.
    EXPECT_TRUE(Editor()->isVisible());
    EXPECT_FALSE(m->isVisible());
    EXPECT_FALSE(Board()->isVisible());
    EXPECT_TRUE(forms->newOn());
    EXPECT_EQ(InEditor<QLabel>("quiznavnLabel")->text(), "Min quiz");
    EXPECT_EQ(InEditor<QLabel>("spmLabel")->text(), "Spørgsmål nummer 1");
    EXPECT_EQ(InEditor<QPushButton>("gemKnap")->text(), "Gem spørgsmål 1");
    // The loop writes and saves without moving to another question itself, so it relies on the
    // editor going on to the next one after a save.
    for (int n = 1; n <= 12; ++n) {
        const QString tag = QStringLiteral("Spørgsmål %1").arg(n);
        SkrivEmne(tag + "?", {"Rigtigt " + QString::number(n), "Forkert", "Også forkert"},
                  {tag + ": ja.", tag + ": nej.", tag + ": måske."});
        ASSERT_TRUE(EditorAct("aGem")->Execute()) << n;
    }
    ASSERT_TRUE(EditorAct("aAfslut")->Execute());
    ExpectWindowsBack("editor closed");
    // Zero is the result for a quiz that can be played; a quiz with neither panel nor questions
    // gives 1 in the tests of the ways out.
    EXPECT_EQ(Check("Min quiz"), 0);
    EXPECT_TRUE(messages.Shown.empty());

    // Played to its first verdict.
    ScriptGame("Min quiz", "Anna", "Bo");
    platform::TScriptedRandom rnd({0});
    ASSERT_TRUE(Act("aSelectQuiz")->Execute());
    ASSERT_TRUE(m->quizOn());
    EXPECT_EQ(OnBoard("navnLabel1")->text(), valgt[0]);
    m->TimerTimer();
    // The numbers are pushed right before the step that draws them: one for the question, three
    // for the order of the answers, one for the person's answer.
    rnd.Push(0);
    platform::RunIdleUpdates();
    OnPanel<QPushButton>("delBut5")->click();
    for (int v : {0, 1, 2})
        rnd.Push(v);
    m->spilTimerTimer();
    rnd.Push(0);
    m->spilTimerTimer();
    // The third firing brings the prompt, after which the verdict can be given.
    m->spilTimerTimer();
    ASSERT_TRUE(OnPanel<QPushButton>("ButtonEnig")->isEnabled());
    OnPanel<QPushButton>("ButtonEnig")->click();
    EXPECT_EQ(OnPanel<QLabel>("pan5")->text(), "X");
    EXPECT_EQ(OnBoard("PointLabel")->text(), "Anna fik 4 point");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(Panel, RedigerPanelChangesOnlyThePersonsOfBothRounds)
{
    // Read before the command, as the bytes to compare with afterwards. The second round has a
    // file of its own, and one edit must change both.
    const QByteArray foer = platform::ReadWholeFile(QuizFil("Danmark rundt"));
    const QByteArray foer2 = platform::ReadWholeFile(QuizFil("Runde2/Danmark rundt"));
    const QStringList gamle = Personer(ReadQuiz("Danmark rundt"));
    ScriptPicker("Danmark rundt");
    QStringList vist;
    // Fields 9 to 17, so the new panel is the second nine portraits of the library.
    ScriptPanel({9, 10, 11, 12, 13, 14, 15, 16, 17});
    // The saving script is copied before its place is taken by one that first notes the list the
    // editor opened with and then runs the copy. Noted later, the list would already have been
    // cleared.
    auto gem = scripts["makePanelForm"];
    scripts["makePanelForm"] = [&](QDialog* d) {
        vist = static_cast<authoring::TmakePanelForm*>(d)->PersonListe();
        gem(d);
    };
    ASSERT_TRUE(Act("aRedigerPanel")->Execute());
    EXPECT_EQ(vist, gamle);
    ExpectWindowsBack("saved");

    const QStringList nye = Portraetter().mid(9, 9);
    for (const auto& [fil, gammel] : {std::pair{QString("Danmark rundt"), foer}, std::pair{QString("Runde2/Danmark rundt"), foer2}}) {
        const QByteArray efter = platform::ReadWholeFile(QuizFil(fil));
        // Stops the test on a different length, because the loop below reads both files at the
        // same index.
        ASSERT_EQ(efter.size(), gammel.size());
        for (qsizetype i = 0; i < efter.size(); ++i) {
            if (efter[i] != gammel[i]) {
                // The persons take 9 * 17 = 153 bytes from offset 3, that is 3 to 155. A change at
                // byte 2 or 156 fails, while unchanged bytes inside the range are accepted.
                EXPECT_TRUE(IPersoner(i)) << fil.toStdString() << ": byte " << i << " changed";
            }
        }
        EXPECT_EQ(Personer(ReadQuiz(fil)), nye) << fil.toStdString();
    }
    EXPECT_TRUE(messages.Shown.empty());
}

// Whatever the editor showed when it was last closed, a new quiz begins with no persons.
TEST_F(Panel, ANewQuizStartsOnAnEmptyPanel)
{
    // What the editor shows as it opens: its list, the name field and whether the panel could be
    // saved.
    struct Vist { QStringList liste; QString navnEdit; bool gem; };
    std::vector<Vist> vist;
    auto vis = [&](QDialog* d) {
        // Idle updates bring the state of the save command up to date before it is read.
        platform::RunIdleUpdates();
        vist.push_back({static_cast<authoring::TmakePanelForm*>(d)->PersonListe(), Find<QLineEdit>(d, "navnEdit")->text(),
                        Find<platform::TAction>(d, "aGem")->isEnabled()});
    };
    // "Rediger panel" shows a full panel, and the editor is closed on it.
    ScriptPicker("Danmark rundt");
    // Does nothing, so the editor closes on the full panel of the sample quiz. The editor is kept
    // between openings, and what it held could show up in the next one.
    scripts["makePanelForm"] = [](QDialog*) {};
    ASSERT_TRUE(Act("aRedigerPanel")->Execute());
    // A new quiz, whose panel is begun and left with three persons.
    ScriptNavn("Halv");
    // Notes the opening state first, then leaves three unsaved persons behind for the last quiz to
    // be tested against.
    scripts["makePanelForm"] = [&](QDialog* d) {
        vis(d);
        Find<QPushButton>(d, "LoadButton")->click();
        for (int n : {0, 1, 2})
            KlikFelt(static_cast<authoring::TmakePanelForm*>(d), n);
    };
    ASSERT_TRUE(Act("aNewQuiz")->Execute());
    ScriptNavn("Ny");
    scripts["makePanelForm"] = vis;
    ASSERT_TRUE(Act("aNewQuiz")->Execute());

    // Two openings are noted, those of the new quizzes; the script for "Rediger panel" notes
    // nothing.
    ASSERT_EQ(vist.size(), 2u);
    for (const Vist& v : vist) {
        EXPECT_EQ(v.liste, QStringList());
        EXPECT_EQ(v.navnEdit, QString());
        EXPECT_FALSE(v.gem);
    }
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"loadForm", "makePanelForm", "makeNameForm", "makePanelForm",
                                                  "makeNameForm", "makePanelForm"}));
}

// A quiz without a panel opens in "Rediger panel" with no persons, and its panel is saved only when
// nine named persons have been chosen.
TEST_F(Panel, RedigerPanelOnAQuizWithoutPanelBeginsEmptyAndSavesOnlyNineNamedPersons)
{
    // Makes a quiz whose panel editor is closed at once, so its file exists with nine empty names.
    ScriptNavn("Uden panel");
    scripts["makePanelForm"] = [](QDialog*) {};
    ASSERT_TRUE(Act("aNewQuiz")->Execute());
    ASSERT_EQ(Personer(ReadQuiz("Uden panel")), QStringList(9, QString()));

    ScriptPicker("Uden panel");
    QStringList vist;
    std::vector<bool> gem; // whether "Gem det nye panel" could be used, at 0 .. 9 persons
    scripts["makePanelForm"] = [&](QDialog* d) {
        auto* f = static_cast<authoring::TmakePanelForm*>(d);
        vist = f->PersonListe();
        Find<QPushButton>(f, "LoadButton")->click();
        // Saving is tried before each click, so try n meets n persons: ten tries for 0 to 9
        // persons, but nine clicks. Execute returns false while the command cannot be used, and
        // the tenth try is the one that saves.
        for (int n = 0; n <= 9; ++n) {
            gem.push_back(Find<platform::TAction>(f, "aGem")->Execute());
            if (n < 9)
                KlikFelt(f, n);
        }
    };
    ASSERT_TRUE(Act("aRedigerPanel")->Execute());
    // The nine empty names of the file must show as no persons at all, not as nine blank entries.
    EXPECT_EQ(vist, QStringList());
    EXPECT_EQ(gem, std::vector<bool>({false, false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(Personer(ReadQuiz("Uden panel")), Portraetter().mid(0, 9));
    ExpectWindowsBack("saved");
}

// --- every way out -----------------------------------------------------------------------------

struct PanelUdvej {
    const char* what;
    const char* command;
    // Runs before the command and puts in place the scripts and files of the case.
    std::function<void(Panel&)> setUp;
    std::vector<QString> dialogs; // the dialogs shown, in order
    std::vector<QString> infos;   // the information messages shown
    std::size_t errors;           // the errors shown
    bool nyFil;                   // "Ny" exists afterwards, with an empty panel and no questions
};

// Found by GoogleTest through the type's namespace, so a failing case is printed by its
// description instead of as raw bytes.
void PrintTo(const PanelUdvej& u, std::ostream* os) { *os << u.what; }

class PanelWaysOut : public Panel, public ::testing::WithParamInterface<PanelUdvej> {};

TEST_P(PanelWaysOut, LeaveTheFilesAndBringTheWindowsBack)
{
    const PanelUdvej& u = GetParam();
    // Comes before the files are read and listed, so that what a set-up creates, such as
    // "Noter.txt", counts as there from the start.
    u.setUp(*this);
    std::map<QString, QByteArray> foer;
    for (const QString& f : {QString("Danmark rundt"), QString("Runde2/Danmark rundt")})
        foer[f] = platform::ReadWholeFile(QuizFil(f));
    const QStringList navneFoer = QDir(dataDir + "/Spil").entryList(QDir::Files);

    ASSERT_TRUE(Act(u.command)->Execute());
    ExpectWindowsBack(u.what);
    EXPECT_EQ(shownDialogs, u.dialogs);
    EXPECT_EQ(messages.Infos(), u.infos);
    EXPECT_EQ(messages.Errors().size(), u.errors);
    for (const auto& [f, bytes] : foer)
        EXPECT_EQ(platform::ReadWholeFile(QuizFil(f)), bytes) << f.toStdString();
    QStringList navneEfter = QDir(dataDir + "/Spil").entryList(QDir::Files);
    if (u.nyFil) {
        // The new file is taken out of the list, so the comparison below shows that nothing else
        // was added or removed.
        ASSERT_TRUE(navneEfter.removeOne("Ny.opt"));
        const quiz::TNifelt kb = ReadQuiz("Ny");
        EXPECT_EQ(Personer(kb), QStringList(9, QString()));
        EXPECT_EQ(Check("Ny"), 1);
    }
    // Folders are not listed. In the case where "Ny.opt" becomes a folder, the list is therefore
    // the same as before.
    EXPECT_EQ(navneEfter, navneFoer);
    platform::RunIdleUpdates();
    EXPECT_TRUE(Act("aRedigerPanel")->Enabled()); // the host can go on
}

namespace {

void PanelLukkes(Panel& t) { t.scripts["makePanelForm"] = [](QDialog*) {}; }

} // namespace

// The cases with an empty set-up script no dialog: the first one is shown and ends as cancelled,
// and no later dialog may follow.
INSTANTIATE_TEST_SUITE_P(
    BothCommands, PanelWaysOut,
    ::testing::Values(
        PanelUdvej{"new quiz, naming cancelled", "aNewQuiz", [](Panel&) {}, {"makeNameForm"}, {}, 0, false},
        PanelUdvej{"new quiz, panel editor closed", "aNewQuiz",
                   [](Panel& t) {
                       t.ScriptNavn("Ny");
                       PanelLukkes(t);
                   },
                   {"makeNameForm", "makePanelForm"}, {}, 0, true},
        PanelUdvej{"new quiz whose panel cannot be saved", "aNewQuiz",
                   [](Panel& t) {
                       t.ScriptNavn("Ny");
                       t.ScriptPanel({0, 1, 2, 3, 4, 5, 6, 7, 8});
                       // Taken after ScriptPanel has stored its script and before that script is
                       // replaced. It is copied into the new one, which outlives this set-up; t is
                       // the running test and may be held by reference.
                       auto gem = t.scripts["makePanelForm"];
                       t.scripts["makePanelForm"] = [gem, &t](QDialog* d) {
                           // The file becomes a folder: writing it fails.
                           QFile::remove(t.QuizFil("Ny"));
                           // With a folder in its place the file cannot be opened for writing, so
                           // the save gives the one error this case expects.
                           QDir().mkpath(t.QuizFil("Ny"));
                           gem(d);
                       };
                   },
                   {"makeNameForm", "makePanelForm"}, {}, 1, false},
        PanelUdvej{"edit panel, picker cancelled", "aRedigerPanel", [](Panel&) {}, {"loadForm"}, {}, 0, false},
        PanelUdvej{"edit panel, panel editor closed", "aRedigerPanel",
                   [](Panel& t) {
                       t.ScriptPicker("Danmark rundt");
                       t.scripts["makePanelForm"] = [](QDialog* d) {
                           // Changes that are not saved.
                           Find<platform::TAction>(d, "aSletAlt")->Execute();
                       };
                   },
                   {"loadForm", "makePanelForm"}, {}, 0, false},
        PanelUdvej{"edit panel of a listed file that is no quiz", "aRedigerPanel",
                   [](Panel& t) {
                       // An empty text file in the folder of the quizzes, which the picker lists
                       // all the same.
                       QFile notes(t.QuizFil("Noter").replace(".opt", ".txt"));
                       ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
                       notes.close();
                       t.ScriptPicker("Noter");
                       // The panel editor must not open here. The script is there so that, if it
                       // did, the editor would run through and be seen in the list of dialogs.
                       t.ScriptPanel({0, 1, 2, 3, 4, 5, 6, 7, 8});
                   },
                   {"loadForm"}, {"Der er ikke gemt en quiz."}, 0, false},
        PanelUdvej{"edit panel of a short file", "aRedigerPanel",
                   [](Panel& t) {
                       QFile f(t.QuizFil("Kort"));
                       ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                       // Shorter than the 156 bytes that reach to the end of the persons, so not
                       // even the panel can be read. This gives an error, where the file above
                       // gives an information message.
                       f.write(QByteArray(100, 'x'));
                       f.close();
                       t.ScriptPicker("Kort");
                   },
                   {"loadForm"}, {}, 1, false}));

// Guards against the panel editor opening with the hint of its last opening in its status bar.
TEST_F(Panel, TheEditorOpensWithoutTheHintOfItsLastOpening)
{
    authoring::TmakePanelForm* f = PanelForm();
    auto* infobar = Find<QStatusBar>(f, "infobar");
    f->show();
    QStatusTipEvent tip("Vis billederne i personmappen");
    // Sent and not posted, so the hint is in the status bar when the call returns.
    QCoreApplication::sendEvent(f, &tip);
    // Without the hint in place, the empty bar after the second opening would prove nothing.
    ASSERT_EQ(infobar->currentMessage(), "Vis billederne i personmappen");
    f->hide();
    f->show();
    EXPECT_EQ(infobar->currentMessage(), QString());
    f->hide();
}
