// The program's own sound cues: valid WAV files of 16-bit PCM, within their length, audible and
// not too loud, starting and ending in silence; one for every cue of the game, shipped in the
// assembled data folder as they are made.

#include "art/lyde.h"
#include "game/core/lyde.h"
#include "platform/core/wav.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

const QString kData = QStringLiteral(NIFELT_DATA_DIR);

double Peak(const std::vector<std::int16_t>& s, std::size_t fra, std::size_t til)
{
    int top = 0;
    for (std::size_t i = fra; i < til && i < s.size(); ++i)
        top = std::max(top, std::abs(int(s[i])));
    return top / 32768.0;
}

double Rms(const std::vector<std::int16_t>& s)
{
    double sum = 0;
    for (std::int16_t v : s)
        sum += double(v) * v;
    return std::sqrt(sum / double(s.size())) / 32768.0;
}

} // namespace

TEST(SoundCues, EveryCueIsAShortAudibleWavThatStartsAndEndsInSilence)
{
    const std::size_t ms = art::kLydRate / 1000;
    for (const QString& navn : art::LydNavne()) {
        SCOPED_TRACE(navn.toStdString());
        const QByteArray wav = art::LavLyd(navn);
        platform::TWavHoved h;
        ASSERT_EQ(platform::LaesWavHoved(wav, h), QString());
        EXPECT_EQ(h.Format, 1);
        EXPECT_EQ(h.Bits, 16);
        EXPECT_EQ(h.Kanaler, 1);
        EXPECT_EQ(h.Rate, 44100);
        EXPECT_EQ(wav.size(), 44 + 2 * h.Frames); // nothing but the header and the samples
        EXPECT_GT(h.Sekunder(), 0.05);
        EXPECT_LE(h.Sekunder(), art::MaksLaengde(navn));
        EXPECT_LE(art::MaksLaengde(navn), navn == "TrePaaStribe" ? 4.0 : 2.0);

        const std::vector<std::int16_t> s = platform::WavSamples16(wav);
        ASSERT_EQ(s.size(), std::size_t(h.Frames));
        // Loud enough to hear, with room to spare: no sample near full scale.
        const double top = Peak(s, 0, s.size());
        EXPECT_GE(top, 0.15);
        EXPECT_LE(top, 0.7);
        EXPECT_GE(Rms(s), navn == "Tik" ? 0.003 : 0.05);
        // No click: the ends are silent and rise and fall gently.
        EXPECT_LE(std::abs(s.front()), 3);
        EXPECT_LE(std::abs(s.back()), 3);
        EXPECT_LE(Peak(s, 0, ms / 2), 0.02);
        EXPECT_LE(Peak(s, s.size() - ms, s.size()), 0.02);
    }
}

TEST(SoundCues, TheTickLastsExactlyOneSecondSoThatRepeatedItKnocksOnceASecond)
{
    platform::TWavHoved h;
    ASSERT_EQ(platform::LaesWavHoved(art::LavLyd("Tik"), h), QString());
    EXPECT_EQ(h.Frames, 44100);
    // The knock is at the start; the rest of the second is silence.
    const std::vector<std::int16_t> s = platform::WavSamples16(art::LavLyd("Tik"));
    EXPECT_GT(Peak(s, 0, 4410), 0.1);
    EXPECT_EQ(Peak(s, 8820, s.size()), 0.0);
}

TEST(SoundCues, EveryCueOfTheGameHasItsSoundAndNoOtherIsMade)
{
    std::set<QString> spillet, lavet;
    for (game::TLyd l : game::kAlleLyde)
        spillet.insert(QString::fromLatin1(game::LydNavn(l)));
    for (const QString& navn : art::LydNavne())
        lavet.insert(navn);
    EXPECT_EQ(spillet, lavet);
    EXPECT_TRUE(art::LavLyd("Fanfare").isEmpty());
}

TEST(SoundCues, TheDataFolderShipsEveryCueAsMade)
{
    const QDir lyde(kData + "/Lyde");
    ASSERT_TRUE(lyde.exists());
    EXPECT_EQ(lyde.entryList(QDir::Files).size(), art::LydNavne().size());
    for (const QString& navn : art::LydNavne()) {
        QFile f(lyde.filePath(navn + ".wav"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << navn.toStdString();
        EXPECT_EQ(f.readAll(), art::LavLyd(navn)) << navn.toStdString();
    }
}
