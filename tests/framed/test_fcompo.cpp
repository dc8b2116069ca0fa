// Field grids: the cell layout, counts and paging bounds, field states, field frames, and the
// texts and pictures of the fields.

#include "helpers.h"

#include "toolkit/framed/FCompo.h"

#include <gtest/gtest.h>

using namespace toolkit::framed;
using namespace framedtest;

namespace {

// Opens the field records to the tests.
class Grid : public TBTFCompo {
public:
    using TBTFCompo::F;
};

// The person panel editor's library grid: 468 x 321, outer frame width 3 with distances 2, 18,
// 2, 2, field frames of width 1 with margin 2 and gaps 4, six columns and three rows.
struct EditorGrid {
    // Both frames are declared before grid and so outlive it: members are destroyed in reverse
    // order, and grid is given pointers to the two frames.
    TRammeGrundX outer;
    TRammeFeltX field;
    Grid grid;
    EditorGrid()
    {
        outer.SetBredde(3);
        outer.SetAfstandV(2);
        outer.SetAfstandH(18);
        outer.SetAfstandO(2);
        outer.SetAfstandN(2);
        field.SetBredde(1);
        field.SetMargen(2);
        field.SetAfstandLodret(4);
        field.SetAfstandVandret(4);
        field.SetTilpasAlign(true);
        grid.resize(468, 321);
        grid.SetRammeYdre(&outer);
        grid.SetRammeFelt(&field);
        grid.SetAntalVandret(6);
        grid.SetAntalLodret(3);
        grid.SetAntalIalt(18);
    }
};

} // namespace

TEST(FCompo, PersonPanelGridCells)
{
    EditorGrid e;
    e.grid.Repaint();
    // Left and top are 3 + 2 = 5, the frame width plus the distance. Right is 468 - 1 - 3 - 18 =
    // 446 and bottom 321 - 1 - 3 - 2 = 315.
    EXPECT_EQ(e.grid.FeltRekt(), (TRect{5, 5, 446, 315}));
    // Five gaps of 4 leave 441 - 20 = 421 pixels for six columns, 70 each after rounding down. Two
    // gaps leave 310 - 8 = 302 for three rows, 100 each.
    EXPECT_EQ(e.grid.FeltBredde(), 70);
    EXPECT_EQ(e.grid.FeltHojde(), 100);
    struct Cell { int n; TRect yr; };
    // Spare pixels are split around the cells: 310 - 308 = 2 moves the first row from 5 to 6,
    // while the one spare pixel across gives no shift. A column step is then 70 + 4 = 74 and a row
    // step 104, so cell 17 starts at 5 + 5 * 74 = 375 and 6 + 2 * 104 = 214.
    const Cell cells[] = {
        {0, {5, 6, 75, 106}}, {1, {79, 6, 149, 106}}, {5, {375, 6, 445, 106}}, {6, {5, 110, 75, 210}}, {17, {375, 214, 445, 314}},
    };
    ASSERT_EQ(e.grid.F.size(), 18u);
    for (const Cell& c : cells)
        EXPECT_EQ(e.grid.F[std::size_t(c.n)].YR, c.yr) << "cell " << c.n;
    // The inner rectangle lies 3 inside at the left and top, frame width 1 plus margin 2, but 2
    // inside at the right and bottom.
    EXPECT_EQ(e.grid.F[0].IR, (TRect{8, 9, 73, 104}));
    EXPECT_FALSE(e.grid.FBeregnet()) << "laid out again at every paint without a frozen field frame";
    e.field.SetTilpasAlign(false);
    e.grid.Repaint();
    EXPECT_TRUE(e.grid.FBeregnet()) << "a field frame that keeps its layout freezes the cells";
}

