// The framed panel: its rectangles, pictures, grey-out, frozen layout, client area, focus frames,
// and the file name functions.

#include "helpers.h"

#include "toolkit/framed/PreFelter.h"

#include "platform/jpeg.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;

namespace {

// Opens the focus handling to the tests.
class Panel : public TPreFelter {
public:
    using TPreFelter::DoEnter;
    using TPreFelter::DoExit;
};

// One colour stays the same colour however far the picture is stretched, so the tests can count or
// locate its pixels without knowing how the panel scales it.
TBitmap SolidBitmap(int w, int h, TColor c)
{
    return TBitmap(Solid(w, h, c));
}

} // namespace

TEST(PreFelter, Rectangles)
{
    // The expected rectangles do not share one convention for their right and bottom edges. On the
    // 290 x 608 panel with frame width 6, grund ends at 289, the last column, while indre ends at
    // 290 - 6 = 284, one past the last column inside the rings, and compo at 289 - 6 = 283. With
    // the inner frame of width 2, bit ends one past its last column, 283 - 2 + 1 = 282, and felt
    // on its last, 283 - 2 - 1 = 280.
    struct Case {
        const char* name;
        int w, h;
        int outer, v, hh, o, n; // outer frame width (−1: none) and distances
        int inner, gapX, gapY;  // inner frame width (−1: none) and distances
        TRect grund, indre, compo, bit, felt;
    };
    // Distances come on top of the frame width: in the library panel compo starts at 3 + 2 = 5 and
    // ends at 467 - 3 - 18 = 446 across and 320 - 3 - 2 = 315 down. Without an inner frame, bit
    // and felt equal compo.
    const Case cases[] = {
        {"the control panel's 290 x 608 panel", 290, 608, 6, 0, 0, 0, 0, -1, 0, 0,
         {0, 0, 289, 607}, {6, 6, 284, 602}, {6, 6, 283, 601}, {6, 6, 283, 601}, {6, 6, 283, 601}},
        {"the library panel 468 x 321", 468, 321, 3, 2, 18, 2, 2, -1, 0, 0,
         {0, 0, 467, 320}, {3, 3, 465, 318}, {5, 5, 446, 315}, {5, 5, 446, 315}, {5, 5, 446, 315}},
        {"an inner frame of width 2 with distances 1", 290, 608, 6, 0, 0, 0, 0, 2, 1, 1,
         {0, 0, 289, 607}, {6, 6, 284, 602}, {6, 6, 283, 601}, {8, 8, 282, 600}, {9, 9, 280, 598}},
        {"no frames: the whole client rectangle", 100, 50, -1, 0, 0, 0, 0, -1, 0, 0,
         {0, 0, 99, 49}, {0, 0, 100, 50}, {0, 0, 99, 49}, {0, 0, 99, 49}, {0, 0, 99, 49}},
    };
    for (const Case& k : cases) {
        // Both styles are declared before the panel and so destroyed after it, which keeps the
        // pointers handed to the panel valid for its whole life.
        TRammeGrundX outer;
        outer.SetBredde(k.outer);
        outer.SetAfstandV(k.v);
        outer.SetAfstandH(k.hh);
        outer.SetAfstandO(k.o);
        outer.SetAfstandN(k.n);
        TRammeIndreX inner;
        inner.SetBredde(k.inner);
        inner.SetAfstandLodret(k.gapX);
        inner.SetAfstandVandret(k.gapY);
        TPreFelter p;
        p.resize(k.w, k.h);
        if (k.outer >= 0)
            p.SetRammeYdre(&outer);
        if (k.inner >= 0)
            p.SetRammeIndre(&inner);
        // Painting computes the layout, so the rectangles are read only afterwards.
        p.Repaint();
        EXPECT_EQ(p.GrundRekt(), k.grund) << k.name;
        EXPECT_EQ(p.IndreRekt(), k.indre) << k.name;
        EXPECT_EQ(p.CompoRekt(), k.compo) << k.name;
        EXPECT_EQ(p.BitRekt(), k.bit) << k.name;
        EXPECT_EQ(p.FeltRekt(), k.felt) << k.name;
        EXPECT_TRUE(p.CompoPainted());
    }
}

