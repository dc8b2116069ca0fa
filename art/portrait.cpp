// Person portraits: a cartoon head and shoulders built from a handful of features (head shape,
// skin, hair style and colour, eyes, mouth, glasses, facial hair, hat, shirt). Which features a
// person has is told in persons.cpp.

#include "art/art.h"
#include "art/figure.h"
#include "art/look.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace art {

namespace {

using namespace detail;

const QColor kOutline(0x2B, 0x21, 0x18);
// The usual outline width, in the units of the design; smaller parts pass thinner lines of their
// own.
constexpr qreal kLine = 4.0;
// The vertical axis of the figure. The fixed coordinates are laid out around it, such as the neck
// from 66 to 148 and the shirt from -6 to 220, so they must move along if it changes.
constexpr qreal kCx = 107.0;

QColor Gold() { return QColor(0xF2, 0xC2, 0x30); }

// ---- geometry --------------------------------------------------------------------------------

QPainterPath HeadPath(Head head)
{
    // The shapes differ in width and in the height of the crown, but each is centred on kCx and
    // has its chin at 144 or 145. That lets the body keep fixed coordinates while the face and
    // hair are placed from the head's bounds.
    QPainterPath p;
    switch (head) {
    case Head::Oval:
        p.addEllipse(QPointF(kCx, 86), 50, 58);
        break;
    case Head::Round:
        p.addEllipse(QPointF(kCx, 89), 55, 55);
        break;
    case Head::Wide:
        p.addRoundedRect(QRectF(54, 32, 106, 112), 42, 46);
        break;
    case Head::Long:
        p.addEllipse(QPointF(kCx, 84), 45, 61);
        break;
    case Head::Heart:
        // Four curves, widest at y = 82 and narrowing towards the chin. The control points above
        // and below each widest point share its x, which keeps the sides smooth.
        p.moveTo(kCx, 145);
        p.cubicTo(78, 145, 55, 116, 55, 82);
        p.cubicTo(55, 48, 78, 28, kCx, 28);
        p.cubicTo(136, 28, 159, 48, 159, 82);
        p.cubicTo(159, 116, 136, 145, kCx, 145);
        p.closeSubpath();
        break;
    }
    return p;
}

// The head grown by about `by` pixels all round (the shape hair and hats sit on).
QPainterPath Grown(const QPainterPath& head, qreal by)
{
    // Scales about the centre of the bounds; the transform takes the centre to the origin, scales,
    // then moves it back. Growing the oval head of 100 x 116 by 6 gives 112 x 128. The distance is
    // exact at the extremes and only approximate between them. The path must have width and
    // height, as both are divisors.
    const QRectF b = head.boundingRect();
    QTransform t;
    t.translate(b.center().x(), b.center().y());
    t.scale((b.width() + 2 * by) / b.width(), (b.height() + 2 * by) / b.height());
    t.translate(-b.center().x(), -b.center().y());
    return t.map(head);
}

QPainterPath Circle(QPointF c, qreal r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

QPainterPath Ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}

QPainterPath Polygon(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    // Closing the path lets the outline join the last corner to the first.
    p.closeSubpath();
    return p;
}

// The measures that the face, hair, glasses and hat are placed by, taken from the head once so
// that these parts agree.
struct Frame {
    QRectF hb;    // head bounds
    qreal eyeY;
    qreal eyeDx;
    qreal browY;
    qreal noseY;
    qreal mouthY;
};

// Eye height and spacing follow the size of the head, while brows, nose and mouth keep fixed
// distances from the eyes. For the oval head (top 28, 100 x 116) the eyes are at y = 88.32, 19 to
// each side, and the mouth is at 118.32.
Frame FrameOf(const QPainterPath& head)
{
    Frame f;
    f.hb = head.boundingRect();
    f.eyeY = f.hb.top() + f.hb.height() * 0.52;
    f.eyeDx = f.hb.width() * 0.19;
    f.browY = f.eyeY - 18;
    f.noseY = f.eyeY + 15;
    f.mouthY = f.eyeY + 30;
    return f;
}

// The region above a hair line: everything above `edge`, a path running from the right side of
// the head to its left side.
QPainterPath Above(const Frame& f, const QPainterPath& edge)
{
    // The region reaches 40 past the sides and 60 above the crown, beyond the grown head it is
    // intersected with, so only the edge shapes the hair. The edge must not be empty and must run
    // from right to left; the other way round the region's outline would cross itself.
    QPainterPath p;
    p.moveTo(f.hb.right() + 40, f.hb.top() - 60);
    p.lineTo(f.hb.right() + 40, edge.elementAt(0).y);
    p.connectPath(edge);
    p.lineTo(f.hb.left() - 40, edge.elementAt(edge.elementCount() - 1).y);
    p.lineTo(f.hb.left() - 40, f.hb.top() - 60);
    p.closeSubpath();
    return p;
}

// A hair line that comes down to `sideY` at both sides and rises to `midY` in the middle.
QPainterPath ArchEdge(const Frame& f, qreal sideY, qreal midY, qreal skew = 0)
{
    // Both ends lie 10 outside the head, beyond the 6 by which the hair cap is grown, so the hair
    // is cut cleanly at the sides. A skew moves the peak sideways and slightly down: 10 puts it at
    // x = 117, 2 below midY.
    const qreal L = f.hb.left(), R = f.hb.right();
    QPainterPath e;
    e.moveTo(R + 10, sideY);
    e.lineTo(R - 4, sideY);
    e.cubicTo(R - 8, midY + 8, kCx + 30 + skew, midY + skew * 0.3, kCx + skew, midY + skew * 0.2);
    e.cubicTo(kCx - 30 + skew, midY - skew * 0.3, L + 8, midY + 8, L + 4, sideY);
    e.lineTo(L - 10, sideY);
    return e;
}

// ---- drawing ---------------------------------------------------------------------------------

void DrawBackHair(QPainter& p, const Ink& ink, const Look& l, const Frame& f)
{
    // Paints the hair that hangs or stands out behind the person. It must come first, so that
    // body, ears and head cover its inner part; DrawFrontHair adds the rest later.
    const QColor hc = l.hairColor;
    const QRectF hb = f.hb;
    QPainterPath back;
    switch (l.hair) {
    case Hair::Long:
        // The height is worked out so that the hair ends at y = 182 whatever the head. For the
        // oval head it starts at 20 and is 162 high.
        back.addRoundedRect(QRectF(hb.left() - 11, hb.top() - 8, hb.width() + 22, 182 - (hb.top() - 8)), 44, 44);
        break;
    case Hair::Bob:
        back.addRoundedRect(QRectF(hb.left() - 10, hb.top() - 8, hb.width() + 20, hb.height() - 4), 40, 40);
        break;
    case Hair::Wavy:
        back.addRoundedRect(QRectF(hb.left() - 9, hb.top() - 6, hb.width() + 18, hb.height() + 2), 40, 40);
        break;
    case Hair::Afro:
        back.addEllipse(QPointF(kCx, hb.top() + 42), 82, 64);
        for (int i = 0; i < 12; ++i) {
            // Because y grows downwards, angles between pi and two pi lie above the centre. The
            // twelve circles run from 1.05 to 1.95 pi and give the upper rim its bumps.
            const double a = M_PI * (1.05 + 0.9 * i / 11.0);
            back = back.united(Circle(QPointF(kCx + 76 * std::cos(a), hb.top() + 44 + 60 * std::sin(a)), 16));
        }
        break;
    case Hair::Curly:
        for (int i = 0; i < 11; ++i) {
            // From 0.95 to 2.05 pi, so the curls start and end a little below eye level on both
            // sides.
            const double a = M_PI * (0.95 + 1.1 * i / 10.0);
            back = back.united(Circle(QPointF(kCx + (hb.width() / 2 + 4) * std::cos(a),
                                              f.eyeY + (hb.height() * 0.55) * std::sin(a)), 17));
        }
        break;
    case Hair::Bun:
        back = Circle(QPointF(kCx, hb.top() - 4), 22);
        break;
    case Hair::Ponytail: {
        QPainterPath tail;
        // The tail starts and ends at the same point inside the head's bounds, where the head
        // painted later helps to hide the join.
        tail.moveTo(hb.right() - 20, hb.top() + 20);
        tail.cubicTo(hb.right() + 30, hb.top() + 10, hb.right() + 34, hb.top() + 90, hb.right() + 10, f.eyeY + 62);
        tail.cubicTo(hb.right() + 4, f.eyeY + 30, hb.right() - 6, hb.top() + 50, hb.right() - 20, hb.top() + 20);
        back = tail;
        break;
    }
    case Hair::Pigtails:
        back = Ellipse(QPointF(hb.left() - 10, f.eyeY + 14), 15, 30).united(
            Ellipse(QPointF(hb.right() + 10, f.eyeY + 14), 15, 30));
        break;
    // The other styles have nothing behind the head.
    default:
        return;
    }
    ink.Fill(p, back, hc, kOutline, kLine);
    // The ties go on after the hair so that they lie on top of it.
    if (l.hair == Hair::Pigtails || l.hair == Hair::Ponytail) {
        // hair ties
        const QColor tie(0xE8, 0x3B, 0x6A);
        if (l.hair == Hair::Pigtails) {
            ink.Fill(p, Ellipse(QPointF(hb.left() - 4, f.eyeY - 12), 7, 6), tie, kOutline, 2.5);
            ink.Fill(p, Ellipse(QPointF(hb.right() + 4, f.eyeY - 12), 7, 6), tie, kOutline, 2.5);
        } else {
            ink.Fill(p, Ellipse(QPointF(hb.right() - 2, hb.top() + 22), 7, 6), tie, kOutline, 2.5);
        }
    }
}

QPainterPath Shirt()
{
    QPainterPath s;
    // Symmetrical about kCx, with both sides 113 away from it. The lower edge at 214 is also where
    // the neck shape ends.
    s.moveTo(-6, 214);
    s.lineTo(-6, 196);
    s.cubicTo(2, 172, 30, 156, 72, 152);
    s.lineTo(142, 152);
    s.cubicTo(184, 156, 212, 172, 220, 196);
    s.lineTo(220, 214);
    s.closeSubpath();
    return s;
}

void DrawBody(QPainter& p, const Ink& ink, const Look& l, const Frame& f)
{
    // Neck widening into the chest, so every neckline shows skin.
    QPainterPath neck;
    // The neck starts 26 above the chin, so the head painted afterwards hides its upper edge.
    const qreal top = f.hb.bottom() - 26;
    neck.moveTo(90, top);
    neck.lineTo(124, top);
    neck.lineTo(124, 138);
    neck.lineTo(148, 166);
    neck.lineTo(148, 214);
    neck.lineTo(66, 214);
    neck.lineTo(66, 166);
    neck.lineTo(90, 138);
    neck.closeSubpath();
    ink.Fill(p, neck, l.skin.darker(108), kOutline, kLine);
    // A soft shadow under the chin.
    ink.Fill(p, Ellipse(QPointF(kCx, f.hb.bottom() - 2), 18, 7), l.skin.darker(122));

    QPainterPath opening;
    // The opening is cut out of the shirt to show the neck and chest painted before it. It begins
    // above the shirt's upper edge at 152, so no strip of cloth is left across the throat. A
    // turtleneck has no opening.
    switch (l.neck) {
    case Neck::Round:
        opening = Ellipse(QPointF(kCx, 154), 23, 17);
        break;
    case Neck::V:
    case Neck::Collar:
        opening = Polygon({QPointF(82, 148), QPointF(132, 148), QPointF(kCx, 186)});
        break;
    case Neck::Turtle:
        break;
    }
    const QPainterPath shirt = opening.isEmpty() ? Shirt() : Shirt().subtracted(opening);
    ink.Fill(p, shirt, l.shirt, kOutline, kLine);

    // The pattern is painted straight on the painter and not through ink, so the silhouette case
    // has to be tested here.
    if (!ink.Silhouette() && l.pattern != Pattern::Plain) {
        p.save();
        p.setClipPath(shirt);
        p.setPen(Qt::NoPen);
        p.setBrush(l.shirt.lighter(135));
        if (l.pattern == Pattern::Stripes) {
            // Gives four stripes, at 160, 174, 188 and 202.
            for (int y = 160; y < 214; y += 14)
                p.drawRect(QRectF(-10, y, 240, 6));
        } else {
            // Every other row is shifted by 6, close to half the spacing of 14, so the dots are
            // staggered.
            for (int y = 162, row = 0; y < 214; y += 13, ++row)
                for (int x = (row % 2) ? 6 : 0; x < 220; x += 14)
                    p.drawEllipse(QPointF(x, y), 3.2, 3.2);
        }
        p.restore();
        // The pattern was painted right up to the clip's edge, so the outline is drawn again on
        // top of it.
        ink.Fill(p, shirt, Qt::transparent, kOutline, kLine);
    }
    // Arm creases.
    QPainterPath arms;
    arms.moveTo(38, 214);
    arms.quadTo(36, 192, 44, 178);
    arms.moveTo(176, 214);
    arms.quadTo(178, 192, 170, 178);
    ink.Stroke(p, arms, l.shirt.darker(150), 3);

    if (l.neck == Neck::Turtle) {
        QPainterPath band;
        // The band reaches from 138 to 162 and so covers the shirt's upper edge at 152.
        band.addRoundedRect(QRectF(84, 138, 46, 24), 10, 10);
        ink.Fill(p, band, l.shirt.darker(112), kOutline, kLine);
        QPainterPath ribs;
        for (int x = 92; x <= 122; x += 8) {
            ribs.moveTo(x, 143);
            ribs.lineTo(x, 157);
        }
        ink.Stroke(p, ribs, l.shirt.darker(140), 2);
    }
    if (l.neck == Neck::Collar) {
        // With a bow tie the accent colour belongs to the tie, and the collar turns off-white so
        // that the tie stands out.
        const QColor c = l.bowTie ? QColor(0xF4, 0xF1, 0xEA) : l.accent;
        ink.Fill(p, Polygon({QPointF(82, 146), QPointF(104, 176), QPointF(76, 178)}), c, kOutline, 3);
        ink.Fill(p, Polygon({QPointF(132, 146), QPointF(110, 176), QPointF(138, 178)}), c, kOutline, 3);
    }
    // Tested apart from the neckline, as derived looks may combine a tie with any of them. The
    // knot comes last and hides the point where the two wings meet.
    if (l.bowTie) {
        ink.Fill(p, Polygon({QPointF(kCx, 178), QPointF(88, 168), QPointF(88, 190)}), l.accent, kOutline, 3);
        ink.Fill(p, Polygon({QPointF(kCx, 178), QPointF(126, 168), QPointF(126, 190)}), l.accent, kOutline, 3);
        ink.Fill(p, Circle(QPointF(kCx, 178), 5), l.accent.darker(120), kOutline, 3);
    }
    if (l.necklace) {
        for (int i = 0; i < 9; ++i) {
            // Sines are positive here, which is downwards, so the nine beads hang in a bow. The
            // ends are near y = 160 and the middle bead, at half pi, is at 172.
            const double a = M_PI * (0.15 + 0.7 * i / 8.0);
            ink.Fill(p, Circle(QPointF(kCx + 26 * std::cos(a), 150 + 22 * std::sin(a)), 3.6),
                     QColor(0xF5, 0xEF, 0xE0), kOutline, 1.5);
        }
    }
}

void DrawEars(QPainter& p, const Ink& ink, const Look& l, const Frame& f)
{
    for (int side : {-1, 1}) {
        // The centre lies 2 inside the head's bounds. The head is painted after the ears and
        // covers their inner part, so they seem to grow out from behind it.
        const qreal x = side < 0 ? f.hb.left() + 2 : f.hb.right() - 2;
        ink.Fill(p, Ellipse(QPointF(x, f.eyeY + 6), 10, 14), l.skin, kOutline, kLine);
        QPainterPath inner;
        inner.moveTo(x + side * 3, f.eyeY - 1);
        inner.quadTo(x - side * 1, f.eyeY + 6, x + side * 3, f.eyeY + 13);
        ink.Stroke(p, inner, l.skin.darker(135), 2.5);
    }
}

void DrawEarrings(QPainter& p, const Ink& ink, const Frame& f)
{
    for (int side : {-1, 1}) {
        const qreal x = side < 0 ? f.hb.left() + 1 : f.hb.right() - 1;
        // The ear ends 20 below eye level and this bead starts at 19.5, so it just touches the
        // lobe. The second bead hangs below it.
        ink.Fill(p, Circle(QPointF(x, f.eyeY + 24), 4.5), Gold(), kOutline, 2);
        ink.Fill(p, Circle(QPointF(x, f.eyeY + 34), 3.5), Gold().lighter(115), kOutline, 2);
    }
}

void DrawFrontHair(QPainter& p, const Ink& ink, const Look& l, const Frame& f, const QPainterPath& head)
{
    const QRectF hb = f.hb;
    const qreal T = hb.top(), H = hb.height(), L = hb.left(), R = hb.right();
    // Most styles are made from this cap, the head grown by 6, cut off at a hair line by Above.
    // Tufts, curls or spikes are then united with it so that they share one outline.
    const QPainterPath cap = Grown(head, 6);
    QPainterPath hair;
    switch (l.hair) {
    case Hair::Bald: {
        // a fringe of hair above each ear and a shine on the crown
        // (a full beard goes with a clean-shaven head)
        const bool fullBeard = l.facial == Facial::Beard || l.facial == Facial::BeardMoustache;
        for (int side : {-1, 1}) {
            // With a full beard no fringe is added, and hair stays empty for the test after the
            // switch.
            if (fullBeard)
                break;
            const qreal x = side < 0 ? L + 3 : R - 3;
            hair = hair.united(Ellipse(QPointF(x, f.eyeY - 17), 7, 11));
        }
        hair = hair.intersected(cap);
        // The shine is on the skin, so it is stroked here and not with the hair shine at the end,
        // which leaves bald heads out.
        if (!ink.Silhouette()) {
            QPainterPath shine;
            shine.moveTo(kCx - 26, T + 18);
            shine.quadTo(kCx - 14, T + 6, kCx + 2, T + 6);
            ink.Stroke(p, shine, l.skin.lighter(125), 4);
        }
        break;
    }
    case Hair::Short:
        // For the oval head the hair line is at y = 82.32 by the sides and rises to 55.84 in the
        // middle.
        hair = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 6, T + 0.24 * H)));
        break;
    case Hair::Spiky: {
        hair = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 8, T + 0.22 * H)));
        for (int i = 0; i < 6; ++i) {
            const qreal x = L + 14 + i * (hb.width() - 28) / 5.0;
            // From left to right the tips stand 16, 10, 22, 16, 16 and 10 above the crown: odd
            // ones are 6 lower and the middle two 6 higher.
            const qreal tip = T - 16 + ((i % 2) ? 6 : 0) - (i == 2 || i == 3 ? 6 : 0);
            hair = hair.united(Polygon({QPointF(x - 14, T + 14), QPointF(x + 2, tip), QPointF(x + 14, T + 14)}));
        }
        break;
    }
    case Hair::SidePart: {
        QPainterPath e;
        e.moveTo(R + 10, f.eyeY - 6);
        e.lineTo(R - 4, f.eyeY - 6);
        e.cubicTo(R - 10, T + 0.30 * H, kCx + 10, T + 0.36 * H, kCx - 18, T + 0.34 * H);
        e.cubicTo(kCx - 36, T + 0.32 * H, L + 10, T + 0.22 * H, L + 4, f.eyeY - 10);
        e.lineTo(L - 10, f.eyeY - 10);
        hair = cap.intersected(Above(f, e));
        // The lock on top is clipped to the head grown by 10, so it can rise a little above the
        // cap of 6.
        hair = hair.united(Ellipse(QPointF(kCx + 4, T + 2), 40, 12).intersected(Grown(head, 10)));
        break;
    }
    case Hair::Bob: {
        // A straight fringe at about a third of the head's height, with locks beside the face
        // reaching 28 below the eyes.
        QPainterPath e;
        e.moveTo(R + 10, f.eyeY + 28);
        e.lineTo(R - 3, f.eyeY + 28);
        e.lineTo(R - 7, T + 0.32 * H);
        e.lineTo(L + 7, T + 0.32 * H);
        e.lineTo(L + 3, f.eyeY + 28);
        e.lineTo(L - 10, f.eyeY + 28);
        hair = cap.intersected(Above(f, e));
        break;
    }
    case Hair::Long:
    case Hair::Pigtails:
        // Long hair frames the face down to 30 below the eyes. Pigtails stop 4 above them, since
        // the rest of that hair was painted behind the head.
        hair = cap.intersected(Above(f, ArchEdge(f, l.hair == Hair::Long ? f.eyeY + 30 : f.eyeY - 4, T + 0.12 * H)));
        if (l.hair == Hair::Long) {
            // the parting
            QPainterPath parting;
            parting.moveTo(kCx, T - 4);
            parting.lineTo(kCx, T + 0.13 * H);
            // Long hair is filled here because the parting must lie on top of it. The common fill
            // below therefore skips this style; without that the parting would be painted over.
            ink.Fill(p, hair, l.hairColor, kOutline, kLine);
            ink.Stroke(p, parting, l.hairColor.darker(150), 3);
        }
        break;
    case Hair::Wavy: {
        QPainterPath e;
        e.moveTo(R + 10, f.eyeY + 10);
        e.lineTo(R - 3, f.eyeY + 10);
        e.cubicTo(R - 6, T + 0.3 * H, R - 20, T + 0.34 * H, kCx + 24, T + 0.28 * H);
        e.cubicTo(kCx + 10, T + 0.36 * H, kCx - 4, T + 0.36 * H, kCx - 12, T + 0.26 * H);
        e.cubicTo(kCx - 22, T + 0.36 * H, L + 8, T + 0.36 * H, L + 3, f.eyeY + 10);
        e.lineTo(L - 10, f.eyeY + 10);
        hair = cap.intersected(Above(f, e));
        break;
    }
    case Hair::Curly: {
        hair = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 10, T + 0.2 * H)));
        // Circles along the hair line, by turns 3 below and 2 above it, turn its smooth edge into
        // curls.
        for (int i = 0; i < 7; ++i)
            hair = hair.united(Circle(QPointF(L + 14 + i * (hb.width() - 28) / 6.0, T + 0.22 * H - ((i % 2) ? 2 : -3)), 11));
        break;
    }
    case Hair::Afro: {
        hair = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 14, T + 0.17 * H)));
        for (int i = 0; i < 7; ++i)
            hair = hair.united(Circle(QPointF(L + 12 + i * (hb.width() - 24) / 6.0, T + 0.19 * H - ((i % 2) ? 3 : -2)), 10));
        break;
    }
    case Hair::Bun:
    case Hair::Ponytail:
        hair = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 10, T + 0.2 * H, l.hair == Hair::Ponytail ? 10 : 0)));
        break;
    case Hair::Mohawk: {
        hair.addRoundedRect(QRectF(kCx - 12, T - 6, 24, 44), 10, 10);
        for (int i = 0; i < 4; ++i) {
            // Four spikes follow one another down the strip, 11 apart; the first rises 22 above
            // the crown.
            const qreal y = T - 4 + i * 11;
            hair = hair.united(Polygon({QPointF(kCx - 12, y + 10), QPointF(kCx, y - 18), QPointF(kCx + 12, y + 10)}));
        }
        // shaved sides
        const QPainterPath sides = cap.intersected(Above(f, ArchEdge(f, f.eyeY - 10, T + 0.24 * H)));
        // The sides are filled at once, before the strip, which the common fill below then puts on
        // top of them.
        ink.Fill(p, sides.subtracted(head).united(sides.intersected(head)), l.hairColor.lighter(250), kOutline, 2.5);
        break;
    }
    }
    // Happens for a bald head with a full beard, where there is no hair left to fill.
    if (hair.isEmpty())
        return;
    if (l.hair != Hair::Long)
        ink.Fill(p, hair, l.hairColor, kOutline, kLine);
    // A shine on the hair.
    if (l.hair != Hair::Bald && l.hair != Hair::Mohawk && !ink.Silhouette()) {
        QPainterPath shine;
        shine.moveTo(kCx - 32, T + 12);
        shine.quadTo(kCx - 16, T + 2, kCx + 2, T + 4);
        p.save();
        p.setClipPath(hair);
        // Light hair gets a weaker shine, as it has less room to grow brighter. A blonde of E8C15A
        // has lightness 161 and uses 112; a ginger of D9772B has 130 and uses 160.
        ink.Stroke(p, shine, l.hairColor.lighter(l.hairColor.lightness() > 150 ? 112 : 160), 3.5);
        p.restore();
    }
}

