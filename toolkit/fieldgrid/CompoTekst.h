#pragma once
// The text writer of the field grids: it holds the text settings and draws one text into one
// rectangle of a canvas on request. The font follows the cell's state; the text is placed by
// alignment, margins and a "pressed" offset, cut or wrapped when too wide, optionally written
// vertically, with an underlined key letter after '&', or in relief (drawn twice). Several grids
// may share one writer.

#include "toolkit/fieldgrid/XRamme.h"

#include "platform/canvas.h"
#include "platform/font.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace toolkit::fieldgrid {

using platform::TFont;

enum TAlignVandret { tvCenter, tvVenstre, tvHojre };
enum TAlignLodret { tlCenter, tlOppe, tlNede };
// Relief: none, raised, sunken.
enum TTekstType { ttNormal, ttUd, ttInd };

class TCompoTekst : public QObject {
    Q_OBJECT
public:
    explicit TCompoTekst(QObject* owner = nullptr);
    ~TCompoTekst() override;

    // One receiver: a grid connects its repaint request when the writer is assigned to it.
    TNotifyEvent OnChange;

    int MargenOppe() const { return FMargenOppe; }
    int MargenNede() const { return FMargenNede; }
    int MargenVenstre() const { return FMargenVenstre; }
    int LinieAfstand() const { return FLinieAfstand; }
    int MargenHojre() const { return FMargenHojre; }
    TAlignLodret AlignLodret() const { return FAlignLodret; }
    TAlignVandret AlignVandret() const { return FAlignVandret; }
    bool OpdelTekst() const { return FOpdelTekst; }
    int AktivLodret() const { return FAktivLodret; }
    int AktivVandret() const { return FAktivVandret; }
    bool Genkey() const { return FGenkey; }
    bool LodretTekst() const { return FLodretTekst; }
    bool HojreStillet() const { return FHojreStillet; }
    const TFont& FontAktiv() const { return FFontAktiv; }
    const TFont& FontInAktiv() const { return FFontInAktiv; }
    const TFont& FontDybde() const { return FFontDybde; }
    const TFont& FontOver() const { return FFontOver; }
    TTekstType Inaktiv() const { return FInaktiv; }
    TTekstType OverAktiv() const { return FOverAktiv; }
    TTekstType Aktiv() const { return FAktiv; }
    TTekstType Over() const { return FOver; }
    TTekstType Normal() const { return FNormal; }
    bool TypeTekst() const { return FTypeTekst; }
    std::uint8_t DybdeLodret() const { return FDybdeLodret; }
    std::uint8_t DybdeVandret() const { return FDybdeVandret; }

    // Every stored setting raises OnChange, changed or not.
    void SetMargenOppe(int v) { Set(FMargenOppe, v); }
    void SetMargenNede(int v) { Set(FMargenNede, v); }
    void SetMargenVenstre(int v) { Set(FMargenVenstre, v); }
    void SetLinieAfstand(int v) { Set(FLinieAfstand, v); }
    void SetMargenHojre(int v) { Set(FMargenHojre, v); }
    void SetAlignLodret(TAlignLodret v) { Set(FAlignLodret, v); }
    void SetAlignVandret(TAlignVandret v) { Set(FAlignVandret, v); }
    void SetOpdelTekst(bool v) { Set(FOpdelTekst, v); }
    void SetAktivLodret(int v) { Set(FAktivLodret, v); }
    void SetAktivVandret(int v) { Set(FAktivVandret, v); }
    void SetGenkey(bool v) { Set(FGenkey, v); }
    void SetLodretTekst(bool v) { Set(FLodretTekst, v); }
    void SetInaktiv(TTekstType v) { Set(FInaktiv, v); }
    void SetOverAktiv(TTekstType v) { Set(FOverAktiv, v); }
    void SetAktiv(TTekstType v) { Set(FAktiv, v); }
    void SetOver(TTekstType v) { Set(FOver, v); }
    void SetNormal(TTekstType v) { Set(FNormal, v); }
    void SetTypeTekst(bool v) { Set(FTypeTekst, v); }
    void SetDybdeLodret(std::uint8_t v) { Set(FDybdeLodret, v); }
    void SetDybdeVandret(std::uint8_t v) { Set(FDybdeVandret, v); }
    // The font setters copy the given font.
    void SetFontAktiv(const TFont& v) { FFontAktiv.Assign(v); Changed(); }
    void SetFontInAktiv(const TFont& v) { FFontInAktiv.Assign(v); Changed(); }
    void SetFontDybde(const TFont& v) { FFontDybde.Assign(v); Changed(); }
    void SetFontOver(const TFont& v) { FFontOver.Assign(v); Changed(); }
    // Set by the calling grid before each text: right-align this text (horizontal text only).
    void SetHojreStillet(bool v) { FHojreStillet = v; }
    // The smallest type a one-line text goes down to so that it shows whole in its field; 0 (the
    // default) leaves the type as it is and cuts the text at the field's edge.
    int TilpasMindst() const { return FTilpasMindst; }
    void SetTilpasMindst(int v) { Set(FTilpasMindst, v); }

    // Draws S in Rekt for a cell in state FeltSit (0 normal, 1 active, 2 hovered, 3 hovered and
    // active, 4 inactive); CTFont is the caller's font for the normal state. Afterwards the
    // brush is solid in its earlier colour and the canvas keeps the font chosen last.
    void SkrivTekst(TCanvas& Can, TRect Rekt, const TFont& CTFont, const QString& S, std::uint8_t FeltSit);

private:
    void Changed() { if (OnChange) OnChange(); }
    template <typename T>
    void Set(T& field, T v)
    {
        field = v;
        Changed();
    }

    void Skriv(TCanvas& Can, TRect Rekt, const TFont& CTFont, const QString& S, std::uint8_t FeltSit);
    QString AfkortetS(TCanvas& Can, const QString& S, int FV);
    void UdskrivUTekst(TCanvas& Can, int X, int Y, const QString& S);
    void DelTekst(TCanvas& Can, const TRect& Rekt, const QString& S, int FV);
    void TekstLodret(TCanvas& Can, const TRect& Rekt, const QString& S, TAlignVandret align, int FV, int FL);
    void TegnUnderstreget(TCanvas& Can, int X, int Y, QChar c);

    int FMargenOppe = 0;
    int FMargenNede = 0;
    int FMargenVenstre = 0;
    int FLinieAfstand = 0;
    int FMargenHojre = 0;
    TAlignLodret FAlignLodret = tlCenter;
    TAlignVandret FAlignVandret = tvCenter;
    bool FOpdelTekst = false;
    int FAktivLodret = 2;
    int FAktivVandret = 2;
    bool FGenkey = false;
    bool FLodretTekst = false;
    bool FHojreStillet = false;
    TFont FFontAktiv;
    TFont FFontInAktiv;
    TTekstType FInaktiv = ttNormal;
    TTekstType FOverAktiv = ttNormal;
    TTekstType FAktiv = ttNormal;
    TTekstType FOver = ttNormal;
    TTekstType FNormal = ttNormal;
    bool FTypeTekst = false;
    std::uint8_t FDybdeLodret = 0;
    std::uint8_t FDybdeVandret = 0;
    int FTilpasMindst = 0;
    TFont FFontDybde;
    TFont FFontOver;
    // Set while the foreground pass of a relief text runs.
    bool FSkyggeMade = false;
};

} // namespace toolkit::fieldgrid
