#pragma once
// Frame settings of the field grid: how a rectangle is framed (rings raised, sunken, grooved or
// flat, their colours, an inside fill and a thin outline), plus the spacing and margins the
// owning grid uses for its layout. The object draws on a canvas on request and owns neither a
// canvas nor a window.

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/geometry.h"

#include <cstdint>
#include <functional>

namespace toolkit::fieldgrid {

using platform::TCanvas;
using platform::TColor;
using platform::TRect;

// Frame type: flat, raised, sunken, grooved.
enum TRammeType { rtIngen, rtUd, rtInd, rtRiflet };
// How one ring is drawn: raised, sunken, flat.
enum TRammeRetning { rrUd, rrInd, rrIngen };
// Which header cells a schema has: first column, first row, both, none.
enum TRetning { reLodret, reVandret, reBegge, reIngen };
// Which cells answer the mouse: first column, first row, both, non-header cells, all, none.
enum TKlikType { ktLodret, ktVandret, ktBegge, ktIndre, ktAlle, ktIngen };
// Which cells show pictures: non-header cells only, all cells, header cells only.
enum TSkemaBitType { sbIngen, sbAlle, sbKun };

// Cell states shared by the grid, its pictures and its texts.
enum : std::uint8_t { fsNormal = 0, fsAktiv = 1, fsOver = 2, fsOverAktiv = 3, fsInAktiv = 4 };

// A change notification; the receiver knows which object it watches.
using TNotifyEvent = std::function<void()>;

class TXRamme {
public:
    TXRamme();
    virtual ~TXRamme() = default;
    TXRamme(const TXRamme&) = delete;
    TXRamme& operator=(const TXRamme&) = delete;

    TNotifyEvent OnChange;

    int Bredde() const { return FBredde; }
    int AfstandVandret() const { return FAfstandVandret; }
    int RifleBredde() const { return FRifleBredde; }
    int Dybde() const { return FDybde; }
    TColor Farve() const { return FFarve; }
    TRammeType Art() const { return FArt; }
    int AfstandLodret() const { return FAfstandLodret; }
    bool FarveFelt() const { return FFarveFelt; }
    TColor FeltFarve() const { return FFeltFarve; }
    TRetning Retning() const { return FRetning; }
    TKlikType KlikType() const { return FKlikType; }
    bool IndreFelt() const { return FIndreFelt; }
    int EkstraNede() const { return FEkstraNede; }
    int EkstraHojre() const { return FEkstraHojre; }
    bool FarveAktiv() const { return FFarveAktiv; }
    TColor AktivFarve() const { return FAktivFarve; }
    int EkstraVenstre() const { return FEkstraVenstre; }
    int EkstraOppe() const { return FEkstraOppe; }
    TColor FarveSkygge() const { return FFarveSkygge; }
    TColor FarveLys() const { return FFarveLys; }
    bool Omrids() const { return FOmrids; }
    bool TilpasAlign() const { return FTilpasAlign; }
    bool FarveOver() const { return FFarveOver; }
    TColor OverFarve() const { return FOverFarve; }
    bool AnvendOmrids() const { return FAnvendOmrids; }

    // These raise OnChange only when the value changes.
    void SetBredde(int v) { Store(FBredde, v); }
    void SetAfstandVandret(int v) { Store(FAfstandVandret, v); }
    void SetRifleBredde(int v) { Store(FRifleBredde, v); }
    void SetDybde(int v) { Store(FDybde, v); }
    void SetFarve(TColor v) { Store(FFarve, v); }
    void SetArt(TRammeType v) { Store(FArt, v); }
    void SetAfstandLodret(int v) { Store(FAfstandLodret, v); }
    void SetFarveFelt(bool v) { Store(FFarveFelt, v); }
    void SetFeltFarve(TColor v) { Store(FFeltFarve, v); }
    void SetRetning(TRetning v) { Store(FRetning, v); }
    void SetEkstraNede(int v) { Store(FEkstraNede, v); }
    void SetEkstraHojre(int v) { Store(FEkstraHojre, v); }
    void SetAktivFarve(TColor v) { Store(FAktivFarve, v); }
    void SetEkstraVenstre(int v) { Store(FEkstraVenstre, v); }
    void SetEkstraOppe(int v) { Store(FEkstraOppe, v); }
    void SetFarveSkygge(TColor v) { Store(FFarveSkygge, v); }
    void SetFarveLys(TColor v) { Store(FFarveLys, v); }
    void SetOmrids(bool v) { Store(FOmrids, v); }
    void SetOverFarve(TColor v) { Store(FOverFarve, v); }
    // These always raise OnChange.
    void SetIndreFelt(bool v) { FIndreFelt = v; Changed(); }
    void SetTilpasAlign(bool v) { FTilpasAlign = v; Changed(); }
    // These only store: the grid switches them many times while it draws.
    void SetKlikType(TKlikType v) { FKlikType = v; }
    void SetFarveAktiv(bool v) { FFarveAktiv = v; }
    void SetFarveOver(bool v) { FFarveOver = v; }
    void SetAnvendOmrids(bool v) { FAnvendOmrids = v; }