void DrawFace(QPainter& p, const Ink& ink, const Look& l, const Frame& f)
{
    // The order below is the layering of the face: beard under the mouth, moustache over it, then
    // nose and eyes. Hair, glasses and hat follow from DrawPerson and may cover parts of this.
    const QColor dark(0x2B, 0x21, 0x18);
    // cheeks
    if (l.facial == Facial::None || l.facial == Facial::Moustache || l.facial == Facial::Goatee) {
        // Left out for the two full beards, whose hair grows up over the same spot.
        for (int side : {-1, 1})
            ink.Fill(p, Ellipse(QPointF(kCx + side * f.hb.width() * 0.30, f.mouthY - 10), 9, 6),
                     QColor(255, 110, 110, 80));
    }
    if (l.freckles) {
        for (int side : {-1, 1})
            for (auto d : {QPointF(-5, -3), QPointF(2, -6), QPointF(4, 1), QPointF(-2, 3)})
                ink.Fill(p, Circle(QPointF(kCx + side * f.hb.width() * 0.27, f.noseY) + d, 1.7), l.skin.darker(150));
    }
    // facial hair
    if (l.facial == Facial::Beard || l.facial == Facial::BeardMoustache) {
        const qreal L = f.hb.left(), R = f.hb.right();
        QPainterPath region;
        // The region's upper edge runs from beside one eye, below the nose, to the other. Its
        // lower edge at 260 is far below the chin, so there the grown head gives the beard its
        // shape.
        region.moveTo(L - 20, f.eyeY + 4);
        region.lineTo(L + 4, f.eyeY + 4);
        region.cubicTo(L + 16, f.noseY + 14, kCx - 24, f.noseY + 4, kCx, f.noseY + 8);
        region.cubicTo(kCx + 24, f.noseY + 4, R - 16, f.noseY + 14, R - 4, f.eyeY + 4);
        region.lineTo(R + 20, f.eyeY + 4);
        region.lineTo(R + 20, 260);
        region.lineTo(L - 20, 260);
        region.closeSubpath();
        QPainterPath head = HeadPath(l.head);
        // The beard stands about 5 outside the jaw, and an ellipse around the mouth is cut out so
        // that the lips lie on skin.
        QPainterPath beard = Grown(head, 5).intersected(region).subtracted(Ellipse(QPointF(kCx, f.mouthY + 1), 19, 10));
        ink.Fill(p, beard, l.hairColor, kOutline, kLine);
    }
    if (l.facial == Facial::Goatee) {
        // Painted before the mouth, because a grin reaches 9 below mouthY while the goatee starts
        // at 8; the mouth must win there.
        QPainterPath g = Ellipse(QPointF(kCx, f.mouthY + 17), 11, 9);
        ink.Fill(p, g, l.hairColor, kOutline, 3);
    }
    // mouth
    switch (l.mouth) {
    case Mouth::Smile: {
        QPainterPath m;
        m.moveTo(kCx - 16, f.mouthY - 3);
        // A quadratic curve goes only halfway to its control point: with ends at -3 and the
        // control at 12, the smile is 4.5 below mouthY at its lowest.
        m.quadTo(kCx, f.mouthY + 12, kCx + 16, f.mouthY - 3);
        ink.Stroke(p, m, dark, 4);
        break;
    }
    case Mouth::Grin:
    case Mouth::Open: {
        // Half width and control depth. A grin is 38 wide and reaches 9 below mouthY; an open
        // mouth is 22 wide and reaches 7.
        const qreal w = l.mouth == Mouth::Grin ? 19 : 11;
        const qreal d = l.mouth == Mouth::Grin ? 22 : 18;
        QPainterPath m;
        m.moveTo(kCx - w, f.mouthY - 4);
        m.quadTo(kCx, f.mouthY + d, kCx + w, f.mouthY - 4);
        m.closeSubpath();
        ink.Fill(p, m, QColor(0x7A, 0x1F, 0x2B), dark, 3);
        if (!ink.Silhouette()) {
            p.save();
            // Teeth and tongue are drawn larger than their visible part, and the mouth's shape
            // trims them.
            p.setClipPath(m);
            p.setPen(Qt::NoPen);
            if (l.mouth == Mouth::Grin) {
                // One step off pure white, which would turn transparent inside the figure. The
                // same holds for the whites and glints of the eyes.
                p.setBrush(QColor(0xFE, 0xFE, 0xFE));
                p.drawRect(QRectF(kCx - w, f.mouthY - 6, 2 * w, 7));
            }
            p.setBrush(QColor(0xE8, 0x6A, 0x7A));
            p.drawEllipse(QPointF(kCx, f.mouthY + d * 0.55), w * 0.6, 6);
            p.restore();
            // Drawn again because teeth and tongue may have covered part of the lips.
            ink.Fill(p, m, Qt::transparent, dark, 3);
        }
        break;
    }
    case Mouth::Smirk: {
        QPainterPath m;
        m.moveTo(kCx - 15, f.mouthY);
        // The right corner ends 5 higher than the left one, which makes the smile lopsided.
        m.quadTo(kCx + 2, f.mouthY + 10, kCx + 17, f.mouthY - 5);
        ink.Stroke(p, m, dark, 4);
        break;
    }
    }
    if (l.facial == Facial::Moustache || l.facial == Facial::BeardMoustache) {
        QPainterPath m;
        // Starting 8 below the nose, the moustache reaches over the top of the mouth, so it has to
        // be painted after it.
        const qreal y = f.noseY + 8;
        m.moveTo(kCx, y);
        m.cubicTo(kCx - 8, y - 5, kCx - 24, y - 2, kCx - 24, y + 9);
        m.cubicTo(kCx - 15, y + 6, kCx - 7, y + 8, kCx, y + 5);
        m.cubicTo(kCx + 7, y + 8, kCx + 15, y + 6, kCx + 24, y + 9);
        m.cubicTo(kCx + 24, y - 2, kCx + 8, y - 5, kCx, y);
        m.closeSubpath();
        ink.Fill(p, m, l.hairColor, kOutline, 3);
    }
    // nose
    if (l.nose == Nose::Arc) {
        QPainterPath n;
        n.moveTo(kCx - 5, f.noseY - 1);
        n.quadTo(kCx, f.noseY + 6, kCx + 5, f.noseY - 1);
        // The nose is a darker shade of the person's own skin, so it shows on every skin colour.
        ink.Stroke(p, n, l.skin.darker(165), 3);
    } else {
        ink.Fill(p, Ellipse(QPointF(kCx, f.noseY), 7, 5.5), l.skin.darker(112), l.skin.darker(165), 2.5);
    }
    // eyes
    for (int side : {-1, 1}) {
        const QPointF c(kCx + side * f.eyeDx, f.eyeY);
        switch (l.eyes) {
        case Eyes::Round:
            // White, iris, pupil and glint are stacked in this order; each is smaller than the one
            // below it.
            ink.Fill(p, Ellipse(c, 9, 10.5), QColor(0xFE, 0xFE, 0xFE), dark, 2.5);
            ink.Fill(p, Circle(c + QPointF(0, 1.5), 6), l.iris);
            ink.Fill(p, Circle(c + QPointF(0, 1.5), 3.2), QColor(0x14, 0x10, 0x0E));
            // The glint is up to the left in both eyes and not mirrored, as if the light came from
            // one side.
            ink.Fill(p, Circle(c + QPointF(-2.2, -1.2), 1.9), QColor(0xFE, 0xFE, 0xFE));
            break;
        case Eyes::Happy: {
            QPainterPath e;
            e.moveTo(c.x() - 9, c.y() + 3);
            e.quadTo(c.x(), c.y() - 9, c.x() + 9, c.y() + 3);
            ink.Stroke(p, e, dark, 4);
            break;
        }
        case Eyes::Dot:
            ink.Fill(p, Ellipse(c, 5.5, 7), QColor(0x14, 0x10, 0x0E));
            ink.Fill(p, Circle(c + QPointF(-1.6, -2.4), 1.8), QColor(0xFE, 0xFE, 0xFE));
            break;
        }
        if (l.lashes) {
            QPainterPath lash;
            // Multiplying by side mirrors the lash, so that it points outwards at both eyes.
            const qreal ox = c.x() + side * 8, oy = c.y() - 7;
            lash.moveTo(ox, oy);
            lash.lineTo(ox + side * 5, oy - 4);
            ink.Stroke(p, lash, dark, 2.5);
        }
        // eyebrow
        QPainterPath brow;
        // The side term lowers the outer end of each brow and lifts the inner one, leaving the
        // outer end 2 lower on both sides.
        brow.moveTo(c.x() - 11, f.browY + 3 - side * 1);
        brow.quadTo(c.x(), f.browY - 5, c.x() + 11, f.browY + 3 + side * 1);
        // Light hair is darkened much more, since brows in the hair's own colour would hardly show
        // on the skin.
        const QColor bc = l.hairColor.lightness() > 150 ? l.hairColor.darker(170) : l.hairColor.darker(110);
        ink.Stroke(p, brow, bc, 4.5);
    }
}

