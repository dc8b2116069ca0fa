// The sound settings file: what it holds, the defaults for a damaged or missing file, and its
// atomic write.

#include "platform/core/errors.h"
#include "quiz/lydindstillinger.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quiz;

// The file is taken whole or not at all: "0\r\n4\r\n" has a good first line, but the bad volume
// gives both defaults, so the sound is on and not off.
TEST(SoundSettings, TheFileHoldsOnOffAndTheVolumeAndADamagedOneGivesTheDefaults)
{
    const TLydIndstillinger standard{true, TLydstyrke::Middel};
    struct Case {
        const char* what;
        QByteArray fil;
        TLydIndstillinger s;
    };
    // The binary row states its length of 5, because its first byte is zero and would otherwise
    // end the text there.
    const std::vector<Case> cases = {
        {"off, low", "0\r\n1\r\n", {false, TLydstyrke::Lav}},
        {"on, high", "1\r\n3\r\n", {true, TLydstyrke::Hoej}},
        {"line feeds only, no last line end", "0\n3", {false, TLydstyrke::Hoej}},
        {"empty", "", standard},
        {"one line", "0\r\n", standard},
        {"a volume out of range", "0\r\n4\r\n", standard},
        {"a word for on", "ja\r\n2\r\n", standard},
        {"a blank in a line", "0 \r\n2\r\n", standard},
        {"a third line", "0\r\n1\r\nmere\r\n", standard},
        {"binary", QByteArray("\0\xff\r\n\x01", 5), standard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LaesLyd(c.fil), c.s);
    }
    for (TLydIndstillinger s : {TLydIndstillinger{false, TLydstyrke::Lav}, TLydIndstillinger{true, TLydstyrke::Hoej}})
        EXPECT_EQ(LaesLyd(SkrivLyd(s)), s);
    // The round trip above would also pass if reader and writer changed together; this fixes the
    // form itself: 0 or 1, then 1 to 3, each line ended by CR LF.
    EXPECT_EQ(SkrivLyd({false, TLydstyrke::Hoej}), "0\r\n3\r\n");
    // The steps grow, the middle one is the default.
    EXPECT_LT(Lydniveau(TLydstyrke::Lav), Lydniveau(TLydstyrke::Middel));
    EXPECT_LT(Lydniveau(TLydstyrke::Middel), Lydniveau(TLydstyrke::Hoej));
    // The highest step may reach full level, 1.0, but not pass it.
    EXPECT_LE(Lydniveau(TLydstyrke::Hoej), 1.0);
}

TEST(SoundSettings, TheFileIsReplacedWholeAndAMissingOrUnreadableOneGivesTheDefaults)
{
    QTemporaryDir tmp;
    const QString fil = tmp.path() + "/Egenskaber/" + kLydFilnavn;
    // Not even the folder exists yet; reading still gives the defaults and does not throw.
    EXPECT_EQ(hentLyd(fil), TLydIndstillinger{});
    ASSERT_TRUE(QDir().mkpath(tmp.path() + "/Egenskaber"));
    gemLyd(fil, {false, TLydstyrke::Lav});
    EXPECT_EQ(hentLyd(fil), (TLydIndstillinger{false, TLydstyrke::Lav}));
    gemLyd(fil, {true, TLydstyrke::Hoej});
    EXPECT_EQ(hentLyd(fil), (TLydIndstillinger{true, TLydstyrke::Hoej}));
    // Hidden files are listed too, so a temporary file left by either save would show up here.
    EXPECT_EQ(QDir(tmp.path() + "/Egenskaber").entryList(QDir::Files | QDir::Hidden), QStringList{kLydFilnavn});
    // A folder in the file's place cannot be read as settings, nor written.
    const QString mappe = tmp.path() + "/mappe";
    // mkpath makes a folder with the settings file's own name. Reading it falls back to the
    // defaults, while writing must report the error, or the host's choice would be lost unnoticed.
    ASSERT_TRUE(QDir().mkpath(mappe + "/" + kLydFilnavn));
    EXPECT_EQ(hentLyd(mappe + "/" + kLydFilnavn), TLydIndstillinger{});
    EXPECT_THROW(gemLyd(mappe + "/" + kLydFilnavn, {}), platform::EInOutError);
}
