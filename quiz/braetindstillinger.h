#pragma once
// Where the board window is shown, kept in the settings file "Quizbord.txt" of the settings
// folder beside "MainEgenskaber.txt". Two lines, each ending in CR LF, in Windows-1252:
//   1 the name of the screen the board is on (as the desktop names it)
//   2 "1" when the board covers that screen, "0" when it has its designed size
// A missing or faulty file gives the defaults: the screen the board opens on, designed size.

#include <QByteArray>
#include <QString>

namespace quiz {

struct TBraetIndstillinger {
    QString Skaerm; // empty: wherever the board opens
    bool FuldSkaerm = false;
    bool operator==(const TBraetIndstillinger&) const = default;
};

inline constexpr const char* kBraetFilnavn = "Quizbord.txt";

// The settings a file image holds; the defaults when it is faulty.
TBraetIndstillinger LaesBraet(const QByteArray& bytes);
QByteArray SkrivBraet(const TBraetIndstillinger& s);

// The settings file read; the defaults without a file or when it cannot be read.
TBraetIndstillinger hentBraet(const QString& filnavn);
// Writes the settings file, replacing it atomically. Throws EInOutError.
void gemBraet(const QString& filnavn, const TBraetIndstillinger& s);

} // namespace quiz
