// Writing and revising quizzes through the real windows: the question editor opened by "Rediger
// quiz spørgsmål", "Indsæt runde 2" and "Rediger runde 2", the editor's own second-round buttons,
// every refusal, and that the control panel and the board come back on every way out of a command.

#include "appfixture.h"

#include "app/skjulvagt.h"
#include "platform/core/files.h"
#include "quiz/nifelt.h"

#include <QFile>
#include <QPushButton>
#include <QStatusBar>

#include <stdexcept>

namespace {

const QString kQuote = QStringLiteral("\"");

// The tag puts the question's number into each text, so texts that end up under the wrong question
// show. The array counts from 0 and the record from 1: the third text here is read back as
// Formulering[n][3].
std::array<QString, 3> Formuleringer(const QString& tag)
{
    return {tag + ": det rigtige svar.", tag + ": et forkert svar.", tag + ": et andet forkert svar."};
}

// The byte ranges of item n in a quiz file: its question, answers and formulations.
bool IEmne(std::size_t offset, int n)
{
    // Items are numbered from 1, while their blocks in the file are counted from 0.
    const std::size_t i = std::size_t(n - 1);
    const auto in = [offset](std::size_t from, std::size_t size) { return offset >= from && offset < from + size; };
    // The three blocks lie end to end for twelve items: 156 + 12 * 129 = 1704 and 1704 + 12 * 99 =
    // 2892. For item 5, i is 4, which gives bytes 672 to 800, 2100 to 2198 and 4440 to 4826.
    return in(156 + 129 * i, 129) || in(1704 + 99 * i, 99) || in(2892 + 387 * i, 387);
}

} // namespace

