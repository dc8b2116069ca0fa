#pragma once
// The running game kept on disk, so that a game cut off by a crash or a power cut can be picked
// up again: the whole state (tilstand.h), with the verdicts that can be taken back, in the settings
// folder, written atomically after every verdict and at the start of each round, removed when a
// game ends normally. Files of the earlier versions (without the verdicts, without the wait for
// the second round) are still read.
//
// The file is this program's own: a fixed heading, a version, the state, and a SHA-256 digest of
// all that. A file that is empty, cut short, altered, of another version, holding numbers no game
// can have or fields that contradict each other, larger than a kept game can be, or no regular
// file at all is refused as damaged; one whose quiz file is gone or no longer holds the quiz the
// game was played with is refused too.

#include "game/core/tilstand.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace game {

// The file's name in the settings folder.
inline const QString kSpilTilstandFil = QStringLiteral("Spiltilstand.dat");

QString SpilTilstandSti(const QString& optDir);

// The file image of a state.
QByteArray SkrivSpilTilstand(const TSpilTilstand& t);
// The state in a file image; nothing for a damaged or foreign one, or one that fails
// SpilTilstandGyldig.
std::optional<TSpilTilstand> LaesSpilTilstand(const QByteArray& bytes);

// True when a state read from a file is one a game can have: every number and text of the game
// and of each verdict that can be taken back within its range, each moment agreeing with itself
// (a pending verdict or a running question has its square and its question), and the verdicts
// before belonging to this game (its quiz, this round's record, the first round only before the
// second).
bool SpilTilstandGyldig(const TSpilTilstand& t);

// The largest file read: 24 verdicts before and the game, each with the longest texts a game
// shows and a quiz record of its own, fit many times over.
inline constexpr std::size_t kStoersteSpilTilstand = 2 * 1024 * 1024;

// Writes the state to the settings folder, replacing the file in one step. Throws EInOutError.
void GemSpilTilstand(const QString& optDir, const TSpilTilstand& t);
// Removes the kept game, if any.
void FjernSpilTilstand(const QString& optDir);

// The portraits a kept game shows (the one in the question display, of the game and of each verdict
// before) looked up again in personDir as the board looks them up: a picture renamed or replaced by
// another kind since the game was kept is found under its new name; for a person with no picture
// at all the game goes on without it (an empty name). Gives those persons, each once.
QStringList GenfindPortraetter(TSpilTilstand& t, const QString& personDir);

// What start-up finds in the settings folder.
struct TGemtSpil {
    enum class TArt {
        Intet, // no kept game
        Tilbud, // a game that can be picked up: Tekst asks the host
        Afvist, // a kept game that cannot be used: Tekst says why
    };
    TArt Art = TArt::Intet;
    TSpilTilstand Tilstand;
    QString Tekst;
};

// Looks for a kept game (removing what interrupted writes of it left behind) and checks it
// against its quiz file in spilDir.
TGemtSpil FindGemtSpil(const QString& optDir, const QString& spilDir);

} // namespace game
