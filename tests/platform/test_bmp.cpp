// The quick bitmap reader gives what Qt's reader gives, or nothing.

#include "platform/bmp.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdint>

using namespace platform;

namespace {

// Writes the low byte first, as the bitmap format requires on any machine: 54 becomes the bytes
// 54, 0, 0, 0. The array must already reach to at + 3.
void Put32(QByteArray& b, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void Put16(QByteArray& b, int at, std::uint16_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// An uncompressed 24-bit Windows bitmap, bottom-up or (with a negative height) top-down, whose
// every pixel differs from its neighbours.
QByteArray Bitmap24(int w, int h, bool topDown = false, int dpm = 3937)
{
    // Each row is rounded up to whole 32-bit words. For w = 2, (48 + 31) / 32 = 2 words, or 8
    // bytes: 6 of pixels and 2 of padding.
    const int stride = ((w * 24 + 31) / 32) * 4;
    // 54 is the 14-byte file header plus the 40-byte info header. The zero fill also supplies the
    // padding and the fields not set below, among them the compression at 30, where 0 means
    // uncompressed.
    QByteArray b(54 + stride * h, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(w));
    // The cast keeps the two's complement bits, so a height of -5 is stored as 0xFFFFFFFB.
    Put32(b, 22, std::uint32_t(topDown ? -h : h));
    Put16(b, 26, 1);
    Put16(b, 28, 24);
    Put32(b, 34, std::uint32_t(stride * h));
    Put32(b, 38, std::uint32_t(dpm));
    Put32(b, 42, std::uint32_t(dpm));
    // Rows are counted in file order, so row 0 is the bottom of the picture unless it is stored
    // top-down.
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                b[54 + row * stride + x * 3 + c] = char((row * 31 + x * 7 + c * 101) % 256);
    return b;
}

QImage QtReads(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The buffer has no file name to go by, so the format is taken from the bytes.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage QuickReads(const QByteArray& bytes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("picture.bmp"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Closing writes out what QFile still holds in its buffer; the reader opens the file by name
    // and would otherwise find it short.
    file.close();
    return ReadPlainBmp(file.fileName());
}

} // namespace

TEST(Bmp, APlainBitmapReadsExactlyAsQtReadsIt)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The factors keep the colours within a byte: the largest values are 12 * 19 = 228, 6 * 37 =
    // 222 and 18 * 11 = 198.
    QImage saved(13, 7, QImage::Format_RGB32);
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            saved.setPixel(x, y, qRgb(x * 19, y * 37, (x + y) * 11));
    QByteArray fromQt;
    {
        QBuffer buffer(&fromQt);
        buffer.open(QIODevice::WriteOnly);
        saved.save(&buffer, "BMP");
    }
    // The 700 x 120 picture has rows of 2100 bytes, 252000 bytes of pixels in all.
    const Case cases[] = {
        {"a width with a whole number of words per row", Bitmap24(4, 3)},
        {"rows padded by one byte", Bitmap24(1, 5)},
        {"rows padded by two bytes", Bitmap24(2, 2)},
        {"rows padded by three bytes", Bitmap24(5, 4)},
        {"stored top-down", Bitmap24(6, 5, true)},
        {"another resolution", Bitmap24(3, 3, false, 2835)},
        {"more rows than one read takes", Bitmap24(700, 120)},
        {"a picture Qt wrote", fromQt},
    };
    for (const Case& k : cases) {
        const QImage quick = QuickReads(k.bytes);
        const QImage qt = QtReads(k.bytes);
        // Must come before the comparisons, because two null images are equal and would pass them.
        ASSERT_FALSE(qt.isNull()) << k.name;
        EXPECT_EQ(quick.format(), qt.format()) << k.name;
        EXPECT_EQ(quick, qt) << k.name;
        // QImage's equality does not look at the resolution, so it is compared on its own.
        EXPECT_EQ(quick.dotsPerMeterX(), qt.dotsPerMeterX()) << k.name;
        EXPECT_EQ(quick.dotsPerMeterY(), qt.dotsPerMeterY()) << k.name;
    }
}

TEST(Bmp, AnythingButAPlain24BitBitmapIsLeftToQt)
{
    // Each case spoils one thing in a bitmap that is otherwise readable, so a refusal can be
    // traced to that change.
    auto with = [](auto change) {
        QByteArray b = Bitmap24(4, 3);
        change(b);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The 4 x 3 bitmap takes 54 + 3 * 12 = 90 bytes, so chopping one leaves the last row
    // incomplete. The short file is given with its length because it contains zero bytes.
    const Case cases[] = {
        {"another signature", with([](QByteArray& b) { b[0] = 'X'; })},
        {"32 bits a pixel", with([](QByteArray& b) { Put16(b, 28, 32); })},
        {"8 bits a pixel", with([](QByteArray& b) { Put16(b, 28, 8); })},
        {"compressed", with([](QByteArray& b) { Put32(b, 30, 1); })},
        {"a longer info header", with([](QByteArray& b) { Put32(b, 14, 108); })},
        {"no width", with([](QByteArray& b) { Put32(b, 18, 0); })},
        {"no height", with([](QByteArray& b) { Put32(b, 22, 0); })},
        {"pixels beyond the end of the file", with([](QByteArray& b) { b.chop(1); })},
        {"pixels said to start inside the header", with([](QByteArray& b) { Put32(b, 10, 20); })},
        {"a file shorter than its headers", QByteArray("BM\x10\0\0\0", 6)},
    };
    for (const Case& k : cases)
        EXPECT_TRUE(QuickReads(k.bytes).isNull()) << k.name;
    // The temporary folder lives until the end of the statement, so the folder exists during the
    // call and just the file is absent.
    EXPECT_TRUE(ReadPlainBmp(QTemporaryDir().filePath("mangler.bmp")).isNull()) << "no file";
}
