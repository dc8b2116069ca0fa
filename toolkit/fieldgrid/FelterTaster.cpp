// The keyboard layer (TXKey): movement between cells, Enter, Space and focus; and the table
// control (TSkema) with its defaults.

#include "toolkit/fieldgrid/Felter.h"

#include "toolkit/fieldgrid/FelterIntern.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace toolkit::fieldgrid {

using namespace platform;
using detail::ErOver;

// --- TXKey -----------------------------------------------------------------------------------

TXKey::TXKey(QWidget* parent)
    : TXMus(parent)
{
}

// True for a cell the keyboard must skip: outside the grid, without response, inactive, or the
// chosen tool when it can't be released, matching what MouseDown refuses.
bool TXKey::ForkertFelt(int n) const
{
    if (!GyldigtFelt(n) || n >= FAntalFelter)
        return true;
    const TXFelt& f = FFelt[std::size_t(n)];
    return f.NoRespons || f.FSit == fsInAktiv || (FToolFunktion && !FAlleOppe && f.FSit == fsAktiv);
}

bool TXKey::NoFelter() const
{
    for (int i = 0; i < FAntalFelter; ++i)
        if (!ForkertFelt(i))
            return false;
    return true;
}

int TXKey::FindNr() const
{
    for (int i = 0; i < FAntalFelter; ++i)
        if (!ForkertFelt(i))
            return i;
    return -1;
}

// Finds the cell a key leads to. Returns -1 when no cell is free and CNr when the key can't move.
// A negative CNr gives the first free cell, whatever the key. The early test also guarantees that
// FindNr finds a cell in the branches below.
int TXKey::GetNr(int CNr, int KeyArt) const
{
    if (NoFelter())
        return -1;
    if (CNr < 0)
        return FindNr();
    const int sidste = FAntalFelter - 1;

    if (KeyArt == vkHome) {
        int n = 0;
        while (ForkertFelt(n)) {
            ++n;
            if (n >= sidste)
                return FindNr();
        }
        return n;
    }
    if (KeyArt == vkEnd) {
        int n = sidste;
        while (ForkertFelt(n)) {
            --n;
            if (n <= 0)
                return FindNr();
        }
        return n;
    }

    // Turns the key into an index step. With 2 columns and 4 rows numbered along the rows, Down
    // goes from 1 to 3; numbered down the columns, Right goes from 1 to 5.
    int step = 0;
    if (!FNumLodret) {
        switch (KeyArt) {
        case vkLeft: step = -1; break;
        case vkRight: step = 1; break;
        case vkUp: step = -FAntalVandret; break;
        case vkDown: step = FAntalVandret; break;
        default: return CNr;
        }
    } else {
        switch (KeyArt) {
        case vkUp: step = -1; break;
        case vkDown: step = 1; break;
        case vkLeft: step = -FAntalLodret; break;
        case vkRight: step = FAntalLodret; break;
        default: return CNr;
        }
    }
    // A step of zero would keep the search loop below on the same blocked cell forever.
    if (step == 0)
        return CNr;

    int n = CNr + step;
    // A move out of the grid is refused: Up from cell 1 with two columns gives -1, so the cell
    // stays 1. Left from cell 2 is allowed and reaches cell 1 at the end of the row above.
    if (n < 0 || n > sidste)
        return CNr;
    // Past blocked cells; reaching the end of the grid restarts at the first free cell.
    while (ForkertFelt(n)) {
        n += step;
        if (step == -1 && n <= 0)
            return FindNr();
        if (step < -1 && n < 0)
            return FindNr();
        if (step > 0 && n >= sidste)
            return FindNr();
    }
    return n;
}

