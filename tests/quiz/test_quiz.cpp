/*
 * Checks the quiz record down to its bytes, the store that saves, loads and lists quizzes, and the
 * rules for names and for a complete round. The store tests work in a temporary Spil folder with a
 * Runde2 folder in it, and set store.KbFilnavn before they call hentKb or gemKb, since that name
 * selects the file. Records are mostly compared through RecordToBytes, so a change in any stored
 * byte shows. A missing quiz file gives a message and false, while a short file, a refused name or
 * a failed save throws EInOutError.
 */
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "quiz/nifelt.h"
#include "quiz/portraet.h"
#include "quiz/quizstore.h"
#include "tests/quiz/quizdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

using namespace quiz;
using platform::EInOutError;
using platform::ExceptionText;

namespace {

// A quiz folder in a temporary data folder, with a store working on it.
class QuizFolder : public ::testing::Test {
protected:
    // The checks here are EXPECT and not ASSERT, because a failed ASSERT returns from the function
    // in a way a constructor does not allow.
    QuizFolder()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Spil/Runde2")));
        store.spilDir = data.path() + QStringLiteral("/Spil");
    }
    // Takes a path on disk with "/", as in "Runde2/Dyr.opt"; the store's own names use a backslash
    // after Runde2 and have no extension.
    QString Fil(const QString& rel) const { return store.spilDir + QLatin1Char('/') + rel; }
    // Writes past the store, so a test can make files that gemKb would not: too short, too long or
    // with a refused name. The file is closed when f goes out of scope, so it can be read on
    // return.
    void Put(const QString& rel, const QByteArray& bytes) const
    {
        QFile f(Fil(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray Get(const QString& rel) const { return platform::ReadWholeFile(Fil(rel)); }

    QTemporaryDir data;
    QuizStore store;
};

// Every text at its full capacity, each filled with its own characters.
TNifelt FuldKapacitet()
{
    TNifelt kb;
    kb.RundeAnt = 1;
    kb.Runde = 2;
    kb.SpmAnt = 12;
    int n = 0;
    // n runs on through all the lists, so neighbouring texts get different letters and a text read
    // from the wrong place is noticed. The letters start again after 26.
    auto fill = [&n](auto& s) {
        const QChar c(u'A' + (n++ % 26));
        s = QString(int(s.Capacity), c);
    };
    for (auto& s : kb.Personer)
        fill(s);
    for (auto& s : kb.Spm)
        fill(s);
    for (auto& row : kb.Svar)
        for (auto& s : row)
            fill(s);
    for (auto& row : kb.Formulering)
        for (auto& s : row)
            fill(s);
    return kb;
}

// Gives the distance in bytes from the start of the record. The field must belong to the same kb,
// or the difference means nothing.
std::size_t Offset(const TNifelt& kb, const void* field)
{
    return std::size_t(static_cast<const unsigned char*>(field) - reinterpret_cast<const unsigned char*>(&kb));
}

} // namespace

TEST_F(QuizFolder, ARecordAtFullCapacityRoundTripsByteForByteIn7536Bytes)
{
    const TNifelt kb = FuldKapacitet();
    store.KbFilnavn = QStringLiteral("Fuld");
    store.gemKb(kb);
    const QByteArray file = Get(QStringLiteral("Fuld.opt"));
    // The last text starts at 7407 and takes a length byte and 128 characters: 7407 + 129 = 7536.
    ASSERT_EQ(file.size(), 7536);
    EXPECT_EQ(file, RecordToBytes(kb));

    TNifelt back;
    EXPECT_TRUE(store.hentKb(back));
    EXPECT_EQ(RecordToBytes(back), file);
    // The last text is preceded by 9 persons, 12 questions, 36 answers and 35 formulations, 92 in
    // all; 92 % 26 is 14, so it is filled with "O".
    EXPECT_EQ(back.Formulering[12][3].Str(), QString(128, QChar(u'A' + (9 + 12 + 36 + 35) % 26)));
}

TEST(QuizRecord, FieldsSitAtTheirFileOffsets)
{
    TNifelt kb;
    struct Case {
        const void* field;
        std::size_t offset;
    };
    // Each text takes its capacity and one length byte. Nine persons of 17 bytes from 3 end at
    // 156, twelve questions of 129 end at 1704, and 36 answers of 33 end at 2892. Svar[5][2] has
    // 13 answers before it: 1704 + 13 * 33 = 2133. Existing quiz files depend on these places, so
    // a moved field makes them unreadable.
    const std::vector<Case> cases = {
        {&kb.Personer[1], 3},     {&kb.Personer[9], 3 + 17 * 8},   {&kb.Spm[1], 156},
        {&kb.Spm[12], 156 + 129 * 11}, {&kb.Svar[1][1], 1704},     {&kb.Svar[5][2], 2133},
        {&kb.Formulering[1][1], 2892}, {&kb.Formulering[12][3], 7407},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Offset(kb, c.field), c.offset);

    // The last formulation fills the record to its last byte.
    kb.Formulering[12][3] = QString(128, QLatin1Char('z'));
    kb.Svar[5][2] = QStringLiteral("Nej");
    const QByteArray image = RecordToBytes(kb);
    // The length byte is at 7407 and the characters fill 7408 to 7535.
    EXPECT_EQ(quint8(image[7407]), 128);
    EXPECT_EQ(image[7535], 'z');
    EXPECT_EQ(image.mid(2133, 4), QByteArray("\x03Nej"));
}

TEST(QuizRecord, DanishLettersAreStoredInWindows1252)
{
    TNifelt kb;
    kb.Personer[1] = QStringLiteral("æøåÆØÅé");
    const QByteArray image = RecordToBytes(kb);
    // One length byte and seven characters of one byte each; in UTF-8 the same letters would take
    // 14 bytes and the length would be wrong.
    EXPECT_EQ(image.mid(3, 8), QByteArray("\x07\xE6\xF8\xE5\xC6\xD8\xC5\xE9"));
    TNifelt back;
    ASSERT_TRUE(RecordFromBytes(image, back));
    EXPECT_EQ(back.Personer[1].Str(), QStringLiteral("æøåÆØÅé"));
}

TEST(QuizRecord, LongerTextsAreCutToTheirCapacity)
{
    // Assigning a longer text cuts it without an error: the 21 characters of the name become 16.
    // Len shows that the stored length is cut as well.
    TNifelt kb;
    kb.Personer[1] = QStringLiteral("Christian Frederiksen");
    kb.Svar[1][1] = QString(40, QLatin1Char('s'));
    kb.Spm[1] = QString(300, QLatin1Char('q'));
    EXPECT_EQ(kb.Personer[1].Str(), QStringLiteral("Christian Freder"));
    EXPECT_EQ(kb.Svar[1][1].Len, 32);
    EXPECT_EQ(kb.Spm[1].Len, 128);
}

TEST(QuizRecord, ALengthByteBeyondTheCapacityIsReadAsTheCapacity)
{
    // Every kind of text of the record: the stored length itself is cut, so nothing that later
    // copies or writes the string can reach beyond it.
    struct Case {
        const char* field;
        int offset;
        std::size_t capacity;
        // Functions and not pointers to the fields, because texts of different capacity are of
        // different types and could not share one table column.
        std::function<std::uint8_t(const TNifelt&)> len;
        std::function<QString(const TNifelt&)> next; // the field behind it
        QString nextText;
    };
    const std::vector<Case> cases = {
        {"Personer[1]", 3, 16, [](const TNifelt& k) { return k.Personer[1].Len; },
         [](const TNifelt& k) { return k.Personer[2].Str(); }, "Person2"},
        {"Spm[1]", 156, 128, [](const TNifelt& k) { return k.Spm[1].Len; },
         [](const TNifelt& k) { return k.Spm[2].Str(); }, QString("Spørgsmål 2")},
        {"Svar[1][1]", 1704, 32, [](const TNifelt& k) { return k.Svar[1][1].Len; },
         [](const TNifelt& k) { return k.Svar[1][2].Str(); }, "Svar 1.2"},
        {"Formulering[1][1]", 2892, 128, [](const TNifelt& k) { return k.Formulering[1][1].Len; },
         [](const TNifelt& k) { return k.Formulering[1][2].Str(); }, "Formulering 1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QByteArray image = RecordToBytes(testdata::FuldQuiz());
        // 255 is more than any of the capacities, so an unchecked length would reach into the
        // fields behind.
        image[c.offset] = char(255);
        // The length byte is at offset, so the last character is at offset + capacity: for
        // Personer[1] that is 3 + 16 = 19, and Personer[2] begins at 20.
        image[c.offset + int(c.capacity)] = 'Z'; // the last character byte
        TNifelt kb;
        ASSERT_TRUE(RecordFromBytes(image, kb));
        EXPECT_EQ(c.len(kb), c.capacity);
        EXPECT_EQ(c.next(kb), c.nextText);
        EXPECT_EQ(RecordToBytes(kb)[c.offset], char(c.capacity)); // written back whole, not damaged
    }
}

TEST_F(QuizFolder, AShortQuizFileIsAnErrorAndTheRecordKeepsItsContent)
{
    // One byte less than a record is already too short.
    Put(QStringLiteral("Kort.opt"), RecordToBytes(testdata::FuldQuiz()).left(7535));
    store.KbFilnavn = QStringLiteral("Kort");
    TNifelt kb = testdata::FuldQuiz();
    kb.Personer[1] = QStringLiteral("Før");
    const QByteArray before = RecordToBytes(kb);
    EXPECT_THROW(store.hentKb(kb), EInOutError);
    // The file is checked before the record is touched; a half-read quiz must not replace the one
    // in use.
    EXPECT_EQ(RecordToBytes(kb), before);
}

TEST_F(QuizFolder, OnlyTheFirst7536BytesOfAQuizFileAreRead)
{
    // Bytes after the record are no error; they are ignored.
    Put(QStringLiteral("Lang.opt"), RecordToBytes(testdata::FuldQuiz()) + QByteArray(100, 'x'));
    store.KbFilnavn = QStringLiteral("Lang");
    TNifelt kb;
    store.hentKb(kb);
    EXPECT_TRUE(quizKontrol(kb));
}

TEST_F(QuizFolder, AMissingQuizFileIsToldTheRecordStaysAsItWasAndNothingIsRead)
{
    Put(QStringLiteral("Noter.txt"), "noter");
    // The list shows Noter.txt as "Noter", but loading that name looks for Noter.opt, so a listed
    // name need not have a quiz behind it.
    ASSERT_EQ(store.LoadFromDir(), QStringList {"Noter"});
    ASSERT_TRUE(QDir(store.spilDir).mkdir(QStringLiteral("Mappe.opt")));
    // A listed name without a quiz file, a folder in the quiz file's place, a second round never made.
    for (const QString& name : {QStringLiteral("Noter"), QStringLiteral("Mappe"), QStringLiteral("Runde2\\Noter")}) {
        // A new recorder for each name, so Infos holds only the message of this load.
        platform::TMessageRecorder rec;
        store.KbFilnavn = name;
        TNifelt kb = testdata::FuldQuiz();
        kb.Personer[1] = QStringLiteral("Før");
        const QByteArray before = RecordToBytes(kb);
        EXPECT_FALSE(store.hentKb(kb)) << name.toStdString();
        EXPECT_EQ(rec.Infos(), std::vector<QString> {QStringLiteral("Der er ikke gemt en quiz.")}) << name.toStdString();
        EXPECT_EQ(RecordToBytes(kb), before) << name.toStdString();
    }
}

TEST_F(QuizFolder, TheListHoldsEveryVisibleFileWithoutItsLastExtensionInFolderOrder)
{
    // Hidden files are left out: ".A.opt.x7Qz2b" is what a save cut short by a crash leaves.
    for (const char* name : {"A.opt", "A.bak", "Noter.txt", "Uden", "to.punkter.opt", ".skjult.opt", ".A.opt.x7Qz2b", ".hidden"})
        Put(QString::fromLatin1(name), "x");
    ASSERT_TRUE(QDir(store.spilDir).mkdir(QStringLiteral("Andet")));
    Put(QStringLiteral("Runde2/R.opt"), "x");

    // The order of files in a folder depends on the file system, so the expected order is taken
    // from FindFiles; only the names without extension are written out here.
    QStringList expected;
    for (const auto& e : platform::FindFiles(store.spilDir, QStringLiteral("*"))) {
        const std::map<QString, QString> names = {{"A.opt", "A"},       {"A.bak", "A"},
                                                  {"Noter.txt", "Noter"}, {"Uden", "Uden"},
                                                  {"to.punkter.opt", "to.punkter"}};
        if (names.count(e.Name))
            expected << names.at(e.Name);
    }
    const QStringList list = store.LoadFromDir();
    EXPECT_EQ(list, expected);
    // A.opt and A.bak both become "A", and the list does not merge them.
    EXPECT_EQ(list.count(QStringLiteral("A")), 2);
    EXPECT_FALSE(list.contains(QStringLiteral("Runde2")));
    EXPECT_FALSE(list.contains(QStringLiteral("Andet")));
    EXPECT_EQ(list.size(), 5);
}

// Guards against names in the list that load another file or none: "STOR.OPT" would load
// STOR.opt, "A\nB.opt" shows as "AB", a FIFO freezes whoever reads it.
TEST_F(QuizFolder, TheListLeavesOutWhatCannotBeLoadedByTheNameListed)
{
    for (const char* name : {"God.opt", "STOR.OPT", "Blandet.Opt", "A\nB.opt", "Skjult\u200b.opt", "Vendt\u202e.opt"})
        Put(QString::fromUtf8(name), "x");
    // A FIFO has a fitting name but is no regular file; opening one to read waits until somebody
    // writes to it.
    ASSERT_EQ(mkfifo(QFile::encodeName(store.spilDir + "/Fifo.opt").constData(), 0600), 0);
    // Only the plain name with a lower-case extension is left.
    EXPECT_EQ(store.LoadFromDir(), QStringList {"God"});
}

TEST_F(QuizFolder, LeftoversOfInterruptedSavesAreRemovedAndNothingElse)
{
    struct Case {
        const char* name;
        bool removed;
    };
    // To be removed, a name must be hidden, have a quiz name before ".opt", and end in a dot and
    // exactly six letters or digits. Runde2 is searched too. The rows that stay each break one
    // part of this.
    const std::vector<Case> cases = {
        {".Dyr.opt.x7Qz2b", true},
        {".to.punkter.opt.A1b2C3", true},
        {"Runde2/.Dyr.opt.000000", true},
        {".hidden", false},
        {"Dyr.opt", false},
        {"Dyr.opt.x7Qz2b", false}, // not hidden
        {".Dyr.opt.txt", false}, // three characters, not six
        {".Dyr.opt.x7Qz2", false},
        {".Dyr.opt.x7Qz2b7", false},
        {".Dyr.opt.x7-z2b", false},
        {".Dyr.txt.x7Qz2b", false}, // not a quiz file's
        {".opt.x7Qz2b", false}, // no quiz name
        {"Runde2/.hidden", false},
        {"Runde2/Dyr.opt", false},
    };
    for (const Case& c : cases)
        Put(QString::fromLatin1(c.name), "x");
    // A folder and a link whose names fit the pattern: both must stay, since only regular files
    // are removed.
    ASSERT_TRUE(QDir(store.spilDir).mkdir(QStringLiteral(".Mappe.opt.abcdef")));
    ASSERT_TRUE(QFile::link(Fil(QStringLiteral("Dyr.opt")), Fil(QStringLiteral(".Link.opt.abcdef"))));
    // A temporary file named the way the atomic writer names its own.
    QByteArray temp = QFile::encodeName(Fil(QStringLiteral(".Fisk.opt.XXXXXX")));
    // mkostemp writes the chosen characters over the X's in temp, so afterwards temp holds the
    // name of the real file.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::close(fd);

    // The three rows marked as removed and the file made by mkostemp.
    EXPECT_EQ(FjernEfterladteTempFiler(store.spilDir), 4);
    EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(temp)));
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(Fil(QString::fromLatin1(c.name))), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(Fil(QStringLiteral(".Mappe.opt.abcdef"))).isDir());
    EXPECT_TRUE(QFileInfo(Fil(QStringLiteral(".Link.opt.abcdef"))).isSymLink());
}