TEST(PreFelter, PicturesCoverTheInsideOfTheirFrames)
{
    // Without frames the background picture covers the whole panel.
    TPreFelter bare;
    bare.resize(40, 30);
    TBitmap red = SolidBitmap(5, 5, platform::clRed);
    bare.SetBitmapGrund(&red);
    bare.Repaint();
    // The 5 x 5 picture has to be stretched to all 1200 pixels; one column left out would already
    // lower the count by 30.
    EXPECT_EQ(Count(bare.Canvas().Image(), platform::clRed), 40 * 30);

    // With an outer frame of width 3 and an inner frame of width 2 on (5, 5, 34, 24): the
    // background fills inside the outer rings, the inner frame fills its rectangle, the inner
    // picture lies inside the inner rings.
    TRammeGrundX outer;
    // Width 3 and distance 2 put the inner frame at 3 + 2 = 5 on the left and top, and at 39 - 3 -
    // 2 = 34 and 29 - 3 - 2 = 24 on the right and bottom.
    outer.SetBredde(3);
    outer.SetAfstandV(2);
    outer.SetAfstandO(2);
    outer.SetAfstandH(2);
    outer.SetAfstandN(2);
    TRammeIndreX inner;
    inner.SetBredde(2);
    TPreFelter p;
    p.resize(40, 30);
    p.SetRammeYdre(&outer);
    p.SetRammeIndre(&inner);
    TBitmap blue = SolidBitmap(5, 5, platform::clBlue);
    p.SetBitmapGrund(&red);
    p.SetBitmapIndre(&blue);
    p.Repaint();
    const QImage img = p.Canvas().Image();
    EXPECT_EQ(p.CompoRekt(), (TRect{5, 5, 34, 24}));
    // These boxes end one past the last coloured pixel. The inner rings take columns 5, 6, 33 and
    // 34, so blue fills 7 to 32 and the box ends at 33; the outer rings take 0 to 2 and 37 to 39,
    // so red reaches column 36.
    EXPECT_EQ(BoundingBox(img, platform::clBlue), (TRect{7, 7, 33, 23}));
    EXPECT_EQ(BoundingBox(img, platform::clRed), (TRect{3, 3, 37, 27}));
    // Pixel (4, 4) lies in the gap between the outer rings, which end at 2, and the inner frame,
    // which starts at 5; only the background can colour it.
    EXPECT_EQ(p.Canvas().GetPixel(4, 4), platform::clRed);

    // Removing a picture removes it from the drawing.
    p.SetBitmapIndre(nullptr);
    p.Repaint();
    EXPECT_EQ(Count(p.Canvas().Image(), platform::clBlue), 0);
}

TEST(PreFelter, DisabledPicturesGetAGreyChequerboardWhenAsked)
{
    // The grey-out needs both the flag and a disabled panel: the second and third case each drop
    // one of the two and expect the plain picture.
    struct Case { bool uaGray; bool enabled; TColor at66, at76, at284_6; };
    const Case cases[] = {
        {true, false, platform::clGray, platform::clRed, platform::clGray},
        {false, false, platform::clRed, platform::clRed, platform::clYellow},
        {true, true, platform::clRed, platform::clRed, platform::clYellow},
    };
    for (const Case& k : cases) {
        // Type and colour are the same for the normal and the inactive state, so the rings stay
        // flat yellow when the panel is disabled and any grey pixel comes from the chequerboard.
        TRammeGrundX outer;
        outer.SetBredde(6);
        outer.SetArt(rtIngen);
        outer.SetArtUaktiv(rtIngen);
        outer.SetFarveRamme(platform::clYellow);
        outer.SetFarveUaktiv(platform::clYellow);
        TPreFelter p;
        p.resize(290, 608);
        p.SetRammeYdre(&outer);
        TBitmap red = SolidBitmap(4, 4, platform::clRed);
        p.SetBitmapGrund(&red);
        p.SetBitmapUaGray(k.uaGray);
        p.SetEnabled(k.enabled);
        p.Repaint();
        EXPECT_EQ(p.Canvas().GetPixel(6, 6), k.at66) << "6 + 6 is even";
        EXPECT_EQ(p.Canvas().GetPixel(7, 6), k.at76) << "7 + 6 is odd";
        // The grey-out reaches one column past the picture, onto the innermost ring.
        EXPECT_EQ(p.Canvas().GetPixel(284, 6), k.at284_6);
        EXPECT_EQ(p.Canvas().GetPixel(285, 6), platform::clYellow);
    }
}

