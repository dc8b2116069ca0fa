/*
 * Builds a cell grid control in layers, each class adding one concern: the off-screen canvas, the
 * outer frame, the cell frames, pictures, texts, hovering, clicking and keys. Full drawing runs
 * down the Paint chain, where each override calls its base first, so later layers lie on top and
 * find the layout computed. Mouse and keys change the state FSit of single cells, and TegnFelt
 * then redraws just that cell on the same canvas. FOverNr, FNewNr and FOldNr hold the hovered, the
 * pressed and the last confirmed cell, with -1 for none, and are shared by mouse and keys.
 */
#include "toolkit/fieldgrid/Felter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace fieldgrid {

using namespace platform;

namespace {
// Moves all four corners inwards by n: {0, 0, 20, 10} with n = 2 becomes {2, 2, 18, 8}. Nothing
// stops the corners from crossing when n is over half the size.
TRect Indad(const TRect& r, int n)
{
    return {r.Left + n, r.Top + n, r.Right - n, r.Bottom - n};
}
// fsOverAktiv counts as both active and hovered, so both tests are true for it.
bool ErAktiv(std::uint8_t s) { return s == fsAktiv || s == fsOverAktiv; }
bool ErOver(std::uint8_t s) { return s == fsOver || s == fsOverAktiv; }
} // namespace

// --- TGrundFelt ------------------------------------------------------------------------------

TGrundFelt::TGrundFelt(QWidget* parent)
    : QWidget(parent)
{
    FFont.OnChange = [this] { Invalidate(); };
    SetSize(64, 64);
}

TGrundFelt::~TGrundFelt() = default;

void TGrundFelt::SetColor(TColor v)
{
    FColor = v;
    Invalidate();
}

// updateGeometry tells a surrounding layout that the size wishes may have changed; resize alone
// would not.
void TGrundFelt::SetSize(int w, int h)
{
    FDesignSize = QSize(w, h);
    resize(w, h);
    updateGeometry();
}

std::unique_ptr<TImageCanvas> TGrundFelt::MakeCanvas(int w, int h)
{
    return std::make_unique<TImageCanvas>(w, h, FColor);
}

// The canvas is made on first use and replaced when the control's size differs, with at least one
// pixel each way. A new canvas is empty, hence the flag for a full drawing. Don't keep the
// returned reference across a size change.
TImageCanvas& TGrundFelt::Canvas()
{
    const int w = std::max(1, width()), h = std::max(1, height());
    if (!FCanvas || FCanvas->Width() != w || FCanvas->Height() != h) {
        FCanvas = MakeCanvas(w, h);
        FSkalTegnes = true;
    }
    return *FCanvas;
}

// Only marks the content as outdated and asks Qt for a paint event, so several setters in a row
// lead to one drawing in paintEvent.
void TGrundFelt::Invalidate()
{
    FSkalTegnes = true;
    update();
}

// The flag is cleared after Paint, so an Invalidate raised during the drawing does not set off
// another full one.
void TGrundFelt::Tegn()
{
    TCanvas& c = Canvas();
    c.Brush.Color = FColor;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, width(), height()});
    Paint();
    c.EndPaint();
    FSkalTegnes = false;
}

// Draws on the canvas at once, unlike Invalidate; only the copy to the screen waits for the paint
// event.
void TGrundFelt::Repaint()
{
    Tegn();
    update();
}

// QWidget::repaint paints before it returns. MouseUp uses this to show the released cell before
// its click handler runs.
void TGrundFelt::VisNu()
{
    if (isVisible())
        repaint();
}

void TGrundFelt::paintEvent(QPaintEvent*)
{
    // Called for its side effect: after a size change it makes a new canvas and sets FSkalTegnes,
    // so it must come before the test.
    Canvas();
    if (FSkalTegnes)
        Tegn();
    QPainter p(this);
    // Cells redrawn singly are already in this image, so an ordinary paint event only copies it.
    p.drawImage(0, 0, FCanvas->Image());
}

void TGrundFelt::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Invalidate();
}

void TGrundFelt::changeEvent(QEvent* e)
{
    // System colours are resolved when drawing: a new palette or style draws the control anew.
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange || e->type() == QEvent::ApplicationPaletteChange)
        Invalidate();
    QWidget::changeEvent(e);
}

// --- TRammeFelt ------------------------------------------------------------------------------

TRammeFelt::TRammeFelt(QWidget* parent)
    : TGrundFelt(parent)
    , FGrundRamme(std::make_unique<TXCompoRamme>())
{
    // Width and style are set before OnChange is connected, so they start no Realign during
    // construction.
    FGrundRamme->SetBredde(1);
    FGrundRamme->SetArt(rtUd);
    FGrundRamme->OnChange = [this] {
        Realign();
        FCompoBeregnet = false;
        Invalidate();
    };
}

TRammeFelt::~TRammeFelt() = default;

void TRammeFelt::SetGrundBitmap(const TBitmap& v)
{
    FGrundBitmap = v;
    Invalidate();
}

// The corners are inclusive, hence the final - 1. A control 200 wide with frame width 1, distance
// 4 and no extras gives FCx1 = 5 and FCx2 = 200 - 1 - 4 - 1 = 194, so FCBredde is 189.
void TRammeFelt::BeregnFelt()
{
    const TXCompoRamme& g = *FGrundRamme;
    const int B = g.Bredde();
    FCx1 = B + g.AfstandLodret() + g.EkstraVenstre();
    FCy1 = B + g.AfstandVandret() + g.EkstraOppe();
    FCx2 = width() - B - g.AfstandLodret() - g.EkstraHojre() - 1;
    FCy2 = height() - B - g.AfstandVandret() - g.EkstraNede() - 1;
    FCBredde = FCx2 - FCx1;
    FCHojde = FCy2 - FCy1;
    FCompoRekt = {FCx1, FCy1, FCx2, FCy2};
}

