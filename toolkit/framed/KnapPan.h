#pragma once
// The button panel: the fields of a field grid become buttons. A field lights up (over) under the
// pointer or the keyboard focus, goes down while pressed and reports a click when it is released
// over itself. The arrow keys, Home, End, Page Up, Page Down and Space move the focus from field
// to field and page through a sequence longer than the grid; Enter, Insert and Delete are
// reported to the owner. An optional timer repeats the click while a field is held down. In tool
// mode one field at a time stays down, like a row of tool buttons, or fields toggle.
//
// Field numbers called cells (n, Nr, ANr) count the grid's fields; item numbers in the events
// are cell + StartNr.

#include "toolkit/framed/FCompo.h"
#include "toolkit/framed/KnapNavigation.h"

#include "platform/keys.h"

#include <Qt>

#include <functional>

class QTimer;

namespace toolkit::framed {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
enum : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };

// The key handler takes and reports virtual key codes.
using enum platform::TVirtKey;

class TKnapPan : public TBTFCompo {
    Q_OBJECT
public:
    explicit TKnapPan(QWidget* parent = nullptr);
    ~TKnapPan() override;

    // --- settings ---
    // The pointer highlights fields only while the panel holds the keyboard focus.
    bool NoOverFocus() const { return FNoOverFocus; }
    void SetNoOverFocus(bool v) { FNoOverFocus = v; }
    bool NoMouse() const { return FNoMouse; }
    void SetNoMouse(bool v) { FNoMouse = v; }
    // The pointer's shape over the fields.
    Qt::CursorShape CursorOver() const { return FCursorOver; }
    void SetCursorOver(Qt::CursorShape v) { FCursorOver = v; }
    // Fields take the focus from the pointer and the keyboard (no hover, no keyboard moves when
    // false).
    bool FocusOver() const { return FFocusOver; }
    void SetFocusOver(bool v) { FFocusOver = v; }
    // A field loses its focus when the pointer leaves it.
    bool FocusInOut() const { return FFocusInOut; }
    void SetFocusInOut(bool v) { FFocusInOut = v; }
    bool ToolFunktion() const { return FToolFunktion; }
    void SetToolFunktion(bool v) { FToolFunktion = v; }
    // Tool mode: a down field can be clicked up again.
    bool AlleOppe() const { return FAlleOppe; }
    void SetAlleOppe(bool v) { FAlleOppe = v; }
    // Keyboard moves wrap around the visible fields; when false they stop at the ends and page.
    bool RulRundt() const { return FRulRundt; }
    void SetRulRundt(bool v) { FRulRundt = v; }
    // Redraws caused by hover, presses and keys draw only the field frames.
    bool FlatSelect() const { return FFlatSelect; }
    void SetFlatSelect(bool v) { FFlatSelect = v; }
    // The repeat timer (not owned); assigning one switches it off.
    QTimer* Timer() const { return FTimer; }
    void SetTimer(QTimer* v);
    int TimerDelay() const { return FTimerDelay; }
    void SetTimerDelay(int v) { FTimerDelay = v; }
    int TimerInterval() const { return FTimerInterval; }
    void SetTimerInterval(int v) { FTimerInterval = v; }
    // The timer keeps its own handler and interval; the panel only starts and stops it.
    bool TimerAuto() const { return FTimerAuto; }
    void SetTimerAuto(bool v) { FTimerAuto = v; }
    // At every paint: NoOverFocus := not the field frame style's FocusRamme.
    bool FocusReguler() const { return FFocusReguler; }
    void SetFocusReguler(bool v) { FFocusReguler = v; }

    // --- events ---
    std::function<void(TKnapPan* Sender, TMouseButton Button, int FeltNr)> OnMus;
    std::function<void(TKnapPan* Sender, int FeltNr)> OnMusOver;
    std::function<void(TKnapPan* Sender, int FeltNr)> OnMusOut;
    std::function<void(TKnapPan* Sender, int Key, int FeltNr)> OnKey;
    std::function<void(TKnapPan* Sender, int NytStartNr)> OnStartNr;
    std::function<void(TKnapPan* Sender, int NewDownNr)> OnNewDown;
    // Cell numbers: the pressed field and the field the button was released over.
    std::function<void(TKnapPan* Sender, TMouseButton Button, int FeltNrNed, int FeltNrOp)> OnMusOp;

    // --- operations ---
    void EnableFelt(int Nr, bool Aktiv);
    void KeyDown(int Key, TShiftState Shift);
    // Pages to a new StartNr; Opkald raises OnStartNr.
    void NytStartNr(int NytNr, bool Opkald);
    // Whether item Nr is down.
    bool Down(int Nr) const;
    void NytAntalVL(int AVandret, int ALodret);
    void InitDown(int Nr);
    void InitUp(int Nr);
    void SetKnapDown(int Nr, bool Nede);
    void SetStartNr(int v) override;
    void AdjustClientRect(TRect& Rect) override;

    // Mouse handling in client coordinates (the Qt events call these).
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void MouseMove(TShiftState Shift, int X, int Y);
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The repeat timer's handler.
    void TimerTimer();

    // --- state ---
    int ANr() const { return FANr; }
    int FunkNr() const { return FFunkNr; }
    int OverNr() const { return FOverNr; }
    bool MouseNede() const { return FMouseNede; }
    bool KunRam() const { return FKunRam; }
    // Whether the panel holds the keyboard focus.
    virtual bool HarFokus() const;

    void DoEnter() override;
    void DoExit() override;

protected:
    void Paint() override;

    // The four field steps; each ends by redrawing the field.
    void Inaktiv(int n);
    void Normal(int n);
    void Aktiv(int n);
    void Over(int n);
    void MakeFelt(int n);
    void SetFokus(int n);
    void FjernFokus(int n);
    void MusUd(int n);
    void OverMouse(int X, int Y);
    // The first field in use whose inner rectangle holds the point; −1 when none.
    int FeltVed(int X, int Y) const;
    bool IRHolder(int n, int X, int Y) const;
    void TagFokus();

    void Funk(bool ned);
    void FunkDown(int X, int Y);
    void FunkMove(int X, int Y);
    void FunkUp(int X, int Y, TMouseButton Button);
    void ToolEnter(int A);
    // The state the keyboard navigation works a key out from.
    TKnapTilstand KnapTilstand() const;
    // Repaints every field in use after StartNr changed.
    virtual void NyeFelter();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    int FANr = -1;
    int FFunkNr = 0;
    int FOverNr = -1;
    bool FMouseNede = false;
    bool FMouseOver = false;
    TMouseButton FMouseButton = mbLeft;
    bool FKunRam = false;
    bool FPaintingOn = false;

private:
    bool FNoOverFocus = false;
    bool FNoMouse = false;
    Qt::CursorShape FCursorOver = Qt::ArrowCursor;
    bool FFocusOver = true;
    bool FFocusInOut = true;
    bool FToolFunktion = false;
    bool FAlleOppe = false;
    bool FRulRundt = true;
    bool FFlatSelect = false;
    QTimer* FTimer = nullptr;
    int FTimerDelay = 400;
    int FTimerInterval = 100;
    bool FTimerAuto = false;
    bool FFocusReguler = true;
};

} // namespace toolkit::framed
