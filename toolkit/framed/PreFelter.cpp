#include "toolkit/framed/PreFelter.h"

#include "platform/core/cp1252.h"
#include "platform/jpeg.h"

#include <QEvent>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace toolkit::framed {

namespace {

// A panel's picture of at least this many pixels is stretched by this many helper threads.
constexpr qint64 kHelpedPixels = 100'000;
constexpr int kBandHelpers = 3;

// A string as the single-byte short strings hold it: characters outside Windows-1252 become
// "?", and at most `capacity` of them are kept.
QString ShortString(const QString& s, int capacity = 255)
{
    return platform::FromCp1252(platform::ToCp1252(s).left(capacity));
}

// The position after the folder part: after the last "/" or "\", or after a drive colon ("C:").
qsizetype NameStart(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        return slash + 1;
    if (path.size() >= 2 && path[1] == QLatin1Char(':') && path[0].isLetter())
        return 2;
    return 0;
}

} // namespace

QString ExtractFileName(const QString& path)
{
    return path.mid(NameStart(path));
}

QString NoExt(const QString& FNavn)
{
    const QString name = ExtractFileName(FNavn);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

TPreFelter::TPreFelter(QWidget* parent)
    : QWidget(parent)
{
    resize(64, 64);
    setFocusPolicy(Qt::NoFocus);
    // The panel paints every pixel itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TPreFelter::~TPreFelter() = default;

// --- settings -------------------------------------------------------------------------------

void TPreFelter::SetRammeYdre(TRammeGrundX* v)
{
    FRammeYdre = v;
    Invalidate();
}

void TPreFelter::SetRammeIndre(TRammeIndreX* v)
{
    FRammeIndre = v;
    Invalidate();
}

void TPreFelter::SetBitmapGrund(const TBitmap* v)
{
    FBitmapGrund = v ? *v : TBitmap();
    skaleretGrund_ = QImage();
    Invalidate();
}

void TPreFelter::SetBitmapIndre(const TBitmap* v)
{
    FBitmapIndre = v ? *v : TBitmap();
    skaleretIndre_ = QImage();
    Invalidate();
}

void TPreFelter::SetBitmapUaGray(bool v)
{
    if (v == FBitmapUaGray)
        return;
    FBitmapUaGray = v;
    Invalidate();
}

void TPreFelter::SetColor(TColor v)
{
    FColor = v;
    Invalidate();
}

void TPreFelter::SetEnabled(bool v)
{
    FEnabled = v;
    setEnabled(v);
    Invalidate();
}

void TPreFelter::SetTabStop(bool v)
{
    FTabStop = v;
    setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

// --- painting -------------------------------------------------------------------------------

TImageCanvas& TPreFelter::Canvas()
{
    const int w = std::max(1, width()), h = std::max(1, height());
    if (!canvas_ || canvas_->Width() != w || canvas_->Height() != h) {
        canvas_ = std::make_unique<TImageCanvas>(w, h, FColor);
        dirty_ = true;
    }
    return *canvas_;
}

void TPreFelter::SetCanvas(std::unique_ptr<TImageCanvas> c)
{
    canvas_ = std::move(c);
    dirty_ = true;
}

void TPreFelter::Invalidate()
{
    dirty_ = true;
    update();
}

TCanvas& TPreFelter::DrawingCanvas()
{
    return screen_ ? *screen_ : Canvas();
}

void TPreFelter::Redraw()
{
    TCanvas& c = DrawingCanvas();
    c.ClearClip();
    c.Brush.Style = platform::TBrushStyle::bsSolid;
    c.Brush.Color = FColor;
    const TRect all{0, 0, std::max(1, width()), std::max(1, height())};
    if (screen_) {
        // On screen the colour goes only where the panel's own drawing will not cover it.
        const TRect covered = CoveredByPaint();
        for (const TRect& part : {TRect{all.Left, all.Top, all.Right, covered.Top},
                                  TRect{all.Left, covered.Bottom, all.Right, all.Bottom},
                                  TRect{all.Left, covered.Top, covered.Left, covered.Bottom},
                                  TRect{covered.Right, covered.Top, all.Right, covered.Bottom}})
            c.FillRect(part);
    } else {
        c.FillRect(all);
    }
    Paint();
    dirty_ = false;
    UpdateClientMargins();
}

// The part of a plain panel that its paint covers with opaque colour whatever lies below: the
// outer frame's fill (its rectangle without the right column and bottom row), else an opaque
// background picture. Empty when there is none.
TRect TPreFelter::CoveredByPaint()
{
    if (!FCompoBeregnet)
        BeregnCompo();
    auto opaque = [](TColor c) { return platform::ToQColor(c).alpha() == 255; };
    if (FRammeYdre && !FRammeYdre->SomListe() && FRammeYdre->MedFeltFarve() && opaque(FRammeYdre->FarveFelt()))
        return {FGrundRekt.Left, FGrundRekt.Top, FGrundRekt.Right, FGrundRekt.Bottom};
    if (!FBitmapGrund.Empty() && !FBitmapGrund.Transparent && !FBitmapGrund.Image().hasAlphaChannel())
        return FIndreRekt;
    return {};
}

void TPreFelter::Repaint()
{
    Redraw();
    update();
}

bool TPreFelter::DrawsStraightOnScreen() const
{
    // Only a panel whose image nobody asked for, and only when its kind allows it.
    return !canvas_ && MaaDeleBillede();
}

void TPreFelter::paintEvent(QPaintEvent*)
{
    // A plain panel is drawn in full at every paint, straight onto the screen, instead of keeping
    // an image of its own: the windows hold many large panels, and their images made the program
    // slow to start and large in memory. The drawing is the same as into an image.
    if (DrawsStraightOnScreen()) {
        TCanvas screen(this);
        screen_ = &screen;
        struct Done {
            TPreFelter* p;
            ~Done() { p->screen_ = nullptr; p->dirty_ = true; }
        } done{this};
        Redraw();
        return;
    }
    if (platform::TegneSkala() != 1.0) {
        PaintEnlarged(platform::TegneSkala());
        return;
    }
    TImageCanvas& c = Canvas();
    // Drawn inside the paint event itself: asking for another paint here would paint twice.
    if (dirty_)
        Redraw();
    QPainter p(this);
    p.drawImage(0, 0, c.Image());
}

// A panel that keeps an image of its own, drawn enlarged: drawn afresh into an image at the
// screen's resolution, so that its lines and text are as sharp as the screen allows. Its own image
// stays as it was.
void TPreFelter::PaintEnlarged(double skala)
{
    std::unique_ptr<TImageCanvas> own = std::move(canvas_);
    const bool wasDirty = dirty_;
    canvas_ = TImageCanvas::Skaleret(width(), height(), skala, FColor);
    Redraw();
    const QImage enlarged = canvas_->Image();
    canvas_ = std::move(own);
    dirty_ = wasDirty;
    QPainter p(this);
    platform::DrawOnDevicePixels(p, QPointF(0, 0), enlarged);
}

void TPreFelter::BeregnCompo()
{
    const int W = width(), H = height();
    FGrundRekt = {0, 0, W - 1, H - 1};
    FClientRekt = FGrundRekt;
    if (FRammeYdre) {
        const TRammeGrundX& y = *FRammeYdre;
        const int B = y.Bredde();
        FClientRekt = {B + y.ClientLodret(), B + y.ClientVandret(), W - B - y.ClientLodret(), H - B - y.ClientVandret()};
        FIndreRekt = {B, B, W - B, H - B};
        FCompoRekt = {B + y.AfstandV(), B + y.AfstandO(), W - B - y.AfstandH() - 1, H - B - y.AfstandN() - 1};
        FCompoBeregnet = !y.TilpasAlign();
    } else {
        FIndreRekt = {0, 0, W, H};
        FCompoRekt = FGrundRekt;
        FCompoBeregnet = false;
    }
    if (FRammeIndre) {
        const TRammeIndreX& i = *FRammeIndre;
        const int b = i.Bredde();
        const TRect& c = FCompoRekt;
        FBitRekt = {c.Left + b, c.Top + b, c.Right - b + 1, c.Bottom - b + 1};
        FFeltRekt = {c.Left + b + i.AfstandLodret(), c.Top + b + i.AfstandVandret(), c.Right - b - i.AfstandLodret(),
                     c.Bottom - b - i.AfstandVandret()};
    } else {
        FBitRekt = FCompoRekt;
        FFeltRekt = FCompoRekt;
    }
}

void TPreFelter::Paint()
{
    if (!FCompoBeregnet)
        BeregnCompo();
    MakeCompo();
    FCompoPainted = true;
}

void TPreFelter::MakeCompo()
{
    TCanvas& c = DrawingCanvas();
    if (FRammeYdre)
        FRammeYdre->MakeRamme(c, FGrundRekt, PanelTilstand(), FFocus);
    MakeBitmapGrund();
    if (FRammeIndre)
        FRammeIndre->MakeRamme(c, FCompoRekt, PanelTilstand(), FFocus);
    MakeBitmapIndre();
}

// On screen Qt clips a paint to the part that needs it, and a stretched picture drawn in clipped
// pieces comes out a shade different here and there from one drawn whole. So the picture is
// stretched whole, a band of rows at a time, into a small image, which is then copied onto the
// screen: the same pixels as in the panel's own image, without an image of the whole panel.
void TPreFelter::StretchDrawOnScreen(TCanvas& screen, const TRect& r, const TBitmap& bmp)
{
    if (r.IsEmpty())
        return;
    constexpr int kBandRows = 32;
    const QImage picture = bmp.DrawingImage();
    // An opaque picture covers every pixel of its band, so the band needs no clearing and is
    // copied onto the screen as it is.
    const bool opaque = !picture.hasAlphaChannel();
    const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const auto draw = [&](QImage& band, int top) {
        if (!opaque)
            band.fill(Qt::transparent);
        QPainter p(&band);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.translate(-r.Left, -top);
        p.drawImage(r.ToQRect(), picture);
    };
    // The part of the band this picture filled, without copying it.
    const auto copy = [&](const QImage& band, int top) {
        const int n = std::min(kBandRows, r.Bottom - top);
        screen.DrawImage(r.Left, top, QImage(band.constBits(), r.Width(), n, band.bytesPerLine(), band.format()));
    };
    const int bands = (r.Height() + kBandRows - 1) / kBandRows;
    const int helpers = std::min(kBandHelpers, int(std::thread::hardware_concurrency()) - 1);
    if (helpers < 2 || qint64(r.Width()) * r.Height() < kHelpedPixels) {
        // The band images are kept for all small panels' paints.
        static QImage kept[2];
        QImage& band = kept[opaque ? 0 : 1];
        if (band.width() < r.Width() || band.height() < kBandRows)
            band = QImage(std::max(band.width(), r.Width()), kBandRows, format);
        for (int top = r.Top; top < r.Bottom; top += kBandRows) {
            draw(band, top);
            copy(band, top);
        }
        return;
    }
    // A large panel: helper threads stretch the bands a few ahead, each band exactly as above,
    // and this thread copies them onto the screen in order as they come.
    const int inFlight = helpers + 2;
    std::vector<QImage> band;
    for (int k = 0; k < inFlight; ++k)
        band.emplace_back(r.Width(), kBandRows, format);
    std::vector<int> ready(std::size_t(inFlight), -1); // the band each image holds, drawn
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;   // the next band a helper takes
    int copied = 0; // bands copied onto the screen
    const auto work = [&] {
        std::unique_lock lock(mutex);
        while (next < bands) {
            const int i = next++;
            // The image is free once the band it held before has been copied.
            changed.wait(lock, [&] { return copied > i - inFlight; });
            lock.unlock();
            draw(band[std::size_t(i % inFlight)], r.Top + i * kBandRows);
            lock.lock();
            ready[std::size_t(i % inFlight)] = i;
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int h = 0; h < helpers; ++h)
        threads.emplace_back(work);
    for (int i = 0; i < bands; ++i) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return ready[std::size_t(i % inFlight)] == i; });
        }
        copy(band[std::size_t(i % inFlight)], r.Top + i * kBandRows);
        std::lock_guard lock(mutex);
        copied = i + 1;
        changed.notify_all();
    }
    for (std::thread& t : threads)
        t.join();
}

