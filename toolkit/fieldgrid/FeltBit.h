#pragma once
// Picture settings of a field grid: which picture of an image list each cell shows in each
// state, where and how large it is drawn; and the picture list files, a strip of all pictures
// side by side (BMP, or JPEG when the name ends in "jpg") with a 4-byte count file beside it.

#include "toolkit/fieldgrid/XRamme.h"

#include "platform/bitmap.h"
#include "platform/imagelist.h"

#include <QString>

#include <cstdint>

namespace toolkit::fieldgrid {

using platform::TBitmap;
using platform::TImageList;

// Picture selection mode.
enum TBitType { btIngen, btSimpel, btDual, btTrio, btUnikTrio, btUnikSimpel, btUnikDual, btAniOver };

class TFeltBit {
public:
    TFeltBit() = default;
    TFeltBit(const TFeltBit&) = delete;
    TFeltBit& operator=(const TFeltBit&) = delete;

    TNotifyEvent OnChange;

    bool Gennemsigtig() const { return FGennemsigtig; }
    TImageList* BitmapListe() const { return FBitmapListe; }
    TBitType BitType() const { return FBitType; }
    TColor TransFarve() const { return FTransFarve; }
    int Antal() const { return FAntal; }
    int AktivLodret() const { return FAktivLodret; }
    int AktivVandret() const { return FAktivVandret; }
    bool RealDim() const { return FRealDim; }
    int X1() const { return FX1; }
    int Y1() const { return FY1; }
    int Hojde() const { return FHojde; }
    int Bredde() const { return FBredde; }
    int TimerNr() const { return FTimerNr; }
    bool Animation() const { return FAnimation; }
    TColor CompoColor() const { return FCompoColor; }
    bool FeltDim() const { return FFeltDim; }
    std::uint8_t JpgKvalitet() const { return FJpgKvalitet; }
    bool Scale() const { return FScale; }
    bool Centrer() const { return FCentrer; }
    int StartIndex() const { return FStartIndex; }

    // The list is referred to, not owned.
    void SetBitmapListe(TImageList* v);
    void SetBitType(TBitType v) { Store(FBitType, v); }
    void SetGennemsigtig(bool v) { Store(FGennemsigtig, v); }
    void SetTransFarve(TColor v) { Store(FTransFarve, v); }
    void SetStartIndex(int v) { Store(FStartIndex, v); }
    void SetRealDim(bool v);
    void SetFeltDim(bool v);
    void SetX1(int v) { FX1 = v; Changed(); }
    void SetY1(int v) { FY1 = v; Changed(); }
    void SetBredde(int v) { FBredde = v; Changed(); }
    void SetHojde(int v) { FHojde = v; Changed(); }
    void SetCentrer(bool v) { FCentrer = v; Changed(); }
    void SetScale(bool v) { FScale = v; Changed(); }
    void SetAntal(int v) { FAntal = v; }
    void SetAktivLodret(int v) { FAktivLodret = v; }
    void SetAktivVandret(int v) { FAktivVandret = v; }
    void SetTimerNr(int v) { FTimerNr = v; }
    void SetAnimation(bool v) { FAnimation = v; }
    void SetCompoColor(TColor v) { FCompoColor = v; }
    void SetJpgKvalitet(std::uint8_t v) { FJpgKvalitet = v; }

    // The list index cell Nr shows in state FeltSit, or -1 for none (before the list-size check).
    int BilledNr(int Nr, std::uint8_t FeltSit) const;
    // Draws the picture of cell Nr in state FeltSit into FeltR; true when one was drawn.
    bool PutBitmapListe(int Nr, TCanvas& Can, TRect FeltR, std::uint8_t FeltSit);
    // Copies picture Index of the list into Bitmap.
    void HentBitmap(int Index, TBitmap& Bitmap) const;

    // The last three characters of a file name.
    static QString GetExt(const QString& FNavn);
    // The count file of a strip: its name with the last three characters replaced by "ant".
    static QString AntalNavn(const QString& FNavn);
    static void GemAntal(std::int32_t Antal, const QString& FNavn);
    static std::int32_t HentAntal(const QString& FNavn);
    // Saves the list as a strip and a count file; gives the number of pictures (0 writes nothing).
    int GemListe(const QString& FNavn);
    // Loads a strip and count file into the list; gives the count, 0 when nothing was loaded.
    int HentListe(const QString& FNavn);

private:
    void Changed() { if (OnChange) OnChange(); }
    template <typename T>
    void Store(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        Changed();
    }

    bool FGennemsigtig = false;
    TImageList* FBitmapListe = nullptr;
    TBitType FBitType = btIngen;
    TColor FTransFarve = 0;
    int FAntal = 0;
    int FAktivLodret = 0;
    int FAktivVandret = 0;
    bool FRealDim = false;
    int FX1 = 0;
    int FY1 = 0;
    int FHojde = 0;
    int FBredde = 0;
    int FTimerNr = 0;
    bool FAnimation = false;
    TColor FCompoColor = 0;
    bool FFeltDim = false;
    std::uint8_t FJpgKvalitet = 0;
    bool FScale = false;
    bool FCentrer = false;
    int FStartIndex = 0;
};

} // namespace toolkit::fieldgrid