// Base fixture for the authoring tests. Its helpers are public because the lambdas and free
// functions of the parameter tables work on an Authoring& from outside the class.
class Authoring : public AppFixture {
public:
    // The rows of the tables below set up their case through these.
    using AppFixture::dataDir;
    using AppFixture::QuizFil;
    using AppFixture::scripts;
    using AppFixture::forms;
    using AppFixture::InEditor;
    // A quiz file written from a record.
    void PutQuiz(const QString& rel, const quiz::TNifelt& kb) { quiz::SkrivQuizFil(QuizFil(rel), kb); }
    // Replaces whatever the file held, since opening with WriteOnly truncates it. The QFile closes
    // when it goes out of scope, so the bytes are in place before the next command reads them. A
    // failed ASSERT leaves this helper but not the test that called it.
    void PutBytes(const QString& rel, const QByteArray& bytes)
    {
        QFile f(QuizFil(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    quiz::TNifelt ReadQuiz(const QString& rel)
    {
        quiz::TNifelt kb{};
        quiz::LaesQuizFil(QuizFil(rel), kb);
        return kb;
    }
    // A complete first round without a second round: a copy of a sample quiz.
    void PutKopi(const QString& navn) { PutQuiz(navn, ReadQuiz("Danmark rundt")); }
    bool Run(const QString& action) { return Act(action)->Execute(); }
    bool RunInEditor(const QString& action) { return EditorAct(action)->Execute(); }
    // The idle updates run first so that the answer reflects the state after the latest command
    // and not the one before it.
    bool Enabled(const QString& editorAction)
    {
        platform::RunIdleUpdates();
        return EditorAct(editorAction)->Enabled();
    }
    QString Text(const QString& editorLabel) { return InEditor<QLabel>(editorLabel)->text(); }
    // Has to come before the command that opens the picker, because the choice is laid ready in
    // advance. Rows that skip it meet a cancelled picker.
    void Pick(const QString& quiz) { ScriptPicker(quiz); }
    // With the folder renamed, a second round has nowhere to be written. The files in it are kept,
    // so RenameRunde2Back can restore the folder within the same test.
    void RenameRunde2Away() { ASSERT_TRUE(QDir(dataDir + "/Spil").rename("Runde2", "Runde2.flyttet")); }
    void RenameRunde2Back() { ASSERT_TRUE(QDir(dataDir + "/Spil").rename("Runde2.flyttet", "Runde2")); }

    // The end state shared by commands that finish, fail or are cancelled: both windows visible,
    // the editor hidden and both authoring flags down. The text tells which case failed.
    void ExpectWindowsBack(const std::string& what)
    {
        EXPECT_TRUE(m->isVisible()) << what;
        EXPECT_TRUE(Board()->isVisible()) << what;
        EXPECT_FALSE(Editor()->isVisible()) << what;
        EXPECT_FALSE(forms->newOn()) << what;
        EXPECT_FALSE(forms->redigerOn()) << what;
    }
    // Leaves the flags out; tests that depend on redigerOn check it themselves.
    void ExpectEditorOpen(const std::string& what)
    {
        EXPECT_TRUE(Editor()->isVisible()) << what;
        EXPECT_FALSE(m->isVisible()) << what;
        EXPECT_FALSE(Board()->isVisible()) << what;
    }
    // Compared before and after a command to show that no file was added or removed. Hidden files
    // are counted too, so a leftover with a leading dot would show. A missing folder gives an
    // empty list.
    QStringList Runde2Filer() const { return QDir(dataDir + "/Spil/Runde2").entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(Authoring, ANewQuizsTwelveQuestionsAreWrittenFromItsPanelAndTheFileCanBePlayed)
{
    quiz::TNifelt kb = ReadQuiz("Danmark rundt");
    quiz::InitialiserKb(kb);
    // The record was just reset, and aRedigerSpm refuses a quiz whose panel is incomplete, so all
    // nine names must be filled in before the editor will open.
    for (int p = 1; p <= 9; ++p)
        kb.Personer[p] = QStringLiteral("Person %1").arg(p);
    PutQuiz("Ny quiz", kb);
    Pick("Ny quiz");
    ASSERT_TRUE(Run("aRedigerSpm"));
    ExpectEditorOpen("opened");
    EXPECT_TRUE(forms->redigerOn());
    EXPECT_EQ(Text("quiznavnLabel"), "Ny quiz");
    EXPECT_EQ(Text("spmLabel"), "Spørgsmål nummer 1");
    EXPECT_EQ(Text("labelSpm"), "Spørgsmål");
    platform::RunIdleUpdates();
    // Nothing is saved yet, so there is no question to jump to; after the loop below the same
    // twelve buttons must all be enabled.
    for (int k = 1; k <= 12; ++k)
        EXPECT_FALSE(InEditor<QPushButton>(QString("nummerKnap%1").arg(k))->isEnabled()) << k;

    for (int n = 1; n <= 12; ++n) {
        const QString tag = QStringLiteral("Spørgsmål %1").arg(n);
        SkrivEmne(tag + "?", {"Rigtigt " + QString::number(n), "Forkert", "Også forkert"}, Formuleringer(tag));
        ASSERT_TRUE(RunInEditor("aGem")) << n;
        EXPECT_TRUE(InEditor("spmEdit")->text().isEmpty());
        // After question 12 there is no next number to offer; the label then gives the total,
        // which is checked after the loop.
        if (n < 12) {
            EXPECT_EQ(Text("spmLabel"), QStringLiteral("Spørgsmål nummer %1").arg(n + 1));
            EXPECT_EQ(InEditor<QPushButton>("gemKnap")->text(), QStringLiteral("Gem spørgsmål %1").arg(n + 1));
        }
    }
    EXPECT_EQ(Text("spmLabel"), "Der er lavet 12 spørgsmål");
    platform::RunIdleUpdates();
    for (int k = 1; k <= 12; ++k)
        EXPECT_TRUE(InEditor<QPushButton>(QString("nummerKnap%1").arg(k))->isEnabled()) << k;
    EXPECT_TRUE(Enabled("opretRundeTo")); // written since the editor opened, and no second round yet
    EXPECT_FALSE(Enabled("redigerRundeTo"));

    EXPECT_EQ(Check("Ny quiz"), 0);
    // Read back from the file and not from the editor's memory, so this shows what was really
    // written. Question 7 stands for the middle of the file, and formulation 3 and person 9 for
    // the last entry of their arrays.
    const quiz::TNifelt gemt = ReadQuiz("Ny quiz");
    EXPECT_EQ(gemt.Spm[7].Str(), "Spørgsmål 7?");
    EXPECT_EQ(gemt.Svar[7][1].Str(), "Rigtigt 7");
    EXPECT_EQ(gemt.Formulering[7][3].Str(), "Spørgsmål 7: et andet forkert svar.");
    EXPECT_EQ(gemt.Personer[9].Str(), "Person 9");

    ASSERT_TRUE(RunInEditor("aAfslut"));
    ExpectWindowsBack("closed");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(Authoring, RevisingQuestion5OfASampleQuizRewritesOnlyQuestion5)
{
    // Taken before the editor opens, as the reference for the byte by byte comparison further
    // down.
    const QByteArray foer = platform::ReadWholeFile(QuizFil("Danmark rundt"));
    Pick("Danmark rundt");
    ASSERT_TRUE(Run("aRedigerSpm"));
    EXPECT_EQ(Text("spmLabel"), "Der er lavet 12 spørgsmål");
    EXPECT_EQ(InEditor("spmEdit")->text(), forms->Store().Kb.Spm[12].Str()); // the last question fills the fields
    EXPECT_FALSE(Enabled("opretRundeTo")); // the sample quiz has its second round
    EXPECT_TRUE(Enabled("redigerRundeTo"));
    EXPECT_TRUE(Enabled("aNext"));

    ASSERT_TRUE(RunInEditor("Action5"));
    EXPECT_EQ(Text("spmLabel"), "Spørgsmål nummer 5");
    EXPECT_EQ(InEditor("spmEdit")->text(), forms->Store().Kb.Spm[5].Str());
    EXPECT_EQ(InEditor("EditB")->text(), forms->Store().Kb.Formulering[5][2].Str());
    InEditor("EditB")->setText("Det er vist et helt andet sted.");
    ASSERT_TRUE(RunInEditor("aGem"));
    EXPECT_EQ(Text("spmLabel"), "Der er lavet 12 spørgsmål");

    const QByteArray efter = platform::ReadWholeFile(QuizFil("Danmark rundt"));
    ASSERT_EQ(efter.size(), foer.size());
    int aendret = 0;
    for (qsizetype i = 0; i < efter.size(); ++i) {
        if (efter[i] == foer[i])
            continue;
        ++aendret;
        // Byte 2 is exempt because it holds the number of the question saved last. The changed
        // formulation belongs to the third block of item 5, bytes 4440 to 4826.
        EXPECT_TRUE(IEmne(std::size_t(i), 5) || i == 2) << "byte " << i << " changed";
    }
    // Without this the loop would also pass if the save had written nothing at all.
    EXPECT_GT(aendret, 0);
    EXPECT_EQ(efter[2], 5); // SpmAnt: the question saved last
    EXPECT_EQ(ReadQuiz("Danmark rundt").Formulering[5][2].Str(), "Det er vist et helt andet sted.");
}

TEST_F(Authoring, TheEditorsRevisingStateOffersTheNewestItemAgain)
{
    quiz::TNifelt kb = ReadQuiz("Danmark rundt");
    // Clearing questions 6 to 12 leaves a quiz that stops after five, so the editor must open on
    // question 5 and not on the total.
    for (int i = 6; i <= 12; ++i)
        kb.Spm[i].Clear();
    PutQuiz("Fem", kb);
    Pick("Fem");
    ASSERT_TRUE(Run("aRedigerSpm"));
    EXPECT_EQ(Text("spmLabel"), "Spørgsmål nummer 5");
    EXPECT_EQ(InEditor("spmEdit")->text(), kb.Spm[5].Str());
    // Moves on to the first unwritten question. From there aNext is disabled, and so is Action6,
    // as question 6 has not been saved; Action5 still leads back.
    ASSERT_TRUE(RunInEditor("aNext"));
    EXPECT_EQ(Text("spmLabel"), "Spørgsmål nummer 6");
    EXPECT_TRUE(InEditor("spmEdit")->text().isEmpty());
    EXPECT_FALSE(Enabled("aNext"));
    EXPECT_FALSE(Enabled("Action6"));
    EXPECT_TRUE(Enabled("Action5"));
}

// --- changed fields are never dropped unasked -------------------------------------------------

namespace {

// How the host meets the question before leaving question 5 of a sample quiz: nothing changed (no
// question), or a changed formulation answered "Ja", "Nej" or "Annuller", or "Ja" while a field is
// empty, which cannot be saved.
enum class Svar { Uaendret, Ja, Nej, Annuller, JaMenTomtFelt };

// One way out of an item, with the check that belongs to it. The check runs when the editor is
// expected to have left: nothing changed, saved with "Ja", or dropped with "Nej".
struct Vej {
    const char* command; // an editor action, or "close": the window's close button
    // The editor has left question 5 this way.
    std::function<void(Authoring&)> expectLeft;
};

// GoogleTest finds this through the type's namespace and uses it to describe the parameter in its
// output; otherwise it would print the raw bytes of the struct.
void PrintTo(const Vej& v, std::ostream* os) { *os << v.command; }
void PrintTo(Svar s, std::ostream* os)
{
    // Indexed by the enum's value, so the order must follow Svar: Svar::Nej is 2 and gives "Nej".
    // A new value needs its text at the same position.
    const char* navne[] = {"uændret", "Ja", "Nej", "Annuller", "Ja med et tomt felt"};
    *os << navne[int(s)];
}

const QString kNyFormulering = QStringLiteral("Det er vist et helt andet sted.");

} // namespace

// Each case combines one way out with one answer; five of each give 25 runs.
class LeavingChangedFields : public Authoring, public ::testing::WithParamInterface<std::tuple<Vej, Svar>> {};

// Guards against typed text that is dropped without a word by any way out of an item, against a
// question about an item nobody changed, and against leaving when the host called it off or the
// save was refused.
TEST_P(LeavingChangedFields, AskFirstAndSaveLeaveOrStayAsTheHostAnswers)
{
    const auto& [vej, svar] = GetParam();
    Pick("Danmark rundt");
    ASSERT_TRUE(Run("aRedigerSpm"));
    ASSERT_TRUE(RunInEditor("Action5")); // the fields show question 12 as stored: nothing to ask
    ASSERT_TRUE(questionsJaNejAnnuller.empty());
    const QByteArray foer = platform::ReadWholeFile(QuizFil("Danmark rundt"));
    // If the sample already held this text, setting it would change nothing and the cases that
    // expect a question would mean nothing.
    ASSERT_NE(forms->Store().Kb.Formulering[5][2].Str(), kNyFormulering);
    const QString skrevet = svar == Svar::JaMenTomtFelt ? QString() : kNyFormulering;
    if (svar != Svar::Uaendret)
        InEditor("EditB")->setText(skrevet);
    // Set before leaving, because the question is put while the command runs. JaMenTomtFelt also
    // answers "Ja"; what sets it apart is the emptied field. For Uaendret the value should never
    // be used.
    answerJaNejAnnuller = svar == Svar::Nej        ? platform::TJaNejAnnuller::Nej
                          : svar == Svar::Annuller ? platform::TJaNejAnnuller::Annuller
                                                   : platform::TJaNejAnnuller::Ja;

    // The close button goes through the window itself and not through an action. The result of
    // close() is not asserted, since the window rightly stays open when the host calls it off or
    // the save is refused.
    if (QString(vej.command) == "close")
        Editor()->close();
    else
        ASSERT_TRUE(RunInEditor(vej.command));

    // Comparing the whole list also catches a question asked twice.
    EXPECT_EQ(questionsJaNejAnnuller,
              svar == Svar::Uaendret ? std::vector<QString>{}
                                     : std::vector<QString>{"Vil du gemme ændringerne i spørgsmål 5?"});
    // Only "Ja" with all fields filled may touch the file; in the other cases it must stay the
    // same to the last byte.
    if (svar == Svar::Ja)
        EXPECT_EQ(ReadQuiz("Danmark rundt").Formulering[5][2].Str(), kNyFormulering);
    else
        EXPECT_EQ(platform::ReadWholeFile(QuizFil("Danmark rundt")), foer);
    // Staying means that the item, the file name and the typed text are all kept, even when the
    // typed text is an empty field.
    if (svar == Svar::Annuller || svar == Svar::JaMenTomtFelt) {
        ExpectEditorOpen("stayed");
        EXPECT_EQ(Text("spmLabel"), "Spørgsmål nummer 5");
        EXPECT_EQ(forms->Store().KbFilnavn, "Danmark rundt");
        EXPECT_EQ(InEditor("EditB")->text(), skrevet);
        if (svar == Svar::JaMenTomtFelt) {
            EXPECT_EQ(InEditor<QStatusBar>("infobar")->currentMessage(),
                      "Spørgsmål 5 kan ikke gemmes, før alle syv felter er udfyldt.");
            // Left with "Nej" the next time, the item's message goes with it.
            if (QString(vej.command) != "close") {
                // Tries the same way out again with the other answer. The item is now left
                // unsaved, and the status bar must not go on complaining about an item that is no
                // longer shown.
                answerJaNejAnnuller = platform::TJaNejAnnuller::Nej;
                ASSERT_TRUE(RunInEditor(vej.command));
                EXPECT_EQ(InEditor<QStatusBar>("infobar")->currentMessage(), QString());
            }
        }
    } else {
        // Control panel, board and editor state differ with the way taken, so the row supplies its
        // own check.
        vej.expectLeft(*this);
    }
    // The refused save is told in the status bar, so no message box is expected in any of the
    // cases.
    EXPECT_TRUE(messages.Shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, LeavingChangedFields,
    ::testing::Combine(
        ::testing::Values(
            Vej{"Action3",
                [](Authoring& t) {
                    EXPECT_EQ(t.Text("spmLabel"), "Spørgsmål nummer 3");
                    EXPECT_EQ(t.InEditor("EditB")->text(), t.forms->Store().Kb.Formulering[3][2].Str());
                }},
            Vej{"aNext",
                [](Authoring& t) {
                    // In a finished quiz aNext goes from question 5 to the total with empty
                    // fields, not to question 6.
                    EXPECT_EQ(t.Text("spmLabel"), "Der er lavet 12 spørgsmål");
                    EXPECT_TRUE(t.InEditor("EditB")->text().isEmpty());
                }},
            Vej{"redigerRundeTo",
                [](Authoring& t) {
                    // The store has changed over to the second round's file. When the answer was
                    // "Ja", the read of the first round above has already shown that its text was
                    // saved before the change.
                    EXPECT_EQ(t.forms->Store().KbFilnavn, "Runde2\\Danmark rundt");
                    EXPECT_EQ(t.Text("spmLabel"), "Påstand nummer 12");
                }},
            Vej{"aAfslut", [](Authoring& t) { t.ExpectWindowsBack("Afslut det kreative"); }},
            Vej{"close", [](Authoring& t) { t.ExpectWindowsBack("closed"); }}),
        ::testing::Values(Svar::Uaendret, Svar::Ja, Svar::Nej, Svar::Annuller, Svar::JaMenTomtFelt)));

// --- refusals --------------------------------------------------------------------------------

struct Refusal {
    const char* what;
    std::function<void(Authoring&)> setUp;
    const char* command; // a control panel action, or an editor action after setUp opened the editor
    // Selects where the action is looked up and what must hold afterwards: the editor still open
    // on the same item, or the control panel and the board visible again.
    bool inEditor;
    QString message;
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class Refusals : public Authoring, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusals, AreToldWordForWordAndLeaveEverythingAsItWas)
{
    const Refusal& r = GetParam();
    r.setUp(*this);
    // The reference values are taken after setUp, because setUp may itself create files and open
    // the editor. Clearing the messages likewise leaves only those of the command under test.
    const QStringList runde2Foer = Runde2Filer();
    const QString navnFoer = forms->Store().KbFilnavn;
    const QString labelFoer = r.inEditor ? Text("spmLabel") : QString();
    messages.Shown.clear();

    // A refusal still counts as an executed action; it is recognised by its message, not by the
    // return value.
    ASSERT_TRUE(r.inEditor ? RunInEditor(r.command) : Run(r.command));
    EXPECT_EQ(messages.Infos(), (std::vector<QString>{r.message}));
    EXPECT_EQ(Runde2Filer(), runde2Foer); // nothing created
    if (r.inEditor) {
        ExpectEditorOpen(r.what);
        EXPECT_EQ(forms->Store().KbFilnavn, navnFoer);
        // Round 1 together with the old file name shows that the editor did not turn halfway to
        // the second round.
        EXPECT_EQ(forms->Store().Kb.Runde, 1);
        EXPECT_EQ(Text("spmLabel"), labelFoer);
        EXPECT_EQ(Text("quiznavnLabel"), navnFoer);
    } else {
        ExpectWindowsBack(r.what);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllSix, Refusals,
    ::testing::Values(
        Refusal{"a quiz with eleven questions gets no second round",
                [](Authoring& t) {
                    // Only question 12 is cleared, so the quiz is one short of complete. It is
                    // saved under a new name with a whole panel, which leaves the missing question
                    // as the reason for the refusal.
                    quiz::TNifelt kb = t.ReadQuiz("Danmark rundt");
                    kb.Spm[12].Clear();
                    t.PutQuiz("Elleve", kb);
                    t.Pick("Elleve");
                },
                "aInsRunde", false,
                "Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."},
        Refusal{"a second round is inserted only once", [](Authoring& t) { t.Pick("Danmark rundt"); }, "aInsRunde", false,
                "Filen eksisterer allerede.\rVælg " + kQuote + "Rediger runde 2" + kQuote
                    + ".\rEller vælg en anden quiz, der mangler runde 2."},
        Refusal{"the editor's Opret runde 2 after the round appeared",
                [](Authoring& t) {
                    // The order matters. The copy has no second round when the editor opens, and
                    // the file is put there afterwards, so the command itself has to discover it.
                    // Had the file been there first, opretRundeTo would have been disabled, as it
                    // is for the sample quiz.
                    t.PutKopi("Kopi");
                    t.Pick("Kopi");
                    ASSERT_TRUE(t.Run("aRedigerSpm"));
                    QFile::copy(t.QuizFil("Runde2/Danmark rundt"), t.QuizFil("Runde2/Kopi"));
                },
                "opretRundeTo", true,
                "Der er allerede oprettet en runde 2.\rVælg " + kQuote + "Rediger runde 2" + kQuote + "\rfor at redigere den."},
        Refusal{"Rediger runde 2 on a quiz without one",
                [](Authoring& t) {
                    // PutKopi copies the first round alone, so no file exists under Runde2 for
                    // this name.
                    t.PutKopi("Kopi");
                    t.Pick("Kopi");
                },
                "aRedigerRunde", false,
                "Filen eksisterer ikke.\rVælg " + kQuote + "Indsæt runde 2" + kQuote
                    + ".\rEller vælg en anden quiz, der har en runde 2."},
        Refusal{"the editor's Rediger runde 2 after the round vanished",
                [](Authoring& t) {
                    // The reverse case: the second round exists when the editor opens and is
                    // removed before the command runs.
                    t.Pick("Danmark rundt");
                    ASSERT_TRUE(t.Run("aRedigerSpm"));
                    QFile::remove(t.QuizFil("Runde2/Danmark rundt"));
                },
                "redigerRundeTo", true,
                "Filen eksisterer ikke.\rVælg " + kQuote + "Indsæt runde 2" + kQuote + "\rfor at oprette en runde 2 til quizen"},
        Refusal{"a second round whose panel is incomplete",
                [](Authoring& t) {
                    // The first round's panel is complete here and person 3 is missing in the
                    // second round's file alone, so the refusal must come from reading that file.
                    t.PutKopi("Kopi");
                    quiz::TNifelt kb = t.ReadQuiz("Runde2/Danmark rundt");
                    kb.Personer[3].Clear();
                    t.PutQuiz("Runde2/Kopi", kb);
                    t.Pick("Kopi");
                },
                "aRedigerRunde", false, "Der er endnu ikke oprettet et panel.\rVælg menuen: Rediger panel."},
        Refusal{"questions of a quiz whose panel is incomplete",
                [](Authoring& t) {
                    quiz::TNifelt kb = t.ReadQuiz("Danmark rundt");
                    kb.Personer[9].Clear();
                    t.PutQuiz("Uden panel", kb);
                    t.Pick("Uden panel");
                },
                "aRedigerSpm", false, "Der er endnu ikke oprettet et panel.\rVælg menuen: Rediger panel."}));

// --- every way out brings the windows back ---------------------------------------------------

struct WayOut {
    const char* what;
    std::function<void(Authoring&)> setUp;
    const char* command;
    std::vector<QString> infos; // the information messages shown
    // Only the number of errors is compared, not their wording, unlike the information messages.
    std::size_t errors;         // and the errors shown
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.what; }

class WaysOut : public Authoring, public ::testing::WithParamInterface<WayOut> {};

TEST_P(WaysOut, ShowTheControlPanelAndTheBoardAgainAndResetTheFlags)
{
    const WayOut& w = GetParam();
    w.setUp(*this);
    // Taken after setUp, which may have written to the folder or renamed it. If it is gone, both
    // lists are empty and still match.
    const QStringList runde2Foer = Runde2Filer();
    ASSERT_TRUE(Run(w.command));
    ExpectWindowsBack(w.what);
    EXPECT_EQ(messages.Infos(), w.infos);
    EXPECT_EQ(messages.Errors().size(), w.errors);
    EXPECT_EQ(Runde2Filer(), runde2Foer);
    platform::RunIdleUpdates();
    // A flag left standing would show here: the command rules keep aSelectQuiz disabled while a
    // quiz is being authored or edited.
    EXPECT_TRUE(Act("aSelectQuiz")->Enabled()); // the host can go on
}

namespace {

// Creates an empty text file beside the quizzes and picks it by name, so the command is given a
// name with no saved quiz behind it.
void NotAQuiz(Authoring& t)
{
    QFile notes(t.QuizFil("Noter").replace(".opt", ".txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    t.Pick("Noter");
}

// Writes a valid first round and then puts 100 bytes at rel. With "Kort" that replaces the first
// round itself; with "Runde2/Kort" the first round stays readable and only the second is too
// short. The questions begin at byte 156, so the file ends before the first of them.
void ShortFile(Authoring& t, const QString& rel)
{
    t.PutKopi("Kort");
    t.PutBytes(rel, QByteArray(100, 'x'));
    t.Pick("Kort");
}

const std::vector<QString> kIkkeGemt{"Der er ikke gemt en quiz."};

} // namespace

INSTANTIATE_TEST_SUITE_P(
    EveryCommand, WaysOut,
    ::testing::Values(
        WayOut{"new quiz, naming cancelled", [](Authoring&) {}, "aNewQuiz", {}, 0},
        WayOut{"edit questions, picker cancelled", [](Authoring&) {}, "aRedigerSpm", {}, 0},
        WayOut{"insert round 2, picker cancelled", [](Authoring&) {}, "aInsRunde", {}, 0},
        WayOut{"edit round 2, picker cancelled", [](Authoring&) {}, "aRedigerRunde", {}, 0},
        WayOut{"edit questions of a listed file that is no quiz", NotAQuiz, "aRedigerSpm", kIkkeGemt, 0},
        WayOut{"insert round 2 into a listed file that is no quiz", NotAQuiz, "aInsRunde", kIkkeGemt, 0},
        WayOut{"edit questions of a short file", [](Authoring& t) { ShortFile(t, "Kort"); }, "aRedigerSpm", {}, 1},
        WayOut{"insert round 2 into a short file", [](Authoring& t) { ShortFile(t, "Kort"); }, "aInsRunde", {}, 1},
        WayOut{"edit a short second round", [](Authoring& t) { ShortFile(t, "Runde2/Kort"); }, "aRedigerRunde", {}, 1},
        WayOut{"insert round 2 without the Runde2 folder",
               [](Authoring& t) {
                   t.PutKopi("Kopi");
                   t.Pick("Kopi");
                   t.RenameRunde2Away();
               },
               "aInsRunde", {}, 1},
        WayOut{"new quiz whose file cannot be written",
               [](Authoring& t) {
                   // The script answers the naming dialog when the command opens it: it types a
                   // name and saves, which takes the command past the point of cancelling and on
                   // to writing the file.
                   t.scripts["makeNameForm"] = [](QDialog* d) {
                       Find<QLineEdit>(d, "nameEdit")->setText("Ny");
                       Find<platform::TAction>(d, "aGem")->Execute();
                   };
                   // Moves the whole quiz folder away, so the new file has no folder to go into.
                   ASSERT_TRUE(QDir(t.dataDir).rename("Spil", "Spil.flyttet"));
               },
               "aNewQuiz", {}, 1}));

// --- the second round from the editor ----------------------------------------------------------

TEST_F(Authoring, AnOpretRunde2ThatCannotBeWrittenLeavesTheFirstRoundInTheEditor)
{
    PutKopi("Kopi");
    Pick("Kopi");
    ASSERT_TRUE(Run("aRedigerSpm"));
    // Done after the editor has opened, so that only the writing of the second round fails and not
    // the opening of the first.
    RenameRunde2Away();
    ASSERT_TRUE(RunInEditor("opretRundeTo"));
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(forms->Store().KbFilnavn, "Kopi");
    EXPECT_EQ(forms->Store().Kb.Runde, 1);
    // The record in memory must still be a complete first round. Emptying its questions for the
    // new round before the write had succeeded would fail here.
    EXPECT_TRUE(quiz::quizKontrol(forms->Store().Kb));
    EXPECT_EQ(Text("quiznavnLabel"), "Kopi");
    EXPECT_EQ(Text("spmLabel"), "Der er lavet 12 spørgsmål");
    EXPECT_FALSE(InEditor("Aedit")->isReadOnly());

    // Revising goes on in the first round's file.
    ASSERT_TRUE(RunInEditor("Action2"));
    InEditor("spmEdit")->setText("Et nyt spørgsmål 2?");
    ASSERT_TRUE(RunInEditor("aGem"));
    EXPECT_EQ(ReadQuiz("Kopi").Spm[2].Str(), "Et nyt spørgsmål 2?");
    EXPECT_EQ(Check("Kopi"), 0);

    // With the folder back, the second round is created and the editor turns to statements.
    RenameRunde2Back();
    // The same command as before, now with the folder in place, which shows that the failed
    // attempt left nothing behind that blocks a new one.
    ASSERT_TRUE(RunInEditor("opretRundeTo"));
    EXPECT_EQ(forms->Store().KbFilnavn, "Runde2\\Kopi");
    EXPECT_EQ(Text("quiznavnLabel"), "Runde2\\Kopi");
    EXPECT_EQ(Text("spmLabel"), "Påstand nummer 1");
    EXPECT_EQ(InEditor<QPushButton>("gemKnap")->text(), "Gem påstand 1");
    EXPECT_TRUE(InEditor("Aedit")->isReadOnly());
    EXPECT_TRUE(Enabled("actionJa"));
    EXPECT_FALSE(Enabled("opretRundeTo"));
    EXPECT_FALSE(Enabled("redigerRundeTo"));
    // The new file starts on statement 1 with no text, but takes over the nine names from the
    // first round.
    const quiz::TNifelt runde2 = ReadQuiz("Runde2/Kopi");
    EXPECT_EQ(runde2.Runde, 2);
    EXPECT_EQ(runde2.RundeAnt, 1);
    EXPECT_TRUE(runde2.Spm[1].Empty());
    for (int p = 1; p <= 9; ++p)
        EXPECT_EQ(runde2.Personer[p].Str(), ReadQuiz("Kopi").Personer[p].Str()) << p;
}

TEST_F(Authoring, ARedigerRunde2ThatCannotReadNeverSavesTheFirstRoundOverTheSecond)
{
    PutKopi("Kopi");
    PutBytes("Runde2/Kopi", QByteArray(100, 'x'));
    Pick("Kopi");
    ASSERT_TRUE(Run("aRedigerSpm"));
    ASSERT_TRUE(RunInEditor("redigerRundeTo"));
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(forms->Store().KbFilnavn, "Kopi");
    EXPECT_EQ(forms->Store().Kb.Runde, 1);
    EXPECT_EQ(Text("quiznavnLabel"), "Kopi");

    // This save is the real test. Had the failed read left the second round's file name with the
    // first round's record, saving would overwrite Runde2/Kopi; its size of 100 bytes shows that
    // it was not touched.
    ASSERT_TRUE(RunInEditor("Action12"));
    ASSERT_TRUE(RunInEditor("aGem")); // saves question 12 where it belongs
    EXPECT_EQ(QFile(QuizFil("Runde2/Kopi")).size(), 100);
    EXPECT_EQ(Check("Kopi"), 0);

    // A second round that can be read is opened on its last statement.
    QFile::remove(QuizFil("Runde2/Kopi"));
    // QFile::copy does not overwrite an existing file, so the short one has to be removed first.
    QFile::copy(QuizFil("Runde2/Danmark rundt"), QuizFil("Runde2/Kopi"));
    ASSERT_TRUE(RunInEditor("redigerRundeTo"));
    EXPECT_EQ(forms->Store().KbFilnavn, "Runde2\\Kopi");
    EXPECT_EQ(Text("quiznavnLabel"), "Runde2\\Kopi");
    EXPECT_EQ(Text("labelSpm"), "Påstand");
    EXPECT_EQ(Text("spmLabel"), "Påstand nummer 12");
    EXPECT_EQ(InEditor("spmEdit")->text(), forms->Store().Kb.Spm[12].Str());
    EXPECT_FALSE(Enabled("redigerRundeTo"));
}

TEST_F(Authoring, RedigerRunde2OpensTheSecondRoundOnItsLastStatement)
{
    Pick("Danmark rundt");
    ASSERT_TRUE(Run("aRedigerRunde"));
    ExpectEditorOpen("opened");
    EXPECT_TRUE(forms->redigerOn());
    EXPECT_EQ(forms->Store().KbFilnavn, "Runde2\\Danmark rundt");
    EXPECT_EQ(Text("quiznavnLabel"), "Runde2\\Danmark rundt");
    // Opened from the control panel, the round shows the total; reached from within the editor by
    // redigerRundeTo, it shows "Påstand nummer 12". In both cases the fields hold the last
    // statement.
    EXPECT_EQ(Text("spmLabel"), "Der er lavet 12 påstande");
    EXPECT_EQ(Text("labelSpm"), "Påstand");
    EXPECT_TRUE(InEditor("Aedit")->isReadOnly());
    EXPECT_EQ(InEditor("Aedit")->text(), forms->Store().Kb.Svar[12][1].Str());
    EXPECT_FALSE(Enabled("opretRundeTo"));
    EXPECT_FALSE(Enabled("redigerRundeTo"));
    ASSERT_TRUE(RunInEditor("aAfslut"));
    ExpectWindowsBack("closed");
}

// --- the guard itself ----------------------------------------------------------------------------

TEST(HideGuard, BringsTheWindowsBackAndResetsItsFlagsUnlessHandedOver)
{
    // The widgets outlive the loop and are hidden after the HandOver round, so each round shows
    // them again before the guard is made.
    QWidget board, panel;
    enum class Out { Return, Throw, HandOver };
    for (Out out : {Out::Return, Out::Throw, Out::HandOver}) {
        board.show();
        panel.show();
        bool newOn = false, redigerOn = false;
        try {
            // The guard hides the windows as soon as it is made. It lives inside the try block, so
            // its destructor has run before the checks below, also when the exception unwinds the
            // block.
            app::TSkjulVagt vagt({&board, &panel});
            EXPECT_FALSE(board.isVisible());
            EXPECT_FALSE(panel.isVisible());
            // Raises the flag and puts it in the guard's care, so that it is lowered again
            // together with the return of the windows.
            vagt.Saet(redigerOn);
            EXPECT_TRUE(redigerOn);
            if (out == Out::Throw)
                throw std::runtime_error("kan ikke læses");
            if (out == Out::HandOver)
                vagt.Overdrag();
        } catch (const std::runtime_error&) {
        }
        // After a handover the guard restores nothing: the windows stay hidden and the flag stays
        // up, as when the editor has opened and the command returns.
        const bool back = out != Out::HandOver;
        EXPECT_EQ(board.isVisible(), back) << int(out);
        EXPECT_EQ(panel.isVisible(), back) << int(out);
        EXPECT_EQ(redigerOn, !back) << int(out);
        EXPECT_FALSE(newOn) << int(out); // a flag it did not set stays alone
    }
}