void TRammeFelt::BeregnRekter()
{
    BeregnFelt();
    const int B = FGrundRamme->Bredde();
    FIndreRekt = {B, B, width() - B, height() - B};
    FGrundRekt = {0, 0, width() - 1, height() - 1};
    FInRekt = FGrundRekt;
    // With TilpasAlign off, AdjustClientRect may from now on return the stored rectangle; with it
    // on, the rectangle is worked out at each request.
    FCompoBeregnet = !FGrundRamme->TilpasAlign();
    FGrundMade = true;
}

// Three sources in order: the stored content rectangle, a newly computed one when NytClientRekt
// asks for it, or r reduced by the frame width alone.
TRect TRammeFelt::AdjustClientRect(TRect r)
{
    if (FCompoBeregnet)
        return FCompoRekt;
    if (FGrundRamme->NytClientRekt()) {
        BeregnFelt();
        return FCompoRekt;
    }
    return Indad(r, FGrundRamme->Bredde());
}

// Qt wants distances from the edges rather than a rectangle, so the right and bottom corners are
// turned into margins, never below 0.
void TRammeFelt::Realign()
{
    const TRect r = AdjustClientRect({0, 0, width(), height()});
    setContentsMargins(r.Left, r.Top, std::max(0, width() - r.Right), std::max(0, height() - r.Bottom));
}

void TRammeFelt::resizeEvent(QResizeEvent* e)
{
    TGrundFelt::resizeEvent(e);
    Realign();
}

void TRammeFelt::Paint()
{
    TGrundFelt::Paint();
    // The rectangles are computed anew at every full drawing, since the frame, the background
    // picture and the cell layout in the derived classes need them for the present size.
    BeregnRekter();
    FGrundRamme->MakeRamme(Canvas(), FGrundRekt);
    if (!FGrundBitmap.Empty())
        Canvas().StretchDraw(FIndreRekt, FGrundBitmap);
}

// --- TPropVar --------------------------------------------------------------------------------

TPropVar::TPropVar(QWidget* parent)
    : TRammeFelt(parent)
{
}

// --- TXFelter --------------------------------------------------------------------------------

TXFelter::TXFelter(QWidget* parent)
    : TPropVar(parent)
    , FFeltRamme(std::make_unique<TXFeltRamme>())
    , FSkemaRamme(std::make_unique<TXListeRamme>())
{
    FAutoDim = true;
    FReaktion = rtInd;
    FOverReaktion = rtUd;
    // Both frames start with the same fill settings. OnChange is connected last, so these calls
    // ask for no drawing.
    for (TXRamme* r : {static_cast<TXRamme*>(FFeltRamme.get()), static_cast<TXRamme*>(FSkemaRamme.get())}) {
        r->SetFarveFelt(true);
        r->SetFeltFarve(clBtnFace);
        r->OnChange = [this] { Invalidate(); };
    }
}

TXFelter::~TXFelter() = default;

// The flag on the cell frame is cleared whichever way the option goes. Otherwise the value left by
// the last drawn cell would stay on after switching off, as Tilstandsflag then no longer touches
// it.
void TXFelter::SetBrugAktivFarve(bool v)
{
    FBrugAktivFarve = v;
    FFeltRamme->SetFarveAktiv(false);
}

void TXFelter::SetBrugOverFarve(bool v)
{
    FBrugOverFarve = v;
    FFeltRamme->SetFarveOver(false);
}

void TXFelter::SetBrugOmrids(bool v)
{
    FBrugOmrids = v;
    FFeltRamme->SetAnvendOmrids(false);
}

// Only lengthens the cell list, so the Init methods can set states before the first layout;
// existing cells keep theirs.
void TXFelter::Forlaeng(int FeltNr)
{
    if (FeltNr >= 0 && int(FFelt.size()) < FeltNr + 1)
        FFelt.resize(std::size_t(FeltNr) + 1);
}

// Sets the exact length: surplus cells and their states are dropped. BeregnFelter later fits the
// list to FAntalFelter.
void TXFelter::InitFelt(int FeltAntal)
{
    FFelt.resize(std::size_t(std::max(0, FeltAntal)));
}

// Like the other Init methods it sets the state without drawing. Taking the active state from a
// cell also forgets the pressed and the confirmed cell.
void TXFelter::InitNormal(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    TXFelt& f = FFelt[std::size_t(FeltNr)];
    if (ErAktiv(f.FSit)) {
        FNewNr = -1;
        FOldNr = -1;
    }
    f.FSit = fsNormal;
}

// Both numbers are set so that the cell counts as confirmed, as after a finished click, and
// AktivFelt can release it later. Other cells keep their states.
void TXFelter::InitAktiv(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsAktiv;
    FNewNr = FeltNr;
    FOldNr = FeltNr;
}

void TXFelter::InitOver(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsOver;
    FOverNr = FeltNr;
}

void TXFelter::InitInAktiv(int FeltNr)
{
    if (FeltNr < 0)
        return;
    Forlaeng(FeltNr);
    FFelt[std::size_t(FeltNr)].FSit = fsInAktiv;
}

