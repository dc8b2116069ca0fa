/*
 * Draws a sheet and then an arrow on a 32 x 32 grid that the painter scales to the wanted pixels.
 * The arrow comes last because it overlaps the sheet's left edge and must cover it. Pen widths are
 * in grid units too, so the lines grow with the picture.
 */
#include "art/regnearkikon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace art {

QImage RegnearkIkon(int size)
{
    // Zero or a negative size becomes 1, since an image without pixels cannot be painted on.
    size = std::max(size, 1);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / 32.0, size / 32.0);

    const QColor line(0x26, 0x2B, 0x36);
    const QColor paper(0xFB, 0xFB, 0xF6);
    const QColor green(0x2E, 0x8B, 0x4A);
    const QColor grid(0x9A, 0xA4, 0xB0);
    const QColor blue(0x2F, 0x6F, 0xC0);

    // The sheet, with its heading row and a grid of cells ...
    const QRectF ark(9.5, 3.5, 19, 25);
    p.setPen(QPen(line, 1.4));
    p.setBrush(paper);
    p.drawRect(ark);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    // The 1.4 wide outline reaches 0.7 inside the sheet, so the heading runs from 9.5 + 0.7 = 10.2
    // to 28.5 - 0.7 = 27.8.
    p.drawRect(QRectF(10.2, 4.2, 17.6, 4.6));
    p.setPen(QPen(grid, 1));
    for (double y : {13.5, 18.5, 23.5})
        p.drawLine(QPointF(10.2, y), QPointF(27.8, y));
    for (double x : {16.0, 22.0})
        p.drawLine(QPointF(x, 8.8), QPointF(x, 27.8));

    // ... and the arrow that brings its rows in.
    QPainterPath pil;
    pil.addPolygon(QPolygonF({QPointF(2, 14.5), QPointF(9, 14.5), QPointF(9, 10.5), QPointF(16.5, 18),
                              QPointF(9, 25.5), QPointF(9, 21.5), QPointF(2, 21.5)}));
    // addPolygon leaves the figure open; without this the stroke along the tail at x = 2 is
    // missing.
    pil.closeSubpath();
    p.setPen(QPen(line, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    p.drawPath(pil);
    return img;
}

} // namespace art
