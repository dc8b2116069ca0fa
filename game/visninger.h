#pragma once
// What the turn flow shows, window by window. Each window implements its own part; the flow
// never reaches a control directly, so it runs without widgets (tests record the calls).

#include <QString>

namespace game {

// The board window: information lines, information list, points line, right answer, quiz name,
// its score table, the squares.
class BraetVisning {
public:
    virtual ~BraetVisning() = default;
    virtual void SetSpilInfo1(const QString& s) = 0;
    virtual void SetSpilInfo2(const QString& s) = 0;
    virtual void InfoMemoAdd(const QString& s) = 0;
    virtual void InfoMemoClear() = 0;
    virtual void SetPointLabel(const QString& s) = 0;
    virtual void SetSvarLabel(const QString& s) = 0;
    virtual void SetQuiznavn(const QString& s) = 0;
    // Cell nr of the board's score table.
    virtual void TekstFelt(int nr, const QString& s) = 0;
    // The cross (aValue 1) or the nought (other values) on square aFeltNo (1..9). A picture that
    // cannot be loaded throws before anything changes.
    virtual void makeFelt(int aFeltNo, int aValue) = 0;
    // Every square back to its person, texts cleared; without udenDeltagere the score table's
    // names are emptied and its points set to "0" as well.
    virtual void resetAlt(bool udenDeltagere) = 0;
};

// The control panel: its score table, the board mirror, the question and answer boxes, the
// right-answer label and the verdict buttons.
class PanelVisning {
public:
    virtual ~PanelVisning() = default;
    virtual void TekstFelt(int nr, const QString& s) = 0;
    // The letter on board mirror square nr (1..9): "X", "O" or empty.
    virtual void SetMirror(int nr, const QString& s) = 0;
    // Empties the question box, the answer box and the right-answer label.
    virtual void ClearSpmSvar() = 0;
    virtual void SetSpm(const QString& s) = 0;
    virtual void SetSvar(const QString& s) = 0;
    virtual void SetVerdictEnabled(bool enabled) = 0;
};

// The question display inside the board window.
class SpmVisning {
public:
    virtual ~SpmVisning() = default;
    // Empties every text: heading, question, the three answers, the person's answer, the prompt.
    virtual void ClearAll() = 0;
    virtual void SetOverskrift(const QString& s) = 0;
    virtual void SetSpm(const QString& s) = 0;
    // Answer panel nr: 0 A (left), 1 B, 2 C.
    virtual void SetSvarmulighed(int nr, const QString& s) = 0;
    // Loads the person's portrait from a file; throws when it cannot be loaded.
    virtual void SetPersonBillede(const QString& fil) = 0;
    virtual void SetSvar(const QString& s) = 0;
    virtual void SetPrompt(const QString& s) = 0;
    // Shown, the display covers the board; hidden, the board is seen again.
    virtual void Vis() = 0;
    virtual void Skjul() = 0;
};

// The cells of a score table the game writes: a participant's name and points.
constexpr int kCellNavn(int spiller) { return 2 * spiller; }
constexpr int kCellPoint(int spiller) { return 2 * spiller + 1; }

} // namespace game