// Overwrites the state of the cells whatever it was, so active and hovered cells lose theirs too.
void TXFelter::EnabledAll(bool Enabled)
{
    // The cell list may not yet match FAntalFelter, since BeregnFelter evens them out during
    // drawing; the smaller number keeps the index inside the list.
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        FFelt[std::size_t(i)].FSit = Enabled ? fsNormal : fsInAktiv;
    Invalidate();
}

// Does the same arithmetic as BeregnFeltLayout without calling it, so a change to one must be
// repeated in the other to keep them alike. It writes positions and roles but leaves FSit alone,
// so cell states survive a new layout.
void TXFelter::BeregnFelter()
{
    const TXListeRamme& SR = *FSkemaRamme;
    const TXFeltRamme& FR = *FFeltRamme;
    const int AV = FAntalVandret, AL = FAntalLodret;

    // A grid without columns or rows has no cells.
    const int plads = AV >= 1 && AL >= 1 ? AV * AL : 0;
    // The stored count itself is lowered, so adding columns or rows later does not bring the lost
    // cells back.
    if (FAntalFelter > plads)
        FAntalFelter = plads;
    if (FAntalFelter < 0)
        FAntalFelter = 0;
    FFelt.resize(std::size_t(FAntalFelter));

    const TRect cr = CompoRekt();
    const int W = cr.Right - cr.Left;
    const int H = cr.Bottom - cr.Top;
    int startX = cr.Left;
    int startY = cr.Top;

    // A content rectangle from 5 to 194 has W = 189. Two columns with gap 4 and no fixed column
    // leave 185, so each is 92 wide and the cells run from 5 to 97 and from 101 to 193.
    if (FAutoDim && FAntalFelter > 0) {
        // Columns. A fixed first column shares out the rest among the other columns.
        int G = (AV - 1) * FR.AfstandLodret();
        if (SR.FeltBredde() != 0) {
            // With a fixed first column of 30 the same W leaves 189 - 30 - 4 = 155 for the other
            // column: the cells run from 5 to 35 and from 39 to 194.
            const int W2 = W - SR.FeltBredde() - G;
            FFeltBredde = AV > 1 ? W2 / (AV - 1) : 0;
            startX += (W2 - (AV - 1) * FFeltBredde) / 2;
        } else {
            const int W2 = W - G;
            FFeltBredde = W2 / AV;
            startX += (W2 - AV * FFeltBredde) / 2;
        }
        // Rows, alike.
        G = (AL - 1) * FR.AfstandVandret();
        // With H = 89, four rows and gap 2, 83 remain: each row is 20 high, and half of the
        // remaining 3, rounded down, moves startY by 1.
        if (SR.FeltHojde() != 0) {
            const int H2 = H - SR.FeltHojde() - G;
            FFeltHojde = AL > 1 ? H2 / (AL - 1) : 0;
            startY += (H2 - (AL - 1) * FFeltHojde) / 2;
        } else {
            const int H2 = H - G;
            FFeltHojde = H2 / AL;
            startY += (H2 - AL * FFeltHojde) / 2;
        }
    }

    int X = startX, Y = startY;
    for (int i = 0; i < FAntalFelter; ++i) {
        TXFelt& f = FFelt[std::size_t(i)];
        f.Nummer = i;
        f.X1 = X;
        f.Y1 = Y;
        f.X2 = X + FFeltBredde;
        f.Y2 = Y + FFeltHojde;
        // The first column and row are always reckoned across the rows.
        const bool forsteKolonne = i % AV == 0;
        const bool forsteRaekke = i < AV;
        if (i == 0) {
            if (SR.FeltHojde() != 0)
                f.Y2 = f.Y1 + SR.FeltHojde();
            if (SR.FeltBredde() != 0)
                f.X2 = f.X1 + SR.FeltBredde();
            f.SkemaFelt = SR.Retning() != reIngen;
            f.NoRespons = SR.NoNulMus();
        } else if (forsteKolonne) {
            if (SR.FeltBredde() != 0)
                f.X2 = f.X1 + SR.FeltBredde();
            f.SkemaFelt = SR.Retning() == reLodret || SR.Retning() == reBegge;
        } else if (forsteRaekke) {
            if (SR.FeltHojde() != 0)
                f.Y2 = f.Y1 + SR.FeltHojde();
            f.SkemaFelt = SR.Retning() == reVandret || SR.Retning() == reBegge;
        } else {
            f.SkemaFelt = false;
        }
        // YR must be final here, with any fixed width or height applied, because both inner
        // rectangles are derived from it.
        f.YR = {f.X1, f.Y1, f.X2, f.Y2};
        f.SIR = Indad(f.YR, SR.Bredde() + (SR.IndreFelt() ? FR.Bredde() : 0));
        f.IR = Indad(f.YR, FR.Bredde());

        // The next position comes from the far corner of the cell just placed, not from a multiple
        // of the cell size, so a fixed first column or row pushes the following cells along.
        if (!FNumLodret) {
            if ((i + 1) % AV == 0) {
                X = startX;
                Y = f.Y2 + FR.AfstandVandret();
            } else {
                X = f.X2 + FR.AfstandLodret();
            }
        } else {
            if ((i + 1) % AL == 0) {
                Y = startY;
                X = f.X2 + FR.AfstandLodret();
            } else {
                Y = f.Y2 + FR.AfstandVandret();
            }
        }

        // This has to follow the role assignment, as ktIndre reads SkemaFelt. Cell 0 is passed
        // over when NoNulMus has already blocked it.
        if (!(SR.NoNulMus() && i == 0)) {
            bool svarer = false;
            switch (SR.KlikType()) {
            case ktLodret: svarer = forsteKolonne; break;
            case ktVandret: svarer = forsteRaekke; break;
            case ktBegge: svarer = forsteKolonne || forsteRaekke; break;
            case ktIndre: svarer = !f.SkemaFelt; break;
            case ktAlle: svarer = true; break;
            case ktIngen: svarer = false; break;
            }
            f.NoRespons = !svarer;
        }
    }

    // Replaces the whole-control rectangle from BeregnRekter, so the cursor test starts with the
    // first cell.
    if (!FFelt.empty())
        FInRekt = FFelt[0].IR;
    FFelterBeregnet = !FR.TilpasAlign();
    // Opens the way for TegnFelt, MouseMove and DoEnter, which do nothing before a first layout
    // exists.
    FCompoMade = true;
}

