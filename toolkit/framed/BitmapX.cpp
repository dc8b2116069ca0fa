/*
 * Picks the picture of an image list that belongs to a field's number and state, works out its
 * place in the field and draws it. PutBitmap takes the index from GetBitNr and the target
 * rectangle from GetRect, then chooses the drawing call by the size flags. The setters keep those
 * flags consistent with each other, since GetRect tests them in a fixed order. Settings that alter
 * the picture report through Changed, so listeners can repaint.
 */
#include "toolkit/framed/BitmapX.h"

#include "toolkit/framed/RammeX.h"

#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>

namespace toolkit::framed {

// --- settings -------------------------------------------------------------------------------

void TBitGrundX::SetBitmapListe(TImageList* v)
{
    FBitmapListe = v;
    // A null list leaves FBredde and FHojde at the sizes they had.
    if (v && FRealDim) {
        FBredde = v->Width();
        FHojde = v->Height();
    }
    Changed();
}

void TBitGrundX::SetBitType(TBitXType v)
{
    if (v == FBitType)
        return;
    FBitType = v;
    Changed();
}

void TBitGrundX::SetRealDim(bool v)
{
    // Switching to the pictures' own size always drops stretching and shrinking, also when it
    // was on already (a shrink switched on since is cleared again).
    const bool changed = v != FRealDim;
    FRealDim = v;
    if (v) {
        FFeltDim = false;
        FScale = false;
        if (FBitmapListe) {
            FBredde = FBitmapListe->Width();
            FHojde = FBitmapListe->Height();
        }
    }
    if (changed)
        Changed();
}

void TBitGrundX::SetFeltDim(bool v)
{
    if (v == FFeltDim)
        return;
    FFeltDim = v;
    // Filling the field leaves no room for the other placements: GetRect returns before it looks
    // at them.
    if (v) {
        FRealDim = false;
        FScale = false;
        FCentrer = false;
    }
    Changed();
}

void TBitGrundX::SetScale(bool v)
{
    if (v == FScale)
        return;
    FScale = v;
    // FRealDim is set directly because SetRealDim(true) would clear FScale again.
    if (v)
        FRealDim = true;
    Changed();
}

void TBitGrundX::SetCentrer(bool v)
{
    if (v == FCentrer)
        return;
    FCentrer = v;
    // While FFeltDim is on, GetRect returns the whole field and never reaches the centring.
    if (v)
        FFeltDim = false;
    Changed();
}

void TBitGrundX::SetStartIndex(int v)
{
    if (v == FStartIndex)
        return;
    FStartIndex = v;
    Changed();
}

// --- selection and placement ----------------------------------------------------------------

int TBitGrundX::GetBitNr(int Nr, int Tilstand) const
{
    const int S = FStartIndex, N = Nr, A = FFeltAntal;
    // A state outside 0 to 4 must not index the tables below; the kinds that depend on the state
    // then fall back to S.
    const bool known = Tilstand >= 0 && Tilstand <= 4;
    // Offsets per state 0 … 4 for the kinds that depend on it.
    static constexpr int dual[5] = {0, 0, 1, 0, 1};
    static constexpr int trio[5] = {0, 0, 2, 1, 2};
    static constexpr int unikDual[5] = {0, 1, 0, 1, 0}; // times A
    // A is the distance between the picture sets in the list. With S = 10, N = 2, A = 8 and state
    // 2, btUnikTrio gives 10 + 2 + 2 * 8 = 28.
    static constexpr int unikTrio[5] = {0, 0, 2, 1, 2}; // times A
    switch (FBitType) {
    case btIngen: return -1;
    case btSimpel: return S;
    case btDual: return known ? S + dual[Tilstand] : S;
    case btTrio: return known ? S + trio[Tilstand] : S;
    case btUnikSimpel: return S + N;
    case btUnikDual: return known ? S + N + unikDual[Tilstand] * A : S;
    case btUnikTrio: return known ? S + N + unikTrio[Tilstand] * A : S;
    }
    return -1;
}

TRect TBitGrundX::GetRect(const TRect& R, int Tilstand) const
{
    const int FB = R.Right - R.Left;
    const int FH = R.Bottom - R.Top;
    TRect Q = R;
    if (FAktivVL && (Tilstand == tsNede || Tilstand == 4))
        Q.Offset(FAktivVandret, FAktivLodret);
    if (FFeltDim)
        return Q;

    int B = FBredde, H = FHojde;
    if (FRealDim && FBitmapListe) {
        B = FBitmapListe->Width();
        H = FBitmapListe->Height();
    }
    Q.Left += FX1;
    Q.Top += FY1;
    if (!FRealDim) {
        Q.Right = Q.Left + FBredde - 1;
        Q.Bottom = Q.Top + FHojde - 1;
    }

    // Moves only along an axis where the picture is smaller than the field; a larger picture keeps
    // its left or top edge.
    auto centre = [&](int b, int h) {
        if (b < FB)
            Q.Left += (FB - b) / 2;
        if (h < FH)
            Q.Top += (FH - h) / 2;
    };
    if (FScale) {
        // Only ever shrinks, keeping the proportions; halves round to the even neighbour.
        const double sx = B > FB && B > 0 ? double(FB) / B : 1.0;
        const double sy = H > FH && H > 0 ? double(FH) / H : 1.0;
        // The smaller factor makes both sides fit. A 200 x 100 picture in a 50 x 40 field gets
        // min(0.25, 0.4) = 0.25, so 50 x 25, and centring moves it down by 7.
        const double s = std::min(sx, sy);
        B = int(std::nearbyint(B * s));
        H = int(std::nearbyint(H * s));
        if (FCentrer)
            centre(B, H);
        Q = {Q.Left, Q.Top, Q.Left + B, Q.Top + H};
    } else if (FCentrer) {
        centre(B, H);
        Q = {Q.Left, Q.Top, Q.Left + B, Q.Top + H};
    }
    return Q;
}

// --- drawing --------------------------------------------------------------------------------

bool TBitmapX::PutBitmap(int FeltNr, TCanvas& Can, const TRect& R, std::uint8_t Tilstand)
{
    TImageList* list = BitmapListe();
    if (!list || BitType() == btIngen)
        return false;
    const int I = GetBitNr(FeltNr, Tilstand);
    if (I < 0 || I >= list->Count())
        return false;

    // Inactive fields take their picture mixed half and half with the list's blend colour.
    platform::TBitmap pic;
    list->DrawingStyle = Tilstand == tsInaktiv && !DontBlend() ? platform::TDrawingStyle::dsSelected
                                                                : platform::TDrawingStyle::dsNormal;
    list->GetBitmap(I, pic);
    // The style belongs to the list, not to this call, so it is put back for the next user of the
    // list.
    list->DrawingStyle = platform::TDrawingStyle::dsNormal;

    const TRect Q = GetRect(R, Tilstand);
    pic.Transparent = Gennemsigtig();
    if (Gennemsigtig()) {
        pic.TransparentColor = TransFarve();
        if (BgColor() != platform::clNone) {
            Can.Brush.Color = BgColor();
            Can.FillRect(R);
        }
    }
    // Scale and Centrer come first because RealDim can be on together with them, and Draw uses
    // only the corner of Q, not its size.
    if (Scale() || Centrer())
        Can.StretchDraw(Q, pic);
    else if (RealDim())
        Can.Draw(Q.Left, Q.Top, pic);
    else
        Can.StretchDraw(Q, pic);
    return true;
}

} // namespace toolkit::framed
