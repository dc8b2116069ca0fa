/*
 * Runs the quiz tool as a separate process and judges it by what a caller sees: exit status, the
 * two output streams and the files it leaves. A test puts its input in the fixture's temporary
 * directory, runs one or more commands on full paths there, and compares the results. Binary input
 * starts from testdata::FuldQuiz(), which a test may alter before or after quiz::RecordToBytes
 * turns it into bytes. In these tests status 0 is success, 1 means the content was refused or the
 * round is not playable, and 2 means a file could not be used. Danish messages are mostly compared
 * whole, so a change of wording must be made here too.
 */
#include "platform/core/files.h"
#include "quiz/nifelt.h"
#include "tests/quiz/quizdata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Both streams stay raw bytes; a test decodes them as UTF-8 before comparing Danish text.
struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

// GoogleTest builds a new fixture for each test, so each has its own directory, removed with the
// fixture. Tests can therefore reuse names such as old.opt without seeing each other's files.
class QuizTool : public ::testing::Test {
protected:
    // Starts the tool without a shell, so paths need no quoting, and blocks until it ends. A tool
    // that hangs fails the expectation after 30 seconds instead of stopping the whole test run.
    ToolRun Tool(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(NIFELT_QUIZ_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Replaces a file already there, which the loops below rely on when they reuse one name. The
    // QFile closes on return, so the bytes are on disk before the tool starts. A failed assertion
    // leaves only this helper, not the test that called it.
    void Put(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(QuizTool, MakeThenShowGivesBackTheTextsAsWritten)
{
    // The raw literal passes \" and \n on to the JSON parser as escapes. The lists are short on
    // purpose, one answer row is empty and SpmAnt is absent, to exercise the filling in of missing
    // values. "Karl-Frederik Ra" is exactly 16 characters, the longest name that fits.
    const QByteArray json = R"({
        "RundeAnt": 1, "Runde": 2,
        "Personer": ["Søren", "Æble", "Ørn", "Ålborg", "Café", "", "", "", "Karl-Frederik Ra"],
        "Spm": ["Hvad hedder \"byen\"?\nLinje 2"],
        "Svar": [["Ja", "Nej", "Delvist"], [], ["€"]],
        "Formulering": [["Ja, det er rigtigt."]]
    })";
    Put("in.json", json);
    const ToolRun make = Tool({"make", Path("in.json"), "-o", Path("q.opt")});
    ASSERT_EQ(make.exitCode, 0) << make.err.toStdString();
    EXPECT_EQ(QFile(Path("q.opt")).size(), 7536);

    const ToolRun show = Tool({"show", Path("q.opt")});
    ASSERT_EQ(show.exitCode, 0) << show.err.toStdString();
    QJsonParseError err {};
    const QJsonObject o = QJsonDocument::fromJson(show.out, &err).object();
    ASSERT_EQ(err.error, QJsonParseError::NoError) << show.out.toStdString();

    // The input has six keys; the seventh is SpmAnt, which show writes even though it was left
    // out.
    EXPECT_EQ(o.keys().size(), 7);
    EXPECT_EQ(o["RundeAnt"].toInt(), 1);
    EXPECT_EQ(o["Runde"].toInt(), 2);
    EXPECT_EQ(o["SpmAnt"].toInt(), 0) << "a missing number is 0";
    const QJsonArray personer = o["Personer"].toArray();
    ASSERT_EQ(personer.size(), 9);
    EXPECT_EQ(personer[0].toString(), QStringLiteral("Søren"));
    EXPECT_EQ(personer[3].toString(), QStringLiteral("Ålborg"));
    EXPECT_EQ(personer[4].toString(), QStringLiteral("Café"));
    EXPECT_EQ(personer[8].toString(), QStringLiteral("Karl-Frederik Ra"));
    const QJsonArray spm = o["Spm"].toArray();
    ASSERT_EQ(spm.size(), 12);
    EXPECT_EQ(spm[0].toString(), QStringLiteral("Hvad hedder \"byen\"?\nLinje 2"));
    EXPECT_EQ(spm[11].toString(), QString()) << "missing texts are empty";
    const QJsonArray svar = o["Svar"].toArray();
    ASSERT_EQ(svar.size(), 12);
    EXPECT_EQ(svar[0].toArray(), (QJsonArray {"Ja", "Nej", "Delvist"}));
    // The row was given as one text and comes back filled up to three.
    EXPECT_EQ(svar[2].toArray(), (QJsonArray {"€", "", ""}));
    EXPECT_EQ(o["Formulering"].toArray()[0].toArray()[0].toString(), QStringLiteral("Ja, det er rigtigt."));

    // The shown JSON makes the same file again.
    Put("again.json", show.out);
    // in.json had short lists, while again.json has them at full length with empty texts. Equal
    // bytes show that a missing text and an empty one are stored alike.
    ASSERT_EQ(Tool({"make", Path("again.json"), "-o", Path("again.opt")}).exitCode, 0);
    EXPECT_EQ(platform::ReadWholeFile(Path("again.opt")), platform::ReadWholeFile(Path("q.opt")));
}

TEST_F(QuizTool, ShowReadsADamagedLengthByteAsTheCapacity)
{
    QByteArray image = quiz::RecordToBytes(testdata::FuldQuiz());
    // 250 is far above the 16 characters a name can hold, so show must stop at 16. Only the start
    // is compared, because the characters after the real name are whatever the field holds there.
    image[3] = char(250);
    Put("d.opt", image);
    const ToolRun show = Tool({"show", Path("d.opt")});
    ASSERT_EQ(show.exitCode, 0);
    const QString first = QJsonDocument::fromJson(show.out).object()["Personer"].toArray()[0].toString();
    EXPECT_EQ(first.size(), 16);
    EXPECT_TRUE(first.startsWith(QStringLiteral("Person1")));
}

TEST_F(QuizTool, CheckTellsWhetherTheRoundIsPlayableAndNamesEveryGap)
{
    struct Case {
        const char* what;
        std::function<void(quiz::TNifelt&)> change;
        int exitCode;
        QString text;
    };
    // The output has two parts: what the round lacks, then the state of the panel of persons. The
    // exit status follows the round, so a missing question gives 1 although the panel is complete.
    // A name used twice is reported at the later place: person 6, not person 1.
    const std::vector<Case> cases = {
        {"complete", [](quiz::TNifelt&) {}, 0, "Runden kan spilles.\nPersonpanelet er komplet.\n"},
        {"person", [](quiz::TNifelt& k) { k.Personer[3].Clear(); }, 1,
         "Runden kan ikke spilles. Der mangler:\n  person 3\nPersonpanelet er ikke komplet: Person 3 mangler.\n"},
        {"a person twice", [](quiz::TNifelt& k) { k.Personer[6] = k.Personer[1]; }, 1,
         "Runden kan ikke spilles. Der mangler:\n  person 6: " + testdata::FuldQuiz().Personer[1].Str()
             + " er allerede indført i panelet!\nPersonpanelet er ikke komplet: " + testdata::FuldQuiz().Personer[1].Str()
             + " er allerede indført i panelet!\n"},
        {"question", [](quiz::TNifelt& k) { k.Spm[5].Clear(); }, 1,
         "Runden kan ikke spilles. Der mangler:\n  spørgsmål 5: teksten\nPersonpanelet er komplet.\n"},
        {"answer", [](quiz::TNifelt& k) { k.Svar[5][2].Clear(); }, 1,
         "Runden kan ikke spilles. Der mangler:\n  spørgsmål 5: svar 2\nPersonpanelet er komplet.\n"},
        {"several gaps",
         [](quiz::TNifelt& k) {
             // The record's lists count from 1, unlike the JSON arrays of show. Gaps of one
             // question are gathered on one line, with singular or plural wording by their number.
             // The round names both persons 2 and 9, while the panel line stops at the first,
             // person 2.
             k.Personer[2].Clear();
             k.Personer[9].Clear();
             k.Spm[1].Clear();
             k.Svar[1][1].Clear();
             k.Svar[1][3].Clear();
             k.Formulering[1][2].Clear();
             for (int j = 1; j <= 3; ++j)
                 k.Formulering[12][j].Clear();
         },
         1,
         "Runden kan ikke spilles. Der mangler:\n"
         "  personerne 2 og 9\n"
         "  spørgsmål 1: teksten, svar 1 og 3, formulering 2\n"
         "  spørgsmål 12: formuleringerne 1, 2 og 3\n"
         "Personpanelet er ikke komplet: Person 2 mangler.\n"},
        {"statement of a second round",
         [](quiz::TNifelt& k) {
             // In round 2 the same kind of gap is reported under "påstand" instead of "spørgsmål".
             k.Runde = 2;
             k.Formulering[4][1].Clear();
         },
         1, "Runden kan ikke spilles. Der mangler:\n  påstand 4: formulering 1\nPersonpanelet er komplet.\n"},
        {"not a quiz", [](quiz::TNifelt& k) { k.RundeAnt = 0; }, 1,
         "Runden kan ikke spilles. Der mangler:\n  filen er ikke en quiz (RundeAnt er 0)\n"
         "Personpanelet er ikke komplet: Posten er ikke en quiz (RundeAnt er 0).\n"},
    };
    for (const auto& c : cases) {
        // Each case alters a fresh complete quiz, so the gaps of one case do not carry over to the
        // next.
        quiz::TNifelt kb = testdata::FuldQuiz();
        c.change(kb);
        Put("c.opt", quiz::RecordToBytes(kb));
        const ToolRun r = Tool({"check", Path("c.opt")});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(QString::fromUtf8(r.out), c.text) << c.what;
    }
}

TEST_F(QuizTool, AFileThatCannotBeReadGivesExitStatusTwo)
{
    // 100 bytes are too few for a record, which takes 7536; missing.opt is never created. Both
    // must give 2, to be told apart from the 1 of a readable quiz with gaps.
    Put("short.opt", QByteArray(100, '\1'));
    for (const QString& file : {Path("short.opt"), Path("missing.opt")}) {
        const ToolRun r = Tool({"check", file});
        EXPECT_EQ(r.exitCode, 2) << file.toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_EQ(Tool({"show", file}).exitCode, 2);
    }
}

TEST_F(QuizTool, MakeRefusesJsonThatIsNotAQuizAndLeavesTheOldFile)
{
    Put("old.opt", "old");
    // In turn: a list at the top level, a number where a text belongs, a number out of range, a
    // text where a list belongs, a misspelt key, and broken syntax. The misspelt key must be
    // refused, since ignoring it would silently drop the names.
    for (const QByteArray& json : {QByteArray("[1, 2]"), QByteArray("{\"Personer\": [1]}"),
                                   QByteArray("{\"Runde\": 300}"), QByteArray("{\"Spm\": \"x\"}"),
                                   QByteArray("{\"Personner\": []}"), QByteArray("{oops")}) {
        Put("bad.json", json);
        const ToolRun r = Tool({"make", Path("bad.json"), "-o", Path("old.opt")});
        EXPECT_EQ(r.exitCode, 1) << json.toStdString();
        EXPECT_FALSE(r.err.isEmpty()) << json.toStdString();
    }
    // The exit status alone would not reveal a tool that empties its output file before it has
    // accepted the input.
    EXPECT_EQ(platform::ReadWholeFile(Path("old.opt")), QByteArray("old"));
}

// Guards against make writing what import refuses: a text is not cut, a character not replaced,
// a person's name is one a portrait can have; in the words import uses.
TEST_F(QuizTool, MakeRefusesWhatImportRefusesInTheSameWords)
{
    const QString person = QStringLiteral("kan ikke være en persons navn, for det skal kunne være navnet på personens "
                                          "billede (ingen /, \\, styretegn eller punktum først).");
    // Positions in the messages count from 0, as in the JSON. The lengths lie above the limits: 23
    // against 16, and 129 against 128. The emoji is two UTF-16 units but must be named as one
    // character, and a NUL is shown as the visible text \x00.
    const struct { const char* what; QByteArray json; QString besked; } cases[] = {
        {"a name too long", R"({"Personer": ["Karl-Frederik Ravnsborg"]})",
         "\"Personer\"[0]: teksten har 23 tegn; der er kun plads til 16."},
        {"a question too long", "{\"Spm\": [\"" + QByteArray(129, 'q') + "\"]}",
         "\"Spm\"[0]: teksten har 129 tegn; der er kun plads til 128."},
        {"a character outside Windows-1252", R"({"Svar": [["Pil \u2192 hist"]]})",
         "\"Svar\"[0][0]: tegnet \"→\" kan ikke gemmes i en quiz (kun tegn fra Windows-1252)."},
        {"an emoji", R"({"Personer": ["\ud83d\ude00"]})",
         "\"Personer\"[0]: tegnet \"😀\" kan ikke gemmes i en quiz (kun tegn fra Windows-1252)."},
        {"a person in a folder", R"({"Personer": ["", "a/b"]})", "\"Personer\"[1]: navnet \"a/b\" " + person},
        {"a person named ..", R"({"Personer": [".."]})", "\"Personer\"[0]: navnet \"..\" " + person},
        {"a person with NUL", R"({"Personer": ["a\u0000b"]})", "\"Personer\"[0]: navnet \"a\\x00b\" " + person},
    };
    Put("old.opt", "old");
    for (const auto& c : cases) {
        Put("bad.json", c.json);
        const ToolRun r = Tool({"make", Path("bad.json"), "-o", Path("old.opt")});
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(QString::fromUtf8(r.err), c.besked + "\n") << c.what;
    }
    EXPECT_EQ(platform::ReadWholeFile(Path("old.opt")), QByteArray("old"));
}

// Guards against a tool that hangs on a FIFO it reads, or replaces a device or FIFO it writes to
// with a file of its own.
TEST_F(QuizTool, OnlyRegularFilesAreReadAndNoOtherFileIsReplaced)
{
    Put("q.opt", quiz::RecordToBytes(testdata::FuldQuiz()));
    Put("q.json", R"({"Personer": ["Bo"]})");
    // Nobody writes to this FIFO, so a plain open for reading would block until the timeout in
    // Tool.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    // A link stands in for a device node, which an ordinary user cannot create.
    ASSERT_TRUE(QFile::link("/dev/null", Path("enhed")));
    // Each command that reads a file gets the FIFO. The device case differs: /dev/null opens at
    // once and reads as empty, so only a check of the file type gives status 2 rather than the 1
    // of bad JSON.
    const struct { const char* what; QStringList args; } ind[] = {
        {"show", {"show", Path("fifo")}},
        {"check", {"check", Path("fifo")}},
        {"export", {"export", Path("fifo"), "-o", Path("ud.csv")}},
        {"make", {"make", Path("fifo"), "-o", Path("ud.opt")}},
        {"import", {"import", Path("fifo"), "-o", Path("ud.opt")}},
        {"pack", {"pack", Path("fifo"), "-o", Path("ud.nifelt")}},
        {"unpack", {"unpack", Path("fifo"), "--til", Path("data")}},
        {"make from a device", {"make", Path("enhed"), "-o", Path("ud.opt")}},
    };
    for (const auto& c : ind) {
        const ToolRun r = Tool(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.what;
        EXPECT_TRUE(r.err.contains("er ikke en almindelig fil")) << c.what << ": " << r.err.toStdString();
    }
    for (const char* maal : {"fifo", "enhed"}) {
        const struct { const char* what; QStringList args; } ud[] = {
            {"make", {"make", Path("q.json"), "-o", Path(maal)}},
            {"export", {"export", Path("q.opt"), "-o", Path(maal)}},
            {"import", {"import", Path("q.csv"), "-o", Path(maal)}},
        };
        // Makes the valid CSV that the import case reads, so that its failure can only come from
        // the target.
        ASSERT_EQ(Tool({"export", Path("q.opt"), "-o", Path("q.csv")}).exitCode, 0);
        for (const auto& c : ud) {
            const ToolRun r = Tool(c.args);
            EXPECT_EQ(r.exitCode, 2) << c.what << " -o " << maal;
            EXPECT_TRUE(r.err.contains("er ikke en almindelig fil")) << c.what << ": " << r.err.toStdString();
            // lstat looks at the entry itself and does not follow the link. A tool that writes a
            // temporary file and renames it over the target would leave a regular file here.
            // Checking after each command tells which one did it.
            struct stat st {};
            ASSERT_EQ(lstat(QFile::encodeName(Path(maal)).constData(), &st), 0);
            EXPECT_FALSE(S_ISREG(st.st_mode)) << c.what << " replaced " << maal;
        }
    }
}
