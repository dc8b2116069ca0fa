/*
 * Checks the file functions against a real temporary folder: whole and bounded reading, atomic
 * writing, listing, existence tests, and the finding and copying of the data folder. Each
 * FilesTest case gets its own folder, fills it with plain Qt or POSIX calls and then looks at the
 * result or the EInOutError. The failures are real ones, made with a lowered file size limit,
 * fifos, device links and a sparse file, so the cases need a POSIX system. The data folder setting
 * is shared by the whole process, so the case that changes it also puts it back.
 */
#include "platform/core/datafolder.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Writes through QFile directly, so the starting state does not depend on the function under
    // test. The ASSERT leaves only Put when it fails; the calling test is marked as failed but
    // runs on. The file is closed when f goes out of scope.
    void Put(const QString& name, const QByteArray& bytes)
    {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Hidden entries are included so that a leftover temporary file whose name starts with a dot
    // is seen too.
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

// Lowers the largest file this process may write, so a write fails half-way as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
        // the write fail with an error code instead, so it has to be ignored before the limit is
        // lowered.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old_;
        // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the
        // soft one again without special rights.
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first and the handler second, so the default action is never in
        // force while the limit is low.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

TEST_F(FilesTest, AnAtomicWriteReplacesTheFileAndLeavesNoTemporaryFile)
{
    // The old text is longer than the new, so writing over it without cutting it off would leave a
    // visible tail.
    Put("a.txt", "old content that is longer");
    WriteWholeFileAtomic(Path("a.txt"), "new");
    EXPECT_EQ(ReadWholeFile(Path("a.txt")), QByteArray("new"));
    EXPECT_EQ(Entries(), QStringList {"a.txt"});
}

TEST_F(FilesTest, AnAtomicWriteKeepsThePermissionsOfTheFileItReplaces)
{
    Put("a.txt", "old");
    // 0640 differs from the 0600 that temporary files commonly get, so a replacement that kept its
    // own mode would be noticed.
    ASSERT_EQ(chmod(QFile::encodeName(Path("a.txt")).constData(), 0640), 0);
    WriteWholeFileAtomic(Path("a.txt"), "new");
    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(Path("a.txt")).constData(), &st), 0);
    // The mask removes the file type bits and keeps the permissions together with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(FilesTest, AWriteThatRunsOutOfSpaceLeavesTheOldFileWhole)
{
    const QByteArray old(5000, 'o');
    // The old file must be written before the limit is set, since its 5000 bytes are themselves
    // over 1000.
    Put("quiz.opt", old);
    {
        // The inner block ends the limit before the checks. Of the 7536 bytes at most the first
        // 1000 can reach the disk, so the write stops part of the way.
        FileSizeLimit limit(1000);
        EXPECT_THROW(WriteWholeFileAtomic(Path("quiz.opt"), QByteArray(7536, 'n')), EInOutError);
    }
    EXPECT_EQ(ReadWholeFile(Path("quiz.opt")), old);
    EXPECT_EQ(Entries(), QStringList {"quiz.opt"}) << "the temporary file must be removed";
}

TEST_F(FilesTest, WritingIntoAMissingFolderIsAnInOutError)
{
    EXPECT_THROW(WriteWholeFileAtomic(Path("missing/a.txt"), "x"), EInOutError);
}

TEST_F(FilesTest, ReadingAMissingFileIsAnInOutErrorNamingTheFile)
{
    // The error is caught by hand because its text is checked as well; EXPECT_THROW would show
    // only the type.
    try {
        ReadWholeFile(Path("none.opt"));
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(ExceptionText(e).contains(QStringLiteral("none.opt")));
    }
}