TEST_F(QuizFolder, TheRunde2PrefixSelectsTheSubfolder)
{
    // The backslash belongs to the store's name and not to the path; on disk it becomes the folder
    // Runde2.
    store.KbFilnavn = QStringLiteral("Runde2\\Dyr");
    store.gemKb(testdata::FuldQuiz(2));
    EXPECT_TRUE(QFile::exists(Fil(QStringLiteral("Runde2/Dyr.opt"))));
    EXPECT_TRUE(store.QuizFilFindes());
    TNifelt kb;
    store.hentKb(kb);
    EXPECT_EQ(kb.Runde, 2);
}

TEST_F(QuizFolder, TheSecondRoundOfTheCurrentQuizIsLookedForInTheSubfolder)
{
    Put(QStringLiteral("Dyr.opt"), RecordToBytes(testdata::FuldQuiz()));
    Put(QStringLiteral("Runde2/Byer.opt"), RecordToBytes(testdata::FuldQuiz(2)));
    // A quiz and its second round share a name, so "Byer" is found through Runde2/Byer.opt
    // although there is no Byer.opt in Spil. The empty name counts as "Test", which has no second
    // round until the file is written below.
    const struct {
        const char* navn;
        bool findes;
    } rows[] = {
        {"Byer", true},
        {"Dyr", false},          // a first round only
        {"Runde2\\Byer", false}, // a second round has no second round
        {"", false},             // "Test"
    };
    for (const auto& row : rows) {
        store.KbFilnavn = QString::fromUtf8(row.navn);
        EXPECT_EQ(store.Runde2Findes(), row.findes) << row.navn;
    }
    Put(QStringLiteral("Runde2/Test.opt"), RecordToBytes(testdata::FuldQuiz(2)));
    store.KbFilnavn.clear();
    EXPECT_TRUE(store.Runde2Findes());
    EXPECT_TRUE(store.KbFilnavn.isEmpty()); // asking changes no name
}

