#pragma once
// The drawing helpers of the program's small pictures: every command picture is drawn with them
// on a 32 x 32 grid, in one line colour and width, with round joins, so the pictures read alike
// at 16, 24 and 32 pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <functional>
#include <initializer_list>

namespace art::ikon {

inline const QColor kLine(0x26, 0x2B, 0x36); // every outline
inline const QColor kPaper(0xFB, 0xFB, 0xF6); // pages, cards and white marks
inline const QColor kBlaa(0x2F, 0x6F, 0xC0); // the blue of screens, discs and arrows
inline const QColor kOrange(0xF2, 0x8C, 0x28);
inline const QColor kGraa(0x7A, 0x88, 0xA0); // text lines and small parts
inline const QColor kLysGraa(0xE6, 0xEC, 0xF4); // window and screen cases
constexpr qreal kW = 1.6; // the outline's width

// Fills a path with an outline, or strokes it.
struct Pen {
    QPainter& p;
    // width 0: no outline.
    void Fill(const QPainterPath& path, const QColor& fill, qreal width = kW, const QColor& line = kLine);
    void Stroke(const QPainterPath& path, const QColor& c, qreal width);
};

// A rectangle, rounded by r when r > 0.
QPainterPath Rect(qreal x, qreal y, qreal w, qreal h, qreal r = 0);
QPainterPath Circle(qreal x, qreal y, qreal r);
// A closed polygon.
QPainterPath Poly(std::initializer_list<QPointF> pts);

// A picture of size x size pixels, transparent, drawn by tegn on the 32-grid scaled to it.
QImage Lerred(int size, const std::function<void(Pen&)>& tegn);

} // namespace art::ikon
