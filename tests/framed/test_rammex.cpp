// Frame styles: rings, bevels, grooves, states, focus, outline and fill, read back pixel by pixel.

#include "helpers.h"

#include "toolkit/framed/RammeX.h"

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;
using platform::TImageCanvas;

namespace {

// These eight colours differ from each other and from the magenta canvas, so one pixel tells which
// part of the style drew it.
constexpr TColor kLys = platform::clYellow;
constexpr TColor kSkygge = platform::clBlue;
constexpr TColor kRamme = platform::clRed;
constexpr TColor kAktiv = platform::clGreen;
constexpr TColor kOver = platform::clOlive;
constexpr TColor kUaktiv = platform::clGray;
constexpr TColor kFelt = platform::clSilver;
constexpr TColor kOmrids = platform::clBlack;

// The frame is drawn on (2, 2, 37, 37) of a magenta 40 x 40 canvas.
constexpr TRect kR{2, 2, 37, 37};
// Row 19 is half way between 2 and 37, clear of the top and bottom rings drawn in these tests, so
// only the sides of a ring are read there.
constexpr int kMid = 19;

// Every colour is set before drawing, since Rings recognises a ring only by these constants and
// would stop at a default colour.
void Colour(TRammeX& f)
{
    f.SetFarveLys(kLys);
    f.SetFarveSkygge(kSkygge);
    f.SetFarveRamme(kRamme);
    f.SetFarveAktiv(kAktiv);
    f.SetFarveOver(kOver);
    f.SetFarveUaktiv(kUaktiv);
    f.SetFarveFelt(kFelt);
    f.SetFarveOmrids(kOmrids);
}

// The rings from the outside in, read on the left and right columns at mid height:
// U raised, I sunken, K outline, and a flat ring by its colour: R normal, A down, O over,
// G inactive. Reading stops at the first pixel that is no ring.
std::string Rings(TImageCanvas& c)
{
    // At most 17 rings are read: the last pair is columns 2 + 16 = 18 and 37 - 16 = 21, so the two
    // sides never cross.
    std::string out;
    for (int i = 0; i < 17; ++i) {
        // A bevel has different colours left and right, and the order tells raised from sunken; a
        // flat ring has one colour on both sides. The fill colour is not in the list and so ends
        // the reading.
        const TColor l = c.GetPixel(kR.Left + i, kMid), r = c.GetPixel(kR.Right - i, kMid);
        if (l == kLys && r == kSkygge) out += 'U';
        else if (l == kSkygge && r == kLys) out += 'I';
        else if (l == kOmrids && r == kOmrids) out += 'K';
        else if (l == r && l == kRamme) out += 'R';
        else if (l == r && l == kAktiv) out += 'A';
        else if (l == r && l == kOver) out += 'O';
        else if (l == r && l == kUaktiv) out += 'G';
        else break;
    }
    return out;
}

struct RingCase {
    const char* name;
    TRammeXType art;
    int bredde, rifler, dybde;
    std::string rings;
};

} // namespace

