#include "toolkit/framed/RammeX.h"

#include <algorithm>

namespace toolkit::framed {

using platform::TBrushStyle;

TRammeX::TRammeX() = default;

// Has to group the states as RingFarveFor does, since MakeRamme takes the type from here and the
// ring colour from there for the same frame.
TRammeXType TRammeX::TypeFor(int Tilstand) const
{
    switch (Tilstand) {
    case tsNormal: return FArt;
    case tsNede:
    case tsNede2: return FReaktionNede;
    case tsOver: return FReaktionOver;
    default: return FArtUaktiv;
    }
}

TColor TRammeX::RingFarveFor(int Tilstand) const
{
    switch (Tilstand) {
    case tsNormal: return FFarveRamme;
    case tsNede:
    case tsNede2: return FFarveAktiv;
    case tsOver: return FFarveOver;
    default: return FFarveUaktiv;
    }
}

// --- the seven steps ------------------------------------------------------------------------

void TRammeX::FyldFelt(const TRect& R)
{
    // Rectangle draws its border with the pen, so pen and brush share the colour to leave no edge
    // showing.
    FCanvas->Brush.Color = FFarveFelt;
    FCanvas->Pen.Color = FFarveFelt;
    FCanvas->Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}

void TRammeX::ListeFyld(const TRect& R)
{
    FCanvas->Brush.Color = FRFarve;
    FCanvas->Pen.Color = FRFarve;
    FCanvas->Rectangle(R.Left, R.Top, R.Right, R.Bottom);
}

TRect TRammeX::NytRekt(const TRect& R)
{
    return {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
}

void TRammeX::TegnOmrids(const TRect& R)
{
    FCanvas->Pen.Color = FFarveOmrids;
    // The clear brush spares the fill and rings inside the outline. Solid is put back afterwards
    // for later fills.
    FCanvas->Brush.Style = TBrushStyle::bsClear;
    FCanvas->Rectangle(R.Left, R.Top, R.Right + 1, R.Bottom + 1);
    FCanvas->Brush.Style = TBrushStyle::bsSolid;
}

// One ring: the left column and top row in `first`, then the right column and bottom row in
// `second`. By the line rule the top-right corner takes `second` and the bottom-left `first`.
void TRammeX::Ring(const TRect& R, TColor first, TColor second)
{
    TCanvas& c = *FCanvas;
    c.Pen.Color = first;
    c.MoveTo(R.Left, R.Bottom);
    c.LineTo(R.Left, R.Top);
    c.LineTo(R.Right, R.Top);
    c.Pen.Color = second;
    c.LineTo(R.Right, R.Bottom);
    c.LineTo(R.Left, R.Bottom);
}

void TRammeX::RammeIngen(const TRect& R) { Ring(R, FRFarve, FRFarve); }
void TRammeX::RammeUd(const TRect& R) { Ring(R, FFarveLys, FFarveSkygge); }
void TRammeX::RammeInd(const TRect& R) { Ring(R, FFarveSkygge, FFarveLys); }

// --- drawing --------------------------------------------------------------------------------

void TRammeX::TegnRinge(TRammeXType type, int n, TRect R)
{
    const int D = FBreddeDybde;
    auto next = [&](void (TRammeX::*ring)(const TRect&)) {
        (this->*ring)(R);
        R = NytRekt(R);
    };
    switch (type) {
    case rtIngen:
        for (int i = 0; i < n; ++i)
            next(&TRammeX::RammeIngen);
        break;
    case rtUd:
    case rtInd: {
        const auto outer = type == rtUd ? &TRammeX::RammeUd : &TRammeX::RammeInd;
        const auto inner = type == rtUd ? &TRammeX::RammeInd : &TRammeX::RammeUd;
        // With n = 5 and D = 1 a raised frame gets one raised ring, three flat and one sunken. D
        // below 1 makes all n rings alike.
        for (int i = 1; i <= n; ++i) {
            if (D < 1 || i <= D)
                next(outer);
            else if (i <= n - D)
                next(&TRammeX::RammeIngen);
            else
                next(inner);
        }
        break;
    }
    case rtRifletUd:
    case rtRifletInd: {
        const auto first = type == rtRifletUd ? &TRammeX::RammeUd : &TRammeX::RammeInd;
        const auto last = type == rtRifletUd ? &TRammeX::RammeInd : &TRammeX::RammeUd;
        // Flat rings per groove. With n = 5, FBreddeRifler = 4 and D = 1, g becomes 2 and a groove
        // has 4 rings; a second one begins at c = 4, so 8 rings are drawn.
        int g = n;
        if (FBreddeRifler >= 1 && D >= 1)
            g = std::max(0, FBreddeRifler - 2 * D);
        // A groove is drawn whole once begun, so the frame may end up with more than n rings.
        // Every groove draws at least one ring, so the loop ends.
        if (std::max(D, 0) * 2 + g < 1)
            break;
        int c = 0;
        while (c < n) {
            for (int i = 0; i < D; ++i, ++c)
                next(first);
            for (int i = 0; i < g; ++i, ++c)
                next(&TRammeX::RammeIngen);
            for (int i = 0; i < D; ++i, ++c)
                next(last);
        }
        break;
    }
    }
}

void TRammeX::MakeRamme(TCanvas& Can, const TRect& R, int Tilstand, bool Focus)
{
    const TRammeXType type = TypeFor(Tilstand);
    // Must come before the fill, because ListeFyld paints with the ring colour.
    FRFarve = RingFarveFor(Tilstand);
    const bool focusFrame = Focus && FFocusRamme;
    // The focus outline covers the outermost ring, so one more is drawn to keep the set width
    // visible: a flat frame of width 2 gets n = 3.
    const int n = FBredde + (focusFrame ? 1 : 0);
    const TRect O = R;
    FCanvas = &Can;
    Can.Pen.Width = 1;
    Can.Pen.Style = platform::TPenStyle::psSolid;
    Can.Brush.Style = TBrushStyle::bsSolid;

    if (FSomListe)
        ListeFyld(R);
    else if (FMedFeltFarve)
        FyldFelt(R);

    if (n > 0)
        TegnRinge(type, n, R);

    if (FMedOmrids || focusFrame)
        TegnOmrids(O);
}

void TRammeX::KunRamme(TCanvas& Can, const TRect& R)
{
    FRFarve = FFarveRamme;
    FCanvas = &Can;
    Can.Pen.Width = 1;
    Can.Pen.Style = platform::TPenStyle::psSolid;
    Can.Brush.Style = TBrushStyle::bsSolid;
    if (FMedFeltFarve)
        FyldFelt(R);
    if (FBredde > 0)
        TegnRinge(FArt, FBredde, R);
    if (FMedOmrids)
        TegnOmrids(R);
}

} // namespace toolkit::framed
