#include "toolkit/framed/TekstX.h"

#include "toolkit/framed/RammeX.h"

#include <algorithm>

namespace toolkit::framed {

using platform::TBrushStyle;

namespace {

// Brush style clear while writing (text without a background), solid with the old colour after.
class ClearBrush {
public:
    explicit ClearBrush(TCanvas& c) : c_(c), colour_(c.Brush.Color) { c_.Brush.Style = TBrushStyle::bsClear; }
    ~ClearBrush()
    {
        // The earlier style is not remembered: the brush ends solid whatever it was before. Being
        // in the destructor, this also covers the early returns of the layout methods.
        c_.Brush.Style = TBrushStyle::bsSolid;
        c_.Brush.Color = colour_;
    }
    ClearBrush(const ClearBrush&) = delete;
    ClearBrush& operator=(const ClearBrush&) = delete;

private:
    TCanvas& c_;
    TColor colour_;
};

const QString kAmp = QStringLiteral("&");
const QChar kSpace = QLatin1Char(' ');

} // namespace

// --- TTekstGrundX ---------------------------------------------------------------------------

TRect TTekstGrundX::BeregnRekt(const TRect& R)
{
    // Bredde and Hojde are stored apart from Rekt; SkrivTekst later only moves Rekt, which keeps
    // its size, so they stay valid.
    Rekt = {R.Left + FMargenVenstre, R.Top + FMargenOppe, R.Right - FMargenHojre, R.Bottom - FMargenNede};
    Bredde = Rekt.Width();
    Hojde = Rekt.Height();
    return Rekt;
}

QString TTekstGrundX::AfkortTekst(const QString& S)
{
    if (Canvas->TextWidth(S) <= Bredde)
        return S;
    QString P;
    int widthP = 0;
    // Collects the characters that fit, then gives up the last three for the dots. At 10 pixels a
    // character and Bredde = 55, "Telephone" fills P with "Telep" and comes out as "Te...". P is
    // measured whole each time rather than by adding up character widths.
    for (QChar c : S) {
        if (widthP + Canvas->TextWidth(QString(c)) > Bredde)
            break;
        P.append(c);
        widthP = Canvas->TextWidth(P);
    }
    if (P.size() >= 3)
        P.chop(3);
    return P + QStringLiteral("...");
}

// --- TTekstSkrivX ---------------------------------------------------------------------------

void TTekstSkrivX::Understreget(int X, int Y, const QString& c)
{
    Canvas->Font.Style |= platform::fsUnderline;
    Canvas->TextOut(X, Y, c);
    Canvas->Font.Style &= ~platform::TFontStyles(platform::fsUnderline);
}

void TTekstSkrivX::UdskrivUTekst(int X, int Y, const QString& Tekst)
{
    // The caller's width includes the "&", which is not drawn. Starting half its width further
    // right keeps a centred text with one marker centred.
    X += Canvas->TextWidth(kAmp) / 2;
    for (int i = 0; i < Tekst.size(); ++i) {
        QString c(Tekst[i]);
        if (Tekst[i] == QLatin1Char('&')) {
            if (++i >= Tekst.size())
                break; // a closing "&" draws nothing
            // The character after the marker is taken as it is, so "&&" draws one underlined "&".
            c = QString(Tekst[i]);
            Understreget(X, Y, c);
        } else {
            Canvas->TextOut(X, Y, c);
        }
        X += Canvas->TextWidth(c);
    }
}

void TTekstSkrivX::SkrivNormalTekst(const QString& Tekst)
{
    const int w = Canvas->TextWidth(Tekst);
    const int h = Canvas->TextHeight(Tekst);
    int X = Rekt.Left;
    switch (FAlignVandret) {
    // With Bredde = 100 and w = 40 the text starts 30 pixels in. A text wider than Bredde gives a
    // negative offset and starts left of Rekt.
    case avCentrer: X = Rekt.Left + (Bredde - w) / 2; break;
    case avVenstre: X = Rekt.Left; break;
    case avHojre: X = Rekt.Right - w; break;
    }
    int Y = Rekt.Top;
    switch (FAlignLodret) {
    case alCentrer: Y = Rekt.Top + (Hojde - h) / 2; break;
    case alOppe: Y = Rekt.Top; break;
    case alNede: Y = Rekt.Bottom - h; break;
    }
    ClearBrush brush(*Canvas);
    if (FGenkey)
        UdskrivUTekst(X, Y, Tekst);
    else
        Canvas->TextOut(X, Y, Tekst);
}

void TTekstSkrivX::SkrivLodretTekst(const QString& Tekst)
{
    const int TekstH = Canvas->TextHeight(Tekst);
    ClearBrush brush(*Canvas);

    // The column is placed by the width of "A", one value for all letters, so they share the same
    // left edge.
    const int wA = Canvas->TextWidth(QStringLiteral("A"));
    int X = Rekt.Left;
    switch (FAlignVandret) {
    case avCentrer: X = Rekt.Left + (Bredde - wA) / 2; break;
    case avVenstre: X = Rekt.Left; break;
    case avHojre: X = Rekt.Right - wA; break;
    }
    X = std::max(X, Rekt.Left);

    int Y = Rekt.Top;
    switch (FAlignLodret) {
    case alCentrer: {
        int H = 0; // a space takes half a line
        for (QChar c : Tekst)
            H += c == kSpace ? TekstH / 2 : TekstH;
        Y = Rekt.Top + (Hojde - H) / 2;
        break;
    }
    case alOppe: Y = Rekt.Top; break;
    case alNede: Y = Rekt.Bottom - int(Tekst.size()) * TekstH; break;
    }
    Y = std::max(Y, Rekt.Top);
    // Same correction as in UdskrivUTekst, here downwards: the marker was counted as a line in H
    // but takes none when drawn.
    if (FGenkey)
        Y += Canvas->TextHeight(kAmp) / 2;

    for (int i = 0; i < Tekst.size(); ++i) {
        const QChar c = Tekst[i];
        if (c == kSpace) {
            Y += TekstH / 2;
            if (Y + TekstH > Rekt.Bottom)
                return;
            continue;
        }
        if (FGenkey && c == QLatin1Char('&')) {
            if (++i >= Tekst.size())
                return;
            Understreget(X, Y, QString(Tekst[i]));
        } else {
            Canvas->TextOut(X, Y, QString(c));
        }
        Y += TekstH;
        // Stops when the next whole line would pass the bottom. With lines of 16 in a height of
        // 40, two letters are drawn, since a third would end at 48.
        if (Y + TekstH > Rekt.Bottom)
            return;
    }
}

bool TTekstSkrivX::Ordwrap(const QString& Tekst, int i, const QString& L)
{
    if (Tekst[i] != kSpace)
        return false;
    // W is the space and the word after it. At 10 pixels a character and Bredde = 80, L = "Open"
    // before " file" needs 40 + 50, so the line breaks at the space.
    QString W(kSpace);
    for (int j = i + 1; j < Tekst.size() && Tekst[j] != kSpace; ++j)
        W.append(Tekst[j]);
    return Canvas->TextWidth(L) + Canvas->TextWidth(W) > Bredde;
}

void TTekstSkrivX::SkrivOpdelTekst(const QString& Tekst)
{
    ClearBrush brush(*Canvas);
    if (Canvas->TextWidth(Tekst) <= Bredde) {
        Canvas->TextOut(Rekt.Left, Rekt.Top, Tekst);
        return;
    }
    const int h = Canvas->TextHeight(Tekst);
    // The line step must be positive, or the lines would never run out below; a step below one
    // pixel is taken as one.
    const int step = std::max(1, h + FLinieAfstand);
    QString L;
    const int X = Rekt.Left;
    int Y = Rekt.Top;
    int i = 0;
    while (i < Tekst.size()) {
        const QChar c = Tekst[i];
        if (Canvas->TextWidth(L) + Canvas->TextWidth(QString(c)) <= Bredde && !Ordwrap(Tekst, i, L)) {
            L.append(c);
            ++i;
            continue;
        }
        // Reached at a word break or inside a word too long for the line. If not even one
        // character fits, L is empty and i stays put; only Y moves on, which ends the loop.
        Canvas->TextOut(X, Y, L);
        Y += step;
        if (Y + h > Rekt.Bottom)
            return; // the rest of the text does not fit
        L.clear();
        if (c == kSpace)
            ++i; // a space at a line break is dropped; any other character begins the next line
    }
    Canvas->TextOut(X, Y, L);
}

// --- TTekstX --------------------------------------------------------------------------------

void TTekstX::StateFarve(int Tilstand)
{
    TFont& f = Canvas->Font;
    switch (Tilstand) {
    case tsInaktiv: f.Color = FFarveInaktiv; break;
    case tsNormal: f.Color = FFarveNormal; break;
    case tsNede:
    case tsNede2: f.Color = FFarveAktiv; break;
    case tsOver: f.Color = FFarveOver; break;
    default: break; // any other state keeps the colour the font has now
    }
}

// Tekst is changed in place when shortened, so that SkrivTekst's second pass writes the same
// shortened text over its shadow. Column layout wins over wrapping, and neither shortens.
void TTekstX::Udskriv(QString& Tekst, bool Afkort)
{
    if (FLodretTekst) {
        SkrivLodretTekst(Tekst);
    } else if (FOpdelTekst) {
        SkrivOpdelTekst(Tekst);
    } else {
        if (Afkort)
            Tekst = AfkortTekst(Tekst);
        SkrivNormalTekst(Tekst);
    }
}

TRect TTekstX::SkrivTekst(TCanvas& Can, const TRect& R, const TFont& CanFont, const QString& Tekst, int Tilstand)
{
    if (Tekst.isEmpty())
        return R;
    const bool forcedShadow = Tilstand == tsInaktiv && FSkyggeInaktiv;
    const bool savedShadow = FSkyggeTekst;
    if (forcedShadow)
        FSkyggeTekst = true; // for this drawing only, so no change is announced

    BeregnRekt(R);
    if (Tilstand == tsNede || Tilstand == tsNede2)
        Rekt.Offset(FAktivVandret, FAktivLodret);
    Canvas = &Can;
    Can.Font.Name = CanFont.Name;
    Can.Font.Height = CanFont.Height;
    Can.Font.Style = CanFont.Style;
    // Set before StateFarve, which leaves this colour alone for a state it does not know.
    Can.Font.Color = CanFont.Color;
    StateFarve(Tilstand);

    QString text = Tekst;
    TRect result;
    if (FSkyggeTekst) {
        // The shadow goes first so the text lies on top of it. The returned rectangle is the
        // shadow's, taken before Rekt is moved back.
        Rekt.Offset(FSkyggeDybdeL, FSkyggeDybdeV);
        result = Rekt;
        Can.Font.Color = FFarveSkygge;
        Udskriv(text, true);
        Rekt.Offset(-FSkyggeDybdeL, -FSkyggeDybdeV);
        StateFarve(Tilstand);
        Udskriv(text, false);
        if (forcedShadow)
            FSkyggeTekst = savedShadow;
    } else {
        Udskriv(text, true);
        result = Rekt;
    }
    return result;
}

} // namespace toolkit::framed
