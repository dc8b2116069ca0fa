#pragma once
// Frame styles: the look of one rectangular frame (type, width, bevel depth, groove width,
// colours for each state, outline, fill), drawn on a given canvas into a given rectangle for a
// given state. A frame style is owned by a window and shared by many panels; it keeps no state
// of a panel, only the ring colour of the drawing in progress. Its setters only store: the panels
// repaint when their own settings change or when their window repaints them.
//
// A frame is drawn on a rectangle whose right and bottom coordinates are included: a frame on
// (0, 0, 99, 49) covers x = 0 … 99, y = 0 … 49. A frame of width n is n rings, one-pixel
// outlines, each inside the previous one.

#include "toolkit/framed/StyleObject.h"

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"

#include <cstdint>

namespace toolkit::framed {

using platform::TCanvas;
using platform::TColor;
using platform::TRect;

enum TRammeXType : std::uint8_t {
    rtIngen = 0,     // flat: every ring in the state's ring colour
    rtUd = 1,        // raised: light top and left, shadow bottom and right
    rtInd = 2,       // sunken: shadow top and left, light bottom and right
    rtRifletUd = 3,  // grooves of raised, flat, sunken rings
    rtRifletInd = 4, // grooves of sunken, flat, raised rings
};

// Drawing states (the `Tilstand` passed by whoever draws): 0 inactive, 1 normal, 2 down,
// 3 over, 4 drawn like down. Any other value draws like 0.
enum : int { tsInaktiv = 0, tsNormal = 1, tsNede = 2, tsOver = 3, tsNede2 = 4 };

class TRammeX : public TStyleObject {
public:
    TRammeX();

    // Draws the fill, the rings and the outline of the state. R is not changed.
    void MakeRamme(TCanvas& Can, const TRect& R, int Tilstand, bool Focus);
    // The normal-state frame without focus (the fill only by MedFeltFarve, never as a list).
    void KunRamme(TCanvas& Can, const TRect& R);

    TRammeXType Art() const { return FArt; }
    void SetArt(TRammeXType v) { FArt = v; }
    TRammeXType ArtUaktiv() const { return FArtUaktiv; }
    void SetArtUaktiv(TRammeXType v) { FArtUaktiv = v; }
    TRammeXType ReaktionNede() const { return FReaktionNede; }
    void SetReaktionNede(TRammeXType v) { FReaktionNede = v; }
    TRammeXType ReaktionOver() const { return FReaktionOver; }
    void SetReaktionOver(TRammeXType v) { FReaktionOver = v; }
    int Bredde() const { return FBredde; }
    void SetBredde(int v) { FBredde = v; }
    int BreddeRifler() const { return FBreddeRifler; }
    void SetBreddeRifler(int v) { FBreddeRifler = v; }
    int BreddeDybde() const { return FBreddeDybde; }
    void SetBreddeDybde(int v) { FBreddeDybde = v; }
    bool MedFeltFarve() const { return FMedFeltFarve; }
    void SetMedFeltFarve(bool v) { FMedFeltFarve = v; }
    TColor FarveSkygge() const { return FFarveSkygge; }
    void SetFarveSkygge(TColor v) { FFarveSkygge = v; }
    TColor FarveFelt() const { return FFarveFelt; }
    void SetFarveFelt(TColor v) { FFarveFelt = v; }
    TColor FarveRamme() const { return FFarveRamme; }
    void SetFarveRamme(TColor v) { FFarveRamme = v; }
    TColor FarveLys() const { return FFarveLys; }
    void SetFarveLys(TColor v) { FFarveLys = v; }
    TCanvas* Canvas() const { return FCanvas; }
    bool TilpasAlign() const { return FTilpasAlign; }
    void SetTilpasAlign(bool v) { FTilpasAlign = v; }
    bool MedOmrids() const { return FMedOmrids; }
    void SetMedOmrids(bool v) { FMedOmrids = v; }
    TColor FarveOmrids() const { return FFarveOmrids; }
    void SetFarveOmrids(TColor v) { FFarveOmrids = v; }
    TColor FarveUaktiv() const { return FFarveUaktiv; }
    void SetFarveUaktiv(TColor v) { FFarveUaktiv = v; }
    bool FocusRamme() const { return FFocusRamme; }
    void SetFocusRamme(bool v) { FFocusRamme = v; }
    TColor FarveOver() const { return FFarveOver; }
    void SetFarveOver(TColor v) { FFarveOver = v; }
    TColor FarveAktiv() const { return FFarveAktiv; }
    void SetFarveAktiv(TColor v) { FFarveAktiv = v; }
    bool SomListe() const { return FSomListe; }
    void SetSomListe(bool v) { FSomListe = v; }

