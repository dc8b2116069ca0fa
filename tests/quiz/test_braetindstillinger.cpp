// The board's settings file: the screen the board was last shown on and whether it filled it, the
// defaults for a damaged or missing file, and the file written and read back.

#include "quiz/braetindstillinger.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <exception>

TEST(BoardSettings, AMissingOrDamagedFileGivesTheDefaults)
{
    const quiz::TBraetIndstillinger standard;
    EXPECT_EQ(standard.Skaerm, "");
    EXPECT_FALSE(standard.FuldSkaerm);
    for (const QByteArray& fil : {QByteArray(), QByteArray("Skaerm2"), QByteArray("Skaerm2\r\n"), QByteArray("Skaerm2\r\nja\r\n"),
                                  QByteArray("Skaerm2\r\n2\r\n"), QByteArray("Skaerm\x01\r\n1\r\n"), QByteArray(300, 'x') + "\r\n1\r\n",
                                  QByteArray("\x00\xff\x00\xff", 4)})
        EXPECT_EQ(quiz::LaesBraet(fil), standard) << fil.toStdString();
    QTemporaryDir tmp;
    EXPECT_EQ(quiz::hentBraet(tmp.path() + "/findes-ikke.txt"), standard);
}

TEST(BoardSettings, WrittenAndReadBack)
{
    QTemporaryDir tmp;
    const QString fil = tmp.path() + "/Quizbord.txt";
    for (const quiz::TBraetIndstillinger& s : {quiz::TBraetIndstillinger{"HDMI-1", true}, quiz::TBraetIndstillinger{"Skærm 2", false},
                                               quiz::TBraetIndstillinger{"", true}}) {
        quiz::gemBraet(fil, s);
        EXPECT_EQ(quiz::hentBraet(fil), s);
    }
    // Read as written by hand: without CR and with lines after the second.
    EXPECT_EQ(quiz::LaesBraet("DP-2\n1\nmere\n"), (quiz::TBraetIndstillinger{"DP-2", true}));
    EXPECT_THROW(quiz::gemBraet(tmp.path() + "/mangler/Quizbord.txt", {}), std::exception);
}
