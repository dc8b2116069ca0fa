// Text field styles on a canvas with fixed text metrics (every character 10 wide, lines 13
// high): alignment, cutting with "...", state colours, shadow, down shift, accelerators,
// vertical and wrapped text.

#include "helpers.h"

#include "toolkit/framed/TekstX.h"

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;
using platform::TFakeTextCanvas;

namespace {

// One drawing of text as the tests compare it. The defaulted comparison covers all four members,
// so a wrong underline fails as surely as a wrong position.
struct Call {
    int x, y;
    QString text;
    bool underlined;
    friend bool operator==(const Call&, const Call&) = default;
};

// With this operator a failed comparison prints positions and text instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Call& c)
{
    return os << "(" << c.x << "," << c.y << ",\"" << c.text.toStdString() << "\"" << (c.underlined ? ",u" : "") << ")";
}

// The font style is reduced to its underline bit, and the colour is left out; the test that cares
// about colours reads them from the canvas itself.
std::vector<Call> Calls(const TFakeTextCanvas& c)
{
    std::vector<Call> out;
    for (const auto& k : c.Calls)
        out.push_back({k.X, k.Y, k.Text, (k.Style & platform::fsUnderline) != 0});
    return out;
}

platform::TFont FontOf(TColor colour)
{
    platform::TFont f;
    f.Color = colour;
    return f;
}

} // namespace

TEST(TekstX, NormalTextAlignment)
{
    struct Case { const char* name; TAlignVandretX h; TAlignLodretX v; int margin; Call at; };
    // "ABCD" is 40 wide and 13 high in a field of 100 x 20. Centred it starts at 10 + (100 - 40) /
    // 2 = 40 and 10 + (20 - 13) / 2 = 13, with the half pixel dropped; right and bottom give 110 -
    // 40 = 70 and 30 - 13 = 17.
    const Case cases[] = {
        {"centred both ways", avCentrer, alCentrer, 0, {40, 13, "ABCD", false}},
        {"right and bottom", avHojre, alNede, 0, {70, 17, "ABCD", false}},
        {"left and top", avVenstre, alOppe, 0, {10, 10, "ABCD", false}},
        {"margins shrink the text rectangle", avVenstre, alOppe, 3, {13, 13, "ABCD", false}},
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 100);
        TTekstX t;
        t.SetAlignVandret(k.h);
        t.SetAlignLodret(k.v);
        t.SetMargenVenstre(k.margin);
        t.SetMargenOppe(k.margin);
        t.SkrivTekst(c, {10, 10, 110, 30}, FontOf(platform::clBlack), "ABCD", 1);
        EXPECT_EQ(Calls(c), std::vector<Call>{k.at}) << k.name;
    }
}

TEST(TekstX, TooWideTextIsCutWithDots)
{
    struct Case { int width; QString text; QString shown; };
    // In width 25 two characters fit, too few to give up three for the dots, so "AB..." is drawn
    // 50 wide and runs past the field. A text of exactly 100 is not cut.
    const Case cases[] = {
        {100, "ABCDEFGHIJKLMNO", "ABCDEFG..."}, // the 10 characters that fit, the last 3 replaced
        {25, "ABCDEFGHIJKLMNO", "AB..."},       // a prefix of 2 keeps both characters
        {100, "ABCDEFGHIJ", "ABCDEFGHIJ"},      // exactly fits
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 100);
        TTekstX t;
        t.SetAlignVandret(avVenstre);
        t.SkrivTekst(c, {0, 0, k.width, 20}, FontOf(platform::clBlack), k.text, 1);
        // Calls[0] is read next, so the test has to stop here if nothing was drawn.
        ASSERT_EQ(c.Calls.size(), 1u);
        EXPECT_EQ(c.Calls[0].Text, k.shown);
    }
}

