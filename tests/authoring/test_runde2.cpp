// A quiz's second round and its person panel without windows, on a temporary quiz folder.

#include "authoring/core/runde2.h"
#include "platform/core/messages.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using quiz::TNifelt;

class SecondRound : public ::testing::Test {
protected:
    SecondRound()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath("Spil/Runde2"));
        store.spilDir = data.path() + "/Spil";
        store.gemKb("Dyr", testdata::FuldQuiz(1));
        TNifelt uden = testdata::FuldQuiz(1);
        uden.Spm[12] = QString(); // not finished
        store.gemKb("Halv", uden);
    }

    TNifelt Laes(const QString& navn)
    {
        TNifelt kb{};
        EXPECT_TRUE(store.hentKb(navn, kb)) << navn.toStdString();
        return kb;
    }
    bool Findes(const QString& rel) const { return QFile::exists(data.path() + "/Spil/" + rel + ".opt"); }
    // The picker chose the quiz: its name, and its first round in the working record.
    void Valgt(const QString& navn)
    {
        store.KbFilnavn = navn;
        store.Kb = testdata::FuldQuiz(1);
    }

    QTemporaryDir data;
    quiz::QuizStore store;
    platform::TMessageRecorder messages;
};

// Guards against a second round that does not get the first round's persons, is not what the
// editor then holds, or is created over an existing one or for an unfinished quiz.
TEST_F(SecondRound, InsertingAndAddingASecondRoundCreatesItEmptyWithTheFirstRoundsPanel)
{
    struct Case {
        const char* what;
        QString quiz;
        std::function<bool(quiz::QuizStore&)> kommando;
        bool skabt;
        QString besked;
    };
    const QString findes = "Filen eksisterer allerede.\rVælg \"Rediger runde 2\".\rEller vælg en anden quiz, der mangler runde 2.";
    const std::vector<Case> cases = {
        {"insert", "Dyr", authoring::IndsaetRunde2, true, ""},
        {"insert again", "Dyr", authoring::IndsaetRunde2, false, findes},
        {"insert into an unfinished quiz", "Halv", authoring::IndsaetRunde2, false,
         "Quizen er ikke lavet færdig.\rLav den færdig og prøv igen.\rEller vælg en anden quiz."},
        {"insert into a quiz that is gone", "Væk", authoring::IndsaetRunde2, false, "Der er ikke gemt en quiz."},
        {"add from the editor again", "Dyr", authoring::TilfoejRunde2, false,
         "Der er allerede oprettet en runde 2.\rVælg \"Rediger runde 2\"\rfor at redigere den."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Shown.clear();
        Valgt(c.quiz);
        EXPECT_EQ(c.kommando(store), c.skabt);
        if (!c.skabt) {
            EXPECT_EQ(store.KbFilnavn, c.quiz);
            ASSERT_EQ(messages.Infos().size(), 1u);
            EXPECT_EQ(messages.Infos()[0], c.besked);
            continue;
        }
        EXPECT_TRUE(messages.Shown.empty());
        EXPECT_EQ(store.KbFilnavn, "Runde2\\Dyr");
        const TNifelt runde2 = Laes("Runde2\\Dyr");
        EXPECT_EQ(quiz::RecordToBytes(store.Kb), quiz::RecordToBytes(runde2));
        EXPECT_EQ(runde2.Runde, 2);
        EXPECT_EQ(runde2.Personer[9].Str(), "Person9");
        EXPECT_TRUE(runde2.Spm[1].Str().isEmpty());
    }

    // The editor's "Opret runde 2" on a quiz without one.
    store.gemKb("Fugle", testdata::FuldQuiz(1));
    Valgt("Fugle");
    EXPECT_TRUE(authoring::TilfoejRunde2(store));
    EXPECT_EQ(store.KbFilnavn, "Runde2\\Fugle");
    EXPECT_TRUE(Findes("Runde2/Fugle"));
}

// Guards against a second round that cannot be written leaving the editor on a round that is not
// there: the first round stays in the record, under its own name.
TEST_F(SecondRound, ASecondRoundThatCannotBeWrittenLeavesTheFirstRoundAsItWas)
{
    ASSERT_TRUE(QDir(data.path()).mkpath("Spil/Runde2/Dyr.opt")); // a folder where the file goes
    Valgt("Dyr");
    store.Kb2 = testdata::FuldQuiz(1);
    const QByteArray foer = quiz::RecordToBytes(store.Kb);
    EXPECT_ANY_THROW(authoring::OpretTomRunde2(store));
    EXPECT_EQ(store.KbFilnavn, "Dyr");
    EXPECT_EQ(quiz::RecordToBytes(store.Kb), foer);
}

// Guards against editing a second round that is not there or has no panel, and against a failed
// read that leaves the editor on the wrong round.
TEST_F(SecondRound, EditingTheSecondRoundMakesItTheRecordOnlyWhenItIsRead)
{
    TNifelt udenPanel = testdata::FuldQuiz(2);
    udenPanel.Personer[4] = QString();
    store.gemKb("Runde2\\Halv", udenPanel);
    store.gemKb("Runde2\\Dyr", testdata::FuldQuiz(2));

    Valgt("Fugle");
    EXPECT_FALSE(authoring::RedigerRunde2(store));
    EXPECT_FALSE(authoring::SkiftTilRunde2(store));
    Valgt("Halv");
    EXPECT_FALSE(authoring::RedigerRunde2(store)) << "no panel";
    EXPECT_EQ(store.KbFilnavn, "Halv");
    EXPECT_EQ(store.Kb.Runde, 1);
    EXPECT_EQ(messages.Infos(), (std::vector<QString>{
                                    "Filen eksisterer ikke.\rVælg \"Indsæt runde 2\".\rEller vælg en anden quiz, der har en runde 2.",
                                    "Filen eksisterer ikke.\rVælg \"Indsæt runde 2\"\rfor at oprette en runde 2 til quizen",
                                    authoring::kIkkePanelBesked}));
    EXPECT_TRUE(authoring::SkiftTilRunde2(store)) << "the editor's command asks for no panel";
    EXPECT_EQ(store.KbFilnavn, "Runde2\\Halv");

    Valgt("Dyr");
    EXPECT_TRUE(authoring::RedigerRunde2(store));
    EXPECT_EQ(store.KbFilnavn, "Runde2\\Dyr");
    EXPECT_EQ(quiz::RecordToBytes(store.Kb), quiz::RecordToBytes(testdata::FuldQuiz(2)));
}

// Guards against a second round whose persons differ from the first round's after the panel was
// changed, and against its statements being touched.
TEST_F(SecondRound, ANewPanelGoesIntoBothRoundsAndLeavesTheStatements)
{
    TNifelt runde2 = testdata::FuldQuiz(2);
    runde2.Spm[3] = QString("Påstand 3");
    store.gemKb("Runde2\\Dyr", runde2);
    Valgt("Dyr");
    QStringList navne;
    for (int i = 1; i <= 9; ++i)
        navne << QString("Ny%1").arg(i);
    authoring::GemPersonpanel(store, navne);
    for (const QString& navn : {QString("Dyr"), QString("Runde2\\Dyr")}) {
        const TNifelt kb = Laes(navn);
        EXPECT_EQ(kb.Personer[1].Str(), "Ny1") << navn.toStdString();
        EXPECT_EQ(kb.Personer[9].Str(), "Ny9") << navn.toStdString();
    }
    EXPECT_EQ(Laes("Runde2\\Dyr").Spm[3].Str(), "Påstand 3");
    EXPECT_EQ(store.KbFilnavn, "Dyr");

    // Without a second round only the quiz is written.
    Valgt("Halv");
    authoring::GemPersonpanel(store, navne);
    EXPECT_EQ(Laes("Halv").Personer[5].Str(), "Ny5");
    EXPECT_FALSE(Findes("Runde2/Halv"));
    EXPECT_TRUE(messages.Shown.empty());
}

} // namespace
