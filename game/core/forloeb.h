#pragma once
// The turn flow of a game: starting it, the announcement, a person chosen, the question's timed
// phases, the verdict, "Vis svar" and ending a game early. It owns the phase counter, the one
// picture of what the windows show (TVist) and drives the rules; after each step it hands the
// picture to the three windows through their view interfaces, and it reaches its two timers
// through the timer seam, so it runs and is tested without widgets.
//
// A step that the windows cannot show (a cross, nought or portrait picture that cannot be loaded)
// changes nothing: the game is as it was before the step and the error goes on to the caller.

#include "game/core/lyde.h"
#include "game/core/spil.h"
#include "game/core/tilstand.h"
#include "game/core/timer.h"
#include "game/core/visninger.h"
#include "quiz/quizstore.h"

#include <QString>

#include <functional>
#include <vector>

namespace game {

// Where a game stands, for the host's commands and for tests.
enum class TFase {
    IngenSpil,   // no game running (also after a game is over or ended)
    Annoncering, // the two lines of who got cross and nought, until the announcement
    VenterValg,  // waiting for the host to choose a person
    Spoergsmaal, // a question unfolds (timerCount 0..2)
    VenterDom,   // the prompt is shown; waiting for "Enig" or "Uenig"
    VenterRunde2, // the first round is won; the board shows it until the host starts the second
};

class TSpilForloeb {
public:
    using Visninger = TVisninger;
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
    // What the windows show.
    const TVist& Vist() const { return vist_; }

    // A new game is being chosen: the verdicts of the last one are forgotten, the question,
    // answer and right answer on the control panel and the board's right answer and information
    // list are emptied.
    void NyQuizVaelges();
    // Reads the quiz KbFilnavn names for a new game and checks that it can be played; false
    // (after the reason was shown) when it cannot. The board shows its name.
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
    // "Start runde 2": the board waited with the first round won; the second round starts.
    void StartRunde2();
    // "Vis svar": the control panel shows the right answer of the last judged question.
    void VisRigtigtSvar();
    // Ends a running game at once: squares free, tables and texts reset, question display
    // hidden, both timers stopped, so nothing of the game shows up afterwards.
    void AfslutSpil();
    // True when choosing person n does nothing now, whether or not the square is free: the board
    // waits for the second round, or n is the person whose question is on its way.
    bool PersonLaast(int n) const;

    // --- the whole state, taking back verdicts, picking a game up again ---

    // The game as it stands, with what the windows show of it and the verdicts that can be taken
    // back.
    TSpilTilstand Tilstand() const;
    // Puts the game back to t and draws both windows from it; the timers follow (the
    // announcement still to come, a question still unfolding), and t's verdicts can be taken
    // back. The persons on the squares are the caller's (they are the quiz's and do not change
    // during a game).
    void Gendan(const TSpilTilstand& t);
    // True while a verdict of this game can be taken back and no question unfolds.
    bool KanFortryde() const;
    // Takes back the last verdict: the game is as it was just before it was given.
    void Fortryd();
    // How many verdicts can be taken back in a row.
    int AntalFortrydelser() const { return int(historik_.size()); }
    // Where the cues of the game's events go; none: a silent game. Taking back a verdict and
    // picking a game up again play nothing.
    void SetLyde(ILyde* lyde) { lyde_ = lyde; }

    // Runs with the state at the start of each round and after every verdict that leaves the game
    // running (also after a verdict was taken back): the place to keep it.
    std::function<void(const TSpilTilstand&)> OnGem;
    // Runs when a game ends normally: it was won, or ended early.
    std::function<void()> OnSlut;

private:
    // The game as it stands, without the verdicts before it.
    TSpilTilstand Nu() const;
    // The game back to t, without its timers and without showing it.
    void SaetNu(const TSpilTilstand& t);
    void GendanNu(const TSpilTilstand& t);
    // Shows the picture on the windows, the question display first (the portrait), then the
    // board (the cross and nought), then the control panel. When a window cannot show it, the
    // game goes back to foer, the windows show foer again, and the error goes on.
    void Vis(const TSpilTilstand& foer);
    void Gem();
    void Slut();

    void Lyd(const std::vector<TLyd>& lyde);
    // The cues of a verdict: the game just before it (foer, in round `runde`) and after it.
    std::vector<TLyd> DomLyde(const TSpil& foer, int runde, bool enig) const;

    QString Person(int n) const;
    QString Spiller() const;

    quiz::QuizStore& store_;
    TTimer& annonceTimer_;
    TTimer& spilTimer_;
    QString personDir_;
    std::function<int()> pauseTid_;
    Visninger vis_;
    TVist vist_; // what the windows show
    ILyde* lyde_ = nullptr;
    TSpilRegler regler_{store_, vist_};
    int timerCount_ = 0;
    bool venterDom_ = false; // the prompt was shown and no verdict given since
    // A host command (a person chosen, a verdict, a take-back, the end) is running. A window
    // that runs a nested event loop meanwhile (a message box) could deliver a queued click that
    // starts another one halfway through the first: it is ignored.
    bool iGang_ = false;
    std::vector<TSpilTilstand> historik_; // the game just before each verdict, the last one last (at most kMaksFortrydelser)
};

} // namespace game