TEST_F(QuizFolder, AnEmptyNameBecomesTestAndStaysSo)
{
    int refreshed = 0;
    // Called once a save has succeeded; the test of a save without its folder shows that it is not
    // called on failure.
    store.OnGemKb = [&] { ++refreshed; };
    store.gemKb(testdata::FuldQuiz());
    EXPECT_EQ(store.KbFilnavn, QStringLiteral("Test"));
    EXPECT_TRUE(QFile::exists(Fil(QStringLiteral("Test.opt"))));
    EXPECT_EQ(refreshed, 1);

    store.KbFilnavn.clear();
    TNifelt kb;
    store.hentKb(kb);
    // Loading puts "Test" in place of the empty name just as saving does, and so finds the quiz
    // saved above.
    EXPECT_EQ(store.KbFilnavn, QStringLiteral("Test"));
    EXPECT_TRUE(quizKontrol(kb));
}

TEST_F(QuizFolder, SavingOverAnExistingQuizReplacesItWhole)
{
    store.KbFilnavn = QStringLiteral("Q");
    store.gemKb(testdata::FuldQuiz());
    // An emptied record differs clearly from the full one, so anything left of the old file would
    // show in the comparison.
    TNifelt ny;
    InitialiserKb(ny);
    store.gemKb(ny);
    EXPECT_EQ(Get(QStringLiteral("Q.opt")), RecordToBytes(ny));
    // Hidden files are included, so a temporary file the save left behind would be seen.
    EXPECT_EQ(QDir(store.spilDir).entryList(QDir::Files | QDir::Hidden), QStringList {"Q.opt"});
}

