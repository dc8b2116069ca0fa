// The command pictures: small coloured icons on a transparent background, one drawing each, in
// one table by their number in the command image list, and the pictures of the commands added
// after it. All are drawn with the helpers of ikontegning.h.

#include "art/art.h"
#include "art/ikontegning.h"

#include <QPolygonF>

#include <cmath>

namespace art {

using namespace ikon;

namespace {

void Page(Pen& d, qreal x = 7, qreal y = 3, qreal w = 18, qreal h = 26)
{
    QPainterPath page;
    page.moveTo(x, y);
    page.lineTo(x + w - 6, y);
    page.lineTo(x + w, y + 6);
    page.lineTo(x + w, y + h);
    page.lineTo(x, y + h);
    page.closeSubpath();
    d.Fill(page, kPaper);
    d.Fill(Poly({QPointF(x + w - 6, y), QPointF(x + w - 6, y + 6), QPointF(x + w, y + 6)}), QColor(0xD8, 0xDC, 0xE4), 1.2);
}

void TextLines(Pen& d, qreal x, qreal y, qreal w, int n)
{
    QPainterPath l;
    for (int i = 0; i < n; ++i) {
        l.moveTo(x, y + i * 4);
        l.lineTo(x + w - (i % 2) * 3, y + i * 4);
    }
    d.Stroke(l, kGraa, 1.6);
}

// A person seen from the front: head and shoulders, at (ox, oy) in a 20 x 24 box, scaled by s.
void Person(Pen& d, qreal ox, qreal oy, qreal s, const QColor& shirt)
{
    auto P = [&](qreal x, qreal y) { return QPointF(ox + x * s, oy + y * s); };
    d.Fill(Rect(P(1, 13).x(), P(1, 13).y(), 18 * s, 11 * s, 6 * s), shirt);
    d.Fill(Circle(P(10, 7).x(), P(10, 7).y(), 6 * s), QColor(0xF1, 0xC2, 0x7D));
}

// A short list of names: three rows, each with its small square marker.
void NameRows(Pen& d, qreal x, qreal y, qreal w, int n)
{
    for (int i = 0; i < n; ++i) {
        d.Fill(Rect(x, y + i * 6 - 1.5, 3, 3), QColor(0x8F, 0xBC, 0x8F), 0);
        QPainterPath l;
        l.moveTo(x + 5, y + i * 6);
        l.lineTo(x + w - (i % 2) * 3, y + i * 6);
        d.Stroke(l, kGraa, 1.6);
    }
}

// An arrow pointing up or down, centred at x, from y0 to y1 (the tip).
void VerticalArrow(Pen& d, qreal x, qreal y0, qreal y1, const QColor& c)
{
    const qreal s = y1 < y0 ? -1 : 1;
    const qreal head = 9 * s;
    d.Fill(Poly({QPointF(x - 3.5, y0), QPointF(x + 3.5, y0), QPointF(x + 3.5, y1 - head), QPointF(x + 8.5, y1 - head),
                 QPointF(x, y1), QPointF(x - 8.5, y1 - head), QPointF(x - 3.5, y1 - head)}),
           c);
}

// A small red round badge with a white cross, for "remove".
void RemoveBadge(Pen& d, qreal cx, qreal cy, qreal r)
{
    d.Fill(Circle(cx, cy, r), QColor(0xD7, 0x26, 0x3D), 1.4);
    QPainterPath x;
    const qreal a = r * 0.45;
    x.moveTo(cx - a, cy - a);
    x.lineTo(cx + a, cy + a);
    x.moveTo(cx + a, cy - a);
    x.lineTo(cx - a, cy + a);
    d.Stroke(x, kPaper, 2.2);
}

void Pencil(Pen& d, qreal ox, qreal oy, qreal s = 1)
{
    // Lying diagonally from the lower left (tip) to the upper right (eraser).
    auto P = [&](qreal x, qreal y) { return QPointF(ox + x * s, oy + y * s); };
    d.Fill(Poly({P(4, 16), P(14, 6), P(18, 10), P(8, 20)}), QColor(0xF5, 0xC2, 0x2B));
    d.Fill(Poly({P(14, 6), P(16, 4), P(20, 8), P(18, 10)}), QColor(0xE8, 0x7A, 0x90));
    d.Fill(Poly({P(4, 16), P(8, 20), P(1, 23)}), QColor(0xF1, 0xD9, 0xB5));
    d.Fill(Poly({P(1.6, 20.8), P(3.2, 22.4), P(1, 23)}), kLine, 0.8);
}

// A folder, open or shut; what lies in it (iMappen) is drawn between its back and its front.
void Folder(Pen& d, bool open, void (*iMappen)(Pen&) = nullptr)
{
    const QColor back(0xE0, 0xA8, 0x2E), front(0xF6, 0xCB, 0x52);
    QPainterPath b;
    b.moveTo(3, 8);
    b.lineTo(12, 8);
    b.lineTo(14, 10);
    b.lineTo(28, 10);
    b.lineTo(28, 26);
    b.lineTo(3, 26);
    b.closeSubpath();
    d.Fill(b, back);
    if (iMappen)
        iMappen(d);
    if (open)
        d.Fill(Poly({QPointF(7, 14), QPointF(31, 14), QPointF(27, 26), QPointF(3, 26)}), front);
    else
        d.Fill(Rect(3, 13, 25, 13, 1), front);
}

// The green arrows of the help window's history; with a bar at the tip for the first and the last
// page.
void HistoryArrow(Pen& d, bool right, bool bar)
{
    const qreal s = right ? 1 : -1;
    auto X = [s](qreal x) { return 16 + s * (x - 16); };
    const QColor green(0x2E, 0x9A, 0x48);
    const qreal shift = bar ? -3 : 0; // room for the bar
    d.Fill(Poly({QPointF(X(4 + shift), 12.5), QPointF(X(15 + shift), 12.5), QPointF(X(15 + shift), 5),
                 QPointF(X(26 + shift), 16), QPointF(X(15 + shift), 27), QPointF(X(15 + shift), 19.5),
                 QPointF(X(4 + shift), 19.5)}),
           green);
    if (bar)
        d.Fill(right ? Rect(24.5, 5, 4, 22, 1) : Rect(3.5, 5, 4, 22, 1), green);
}

void QuestionMark(Pen& d, qreal cx, qreal cy, qreal s, const QColor& c)
{
    QPainterPath q;
    q.moveTo(cx - 4 * s, cy - 4 * s);
    q.cubicTo(cx - 4 * s, cy - 10 * s, cx + 5 * s, cy - 10 * s, cx + 5 * s, cy - 4 * s);
    q.cubicTo(cx + 5 * s, cy, cx, cy, cx, cy + 4 * s);
    d.Stroke(q, c, 3 * s);
    d.Fill(Circle(cx, cy + 8.5 * s, 1.8 * s), c, 0);
}

// Save: a floppy disk.
void Gem(Pen& d)
{
    QPainterPath disk;
    disk.moveTo(4, 4);
    disk.lineTo(24, 4);
    disk.lineTo(28, 8);
    disk.lineTo(28, 28);
    disk.lineTo(4, 28);
    disk.closeSubpath();
    d.Fill(disk, kBlaa);
    d.Fill(Rect(9, 4, 13, 9), QColor(0xC9, 0xD2, 0xDE), 1.2);
    d.Fill(Rect(17, 6, 3, 5), QColor(0x4A, 0x55, 0x66), 0);
    d.Fill(Rect(8, 17, 16, 11, 1), kPaper, 1.2);
    TextLines(d, 11, 21, 10, 2);
}

// Delete the chosen person: a person with a red badge.
void SletPerson(Pen& d)
{
    Person(d, 2, 4, 1.1, kBlaa);
    RemoveBadge(d, 23.5, 22.5, 7);
}

// Persons.
void Personer(Pen& d)
{
    d.Fill(Circle(21, 10, 5), QColor(0xF1, 0xC2, 0x7D));
    d.Fill(Rect(13, 17, 16, 12, 6), QColor(0x2E, 0x8B, 0x57));
    d.Fill(Circle(11, 12, 5.5), QColor(0xF6, 0xD2, 0xB8));
    d.Fill(Rect(2, 19, 18, 11, 6), kBlaa);
}

// Edit text: a letter on a card.
void RedigerTekst(Pen& d)
{
    d.Fill(Rect(4, 4, 24, 24, 3), kPaper);
    d.Fill(Poly({QPointF(9, 24), QPointF(14.5, 8), QPointF(17.5, 8), QPointF(23, 24), QPointF(19.5, 24),
                 QPointF(18.2, 20), QPointF(13.8, 20), QPointF(12.5, 24)}),
           kBlaa, 1.2);
    d.Fill(Poly({QPointF(14.8, 17), QPointF(16, 12.5), QPointF(17.2, 17)}), kPaper, 1.0);
}

// Fetch a quiz: an open folder with a page coming out.
void HentQuiz(Pen& d)
{
    Folder(d, true, [](Pen& d) {
        d.Fill(Rect(9, 3, 15, 17), kPaper);
        TextLines(d, 12, 8, 9, 2);
    });
}

// New quiz: a page with a star.
void NyQuiz(Pen& d)
{
    Page(d, 5, 5, 18, 25);
    TextLines(d, 8, 15, 12, 3);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? 3.2 : 7.5;
        const QPointF pt(24 + r * std::cos(a), 8 + r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    d.Fill(star, QColor(0xF8, 0xD0, 0x30), 1.3);
}

// Edit questions: a page with a question mark and a pencil.
void RedigerSpm(Pen& d)
{
    Page(d, 4, 3, 19, 26);
    QuestionMark(d, 12.5, 13, 0.95, kBlaa);
    Pencil(d, 10, 8, 1.0);
}

// End the quiz: a stop sign.
void AfslutQuiz(Pen& d)
{
    QPainterPath oct;
    for (int i = 0; i < 8; ++i) {
        const double a = M_PI / 8 + i * M_PI / 4;
        const QPointF pt(16 + 13.5 * std::cos(a), 16 + 13.5 * std::sin(a));
        i == 0 ? oct.moveTo(pt) : oct.lineTo(pt);
    }
    oct.closeSubpath();
    d.Fill(oct, QColor(0xD7, 0x26, 0x3D));
    d.Fill(Rect(8, 13.5, 16, 5, 1), kPaper, 1.2);
}

// Start the quiz: a play button.
void StartQuiz(Pen& d)
{
    d.Fill(Circle(16, 16, 13.5), QColor(0x2E, 0xA0, 0x4E));
    d.Fill(Poly({QPointF(12.5, 9), QPointF(23.5, 16), QPointF(12.5, 23)}), kPaper, 1.2);
}

// Pause.
void Pause(Pen& d)
{
    d.Fill(Circle(16, 16, 13.5), kBlaa);
    d.Fill(Rect(10.5, 9.5, 4, 13, 1), kPaper, 1.2);
    d.Fill(Rect(17.5, 9.5, 4, 13, 1), kPaper, 1.2);
}

// Refresh: two round arrows.
void Opdater(Pen& d)
{
    const QColor g(0x2E, 0xA0, 0x4E);
    QPainterPath a1, a2;
    a1.arcMoveTo(QRectF(6, 6, 20, 20), 100);
    a1.arcTo(QRectF(6, 6, 20, 20), 100, 150);
    a2.arcMoveTo(QRectF(6, 6, 20, 20), 280);
    a2.arcTo(QRectF(6, 6, 20, 20), 280, 150);
    d.Stroke(a1, kLine, 6);
    d.Stroke(a2, kLine, 6);
    d.Stroke(a1, g, 3.4);
    d.Stroke(a2, g, 3.4);
    d.Fill(Poly({QPointF(21, 25), QPointF(29, 22), QPointF(25, 30)}), g, 1.2);
    d.Fill(Poly({QPointF(11, 7), QPointF(3, 10), QPointF(7, 2)}), g, 1.2);
}

// Edit the quiz: a big pencil.
void RedigerQuiz(Pen& d)
{
    Pencil(d, 2, 2, 1.25);
}

// Move the chosen person up: a row of the list and an arrow above it.
void FlytOp(Pen& d)
{
    d.Fill(Rect(3, 22, 26, 7, 2), QColor(0xC0, 0xDC, 0xC0), 1.2);
    NameRows(d, 6, 25.5, 20, 1);
    VerticalArrow(d, 16, 20, 2, QColor(0x2E, 0xA0, 0x4E));
}

// Move the chosen person down: an arrow above a row of the list.
void FlytNed(Pen& d)
{
    d.Fill(Rect(3, 3, 26, 7, 2), QColor(0xC0, 0xDC, 0xC0), 1.2);
    NameRows(d, 6, 6.5, 20, 1);
    VerticalArrow(d, 16, 12, 30, QColor(0x2E, 0xA0, 0x4E));
}

// Start a new list: the whole list of names with a red badge.
void NyListe(Pen& d)
{
    Page(d, 4, 3, 20, 26);
    NameRows(d, 7, 11, 13, 3);
    RemoveBadge(d, 23.5, 23.5, 7);
}

// Web search: a magnifying glass.
void Soeg(Pen& d)
{
    QPainterPath handle;
    handle.moveTo(19, 19);
    handle.lineTo(28, 28);
    d.Stroke(handle, kLine, 6.5);
    d.Stroke(handle, QColor(0x8A, 0x5A, 0x32), 3.8);
    d.Fill(Circle(13, 13, 9.5), QColor(0xBF, 0xE0, 0xFA), 2.6);
    QPainterPath glint;
    glint.arcMoveTo(QRectF(7, 7, 12, 12), 110);
    glint.arcTo(QRectF(7, 7, 12, 12), 110, 60);
    d.Stroke(glint, kPaper, 1.8);
}

// Open folder.
void AabenMappe(Pen& d)
{
    Folder(d, true);
}

// First page of the history.
void FoersteSide(Pen& d)
{
    HistoryArrow(d, false, true);
}

// Last page of the history.
void SidsteSide(Pen& d)
{
    HistoryArrow(d, true, true);
}

// Back in the history.
void Tilbage(Pen& d)
{
    HistoryArrow(d, false, false);
}

// Forward in the history.
void Frem(Pen& d)
{
    HistoryArrow(d, true, false);
}

// Welcome and help: a life buoy.
void Velkommen(Pen& d)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(16, 16), 13.5, 13.5);
    ring.addEllipse(QPointF(16, 16), 6, 6);
    ring.setFillRule(Qt::OddEvenFill);
    d.Fill(ring, kPaper);
    d.p.save();
    d.p.setClipPath(ring);
    const QColor red(0xD7, 0x26, 0x3D);
    for (int i = 0; i < 4; ++i) {
        QPainterPath pie;
        pie.moveTo(16, 16);
        pie.arcTo(QRectF(1, 1, 30, 30), 20 + i * 90, 50);
        pie.closeSubpath();
        d.Fill(pie, red, 0);
    }
    d.p.restore();
    d.Fill(ring, Qt::transparent);
}

// Control panel: a window with sliders.
void Kontrolpanel(Pen& d)
{
    d.Fill(Rect(3, 4, 26, 24, 2), kLysGraa);
    d.Fill(Rect(3, 4, 26, 6, 2), kBlaa);
    QPainterPath rails;
    for (int i = 0; i < 3; ++i) {
        rails.moveTo(8, 14 + i * 5);
        rails.lineTo(24, 14 + i * 5);
    }
    d.Stroke(rails, kGraa, 1.6);
    const qreal knobs[3] = {12, 20, 15};
    const QColor colours[3] = {QColor(0xD7, 0x26, 0x3D), QColor(0x2E, 0xA0, 0x4E), kOrange};
    for (int i = 0; i < 3; ++i)
        d.Fill(Rect(knobs[i] - 2, 12 + i * 5, 4, 4, 1), colours[i], 1.2);
}

// Properties: a gear.
void Egenskaber(Pen& d)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 == 1 || i % 4 == 2) ? 14 : 10.5;
        const QPointF pt(16 + r * std::cos(a), 16 + r * std::sin(a));
        i == 0 ? gear.moveTo(pt) : gear.lineTo(pt);
    }
    gear.closeSubpath();
    gear.addEllipse(QPointF(16, 16), 4.5, 4.5);
    gear.setFillRule(Qt::OddEvenFill);
    d.Fill(gear, QColor(0x8A, 0x96, 0xA8));
}

