/*
 * Paints the icon with one QPainter on a transparent image, in 64 x 64 grid units that a single
 * scale turns into pixels. Later shapes cover earlier ones, so the order is tile, squares, crosses
 * and noughts, question mark. Pen and brush carry over from step to step, so a step that is moved
 * may need its own setPen or setBrush.
 */
#include "art/programicon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace art {

QImage ProgramIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; the fill keeps the corners outside the rounded tile
    // clear.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);

    // The tile.
    QLinearGradient tile(0, 2, 0, 62);
    tile.setColorAt(0, QColor(0x3F, 0x8C, 0xE0));
    tile.setColorAt(1, QColor(0x1B, 0x4F, 0x9C));
    p.setPen(QPen(QColor(0x12, 0x36, 0x6B), 2));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 11, 11);

    // The board: three rows of three squares.
    p.setPen(Qt::NoPen);
    // The board is 3 * 15 + 2 * 3 = 51 wide, so origin is 32 - 25.5 = 6.5 and the last square ends
    // at 57.5, centred on the tile.
    const qreal cell = 15, gap = 3, origin = 32 - (3 * cell + 2 * gap) / 2;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(QColor(0xF4, 0xF7, 0xFC));
            p.drawRoundedRect(QRectF(origin + c * (cell + gap), origin + r * (cell + gap), cell, cell), 2.5, 2.5);
        }
    auto square = [&](int r, int c) { return QRectF(origin + c * (cell + gap), origin + r * (cell + gap), cell, cell); };

    // A red cross in the corner, a blue nought beside it.
    const QPen cross(QColor(0xD6, 0x2F, 0x2F), 3.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(cross);
    for (const QRectF& s : {square(0, 0), square(2, 2)}) {
        const QRectF m = s.adjusted(3.5, 3.5, -3.5, -3.5);
        p.drawLine(m.topLeft(), m.bottomRight());
        p.drawLine(m.topRight(), m.bottomLeft());
    }
    p.setPen(QPen(QColor(0x1F, 0x5F, 0xC4), 3.0));
    // Without this the noughts, and the open path of the question mark below, would be filled with
    // the squares' brush.
    p.setBrush(Qt::NoBrush);
    for (const QRectF& s : {square(0, 2), square(2, 0)})
        p.drawEllipse(s.adjusted(3.5, 3.5, -3.5, -3.5));

    // The question mark in the middle, drawn as lines (no font needed).
    QPainterPath mark;
    mark.moveTo(28.6, 28.4);
    mark.cubicTo(28.4, 24.2, 35.8, 24.2, 35.5, 28.4);
    mark.cubicTo(35.3, 30.8, 32.0, 30.9, 32.0, 33.6);
    p.setPen(QPen(QColor(0xE0, 0x8A, 0x00), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE0, 0x8A, 0x00));
    p.drawEllipse(QPointF(32.0, 37.2), 1.5, 1.5);
    return img;
}

} // namespace art