TEST_F(QuizFolder, ASecondRoundWithoutItsFolderIsAnErrorAndNothingIsRefreshed)
{
    ASSERT_TRUE(QDir(Fil(QStringLiteral("Runde2"))).removeRecursively());
    int refreshed = 0;
    store.OnGemKb = [&] { ++refreshed; };
    store.KbFilnavn = QStringLiteral("Runde2\\Dyr");
    // gemKb does not make the missing folder; it throws, and the callback must not run, since
    // there is nothing new to show.
    EXPECT_THROW(store.gemKb(testdata::FuldQuiz(2)), EInOutError);
    EXPECT_EQ(refreshed, 0);
}

TEST(QuizNames, OnlyPlainNamesAndTheRunde2PrefixAreValid)
{
    struct Case {
        QString name;
        bool quizNavn;
        bool kbFilnavn;
    };
    // The second column is for a bare quiz name, the third for a store name, which may also have
    // the prefix "Runde2\" once and in exactly that case. What follows the prefix must itself be a
    // valid quiz name, so "Runde2\.." fails. Dots inside a name are allowed, as in "Hvad så...".
    const std::vector<Case> cases = {
        {QStringLiteral("Dyr i Danmark"), true, true},
        {QStringLiteral("Hvad så..."), true, true},
        {QStringLiteral("Runde2\\Dyr"), false, true},
        {QStringLiteral(""), false, false},
        {QStringLiteral(".."), false, false},
        {QStringLiteral("."), false, false},
        {QStringLiteral("../Egenskaber/MainEgenskaber"), false, false},
        {QStringLiteral("a/b"), false, false},
        {QStringLiteral("a\\b"), false, false},
        {QStringLiteral("/etc/passwd"), false, false},
        {QStringLiteral("Runde2\\.."), false, false},
        {QStringLiteral("Runde2\\a\\b"), false, false},
        {QStringLiteral("Runde2\\Runde2\\Dyr"), false, false},
        {QStringLiteral("Runde2\\"), false, false},
        {QStringLiteral("runde2\\Dyr"), false, false},
        {QStringLiteral("tab\there"), false, false},
        {QString(QChar(0)) + QStringLiteral("x"), false, false},
        {QStringLiteral("line\nbreak"), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GyldigtQuizNavn(c.name), c.quizNavn) << c.name.toStdString();
        EXPECT_EQ(GyldigtKbFilnavn(c.name), c.kbFilnavn) << c.name.toStdString();
    }
}

