#pragma once
// A picture in memory with an optional transparent colour, and its own canvas.

#include "platform/canvas.h"
#include "platform/color.h"

#include <QImage>
#include <QString>

#include <memory>
#include <stdexcept>

namespace platform {

// A picture file that cannot be decoded.
class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);
    explicit TBitmap(const QImage& img);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }
    // A new size; the content is cleared to white.
    void SetSize(int width, int height);

    // When Transparent is true, pixels of TransparentColor are left out when the bitmap is
    // drawn; clNone as TransparentColor means the colour of the bottom-left pixel.
    bool Transparent = false;
    TColor TransparentColor = clNone;
    TColor EffectiveTransparentColor() const;

    // Drawing on the bitmap; the canvas lives as long as the bitmap.
    TCanvas& Canvas();

    // Loads a Windows bitmap file (or any format Qt reads). Throws EInvalidGraphic when the
    // file cannot be read or decoded. With maks given, a larger picture is shrunk while it is read
    // to fit into maks with its proportions kept (a JPEG file is then decoded at a reduced
    // scale), so a photo is scaled once here rather than whenever it is drawn.
    void LoadFromFile(const QString& path, QSize maks = {});
    void Assign(const QImage& img);

    // The picture (pending drawing on the canvas finished).
    const QImage& Image() const;
    // The picture as drawn: with the transparent colour turned into transparency.
    QImage DrawingImage() const;
    // The same into `out`, an ARGB32 image at least as large as the picture (its top-left part
    // is written); for Transparent bitmaps only.
    void KeyInto(QImage& out) const;

private:
    void Flush() const;
    QImage image_;
    std::unique_ptr<TCanvas> canvas_;
};

// A Windows icon: a colour image and a mask, white where the icon is transparent and black where
// it is drawn. Of a file with several images the one nearest to 32 x 32 is taken (the larger on a
// tie), as the desktop's standard icon size.
class TIcon {
public:
    // Throws EInvalidGraphic when the file cannot be read or holds no icon.
    void LoadFromFile(const QString& path);

    int Width() const { return Color.width(); }
    int Height() const { return Color.height(); }
    bool Empty() const { return Color.isNull(); }

    QImage Color; // RGB32; transparent pixels keep the colour the file stores for them
    QImage Mask;  // RGB32, white (transparent) or black (drawn)
};

} // namespace platform
