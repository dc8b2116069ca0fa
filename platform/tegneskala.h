#pragma once
// The scale the controls are being drawn at. Normally 1: a control's logical pixel is a pixel of
// the screen. A window shown enlarged (the board window full screen) draws its controls through a
// scaled painter; while it does, the scale is set here, and controls that draw pictures or keep
// images of their own make them at the screen's resolution instead of enlarging small ones.

#include <functional>

class QImage;
class QSize;

namespace platform {

double TegneSkala();

// Sets the drawing scale for the time it lives.
class TTegneSkala {
public:
    explicit TTegneSkala(double skala);
    ~TTegneSkala();
    TTegneSkala(const TTegneSkala&) = delete;
    TTegneSkala& operator=(const TTegneSkala&) = delete;

private:
    double gammel_;
};

// A picture drawn afresh at a size in pixels, in the convention of the picture it stands for
// (white around the figure when that one is drawn with white as its transparent colour).
using TBilledKilde = std::function<QImage(const QSize&)>;

} // namespace platform
