#pragma once
// Standard controls the windows need beyond Qt's own: a picture control and a push button with
// its picture above a word-wrapped caption.

#include "platform/bitmap.h"
#include "platform/tegneskala.h"

#include <QPushButton>
#include <QWidget>

#include <functional>

namespace platform {

// A picture control. With Stretch and Proportional the picture is scaled to fit the control with
// its proportions kept and centred; with Transparent set on the bitmap its transparent colour is
// left out, so the parent shows through.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    bool Stretch = true;
    bool Proportional = true;
    bool Center = true;

    // Copies the picture (an empty bitmap removes it) and repaints.
    void SetPicture(const TBitmap& bmp);
    void SetPicture(const QImage& img, bool transparentWhite);
    // Loads a picture file; a file that cannot be read throws and leaves the picture as it was.
    // A picture larger than maks is shrunk to fit it once, as it is read (TBitmap::LoadFromFile).
    void LoadFromFile(const QString& path, bool transparentWhite, QSize maks = {});
    void Clear();
    const TBitmap& Picture() const { return picture_; }

    // Where the picture lands inside the control.
    QRect PictureRect() const;

    // Draws the picture afresh at the size it lands in when the control is drawn enlarged (see
    // TegneSkala); without it the picture itself is scaled.
    TBilledKilde Kilde;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage DrawingPicture() const;

    TBitmap picture_;
    // The picture as it lands on screen: its transparency applied and scaled to PictureRect, made
    // at the first paint after a change of picture or size. Only that small copy is kept beside
    // the picture itself.
    QImage drawn_;
};

// A push button whose picture stands above its caption, which wraps onto several lines.
class TImageButton : public QPushButton {
public:
    explicit TImageButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace platform

class QLabel;
class QPlainTextEdit;

namespace platform {

// Gives a widget the program's font (Tahoma, or its stand-in) at a pixel height.
void SetPixelFont(QWidget* w, int px, bool bold = false);

// The windows place their controls at fixed rectangles; these make the common ones.
// A label in the program's font at a pixel height.
QLabel* NewLabel(QWidget* parent, const QString& text, int px, QRect geometry, Qt::Alignment align, bool bold = false);
// A read-only text box that neither the Tab key nor the mouse gives the focus.
QPlainTextEdit* NewReadOnlyMemo(QWidget* parent, QRect geometry, int px);
// A picture stretched over the whole rectangle (the divider strips between groups).
TImage* NewStretchedPicture(QWidget* parent, QRect geometry, const QImage& img);

// Makes a shown window's drawing buffer now instead of at its first paint. On X11 making it takes
// a round trip to the X server; made at start-up, before any window has sent its first picture,
// that trip does not wait behind another window's picture.
void PrepareDrawingBuffer(QWidget* window);

// Moves a window to the middle of the screen: the screen its parent window is on (where the host
// works), else its own, within the part the desktop's panels leave free. Dialogs call it from
// their show event, after QDialog's own placement over the parent, so each show is centred.
void CentreOnScreen(QWidget* window);

// Puts a top-level window's frame (title bar and border) with its top-left corner at pos, as
// x() and y() give it back, so that a saved position brings the window back to the same place.
// Before a window is first on screen the window system does not know its frame yet and takes the
// position for the client area; the place is corrected once, as soon as the frame is known.
void MoveFrameTo(QWidget* window, QPoint pos);

// Runs fn now and, when the window's frame is not known yet (a window not yet on screen), once
// more as soon as it is: for what depends on a window's outer size.
void NaarRammenKendes(QWidget* window, std::function<void()> fn);

} // namespace platform
