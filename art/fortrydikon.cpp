#include "art/fortrydikon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace art {

QImage FortrydIkon(int size)
{
    size = std::max(size, 1);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);

    const QColor line(0x26, 0x2B, 0x36);
    const QColor blue(0x2F, 0x6F, 0xC0);
    const auto pen = [&](const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); };

    // A board square with a cross being taken back, lower right.
    p.setPen(pen(line, 1.4));
    p.setBrush(QColor(0xFB, 0xFB, 0xF6));
    p.drawRoundedRect(QRectF(15.5, 15.5, 13, 13), 1.5, 1.5);
    QPainterPath kryds;
    kryds.moveTo(19, 19);
    kryds.lineTo(25, 25);
    kryds.moveTo(25, 19);
    kryds.lineTo(19, 25);
    p.setPen(pen(QColor(0xD7, 0x26, 0x3D), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kryds);

    // The arrow: from the right it bends up and back to the left, its head pointing left.
    QPainterPath bue;
    bue.moveTo(27, 13);
    bue.cubicTo(27, 4, 15, 3, 9, 9);
    p.setPen(pen(line, 6.2));
    p.drawPath(bue);
    p.setPen(pen(blue, 3.6));
    p.drawPath(bue);
    QPainterPath spids;
    spids.addPolygon(QPolygonF({QPointF(3, 8), QPointF(13, 3.5), QPointF(12, 15)}));
    spids.closeSubpath();
    p.setPen(pen(line, 1.4));
    p.setBrush(blue);
    p.drawPath(spids);
    return img;
}

} // namespace art