TEST(FCompo, RowsFollowThePanelWhenTheCellHeightIsFixed)
{
    struct Case { const char* name; bool frame; int feltHojde; std::vector<int> rowTops; };
    // Panel 100 x 101 without outer frame: the field area is 99 x 100 at (0, 0).
    const Case cases[] = {
        {"field frame gaps of 4 stay free above, below and between", true, 20, {4, 28, 52, 76}},
        {"without field frame: the rows centred", false, 30, {5, 35, 65}},
    };
    for (const Case& k : cases) {
        TRammeFeltX field;
        field.SetAfstandLodret(4);
        field.SetAfstandVandret(4);
        Grid g;
        g.resize(100, 101);
        if (k.frame)
            g.SetRammeFelt(&field);
        // With AutoDim off the cell height is given and the row count follows from it. With the
        // frame, a gap stands above the first row too: (100 - 4) / 24 = 4 rows, tops at 4 + 24 *
        // r. Without it, 100 / 30 = 3 rows, and half of the 10 spare pixels puts the first top at
        // 5.
        g.SetAutoDim(false);
        g.SetFeltHojde(k.feltHojde);
        // A total of 50 is more than fits, so in this single column the number of fields equals
        // the number of rows.
        g.SetAntalIalt(50);
        g.Repaint();
        ASSERT_EQ(g.AntalLodret(), int(k.rowTops.size())) << k.name;
        EXPECT_EQ(g.Antal(), int(k.rowTops.size())) << k.name;
        for (std::size_t r = 0; r < k.rowTops.size(); ++r)
            EXPECT_EQ(g.F[r].YR.Top, k.rowTops[r]) << k.name << " row " << r;
        EXPECT_FALSE(g.FBeregnet()) << k.name;
    }
}

TEST(FCompo, NumberingDownTheColumns)
{
    Grid g;
    g.resize(301, 201);
    g.SetAntalVandret(3);
    g.SetAntalLodret(2);
    g.SetNumLodret(true);
    g.SetAntalIalt(6);
    g.Repaint();
    // The 300 x 200 field area splits into cells of 100 x 100. Field i lies in column i / 2 and
    // row i % 2, so field 3 starts at (100, 100).
    const int x[6] = {0, 0, 100, 100, 200, 200};
    const int y[6] = {0, 100, 0, 100, 0, 100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.F[std::size_t(i)].YR.Left, x[i]) << i;
        EXPECT_EQ(g.F[std::size_t(i)].YR.Top, y[i]) << i;
    }
}

TEST(FCompo, CountsAndStartNumberBounds)
{
    Grid g;
    g.SetAntalVandret(6);
    g.SetAntalLodret(3);
    g.SetAntalIalt(20);
    EXPECT_EQ(g.Antal(), 18);
    struct Case { int set, got; };
    // The start number is held between 0 and the total minus the fields shown, here 20 - 18 = 2,
    // so the last page stays full: 5 becomes 2 and -3 becomes 0.
    const Case cases[] = {{5, 2}, {-3, 0}, {1, 1}};
    for (const Case& k : cases) {
        g.SetStartNr(k.set);
        EXPECT_EQ(g.StartNr(), k.got) << k.set;
        EXPECT_EQ(g.SlutNr(), k.got + 17);
    }

    Grid h;
    h.SetAntalVandret(6);
    h.SetAntalLodret(3);
    h.SetAntalIalt(10);
    EXPECT_EQ(h.Antal(), 10);
    // The request for 50 is first cut to the 6 * 3 = 18 cells of the grid.
    h.SetAntal(50);
    EXPECT_EQ(h.Antal(), 18);
    EXPECT_EQ(h.AntalIalt(), 18) << "a smaller total is raised to the fields in use";
    // A column count of 0 is raised to 1, which leaves 1 * 3 = 3 fields.
    h.SetAntalVandret(0);
    EXPECT_EQ(h.AntalVandret(), 1);
    EXPECT_EQ(h.Antal(), 3);
}

