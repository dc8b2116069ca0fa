// The keyboard layer (TXKey): movement between cells, Enter, Space and focus.
#include "grid_helpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace toolkit::fieldgrid;
using namespace platform;
using namespace gridtest;

// --- Keyboard ------------------------------------------------------------------------------------

struct Keys : ::testing::Test {
    TSkema g;
    std::vector<int> over;
    std::vector<int> klik;
    Keys()
    {
        // With 2 columns the rows are 0 1, 2 3 and 4 5. There are no headers and all six cells
        // answer, so a cell is blocked in these tests because it was made inactive.
        g.SetAntalLodret(3);
        g.SetAntalFelter(6);
        g.SkemaRamme().SetKlikType(ktAlle);
        g.SkemaRamme().SetRetning(reIngen);
        g.OnMusOver = [this](QObject*, int nr) { over.push_back(nr); };
        g.OnMus = [this](QObject*, Qt::MouseButton b, int nr) {
            // Choosing a cell with the keyboard is reported through the same handler as a mouse
            // click, as the left button.
            EXPECT_EQ(b, Qt::LeftButton);
            klik.push_back(nr);
        };
        g.Repaint();
    }
};

TEST_F(Keys, NavigationTargetsSkipBlockedCellsAndRestartAtTheFirstFreeCell)
{
    g.InitInAktiv(3);
    g.InitInAktiv(5);
    struct Case {
        int from, key, to;
    };
    // Left and right step by 1 through the numbers, up and down by the 2 columns, passing over
    // blocked cells. From 2, right skips 3 and reaches 4 in the next row. A step off the grid
    // returns the starting cell, and -1 means no starting cell. End falls back from the blocked 5
    // to 4.
    const std::vector<Case> cases = {
        {1, vkDown, 0},  // 3 blocked, then 5 is the last cell: restart
        {0, vkLeft, 0},  // nothing before cell 0
        {1, vkUp, 1},    // nothing above the first row
        {0, vkRight, 1}, {0, vkDown, 2}, {2, vkRight, 4}, {4, vkLeft, 2},
        {4, vkRight, 0}, // 5 blocked and last: restart
        {4, vkDown, 4},  // beyond the last row
        {2, vkUp, 0},    {-1, vkRight, 0}, {4, vkHome, 0}, {0, vkEnd, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.GetNr(c.from, c.key), c.to) << c.from << " key " << c.key;
    for (int i = 0; i < 6; ++i)
        g.InitInAktiv(i);
    // With every cell inactive there is nowhere to restart, so the answer is -1 and not a cell
    // number.
    EXPECT_EQ(g.GetNr(0, vkRight), -1);
}

TEST_F(Keys, ColumnNumberingSwapsTheSteps)
{
    g.SetNumLodret(true);
    g.Repaint();
    // Three rows now make a column of 0, 1, 2, so down adds 1 and right adds 3, as from 1 to 4.
    EXPECT_EQ(g.GetNr(0, vkDown), 1);
    EXPECT_EQ(g.GetNr(1, vkRight), 4);
    EXPECT_EQ(g.GetNr(4, vkLeft), 1);
}

TEST_F(Keys, ArrowsMoveTheHighlightAndReportIt)
{
    // No cell is hovered yet, so the first arrow lands on cell 0 instead of stepping past it.
    g.KeyDown(vkRight);
    EXPECT_EQ(g.OverNr(), 0);
    EXPECT_EQ(g.Felt()[0].FSit, fsOver);
    g.KeyDown(vkDown);
    EXPECT_EQ(g.OverNr(), 2);
    EXPECT_EQ(g.Felt()[0].FSit, fsNormal);
    EXPECT_EQ(g.Felt()[2].FSit, fsOver);
    g.KeyDown(vkLeft); // one cell back
    EXPECT_EQ(g.OverNr(), 1);
    EXPECT_EQ(over, (std::vector<int>{0, 2, 1}));
}

TEST_F(Keys, SpaceTogglesTheFirstFreeCellWithoutMakingItHovered)
{
    g.InitInAktiv(0);
    g.KeyDown(vkSpace);
    EXPECT_EQ(g.Felt()[1].FSit, fsOver);
    // As no hovered cell is recorded, the next Space starts from the first free cell again and so
    // reaches the same cell 1, which it turns back.
    EXPECT_EQ(g.OverNr(), -1);
    g.KeyDown(vkSpace);
    EXPECT_EQ(g.Felt()[1].FSit, fsNormal);
    // With this setting Space no longer highlights the cell.
    g.SetEnFunktionel(true);
    g.KeyDown(vkSpace);
    EXPECT_EQ(g.Felt()[1].FSit, fsNormal);
}

TEST_F(Keys, EnterChoosesTheHoveredCell)
{
    g.KeyDown(vkRight);
    g.KeyDown(vkReturn);
    EXPECT_EQ(klik, (std::vector<int>{0}));
    EXPECT_EQ(g.NewNr(), 0);
    EXPECT_EQ(g.Felt()[0].FSit, fsOver); // button mode: no state change

    // A cell that is hovered and active does not answer Enter.
    g.InitAktiv(0);
    g.FeltOver(0, true);
    ASSERT_EQ(g.Felt()[0].FSit, fsOverAktiv);
    g.KeyDown(vkReturn);
    EXPECT_EQ(klik.size(), 1u);
}

TEST_F(Keys, EnterInToolBarModeMakesTheHoveredCellTheTool)
{
    g.SetToolFunktion(true);
    g.AktivFelt(4, true);
    // Home moves the highlight to cell 0, and Enter then makes it the tool and releases cell 4.
    // The cell ends as active without the hover, as tool-bar mode does for a hovered cell.
    g.KeyDown(vkHome);
    ASSERT_EQ(g.OverNr(), 0);
    g.KeyDown(vkReturn);
    EXPECT_EQ(g.Felt()[0].FSit, fsAktiv);
    EXPECT_EQ(g.Felt()[4].FSit, fsNormal);
    EXPECT_EQ(g.OldNr(), 0);
    EXPECT_EQ(klik, (std::vector<int>{0}));
}

TEST_F(Keys, FocusHighlightsTheFirstFreeCellOnlyWithTabStop)
{
    g.DoEnter();
    EXPECT_EQ(g.OverNr(), -1);
    g.SetTabStop(true);
    // With cell 0 blocked, focus has to go to cell 1, which shows that the first free cell is
    // sought.
    g.InitInAktiv(0);
    g.DoEnter();
    EXPECT_EQ(g.OverNr(), 1);
    EXPECT_EQ(g.Felt()[1].FSit, fsOver);
    // With this set, losing the focus clears both the highlight and the hovered number.
    g.SetNoFoNoOver(true);
    g.DoExit();
    EXPECT_EQ(g.Felt()[1].FSit, fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
}
