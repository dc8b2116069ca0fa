#pragma once
// The board window: the quiz name, the score table, the right answer, the information list, the
// points line, two information lines and the 3 x 3 board of nine persons on which crosses and
// noughts appear. The question display lies inside its right panel.

#include "game/core/visninger.h"
#include "game/saltavle.h"
#include "game/stribe.h"
#include "game/skaleretbraet.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace toolkit::fieldgrid { class TSkema; class TCompoTekst; }
namespace game::deltagerskema { class TMarkering; }

namespace game {

class Tquizform : public QWidget, public BraetVisning {
    Q_OBJECT
public:
    // The board shows the standard panel until a quiz is loaded; pictures are read from the
    // given folders (portraits from personDir, the cross and nought from billedDir). The score
    // table writes through the control panel's text writer pointTekst.
    Tquizform(QWidget* parent, QString personDir, QString billedDir, toolkit::fieldgrid::TCompoTekst* pointTekst);
    ~Tquizform() override;

    static constexpr int kClientWidth = 1051;
    static constexpr int kClientHeight = 676;

    // --- what the game shows (BraetVisning) ---
    // Draws what differs from what it drew last; the squares whose mark changes load their
    // picture first.
    void Vis(const TVist& v) override;

    // Puts nine persons on the squares: all portraits first (personDir + name + ".bmp"; a picture
    // that cannot be loaded throws and the names stay), then the names.
    // With udenManglende, a person without any portrait is shown without a picture instead of
    // the missing file being an error (a kept game picked up again).
    void VisPersoner(const std::array<QString, 9>& navne, bool udenManglende = false);
    // The background pictures of the left and the right panel (an empty bitmap removes them).
    void SetBaggrundVenstre(const platform::TBitmap& bmp);
    void SetBaggrundHojre(const platform::TBitmap& bmp);

    // --- full screen ---
    // Covers the whole screen with the board, scaled to it; again on another screen moves it there.
    void VisFuldSkaerm(QScreen* skaerm);
    // Back at the designed size, at its place before, on the screen it is on now.
    void VisDesignStoerrelse();
    bool FuldSkaerm() const { return skaleret_ != nullptr; }
    // Shows the board in front of the other windows, at full screen when it was, unminimised.
    void VisIgen();
    // Puts the window at its designed size on another screen, at the same place relative to it.
    void FlytTilSkaerm(QScreen* skaerm);
    // The scaled view while the board is full screen, else nullptr.
    TSkaleretBraet* Skaleret() const { return skaleret_; }
    // The board's contents: the window's only child at the designed size, the scaled view's
    // board in full screen.
    QWidget* Braet() const { return braet_; }

    // What the room hands the board while it is open (drawn over the board, covering nothing
    // of the game); a closed room draws nothing.
    void VisSal(const TSalTavle& t);
    const TSalOverlay* SalOverlay() const { return salOverlay_; }

    // Where the question display lies (it fills the right panel) and the frame style it uses.
    QWidget* SpmVisningsPlads() const;
    toolkit::framed::TRammeGrundX* RammeGrund() { return &RammeGrundX; }

    // The program ends: the board closes with the other windows instead of refusing.
    void ProgrammetSlutter() { slutter_ = true; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    // The board refuses to be closed (Alt+F4) until the program ends: the host would lose it in
    // the middle of a game, and the program shows and hides it itself.
    void closeEvent(QCloseEvent* e) override;

private:
    QImage StandardPortraet(const QString& navn) const;
    void SaetPortraet(std::size_t n, const QString& navn);
    void Describe(toolkit::fieldgrid::TCompoTekst* pointTekst);
    void HoldTeksterInde(); // pastekster.cpp

    QString personDir;
    QString billedDir;
    TVist vist_; // what the window shows of the game
    bool slutter_ = false; // the program ends

    // Frame styles of the window.
    toolkit::framed::TRammeGrundX RammeGrundX;
    toolkit::framed::TRammeGrundX RammeGrundX1;
    toolkit::framed::TRammeGrundX RammeGrundX2;

    QWidget* braet_ = nullptr;
    TSkaleretBraet* skaleret_ = nullptr;
    QPoint normalSted_; // the client area's place relative to its screen before full screen

    // --- controls (window description in Describe) ---
    toolkit::framed::TPreFelter* leftPanel = nullptr;
    toolkit::framed::TPreFelter* rightPanel = nullptr;
    QLabel* quiznavnLabel = nullptr;
    toolkit::fieldgrid::TSkema* deltagerSkema = nullptr;
    QLabel* svarLabel = nullptr;
    QListWidget* infoMemo = nullptr;
    QLabel* PointLabel = nullptr;
    QLabel* vinderLabel = nullptr; // the winner, after the game
    deltagerskema::TMarkering* markering = nullptr; // the turn and the winner in the score table
    QLabel* spilInfo1 = nullptr;
    QLabel* spilInfo2 = nullptr;
    toolkit::framed::TPreFelter* Grundfelt0 = nullptr;
    std::array<toolkit::framed::TPreFelter*, 3> pan0{}; // pan01 .. pan03, the rows
    std::array<toolkit::framed::TPreFelter*, 9> Baggrund{}; // Baggrund1 .. Baggrund9, the squares
    std::array<platform::TImage*, 9> personImg{};
    std::array<platform::TImage*, 9> img{};
    std::array<QLabel*, 9> navnLabel{};
    TStribe* stribe = nullptr; // the line that won the round
    TSalOverlay* salOverlay_ = nullptr; // made when the room first opens
};

} // namespace game
