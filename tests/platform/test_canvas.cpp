/*
 * Draws small pictures in memory and checks them pixel by pixel, often by counting a colour, which
 * catches a missing pixel as well as an extra one. Brush, pen, font and transparency are plain
 * fields that are set before the drawing call that uses them. The image list tests hand over a
 * function that makes the picture and count how often it runs. Scaled pictures are compared with a
 * reference drawn by QPainter, and pictures at screen resolution with their own source pixels.
 * QPixmap and QWidget need an application object to exist before these tests run.
 */
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/imagelist.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

#include <functional>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Counts the pixels of a colour inside a region of the canvas.
int CountColour(TImageCanvas& c, TColor colour)
{
    // Walks the whole canvas, so a stray pixel anywhere changes the result; each comparison adds 0
    // or 1.
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            n += c.GetPixel(x, y) == colour;
    return n;
}

} // namespace

TEST(Canvas, RectangleFillsLeftToRightMinusOneAndBordersTheOutermostPixels)
{
    TImageCanvas c(20, 20, clWhite);
    c.Brush.Color = clYellow;
    c.Pen.Color = clBlue;
    // Covers x 2 to 6 and y 3 to 8. Without the border, x 3 to 5 and y 4 to 7 remain for the
    // brush, the 3 * 4 pixels counted below.
    c.Rectangle(2, 3, 7, 9);
    EXPECT_EQ(c.GetPixel(2, 3), clBlue);   // border on L and T
    EXPECT_EQ(c.GetPixel(6, 8), clBlue);   // border on R-1 and B-1
    EXPECT_EQ(c.GetPixel(7, 8), clWhite);  // R itself is outside
    EXPECT_EQ(c.GetPixel(6, 9), clWhite);  // B itself is outside
    EXPECT_EQ(c.GetPixel(3, 4), clYellow); // inside
    EXPECT_EQ(CountColour(c, clYellow), 3 * 4);
}

TEST(Canvas, ClearBrushDrawsOnlyTheBorder)
{
    TImageCanvas c(10, 10, clWhite);
    c.Brush.Style = TBrushStyle::bsClear;
    c.Pen.Color = clBlack;
    c.Rectangle(0, 0, 5, 5);
    EXPECT_EQ(c.GetPixel(2, 2), clWhite);
    // The outline of a 5 x 5 square: four sides of 5 less the 4 corners counted twice.
    EXPECT_EQ(CountColour(c, clBlack), 16);
}

TEST(Canvas, LineColoursTheStartButNotTheEndPoint)
{
    struct Case { int x0, y0, x1, y1; int pixels; };
    // The number of pixels is the longer of the two distances, because the start is coloured and
    // the end is not: from x 1 to 6 gives 1, 2, 3, 4 and 5.
    const Case cases[] = {
        {1, 1, 6, 1, 5}, // horizontal to the right
        {6, 2, 1, 2, 5}, // horizontal to the left
        {2, 1, 2, 8, 7}, // vertical down
        {0, 0, 4, 4, 4}, // diagonal
    };
    for (const Case& k : cases) {
        TImageCanvas c(12, 12, clWhite);
        c.Pen.Color = clRed;
        c.MoveTo(k.x0, k.y0);
        c.LineTo(k.x1, k.y1);
        EXPECT_EQ(c.GetPixel(k.x0, k.y0), clRed);
        EXPECT_EQ(c.GetPixel(k.x1, k.y1), clWhite);
        EXPECT_EQ(CountColour(c, clRed), k.pixels);
        // The pen still moves to the end point although that pixel is not coloured, so a following
        // LineTo starts there and colours it.
        EXPECT_EQ(c.PenPos(), (TPoint{k.x1, k.y1}));
    }
}

TEST(Canvas, ConsecutiveLinesCloseAFrameWithoutGaps)
{
    TImageCanvas c(10, 10, clWhite);
    c.Pen.Color = clBlack;
    // Each line leaves out its end, which the next line colours as its start; the last one ends at
    // (0, 4), where the first began. Four lines of 4 pixels make 16, with no corner missing.
    c.MoveTo(0, 4);
    c.LineTo(0, 0);
    c.LineTo(4, 0);
    c.LineTo(4, 4);
    c.LineTo(0, 4);
    EXPECT_EQ(CountColour(c, clBlack), 16);
}

TEST(Canvas, StretchDrawCoversExactlyTheRectangle)
{
    TImageCanvas c(10, 10, clWhite);
    TBitmap b(2, 2);
    // One solid colour, so that smoothing during the stretch cannot make mixed colours that the
    // count would miss.
    b.Canvas().Brush.Color = clGreen;
    b.Canvas().FillRect({0, 0, 2, 2});
    // Right and bottom lie outside the rectangle: 6 - 1 = 5 columns and 5 - 2 = 3 rows.
    c.StretchDraw({1, 2, 6, 5}, b);
    EXPECT_EQ(CountColour(c, clGreen), 5 * 3);
    EXPECT_EQ(c.GetPixel(1, 2), clGreen);
    EXPECT_EQ(c.GetPixel(6, 2), clWhite);
}