TEST(PreFelter, FrozenLayoutKeepsItsPlaceWhenThePanelGrows)
{
    TRammeGrundX outer;
    outer.SetBredde(2);
    outer.SetFarveRamme(platform::clBlack);
    TPreFelter p;
    p.SetColor(platform::clGreen);
    p.resize(100, 100);
    p.SetRammeYdre(&outer);
    // This first paint fixes the layout at 100 x 100; the later sizes are measured against it.
    p.Repaint();
    EXPECT_TRUE(p.CompoBeregnet());
    p.resize(150, 150);
    p.Repaint();
    EXPECT_EQ(p.GrundRekt(), (TRect{0, 0, 99, 99}));
    // Column 99 is still the outermost right ring, although the panel now reaches column 149.
    EXPECT_EQ(p.Canvas().GetPixel(99, 50), platform::clBlack);
    EXPECT_EQ(p.Canvas().GetPixel(149, 149), platform::clGreen) << "the panel's colour shows where nothing is drawn";

    // Even with TilpasAlign switched on and the style handed over again, the next paint keeps the
    // first layout.
    outer.SetTilpasAlign(true);
    p.SetRammeYdre(&outer);
    p.resize(120, 120);
    p.Repaint();
    EXPECT_TRUE(p.CompoBeregnet()) << "a frozen layout is never computed again";
    EXPECT_EQ(p.GrundRekt(), (TRect{0, 0, 99, 99}));
}

TEST(PreFelter, ClientAreaForChildren)
{
    // The field area follows from frame and distances: left 3 + 1 = 4, top 3 + 3 = 6, right 99 - 3
    // - 2 = 94, bottom 79 - 3 - 4 = 72. The unfrozen answer ignores the distances and gives 100 -
    // 3 = 97 and 80 - 3 = 77.
    struct Case { const char* name; bool frame, nytClient, tilpas, paint; TRect area; };
    // Panel 100 x 80, outer width 3, distances 1, 2, 3, 4 (left, right, top, bottom).
    const Case cases[] = {
        {"no frame: the whole client rectangle", false, false, false, true, {0, 0, 100, 80}},
        {"before the layout is frozen: shrunk by the frame width", true, false, false, false, {3, 3, 97, 77}},
        {"frozen: the field area", true, false, false, true, {4, 6, 94, 72}},
        {"own client area, computed on request", true, true, true, false, {4, 6, 94, 72}},
    };
    for (const Case& k : cases) {
        TRammeGrundX outer;
        outer.SetBredde(3);
        outer.SetAfstandV(1);
        outer.SetAfstandH(2);
        outer.SetAfstandO(3);
        outer.SetAfstandN(4);
        outer.SetNytClientRect(k.nytClient);
        outer.SetTilpasAlign(k.tilpas);
        TPreFelter p;
        p.resize(100, 80);
        if (k.frame)
            p.SetRammeYdre(&outer);
        if (k.paint)
            p.Repaint();
        // AdjustClientRect changes the rectangle it is given, so each call starts from the full
        // client area.
        TRect r{0, 0, 100, 80};
        p.AdjustClientRect(r);
        EXPECT_EQ(r, k.area) << k.name;
        // The paint can change the answer: the second case is unfrozen until here. The margins are
        // therefore compared with a fresh rectangle and not with k.area. For {4, 6, 94, 72} they
        // are 4, 6, 6 and 8.
        p.Repaint();
        const QMargins m = p.contentsMargins();
        TRect after{0, 0, 100, 80};
        p.AdjustClientRect(after);
        EXPECT_EQ(m, QMargins(after.Left, after.Top, 100 - after.Right, 80 - after.Bottom)) << k.name << ": layouts follow";
    }
}

TEST(PreFelter, FocusShowsOnFocusFramesWithoutTouchingTheInside)
{
    TRammeGrundX outer;
    outer.SetArt(rtUd);
    outer.SetBredde(2);
    outer.SetFocusRamme(true);
    outer.SetFarveLys(platform::clYellow);
    outer.SetFarveOmrids(platform::clBlack);
    Panel p;
    p.resize(50, 50);
    p.SetRammeYdre(&outer);
    p.SetTabStop(true);
    TBitmap red = SolidBitmap(4, 4, platform::clRed);
    p.SetBitmapGrund(&red);
    p.Repaint();
    // The raised ring's light side is the starting point; without it the change to black below
    // would prove nothing.
    ASSERT_EQ(p.Canvas().GetPixel(0, 10), platform::clYellow);

    // No Repaint follows, so DoEnter itself has to bring the new frame into the image.
    p.DoEnter();
    EXPECT_TRUE(p.Focus());
    EXPECT_EQ(p.Canvas().GetPixel(0, 10), platform::clBlack);
    // The frame's own fill would cover the picture here, so it has to be left out while only the
    // focus frame is redrawn.
    EXPECT_EQ(p.Canvas().GetPixel(25, 25), platform::clRed);
    EXPECT_TRUE(outer.MedFeltFarve()) << "the shared style gets its fill back";

    p.DoExit();
    p.Repaint();
    EXPECT_EQ(p.Canvas().GetPixel(0, 10), platform::clYellow);
    // Focus adds a ring inwards, which takes column 2; after the exit the picture has to show
    // there again.
    EXPECT_EQ(p.Canvas().GetPixel(2, 10), platform::clRed);

    // Without TabStop the frames ignore the focus.
    p.SetTabStop(false);
    p.DoEnter();
    EXPECT_FALSE(p.Focus());
}

