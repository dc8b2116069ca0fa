// The lower grid layers: the widget with its own drawing canvas (TGrundFelt), the outer frame
// and background picture (TRammeFelt) and the grid's properties (TPropVar).

#include "toolkit/fieldgrid/Felter.h"

#include "platform/tegneskala.h"
#include "toolkit/fieldgrid/FelterIntern.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit::fieldgrid {

using namespace platform;
using detail::Indad;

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

// Remembers the wanted size apart from the actual one, which a layout may change later.
// updateGeometry tells the parent's layout to ask for the size again.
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

// Creates the image on first use and again when the widget's size no longer matches. A new image
// has no drawing in it, so it is marked for a redraw. Don't hold the returned reference across a
// resize, since the old canvas is destroyed then. The lower limit of 1 avoids an empty image.
TImageCanvas& TGrundFelt::Canvas()
{
    const int w = std::max(1, width()), h = std::max(1, height());
    if (!FCanvas || FCanvas->Width() != w || FCanvas->Height() != h) {
        FCanvas = MakeCanvas(w, h);
        FSkalTegnes = true;
    }
    return *FCanvas;
}

// Marks the image as out of date and asks Qt for a paint event later; several calls in a row
// normally end in one redraw.
void TGrundFelt::Invalidate()
{
    FSkalTegnes = true;
    update();
}

void TGrundFelt::Tegn()
{
    TCanvas& c = Canvas();
    c.Brush.Color = FColor;
    c.Brush.Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, width(), height()});
    Paint();
    c.EndPaint();
    // Cleared after Paint, so an Invalidate raised by a property change during the drawing does
    // not leave the finished image marked as out of date.
    FSkalTegnes = false;
}

void TGrundFelt::Repaint()
{
    Tegn();
    update();
}

// repaint paints at once, where update would wait for the event loop. MouseUp uses this to show
// the new cell state before the event handler runs, which may take long.
void TGrundFelt::VisNu()
{
    if (isVisible())
        repaint();
}

void TGrundFelt::paintEvent(QPaintEvent*)
{
    if (platform::TegneSkala() != 1.0) {
        // Drawn enlarged: drawn afresh at the screen's resolution; the own image stays as it was.
        std::unique_ptr<TImageCanvas> own = std::move(FCanvas);
        const bool skalTegnes = FSkalTegnes;
        FCanvas = TImageCanvas::Skaleret(width(), height(), platform::TegneSkala(), FColor);
        Tegn();
        const QImage enlarged = FCanvas->Image();
        FCanvas = std::move(own);
        // Tegn has cleared the flag for the enlarged image, but the normal one was not redrawn.
        // Without this line an outdated image would later be shown as current.
        FSkalTegnes = skalTegnes;
        QPainter p(this);
        platform::DrawOnDevicePixels(p, QPointF(0, 0), enlarged);
        return;
    }
    // Called for its side effect before the flag is tested: it may replace the image and set
    // FSkalTegnes.
    Canvas();
    if (FSkalTegnes)
        Tegn();
    QPainter p(this);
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

// Finds the area left for the cells inside frame, spacing and extra margins. With a size of 200 x
// 100, frame width 1, spacing 4 and no extras, it runs from (5, 5) to (194, 94), so FCBredde is
// 189 and FCHojde 89. Note that AfstandLodret is used at the left and right, AfstandVandret at the
// top and bottom.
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
    // One less than the size, because the frame's lines are drawn on the Right and Bottom
    // coordinates themselves and would otherwise fall outside the image.
    FGrundRekt = {0, 0, width() - 1, height() - 1};
    FInRekt = FGrundRekt;
    FCompoBeregnet = !FGrundRamme->TilpasAlign();
    FGrundMade = true;
}

// Three cases: a rectangle already computed is reused, NytClientRekt asks for a fresh one, and
// otherwise r is just reduced by the frame width.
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

void TRammeFelt::Realign()
{
    const TRect r = AdjustClientRect({0, 0, width(), height()});
    // Right and bottom are turned from coordinates into distances from the edge, limited to zero
    // so that a rectangle reaching past the widget gives no negative margin.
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
    // Must come before the drawing, which uses FGrundRekt and FIndreRekt. The picture is stretched
    // inside the frame, so the frame stays visible around it.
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

} // namespace toolkit::fieldgrid
