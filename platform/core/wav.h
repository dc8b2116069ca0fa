#pragma once
// WAV files as the sound system plays them: the head of a RIFF/WAVE file read and judged before
// a cue is given to the sound system, so a file it cannot play is found at once and named.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

// A cue lasts seconds: a file longer than this, or larger than the largest file such a cue can be
// (with room for chunks beside the samples), is refused by its head and its size, unread.
inline constexpr int kStoersteLydSekunder = 30;
inline constexpr std::int64_t kStoersteLydfil = 32 * 1024 * 1024;

struct TWavHoved {
    int Format = 0; // 1 integer PCM, 3 floating point
    int Kanaler = 0;
    int Rate = 0; // frames per second
    int Bits = 0; // per sample
    std::int64_t Frames = 0;
    std::int64_t DataStart = 0; // offset of the first sample in the file
    double Sekunder() const { return Rate > 0 ? double(Frames) / Rate : 0; }
};

// Reads the head of a WAV file image (the whole file, or at least its chunks up to the samples,
// with fileSize the whole file's size; -1: the image is the whole file). Gives an empty text and
// fills hoved when the sound system can play the file: uncompressed PCM of 8, 16 or 32 bits or
// 32-bit floating point, 1 to 8 channels, 8000 to 192000 frames a second, at least one frame and
// at most kStoersteLydSekunder seconds, in a file of at most kStoersteLydfil bytes. Otherwise
// gives why not, in Danish.
QString LaesWavHoved(const QByteArray& bytes, TWavHoved& hoved, std::int64_t fileSize = -1);

// The samples of a 16-bit PCM file image, channels interleaved; empty for any other file.
std::vector<std::int16_t> WavSamples16(const QByteArray& bytes);

} // namespace platform
