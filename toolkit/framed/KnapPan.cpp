/*
 * Turns pointer, timer and key input into field states in a grid of buttons, and reports clicks,
 * focus changes and paging through callbacks. The Qt events are converted to the toolkit's own
 * button, shift and key values and passed to MouseDown, MouseMove, MouseUp and KeyDown; tool mode,
 * where a click can leave a field switched down, branches off to the Funk methods. They work
 * through small steps such as Normal, Aktiv and Over, which write a field's record and let
 * MakeFelt redraw it. FANr is the current field, FFunkNr the field tool mode last switched, and
 * FMouseNede and FMouseOver follow a press until its release.
 */
#include "toolkit/framed/KnapPan.h"

#include "platform/core/errors.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace toolkit::framed {

namespace {

TMouseButton FromQt(Qt::MouseButton b)
{
    // A button other than right or middle counts as the left one.
    switch (b) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

TShiftState FromQt(Qt::KeyboardModifiers m)
{
    TShiftState s = 0;
    if (m & Qt::ShiftModifier)
        s |= ssShift;
    if (m & Qt::AltModifier)
        s |= ssAlt;
    if (m & Qt::ControlModifier)
        s |= ssCtrl;
    return s;
}

} // namespace

TKnapPan::TKnapPan(QWidget* parent)
    : TBTFCompo(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and OverMouse would get
    // no hover to work on.
    setMouseTracking(true);
}

TKnapPan::~TKnapPan() = default;

void TKnapPan::SetTimer(QTimer* v)
{
    FTimer = v;
    // The timer must not tick before a press; MouseDown starts it.
    if (v)
        v->stop();
}

bool TKnapPan::HarFokus() const
{
    return hasFocus();
}

// --- field steps ----------------------------------------------------------------------------

void TKnapPan::MakeFelt(int n)
{
    // Before the first paint there is no picture to draw into, so the callers' changes stay in the
    // records alone.
    if (!FCompoPainted || !ErFelt(n))
        return;
    MakeRamme(n);
    // With FKunRam set, the picture and text already on the panel are left as they are. The input
    // handlers switch it on from FFlatSelect for focus and press changes.
    if (!FKunRam) {
        MakeBitmap(n);
        MakeTekst(n);
    }
    Flush();
}

void TKnapPan::Inaktiv(int n)
{
    if (!ErFelt(n))
        return;
    F[std::size_t(n)].Sit = tsInaktiv;
    F[std::size_t(n)].Fokus = false;
    MakeFelt(n);
}

void TKnapPan::Normal(int n)
{
    if (!ErFelt(n))
        return;
    F[std::size_t(n)].Sit = tsNormal;
    F[std::size_t(n)].Fokus = false;
    MakeFelt(n);
}

void TKnapPan::Aktiv(int n)
{
    if (!ErFelt(n))
        return;
    F[std::size_t(n)].Sit = tsNede;
    F[std::size_t(n)].Fokus = true;
    MakeFelt(n);
}

void TKnapPan::Over(int n)
{
    if (!ErFelt(n))
        return;
    F[std::size_t(n)].Sit = tsOver;
    F[std::size_t(n)].Fokus = true;
    if (OnMusOver)
        OnMusOver(this, n + FStartNr);
    MakeFelt(n);
}

void TKnapPan::SetFokus(int n)
{
    if (!ErFelt(n))
        return;
    const TFeltRec& f = F[std::size_t(n)];
    // A field that already has the focus is left alone, so repeated moves over it neither redraw
    // it nor raise OnMusOver again.
    if (f.Sit == tsInaktiv || f.Fokus)
        return;
    // The old field must be released while FANr still names it.
    if (FANr != n)
        FjernFokus(FANr);
    FANr = n;
    Over(n);
}

void TKnapPan::FjernFokus(int n)
{
    if (FAntal <= 0 || !ErFelt(n) || !F[std::size_t(n)].Fokus)
        return;
    TFeltRec& f = F[std::size_t(n)];
    // Sit is only the look of the moment; Down remembers the switched state, so a selected field
    // that was hovered returns to the down look.
    f.Sit = f.Down ? tsNede : tsNormal;
    f.Fokus = false;
    MakeFelt(n);
}

void TKnapPan::MusUd(int n)
{
    if (!ErFelt(n) || !F[std::size_t(n)].Fokus)
        return;
    TFeltRec& f = F[std::size_t(n)];
    if (FFocusInOut) {
        f.Sit = f.Down ? tsNede : tsNormal;
        f.Fokus = false;
    } else {
        // Without FFocusInOut the field keeps Fokus and the over look after the pointer has gone,
        // until another field takes over.
        f.Sit = f.Down ? tsNede : tsOver;
    }
    MakeFelt(n);
    if (OnMusOut)
        OnMusOut(this, FANr + FStartNr);
}

bool TKnapPan::IRHolder(int n, int X, int Y) const
{
    return ErFelt(n) && F[std::size_t(n)].IR.Contains({X, Y});
}

int TKnapPan::FeltVed(int X, int Y) const
{
    // The search stops at FAntal, the fields in use. It tests the inner rectangles, so a point on
    // a frame or between two fields gives −1.
    for (int i = 0; i < FAntal; ++i)
        if (IRHolder(i, X, Y))
            return i;
    return -1;
}

void TKnapPan::TagFokus()
{
    setFocus(Qt::MouseFocusReason);
}

// --- pointer --------------------------------------------------------------------------------

void TKnapPan::OverMouse(int X, int Y)
{
    // With FNoOverFocus, hovering has no effect until the panel itself has the keyboard focus.
    if (!HarFokus() && FNoOverFocus)
        return;
    if (TabStop() && !FFocus)
        TagFokus();
    if (!FFocusOver || FAntal <= 0)
        return;
    FKunRam = FFlatSelect;
    const int i = FeltVed(X, Y);
    if (i >= 0) {
        // FOverNr is the field last hovered. Without FFocusInOut that field still holds the focus
        // when the pointer comes back, so there is nothing to do.
        if (!FFocusInOut && i == FOverNr)
            return;
        FMouseOver = true;
        FOverNr = i;
        if (FToolFunktion && F[std::size_t(i)].Sit == tsNede) {
            // Without FAlleOppe a click cannot raise a down field, so hovering does not light it
            // either. With it, SetFokus gives the over look, and Down stays set for FjernFokus to
            // restore from.
            if (!FAlleOppe)
                return;
            SetFokus(i);
            FKunRam = false;
            return;
        }
        SetFokus(i);
        FKunRam = false;
        return;
    }
    if (FToolFunktion && ErFelt(FANr) && F[std::size_t(FANr)].Sit == tsNede && !FAlleOppe)
        return;
    if (FMouseOver)
        MusUd(FANr);
    FMouseOver = false;
    FKunRam = false;
}

void TKnapPan::MouseDown(TMouseButton Button, TShiftState, int X, int Y)
{
    if (FAntal <= 0 || FNoMouse || !FCompoPainted)
        return;
    TagFokus();
    if (FToolFunktion) {
        FunkDown(X, Y);
        return;
    }
    const int i = FeltVed(X, Y);
    if (i < 0 || F[std::size_t(i)].Sit == tsInaktiv)
        return;
    FKunRam = FFlatSelect;
    FMouseNede = true;
    FMouseOver = true;
    if (FANr != i)
        FjernFokus(FANr);
    FANr = i;
    Aktiv(i);
    if (FTimer) {
        FMouseButton = Button;
        // With FTimerAuto the timer keeps the connections and interval it was given, and is just
        // started and stopped here.
        if (!FTimerAuto) {
            // The panel's handler replaces whatever the timer ran before.
            QObject::disconnect(FTimer, &QTimer::timeout, nullptr, nullptr);
            connect(FTimer, &QTimer::timeout, this, platform::Guarded([this] { TimerTimer(); }));
            // The first tick waits FTimerDelay; TimerTimer then changes to FTimerInterval for the
            // repeats.
            FTimer->setInterval(FTimerDelay);
        }
        FTimer->start();
    }
}

void TKnapPan::MouseMove(TShiftState, int X, int Y)
{
    if (FAntal <= 0 || !FCompoPainted || FNoMouse)
        return;
    if (FToolFunktion) {
        FunkMove(X, Y);
        return;
    }
    if (!FMouseNede) {
        OverMouse(X, Y);
        return;
    }
    if (!ErFelt(FANr))
        return;
    TFeltRec& f = F[std::size_t(FANr)];
    // During a press the field stays bound to it: dragging out lifts the look, dragging back
    // presses it again. FMouseOver makes the state change once per crossing.
    if (IRHolder(FANr, X, Y)) {
        if (!FMouseOver) {
            FMouseOver = true;
            f.Sit = tsNede;
            f.Fokus = true;
        }
    } else if (FMouseOver) {
        FMouseOver = false;
        if (FFocusInOut) {
            f.Sit = tsNormal;
            f.Fokus = false;
        } else {
            f.Sit = tsOver;
            f.Fokus = true;
        }
    }
    MakeFelt(FANr);
}

void TKnapPan::MouseUp(TMouseButton Button, TShiftState, int X, int Y)
{
    if (FAntal <= 0 || !FMouseNede)
        return;
    if (FTimer)
        FTimer->stop();
    FMouseNede = false;
    if (FToolFunktion) {
        FunkUp(X, Y, Button);
        return;
    }
    if (IRHolder(FANr, X, Y)) {
        Over(FANr);
        // The release inside the field is the click. Timer ticks come on top of it: a press held
        // through three reported ticks and then released inside raises OnMus four times.
        if (OnMus)
            OnMus(this, Button, FANr + FStartNr);
    } else {
        Normal(FANr);
        FMouseOver = false;
        if (OnMusOp) {
            const int i = FeltVed(X, Y);
            // Both arguments are field numbers, the pressed one and the one released over, without
            // FStartNr added as OnMus has it.
            if (i >= 0)
                OnMusOp(this, Button, FANr, i);
        }
    }
    FKunRam = false;
}

void TKnapPan::TimerTimer()
{
    // Dragging off the field changes Sit, so ticks report nothing until the pointer returns,
    // though the timer keeps running.
    if (!ErFelt(FANr) || F[std::size_t(FANr)].Sit != tsNede)
        return;
    if (FTimer)
        FTimer->setInterval(FTimerInterval);
    if (OnMus)
        OnMus(this, FMouseButton, FANr + FStartNr);
}

// --- tool mode ------------------------------------------------------------------------------

void TKnapPan::Funk(bool ned)
{
    // Previews a switch in looks alone; the Down flags stay as they were. With field 2 down and 5
    // pressed, Funk(true) draws 2 up and 5 down, and Funk(false) draws 2 down again and 5 up.
    // FunkUp makes the change final.
    if (FFunkNr != FANr && ErFelt(FFunkNr) && F[std::size_t(FFunkNr)].Sit != tsInaktiv) {
        if (ned)
            Normal(FFunkNr);
        else if (F[std::size_t(FFunkNr)].Down)
            Aktiv(FFunkNr);
    }
    if (ned)
        Aktiv(FANr);
    else
        Normal(FANr);
}

void TKnapPan::FunkDown(int X, int Y)
{
    const int i = FeltVed(X, Y);
    if (i < 0 || F[std::size_t(i)].Sit == tsInaktiv)
        return;
    FKunRam = FFlatSelect;
    if (F[std::size_t(i)].Down) {
        if (!FAlleOppe)
            return;
        // The press belongs to field i: the release is judged against it, so it becomes the
        // current field even when the pointer has not lit it up first.
        if (FANr != i)
            FjernFokus(FANr);
        FANr = i;
        // The look does not change yet; FunkUp flips Down if the release is inside the field.
        FMouseNede = true;
        FMouseOver = true;
        return;
    }
    if (FANr != i)
        FjernFokus(FANr);
    FANr = i;
    Funk(true);
    FMouseNede = true;
    FMouseOver = true;
}

void TKnapPan::FunkMove(int X, int Y)
{
    if (!FMouseNede) {
        OverMouse(X, Y);
        return;
    }
    if (!ErFelt(FANr))
        return;
    if (IRHolder(FANr, X, Y)) {
        if (!FMouseOver) {
            FMouseOver = true;
            F[std::size_t(FANr)].Fokus = true;
            Funk(true);
        }
    } else if (FMouseOver) {
        FMouseOver = false;
        Funk(false);
        // Must follow Funk(false), whose Normal clears Fokus.
        F[std::size_t(FANr)].Fokus = !FFocusInOut;
    }
}

void TKnapPan::FunkUp(int X, int Y, TMouseButton Button)
{
    if (IRHolder(FANr, X, Y)) {
        if (FFunkNr != FANr && ErFelt(FFunkNr)) {
            F[std::size_t(FFunkNr)].Down = false;
            if (F[std::size_t(FFunkNr)].Sit != tsInaktiv)
                Normal(FFunkNr);
        }
        // FFunkNr stays on this field even when the click raises it, which lets ToolEnter switch
        // the same field down again.
        FFunkNr = FANr;
        TFeltRec& f = F[std::size_t(FANr)];
        f.Down = !f.Down;
        if (f.Down)
            Aktiv(FANr);
        else
            Normal(FANr);
        if (OnMus)
            OnMus(this, Button, FANr + FStartNr);
    } else {
        // Released outside: nothing is switched, and both fields get back the look their Down
        // flags call for.
        if (FFunkNr != FANr && ErFelt(FFunkNr) && F[std::size_t(FFunkNr)].Sit != tsInaktiv) {
            if (F[std::size_t(FFunkNr)].Down)
                Aktiv(FFunkNr);
            else
                Normal(FFunkNr);
        }
        FMouseOver = false;
        if (ErFelt(FANr)) {
            if (F[std::size_t(FANr)].Down)
                Aktiv(FANr);
            else
                Normal(FANr);
        }
        if (OnMusOp) {
            const int i = FeltVed(X, Y);
            if (i >= 0)
                OnMusOp(this, Button, FANr, i);
        }
    }
    FKunRam = false;
}

void TKnapPan::ToolEnter(int A)
{
    if (!FToolFunktion || !ErFelt(A))
        return;
    // Enter on the field last switched toggles it. When raised it gets Over, not Normal, because
    // the keyboard focus stays there.
    if (FAlleOppe && FFunkNr == A) {
        TFeltRec& f = F[std::size_t(A)];
        f.Down = !f.Down;
        if (f.Down)
            Aktiv(A);
        else
            Over(A);
        return;
    }
    if (ErFelt(FFunkNr))
        F[std::size_t(FFunkNr)].Down = false;
    F[std::size_t(A)].Down = true;
    Funk(true);
    // Moved last, because Funk needs the old number to draw the former field up.
    FFunkNr = A;
}

// --- keyboard -------------------------------------------------------------------------------

TKnapTilstand TKnapPan::KnapTilstand() const
{
    TKnapTilstand t;
    t.Felter.reserve(F.size());
    for (const TFeltRec& f : F)
        t.Felter.push_back({f.Sit == tsInaktiv, f.Down, f.Fokus});
    t.AntalVandret = FAntalVandret;
    t.AntalLodret = FAntalLodret;
    t.NumLodret = NumLodret();
    t.Antal = FAntal;
    t.AntalIalt = FAntalIalt;
    t.StartNr = FStartNr;
    t.SlutNr = FSlutNr;
    t.ANr = FANr;
    t.FocusOver = FFocusOver;
    t.RulRundt = FRulRundt;
    t.ToolFunktion = FToolFunktion;
    t.AlleOppe = FAlleOppe;
    return t;
}

void TKnapPan::KeyDown(int Key, TShiftState)
{
    // KnapTast works on a copy, so the panel changes only through the steps below.
    const TKnapSvar svar = KnapTast(KnapTilstand(), Key);
    if (svar.Handling == khIntet)
        return;
    // Fields redrawn on the way draw only their frames with FlatSelect.
    FKunRam = FFlatSelect;
    // Example: wrapping fields numbered along the rows, focus on 1, field 2 disabled, Right
    // pressed. The first step leaves 1 and sets FANr to 2, the second leaves none and sets it to
    // 3. OnMusOut is raised once, for field 1, and SetFokus below lights 3.
    for (const TKnapSkridt& s : svar.Skridt) {
        if (s.Forlad >= 0) {
            FjernFokus(s.Forlad);
            if (OnMusOut)
                OnMusOut(this, s.Forlad + FStartNr);
        }
        FANr = s.ANr;
    }
    switch (svar.Handling) {
    case khFokus:
        SetFokus(svar.Felt);
        break;
    case khEnter:
        ToolEnter(svar.Felt);
        break;
    case khFlyt:
        // Paging comes before SetFokus so that OnMusOver reports the item now shown. With 10
        // fields, 25 items and start 10, Page Down gives start 15, not 20, keeping the grid full.
        if (svar.NytStart)
            NytStartNr(*svar.NytStart, true);
        SetFokus(FANr);
        break;
    case khIntet:
    case khMeld:
    case khStop:
        break;
    }
    FKunRam = false;
    if ((svar.Handling == khEnter || svar.Handling == khMeld) && OnKey)
        OnKey(this, Key, svar.Felt + FStartNr);
}

// --- paging ---------------------------------------------------------------------------------

void TKnapPan::NyeFelter()
{
    // With a field frame that does not fill its fields, a new picture drawn over the old one
    // would let the old one show through its transparent parts: the whole panel is painted
    // again instead, which shows the same as redrawing every field.
    FKunRam = false;
    if (FCompoPainted)
        Repaint();
}

void TKnapPan::NytStartNr(int NytNr, bool Opkald)
{
    // FPaintingOn blocks re-entry: a callback below that calls NytStartNr again is ignored.
    if (FPaintingOn || NytNr < 0 || FAntal <= 0)
        return;
    FPaintingOn = true;
    if (FANr < 0)
        FANr = 0;
    if (NytNr != FStartNr) {
        FStartNr = NytNr;
        FSlutNr = NytNr + FAntal - 1;
        NyeFelter();
        if (Opkald && OnStartNr)
            OnStartNr(this, FStartNr);
        // The current field has not moved but now stands for another item.
        if (OnMusOver)
            OnMusOver(this, FANr + FStartNr);
        // Down belongs to the field, not the item, so after paging the selection means a new item.
        // The first down field is reported.
        if (OnNewDown) {
            for (int i = 0; i < FAntal && ErFelt(i); ++i) {
                if (F[std::size_t(i)].Down) {
                    OnNewDown(this, i + FStartNr);
                    break;
                }
            }
        }
    }
    FPaintingOn = false;
}

void TKnapPan::SetStartNr(int v)
{
    if (v == FStartNr)
        return;
    // Unlike NytStartNr, this path raises neither OnMusOver nor OnNewDown.
    TFCompo::SetStartNr(v);
    NyeFelter();
    if (OnStartNr)
        OnStartNr(this, FStartNr);
}

// --- program operations ---------------------------------------------------------------------

void TKnapPan::EnableFelt(int Nr, bool Aktiv)
{
    if (!FCompoPainted) {
        InitSit();
        if (ErFelt(Nr))
            F[std::size_t(Nr)].Sit = Aktiv ? tsNormal : tsInaktiv;
        return;
    }
    // Nr is a field number here, not an item number. Both calls take the focus from the field but
    // leave its Down flag alone.
    if (Aktiv)
        Normal(Nr);
    else
        Inaktiv(Nr);
}

bool TKnapPan::Down(int Nr) const
{
    // Nr is an item number: with FStartNr 20, item 23 is field 3. Items outside the grid give
    // false.
    const int n = Nr - FStartNr;
    return ErFelt(n) && F[std::size_t(n)].Down;
}

void TKnapPan::NytAntalVL(int AVandret, int ALodret)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The records these numbers point to are cleared next; −1 fails ErFelt, so later calls leave
    // them alone.
    FOverNr = -1;
    FANr = -1;
    F.clear();
    FAntalLodret = std::max(1, ALodret);
    FAntalVandret = std::max(1, AVandret);
    JusterAntal();
    // The cells are laid out on the field area, which a panel that has never been painted has
    // not computed yet.
    if (!FCompoBeregnet)
        BeregnCompo();
    BeregnFelter();
    FStartNr = 0;
    FSlutNr = FAntal - 1;
    Invalidate();
    QApplication::restoreOverrideCursor();
}

