// The pictures drawn in code: stable from run to run, one look per person, and marks that are
// transparent (white) exactly around the figure.

#include "art/art.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFu;

// A QRgb carries alpha in its top byte. Masking it off lets opaque white, 0xFFFFFFFF, compare
// equal to kWhite.
QRgb Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// Gives the fraction of pixels that are white, or with false the fraction that are not, which is
// the part covered by the figure. The picture must not be empty, since its pixel count is the
// divisor.
double Share(const QImage& img, bool white)
{
    qint64 n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (Rgb(img, x, y) == kWhite) == white;
    return double(n) / (img.width() * img.height());
}

QByteArray Bytes(const QImage& img)
{
    // This constructor copies the pixels, so the result stays valid after the image is gone and
    // can be kept in a set. The dimensions are not part of it; compare pictures of equal size.
    return QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
}

TEST(Art, EveryPictureIsTheSameOnEveryDrawing)
{
    // Pictures go into installed files; a stray random source or hash seed would change them.
    const std::vector<std::function<QImage()>> pictures = {
        [] { return art::Portrait("Orvine"); },
        [] { return art::Portrait("Nogen Helt Andre"); },
        [] { return art::Portrait("Kiro", 107, 100); },
        [] { return art::Cross(); },
        [] { return art::Nought(); },
        [] { return art::Background(3); },
        [] { return art::ScoreTexture(); },
        [] { return art::ActionIcon(23, 24); },
    };
    // The table holds functions rather than images so that each call draws anew; two copies of one
    // stored image would be equal whatever the drawing did.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage a = pictures[i](), b = pictures[i]();
        // Two null images have equal, empty bytes and would pass the comparison below, so they are
        // ruled out first.
        ASSERT_FALSE(a.isNull()) << "picture " << i;
        EXPECT_EQ(Bytes(a), Bytes(b)) << "picture " << i;
    }
}

TEST(Art, EveryPersonOfTheCollectionHasAFaceOfTheirOwn)
{
    QSet<QByteArray> seen;
    for (const QString& name : art::AllPersons()) {
        const QImage img = art::Portrait(name);
        ASSERT_EQ(img.size(), QSize(art::PortraitWidth, art::PortraitHeight)) << name.toStdString();
        // The lookup has to come before the insertion, or every picture would find itself.
        EXPECT_FALSE(seen.contains(Bytes(img))) << name.toStdString() << " looks like another person";
        seen.insert(Bytes(img));
    }
    EXPECT_EQ(art::StandardPersons(),
              QStringList({"Orvine", "Tybo", "Hedra", "Kiro", "Melva", "Ruvo", "Ingla", "Fonnik", "Amvera"}));
    EXPECT_GE(art::ExtraPersons().size(), 12);
    EXPECT_NE(Bytes(art::Portrait("Anna")), Bytes(art::Portrait("Bent")));
}

TEST(Art, PortraitsAreWhiteOnlyAroundTheFigure)
{
    // The board draws portraits with white as the transparent colour: the corners above the
    // shoulders must be white, and the face must not have holes.
    for (const QString& name : art::AllPersons() + QStringList{"Zyx", "Mette Marie"}) {
        const QImage img = art::Portrait(name);
        EXPECT_EQ(Rgb(img, 0, 0), kWhite) << name.toStdString();
        EXPECT_EQ(Rgb(img, img.width() - 1, 0), kWhite) << name.toStdString();
        // the middle of the face and the shirt at the bottom centre belong to the figure
        EXPECT_NE(Rgb(img, 107, 100), kWhite) << name.toStdString();
        EXPECT_NE(Rgb(img, 107, 197), kWhite) << name.toStdString();
        EXPECT_NE(Rgb(img, 20, 197), kWhite) << name.toStdString();
        // A blank picture would give 0 and a fully painted box 1. The limits catch a figure that
        // is nearly missing as well as one that leaves too little white around it.
        const double figure = Share(img, false);
        EXPECT_GT(figure, 0.35) << name.toStdString();
        EXPECT_LT(figure, 0.85) << name.toStdString();
    }
}

