// The mouse layers: the cell state transitions and hover tracking (TXMusOver), pressing and
// releasing in button mode and tool-bar mode (TXMus).
#include "grid_helpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace toolkit::fieldgrid;
using namespace platform;
using namespace gridtest;

namespace {

// Brings a cell into the starting state of a test case, whatever state it had before.
void Tilstand(TXMusOver& g, int nr, std::uint8_t s)
{
    switch (s) {
    case fsNormal: g.InitNormal(nr); break;
    case fsAktiv: g.InitAktiv(nr); break;
    case fsOver: g.InitOver(nr); break;
    // This state is reached in two steps: the cell is made active first, and the hover is then
    // added on top of it.
    case fsOverAktiv: g.InitAktiv(nr); g.FeltOver(nr, true); break;
    case fsInAktiv: g.InitInAktiv(nr); break;
    }
}

} // namespace

// --- State transitions ----------------------------------------------------------------------------

TEST(States, TransitionsFollowTheTable)
{
    enum Op { Aktiv, Over, InAktiv };
    struct Case {
        Op op;
        bool value;
        bool tool;
        std::uint8_t from, to;
    };
    // The states are written as numbers: 0 normal, 1 active, 2 hovered, 3 hovered and active, 4
    // inactive. Activating a hovered cell gives 3 in button mode but 1 in tool-bar mode. An
    // inactive cell ignores both Aktiv and Over and is released by InAktiv with false, which gives
    // 0 even when it starts from 3.
    const std::vector<Case> cases = {
        {Aktiv, true, false, 0, 1}, {Aktiv, true, false, 2, 3}, {Aktiv, true, true, 2, 1},
        {Aktiv, true, false, 4, 4}, {Aktiv, false, false, 1, 0}, {Aktiv, false, false, 3, 2},
        {Aktiv, false, false, 2, 2}, {Over, true, false, 0, 2}, {Over, true, false, 1, 3},
        {Over, true, false, 4, 4}, {Over, false, false, 2, 0}, {Over, false, false, 3, 1},
        {Over, false, false, 1, 1}, {InAktiv, true, false, 0, 4}, {InAktiv, true, false, 3, 4},
        {InAktiv, false, false, 4, 0}, {InAktiv, false, false, 3, 0}, {InAktiv, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        TSkema g;
        g.Repaint();
        g.SetToolFunktion(c.tool);
        Tilstand(g, 1, c.from);
        // Stops here if the set-up itself failed, so that a wrong starting state is not reported
        // as a wrong transition.
        ASSERT_EQ(g.Felt()[1].FSit, c.from);
        if (c.op == Aktiv)
            g.FeltAktiv(1, c.value);
        else if (c.op == Over)
            g.FeltOver(1, c.value);
        else
            g.FeltInaktiv(1, c.value);
        EXPECT_EQ(g.Felt()[1].FSit, c.to) << "op " << c.op << " " << c.value << " from " << int(c.from);
    }
}

TEST(States, PublicOperationsKeepTheCellNumbers)
{
    TSkema g;
    g.Repaint();
    g.AktivFelt(2, true);
    // Activating cell 4 releases cell 2, so one cell at a time is active by this route.
    g.AktivFelt(4, true);
    EXPECT_EQ(g.Felt()[2].FSit, fsNormal);
    EXPECT_EQ(g.Felt()[4].FSit, fsAktiv);
    EXPECT_EQ(g.GetAktivNr(), 4);
    g.OverFelt(4, true);
    EXPECT_EQ(g.Felt()[4].FSit, fsOverAktiv);
    // Cell 4 is hovered as well as active here, yet it goes all the way to normal rather than back
    // to hovered.
    g.FjernAktiv();
    EXPECT_EQ(g.Felt()[4].FSit, fsNormal);
    EXPECT_EQ(g.NewNr(), -1);
    g.InitOver(6);
    g.FjernOver();
    EXPECT_EQ(g.Felt()[6].FSit, fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
    g.FeltAktiv(-1, true); // nothing for no cell
    // The table has 8 cells, so 99 is past the end. The call has to return without touching the
    // list.
    g.FeltAktiv(99, true);
}

// --- Mouse -----------------------------------------------------------------------------------------

struct Mouse : ::testing::Test {
    TSkema g;
    std::vector<int> klik;
    Mouse()
    {
        // The click type takes effect when the cells are laid out, so it has to be set before the
        // Repaint below.
        g.SkemaRamme().SetKlikType(ktAlle);
        g.OnMus = [this](QObject*, Qt::MouseButton, int nr) { klik.push_back(nr); };
        g.Repaint();
    }
    // The helpers look up the middle of the cell at each call, so they still aim correctly after
    // the cells have been laid out again.
    TPoint I(int nr) const { return Midt(g.Felt()[std::size_t(nr)].IR); }
    void Ned(int nr) { g.MouseDown(Qt::LeftButton, I(nr).X, I(nr).Y); }
    void Op(int nr) { g.MouseUp(Qt::LeftButton, I(nr).X, I(nr).Y); }
    void Flyt(int nr) { g.MouseMove(I(nr).X, I(nr).Y); }
    void Klik(int nr) { Ned(nr); Op(nr); }
    std::uint8_t S(int nr) const { return g.Felt()[std::size_t(nr)].FSit; }
};

TEST_F(Mouse, ButtonModeFollowsThePointerDuringAPress)
{
    Ned(3);
    EXPECT_EQ(S(3), fsAktiv);
    // While the button is held, leaving the pressed cell releases it and coming back presses it
    // again. Cell 5 does not take over the press.
    Flyt(5);
    EXPECT_EQ(S(3), fsNormal);
    Flyt(3);
    EXPECT_EQ(S(3), fsAktiv);
    Op(3);
    EXPECT_EQ(S(3), fsNormal);
    EXPECT_EQ(klik, (std::vector<int>{3}));
    Ned(3);
    Op(5); // released elsewhere: no click
    EXPECT_EQ(klik.size(), 1u);
    // The press has ended even though the release gave no click, so later moves are not taken for
    // a drag.
    EXPECT_FALSE(g.MouseNede());
}

TEST_F(Mouse, HoverKeepsItsCellOverUnansweringCellsAndLeavesItOverGaps)
{
    g.SkemaRamme().SetKlikType(ktLodret); // only stored: lay the cells out again
    g.BeregnFelter();
    std::vector<int> over;
    g.OnMusOver = [&](QObject*, int nr) { over.push_back(nr); };
    Flyt(2);
    EXPECT_EQ(S(2), fsOver);
    Flyt(3); // does not answer
    EXPECT_EQ(S(2), fsOver);
    EXPECT_EQ(g.OverNr(), 2);
    const TXFelt& f = g.Felt()[2];
    g.MouseMove(f.X2 + 2, Midt(f.YR).Y); // the gap between the columns
    EXPECT_EQ(S(2), fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
    // The hover is reported once, on entering cell 2. Passing over cell 3 and leaving through the
    // gap add no further calls.
    EXPECT_EQ(over, (std::vector<int>{2}));
    // Without hover tracking nothing is highlighted.
    g.SetMusOver(false);
    Flyt(4);
    EXPECT_EQ(S(4), fsNormal);
}

TEST_F(Mouse, PressOnAnUnansweringOrInactiveCellDoesNothing)
{
    g.SkemaRamme().SetKlikType(ktLodret); // only stored: lay the cells out again
    g.BeregnFelter();
    Klik(1);
    // Cell 2 is in the first column and would answer by the click type, so here it is the inactive
    // state alone that stops the press.
    g.InitInAktiv(2);
    Klik(2);
    EXPECT_TRUE(klik.empty());
    EXPECT_EQ(S(1), fsNormal);
    EXPECT_EQ(S(2), fsInAktiv);
}

TEST_F(Mouse, ToolBarModeKeepsOneToolActive)
{
    g.SetToolFunktion(true);
    Klik(0);
    EXPECT_EQ(S(0), fsAktiv);
    Klik(0); // the active tool: nothing
    EXPECT_EQ(S(0), fsAktiv);
    EXPECT_EQ(klik, (std::vector<int>{0}));
    Klik(2);
    EXPECT_EQ(S(0), fsNormal);
    EXPECT_EQ(S(2), fsAktiv);
    EXPECT_EQ(klik, (std::vector<int>{0, 2}));
    // Press another cell, leave it, release outside: the earlier tool is back.
    Ned(4);
    EXPECT_EQ(S(4), fsAktiv);
    EXPECT_EQ(S(2), fsNormal);
    // Leaving cell 4 brings cell 2 back at once, before the button is released. Cell 6 does not
    // become active, and its release gives no click because the press began elsewhere.
    Flyt(6);
    EXPECT_EQ(S(2), fsAktiv);
    EXPECT_EQ(S(4), fsNormal);
    Op(6);
    EXPECT_EQ(S(2), fsAktiv);
    EXPECT_EQ(S(4), fsNormal);
    EXPECT_EQ(klik.size(), 2u);
    // The abandoned press has not changed the number of the chosen tool.
    EXPECT_EQ(g.OldNr(), 2);
}

TEST_F(Mouse, ToolBarModeWithAlleOppeReleasesTheActiveCell)
{
    g.SetToolFunktion(true);
    g.SetAlleOppe(true);
    Klik(1);
    EXPECT_EQ(S(1), fsAktiv);
    // With AlleOppe a click on the active cell releases it instead of being ignored. That click is
    // reported too, which is why three clicks give three entries.
    Klik(1);
    EXPECT_EQ(S(1), fsNormal);
    Klik(1);
    EXPECT_EQ(S(1), fsAktiv);
    EXPECT_EQ(klik, (std::vector<int>{1, 1, 1}));
}

TEST_F(Mouse, NothingAnswersBeforeTheFirstLayout)
{
    // A new grid is needed because the fixture's has already been laid out. The mouse events must
    // cope with having no cells, and they do not start a layout themselves.
    TSkema ny;
    ny.MouseMove(10, 10);
    ny.MouseDown(Qt::LeftButton, 10, 10);
    ny.MouseUp(Qt::LeftButton, 10, 10);
    EXPECT_EQ(ny.OverNr(), -1);
    EXPECT_FALSE(ny.CompoMade());
}