// One frame object draws many cells, so its state flags must be set for each cell just before
// drawing; otherwise the previous cell's look would carry over.
void TXFelter::Tilstandsflag(TXRamme& ramme, std::uint8_t S)
{
    if (FBrugAktivFarve)
        ramme.SetFarveAktiv(ErAktiv(S));
    if (FBrugOverFarve)
        ramme.SetFarveOver(ErOver(S));
    if (FBrugOmrids)
        ramme.SetAnvendOmrids(ErOver(S));
}

// Takes one of three ways: the header frame, plain rectangles with FRulFunktion, or the ordinary
// frame. The fill also wipes what the cell showed before, which TekstFelt relies on.
void TXFelter::MakeRamme(int Nr)
{
    if (!GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    const std::uint8_t S = f.FSit;
    TCanvas& can = Canvas();

    if (f.SkemaFelt) {
        if (Nr == 0 && FSkemaRamme->NoNulFelt())
            return;
        Tilstandsflag(*FSkemaRamme, S);
        // With IndreFelt the header frame is drawn further in, at the ordinary frame's inner edge;
        // SIR allows for both widths.
        const TRect r = FSkemaRamme->IndreFelt() ? f.IR : f.YR;
        // The active test comes first, so a cell that is both active and hovered gets the active
        // reaction.
        if (ErAktiv(S))
            FSkemaRamme->MakeRammeArt(can, r, FReaktion);
        else if (S == fsOver)
            FSkemaRamme->MakeRammeArt(can, r, FOverReaktion);
        else
            FSkemaRamme->MakeRamme(can, r);
        return;
    }

    if (FRulFunktion) {
        // Plain coloured rectangles instead of frames.
        TColor farve = FFeltRamme->FeltFarve();
        switch (S) {
        case fsAktiv:
        case fsOverAktiv: farve = FFeltRamme->AktivFarve(); break;
        // With FEnFunktionel hovering takes over the role of the active cell, so it gets the
        // active colour.
        case fsOver: farve = FEnFunktionel ? FFeltRamme->AktivFarve() : FFeltRamme->FeltFarve(); break;
        case fsInAktiv: farve = FFeltRamme->OverFarve(); break;
        default: break;
        }
        can.Brush.Color = farve;
        can.Brush.Style = TBrushStyle::bsSolid;
        can.Pen.Style = TPenStyle::psSolid;
        // The outline normally has the fill colour and cannot be seen; it stands out only on a
        // hovered cell with FBrugOverFarve.
        can.Pen.Color = FBrugOverFarve && ErOver(S) ? FFeltRamme->OverFarve() : farve;
        can.Rectangle(f.YR);
        return;
    }

    Tilstandsflag(*FFeltRamme, S);
    if (ErAktiv(S))
        FFeltRamme->MakeRammeArt(can, f.YR, FReaktion);
    else if (S == fsOver)
        FFeltRamme->MakeRammeArt(can, f.YR, FOverReaktion);
    else
        FFeltRamme->MakeRamme(can, f.YR);
}

void TXFelter::Paint()
{
    TPropVar::Paint();
    // BeregnFelter leaves the flag false when TilpasAlign is on, so the layout then follows every
    // full drawing. Otherwise it is kept until the flag is cleared.
    if (!FFelterBeregnet)
        BeregnFelter();
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeRamme(i);
}

// --- TXBitmap --------------------------------------------------------------------------------

TXBitmap::TXBitmap(QWidget* parent)
    : TXFelter(parent)
    , FFeltBitmap(std::make_unique<TFeltBit>())
{
    FFeltBitmap->OnChange = [this] { Invalidate(); };
}

TXBitmap::~TXBitmap() = default;

void TXBitmap::MakeBitmap(int Nr)
{
    if (FNoBitmapPaint || !GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    bool billede = false;
    // SkemaBitType decides whether pictures go to ordinary cells, to all of them, or to header
    // cells alone.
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
    // The picture index counts in sets of this size, so the number is handed over after the layout
    // may have lowered it and before a picture is drawn. SetAntal raises no OnChange, so this
    // starts no new drawing.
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

// The writer has room for one receiver, so assigning it to another grid redirects its change
// messages there.
void TXTekst::SetCompoTekst(TCompoTekst* v)
{
    FCompoTekst = v;
    if (v) {
        // The writer can outlive this grid. The guarded pointer turns null when the grid is
        // destroyed, and a late message is then ignored.
        QPointer<TXTekst> self(this);
        v->OnChange = [self] {
            if (self)
                self->Invalidate();
        };
    }
    Invalidate();
}

// The request to redraw is left to FSkemaFont.OnChange, connected in the constructor.
void TXTekst::SetSkemaFont(const TFont& v)
{
    FSkemaFont.Assign(v);
}

void TXTekst::SetDisplay(bool v)
{
    FDisplay = v;
    Invalidate();
}

// A cell without an entry in the text list is left without text. HojreStillet is set both ways
// before each text, since a shared writer keeps the value from the text before; header cells are
// never right-aligned by FDisplay.
void TXTekst::MakeTekst(int Nr)
{
    if (Nr < 0 || Nr >= FTekstListe.size() || !FCompoTekst || !GyldigtFelt(Nr))
        return;
    const TXFelt& f = FFelt[std::size_t(Nr)];
    if (f.SkemaFelt) {
        FCompoTekst->SetHojreStillet(false);
        FCompoTekst->SkrivTekst(Canvas(), f.SIR, FSkemaFont, FTekstListe[Nr], f.FSit);
    } else {
        FCompoTekst->SetHojreStillet(FDisplay);
        FCompoTekst->SkrivTekst(Canvas(), f.IR, Font(), FTekstListe[Nr], f.FSit);
    }
}

// Redraws one cell in the same order as the Paint chain: frame, picture, text. Before the first
// layout it returns, and the coming full drawing shows the new state anyway.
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

// Fills gaps with empty texts: writing to cell 5 of an empty list adds six entries. Texts are cut
// to 255 characters. A number past the last cell is stored but not drawn.
void TXTekst::TekstFelt(int Nr, const QString& S)
{
    if (Nr < 0)
        return;
    while (FTekstListe.size() < Nr + 1)
        FTekstListe.append(QString());
    FTekstListe[Nr] = S.left(255);
    // The frame refills the cell and so erases the old text.
    TegnFelt(Nr);
}

// The sample has a capital and letters reaching below the line, so the height fits ordinary text.
// The canvas keeps the font set here.
int TXTekst::TekstHojde()
{
    if (FTekstListe.isEmpty())
        return 0;
    Canvas().Font.Assign(Font());
    return Canvas().TextHeight(QStringLiteral("Aykj"));
}

// Measures all texts with the ordinary font, those of header cells included, and gives the widest;
// 0 for an empty list.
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

int TXTekst::SkemaTekstBredde()
{
    const TRetning ret = SkemaRamme().Retning();
    // The column test also protects the remainder below from a division by zero.
    if (FTekstListe.isEmpty() || ret == reIngen || FAntalVandret < 1)
        return 0;
    Canvas().Font.Assign(FSkemaFont);
    int maks = 0;
    auto MaxS = [&](const QString& s) { maks = std::max(maks, Canvas().TextWidth(s)); };
    for (int i = 0; i < FTekstListe.size(); ++i) {
        const bool kolonne = i % FAntalVandret == 0;
        const bool raekke = i < FAntalVandret;
        // Only texts in header positions count: with two columns and reLodret these are entries 0,
        // 2, 4 and so on; with reVandret entries 0 and 1.
        if ((ret == reLodret && kolonne) || (ret == reVandret && raekke) || (ret == reBegge && (kolonne || raekke)))
            MaxS(FTekstListe[i]);
    }
    return maks;
}

void TXTekst::Paint()
{
    TXBitmap::Paint();
    if (!FCompoTekst)
        return;
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        MakeTekst(i);
}

// --- TXMusOver -------------------------------------------------------------------------------

TXMusOver::TXMusOver(QWidget* parent)
    : TXTekst(parent)
{
    FOldNr = -1;
    FNewNr = -1;
    FOverNr = -1;
    // Without tracking, Qt sends move events only while a button is held, and hovering would not
    // be noticed.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void TXMusOver::SetTabStop(bool v)
{
    FTabStop = v;
    // The control takes the focus itself on the mouse; the Tab key reaches it when TabStop is set.
    setFocusPolicy(v ? Qt::TabFocus : Qt::NoFocus);
}

// Moves between normal and active, and between hovered and hovered-active, so releasing a cell
// keeps its hover. Disabled cells are not changed. It draws only on a real change and leaves
// FNewNr and FOldNr to the caller.
void TXMusOver::FeltAktiv(int Nr, bool Aktiv)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    if (Aktiv) {
        if (s == fsNormal)
            s = fsAktiv;
        else if (s == fsOver)
            s = FToolFunktion ? fsAktiv : fsOverAktiv;
    } else {
        if (s == fsAktiv)
            s = fsNormal;
        else if (s == fsOverAktiv)
            s = fsOver;
    }
    if (s != gammel)
        TegnFelt(Nr);
}

// The counterpart of FeltAktiv for hovering: the active part of the state is kept, and a disabled
// cell stays disabled.
void TXMusOver::FeltOver(int Nr, bool Over)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    if (Over) {
        if (s == fsNormal)
            s = fsOver;
        else if (s == fsAktiv)
            s = fsOverAktiv;
    } else {
        if (s == fsOver)
            s = fsNormal;
        else if (s == fsOverAktiv)
            s = fsAktiv;
    }
    if (s != gammel)
        TegnFelt(Nr);
}

// Relies on the order of the state numbers, from normal 0 to disabled 4. Switching off takes any
// state but normal back to normal, not just the disabled one.
void TXMusOver::FeltInaktiv(int Nr, bool InAktiv)
{
    if (!GyldigtFelt(Nr))
        return;
    std::uint8_t& s = FFelt[std::size_t(Nr)].FSit;
    const std::uint8_t gammel = s;
    if (InAktiv && s <= fsOverAktiv)
        s = fsInAktiv;
    else if (!InAktiv && s >= fsAktiv && s <= fsInAktiv)
        s = fsNormal;
    if (s != gammel)
        TegnFelt(Nr);
}

// The earlier cell is released before the new one is set, so asking for the same cell again still
// ends with it active. In tool mode hover is removed first, so the cell goes from normal to
// active.
void TXMusOver::AktivFelt(int FeltNr, bool Aktiv)
{
    if (FToolFunktion)
        FeltOver(FeltNr, false);
    FeltAktiv(FOldNr, false);
    FeltAktiv(FeltNr, Aktiv);
    FNewNr = FOldNr = Aktiv ? FeltNr : -1;
}

// FeltInaktiv takes the cell right back to normal; FeltAktiv would leave a hovered cell hovered.
void TXMusOver::FjernAktiv()
{
    FeltInaktiv(FNewNr, false);
    FNewNr = FOldNr = -1;
}

void TXMusOver::FjernOver()
{
    FeltOver(FOverNr, false);
    FOverNr = -1;
}

// Tests the inner rectangles, so frames and gaps belong to no cell. The first match wins.
int TXMusOver::FindFelt(int X, int Y) const
{
    const int n = std::min(FAntalFelter, int(FFelt.size()));
    for (int i = 0; i < n; ++i)
        if (FFelt[std::size_t(i)].IR.Contains({X, Y}))
            return i;
    return -1;
}

void TXMusOver::TagFokus()
{
    if (FTabStop)
        setFocus(Qt::MouseFocusReason);
}

void TXMusOver::OpdaterCursor(int X, int Y)
{
    if (FOverCurs && FInRekt.Contains({X, Y}))
        setCursor(CursorOver());
    else
        unsetCursor();
}

void TXMusOver::MusOverFlyt(int X, int Y)
{
    // Taking the focus can run DoEnter before setFocus returns. The flag keeps it from hovering
    // the first free cell while the mouse points at another.
    FMusMove = true;
    TagFokus();
    FMusMove = false;

    const int i = FindFelt(X, Y);
    if (i < 0) {
        FeltOver(FOverNr, false);
        FOverNr = -1;
        return;
    }
    const TXFelt& f = FFelt[std::size_t(i)];
    // Moving about within the hovered cell ends here, so its event is not repeated for every
    // pixel.
    if (f.FSit == fsInAktiv || i == FOverNr || f.NoRespons)
        return;
    // The chosen tool reports the mouse but gets no hover look, and FOverNr stays as it was.
    if (FToolFunktion && !FAlleOppe && f.FSit == fsAktiv) {
        FireMusOver(i);
        return;
    }
    FInRekt = f.IR;
    FOverCurs = true;
    // The old cell is cleared while FOverNr still names it; after the next line its number would
    // be lost.
    FeltOver(FOverNr, false);
    FOverNr = i;
    FeltOver(i, true);
    // With FEnFunktionel only one cell stands out at a time, so a new hover drops the active cell.
    if (FEnFunktionel) {
        FeltAktiv(FNewNr, false);
        FNewNr = FOldNr = -1;
    }
    FireMusOver(FOverNr);
}

// --- TXMus -----------------------------------------------------------------------------------

TXMus::TXMus(QWidget* parent)
    : TXMusOver(parent)
{
}

bool TXMus::IndeI(int Nr, int X, int Y) const
{
    return GyldigtFelt(Nr) && FFelt[std::size_t(Nr)].IR.Contains({X, Y});
}

// Any mouse button presses a cell; which one it was is passed on by MouseUp. In tool mode FNewNr
// is the candidate, while FOldNr keeps the confirmed tool until the button is released inside.
void TXMus::MouseDown(Qt::MouseButton Button, int X, int Y)
{
    Q_UNUSED(Button);
    TagFokus();
    const int i = FindFelt(X, Y);
    if (i < 0)
        return;
    const TXFelt& f = FFelt[std::size_t(i)];
    if (f.NoRespons || f.FSit == fsInAktiv)
        return;

    if (FToolFunktion) {
        FNewNr = i;
        // With FAlleOppe the chosen tool may be pressed again. FKnabDown remembers whether it was
        // active, so that MouseUp can flip it and a drag out can restore it.
        if (FAlleOppe && i == FOldNr) {
            FKnabDown = ErAktiv(f.FSit);
        } else {
            // Pressing the chosen tool again does nothing here, and as FMouseNede stays false, the
            // coming release is ignored too.
            if (i == FOldNr)
                return;
            FeltAktiv(FOldNr, false);
        }
        FeltAktiv(i, true);
        if (FEnFunktionel)
            FeltOver(FOverNr, false);
        FMouseNede = true;
        FMouseOver = true;
    } else {
        // Outside tool mode the cell is active only while held, like a push button.
        FNewNr = i;
        FMouseNede = true;
        FMouseOver = true;
        FeltAktiv(i, true);
    }
}

void TXMus::MouseMove(int X, int Y)
{
    if (!FCompoMade)
        return;
    OpdaterCursor(X, Y);
    // While a button is held, hovering rests and only the pressed cell is followed.
    if (!FMouseNede) {
        if (FMusOver)
            MusOverFlyt(X, Y);
        return;
    }
    const bool inde = IndeI(FNewNr, X, Y);
    // True when the pressed cell is itself the confirmed tool, so there is no other cell to
    // release or restore.
    const bool egen = FAlleOppe && FNewNr == FOldNr;
    if (FToolFunktion) {
        // FMouseOver holds the result of the last move, so the states change only when the mouse
        // crosses the cell's edge.
        if (inde && !FMouseOver) {
            if (!egen)
                FeltAktiv(FOldNr, false);
            FeltAktiv(FNewNr, true);
            FMouseOver = true;
        } else if (!inde && FMouseOver) {
            // Leaving the cell shows what a release there would give: the own cell returns to its
            // state before the press, otherwise the earlier tool lights up again.
            if (egen) {
                FeltAktiv(FNewNr, FKnabDown);
            } else {
                FeltAktiv(FOldNr, true);
                FeltAktiv(FNewNr, false);
            }
            if (FEnFunktionel)
                FeltOver(FOverNr, true);
            FMouseOver = false;
        }
    } else {
        if (inde && !FMouseOver) {
            FMouseOver = true;
            FeltAktiv(FNewNr, true);
        } else if (!inde && FMouseOver) {
            FMouseOver = false;
            FeltAktiv(FNewNr, false);
        }
    }
}

void TXMus::MouseUp(Qt::MouseButton Button, int X, int Y)
{
    if (!FMouseNede)
        return;
    // Cleared before any handler runs, so a handler that lets in further mouse events meets a
    // finished press.
    FMouseNede = false;
    FMouseOver = false;
    const bool inde = IndeI(FNewNr, X, Y);
    const bool egen = FAlleOppe && FNewNr == FOldNr;

    if (FToolFunktion) {
        if (inde) {
            if (egen) {
                // Active before the press gives released, and released gives active. FOldNr still
                // names the cell afterwards, so a third click flips it again.
                FeltAktiv(FNewNr, !FKnabDown); // a second click releases the cell
            } else {
                FeltAktiv(FOldNr, false);
                FeltAktiv(FNewNr, true);
            }
            VisNu();
            if (FEnFunktionel)
                FeltOver(FOverNr, false);
            // Only now is the new tool confirmed; until this line a release outside could still
            // return to the old one.
            FOldNr = FNewNr;
            if (!FAlleOppe) {
                FOverCurs = false;
                unsetCursor();
            }
            // Fired last, so the handler sees the final states and numbers.
            FireMus(Button, FNewNr);
        } else {
            // Released outside: the earlier tool is active again.
            if (egen) {
                FeltAktiv(FNewNr, FKnabDown);
            } else {
                FeltAktiv(FNewNr, false);
                FeltAktiv(FOldNr, true);
            }
            if (FEnFunktionel)
                FeltOver(FOverNr, true);
        }
    } else {
        // The cell is released wherever the mouse is, but the click counts only inside it, so
        // dragging out cancels.
        FeltAktiv(FNewNr, false);
        VisNu();
        if (inde)
            FireMus(Button, FNewNr);
    }
}

void TXMus::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseDown(e->button(), p.x(), p.y());
}

void TXMus::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseMove(p.x(), p.y());
}