// Every white pixel can be reached from the edge over white pixels: the figure has no white
// holes, which the board would show as see-through spots in a face.
bool WhiteOnlyOutside(const QImage& img)
{
    // A flood fill from the border marks the white pixels it can reach; a white pixel left
    // unmarked at the end is a hole. The stack of points replaces recursion, which could go very
    // deep on a large picture.
    const int w = img.width(), h = img.height();
    // One mark per pixel, row by row. The element type is char because the loop takes a reference
    // to a mark, which std::vector<bool> cannot give as a char&.
    std::vector<char> seen(std::size_t(w * h), 0);
    std::vector<QPoint> todo;
    // All four edges are starting points, since the figure may divide the white into separate
    // areas. Corners are added twice, which the marks make harmless.
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        // Neighbours are pushed without a check, so points outside the picture arrive here and
        // must be dropped before they are used as an index.
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h)
            continue;
        char& s = seen[std::size_t(p.y() * w + p.x())];
        // Skipping marked pixels is what makes the fill end; skipping coloured ones keeps it from
        // crossing the figure.
        if (s || Rgb(img, p.x(), p.y()) != kWhite)
            continue;
        s = 1;
        // Only the four direct neighbours are followed. A white pixel that touches the outside
        // white at a corner alone therefore counts as a hole.
        todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Rgb(img, x, y) == kWhite && !seen[std::size_t(y * w + x)])
                return false;
    return true;
}

TEST(Art, PortraitsHaveNoSeeThroughHoles)
{
    // Both sizes are tested because edges fall on different pixels in a smaller drawing, where a
    // thin gap could close and shut white in.
    for (const QString& name : art::AllPersons() + QStringList{"Zyx", "Mette Marie", "Ib"}) {
        EXPECT_TRUE(WhiteOnlyOutside(art::Portrait(name))) << name.toStdString();
        EXPECT_TRUE(WhiteOnlyOutside(art::Portrait(name, 107, 100))) << name.toStdString();
    }
}

TEST(Art, PortraitsKeepTheirProportionsAtOtherSizes)
{
    // A wide box: the figure is centred and the sides stay white.
    const QImage wide = art::Portrait("Tybo", 300, 100);
    // Columns 10 and 289 mirror each other in a width of 300 (299 - 10 = 289), so a figure pushed
    // to one side is noticed.
    EXPECT_EQ(Rgb(wide, 10, 50), kWhite);
    EXPECT_EQ(Rgb(wide, 289, 50), kWhite);
    EXPECT_NE(Rgb(wide, 150, 50), kWhite);
}

TEST(Art, CrossAndNoughtAreBoldMarksOnWhite)
{
    struct Case {
        const char* name;
        QImage img;
        QPoint inside;
        QPoint hole; // a white point enclosed by the mark
    };
    // The two marks are opposites at the centre: the arms of the cross meet there, while the
    // nought is open. The nought is therefore probed 48 pixels higher, on its ring at (85, 37),
    // and the cross has its white point between the upper arms.
    const std::vector<Case> cases = {
        {"cross", art::Cross(170), QPoint(85, 85), QPoint(85, 20)},
        {"nought", art::Nought(170), QPoint(85, 85 - 48), QPoint(85, 85)},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.img.size(), QSize(170, 170)) << c.name;
        for (QPoint corner : {QPoint(0, 0), QPoint(169, 0), QPoint(0, 169), QPoint(169, 169)})
            EXPECT_EQ(Rgb(c.img, corner.x(), corner.y()), kWhite) << c.name;
        EXPECT_NE(Rgb(c.img, c.inside.x(), c.inside.y()), kWhite) << c.name;
        EXPECT_EQ(Rgb(c.img, c.hole.x(), c.hole.y()), kWhite) << c.name;
        // At 170 by 170 a quarter is 7225 of 28900 pixels.
        EXPECT_GT(Share(c.img, false), 0.25) << c.name << " is too thin to be seen across a room";
    }
    // The marks differ in colour: red for the cross, blue for the nought.
    const QColor cross = art::Cross().pixelColor(85, 85), nought = art::Nought().pixelColor(85, 37);
    // Only the balance of red and blue is compared, so the exact shades can be changed freely.
    EXPECT_GT(cross.red(), cross.blue());
    EXPECT_GT(nought.blue(), nought.red());
}