// Web page: a globe.
void Hjemmeside(Pen& d)
{
    d.Fill(Circle(16, 16, 13.5), QColor(0x4F, 0xA3, 0xD9));
    d.p.save();
    d.p.setClipPath(Circle(16, 16, 13.5));
    d.Fill(Poly({QPointF(6, 8), QPointF(14, 6), QPointF(15, 13), QPointF(10, 18), QPointF(5, 15)}),
           QColor(0x5B, 0xAE, 0x4A), 0);
    d.Fill(Poly({QPointF(18, 15), QPointF(27, 14), QPointF(28, 22), QPointF(21, 28), QPointF(19, 21)}),
           QColor(0x5B, 0xAE, 0x4A), 0);
    QPainterPath grid;
    grid.addEllipse(QPointF(16, 16), 6, 13.5);
    grid.moveTo(2, 16);
    grid.lineTo(30, 16);
    grid.moveTo(16, 2);
    grid.lineTo(16, 30);
    grid.moveTo(4, 9.5);
    grid.lineTo(28, 9.5);
    grid.moveTo(4, 22.5);
    grid.lineTo(28, 22.5);
    d.Stroke(grid, QColor(0x1E, 0x4E, 0x80), 1.1);
    d.p.restore();
    d.Fill(Circle(16, 16, 13.5), Qt::transparent);
}

