// nifelt-quiz export and import: quizzes as spreadsheets (CSV).

#include "platform/core/cp1252.h"
#include "platform/core/files.h"
#include "quiz/nifelt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct ToolRun {
    int exitCode = -1;
    QString out, err;
};

using Rows = QList<QStringList>;

// Index 0 is column A and index 7 column H; the refusals name columns by these letters.
const QStringList kHeader {"Type", "Tekst", "Svar 1", "Svar 2", "Svar 3", "Formulering 1", "Formulering 2",
                           "Formulering 3"};

// A complete sheet: 9 persons, 12 questions and, with statements, 12 statements.
Rows Sheet(bool statements)
{
    // Tests that change a cell go by these indexes: 0 is the header, 1 to 9 persons, 10 to 21
    // questions and 22 to 33 statements. The tool's messages count rows from 1, so question 3, at
    // index 12, is row 13.
    Rows rows {kHeader};
    for (int p = 1; p <= 9; ++p)
        rows << QStringList {"Person", QStringLiteral("Person %1").arg(p), "", "", "", "", "", ""};
    for (int i = 1; i <= 12; ++i)
        rows << QStringList {"Spørgsmål", QStringLiteral("Spørgsmål %1?").arg(i), "A", "B", "C", "Det er A.", "Det er B.",
                             "Det er C."};
    if (statements)
        for (int i = 1; i <= 12; ++i)
            rows << QStringList {"Påstand", QStringLiteral("Påstand %1").arg(i), "Ja", "Nej", "Delvist", "Ja!", "Nej!",
                                 "Tja."};
    return rows;
}

// Plain fields only (the tests that need quoting write the text by hand).
QByteArray Csv(const Rows& rows, const QString& sep = ";", const QString& eol = "\r\n")
{
    QString text;
    for (const QStringList& r : rows)
        text += r.join(sep) + eol;
    return text.toUtf8();
}

// Runs the tool on files in a temporary folder. Import saves the text as in.csv and asks for
// Q.opt; statements in the sheet become round 2, in Runde2/Q.opt beside it. Read loads a quiz with
// the quiz library's own reader, so the tests check the stored fields and not the tool's account
// of them.
class QuizSheets : public ::testing::Test {
protected:
    ToolRun Tool(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral(NIFELT_QUIZ_TOOL), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void Put(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(Path(name)).absolutePath());
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    quiz::TNifelt Read(const QString& name) const
    {
        quiz::TNifelt kb {};
        quiz::LaesQuizFil(Path(name), kb);
        return kb;
    }
    ToolRun Import(const QByteArray& csv)
    {
        Put("in.csv", csv);
        return Tool({"import", Path("in.csv"), "-o", Path("Q.opt")});
    }
    QTemporaryDir dir;
};

} // namespace

// The quiz files themselves are the yardstick: after the trip to CSV and back both rounds must be
// equal byte for byte, so anything the sheet fails to carry shows.
TEST_F(QuizSheets, ExportThenImportGivesTheSameBytesForTheSampleQuizzesWithTheirSecondRounds)
{
    const QString spil = QStringLiteral(NIFELT_DATA_DIR) + "/Spil";
    const QStringList quizzes = QDir(spil).entryList({"*.opt"}, QDir::Files);
    ASSERT_GE(quizzes.size(), 2);
    for (const QString& q : quizzes) {
        ASSERT_TRUE(QFile::exists(spil + "/Runde2/" + q)) << q.toStdString();
        const ToolRun ex = Tool({"export", spil + "/" + q, "-o", Path("q.csv")});
        ASSERT_EQ(ex.exitCode, 0) << ex.err.toStdString();
        const QByteArray csv = platform::ReadWholeFile(Path("q.csv"));
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBFType;Tekst;Svar 1;Svar 2;Svar 3;Formulering 1;Formulering 2;Formulering 3\r\n"));
        // 1 header, 9 persons, 12 questions and 12 statements give 34 line ends. The sum holds as
        // long as no text in the sample quizzes has a line break of its own.
        EXPECT_EQ(csv.count("\r\n"), 1 + 9 + 12 + 12) << q.toStdString();
        EXPECT_TRUE(csv.contains("\r\nPåstand;")) << q.toStdString();

        const ToolRun im = Tool({"import", Path("q.csv"), "-o", Path(q)});
        ASSERT_EQ(im.exitCode, 0) << im.err.toStdString();
        EXPECT_EQ(platform::ReadWholeFile(Path(q)), platform::ReadWholeFile(spil + "/" + q)) << q.toStdString();
        EXPECT_EQ(platform::ReadWholeFile(Path("Runde2/" + q)), platform::ReadWholeFile(spil + "/Runde2/" + q))
            << q.toStdString();
    }
}

