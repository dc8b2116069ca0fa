/*
 * Keeps a picture in memory, lets it be painted on, gives it a transparent colour and loads
 * pictures and icons from files. The canvas is made on demand and paints directly into image_.
 * Reading therefore goes through Image(), which ends the painting first, and whatever replaces
 * image_ drops the canvas beforehand. Files are read whole, checked for size and decoded, and
 * Assign brings the result to one of two 32-bit formats that the colour keying relies on. Failures
 * to read or decode are thrown as EInvalidGraphic.
 */
#include "platform/bitmap.h"

#include "platform/preload.h"
#include "platform/core/billedgraense.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

namespace platform {

TBitmap::TBitmap(int width, int height)
{
    SetSize(width, height);
}

TBitmap::TBitmap(const QImage& img)
{
    Assign(img);
}

TBitmap::TBitmap(const TBitmap& other)
    : Transparent(other.Transparent)
    , TransparentColor(other.TransparentColor)
{
    // Image() ends painting on the other bitmap, so the copy has everything drawn so far. The
    // canvas is not copied, because it is bound to the other's image_.
    image_ = other.Image();
}

TBitmap& TBitmap::operator=(const TBitmap& other)
{
    if (this != &other) {
        // The canvas holds the address of image_ and must go before the picture under it is
        // replaced.
        canvas_.reset();
        image_ = other.Image();
        Transparent = other.Transparent;
        TransparentColor = other.TransparentColor;
    }
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    canvas_.reset();
    // A zero or negative size is no error: it leaves a null picture.
    if (width <= 0 || height <= 0) {
        image_ = QImage();
        return;
    }
    // A new QImage has undefined pixels, so it is filled at once.
    image_ = QImage(width, height, QImage::Format_RGB32);
    image_.fill(Qt::white);
}

void TBitmap::Assign(const QImage& img)
{
    canvas_.reset();
    // Only ARGB32 (with alpha) and RGB32 (without) are stored, whatever comes in. KeyInto reads
    // the lines as 32-bit pixels and would misread other formats.
    image_ = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32) : img.convertToFormat(QImage::Format_RGB32);
}

TCanvas& TBitmap::Canvas()
{
    // A null picture cannot be painted on, so it first becomes one white pixel. The reference
    // returned is valid only until SetSize, Assign or an assignment drops the canvas; ask again
    // after those.
    if (!canvas_) {
        if (image_.isNull())
            SetSize(1, 1);
        canvas_ = std::make_unique<TCanvas>(&image_);
    }
    return *canvas_;
}

void TBitmap::Flush() const
{
    if (canvas_)
        canvas_->EndPaint();
}

const QImage& TBitmap::Image() const
{
    Flush();
    return image_;
}

TColor TBitmap::EffectiveTransparentColor() const
{
    // A colour set explicitly wins. Otherwise the bottom left pixel decides, which is (0, 15) in a
    // 16 x 16 picture; an empty picture gives clNone.
    if (TransparentColor != clNone)
        return ColorToRGB(TransparentColor);
    const QImage& img = Image();
    if (img.isNull())
        return clNone;
    return FromQColor(img.pixelColor(0, img.height() - 1));
}

QImage TBitmap::DrawingImage() const
{
    const QImage& img = Image();
    if (!Transparent || img.isNull())
        return img;
    // out starts with undefined pixels, which is fine because KeyInto writes each of them. It must
    // have the same size as the picture and 32-bit pixels.
    QImage out(img.size(), QImage::Format_ARGB32);
    KeyInto(out);
    return out;
}

void TBitmap::KeyInto(QImage& out) const
{
    const QImage& img = Image();
    const TColor key = EffectiveTransparentColor();
    // The alpha byte is masked off here and in the comparison below, so only the colour counts:
    // with a white key, both 0xFFFFFFFF and 0x80FFFFFF become 0.
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0x00FFFFFF;
    // One pass: the picture is RGB32 (opaque) or ARGB32, so each pixel is copied with its alpha
    // (full for RGB32) unless it has the key colour.
    const QRgb opaque = img.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = (in[x] & 0x00FFFFFF) == keyRgb ? 0u : in[x] | opaque;
    }
}

