// Sound files and the sound output's mixer without a sound device: which WAV files can be played
// and why not, their conversion to the mixer's format, the mixing of cues that sound together,
// and the cue files a newer program adds to an existing data folder.

#include "platform/core/datafolder.h"
#include "platform/core/lydmikser.h"
#include "platform/core/wav.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

struct TFormat {
    int format = 1, kanaler = 1, rate = 44100, bits = 16;
};

// A WAV file image of the given format around the sample bytes.
QByteArray Wav(const TFormat& f, const QByteArray& data, const QByteArray& foer = {})
{
    QByteArray b;
    auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    b.append("RIFF");
    u32(0);
    b.append("WAVEfmt ");
    u32(16);
    u16(quint16(f.format));
    u16(quint16(f.kanaler));
    u32(quint32(f.rate));
    u32(quint32(f.rate * f.kanaler * f.bits / 8));
    u16(quint16(f.kanaler * f.bits / 8));
    u16(quint16(f.bits));
    b.append(foer);
    b.append("data");
    u32(quint32(data.size()));
    b.append(data);
    qToLittleEndian(quint32(b.size() - 8), b.data() + 4);
    return b;
}

QByteArray Int16(std::initializer_list<int> v)
{
    QByteArray b;
    for (int s : v) {
        char c[2];
        qToLittleEndian(qint16(s), c);
        b.append(c, 2);
    }
    return b;
}

std::vector<std::int16_t> Mix(const QByteArray& wav)
{
    std::vector<std::int16_t> ud;
    EXPECT_EQ(TilMikser(wav, ud), QString());
    return ud;
}

} // namespace

TEST(Wav, WhatTheSoundSystemCanPlayIsAcceptedAndTheRestIsRefusedWithAReason)
{
    const QByteArray lyd = Int16({0, 1000, -1000, 0});
    struct Case {
        const char* what;
        QByteArray wav;
        QString fejl; // empty: accepted
    };
    QByteArray udvidet = Wav({}, lyd);
    {
        // WAVE_FORMAT_EXTENSIBLE with the PCM sub-format.
        QByteArray fmt;
        auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); fmt.append(c, 2); };
        auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); fmt.append(c, 4); };
        u16(0xFFFE); u16(1); u32(44100); u32(88200); u16(2); u16(16); u16(22); u16(16); u32(4); u16(1);
        fmt.append(14, '\0');
        udvidet = "RIFF" + QByteArray(4, '\0') + "WAVEfmt " + QByteArray("\x28\0\0\0", 4) + fmt + "data"
                  + QByteArray("\x08\0\0\0", 4) + lyd;
    }
    const std::vector<Case> cases = {
        {"16-bit mono", Wav({}, lyd), ""},
        {"8-bit stereo at 22050", Wav({1, 2, 22050, 8}, QByteArray(8, char(128))), ""},
        {"32-bit floating point", Wav({3, 1, 48000, 32}, QByteArray(16, '\0')), ""},
        {"a chunk before the samples", Wav({}, lyd, QByteArray("LIST\x03\0\0\0abc\0", 12)), ""},
        {"the extensible format with PCM inside", udvidet, ""},
        {"cut short: what it holds plays", Wav({}, lyd).left(44 + 4), ""},
        {"not a WAV file", QByteArray("ID3\x03 an mp3 file"), "det er ikke en WAV-fil"},
        {"empty", QByteArray(), "det er ikke en WAV-fil"},
        {"compressed (ADPCM)", Wav({2, 1, 44100, 4}, lyd), "lyden er komprimeret; kun ukomprimeret PCM kan afspilles"},
        {"24-bit", Wav({1, 1, 44100, 24}, QByteArray(6, '\0')), "24 bit pr. sampel kan ikke afspilles (kun 8, 16 og 32)"},
        {"no channels", Wav({1, 0, 44100, 16}, lyd), "0 kanaler kan ikke afspilles"},
        {"a rate of 1000", Wav({1, 1, 1000, 16}, lyd), "1000 samplinger i sekundet kan ikke afspilles"},
        {"no samples", Wav({}, QByteArray()), "filen indeholder ingen lyd"},
        {"no format", QByteArray("RIFF\x0c\0\0\0WAVEdata\0\0\0\0", 20), "filens formatdel mangler"},
        {"a damaged format", Wav({}, lyd).left(30), "filens formatdel er ødelagt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWavHoved h;
        EXPECT_EQ(LaesWavHoved(c.wav, h), c.fejl);
        std::vector<std::int16_t> ud;
        EXPECT_EQ(TilMikser(c.wav, ud), c.fejl);
        EXPECT_EQ(ud.empty(), !c.fejl.isEmpty());
    }
    TWavHoved h;
    ASSERT_EQ(LaesWavHoved(Wav({1, 2, 22050, 8}, QByteArray(8, char(128))), h), QString());
    EXPECT_EQ(h.Frames, 4);
    EXPECT_EQ(h.Kanaler, 2);
}

