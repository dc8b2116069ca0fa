#pragma once
// A game's whole state as one value: the rules' state, where the turn stands, the quiz being
// played and everything the windows show of the game (TVist). It can be copied, compared and
// written (gemtspil.h), and the windows are drawn from it, so a verdict can be taken back and a
// game picked up again after the program was stopped.

#include "game/core/spil.h"
#include "game/core/visninger.h"
#include "quiz/nifelt.h"

#include <QString>

#include <array>
#include <vector>

namespace game {

// The whole game at one moment.
struct TSpilTilstand {
    TSpil Spil{};
    bool quizOn = false;
    QString rigtigeSvar;
    int timerCount = 0;
    bool venterDom = false; // the prompt is shown and no verdict was given since
    bool annoncering = false; // the announcement is still to come
    bool venterRunde2 = false; // the first round is won and the board waits for the second
    bool spmKoerer = false; // a question unfolds: the phase timer runs ...
    int spmInterval = 0; // ... with this interval
    QString KbFilnavn; // the quiz name, "Runde2\" + name in the second round
    quiz::TNifelt Kb{}; // the round being played
    TVist vist;
    // The game just before each verdict that can still be taken back, the last one last; their
    // own Historik is empty.
    std::vector<TSpilTilstand> Historik;
};

// What the control panel says while the board waits for the second round.
inline const QString kTrykForRunde2 = QStringLiteral("Tryk Enter for runde 2");

// What the windows show that follows from the game's state alone: whose turn the score tables
// mark, who has cross and nought, what the control panel tells the host to do next.
void AfledVist(const TSpil& spil, bool quizOn, bool venterRunde2, TVist& vist);

// The verdicts that can be taken back at most: every question of both rounds.
constexpr int kMaksFortrydelser = 2 * 12;

bool operator==(const TSpil& a, const TSpil& b);
bool operator==(const TSpilTilstand& a, const TSpilTilstand& b);

} // namespace game
