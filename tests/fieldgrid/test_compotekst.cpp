// The composite text writer on a canvas with fixed fake metrics: every character 10 pixels wide,
// every text 13 pixels high.
#include "toolkit/fieldgrid/CompoTekst.h"

#include <gtest/gtest.h>

using namespace toolkit::fieldgrid;
using namespace platform;

namespace {

// Only the colour is set, because the fake canvas measures every font alike. The recorded colour
// is what tells the tests which font the writer picked.
TFont Skrift(TColor c)
{
    TFont f;
    f.Color = c;
    return f;
}

// Passed to SkrivTekst as the cell's own font, which the normal state uses. Black differs from the
// fixture's four fonts.
const TFont CT = Skrift(clBlack);

// Each test gets a fresh canvas and writer. The four fonts have different colours, so the Color of
// a recorded call shows which one was used.
struct Writer : ::testing::Test {
    TFakeTextCanvas can{200, 100, 10, 13};
    TCompoTekst t;
    Writer()
    {
        t.SetFontAktiv(Skrift(clRed));
        t.SetFontOver(Skrift(clNavy));
        t.SetFontInAktiv(Skrift(clGray));
        t.SetFontDybde(Skrift(clSilver));
    }
};

} // namespace

// With nothing to write, the brush is left as it was: bsClear stays bsClear, while a drawn text
// leaves it solid.
TEST_F(Writer, EmptyTextDrawsNothingAndLeavesTheCanvasAlone)
{
    can.Brush.Style = TBrushStyle::bsClear;
    can.Brush.Color = clAqua;
    t.SkrivTekst(can, {0, 0, 50, 20}, CT, QString(), fsNormal);
    EXPECT_TRUE(can.Calls.empty());
    EXPECT_EQ(can.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(can.GetPixel(5, 5), clWhite);
}

// The colour is restored but the style is not: bsClear goes in and bsSolid comes out. A caller
// that needs a clear brush must set it again after each text.
TEST_F(Writer, BrushIsSolidInItsEarlierColourAfterwards)
{
    can.Brush.Color = clAqua;
    can.Brush.Style = TBrushStyle::bsClear;
    t.SkrivTekst(can, {0, 0, 50, 20}, CT, "ab", fsNormal);
    EXPECT_EQ(can.Brush.Style, TBrushStyle::bsSolid);
    EXPECT_EQ(can.Brush.Color, clAqua);
}

TEST_F(Writer, RightAlignOverrideHoldsForOneTextOnly)
{
    t.SetAlignVandret(tvVenstre);
    t.SetMargenVenstre(4);
    t.SetMargenHojre(4);
    t.SetHojreStillet(true);
    t.SkrivTekst(can, {0, 0, 77, 27}, CT, "0", fsNormal);
    ASSERT_EQ(can.Calls.size(), 1u);
    // The right edge of the 10 pixel wide text must lie at 73, so it starts at 63. The height is
    // centred: (27 - 13) / 2 = 7.
    EXPECT_EQ(can.Calls[0].X + 10, 77 - 4);
    EXPECT_EQ(can.Calls[0].Y, 7);
    // The override leaves the stored alignment alone, so once it is switched off the text is back
    // at the left margin of 4.
    EXPECT_EQ(t.AlignVandret(), tvVenstre);
    t.SetHojreStillet(false);
    t.SkrivTekst(can, {0, 0, 77, 27}, CT, "0", fsNormal);
    EXPECT_EQ(can.Calls[1].X, 4);
}

TEST_F(Writer, TooWideTextIsCutWithoutEllipsisAndPlacedByItsCutWidth)
{
    // Three characters take 30 of the 35 pixels and a fourth would need 40. The height of 13 is
    // just enough for one line.
    t.SkrivTekst(can, {0, 0, 35, 13}, CT, "ABCDEF", fsNormal);
    ASSERT_EQ(can.Calls.size(), 1u);
    EXPECT_EQ(can.Calls[0].Text, "ABC");
    EXPECT_EQ(can.Calls[0].X, 2); // centred: (35 - 30) div 2
}

TEST_F(Writer, CuttingSumsSingleCharacterWidths)
{
    // "aW" takes 10 + 25 = 35 pixels and the "b" would make it 45, one more than the 44 there are.
    // At the usual width of 10 all four characters would fit.
    can.Widths[u'W'] = 25;
    t.SetAlignVandret(tvVenstre);
    t.SkrivTekst(can, {0, 0, 44, 13}, CT, "aWbc", fsNormal);
    ASSERT_EQ(can.Calls.size(), 1u);
    EXPECT_EQ(can.Calls[0].Text, "aW");
}

TEST_F(Writer, TextHigherThanTheRectangleIsNotDrawn)
{
    // One pixel less than the text height of 13 is enough to drop the text; it is not clipped.
    t.SkrivTekst(can, {0, 0, 100, 12}, CT, "a", fsNormal);
    EXPECT_TRUE(can.Calls.empty());
}

TEST_F(Writer, WrappingBreaksAtTheSpaceAndDropsIt)
{
    t.SetOpdelTekst(true);
    // The rectangle holds four characters, so "ab c" would fit but "cd" would be split; the break
    // goes back to the space. Wrapped lines start at the top left corner, without the centring a
    // single line gets by default.
    t.SkrivTekst(can, {5, 5, 45, 40}, CT, "ab cd", fsNormal);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[0].Text, "ab");
    EXPECT_EQ(can.Calls[0].X, 5);
    EXPECT_EQ(can.Calls[0].Y, 5);
    EXPECT_EQ(can.Calls[1].Text, "cd");
    EXPECT_EQ(can.Calls[1].Y, 18);
}

