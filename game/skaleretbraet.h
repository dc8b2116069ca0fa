#pragma once
// The board shown enlarged: the board window's contents scaled uniformly to fill the window,
// their proportions kept, the margin in the board's colour, every control drawn at the screen's
// resolution. Over the board the mouse pointer hides after two seconds without movement.

#include "game/core/braetplacering.h"
#include "platform/tegneskala.h"

#include <QColor>
#include <QFont>
#include <QGraphicsView>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <utility>
#include <vector>

class QGraphicsProxyWidget;

namespace game {

// The pictures of the board drawn afresh at any size: a portrait or a mark that is the program's
// own drawing (as the data folder ships them) is drawn again at the size asked for; any other
// picture gives no source and is scaled. The comparison is made once, at the first use.
platform::TBilledKilde PortraetKilde(const QString& navn, const QImage& billede);
platform::TBilledKilde MaerkeKilde(bool kryds, const QImage& billede);

// The largest a portrait is kept for a picture control of this size: four times its size, what
// the board at full screen on a 4K screen needs. A larger photo is shrunk to it when it is loaded.
QSize PortraetMaks(QSize felt);

class TSkaleretBraet : public QGraphicsView {
public:
    static constexpr int kSkjulMarkoerMs = 2000;

    TSkaleretBraet(QWidget* parent, QColor margen);
    ~TSkaleretBraet() override;

    // Shows the board (a widget without a parent, at its designed size) scaled to this view.
    void Vis(QWidget* braet);
    // Gives the board back without a parent; the view shows nothing after.
    QWidget* Afgiv();
    QWidget* Braet() const { return braet_; }
    TBraetPlacering Placering() const { return placering_; }

    // The pointer hides when the timer runs out and shows again at the next movement.
    QTimer& MarkoerTimer() { return markoerTimer_; }
    void MarkoerTimerTimer();
    bool MarkoerSkjult() const { return markoerSkjult_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    bool viewportEvent(QEvent* e) override;

private:
    void Tilpas();
    void VisMarkoer();

    QGraphicsScene scene_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QWidget* braet_ = nullptr;
    TBraetPlacering placering_;
    QTimer markoerTimer_;
    bool markoerSkjult_ = false;
};

} // namespace game
