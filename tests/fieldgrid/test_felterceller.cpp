// The cell layer (TXFelter): the layout of the cells and their header and click rules, the cell
// frames by state, and the operations that set a cell's state and lengthen the cells.
#include "grid_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace toolkit::fieldgrid;
using namespace platform;
using namespace gridtest;

namespace {

// Gathers the Nummer of the cells that pass pred, so a test can compare a whole rule with one
// expected set whatever the order of the cells. pred is a plain function pointer, so a lambda
// passed here cannot capture anything.
std::set<int> Hvor(const TSkema& g, bool (*pred)(const TXFelt&))
{
    std::set<int> s;
    for (const TXFelt& f : g.Felt())
        if (pred(f))
            s.insert(f.Nummer);
    return s;
}

// A 3 x 3 grid of 9 cells with no outer spacing.
void Tre(TSkema& g)
{
    // With the outer frame and both outer spacings at 0, a control of 101 pixels has a content
    // rectangle running from 0 to 100. The gaps between the cells are not touched and keep their
    // defaults of 4 between columns and 2 between rows.
    g.SetSize(101, 101);
    g.GrundRamme().SetBredde(0);
    g.GrundRamme().SetAfstandLodret(0);
    g.GrundRamme().SetAfstandVandret(0);
    g.SetAntalVandret(3);
    g.SetAntalLodret(3);
    g.SetAntalFelter(9);
}

} // namespace

// --- Layout ------------------------------------------------------------------------------------

TEST(Layout, CellCountIsLoweredToColumnsTimesRows)
{
    TSkema g;
    // A new table has 2 columns and 8 cells. With 3 rows there is room for 2 x 3 = 6, so after the
    // repaint both the count and the list stand at 6.
    g.SetAntalLodret(3);
    g.Repaint();
    EXPECT_EQ(g.AntalFelter(), 6);
    EXPECT_EQ(g.Felt().size(), 6u);
}

TEST(Layout, AutomaticWidthSharesTheContentAndCentresTheRemainder)
{
    TSkema g;
    Tre(g);
    g.SetAntalLodret(1);
    g.SetAntalFelter(3);
    g.Repaint();
    ASSERT_EQ(g.CompoRekt().Right - g.CompoRekt().Left, 100);
    // Three columns have two gaps of 4 between them: 100 - 8 = 92, and 92 / 3 gives 30 with 2 left
    // over. One of those pixels goes before the first cell, so the columns start at 1, 1 + 30 + 4
    // = 35 and 69, and the last ends at 99.
    EXPECT_EQ(g.FeltBredde(), 30);
    EXPECT_EQ(g.Felt()[0].X1, 1);
    EXPECT_EQ(g.Felt()[1].X1, 35);
    EXPECT_EQ(g.Felt()[2].X2, 99);
}

TEST(Layout, FixedFirstRowHeightShiftsTheRowsBelow)
{
    TSkema g;
    g.SetSize(51, 51);
    g.GrundRamme().SetBredde(0);
    g.GrundRamme().SetAfstandVandret(0);
    g.SetAntalLodret(2);
    g.SetAntalFelter(4);
    g.SkemaRamme().SetFeltHojde(10);
    g.Repaint();
    EXPECT_EQ(g.FeltHojde(), 38); // 50 - 10 - 2
    EXPECT_EQ(g.Felt()[0].Y2 - g.Felt()[0].Y1, 10);
    EXPECT_EQ(g.Felt()[1].Y2 - g.Felt()[1].Y1, 10);
    // The second row starts after the fixed height 10 and the gap 2, and its 38 pixels take it
    // exactly to the bottom at 12 + 38 = 50.
    EXPECT_EQ(g.Felt()[2].Y1, 12);
    EXPECT_EQ(g.Felt()[3].Y2, 50);
}

TEST(Layout, FixedSizeWithoutAutoDimStartsAtTheContentCorner)
{
    TSkema g;
    g.SetAutoDim(false);
    g.SetFeltBredde(20);
    g.SetFeltHojde(10);
    g.Repaint();
    EXPECT_EQ(g.Felt()[0].X1, g.CompoRekt().Left);
    // The step from column to column is the given width 20 plus the gap 4, and from row to row the
    // given height 10 plus the gap 2. Cell 2 opens the second row because the table has 2 columns.
    // Nothing is centred here, unlike the automatic size.
    EXPECT_EQ(g.Felt()[1].X1, g.CompoRekt().Left + 24);
    EXPECT_EQ(g.Felt()[2].Y1, g.CompoRekt().Top + 12);
}

