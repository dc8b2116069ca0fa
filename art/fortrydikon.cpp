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
    const QColor paper(0xFB, 0xFB, 0xF6);

    // A blue disc, as the other game commands have theirs ...
    p.setPen(QPen(line, 1.6));
    p.setBrush(blue);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);

    // ... with a white arrow that bends back to the left: the step taken back.
    QPainterPath bue;
    bue.moveTo(22.5, 23);
    bue.cubicTo(25.5, 17, 22, 10.5, 15, 10.5);
    bue.lineTo(13, 10.5);
    p.setPen(QPen(paper, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bue);
    QPainterPath spids;
    spids.addPolygon(QPolygonF({QPointF(6.5, 10.5), QPointF(14, 5), QPointF(14, 16)}));
    spids.closeSubpath();
    p.setPen(QPen(paper, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    p.drawPath(spids);
    return img;
}

} // namespace art