TEST(Art, BackgroundsAreLightEnoughForDarkText)
{
    for (int n : {3, 5, 6}) {
        const QImage img = art::Background(n);
        ASSERT_FALSE(img.isNull());
        qint64 sum = 0;
        for (int y = 0; y < img.height(); y += 7)
            for (int x = 0; x < img.width(); x += 7)
                sum += qGray(img.pixel(x, y));
        // Every seventh pixel is sampled in both directions, starting at 0, so each side has its
        // length divided by 7, rounded up. For 756 by 693 that is 108 by 99 samples.
        const double mean = double(sum) / (((img.height() + 6) / 7) * ((img.width() + 6) / 7));
        EXPECT_GT(mean, 190) << "Baggrund" << n;
    }
    EXPECT_EQ(art::Background(3).size(), QSize(756, 693));
    EXPECT_EQ(art::Background(5).size(), QSize(290, 676));
    // Both are drawn at 50 by 50, so a difference in the bytes comes from the motif and not from
    // the size.
    EXPECT_NE(Bytes(art::Background(3, 50, 50)), Bytes(art::Background(6, 50, 50)));
}

TEST(Art, KeptBackgroundsAreTheDrawnOnesUntilTheStampChanges)
{
    struct Case {
        int number, width, height;
    };
    const Case cases[] = {{0, 520, 480}, {0, 1, 1}, {3, 64, 33}, {6, 33, 64}};
    std::vector<QByteArray> drawn;
    for (const Case& c : cases)
        drawn.push_back(Bytes(art::Background(c.number, c.width, c.height)));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("baggrunde");
    const auto kept = [&] { return QDir(folder).entryList({"baggrund-*"}, QDir::Files); };
    art::KeepBackgroundsIn(folder, "første");
    for (int round = 0; round < 2; ++round) // drawn and kept, then read back
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            QImage img = art::Background(c.number, c.width, c.height);
            ASSERT_EQ(img.size(), QSize(c.width, c.height)) << i;
            EXPECT_EQ(Bytes(img), drawn[i]) << "round " << round << ", case " << i;
            // Drawing on a picture read back changes the picture, never the kept file.
            QPainter(&img).fillRect(img.rect(), Qt::black);
        }
    EXPECT_EQ(kept().size(), qsizetype(std::size(cases)));
    EXPECT_EQ(Bytes(art::Background(0, 520, 480)), drawn[0]);

    // A damaged file is drawn afresh.
    QFile::resize(QDir(folder).filePath(kept().front()), 100);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Bytes(art::Background(cases[i].number, cases[i].width, cases[i].height)), drawn[i]) << i;

    // Another program's backgrounds are dropped at its first drawing.
    art::KeepBackgroundsIn(folder, "anden");
    EXPECT_EQ(Bytes(art::Background(3, 64, 33)), drawn[2]);
    EXPECT_EQ(kept(), QStringList({"baggrund-3-64x33.rgb"}));
    art::KeepBackgroundsIn({}, {});
}

TEST(Art, DividersAreLitOnOneSideAndShadedOnTheOther)
{
    const QImage h = art::DividerH(40), v = art::DividerV(40);
    EXPECT_EQ(h.size(), QSize(40, 5));
    EXPECT_EQ(v.size(), QSize(5, 40));
    // The first row or column is the lit one and the last, index 4 at the default thickness of 5,
    // the shaded one.
    EXPECT_GT(qGray(h.pixel(10, 0)), qGray(h.pixel(10, 4)));
    EXPECT_GT(qGray(v.pixel(0, 10)), qGray(v.pixel(4, 10)));
    EXPECT_EQ(art::DividerH(10, 3).size(), QSize(10, 3));
}

TEST(Art, CommandPicturesAreDistinctAndTransparentAtTheCorners)
{
    QSet<QByteArray> seen;
    for (int i = 0; i < art::ActionIconCount; ++i) {
        for (int size : {16, 24, 32}) {
            const QImage img = art::ActionIcon(i, size);
            ASSERT_EQ(img.size(), QSize(size, size));
            // Unlike the portraits, these pictures use real alpha, so the corner is tested for
            // alpha 0 and not for white.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "picture " << i << " at " << size;
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qAlpha(img.pixel(x, y)) > 128;
            // An eighth of the area must be more than half opaque: over 32 pixels at size 16, 72
            // at 24 and 128 at 32. An empty or barely visible picture fails.
            EXPECT_GT(opaque, size * size / 8) << "picture " << i << " at " << size;
        }
        // Distinctness is tested at one size only, as pictures of different sizes would differ in
        // any case.
        const QByteArray bytes = Bytes(art::ActionIcon(i, 32));
        EXPECT_FALSE(seen.contains(bytes)) << "picture " << i << " repeats another";
        seen.insert(bytes);
    }
}

} // namespace