void DrawGlasses(QPainter& p, const Ink& ink, const Look& l, const Frame& f)
{
    // Mostly transparent, so that the eyes painted before the glasses show through.
    const QColor lens(200, 230, 255, 70);
    QPainterPath arms;
    for (int side : {-1, 1}) {
        const QPointF c(kCx + side * f.eyeDx, f.eyeY + 1);
        QPainterPath g;
        if (l.glasses == Glasses::Round)
            g.addEllipse(c, 14, 14);
        else
            g.addRoundedRect(QRectF(c.x() - 16, c.y() - 12, 32, 24), 6, 6);
        ink.Fill(p, g, lens, l.frame, 3.5);
        // The outer edge of the lens: its radius for round glasses, half its width for square
        // ones. The arm runs from there to 3 inside the head's bounds.
        const qreal ex = c.x() + side * (l.glasses == Glasses::Round ? 14 : 16);
        arms.moveTo(ex, c.y() - 3);
        arms.lineTo(side < 0 ? f.hb.left() + 3 : f.hb.right() - 3, c.y() - 5);
    }
    QPainterPath bridge;
    // Half the gap between the lenses: 5 for round and 3 for square glasses on the oval head. On
    // the narrowest head, 90 wide, square lenses still leave 1.1; larger lenses would overlap.
    const qreal inner = f.eyeDx - (l.glasses == Glasses::Round ? 14 : 16);
    bridge.moveTo(kCx - inner, f.eyeY - 1);
    bridge.quadTo(kCx, f.eyeY - 7, kCx + inner, f.eyeY - 1);
    ink.Stroke(p, bridge, l.frame, 3.5);
    ink.Stroke(p, arms, l.frame, 3.5);
}

