/*
 * Draws shapes, text and pictures on a paint device through a QPainter that is opened by the first
 * drawing and closed by EndPaint. Pen, Brush, Font and the clip are kept in the canvas, not the
 * painter, so they outlast it. Whoever reads the target's pixels must end the painting first, as
 * TImageCanvas does in Image and GetPixel. TImageCanvas owns the image it draws on;
 * TFakeTextCanvas replaces text measuring with given numbers and records text instead of drawing
 * it. DrawOnDevicePixels uses no canvas and works on the caller's painter.
 */
#include "platform/canvas.h"

#include "platform/bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEngine>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

TCanvas::TCanvas(QPaintDevice* device)
    : device_(device)
{
}

TCanvas::~TCanvas()
{
    EndPaint();
}

// Every drawing goes through here. The reference holds only until the next EndPaint, so it must
// not be kept between calls.
QPainter& TCanvas::Painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(device_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, true);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // A clip set while no painter was open, or before the last EndPaint, takes effect here.
        if (clipped_)
            painter_->setClipRect(clip_.ToQRect());
    }
    return *painter_;
}

void TCanvas::EndPaint()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void TCanvas::SetClipRect(const TRect& r)
{
    clipped_ = true;
    clip_ = r;
    if (painter_)
        painter_->setClipRect(r.ToQRect());
}

void TCanvas::ClearClip()
{
    clipped_ = false;
    if (painter_)
        painter_->setClipping(false);
}

void TCanvas::Plot(int x, int y, TColor c)
{
    Painter().fillRect(QRect(x, y, 1, 1), ToQColor(c));
}