// Close the program: a power button.
void LukProgram(Pen& d)
{
    d.Fill(Circle(16, 16, 13.5), QColor(0xD7, 0x26, 0x3D));
    QPainterPath arc;
    arc.arcMoveTo(QRectF(9, 9, 14, 14), 120);
    arc.arcTo(QRectF(9, 9, 14, 14), 120, 300);
    QPainterPath bar;
    bar.moveTo(16, 7.5);
    bar.lineTo(16, 16);
    d.Stroke(arc, kPaper, 2.8);
    d.Stroke(bar, kPaper, 2.8);
}

// --- the pictures of the commands added after the list: full screen, next screen, take back,
// spreadsheet import ---

// A monitor: case, screen and foot, its case at (x, y) w x h.
void Monitor(Pen& d, qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath foot;
    foot.moveTo(x + w / 2 - 2, y + h);
    foot.lineTo(x + w / 2 + 2, y + h);
    foot.lineTo(x + w / 2 + 4, y + h + 4);
    foot.lineTo(x + w / 2 - 4, y + h + 4);
    foot.closeSubpath();
    d.Fill(foot, kGraa, 1.2);
    d.Fill(Rect(x, y, w, h, 2), kLysGraa);
    d.Fill(Rect(x + 2.5, y + 2.5, w - 5, h - 5, 1), kBlaa, 0);
}