TEST_F(FilesTest, ReadFileStartStopsAtTheGivenSize)
{
    Put("big", QByteArray(100000, 'x') + "tail");
    // The file holds 100004 bytes and exactly 10 come back. A file shorter than the bound, as
    // below, is returned whole and is no error.
    EXPECT_EQ(ReadFileStart(Path("big"), 10), QByteArray(10, 'x'));
    Put("small", "abc");
    EXPECT_EQ(ReadFileStart(Path("small"), 10), QByteArray("abc"));
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingIsWaitedFor)
{
    // Opening a fifo for reading normally waits until someone writes, so a plain open would hang
    // the test here. /dev/zero never ends, and /dev/null would pass for an empty file. The links
    // show that the kind of the target counts, not that of the link.
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", Path("nul")));
    ASSERT_TRUE(QFile::link("/dev/null", Path("tom")));
    ASSERT_TRUE(QFile::link(Path("fifo"), Path("til-fifo")));
    for (const char* navn : {"fifo", "nul", "tom", "til-fifo"}) {
        for (const bool hel : {true, false}) {
            try {
                hel ? ReadWholeFile(Path(navn), 1024) : ReadFileStart(Path(navn), 1024);
                // ADD_FAILURE lets the loop go on, so all eight pairs of name and reading function
                // are tried even if one fails.
                ADD_FAILURE() << navn << " was read";
            } catch (const EInOutError& e) {
                EXPECT_TRUE(ExceptionText(e).contains(QStringLiteral("er ikke en almindelig fil"))) << navn;
            }
        }
    }
}

TEST_F(FilesTest, AFileLargerThanItsBoundIsRefusedByItsSizeBeforeItIsRead)
{
    Put("lige", QByteArray(4096, 'x'));
    // The bound is inclusive: 4096 bytes pass with bound 4096 and are refused below with 4095.
    EXPECT_EQ(ReadWholeFile(Path("lige"), 4096).size(), 4096);
    // A sparse file of 3 GB costs nothing on disk, and would cost 3 GB of memory to read.
    Put("stor", "");
    ASSERT_TRUE(QFile(Path("stor")).resize(3LL * 1024 * 1024 * 1024));
    const struct { const char* navn; std::size_t graense; } cases[] = {{"lige", 4095}, {"stor", 1024 * 1024}};
    for (const auto& c : cases) {
        try {
            ReadWholeFile(Path(c.navn), c.graense);
            ADD_FAILURE() << c.navn << " was read";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(ExceptionText(e).contains(QStringLiteral("er for stor: den må højst fylde"))) << c.navn;
        }
    }
}

TEST_F(FilesTest, AnAtomicWriteLeavesWhatIsNotARegularFileAlone)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/null", Path("enhed")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("mappe"));
    for (const char* navn : {"fifo", "enhed", "mappe"}) {
        // rename() replaces a fifo or a link without complaint, so the refusal cannot be left to
        // it; the kind of the target has to be looked at first.
        EXPECT_THROW(WriteWholeFileAtomic(Path(navn), "x"), EInOutError) << navn;
        struct stat st {};
        // lstat looks at the entry itself and does not follow the link, so it tells whether
        // "enhed" is still a link.
        ASSERT_EQ(lstat(QFile::encodeName(Path(navn)).constData(), &st), 0) << navn;
        EXPECT_FALSE(S_ISREG(st.st_mode)) << navn << " was replaced by a file";
    }
    // The pattern asks for a dot and at least one more character, so "." does not match but any
    // hidden leftover would.
    EXPECT_EQ(FindFiles(dir.path(), ".?*").size(), 1u) << "no temporary file is left, only \"..\"";
}

