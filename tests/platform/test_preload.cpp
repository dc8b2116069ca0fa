#include "platform/bitmap.h"
#include "platform/preload.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(Preload, APreloadedPictureIsHandedOutOnceAndThenReadAgain)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/a.bmp";
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(path, "BMP"));

    EXPECT_TRUE(TakePreloaded(path).isNull()); // not preloaded
    PreloadPictures({path, dir.path() + "/mangler.bmp"});
    EXPECT_EQ(TakePreloaded(path).size(), QSize(4, 3));
    EXPECT_TRUE(TakePreloaded(path).isNull()); // handed out once
    EXPECT_TRUE(TakePreloaded(dir.path() + "/mangler.bmp").isNull());

    // A bitmap load uses the preloaded picture, and still reports a missing file.
    PreloadPictures({path, dir.path() + "/mangler.bmp"});
    TBitmap b;
    b.LoadFromFile(path);
    EXPECT_EQ(b.Width(), 4);
    EXPECT_THROW(b.LoadFromFile(dir.path() + "/mangler.bmp"), EInvalidGraphic);
}
