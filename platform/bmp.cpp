#include "platform/bmp.h"

#include "platform/core/billedgraense.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The bytes are put together one by one, low byte first, so neither the machine's byte order nor
// alignment matters.
std::uint32_t U32(const uchar* p) { return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t U16(const uchar* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::int32_t S32(const uchar* p) { return std::int32_t(U32(p)); }

} // namespace

QImage ReadPlainBmp(const QString& path)
{
    // Only a regular file, opened without waiting (a FIFO would wait for a writer for ever).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        return {};
    }
    auto read = [&](uchar* to, qsizetype n) { return std::fread(to, 1, std::size_t(n), file.get()) == std::size_t(n); };
    // File header (14 bytes), then a BITMAPINFOHEADER (40 bytes).
    constexpr int kHeaders = 14 + 40;
    uchar head[kHeaders];
    if (!read(head, kHeaders) || head[0] != 'B' || head[1] != 'M')
        return {};
    const std::uint32_t offBits = U32(head + 10);
    const uchar* info = head + 14;
    const std::int32_t width = S32(info + 4);
    const std::int32_t height = S32(info + 8);
    // Only the plain case: BITMAPINFOHEADER, one plane, 24 bits, no compression, sane sizes.
    if (U32(info) != 40 || U16(info + 12) != 1 || U16(info + 14) != 24 || U32(info + 16) != 0 || width <= 0
        || height == 0 || height < -32767 || offBits < kHeaders
        || !BilledStoerrelseTilladt(QSize(width, height < 0 ? -height : height)))
        return {};
    if (offBits > kHeaders && std::fseek(file.get(), long(offBits), SEEK_SET) != 0)
        return {};
    const int w = width;
    const int h = height < 0 ? -height : height;
    const qsizetype stride = ((qsizetype(w) * 24 + 31) / 32) * 4;

    QImage img(w, h, QImage::Format_RGB32);
    if (img.isNull())
        return {};
    // The rows are read a few at a time through one small buffer.
    const int chunkRows = int(std::max<qsizetype>(1, 65536 / stride));
    std::vector<uchar> buffer(std::size_t(stride * std::min(chunkRows, h)));
    for (int row = 0; row < h;) {
        const int n = std::min(chunkRows, h - row);
        if (!read(buffer.data(), stride * n))
            return {};
        for (int i = 0; i < n; ++i, ++row) {
            // Rows are stored bottom-up unless the height is negative.
            auto* out = reinterpret_cast<QRgb*>(img.scanLine(height > 0 ? h - 1 - row : row));
            const uchar* in = buffer.data() + stride * i;
            for (int x = 0; x < w; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
    img.setDotsPerMeterX(S32(info + 24));
    img.setDotsPerMeterY(S32(info + 28));
    return img;
}

} // namespace platform