TEST(PreFelter, FileNameFunctions)
{
    struct Ext { QString name, ext; };
    // The extension is everything after the first dot in the whole path, so a dot in a folder name
    // wins over the one in the file name. No dot gives an empty result.
    const Ext exts[] = {
        {"C:\\Nifelt\\Personer\\a.jpg", "jpg"},
        {"a.b.jpg", "b.jpg"},
        {"abc", ""},
        {"", ""},
        {"C:\\Ni.felt\\Personer\\a.jpg", "felt\\Personer\\a.jpg"},
        {"/home/ida/Ni.felt/a.jpg", "felt/a.jpg"},
    };
    for (const Ext& k : exts)
        EXPECT_EQ(TPreFelter::GetExt(k.name), k.ext) << k.name.toStdString();

    struct Set { QString name, ext, result; };
    // SetExt cuts at the first dot too, so "a.b.jpg" loses both endings; without a dot the new one
    // is appended.
    const Set sets[] = {{"a.b.jpg", "bmp", "a.bmp"}, {"abc", "bmp", "abc.bmp"}, {"", "bmp", ".bmp"}};
    for (const Set& k : sets)
        EXPECT_EQ(TPreFelter::SetExt(k.name, k.ext), k.result) << k.name.toStdString();

    struct Cap { QString name, caption; };
    // The caption starts after the last backslash, slash or drive colon and ends before the first
    // dot that follows. Each letter the code page lacks becomes one question mark.
    const Cap caps[] = {
        {"C:\\Nifelt\\Personer\\a.b.jpg", "a"},
        {"C:\\Nifelt\\Personer\\", ""},
        {"/home/ida/Nifelt/Personer/Ingla.bmp", "Ingla"},
        {"C:Orvine.bmp", "Orvine"},
        {"", ""},
        {"Zoë.jpg", "Zoë"},
        {"Жанна.jpg", "?????"}, // outside the single-byte code page
    };
    for (const Cap& k : caps)
        EXPECT_EQ(TPreFelter::FilCaption(k.name), k.caption) << k.name.toStdString();
    // The name has 302 characters and its extension 300. A result of 255 shows that the extension
    // is cut; cutting the name first would leave 253.
    EXPECT_EQ(TPreFelter::GetExt(QString(300, 'x').prepend("a.")).size(), 255) << "a short string of 255";
}

TEST(PreFelter, KunBitmapLoadsByTheExactExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage green = Solid(20, 10, platform::clGreen);
    platform::SaveJpegFile(green, dir.filePath("a.jpg"));
    green.save(dir.filePath("x.JPG"), "BMP"); // a Windows bitmap under an upper-case name
    green.save(dir.filePath("y.jpg"), "BMP"); // a Windows bitmap under the JPEG name
    QFile junk(dir.filePath("z.bmp"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture here");
    // Closing writes out the buffered bytes, so KunBitmap finds the junk on disk.
    junk.close();

    TBitmap b;
    TPreFelter::KunBitmap(dir.filePath("a.jpg"), b);
    // Only the size is checked, as JPEG compression need not keep colours exact.
    EXPECT_EQ(b.Width(), 20);
    EXPECT_EQ(b.Height(), 10);

    TBitmap x;
    TPreFelter::KunBitmap(dir.filePath("x.JPG"), x);
    EXPECT_EQ(x.Width(), 20) << "an upper-case extension loads as a bitmap file";
    // The mask drops the alpha byte and leaves red, green and blue.
    EXPECT_EQ(x.Image().pixel(3, 3) & 0xFFFFFF, 0x008000u);

    TBitmap y;
    // The lower-case "jpg" selects the JPEG reader whatever the file holds, so bitmap data under
    // that name is refused.
    EXPECT_THROW(TPreFelter::KunBitmap(dir.filePath("y.jpg"), y), platform::EInvalidGraphic);
    EXPECT_THROW(TPreFelter::KunBitmap(dir.filePath("z.bmp"), y), platform::EInvalidGraphic);

    // The target starts with a picture of its own, so clearing it would show as clearly as loading
    // into it.
    TBitmap untouched = SolidBitmap(3, 3, platform::clRed);
    TPreFelter::KunBitmap(dir.filePath("missing.bmp"), untouched);
    EXPECT_EQ(untouched.Width(), 3) << "a missing file changes nothing";
}