namespace {

// The bytes of a picture file: a regular file of at most kStoersteBilledfil.
QByteArray BilledBytes(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw EInvalidGraphic(QStringLiteral("Filen \"%1\" findes ikke.").arg(path).toStdString());
    // A read error is rethrown as EInvalidGraphic, so callers meet one exception type for a
    // missing and an unreadable file.
    try {
        return ReadWholeFile(path, kStoersteBilledfil);
    } catch (const EInOutError& e) {
        throw EInvalidGraphic(e.what());
    }
}

// Why Qt's reader could not read a picture, in Danish (Qt's own words are English).
QString LaeserFejl(const QImageReader& reader)
{
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return QStringLiteral("billedformatet kendes ikke");
    case QImageReader::InvalidDataError: return QStringLiteral("billedet er beskadiget");
    case QImageReader::FileNotFoundError: return QStringLiteral("filen findes ikke");
    case QImageReader::DeviceError: return QStringLiteral("filen kan ikke læses");
    default: return QStringLiteral("billedet kan ikke afkodes");
    }
}

// Refuses a picture whose header gives a size too large to decode.
void TjekStoerrelse(const QString& path, const QImageReader& reader)
{
    // The size comes from the header, before memory is spent on decoding. A format that does not
    // tell its size passes this test.
    if (const QSize s = reader.size(); s.isValid() && !BilledStoerrelseTilladt(s))
        throw EInvalidGraphic(BilledForStortTekst(QStringLiteral("\"%1\"").arg(path), s).toStdString());
}

} // namespace

void TBitmap::LoadFromFile(const QString& path, QSize maks)
{
    // An empty maks means no limit. Otherwise both sides must fit: 800 x 600 with a maks of 400 x
    // 400 is brought down to 400 x 300.
    const auto passer = [&maks](QSize s) { return maks.isEmpty() || (s.width() <= maks.width() && s.height() <= maks.height()); };
    if (QImage pre = TakePreloaded(path); !pre.isNull()) {
        Assign(passer(pre.size()) ? pre : pre.scaled(maks, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        return;
    }
    QByteArray data = BilledBytes(path);
    // The buffer refers to data and the reader to the buffer, so both must live until the picture
    // is decoded.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    TjekStoerrelse(path, reader);
    // A larger picture is decoded at the size it is shown at (a JPEG at a reduced DCT scale).
    if (const QSize s = reader.size(); s.isValid() && !passer(s))
        reader.setScaledSize(s.scaled(maks, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage img = reader.read();
    if (img.isNull())
        throw EInvalidGraphic(QStringLiteral("Billedet \"%1\" kan ikke læses: %2").arg(path, LaeserFejl(reader)).toStdString());
    Assign(img);
}

void TIcon::LoadFromFile(const QString& path)
{
    QByteArray data = BilledBytes(path);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    if (!reader.canRead()) {
        throw EInvalidGraphic(QStringLiteral("Ikonet \"%1\" kan ikke læses: %2").arg(path, LaeserFejl(reader)).toStdString());
    }
    QImage best;
    // The count can be 0 when the reader does not know it; the first picture is then still tried.
    const int count = std::max(1, reader.imageCount());
    auto distance = [](const QImage& img) { return std::abs(img.width() - 32) + std::abs(img.height() - 32); };
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        // A picture that is too large or unreadable is skipped, so the others in the icon can
        // still be used.
        if (const QSize s = reader.size(); s.isValid() && !BilledStoerrelseTilladt(s))
            continue;
        QImage img = reader.read();
        if (img.isNull())
            continue;
        // The size closest to 32 x 32 wins: 24 x 24 has distance 16 and beats 48 x 48 with 32. On
        // a tie the wider one is taken, so 48 x 48 beats 16 x 16.
        if (best.isNull() || distance(img) < distance(best) || (distance(img) == distance(best) && img.width() > best.width()))
            best = img;
    }
    if (best.isNull())
        throw EInvalidGraphic(QStringLiteral("Ikonet \"%1\" kan ikke læses: %2").arg(path, LaeserFejl(reader)).toStdString());

    // Qt gives the icon as one picture with alpha; split it into colour and mask again.
    const QImage argb = best.convertToFormat(QImage::Format_ARGB32);
    Color = QImage(argb.size(), QImage::Format_RGB32);
    Mask = QImage(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(Color.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(Mask.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // The colour is made opaque and transparency goes to the mask alone. The mask is white
            // only where alpha is exactly 0, so a half-transparent pixel (alpha 128) counts as
            // fully covered.
            colour[x] = in[x] | 0xFF000000u;
            mask[x] = qAlpha(in[x]) == 0 ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
}

} // namespace platform
