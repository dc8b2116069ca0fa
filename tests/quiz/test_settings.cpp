/*
 * Checks how settings are loaded at start-up and saved at closing, how folder paths and the window
 * caption are formed, and how the pause typed in the dialog becomes milliseconds. In the fixture a
 * test puts something at the settings path, loads it through Hent, then compares the returned
 * settings, the style names passed to the callback and the messages recorded. The style list and
 * the recorder keep growing from load to load, so loops that expect exactly one entry clear both
 * before each load.
 */
#include "platform/core/datafolder.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "quiz/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace quiz;

namespace {

class SettingsFile : public ::testing::Test {
protected:
    SettingsFile()
    {
        // QFile creates a missing file but not a missing folder, so the settings folder must exist
        // before Put or gemOpt can write.
        EXPECT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Egenskaber")));
        stier = DannStier(data.path());
    }
    void Put(const QByteArray& bytes)
    {
        // WriteOnly truncates, so each Put replaces the whole former file, and the destructor
        // closes it before Hent reads. A failed ASSERT here leaves only Put, not the calling test.
        QFile f(stier.optFilnavn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Reads the settings as start-up does, recording the styles applied and the messages shown.
    TIndstillinger Hent()
    {
        TIndstillinger s;
        // A load that left this field alone would differ from a default TIndstillinger, whose Left
        // is 80.
        s.Left = -1; // start-up values are replaced, never mixed in
        hentOpt(stier.optFilnavn, s, [this](const QString& navn) { stile << navn; });
        return s;
    }

    QTemporaryDir data;
    TStier stier;
    QStringList stile;
    platform::TMessageRecorder rec;
};

// Starts from the defaults, so an expected value names only the fields that differ from them.
TIndstillinger Med(std::function<void(TIndstillinger&)> f)
{
    TIndstillinger s;
    f(s);
    return s;
}

} // namespace

TEST(StartUp, FoldersAreFormedUnderTheDataFolder)
{
    platform::SetDataDir(QStringLiteral("/data/Nifelt"));
    const TStier s = DannStier(platform::DataDir());
    // The path is reset before the checks, so tests that run later do not see it.
    platform::SetDataDir(QString());
    EXPECT_EQ(s.spilDir, QStringLiteral("/data/Nifelt/Spil"));
    EXPECT_EQ(s.personDir, QStringLiteral("/data/Nifelt/Personer"));
    EXPECT_EQ(s.billedDir, QStringLiteral("/data/Nifelt/Billeder"));
    // The information and settings folders end in a slash and the other three do not; code that
    // appends a file name has to know which kind it holds.
    EXPECT_EQ(s.infoDir, QStringLiteral("/data/Nifelt/Information/Tekstfiler/"));
    EXPECT_EQ(s.optDir, QStringLiteral("/data/Nifelt/Egenskaber/"));
    EXPECT_EQ(s.optFilnavn, QStringLiteral("/data/Nifelt/Egenskaber/MainEgenskaber.txt"));
}

TEST(StartUp, TheCaptionNamesTheUserOrBruger)
{
    EXPECT_EQ(MainCaption(QStringLiteral("Søren")), QStringLiteral("Nifelt: Søren"));
    EXPECT_EQ(MainCaption(QString()), QStringLiteral("Nifelt: Bruger"));
}

TEST_F(SettingsFile, WithoutAFileTheDefaultsApplyAndClosingWritesThemAsFiveLines)
{
    const TIndstillinger s = Hent();
    EXPECT_EQ(s, TIndstillinger {});
    EXPECT_EQ(s.designName, QStringLiteral("Sky"));
    EXPECT_EQ(s.Left, 80);
    EXPECT_EQ(s.Top, 60);
    EXPECT_EQ(s.timerInterval, 5000);
    EXPECT_TRUE(s.medBaggrund);
    EXPECT_EQ(stile, QStringList {"Sky"});
    EXPECT_TRUE(rec.Shown.empty());

    gemOpt(stier.optFilnavn, s);
    // The order is style, left, top, pause and background flag, the flag written as 1 or 0. The
    // last line gets its CRLF too.
    EXPECT_EQ(platform::ReadWholeFile(stier.optFilnavn), QByteArray("Sky\r\n80\r\n60\r\n5000\r\n1\r\n"));
}

TEST_F(SettingsFile, AFileThatIsThereButCannotBeReadIsReportedAndTheDefaultsApply)
{
    // A socket has a name in the folder but cannot be opened as a file, not even by root.
    const QByteArray path = QFile::encodeName(stier.optFilnavn);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    // Strictly less leaves at least one byte of the zeroed array after the path, which ends the
    // string for bind.
    ASSERT_LT(std::size_t(path.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);

    const TIndstillinger s = Hent();
    ::close(fd);
    EXPECT_EQ(s, TIndstillinger {});
    EXPECT_EQ(stile, QStringList {"Sky"});
    ASSERT_EQ(rec.Errors().size(), 1u);
    EXPECT_TRUE(rec.Errors()[0].contains("MainEgenskaber.txt")) << rec.Errors()[0].toStdString();
}

// Guards against a start that never shows a window: a FIFO waits for a writer for ever, a link
// to a device streams without end, a line of 20 MB takes minutes. Each is refused at once, in
// Danish, and the defaults apply.
TEST_F(SettingsFile, ASettingsFileThatIsNoFileOrTooLargeIsRefusedUnreadAndTheDefaultsApply)
{
    const struct { const char* what; std::function<void()> lav; const char* grund; } cases[] = {
        {"a FIFO", [this] { ASSERT_EQ(mkfifo(QFile::encodeName(stier.optFilnavn).constData(), 0600), 0); },
         "er ikke en almindelig fil"},
        {"a link to a device", [this] { ASSERT_TRUE(QFile::link("/dev/zero", stier.optFilnavn)); }, "er ikke en almindelig fil"},
        {"a line of 20 MB", [this] { Put("Sky" + QByteArray(20 << 20, 'x') + "\r\n80\r\n"); },
         "er for stor: den må højst fylde 4 KB."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same path. Left in place, the FIFO would block the creation of the
        // link, and Put would write through the link to the device.
        QFile::remove(stier.optFilnavn);
        c.lav();
        stile.clear();
        rec.Shown.clear();
        EXPECT_EQ(Hent(), TIndstillinger {});
        EXPECT_EQ(stile, QStringList {"Sky"});
        ASSERT_EQ(rec.Errors().size(), 1u);
        EXPECT_TRUE(rec.Errors()[0].contains(QString::fromUtf8(c.grund))) << rec.Errors()[0].toStdString();
    }
}

TEST_F(SettingsFile, TheFiveLinesAreReadInOrder)
{
    // A negative position is kept as it stands, 3000 lies within the pause's range and so is
    // unchanged, and the sixth line is ignored without a message.
    Put("Jet\r\n120\r\n-5\r\n3000\r\n0\r\nignored\r\n");
    const TIndstillinger s = Hent();
    EXPECT_EQ(s, Med([](TIndstillinger& x) {
                  x.designName = QStringLiteral("Jet");
                  x.Left = 120;
                  x.Top = -5;
                  x.timerInterval = 3000;
                  x.medBaggrund = false;
              }));
    EXPECT_EQ(stile, QStringList {"Jet"});
    EXPECT_TRUE(rec.Shown.empty());
}

TEST_F(SettingsFile, AStyleNameWithDanishLettersRoundTripsInWindows1252)
{
    TIndstillinger s;
    s.designName = QStringLiteral("Blå Æble");
    s.medBaggrund = false;
    gemOpt(stier.optFilnavn, s);
    // The literal is split after \xC6 because the b of "ble" is a hex digit and would otherwise be
    // read as part of the escape.
    EXPECT_EQ(platform::ReadWholeFile(stier.optFilnavn), QByteArray("Bl\xE5 \xC6" "ble\r\n80\r\n60\r\n5000\r\n0\r\n"));
    EXPECT_EQ(Hent(), s);
}

TEST_F(SettingsFile, AMalformedFileKeepsWhatWasReadBeforeTheFaultAndReportsIt)
{
    struct Case {
        QByteArray file;
        TIndstillinger expected;
        QString error;
    };
    const std::vector<Case> cases = {
        {"Jet\r\n100\r\nabc\r\n3000\r\n0\r\n", Med([](auto& x) { x.designName = "Jet"; x.Left = 100; }),
         QStringLiteral("Linje 3 i indstillingsfilen: 'abc' er ikke et gyldigt heltal.")},
        {"Jet\r\n100\r\n", Med([](auto& x) { x.designName = "Jet"; x.Left = 100; }),
         QStringLiteral("Linje 3 i indstillingsfilen mangler.")},
        {"Jet\n1\n2\n4000", Med([](auto& x) { x.designName = "Jet"; x.Left = 1; x.Top = 2; x.timerInterval = 4000; }),
         QStringLiteral("Linje 5 i indstillingsfilen mangler.")},
        {"", TIndstillinger {}, QStringLiteral("Linje 1 i indstillingsfilen mangler.")},
    };
    for (const auto& c : cases) {
        Put(c.file);
        rec.Shown.clear();
        stile.clear();
        EXPECT_EQ(Hent(), c.expected) << c.file.toStdString();
        EXPECT_EQ(rec.Errors(), std::vector<QString> {c.error}) << c.file.toStdString();
        // The style is applied once even when the load fails; for the empty file it is the default
        // one.
        EXPECT_EQ(stile, QStringList {c.expected.designName}) << c.file.toStdString();
    }
}

TEST_F(SettingsFile, LineEndingsOfAnyKindSeparateTheLines)
{
    Put("Jet\r7\n8\r\n2000\r1");
    const TIndstillinger s = Hent();
    EXPECT_EQ(s.Left, 7);
    EXPECT_EQ(s.Top, 8);
    EXPECT_EQ(s.timerInterval, 2000);
    EXPECT_TRUE(s.medBaggrund);
    EXPECT_TRUE(rec.Shown.empty());
}

TEST_F(SettingsFile, TheBackgroundFlagCountsOnlyItsLowByte)
{
    // 256 is 0x100, whose low byte is 0, so the flag is off; 2 has a nonzero low byte, so it is
    // on.
    Put("Sky\r\n80\r\n60\r\n5000\r\n256\r\n");
    EXPECT_FALSE(Hent().medBaggrund);
    Put("Sky\r\n80\r\n60\r\n5000\r\n2\r\n");
    EXPECT_TRUE(Hent().medBaggrund);
}

TEST_F(SettingsFile, AnUnknownStyleIsReportedAndTheOtherSettingsAreStillRead)
{
    Put("Ukendt\r\n10\r\n20\r\n3000\r\n0\r\n");
    TIndstillinger s;
    // Hent's callback accepts every name, so hentOpt is called directly with one that throws. The
    // exception's text becomes the message, and reading goes on.
    hentOpt(stier.optFilnavn, s, [](const QString& navn) {
        throw std::runtime_error(QStringLiteral("Stilen \"%1\" findes ikke.").arg(navn).toStdString());
    });
    EXPECT_EQ(rec.Errors(), std::vector<QString> {QStringLiteral("Stilen \"Ukendt\" findes ikke.")});
    EXPECT_EQ(s.timerInterval, 3000);
    EXPECT_FALSE(s.medBaggrund);
}

TEST_F(SettingsFile, ASettingsFileThatCannotBeWrittenIsAnInOutError)
{
    // With the folder gone, opening for writing fails even for root, which a permission change
    // would not ensure. Saving throws, whereas loading reports and carries on.
    ASSERT_TRUE(QDir(stier.optDir).removeRecursively());
    EXPECT_THROW(gemOpt(stier.optFilnavn, TIndstillinger {}), platform::EInOutError);
}

// A hand-edited pause of 0 made the phases instant and a negative one stopped the question timer,
// so the game hung before "Enig" and "Uenig": the pause is brought into the dialog's range.
TEST_F(SettingsFile, ThePauseIsBroughtIntoTheDialogsRangeWhenRead)
{
    const std::vector<std::pair<QByteArray, std::int32_t>> cases = {
        {"0", 2000}, {"-1", 2000}, {"-2147483648", 2000}, {"1999", 2000}, {"2000", 2000},
        {"3500", 3500}, {"9000", 9000}, {"9001", 9000}, {"2147483647", 9000},
    };
    for (const auto& [linje, ms] : cases) {
        Put("Sky\r\n80\r\n60\r\n" + linje + "\r\n1\r\n");
        EXPECT_EQ(Hent().timerInterval, ms) << linje.toStdString();
        EXPECT_TRUE(rec.Shown.empty()) << linje.toStdString();
    }
}

TEST(Pause, TheDialogsSecondsGiveThePauseAndAnythingElseKeepsTheOldOne)
{
    // 6000 is the old pause. Unlike a value in the file, 1 or 10 seconds is not moved to the
    // nearest limit but rejected, as is text that is no whole number; spaces around a number are
    // accepted.
    const std::vector<std::pair<QString, std::int32_t>> cases = {
        {"2", 2000}, {"7", 7000}, {"9", 9000}, {" 5 ", 5000},
        {"1", 6000}, {"10", 6000}, {"0", 6000}, {"-3", 6000}, {"", 6000}, {"x", 6000}, {"5.5", 6000},
    };
    for (const auto& [tekst, ms] : cases)
        EXPECT_EQ(PauseFraDialog(tekst, 6000), ms) << tekst.toStdString();
}
