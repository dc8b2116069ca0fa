/*
 * Converts WAV images to the mixer's sample format and adds the sounding cues together into one
 * stream. TilMikser makes the samples that SetLyd stores by number; Start adds a voice that points
 * into them, and each call of Bland moves the voices on until they run out. A voice holds only a
 * number and a position, so its samples must not change while it sounds. There is no locking here,
 * so calls must not overlap.
 */
#include "platform/core/lydmikser.h"

#include "platform/core/wav.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Sample c of frame f as a value from -1 to 1.
double Sampel(const char* data, const TWavHoved& h, std::int64_t f, int c)
{
    // Channels are interleaved, so in a 16-bit stereo file frame 10, channel 1 starts at byte (10
    // * 2 + 1) * 2 = 42.
    const int bytes = h.Bits / 8;
    const char* p = data + (f * h.Kanaler + c) * bytes;
    if (h.Format == 3)
        return double(qFromLittleEndian<float>(p));
    switch (h.Bits) {
    // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives 127/128.
    case 8: return (int(static_cast<unsigned char>(*p)) - 128) / 128.0;
    case 16: return qFromLittleEndian<qint16>(p) / 32768.0;
    default: return qFromLittleEndian<qint32>(p) / 2147483648.0;
    }
}

} // namespace

QString TilMikser(const QByteArray& wav, std::vector<std::int16_t>& ud)
{
    ud.clear();
    TWavHoved h;
    const QString fejl = LaesWavHoved(wav, h);
    if (!fejl.isEmpty())
        return fejl;
    const char* data = wav.constData() + h.DataStart;
    // Linear interpolation between the file's frames for another rate.
    const double trin = double(h.Rate) / kMikserRate;
    // The last output frame must not pass the file's last one: 100 frames at 22050 Hz give a step
    // of 0.5 and floor(99 / 0.5) + 1 = 199 frames, the last at position 99.
    const auto frames = std::int64_t(std::floor(double(h.Frames - 1) / trin)) + 1;
    ud.reserve(std::size_t(frames * kMikserKanaler));
    for (std::int64_t i = 0; i < frames; ++i) {
        const double x = double(i) * trin;
        const auto f0 = std::min(std::int64_t(x), h.Frames - 1);
        // At the last frame there is no next one, so it is blended with itself.
        const std::int64_t f1 = std::min(f0 + 1, h.Frames - 1);
        const double a = x - double(f0);
        for (int c = 0; c < kMikserKanaler; ++c) {
            // A mono file has only channel 0, which then feeds both outputs.
            const int kilde = std::min(c, h.Kanaler - 1);
            const double s = (1 - a) * Sampel(data, h, f0, kilde) + a * Sampel(data, h, f1, kilde);
            // The upper limit is just below 1 because 1.0 * 32768 does not fit in 16 bits.
            ud.push_back(std::int16_t(std::lround(std::clamp(s, -1.0, 32767.0 / 32768.0) * 32768.0)));
        }
    }
    return {};
}

void TLydMikser::SetLyd(int nr, std::vector<std::int16_t> samples)
{
    if (nr < 0)
        return;
    if (std::size_t(nr) >= lyde_.size())
        lyde_.resize(std::size_t(nr) + 1);
    // A voice left on this cue could stand past the end of shorter new samples, and the unsigned
    // subtraction in Bland would wrap.
    std::erase_if(stemmer_, [nr](const TStemme& s) { return s.Nr == nr; });
    lyde_[std::size_t(nr)] = std::move(samples);
}

void TLydMikser::Start(int nr)
{
    if (nr < 0 || std::size_t(nr) >= lyde_.size() || lyde_[std::size_t(nr)].empty())
        return;
    std::erase_if(stemmer_, [nr](const TStemme& s) { return s.Nr == nr; });
    stemmer_.push_back({nr, 0});
}

void TLydMikser::StopAlle()
{
    stemmer_.clear();
}

void TLydMikser::Bland(std::int16_t* ud, std::int64_t frames)
{
    const auto n = std::size_t(frames * kMikserKanaler);
    // Summed as double and clamped only after the volume: two samples of 30000 at 0.5 give 30000
    // without clipping.
    std::vector<double> sum(n, 0.0);
    for (TStemme& s : stemmer_) {
        const std::vector<std::int16_t>& lyd = lyde_[std::size_t(s.Nr)];
        // A cue that ends within this block adds only what it has left; the rest of its share
        // stays silent.
        const std::size_t m = std::min(n, lyd.size() - s.Pos);
        for (std::size_t i = 0; i < m; ++i)
            sum[i] += lyd[s.Pos + i];
        s.Pos += m;
    }
    std::erase_if(stemmer_, [this](const TStemme& s) { return s.Pos >= lyde_[std::size_t(s.Nr)].size(); });
    for (std::size_t i = 0; i < n; ++i)
        ud[i] = std::int16_t(std::lround(std::clamp(sum[i] * niveau_, -32768.0, 32767.0)));
}

} // namespace platform