TEST_F(QuizSheets, AHandMadeSheetKeepsQuotesSeparatorsDanishLettersAndLineBreaks)
{
    QByteArray csv = Csv(Sheet(false));
    // Row 11 is question 1: quoted fields with the separator, doubled quotes and a line break.
    const QByteArray plain = "Spørgsmål;Spørgsmål 1?;A;B;C;Det er A.;Det er B.;Det er C.\r\n";
    // replace does nothing when the text is not found, so this makes sure there is a row to
    // change.
    ASSERT_TRUE(csv.contains(plain));
    csv.replace(plain, "Spørgsmål;\"Hvad betyder \"\"hygge\"\"; på dansk?\";Æblegrød;\"Øl, brød\";Å;"
                       "\"Det betyder\r\nmåske æblegrød.\";\"Det er \"\"øl\"\".\";Å, selvfølgelig.\r\n");
    // Unquoted spaces are part of the text.
    csv.replace("Person;Person 9;", "Person; Søren Ø ;");
    ASSERT_EQ(Import(csv).exitCode, 0);
    const quiz::TNifelt kb = Read("Q.opt");
    // Questions and answers count from 1: Svar[1][2] is the second answer to question 1. The outer
    // quotes are gone, a doubled quote has become one, and the line break inside quotes has not
    // ended the row.
    EXPECT_EQ(kb.Spm[1].Str(), "Hvad betyder \"hygge\"; på dansk?");
    EXPECT_EQ(kb.Svar[1][1].Str(), "Æblegrød");
    EXPECT_EQ(kb.Svar[1][2].Str(), "Øl, brød");
    EXPECT_EQ(kb.Formulering[1][1].Str(), "Det betyder\r\nmåske æblegrød.");
    EXPECT_EQ(kb.Formulering[1][2].Str(), "Det er \"øl\".");
    EXPECT_EQ(kb.Formulering[1][3].Str(), "Å, selvfølgelig.");
    EXPECT_EQ(kb.Personer[9].Str(), " Søren Ø ");
    EXPECT_EQ(kb.RundeAnt, 1);
    EXPECT_EQ(kb.Runde, 1);
    EXPECT_EQ(kb.SpmAnt, 12);
    EXPECT_FALSE(QFile::exists(Path("Runde2")));

    // Written back, only the fields that need it are quoted.
    ASSERT_EQ(Tool({"export", Path("Q.opt"), "-o", Path("ud.csv")}).exitCode, 0);
    // Quotes come back where a field holds the separator, a quote or a line break. "Øl, brød" was
    // quoted by hand above but returns bare, since a comma is a plain character in a semicolon
    // sheet.
    const QByteArray back = platform::ReadWholeFile(Path("ud.csv"));
    EXPECT_TRUE(back.contains("Spørgsmål;\"Hvad betyder \"\"hygge\"\"; på dansk?\";Æblegrød;Øl, brød;Å;"
                              "\"Det betyder\r\nmåske æblegrød.\";\"Det er \"\"øl\"\".\";Å, selvfølgelig.\r\n"))
        << back.toStdString();
}

