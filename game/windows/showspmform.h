#pragma once
// The question display: lies over the board window's right panel and covers the board while a
// question unfolds: the heading, the question, the three concrete answers, the chosen person's
// portrait with the person's answer, and the prompt for the verdict.

#include "game/visninger.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace game {

class Tquizform;

class TshowSpmForm : public QWidget, public SpmVisning {
    Q_OBJECT
public:
    // Made a child of the board's right panel, which it fills; hidden at start.
    explicit TshowSpmForm(Tquizform* board);

    // --- what the game shows (SpmVisning) ---
    void ClearAll() override;
    void SetOverskrift(const QString& s) override;
    void SetSpm(const QString& s) override;
    void SetSvarmulighed(int nr, const QString& s) override;
    void SetPersonBillede(const QString& fil) override;
    void SetSvar(const QString& s) override;
    void SetPrompt(const QString& s) override;
    void Vis() override;
    void Skjul() override;

    void SetBaggrund(const platform::TBitmap& bmp);

private:
    void Describe(framed::TRammeGrundX* ramme);

    framed::TPreFelter* rightPanel = nullptr;
    QLabel* spilInfo1 = nullptr;
    QPlainTextEdit* spmMemo = nullptr;
    QWidget* PanelA = nullptr;
    QWidget* PanelB = nullptr;
    QWidget* PanelC = nullptr;
    QLabel* LabelA = nullptr;
    QLabel* LabelB = nullptr;
    QLabel* LabelC = nullptr;
    platform::TImage* personImg = nullptr;
    QPlainTextEdit* svarMemo = nullptr;
    QLabel* infoLabel = nullptr;
};

} // namespace game