void TXMus::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    MouseUp(e->button(), p.x(), p.y());
}

// --- TXKey -----------------------------------------------------------------------------------

TXKey::TXKey(QWidget* parent)
    : TXMus(parent)
{
}

// Tells which cells the keys pass over: blocked or disabled ones, and the chosen tool when it
// can't be released. Numbers outside the grid count as blocked too, which keeps the list access in
// range.
bool TXKey::ForkertFelt(int n) const
{
    if (!GyldigtFelt(n) || n >= FAntalFelter)
        return true;
    const TXFelt& f = FFelt[std::size_t(n)];
    return f.NoRespons || f.FSit == fsInAktiv || (FToolFunktion && !FAlleOppe && f.FSit == fsAktiv);
}

bool TXKey::NoFelter() const
{
    for (int i = 0; i < FAntalFelter; ++i)
        if (!ForkertFelt(i))
            return false;
    return true;
}

int TXKey::FindNr() const
{
    for (int i = 0; i < FAntalFelter; ++i)
        if (!ForkertFelt(i))
            return i;
    return -1;
}

// Gives the cell a key leads to from CNr, or -1 when no cell is free. Without a current cell the
// first free one is given, whatever the key. The free-cell test at the top must stay first, as
// FindNr below then always finds one.
int TXKey::GetNr(int CNr, int KeyArt) const
{
    if (NoFelter())
        return -1;
    if (CNr < 0)
        return FindNr();
    const int sidste = FAntalFelter - 1;

    if (KeyArt == vkHome) {
        int n = 0;
        while (ForkertFelt(n)) {
            ++n;
            if (n >= sidste)
                return FindNr();
        }
        return n;
    }
    // Searches backwards from the last cell; when only the front is left, FindNr gives the answer.
    if (KeyArt == vkEnd) {
        int n = sidste;
        while (ForkertFelt(n)) {
            --n;
            if (n <= 0)
                return FindNr();
        }
        return n;
    }

    // The step follows the numbering. With two columns, Down adds 2 and leads from cell 1 to 3;
    // numbered down the columns with four rows, Right adds 4.
    int step = 0;
    if (!FNumLodret) {
        switch (KeyArt) {
        case vkLeft: step = -1; break;
        case vkRight: step = 1; break;
        case vkUp: step = -FAntalVandret; break;
        case vkDown: step = FAntalVandret; break;
        default: return CNr;
        }
    } else {
        switch (KeyArt) {
        case vkUp: step = -1; break;
        case vkDown: step = 1; break;
        case vkLeft: step = -FAntalLodret; break;
        case vkRight: step = FAntalLodret; break;
        default: return CNr;
        }
    }
    // A step of 0, from a grid without columns or rows, would keep the loop below on the same cell
    // for ever.
    if (step == 0)
        return CNr;

    int n = CNr + step;
    // A move off the grid leaves the current cell as it is.
    if (n < 0 || n > sidste)
        return CNr;
    // Past blocked cells; reaching the end of the grid restarts at the first free cell.
    while (ForkertFelt(n)) {
        // The same step is repeated, so the search keeps its direction: Down from cell 1 with two
        // columns and cell 3 blocked tries 5 next.
        n += step;
        if (step == -1 && n <= 0)
            return FindNr();
        if (step < -1 && n < 0)
            return FindNr();
        if (step > 0 && n >= sidste)
            return FindNr();
    }
    return n;
}