    // The ring colour of the drawing in progress.
    TColor RFarve() const { return FRFarve; }

    // The frame type and ring colour a state selects.
    TRammeXType TypeFor(int Tilstand) const;
    TColor RingFarveFor(int Tilstand) const;

protected:
    // The seven drawing steps; R has its right and bottom included.
    void FyldFelt(const TRect& R);
    void ListeFyld(const TRect& R);
    static TRect NytRekt(const TRect& R);
    void TegnOmrids(const TRect& R);
    void RammeIngen(const TRect& R);
    void RammeUd(const TRect& R);
    void RammeInd(const TRect& R);

private:
    // Draws n rings of the given type from R inwards.
    void TegnRinge(TRammeXType type, int n, TRect R);
    void Ring(const TRect& R, TColor first, TColor second);

    TRammeXType FArt = rtIngen;
    TRammeXType FArtUaktiv = rtIngen;
    TRammeXType FReaktionNede = rtInd;
    TRammeXType FReaktionOver = rtUd;
    int FBredde = 1;
    int FBreddeRifler = 0;
    int FBreddeDybde = 0;
    bool FMedFeltFarve = true;
    TColor FFarveSkygge = platform::clBtnShadow;
    TColor FFarveFelt = platform::clBtnFace;
    TColor FFarveRamme = platform::clBlack;
    TColor FFarveLys = platform::clBtnHighlight;
    TCanvas* FCanvas = nullptr;
    bool FTilpasAlign = false;
    bool FMedOmrids = false;
    TColor FFarveOmrids = platform::clBlack;
    TColor FFarveUaktiv = platform::clGray;
    bool FFocusRamme = false;
    TColor FFarveOver = platform::clBlack;
    TColor FFarveAktiv = platform::clBlack;
    bool FSomListe = false;
    TColor FRFarve = platform::clBlack;
};

// The outer frame of a panel: distances from the frame to the panel's content rectangle, and
// the rules for the panel's client area.
class TRammeGrundX : public TRammeX {
public:
    int AfstandV() const { return FAfstandV; }
    void SetAfstandV(int v) { FAfstandV = v; }
    int AfstandH() const { return FAfstandH; }
    void SetAfstandH(int v) { FAfstandH = v; }
    int AfstandO() const { return FAfstandO; }
    void SetAfstandO(int v) { FAfstandO = v; }
    int AfstandN() const { return FAfstandN; }
    void SetAfstandN(int v) { FAfstandN = v; }
    bool NytClientRect() const { return FNytClientRect; }
    void SetNytClientRect(bool v) { FNytClientRect = v; }
    int ClientLodret() const { return FClientLodret; }
    void SetClientLodret(int v) { FClientLodret = v; }
    int ClientVandret() const { return FClientVandret; }
    void SetClientVandret(int v) { FClientVandret = v; }

private:
    int FAfstandV = 0;
    int FAfstandH = 0;
    int FAfstandO = 0;
    int FAfstandN = 0;
    bool FNytClientRect = false;
    int FClientLodret = 0;
    int FClientVandret = 0;
};

// The inner frame of a panel; in a field grid its distances are also the gaps between fields.
class TRammeIndreX : public TRammeX {
public:
    int AfstandLodret() const { return FAfstandLodret; }
    void SetAfstandLodret(int v) { FAfstandLodret = v; }
    int AfstandVandret() const { return FAfstandVandret; }
    void SetAfstandVandret(int v) { FAfstandVandret = v; }

private:
    int FAfstandLodret = 1;  // horizontal distance
    int FAfstandVandret = 1; // vertical distance
};

// The frame of every field of a field grid, with the margin to the field's picture and text.
class TRammeFeltX : public TRammeIndreX {
public:
    int Margen() const { return FMargen; }
    void SetMargen(int v) { FMargen = v; }

private:
    int FMargen = 0;
};

} // namespace toolkit::framed
