// The pictures of the commands that came after the command picture list, in its look: a screen
// with its corners pushed outwards (full screen), two screens with an arrow between them (next
// screen), an arrow bending back on a blue disc (take back the last verdict) and a spreadsheet
// page with an arrow coming in (import a quiz from a spreadsheet).

#include "art/art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <functional>

namespace art {

namespace {

const QColor kLine(0x26, 0x2B, 0x36);
const QColor kScreen(0x2F, 0x6F, 0xC0);
const QColor kCase(0xE6, 0xEC, 0xF4);
const QColor kArrow(0xF2, 0x8C, 0x28);
const QColor kBlue(0x2F, 0x6F, 0xC0);
const QColor kPaper(0xFB, 0xFB, 0xF6);
constexpr qreal kW = 1.6;

QPainterPath RoundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

void Fill(QPainter& p, const QPainterPath& path, const QColor& fill, qreal width = kW)
{
    p.setPen(width > 0 ? QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    p.setBrush(fill);
    p.drawPath(path);
}

// A monitor: case, screen and foot, its case at (x, y) w x h on the 32-grid.
void Monitor(QPainter& p, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath foot;
    foot.moveTo(x + w / 2 - 2, y + h);
    foot.lineTo(x + w / 2 + 2, y + h);
    foot.lineTo(x + w / 2 + 4, y + h + 4);
    foot.lineTo(x + w / 2 - 4, y + h + 4);
    foot.closeSubpath();
    Fill(p, foot, QColor(0x7A, 0x88, 0xA0), 1.2);
    Fill(p, RoundRect(x, y, w, h, 2), kCase);
    Fill(p, RoundRect(x + 2.5, y + 2.5, w - 5, h - 5, 1), kScreen, 0);
}

QImage Canvas(int size, const std::function<void(QPainter&)>& draw)
{
    size = std::max(size, 1);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return img;
}

} // namespace

QImage FullScreenIcon(int size)
{
    return Canvas(size, [](QPainter& p) {
        Monitor(p, 3, 4, 26, 19);
        // Four corner arrows pointing outwards over the screen.
        QPainterPath corners;
        const qreal cx = 16, cy = 13.5, dx = 7.5, dy = 4.5, len = 3.5;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                const QPointF tip(cx + sx * dx, cy + sy * dy);
                corners.moveTo(tip.x() - sx * len, tip.y());
                corners.lineTo(tip);
                corners.lineTo(tip.x(), tip.y() - sy * len);
            }
        p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(corners);
    });
}

QImage NextScreenIcon(int size)
{
    return Canvas(size, [](QPainter& p) {
        Monitor(p, 1, 9, 14, 11);
        Monitor(p, 17, 9, 14, 11);
        QPainterPath arrow;
        arrow.moveTo(6, 5);
        arrow.lineTo(21, 5);
        arrow.lineTo(21, 2);
        arrow.lineTo(27, 6.5);
        arrow.lineTo(21, 11);
        arrow.lineTo(21, 8);
        arrow.lineTo(6, 8);
        arrow.closeSubpath();
        Fill(p, arrow, kArrow, 1.2);
    });
}

QImage FortrydIkon(int size)
{
    return Canvas(size, [](QPainter& p) {
        // A blue disc, as the other game commands have theirs ...
        p.setPen(QPen(kLine, kW));
        p.setBrush(kBlue);
        p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
        // ... with a white arrow that bends back to the left: the step taken back.
        QPainterPath bue;
        bue.moveTo(22.5, 23);
        bue.cubicTo(25.5, 17, 22, 10.5, 15, 10.5);
        bue.lineTo(13, 10.5);
        p.setPen(QPen(kPaper, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bue);
        QPainterPath spids;
        spids.addPolygon(QPolygonF({QPointF(6.5, 10.5), QPointF(14, 5), QPointF(14, 16)}));
        spids.closeSubpath();
        p.setPen(QPen(kPaper, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kPaper);
        p.drawPath(spids);
    });
}

QImage RegnearkIkon(int size)
{
    return Canvas(size, [](QPainter& p) {
        // The sheet, with its heading row and a grid of cells ...
        p.setPen(QPen(kLine, 1.4));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9.5, 3.5, 19, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2E, 0x8B, 0x4A));
        p.drawRect(QRectF(10.2, 4.2, 17.6, 4.6));
        p.setPen(QPen(QColor(0x9A, 0xA4, 0xB0), 1));
        for (double y : {13.5, 18.5, 23.5})
            p.drawLine(QPointF(10.2, y), QPointF(27.8, y));
        for (double x : {16.0, 22.0})
            p.drawLine(QPointF(x, 8.8), QPointF(x, 27.8));
        // ... and the arrow that brings its rows in.
        QPainterPath pil;
        pil.addPolygon(QPolygonF({QPointF(2, 14.5), QPointF(9, 14.5), QPointF(9, 10.5), QPointF(16.5, 18),
                                  QPointF(9, 25.5), QPointF(9, 21.5), QPointF(2, 21.5)}));
        pil.closeSubpath();
        Fill(p, pil, kBlue, 1.2);
    });
}

} // namespace art