TEST(FCompo, TotalChangesAreAnnouncedOnlyAfterTheFirstPaint)
{
    Grid g;
    std::vector<int> told;
    g.OnAntalIalt = [&](TFCompo*, int n) { told.push_back(n); };
    // The handler is already set here, yet 5 must not reach it. After the paint 7 is told once,
    // and setting 7 again is no change and stays silent.
    g.SetAntalIalt(5);
    g.Repaint();
    g.SetAntalIalt(7);
    g.SetAntalIalt(7);
    EXPECT_EQ(told, std::vector<int>{7});
}

TEST(FCompo, DisablingAndEnablingSetTheFieldStates)
{
    Grid g;
    g.resize(300, 100);
    g.SetAntalVandret(3);
    g.SetAntalIalt(3);
    g.Repaint();
    // The records are written directly, since the test needs one field down and one with focus
    // without going through any input.
    g.F[1].Down = true;
    g.F[2].Fokus = true;
    g.SetEnabled(false);
    for (const TFeltRec& f : g.F) {
        EXPECT_EQ(f.Sit, 0);
        EXPECT_FALSE(f.Fokus);
    }
    // Enabling derives the state from Down, which disabling left alone. The focus was cleared and
    // does not come back, so field 2 returns to the plain state 1.
    g.SetEnabled(true);
    EXPECT_EQ(g.F[0].Sit, 1);
    EXPECT_EQ(g.F[1].Sit, 2) << "a field that is down shows down again";
    EXPECT_EQ(g.F[2].Sit, 1);
}

TEST(FCompo, FocusOutlineOnlyWhileDownOrOver)
{
    struct Case { std::uint8_t sit; bool fokus; TColor corner; };
    const Case cases[] = {{1, true, platform::clRed}, {3, true, platform::clBlack}, {2, true, platform::clBlack}, {3, false, platform::clRed}};
    // The frame colours are red for all states and both reactions are rtIngen, so a black pixel
    // can only come from the focus outline.
    for (const Case& k : cases) {
        TRammeFeltX field;
        field.SetFocusRamme(true);
        field.SetFarveOmrids(platform::clBlack);
        field.SetFarveRamme(platform::clRed);
        field.SetFarveOver(platform::clRed);
        field.SetFarveAktiv(platform::clRed);
        field.SetReaktionNede(rtIngen);
        field.SetReaktionOver(rtIngen);
        Grid g;
        g.resize(101, 101);
        g.SetRammeFelt(&field);
        // The first paint lays out the field so that F[0] can be set; the second one draws the
        // state written into it.
        g.Repaint();
        g.F[0].Sit = k.sit;
        g.F[0].Fokus = k.fokus;
        g.Repaint();
        // The pixel is halfway down the left edge of the only field.
        EXPECT_EQ(g.Canvas().GetPixel(0, 50), k.corner) << int(k.sit) << " " << k.fokus;
    }
}

TEST(FCompo, TextsAreWrittenInTheirFormAndTheirFields)
{
    struct Case { TTekstUdskriv form; QString stored; QString written; };
    // The last form drops the directory and cuts the name at its first dot, not its last:
    // "a.b.jpg" becomes "a".
    const Case cases[] = {
        {tuNormal, "C:\\Nifelt\\Personer\\a.b.jpg", "C:\\Nifelt\\Personer\\a.b.jpg"},
        {tuExtractFilename, "C:\\Nifelt\\Personer\\a.b.jpg", "a.b.jpg"},
        {tuFilecaption, "C:\\Nifelt\\Personer\\a.b.jpg", "a"},
    };
    for (const Case& k : cases) {
        TTekstX tekst;
        tekst.SetAlignVandret(avVenstre);
        tekst.SetAlignLodret(alOppe);
        Grid g;
        g.resize(1000, 50);
        // The grid takes over the canvas, so the test gets it back through Canvas() and casts it
        // to the recording type it put in.
        g.SetCanvas(std::make_unique<platform::TFakeTextCanvas>(1000, 50, 1, 13));
        g.SetTekstFelt(&tekst);
        g.SetTekstUdskriv(k.form);
        g.SetTekst({k.stored});
        g.Repaint();
        auto& fake = static_cast<platform::TFakeTextCanvas&>(g.Canvas());
        ASSERT_EQ(fake.Calls.size(), 1u);
        EXPECT_EQ(fake.Calls[0].Text, k.written);
    }
}