TEST_F(Writer, WrappingUsesLineSpacingAndStopsAtTheBottom)
{
    t.SetOpdelTekst(true);
    t.SetLinieAfstand(2);
    // Each line moves down 13 + 2 = 15. The second ends at 28, within the 30, but a third would
    // start at 30 and has no room, so "ef" is lost.
    t.SkrivTekst(can, {0, 0, 20, 30}, CT, "ab cd ef", fsNormal);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[1].Y, 15);
}

TEST_F(Writer, RectangleNarrowerThanACharacterDrawsEmptyLinesToTheBottom)
{
    t.SetOpdelTekst(true);
    // No character fits in 5 pixels, so each line comes out empty, yet it is still recorded and
    // still moves down. Lines at 0, 13 and 26 fit; one at 39 would end at 52, past the bottom at
    // 40.
    t.SkrivTekst(can, {0, 0, 5, 40}, CT, "ab", fsNormal);
    ASSERT_EQ(can.Calls.size(), 3u);
    for (const auto& c : can.Calls)
        EXPECT_TRUE(c.Text.isEmpty());
}

TEST_F(Writer, WrappingWithALineSpacingThatDoesNotMoveDownStillEnds)
{
    // Guards against a hang: the empty line can never take the character and never moves down.
    t.SetOpdelTekst(true);
    // A spacing of -13 cancels the text height of 13, so the next line would start where this one
    // did.
    t.SetLinieAfstand(-13);
    t.SkrivTekst(can, {0, 0, 5, 40}, CT, "ab", fsNormal);
    EXPECT_EQ(can.Calls.size(), 1u);
}

TEST_F(Writer, AmpersandUnderlinesTheNextCharacter)
{
    t.SetGenkey(true);
    t.SetAlignVandret(tvVenstre);
    t.SkrivTekst(can, {0, 0, 100, 13}, CT, "&ab", fsNormal);
    // The text is split in two calls because only "a" is underlined. The ampersand takes no room:
    // "b" starts one character after "a", at 5 + 10 = 15.
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[0].Text, "a");
    EXPECT_EQ(can.Calls[0].X, 5);
    EXPECT_TRUE(can.Calls[0].Style & fsUnderline);
    EXPECT_EQ(can.Calls[1].Text, "b");
    EXPECT_EQ(can.Calls[1].X, 15);
    EXPECT_FALSE(can.Calls[1].Style & fsUnderline);
}

TEST_F(Writer, TwoAmpersandsGiveOneUnderlinedAmpersand)
{
    t.SetGenkey(true);
    t.SetAlignVandret(tvVenstre);
    // The first ampersand is the marker and the second is the character it marks.
    t.SkrivTekst(can, {0, 0, 100, 13}, CT, "&&", fsNormal);
    ASSERT_EQ(can.Calls.size(), 1u);
    EXPECT_EQ(can.Calls[0].Text, "&");
    EXPECT_TRUE(can.Calls[0].Style & fsUnderline);
}

TEST_F(Writer, ActiveStateIsPressedByTheActiveOffset)
{
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsNormal);
    // The fixture sets no offset, so the 2 pixels right and down are the writer's own default.
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsAktiv);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[1].X, can.Calls[0].X + 2);
    EXPECT_EQ(can.Calls[1].Y, can.Calls[0].Y + 2);
}

TEST_F(Writer, FontFollowsTheCellState)
{
    struct Case {
        std::uint8_t state;
        TColor colour;
    };
    // A cell both hovered and active gets the active font, so active wins over hover.
    for (const Case c : {Case{fsNormal, clBlack}, Case{fsAktiv, clRed}, Case{fsOver, clNavy}, Case{fsOverAktiv, clRed}, Case{fsInAktiv, clGray}}) {
        can.Calls.clear();
        t.SkrivTekst(can, {0, 0, 100, 30}, CT, "x", c.state);
        ASSERT_EQ(can.Calls.size(), 1u);
        EXPECT_EQ(can.Calls[0].Color, c.colour) << int(c.state);
    }
}

