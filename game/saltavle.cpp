/*
 * Paints the room's state over the board from one stored copy. Vis replaces that copy and asks for
 * a repaint when something differs; paintEvent reads the state from nowhere else and chooses
 * between a large layout, a small one below the points line and one in the side strips. The local
 * helpers shrink a text until it fits its box and draw the code's modules. Positions are fixed
 * numbers in the board's own coordinates.
 */
#include "game/saltavle.h"

#include <QPainter>
#include <QPainterPath>

namespace game {

namespace {

constexpr int kStilleZone = 3; // light modules around the code

// The largest pixel size up to maks at which tekst fits r (wrapped at word breaks when wrap),
// with room to spare: at the board's scale a text comes out a little wider than measured here.
QFont Tilpas(const QFont& grund, const QString& tekst, const QRectF& r, int maks, bool wrap, bool fed = false)
{
    // Sizes are tried downward and the first that fits is returned. Just 92 percent of the width
    // counts, so a box 100 wide must hold the text within 92. When even 6 pixels is too large, the
    // font comes back at 6.
    QFont f = grund;
    f.setBold(fed);
    for (int px = maks; px >= 6; --px) {
        f.setPixelSize(px);
        const QFontMetricsF m(f);
        const QRectF indre(r.topLeft(), QSizeF(r.width() * 0.92, r.height()));
        const QRectF b = m.boundingRect(indre, (wrap ? Qt::TextWordWrap : 0) | Qt::AlignCenter, tekst);
        if (b.width() <= indre.width() && b.height() <= indre.height())
            return f;
    }
    return f;
}

void Tekst(QPainter& p, const QRectF& r, const QString& t, int maks, bool wrap, QColor farve, bool fed = false)
{
    p.setFont(Tilpas(p.font(), t, r, maks, wrap, fed));
    p.setPen(farve);
    p.drawText(r, int(Qt::AlignCenter | (wrap ? Qt::TextWordWrap : 0)), t);
}

void Qr(QPainter& p, const QRectF& r, const TSalTavle& t)
{
    p.fillRect(r, Qt::white);
    if (t.qrSide <= 0)
        return;
    // The quiet zone counts on both sides: 25 modules make alle 31, so a 330 box gives modules of
    // about 10.6 pixels and the first one starts about 32 in from the edge.
    const int alle = t.qrSide + 2 * kStilleZone;
    const double m = std::min(r.width(), r.height()) / alle;
    const QPointF o(r.left() + (r.width() - m * alle) / 2 + m * kStilleZone,
                    r.top() + (r.height() - m * alle) / 2 + m * kStilleZone);
    QPainterPath sti;
    for (int y = 0; y < t.qrSide; ++y)
        for (int x = 0; x < t.qrSide; ++x)
            if (t.qr[std::size_t(y * t.qrSide + x)])
                sti.addRect(QRectF(o.x() + x * m, o.y() + y * m, m, m));
    // With the winding rule, squares that touch or overlap by a rounding error stay filled; the
    // default odd-even rule would leave overlaps white.
    sti.setFillRule(Qt::WindingFill);
    p.fillPath(sti, Qt::black);
}

// The address broken where a narrow box can take it: before the port's colon and the code.
QString Brudt(const QString& adresse)
{
    QString s = adresse;
    s.remove(QStringLiteral("http://"));
    const qsizetype skraa = s.indexOf(u'/');
    if (skraa > 0)
        s.insert(skraa, u'\n');
    return s;
}

} // namespace

TSalOverlay::TSalOverlay(QWidget* braet) : QWidget(braet)
{
    setObjectName("salOverlay");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The size is taken once, here, so braet must already have its designed size.
    setGeometry(braet->rect());
    hide();
}

QRect TSalOverlay::PersonOmraade() { return {406, 112, 534, 548}; }
QRect TSalOverlay::VenstreStrimmel() { return {300, 112, 102, 548}; }
QRect TSalOverlay::HoejreStrimmel() { return {944, 112, 102, 548}; }
QRect TSalOverlay::UnderPoint() { return {14, 558, 262, 108}; }

void TSalOverlay::Vis(const TSalTavle& t)
{
    // Visibility is compared as well as the state: isVisible is false while a parent is hidden, so
    // an open room on a hidden board is applied again even when unchanged.
    if (t == t_ && isVisible() == t.aaben)
        return;
    t_ = t;
    setVisible(t.aaben);
    raise();
    update();
}

void TSalOverlay::paintEvent(QPaintEvent*)
{
    if (!t_.aaben)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor navy(8, 32, 58);
    const QColor lys(250, 250, 250);
    if (t_.stor) {
        const QRectF r = PersonOmraade();
        p.fillRect(r, lys);
        p.setPen(QPen(navy, 3));
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        Tekst(p, QRectF(r.left() + 10, r.top() + 8, r.width() - 20, 40), QStringLiteral("Salen spiller med"), 32, false, navy, true);
        Qr(p, QRectF(r.left() + (r.width() - 330) / 2, r.top() + 52, 330, 330), t_);
        Tekst(p, QRectF(r.left() + 10, r.top() + 390, r.width() - 20, 56), t_.adresse, 40, false, Qt::black, true);
        Tekst(p, QRectF(r.left() + 10, r.top() + 450, r.width() - 20, 90), t_.note, 30, true, navy);
    } else if (t_.spmVist) {
        const QRectF u = UnderPoint();
        p.fillRect(u, QColor(255, 255, 255, 235));
        Qr(p, QRectF(u.left(), u.top(), u.height(), u.height()), t_);
        // The code takes a 108 square of the 262 wide area, which leaves 148 for text: the address
        // in the upper 54 pixels, the note from 56 down.
        const QRectF tekst(u.left() + u.height() + 4, u.top() + 2, u.width() - u.height() - 6, u.height() - 4);
        Tekst(p, tekst.adjusted(0, 0, 0, -50), Brudt(t_.adresse), 16, false, Qt::black, true);
        Tekst(p, tekst.adjusted(0, 56, 0, 0), t_.note, 15, true, navy);
        return; // the question display covers the rest
    } else {
        const QRectF h = HoejreStrimmel();
        const QRectF qr(h.left(), h.top() + 4, h.width(), h.width());
        Qr(p, qr, t_);
        QRectF felt(h.left(), qr.bottom() + 4, h.width(), 150);
        p.fillRect(felt, QColor(255, 255, 255, 230));
        Tekst(p, felt.adjusted(2, 2, -2, -84), Brudt(t_.adresse), 16, false, Qt::black, true);
        Tekst(p, felt.adjusted(2, 68, -2, -2), t_.note, 15, true, navy);
    }

    const QRectF v = VenstreStrimmel();
    double y = v.top() + 4;
    if (t_.optaelling) {
        const QRectF boks(v.left(), y, v.width(), 236);
        p.fillRect(boks, QColor(255, 255, 255, 235));
        // "Salen: 18 enige · 7 uenige", a line to each part in the narrow strip.
        Tekst(p, QRectF(boks.left() + 2, y + 2, boks.width() - 4, 24), QStringLiteral("Salen:"), 20, false, navy, true);
        Tekst(p, QRectF(boks.left() + 2, y + 26, boks.width() - 4, 24), QStringLiteral("%1 enige ·").arg(t_.enige), 20, false, QColor(0, 110, 0), true);
        Tekst(p, QRectF(boks.left() + 2, y + 50, boks.width() - 4, 24), QStringLiteral("%1 uenige").arg(t_.uenige), 20, false, QColor(170, 0, 0), true);
        // The bar: green for "Enig" from the top, red for "Uenig" below.
        const QRectF bar(boks.left() + 30, y + 80, boks.width() - 60, 148);
        const int alle = t_.enige + t_.uenige;
        p.fillRect(bar, QColor(200, 200, 200));
        if (alle > 0) {
            // With 18 against 7, green takes 148 * 18 / 25, about 106.6 pixels, and red the rest.
            // With no votes the bar stays grey and the division is skipped.
            const double g = bar.height() * t_.enige / alle;
            p.fillRect(QRectF(bar.left(), bar.top(), bar.width(), g), QColor(40, 160, 60));
            p.fillRect(QRectF(bar.left(), bar.top() + g, bar.width(), bar.height() - g), QColor(220, 50, 40));
        }
        p.setPen(QPen(navy, 1));
        p.drawRect(bar);
        y += 242;
    }
    if (!t_.top.empty()) {
        const double hoejde = 28 + 50.0 * double(t_.top.size());
        const QRectF boks(v.left(), y, v.width(), std::min(hoejde, v.bottom() - y));
        p.fillRect(boks, QColor(255, 255, 255, 235));
        Tekst(p, QRectF(boks.left() + 2, y + 2, boks.width() - 4, 24), QStringLiteral("Salens top 5"), 18, false, navy, true);
        double ty = y + 28;
        int plads = 0;
        int forrige = -1;
        // Equal points share a place and the next place skips ahead: 9, 9, 7 gives 1, 1, 3. This
        // needs equal scores to be neighbours in the list. A row that would not fit in the box
        // ends the loop.
        for (std::size_t i = 0; i < t_.top.size() && ty + 48 <= boks.bottom() + 1; ++i) {
            if (t_.top[i].second != forrige)
                plads = int(i) + 1;
            forrige = t_.top[i].second;
            Tekst(p, QRectF(boks.left() + 2, ty, boks.width() - 4, 24), QStringLiteral("%1. %2").arg(plads).arg(t_.top[i].first), 17, false, Qt::black, true);
            Tekst(p, QRectF(boks.left() + 2, ty + 23, boks.width() - 4, 22), QStringLiteral("%1 point").arg(t_.top[i].second), 15, false, navy);
            ty += 50;
        }
    }
}

} // namespace game
