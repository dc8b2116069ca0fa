// The picture library panel: which files it lists and in which order, the field pictures it
// makes, progress, names, and failures.

#include "helpers.h"

#include "authoring/personbib.h"

#include "platform/jpeg.h"
#include "tests/platform/billedbomber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolTip>

#include <functional>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;

namespace {

// Loads folders of generated pictures into a library panel and checks its records, its image list,
// and the progress and totals it reports. Each test writes its files first, then lets an Editor
// describe the panel, paint it once and load the folder. A load returns when the first page of 18
// has its pictures, so tests with larger folders call LoadFaerdig or ask for a later item before
// they check the rest. Options such as the thread count are set before Load.
void WriteJpeg(const QString& path, int w, int h, TColor c = platform::clRed)
{
    platform::SaveJpegFile(Solid(w, h, c), path, 95);
}

void WriteBmp(const QString& path, int w, int h, TColor c = platform::clBlue)
{
    // The format is named outright, so the bytes are BMP whatever the extension says; the listing
    // test relies on this for its .png and .gif files. A failed assertion leaves only this helper,
    // and the calling test runs on.
    ASSERT_TRUE(Solid(w, h, c).save(path, "BMP"));
}

// A 16 x 16 icon: black and transparent on the left half, green on the right half.
void WriteIcon(const QString& path)
{
    // The format needs an alpha channel: Qt::transparent is black with alpha 0, while qRgb sets
    // alpha 255, so the two halves differ in opacity as well as in colour.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            img.setPixel(x, y, qRgb(0, 128, 0));
    ASSERT_TRUE(img.save(path, "ICO"));
}

// The person panel editor's library panel, described as the editor describes it: 468 x 321,
// 6 x 3 fields of 70 x 100, margin 4, white field pictures, own-size pictures shrunk and centred,
// drawn transparent.
struct Editor {
    // The style objects are declared before the panel that is set up with them, so the panel is
    // destroyed first. The two references below point into this member and need it constructed
    // before them.
    authoring::TBibStil stil;
    TBibPan pan;
    platform::TImageList& list = stil.BibList;
    TBitmapX& source = stil.BibBitmap;
    std::vector<int> progress;
    std::vector<int> totals;

    Editor()
    {
        authoring::DescribeBibPan(stil, pan);
        // Both callbacks capture this, so an Editor has to stay where it was constructed.
        pan.OnProgress = [this](TBibPan*, std::uint8_t p) { progress.push_back(p); };
        pan.OnAntalIalt = [this](TFCompo*, int n) { totals.push_back(n); };
        // A grid announces a new total only once it has been painted, so without this paint the
        // totals could stay empty.
        pan.Repaint();
    }
    void Load(const QString& dir) { pan.NewDirectory(authoring::kBibVandret, authoring::kBibLodret, dir); }
};

std::vector<QString> Names(const TBibPan& p)
{
    // Reads the stored names, which are all there as soon as the folder is listed, even while
    // pictures are still being fetched. They are the short form, cut to 32 characters.
    std::vector<QString> out;
    for (const TBilRec& b : p.Bil)
        out.push_back(b.Filnavn);
    return out;
}

} // namespace

