// The cell content layers: a picture (TXBitmap) and a text (TXTekst) in each cell.

#include "toolkit/fieldgrid/Felter.h"

#include <algorithm>

namespace toolkit::fieldgrid {

using namespace platform;

// --- TXBitmap --------------------------------------------------------------------------------

TXBitmap::TXBitmap(QWidget* parent)
    : TXFelter(parent)
    , FFeltBitmap(std::make_unique<TFeltBit>())
{
    FFeltBitmap->OnChange = [this] { Invalidate(); };
}

TXBitmap::~TXBitmap() = default;

// Draws the picture of one cell if SkemaBitType admits its kind: sbIngen leaves out header cells,
// sbKun leaves out the others and sbAlle takes both. Header cells place it in SIR, other cells in
// IR.
void TXBitmap::MakeBitmap(int Nr)
{
    if (FNoBitmapPaint || !GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    bool billede = false;
    switch (SkemaRamme().SkemaBitType()) {
    case sbIngen: billede = !f.SkemaFelt; break;
    case sbAlle: billede = true; break;
    case sbKun: billede = f.SkemaFelt; break;
    }
    if (billede)
        FFeltBitmap->PutBitmapListe(Nr, Canvas(), f.SkemaFelt ? f.SIR : f.IR, f.FSit);
}

void TXBitmap::Paint()
{
    TXFelter::Paint();
    // Set after the base class has painted, since the layout done there may have lowered
    // FAntalFelter.
    FFeltBitmap->SetAntal(FAntalFelter);
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeBitmap(i);
}

// --- TXTekst ---------------------------------------------------------------------------------

TXTekst::TXTekst(QWidget* parent)
    : TXBitmap(parent)
{
    FSkemaFont.OnChange = [this] { Invalidate(); };
}

TXTekst::~TXTekst() = default;

void TXTekst::SetTekstListe(const QStringList& v)
{
    FTekstListe = v;
    Invalidate();
}

void TXTekst::SetCompoTekst(TCompoTekst* v)
{
    FCompoTekst = v;
    if (v) {
        // The text object is not owned here and may outlive this control; the guarded pointer
        // becomes null when the control is destroyed, so a late change does no harm.
        QPointer<TXTekst> self(this);
        v->OnChange = [self] {
            if (self)
                self->Invalidate();
        };
    }
    Invalidate();
}

void TXTekst::SetSkemaFont(const TFont& v)
{
    FSkemaFont.Assign(v);
}

void TXTekst::SetDisplay(bool v)
{
    FDisplay = v;
    Invalidate();
}

// The text list may be shorter than the grid; cells beyond its end simply get no text.
void TXTekst::MakeTekst(int Nr)
{
    if (Nr < 0 || Nr >= FTekstListe.size() || !FCompoTekst || !GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    if (f.SkemaFelt) {
        // The setting lives in the text object shared by all cells, so it is written before each
        // text. Otherwise a header cell would inherit FDisplay from the cell drawn before it.
        FCompoTekst->SetHojreStillet(false);
        FCompoTekst->SkrivTekst(Canvas(), f.SIR, FSkemaFont, FTekstListe[Nr], f.FSit);
    } else {
        FCompoTekst->SetHojreStillet(FDisplay);
        FCompoTekst->SkrivTekst(Canvas(), f.IR, Font(), FTekstListe[Nr], f.FSit);
    }
}

// Redraws one cell in the existing image, which spares a full repaint on each state change. It
// needs the positions from a finished layout. Frame, picture and text are drawn in the same order
// as in a full Paint, since each layer covers the one below.
void TXTekst::TegnFelt(int Nr)
{
    if (!FCompoMade || !GyldigtFelt(Nr))
        return;
    MakeRamme(Nr);
    MakeBitmap(Nr);
    MakeTekst(Nr);
    Canvas().EndPaint();
    Vis();
}

void TXTekst::TekstFelt(int Nr, const QString& S)
{
    if (Nr < 0)
        return;
    // Fills the gap with empty texts: setting cell 4 in a list of 2 adds three entries, so that
    // index 4 exists.
    while (FTekstListe.size() < Nr + 1)
        FTekstListe.append(QString());
    FTekstListe[Nr] = S.left(255);
    // The frame refills the cell and so erases the old text.
    TegnFelt(Nr);
}

int TXTekst::TekstHojde()
{
    if (FTekstListe.isEmpty())
        return 0;
    Canvas().Font.Assign(Font());
    // Measured on a fixed sample with tall and descending letters, so the height does not depend
    // on the texts in the list.
    return Canvas().TextHeight(QStringLiteral("Aykj"));
}

int TXTekst::TekstBredde()
{
    if (FTekstListe.isEmpty())
        return 0;
    Canvas().Font.Assign(Font());
    int maks = 0;
    for (const QString& s : FTekstListe)
        maks = std::max(maks, Canvas().TextWidth(s));
    return maks;
}

int TXTekst::SkemaTekstHojde()
{
    if (FTekstListe.isEmpty())
        return 0;
    Canvas().Font.Assign(FSkemaFont);
    return Canvas().TextHeight(QStringLiteral("Aykj"));
}

// Widest text among the header cells. With FAntalVandret 3, the first column is 0, 3, 6 and the
// first row 0, 1, 2; reLodret measures the column, reVandret the row and reBegge both. Fewer than
// one column returns early, which also keeps the remainder below from dividing by zero.
int TXTekst::SkemaTekstBredde()
{
    const TRetning ret = SkemaRamme().Retning();
    if (FTekstListe.isEmpty() || ret == reIngen || FAntalVandret < 1)
        return 0;
    Canvas().Font.Assign(FSkemaFont);
    int maks = 0;
    auto MaxS = [&](const QString& s) { maks = std::max(maks, Canvas().TextWidth(s)); };
    for (int i = 0; i < FTekstListe.size(); ++i) {
        const bool kolonne = i % FAntalVandret == 0;
        const bool raekke = i < FAntalVandret;
        if ((ret == reLodret && kolonne) || (ret == reVandret && raekke) || (ret == reBegge && (kolonne || raekke)))
            MaxS(FTekstListe[i]);
    }
    return maks;
}

void TXTekst::Paint()
{
    // Frames and pictures come first so that the texts end up on top of them.
    TXBitmap::Paint();
    if (!FCompoTekst)
        return;
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeTekst(i);
}

} // namespace toolkit::fieldgrid