TEST(Wav, ACueOfMoreThanSecondsIsRefusedByItsHeadAndSize)
{
    // Only the head is at hand: the file's size and the length its data chunk claims decide.
    const auto hoved = [](const TFormat& f, qint64 data) {
        QByteArray b = Wav(f, QByteArray(4, '\0'));
        qToLittleEndian(quint32(data), b.data() + b.size() - 4 - 4);
        return b.left(b.size() - 4);
    };
    struct Case { const char* what; QByteArray wav; qint64 fileSize; QString fejl; };
    const Case cases[] = {
        {"30 seconds at 8000 Hz", hoved({1, 1, 8000, 8}, 240000), 44 + 240000, ""},
        {"31 seconds at 8000 Hz", hoved({1, 1, 8000, 8}, 248000), 44 + 248000, "lyden varer over 30 sekunder"},
        {"a file of 500 MB", hoved({1, 2, 48000, 16}, 500LL << 20), 44 + (500LL << 20), "filen er for stor til en lyd (over 32 MB)"},
        {"a large file claiming a short sound", hoved({}, 2000), 3LL << 30, "filen er for stor til en lyd (over 32 MB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWavHoved h;
        EXPECT_EQ(LaesWavHoved(c.wav, h, c.fileSize), c.fejl);
    }
}

TEST(Wav, FilesAreConvertedToTheMixersFormat)
{
    // Mono on both channels.
    EXPECT_EQ(Mix(Wav({}, Int16({100, -200}))), (std::vector<std::int16_t>{100, 100, -200, -200}));
    // The first two of three channels.
    EXPECT_EQ(Mix(Wav({1, 3, 44100, 16}, Int16({1, 2, 3}))), (std::vector<std::int16_t>{1, 2}));
    // 8-bit is unsigned around 128; 32-bit and floating point keep their level.
    EXPECT_EQ(Mix(Wav({1, 1, 44100, 8}, QByteArray("\x80\xC0\x40", 3))),
              (std::vector<std::int16_t>{0, 0, 16384, 16384, -16384, -16384}));
    QByteArray f32(8, '\0');
    qToLittleEndian(0.5f, f32.data());
    qToLittleEndian(-1.0f, f32.data() + 4);
    EXPECT_EQ(Mix(Wav({3, 1, 44100, 32}, f32)), (std::vector<std::int16_t>{16384, 16384, -32768, -32768}));
    // Half the rate: every frame twice as long, the new frames between the old ones.
    EXPECT_EQ(Mix(Wav({1, 1, 22050, 16}, Int16({0, 1000, 2000}))),
              (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000}));
    // A whole second at 48000 lasts a second at the mixer's rate.
    EXPECT_NEAR(double(Mix(Wav({1, 1, 48000, 16}, QByteArray(96000, '\0'))).size()) / 2, 44100, 1);
}

TEST(SoundMixer, CuesSoundTogetherFromTheirBeginningAtTheVolume)
{
    TLydMikser m;
    m.SetLyd(0, {1000, 1000, 2000, 2000});
    m.SetLyd(1, {10, 10});
    m.SetNiveau(1.0);
    std::vector<std::int16_t> ud(6);
    auto Bland = [&](std::int64_t frames) {
        ud.assign(std::size_t(frames * 2), -1);
        m.Bland(ud.data(), frames);
        return ud;
    };
    EXPECT_TRUE(m.Stille());
    EXPECT_EQ(Bland(2), (std::vector<std::int16_t>{0, 0, 0, 0})); // silence
    m.Start(0);
    m.Start(1);
    EXPECT_FALSE(m.Stille());
    EXPECT_EQ(Bland(1), (std::vector<std::int16_t>{1010, 1010}));
    EXPECT_EQ(Bland(1), (std::vector<std::int16_t>{2000, 2000}));
    EXPECT_TRUE(m.Stille()); // both have ended
    m.Start(0);
    Bland(1);
    m.Start(0); // again while it sounds: from its beginning
    m.SetNiveau(0.5);
    EXPECT_EQ(Bland(3), (std::vector<std::int16_t>{500, 500, 1000, 1000, 0, 0}));
    m.Start(1);
    m.StopAlle();
    EXPECT_EQ(Bland(1), (std::vector<std::int16_t>{0, 0}));
    // Loud cues together are held at full scale instead of wrapping round.
    m.SetLyd(2, {30000, 30000});
    m.SetLyd(3, {30000, 30000});
    m.SetNiveau(1.0);
    m.Start(2);
    m.Start(3);
    m.Start(7); // no such cue
    EXPECT_EQ(Bland(1), (std::vector<std::int16_t>{32767, 32767}));
}

TEST(DataFolder, AddingMissingFilesKeepsWhatIsThere)
{
    QTemporaryDir tmp;
    const QString fra = tmp.path() + "/fra";
    const QString til = tmp.path() + "/Nifelt/Lyde";
    QDir().mkpath(fra);
    for (const char* navn : {"Tik.wav", "Runde2.wav"}) {
        QFile f(fra + "/" + navn);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ny");
    }
    // A folder that lacks the cue folder gets it.
    EXPECT_EQ(AddMissingFiles(fra, til), 2);
    // The host's own file stays; only the one that went missing comes back.
    QFile egen(til + "/Tik.wav");
    ASSERT_TRUE(egen.open(QIODevice::WriteOnly | QIODevice::Truncate));
    egen.write("egen");
    egen.close();
    QFile::remove(til + "/Runde2.wav");
    EXPECT_EQ(AddMissingFiles(fra, til), 1);
    QFile tik(til + "/Tik.wav");
    ASSERT_TRUE(tik.open(QIODevice::ReadOnly));
    EXPECT_EQ(tik.readAll(), "egen");
    EXPECT_TRUE(QFile::exists(til + "/Runde2.wav"));
    EXPECT_EQ(QDir(til).entryList(QDir::Files | QDir::Hidden).size(), 2); // no temporary file left
    EXPECT_EQ(AddMissingFiles(tmp.path() + "/findes-ikke", til), 0);
}
