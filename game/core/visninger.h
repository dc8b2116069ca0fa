#pragma once
// What the game shows, as one value, and the three windows that draw it. The turn flow keeps the
// one picture of the game (TVist) and hands it to each window after every step; a window never
// keeps game state of its own, so a take-back or a game picked up again is "set the state, show
// it". The flow never reaches a control, so it runs without widgets (tests keep what they are
// shown).

#include <QString>
#include <QStringList>

#include <array>

namespace game {

// The cells of a score table the game writes: a participant's name and points.
constexpr int kCellNavn(int spiller) { return 2 * spiller; }
constexpr int kCellPoint(int spiller) { return 2 * spiller + 1; }

// What the windows show of a game.
struct TVist {
    // The board window.
    QString quiznavn;
    QString spilInfo1, spilInfo2, pointLabel, svarLabel;
    QStringList infoMemo;
    // Score table cells 2..5; before the first game the tables name the two places.
    std::array<QString, 6> braetCeller{"", "", "Spiller nummer 1", "", "Spiller nummer 2", ""};
    std::array<int, 10> mark{}; // square 1..9: 0 the person, 1 cross, 2 nought
    std::array<int, 3> stribe{}; // the three squares of the line that won the round; zeros for none
    int tur = 0; // the participant (1 or 2) the score tables mark as having the turn; 0 none
    int vinder = 0; // after the last verdict: 1 or 2 won, 3 a draw; 0 while undecided
    QString vinderLinje; // "... vandt med N point!" or "Uafgjort! ..."
    // The control panel.
    std::array<QString, 6> panelCeller{"", "", "Spiller nummer 1", "", "Spiller nummer 2", ""};
    std::array<QString, 10> mirror{}; // board mirror square 1..9: "X", "O" or empty
    QString panelSpm, panelSvar;
    QString panelRigtigt; // the right answer, shown on the host's request ("Vis svar")
    bool domAktiv = false; // "Enig" and "Uenig" enabled
    std::array<QString, 3> roller{}; // who has the cross (1) and the nought (2); empty outside a game
    QString panelInfo; // what the host is to do next, when it is not plain
    // The question display inside the board window.
    QString overskrift, spm, svar, prompt;
    std::array<QString, 3> svarmuligheder{}; // A (left), B, C
    QString portraet; // the portrait's file name in the portrait folder ("" for none yet)
    bool spmVist = false; // shown, the display covers the board

    // Every square back to its person and the board's texts cleared; without udenDeltagere the
    // board's score table shows empty names and "0" points as well.
    void NulstilBraet(bool udenDeltagere);
    // The control panel's question, answer and right answer emptied.
    void RydSpmSvar();
    // The question display's texts emptied (the portrait stays until the next one).
    void RydSpm();

    bool operator==(const TVist&) const = default;
};

// The board window: quiz name, score table, right answer, information list, points line, the two
// information lines, the squares; the question display lies inside it.
class BraetVisning {
public:
    virtual ~BraetVisning() = default;
    // Draws v. A cross or nought picture that cannot be loaded throws before anything changes.
    virtual void Vis(const TVist& v) = 0;
};

// The control panel: its score table, the board mirror, the question and answer boxes, the
// right-answer label and the verdict buttons.
class PanelVisning {
public:
    virtual ~PanelVisning() = default;
    virtual void Vis(const TVist& v) = 0;
};

// The question display.
class SpmVisning {
public:
    virtual ~SpmVisning() = default;
    // Draws v; the portrait is v.portraet in the portrait folder. A portrait that cannot be
    // loaded throws before anything changes.
    virtual void Vis(const TVist& v) = 0;
};

// The three windows the game draws on.
struct TVisninger {
    BraetVisning& braet;
    PanelVisning& panel;
    SpmVisning& spm;
};

} // namespace game
