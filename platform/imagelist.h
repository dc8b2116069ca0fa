#pragma once
// A list of equally sized pictures addressed by index, drawn normally or 50 % blended
// (the look of a disabled command, or of a selected picture).

#include "platform/bitmap.h"
#include "platform/canvas.h"

#include <QIcon>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// How GetBitmap takes a picture out of the list: as it is, or mixed half and half with the
// list's blend colour.
enum class TDrawingStyle { dsNormal, dsSelected };

class TImageList {
public:
    TImageList(int width = 16, int height = 16) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size empties the list.
    void SetSize(int width, int height);
    int Count() const { return int(images_.size()); }
    void Clear() { images_.clear(); }

    // Adds a picture, scaled to the list's size when it differs; gives its index.
    int Add(const QImage& img);
    // Adds a picture that `make` draws when it is first needed (taken out, drawn or shown as an
    // icon), so pictures nobody looks at cost nothing; otherwise as Add.
    int AddLater(std::function<QImage()> make);
    // Adds a picture whose pixels of the given colour are transparent.
    int AddMasked(const QImage& img, TColor transparent);
    const QImage& Image(int index) const;
    // The picture as an icon, as QIcon(QPixmap::fromImage(Image(index))) gives it, but made only
    // when the icon is first painted or asked for a size; it stays valid without the list.
    QIcon Icon(int index) const;

    // The style GetBitmap uses, and the colour dsSelected mixes in (clNone: the system
    // highlight colour).
    TDrawingStyle DrawingStyle = TDrawingStyle::dsNormal;
    TColor BlendColor = clNone;

    // Draws picture `index` with its top-left corner at (x, y); disabled pictures are drawn
    // 50 % blended with what lies below. An index outside the list draws nothing.
    void Draw(TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

    // Puts picture `index` into `bmp`, which gets the list's picture size: the picture drawn on
    // white (transparent parts of it become white), in the current DrawingStyle. An index outside
    // the list gives a white picture; the result is false then.
    bool GetBitmap(int index, TBitmap& bmp) const;

    // One picture of the list, made on demand when it was added with AddLater.
    struct Entry {
        QImage image;
        std::function<QImage()> make;
        const QImage& Get();
    };

private:
    int width_;
    int height_;
    std::vector<std::shared_ptr<Entry>> images_;
};

} // namespace platform
