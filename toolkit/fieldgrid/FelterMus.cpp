// The mouse layers: hover tracking, cell state transitions and events (TXMusOver), pressing and
// releasing in button mode and tool-bar mode (TXMus).

#include "toolkit/fieldgrid/Felter.h"

#include "toolkit/fieldgrid/FelterIntern.h"

#include <QMouseEvent>

#include <algorithm>

namespace toolkit::fieldgrid {

using namespace platform;
using detail::ErAktiv;

// --- TXMusOver -------------------------------------------------------------------------------

TXMusOver::TXMusOver(QWidget* parent)
    : TXTekst(parent)
{
    // -1 stands for no cell in all three numbers; the state methods ignore it through GyldigtFelt,
    // so callers need not test for it.
    FOldNr = -1;
    FNewNr = -1;
    FOverNr = -1;
    // Without tracking, Qt reports mouse moves only while a button is held, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TXMusOver::SetTabStop(bool v)
{
    FTabStop = v;
    // The control takes the focus itself on the mouse; the Tab key reaches it when TabStop is set.
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

// Moves one cell into or out of the active state while keeping its hover part: fsOverAktiv goes
// back to fsOver, not to fsNormal. An inactive cell is left as it is. The cell is redrawn only
// when its state really changed, so repeated calls are cheap.
void TXMusOver::FeltAktiv(int Nr, bool Aktiv)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    if (Aktiv) {
        if (s == fsNormal)
            s = fsAktiv;
        else if (s == fsOver)
            s = FToolFunktion ? fsAktiv : fsOverAktiv;
    } else {
        if (s == fsAktiv)
            s = fsNormal;
        else if (s == fsOverAktiv)
            s = fsOver;
    }
    if (s != gammel)
        TegnFelt(Nr);
}

// The counterpart of FeltAktiv for the hover part: fsAktiv becomes fsOverAktiv and returns to
// fsAktiv when the mouse leaves.
void TXMusOver::FeltOver(int Nr, bool Over)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    if (Over) {
        if (s == fsNormal)
            s = fsOver;
        else if (s == fsAktiv)
            s = fsOverAktiv;
    } else {
        if (s == fsOver)
            s = fsNormal;
        else if (s == fsOverAktiv)
            s = fsAktiv;
    }
    if (s != gammel)
        TegnFelt(Nr);
}

void TXMusOver::FeltInaktiv(int Nr, bool InAktiv)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    // These tests compare states by number, so they depend on the order of the state constants.
    // Switching off also takes an fsAktiv cell to fsNormal, which FjernAktiv relies on.
    if (InAktiv && s <= fsOverAktiv)
        s = fsInAktiv;
    else if (!InAktiv && s >= fsAktiv && s <= fsInAktiv)
        s = fsNormal;
    if (s != gammel)
        TegnFelt(Nr);
}

void TXMusOver::AktivFelt(int FeltNr, bool Aktiv)
{
    if (FToolFunktion)
        FeltOver(FeltNr, false);
    // The old cell is released before the new one is activated; in the reverse order, choosing the
    // same cell again would leave it released.
    FeltAktiv(FOldNr, false);
    FeltAktiv(FeltNr, Aktiv);
    FNewNr = FOldNr = Aktiv ? FeltNr : -1;
}

void TXMusOver::FjernAktiv()
{
    FeltInaktiv(FNewNr, false);
    FNewNr = FOldNr = -1;
}

void TXMusOver::FjernOver()
{
    FeltOver(FOverNr, false);
    FOverNr = -1;
}

// Searches the inner rectangles, so a point on a cell's frame or in the gap between cells gives
// -1.
int TXMusOver::FindFelt(int X, int Y) const
{
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        if (FFelt[std::size_t(i)].IR.Contains({X, Y}))
            return i;
    return -1;
}

void TXMusOver::TagFokus()
{
    if (FTabStop)
        setFocus(Qt::MouseFocusReason);
}

// FInRekt and FOverCurs come from the last hovered cell, so the special cursor disappears as soon
// as the mouse leaves that cell's inner rectangle.
void TXMusOver::OpdaterCursor(int X, int Y)
{
    if (FOverCurs && FInRekt.Contains({X, Y}))
        setCursor(CursorOver());
    else
        unsetCursor();
}

void TXMusOver::MusOverFlyt(int X, int Y)
{
    // setFocus can deliver the focus event at once and so reach DoEnter. The flag tells it that
    // the mouse is the cause, so that it does not pick the first free cell by itself.
    FMusMove = true;
    TagFokus();
    FMusMove = false;

    const int i = FindFelt(X, Y);
    if (i < 0) {
        FeltOver(FOverNr, false);
        FOverNr = -1;
        return;
    }
    const TXFelt& f = FFelt[std::size_t(i)];
    // Staying within the same cell ends here, so the hover event comes once per entry and not with
    // each move.
    if (f.FSit == fsInAktiv || i == FOverNr || f.NoRespons)
        return;
    // The active tool can't be pressed again in this mode. The event is still sent, but the hover
    // state and FOverNr stay with the earlier cell.
    if (FToolFunktion && !FAlleOppe && f.FSit == fsAktiv) {
        FireMusOver(i);
        return;
    }
    FInRekt = f.IR;
    FOverCurs = true;
    FeltOver(FOverNr, false);
    FOverNr = i;
    FeltOver(i, true);
    // With FEnFunktionel one highlight is shown at a time: hovering a new cell gives up the active
    // one.
    if (FEnFunktionel) {
        FeltAktiv(FNewNr, false);
        FNewNr = FOldNr = -1;
    }
    FireMusOver(FOverNr);
}