// Full screen: a screen with its corners pushed outwards.
void FuldSkaerm(Pen& d)
{
    Monitor(d, 3, 4, 26, 19);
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
    d.Stroke(corners, Qt::white, 2.0);
}

// Next screen: two screens with an arrow between them.
void NaesteSkaerm(Pen& d)
{
    Monitor(d, 1, 9, 14, 11);
    Monitor(d, 17, 9, 14, 11);
    QPainterPath arrow;
    arrow.moveTo(6, 5);
    arrow.lineTo(21, 5);
    arrow.lineTo(21, 2);
    arrow.lineTo(27, 6.5);
    arrow.lineTo(21, 11);
    arrow.lineTo(21, 8);
    arrow.lineTo(6, 8);
    arrow.closeSubpath();
    d.Fill(arrow, kOrange, 1.2);
}

// Take back the last verdict: an arrow bending back on a blue disc.
void Fortryd(Pen& d)
{
    // A blue disc, as the other game commands have theirs ...
    d.p.setPen(QPen(kLine, kW));
    d.p.setBrush(kBlaa);
    d.p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    // ... with a white arrow that bends back to the left: the step taken back.
    QPainterPath bue;
    bue.moveTo(22.5, 23);
    bue.cubicTo(25.5, 17, 22, 10.5, 15, 10.5);
    bue.lineTo(13, 10.5);
    d.Stroke(bue, kPaper, 3.4);
    QPainterPath spids;
    spids.addPolygon(QPolygonF({QPointF(6.5, 10.5), QPointF(14, 5), QPointF(14, 16)}));
    spids.closeSubpath();
    d.Fill(spids, kPaper, 1, kPaper);
}