TEST(Layout, ColumnNumberingKeepsHeaderRulesAcrossTheRows)
{
    TSkema g;
    g.SetAntalLodret(3);
    g.SetAntalFelter(6);
    // This changes where a number is placed but not what role it has. With 3 rows, cells 0 to 2
    // fill the first column and cell 3 starts the second, while the header rule still reads the
    // numbers as rows of 2.
    g.SetNumLodret(true);
    g.SkemaRamme().SetRetning(reBegge);
    g.Repaint();
    // Cell 1 sits below cell 0 ...
    EXPECT_EQ(g.Felt()[1].X1, g.Felt()[0].X1);
    EXPECT_GT(g.Felt()[1].Y1, g.Felt()[0].Y2);
    EXPECT_GT(g.Felt()[3].X1, g.Felt()[0].X2);
    // ... but the header rules count across the rows: 0, 1 (first row), 2 and 4 (first column).
    EXPECT_EQ(Hvor(g, [](const TXFelt& f) { return f.SkemaFelt; }), (std::set<int>{0, 1, 2, 4}));
}

TEST(Layout, FewerCellsLeaveTheLastRowOpen)
{
    TSkema g;
    Tre(g);
    g.SetAntalLodret(2);
    g.SetAntalFelter(5);
    g.Repaint();
    ASSERT_EQ(g.Felt().size(), 5u);
    // Cells 3 and 4 are all there is of the second row. Cell 3 is a header as the first of its
    // row, and cell 4 stands under cell 1 with the place to its right left empty.
    EXPECT_TRUE(g.Felt()[3].SkemaFelt);
    EXPECT_FALSE(g.Felt()[4].SkemaFelt);
    EXPECT_EQ(g.Felt()[4].X1, g.Felt()[1].X1);
}

TEST(Layout, HeaderCellsFollowTheDirection)
{
    struct Case {
        TRetning ret;
        std::set<int> headers;
    };
    // In a 3 x 3 grid reLodret makes the first column headers (0, 3, 6), reVandret the first row
    // (0, 1, 2), and reBegge both together, with cell 0 counted once. A new grid for each case
    // keeps settings from carrying over.
    for (const Case& c : {Case{reLodret, {0, 3, 6}}, Case{reVandret, {0, 1, 2}}, Case{reBegge, {0, 1, 2, 3, 6}}, Case{reIngen, {}}}) {
        TSkema g;
        Tre(g);
        g.SkemaRamme().SetRetning(c.ret);
        g.Repaint();
        EXPECT_EQ(Hvor(g, [](const TXFelt& f) { return f.SkemaFelt; }), c.headers) << c.ret;
    }
}