TEST_F(QuizFolder, ANameThatIsAPathNeverReachesTheFileSystem)
{
    // A complete quiz outside the quiz folder: if the name were followed, loading would succeed,
    // so the exception must come from the name.
    Put(QStringLiteral("../hemmelig.opt"), RecordToBytes(testdata::FuldQuiz()));
    for (const QString& name : {QStringLiteral("../hemmelig"), QStringLiteral("Runde2\\../../hemmelig"),
                                QStringLiteral("a\\b"), QStringLiteral("x\ty")}) {
        store.KbFilnavn = name;
        TNifelt kb;
        EXPECT_THROW(store.hentKb(kb), EInOutError) << name.toStdString();
        // An untouched record has RundeAnt 0; any other value would mean the file had been read.
        EXPECT_EQ(kb.RundeAnt, 0) << name.toStdString();
        EXPECT_THROW(store.gemKb(kb), EInOutError) << name.toStdString();
        // Only asking does not throw: a refused name simply has no quiz file.
        EXPECT_FALSE(store.QuizFilFindes()) << name.toStdString();
    }
    // Saving was refused as well: the file outside is unchanged, and nothing was made inside the
    // folder.
    EXPECT_EQ(Get(QStringLiteral("../hemmelig.opt")), RecordToBytes(testdata::FuldQuiz()));
    EXPECT_EQ(QDir(store.spilDir).entryList(QDir::Files | QDir::Hidden), QStringList {});
}

