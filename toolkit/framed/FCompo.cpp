/*
 * Lays out a grid of fields and paints it in three layers, one per class: frames, then pictures,
 * then texts. Each Paint calls its base class first, so a later layer lies on top of the earlier
 * ones. Setters that change the layout clear FFBeregnet and invalidate, and the next Paint
 * recomputes the rectangles in F. Fields are numbered from 0 on the visible page; adding FStartNr
 * gives the item whose picture and text they show.
 */
#include "toolkit/framed/FCompo.h"

#include <algorithm>

namespace toolkit::framed {

namespace {
// Set while the toolkit itself draws pictures: the bitmap source's StartIndex is set before
// every picture, and that change must not make the grids that share the source paint again.
int g_drawingPictures = 0;

// Counting instead of setting a flag lets guards nest. Copying is forbidden because a copy would
// count down without having counted up.
class DrawingPictures {
public:
    DrawingPictures() { ++g_drawingPictures; }
    ~DrawingPictures() { --g_drawingPictures; }
    DrawingPictures(const DrawingPictures&) = delete;
    DrawingPictures& operator=(const DrawingPictures&) = delete;
};
} // namespace

// --- TFCompo --------------------------------------------------------------------------------

TFCompo::TFCompo(QWidget* parent)
    : TPreFelter(parent)
{
}

TFCompo::~TFCompo() = default;

void TFCompo::SetRammeFelt(TRammeFeltX* v)
{
    // The frame style supplies the gaps, border and margin of the layout, so a new one makes the
    // rectangles stale. Null is allowed: the gaps become 0 and no frames are drawn.
    FRammeFelt = v;
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetAutoDim(bool v)
{
    if (v == FAutoDim)
        return;
    FAutoDim = v;
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetNumLodret(bool v)
{
    if (v == FNumLodret)
        return;
    FNumLodret = v;
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetFeltBredde(int v)
{
    if (FAutoDim || v == FFeltBredde)
        return;
    FFeltBredde = v;
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetFeltHojde(int v)
{
    if (FAutoDim)
        return;
    // Clamped before the comparison, so asking for 0 when the height is already 1 changes nothing.
    v = std::max(1, v);
    if (v == FFeltHojde)
        return;
    FFeltHojde = v;
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetAntalVandret(int v)
{
    if (v == FAntalVandret)
        return;
    // BeregnFelter divides by this number, so it must not drop below 1.
    FAntalVandret = std::max(1, v);
    JusterAntal();
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetAntalLodret(int v)
{
    if (v == FAntalLodret)
        return;
    FAntalLodret = std::max(1, v);
    JusterAntal();
    FFBeregnet = false;
    Invalidate();
}

void TFCompo::SetAntal(int v)
{
    if (v == FAntal)
        return;
    FAntal = std::min(v, Celler());
    // The total may not be smaller than the number of fields shown.
    if (FAntalIalt < FAntal)
        FAntalIalt = FAntal;
    Invalidate();
}

void TFCompo::SetAntalIalt(int v)
{
    if (v == FAntalIalt)
        return;
    FAntalIalt = v;
    FAntal = std::min(v, Celler());
    Invalidate();
    if (FCompoPainted && OnAntalIalt)
        OnAntalIalt(this, FAntalIalt);
}

void TFCompo::SetStartNr(int v)
{
    if (v == FStartNr)
        return;
    // The last page stays full: with 10 items and 4 fields the highest start is 6, so 8 becomes 6
    // and FSlutNr 9. With fewer items than fields top is negative, which is why the clamp to 0
    // comes second.
    const int top = FAntalIalt - FAntal;
    if (v > top)
        v = top;
    if (v < 0)
        v = 0;
    FStartNr = v;
    FSlutNr = FStartNr + FAntal - 1;
}

void TFCompo::SetEnabled(bool v)
{
    // Records beyond FAntal are dropped here; InitSit adds fresh ones at the next Paint.
    F.resize(std::size_t(std::max(0, FAntal)));
    for (TFeltRec& f : F) {
        // A field that was down comes back down when the grid is enabled again, because Down
        // survives the disabled state.
        f.Sit = v ? (f.Down ? tsNede : tsNormal) : tsInaktiv;
        f.Fokus = false;
    }
    TPreFelter::SetEnabled(v);
}

void TFCompo::JusterAntal()
{
    FAntal = std::min(FAntalIalt, Celler());
    FSlutNr = FStartNr + FAntal - 1;
}

void TFCompo::InitSit()
{
    // Records that exist keep their contents; new ones start normal.
    F.resize(std::size_t(std::max(0, Celler())));
}

void TFCompo::BeregnFelter()
{
    const TRect& fr = FFeltRekt;
    int w = fr.Right - fr.Left;
    int h = fr.Bottom - fr.Top;
    int x0 = fr.Left;
    int y0 = fr.Top;
    // AfstandLodret is the gap between columns and AfstandVandret the gap between rows.
    const int gx = FRammeFelt ? FRammeFelt->AfstandLodret() : 0;
    const int gy = FRammeFelt ? FRammeFelt->AfstandVandret() : 0;

    FSlutNr = FStartNr + FAntal - 1;
    // The field width follows from the column count in both modes, and pixels left over by the
    // division are split between the sides. With w = 102, 3 columns and gx = 5, 92 pixels remain:
    // 30 per field, and x0 moves by 1.
    auto columns = [&] {
        w -= (FAntalVandret - 1) * gx;
        FFeltBredde = w / FAntalVandret;
        x0 += (w - FFeltBredde * FAntalVandret) / 2;
    };
    if (FAutoDim) {
        InitSit();
        columns();
        h -= (FAntalLodret - 1) * gy;
        FFeltHojde = h / FAntalLodret;
        y0 += (h - FFeltHojde * FAntalLodret) / 2;
    } else {
        columns();
        // The rows keep at least gy free above and below them as well as between them. A row
        // step below one pixel cannot be laid out; the grid then gets a single row.
        const int step = FRammeFelt ? gy + FFeltHojde : FFeltHojde;
        if (step < 1)
            FAntalLodret = 1;
        else
            FAntalLodret = std::max(0, (FRammeFelt ? h - gy : h) / step);
        if (FRammeFelt)
            h -= (FAntalLodret - 1) * gy;
        // With h = 100, gy = 4 and a field height of 20, the step is 24 and (100 - 4) / 24 gives 4
        // rows. They leave 88 - 80 = 8 pixels, so y0 moves down by 4.
        y0 += (h - FFeltHojde * FAntalLodret) / 2;
        // The row count has just changed, so FAntal and the size of F must follow before the loop
        // below writes to F.
        JusterAntal();
        InitSit();
    }

    int b = 0, m = 0;
    if (FRammeFelt) {
        b = FRammeFelt->Bredde();
        m = FRammeFelt->Margen();
    }
    int x = x0, y = y0;
    const int cells = Celler();
    for (int i = 0; i < cells; ++i) {
        TFeltRec& f = F[std::size_t(i)];
        f.Nummer = i;
        f.YR = {x, y, x + FFeltBredde, y + FFeltHojde};
        if (FRammeFelt)
            f.IR = {x + b + m, y + b + m, x + FFeltBredde - b - m + 1, y + FFeltHojde - b - m + 1};
        else
            f.IR = f.YR;
        // Numbers run along the rows, or down the columns with FNumLodret. In a grid of 3 columns
        // and 2 rows, field 3 starts the second row in the first case, and field 2 the second
        // column in the other.
        if (!FNumLodret) {
            if ((i + 1) % FAntalVandret != 0) {
                x += FFeltBredde + gx;
            } else {
                x = x0;
                y += FFeltHojde + gy;
            }
        } else {
            if ((i + 1) % FAntalLodret != 0) {
                y += FFeltHojde + gy;
            } else {
                y = y0;
                x += FFeltBredde + gx;
            }
        }
    }
    // The layout is kept for later paints only in this case; otherwise every Paint computes it
    // again.
    FFBeregnet = FAutoDim && FRammeFelt && !FRammeFelt->TilpasAlign();
}

void TFCompo::MakeRamme(int Nr)
{
    if (!ErFelt(Nr) || !FRammeFelt)
        return;
    const TFeltRec& f = F[std::size_t(Nr)];
    // A focused field shows its focus outline only while it is down or over.
    FRammeFelt->MakeRamme(Canvas(), f.YR, f.Sit, f.Fokus && f.Sit > 1);
}

void TFCompo::PaintFelter()
{
    for (int n = 0; n < FAntal; ++n)
        MakeRamme(n);
}

void TFCompo::Paint()
{
    TPreFelter::Paint();
    // The rectangles still hold, but SetEnabled may have shortened F.
    if (FFBeregnet)
        InitSit();
    else
        BeregnFelter();
    if (FAntal > 0)
        PaintFelter();
}

// --- TBFCompo -------------------------------------------------------------------------------

TBFCompo::TBFCompo(QWidget* parent)
    : TFCompo(parent)
{
}

TBFCompo::~TBFCompo()
{
    // The source's listener captures this, so it must be gone before the grid is.
    if (FBitmapFelt)
        FBitmapFelt->RemoveListener(this);
}

void TBFCompo::StyleChanged()
{
    if (g_drawingPictures == 0)
        Invalidate();
}

void TBFCompo::SetBitmapFelt(TBitmapX* v)
{
    if (FBitmapFelt && FBitmapFelt != v)
        FBitmapFelt->RemoveListener(this);
    FBitmapFelt = v;
    if (v)
        v->AddListener(this, [this] { StyleChanged(); });
    Invalidate();
}

void TBFCompo::SetBitmapIndex(int v)
{
    if (v == FBitmapIndex)
        return;
    FBitmapIndex = v;
    Invalidate();
}

void TBFCompo::MakeBitmap(int Nr)
{
    if (!ErFelt(Nr) || !FBitmapFelt)
        return;
    const TFeltRec& f = F[std::size_t(Nr)];
    // Must exist before SetStartIndex, whose change notice would otherwise invalidate the grids
    // listening to this source, this one included, on every paint.
    DrawingPictures guard;
    FBitmapFelt->SetStartIndex(FBitmapIndex);
    // The picture goes by item number, the rectangle and state by field number: with FStartNr =
    // 12, field 3 asks for picture 15.
    FBitmapFelt->PutBitmap(Nr + FStartNr, Canvas(), f.IR, f.Sit);
}

void TBFCompo::PaintBitmaps()
{
    for (int n = 0; n < FAntal; ++n)
        MakeBitmap(n);
}

void TBFCompo::Paint()
{
    TFCompo::Paint();
    if (FAntal > 0)
        PaintBitmaps();
}

// --- TBTFCompo ------------------------------------------------------------------------------

TBTFCompo::TBTFCompo(QWidget* parent)
    : TBFCompo(parent)
{
    Font.OnChange = [this] { Invalidate(); };
}

TBTFCompo::~TBTFCompo()
{
    if (FTekstFelt)
        FTekstFelt->RemoveListener(this);
}

void TBTFCompo::SetTekstFelt(TTekstX* v)
{
    if (FTekstFelt && FTekstFelt != v)
        FTekstFelt->RemoveListener(this);
    FTekstFelt = v;
    if (v) {
        v->AddListener(this, [this] { StyleChanged(); });
        Invalidate();
    }
}

void TBTFCompo::NyTekst(int FeltNr, const QString& S)
{
    if (FeltNr < 0)
        return;
    if (FeltNr < FTekst.size())
        FTekst[FeltNr] = S;
    else
        FTekst.append(S);
    if (!FCompoPainted)
        return;
    // Only the changed item's field is redrawn, in the layer order of Paint; an item off the
    // visible page is just stored.
    const int n = FeltNr - FStartNr;
    if (!ErFelt(n))
        return;
    MakeRamme(n);
    MakeBitmap(n);
    MakeTekst(n);
    Flush();
}

int TBTFCompo::TekstHojde()
{
    if (FTekst.isEmpty())
        return 0;
    TImageCanvas& c = Canvas();
    // Measuring uses the canvas font, which other drawing may have changed.
    c.Font.Assign(Font);
    return c.TextHeight(QStringLiteral("Aykj"));
}

int TBTFCompo::TekstBredde()
{
    if (FTekst.isEmpty())
        return 0;
    TImageCanvas& c = Canvas();
    c.Font.Assign(Font);
    int w = 0;
    // Covers all texts, not just the visible page, and at full length, before MakeTekst strips a
    // folder or extension.
    for (const QString& s : FTekst)
        w = std::max(w, c.TextWidth(s));
    return w;
}

void TBTFCompo::MakeTekst(int Nr)
{
    if (!ErFelt(Nr) || !FTekstFelt)
        return;
    const int k = Nr + FStartNr;
    // There may be fewer texts than items; such fields stay without text.
    if (k < 0 || k >= FTekst.size())
        return;
    QString S = FTekst[k];
    switch (FTekstUdskriv) {
    case tuNormal: break;
    case tuExtractFilename: S = ExtractFileName(S); break;
    case tuFilecaption: S = NoExt(S); break;
    }
    const TFeltRec& f = F[std::size_t(Nr)];
    FTekstFelt->SkrivTekst(Canvas(), f.IR, Font, S, f.Sit);
}

void TBTFCompo::PaintTekst()
{
    for (int n = 0; n < FAntal; ++n)
        MakeTekst(n);
}

void TBTFCompo::Paint()
{
    TBFCompo::Paint();
    if (FAntal > 0 && FTekstFelt)
        PaintTekst();
}

} // namespace toolkit::framed
