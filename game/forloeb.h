#pragma once
// The turn flow of a game: starting it, the announcement, a person chosen, the question's timed
// phases, the verdict, "Vis svar" and ending a game early. It owns the phase counter and drives
// the rules; it reaches the windows only through their view interfaces and its two timers
// through the timer seam, so it runs and is tested without widgets.

#include "game/spil.h"
#include "game/timer.h"
#include "game/visninger.h"
#include "quiz/quizstore.h"

#include <QString>

#include <functional>

namespace game {

// Where a game stands, for the host's commands and for tests.
enum class TFase {
    IngenSpil,   // no game running (also after a game is over or ended)
    Annoncering, // the two lines of who got cross and nought, until the announcement
    VenterValg,  // waiting for the host to choose a person
    Spoergsmaal, // a question unfolds (timerCount 0..2)
    VenterDom,   // the prompt is shown; waiting for "Enig" or "Uenig"
};

class TSpilForloeb {
public:
    struct Visninger {
        BraetVisning& braet;
        PanelVisning& panel;
        SpmVisning& spm;
    };
    // annonceTimer: the one-shot announcement; spilTimer: the question's phases. personDir: the
    // portrait folder; pauseTid gives the pause between the answers and the person's answer.
    TSpilForloeb(quiz::QuizStore& store, Visninger vis, TTimer& annonceTimer, TTimer& spilTimer, QString personDir,
                 std::function<int()> pauseTid);

    static constexpr int kAnnonceringMs = 5000;
    static constexpr int kFaseMs = 1000;

    TSpilRegler& Regler() { return regler_; }
    const TSpil& Spil() const { return regler_.Spil; }
    bool quizOn() const { return regler_.quizOn; }
    TFase Fase() const;
    int timerCount() const { return timerCount_; }
    const QString& rigtigeSvar() const { return regler_.rigtigeSvar; }

    // Reads the quiz KbFilnavn names for a new game and checks that it can be played; false
    // (after the reason was shown) when it cannot.
    bool HentQuiz();
    // Cross and nought by a coin flip, then a new game; the announcement follows.
    void NytSpil(const QString& navn1, const QString& navn2);
    // The announcement timer fired.
    void TimerTimer();
    // The host chose person N: a new turn with a new question starts to unfold.
    void spilSpil(int personNummer);
    // One phase of the question.
    void spilTimerTimer();
    // "Enig" (true) or "Uenig" (false).
    void Dom(bool enig);
    // Ends a running game at once: squares free, tables and texts reset, question display
    // hidden. The timers run out by themselves (a phase tick with no game stops its timer).
    void AfslutSpil();

private:
    QString Person(int n) const;
    QString Spiller() const;

    quiz::QuizStore& store_;
    Visninger vis_;
    TTimer& annonceTimer_;
    TTimer& spilTimer_;
    QString personDir_;
    std::function<int()> pauseTid_;
    TSpilRegler regler_;
    int timerCount_ = 0;
    bool venterDom_ = false; // the prompt was shown and no verdict given since
};

} // namespace game
