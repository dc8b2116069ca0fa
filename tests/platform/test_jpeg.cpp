// JPEG decoding with DCT scaling and encoding; icons split into colour and mask.

#include "platform/bitmap.h"
#include "platform/jpeg.h"
#include "tests/platform/billedbomber.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace platform;

TEST(Jpeg, SmallestDctScaleThatStillCoversTheSizeAskedFor)
{
    // n is the scale in eighths of the stored size. Both sides must reach their minimum: 600 x 800
    // at n = 1 is 75 x 100, which fails a width of 76, so n = 2 gives 150 x 200.
    struct Case { int w, h, minW, minH, n; };
    const Case cases[] = {
        {600, 800, 60, 80, 1},   // 75 x 100 is enough
        {600, 800, 76, 80, 2},   // 75 would be one short
        {600, 800, 600, 800, 8}, // the full size
        {600, 800, 0, 0, 8},     // no limit asked for
        {601, 801, 76, 101, 1},  // scaled sizes round up: 76 x 101
        {100, 100, 300, 300, 8}, // never enlarged
    };
    for (const Case& k : cases)
        EXPECT_EQ(JpegScaleFor(k.w, k.h, k.minW, k.minH), k.n) << k.w << "x" << k.h << " for " << k.minW << "x" << k.minH;
}

TEST(Jpeg, DecodesAtTheChosenScaleAndReportsTheStoredSize)
{
    QImage img(600, 800, QImage::Format_RGB32);
    img.fill(qRgb(10, 200, 30));
    const QByteArray data = EncodeJpeg(img, 90);
    EXPECT_EQ(ReadJpegInfo(data).Width, 600);

    TJpegInfo info;
    // The result may be larger than asked for, as the scale moves in steps; info still reports the
    // stored size, not that of the decoded image.
    const QImage small = DecodeJpeg(data, 60, 80, &info);
    EXPECT_EQ(small.size(), QSize(75, 100));
    EXPECT_EQ(info.Width, 600);
    EXPECT_EQ(info.Height, 800);
    const QColor c = small.pixelColor(30, 40);
    // JPEG is lossy, so even a plain colour may come back a few levels off.
    EXPECT_NEAR(c.green(), 200, 4);
    EXPECT_NEAR(c.red(), 10, 4);
    EXPECT_EQ(c.alpha(), 255);

    EXPECT_EQ(DecodeJpeg(data).size(), QSize(600, 800));
}

TEST(Jpeg, BrokenOrMissingFilesThrowTheGraphicError)
{
    EXPECT_THROW(DecodeJpeg(QByteArray("not a jpeg")), EInvalidGraphic);
    EXPECT_THROW(DecodeJpeg(QByteArray()), EInvalidGraphic);
    // A missing file gives the graphic error too, unlike ReadWholeFile with its EInOutError.
    EXPECT_THROW(LoadJpegFile("/nonexistent/x.jpg"), EInvalidGraphic);

    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(Qt::blue);
    const QByteArray data = EncodeJpeg(img, 90);
    // Two bytes hold only the start marker, so there is no picture size to decode with.
    EXPECT_THROW(DecodeJpeg(data.left(2)), EInvalidGraphic);
    // A truncated picture decodes as far as it goes, as other readers do.
    EXPECT_EQ(DecodeJpeg(data.left(data.size() - 8)).size(), QSize(64, 64));
}

TEST(Icon, SplitsIntoColourAndMask)
{
    QTemporaryDir dir;
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    // One opaque pixel away from the diagonal, so a flipped or transposed icon would be caught.
    img.setPixel(10, 3, qRgb(0, 0, 255));
    ASSERT_TRUE(img.save(dir.filePath("a.ico"), "ICO"));

    TIcon icon;
    icon.LoadFromFile(dir.filePath("a.ico"));
    EXPECT_EQ(icon.Width(), 16);
    // White in the mask means transparent and black means opaque. The & 0xFFFFFF leaves the alpha
    // byte out of the comparison.
    EXPECT_EQ(icon.Mask.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(icon.Mask.pixel(10, 3) & 0xFFFFFF, 0u);
    EXPECT_EQ(icon.Color.pixel(10, 3) & 0xFFFFFF, 0x0000FFu);
    EXPECT_THROW(icon.LoadFromFile(dir.filePath("none.ico")), EInvalidGraphic);
}

// Guards against a picture of a few hundred bytes that claims tens of thousands of pixels on each
// side and takes gigabytes to decode: refused by its header, at once, by every loader; and a
// picture file that is no regular file (a FIFO) refused without waiting for it.
TEST(PictureBound, PicturesBeyondTheBoundAndFilesThatAreNoFilesAreRefusedUndecoded)
{
    QTemporaryDir dir;
    const auto put = [&](const QString& navn, const QByteArray& data) {
        QFile f(dir.filePath(navn));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
        return dir.filePath(navn);
    };
    QByteArray bmpBombe = billedbomber::StorBmp(1, 1);
    for (int at : {18, 22}) // width, height: 20000
        for (int k = 0; k < 4; ++k)
            bmpBombe[at + k] = char((20000u >> (8 * k)) & 0xFF);
    const struct { const char* what; QString fil; const char* grund; } cases[] = {
        {"a progressive JPEG of 32000 x 32000", put("a.jpg", billedbomber::JpegBombe(32000, true)), "er for stort"},
        {"a baseline JPEG of 32000 x 32000", put("b.jpg", billedbomber::JpegBombe(32000, false)), "er for stort"},
        {"a JPEG of 9000 x 9000", put("c.jpg", billedbomber::JpegBombe(9000, true)), "er for stort"},
        {"a PNG of 20000 x 20000", put("d.png", billedbomber::PngBombe(20000)), "er for stort"},
        // Qt's reader finds the pixels missing before it gives the size.
        {"a BMP of 20000 x 20000 without its pixels", put("e.bmp", bmpBombe), "kan ikke læses"},
        {"a FIFO", [&] { EXPECT_EQ(mkfifo(QFile::encodeName(dir.filePath("f.jpg")).constData(), 0600), 0); return dir.filePath("f.jpg"); }(),
         "er ikke en almindelig fil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TBitmap b;
            b.LoadFromFile(c.fil, QSize(200, 200));
            ADD_FAILURE() << "loaded";
        } catch (const EInvalidGraphic& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.grund))) << e.what();
        }
        if (c.fil.endsWith(".jpg")) {
            try {
                LoadJpegFile(c.fil, 200, 200);
                ADD_FAILURE() << "loaded as JPEG";
            } catch (const EInvalidGraphic& e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.grund))) << e.what();
            }
        }
    }
    // A picture within the bound loads, shrunk as it is read.
    TBitmap b;
    b.LoadFromFile(put("g.bmp", billedbomber::StorBmp(800, 600)), QSize(200, 200));
    EXPECT_EQ(b.Image().size(), QSize(200, 150));
}
