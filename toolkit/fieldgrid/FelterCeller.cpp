// The cell layer (TXFelter): cell states, the cell layout and the cell frames by state.

#include "toolkit/fieldgrid/Felter.h"

#include "toolkit/fieldgrid/FeltLayout.h"
#include "toolkit/fieldgrid/FelterIntern.h"

#include <algorithm>

namespace toolkit::fieldgrid {

using namespace platform;
using detail::ErAktiv;
using detail::ErOver;

// --- TXFelter --------------------------------------------------------------------------------

TXFelter::TXFelter(QWidget* parent)
    : TPropVar(parent)
    , FFeltRamme(std::make_unique<TXFeltRamme>())
    , FSkemaRamme(std::make_unique<TXListeRamme>())
{
    FAutoDim = true;
    // FReaktion is the bevel MakeRamme uses for active cells and FOverReaktion the one for cells
    // that are merely hovered, so by default a chosen cell looks sunken and a hovered one raised.
    FReaktion = rtInd;
    FOverReaktion = rtUd;
    // Both frames get the same start values; the casts give the braced list one common element
    // type. The handlers capture this, which is sound because the frames belong to this object and
    // go away with it.
    for (TXRamme* r : {static_cast<TXRamme*>(FFeltRamme.get()), static_cast<TXRamme*>(FSkemaRamme.get())}) {
        r->SetFarveFelt(true);
        r->SetFeltFarve(clBtnFace);
        r->OnChange = [this] { Invalidate(); };
    }
}

TXFelter::~TXFelter() = default;

// The flag on the frame is cleared as well, because Tilstandsflag stops writing it once v is
// false; otherwise the value from the last drawn cell would stay in force for all cells.
void TXFelter::SetBrugAktivFarve(bool v)
{
    FBrugAktivFarve = v;
    FFeltRamme->SetFarveAktiv(false);
}

void TXFelter::SetBrugOverFarve(bool v)
{
    FBrugOverFarve = v;
    FFeltRamme->SetFarveOver(false);
}

void TXFelter::SetBrugOmrids(bool v)
{
    FBrugOmrids = v;
    FFeltRamme->SetAnvendOmrids(false);
}

// Grows the cell list so that FeltNr is a valid index and never shrinks it. With 3 cells, FeltNr 5
// gives a list of 6; a negative number or one already inside the list changes nothing.
void TXFelter::Forlaeng(int FeltNr)
{
    if (FeltNr >= 0 && int(FFelt.size()) < FeltNr + 1)
        FFelt.resize(std::size_t(FeltNr) + 1);
}

void TXFelter::InitFelt(int FeltAntal)
{
    FFelt.resize(std::size_t(std::max(0, FeltAntal)));
}

// The Init methods write a state without drawing, so they can be called before the first layout.
// Taking an active cell back to normal also clears the selection numbers, which would otherwise
// still point to a selected cell.
void TXFelter::InitNormal(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    TXFelt& f = FFelt[std::size_t(FeltNr)];
    if (ErAktiv(f.FSit)) {
        FNewNr = -1;
        FOldNr = -1;
    }
    f.FSit = fsNormal;
}

void TXFelter::InitAktiv(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsAktiv;
    // Both numbers are set: FNewNr is the cell last pressed and FOldNr the one the mouse code goes
    // back to when a press is abandoned. Equal values mean that no press is under way.
    FNewNr = FeltNr;
    FOldNr = FeltNr;
}

void TXFelter::InitOver(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsOver;
    FOverNr = FeltNr;
}

void TXFelter::InitInAktiv(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsInAktiv;
}

// Overwrites hovered and active states too: after a call with true, a cell that was fsAktiv is
// fsNormal.
void TXFelter::EnabledAll(bool Enabled)
{
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        FFelt[std::size_t(i)].FSit = Enabled ? fsNormal : fsInAktiv;
    Invalidate();
}

// Collects the grid's settings and both frames' measures into one input record, lets
// BeregnFeltLayout place the cells and copies the result back by index. FSit is left out of the
// copying on purpose, since the layout knows nothing of states.
void TXFelter::BeregnFelter()
{
    const TXListeRamme& SR = *FSkemaRamme;
    const TXFeltRamme& FR = *FFeltRamme;
    TFeltLayoutInd ind;
    ind.CompoRekt = CompoRekt();
    ind.AntalVandret = FAntalVandret;
    ind.AntalLodret = FAntalLodret;
    ind.AntalFelter = FAntalFelter;
    ind.AutoDim = FAutoDim;
    ind.NumLodret = FNumLodret;
    ind.FeltBredde = FFeltBredde;
    ind.FeltHojde = FFeltHojde;
    ind.RammeBredde = FR.Bredde();
    ind.AfstandLodret = FR.AfstandLodret();
    ind.AfstandVandret = FR.AfstandVandret();
    ind.SkemaFeltBredde = SR.FeltBredde();
    ind.SkemaFeltHojde = SR.FeltHojde();
    ind.SkemaRammeBredde = SR.Bredde();
    ind.SkemaIndreFelt = SR.IndreFelt();
    ind.Retning = SR.Retning();
    ind.KlikType = SR.KlikType();
    ind.NoNulMus = SR.NoNulMus();
    const TFeltLayout ud = BeregnFeltLayout(ind);

    // The count is lowered to the room there is; the cells that stay keep their states.
    FAntalFelter = int(ud.Felter.size());
    // The cell size that was used is written back, so it is also the input of the next layout.
    FFeltBredde = ud.FeltBredde;
    FFeltHojde = ud.FeltHojde;
    FFelt.resize(ud.Felter.size());
    for (std::size_t i = 0; i < ud.Felter.size(); ++i) {
        const TFeltPlads& p = ud.Felter[i];
        TXFelt& f = FFelt[i];
        f.Nummer = int(i);
        f.X1 = p.YR.Left;
        f.Y1 = p.YR.Top;
        f.X2 = p.YR.Right;
        f.Y2 = p.YR.Bottom;
        f.YR = p.YR;
        f.IR = p.IR;
        f.SIR = p.SIR;
        f.SkemaFelt = p.SkemaFelt;
        f.NoRespons = p.NoRespons;
    }

    // Start value for the rectangle OpdaterCursor tests; MusOverFlyt replaces it with that of the
    // hovered cell. The check is needed because the layout may return no cells at all.
    if (!FFelt.empty())
        FInRekt = FFelt[0].IR;
    // With TilpasAlign on, the flag stays false and so each Paint computes the layout again.
    FFelterBeregnet = !FR.TilpasAlign();
    // From here on the cells have positions; TegnFelt, MouseMove and DoEnter do nothing until this
    // is set.
    FCompoMade = true;
}

// One frame object draws many cells, so its colour flags must be set anew before each cell. A cell
// in fsOverAktiv turns on all three, provided the matching FBrug switches are on; a switch that is
// off leaves its flag alone.
void TXFelter::Tilstandsflag(TXRamme& ramme, std::uint8_t S)
{
    if (FBrugAktivFarve)
        ramme.SetFarveAktiv(ErAktiv(S));
    if (FBrugOverFarve)
        ramme.SetFarveOver(ErOver(S));
    if (FBrugOmrids)
        ramme.SetAnvendOmrids(ErOver(S));
}

void TXFelter::MakeRamme(int Nr)
{
    if (!GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    const std::uint8_t S = f.FSit;
    TCanvas& can = Canvas();

    if (f.SkemaFelt) {
        // Cell 0 is the corner where header row and header column meet, and it can be left
        // undrawn.
        if (Nr == 0 && FSkemaRamme->NoNulFelt())
            return;
        Tilstandsflag(*FSkemaRamme, S);
        const TRect r = FSkemaRamme->IndreFelt() ? f.IR : f.YR;
        // The active test comes first and also takes fsOverAktiv, so a cell that is both active
        // and hovered gets the active bevel. The comparison with fsOver below therefore needs no
        // further condition.
        if (ErAktiv(S))
            FSkemaRamme->MakeRammeArt(can, r, FReaktion);
        else if (S == fsOver)
            FSkemaRamme->MakeRammeArt(can, r, FOverReaktion);
        else
            FSkemaRamme->MakeRamme(can, r);
        return;
    }

    if (FRulFunktion) {
        // Plain coloured rectangles instead of frames.
        TColor farve = FFeltRamme->FeltFarve();
        switch (S) {
        case fsAktiv:
        case fsOverAktiv: farve = FFeltRamme->AktivFarve(); break;
        // Hover borrows the active colour when FEnFunktionel is set and otherwise keeps the normal
        // face. Inactive cells are filled with the hover colour, and fsNormal falls through to the
        // face colour set above.
        case fsOver: farve = FEnFunktionel ? FFeltRamme->AktivFarve() : FFeltRamme->FeltFarve(); break;
        case fsInAktiv: farve = FFeltRamme->OverFarve(); break;
        default: break;
        }
        can.Brush.Color = farve;
        can.Brush.Style = TBrushStyle::bsSolid;
        can.Pen.Style = TPenStyle::psSolid;
        // The pen has the fill's colour, so the border is invisible except on a hovered cell while
        // FBrugOverFarve is on.
        can.Pen.Color = FBrugOverFarve && ErOver(S) ? FFeltRamme->OverFarve() : farve;
        can.Rectangle(f.YR);
        return;
    }

    Tilstandsflag(*FFeltRamme, S);
    if (ErAktiv(S))
        FFeltRamme->MakeRammeArt(can, f.YR, FReaktion);
    else if (S == fsOver)
        FFeltRamme->MakeRammeArt(can, f.YR, FOverReaktion);
    else
        FFeltRamme->MakeRamme(can, f.YR);
}

// The order matters: the base class draws the outer frame and background, then the layout is
// brought up to date, and the cell frames go on top. FAntalFelter is read after BeregnFelter
// because that call may lower it.
void TXFelter::Paint()
{
    TPropVar::Paint();
    if (!FFelterBeregnet)
        BeregnFelter();
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeRamme(i);
}

} // namespace toolkit::fieldgrid