void TKnapPan::InitDown(int Nr)
{
    if (F.empty())
        InitSit();
    // Tool mode has one field down at a time, so the others are raised first. Nothing is drawn
    // here, unlike SetKnapDown.
    if (FToolFunktion)
        for (int i = 0; i < int(F.size()); ++i)
            InitUp(i);
    FOverNr = -1;
    FANr = Nr;
    FFunkNr = Nr;
    if (ErFelt(Nr)) {
        F[std::size_t(Nr)].Down = true;
        F[std::size_t(Nr)].Sit = tsNede;
    }
}

void TKnapPan::InitUp(int Nr)
{
    if (F.empty())
        InitSit();
    if (!ErFelt(Nr))
        return;
    TFeltRec& f = F[std::size_t(Nr)];
    f.Fokus = false;
    f.Down = false;
    // This also replaces the inactive state, so a disabled field becomes normal.
    f.Sit = tsNormal;
}

void TKnapPan::SetKnapDown(int Nr, bool Nede)
{
    if (F.empty())
        InitSit();
    // Runs before the range check: in tool mode a Nr outside the grid with Nede true raises all
    // fields and presses none.
    if (Nede && FToolFunktion) {
        for (int i = 0; i < int(F.size()); ++i) {
            TFeltRec& f = F[std::size_t(i)];
            f.Fokus = false;
            f.Down = false;
            f.Sit = tsNormal;
            MakeFelt(i);
        }
    }
    if (!ErFelt(Nr))
        return;
    TFeltRec& f = F[std::size_t(Nr)];
    f.Down = Nede;
    if (Nede)
        FFunkNr = Nr;
    f.Sit = Nede ? tsNede : tsNormal;
    MakeFelt(Nr);
}

