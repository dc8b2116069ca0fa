#include "platform/bmp.h"

#include <cstdint>
#include <cstring>

namespace platform {

namespace {

std::uint32_t U32(const uchar* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t U16(const uchar* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::int32_t S32(const uchar* p) { return std::int32_t(U32(p)); }

} // namespace

QImage ReadPlainBmp(const QByteArray& bytes)
{
    // File header (14 bytes), then a BITMAPINFOHEADER (40 bytes) or a later, longer version.
    constexpr qsizetype kFileHeader = 14;
    if (bytes.size() < kFileHeader + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const std::uint32_t offBits = U32(d + 10);
    const uchar* info = d + kFileHeader;
    const std::uint32_t infoSize = U32(info);
    const std::int32_t width = S32(info + 4);
    const std::int32_t height = S32(info + 8);
    const std::uint16_t planes = U16(info + 12);
    const std::uint16_t bits = U16(info + 14);
    const std::uint32_t compression = U32(info + 16);
    // Only the plain case: BITMAPINFOHEADER, one plane, 24 bits, no compression, sane sizes.
    if (infoSize != 40 || planes != 1 || bits != 24 || compression != 0 || width <= 0 || height == 0
        || width > 32767 || height > 32767 || height < -32767)
        return {};
    const int w = width;
    const int h = height < 0 ? -height : height;
    const qsizetype stride = ((qsizetype(w) * 24 + 31) / 32) * 4;
    if (offBits < kFileHeader + infoSize || qsizetype(offBits) + stride * h > bytes.size())
        return {};

    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    const uchar* rows = d + offBits;
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const uchar* in = rows + stride * (height > 0 ? h - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    img.setDotsPerMeterX(S32(info + 24));
    img.setDotsPerMeterY(S32(info + 28));
    return img;
}

} // namespace platform
