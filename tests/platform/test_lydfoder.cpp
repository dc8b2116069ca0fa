// The sound output's feeder on a stream that records what it is given: the stream opens once
// and stays open through any silence, a cue after a long pause goes out within the call that
// starts it, nothing is fed (nothing wakes the program) while nothing sounds, and a stream that
// went away is opened again by the next cue.

#include "platform/core/lydfoder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

// A sound device that plays what it is given at once, when told to, and takes kBufferMs.
class TOptagetStroem : public TLydStroem {
public:
    bool Aabn() override
    {
        ++aabninger;
        aaben = enhed;
        skrevet = spillet = 0;
        return aaben;
    }
    void Luk() override { aaben = false; }
    bool Aaben() const override { return aaben; }
    std::int64_t Plads() const override { return kPlads - (skrevet - spillet); }
    std::int64_t SpilletUs() const override { return spillet * 1000000 / kMikserRate; }
    std::int64_t Skriv(const std::int16_t* s, std::int64_t frames) override
    {
        samples.insert(samples.end(), s, s + frames * kMikserKanaler);
        skrevet += frames;
        return frames;
    }
    // The device plays ms of what it holds; a stream that runs dry plays on in silence.
    void Spil(int ms)
    {
        spillet = std::min(skrevet, spillet + std::int64_t(ms) * kMikserRate / 1000);
    }
    bool Hoert() const
    {
        return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
    }

    static constexpr std::int64_t kPlads = TLydFoder::kBufferMs * kMikserRate / 1000;
    bool enhed = true;
    bool aaben = false;
    int aabninger = 0;
    std::int64_t skrevet = 0, spillet = 0;
    std::vector<std::int16_t> samples;
};

struct SoundFeeder : ::testing::Test {
    SoundFeeder()
    {
        foder.Mikser().SetLyd(0, std::vector<std::int16_t>(2 * 44100 / 10, 1000)); // 100 ms
        foder.Mikser().SetNiveau(1.0);
    }
    // Runs the feeding timer's handler for ms, as often as the timer would, while the device
    // plays; stops early when the timer has stopped.
    void Lad(int ms)
    {
        for (int t = 0; t < ms && foder.Foder(); t += TLydFoder::kFodringMs) {
            stroem.Spil(TLydFoder::kFodringMs);
            foder.Fodr();
        }
        stroem.Spil(ms);
    }
    TOptagetStroem stroem;
    TLydFoder foder{stroem};
};

} // namespace

TEST_F(SoundFeeder, TheStreamOpensOnceAndAfterAnySilenceACueGoesOutWithinItsStart)
{
    ASSERT_TRUE(foder.Aabn());
    for (int pause : {1000, 5000, 60000}) {
        SCOPED_TRACE(pause);
        Lad(pause);
        EXPECT_FALSE(foder.Foder()); // nothing sounds: nothing is fed
        stroem.samples.clear();
        foder.Start(0);
        EXPECT_TRUE(stroem.Hoert());
        EXPECT_TRUE(foder.Modtaget());
        EXPECT_TRUE(foder.Foder());
        // The cue plays out, never more than kBufferMs ahead of the device.
        for (int t = 0; t < 200; t += TLydFoder::kFodringMs) {
            stroem.Spil(TLydFoder::kFodringMs);
            foder.Fodr();
            EXPECT_LE(stroem.skrevet - stroem.spillet, TOptagetStroem::kPlads);
        }
        EXPECT_FALSE(foder.Foder());
        EXPECT_EQ(std::count(stroem.samples.begin(), stroem.samples.end(), 1000), 2 * 44100 / 10);
    }
    EXPECT_TRUE(stroem.aaben);
    EXPECT_EQ(stroem.aabninger, 1);
}

TEST_F(SoundFeeder, AStreamThatWentAwayIsOpenedAgainByTheNextCueAndNoDeviceOpensNothing)
{
    struct Tilfaelde {
        const char* what;
        bool enhed;
        bool hoert;
    };
    const Tilfaelde tilfaelde[] = {
        {"the device is back", true, true},
        {"no device", false, false},
    };
    for (const Tilfaelde& c : tilfaelde) {
        SCOPED_TRACE(c.what);
        stroem.enhed = true;
        ASSERT_TRUE(foder.Aabn());
        stroem.Luk(); // the device went away
        stroem.enhed = c.enhed;
        stroem.samples.clear();
        const int foer = stroem.aabninger;
        foder.Start(0);
        EXPECT_EQ(stroem.aabninger, foer + 1);
        EXPECT_EQ(stroem.Hoert(), c.hoert);
        EXPECT_EQ(stroem.aaben, c.enhed);
        Lad(200);
        EXPECT_FALSE(foder.Foder());
    }
}

TEST_F(SoundFeeder, ACueStartedWhileTheStreamIsFullGoesOutAtTheNextFeed)
{
    foder.Mikser().SetLyd(1, std::vector<std::int16_t>(200, 3000));
    foder.Start(0); // the device has played nothing yet: kBufferMs of the first cue wait in it
    stroem.samples.clear();
    foder.Start(1);
    EXPECT_FALSE(foder.Modtaget());
    EXPECT_TRUE(foder.Foder());
    stroem.Spil(TLydFoder::kFodringMs);
    foder.Fodr();
    EXPECT_TRUE(foder.Modtaget());
    EXPECT_EQ(stroem.samples.at(0), 4000); // both cues, mixed
}