TEST_F(QuizSheets, CommaSheetsWithLineFeedsAndWithoutByteOrderMarkAreRead)
{
    Rows rows = Sheet(true);
    // Index 10 is question 1. Csv adds no quotes, so those that keep the comma inside the text are
    // written here.
    rows[10][1] = "\"Komma, i teksten\"";
    ASSERT_EQ(Import(Csv(rows, ",", "\n")).exitCode, 0);
    const quiz::TNifelt kb = Read("Q.opt");
    EXPECT_EQ(kb.Spm[1].Str(), "Komma, i teksten");
    EXPECT_EQ(kb.Personer[1].Str(), "Person 1");
    // The statements have become the questions of round 2, with the same nine persons.
    const quiz::TNifelt r2 = Read("Runde2/Q.opt");
    EXPECT_EQ(r2.Runde, 2);
    EXPECT_EQ(r2.Spm[12].Str(), "Påstand 12");
    EXPECT_EQ(r2.Svar[3][3].Str(), "Delvist");
    EXPECT_EQ(r2.Personer[9].Str(), "Person 9");

    // A semicolon inside a field of a comma sheet is just a character.
    rows = Sheet(false);
    rows[10][1] = "Semikolon; her";
    // This sheet has the byte order mark in front. If it were taken as part of the first heading,
    // "Type" would not match and the sheet would be refused.
    ASSERT_EQ(Import("\xEF\xBB\xBF" + Csv(rows, ",")).exitCode, 0);
    EXPECT_EQ(Read("Q.opt").Spm[1].Str(), "Semikolon; her");
}