void TPreFelter::PaintBitmap(const TBitmap& bmp, const TRect& r, const platform::TBilledKilde* kilde, QImage& skaleret)
{
    if (bmp.Empty())
        return;
    TCanvas& c = DrawingCanvas();
    const double skala = platform::TegneSkala();
    if (skala != 1.0 && !r.IsEmpty()) {
        // Enlarged: the picture at the screen's resolution, drawn afresh when it can be.
        const QSize pixels(std::max(1, int(std::lround(r.Width() * skala))), std::max(1, int(std::lround(r.Height() * skala))));
        if (skaleret.size() != pixels) {
            QImage picture;
            if (kilde && *kilde) {
                TBitmap fresh((*kilde)(pixels));
                fresh.Transparent = bmp.Transparent;
                fresh.TransparentColor = bmp.TransparentColor;
                picture = fresh.DrawingImage();
            } else {
                picture = bmp.DrawingImage();
            }
            if (picture.size() != pixels)
                picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // An opaque picture stays opaque, so that it is copied rather than blended.
            skaleret = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            skaleret.setDevicePixelRatio(skala);
        }
        platform::DrawOnDevicePixels(c.Painter(), QPointF(r.Left, r.Top), skaleret);
    } else if (screen_)
        StretchDrawOnScreen(c, r, bmp);
    else
        c.StretchDraw(r, bmp);
    // Disabled: a 50 % grey chequerboard over the picture, right and bottom edges included.
    if (FBitmapUaGray && !FEnabled)
        c.Chequer({r.Left, r.Top, r.Right + 1, r.Bottom + 1}, platform::clGray);
}

