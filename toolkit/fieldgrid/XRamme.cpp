/*
 * Draws bevelled frames as a series of one-pixel rings, from the outside inwards. The Make and
 * Temp methods choose the frame type and ring count and pass them to Tegn, which picks a bevel for
 * each ring, has TegnRamme draw it and then fills the inside and adds the outline. MakeStandard
 * bypasses Tegn and builds a fixed button look from the same rings. Colours and measures are read
 * from the object's fields at drawing time, so callers set the state flags before each call.
 */
#include "toolkit/fieldgrid/XRamme.h"

namespace toolkit::fieldgrid {

using namespace platform;

TXRamme::TXRamme() = default;

// The active colour wins over the hover colour when both flags are set.
TColor TXRamme::FladFarve() const
{
    if (FFarveAktiv)
        return FAktivFarve;
    if (FFarveOver)
        return FOverFarve;
    return FFarve;
}

void TXRamme::TegnRamme(TCanvas& Can, const TRect& R, TRammeRetning Ret)
{
    // Raised rings are light at the left and top and dark at the right and bottom, sunken rings
    // the reverse; a ring without direction uses the flat colour all round.
    const TColor flad = FladFarve();
    const TColor first = Ret == rrUd ? FFarveLys : Ret == rrInd ? FFarveSkygge : flad;
    const TColor second = Ret == rrUd ? FFarveSkygge : Ret == rrInd ? FFarveLys : flad;
    // Each line leaves out its end point, so the four lines colour every pixel once: the
    // bottom-left corner takes the first colour and the top-right corner the second.
    Can.Pen.Color = first;
    Can.MoveTo(R.Left, R.Bottom);
    Can.LineTo(R.Left, R.Top);
    Can.LineTo(R.Right, R.Top);
    Can.Pen.Color = second;
    Can.LineTo(R.Right, R.Bottom);
    Can.LineTo(R.Left, R.Bottom);
}

void TXRamme::Tegn(TCanvas& Can, TRect Rekt, TRammeType art, int antal)
{
    // A frame without rings has no innermost ring to fill up to, so the rectangle is filled as
    // given, and no outline is drawn.
    if (antal == 0) {
        if (FFarveFelt) {
            Can.Brush.Color = FFeltFarve;
            Can.Brush.Style = TBrushStyle::bsSolid;
            Can.FillRect(Rekt);
        }
        return;
    }

    const TRect ydre = Rekt;
    Can.Pen.Width = 1;
    Can.Pen.Style = TPenStyle::psSolid;
    TRammeRetning forste = art == rtInd ? rrInd : rrUd;
    const TRammeRetning anden = art == rtInd ? rrUd : rrInd;
    // Groove counters: rings up to FR take the current bevel; at ring KonL the bevel flips.
    int FR = FDybde;
    int KonL = FDybde + FRifleBredde;

    for (int RD = 1; RD <= antal; ++RD) {
        TRammeRetning ret = rrIngen;
        // With no bevel depth there is no inner bevel either: all rings take the outer direction.
        if (FDybde == 0 && art != rtIngen) {
            ret = forste;
        } else if (art == rtIngen) {
            ret = rrIngen;
        } else if (art == rtUd || art == rtInd) {
            // With depth 1 and three rings, rtUd gives raised, flat, sunken.
            if (RD <= FDybde)
                ret = forste; // the outer bevel wins where both would apply
            else if (RD > antal - FDybde)
                ret = anden;
        } else { // rtRiflet
            // With FDybde 1 and FRifleBredde 2, six rings become raised, flat, flat, sunken,
            // raised, flat. The ring at KonL still uses the old direction; the flip counts from
            // the next ring.
            ret = RD <= FR ? forste : rrIngen;
            if (RD == KonL) {
                forste = forste == rrUd ? rrInd : rrUd;
                FR = RD + FDybde;
                KonL += forste == rrInd ? FDybde : FDybde + FRifleBredde;
            }
        }
        TegnRamme(Can, Rekt, ret);
        Rekt = NytRekt(Rekt);
    }

    if (FFarveFelt) {
        // The inner rectangle extended by one pixel right and down: exactly the pixels inside
        // the innermost ring.
        Can.Brush.Color = FFeltFarve;
        Can.Brush.Style = TBrushStyle::bsSolid;
        Can.FillRect({Rekt.Left, Rekt.Top, Rekt.Right + 1, Rekt.Bottom + 1});
    }

    // Drawn last, over the outermost ring kept in ydre. The clear brush protects the inside and is
    // set back to solid for later drawing.
    if (FOmrids || FAnvendOmrids) {
        Can.Pen.Color = FFarve;
        Can.Brush.Style = TBrushStyle::bsClear;
        Can.Rectangle(ydre);
        Can.Brush.Style = TBrushStyle::bsSolid;
    }
}

void TXRamme::MakeRamme(TCanvas& Can, TRect Rekt)
{
    Tegn(Can, Rekt, FArt, FBredde);
}

void TXRamme::MakeRammeArt(TCanvas& Can, TRect Rekt, TRammeType RammeArt)
{
    // The outline covers the outermost ring, so one ring more is drawn to keep the full bevel
    // width visible: width 1 becomes 2.
    Tegn(Can, Rekt, RammeArt, FAnvendOmrids ? FBredde + 1 : FBredde);
}

// Leaves the outermost pixel line for the black outline, draws two bevel rings inside it and fills
// the rest. The frame's own type, width and colour flags for the face are not used.
void TXRamme::MakeStandard(TCanvas& Can, TRect Rekt, TRammeRetning Ret)
{
    Can.Pen.Width = 1;
    Can.Pen.Style = TPenStyle::psSolid;
    TRect r = NytRekt(Rekt);
    TegnRamme(Can, r, Ret);
    r = NytRekt(r);
    TegnRamme(Can, r, Ret);
    r = NytRekt(r);
    Can.Brush.Color = clBtnFace;
    Can.Brush.Style = TBrushStyle::bsSolid;
    Can.FillRect({r.Left, r.Top, r.Right + 1, r.Bottom + 1});
    Can.Pen.Color = clBlack;
    Can.Brush.Style = TBrushStyle::bsClear;
    Can.Rectangle(Rekt);
    Can.Brush.Style = TBrushStyle::bsSolid;
}

void TXRamme::TempRamme(TCanvas& Can, TRect Rekt, TRammeType RamType)
{
    // The field is changed directly and put back, not through a setter, so no change notice is
    // sent for a single drawing.
    const TRammeType gemt = FArt;
    FArt = RamType;
    MakeRamme(Can, Rekt);
    FArt = gemt;
}

void TXRamme::TempRammeCol(TCanvas& Can, TRect Rekt, TRammeType RamType, TColor Col)
{
    const TRammeType gemtArt = FArt;
    const TColor gemtFarve = FFarve;
    FArt = RamType;
    // Col shows in flat rings and the outline; flat rings still prefer the active or hover colour
    // while such a flag is set.
    FFarve = Col;
    MakeRamme(Can, Rekt);
    FArt = gemtArt;
    FFarve = gemtFarve;
}

} // namespace toolkit::fieldgrid
