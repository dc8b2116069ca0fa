// Frame rings: bevel, flat and groove rules, the Bredde 0 rules, outlines and the standard bevel.
#include "toolkit/fieldgrid/XRamme.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include <string>
#include <vector>

using namespace toolkit::fieldgrid;
using namespace platform;

namespace {

// Draws frames on small in-memory canvases and reads single pixels back. The canvas starts in a
// colour no frame uses, and the light, shadow, flat and fill colours all differ, so a pixel tells
// what painted it. The table-driven test turns the rings into a string of letters, outermost
// first, and compares it with the expected pattern. The single tests cover corners, fill, width 0,
// outlines, colour priority, the standard bevel and the change event.
constexpr TColor Lys = clRed;
constexpr TColor Skygge = clBlue;
constexpr TColor Flad = clGreen;
constexpr TColor Fyld = clYellow;
constexpr TColor Baggrund = clFuchsia;

void Farver(TXRamme& r)
{
    r.SetFarveLys(Lys);
    r.SetFarveSkygge(Skygge);
    r.SetFarve(Flad);
    r.SetFeltFarve(Fyld);
}

// How ring k (1 = outermost) of a frame on (0, 0, S-1, S-1) looks: 'U' raised, 'I' sunken,
// 'F' flat, '?' anything else.
char Ring(TImageCanvas& c, int S, int k)
{
    // The sides are sampled at their midpoints, away from the corners where two sides meet. For S
    // = 30 and k = 2 this reads columns and rows 1 and 28 at position 15.
    const int lo = k - 1, hi = S - k, mid = S / 2;
    const TColor l = c.GetPixel(lo, mid), t = c.GetPixel(mid, lo);
    const TColor r = c.GetPixel(hi, mid), b = c.GetPixel(mid, hi);
    if (l == Lys && t == Lys && r == Skygge && b == Skygge)
        return 'U';
    if (l == Skygge && t == Skygge && r == Lys && b == Lys)
        return 'I';
    if (l == Flad && t == Flad && r == Flad && b == Flad)
        return 'F';
    return '?';
}

std::string Ringe(TImageCanvas& c, int S, int n)
{
    std::string s;
    for (int k = 1; k <= n; ++k)
        s += Ring(c, S, k);
    return s;
}

struct RingCase {
    const char* what;
    TRammeType art;
    int bredde, dybde, rifle;
    // One letter per ring, so its length has to equal bredde, the number of rings read back.
    std::string expected;
};

// The case's description, so the test's name in test listings stays the same from run to run.
void PrintTo(const RingCase& c, std::ostream* os)
{
    *os << c.what;
}

class RingRules : public ::testing::TestWithParam<RingCase> {};

} // namespace