TEST(QuizRules, CompletenessOfTheRoundAndOfThePanel)
{
    struct Case {
        const char* what;
        // Spoils a complete round in one respect, so each result can be traced to that change.
        std::function<void(TNifelt&)> change;
        bool spilbar;
        bool panel;
        QString forsteMangel;
    };
    // A playable round needs every text, while the panel needs only the persons and a valid
    // record: an empty question stops the first and not the second. The first missing text is
    // sought among all answers before any formulation, so with Svar[12][3] and Formulering[1][1]
    // both empty, the answer is named.
    const std::vector<Case> cases = {
        {"complete", [](TNifelt&) {}, true, true, QString()},
        {"empty twelfth question", [](TNifelt& k) { k.Spm[12].Clear(); }, false, true,
         QStringLiteral("Spørgsmål 12 mangler")},
        {"empty person", [](TNifelt& k) { k.Personer[3].Clear(); }, false, false, QStringLiteral("Person 3 mangler")},
        {"empty answer", [](TNifelt& k) { k.Svar[5][2].Clear(); }, false, true,
         QStringLiteral("Svar 2 til spørgsmål 5 mangler")},
        {"empty formulation", [](TNifelt& k) { k.Formulering[7][3].Clear(); }, false, true,
         QStringLiteral("Formulering 3 til spørgsmål 7 mangler")},
        {"answers are tested before formulations",
         [](TNifelt& k) { k.Formulering[1][1].Clear(); k.Svar[12][3].Clear(); }, false, true,
         QStringLiteral("Svar 3 til spørgsmål 12 mangler")},
        {"not a quiz", [](TNifelt& k) { k.RundeAnt = 0; }, false, false,
         QStringLiteral("Posten er ikke en quiz (RundeAnt er 0)")},
        {"no round", [](TNifelt& k) { k.Runde = 0; }, false, false, QStringLiteral("Posten er ikke en quiz (Runde er 0)")},
    };
    for (const auto& c : cases) {
        TNifelt kb = testdata::FuldQuiz();
        c.change(kb);
        EXPECT_EQ(quizKontrol(kb), c.spilbar) << c.what;
        EXPECT_EQ(RedigerSpmKontrol(kb), c.panel) << c.what;
        // No value means nothing is missing; the table writes that as an empty text.
        EXPECT_EQ(ForsteMangelISpil(kb).value_or(QString()), c.forsteMangel) << c.what;
    }
    EXPECT_FALSE(quizKontrol(TNifelt {})) << "an untouched record";
    EXPECT_FALSE(RedigerSpmKontrol(TNifelt {})) << "an untouched record";
}

