#pragma once
// The sound of a game, kept in the settings file "Lyd.txt" of the settings folder beside
// "MainEgenskaber.txt". Two lines, each ending in CR LF:
//   1 "1" when the cues sound, "0" when they are off
//   2 the volume: "1" low, "2" middle, "3" high
// A missing or damaged file gives the defaults: on, middle volume.

#include <QByteArray>
#include <QString>

namespace quiz {

enum class TLydstyrke { Lav = 1, Middel = 2, Hoej = 3 };

struct TLydIndstillinger {
    bool Til = true;
    TLydstyrke Styrke = TLydstyrke::Middel;
    bool operator==(const TLydIndstillinger&) const = default;
};

inline constexpr const char* kLydFilnavn = "Lyd.txt";

// The volume step as the sound system's linear volume (0..1).
double Lydniveau(TLydstyrke s);

// The settings a file image holds; the defaults when it is damaged.
TLydIndstillinger LaesLyd(const QByteArray& bytes);
QByteArray SkrivLyd(const TLydIndstillinger& s);

// The settings file read; the defaults without a file or when it cannot be read.
TLydIndstillinger hentLyd(const QString& filnavn);
// Writes the settings file, replacing it atomically. Throws EInOutError.
void gemLyd(const QString& filnavn, const TLydIndstillinger& s);

} // namespace quiz
