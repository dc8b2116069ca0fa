#pragma once
// What the rules engine writes to the windows: the board window, its score table and the
// control panel. The windows implement it; tests record the calls.

#include <QString>

namespace game {

class SpilVisning {
public:
    virtual ~SpilVisning() = default;

    // Board window: the two information lines (spilInfo1, spilInfo2).
    virtual void SetSpilInfo1(const QString& s) = 0;
    virtual void SetSpilInfo2(const QString& s) = 0;
    // Board window: the information list (infoMemo).
    virtual void InfoMemoAdd(const QString& s) = 0;
    virtual void InfoMemoClear() = 0;
    // Board window: the points line (PointLabel) and the right-answer box (svarLabel).
    virtual void SetPointLabel(const QString& s) = 0;
    virtual void SetSvarLabel(const QString& s) = 0;
    // Board window: the quiz name (quiznavnLabel).
    virtual void SetQuiznavn(const QString& s) = 0;
    // Cell nr (0..5) of the board's and of the control panel's score table.
    virtual void TekstFeltBraet(int nr, const QString& s) = 0;
    virtual void TekstFeltPanel(int nr, const QString& s) = 0;
    // Board window: the cross (aValue 1) or the nought (other values) on square aFeltNo, and the
    // letter on the control panel's board mirror.
    virtual void makeFelt(int aFeltNo, int aValue) = 0;
    // Board window: every square back to its person, texts cleared; without udenDeltagere the
    // score table's names are emptied and its points set to "0" as well.
    virtual void resetAlt(bool udenDeltagere) = 0;
    // Control panel: the caption of board mirror panel nr (1..9).
    virtual void SetMirror(int nr, const QString& s) = 0;
    // Control panel: empty the question box, the answer box and the right-answer label.
    virtual void ClearPanelSpmSvar() = 0;
    // Control panel: enable or disable "Enig" and "Uenig".
    virtual void SetVerdictEnabled(bool enabled) = 0;
    // Control panel: start the five-second announcement timer.
    virtual void StartAnnouncementTimer() = 0;
    // Let the toolkit process the pending window messages.
    virtual void ProcessMessages() = 0;
};

} // namespace game