TEST(QuizRules, InitialiserKbEmptiesTheTextsButLeavesTheirCharacters)
{
    TNifelt kb = testdata::FuldQuiz();
    // Values other than those InitialiserKb sets, so the checks below show that it really writes
    // them.
    kb.Runde = 2;
    kb.SpmAnt = 7;
    InitialiserKb(kb);
    EXPECT_EQ(kb.RundeAnt, 1);
    EXPECT_EQ(kb.Runde, 1);
    EXPECT_EQ(kb.SpmAnt, 0);
    EXPECT_TRUE(kb.Personer[1].Empty());
    EXPECT_TRUE(kb.Formulering[12][3].Empty());
    // Only the lengths are set to zero and the old characters stay behind them, so whether a text
    // is empty must be judged by its length, never by its characters.
    EXPECT_EQ(QByteArray(kb.Personer[1].Chars.data(), 7), QByteArray("Person1"));
    EXPECT_FALSE(quizKontrol(kb));
    EXPECT_FALSE(RedigerSpmKontrol(kb));
}

// Guards against quiz names that hide or mislead: a name shown as "Quiz .\"exe.txt", an invisible
// one, accents alone, one too long for a file name; ordinary Danish names and accents pass.
TEST(QuizNames, InvisibleDirectionChangingAndOverlongNamesAreRefusedWithTheirReason)
{
    const QString usynlig = QStringLiteral("Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen");
    // An empty reason means the name is accepted. The limit of 64 counts characters and not bytes:
    // 64 times "ø" passes although it takes 128 bytes in UTF-8. An accent is allowed after a
    // letter but not alone.
    const struct { const char* what; QString navn; QString grund; } cases[] = {
        {"ordinary", QStringLiteral("Øl på Ærø"), ""},
        {"a combining accent", QString::fromUtf8("Cafe\u0301"), ""},
        {"an emoji", QString::fromUtf8("Quiz \U0001F600"), ""},
        {"right-to-left override", QString::fromUtf8("Quiz \u202Etxt.exe"), usynlig},
        {"zero-width space", QString::fromUtf8("Qu\u200Biz"), usynlig},
        {"byte-order mark", QChar(0xFEFF) + QStringLiteral("Quiz"), usynlig},
        {"line separator", QString::fromUtf8("A\u2028B"), usynlig},
        {"accents alone", QString::fromUtf8("\u0301\u0308"), QStringLiteral("Et navn må ikke bestå af accenter alene")},
        {"64 characters", QString(64, QChar(u'ø')), ""},
        {"300 characters", QString(300, QChar('a')), QStringLiteral("Et navn må højst have 64 tegn; dette har 300")},
        {"a control character", QStringLiteral("A\nB"), QStringLiteral("Et navn må ikke indeholde styretegn")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuizNavnAfvisning(c.navn), c.grund) << c.what;
        // The yes-or-no check and the reason must agree, or a name could be refused without an
        // explanation.
        EXPECT_EQ(GyldigtQuizNavn(c.navn), c.grund.isEmpty()) << c.what;
    }
}

