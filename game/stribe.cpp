/*
 * Draws the stroke through a line's squares, as an overlay covering the whole board. Vis keeps the
 * three numbers and sets visibility from the first and last; each paint asks Linje for fresh end
 * points, so the stroke follows where the squares lie at that moment.
 */
#include "game/stribe.h"

#include <QPainter>
#include <QPainterPath>

namespace game {

namespace {

constexpr double kBredde = 16; // the yellow stroke
constexpr double kKant = 3; // the black edge on each side
constexpr double kUdover = 0.38; // how far beyond the outer centres, in square widths

} // namespace

TStribe::TStribe(QWidget* braet, const std::array<QWidget*, 9>& felter)
    : QWidget(braet)
    , felter_(felter)
{
    setObjectName("stribe");
    // The overlay covers every square, so mouse events must pass through to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(braet->rect());
    hide();
}

void TStribe::Vis(const std::array<int, 3>& stribe)
{
    if (stribe == stribe_)
        return;
    stribe_ = stribe;
    const bool vis = stribe_[0] >= 1 && stribe_[0] <= 9 && stribe_[2] >= 1 && stribe_[2] <= 9;
    if (vis) {
        raise();
        show();
    } else {
        hide();
    }
    update();
}

QLineF TStribe::Linje() const
{
    const auto gyldig = [](int n) { return n >= 1 && n <= 9; };
    if (!gyldig(stribe_[0]) || !gyldig(stribe_[2]))
        return {};
    const auto midte = [this](int n) {
        const QWidget* f = felter_[std::size_t(n - 1)];
        return QPointF(f->mapTo(parentWidget(), QPointF(f->width() / 2.0, f->height() / 2.0)));
    };
    const QPointF a = midte(stribe_[0]);
    const QPointF b = midte(stribe_[2]);
    QLineF linje(a, b);
    // With squares 100 wide and centres at x 50 and 250, each end moves out by 38: the stroke runs
    // from 12 to 288.
    const double udover = kUdover * felter_[0]->width();
    const QPointF retning = (b - a) / linje.length();
    return {a - retning * udover, b + retning * udover};
}

void TStribe::paintEvent(QPaintEvent*)
{
    const QLineF linje = Linje();
    if (linje.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The black pass is 22 wide; the yellow 16 drawn over it leaves 3 on each side.
    p.setPen(QPen(Qt::black, kBredde + 2 * kKant, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(linje);
    p.setPen(QPen(QColor(255, 255, 0), kBredde, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(linje);
}

} // namespace game