void TXKey::KeyDown(int Key)
{
    switch (Key) {
    case vkReturn:
        // Return acts on the hovered cell, and only in the plain hovered state, so a cell that is
        // already active is not chosen twice.
        if (FOverNr < 0 || !GyldigtFelt(FOverNr) || FFelt[std::size_t(FOverNr)].FSit != fsOver)
            return;
        if (FToolFunktion) {
            // The tool was released earlier but is still the confirmed one, so it is simply
            // switched on again with no other cell to release.
            if (FAlleOppe && FNewNr == FOldNr && FOldNr == FOverNr) {
                FeltAktiv(FNewNr, true);
            } else {
                FeltAktiv(FNewNr, false);
                FNewNr = FOldNr = FOverNr;
                FeltAktiv(FNewNr, true);
            }
        } else {
            // Outside tool mode there is no pressed look from the keyboard; just the number is set
            // and the click reported.
            FNewNr = FOverNr;
        }
        FireMus(Qt::LeftButton, FNewNr);
        return;
    case vkSpace: {
        if (FEnFunktionel)
            return;
        // The -1 makes GetNr give the first free cell, so the key passed with it has no effect.
        const int C = FOverNr >= 0 ? FOverNr : GetNr(-1, vkRight);
        if (C >= 0 && GyldigtFelt(C))
            FeltOver(C, !ErOver(FFelt[std::size_t(C)].FSit));
        return;
    }
    case vkEnd:
    case vkHome:
    case vkLeft:
    case vkUp:
    case vkRight:
    case vkDown: {
        // The same steps as a mouse move to another cell, so both ways of hovering leave the same
        // states. No event is fired when the key leads nowhere.
        const int N = GetNr(FOverNr, Key);
        if (N >= 0 && N != FOverNr) {
            FeltOver(FOverNr, false);
            FOverNr = N;
            FeltOver(N, true);
            if (FEnFunktionel) {
                FeltAktiv(FNewNr, false);
                FNewNr = FOldNr = -1;
            }
            FireMusOver(FOverNr);
        }
        return;
    }
    default:
        return;
    }
}