// Guards against a quiz in the quiz folder whose person's name leads the board out of the person
// folder ("../pimg" shows ~/Nifelt/pimg.bmp): the quiz is refused when it is read.
TEST_F(QuizFolder, AQuizNamingAPersonOutsideThePersonFolderIsRefusedWhenRead)
{
    for (const char* navn : {"../pimg", "a/b", ".skjult"}) {
        TNifelt kb = testdata::FuldQuiz();
        // The other texts are complete, so the person's name is the only ground for refusing the
        // quiz.
        kb.Personer[4] = QString::fromUtf8(navn);
        Put(QStringLiteral("Ond.opt"), RecordToBytes(kb));
        store.KbFilnavn = QStringLiteral("Ond");
        TNifelt laest = testdata::FuldQuiz();
        const QByteArray foer = RecordToBytes(laest);
        try {
            store.hentKb(laest);
            // Reached only when hentKb did not throw.
            ADD_FAILURE() << navn << " was read";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(ExceptionText(e).contains(QStringLiteral("har personen \"%1\", hvis navn ikke kan være et filnavn").arg(navn)))
                << ExceptionText(e).toStdString();
        }
        // The refusal comes before the caller's record is changed.
        EXPECT_EQ(RecordToBytes(laest), foer) << navn;
    }
}

// Guards against the board, the question display and the packs looking for a person's picture in
// another order: of two pictures of one person, the kind earlier in bmp, jpg, jpeg, png is shown.
TEST_F(QuizFolder, OfTwoPicturesOfAPersonTheKindEarlierInTheOrderIsShown)
{
    const QString personDir = data.path() + QStringLiteral("/Personer");
    const QStringList endelser {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    // Goes through all six pairs of the four kinds, with i always the one that should win.
    for (qsizetype i = 0; i < endelser.size(); ++i) {
        for (qsizetype j = i + 1; j < endelser.size(); ++j) {
            // Pictures from the pair before must go, or an earlier kind left behind would win over
            // both.
            QDir(personDir).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(personDir));
            // The kind that should lose is written first, so a search that took the oldest file
            // would fail here.
            for (const QString& e : {endelser[j], endelser[i]})
                platform::WriteWholeFileAtomic(personDir + QStringLiteral("/Hedra.") + e, "x");
            EXPECT_EQ(PortraetFil(personDir, QStringLiteral("Hedra")), personDir + QStringLiteral("/Hedra.") + endelser[i])
                << endelser[i].toStdString() << " before " << endelser[j].toStdString();
        }
    }
}