TEST_F(FilesTest, FindFilesGivesMatchingEntriesWithTheirFolderFlag)
{
    Put("A.opt", "");
    Put(".hidden.opt", "");
    Put("B.txt", "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("Runde2"));
    // A folder with a file's ending: the pattern looks at names only, so callers need IsFolder to
    // tell it from a quiz file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("C.opt"));

    // Collecting into a map, and a set below, keeps the test independent of the order in which
    // entries are listed.
    std::map<QString, bool> all;
    for (const auto& e : FindFiles(dir.path(), QStringLiteral("*")))
        all[e.Name] = e.IsFolder;
    const std::map<QString, bool> expected = {{".", true}, {"..", true}, {"A.opt", false}, {".hidden.opt", false},
                                              {"B.txt", false}, {"Runde2", true}, {"C.opt", true}};
    EXPECT_EQ(all, expected);

    std::set<QString> opt;
    for (const auto& e : FindFiles(dir.path(), QStringLiteral("*.opt")))
        opt.insert(e.Name);
    EXPECT_EQ(opt, (std::set<QString> {"A.opt", ".hidden.opt", "C.opt"}));

    // A missing folder gives an empty list and no exception, unlike reading a missing file.
    EXPECT_TRUE(FindFiles(Path("missing"), QStringLiteral("*")).empty());
}

TEST_F(FilesTest, ExistenceTestsTellFilesFromFolders)
{
    Put("f", "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("d"));
    EXPECT_TRUE(FileExists(Path("f")));
    EXPECT_FALSE(FileExists(Path("d")));
    EXPECT_FALSE(FileExists(Path("none")));
    EXPECT_TRUE(DirectoryExists(Path("d")));
    EXPECT_FALSE(DirectoryExists(Path("f")));
}

TEST(DataFolder, IsNifeltInTheHomeFolderUnlessTestsPointItElsewhere)
{
    EXPECT_EQ(DataDir(), QDir::homePath() + QStringLiteral("/Nifelt"));
    // The closing slash is dropped, so callers can add "/" and a name without doubling it.
    SetDataDir(QStringLiteral("/tmp/elsewhere/"));
    EXPECT_EQ(DataDir(), QStringLiteral("/tmp/elsewhere"));
    // Takes the override away again; without this, later tests in the same process would go on
    // using /tmp/elsewhere.
    SetDataDir(QString());
    EXPECT_EQ(DataDir(), QDir::homePath() + QStringLiteral("/Nifelt"));
}

// The first start of an installed program: the shipped folder is found beside bin/ (installed)
// or app/ (the build), and copied whole into a data folder that does not exist yet.
TEST(DataFolder, TheShippedFolderIsFoundBesideTheProgramAndCopiedOnlyIntoAMissingFolder)
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/prefix/bin")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/prefix/share/nifelt/Nifelt/Spil/Runde2")));
    // This folder stays empty, to show that the copy takes folders along even when they hold no
    // files.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/prefix/share/nifelt/Nifelt/Egenskaber")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/build/app")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/build/data/Nifelt")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/other/bin")));
    const QString shipped = root + QStringLiteral("/prefix/share/nifelt/Nifelt");
    WriteWholeFileAtomic(shipped + QStringLiteral("/Spil/Æ.opt"), "quiz");
    // The same name as one level up but other content, so a copy that mixed up the levels would be
    // noticed.
    WriteWholeFileAtomic(shipped + QStringLiteral("/Spil/Runde2/Æ.opt"), "runde 2");

    EXPECT_EQ(ShippedDataDir(root + QStringLiteral("/prefix/bin")), shipped);
    EXPECT_EQ(ShippedDataDir(root + QStringLiteral("/build/app")), root + QStringLiteral("/build/data/Nifelt"));
    EXPECT_EQ(ShippedDataDir(root + QStringLiteral("/other/bin")), QString());

    // The parent "home" does not exist either, so InstallDataFolder has to make it as well.
    const QString home = root + QStringLiteral("/home/Nifelt");
    EXPECT_TRUE(InstallDataFolder(shipped, home));
    EXPECT_EQ(ReadWholeFile(home + QStringLiteral("/Spil/Runde2/Æ.opt")), QByteArray("runde 2"));
    EXPECT_TRUE(DirectoryExists(home + QStringLiteral("/Egenskaber")));
    EXPECT_EQ(QDir(root + QStringLiteral("/home")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList {QStringLiteral("Nifelt")}); // no temporary folder left

    // An existing data folder is never touched, and without a shipped copy nothing happens.
    WriteWholeFileAtomic(home + QStringLiteral("/Spil/Æ.opt"), "min egen");
    EXPECT_FALSE(InstallDataFolder(shipped, home));
    EXPECT_EQ(ReadWholeFile(home + QStringLiteral("/Spil/Æ.opt")), QByteArray("min egen"));
    EXPECT_FALSE(InstallDataFolder(QString(), root + QStringLiteral("/home2/Nifelt")));
    // Without a source not even the parent folder may be created.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/home2")));
}

TEST(StrToInt, AcceptsDecimalIntegersOnly)
{
    EXPECT_EQ(StrToInt(QStringLiteral("3000")), 3000);
    EXPECT_EQ(StrToInt(QStringLiteral("-80")), -80);
    EXPECT_EQ(StrToInt(QStringLiteral(" 7 ")), 7);
    // The whole text has to be a number: "12x" is not read as 12, nor "0x10" as 16. 99999999999 is
    // above the int limit of 2147483647 and throws instead of wrapping round.
    for (const char* bad : {"", "abc", "12x", "1.5", "99999999999", "0x10"})
        EXPECT_THROW(StrToInt(QString::fromLatin1(bad)), EConvertError) << bad;
}
