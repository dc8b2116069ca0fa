/*
 * Judges a WAV image by walking its chunks, and turns a 16-bit PCM image into samples.
 * LaesWavHoved keeps what the "fmt " chunk says and decides at the first "data" chunk, where
 * format, channels, rate and length are checked. WavSamples16 asks for that verdict before it
 * reads a sample.
 */
#include "platform/core/wav.h"

namespace platform {

namespace {

// Little-endian numbers at a place the caller has checked lies inside b.
quint16 U16(const QByteArray& b, std::int64_t at)
{
    // Without quint8 a byte of 0x80 or more would be sign-extended where char is signed. The bytes
    // 44 AC (hex) give 0xAC44, which is 44100.
    return quint16(quint8(b.at(at)) | quint8(b.at(at + 1)) << 8);
}

quint32 U32(const QByteArray& b, std::int64_t at)
{
    return quint32(U16(b, at)) | quint32(U16(b, at + 2)) << 16;
}

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kUdvidet = 0xFFFE; // WAVE_FORMAT_EXTENSIBLE: the format is in the sub-format's first two bytes

} // namespace

QString LaesWavHoved(const QByteArray& bytes, TWavHoved& hoved, std::int64_t fileSize)
{
    // When only the head is given, size is larger than bytes.size(): the reads below are bounded
    // by bytes.size(), the amount of sound by size.
    const std::int64_t size = fileSize < 0 ? bytes.size() : fileSize;
    if (size > kStoersteLydfil)
        return QStringLiteral("filen er for stor til en lyd (over %1 MB)").arg(kStoersteLydfil / (1024 * 1024));
    if (bytes.size() < 12 || bytes.mid(0, 4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return QStringLiteral("det er ikke en WAV-fil");
    TWavHoved h;
    bool harFmt = false;
    std::int64_t at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const std::int64_t len = U32(bytes, at + 4);
        const std::int64_t body = at + 8;
        if (id == "fmt ") {
            if (len < 16 || body + 16 > bytes.size())
                return QStringLiteral("filens formatdel er ødelagt");
            h.Format = U16(bytes, body);
            h.Kanaler = U16(bytes, body + 2);
            // A value beyond the range of int turns negative here and is refused by the lower
            // limit on the rate.
            h.Rate = int(U32(bytes, body + 4));
            h.Bits = U16(bytes, body + 14);
            if (h.Format == kUdvidet) {
                if (len < 40 || body + 26 > bytes.size())
                    return QStringLiteral("filens formatdel er ødelagt");
                h.Format = U16(bytes, body + 24);
            }
            harFmt = true;
        } else if (id == "data") {
            if (!harFmt)
                return QStringLiteral("filens formatdel mangler");
            if (h.Format != kPcm && h.Format != kFloat)
                return QStringLiteral("lyden er komprimeret; kun ukomprimeret PCM kan afspilles");
            if ((h.Format == kPcm && h.Bits != 8 && h.Bits != 16 && h.Bits != 32) || (h.Format == kFloat && h.Bits != 32))
                return QStringLiteral("%1 bit pr. sampel kan ikke afspilles (kun 8, 16 og 32)").arg(h.Bits);
            if (h.Kanaler < 1 || h.Kanaler > 8)
                return QStringLiteral("%1 kanaler kan ikke afspilles").arg(h.Kanaler);
            if (h.Rate < 8000 || h.Rate > 192000)
                return QStringLiteral("%1 samplinger i sekundet kan ikke afspilles").arg(h.Rate);
            // The checks above make this at least 1, so the division below is defined; 2 channels
            // of 16 bits give 4.
            const std::int64_t frame = std::int64_t(h.Kanaler) * (h.Bits / 8);
            // A file cut short plays what it holds.
            const std::int64_t data = std::min(len, size - body);
            // An incomplete last frame is dropped: 10 bytes at 4 a frame are 2 frames. data can be
            // zero or less when the chunk is empty or fileSize ends before body.
            h.Frames = data > 0 ? data / frame : 0;
            if (h.Frames < 1)
                return QStringLiteral("filen indeholder ingen lyd");
            if (h.Frames > std::int64_t(kStoersteLydSekunder) * h.Rate)
                return QStringLiteral("lyden varer over %1 sekunder").arg(kStoersteLydSekunder);
            h.DataStart = body;
            // The only place hoved is written, so a refused file leaves the caller's value as it
            // was.
            hoved = h;
            return {};
        }
        // A chunk of 5 bytes moves at by 8 + 5 + 1 = 14. at has 64 bits, so a huge len ends the
        // loop instead of wrapping round.
        at = body + len + (len & 1); // chunks are padded to an even length
    }
    return harFmt ? QStringLiteral("filen indeholder ingen lyd") : QStringLiteral("filens formatdel mangler");
}

std::vector<std::int16_t> WavSamples16(const QByteArray& bytes)
{
    TWavHoved h;
    if (!LaesWavHoved(bytes, h).isEmpty() || h.Format != kPcm || h.Bits != 16)
        return {};
    std::vector<std::int16_t> samples;
    // Counts samples, not frames: 100 stereo frames are 200 values of two bytes.
    const std::int64_t n = std::min<std::int64_t>(h.Frames * h.Kanaler, (bytes.size() - h.DataStart) / 2);
    samples.reserve(std::size_t(n));
    for (std::int64_t i = 0; i < n; ++i)
        samples.push_back(std::int16_t(U16(bytes, h.DataStart + 2 * i)));
    return samples;
}

} // namespace platform