TEST(BibPan, FilesAreListedByPatternThenByName)
{
    QTemporaryDir dir;
    WriteBmp(dir.filePath("b.bmp"), 10, 10);
    WriteJpeg(dir.filePath("d.jpg"), 10, 10);
    WriteJpeg(dir.filePath("a.jpg"), 10, 10);
    WriteIcon(dir.filePath("c.ico"));
    // BMP data under a .png name: the listing goes by the extension, and the picture still has to
    // load for the list count to match.
    WriteBmp(dir.filePath("e.png"), 10, 10);
    WriteJpeg(dir.filePath("f.jpeg"), 10, 10);
    WriteBmp(dir.filePath("g.gif"), 10, 10);
    // A folder whose name matches a pattern must not be listed as a picture, and the .gif above
    // fits none of the patterns.
    QDir().mkdir(dir.filePath("folder.jpg"));

    struct Case { TFilType type; std::vector<QString> names; };
    const Case cases[] = {
        // The board's order of portrait kinds (.bmp, .jpg, .jpeg, .png), then icons.
        {ftBegge, {"b.bmp", "a.jpg", "d.jpg", "f.jpeg", "e.png", "c.ico"}},
        {ftJpg, {"a.jpg", "d.jpg"}},
        {ftIco, {"c.ico"}},
    };
    for (const Case& k : cases) {
        Editor e;
        // The kind has to be chosen before the folder is read, since it decides which files are
        // listed.
        e.pan.SetFilType(k.type);
        e.Load(dir.path());
        EXPECT_EQ(Names(e.pan), k.names);
        EXPECT_EQ(e.pan.AntalIalt(), int(k.names.size()));
        EXPECT_EQ(e.list.Count(), int(k.names.size()));
    }
}

TEST(BibPan, FieldPicturesFitThePortraitIntoTheCell)
{
    // The margin of 4 on each side leaves 60 x 90 of the 68 x 98. For 300 x 400 the factor is the
    // smaller of 60/300 and 90/400, 0.2, and the 80 high picture starts at 4 + (90 - 80) / 2 = 9.
    // For 40 x 30 the corner is 4 + (60 - 40) / 2 = 14 and 4 + (90 - 30) / 2 = 34.
    struct Case { int w, h; TRect drawn; };
    // Cells of 70 x 100 less the field frame: 68 x 98; field pictures of 67 x 97; margin 4.
    const Case cases[] = {
        {300, 400, {4, 9, 64, 89}}, // shrunk by 0.2 to 60 x 80
        {40, 30, {14, 34, 54, 64}}, // kept at its size, centred
    };
    for (const Case& k : cases) {
        QTemporaryDir dir;
        WriteBmp(dir.filePath("p.bmp"), k.w, k.h, platform::clRed);
        Editor e;
        e.Load(dir.path());
        ASSERT_EQ(e.list.Count(), 1);
        EXPECT_EQ(e.list.Width(), 67);
        EXPECT_EQ(e.list.Height(), 97);
        const QImage pic = e.list.Image(0);
        EXPECT_EQ(BoundingBox(pic, platform::clRed), k.drawn) << k.w << "x" << k.h;
        // Whatever the portrait leaves free must be pure white: 6499 - 4800 = 1699 pixels in the
        // first case.
        EXPECT_EQ(Count(pic, platform::clWhite), 67 * 97 - k.drawn.Width() * k.drawn.Height());
        // The record keeps the size of the file's picture, not the size it is drawn at.
        EXPECT_EQ(e.pan.GetBredde(0), k.w);
        EXPECT_EQ(e.pan.GetHojde(0), k.h);
    }
}

TEST(BibPan, JpegPortraitsAreDecodedSmallButRecordTheirOwnSize)
{
    QTemporaryDir dir;
    WriteJpeg(dir.filePath("a.jpg"), 600, 800, platform::clRed);
    // The recorded size has to be 600 x 800 whether or not the decoder scales down while it reads.
    for (bool dct : {true, false}) {
        Editor e;
        e.pan.LoadOptions.DctScale = dct;
        e.Load(dir.path());
        EXPECT_EQ(e.pan.GetBredde(0), 600);
        EXPECT_EQ(e.pan.GetHojde(0), 800);
        // 600 x 800 shrinks to 60 x 80 at (4, 9); JPEG colours are near, not exact.
        const QImage pic = e.list.Image(0);
        // The middle of the drawn picture: 4 + 30 and 9 + 40. The two white points below lie left
        // of it and above it, in background that no JPEG rounding touches, so they can be compared
        // exactly.
        const QColor mid = pic.pixelColor(34, 49);
        EXPECT_GT(mid.red(), 230);
        EXPECT_LT(mid.green(), 30);
        EXPECT_EQ(pic.pixelColor(2, 49), QColor(Qt::white));
        EXPECT_EQ(pic.pixelColor(34, 5), QColor(Qt::white));
    }
}