// Each case spoils one thing in a complete sheet of both rounds, and the sentence must point to
// the right cell. No file of either round may exist afterwards, even when the error stands in the
// very last row.
TEST_F(QuizSheets, ARefusedSheetIsNamedByRowAndColumnAndWritesNothing)
{
    struct Case {
        const char* what;
        std::function<void(Rows&)> change;
        QString message;
    };
    // One character more than a name can hold. The other length cases also go one over: 33 for an
    // answer, 129 for a question or a formulation.
    const QString long17(17, QChar('x'));
    // The row in a message is the index after the change plus 1: with Person 9 removed the last
    // person is at index 8, hence row 9. A sheet cut off after the persons has no question to
    // point to, so that sentence names no row. The person entered twice is in capitals, as names
    // are compared without regard to case. The far column comes after 8 cells and 19 empty ones,
    // so it is number 28: Z is 26, AA 27 and AB 28. The empty cells are not reported.
    const std::vector<Case> cases = {
        {"name too long", [&](Rows& r) { r[3][1] = long17; },
         "Række 4, kolonne B (\"Tekst\"): teksten har 17 tegn; der er kun plads til 16."},
        {"question too long", [](Rows& r) { r[12][1] = QString(129, 'q'); },
         "Række 13, kolonne B (\"Tekst\"): teksten har 129 tegn; der er kun plads til 128."},
        {"answer too long", [](Rows& r) { r[14][4] = QString(33, 's'); },
         "Række 15, kolonne E (\"Svar 3\"): teksten har 33 tegn; der er kun plads til 32."},
        {"formulation too long", [](Rows& r) { r[33][7] = QString(129, 'f'); },
         "Række 34, kolonne H (\"Formulering 3\"): teksten har 129 tegn; der er kun plads til 128."},
        {"character outside Windows-1252", [](Rows& r) { r[20][5] = "Pil → hist"; },
         "Række 21, kolonne F (\"Formulering 1\"): tegnet \"→\" kan ikke gemmes i en quiz (kun tegn fra Windows-1252)."},
        {"too few persons", [](Rows& r) { r.removeAt(9); },
         "Række 9, kolonne A (\"Type\"): arket har kun 8 rækker af typen \"Person\" (den sidste er denne); der skal være 9."},
        {"a person twice", [](Rows& r) { r[6][1] = r[1][1].toUpper(); },
         "Række 7, kolonne B (\"Tekst\"): PERSON 1 er allerede indført i panelet!"},
        {"too many persons", [](Rows& r) { r.insert(10, {"Person", "Ti"}); },
         "Række 11, kolonne A (\"Type\"): en quiz har 9 rækker af typen \"Person\"; dette er nummer 10."},
        {"no questions", [](Rows& r) { r = r.mid(0, 10); },
         "Kolonne A (\"Type\"): arket har ingen rækker af typen \"Spørgsmål\"; der skal være 12."},
        {"eleven statements", [](Rows& r) { r.removeLast(); },
         "Række 33, kolonne A (\"Type\"): arket har kun 11 rækker af typen \"Påstand\" (den sidste er denne); der skal "
         "være 12 eller ingen."},
        {"unknown type", [](Rows& r) { r[5][0] = "Personer"; },
         "Række 6, kolonne A (\"Type\"): ukendt type \"Personer\"; brug \"Person\", \"Spørgsmål\" eller \"Påstand\"."},
        {"missing header", [](Rows& r) { r.removeFirst(); },
         "Række 1, kolonne A (\"Type\"): overskriftsrækken mangler eller er forkert: her skal stå \"Type\", men der står "
         "\"Person\". Den første række skal være: Type;Tekst;Svar 1;Svar 2;Svar 3;Formulering 1;Formulering 2;"
         "Formulering 3"},
        {"wrong header", [](Rows& r) { r[0][3] = "Svar2"; },
         "Række 1, kolonne D (\"Svar 2\"): overskriftsrækken mangler eller er forkert: her skal stå \"Svar 2\", men der "
         "står \"Svar2\". Den første række skal være: Type;Tekst;Svar 1;Svar 2;Svar 3;Formulering 1;Formulering 2;"
         "Formulering 3"},
        {"text beside a person", [](Rows& r) { r[2][2] = "Svar"; },
         "Række 3, kolonne C (\"Svar 1\"): en række af typen \"Person\" har kun navnet i \"Tekst\"; her står \"Svar\"."},
        {"a ninth column", [](Rows& r) { r[15] << "Ekstra"; },
         "Række 16, kolonne I: arket har kun 8 kolonner, men her står \"Ekstra\"."},
        {"a far column", [](Rows& r) { r[15] << QStringList(19, QString()) << "Langt ude"; },
         "Række 16, kolonne AB: arket har kun 8 kolonner, men her står \"Langt ude\"."},
        {"a person leading out of the folder", [](Rows& r) { r[3][1] = "../pimg"; },
         "Række 4, kolonne B (\"Tekst\"): navnet \"../pimg\" kan ikke være en persons navn, for det skal kunne være "
         "navnet på personens billede (ingen /, \\, styretegn eller punktum først)."},
        {"a person in a folder", [](Rows& r) { r[3][1] = "a/b"; },
         "Række 4, kolonne B (\"Tekst\"): navnet \"a/b\" kan ikke være en persons navn, for det skal kunne være "
         "navnet på personens billede (ingen /, \\, styretegn eller punktum først)."},
    };
    for (const auto& c : cases) {
        Rows rows = Sheet(true);
        c.change(rows);
        const ToolRun r = Import(Csv(rows));
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(r.err, c.message + "\n") << c.what;
        EXPECT_FALSE(QFile::exists(Path("Q.opt")) || QFile::exists(Path("Runde2"))) << c.what;
    }
}

TEST_F(QuizSheets, SheetsThatAreNotCsvAreRefusedAndFilesThatCannotBeReadGiveTwo)
{
    Rows rows = Sheet(false);
    QByteArray csv = Csv(rows);
    // The quote before 3 closes the field, and more text after a closing quote is not valid CSV.
    csv.replace("Spørgsmål 3?", "\"Spørgsmål \"3\"?");
    ToolRun r = Import(csv);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("Række 13: arket er ikke gyldig CSV")) << r.err.toStdString();

    EXPECT_FALSE(QFile::exists(Path("Q.opt")) || QFile::exists(Path("Runde2")));

    // Code 2 is about files: an input that is not there, or an output folder that does not exist,
    // which import does not make. Code 1 is about what a sheet says.
    EXPECT_EQ(Tool({"import", Path("mangler.csv"), "-o", Path("Q.opt")}).exitCode, 2);
    EXPECT_EQ(Tool({"export", Path("mangler.opt"), "-o", Path("Q.csv")}).exitCode, 2);
    Put("in.csv", Csv(rows));
    EXPECT_EQ(Tool({"import", Path("in.csv"), "-o", Path("ingen/mappe/Q.opt")}).exitCode, 2);
}