TEST_P(RingRules, EachRingTakesTheDirectionOfItsRule)
{
    const RingCase& tc = GetParam();
    constexpr int S = 30;
    TImageCanvas c(S + 2, S + 2, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetArt(tc.art);
    r.SetBredde(tc.bredde);
    r.SetDybde(tc.dybde);
    r.SetRifleBredde(tc.rifle);
    // Right and bottom are inclusive for a frame with a width: ring 1 ends on column and row 29.
    r.MakeRamme(c, {0, 0, S - 1, S - 1});
    EXPECT_EQ(Ringe(c, S, tc.bredde), tc.expected) << tc.what;
    // Nothing is drawn beyond the right and bottom edges of the rectangle.
    EXPECT_EQ(c.GetPixel(S, S / 2), Baggrund);
    EXPECT_EQ(c.GetPixel(S / 2, S), Baggrund);
}

// With a depth above 0, a groove pattern repeats every 2 * depth + groove width rings: 2 * 1 + 1 =
// 3 gives UFI twice in 6 rings, and 2 * 2 + 0 = 4 gives UUII and then a cut-off UU. A raised frame
// of width 3 and depth 2 has both bevels claiming ring 2, and the outer one wins.
INSTANTIATE_TEST_SUITE_P(Frames, RingRules,
    ::testing::Values(
        RingCase{"raised, depth 1: bevel, flat, counter-bevel", rtUd, 3, 1, 0, "UFI"},
        RingCase{"raised, depth 2: the outer bevel wins ring 2", rtUd, 3, 2, 0, "UUI"},
        RingCase{"raised, depth 0: every ring raised", rtUd, 3, 0, 0, "UUU"},
        RingCase{"sunken, depth 1", rtInd, 3, 1, 0, "IFU"},
        RingCase{"sunken, depth 0: every ring sunken", rtInd, 2, 0, 0, "II"},
        RingCase{"flat with a depth stays flat", rtIngen, 3, 2, 1, "FFF"},
        RingCase{"groove, depth 1, groove 1", rtRiflet, 6, 1, 1, "UFIUFI"},
        RingCase{"groove without groove width alternates", rtRiflet, 4, 1, 0, "UIUI"},
        RingCase{"groove, depth 2, groove 0", rtRiflet, 6, 2, 0, "UUIIUU"},
        RingCase{"groove, depth 0: every ring raised", rtRiflet, 3, 0, 2, "UUU"}),
    // Stable, readable test names: the case's description with its punctuation as underscores.
    [](const ::testing::TestParamInfo<RingCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores, so two
        // descriptions may not differ in punctuation alone.
        std::string name;
        for (const char ch : std::string(info.param.what)) {
            // isalnum is undefined for negative values, which a plain char can hold for non-ASCII
            // text.
            const bool alnum = std::isalnum(static_cast<unsigned char>(ch));
            if (alnum)
                name += ch;
            else if (!name.empty() && name.back() != '_')
                name += '_';
        }
        while (!name.empty() && name.back() == '_')
            name.pop_back();
        return name;
    });

TEST(XRamme, RingCornersTakeFirstColourBottomLeftAndSecondTopRight)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetArt(rtUd);
    r.SetBredde(1);
    r.MakeRamme(c, {0, 0, 9, 9});
    // The light left side keeps the bottom-left corner, and the shadowed right side keeps the
    // top-right one.
    EXPECT_EQ(c.GetPixel(0, 9), Lys);
    EXPECT_EQ(c.GetPixel(9, 0), Skygge);
    EXPECT_EQ(c.GetPixel(0, 0), Lys);
    EXPECT_EQ(c.GetPixel(9, 9), Skygge);
}

TEST(XRamme, TenByTenFrameWithFillColoursAllHundredPixels)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetArt(rtIngen);
    r.SetBredde(1);
    r.SetFarveFelt(true);
    r.MakeRamme(c, {0, 0, 9, 9});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const TColor want = (x > 9 || y > 9) ? Baggrund : (x == 0 || y == 0 || x == 9 || y == 9) ? Flad : Fyld;
            ASSERT_EQ(c.GetPixel(x, y), want) << x << "," << y;
        }
}

TEST(XRamme, WidthZeroFillsTheRectangleWithoutTheExtension)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetFarveFelt(true);
    r.SetOmrids(true);
    // Bredde is still 0, so right and bottom are excluded: the fill covers 1 to 8 and leaves
    // column and row 9 alone. The outline is on, yet the corner pixels show the fill.
    r.MakeRamme(c, {1, 1, 9, 9});
    EXPECT_EQ(c.GetPixel(1, 1), Fyld);
    EXPECT_EQ(c.GetPixel(8, 8), Fyld);
    EXPECT_EQ(c.GetPixel(9, 5), Baggrund);
    EXPECT_EQ(c.GetPixel(5, 9), Baggrund);
}

TEST(XRamme, WidthZeroWithoutFillDrawsNothingEvenWithOutline)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetOmrids(true);
    r.MakeRamme(c, {0, 0, 9, 9});
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(c.GetPixel(x, y), Baggrund);
}

TEST(XRamme, ActiveOutlineAddsOneRingUnderTheOutlineInMakeRammeArt)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetAnvendOmrids(true);
    r.MakeRammeArt(c, {0, 0, 9, 9}, rtUd);
    // The outline (Farve) covers columns and rows 0..8; the ring's right and bottom sides
    // stay visible on column and row 9.
    EXPECT_EQ(c.GetPixel(0, 5), Flad);
    EXPECT_EQ(c.GetPixel(5, 0), Flad);
    EXPECT_EQ(c.GetPixel(8, 5), Flad);
    EXPECT_EQ(c.GetPixel(5, 8), Flad);
    EXPECT_EQ(c.GetPixel(9, 5), Skygge);
    EXPECT_EQ(c.GetPixel(5, 9), Skygge);
    EXPECT_EQ(c.GetPixel(4, 4), Baggrund);
}