TEST(Canvas, TransparentBitmapLeavesItsKeyColourOut)
{
    TImageCanvas c(4, 4, clBlue);
    TBitmap b(4, 4);
    b.Canvas().Brush.Color = clWhite;
    b.Canvas().FillRect({0, 0, 4, 4});
    b.Canvas().SetPixel(1, 1, clRed);
    // Both fields are needed: the flag turns the key on and the colour says which pixels to skip.
    // The red pixel differs from the key and is drawn.
    b.Transparent = true;
    b.TransparentColor = clWhite;
    c.Draw(0, 0, b);
    EXPECT_EQ(c.GetPixel(1, 1), clRed);
    EXPECT_EQ(c.GetPixel(2, 2), clBlue);
}

TEST(Canvas, FakeMetricsRecordTextPlacement)
{
    // 7 is the width of a character without an entry in Widths and 12 the height of the text, so
    // "aW" measures 7 + 11 = 18 on any machine, whatever fonts it has.
    TFakeTextCanvas c(50, 50, 7, 12);
    c.Widths[QChar('W')] = 11;
    EXPECT_EQ(c.TextWidth("aW"), 18);
    EXPECT_EQ(c.TextHeight("x"), 12);
    c.Font.Color = clNavy;
    c.TextOut(3, 4, "Hej");
    // Stops the test if nothing was recorded, since Calls[0] would then read outside the vector.
    ASSERT_EQ(c.Calls.size(), 1u);
    EXPECT_EQ(c.Calls[0].X, 3);
    EXPECT_EQ(c.Calls[0].Text, "Hej");
    EXPECT_EQ(c.Calls[0].Color, clNavy);
}

TEST(Canvas, ChequerColoursThePixelsWithAnEvenCoordinateSum)
{
    TImageCanvas c(10, 10, clWhite);
    // The area is x 2 to 6 and y 3 to 7, 25 pixels. Its corner (2, 3) has an odd sum, so the odd
    // pixels number 13 and the even ones 12.
    c.Chequer({2, 3, 7, 8}, clGray);
    EXPECT_EQ(c.GetPixel(3, 3), clGray);  // 6 is even
    EXPECT_EQ(c.GetPixel(2, 3), clWhite); // 5 is odd
    EXPECT_EQ(c.GetPixel(6, 8), clWhite); // bottom row excluded
    EXPECT_EQ(c.GetPixel(7, 7), clWhite); // right column excluded
    EXPECT_EQ(CountColour(c, clGray), 12);
}

