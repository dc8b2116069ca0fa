/*
 * Turns a drawing function into a picture: Lerred passes it a Pen on a scaled painter, and the
 * path helpers build the shapes which that Pen fills or strokes.
 */
#include "art/ikontegning.h"

#include <QPolygonF>

#include <algorithm>

namespace art::ikon {

void Pen::Fill(const QPainterPath& path, const QColor& fill, qreal width, const QColor& line)
{
    // A QPen of width 0 would still draw a one-pixel line, hence Qt::NoPen.
    p.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

void Pen::Stroke(const QPainterPath& path, const QColor& c, qreal width)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Otherwise the brush of an earlier Fill would fill the path.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QPainterPath Rect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    if (r > 0)
        p.addRoundedRect(QRectF(x, y, w, h), r, r);
    else
        p.addRect(QRectF(x, y, w, h));
    return p;
}

QPainterPath Circle(qreal x, qreal y, qreal r)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}

QPainterPath Poly(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    // addPolygon leaves the outline open between the last and first points.
    p.closeSubpath();
    return p;
}

QImage Lerred(int size, const std::function<void(Pen&)>& tegn)
{
    size = std::max(size, 1);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // At size 16 the factor is 0.5, so a 1.6 outline becomes 0.8 pixels wide.
    p.scale(size / 32.0, size / 32.0);
    Pen d{p};
    tegn(d);
    return img;
}

} // namespace art::ikon
