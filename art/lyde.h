#pragma once
// The program's own sound cues, made in code: short musical phrases played while a game runs.
// Each is a 16-bit PCM WAV file image, mono at 44.1 kHz, that starts and ends in silence (no
// click), within its length and at a sensible loudness. A host may put a file of the same name
// in the data folder's "Lyde" folder in its place; the program falls back on these.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace art {

inline constexpr int kLydRate = 44100;

// The cues' names without the extension, as their files are named ("Tik" is "Tik.wav").
QStringList LydNavne();

// The WAV file image of the named cue; empty for a name that is no cue.
QByteArray LavLyd(const QString& navn);

// The longest a cue may last, in seconds (the fanfare of three in a row may last longer).
double MaksLaengde(const QString& navn);

// A WAV file image of 16-bit mono samples at rate.
QByteArray WavFil(const std::vector<short>& samples, int rate);

} // namespace art
