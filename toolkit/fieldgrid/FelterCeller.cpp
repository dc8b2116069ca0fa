// The cell layer (TXFelter): cell states, the cell layout and the cell frames by state.

#include "toolkit/fieldgrid/Felter.h"

#include "toolkit/fieldgrid/FelterIntern.h"

#include <algorithm>

namespace fieldgrid {

using namespace platform;
using detail::ErAktiv;
using detail::ErOver;
using detail::Indad;

// --- TXFelter --------------------------------------------------------------------------------

TXFelter::TXFelter(QWidget* parent)
    : TPropVar(parent)
    , FFeltRamme(std::make_unique<TXFeltRamme>())
    , FSkemaRamme(std::make_unique<TXListeRamme>())
{
    FAutoDim = true;
    FReaktion = rtInd;
    FOverReaktion = rtUd;
    for (TXRamme* r : {static_cast<TXRamme*>(FFeltRamme.get()), static_cast<TXRamme*>(FSkemaRamme.get())}) {
        r->SetFarveFelt(true);
        r->SetFeltFarve(clBtnFace);
        r->OnChange = [this] { Invalidate(); };
    }
}

TXFelter::~TXFelter() = default;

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

void TXFelter::Forlaeng(int FeltNr)
{
    if (FeltNr >= 0 && int(FFelt.size()) < FeltNr + 1)
        FFelt.resize(std::size_t(FeltNr) + 1);
}

void TXFelter::InitFelt(int FeltAntal)
{
    FFelt.resize(std::size_t(std::max(0, FeltAntal)));
}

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

void TXFelter::EnabledAll(bool Enabled)
{
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        FFelt[std::size_t(i)].FSit = Enabled ? fsNormal : fsInAktiv;
    Invalidate();
}

void TXFelter::BeregnFelter()
{
    const TXListeRamme& SR = *FSkemaRamme;
    const TXFeltRamme& FR = *FFeltRamme;
    const int AV = FAntalVandret, AL = FAntalLodret;

    // A grid without columns or rows has no cells.
    const int plads = AV >= 1 && AL >= 1 ? AV * AL : 0;
    if (FAntalFelter > plads)
        FAntalFelter = plads;
    if (FAntalFelter < 0)
        FAntalFelter = 0;
    FFelt.resize(std::size_t(FAntalFelter));

    const TRect cr = CompoRekt();
    const int W = cr.Right - cr.Left;
    const int H = cr.Bottom - cr.Top;
    int startX = cr.Left;
    int startY = cr.Top;

    if (FAutoDim && FAntalFelter > 0) {
        // Columns. A fixed first column shares out the rest among the other columns.
        int G = (AV - 1) * FR.AfstandLodret();
        if (SR.FeltBredde() != 0) {
            const int W2 = W - SR.FeltBredde() - G;
            FFeltBredde = AV > 1 ? W2 / (AV - 1) : 0;
            startX += (W2 - (AV - 1) * FFeltBredde) / 2;
        } else {
            const int W2 = W - G;
            FFeltBredde = W2 / AV;
            startX += (W2 - AV * FFeltBredde) / 2;
        }
        // Rows, alike.
        G = (AL - 1) * FR.AfstandVandret();
        if (SR.FeltHojde() != 0) {
            const int H2 = H - SR.FeltHojde() - G;
            FFeltHojde = AL > 1 ? H2 / (AL - 1) : 0;
            startY += (H2 - (AL - 1) * FFeltHojde) / 2;
        } else {
            const int H2 = H - G;
            FFeltHojde = H2 / AL;
            startY += (H2 - AL * FFeltHojde) / 2;
        }
    }

    int X = startX, Y = startY;
    for (int i = 0; i < FAntalFelter; ++i) {
        TXFelt& f = FFelt[std::size_t(i)];
        f.Nummer = i;
        f.X1 = X;
        f.Y1 = Y;
        f.X2 = X + FFeltBredde;
        f.Y2 = Y + FFeltHojde;
        // The first column and row are always reckoned across the rows.
        const bool forsteKolonne = i % AV == 0;
        const bool forsteRaekke = i < AV;
        if (i == 0) {
            if (SR.FeltHojde() != 0)
                f.Y2 = f.Y1 + SR.FeltHojde();
            if (SR.FeltBredde() != 0)
                f.X2 = f.X1 + SR.FeltBredde();
            f.SkemaFelt = SR.Retning() != reIngen;
            f.NoRespons = SR.NoNulMus();
        } else if (forsteKolonne) {
            if (SR.FeltBredde() != 0)
                f.X2 = f.X1 + SR.FeltBredde();
            f.SkemaFelt = SR.Retning() == reLodret || SR.Retning() == reBegge;
        } else if (forsteRaekke) {
            if (SR.FeltHojde() != 0)
                f.Y2 = f.Y1 + SR.FeltHojde();
            f.SkemaFelt = SR.Retning() == reVandret || SR.Retning() == reBegge;
        } else {
            f.SkemaFelt = false;
        }
        f.YR = {f.X1, f.Y1, f.X2, f.Y2};
        f.SIR = Indad(f.YR, SR.Bredde() + (SR.IndreFelt() ? FR.Bredde() : 0));
        f.IR = Indad(f.YR, FR.Bredde());

        if (!FNumLodret) {
            if ((i + 1) % AV == 0) {
                X = startX;
                Y = f.Y2 + FR.AfstandVandret();
            } else {
                X = f.X2 + FR.AfstandLodret();
            }
        } else {
            if ((i + 1) % AL == 0) {
                Y = startY;
                X = f.X2 + FR.AfstandLodret();
            } else {
                Y = f.Y2 + FR.AfstandVandret();
            }
        }

        if (!(SR.NoNulMus() && i == 0)) {
            bool svarer = false;
            switch (SR.KlikType()) {
            case ktLodret: svarer = forsteKolonne; break;
            case ktVandret: svarer = forsteRaekke; break;
            case ktBegge: svarer = forsteKolonne || forsteRaekke; break;
            case ktIndre: svarer = !f.SkemaFelt; break;
            case ktAlle: svarer = true; break;
            case ktIngen: svarer = false; break;
            }
            f.NoRespons = !svarer;
        }
    }

    if (!FFelt.empty())
        FInRekt = FFelt[0].IR;
    FFelterBeregnet = !FR.TilpasAlign();
    FCompoMade = true;
}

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
        if (Nr == 0 && FSkemaRamme->NoNulFelt())
            return;
        Tilstandsflag(*FSkemaRamme, S);
        const TRect r = FSkemaRamme->IndreFelt() ? f.IR : f.YR;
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
        case fsOver: farve = FEnFunktionel ? FFeltRamme->AktivFarve() : FFeltRamme->FeltFarve(); break;
        case fsInAktiv: farve = FFeltRamme->OverFarve(); break;
        default: break;
        }
        can.Brush.Color = farve;
        can.Brush.Style = TBrushStyle::bsSolid;
        can.Pen.Style = TPenStyle::psSolid;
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

void TXFelter::Paint()
{
    TPropVar::Paint();
    if (!FFelterBeregnet)
        BeregnFelter();
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeRamme(i);
}

} // namespace fieldgrid
