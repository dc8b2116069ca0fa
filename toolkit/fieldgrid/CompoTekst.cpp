/*
 * Draws one text into a rectangle of a canvas in the font that suits the cell's state. SkrivTekst
 * only guards the FSkyggeMade flag; the work is done in Skriv, which picks the font, shrinks the
 * rectangle by the margins and then takes one of three layouts: vertical, wrapped or a single
 * line. A raised or sunken text runs through Skriv twice, first moved and in the relief font, then
 * unmoved in the state font. The font must be on the canvas before anything is measured, because
 * widths and heights come from the canvas.
 */
#include "toolkit/fieldgrid/CompoTekst.h"

#include <algorithm>

namespace toolkit::fieldgrid {

using namespace platform;

TCompoTekst::TCompoTekst(QObject* owner)
    : QObject(owner)
{
}

TCompoTekst::~TCompoTekst() = default;

void TCompoTekst::SkrivTekst(TCanvas& Can, TRect Rekt, const TFont& CTFont, const QString& S, std::uint8_t FeltSit)
{
    // The foreground flag belongs to one call (and the relief pass it starts) only.
    struct Nulstil {
        bool& flag;
        // Runs on every way out of Skriv, early returns included. A flag left set would make the
        // next call skip its relief.
        ~Nulstil() { flag = false; }
    } nulstil{FSkyggeMade};
    Skriv(Can, Rekt, CTFont, S, FeltSit);
}

// Calls itself at most once per text: the second call finds FSkyggeMade set, takes the plain font
// branch and so leaves reliefPass false.
void TCompoTekst::Skriv(TCanvas& Can, TRect Rekt, const TFont& CTFont, const QString& S, std::uint8_t FeltSit)
{
    // Leaves before the canvas is touched, so an empty text changes neither font nor brush.
    if (S.isEmpty())
        return;
    const TColor brushFarve = Can.Brush.Color;
    // A local copy, since FHojreStillet may override the alignment for this text without changing
    // the stored setting.
    TAlignVandret align = FAlignVandret;

    // Font and relief.
    const TRect gemtRekt = Rekt;
    bool reliefPass = false;
    if (FTypeTekst && !FSkyggeMade) {
        TTekstType type = FNormal;
        switch (FeltSit) {
        case fsAktiv: type = FAktiv; break;
        case fsOver: type = FOver; break;
        case fsOverAktiv: type = FOverAktiv; break;
        case fsInAktiv: type = FInaktiv; break;
        default: break;
        }
        switch (type) {
        case ttNormal:
            FSkyggeMade = true;
            if (FeltSit == fsAktiv || FeltSit == fsOver || FeltSit == fsOverAktiv)
                Can.Font.Assign(FFontAktiv);
            else if (FeltSit == fsInAktiv)
                Can.Font.Assign(FFontInAktiv);
            else
                Can.Font.Assign(CTFont);
            break;
        case ttUd:
            Can.Font.Assign(FFontDybde);
            Rekt.Offset(-FDybdeLodret, -FDybdeVandret);
            reliefPass = true;
            break;
        case ttInd:
            Can.Font.Assign(FFontDybde);
            Rekt.Offset(FDybdeLodret, FDybdeVandret);
            reliefPass = true;
            break;
        }
    } else {
        switch (FeltSit) {
        case fsAktiv:
        case fsOverAktiv: Can.Font.Assign(FFontAktiv); break;
        case fsOver: Can.Font.Assign(FFontOver); break;
        case fsInAktiv: Can.Font.Assign(FFontInAktiv); break;
        default: Can.Font.Assign(CTFont); break;
        }
    }

    if (FHojreStillet && !FLodretTekst)
        align = tvHojre;

    // From here on Rekt is the area inside the margins. Margins wider than the field give a
    // negative FV or FL, which the size tests below treat as no room.
    Rekt.Left += FMargenVenstre;
    Rekt.Top += FMargenOppe;
    Rekt.Right -= FMargenHojre;
    Rekt.Bottom -= FMargenNede;

    if (FeltSit == fsAktiv || FeltSit == fsOverAktiv)
        Rekt.Offset(FAktivVandret, FAktivLodret);

    const int FV = Rekt.Right - Rekt.Left;
    const int FL = Rekt.Bottom - Rekt.Top;

    // Passes gemtRekt and not Rekt, because the second call applies the margins and the pressed
    // offset itself; with Rekt they would count twice.
    auto forgrund = [&](const QString& tekst) {
        // The foreground over a relief pass: the state font at the unmoved place.
        if (!reliefPass)
            return;
        FSkyggeMade = true;
        Skriv(Can, gemtRekt, CTFont, tekst, FeltSit);
    };

    if (FLodretTekst) {
        // A column narrower than one "A" draws nothing. The brush has not been changed yet, so
        // there is nothing to restore.
        if (Can.TextWidth(QStringLiteral("A")) > FV)
            return;
        Can.Brush.Style = TBrushStyle::bsClear;
        TekstLodret(Can, Rekt, S, align, FV, FL);
        Can.Brush.Style = TBrushStyle::bsSolid;
        Can.Brush.Color = brushFarve;
        forgrund(S);
        return;
    }

    // A text taller than the field is left out altogether, not clipped.
    if (Can.TextHeight(S) > FL)
        return;
    Can.Brush.Style = TBrushStyle::bsClear;
    if (FOpdelTekst) {
        DelTekst(Can, Rekt, S, FV);
        Can.Brush.Style = TBrushStyle::bsSolid;
        Can.Brush.Color = brushFarve;
        forgrund(S);
        return;
    }

    QString tekst = S;
    // Smaller type for a text too wide, the field's own font again afterwards.
    struct Hoejde {
        TFont& font;
        int gemt;
        ~Hoejde() { font.Height = gemt; }
    } hoejde{Can.Font, Can.Font.Height};
    // Goes down one unit at a time. With Height 16 and FTilpasMindst 12, a text that first fits at
    // 14 is drawn at 14; one still too wide at 12 is cut below.
    while (FTilpasMindst > 0 && Can.Font.Height > FTilpasMindst && Can.TextWidth(tekst) > FV)
        --Can.Font.Height;
    if (Can.TextWidth(tekst) > FV)
        tekst = AfkortetS(Can, tekst, FV);
    const int TW = Can.TextWidth(tekst);
    const int TH = Can.TextHeight(tekst);
    int X = Rekt.Left;
    switch (align) {
    // For example Left 10, FV 100 and TW 40 give X = 10 + 30 = 40.
    case tvCenter: X = Rekt.Left + (FV - TW) / 2; break;
    case tvVenstre: X = Rekt.Left; break;
    case tvHojre: X = Rekt.Right - TW; break;
    }
    int Y = Rekt.Top;
    switch (FAlignLodret) {
    case tlCenter: Y = Rekt.Top + (FL - TH) / 2; break;
    case tlOppe: Y = Rekt.Top; break;
    case tlNede: Y = Rekt.Bottom - TH; break;
    }
    if (FGenkey)
        UdskrivUTekst(Can, X, Y, tekst);
    else
        Can.TextOut(X, Y, tekst);
    Can.Brush.Style = TBrushStyle::bsSolid;
    Can.Brush.Color = brushFarve;
    // Hands on the cut text, so the foreground cannot show more characters than the relief beneath
    // it; it is still measured again in its own font.
    forgrund(tekst);
}

QString TCompoTekst::AfkortetS(TCanvas& Can, const QString& S, int FV)
{
    // The longest leading part whose summed character widths fit; no ellipsis.
    QString res;
    // With FV 25 and characters 10 wide, two are kept: the third would make 30.
    int bredde = 0;
    for (QChar c : S) {
        const int w = Can.TextWidth(QString(c));
        if (bredde + w > FV)
            break;
        res += c;
        bredde += w;
    }
    return res;
}

void TCompoTekst::TegnUnderstreget(TCanvas& Can, int X, int Y, QChar c)
{
    // The old style is put back so that only this character is underlined and the caller measures
    // the next step in the plain style.
    const TFontStyles gemt = Can.Font.Style;
    Can.Font.Style = gemt | fsUnderline;
    Can.TextOut(X, Y, QString(c));
    Can.Font.Style = gemt;
}

void TCompoTekst::UdskrivUTekst(TCanvas& Can, int X, int Y, const QString& S)
{
    // The caller's width includes the '&', which is not drawn; half its width keeps a centred text
    // centred. With characters 10 wide, "&Fil" in a field of 100 measures 40 and starts at 30;
    // moved to 35, its three letters end at 65.
    X += Can.TextWidth(QStringLiteral("&")) / 2;
    for (int i = 0; i < S.size(); ++i) {
        QChar c = S[i];
        if (c == u'&') {
            ++i;
            // A trailing '&' has no letter to mark and draws nothing, while "&&" gives one
            // underlined '&'.
            if (i >= S.size())
                break;
            c = S[i];
            TegnUnderstreget(Can, X, Y, c);
        } else {
            Can.TextOut(X, Y, QString(c));
        }
        X += Can.TextWidth(QString(c));
    }
}

// Writes from the top left corner; neither alignment setting is used here. Lines break at spaces
// where possible, and a word wider than FV is broken inside.
void TCompoTekst::DelTekst(TCanvas& Can, const TRect& Rekt, const QString& S, int FV)
{
    if (Can.TextWidth(S) <= FV) {
        Can.TextOut(Rekt.Left, Rekt.Top, S);
        return;
    }
    const int H = Can.TextHeight(S);
    const int X = Rekt.Left;
    int Y = Rekt.Top;
    QString linie;
    int i = 0;
    while (i < S.size()) {
        const QChar c = S[i];
        const int liniebredde = Can.TextWidth(linie);
        bool brud = liniebredde + Can.TextWidth(QString(c)) > FV;
        if (!brud && c == u' ') {
            // Look ahead: the space and the next word must fit on this line too.
            int slut = S.indexOf(u' ', i + 1);
            if (slut < 0)
                slut = S.size();
            // With FV 50 and characters 10 wide, "abc def" stands at 30 when the space comes; "
            // def" needs 40 more, so "abc" is drawn and "def" starts the next line.
            brud = liniebredde + Can.TextWidth(S.mid(i, slut - i)) > FV;
        }
        if (!brud) {
            linie += c;
            ++i;
            continue;
        }
        Can.TextOut(X, Y, linie);
        // A line spacing that does not move down would never reach the bottom edge; an empty
        // line that cannot take its first character then ends the text.
        if (linie.isEmpty() && H + FLinieAfstand <= 0)
            return;
        Y += H + FLinieAfstand;
        // Stops before a line that would cross the bottom edge; the rest of the text is dropped.
        if (Y + H > Rekt.Bottom)
            return;
        linie.clear();
        if (c == u' ')
            ++i; // the space at a break is dropped; any other character starts the next line
    }
    Can.TextOut(X, Y, linie);
}

void TCompoTekst::TekstLodret(TCanvas& Can, const TRect& Rekt, const QString& S, TAlignVandret align, int FV, int FL)
{
    const int CH = Can.TextHeight(S);
    const int AW = Can.TextWidth(QStringLiteral("A"));

    int X = Rekt.Left;
    switch (align) {
    case tvCenter: X = Rekt.Left + (FV - AW) / 2; break;
    case tvVenstre: X = Rekt.Left; break;
    case tvHojre: X = Rekt.Right - AW; break;
    }
    // A column wider than the field starts at the left edge instead of outside it.
    X = std::max(X, Rekt.Left);

    int Y = Rekt.Top;
    switch (FAlignLodret) {
    case tlCenter: {
        int T = 0;
        // A space counts half a character height, the same step the drawing loop takes.
        for (QChar c : S)
            T += c == u' ' ? CH / 2 : CH;
        Y = Rekt.Top + (FL - T) / 2;
        break;
    }
    case tlOppe: Y = Rekt.Top; break;
    case tlNede: Y = Rekt.Bottom - int(S.size()) * CH; break;
    }
    // A text taller than the field starts at the top, so it loses its end and not its beginning.
    Y = std::max(Y, Rekt.Top);

    // The vertical counterpart of the shift in UdskrivUTekst: the centring counted a full step for
    // the undrawn '&', and half of it is given back here.
    if (FGenkey)
        Y += Can.TextHeight(QStringLiteral("&")) / 2;

    for (int i = 0; i < S.size(); ++i) {
        const QChar c = S[i];
        if (c == u' ') {
            Y += CH / 2;
        } else if (FGenkey && c == u'&') {
            ++i;
            if (i < S.size()) {
                TegnUnderstreget(Can, X, Y, S[i]);
                Y += CH;
            }
        } else {
            Can.TextOut(X, Y, QString(c));
            Y += CH;
        }
        // Tested after the step, so the first character is drawn even in a field too short for it.
        if (Y + CH > Rekt.Bottom)
            break;
    }
}

} // namespace toolkit::fieldgrid