TEST(ImageList, GetBitmapGivesThePictureOnWhiteNormallyOrBlended)
{
    TImageList list(4, 4);
    QImage half(4, 4, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before the left half is painted red.
    half.fill(Qt::transparent);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            half.setPixel(x, y, qRgb(255, 0, 0));
    list.Add(half);
    // Set before the first GetBitmap to show that the normal style ignores it.
    list.BlendColor = clBlack;

    TBitmap b;
    EXPECT_TRUE(list.GetBitmap(0, b));
    EXPECT_EQ(b.Width(), 4);
    EXPECT_EQ(FromQColor(b.Image().pixelColor(0, 0)), clRed);
    EXPECT_EQ(FromQColor(b.Image().pixelColor(3, 0)), clWhite) << "transparent parts come out white";

    // The blend is half and half, over the white background too: 255 mixed with 0 gives about 128
    // for both the red and the white pixel. The tolerance of 2 leaves room for rounding.
    list.DrawingStyle = TDrawingStyle::dsSelected;
    list.GetBitmap(0, b);
    const QColor mixed = b.Image().pixelColor(0, 0);
    EXPECT_NEAR(mixed.red(), 128, 2);
    EXPECT_NEAR(b.Image().pixelColor(3, 0).red(), 128, 2);

    // The list holds one picture, so index 1 is just past the end and is answered with false.
    EXPECT_FALSE(list.GetBitmap(1, b));
}

namespace {

// A 40 x 40 picture with a transparent corner and a few colours, scaled to the list's size.
QImage IconPicture()
{
    // Larger than the 32 x 32 lists it is added to, so it has to be scaled. The second rectangle
    // is partly see-through and overlaps the first in rows 20 to 23, which brings blended colours
    // into the comparison.
    QImage img(40, 40, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(4, 4, 30, 20, QColor(200, 40, 40));
    p.fillRect(10, 20, 24, 16, QColor(40, 90, 200, 160));
    return img;
}

} // namespace

TEST(ImageList, APictureAddedForLaterIsDrawnOnlyWhenFirstNeeded)
{
    struct Case {
        const char* name;
        std::function<void(const TImageList&)> use;
        bool drawn; // the picture had to be made
    };
    // An icon can be handed out without making the picture; asking for its sizes is what forces
    // it.
    const Case cases[] = {
        {"counting the list", [](const TImageList& l) { (void)l.Count(); }, false},
        {"taking an icon", [](const TImageList& l) { (void)l.Icon(0); }, false},
        {"asking an icon for its sizes", [](const TImageList& l) { (void)l.Icon(0).availableSizes(); }, true},
        {"taking the picture", [](const TImageList& l) { (void)l.Image(0); }, true},
        {"drawing it", [](const TImageList& l) { TImageCanvas c(32, 32); l.Draw(c, 0, 0, 0); }, true},
    };
    for (const Case& k : cases) {
        // Declared before the list, because the function kept in the list refers to it and must
        // not outlive it.
        int made = 0;
        TImageList list(32, 32);
        EXPECT_EQ(list.AddLater([&made] { ++made; return IconPicture(); }), 0);
        k.use(list);
        EXPECT_EQ(made, k.drawn ? 1 : 0) << k.name;
        (void)list.Image(0);
        (void)list.Image(0);
        // The total is 1 in each case: either the use made the picture and both calls to Image
        // reuse it, or the first of them made it and the second reuses it.
        EXPECT_EQ(made, 1) << k.name << ": drawn once";
    }
}

TEST(ImageList, ALaterIconLooksExactlyLikeAnIconOfThePicture)
{
    TImageList now(32, 32), later(32, 32);
    now.Add(IconPicture());
    later.AddLater(IconPicture);
    EXPECT_EQ(later.Image(0), now.Image(0)) << "scaled to the list's size like any picture";

    // The reference is an ordinary icon made from the finished picture; the lazy one has to match
    // it in size, pixmap and painting.
    const QIcon plain(QPixmap::fromImage(now.Image(0)));
    const QIcon lazy = later.Icon(0);
    later.Clear(); // the icon outlives its place in the list
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
        // Sizes below, at and above the list's 32 pixels, so both shrinking and a request larger
        // than the picture are tried.
        for (int size : {16, 24, 32, 48}) {
            EXPECT_EQ(lazy.actualSize(QSize(size, size), mode), plain.actualSize(QSize(size, size), mode)) << size;
            EXPECT_EQ(lazy.pixmap(size, mode).toImage(), plain.pixmap(size, mode).toImage()) << mode << " " << size;
            QImage a(40, 40, QImage::Format_ARGB32_Premultiplied), b(a.size(), a.format());
            a.fill(Qt::white);
            b.fill(Qt::white);
            QPainter pa(&a), pb(&b);
            // The rectangle is 4 pixels lower than it is wide, so the icon has to be fitted and
            // centred and does not simply fill it.
            lazy.paint(&pa, QRect(3, 5, size, size - 4), Qt::AlignCenter, mode);
            plain.paint(&pb, QRect(3, 5, size, size - 4), Qt::AlignCenter, mode);
            pa.end();
            pb.end();
            EXPECT_EQ(a, b) << "painted, mode " << mode << " size " << size;
        }
    }
}

TEST(Canvas, AStretchedPictureComesOutAsOneDrawingOfTheWhole)
{
    // The colours jump from pixel to pixel, so a row taken from slightly the wrong place in the
    // source shows up in the comparison.
    QImage ramp(37, 29, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb((x * 41 + y * 7) % 256, (y * 23) % 256, (x * y * 3) % 256));
    struct Case {
        const char* name;
        TRect r;
        bool clipped; // a clip on the canvas before the drawing
        double opacity;
    };
    // If a picture is drawn in several pieces, the joints must not show. Half opacity is the
    // sharpest test of that: a row painted twice would cover more of the background than its
    // neighbours.
    const Case cases[] = {
        {"a few rows", {3, 4, 60, 40}, false, 1.0},
        {"many rows, grown", {2, 1, 150, 170}, false, 1.0},
        {"many rows, shrunk from a tall picture", {0, 0, 20, 120}, false, 1.0},
        {"inside a clip", {2, 1, 150, 170}, true, 1.0},
        {"half see-through", {5, 5, 100, 130}, false, 0.5},
    };
    for (const Case& k : cases) {
        TImageCanvas c(160, 180, clOlive);
        // This takes left, top, right and bottom, while the QRect below takes width and height:
        // 120 - 10 = 110 and 150 - 20 = 130.
        if (k.clipped)
            c.SetClipRect({10, 20, 120, 150});
        c.StretchDrawImage(k.r, ramp, k.opacity);
        QImage expected(160, 180, QImage::Format_RGB32);
        expected.fill(ToQColor(clOlive));
        {
            QPainter p(&expected);
            // The comparison is exact, so the reference needs smooth scaling; with nearest-pixel
            // scaling the colours would differ.
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            if (k.clipped)
                p.setClipRect(QRect(10, 20, 110, 130));
            p.setOpacity(k.opacity);
            p.drawImage(k.r.ToQRect(), ramp);
        }
        EXPECT_EQ(c.Image(), expected) << k.name;
    }
}

namespace {

// A window that draws a picture made at the resolution it is shown at, as the enlarged board does.
class TBilledVindue : public QWidget {
public:
    // The picture and its corner in window coordinates have to be set before the window is
    // rendered, since paintEvent reads them.
    QImage Billede;
    QPointF Ved;
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The painter carries the enlargement from the render call, yet the picture must come out
        // with one of its pixels on one device pixel.
        DrawOnDevicePixels(p, Ved, Billede);
    }
};

} // namespace

