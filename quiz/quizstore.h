#pragma once
// The quizzes of the quiz folder: the working records Kb and Kb2, the name of the current quiz
// KbFilnavn, reading and writing its file and listing the quiz names. The control panel owns one.
//
// The first round of quiz Q is spilDir/Q.opt; its second round is spilDir/Runde2/Q.opt, chosen
// by the name "Runde2\" + Q. A name can address nothing else: a name with any other path
// separator, "." or ".." as a name, or a control character is refused with an error.

#include "quiz/nifelt.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace quiz {

// The prefix of KbFilnavn that selects the second-round subfolder.
inline const QString kRunde2Prefix = QStringLiteral("Runde2\\");

// The name used when a quiz file is read or written with no name.
inline const QString kTestNavn = QStringLiteral("Test");

// True when the text can be the name of a quiz file: not empty, neither "." nor "..", at most
// kStoersteQuizNavn characters, no "/", "\" or control character, no invisible or
// direction-changing format character (U+200B, U+202E, U+FEFF, ...) or line or paragraph
// separator, and not made of combining marks alone.
bool GyldigtQuizNavn(const QString& navn);

// The longest quiz name; the naming dialog takes 32 characters.
inline constexpr int kStoersteQuizNavn = 64;

// Why a text cannot be a quiz name, in Danish (empty when it can): the words of the naming
// dialog and of the refusals of packs.
QString QuizNavnAfvisning(const QString& navn);

// True for a valid quiz name, alone or after the "Runde2\" prefix.
bool GyldigtKbFilnavn(const QString& kbFilnavn);

// The name of the second round of quiz navn.
QString Runde2Navn(const QString& navn);
// True when a name names a second round.
bool ErRunde2Navn(const QString& kbFilnavn);
// The quiz a name belongs to: the name itself, or the quiz whose second round it names.
QString QuizNavnAf(const QString& kbFilnavn);

// Removes what interrupted saves left in the quiz folder and its "Runde2" subfolder: a quiz
// file Q.opt is written through a hidden temporary file ".Q.opt." + six letters or digits, which
// stays behind when the program stops before renaming it. Only regular files of exactly that
// form, for a valid quiz name, are removed; every other file is left alone. A file that cannot
// be removed is left too (the quiz list does not show hidden files). Gives how many were removed.
// Call it at start-up, before anything is saved.
int FjernEfterladteTempFiler(const QString& spilDir);

class QuizStore {
public:
    QString spilDir; // the quiz folder, no trailing separator
    QString KbFilnavn; // the current quiz's name
    TNifelt Kb; // the round that is played or edited
    TNifelt Kb2; // the first round, while a second round is authored

    // Runs after gemKb has written a file (the new-quiz dialog refreshes its name list).
    std::function<void()> OnGemKb;

    // Reads the current quiz's file into kbVar and gives true. A missing file shows "Der er ikke
    // gemt en quiz.", leaves kbVar as it was and gives false, so the caller stops there; an
    // unreadable or short file throws EInOutError (kbVar again as it was).
    bool hentKb(TNifelt& kbVar);

    // Writes kbVar to the current quiz's file (atomically), then runs OnGemKb.
    void gemKb(const TNifelt& kbVar);

    // The same for the quiz or round of another name ("Test" when it is empty); KbFilnavn stays.
    bool hentKb(const QString& navn, TNifelt& kbVar);
    void gemKb(const QString& navn, const TNifelt& kbVar);

    // The name of the current quiz's second round ("Test" when the name is empty).
    QString Runde2AfKb() const;

    // The quiz names of the quiz folder: every regular file whose name does not begin with ".",
    // without its last extension, in the order the file system gives them. Hidden files are never
    // quizzes: among them are the temporary files of an interrupted save. Left out are the files
    // whose name could never be loaded by the name listed: one that is no valid quiz name (a
    // control or an invisible character in it) and NAME.OPT in other letters than ".opt" (the
    // name would load NAME.opt).
    QStringList LoadFromDir() const;

    // Makes Kb a blank first-round record.
    void InitialiserKb() { quiz::InitialiserKb(Kb); }

    // The file of the current name ("Test" when it is empty, and KbFilnavn becomes "Test").
    // Throws EInOutError when the name cannot be a file name.
    QString QuizFil();

    // True when the file of the current name exists (false for a name that cannot be one).
    bool QuizFilFindes() const;

    // True when the quiz the current name names has a second round: the file of "Runde2\" + the
    // name ("Test" when it is empty). False when the current name names a second round itself.
    bool Runde2Findes() const;

private:
    QString StiTil(const QString& kbFilnavn) const;
    // The file of a name; throws EInOutError when the name cannot be a file name.
    QString FilTil(const QString& navn) const;
    void GemFil(const QString& fil, const TNifelt& kbVar);
};

} // namespace quiz
