#include "art/figure.h"

#include <QPen>

#include <algorithm>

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

QImage RenderOnWhite(int width, int height, const QTransform& toPixels, const QColor& backdrop,
                     const FigureDrawer& draw)
{
    width = std::max(width, 1);
    height = std::max(height, 1);

    QImage colour(width, height, QImage::Format_RGB32);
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
    const qreal s = std::min(qreal(width) / w, qreal(height) / h);
    QTransform t;
    t.translate((qreal(width) - w * s) / 2.0, (qreal(height) - h * s) / 2.0);
    t.scale(s, s);
    return t;
}

std::uint32_t StableHash(const QString& text)
{
    std::uint32_t h = 2166136261u;
    for (char c : text.toUtf8()) {
        h ^= std::uint8_t(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace art::detail
