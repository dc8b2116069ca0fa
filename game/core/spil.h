#pragma once
// The rules of the game: the running game's state, who gets cross and nought, the draws of
// questions and answers, the verdict, three in a row, the full board, the second round and the
// end of the game. No widgets: what they show is written into the game's picture (TVist), which
// the turn flow hands to the windows.

#include "game/core/visninger.h"
#include "quiz/quizstore.h"
#include "quiz/shortstring.h"

#include <QString>

#include <functional>

#include <cstdint>

namespace game {

using quiz::TArray1;

// The running game. Squares are numbered row by row from the top left: 1 2 3 / 4 5 6 / 7 8 9.
struct TSpil {
    TArray1<bool, 12> SpmAnvendt; // question i of the round has been asked
    TArray1<bool, 3> KSvarAnvendt; // answer slot j of the question is on a panel already
    TArray1<quiz::TShortString<16>, 2> Spiller; // 1 has the cross and begins, 2 the nought
    TArray1<std::int32_t, 2> Point;
    TArray1<std::uint8_t, 9> FeltValue; // 0 free, 1 cross, 2 nought, 3 closed (game over)
    std::uint8_t FeltNummer = 0; // the person, and square, of this turn (1..9)
    std::uint8_t feltPoint = 0; // points for one square (4)
    std::uint8_t Tur = 0; // whose turn: 1 or 2
    std::uint8_t spmNummer = 0; // question of this turn (1..12)
    std::uint8_t svarNo = 0; // formulation the person gives: 1 right, 2 or 3 wrong
};

// True when participant aTur holds three squares in a row.
bool StribeTre(const TSpil& spil, int aTur);
// The squares of the first line participant aTur holds, in board order; zeros when none.
std::array<int, 3> Stribe(const TSpil& spil, int aTur);

class TSpilRegler {
public:
    TSpilRegler(quiz::QuizStore& store, TVist& vist);

    TSpil Spil;
    bool quizOn = false; // a game is running
    // The first round is over and a second round can be played: the board keeps the first round's
    // last move until the host starts the second (startRunde2).
    bool venterRunde2 = false;
    QString rigtigeSvar; // right answer of the last judged question

    // A new game starts the five-second announcement, which is the turn flow's.
    std::function<void()> StartAnnoncering;

    // Both information lines of the board.
    void info(const QString& s1, const QString& s2);

    // Clears the board and gives cross and nought to the two names by a coin flip. Gives false,
    // after "Der mangler deltagernavn.", when a name is empty.
    bool insertSpillere(const QString& navn1, const QString& navn2);

    // Resets the state for a new game, or for the second round (points, feltPoint and Tur kept).
    void startSpil(bool medRunde2);

    // The state part of a turn start: answer slots free again, all questions free again once all
    // twelve were asked, the chosen square, and a new question. Gives the question's number.
    int nyTur(int personNummer);

    // An unused question of the round; it is marked used.
    int getSpmNo();
    // An unused answer slot of the question; it is marked used.
    int getKsvarNo();
    // Draws the formulation the person gives: the right one with probability 1/2.
    void traekSvarNo();

    // True when participant aTur holds three squares in a row.
    bool stribeTre(int aTur) const;

    // Judges the verdict (Enig: the participant agrees with the person's answer).
    void spilSvar(bool Enig);

    // True when the round is over; three in a row gives the win bonus.
    bool gameOver();

    // At the end of the first round: loads and prepares the second round when there is a
    // playable one.
    bool spilRundeTo();
    // True when the round that ended is the first and its quiz has a second round that can be
    // played; nothing changes.
    bool Runde2Klar();
    // The host starts the second round the board waits for: true when it started; false when
    // the game ended instead (its file went missing or was spoilt meanwhile).
    bool startRunde2();

private:
    void SkrivPoint(int spiller);
    // The game is over: every square closed, and the winner named.
    void spilForbi(bool varRunde2);
    // The cross or nought on the board, and its letter on the control panel's mirror.
    void makeFelt(int aFeltNo, int aValue);
    QString Navn(int spiller) const { return Spil.Spiller[spiller].Str(); }

    quiz::QuizStore& store_;
    TVist& vist_;
};

} // namespace game
