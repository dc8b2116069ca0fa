// Picture selection by mode and state, placement and scaling, and the picture list files.
#include "toolkit/fieldgrid/FeltBit.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/jpeg.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace toolkit::fieldgrid;
using namespace platform;

namespace {

// With one colour throughout, a single pixel tells whether the picture or the background is at
// that spot.
QImage Ensfarvet(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// One row of the table: the picture number BilledNr must give for each state, where -1 means no
// picture.
struct SelectCase {
    TBitType type;
    bool animation;
    int expected[5]; // states 0 .. 4
};

} // namespace

// The modes differ in whether the cell number counts. btSimpel gives S + Nr = 11, while btDual and
// btTrio use the same few pictures from S on for every cell in the normal, hovered and active
// states. The btUnikTrio numbers fit a block of N pictures per state: hovered S + N + Nr = 15,
// active S + 2N + Nr = 19. Animation changes only its hovered picture.
TEST(FeltBit, PictureNumberFollowsModeAndState)
{
    // N = 4 cells, cell Nr = 1, StartIndex S = 10, frame T = 1.
    const SelectCase cases[] = {
        {btIngen, false, {-1, -1, -1, -1, -1}},
        {btSimpel, false, {11, 11, 11, 11, 11}},
        {btDual, false, {10, 11, 11, 11, 10}},
        {btTrio, false, {10, 12, 11, 12, 1}},
        {btUnikTrio, false, {1, 19, 15, 19, 1}},
        {btUnikTrio, true, {1, 19, 24, 19, 1}},
        {btUnikSimpel, false, {15, 15, 15, 15, 15}},
        {btUnikDual, false, {1, 15, 15, 15, 1}},
        {btAniOver, false, {1, 15, 20, 15, 1}},
    };
    for (const SelectCase& c : cases) {
        // No picture list is attached: BilledNr only works out a number and does not check that
        // such a picture exists.
        TFeltBit b;
        b.SetBitType(c.type);
        b.SetAntal(4);
        b.SetStartIndex(10);
        b.SetTimerNr(1);
        b.SetAnimation(c.animation);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(b.BilledNr(1, std::uint8_t(s)), c.expected[s]) << "mode " << c.type << " state " << s;
    }
}

TEST(FeltBit, TrioShowsNormalHoverAndActivePictures)
{
    TImageList list(4, 4);
    // The order in the list matters: normal first, then hovered, then active. Cell 0 with the
    // default start index uses pictures 0, 1 and 2.
    list.Add(Ensfarvet(4, 4, Qt::red));
    list.Add(Ensfarvet(4, 4, Qt::green));
    list.Add(Ensfarvet(4, 4, Qt::blue));
    TFeltBit b;
    b.SetBitmapListe(&list);
    b.SetBitType(btTrio);
    b.SetFeltDim(true);
    // Qt::green is full green, which is clLime here and not clGreen. Hovered and active together
    // show the active picture.
    const TColor want[] = {clRed, clBlue, clLime, clBlue}; // normal, active, hovered, both
    for (int s = 0; s < 4; ++s) {
        TImageCanvas c(10, 10, clFuchsia);
        EXPECT_TRUE(b.PutBitmapListe(0, c, {0, 0, 8, 8}, std::uint8_t(s)));
        EXPECT_EQ(c.GetPixel(3, 3), want[s]) << s;
    }
}

TEST(FeltBit, NoListOrPictureBeyondTheListDrawsNothing)
{
    TImageCanvas c(10, 10, clFuchsia);
    TFeltBit b;
    b.SetBitType(btSimpel);
    // The result tells the caller whether a picture was drawn; a missing list is answered with
    // false, not an error.
    EXPECT_FALSE(b.PutBitmapListe(0, c, {0, 0, 8, 8}, fsNormal));
    TImageList list(4, 4);
    list.Add(Ensfarvet(4, 4, Qt::red));
    b.SetBitmapListe(&list);
    // Picture 1 is just past the end of a list of one, and -1 below is just before its start. Both
    // leave the canvas untouched.
    b.SetStartIndex(1);
    EXPECT_FALSE(b.PutBitmapListe(0, c, {0, 0, 8, 8}, fsNormal));
    b.SetStartIndex(-1);
    EXPECT_FALSE(b.PutBitmapListe(0, c, {0, 0, 8, 8}, fsNormal));
    EXPECT_EQ(c.GetPixel(3, 3), clFuchsia);
}

TEST(FeltBit, InactiveDualCellIsBlendedWithTheHighlightColour)
{
    TImageList list(4, 4);
    list.Add(Ensfarvet(4, 4, Qt::red));
    TFeltBit b;
    b.SetBitmapListe(&list);
    b.SetBitType(btDual);
    b.SetFeltDim(true);
    TImageCanvas c(10, 10, clFuchsia);
    ASSERT_TRUE(b.PutBitmapListe(0, c, {0, 0, 8, 8}, fsInAktiv));
    // clHighlight is a system colour, so it is turned into real RGB values before its parts are
    // compared. The blend is half and half: red gives (255 + R) / 2, and the other two parts are
    // half the highlight's, as pure red has none. The tolerance of 1 allows for rounding.
    const TColor h = ColorToRGB(clHighlight);
    const TColor got = c.GetPixel(3, 3);
    EXPECT_NEAR(GetRValue(got), (255 + GetRValue(h)) / 2, 1);
    EXPECT_NEAR(GetGValue(got), GetGValue(h) / 2, 1);
    EXPECT_NEAR(GetBValue(got), GetBValue(h) / 2, 1);
}

TEST(FeltBit, ScaleShrinksKeepingProportionsAndCentrerMovesItDown)
{
    TImageList list(200, 100);
    list.Add(Ensfarvet(200, 100, Qt::red));
    TFeltBit b;
    b.SetBitmapListe(&list);
    b.SetBitType(btSimpel);
    b.SetFeltDim(true);
    b.SetScale(true);
    {
        TImageCanvas c(60, 60, clFuchsia);
        // The width decides the scale: 200 to 50 is a quarter, so the height becomes 25 and the
        // picture fills rows 0 to 24.
        b.PutBitmapListe(0, c, {0, 0, 50, 50}, fsNormal);
        EXPECT_EQ(c.GetPixel(49, 24), clRed);
        EXPECT_EQ(c.GetPixel(49, 25), clFuchsia);
        EXPECT_EQ(c.GetPixel(50, 0), clFuchsia);
    }
    b.SetCentrer(true);
    {
        TImageCanvas c(60, 60, clFuchsia);
        // The 25 rows left over are halved, 25 div 2 = 12, so the picture now covers rows 12 to
        // 36.
        b.PutBitmapListe(0, c, {0, 0, 50, 50}, fsNormal);
        EXPECT_EQ(c.GetPixel(0, 11), clFuchsia);
        EXPECT_EQ(c.GetPixel(0, 12), clRed);
        EXPECT_EQ(c.GetPixel(0, 36), clRed);
        EXPECT_EQ(c.GetPixel(0, 37), clFuchsia);
    }
}

TEST(FeltBit, RealDimDrawsASmallPictureUnscaledAtTheCorner)
{
    TImageList list(10, 10);
    list.Add(Ensfarvet(10, 10, Qt::red));
    TFeltBit b;
    b.SetBitmapListe(&list);
    b.SetBitType(btSimpel);
    b.SetRealDim(true);
    // No width was set, so the 10 comes from the pictures in the list. The list must therefore be
    // attached before this is asked.
    EXPECT_EQ(b.Bredde(), 10);
    TImageCanvas c(50, 50, clFuchsia);
    // The 10 pixels from corner 5 end at 14, although the cell goes on to 40.
    b.PutBitmapListe(0, c, {5, 5, 40, 40}, fsNormal);
    EXPECT_EQ(c.GetPixel(5, 5), clRed);
    EXPECT_EQ(c.GetPixel(14, 14), clRed);
    EXPECT_EQ(c.GetPixel(15, 15), clFuchsia);
}

TEST(FeltBit, OffsetAndSizeLimitThePictureRectangle)
{
    TImageList list(4, 4);
    list.Add(Ensfarvet(4, 4, Qt::red));
    TFeltBit b;
    b.SetBitmapListe(&list);
    b.SetBitType(btSimpel);
    b.SetX1(2);
    b.SetY1(3);
    b.SetBredde(6);
    b.SetHojde(6);
    TImageCanvas c(30, 30, clFuchsia);
    b.PutBitmapListe(0, c, {0, 0, 20, 20}, fsNormal);
    // (2, 3) to right 2 + 6 - 1 = 7 and bottom 3 + 6 - 1 = 8, exclusive.
    EXPECT_EQ(c.GetPixel(2, 3), clRed);
    // The picture is stretched to 5 by 5 pixels; at its own size of 4 it would end at (5, 6) and
    // this pixel would be background.
    EXPECT_EQ(c.GetPixel(6, 7), clRed);
    EXPECT_EQ(c.GetPixel(7, 7), clFuchsia);
    EXPECT_EQ(c.GetPixel(1, 3), clFuchsia);
}

TEST(FeltBit, RealDimAndFeltDimExcludeEachOther)
{
    TFeltBit b;
    int n = 0;
    // Switching one setting on clears the other without an event of its own, so three real changes
    // count as three. A value that is already set raises nothing.
    b.OnChange = [&] { ++n; };
    b.SetFeltDim(true);
    b.SetRealDim(true);
    EXPECT_FALSE(b.FeltDim());
    b.SetFeltDim(true);
    EXPECT_FALSE(b.RealDim());
    b.SetFeltDim(true); // unchanged
    EXPECT_EQ(n, 3);
}

// --- Picture list files ------------------------------------------------------------------------

struct ListFiles : ::testing::Test {
    // Each test has its own folder, removed with the fixture, so files from one test cannot be
    // seen by another.
    QTemporaryDir dir;
    // Declared before b, which keeps a pointer to it, so that the list is destroyed after b.
    TImageList list{32, 32};
    TFeltBit b;
    ListFiles()
    {
        b.SetBitmapListe(&list);
    }
    QString Sti(const QString& navn) const { return dir.filePath(navn); }
    void TrePictures()
    {
        list.Add(Ensfarvet(32, 32, Qt::red));
        list.Add(Ensfarvet(32, 32, Qt::green));
        list.Add(Ensfarvet(32, 32, Qt::blue));
    }
};

TEST_F(ListFiles, EmptyListWritesNothing)
{
    // The result is the number of pictures saved. With none, neither the strip nor the count file
    // is made.
    EXPECT_EQ(b.GemListe(Sti("tom.jpg")), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ListFiles, JpgNameGivesAJpegStripAndAFourByteCountFile)
{
    TrePictures();
    EXPECT_EQ(b.GemListe(Sti("liste.jpg")), 3);
    const QByteArray strip = ReadWholeFile(Sti("liste.jpg"));
    ASSERT_GE(strip.size(), 2);
    // FF D8 are the two bytes that open every JPEG file.
    EXPECT_EQ(std::uint8_t(strip[0]), 0xFF);
    EXPECT_EQ(std::uint8_t(strip[1]), 0xD8);
    const QImage img = DecodeJpeg(strip);
    // The pictures lie side by side in one row: 3 times 32 is 96 wide, and the height is that of
    // one picture.
    EXPECT_EQ(img.width(), 96);
    EXPECT_EQ(img.height(), 32);
    // The count is stored as four bytes, lowest byte first, so 3 is 03 00 00 00.
    EXPECT_EQ(ReadWholeFile(Sti("liste.ant")), QByteArray("\x03\x00\x00\x00", 4));
    // No temporary files are left beside the pair.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

// The ending is compared with case, so only a lower-case "jpg" gives a JPEG. The file keeps its
// .JPG name although its content is a BMP.
TEST_F(ListFiles, CapitalJpgIsWrittenAsBmp)
{
    TrePictures();
    b.GemListe(Sti("liste.JPG"));
    const QByteArray strip = ReadWholeFile(Sti("liste.JPG"));
    EXPECT_TRUE(strip.startsWith("BM"));
    EXPECT_EQ(std::uint8_t(strip[28]), 24); // bits per pixel
    EXPECT_TRUE(QFile::exists(Sti("liste.ant")));
}

TEST_F(ListFiles, QualityBelowOneCountsAsOne)
{
    TrePictures();
    b.SetJpgKvalitet(0);
    b.GemListe(Sti("a.jpg"));
    b.SetJpgKvalitet(1);
    b.GemListe(Sti("b.jpg"));
    // The third file shows that the quality does change the output; without it, equal files for 0
    // and 1 would prove little.
    b.SetJpgKvalitet(90);
    b.GemListe(Sti("c.jpg"));
    EXPECT_EQ(ReadWholeFile(Sti("a.jpg")), ReadWholeFile(Sti("b.jpg")));
    EXPECT_NE(ReadWholeFile(Sti("a.jpg")), ReadWholeFile(Sti("c.jpg")));
}

TEST_F(ListFiles, SavedPairLoadsBack)
{
    TrePictures();
    b.SetJpgKvalitet(95);
    for (const QString& navn : {QStringLiteral("x.bmp"), QStringLiteral("y.jpg")}) {
        b.GemListe(Sti(navn));
        // The list starts with the wrong picture size on purpose: loading must set it from the
        // strip, 96 / 3 = 32.
        TImageList ind(1, 1);
        TFeltBit l;
        l.SetBitmapListe(&ind);
        int changes = 0;
        l.OnChange = [&] { ++changes; };
        EXPECT_EQ(l.HentListe(Sti(navn)), 3) << navn.toStdString();
        // The whole load counts as one change, not one per picture.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(ind.Count(), 3);
        EXPECT_EQ(ind.Width(), 32);
        // The middle of the last picture must be blue. The limits are loose because JPEG does not
        // keep colours exactly, even at quality 95.
        const QColor mid = ind.Image(2).pixelColor(16, 16);
        EXPECT_LT(mid.red(), 20);
        EXPECT_GT(mid.blue(), 235);
    }
}

TEST_F(ListFiles, HundredPixelStripWithCountThreeCutsFourPieces)
{
    const QImage strip = Ensfarvet(100, 20, Qt::red);
    ASSERT_TRUE(strip.save(Sti("s.bmp"), "BMP"));
    TFeltBit::GemAntal(3, Sti("s.bmp"));
    // Each piece is 100 div 3 = 33 wide, and three of them leave one column over, which becomes a
    // fourth picture. The result is still the stored count of 3, so it can differ from the number
    // in the list.
    EXPECT_EQ(b.HentListe(Sti("s.bmp")), 3);
    EXPECT_EQ(list.Width(), 33);
    EXPECT_EQ(list.Height(), 20);
    EXPECT_EQ(list.Count(), 4);
}

TEST_F(ListFiles, MissingFilesLoadNothing)
{
    EXPECT_EQ(b.HentListe(Sti("findes-ikke.bmp")), 0);
    ASSERT_TRUE(Ensfarvet(10, 10, Qt::red).save(Sti("uden.bmp"), "BMP"));
    // A strip without its count file counts as zero pictures, so loading gives 0 and raises no
    // error, just as when both files are missing.
    EXPECT_EQ(TFeltBit::HentAntal(Sti("uden.bmp")), 0);
    EXPECT_EQ(b.HentListe(Sti("uden.bmp")), 0);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListFiles, BrokenPairsRaiseErrors)
{
    ASSERT_TRUE(Ensfarvet(10, 10, Qt::red).save(Sti("kort.bmp"), "BMP"));
    // Two bytes instead of four: a count file that exists but is too short is an error, unlike one
    // that is missing.
    WriteWholeFileAtomic(Sti("kort.ant"), QByteArray("\x01\x00", 2));
    EXPECT_THROW(b.HentListe(Sti("kort.bmp")), EInOutError);

    // A count larger than the strip is wide would give pictures of no width.
    ASSERT_TRUE(Ensfarvet(10, 10, Qt::red).save(Sti("mange.bmp"), "BMP"));
    TFeltBit::GemAntal(11, Sti("mange.bmp"));
    EXPECT_THROW(b.HentListe(Sti("mange.bmp")), EInvalidGraphic);
    TFeltBit::GemAntal(-2, Sti("mange.bmp"));
    EXPECT_THROW(b.HentListe(Sti("mange.bmp")), EInvalidGraphic);

    WriteWholeFileAtomic(Sti("skrald.jpg"), "not a picture");
    // The count must be there first, or loading would return 0 without ever reaching the broken
    // picture.
    TFeltBit::GemAntal(1, Sti("skrald.jpg"));
    EXPECT_THROW(b.HentListe(Sti("skrald.jpg")), EInvalidGraphic);
    WriteWholeFileAtomic(Sti("skrald.bmp"), "not a picture");
    TFeltBit::GemAntal(1, Sti("skrald.bmp"));
    EXPECT_THROW(b.HentListe(Sti("skrald.bmp")), EInvalidGraphic);
}

TEST_F(ListFiles, SavingIntoAMissingFolderRaisesAFileError)
{
    // The list must hold pictures, since an empty one returns before any file is opened. The
    // missing folder is not created.
    TrePictures();
    EXPECT_THROW(b.GemListe(Sti("mangler/liste.bmp")), EInOutError);
}

TEST(FeltBitNames, CountFileReplacesTheLastThreeCharacters)
{
    EXPECT_EQ(TFeltBit::GetExt("a/b.jpg"), "jpg");
    EXPECT_EQ(TFeltBit::AntalNavn("a/b.jpg"), "a/b.ant");
    // The name is cut by length and not at the dot, so the "x" stays. It also follows that "b.jpg"
    // and "b.bmp" in one folder share the count file "b.ant".
    EXPECT_EQ(TFeltBit::AntalNavn("a/b.xjpg"), "a/b.xant");
}
