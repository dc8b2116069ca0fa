#include "game/skaleretbraet.h"

#include "art/art.h"
#include "platform/core/errors.h"
#include "platform/tegneskala.h"

#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QPainter>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace game {

namespace {

// The board's controls draw at the scale the view shows them at, so they make their lines, text
// and pictures at the screen's resolution.
class TSkaleretProxy : public QGraphicsProxyWidget {
public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        const platform::TTegneSkala skala(painter->deviceTransform().m11());
        QGraphicsProxyWidget::paint(painter, option, widget);
    }
};

// A source that draws with tegn when billede is tegn's drawing at billede's own size.
platform::TBilledKilde KildeHvisEns(const QImage& billede, std::function<QImage(QSize)> tegn)
{
    if (billede.isNull())
        return {};
    auto ens = std::make_shared<std::optional<bool>>();
    return [billede, tegn, ens](const QSize& s) -> QImage {
        if (!ens->has_value())
            *ens = tegn(billede.size()).convertToFormat(QImage::Format_RGB32) == billede.convertToFormat(QImage::Format_RGB32);
        if (!**ens)
            return billede.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return tegn(s);
    };
}

} // namespace

QSize PortraetMaks(QSize felt)
{
    return felt * 4;
}

platform::TBilledKilde PortraetKilde(const QString& navn, const QImage& billede)
{
    return KildeHvisEns(billede, [navn](QSize s) { return art::Portrait(navn, s.width(), s.height()); });
}

platform::TBilledKilde MaerkeKilde(bool kryds, const QImage& billede)
{
    return KildeHvisEns(billede, [kryds](QSize s) {
        // Every cross and nought of a game is the same picture at the same size or two, and
        // drawing one at a large size takes milliseconds: the last few are kept.
        static std::map<std::tuple<bool, int, int>, QImage> tegnet;
        const auto noegle = std::make_tuple(kryds, s.width(), s.height());
        if (auto i = tegnet.find(noegle); i != tegnet.end())
            return i->second;
        const int side = std::min(s.width(), s.height());
        QImage maerke = kryds ? art::Cross(side) : art::Nought(side);
        if (maerke.size() != s) {
            QImage hel(s, QImage::Format_RGB32);
            hel.fill(Qt::white);
            QPainter p(&hel);
            p.drawImage((s.width() - side) / 2, (s.height() - side) / 2, maerke);
            p.end();
            maerke = hel;
        }
        if (tegnet.size() >= 8)
            tegnet.clear();
        tegnet.emplace(noegle, maerke);
        return maerke;
    });
}

TSkaleretBraet::TSkaleretBraet(QWidget* parent, QColor margen)
    : QGraphicsView(parent)
{
    setObjectName("skaleretBraet");
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundBrush(margen);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    setRenderHints(QPainter::TextAntialiasing);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setScene(&scene_);
    viewport()->setMouseTracking(true);
    markoerTimer_.setSingleShot(true);
    markoerTimer_.setInterval(kSkjulMarkoerMs);
    connect(&markoerTimer_, &QTimer::timeout, this, platform::Guarded([this] { MarkoerTimerTimer(); }));
    markoerTimer_.start();
}

TSkaleretBraet::~TSkaleretBraet()
{
    delete Afgiv();
}

void TSkaleretBraet::Vis(QWidget* braet)
{
    delete Afgiv();
    braet_ = braet;
    proxy_ = new TSkaleretProxy;
    proxy_->setWidget(braet);
    scene_.addItem(proxy_);
    Tilpas();
}

QWidget* TSkaleretBraet::Afgiv()
{
    QWidget* b = braet_;
    if (proxy_) {
        proxy_->setWidget(nullptr);
        scene_.removeItem(proxy_);
        delete proxy_;
        proxy_ = nullptr;
    }
    braet_ = nullptr;
    return b;
}

void TSkaleretBraet::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    Tilpas();
}

// The view's scale and the part of the scene it shows, so that the board lands on its rectangle.
void TSkaleretBraet::Tilpas()
{
    if (!braet_)
        return;
    placering_ = PlacerBraet(viewport()->size(), braet_->size());
    const double s = placering_.Skala;
    setTransform(QTransform::fromScale(s, s));
    // The view scrolls to the scene rectangle's corner in whole pixels, cutting the fraction off:
    // a corner a hair short of the margin (-241 / s * s giving -240.99...) would put the board a
    // pixel off. A quarter pixel further out is cut back to exactly the margin.
    const double kvart = 0.25;
    setSceneRect(QRectF((-placering_.Rekt.left() - kvart) / s, (-placering_.Rekt.top() - kvart) / s, viewport()->width() / s,
                        viewport()->height() / s));
    viewport()->update();
}

// The margin around the board; the board covers the rest.
void TSkaleretBraet::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (!braet_) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    const QRegion margen = QRegion(rect.toAlignedRect()) - QRegion(QRect(QPoint(0, 0), braet_->size()));
    for (const QRect& r : margen)
        painter->fillRect(r, backgroundBrush());
}

void TSkaleretBraet::MarkoerTimerTimer()
{
    markoerSkjult_ = true;
    viewport()->setCursor(Qt::BlankCursor);
}

void TSkaleretBraet::VisMarkoer()
{
    if (markoerSkjult_) {
        markoerSkjult_ = false;
        viewport()->unsetCursor();
    }
    markoerTimer_.start();
}

bool TSkaleretBraet::viewportEvent(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        VisMarkoer();
        break;
    default:
        break;
    }
    return QGraphicsView::viewportEvent(e);
}

} // namespace game