// --- TXMus -----------------------------------------------------------------------------------

TXMus::TXMus(QWidget* parent)
    : TXMusOver(parent)
{
}

bool TXMus::IndeI(int Nr, int X, int Y) const
{
    return GyldigtFelt(Nr) && FFelt[std::size_t(Nr)].IR.Contains({X, Y});
}

// Starts a press and shows the cell as active. FMouseNede marks the press as under way; MouseMove
// and MouseUp act on FNewNr while it is set. FOldNr stays unchanged, so that tool mode can return
// to the earlier cell.
void TXMus::MouseDown(Qt::MouseButton Button, int X, int Y)
{
    Q_UNUSED(Button);
    TagFokus();
    const int i = FindFelt(X, Y);
    if (i < 0)
        return;
    const TXFelt& f = FFelt[std::size_t(i)];
    if (f.NoRespons || f.FSit == fsInAktiv)
        return;

    if (FToolFunktion) {
        FNewNr = i;
        if (FAlleOppe && i == FOldNr) {
            // Must be read before FeltAktiv below changes the state. MouseUp uses it to toggle,
            // and a release outside uses it to restore.
            FKnabDown = ErAktiv(f.FSit);
        } else {
            // Pressing the tool already chosen does nothing; FMouseNede stays false, so the
            // release is ignored too.
            if (i == FOldNr)
                return;
            FeltAktiv(FOldNr, false);
        }
        FeltAktiv(i, true);
        if (FEnFunktionel)
            FeltOver(FOverNr, false);
        FMouseNede = true;
        FMouseOver = true;
    } else {
        FNewNr = i;
        FMouseNede = true;
        FMouseOver = true;
        FeltAktiv(i, true);
    }
}

void TXMus::MouseMove(int X, int Y)
{
    if (!FCompoMade)
        return;
    OpdaterCursor(X, Y);
    if (!FMouseNede) {
        if (FMusOver)
            MusOverFlyt(X, Y);
        return;
    }
    // While the button is held, hovering is suspended and the pressed cell alone decides.
    // FMouseOver remembers the side last seen, so states change only when the mouse crosses the
    // cell's edge.
    const bool inde = IndeI(FNewNr, X, Y);
    const bool egen = FAlleOppe && FNewNr == FOldNr;
    if (FToolFunktion) {
        if (inde && !FMouseOver) {
            if (!egen)
                FeltAktiv(FOldNr, false);
            FeltAktiv(FNewNr, true);
            FMouseOver = true;
        } else if (!inde && FMouseOver) {
            if (egen) {
                FeltAktiv(FNewNr, FKnabDown);
            } else {
                // With tool 1 chosen and 3 pressed, dragging out makes 1 active and 3 normal
                // again; dragging back in reverses this.
                FeltAktiv(FOldNr, true);
                FeltAktiv(FNewNr, false);
            }
            if (FEnFunktionel)
                FeltOver(FOverNr, true);
            FMouseOver = false;
        }
    } else {
        if (inde && !FMouseOver) {
            FMouseOver = true;
            FeltAktiv(FNewNr, true);
        } else if (!inde && FMouseOver) {
            FMouseOver = false;
            FeltAktiv(FNewNr, false);
        }
    }
}

void TXMus::MouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (!FMouseNede)
        return;
    FMouseNede = false;
    FMouseOver = false;
    const bool inde = IndeI(FNewNr, X, Y);
    const bool egen = FAlleOppe && FNewNr == FOldNr;

    if (FToolFunktion) {
        if (inde) {
            if (egen) {
                FeltAktiv(FNewNr, !FKnabDown); // a second click releases the cell
            } else {
                FeltAktiv(FOldNr, false);
                FeltAktiv(FNewNr, true);
            }
            // Shown at once, before FireMus below hands control to the application.
            VisNu();
            if (FEnFunktionel)
                FeltOver(FOverNr, false);
            // The choice becomes final here. The event follows as the last step, so the handler
            // sees the new numbers and states.
            FOldNr = FNewNr;
            if (!FAlleOppe) {
                FOverCurs = false;
                unsetCursor();
            }
            FireMus(Button, FNewNr);
        } else {
            // Released outside: the earlier tool is active again.
            if (egen) {
                FeltAktiv(FNewNr, FKnabDown);
            } else {
                FeltAktiv(FNewNr, false);
                FeltAktiv(FOldNr, true);
            }
            if (FEnFunktionel)
                FeltOver(FOverNr, true);
        }
    } else {
        // In button mode the cell springs back wherever the mouse is released; the click counts
        // only if that happens inside the cell.
        FeltAktiv(FNewNr, false);
        VisNu();
        if (inde)
            FireMus(Button, FNewNr);
    }
}

void TXMus::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseDown(e->button(), p.x(), p.y());
}

void TXMus::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseMove(p.x(), p.y());
}

void TXMus::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseUp(e->button(), p.x(), p.y());
}

} // namespace toolkit::fieldgrid