TEST(XRamme, OutlineWithWidthOverdrawsLeftAndTopAndLiesInsideRightAndBottom)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetArt(rtUd);
    r.SetBredde(2);
    r.SetOmrids(true);
    // Ring 1 lies on columns 0 and 9, ring 2 on 1 and 8. The outline takes columns 0 and 8, which
    // leaves the shadow of ring 1 at 9 and the light of ring 2 at 1.
    r.MakeRamme(c, {0, 0, 9, 9});
    EXPECT_EQ(c.GetPixel(0, 5), Flad);
    EXPECT_EQ(c.GetPixel(9, 5), Skygge);
    EXPECT_EQ(c.GetPixel(8, 5), Flad);
    EXPECT_EQ(c.GetPixel(1, 5), Lys);
}

TEST(XRamme, ActiveColourWinsOverHoverColourForFlatRings)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetBredde(1);
    r.SetAktivFarve(clAqua);
    r.SetOverFarve(clMaroon);
    r.SetFarveAktiv(true);
    r.SetFarveOver(true);
    r.MakeRamme(c, {0, 0, 9, 9});
    EXPECT_EQ(c.GetPixel(0, 5), clAqua);
    // Hover is still on, so the same ring falls back to the hover colour.
    r.SetFarveAktiv(false);
    r.MakeRamme(c, {0, 0, 9, 9});
    EXPECT_EQ(c.GetPixel(0, 5), clMaroon);
}

TEST(XRamme, StandardBevelIsOutlineTwoRingsAndButtonFace)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetBredde(5); // ignored
    r.SetArt(rtRiflet);
    r.MakeStandard(c, {0, 0, 9, 9}, rrUd);
    // System colours are resolved first because the canvas returns plain RGB values. Column 9
    // stays background, as the right edge is excluded here.
    const std::vector<TColor> row = {clBlack, Lys, Lys, ColorToRGB(clBtnFace), ColorToRGB(clBtnFace),
        ColorToRGB(clBtnFace), ColorToRGB(clBtnFace), Skygge, clBlack, Baggrund};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(c.GetPixel(x, 5), row[std::size_t(x)]) << x;
}

TEST(XRamme, ChangeEventFollowsTheSetterRules)
{
    TXRamme r;
    int n = 0;
    r.OnChange = [&] { ++n; };
    // The count is never reset, so each expectation includes the earlier steps.
    r.SetBredde(0); // unchanged
    EXPECT_EQ(n, 0);
    r.SetBredde(2);
    EXPECT_EQ(n, 1);
    r.SetIndreFelt(false); // always
    r.SetTilpasAlign(false);
    EXPECT_EQ(n, 3);
    r.SetKlikType(ktAlle); // never
    r.SetFarveAktiv(true);
    r.SetFarveOver(true);
    r.SetAnvendOmrids(true);
    EXPECT_EQ(n, 3);
    TImageCanvas c(12, 12);
    // Both calls take their look as arguments and must leave the stored type and colour as they
    // were, without an event.
    r.TempRammeCol(c, {0, 0, 9, 9}, rtInd, clAqua);
    r.MakeStandard(c, {0, 0, 9, 9}, rrInd);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(r.Art(), rtIngen);
    EXPECT_EQ(r.Farve(), clBlack);
}

TEST(XRamme, TempRammeColDrawsWithTheGivenTypeAndColour)
{
    TImageCanvas c(12, 12, Baggrund);
    TXRamme r;
    Farver(r);
    r.SetBredde(1);
    r.SetArt(rtUd);
    r.TempRammeCol(c, {0, 0, 9, 9}, rtIngen, clAqua);
    EXPECT_EQ(c.GetPixel(0, 5), clAqua);
    EXPECT_EQ(r.Art(), rtUd);
    EXPECT_EQ(r.Farve(), Flad);
}
