/*
 * Renders a figure by running one drawing callback twice under the same transform. The antialiased
 * first pass supplies the colours; the hard-edged second pass gives a mask that decides, pixel by
 * pixel, what is figure and what becomes white. The callback must send its colours through the Ink
 * it receives, since a white shape painted directly would leave no mark on the white mask.
 */
#include "art/figure.h"

#include <QPen>

#include <algorithm>
#include <utility>
#include <vector>

namespace art::detail {

void Ink::Fill(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& outline,
               qreal width) const
{
    QPen pen((*this)(outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush((*this)(fill));
    p.drawPath(path);
}

void Ink::Fill(QPainter& p, const QPainterPath& path, const QColor& fill) const
{
    p.setPen(Qt::NoPen);
    p.setBrush((*this)(fill));
    p.drawPath(path);
}

void Ink::Stroke(QPainter& p, const QPainterPath& path, const QColor& color, qreal width) const
{
    p.setPen(QPen((*this)(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

namespace {

// Marks every white mask pixel that cannot be reached from the picture's edge over white
// pixels as part of the figure.
void FillEnclosed(QImage& mask)
{
    const int w = mask.width(), h = mask.height();
    const QRgb white = qRgb(255, 255, 255);
    std::vector<char> outside(std::size_t(w) * std::size_t(h), 0);
    // An explicit stack, because recursion across a large background could exhaust the call stack.
    std::vector<std::pair<int, int>> todo;
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return;
        char& o = outside[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (o || mask.pixel(x, y) != white)
            return;
        // Marking on push rather than on pop means a pixel enters the stack at most once.
        o = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Only the four direct neighbours count, so a diagonal one-pixel line already holds the
        // fill back.
        push(x + 1, y);
        push(x - 1, y);
        push(x, y + 1);
        push(x, y - 1);
    }
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (!outside[std::size_t(y) * std::size_t(w) + std::size_t(x)])
                line[x] = qRgb(0, 0, 0);
    }
}

} // namespace

QImage RenderOnWhite(int width, int height, const QTransform& toPixels, const QColor& backdrop,
                     const FigureDrawer& draw, bool fillHoles)
{
    // A QImage with a zero side is null and cannot be painted on.
    width = std::max(width, 1);
    height = std::max(height, 1);

    QImage colour(width, height, QImage::Format_RGB32);
    // Antialiased edge pixels blend with this colour instead of with white.
    colour.fill(backdrop);
    {
        QPainter p(&colour);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setTransform(toPixels);
        draw(p, Ink(false));
    }

    QImage mask(width, height, QImage::Format_RGB32);
    mask.fill(Qt::white);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setTransform(toPixels);
        draw(p, Ink(true));
    }
    if (fillHoles)
        FillEnclosed(mask);

    const QRgb white = qRgb(255, 255, 255);
    const QRgb offWhite = qRgb(254, 254, 254);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if ((m[x] & 0xFFFFFFu) == (white & 0xFFFFFFu))
                out[x] = white;
            else if ((out[x] & 0xFFFFFFu) == (white & 0xFFFFFFu))
                out[x] = offWhite;
        }
    }
    return colour;
}

QTransform FitTransform(qreal w, qreal h, int width, int height)
{
    // The tighter side sets the scale: a 100 x 50 design on 200 x 200 pixels gets min(2, 4) = 2
    // and is moved down by 50.
    const qreal s = std::min(qreal(width) / w, qreal(height) / h);
    QTransform t;
    // Translating before scaling keeps the offset in pixels; the other order would multiply it by
    // s.
    t.translate((qreal(width) - w * s) / 2.0, (qreal(height) - h * s) / 2.0);
    t.scale(s, s);
    return t;
}

std::uint32_t StableHash(const QString& text)
{
    std::uint32_t h = 2166136261u;
    for (char c : text.toUtf8()) {
        // The cast stops a signed char from sign-extending: byte 0xC3 would otherwise flip the
        // upper 24 bits too.
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace art::detail