void TXKey::keyPressEvent(QKeyEvent* e)
{
    const int vk = VirtKey(e->key());
    if (vk)
        KeyDown(vk);
    // The key is not consumed: it goes on to the parent as any unused key would. The arrow
    // keys reach this control first, as Qt gives them to the focused widget.
    e->ignore();
}

void TXKey::DoEnter()
{
    if (!FCompoMade || !FTabStop)
        return;
    // Focus from the keyboard starts at the first free cell. With FMusMove set the mouse chooses
    // the cell itself.
    if (FOverNr < 0 && !FMusMove)
        FOverNr = GetNr(FOverNr, vkHome);
    // A cell remembered from before the focus was lost gets its hover look back here.
    if (FOverNr >= 0) {
        FeltOver(FOverNr, true);
        FireMusOver(FOverNr);
    }
}

// The hover look goes, but FOverNr is kept so that DoEnter can return to the same cell, unless
// FNoFoNoOver asks to forget it. FNoFoNoAktiv does the same for the active cell, even without a
// tab stop.
void TXKey::DoExit()
{
    if (FTabStop) {
        FeltOver(FOverNr, false);
        if (FNoFoNoOver)
            FOverNr = -1;
    }
    if (FNoFoNoAktiv) {
        FeltAktiv(FNewNr, false);
        FNewNr = FOldNr = -1;
    }
}

