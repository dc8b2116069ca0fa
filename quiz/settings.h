#pragma once
// Start-up data: the folder paths under the data folder, the user name and caption, and the
// settings file "MainEgenskaber.txt".
//
// The settings file has five lines, each ending in CR LF (the last one too), in Windows-1252:
//   1 the style name   2 the control panel's left edge   3 its top edge
//   4 the pause time in milliseconds   5 "1" with coloured backgrounds, "0" without
// Lines after the fifth are ignored. The pause time is brought into the range the properties
// dialog offers when it is read.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace quiz {

// The paths formed from the data folder. The first three have no trailing separator, the last
// two have one.
struct TStier {
    QString spilDir; // quiz files and the "Runde2" subfolder
    QString personDir; // person portraits
    QString billedDir; // board and background pictures
    QString infoDir; // help pages
    QString optDir; // settings files
    QString optFilnavn; // optDir + "MainEgenskaber.txt"
};
TStier DannStier(const QString& dataDir);

// The operating system's user name ("" when it gives none).
QString GetUserFromWindows();
// The control panel's caption: "Nifelt: " and the user name, "Bruger" when there is none.
QString MainCaption(const QString& brugerNavn);

struct TIndstillinger {
    QString designName = QStringLiteral("Sky");
    int Left = 80;
    int Top = 60;
    std::int32_t timerInterval = 5000;
    bool medBaggrund = true;
    bool operator==(const TIndstillinger&) const = default;
};

// The pause time's range in milliseconds: the properties dialog offers 2 to 9 seconds.
inline constexpr std::int32_t kPauseMin = 2000;
inline constexpr std::int32_t kPauseMax = 9000;

// A pause time brought into that range. A hand-edited 0 would make the question's phases
// instant and a negative one would stop the question timer before the verdict buttons come.
std::int32_t KlemPause(std::int32_t ms);

// The pause time the properties dialog's seconds field gives: its whole number of seconds times
// 1000 when that lies in the range, else the old pause time, which then stays in force.
std::int32_t PauseFraDialog(const QString& sekunder, std::int32_t gammel);

// A settings file is a few short lines; a larger one is not read.
inline constexpr std::size_t kStoersteIndstillingsfil = 4096;

// What a settings file held. Reading stops at the first missing or faulty line: the values read
// before it are in Vaerdier, the rest keep the defaults, and Fejl says what was wrong.
struct TOptLaesning {
    TIndstillinger Vaerdier;
    bool HarDesign = false; // line 1 was there
    QString Fejl; // empty when all five lines were read
};
TOptLaesning LaesOpt(const QByteArray& bytes);

// The file image of the settings.
QByteArray SkrivOpt(const TIndstillinger& s);

// Reads the settings file into s. Without a file s gets the defaults. The style is applied
// through anvendStil as soon as its name is known (the default one when the file has none); an
// error of the style, of reading the file or of a faulty line is reported through the general
// error handler and start-up goes on.
void hentOpt(const QString& optFilnavn, TIndstillinger& s, const std::function<void(const QString&)>& anvendStil);

// Writes the settings file, replacing it atomically. Throws EInOutError.
void gemOpt(const QString& optFilnavn, const TIndstillinger& s);

} // namespace quiz