    // The frame of type Art on Rekt.
    void MakeRamme(TCanvas& Can, TRect Rekt);
    // The frame of type RammeArt on Rekt (Art is not used); an active outline adds one ring.
    void MakeRammeArt(TCanvas& Can, TRect Rekt, TRammeType RammeArt);
    // A fixed button-like bevel: black outline, two rings in direction Ret, button-face inside.
    void MakeStandard(TCanvas& Can, TRect Rekt, TRammeRetning Ret);
    // MakeRamme with Art (and Farve) replaced for this one call.
    void TempRamme(TCanvas& Can, TRect Rekt, TRammeType RamType);
    void TempRammeCol(TCanvas& Can, TRect Rekt, TRammeType RamType, TColor Col);

    // One ring on R: left and top sides in the first colour, right and bottom in the second.
    void TegnRamme(TCanvas& Can, const TRect& R, TRammeRetning Ret);
    static TRect NytRekt(const TRect& R) { return {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1}; }

protected:
    void Changed() { if (OnChange) OnChange(); }
    template <typename T>
    void Store(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        Changed();
    }

private:
    void Tegn(TCanvas& Can, TRect Rekt, TRammeType art, int antal);
    TColor FladFarve() const;

    int FBredde = 0;
    int FAfstandVandret = 0;
    int FRifleBredde = 0;
    int FDybde = 0;
    TColor FFarve = platform::clBlack;
    TRammeType FArt = rtIngen;
    int FAfstandLodret = 0;
    bool FFarveFelt = false;
    TColor FFeltFarve = 0;
    TRetning FRetning = reLodret;
    TKlikType FKlikType = ktLodret;
    bool FIndreFelt = false;
    int FEkstraNede = 0;
    int FEkstraHojre = 0;
    bool FFarveAktiv = false;
    TColor FAktivFarve = 0;
    int FEkstraVenstre = 0;
    int FEkstraOppe = 0;
    TColor FFarveSkygge = platform::clBtnShadow;
    TColor FFarveLys = platform::clBtnHighlight;
    bool FOmrids = false;
    bool FTilpasAlign = false;
    bool FFarveOver = false;
    TColor FOverFarve = 0;
    bool FAnvendOmrids = false;
};

// The frame of a whole grid control.
class TXCompoRamme : public TXRamme {
public:
    bool NytClientRekt() const { return FNytClientRekt; }
    void SetNytClientRekt(bool v) { Store(FNytClientRekt, v); }

private:
    bool FNytClientRekt = false;
};

// The frame of each ordinary cell.
class TXFeltRamme : public TXRamme {
};

// The frame of the header cells of a schema, with the schema's header and click rules.
class TXListeRamme : public TXRamme {
public:
    bool NoNulMus() const { return FNoNulMus; }
    bool NoNulFelt() const { return FNoNulFelt; }
    int FeltBredde() const { return FFeltBredde; }
    int FeltHojde() const { return FFeltHojde; }
    TSkemaBitType SkemaBitType() const { return FSkemaBitType; }

    void SetNoNulMus(bool v) { Store(FNoNulMus, v); }
    void SetNoNulFelt(bool v) { Store(FNoNulFelt, v); }
    void SetFeltBredde(int v) { Store(FFeltBredde, v); }
    void SetFeltHojde(int v) { Store(FFeltHojde, v); }
    void SetSkemaBitType(TSkemaBitType v) { Store(FSkemaBitType, v); }

private:
    bool FNoNulMus = false;
    bool FNoNulFelt = false;
    int FFeltBredde = 0;
    int FFeltHojde = 0;
    TSkemaBitType FSkemaBitType = sbIngen;
};

} // namespace toolkit::fieldgrid