TEST(TekstX, StateColoursShadowAndDownShift)
{
    struct Case {
        const char* name;
        int state;
        bool shadow;
        std::vector<std::pair<Call, TColor>> calls;
    };
    // The font has a colour that the style never uses, so navy in a result means that no state
    // colour was applied.
    const TColor font = platform::clNavy;
    // Field (0, 0, 100, 20), left and top aligned; shadow colour white, text colours distinct.
    const Case cases[] = {
        {"normal", 1, false, {{{0, 0, "Hej", false}, platform::clBlack}}},
        {"over", 3, false, {{{0, 0, "Hej", false}, platform::clOlive}}},
        {"down moves one pixel right and down", 2, false, {{{1, 1, "Hej", false}, platform::clGreen}}},
        {"like down", 4, false, {{{1, 1, "Hej", false}, platform::clGreen}}},
        {"down with shadow: both move", 2, true, {{{2, 2, "Hej", false}, platform::clWhite}, {{1, 1, "Hej", false}, platform::clGreen}}},
        {"inactive: always a shadow first", 0, false, {{{1, 1, "Hej", false}, platform::clWhite}, {{0, 0, "Hej", false}, platform::clGray}}},
        {"unknown state keeps the font's colour", 7, false, {{{0, 0, "Hej", false}, font}}},
        {"unknown state with shadow: the shadow colour stays", 7, true, {{{1, 1, "Hej", false}, platform::clWhite}, {{0, 0, "Hej", false}, platform::clWhite}}},
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 100);
        TTekstX t;
        t.SetAlignVandret(avVenstre);
        t.SetAlignLodret(alOppe);
        // The inactive and the shadow colour are not set here; the grey and white expected above
        // are the style's defaults.
        t.SetFarveNormal(platform::clBlack);
        t.SetFarveOver(platform::clOlive);
        t.SetFarveAktiv(platform::clGreen);
        t.SetSkyggeTekst(k.shadow);
        t.SkrivTekst(c, {0, 0, 100, 20}, FontOf(font), "Hej", k.state);
        ASSERT_EQ(c.Calls.size(), k.calls.size()) << k.name;
        for (std::size_t i = 0; i < k.calls.size(); ++i) {
            EXPECT_EQ(Calls(c)[i], k.calls[i].first) << k.name;
            EXPECT_EQ(c.Calls[i].Color, k.calls[i].second) << k.name << " call " << i;
        }
        // The inactive state forces a shadow although the flag is off, and this must not remain in
        // the style, which may draw other states later.
        EXPECT_EQ(t.SkyggeTekst(), k.shadow) << k.name << ": the forced shadow lasts one drawing";
    }
}

TEST(TekstX, ResultIsTheTextRectangleOrTheShadowsRectangle)
{
    TFakeTextCanvas c(200, 100);
    TTekstX t;
    t.SetMargenVenstre(2);
    const TRect R{10, 10, 110, 30};
    // An empty text returns before the margins are applied: the left edge stays 10 although the
    // margin is 2.
    EXPECT_EQ(t.SkrivTekst(c, R, FontOf(platform::clBlack), "", 1), R);
    EXPECT_TRUE(c.Calls.empty()) << "an empty text draws nothing";
    EXPECT_EQ(t.SkrivTekst(c, R, FontOf(platform::clBlack), "x", 1), (TRect{12, 10, 110, 30}));
    // In the inactive state the result is the shadow's rectangle, the text rectangle {12, 10, 110,
    // 30} moved by one on all edges.
    EXPECT_EQ(t.SkrivTekst(c, R, FontOf(platform::clBlack), "x", 0), (TRect{13, 11, 111, 31}));
}

TEST(TekstX, AcceleratorLettersAreUnderlined)
{
    // The first "&" is not drawn; it marks the character after it, which may be another "&". One
    // at the end has nothing to mark and disappears. Centring still counts it: (100 - 30) / 2 =
    // 35, then 5 more, gives 40.
    struct Case { QString text; std::vector<Call> calls; };
    // Field (0, 0, 100, 20) centred: a 3-character text starts at 35, plus half the width of "&".
    const Case cases[] = {
        {"&Ja", {{40, 3, "J", true}, {50, 3, "a", false}}},
        {"J&&", {{40, 3, "J", false}, {50, 3, "&", true}}},
        {"Ja&", {{40, 3, "J", false}, {50, 3, "a", false}}},
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 100);
        TTekstX t;
        t.SetGenkey(true);
        t.SkrivTekst(c, {0, 0, 100, 20}, FontOf(platform::clBlack), k.text, 1);
        EXPECT_EQ(Calls(c), k.calls) << k.text.toStdString();
    }
}