TEST(RammeX, RingsOfEveryTypeFollowWidthBevelDepthAndGrooveWidth)
{
    // Without grooves, the outer rings up to the depth take the first bevel, the same number at
    // the inner edge take the opposite one, and the rest are flat. With grooves the pattern
    // repeats: width 4 and depth 1 give U, R, R, I, and a frame width of 5 is rounded up to two
    // such grooves, 8 rings. With groove width 0 the bevels come on top of the width: 1 + 3 + 1 =
    // 5 rings.
    const RingCase cases[] = {
        {"flat, two rings", rtIngen, 2, 0, 0, "RR"},
        {"raised without depth: every ring raised", rtUd, 3, 0, 0, "UUU"},
        {"raised, one ring of depth one: the raised test comes first", rtUd, 1, 0, 1, "U"},
        {"raised, width 3 depth 1: raised, flat, sunken", rtUd, 3, 0, 1, "URI"},
        {"sunken, width 3 depth 1: sunken, flat, raised", rtInd, 3, 0, 1, "IRU"},
        {"sunken, width 2 depth 2: both sunken", rtInd, 2, 0, 2, "II"},
        {"grooves of the main panels: g = 0, sunken and raised alternate", rtRifletInd, 6, 1, 1, "IUIUIU"},
        {"groove width 4, depth 1, width 5: two whole grooves, eight rings", rtRifletUd, 5, 4, 1, "URRIURRI"},
        {"no groove width: one groove of n flat rings between the bevels", rtRifletUd, 3, 0, 1, "URRRI"},
        {"grooved without depth: n flat rings", rtRifletUd, 3, 2, 0, "RRR"},
        {"grooved inwards without depth: n flat rings", rtRifletInd, 4, 1, 0, "RRRR"},
        {"width 0: no ring", rtUd, 0, 0, 0, ""},
    };
    for (const RingCase& k : cases) {
        TImageCanvas c(40, 40, kMagenta);
        TRammeX f;
        Colour(f);
        f.SetArt(k.art);
        f.SetBredde(k.bredde);
        f.SetBreddeRifler(k.rifler);
        f.SetBreddeDybde(k.dybde);
        // State 1 is the normal state, and without focus nothing is added to the rings.
        f.MakeRamme(c, kR, 1, false);
        EXPECT_EQ(Rings(c), k.rings) << k.name;
        // The fill covers what the rings leave.
        EXPECT_EQ(c.GetPixel(kMid, kMid), kFelt) << k.name;
    }
}

TEST(RammeX, RaisedRingHasShadowInTheTopRightAndLightInTheBottomLeftCorner)
{
    TImageCanvas c(40, 40, kMagenta);
    TRammeX f;
    Colour(f);
    f.SetArt(rtUd);
    f.MakeRamme(c, kR, 1, false);
    EXPECT_EQ(c.GetPixel(2, 2), kLys);
    // The right side owns both of its corners and so does the left, so the top and bottom edges
    // show their colour only between them.
    EXPECT_EQ(c.GetPixel(37, 2), kSkygge);
    EXPECT_EQ(c.GetPixel(2, 37), kLys);
    EXPECT_EQ(c.GetPixel(37, 37), kSkygge);
    // Right and bottom are part of the frame, nothing beyond them.
    EXPECT_EQ(c.GetPixel(38, 20), kMagenta);
    EXPECT_EQ(c.GetPixel(20, 38), kMagenta);
    EXPECT_EQ(c.GetPixel(1, 20), kMagenta);
}

TEST(RammeX, StateSelectsFrameTypeAndRingColour)
{
    // State 4 looks like down, and values outside 0 to 4 fall back to the inactive look, as 5 and
    // -1 show.
    struct Case { int state; std::string rings; };
    // Normal raised, inactive sunken, down and over flat (in their own colours).
    const Case cases[] = {{1, "U"}, {0, "I"}, {2, "A"}, {3, "O"}, {4, "A"}, {5, "I"}, {-1, "I"}};
    for (const Case& k : cases) {
        TImageCanvas c(40, 40, kMagenta);
        TRammeX f;
        Colour(f);
        // Each state gets its own frame type, so the letter read back shows which type was picked;
        // for the flat ones it also shows which colour.
        f.SetArt(rtUd);
        f.SetArtUaktiv(rtInd);
        f.SetReaktionNede(rtIngen);
        f.SetReaktionOver(rtRifletUd); // without depth: flat rings
        f.MakeRamme(c, kR, k.state, false);
        EXPECT_EQ(Rings(c), k.rings) << "state " << k.state;
    }
}

TEST(RammeX, FocusAddsARingAndTheOutlineOnlyOnFocusFrames)
{
    // Focus on a focus frame adds one ring, and the outline then covers the outermost: width 2
    // gives three rings, "KUU". The outline alone adds none to width 2 and gives "KU", but width 0
    // still gets one ring to carry it.
    struct Case { const char* name; int bredde; bool focus, focusRamme, omrids; std::string rings; };
    const Case cases[] = {
        {"focus on a focus frame: the outline replaces the outer ring, the type shows inside", 2, true, true, false, "KUU"},
        {"focus on a plain frame: nothing changes", 2, true, false, false, "UU"},
        {"outline without focus", 2, false, false, true, "KU"},
        {"no focus on a focus frame", 2, false, true, false, "UU"},
        {"width 0 with focus on a focus frame: one ring under the outline", 0, true, true, false, "K"},
        {"width 0 with the outline", 0, false, false, true, "K"},
    };
    for (const Case& k : cases) {
        TImageCanvas c(40, 40, kMagenta);
        TRammeX f;
        Colour(f);
        f.SetArt(rtUd);
        f.SetBredde(k.bredde);
        f.SetFocusRamme(k.focusRamme);
        f.SetMedOmrids(k.omrids);
        f.MakeRamme(c, kR, 1, k.focus);
        EXPECT_EQ(Rings(c), k.rings) << k.name;
        // Column 38 lies just outside the frame, so the added ring has to grow inwards.
        EXPECT_EQ(c.GetPixel(38, kMid), kMagenta) << k.name;
    }
}