// Guards against a sheet read whole however large it is: one of more than a quiz's sheet can be
// is refused by its size, unread.
TEST_F(QuizSheets, ASheetLargerThanAnyQuizIsRefusedUnread)
{
    Put("stor.csv", "");
    // resize gives a file of 209,715,200 bytes, 800 times the limit, without the test having to
    // write them.
    ASSERT_TRUE(QFile(Path("stor.csv")).resize(200LL << 20));
    const ToolRun r = Tool({"import", Path("stor.csv"), "-o", Path("Q.opt")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("er for stor: den må højst fylde 256 KB.")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("Q.opt")));
}

// Guards against refusing what Danish Excel saves: "CSV (semikolonsepareret)" is Windows-1252, may
// begin with "sep=;", and its rows are numbered as Excel shows them.
TEST_F(QuizSheets, ExcelSheetsInWindows1252AndWithASeparatorLineAreRead)
{
    Rows rows = Sheet(false);
    rows[1][1] = "Søren Å";
    rows[10][1] = "Hvad koster en øl i Århus?";
    // Windows-1252 has one byte for each of these letters where UTF-8 has two: ø is F8 and Å is
    // C5. As they stand here, those bytes are not valid UTF-8, so the two encodings can be told
    // apart.
    const QByteArray ansi = platform::ToCp1252(QString::fromUtf8(Csv(rows)));
    ASSERT_TRUE(ansi.contains("S\xF8ren \xC5"));
    struct Case {
        const char* what;
        QByteArray csv;
    };
    const std::vector<Case> cases = {
        {"Windows-1252", ansi},
        {"Windows-1252 with sep=;", "sep=;\r\n" + ansi},
        {"UTF-8 with sep=, before a comma sheet", "sep=,\n" + Csv(rows, ",", "\n")},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Import(c.csv).exitCode, 0) << c.what;
        const quiz::TNifelt kb = Read("Q.opt");
        EXPECT_EQ(kb.Personer[1].Str(), "Søren Å") << c.what;
        EXPECT_EQ(kb.Spm[1].Str(), "Hvad koster en øl i Århus?") << c.what;
    }

    // A refusal names the row as Excel shows it (the separator line is no row), in Danish only.
    QByteArray fejl = "sep=;\r\n" + ansi;
    // Escapes are used because the sheet is in Windows-1252 by now. The bad row is the fourteenth
    // line of the file, counting the separator line, and must still be called row 13.
    fejl.replace("Sp\xF8rgsm\xE5l 3?", "\"Sp\xF8rgsm\xE5l \"3\"?");
    const ToolRun r = Import(fejl);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith("Række 13: arket er ikke gyldig CSV (et anførselstegn står forkert)")) << r.err.toStdString();
}

TEST_F(QuizSheets, ARoundTwoThatCannotBeWrittenPutsTheOldFirstRoundBack)
{
    Put("Q.opt", "gammel");
    // A file cannot take the place of a folder, so round 2 is bound to fail while round 1 could be
    // written. "gammel" need not be a quiz, as its bytes are just compared afterwards.
    ASSERT_TRUE(QDir().mkpath(Path("Runde2/Q.opt"))); // a folder where round 2 must go
    const ToolRun r = Import(Csv(Sheet(true)));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(platform::ReadWholeFile(Path("Q.opt")), QByteArray("gammel"));

    // A quiz that was not there before is not left half made.
    QFile::remove(Path("Q.opt"));
    // The folder Runde2/Q.opt still stands in the way. This time there is no old file to put back,
    // so undoing the import means that Q.opt is absent again.
    EXPECT_EQ(Import(Csv(Sheet(true))).exitCode, 2);
    EXPECT_FALSE(QFile::exists(Path("Q.opt")));
}