void TPreFelter::MakeBitmapGrund()
{
    PaintBitmap(FBitmapGrund, FIndreRekt, nullptr, skaleretGrund_);
}

void TPreFelter::MakeBitmapIndre()
{
    PaintBitmap(FBitmapIndre, FBitRekt, &KildeIndre, skaleretIndre_);
}

void TPreFelter::KunRamme()
{
    // Without an image of its own the panel shows new frames by painting again in full.
    if (!FCompoPainted || DrawsStraightOnScreen()) {
        Invalidate();
        return;
    }
    TImageCanvas& c = Canvas();
    auto redraw = [&](TRammeX* style, const TRect& r) {
        if (!style || !style->FocusRamme())
            return;
        // The style is shared: switch its fill off for this one drawing only.
        const bool fill = style->MedFeltFarve();
        style->SetMedFeltFarve(false);
        style->MakeRamme(c, r, PanelTilstand(), FFocus);
        style->SetMedFeltFarve(fill);
    };
    redraw(FRammeYdre, FGrundRekt);
    redraw(FRammeIndre, FCompoRekt);
    // A frame without focus is one ring narrower than with it; the ring it gave up still shows
    // the focus look, so the panel is painted again in full.
    if (!FFocus)
        dirty_ = true;
    Flush();
}