TEST(RammeX, FillRules)
{
    // The list fill is tested first and takes the ring colour of the state, green for state 2 and
    // red for state 1. MedFeltFarve counts only when SomListe is off.
    struct Case { const char* name; bool medFeltFarve, somListe; int state; TColor inside; };
    const Case cases[] = {
        {"the fill colour", true, false, 1, kFelt},
        {"as a list: the state's ring colour, even without fill", false, true, 2, kAktiv},
        {"as a list wins over the fill colour", true, true, 1, kRamme},
        {"no fill: the inside is not touched", false, false, 1, kMagenta},
    };
    for (const Case& k : cases) {
        TImageCanvas c(40, 40, kMagenta);
        TRammeX f;
        Colour(f);
        // Without rings even the corner (2, 2) belongs to the fill, and the edges it leaves out
        // stay magenta.
        f.SetBredde(0);
        f.SetMedFeltFarve(k.medFeltFarve);
        f.SetSomListe(k.somListe);
        f.MakeRamme(c, kR, k.state, false);
        EXPECT_EQ(c.GetPixel(kMid, kMid), k.inside) << k.name;
        EXPECT_EQ(c.GetPixel(2, 2), k.inside) << k.name;
        // The fill is a rectangle on (L, T, Rt, B): the frame's right column and bottom row
        // belong to the rings only.
        EXPECT_EQ(c.GetPixel(36, 36), k.inside) << k.name;
        EXPECT_EQ(c.GetPixel(37, 20), kMagenta) << k.name;
        EXPECT_EQ(c.GetPixel(20, 37), kMagenta) << k.name;
    }
}

TEST(RammeX, KunRammeDrawsTheNormalLookWithoutListFillOrFocus)
{
    TImageCanvas c(40, 40, kMagenta);
    TRammeX f;
    Colour(f);
    f.SetArt(rtUd);
    f.SetBredde(2);
    // Both switches would show if KunRamme heeded them: a list fill would turn the middle red, and
    // a focus outline would put a K first.
    f.SetSomListe(true);
    f.SetFocusRamme(true);
    // The call takes neither state nor focus, so the style's normal type and colours are all it
    // can show.
    f.KunRamme(c, kR);
    EXPECT_EQ(Rings(c), "UU");
    EXPECT_EQ(c.GetPixel(kMid, kMid), kFelt);
}

TEST(RammeX, DefaultsOfTheFourClasses)
{
    TRammeFeltX f;
    // By default a field is flat at rest, sunken when down and raised when the pointer is over it,
    // with one ring in each case.
    EXPECT_EQ(f.Art(), rtIngen);
    EXPECT_EQ(f.ReaktionNede(), rtInd);
    EXPECT_EQ(f.ReaktionOver(), rtUd);
    EXPECT_EQ(f.Bredde(), 1);
    EXPECT_TRUE(f.MedFeltFarve());
    EXPECT_EQ(f.FarveFelt(), platform::clBtnFace);
    EXPECT_EQ(f.FarveUaktiv(), platform::RGB(128, 128, 128));
    EXPECT_EQ(f.AfstandLodret(), 1);
    EXPECT_EQ(f.AfstandVandret(), 1);
    EXPECT_EQ(f.Margen(), 0);
    TRammeGrundX g;
    EXPECT_EQ(g.AfstandV() + g.AfstandH() + g.AfstandO() + g.AfstandN(), 0);
    // A panel with a default style therefore does not ask for a client area of its own; the style
    // has to switch that on.
    EXPECT_FALSE(g.NytClientRect());
}
