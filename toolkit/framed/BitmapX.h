#pragma once
// Bitmap sources: they hand out the pictures of a field grid. A source refers to an image list
// (owned by the window), chooses the picture for a field number and field state, works out where
// in the field and at which size it goes, and draws it.

#include "toolkit/framed/StyleObject.h"

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/imagelist.h"

#include <cstdint>

namespace toolkit::framed {

using platform::TCanvas;
using platform::TColor;
using platform::TImageList;
using platform::TRect;

// Which picture of the list a field shows. S is StartIndex, N the field number, A FeltAntal.
enum TBitXType : std::uint8_t {
    btIngen = 0,      // nothing is drawn
    btSimpel = 1,     // S for every state
    btDual = 2,       // S, and S + 1 while down
    btTrio = 3,       // S, S + 1 while over, S + 2 while down
    btUnikSimpel = 4, // S + N
    btUnikDual = 5,   // S + N, and S + N + A in the normal and over states
    btUnikTrio = 6,   // S + N, S + N + A while over, S + N + 2A while down
};

class TBitGrundX : public TStyleObject {
public:
    TImageList* BitmapListe() const { return FBitmapListe; }
    void SetBitmapListe(TImageList* v);
    TBitXType BitType() const { return FBitType; }
    void SetBitType(TBitXType v);
    bool RealDim() const { return FRealDim; }
    void SetRealDim(bool v);
    bool FeltDim() const { return FFeltDim; }
    void SetFeltDim(bool v);
    int Bredde() const { return FBredde; }
    void SetBredde(int v) { FBredde = v; }
    int Hojde() const { return FHojde; }
    void SetHojde(int v) { FHojde = v; }
    int X1() const { return FX1; }
    void SetX1(int v) { FX1 = v; Changed(); }
    int Y1() const { return FY1; }
    void SetY1(int v) { FY1 = v; Changed(); }
    int FeltAntal() const { return FFeltAntal; }
    void SetFeltAntal(int v) { FFeltAntal = v; }
    int AktivLodret() const { return FAktivLodret; }
    void SetAktivLodret(int v) { FAktivLodret = v; }
    int AktivVandret() const { return FAktivVandret; }
    void SetAktivVandret(int v) { FAktivVandret = v; }
    bool AktivVL() const { return FAktivVL; }
    void SetAktivVL(bool v) { FAktivVL = v; }
    bool Gennemsigtig() const { return FGennemsigtig; }
    void SetGennemsigtig(bool v) { FGennemsigtig = v; Changed(); }
    TColor TransFarve() const { return FTransFarve; }
    void SetTransFarve(TColor v) { FTransFarve = v; Changed(); }
    bool Scale() const { return FScale; }
    void SetScale(bool v);
    bool Centrer() const { return FCentrer; }
    void SetCentrer(bool v);
    bool DontBlend() const { return FDontBlend; }
    void SetDontBlend(bool v) { FDontBlend = v; }
    TColor BgColor() const { return FBgColor; }
    void SetBgColor(TColor v) { FBgColor = v; Changed(); }
    int StartIndex() const { return FStartIndex; }
    void SetStartIndex(int v);

    // The picture index for field number Nr in state Tilstand.
    int GetBitNr(int Nr, int Tilstand) const;
    // The rectangle the picture goes into, for the field's inner rectangle R (right and bottom
    // excluded) in state Tilstand.
    TRect GetRect(const TRect& R, int Tilstand) const;

private:
    TImageList* FBitmapListe = nullptr;
    TBitXType FBitType = btIngen;
    bool FRealDim = true;
    bool FFeltDim = false;
    int FBredde = 16;
    int FHojde = 16;
    int FX1 = 0;
    int FY1 = 0;
    int FFeltAntal = 1;
    int FAktivLodret = 1;
    int FAktivVandret = 1;
    bool FAktivVL = true;
    bool FGennemsigtig = false;
    TColor FTransFarve = platform::clWhite;
    bool FScale = false;
    bool FCentrer = false;
    bool FDontBlend = false;
    TColor FBgColor = platform::clNone;
    int FStartIndex = 0;
};

class TBitmapX : public TBitGrundX {
public:
    // Draws the picture of field FeltNr in state Tilstand into the field's inner rectangle R
    // (right and bottom excluded); false when there is no picture to draw.
    bool PutBitmap(int FeltNr, TCanvas& Can, const TRect& R, std::uint8_t Tilstand);
};

} // namespace toolkit::framed