void TXKey::focusInEvent(QFocusEvent* e)
{
    TXMus::focusInEvent(e);
    DoEnter();
}

void TXKey::focusOutEvent(QFocusEvent* e)
{
    TXMus::focusOutEvent(e);
    DoExit();
}

// --- TSkema ----------------------------------------------------------------------------------

TSkema::TSkema(QWidget* parent)
    : TXKey(parent)
{
    // Two columns by four rows make exactly the eight cells given below, so the layout does not
    // lower the count.
    SetSize(200, 100);
    // Stored directly, without the repaint request of the setters.
    FAntalVandret = 2;
    FAntalLodret = 4;
    FAntalFelter = 8;
    GrundRamme().SetAfstandLodret(4);
    GrundRamme().SetAfstandVandret(4);
    FeltRamme().SetArt(rtIngen);
    FeltRamme().SetBredde(1);
    FeltRamme().SetAfstandLodret(4);
    FeltRamme().SetAfstandVandret(2);
    FeltRamme().SetFeltFarve(clWhite);
    SkemaRamme().SetBredde(1);
    SkemaRamme().SetFarve(clBtnFace);
    SkemaRamme().SetFeltFarve(clBtnFace);
    // MouseMove reacts to hovering only with this flag set.
    FMusOver = true;
}

} // namespace fieldgrid