// --- focus, paint, client area --------------------------------------------------------------

void TKnapPan::DoEnter()
{
    if (FAntal <= 0 || !TabStop() || !FCompoPainted)
        return;
    FFocus = true;
    if (FFocusOver && !FFocusInOut && ErFelt(FANr)) {
        // A disabled current field cannot take the focus; the space key steps on to the next one
        // that can.
        if (F[std::size_t(FANr)].Sit == tsInaktiv)
            KeyDown(vkSpace, 0);
        else
            Over(FANr);
    }
    KunRamme();
}

void TKnapPan::DoExit()
{
    if (!TabStop())
        return;
    FFocus = false;
    FjernFokus(FANr);
    KunRamme();
}

void TKnapPan::Paint()
{
    // With FFocusReguler the field style decides, at each paint, whether hovering needs the
    // panel's focus, replacing an earlier FNoOverFocus.
    if (RammeFelt() && FFocusReguler)
        FNoOverFocus = !RammeFelt()->FocusRamme();
    TBTFCompo::Paint();
}

void TKnapPan::AdjustClientRect(TRect& Rect)
{
    if (FCompoBeregnet) {
        Rect = FClientRekt;
    } else if (!RammeYdre()) {
        // unchanged
    } else if (!RammeYdre()->NytClientRect()) {
        // The outer frame sets no client rectangle of its own, so the area is reduced by its
        // width.
        const int b = RammeYdre()->Bredde();
        Rect.Inflate(-b, -b);
    } else {
        // The rectangle has to be worked out before it can be read.
        BeregnCompo();
        Rect = FClientRekt;
    }
}

// --- Qt events ------------------------------------------------------------------------------

void TKnapPan::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseDown(FromQt(event->button()), FromQt(event->modifiers()), p.x(), p.y());
}

void TKnapPan::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (FeltVed(p.x(), p.y()) >= 0)
        setCursor(FCursorOver);
    else
        unsetCursor();
    MouseMove(FromQt(event->modifiers()), p.x(), p.y());
}

void TKnapPan::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseUp(FromQt(event->button()), FromQt(event->modifiers()), p.x(), p.y());
}

void TKnapPan::keyPressEvent(QKeyEvent* event)
{
    const int key = platform::VirtKey(event->key());
    // Keys without a virtual code go to the base class. The others are accepted even when KeyDown
    // finds nothing to do, so they do not travel on to the parent widget.
    if (key == 0) {
        TBTFCompo::keyPressEvent(event);
        return;
    }
    KeyDown(key, FromQt(event->modifiers()));
    event->accept();
}

} // namespace toolkit::framed
