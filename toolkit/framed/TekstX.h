#pragma once
// Text field styles: they write one text into one field rectangle of a field grid, with margins
// and alignment, as one line cut short with "...", as a vertical column of characters, or
// wrapped at word boundaries; with an optional shadow, one colour per field state, a shift while
// the field is down, and accelerator letters marked by "&" drawn underlined.
//
// TTekstGrundX: margins, the text rectangle and cutting. TTekstSkrivX: alignment, line spacing,
// accelerators and the three writing modes. TTekstX: the modes, state colours, shadow and down
// shift, with the single entry point SkrivTekst.

#include "toolkit/framed/StyleObject.h"

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"

#include <QString>

#include <cstdint>

namespace toolkit::framed {

using platform::TCanvas;
using platform::TColor;
using platform::TFont;
using platform::TRect;

enum TAlignVandretX : std::uint8_t { avCentrer = 0, avVenstre = 1, avHojre = 2 };
enum TAlignLodretX : std::uint8_t { alCentrer = 0, alOppe = 1, alNede = 2 };

class TTekstGrundX : public TStyleObject {
public:
    int MargenOppe() const { return FMargenOppe; }
    void SetMargenOppe(int v) { FMargenOppe = v; Changed(); }
    int MargenNede() const { return FMargenNede; }
    void SetMargenNede(int v) { FMargenNede = v; Changed(); }
    int MargenVenstre() const { return FMargenVenstre; }
    void SetMargenVenstre(int v) { FMargenVenstre = v; Changed(); }
    int MargenHojre() const { return FMargenHojre; }
    void SetMargenHojre(int v) { FMargenHojre = v; Changed(); }

    // The canvas of the drawing in progress.
    TCanvas* Canvas = nullptr;

    // Working state of the last BeregnRekt: the text rectangle and its size.
    TRect Rekt;
    int Bredde = 0;
    int Hojde = 0;

    // The field rectangle R (right and bottom excluded) shrunk by the margins.
    TRect BeregnRekt(const TRect& R);
    // S cut to the text width: the longest prefix that fits, its last three characters replaced
    // by "..." (a prefix under three characters keeps all of them).
    QString AfkortTekst(const QString& S);

private:
    int FMargenOppe = 0;
    int FMargenNede = 0;
    int FMargenVenstre = 0;
    int FMargenHojre = 0;
};

class TTekstSkrivX : public TTekstGrundX {
public:
    TAlignVandretX AlignVandret() const { return FAlignVandret; }
    void SetAlignVandret(TAlignVandretX v) { FAlignVandret = v; Changed(); }
    TAlignLodretX AlignLodret() const { return FAlignLodret; }
    void SetAlignLodret(TAlignLodretX v) { FAlignLodret = v; Changed(); }
    int LinieAfstand() const { return FLinieAfstand; }
    void SetLinieAfstand(int v) { FLinieAfstand = v; Changed(); }
    bool Genkey() const { return FGenkey; }
    void SetGenkey(bool v) { FGenkey = v; Changed(); }

    // The three writing modes; they work on Canvas and the rectangle of the last BeregnRekt.
    void SkrivNormalTekst(const QString& Tekst);
    void SkrivLodretTekst(const QString& Tekst);
    void SkrivOpdelTekst(const QString& Tekst);

private:
    // One line with "&" marking the underlined letters, starting at (X, Y).
    void UdskrivUTekst(int X, int Y, const QString& Tekst);
    // Draws one character underlined.
    void Understreget(int X, int Y, const QString& c);
    // At a space: whether the word after it would not fit on the line L any more.
    bool Ordwrap(const QString& Tekst, int i, const QString& L);

    TAlignVandretX FAlignVandret = avCentrer;
    TAlignLodretX FAlignLodret = alCentrer;
    int FLinieAfstand = 0;
    bool FGenkey = false;
};

class TTekstX : public TTekstSkrivX {
public:
    bool LodretTekst() const { return FLodretTekst; }
    void SetLodretTekst(bool v) { FLodretTekst = v; Changed(); }
    bool OpdelTekst() const { return FOpdelTekst; }
    void SetOpdelTekst(bool v) { FOpdelTekst = v; Changed(); }
    int AktivVandret() const { return FAktivVandret; }
    void SetAktivVandret(int v) { FAktivVandret = v; }
    int AktivLodret() const { return FAktivLodret; }
    void SetAktivLodret(int v) { FAktivLodret = v; }
    TColor FarveNormal() const { return FFarveNormal; }
    void SetFarveNormal(TColor v) { FFarveNormal = v; Changed(); }
    TColor FarveAktiv() const { return FFarveAktiv; }
    void SetFarveAktiv(TColor v) { FFarveAktiv = v; Changed(); }
    TColor FarveOver() const { return FFarveOver; }
    void SetFarveOver(TColor v) { FFarveOver = v; Changed(); }
    TColor FarveInaktiv() const { return FFarveInaktiv; }
    void SetFarveInaktiv(TColor v) { FFarveInaktiv = v; Changed(); }
    TColor FarveSkygge() const { return FFarveSkygge; }
    void SetFarveSkygge(TColor v) { FFarveSkygge = v; Changed(); }
    bool SkyggeTekst() const { return FSkyggeTekst; }
    void SetSkyggeTekst(bool v) { FSkyggeTekst = v; Changed(); }
    int SkyggeDybdeL() const { return FSkyggeDybdeL; }
    void SetSkyggeDybdeL(int v) { FSkyggeDybdeL = v; Changed(); }
    int SkyggeDybdeV() const { return FSkyggeDybdeV; }
    void SetSkyggeDybdeV(int v) { FSkyggeDybdeV = v; Changed(); }
    bool SkyggeInaktiv() const { return FSkyggeInaktiv; }
    void SetSkyggeInaktiv(bool v) { FSkyggeInaktiv = v; }

    // Writes Tekst into the field rectangle R (right and bottom excluded) in CanFont, coloured by
    // the field state; gives the text rectangle used (R itself for an empty text).
    TRect SkrivTekst(TCanvas& Can, const TRect& R, const TFont& CanFont, const QString& Tekst, int Tilstand);

private:
    void StateFarve(int Tilstand);
    void Udskriv(QString& Tekst, bool Afkort);

    bool FLodretTekst = false;
    bool FOpdelTekst = false;
    int FAktivVandret = 1;
    int FAktivLodret = 1;
    TColor FFarveNormal = platform::clBlack;
    TColor FFarveAktiv = platform::clBlack;
    TColor FFarveOver = platform::clBlack;
    TColor FFarveInaktiv = platform::clGray;
    TColor FFarveSkygge = platform::clWhite;
    bool FSkyggeTekst = false;
    int FSkyggeDybdeL = 1;
    int FSkyggeDybdeV = 1;
    bool FSkyggeInaktiv = true;
};

} // namespace toolkit::framed