// Import a quiz from a spreadsheet: a sheet with an arrow coming in.
void Regneark(Pen& d)
{
    QPainter& p = d.p;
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
    d.Fill(Poly({QPointF(2, 14.5), QPointF(9, 14.5), QPointF(9, 10.5), QPointF(16.5, 18), QPointF(9, 25.5),
                 QPointF(9, 21.5), QPointF(2, 21.5)}),
           kBlaa, 1.2);
}

// A picture that is not in the list.
void Ukendt(Pen& d)
{
    d.Fill(Rect(5, 5, 22, 22, 3), kLysGraa);
}

// The command pictures by their number in the image list.
using TTegning = void (*)(Pen&);
constexpr TTegning kKommandoer[ActionIconCount] = {
    Gem, SletPerson, Personer, RedigerTekst, HentQuiz, NyQuiz, RedigerSpm, AfslutQuiz, StartQuiz,
    Pause, Opdater, RedigerQuiz, FlytOp, FlytNed, NyListe, Soeg, AabenMappe, FoersteSide, SidsteSide,
    Tilbage, Frem, Velkommen, Kontrolpanel, Egenskaber, Hjemmeside, LukProgram,
};

} // namespace

QImage ActionIcon(int index, int size)
{
    return Lerred(size, index >= 0 && index < ActionIconCount ? kKommandoer[index] : Ukendt);
}

QImage FullScreenIcon(int size) { return Lerred(size, FuldSkaerm); }
QImage NextScreenIcon(int size) { return Lerred(size, NaesteSkaerm); }
QImage FortrydIkon(int size) { return Lerred(size, Fortryd); }
QImage RegnearkIkon(int size) { return Lerred(size, Regneark); }

} // namespace art
