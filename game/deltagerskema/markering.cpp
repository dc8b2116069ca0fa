/*
 * Draws turn and winner marks as a see-through child widget on top of a score table. Vis stores
 * the two numbers and asks for a repaint; paintEvent then takes the rows' rectangles from Raekke,
 * which reads the table's cells at that moment. An event filter on the table keeps both widgets
 * the same size, so they share one coordinate system.
 */
#include "game/deltagerskema/markering.h"

#include "game/core/visninger.h"
#include "toolkit/fieldgrid/Felter.h"

#include <QEvent>
#include <QPainter>

namespace game::deltagerskema {

TMarkering::TMarkering(toolkit::fieldgrid::TSkema* skema)
    : QWidget(skema)
    , skema_(skema)
{
    setObjectName("markering");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(skema->rect());
    skema->installEventFilter(this);
}

void TMarkering::Vis(int tur, int vinder)
{
    if (tur == tur_ && vinder == vinder_)
        return;
    tur_ = tur;
    vinder_ = vinder;
    raise();
    update();
}

QRect TMarkering::Raekke(int s) const
{
    const auto& felter = skema_->Felt();
    const std::size_t navn = std::size_t(game::kCellNavn(s));
    const std::size_t point = std::size_t(game::kCellPoint(s));
    // With too few cells in the table the row is an empty rectangle, which paintEvent skips.
    if (felter.size() <= point)
        return {};
    const toolkit::fieldgrid::TXFelt& a = felter[navn];
    const toolkit::fieldgrid::TXFelt& b = felter[point];
    return QRect(QPoint(a.X1, a.Y1), QPoint(b.X2, b.Y2));
}

void TMarkering::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (int s = 1; s <= 2; ++s) {
        const QRect r = Raekke(s);
        if (r.isEmpty())
            continue;
        const QRectF ring = QRectF(r).adjusted(1, 1, -1, -1);
        // A win outranks the turn: with vinder_ 3 and tur_ 1 both rows are gold and neither is
        // yellow.
        if (vinder_ == s || vinder_ == 3) {
            p.fillRect(r, QColor(255, 215, 0, 80));
            p.setPen(QPen(QColor(255, 215, 0), 3));
            p.drawRect(ring);
        } else if (tur_ == s) {
            p.setPen(QPen(QColor(255, 255, 0), 3));
            p.drawRect(ring);
        }
    }
}

bool TMarkering::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == skema_ && event->type() == QEvent::Resize)
        setGeometry(skema_->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace game::deltagerskema