// --- client area ----------------------------------------------------------------------------

void TPreFelter::AdjustClientRect(TRect& Rect)
{
    if (FCompoBeregnet) {
        Rect = FFeltRekt;
    } else if (!FRammeYdre) {
        // unchanged
    } else if (!FRammeYdre->NytClientRect()) {
        const int b = FRammeYdre->Bredde();
        Rect.Inflate(-b, -b);
    } else {
        BeregnCompo();
        Rect = FFeltRekt;
    }
}

void TPreFelter::UpdateClientMargins()
{
    TRect r{0, 0, width(), height()};
    AdjustClientRect(r);
    const QMargins m(std::max(0, r.Left), std::max(0, r.Top), std::max(0, width() - r.Right), std::max(0, height() - r.Bottom));
    if (m != contentsMargins())
        setContentsMargins(m);
}

void TPreFelter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateClientMargins();
    Invalidate();
}

// --- focus and mouse ------------------------------------------------------------------------

void TPreFelter::DoEnter()
{
    if (!FTabStop)
        return;
    FFocus = true;
    KunRamme();
}

void TPreFelter::DoExit()
{
    if (!FTabStop)
        return;
    FFocus = false;
    KunRamme();
}

void TPreFelter::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    DoEnter();
}

void TPreFelter::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    DoExit();
}

void TPreFelter::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (OndblClick)
        OndblClick(this);
}

void TPreFelter::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TPreFelter::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TPreFelter::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // System colours follow the palette: a new style or palette repaints the panel.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
        Invalidate();
}

// --- file names -----------------------------------------------------------------------------

QString TPreFelter::GetExt(const QString& FNavn)
{
    const qsizetype dot = FNavn.indexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : ShortString(FNavn.mid(dot + 1));
}

QString TPreFelter::SetExt(const QString& FNavn, const QString& Ext)
{
    const qsizetype dot = FNavn.indexOf(QLatin1Char('.'));
    return (dot < 0 ? FNavn : FNavn.left(dot)) + QLatin1Char('.') + Ext;
}

QString TPreFelter::FilCaption(const QString& FNavn)
{
    return ShortString(NoExt(FNavn));
}

void TPreFelter::KunBitmap(const QString& FNavn, TBitmap& Bitmap)
{
    const QFileInfo info(FNavn);
    if (!info.exists() || info.isDir())
        return;
    if (GetExt(FNavn) == QLatin1String("jpg")) {
        const QImage jpeg = platform::LoadJpegFile(FNavn);
        Bitmap.SetSize(jpeg.width(), jpeg.height());
        Bitmap.Canvas().StretchDrawImage({0, 0, jpeg.width(), jpeg.height()}, jpeg);
        Bitmap.Canvas().EndPaint();
    } else {
        Bitmap.LoadFromFile(FNavn);
    }
}

} // namespace toolkit::framed