// Both ends are included and may come in either order: 5 to 2 fills the four pixels 2 to 5.
void TCanvas::Span(int x0, int y0, int x1, int y1, TColor c)
{
    const int l = std::min(x0, x1), r = std::max(x0, x1);
    const int t = std::min(y0, y1), b = std::max(y0, y1);
    Painter().fillRect(QRect(l, t, r - l + 1, b - t + 1), ToQColor(c));
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint from = penPos_;
    // The pen moves even when nothing is drawn, so a clear pen still leads a chain of lines to the
    // right place.
    penPos_ = {x, y};
    if (Pen.Style == TPenStyle::psClear || (from.X == x && from.Y == y))
        return;
    const TColor c = Pen.Color;
    if (Pen.Width > 1) {
        QPainter& p = Painter();
        p.save();
        p.setPen(QPen(ToQColor(c), Pen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawLine(from.X, from.Y, x, y);
        p.restore();
        return;
    }
    if (from.Y == y) {
        // The end point is left out in either direction: from 2 to 5 fills 2 to 4, from 5 to 2
        // fills 5 to 3. Joined lines thus do not paint their common point twice.
        Span(from.X, y, x > from.X ? x - 1 : x + 1, y, c);
        return;
    }
    if (from.X == x) {
        Span(x, from.Y, x, y > from.Y ? y - 1 : y + 1, c);
        return;
    }
    // Bresenham, leaving out the end point.
    int x0 = from.X, y0 = from.Y;
    const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    // From (0, 0) to (4, 2), dx is 4, dy is -2 and err starts at 2; the loop plots (0, 0), (1, 1),
    // (2, 1) and (3, 2), then stops at the end point.
    int err = dx + dy;
    while (!(x0 == x && y0 == y)) {
        Plot(x0, y0, c);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

// The right and bottom edges are exclusive: from 0 to 10 the border's last column is 9. Corners
// may come in any order.
void TCanvas::Rectangle(int l, int t, int r, int b)
{
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    if (r == l || b == t)
        return;
    if (Brush.Style == TBrushStyle::bsSolid)
        Painter().fillRect(QRect(l, t, r - l, b - t), ToQColor(Brush.Color));
    if (Pen.Style == TPenStyle::psClear)
        return;
    const int w = std::max(1, Pen.Width);
    // A wide pen grows inwards, one ring at a time, and stops when the rings meet: width 5 in a 4
    // x 4 rectangle draws two.
    for (int i = 0; i < w && l + i < r - i && t + i < b - i; ++i) {
        const int L = l + i, T = t + i, R = r - 1 - i, B = b - 1 - i;
        Span(L, T, R, T, Pen.Color);
        Span(L, B, R, B, Pen.Color);
        Span(L, T, L, B, Pen.Color);
        Span(R, T, R, B, Pen.Color);
    }
}

void TCanvas::FillRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    Painter().fillRect(r.ToQRect(), ToQColor(Brush.Color));
}

// The frame is one pixel wide, lies inside the rectangle and takes the brush colour, not the
// pen's.
void TCanvas::FrameRect(const TRect& r)
{
    if (r.IsEmpty())
        return;
    const TColor c = Brush.Color;
    Span(r.Left, r.Top, r.Right - 1, r.Top, c);
    Span(r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1, c);
    Span(r.Left, r.Top, r.Left, r.Bottom - 1, c);
    Span(r.Right - 1, r.Top, r.Right - 1, r.Bottom - 1, c);
}

void TCanvas::Ellipse(int l, int t, int r, int b)
{
    QPainter& p = Painter();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (Pen.Style == TPenStyle::psClear)
        p.setPen(Qt::NoPen);
    else
        p.setPen(QPen(ToQColor(Pen.Color), std::max(1, Pen.Width)));
    if (Brush.Style == TBrushStyle::bsSolid)
        p.setBrush(ToQColor(Brush.Color));
    else
        p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the outline on pixel centres: from 0 to 10 it runs from 0.5 to
    // 9.5, so a one-pixel pen stays within the rectangle.
    p.drawEllipse(QRectF(l + 0.5, t + 0.5, r - l - 1, b - t - 1));
    p.restore();
}

void TCanvas::SetPixel(int x, int y, TColor c)
{
    Plot(x, y, c);
}

void TCanvas::Chequer(const TRect& r, TColor c)
{
    if (r.IsEmpty())
        return;
    // A 2 x 2 tile anchored at (0, 0): opaque on the diagonal, transparent elsewhere.
    QImage tile(2, 2, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    const QColor q = ToQColor(c);
    tile.setPixelColor(0, 0, q);
    tile.setPixelColor(1, 1, q);
    QPainter& p = Painter();
    p.save();
    // The tile starts at the canvas origin and not at the rectangle, so the chequers of
    // neighbouring rectangles join without a seam.
    p.setBrushOrigin(0, 0);
    p.fillRect(r.ToQRect(), QBrush(tile));
    p.restore();
}

// A plain canvas cannot read its device back and answers clNone; TImageCanvas reads its image.
TColor TCanvas::GetPixel(int, int)
{
    return clNone;
}

void TCanvas::Draw(int x, int y, const TBitmap& bmp)
{
    if (bmp.Empty())
        return;
    DrawImage(x, y, bmp.DrawingImage());
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bmp)
{
    if (bmp.Empty())
        return;
    StretchDrawImage(r, bmp.DrawingImage());
}

void TCanvas::DrawImage(int x, int y, const QImage& img, double opacity)
{
    if (img.isNull())
        return;
    QPainter& p = Painter();
    p.save();
    p.setOpacity(opacity);
    p.drawImage(QPoint(x, y), img);
    p.restore();
}

void TCanvas::StretchDrawImage(const TRect& r, const QImage& img, double opacity)
{
    if (img.isNull() || r.IsEmpty())
        return;
    QPainter& p = Painter();
    // A band of rows at a time: Qt hands a stretched drawing of many rows to helper threads and
    // waits for them, which costs more than it saves for the pictures drawn here. Each row comes
    // out as in one drawing of the whole.
    constexpr int kBandRows = 48;
    // A height of 100 gives bands of 48, 48 and 4 rows. The whole picture is drawn each time with
    // the same scaling and only the clip moves; intersecting keeps the canvas's own clip in force.
    for (int top = r.Top; top < r.Bottom; top += kBandRows) {
        p.save();
        p.setOpacity(opacity);
        if (r.Height() > kBandRows)
            p.setClipRect(QRect(r.Left, top, r.Width(), std::min(kBandRows, r.Bottom - top)), Qt::IntersectClip);
        p.drawImage(r.ToQRect(), img);
        p.restore();
    }
}

int TCanvas::TextWidth(const QString& s)
{
    return QFontMetrics(Font.ToQFont()).horizontalAdvance(s);
}

int TCanvas::TextHeight(const QString&)
{
    return QFontMetrics(Font.ToQFont()).height();
}

void TCanvas::TextOut(int x, int y, const QString& s)
{
    const QFont f = Font.ToQFont();
    const QFontMetrics fm(f);
    QPainter& p = Painter();
    if (Brush.Style == TBrushStyle::bsSolid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush.Color));
    p.save();
    p.setFont(f);
    p.setPen(ToQColor(Font.Color));
    // y is the top of the text, while Qt places text by its baseline, so the ascent is added.
    p.drawText(QPoint(x, y + fm.ascent()), s);
    p.restore();
    // The pen position moves to the end of the text, where a following LineTo starts.
    penPos_ = {x + fm.horizontalAdvance(s), y};
}

// --- TImageCanvas ---------------------------------------------------------------------------

TImageCanvas::TImageCanvas(int width, int height, TColor fill)
    : TImageCanvas(std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32), fill)
{
}

// The base class gets the image's address before ownership moves into image_; the image stays
// where it is on the heap, so the pointer remains good.
TImageCanvas::TImageCanvas(std::unique_ptr<QImage> img, TColor fill)
    : TCanvas(img.get())
    , width_(img->width())
    , height_(img->height())
    , image_(std::move(img))
{
    image_->fill(ToQColor(fill));
}

std::unique_ptr<TImageCanvas> TImageCanvas::Skaleret(int width, int height, double skala, TColor fill)
{
    width = std::max(1, width);
    height = std::max(1, height);
    // Rounded up so that the last partial pixel has room: width 101 at scale 1.25 is 126.25 and
    // becomes 127.
    auto img = std::make_unique<QImage>(std::max(1, int(std::ceil(width * skala))), std::max(1, int(std::ceil(height * skala))),
                                        QImage::Format_RGB32);
    img->setDevicePixelRatio(skala);
    std::unique_ptr<TImageCanvas> c(new TImageCanvas(std::move(img), fill));
    // The constructor took the size in image pixels; these put back the unscaled size, the units
    // drawing uses under the device pixel ratio.
    c->width_ = width;
    c->height_ = height;
    return c;
}

TImageCanvas::~TImageCanvas()
{
    // Needed although the base destructor also ends the painting: image_ is destroyed before that
    // runs, and the painter must not outlive its image.
    EndPaint();
}

TColor TImageCanvas::GetPixel(int x, int y)
{
    EndPaint();
    if (x < 0 || y < 0 || x >= image_->width() || y >= image_->height())
        return clNone;
    return FromQColor(image_->pixelColor(x, y));
}

const QImage& TImageCanvas::Image()
{
    EndPaint();
    return *image_;
}

// --- TFakeTextCanvas ------------------------------------------------------------------------

TFakeTextCanvas::TFakeTextCanvas(int width, int height, int charWidth, int lineHeight, TColor fill)
    : TImageCanvas(width, height, fill)
    , CharWidth(charWidth)
    , LineHeight(lineHeight)
{
}

int TFakeTextCanvas::TextWidth(const QString& s)
{
    // With CharWidth 6 and an entry of 3 for "i" in Widths, "tid" measures 15.
    int w = 0;
    for (QChar c : s) {
        auto it = Widths.find(c);
        w += it != Widths.end() ? it->second : CharWidth;
    }
    return w;
}

int TFakeTextCanvas::TextHeight(const QString&)
{
    return LineHeight;
}

void TFakeTextCanvas::TextOut(int x, int y, const QString& s)
{
    Calls.push_back({x, y, s, Font.Color, Font.Style});
}

// Draws the picture with one image pixel on each device pixel, so that a scaled window does not
// blur it.
void DrawOnDevicePixels(QPainter& painter, const QPointF& at, const QImage& img)
{
    if (img.isNull())
        return;
    const QTransform device = painter.deviceTransform();
    // A view of the pixels at a ratio of 1, without copying them.
    const QImage pixels(img.constBits(), img.width(), img.height(), img.bytesPerLine(), img.format());
    // Under rotation or shear no such match exists, so the picture is drawn the ordinary way at
    // its logical size.
    if (device.type() > QTransform::TxScale) {
        painter.drawImage(QRectF(at, QSizeF(img.size()) / img.devicePixelRatio()), pixels);
        return;
    }
    const QPointF d = device.map(at);
    // At a scale of 1.25 the point 10 maps to 12.5 and goes to pixel 13.
    const QPointF pixel(std::floor(d.x() + 0.5), std::floor(d.y() + 0.5));
    // The world transform that makes the whole transform a move to that pixel: it undoes the
    // window's and any enclosing painter's scaling.
    painter.save();
    // The painter still applies its window and device scaling after the world transform. The
    // inverse of the whole, followed by the old world part, cancels that, and only the move to the
    // pixel remains.
    QTransform world = QTransform::fromTranslate(pixel.x(), pixel.y()) * device.inverted() * painter.worldTransform();
    painter.setWorldTransform(world);
    // Rounding may leave the scale a hair from 1 and the move a hair from whole pixels.
    const QTransform now = painter.deviceTransform();
    if (now.type() <= QTransform::TxTranslate) {
        world.translate(pixel.x() - now.dx(), pixel.y() - now.dy());
        painter.setWorldTransform(world);
    }
    // Inside a clip of several rectangles (a window's paint leaves out the children that cover
    // it) Qt resamples even an unscaled picture; one rectangle at a time it copies.
    const QRect onDevice(pixel.toPoint(), pixels.size());
    const QPaintEngine* engine = painter.paintEngine();
    // The system clip is in device pixels. Without an engine the region is empty and the picture
    // is drawn once, below.
    const QRegion parts = engine ? engine->systemClip() & onDevice : QRegion();
    if (parts.rectCount() > 1) {
        for (const QRect& part : parts) {
            painter.save();
            // The origin now lies at the picture's top-left pixel, so each part is moved from
            // device coordinates to that corner.
            painter.setClipRect(part.translated(-onDevice.topLeft()), Qt::IntersectClip);
            painter.drawImage(QPointF(0, 0), pixels);
            painter.restore();
        }
    } else {
        painter.drawImage(QPointF(0, 0), pixels);
    }
    painter.restore();
}

} // namespace platform