TEST(BibPan, IconsShowTheirTransparentBlackInAFixedColour)
{
    QTemporaryDir dir;
    WriteIcon(dir.filePath("i.ico"));
    Editor e;
    e.Load(dir.path());
    ASSERT_EQ(e.list.Count(), 1);
    // 16 x 16 centred in 60 x 90 at (26, 41).
    const QImage pic = e.list.Image(0);
    // Pixel (30, 45) is (4, 4) within the icon, in the transparent half; (38, 45) is (12, 4), in
    // the green half. The mask drops the alpha byte.
    EXPECT_EQ(pic.pixel(30, 45) & 0xFFFFFF, 0xC0C080u) << "red 192, green 192, blue 128";
    EXPECT_EQ(pic.pixel(38, 45) & 0xFFFFFF, 0x008000u);
}

TEST(BibPan, NamesAreStoredShortButEveryPictureLoads)
{
    QTemporaryDir dir;
    // Cutting at 32 characters takes the extension away too, so the stored name could not be used
    // to open the file.
    const QString longName = QString("Christoffer-Wilhelmsen-Bjerregaard.bmp"); // 38 characters
    WriteBmp(dir.filePath(longName), 30, 30, platform::clRed);
    WriteJpeg(dir.filePath("x.JPG"), 30, 30);
    Editor e;
    e.Load(dir.path());
    ASSERT_EQ(e.pan.AntalIalt(), 2);
    EXPECT_EQ(e.pan.GetFilnavn(0, false), longName.left(32));
    EXPECT_EQ(e.pan.GetBredde(0), 30) << "opened under its real name";
    EXPECT_EQ(Count(e.list.Image(0), platform::clRed), 30 * 30);
    // An upper-case extension is listed but shows only the background.
    EXPECT_EQ(e.pan.GetFilnavn(1, false), "x.JPG");
    // The record has width 0, yet the list still gets a picture for the item, which keeps picture
    // numbers and item numbers in step.
    EXPECT_EQ(e.pan.GetBredde(1), 0);
    EXPECT_EQ(Count(e.list.Image(1), platform::clWhite), 67 * 97);
}

TEST(BibPan, NameWithFolder)
{
    QTemporaryDir dir;
    for (int i = 0; i < 7; ++i)
        WriteBmp(dir.filePath(QString("p%1.bmp").arg(i)), 5, 5);
    Editor e;
    e.Load(dir.path());
    // Items count from 0, so seven files end at item 6 and item 7 below gives an empty name
    // instead of an error.
    EXPECT_EQ(e.pan.GetFilnavn(5, true), dir.path() + QDir::separator() + "p5.bmp");
    EXPECT_EQ(e.pan.GetFilnavn(7, true), QString()) << "no item 7";
}