void TXKey::KeyDown(int Key)
{
    switch (Key) {
    case vkReturn:
        // Enter acts on a cell that is hovered and not active; with no such cell the key has no
        // effect.
        if (FOverNr < 0 || !GyldigtFelt(FOverNr) || FFelt[std::size_t(FOverNr)].FSit != fsOver)
            return;
        if (FToolFunktion) {
            // Holds when the hovered cell was the last one chosen but has since been released; it
            // is then just switched on again. Otherwise the choice moves over from the old cell.
            if (FAlleOppe && FNewNr == FOldNr && FOldNr == FOverNr) {
                FeltAktiv(FNewNr, true);
            } else {
                FeltAktiv(FNewNr, false);
                FNewNr = FOldNr = FOverNr;
                FeltAktiv(FNewNr, true);
            }
        } else {
            // Button mode has no lasting active state, so the cell is merely recorded and the
            // event sent.
            FNewNr = FOverNr;
        }
        FireMus(Qt::LeftButton, FNewNr);
        return;
    case vkSpace: {
        if (FEnFunktionel)
            return;
        // Without a hovered cell the first free one is used; the key code passed has no influence
        // when the number is negative.
        const int C = FOverNr >= 0 ? FOverNr : GetNr(-1, vkRight);
        if (C >= 0 && GyldigtFelt(C))
            FeltOver(C, !ErOver(FFelt[std::size_t(C)].FSit));
        return;
    }
    case vkEnd:
    case vkHome:
    case vkLeft:
    case vkUp:
    case vkRight:
    case vkDown: {
        const int N = GetNr(FOverNr, Key);
        // GetNr returns the same number when the key can't move, and then neither a redraw nor an
        // event is wanted.
        if (N >= 0 && N != FOverNr) {
            FeltOver(FOverNr, false);
            FOverNr = N;
            FeltOver(N, true);
            if (FEnFunktionel) {
                FeltAktiv(FNewNr, false);
                FNewNr = FOldNr = -1;
            }
            FireMusOver(FOverNr);
        }
        return;
    }
    default:
        return;
    }
}

void TXKey::keyPressEvent(QKeyEvent* e)
{
    const int vk = VirtKey(e->key());
    if (vk)
        KeyDown(vk);
    // The key is not consumed: it goes on to the parent as any unused key would. The arrow
    // keys reach this control first, as Qt gives them to the focused widget.
    e->ignore();
}

void TXKey::DoEnter()
{
    if (!FCompoMade || !FTabStop)
        return;
    // With focus from the keyboard and no hovered cell, the first free one is chosen. When the
    // mouse brought the focus, MusOverFlyt finds the cell itself.
    if (FOverNr < 0 && !FMusMove)
        FOverNr = GetNr(FOverNr, vkHome);
    if (FOverNr >= 0) {
        FeltOver(FOverNr, true);
        FireMusOver(FOverNr);
    }
}

void TXKey::DoExit()
{
    if (FTabStop) {
        FeltOver(FOverNr, false);
        // Unless FNoFoNoOver is set the number is kept, so DoEnter can highlight the same cell
        // when the focus returns.
        if (FNoFoNoOver)
            FOverNr = -1;
    }
    if (FNoFoNoAktiv) {
        FeltAktiv(FNewNr, false);
        FNewNr = FOldNr = -1;
    }
}

void TXKey::focusInEvent(QFocusEvent* e)
{
    TXMus::focusInEvent(e);
    DoEnter();
}

void TXKey::focusOutEvent(QFocusEvent* e)
{
    TXMus::focusOutEvent(e);
    DoExit();
}

// --- TSkema ----------------------------------------------------------------------------------

TSkema::TSkema(QWidget* parent)
    : TXKey(parent)
{
    SetSize(200, 100);
    // Stored directly, without the repaint request of the setters.
    FAntalVandret = 2;
    FAntalLodret = 4;
    // Matches the 2 columns by 4 rows above.
    FAntalFelter = 8;
    GrundRamme().SetAfstandLodret(4);
    GrundRamme().SetAfstandVandret(4);
    FeltRamme().SetArt(rtIngen);
    FeltRamme().SetBredde(1);
    FeltRamme().SetAfstandLodret(4);
    FeltRamme().SetAfstandVandret(2);
    FeltRamme().SetFeltFarve(clWhite);
    SkemaRamme().SetBredde(1);
    SkemaRamme().SetFarve(clBtnFace);
    SkemaRamme().SetFeltFarve(clBtnFace);
    // MouseMove leaves hovering out entirely unless this is set.
    FMusOver = true;
}

} // namespace toolkit::fieldgrid