TEST(Layout, ClickTypeChoosesTheAnsweringCells)
{
    struct Case {
        TKlikType klik;
        TRetning ret;
        bool noNulMus;
        std::set<int> answering;
    };
    // ktLodret and ktVandret go by position alone: with reIngen there are no headers, yet ktLodret
    // still picks the first column. ktIndre does depend on the direction, since it takes the cells
    // that are not headers, so cells 1 and 2 answer under reLodret but not under reBegge. NoNulMus
    // then removes cell 0 from whatever was chosen.
    const std::vector<Case> cases = {
        {ktLodret, reBegge, false, {0, 3, 6}},
        {ktVandret, reBegge, false, {0, 1, 2}},
        {ktBegge, reBegge, false, {0, 1, 2, 3, 6}},
        {ktIndre, reBegge, false, {4, 5, 7, 8}},
        {ktIndre, reLodret, false, {1, 2, 4, 5, 7, 8}},
        {ktAlle, reBegge, false, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {ktIngen, reBegge, false, {}},
        {ktAlle, reBegge, true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {ktLodret, reIngen, true, {3, 6}},
    };
    for (const Case& c : cases) {
        TSkema g;
        Tre(g);
        g.SkemaRamme().SetRetning(c.ret);
        g.SkemaRamme().SetKlikType(c.klik);
        g.SkemaRamme().SetNoNulMus(c.noNulMus);
        g.Repaint();
        EXPECT_EQ(Hvor(g, [](const TXFelt& f) { return !f.NoRespons; }), c.answering) << c.klik << " " << c.ret << " " << c.noNulMus;
    }
}

TEST(Layout, InnerRectanglesFollowTheFrameWidths)
{
    TSkema g;
    g.FeltRamme().SetBredde(2);
    g.SkemaRamme().SetBredde(3);
    g.SkemaRamme().SetIndreFelt(true);
    g.Repaint();
    const TXFelt& f = g.Felt()[0];
    // IR lies inside the cell frame of 2. SIR lies inside the header frame of 3 as well, so it is
    // inset by 2 + 3 = 5 on each side.
    EXPECT_EQ(f.IR, (TRect{f.X1 + 2, f.Y1 + 2, f.X2 - 2, f.Y2 - 2}));
    EXPECT_EQ(f.SIR, (TRect{f.X1 + 5, f.Y1 + 5, f.X2 - 5, f.Y2 - 5}));
    EXPECT_EQ(g.InRekt(), f.IR);
}

TEST(Layout, GridWithoutColumnsOrWithOneFixedColumnPaintsWithoutCells)
{
    // Guards against divisions by zero when the counts do not allow a layout.
    TSkema g;
    g.SetAntalVandret(0);
    g.Repaint();
    EXPECT_TRUE(g.Felt().empty());
    // The one column has a fixed width, so 0 columns are left to share the remaining space. The 4
    // default rows give room for the 4 cells, and each takes the fixed width of 50.
    g.SetAntalVandret(1);
    g.SetAntalFelter(4);
    g.SkemaRamme().SetFeltBredde(50);
    g.Repaint();
    ASSERT_EQ(g.Felt().size(), 4u);
    EXPECT_EQ(g.Felt()[2].X2 - g.Felt()[2].X1, 50);
}

TEST(Layout, TilpasAlignLaysOutAgainAtEveryRepaint)
{
    for (const bool tilpas : {false, true}) {
        TSkema g;
        g.FeltRamme().SetTilpasAlign(tilpas);
        g.Repaint();
        // With TilpasAlign the layout does not count as done after a repaint, so the next one
        // calculates it again. Without it the first layout stays in force.
        EXPECT_EQ(g.FelterBeregnet(), !tilpas);
        const int x2 = g.Felt()[1].X2;
        // A new size does not move the cells by itself. When they are laid out again, the right
        // edge of the last column follows the right side of the control, here by 40 pixels.
        g.resize(240, 100);
        g.Repaint();
        EXPECT_EQ(g.Felt()[1].X2, tilpas ? x2 + 40 : x2) << tilpas;
    }
}

// --- Drawing -----------------------------------------------------------------------------------

TEST(Drawing, NewTableShowsHeaderAndValueCellsAndARaisedHoveredHeader)
{
    TSkema g;
    g.Repaint();
    TImageCanvas& c = g.Canvas();
    const TColor face = ColorToRGB(clBtnFace);
    for (int i : {0, 2, 4, 6}) {
        const TXFelt& f = g.Felt()[std::size_t(i)];
        // A resting header has the face colour at its edge as well as in its middle, so its frame
        // does not show until the cell is hovered.
        EXPECT_EQ(c.GetPixel(f.X1, Midt(f.YR).Y), face) << i;
        EXPECT_EQ(c.GetPixel(Midt(f.YR).X, Midt(f.YR).Y), face) << i;
    }
    for (int i : {1, 3, 5, 7}) {
        const TXFelt& f = g.Felt()[std::size_t(i)];
        EXPECT_EQ(c.GetPixel(f.X1, Midt(f.YR).Y), clBlack) << i;
        EXPECT_EQ(c.GetPixel(f.X2, Midt(f.YR).Y), clBlack) << i;
        EXPECT_EQ(c.GetPixel(Midt(f.YR).X, Midt(f.YR).Y), clWhite) << i;
    }
    // Only the first column answers; hovering a header cell raises its ring.
    const TPoint p = Midt(g.Felt()[2].IR);
    g.MouseMove(p.X, p.Y);
    EXPECT_EQ(g.OverNr(), 2);
    const TXFelt& f = g.Felt()[2];
    EXPECT_EQ(g.Canvas().GetPixel(f.X1, Midt(f.YR).Y), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(g.Canvas().GetPixel(f.X2, Midt(f.YR).Y), ColorToRGB(clBtnShadow));
    const TPoint v = Midt(g.Felt()[3].IR);
    // Cell 3 is a value cell and does not answer, so moving onto it leaves cell 2 as the hovered
    // one instead of clearing it.
    g.MouseMove(v.X, v.Y);
    EXPECT_EQ(g.OverNr(), 2);
}

TEST(Drawing, ActiveAndHoveredCellsUseTheReactionTypesAndStateColours)
{
    TSkema g;
    g.SkemaRamme().SetKlikType(ktAlle);
    // The active colour is set from the start, but a ring drawn by rtInd still takes the shadow
    // colour. Red appears once the reaction is rtIngen.
    g.FeltRamme().SetAktivFarve(clRed);
    g.SetBrugAktivFarve(true);
    g.Repaint();
    // The pixel is read straight after the call with no Repaint between, so AktivFelt has to
    // redraw its cell itself.
    g.AktivFelt(1, true);
    const TXFelt& f = g.Felt()[1];
    // Reaction rtInd with depth 0: one sunken ring.
    EXPECT_EQ(g.Canvas().GetPixel(f.X1, Midt(f.YR).Y), ColorToRGB(clBtnShadow));
    g.AktivFelt(1, false);
    EXPECT_EQ(g.Canvas().GetPixel(f.X1, Midt(f.YR).Y), clBlack);
    // A flat active ring takes the active colour.
    g.SetReaktion(rtIngen);
    g.AktivFelt(1, true);
    EXPECT_EQ(g.Canvas().GetPixel(f.X1, Midt(f.YR).Y), clRed);
}

TEST(Drawing, HeaderCellZeroCanBeLeftWithoutFrame)
{
    TSkema g;
    g.SetColor(clAqua);
    g.SkemaRamme().SetNoNulFelt(true);
    g.Repaint();
    const TXFelt& f = g.Felt()[0];
    // The grid's own colour shows through in the middle of cell 0, where a header would otherwise
    // have the face colour.
    EXPECT_EQ(g.Canvas().GetPixel(Midt(f.YR).X, Midt(f.YR).Y), clAqua);
}

TEST(Drawing, PlainRectangleModeFillsAnInactiveCellWithTheHoverColour)
{
    TSkema g;
    g.SetRulFunktion(true);
    g.FeltRamme().SetOverFarve(clMaroon);
    g.FeltRamme().SetAktivFarve(clTeal);
    g.Repaint();
    // Cell 1 becomes inactive and cell 3 active, while cell 5 is left normal as a control. The
    // Repaint that follows brings the new states onto the canvas.
    g.InitInAktiv(1);
    g.InitAktiv(3);
    g.Repaint();
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[1].YR).X, Midt(g.Felt()[1].YR).Y), clMaroon);
    // The corner has the same colour as the middle, so this mode fills the cell right out to its
    // edge with no ring around it.
    EXPECT_EQ(g.Canvas().GetPixel(g.Felt()[1].X1, g.Felt()[1].Y1), clMaroon);
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[3].YR).X, Midt(g.Felt()[3].YR).Y), clTeal);
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[5].YR).X, Midt(g.Felt()[5].YR).Y), clWhite);
}

