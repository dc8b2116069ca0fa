// The participants' score tables of the control panel and the board window.
#include "game/deltagerskema/DeltagerSkema.h"

#include "tests/fieldgrid/grid_helpers.h"

#include <gtest/gtest.h>

using namespace toolkit::fieldgrid;
using namespace platform;
using namespace game::deltagerskema;
using namespace gridtest;

namespace {

// Fixture for tests that build a score table with OpsaetDeltagerSkema, usually repaint it, and
// then read its cell corners, its pixels or the recorded text calls. The tables get only a pointer
// to the fixture's one text writer, which the constructor sets up first and which outlives the
// tables, since they are locals of the test bodies.
struct Tables : ::testing::Test {
    TCompoTekst PointTekst;
    Tables() { OpsaetPointTekst(PointTekst); }
};

} // namespace

TEST_F(Tables, ControlPanelTableHasTheWorkedCellCorners)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    EXPECT_EQ(s.width(), 271);
    EXPECT_EQ(s.height(), 106);
    // The control's 271 by 106 pixels less 10 at the right and bottom give 261 and 96.
    EXPECT_EQ(s.CompoRekt(), (TRect{9, 9, 261, 96}));
    // Cells run row by row, so even indexes are the wide left column and odd ones the right. Rows
    // start 29 pixels apart: 27 of cell height plus a gap of 2.
    const int corners[6][4] = {
        {9, 10, 179, 37}, {183, 10, 261, 37}, {9, 39, 179, 66}, {183, 39, 261, 66}, {9, 68, 179, 95}, {183, 68, 261, 95},
    };
    ASSERT_EQ(s.Felt().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const TXFelt& f = s.Felt()[std::size_t(i)];
        EXPECT_EQ((TRect{f.X1, f.Y1, f.X2, f.Y2}), (TRect{corners[i][0], corners[i][1], corners[i][2], corners[i][3]})) << "cell " << i;
    }
    // The width is that of the right column, 261 - 183 = 78; the left column is 170 wide.
    EXPECT_EQ(s.FeltBredde(), 78);
    EXPECT_EQ(s.FeltHojde(), 27);
}

TEST_F(Tables, BoardTableHasASecondColumnOnePixelWider)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Quizbord);
    s.Repaint();
    EXPECT_EQ(s.width(), 272);
    for (int i : {1, 3, 5}) {
        EXPECT_EQ(s.Felt()[std::size_t(i)].X1, 183);
        EXPECT_EQ(s.Felt()[std::size_t(i)].X2, 262);
    }
    EXPECT_EQ(s.Felt()[0].X2, 179);
}

TEST_F(Tables, ResizingMovesTheSecondColumnsRightEdge)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Quizbord);
    s.Repaint();
    // The right edge stays 10 pixels inside the control, so 280 gives 270, just as 272 gave 262.
    // The cells are read again only after another repaint.
    s.resize(280, 106);
    s.Repaint();
    EXPECT_EQ(s.Felt()[1].X2, 270);
}

TEST_F(Tables, CellRolesTextsAndInteraction)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    // Five texts for six cells: the second participant's points, cell 5, have no entry until a
    // score is written.
    EXPECT_EQ(s.TekstListe(), (QStringList{"", "Point", "Spiller nummer 1", "", "Spiller nummer 2"}));
    for (int i : {0, 1, 2, 4})
        EXPECT_TRUE(s.Felt()[std::size_t(i)].SkemaFelt) << i;
    for (int i : {3, 5})
        EXPECT_FALSE(s.Felt()[std::size_t(i)].SkemaFelt) << i;
    for (const TXFelt& f : s.Felt()) {
        EXPECT_TRUE(f.NoRespons);
        EXPECT_EQ(f.FSit, fsNormal);
    }
    EXPECT_FALSE(s.Enabled());
    EXPECT_FALSE(s.MusOver());
    EXPECT_TRUE(s.Display());
    EXPECT_EQ(s.CompoTekst(), &PointTekst);
    EXPECT_EQ(s.objectName(), "deltagerSkema");
}

