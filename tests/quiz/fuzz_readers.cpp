// Arbitrary bytes as quiz files and settings files. This program is built with AddressSanitizer
// and UndefinedBehaviorSanitizer, so any read outside a buffer or undefined arithmetic in the
// readers stops it. The inputs come from a fixed seed, so every run feeds the same bytes.

#include "platform/core/errors.h"
#include "platform/core/messages.h"
#include "quiz/nifelt.h"
#include "quiz/quizstore.h"
#include "platform/core/lydmikser.h"
#include "platform/core/wav.h"
#include "quiz/lydindstillinger.h"
#include "quiz/settings.h"
#include "tests/quiz/quizdata.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

using namespace quiz;

namespace {

std::mt19937& Rng()
{
    static std::mt19937 rng(20260115u);
    return rng;
}

int Uniform(int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(Rng());
}

QByteArray RandomBytes(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(Uniform(0, 255));
    return b;
}

// Mostly sizes around a record, some far off; some inputs start from a real record with bytes
// (often length bytes) overwritten.
QByteArray QuizInput()
{
    const int kind = Uniform(0, 3);
    if (kind == 0)
        return RandomBytes(Uniform(0, 10000));
    if (kind == 1)
        return RandomBytes(Uniform(7530, 7545));
    QByteArray b = RecordToBytes(testdata::FuldQuiz());
    const int changes = Uniform(1, 200);
    for (int i = 0; i < changes; ++i)
        b[Uniform(0, int(b.size()) - 1)] = char(Uniform(0, 255));
    if (kind == 3)
        b.resize(Uniform(7000, 8000));
    return b;
}

// Settings-like text: digits, signs, blanks, line ends, letters and high bytes.
QByteArray SettingsInput()
{
    static const char chars[] = "0123456789012345678-+ \r\n\r\n\r\n\tSkyJet\0\xE6\xF8\xFF\x80";
    static const QByteArray alphabet(chars, qsizetype(sizeof chars - 1));
    const int n = Uniform(0, 120);
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(Uniform(0, 9) == 0 ? char(Uniform(0, 255)) : alphabet[Uniform(0, int(alphabet.size()) - 1)]);
    return b;
}

template <class F>
void ForEachText(const TNifelt& kb, F f)
{
    for (const auto& s : kb.Personer)
        f(s);
    for (const auto& s : kb.Spm)
        f(s);
    for (const auto& row : kb.Svar)
        for (const auto& s : row)
            f(s);
    for (const auto& row : kb.Formulering)
        for (const auto& s : row)
            f(s);
}

} // namespace

TEST(FuzzReaders, ArbitraryBytesAsQuizRecords)
{
    for (int n = 0; n < 3000; ++n) {
        const QByteArray input = QuizInput();
        // A copy of exactly the input's size, so a read past its end is caught.
        std::vector<unsigned char> exact(input.begin(), input.end());
        TNifelt kb = testdata::FuldQuiz();
        const QByteArray before = RecordToBytes(kb);
        const bool read = RecordFromBytes(exact.data(), exact.size(), kb);
        ASSERT_EQ(read, exact.size() >= kNifeltSize);
        if (!read) {
            ASSERT_EQ(RecordToBytes(kb), before);
            continue;
        }
        ForEachText(kb, [](const auto& s) {
            ASSERT_LE(s.Len, s.Capacity);
            ASSERT_EQ(std::size_t(s.Str().size()), s.Length());
        });
        quizKontrol(kb);
        RedigerSpmKontrol(kb);
        ForsteMangelISpil(kb);
        // What was read is written back as it was read.
        const QByteArray image = RecordToBytes(kb);
        TNifelt again;
        ASSERT_TRUE(RecordFromBytes(image, again));
        ASSERT_EQ(RecordToBytes(again), image);
    }
}

TEST(FuzzReaders, ArbitraryBytesAsSettingsFiles)
{
    for (int n = 0; n < 4000; ++n) {
        const QByteArray input = SettingsInput();
        const TOptLaesning r = LaesOpt(input);
        // Whatever was read is written and read back unchanged.
        const TOptLaesning back = LaesOpt(SkrivOpt(r.Vaerdier));
        ASSERT_TRUE(back.Fejl.isEmpty()) << back.Fejl.toStdString();
        ASSERT_EQ(back.Vaerdier, r.Vaerdier);
    }
}