void DrawHat(QPainter& p, const Ink& ink, const Look& l, const Frame& f, const QPainterPath& head)
{
    const QRectF hb = f.hb;
    const qreal T = hb.top(), H = hb.height();
    const QColor c = l.hatColor;
    switch (l.hat) {
    case Hat::None:
        return;
    case Hat::Beanie: {
        QPainterPath top;
        top.moveTo(hb.right() + 40, T + 0.30 * H);
        top.lineTo(hb.left() - 40, T + 0.30 * H);
        top.lineTo(hb.left() - 40, T - 60);
        top.lineTo(hb.right() + 40, T - 60);
        top.closeSubpath();
        // The dome is the head grown by 9, more than the 6 of the hair cap, so it covers the hair
        // that lies close to the head.
        QPainterPath dome = Grown(head, 9).intersected(top);
        // The bobble goes first, so the dome hides its lower part.
        ink.Fill(p, Circle(QPointF(kCx, T - 10), 13), c.lighter(140), kOutline, kLine);
        ink.Fill(p, dome, c, kOutline, kLine);
        if (!ink.Silhouette()) {
            p.save();
            p.setClipPath(dome);
            QPainterPath knit;
            for (int x = int(hb.left()); x < hb.right(); x += 12) {
                knit.moveTo(x, T - 20);
                knit.lineTo(x, T + 0.3 * H);
            }
            ink.Stroke(p, knit, c.darker(125), 2.5);
            p.restore();
        }
        QPainterPath band;
        // The band spans 0.22 to 0.35 of the head's height and so hides the dome's straight cut at
        // 0.30.
        band.addRoundedRect(QRectF(hb.left() - 8, T + 0.22 * H, hb.width() + 16, 0.13 * H), 8, 8);
        ink.Fill(p, band, c.darker(115), kOutline, kLine);
        break;
    }
    case Hat::Cap: {
        const qreal rim = T + 0.28 * H;
        // The peak is painted before the dome, which covers its upper part. It is shifted 12 to
        // the right, so the cap seems turned a little.
        ink.Fill(p, Ellipse(QPointF(kCx + 12, rim + 2), 62, 11), c.darker(125), kOutline, kLine);
        QPainterPath top;
        top.moveTo(hb.right() + 40, rim);
        top.lineTo(hb.left() - 40, rim);
        top.lineTo(hb.left() - 40, T - 60);
        top.lineTo(hb.right() + 40, T - 60);
        top.closeSubpath();
        QPainterPath dome = Grown(head, 8).intersected(top);
        ink.Fill(p, dome, c, kOutline, kLine);
        QPainterPath seam;
        seam.moveTo(kCx, T - 6);
        seam.quadTo(kCx - 4, T + 0.15 * H, kCx, rim);
        ink.Stroke(p, seam, c.darker(130), 2.5);
        ink.Fill(p, Circle(QPointF(kCx, T - 6), 4.5), c.darker(120), kOutline, 2.5);
        // a badge
        ink.Fill(p, Circle(QPointF(kCx + 22, T + 0.16 * H), 7), QColor(0xF4, 0xF1, 0xEA), kOutline, 2.5);
        break;
    }
    case Hat::Brim: {
        const qreal rim = T + 0.22 * H;
        ink.Fill(p, Ellipse(QPointF(kCx, rim), 88, 17), c, kOutline, kLine);
        QPainterPath crown;
        crown.moveTo(kCx - 44, rim);
        // The curve rises to three quarters of the way from the rim to its control points: on the
        // oval head the rim is at 53.52 and the crown's top at about 4.4.
        crown.cubicTo(kCx - 46, T - 40, kCx + 46, T - 40, kCx + 44, rim);
        crown.quadTo(kCx, rim + 8, kCx - 44, rim);
        crown.closeSubpath();
        ink.Fill(p, crown, c.lighter(108), kOutline, kLine);
        QPainterPath ribbon;
        ribbon.moveTo(kCx - 45, rim - 9);
        ribbon.quadTo(kCx, rim - 2, kCx + 45, rim - 9);
        ribbon.lineTo(kCx + 44, rim);
        // The same curve as the crown's lower edge, so that the ribbon ends exactly where the
        // crown does.
        ribbon.quadTo(kCx, rim + 8, kCx - 44, rim);
        ribbon.closeSubpath();
        ink.Fill(p, ribbon, QColor(0xC0, 0x39, 0x2B), kOutline, 2.5);
        break;
    }
    }
}

