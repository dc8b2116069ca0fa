#include "platform/imagelist.h"

#include <QPainter>

#include <algorithm>

namespace platform {

void TImageList::SetSize(int width, int height)
{
    width_ = width;
    height_ = height;
    images_.clear();
}

int TImageList::Add(const QImage& img)
{
    QImage copy = img.convertToFormat(QImage::Format_ARGB32);
    if (copy.width() != width_ || copy.height() != height_)
        copy = copy.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    images_.push_back(copy);
    return Count() - 1;
}

int TImageList::AddMasked(const QImage& img, TColor transparent)
{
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
    canvas.DrawImage(x, y, images_[std::size_t(index)], enabled ? 1.0 : 0.5);
}

bool TImageList::GetBitmap(int index, TBitmap& bmp) const
{
    QImage out(std::max(1, width_), std::max(1, height_), QImage::Format_RGB32);
    out.fill(Qt::white);
    const bool found = index >= 0 && index < Count();
    if (found) {
        QPainter p(&out);
        p.drawImage(0, 0, images_[std::size_t(index)]);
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