TEST(Drawing, DisablingAllCellsKeepsTheCellNumbers)
{
    TSkema g;
    g.SkemaRamme().SetKlikType(ktAlle);
    g.Repaint();
    g.AktivFelt(3, true);
    // This number differs from the active cell's, so the checks below can tell whether each number
    // was kept on its own.
    g.SetOverNr(5);
    g.EnabledAll(false);
    g.Repaint();
    for (const TXFelt& f : g.Felt())
        EXPECT_EQ(f.FSit, fsInAktiv);
    EXPECT_EQ(g.NewNr(), 3);
    EXPECT_EQ(g.OldNr(), 3);
    EXPECT_EQ(g.OverNr(), 5);
    // Enabling does not restore earlier states: cell 3 was active before the cells were disabled
    // and comes back as fsNormal like the others.
    g.EnabledAll(true);
    for (const TXFelt& f : g.Felt())
        EXPECT_EQ(f.FSit, fsNormal);
}

// --- Cell states ---------------------------------------------------------------------------------

TEST(States, InitOperationsLengthenTheCells)
{
    TSkema g;
    // No layout has been made yet, so the list must grow to hold cell 3, which takes 3 + 1 = 4
    // entries.
    g.InitAktiv(3);
    ASSERT_EQ(g.Felt().size(), 4u);
    EXPECT_EQ(g.NewNr(), 3);
    // Setting the active cell to normal also clears both numbers, so neither goes on pointing at a
    // cell that is no longer active.
    g.InitNormal(3);
    EXPECT_EQ(g.NewNr(), -1);
    EXPECT_EQ(g.OldNr(), -1);
    // InitFelt takes a number of cells, not a cell number, and can shorten the list too: 4 entries
    // become 2.
    g.InitFelt(2);
    EXPECT_EQ(g.Felt().size(), 2u);
}
