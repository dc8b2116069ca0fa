#pragma once
// The mixer of the program's sound output: every cue decoded once into one sample format, and
// the cues that sound mixed into the stream the sound device plays, each from its beginning when
// it is started, at one volume. No sound library here, so it is tested without a sound device.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

// The mixer's samples: 44100 frames a second, two channels interleaved, 16-bit.
inline constexpr int kMikserRate = 44100;
inline constexpr int kMikserKanaler = 2;

// The samples of a WAV file image as the mixer plays them: a mono file on both channels, the
// first two channels of a file of more, another rate converted. Gives why the file cannot be
// played (Danish; see LaesWavHoved), and nothing in ud, when it cannot.
QString TilMikser(const QByteArray& wav, std::vector<std::int16_t>& ud);

class TLydMikser {
public:
    // Cue nr's samples (the mixer's format); a cue that sounds stops.
    void SetLyd(int nr, std::vector<std::int16_t> samples);
    // Cue nr from its beginning; when it sounds already, it starts over.
    void Start(int nr);
    void StopAlle();
    // 0 to 1, linear.
    void SetNiveau(double niveau) { niveau_ = niveau; }
    // The next frames of the stream into ud (kMikserKanaler samples a frame); silence where
    // nothing sounds. Cues that have ended are let go.
    void Bland(std::int16_t* ud, std::int64_t frames);
    // Nothing sounds.
    bool Stille() const { return stemmer_.empty(); }

private:
    struct TStemme {
        int Nr;
        std::size_t Pos; // next sample
    };
    std::vector<std::vector<std::int16_t>> lyde_;
    std::vector<TStemme> stemmer_;
    double niveau_ = 0.5;
};

} // namespace platform