TEST(FuzzReaders, ArbitraryFilesThroughTheFileReaders)
{
    QTemporaryDir dir;
    const QString quizFil = dir.path() + QStringLiteral("/x.opt");
    const QString optFil = dir.path() + QStringLiteral("/MainEgenskaber.txt");
    platform::TMessageRecorder rec;
    for (int n = 0; n < 300; ++n) {
        {
            QFile f(quizFil);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QuizInput());
        }
        TNifelt kb;
        try {
            LaesQuizFil(quizFil, kb);
        } catch (const platform::EInOutError&) {
        }
        {
            QFile f(optFil);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(SettingsInput());
        }
        TIndstillinger s;
        hentOpt(optFil, s, [](const QString&) {});
    }
}

// A small valid WAV file: 16-bit stereo at 22050 frames a second, a "LIST" chunk before the
// samples as sound editors write it.
QByteArray SmaaWav()
{
    QByteArray b("RIFF\0\0\0\0WAVEfmt ", 16);
    auto u32 = [&](quint32 v) { char c[4]; qToLittleEndian(v, c); b.append(c, 4); };
    auto u16 = [&](quint16 v) { char c[2]; qToLittleEndian(v, c); b.append(c, 2); };
    u32(16); u16(1); u16(2); u32(22050); u32(22050 * 4); u16(4); u16(16);
    b.append("LIST"); u32(5); b.append("INFOx", 5); b.append('\0');
    b.append("data"); u32(400);
    for (int i = 0; i < 200; ++i)
        u16(quint16(i * 97));
    qToLittleEndian(quint32(b.size() - 8), b.data() + 4);
    return b;
}

// Arbitrary and damaged WAV files, as a host could put in the cue folder: the head is judged and
// the samples converted without reading outside the file, and what is accepted converts to whole
// frames at the mixer's rate.
TEST(FuzzReaders, ArbitraryBytesAsSoundFiles)
{
    const QByteArray wav = SmaaWav();
    platform::TWavHoved h;
    ASSERT_EQ(platform::LaesWavHoved(wav, h), QString());
    for (int n = 0; n < 3000; ++n) {
        QByteArray input;
        if (Uniform(0, 4) == 0) {
            input = RandomBytes(Uniform(0, 200));
        } else {
            input = wav;
            const int changes = Uniform(1, 8);
            for (int i = 0; i < changes; ++i)
                input[Uniform(0, int(input.size()) - 1)] = char(Uniform(0, 255));
            if (Uniform(0, 3) == 0)
                input.resize(Uniform(0, int(input.size())));
        }
        // A copy of exactly the input's size, so a read past its end is caught.
        std::vector<char> exact(input.begin(), input.end());
        const QByteArray bytes = QByteArray::fromRawData(exact.data(), qsizetype(exact.size()));
        std::vector<std::int16_t> ud;
        platform::TWavHoved hoved;
        const QString fejl = platform::LaesWavHoved(bytes, hoved);
        // Converting a file the head refuses is refused the same way; an accepted one gives frames.
        ASSERT_EQ(platform::TilMikser(bytes, ud), fejl);
        if (fejl.isEmpty()) {
            ASSERT_GE(hoved.Frames, 1);
            ASSERT_LE(hoved.DataStart + hoved.Frames * hoved.Kanaler * (hoved.Bits / 8), bytes.size());
            ASSERT_FALSE(ud.empty());
            ASSERT_EQ(ud.size() % platform::kMikserKanaler, 0u);
        } else {
            ASSERT_TRUE(ud.empty());
        }
    }
}

TEST(FuzzReaders, ArbitraryBytesAsSoundSettings)
{
    for (int n = 0; n < 4000; ++n) {
        const QByteArray input = SettingsInput();
        const TLydIndstillinger s = LaesLyd(input);
        ASSERT_GE(int(s.Styrke), 1);
        ASSERT_LE(int(s.Styrke), 3);
        // What is read is written back as it was read.
        ASSERT_EQ(LaesLyd(SkrivLyd(s)), s);
    }
}
