#pragma once
// The question display: lies over the board window's right panel and covers the board while a
// question unfolds: the heading, the question, the three concrete answers, the chosen person's
// portrait with the person's answer, and the prompt for the verdict.

#include "game/core/visninger.h"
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
    // Made a child of the board's right panel, which it fills; hidden at start. Portraits are
    // read from personDir. Its controls are made by Byg, which the first Vis calls when the
    // program has not called it before; the board's first paint does not wait for them.
    TshowSpmForm(Tquizform* board, QString personDir);
    void Byg();

    // --- what the game shows (SpmVisning) ---
    // Draws what differs from what it drew last; a new portrait is loaded first.
    void Vis(const TVist& v) override;

    void SetBaggrund(const platform::TBitmap& bmp);

private:
    void Describe(toolkit::framed::TRammeGrundX* ramme);
    void HoldTeksterInde(); // pastekster.cpp

    toolkit::framed::TRammeGrundX* ramme_;
    QString personDir_;
    platform::TBitmap baggrund_; // given before the controls were made
    TVist vist_; // what the display shows

    toolkit::framed::TPreFelter* rightPanel = nullptr;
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
