// Bitmap sources: picture selection by kind and state, placement (scale, centre, own size,
// field size, down shift), transparency, the dimmed inactive picture and the setting rules.

#include "helpers.h"

#include "toolkit/framed/BitmapX.h"

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;
using platform::TImageCanvas;

// Checks which picture of an image list a bitmap source picks, where it lands and how it is
// coloured. The index checks ask the source directly; the drawing checks put a picture into a
// field on an in-memory canvas and read the pixels back. The list belongs to the test, and drawing
// an inactive field must leave its drawing style normal. The last two tests cover setters that
// switch one another and setters that announce a change.
TEST(BitmapX, PictureIndexByKindAndState)
{
    struct Case { TBitXType type; int byState[6]; }; // states 0, 1, 2, 3, 4 and 7
    // S = 3, field N = 2, A = 6.
    const Case cases[] = {
        {btSimpel, {3, 3, 3, 3, 3, 3}},
        {btDual, {3, 3, 4, 3, 4, 3}},
        {btTrio, {3, 3, 5, 4, 5, 3}},
        {btUnikSimpel, {5, 5, 5, 5, 5, 5}},
        {btUnikDual, {5, 11, 5, 11, 5, 3}},
        {btUnikTrio, {5, 5, 17, 11, 17, 3}},
    };
    const int states[6] = {0, 1, 2, 3, 4, 7};
    for (const Case& k : cases) {
        TBitmapX b;
        b.SetBitType(k.type);
        b.SetStartIndex(3);
        b.SetFeltAntal(6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(b.GetBitNr(2, states[i]), k.byState[i]) << "type " << int(k.type) << " state " << states[i];
    }
}

TEST(BitmapX, FieldPastTheListDrawsNothing)
{
    platform::TImageList list(4, 4);
    for (int i = 0; i < 5; ++i)
        list.Add(Solid(4, 4, platform::clRed));
    TBitmapX b;
    b.SetBitmapListe(&list);
    b.SetBitType(btUnikSimpel);
    TImageCanvas c(20, 20, platform::clWhite);
    EXPECT_TRUE(b.PutBitmap(4, c, {0, 0, 10, 10}, 1));
    // Field 5 would need a sixth picture, and the list ends at index 4.
    EXPECT_FALSE(b.PutBitmap(5, c, {0, 0, 10, 10}, 1));
    b.SetBitType(btIngen);
    EXPECT_FALSE(b.PutBitmap(0, c, {0, 0, 10, 10}, 1));
}

namespace {

struct PlaceCase {
    const char* name;
    int picW, picH;
    bool realDim, feltDim, scale, centrer, aktivVL;
    int bredde, hojde, x1, y1;
    TRect field;
    int state;
    TRect drawn;
};

// The person panel editor's source: own size, shrink, centre, no down shift, white transparent.
constexpr bool kOn = true, kOff = false;

} // namespace

TEST(BitmapX, PicturePlacement)
{
    // Centring adds half the free space: a height of 50 in a field 80 high gives (80 - 50) / 2 =
    // 15, so the top is at 35. Shrinking keeps the proportions: 150 x 33 at a width of 100 becomes
    // 33 * 100 / 150 = 22 high. The last row adds offset and shift to the field's corner: 10 + 5 +
    // 1 = 16 and 20 + 7 + 1 = 28.
    const PlaceCase cases[] = {
        {"editor settings, 200x100 in 100x80: shrunk to 100x50, 15 below the top", 200, 100, kOn, kOff, kOn, kOn, kOff, 0, 0, 0, 0,
         {10, 20, 110, 100}, 1, {10, 35, 110, 85}},
        {"editor settings, 40x30 keeps its size and is centred", 40, 30, kOn, kOff, kOn, kOn, kOff, 0, 0, 0, 0,
         {10, 20, 110, 100}, 1, {40, 45, 80, 75}},
        {"shrink only: 150x33 into 100 wide gives 100x22 at the top-left", 150, 33, kOn, kOff, kOn, kOff, kOff, 0, 0, 0, 0,
         {10, 20, 110, 120}, 1, {10, 20, 110, 42}},
        {"given size 16x16 stretched: right and bottom one short", 8, 8, kOff, kOff, kOff, kOff, kOff, 16, 16, 0, 0,
         {10, 20, 110, 100}, 1, {10, 20, 25, 35}},
        {"given size 16x16 centred: the full 16x16", 8, 8, kOff, kOff, kOff, kOn, kOff, 16, 16, 0, 0,
         {10, 20, 110, 100}, 1, {52, 52, 68, 68}},
        {"field size, shifted in the down state", 8, 8, kOff, kOn, kOff, kOff, kOn, 16, 16, 0, 0,
         {10, 20, 110, 100}, 2, {11, 21, 111, 101}},
        {"field size, no shift in the over state", 8, 8, kOff, kOn, kOff, kOff, kOn, 16, 16, 0, 0,
         {10, 20, 110, 100}, 3, {10, 20, 110, 100}},
        {"own size larger than the field: drawn across the neighbours", 150, 120, kOn, kOff, kOff, kOff, kOff, 0, 0, 0, 0,
         {10, 20, 110, 100}, 1, {10, 20, 160, 140}},
        {"own size with offsets and the down shift", 20, 10, kOn, kOff, kOff, kOff, kOn, 0, 0, 5, 7,
         {10, 20, 110, 100}, 4, {16, 28, 36, 38}},
    };
    for (const PlaceCase& k : cases) {
        platform::TImageList list(k.picW, k.picH);
        list.Add(Solid(k.picW, k.picH, platform::clRed));
        TBitmapX b;
        b.SetBitmapListe(&list);
        b.SetBitType(btSimpel);
        // The order matters: SetFeltDim(true) clears RealDim, Scale and Centrer, and
        // SetRealDim(true) clears Scale, so the settings they clear have to come after them.
        b.SetFeltDim(k.feltDim);
        b.SetRealDim(k.realDim);
        b.SetScale(k.scale);
        b.SetCentrer(k.centrer);
        b.SetAktivVL(k.aktivVL);
        // Set after the list, because a list given while RealDim is on overwrites both sizes with
        // its own.
        b.SetBredde(k.bredde);
        b.SetHojde(k.hojde);
        b.SetX1(k.x1);
        b.SetY1(k.y1);
        b.SetGennemsigtig(true);
        // Larger than the largest drawn rectangle, which ends at 160 x 140, so the canvas edge
        // cuts nothing off.
        TImageCanvas c(200, 200, platform::clWhite);
        ASSERT_TRUE(b.PutBitmap(0, c, k.field, std::uint8_t(k.state))) << k.name;
        EXPECT_EQ(BoundingBox(c.Image(), platform::clRed), k.drawn) << k.name;
    }
}

TEST(BitmapX, TransparentColourShowsTheFieldOrTheBackgroundColour)
{
    QImage pic = Solid(10, 10, platform::clWhite);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            pic.setPixel(x, y, qRgb(255, 0, 0));
    // Columns 0 to 4 are now red; the white right half is the transparent part, probed below at
    // column 7.
    platform::TImageList list(10, 10);
    list.Add(pic);

    struct Case { TColor bg; TColor underWhite; };
    const Case cases[] = {{platform::clNone, platform::clBlue}, {platform::clGreen, platform::clGreen}};
    for (const Case& k : cases) {
        TBitmapX b;
        b.SetBitmapListe(&list);
        b.SetBitType(btSimpel);
        b.SetGennemsigtig(true);
        b.SetBgColor(k.bg);
        TImageCanvas c(30, 30, platform::clBlue);
        b.PutBitmap(0, c, {0, 0, 20, 20}, 1);
        EXPECT_EQ(c.GetPixel(2, 2), platform::clRed);
        EXPECT_EQ(c.GetPixel(7, 2), k.underWhite);
        // The background colour fills the whole field, beyond the picture.
        EXPECT_EQ(c.GetPixel(15, 15), k.underWhite);
        EXPECT_EQ(c.GetPixel(25, 25), platform::clBlue);
    }
}

TEST(BitmapX, InactiveFieldsShowTheirPictureBlendedUnlessDontBlend)
{
    platform::TImageList list(10, 10);
    list.BlendColor = platform::clBlack;
    list.Add(Solid(10, 10, platform::clRed));
    TBitmapX b;
    b.SetBitmapListe(&list);
    b.SetBitType(btSimpel);

    TImageCanvas c(10, 10, platform::clWhite);
    b.PutBitmap(0, c, {0, 0, 10, 10}, 0);
    const TColor dimmed = c.GetPixel(5, 5);
    // An even blend of red 255 and black is about 128; the tolerance allows for rounding.
    EXPECT_NEAR(platform::GetRValue(dimmed), 128, 2);
    EXPECT_EQ(platform::GetGValue(dimmed), 0);
    EXPECT_EQ(list.DrawingStyle, platform::TDrawingStyle::dsNormal) << "the list is set back to normal";

    b.SetDontBlend(true);
    b.PutBitmap(0, c, {0, 0, 10, 10}, 0);
    EXPECT_EQ(c.GetPixel(5, 5), platform::clRed);
}

TEST(BitmapX, SettingRules)
{
    platform::TImageList list(30, 20);
    TBitmapX b;
    b.SetBitmapListe(&list);
    EXPECT_EQ(b.Bredde(), 30) << "a list given while RealDim takes its size";
    EXPECT_EQ(b.Hojde(), 20);

    b.SetRealDim(false);
    b.SetScale(true);
    EXPECT_TRUE(b.RealDim()) << "Scale switches RealDim on";
    // RealDim is already on, so clearing Scale does not depend on a change of value.
    b.SetRealDim(true);
    EXPECT_FALSE(b.Scale()) << "RealDim switched on clears Scale again";

    b.SetCentrer(true);
    b.SetScale(true);
    b.SetFeltDim(true);
    EXPECT_FALSE(b.RealDim());
    EXPECT_FALSE(b.Scale());
    EXPECT_FALSE(b.Centrer());
    b.SetCentrer(true);
    EXPECT_FALSE(b.FeltDim()) << "Centrer clears FeltDim";
}

TEST(BitmapX, WhichSettersAnnounceAChange)
{
    TBitmapX b;
    int changes = 0;
    b.AddListener(&changes, [&] { ++changes; });
    int owner = 0;
    b.OnChange = [&](TStyleObject*) { ++owner; };
    platform::TImageList list;

    // The steps share one source and run in order: the second relies on the list set by the first,
    // and the kind and start index steps rely on the values left before them.
    struct Step { const char* name; std::function<void()> set; int raised; };
    const Step steps[] = {
        {"image list, always", [&] { b.SetBitmapListe(&list); }, 1},
        {"image list again", [&] { b.SetBitmapListe(&list); }, 1},
        {"same kind", [&] { b.SetBitType(btIngen); }, 0},
        {"new kind", [&] { b.SetBitType(btTrio); }, 1},
        {"offset, always", [&] { b.SetX1(0); }, 1},
        {"transparency, always", [&] { b.SetGennemsigtig(false); }, 1},
        {"same start index", [&] { b.SetStartIndex(0); }, 0},
        {"new start index", [&] { b.SetStartIndex(2); }, 1},
        {"width never", [&] { b.SetBredde(40); }, 0},
        {"down shift never", [&] { b.SetAktivVL(false); }, 0},
        {"no blend never", [&] { b.SetDontBlend(true); }, 0},
    };
    for (const Step& s : steps) {
        // Reset for each step, so raised counts that step alone; the listener and OnChange must
        // agree.
        changes = owner = 0;
        s.set();
        EXPECT_EQ(changes, s.raised) << s.name;
        EXPECT_EQ(owner, s.raised) << s.name;
    }
}