TEST(FCompo, NewTextRedrawsItsFieldAtOnceWhenShown)
{
    TTekstX tekst;
    Grid g;
    g.resize(300, 50);
    g.SetAntalVandret(3);
    g.SetAntalIalt(5);
    g.SetCanvas(std::make_unique<platform::TFakeTextCanvas>(300, 50));
    g.SetTekstFelt(&tekst);
    g.SetTekst({"a", "b", "c", "d", "e"});
    // With five texts and three fields, 2 is the highest start number; the fields show items 2, 3
    // and 4, so the first text written is "c".
    g.SetStartNr(2);
    g.Repaint();
    auto& fake = static_cast<platform::TFakeTextCanvas&>(g.Canvas());
    ASSERT_EQ(fake.Calls.size(), 3u);
    EXPECT_EQ(fake.Calls[0].Text, "c");

    fake.Calls.clear();
    // The number is an item, not a field: item 3 is in field 1, and that field alone is written
    // again.
    g.NyTekst(3, "D");
    ASSERT_EQ(fake.Calls.size(), 1u);
    EXPECT_EQ(fake.Calls[0].Text, "D");
    EXPECT_EQ(g.Tekst()[3], "D");

    fake.Calls.clear();
    g.NyTekst(0, "A"); // not shown
    // A number past the end adds one text at index 5. It does not fill up to index 9, hence the
    // size of 6 below.
    g.NyTekst(9, "f"); // appended
    EXPECT_TRUE(fake.Calls.empty());
    EXPECT_EQ(g.Tekst().size(), 6);
    EXPECT_EQ(g.Tekst().back(), "f");
}

TEST(FCompo, GridsListenToTheirStyleObjectsUntilTheyGo)
{
    TTekstX tekst;
    TBitmapX bitmap;
    {
        Grid a, b;
        a.SetTekstFelt(&tekst);
        b.SetTekstFelt(&tekst);
        a.SetBitmapFelt(&bitmap);
        EXPECT_EQ(tekst.ListenerCount(), 2) << "one style object serves several grids";
        EXPECT_EQ(bitmap.ListenerCount(), 1);
        tekst.SetFarveNormal(platform::clRed); // both repaint; nothing to observe but no crash
    }
    // Leaving the block destroyed both grids, and each took itself off the lists. The style
    // objects outlive the grids here, so a stale entry would show as a count above 0.
    EXPECT_EQ(tekst.ListenerCount(), 0);
    EXPECT_EQ(bitmap.ListenerCount(), 0);
}

TEST(FCompo, FieldsShowTheirItemsPictures)
{
    platform::TImageList list(10, 10);
    const TColor colours[4] = {platform::clRed, platform::clGreen, platform::clBlue, platform::clYellow};
    for (TColor c : colours)
        list.Add(Solid(10, 10, c));
    TBitmapX bitmap;
    bitmap.SetBitmapListe(&list);
    bitmap.SetBitType(btUnikSimpel);
    Grid g;
    g.resize(301, 101);
    g.SetAntalVandret(3);
    g.SetAntalIalt(4);
    g.SetBitmapFelt(&bitmap);
    // Field n shows the picture of item StartNr + n, so red, picture 0, is not seen. The fields
    // begin at x = 0, 100 and 200, and the probes lie 5 pixels inside them.
    g.SetStartNr(1);
    g.Repaint();
    EXPECT_EQ(g.Canvas().GetPixel(5, 5), platform::clGreen);
    EXPECT_EQ(g.Canvas().GetPixel(105, 5), platform::clBlue);
    EXPECT_EQ(g.Canvas().GetPixel(205, 5), platform::clYellow);
}
