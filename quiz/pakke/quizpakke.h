#pragma once
// Quiz packs: one quiz with its second round and the portraits of its persons in one zip file
// (NAVN.nifelt), so a quiz travels from one host to another as one file. Shared by nifelt-quiz
// (pack, unpack) and the program ("Eksportér quizpakke...", "Importér quizpakke...").
//
// The pack holds, each entry once:
//   manifest.json             {"format": 1, "quiz": NAVN, "program": the version that packed it}
//   Spil/NAVN.opt             the quiz file, as it lies in the quiz folder
//   Spil/Runde2/NAVN.opt      its second round, when there is one
//   Personer/PERSON.EXT       the portrait of each person of the quiz, as it lies in the person
//                             folder: the one the board shows (quiz/portraet.h)
// and nothing else (folder entries for these three folders are allowed and ignored).
//
// A pack is read whole and checked before anything is written: its entries' names, kinds and
// sizes (the sizes counted while the entries are unpacked, not taken from the zip's headers), the
// manifest, the quiz records, and that every portrait decodes. A pack that fails a check is
// refused with one Danish sentence naming the entry (EAfvist). Writing it into a data folder
// writes every file to a temporary file first and renames them all at the end; when anything
// fails, the data folder is left exactly as it was.
//
// What touches zip files (writing a pack's zip file, reading a pack) is in zippakke.h, on libzip;
// the program reaches it through the module of pakkemodul.h, so that this part links no libzip.

#include "platform/core/billedgraense.h"
#include "quiz/nifelt.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quiz::pakke {

inline constexpr int kFormat = 1;
inline constexpr int kMaksPoster = 64;
inline constexpr std::int64_t kMaksPost = 20 * 1024 * 1024;   // one entry, unpacked
inline constexpr std::int64_t kMaksIalt = 100 * 1024 * 1024;  // the whole pack, unpacked
inline const QString kManifest = QStringLiteral("manifest.json");
inline const QString kFilEndelse = QStringLiteral("nifelt");

// The version of the program written into the manifest.
QString ProgramVersion();

// A pack (or a quiz to be packed) that is refused; what() is the Danish sentence (UTF-8).
class EAfvist : public std::runtime_error {
public:
    explicit EAfvist(const QString& besked) : std::runtime_error(besked.toStdString()) {}
    QString Besked() const { return QString::fromUtf8(what()); }
};

// Whether the picture decodes; endelse is the file's extension ("jpg", "png", ...). The program
// and the tool hand in art::QtBilledTjek, which reads with the image readers the board uses; a
// picture larger than the program's bound (platform/core/billedgraense.h) is refused by its
// header, undecoded. The pictures of a pack are checked on several threads at once, so the check
// must allow that.
using TBilledFejl = platform::TBilledFejl;
using TBilledTjek = std::function<TBilledFejl(const QByteArray& data, const QString& endelse)>;

struct TPortraet {
    QString Person;
    QString Endelse; // bmp, jpg, jpeg or png
    QByteArray Data;
    QString Filnavn() const { return Person + QLatin1Char('.') + Endelse; }
};

struct TPakke {
    QString Navn;           // the quiz's name
    QString ProgramVersion; // of the program that packed it
    QByteArray Runde1;      // the quiz file's bytes
    std::optional<QByteArray> Runde2;
    quiz::TNifelt Kb {};    // round 1, read
    std::vector<TPortraet> Portraetter;

    // The nine seats' names, as the quiz stores them.
    QStringList Personer() const;
};

// True when a quiz in a pack may have this name: a quiz file's name that is neither hidden nor
// begins or ends with a space or a dot.
bool PakkeNavnTilladt(const QString& navn);
// True when a person's name can be a portrait's file name: not empty, no "/", "\" or control
// character, not beginning with a dot.
bool PersonNavnTilladt(const QString& navn);

// --- packing ---

// Gathers the quiz file quizFil (its name without ".opt" is the quiz's name), its second round
// Runde2/NAVN.opt beside it when there is one, and the portrait of every named person from
// personDir. Throws EAfvist (a person without a portrait, a portrait that does not decode or is
// too large, a name that cannot be a file name) or platform::EInOutError (a file that cannot be
// read).
TPakke SamlPakke(const QString& quizFil, const QString& personDir, const TBilledTjek& tjek);

// The person folder of a quiz file's data folder: the folder "Personer" beside the quiz folder.
QString PersonDirAf(const QString& quizFil);

// --- unpacking ---

// True when the data folder has a quiz of this name (letter case ignored, as the quiz list does).
bool QuizFindes(const QString& dataDir, const QString& navn);

// The pack's portraits that clash with the data folder's: the person has a portrait the board
// shows already, with other content. A portrait with the same content is no clash.
std::vector<TPortraet> PortraetKonflikter(const TPakke& p, const QString& dataDir);

enum class TPortraetValg { BeholdMine, BrugPakkens };

struct TUdpakning {
    QStringList Skrevet;  // the files written, relative to the data folder
    QStringList Beholdt;  // persons whose own portrait was kept over the pack's
};

// Writes the pack into the data folder dataDir as quiz navn: Spil/navn.opt, Spil/Runde2/navn.opt
// and the portraits in Personer/, creating the folders it needs. A portrait that is there with the
// same content is not written again; a clashing one is kept or replaced as valg says (replacing
// also removes the person's other portraits that the board would show before the pack's). The
// quiz must not exist (QuizFindes). Everything is written to temporary files first and renamed
// at the end; when anything fails, the data folder is left as it was and EInOutError is thrown.
TUdpakning Udpak(const TPakke& p, const QString& dataDir, const QString& navn, TPortraetValg valg);

} // namespace quiz::pakke