// Paints from back to front, so the order of the calls decides what covers what. The head comes
// after the back hair, neck and ears to hide their inner ends, and the front hair comes after the
// face so that it can fall over the brows.
void DrawPerson(QPainter& p, const Ink& ink, const Look& l)
{
    const QPainterPath head = HeadPath(l.head);
    const Frame f = FrameOf(head);
    DrawBackHair(p, ink, l, f);
    DrawBody(p, ink, l, f);
    DrawEars(p, ink, l, f);
    if (l.earrings)
        DrawEarrings(p, ink, f);
    ink.Fill(p, head, l.skin, kOutline, kLine);
    DrawFace(p, ink, l, f);
    DrawFrontHair(p, ink, l, f, head);
    if (l.glasses != Glasses::None)
        DrawGlasses(p, ink, l, f);
    // Called without a test, as DrawHat returns at once when there is no hat. It comes last to lie
    // over hair and glasses.
    DrawHat(p, ink, l, f, head);
}

} // namespace

// Looks up the person's features once and paints them fitted to the wanted size. The drawing
// function holds a reference to the local look, so it may be used only while this call lasts.
QImage Portrait(const QString& name, int width, int height)
{
    const Look look = LookOf(name);
    return detail::RenderOnWhite(width, height, detail::FitTransform(PortraitWidth, PortraitHeight, width, height),
                                 kOutline, [&look](QPainter& p, const Ink& ink) { DrawPerson(p, ink, look); }, true);
}

} // namespace art