TEST_F(Tables, TheTableLooksLikeAScoreTable)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    TImageCanvas& c = s.Canvas();
    // The raised ring of the control.
    EXPECT_EQ(c.GetPixel(0, 50), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(c.GetPixel(135, 0), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(c.GetPixel(270, 50), ColorToRGB(clBtnShadow));
    EXPECT_EQ(c.GetPixel(135, 105), ColorToRGB(clBtnShadow));
    // Money green inside (the texture stays close to it).
    const TColor bg = c.GetPixel(4, 50);
    EXPECT_NEAR(GetRValue(bg), 192, 8);
    EXPECT_NEAR(GetGValue(bg), 220, 8);
    EXPECT_NEAR(GetBValue(bg), 192, 8);
    // Header cells: olive ring, button-face inside; value cells: black.
    EXPECT_EQ(c.GetPixel(9, 20), clOlive);
    EXPECT_EQ(c.GetPixel(179, 20), clOlive);
    EXPECT_EQ(c.GetPixel(183, 20), clOlive);
    // Cells 0 and 3 have empty texts, so no letter can cover the background pixels sampled here
    // and below.
    EXPECT_EQ(c.GetPixel(12, 13), ColorToRGB(clBtnFace));
    EXPECT_EQ(c.GetPixel(183, 50), clBlack);
    EXPECT_EQ(c.GetPixel(186, 42), clBlack);
    // Some blue of the bold header text "Spiller nummer 1" near the left of its cell.
    bool blaa = false;
    // The scan starts at x = 14, where the left margin ends. One clearly blue pixel is enough, so
    // the check doesn't depend on exact letter shapes.
    for (int y = 40; y < 66 && !blaa; ++y)
        for (int x = 14; x < 60 && !blaa; ++x) {
            const TColor p = c.GetPixel(x, y);
            blaa = GetBValue(p) > 200 && GetRValue(p) < 90 && GetGValue(p) < 90;
        }
    EXPECT_TRUE(blaa);
}

TEST_F(Tables, TextsArePlacedInsideTheCellsByTheWriterSettings)
{
    FakeSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    const auto& calls = s.Fake().Calls;
    // The two empty texts lead to no call, which leaves three of the five.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].Text, "Point");
    EXPECT_EQ(calls[0].X, 184 + 4); // header text left-aligned
    EXPECT_EQ(calls[0].Color, clBlue);
    EXPECT_EQ(calls[0].Style, TFontStyles(fsBold));
    EXPECT_EQ(calls[1].Text, "Spiller nummer 1");
    EXPECT_EQ(calls[1].X, 10 + 4);
    // Integer division drops the half pixel: 13 / 2 is 6, so Y is 46.
    EXPECT_EQ(calls[1].Y, 40 + (26 - 13) / 2);
}

TEST_F(Tables, FirstPointsEntryIsAppendedAndDrawnAtOnce)
{
    FakeSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    // Forgets the calls of the repaint, so that the single call counted below must come from
    // TekstFelt itself.
    s.Fake().Calls.clear();
    s.TekstFelt(game::kCellPoint(2), "0");
    EXPECT_EQ(s.TekstListe().size(), 6);
    ASSERT_EQ(s.Fake().Calls.size(), 1u);
    const auto& c = s.Fake().Calls[0];
    EXPECT_EQ(c.Text, "0");
    // The recorded text is 10 pixels wide per character, so "0" starts at 246 and ends at 256.
    EXPECT_EQ(c.X + 10, 260 - 4); // right-aligned 4 pixels inside the inner rectangle
    EXPECT_EQ(c.Y, 69 + (25 - 13) / 2);
    EXPECT_EQ(c.Color, clWhite);
}

TEST_F(Tables, NewScoreReplacesTheOldOneWithoutARepaint)
{
    TSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    // Counts white pixels inside cell 5. Its background is black, so white can only come from the
    // score's digits.
    auto hvide = [&] {
        int n = 0;
        for (int y = 69; y < 95; ++y)
            for (int x = 184; x < 260; ++x)
                n += s.Canvas().GetPixel(x, y) == clWhite;
        return n;
    };
    EXPECT_EQ(hvide(), 0);
    s.TekstFelt(game::kCellPoint(2), "888");
    const int mange = hvide();
    EXPECT_GT(mange, 0);
    s.TekstFelt(game::kCellPoint(2), "1");
    EXPECT_GT(hvide(), 0);
    // The count can fall only if the old digits are erased first; "1" drawn over "888" would leave
    // their white pixels standing.
    EXPECT_LT(hvide(), mange);
}

TEST_F(Tables, LongNameIsCutWithoutEllipsis)
{
    FakeSkema s;
    OpsaetDeltagerSkema(s, &PointTekst, TSkemaVindue::Kontrolpanel);
    s.Repaint();
    s.Fake().Calls.clear();
    // The cell is 170 wide; less a 1 pixel ring and a 4 pixel margin on both sides that leaves
    // 160, or 16 letters of 10.
    s.TekstFelt(game::kCellNavn(1), "ABCDEFGHIJKLMNOPQ"); // 170 pixels, room for 160
    ASSERT_EQ(s.Fake().Calls.size(), 1u);
    EXPECT_EQ(s.Fake().Calls[0].Text, "ABCDEFGHIJKLMNOP");
}

TEST_F(Tables, BothTablesShareOneWriter)
{
    TSkema a, b;
    OpsaetDeltagerSkema(a, &PointTekst, TSkemaVindue::Kontrolpanel);
    OpsaetDeltagerSkema(b, &PointTekst, TSkemaVindue::Quizbord);
    EXPECT_EQ(a.CompoTekst(), b.CompoTekst());
    // Read after both tables are set up, so neither setup may change the shared writer's settings.
    EXPECT_EQ(PointTekst.AlignVandret(), tvVenstre);
    EXPECT_EQ(PointTekst.MargenVenstre(), 4);
    EXPECT_EQ(PointTekst.MargenHojre(), 4);
    EXPECT_EQ(PointTekst.AktivVandret(), 0);
    EXPECT_EQ(PointTekst.FontOver().Color, clNavy);
    EXPECT_EQ(PointTekst.FontAktiv().Height, 16);
}
