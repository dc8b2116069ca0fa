// "Importér quiz fra regneark...": a spreadsheet becomes a new quiz of the quiz folder.

#include "app/regnearkimport.h"
#include "platform/core/files.h"
#include "tests/app/appfixture.h"

#include <QMenuBar>

namespace {

// Runs the import command from the menu action to the written quiz files, with its two questions
// to the user answered by the test. The file chooser is replaced by a function that returns
// `chosen`, where an empty string stands for a cancelled chooser, and the naming dialog is filled
// in by a script. Sheets are made by exporting a sample quiz, so an imported quiz can be compared
// with its source byte for byte.
class SheetImport : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // `chosen` is read when the chooser is called, so a test can set it after SetUp.
        app::SetRegnearkVaelger([this](QWidget*) {
            ++chooserShown;
            return chosen;
        });
    }
    void TearDown() override
    {
        // The chooser holds a pointer to this fixture and is set through a free function, so it
        // must be taken out before the fixture is gone.
        app::SetRegnearkVaelger({});
        AppFixture::TearDown();
    }
    // A sheet of a sample quiz, exported by nifelt-quiz.
    QString SampleSheet(const QString& quiz)
    {
        const QString csv = tmp.path() + "/" + quiz + ".csv";
        EXPECT_EQ(QProcess::execute(NIFELT_QUIZ_TOOL, {"export", QuizFil(quiz), "-o", csv}), 0);
        return csv;
    }
    void ScriptName(const QString& name)
    {
        // The name is captured by value because the script runs later, when the dialog is shown.
        // The idle round between typing and saving lets the state of "aGem" follow the new text.
        scripts["makeNameForm"] = [name](QDialog* d) {
            static_cast<authoring::TmakeNameForm*>(d)->FormShow();
            Find<QLineEdit>(d, "nameEdit")->setText(name);
            platform::RunIdleUpdates();
            Find<platform::TAction>(d, "aGem")->Execute();
        };
    }
    QString chosen;
    // Lets a test tell a cancelled chooser from a command that never got as far as asking.
    int chooserShown = 0;
};

} // namespace

TEST_F(SheetImport, TheCommandEndsTheCreativeMenuAndIsEnabledAsNewQuiz)
{
    QMenu* kreativ = Menu("Det kreative");
    ASSERT_NE(kreativ, nullptr);
    // Only the quiz pack commands follow it (test_quizpakke.cpp).
    EXPECT_EQ(kreativ->actions().at(kreativ->actions().size() - 3), Act("aImportRegneark"));
    EXPECT_EQ(Act("aImportRegneark")->text(), "Importér quiz fra regneark...");

    EXPECT_TRUE(Act("aImportRegneark")->isEnabled());
    ScriptGame("Danmark rundt", "Anna", "Bo");
    Act("aSelectQuiz")->Execute();
    // The enabled state of the actions is brought up to date when the program is idle, so it is
    // read only after this.
    platform::RunIdleUpdates();
    EXPECT_FALSE(Act("aImportRegneark")->isEnabled());
    EXPECT_EQ(Act("aImportRegneark")->isEnabled(), Act("aNewQuiz")->isEnabled());
}

TEST_F(SheetImport, ASheetBecomesANewQuizWithBothRoundsUnderTheNameGiven)
{
    chosen = SampleSheet("Natur og viden");
    ScriptName("Fra regneark");
    Guarded([&] { Act("aImportRegneark")->Execute(); });
    // Equal bytes mean that nothing was lost or changed on the way through the sheet, in either
    // round.
    EXPECT_EQ(platform::ReadWholeFile(QuizFil("Fra regneark")), platform::ReadWholeFile(QuizFil("Natur og viden")));
    EXPECT_EQ(platform::ReadWholeFile(QuizFil("Runde2/Fra regneark")),
              platform::ReadWholeFile(QuizFil("Runde2/Natur og viden")));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, "Quizen \"Fra regneark\" er oprettet fra regnearket, med runde 2.");
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
    // The picker offers it at once.
    LoadForm()->FormShow();
    // Exactly one hit: the new quiz is neither missing nor listed twice.
    EXPECT_EQ(Find<authoring::TNavneListe>(LoadForm(), "spilnavneListe")->findItems("Fra regneark", Qt::MatchExactly).size(), 1);
}

TEST_F(SheetImport, ARefusedSheetShowsTheToolsMessageAndAsksNoName)
{
    chosen = tmp.path() + "/skidt.csv";
    QFile f(chosen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The heading row has only two columns, so the first one missed is the third, column C.
    f.write("Type;Tekst\r\nPerson;Anna\r\n");
    f.close();
    const QStringList before = QDir(dataDir + "/Spil").entryList(QDir::Files);
    Guarded([&] { Act("aImportRegneark")->Execute(); });
    ASSERT_EQ(messages.Errors().size(), 1u);
    EXPECT_TRUE(messages.Errors()[0].startsWith("Række 1, kolonne C (\"Svar 1\"): overskriftsrækken mangler"));
    // The sheet is checked before the name is asked for, so the naming dialog must not have
    // appeared.
    EXPECT_TRUE(shownDialogs.empty());
    EXPECT_EQ(QDir(dataDir + "/Spil").entryList(QDir::Files), before);
}

TEST_F(SheetImport, CancellingTheChooserOrTheNameWritesNothing)
{
    const QStringList before = QDir(dataDir + "/Spil").entryList(QDir::Files);
    Guarded([&] { Act("aImportRegneark")->Execute(); }); // chooser cancelled
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(shownDialogs.empty());

    chosen = SampleSheet("Danmark rundt");
    Guarded([&] { Act("aImportRegneark")->Execute(); }); // naming dialog closed
    // Without a script the dialog is still recorded as shown, but it closes with no name given.
    EXPECT_EQ(shownDialogs, std::vector<QString> {"makeNameForm"});
    EXPECT_EQ(QDir(dataDir + "/Spil").entryList(QDir::Files), before);
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
}

TEST_F(SheetImport, AQuizThatCannotBeWrittenIsReportedAndTheWindowsComeBack)
{
    chosen = SampleSheet("Danmark rundt");
    ScriptName("Ny");
    // The folder is moved only after SampleSheet has run, since the export reads the quiz from it.
    ASSERT_TRUE(QDir(dataDir).rename("Spil", "Spil.flyttet"));
    Guarded([&] { Act("aImportRegneark")->Execute(); });
    ASSERT_EQ(messages.Errors().size(), 1u);
    EXPECT_TRUE(messages.Errors()[0].contains("Runde2")) << messages.Errors()[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataDir + "/Spil")); // the quiz folder is not made up
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(Board()->isVisible());
}
