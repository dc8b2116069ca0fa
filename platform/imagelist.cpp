/*
 * Keeps shared entries whose pictures either exist already or are made by a stored function at the
 * first Get. Pictures are converted and scaled to the list's size on their way in, so drawing
 * needs no fitting. An icon holds the entry and not the list: the picture is made once for both,
 * and the icon outlives Clear and the list itself.
 */
#include "platform/imagelist.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace platform {

void TImageList::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    // Pictures fitted to the old size no longer match; icons already given out keep their entries.
    images_.clear();
}

namespace {

// A list picture: ARGB32, scaled to the list's size when it differs.
QImage Fitted(const QImage& img, int width, int height)
{
    QImage copy = img.convertToFormat(QImage::Format_ARGB32);
    if (copy.width() != width || copy.height() != height)
        copy = copy.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return copy;
}

// An icon whose picture is made at its first use; from then on it answers exactly as an icon
// made from the picture's pixmap.
class TLaterIconEngine : public QIconEngine {
public:
    explicit TLaterIconEngine(std::shared_ptr<TImageList::Entry> entry)
        : entry_(std::move(entry))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, mode, state);
    }
    // A request for 32 device pixels at scale 2 is passed on as 16 logical pixels with the scale.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // `size` is in device pixels here.
        return Real().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    // Answered without asking the real icon, since that would make the picture.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("TImageList"); }
    // The copy shares the entry, so the picture is not made again, but builds its own QIcon.
    QIconEngine* clone() const override { return new TLaterIconEngine(entry_); }

private:
    QIcon& Real()
    {
        if (real_.isNull())
            real_ = QIcon(QPixmap::fromImage(entry_->Get()));
        return real_;
    }

    std::shared_ptr<TImageList::Entry> entry_;
    QIcon real_;
};

} // namespace

const QImage& TImageList::Entry::Get()
{
    if (make) {
        image = make();
        // An empty function marks the picture as made, and clearing it frees what it captured. If
        // making throws, the function stays and the next Get tries again.
        make = nullptr;
    }
    return image;
}

int TImageList::Add(const QImage& img)
{
    images_.push_back(std::make_shared<Entry>(Entry{Fitted(img, width_, height_), {}}));
    return Count() - 1;
}

int TImageList::AddLater(std::function<QImage()> make)
{
    // The size is captured by value because the function may run after the list is gone or has
    // another size.
    const int w = width_, h = height_;
    images_.push_back(std::make_shared<Entry>(Entry{{}, [make = std::move(make), w, h] { return Fitted(make(), w, h); }}));
    return Count() - 1;
}

const QImage& TImageList::Image(int index) const
{
    // A bad index throws std::out_of_range; a negative one wraps to a huge number and is caught
    // too.
    return images_.at(std::size_t(index))->Get();
}

QIcon TImageList::Icon(int index) const
{
    return QIcon(new TLaterIconEngine(images_.at(std::size_t(index))));
}

int TImageList::AddMasked(const QImage& img, TColor transparent)
{
    // The colour is keyed out before Add scales the picture: smooth scaling would blend it into
    // the edges, where it would no longer match.
    QImage copy = img.convertToFormat(QImage::Format_ARGB32);
    const TColor key = ColorToRGB(transparent);
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    for (int y = 0; y < copy.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x)
            if ((line[x] & 0x00FFFFFF) == (keyRgb & 0x00FFFFFF))
                line[x] = 0;
    }
    return Add(copy);
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const
{
    if (index < 0 || index >= Count())
        return;
    canvas.DrawImage(x, y, Image(index), enabled ? 1.0 : 0.5);
}

bool TImageList::GetBitmap(int index, TBitmap& bmp) const
{
    // At least one pixel each way, because QPainter cannot paint on a null image.
    QImage out(std::max(1, width_), std::max(1, height_), QImage::Format_RGB32);
    out.fill(Qt::white);
    const bool found = index >= 0 && index < Count();
    if (found) {
        QPainter p(&out);
        p.drawImage(0, 0, Image(index));
        if (DrawingStyle == TDrawingStyle::dsSelected) {
            QColor blend = ToQColor(BlendColor == clNone ? clHighlight : BlendColor);
            blend.setAlpha(128);
            p.fillRect(out.rect(), blend);
        }
    }
    bmp.Assign(out);
    return found;
}

} // namespace platform