TEST(BibPan, ProgressForTwentyFivePictures)
{
    QTemporaryDir dir;
    // Two digits make the order by name equal the order by number; unpadded, p10 would come before
    // p2.
    for (int i = 0; i < 25; ++i)
        WriteJpeg(dir.filePath(QString("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), 30, 40);
    Editor e;
    e.Load(dir.path());
    EXPECT_EQ(e.pan.AntalIalt(), 25);
    EXPECT_EQ(e.pan.Antal(), 18);
    // The first page covers 18 of the 25 pictures; this call waits for the other seven.
    e.pan.LoadFaerdig();
    // One report of 0 at the start, then one for each picture in steps of 100 / 25 = 4, which
    // makes 26 values.
    std::vector<int> expected;
    for (int p = 0; p <= 100; p += 4)
        expected.push_back(p);
    EXPECT_EQ(e.progress, expected);
    // The total is announced once, when the names are listed, and not again as the pictures come
    // in.
    EXPECT_EQ(e.totals, std::vector<int>{25});
}

// The loading returns once the fields on screen have their pictures; the rest follow in order,
// and whatever needs a later item waits for it.
TEST(BibPan, ALargeFolderShowsItsFirstPageFirstAndTheRestWhenNeeded)
{
    QTemporaryDir dir;
    // Each picture is 10 + i wide, so the recorded width tells which file an item was loaded from.
    for (int i = 0; i < 40; ++i)
        WriteBmp(dir.filePath(QString("p%1.bmp").arg(i, 2, 10, QLatin1Char('0'))), 10 + i, 20);
    for (int threads : {1, 2}) {
        Editor e;
        e.pan.LoadOptions.Threads = threads;
        e.Load(dir.path());
        ASSERT_EQ(e.pan.Bil.size(), 40u) << "every name at once";
        EXPECT_EQ(e.pan.GetFilnavn(39, false), "p39.bmp");
        EXPECT_EQ(e.pan.Leveret(), 18) << threads;
        EXPECT_TRUE(e.pan.Henter());
        EXPECT_EQ(e.progress.back(), 45); // 18 of 40

        // Showing items 18 to 35 has to wait until 36 pictures are there.
        e.pan.SetStartNr(18); // the second page
        EXPECT_EQ(e.pan.Leveret(), 36) << threads;
        // Asking for the width of item 37 waits for that item and no further: 10 + 37 = 47, and 38
        // pictures are delivered afterwards.
        EXPECT_EQ(e.pan.GetBredde(37), 47) << threads;
        EXPECT_EQ(e.pan.Leveret(), 38);
        e.pan.LoadFaerdig();
        EXPECT_FALSE(e.pan.Henter());
        ASSERT_EQ(e.list.Count(), 40);
        EXPECT_EQ(e.pan.GetBredde(39), 49);
        // One report for the start and one for each of the 40 pictures.
        EXPECT_EQ(e.progress.size(), 41u);
        EXPECT_EQ(e.progress.back(), 100);
        // A new loading starts afresh and waits for the pictures up to the page on screen.
        e.pan.LoadListe();
        // The panel still stands at start number 18, so the page on screen ends after 18 + 18 = 36
        // pictures.
        EXPECT_EQ(e.list.Count(), 36);
        EXPECT_TRUE(e.pan.Henter());
    }
}

TEST(BibPan, AnUnreadablePictureBeyondTheFirstPageEndsTheLoadingWhenItIsReached)
{
    QTemporaryDir dir;
    for (int i = 0; i < 25; ++i)
        WriteBmp(dir.filePath(QString("p%1.bmp").arg(i, 2, 10, QLatin1Char('0'))), 10, 10);
    // The file keeps its name and extension, so it is listed like the others and fails only when
    // it is decoded.
    QFile bad(dir.filePath("p20.bmp"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not a picture");
    bad.close();
    for (int threads : {1, 2}) {
        Editor e;
        e.pan.LoadOptions.Threads = threads;
        // Item 20 lies beyond the first page, items 0 to 17, so this call has to return normally;
        // the error comes out of LoadFaerdig.
        e.Load(dir.path());
        EXPECT_THROW(e.pan.LoadFaerdig(), platform::EInvalidGraphic);
        // Items 0 to 19 were delivered before the bad one, which also gives the last progress
        // value, 20 of 25 = 80.
        EXPECT_EQ(e.list.Count(), 20) << threads;
        EXPECT_EQ(e.progress.back(), 80);
        EXPECT_FALSE(e.pan.Henter());
        // Once the loading has ended, asking for a later item returns 0 at once; it neither waits
        // nor throws again.
        EXPECT_EQ(e.pan.GetBredde(22), 0) << "later fields have no picture";
    }
}

TEST(BibPan, ParallelLoadingKeepsTheFolderOrder)
{
    QTemporaryDir dir;
    const TColor colours[3] = {platform::clRed, platform::clGreen, platform::clBlue};
    for (int i = 0; i < 12; ++i)
        WriteBmp(dir.filePath(QString("p%1.bmp").arg(i, 2, 10, QLatin1Char('0'))), 20 + i, 20, colours[i % 3]);
    std::vector<QImage> sequential;
    // One thread must come first: its pictures are the reference that the runs with 2 and 4
    // threads are compared with.
    for (int threads : {1, 2, 4}) {
        Editor e;
        e.pan.LoadOptions.Threads = threads;
        e.Load(dir.path());
        // Twelve pictures fit on the first page, so all of them are there without LoadFaerdig.
        ASSERT_EQ(e.list.Count(), 12);
        for (int i = 0; i < 12; ++i) {
            EXPECT_EQ(e.pan.GetBredde(i), 20 + i) << threads;
            if (threads == 1)
                sequential.push_back(e.list.Image(i));
            else
                EXPECT_EQ(e.list.Image(i), sequential[std::size_t(i)]) << threads << " threads, item " << i;
        }
    }
}

TEST(BibPan, AnUnreadablePictureEndsTheLoadingWithTheErrorAndKeepsTheEarlierOnes)
{
    QTemporaryDir dir;
    for (int i = 0; i < 6; ++i)
        WriteJpeg(dir.filePath(QString("p%1.jpg").arg(i)), 20, 20);
    QFile bad(dir.filePath("p3.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("not a picture");
    bad.close();
    for (int threads : {1, 2}) {
        Editor e;
        e.pan.LoadOptions.Threads = threads;
        // The bad file is item 3, on the first page, so Load itself throws.
        EXPECT_THROW(e.Load(dir.path()), platform::EInvalidGraphic);
        EXPECT_EQ(e.list.Count(), 3) << threads;
        // Rounded shares of six: 1/6 gives 17, 2/6 gives 33 and 3/6 gives 50. The bad item adds no
        // report.
        EXPECT_EQ(e.progress, (std::vector<int>{0, 17, 33, 50})) << threads;
    }
}

TEST(BibPan, NoFolderNoSourceOrNoPicturesGiveAnEmptyPanel)
{
    QTemporaryDir empty;
    QTemporaryDir some;
    WriteBmp(some.filePath("a.bmp"), 5, 5);

    Editor noFolder;
    noFolder.pan.NytBibliotek("");
    EXPECT_EQ(noFolder.pan.AntalIalt(), 0);
    EXPECT_EQ(noFolder.totals, std::vector<int>{0});

    Editor nothing;
    nothing.Load(empty.path());
    EXPECT_EQ(nothing.pan.Antal(), 0);
    EXPECT_EQ(nothing.totals, std::vector<int>{0});

    Editor noList;
    // Without an image list to fill, the panel lists nothing, although the folder holds a picture.
    noList.source.SetBitmapListe(nullptr);
    noList.Load(some.path());
    EXPECT_EQ(noList.pan.AntalIalt(), 0);

    // Clicks and keys on an empty panel do nothing.
    nothing.pan.MouseDown(mbLeft, 0, 20, 20);
    nothing.pan.KeyDown(vkRight, 0);
    EXPECT_EQ(nothing.pan.ANr(), -1);
}

TEST(BibPan, AClickedFieldNamesItsFile)
{
    QTemporaryDir dir;
    for (int i = 0; i < 20; ++i)
        WriteBmp(dir.filePath(QString("Person%1.bmp").arg(i, 2, 10, QLatin1Char('0'))), 8, 8);
    Editor e;
    e.Load(dir.path());
    e.pan.Repaint();
    QString chosen;
    // The callback gets the item number, counted from the start of the folder and not from the
    // first visible field, so it can go straight to GetFilnavn. FilCaption then drops the
    // extension.
    e.pan.OnMus = [&](TKnapPan* p, TMouseButton, int item) { chosen = TPreFelter::FilCaption(static_cast<TBibPan*>(p)->GetFilnavn(item, false)); };
    // Twenty items in 18 fields allow a start number of at most 2. Field 1 then shows item 2 + 1 =
    // 3, hence Person03.
    e.pan.SetStartNr(2);
    const TRect ir = e.pan.Felter()[1].IR;
    e.pan.MouseDown(mbLeft, 0, ir.Left + 5, ir.Top + 5);
    e.pan.MouseUp(mbLeft, 0, ir.Left + 5, ir.Top + 5);
    EXPECT_EQ(chosen, "Person03");
}

// Guards against a folder of portraits holding a picture that claims tens of thousands of pixels
// on each side, refused at once, undecoded, as a broken picture is; and a FIFO named like a
// picture, which is not listed (nothing waits for it).
TEST(BibPan, APictureBombOrAFifoInTheFolderIsRefusedAtOnce)
{
    const struct { const char* what; std::function<void(const QString&)> lav; const char* grund; } cases[] = {
        {"a progressive JPEG of 32000 x 32000", [](const QString& f) {
             QFile b(f);
             ASSERT_TRUE(b.open(QIODevice::WriteOnly));
             b.write(billedbomber::JpegBombe(32000, true));
         }, "er for stort"},
        {"a FIFO", [](const QString& f) { ASSERT_EQ(mkfifo(QFile::encodeName(f).constData(), 0600), 0); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        WriteJpeg(dir.filePath("a.jpg"), 20, 20);
        c.lav(dir.filePath("b.jpg"));
        Editor e;
        try {
            e.Load(dir.path());
            EXPECT_EQ(c.grund, nullptr) << "loaded";
        } catch (const platform::EInvalidGraphic& fejl) {
            ASSERT_NE(c.grund, nullptr) << fejl.what();
            EXPECT_TRUE(QString::fromUtf8(fejl.what()).contains(QString::fromUtf8(c.grund))) << fejl.what();
        }
        EXPECT_EQ(e.list.Count(), 1);
    }
}

// Guards against a host who has to know every face: the pointer resting on a portrait names the
// person, also on a later page of the library.
TEST(BibPan, APortraitsToolTipIsThePersonsName)
{
    QTemporaryDir dir;
    QStringList navne;
    for (int i = 0; i < 20; ++i)
        navne << QStringLiteral("Person %1").arg(i, 2, 10, QLatin1Char('0'));
    navne[1] = QStringLiteral("Anne-Marie Holmø");
    for (const QString& navn : navne)
        WriteBmp(dir.filePath(navn + ".bmp"), 30, 40);
    Editor e;
    e.pan.resize(468, 321);
    e.pan.show();
    e.Load(dir.path());
    e.pan.LoadFaerdig();
    const QStringList sorteret = [&] {
        QStringList s;
        for (const QString& n : Names(e.pan))
            s << QFileInfo(n).completeBaseName();
        return s;
    }();
    const auto tip = [&](QPoint p) {
        QHelpEvent h(QEvent::ToolTip, p, e.pan.mapToGlobal(p));
        QCoreApplication::sendEvent(&e.pan, &h);
        return h.isAccepted() ? QToolTip::text() : QString();
    };
    // The tips along the first row of fields, left to right, each once.
    const auto foersteRaekke = [&] {
        int y = 0;
        while (y < e.pan.height() && tip(QPoint(e.pan.width() / 2, y)).isEmpty())
            ++y;
        QStringList tips;
        for (int x = 0; x < e.pan.width(); ++x)
            if (const QString t = tip(QPoint(x, y + 20)); !t.isEmpty() && (tips.isEmpty() || tips.last() != t))
                tips << t;
        return tips;
    };
    EXPECT_EQ(foersteRaekke().join("|").toStdString(), sorteret.mid(0, 6).join("|").toStdString());
    // The last page: 20 pictures in 18 fields begin at the third.
    e.pan.SetStartNr(2);
    EXPECT_EQ(foersteRaekke().join("|").toStdString(), sorteret.mid(2, 6).join("|").toStdString());
    // Between the fields: no tip.
    EXPECT_EQ(tip(QPoint(1, 1)), QString());
}