TEST(TekstX, VerticalText)
{
    struct Case { const char* name; TAlignLodretX v; int height; QString text; std::vector<Call> calls; };
    // A line is 16 high and a space 8, so in "A B" the B stands at 16 + 8 = 24. In height 40 a
    // third line would end at 48 and is left out. At the bottom two lines start at 100 - 32 = 68.
    // Centred, "A B" is 16 + 8 + 16 = 40 high and starts at (100 - 40) / 2 = 30.
    const Case cases[] = {
        {"a space takes half a line", alOppe, 100, "A B", {{0, 0, "A", false}, {0, 24, "B", false}}},
        {"stops when the next line would not fit", alOppe, 40, "ABCD", {{0, 0, "A", false}, {0, 16, "B", false}}},
        {"bottom: one line per character above the bottom", alNede, 100, "AB", {{0, 68, "A", false}, {0, 84, "B", false}}},
        {"centred: spaces count half", alCentrer, 100, "A B", {{0, 30, "A", false}, {0, 54, "B", false}}},
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 200, 10, 16);
        TTekstX t;
        t.SetLodretTekst(true);
        t.SetAlignVandret(avVenstre);
        t.SetAlignLodret(k.v);
        t.SkrivTekst(c, {0, 0, 50, k.height}, FontOf(platform::clBlack), k.text, 1);
        EXPECT_EQ(Calls(c), k.calls) << k.name;
    }
}

TEST(TekstX, WrappedText)
{
    struct Case { const char* name; int width, height; QString text; std::vector<Call> calls; };
    // Width 50 holds five characters. "AB CDEF" needs seven, so it breaks at the space, while "KL
    // MN" fits exactly and keeps its own. In height 30 a third line would run from 26 to 39, so it
    // is not drawn.
    const Case cases[] = {
        {"fits on one line: top-left even when centred", 100, 40, "AB CD", {{0, 0, "AB CD", false}}},
        {"breaks before a word that would not fit; the space is dropped", 50, 100, "AB CDEF",
         {{0, 0, "AB", false}, {0, 13, "CDEF", false}}},
        {"a word wider than the line breaks between characters", 50, 100, "ABCDEFGHIJKL MN",
         {{0, 0, "ABCDE", false}, {0, 13, "FGHIJ", false}, {0, 26, "KL MN", false}}},
        {"stops silently when the lines run out", 50, 30, "ABCDEFGHIJKL MN", {{0, 0, "ABCDE", false}, {0, 13, "FGHIJ", false}}},
    };
    for (const Case& k : cases) {
        TFakeTextCanvas c(200, 200);
        TTekstX t;
        t.SetOpdelTekst(true);
        t.SkrivTekst(c, {0, 0, k.width, k.height}, FontOf(platform::clBlack), k.text, 1);
        EXPECT_EQ(Calls(c), k.calls) << k.name;
    }
}

TEST(TekstX, LineSpacingAddsToTheLineStepAndANonPositiveStepStillEnds)
{
    TFakeTextCanvas c(200, 200);
    TTekstX t;
    t.SetOpdelTekst(true);
    t.SetLinieAfstand(4);
    t.SkrivTekst(c, {0, 0, 50, 100}, FontOf(platform::clBlack), "AB CDEF", 1);
    ASSERT_EQ(c.Calls.size(), 2u);
    // The step is the line height plus the spacing, 13 + 4 = 17.
    EXPECT_EQ(c.Calls[1].Y, 17);

    // A new canvas is needed, as the old one still holds the two calls from above and would hide
    // an empty result.
    TFakeTextCanvas d(200, 200);
    // The step becomes 13 - 20 = -7, so the lines move upwards and never reach the bottom of the
    // field. Drawing has to end for another reason, and the test passes only if the call returns.
    t.SetLinieAfstand(-20);
    t.SkrivTekst(d, {0, 0, 50, 100}, FontOf(platform::clBlack), "ABCDEFGHIJKLMNOPQRST", 1);
    EXPECT_FALSE(d.Calls.empty());
}