TEST(Canvas, APictureAtTheScreensResolutionLandsPixelForPixel)
{
    QImage ramp(61, 47, QImage::Format_RGB32);
    for (int y = 0; y < ramp.height(); ++y)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, y, qRgb((x * 41 + y * 7) % 256, (y * 23) % 256, (x * y * 3) % 256));
    struct Case {
        const char* name;
        double scale;
        QPointF offset; // where the enlarged window lies
        QPointF at;     // the picture's corner in the window
        bool child;     // a child covers part of the picture, so the window's paint is clipped around it
    };
    // The third case puts the corner at 239 + 4.5 * 3.195266 = 253.38 and 11 + 2.4 * 3.195266 =
    // 18.67, so it must land on (253, 19).
    const Case cases[] = {
        {"designed size", 1.0, {0, 0}, {3, 4}, false},
        {"whole scale and move", 2.0, {7, 3}, {5, 6}, false},
        {"uneven scale, a fraction of a pixel off", 3.195266, {239, 11}, {4.5, 2.4}, false},
        {"uneven scale around a child", 3.195266, {239, 11}, {4, 2}, true},
    };
    for (const Case& k : cases) {
        TBilledVindue w;
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.resize(40, 30);
        w.Billede = ramp;
        w.Ved = k.at;
        // Maps a point as offset + point * scale, the same order as translate and scale on the
        // painter further down; the areas worked out here would otherwise not match the drawing.
        const QTransform toScreen = QTransform::fromTranslate(k.offset.x(), k.offset.y()).scale(k.scale, k.scale);
        // Scaled edges can fall inside a pixel. From 239 to 366.8 the aligned rectangle covers
        // pixels 239 to 366, and taking one off each side leaves 240 to 365, which lie wholly
        // inside the window.
        const QRect windowOnDevice = toScreen.mapRect(QRectF(w.rect())).toAlignedRect().adjusted(1, 1, -1, -1);
        QRect childOnDevice;
        if (k.child) {
            auto* c = new QWidget(&w);
            c->setGeometry(10, 8, 6, 5);
            c->setAutoFillBackground(true);
            c->setPalette(QPalette(Qt::magenta));
            // Widened by 2 pixels to keep the child's uncertain edges out of the comparison.
            // Without a child the rectangle stays empty and excludes nothing.
            childOnDevice = toScreen.mapRect(QRectF(c->geometry())).toAlignedRect().adjusted(-2, -2, 2, 2);
        }
        QImage screen(400, 300, QImage::Format_RGB32);
        screen.fill(Qt::black);
        {
            QPainter p(&screen);
            p.translate(k.offset);
            p.scale(k.scale, k.scale);
            // Without the flag for the window background, what paintEvent leaves untouched stays
            // black. The child is drawn in the same call, after the window itself.
            w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        const QPointF d = k.offset + k.at * k.scale;
        // Rounds to the nearest pixel with halves going up, which is where the picture's corner is
        // expected.
        const QPoint corner(int(std::floor(d.x() + 0.5)), int(std::floor(d.y() + 0.5)));
        int wrong = 0, checked = 0;
        for (int y = 0; y < ramp.height(); ++y)
            for (int x = 0; x < ramp.width(); ++x) {
                const QPoint s = corner + QPoint(x, y);
                // The picture may reach beyond the window, where it is cut off: at scale 1 it is
                // 61 pixels wide in a window of 40.
                if (!windowOnDevice.contains(s) || childOnDevice.contains(s))
                    continue;
                ++checked;
                wrong += screen.pixel(s) != ramp.pixel(x, y);
            }
        EXPECT_EQ(wrong, 0) << k.name << " of " << checked;
        if (k.child) {
            // Confirms that the child really was drawn over the picture, so that the clipped case
            // tests what its name says.
            EXPECT_EQ(screen.pixel(childOnDevice.center()), qRgb(255, 0, 255)) << k.name;
        }
    }
}