TEST_F(Writer, RaisedReliefDrawsShadowUpLeftThenForegroundInPlace)
{
    t.SetTypeTekst(true);
    t.SetNormal(ttUd);
    t.SetDybdeLodret(1);
    t.SetDybdeVandret(1);
    // The shadow must come first, since the foreground is painted over it. The foreground stays
    // where plain text would be: (100 - 20) / 2 = 40.
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsNormal);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[0].Color, clSilver);
    EXPECT_EQ(can.Calls[1].Color, clBlack);
    EXPECT_EQ(can.Calls[0].X, can.Calls[1].X - 1);
    EXPECT_EQ(can.Calls[0].Y, can.Calls[1].Y - 1);
    EXPECT_EQ(can.Calls[1].X, 40);
}

TEST_F(Writer, SunkenReliefShiftsDownRight)
{
    t.SetTypeTekst(true);
    t.SetNormal(ttInd);
    // The unequal depths show which axis each one moves: DybdeLodret shifts X by 2 and
    // DybdeVandret shifts Y by 1.
    t.SetDybdeLodret(2);
    t.SetDybdeVandret(1);
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsNormal);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[0].X, can.Calls[1].X + 2);
    EXPECT_EQ(can.Calls[0].Y, can.Calls[1].Y + 1);
}

TEST_F(Writer, ReliefWithWrappingAlsoDrawsTheForeground)
{
    t.SetTypeTekst(true);
    t.SetNormal(ttUd);
    t.SetDybdeLodret(1);
    t.SetOpdelTekst(true);
    // One wrapped line gives two calls, the shadow and then the text. X is 0 rather than 40
    // because wrapped lines are not centred.
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsNormal);
    ASSERT_EQ(can.Calls.size(), 2u);
    EXPECT_EQ(can.Calls[1].Color, clBlack);
    EXPECT_EQ(can.Calls[1].X, 0);
}

TEST_F(Writer, PlainReliefTypeOnAHoveredCellUsesTheActiveFont)
{
    t.SetTypeTekst(true);
    t.SetOver(ttNormal);
    // ttNormal draws no shadow, hence one call. The colour is red here, whereas a hovered cell
    // with TypeTekst off is written in navy.
    t.SkrivTekst(can, {0, 0, 100, 30}, CT, "ab", fsOver);
    ASSERT_EQ(can.Calls.size(), 1u);
    EXPECT_EQ(can.Calls[0].Color, clRed);
}

TEST_F(Writer, VerticalTextWritesOneCharacterPerLineWithHalfLinesForSpaces)
{
    t.SetLodretTekst(true);
    t.SetAlignVandret(tvVenstre);
    t.SetAlignLodret(tlOppe);
    t.SetHojreStillet(true); // no effect on vertical text
    // The space makes no call of its own; it only moves down by half a line, 13 div 2 = 6.
    t.SkrivTekst(can, {3, 4, 50, 100}, CT, "A BC", fsNormal);
    ASSERT_EQ(can.Calls.size(), 3u);
    EXPECT_EQ(can.Calls[0].X, 3);
    EXPECT_EQ(can.Calls[0].Y, 4);
    EXPECT_EQ(can.Calls[1].Text, "B");
    EXPECT_EQ(can.Calls[1].Y, 4 + 13 + 6);
    EXPECT_EQ(can.Calls[2].Y, 4 + 13 + 6 + 13);
}

TEST_F(Writer, VerticalTextStopsBeforeTheBottomAndNeedsRoomForOneLetter)
{
    t.SetLodretTekst(true);
    t.SetAlignLodret(tlOppe);
    t.SkrivTekst(can, {0, 0, 20, 30}, CT, "ABCD", fsNormal);
    EXPECT_EQ(can.Calls.size(), 2u); // "A" at 0, "B" at 13; then 26 + 13 > 30
    can.Calls.clear();
    // A width of 9 is one pixel short of a letter, so nothing is written, although the height has
    // room for two.
    t.SkrivTekst(can, {0, 0, 9, 30}, CT, "ABCD", fsNormal);
    EXPECT_TRUE(can.Calls.empty());
}

TEST_F(Writer, EveryStoredSettingRaisesTheChangeEvent)
{
    int n = 0;
    t.OnChange = [&] { ++n; };
    t.SetMargenOppe(0);
    // An untouched writer already centres, yet setting tvCenter raises the event: the setter does
    // not compare with the old value. SetHojreStillet is the exception and stays silent.
    t.SetAlignVandret(tvCenter);
    t.SetFontAktiv(CT);
    EXPECT_EQ(n, 3);
    t.SetHojreStillet(true);
    EXPECT_EQ(n, 3);
}
