// The grid layers: layout, header and click rules, cell frames by state, pictures and texts in
// cells, state transitions, mouse, keyboard and focus.
#include "grid_helpers.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace fieldgrid;
using namespace platform;
using namespace gridtest;

namespace {

// Puts cell nr into state s before a transition is tested. No Init call gives fsOverAktiv, so that
// state is built in two steps: InitAktiv first, then FeltOver(nr, true), which takes an active
// cell to hovered and active.
void Tilstand(TXMusOver& g, int nr, std::uint8_t s)
{
    switch (s) {
    case fsNormal: g.InitNormal(nr); break;
    case fsAktiv: g.InitAktiv(nr); break;
    case fsOver: g.InitOver(nr); break;
    case fsOverAktiv: g.InitAktiv(nr); g.FeltOver(nr, true); break;
    case fsInAktiv: g.InitInAktiv(nr); break;
    }
}

// Collects the numbers of the cells that satisfy pred, so a whole layout rule compares with one
// set literal. pred is a plain function pointer, so only lambdas without captures can be passed.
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
    // With the outer width and spacings at 0, a size of 101 gives a content rectangle from 0 to
    // 100. The sums in the tests therefore work with 100, not 101.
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
    // A new grid has 2 columns and asks for 8 cells. Three rows hold only 2 x 3 = 6, so the layout
    // lowers the count itself, not just the cell list.
    TSkema g;
    g.SetAntalLodret(3);
    g.Repaint();
    EXPECT_EQ(g.AntalFelter(), 6);
    EXPECT_EQ(g.Felt().size(), 6u);
}

// Two gaps of 4 leave 92 of the 100 for three columns: 30 each, remainder 2. One unit goes in
// front, so the cells run 1..31, 35..65 and 69..99.
TEST(Layout, AutomaticWidthSharesTheContentAndCentresTheRemainder)
{
    TSkema g;
    Tre(g);
    g.SetAntalLodret(1);
    g.SetAntalFelter(3);
    g.Repaint();
    ASSERT_EQ(g.CompoRekt().Right - g.CompoRekt().Left, 100);
    EXPECT_EQ(g.FeltBredde(), 30);
    EXPECT_EQ(g.Felt()[0].X1, 1);
    EXPECT_EQ(g.Felt()[1].X1, 35);
    EXPECT_EQ(g.Felt()[2].X2, 99);
}

// The first row takes its fixed 10, then comes the gap of 2, and the only other row gets the rest.
// The rows therefore run 0..10 and 12..50, and FeltHojde reports the height of the ordinary row,
// not of the header row.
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
    EXPECT_EQ(g.Felt()[2].Y1, 12);
    EXPECT_EQ(g.Felt()[3].Y2, 50);
}

// With AutoDim off the given size is used as it stands and no remainder is centred. The steps are
// size plus gap: 20 + 4 = 24 across and 10 + 2 = 12 down.
TEST(Layout, FixedSizeWithoutAutoDimStartsAtTheContentCorner)
{
    TSkema g;
    g.SetAutoDim(false);
    g.SetFeltBredde(20);
    g.SetFeltHojde(10);
    g.Repaint();
    EXPECT_EQ(g.Felt()[0].X1, g.CompoRekt().Left);
    EXPECT_EQ(g.Felt()[1].X1, g.CompoRekt().Left + 24);
    EXPECT_EQ(g.Felt()[2].Y1, g.CompoRekt().Top + 12);
}

// NumLodret changes where a cell stands but not its role. With 2 columns and 3 rows, cell 3 opens
// the second column, yet it is no header cell, because the rules look at the number as if the
// cells were counted row by row.
TEST(Layout, ColumnNumberingKeepsHeaderRulesAcrossTheRows)
{
    TSkema g;
    g.SetAntalLodret(3);
    g.SetAntalFelter(6);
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

// Five cells in three columns fill the first row and two places of the second. Cell 3 starts that
// row and is a header cell under the default direction; cell 4 stands below cell 1 and keeps its
// column position although the row is not full.
TEST(Layout, FewerCellsLeaveTheLastRowOpen)
{
    TSkema g;
    Tre(g);
    g.SetAntalLodret(2);
    g.SetAntalFelter(5);
    g.Repaint();
    ASSERT_EQ(g.Felt().size(), 5u);
    EXPECT_TRUE(g.Felt()[3].SkemaFelt);
    EXPECT_FALSE(g.Felt()[4].SkemaFelt);
    EXPECT_EQ(g.Felt()[4].X1, g.Felt()[1].X1);
}

// Counted by rows, the first column of a 3 x 3 grid is 0, 3, 6 and the first row is 0, 1, 2.
// reBegge is the union of both, with the shared corner cell 0 counted once.
TEST(Layout, HeaderCellsFollowTheDirection)
{
    struct Case {
        TRetning ret;
        std::set<int> headers;
    };
    for (const Case& c : {Case{reLodret, {0, 3, 6}}, Case{reVandret, {0, 1, 2}}, Case{reBegge, {0, 1, 2, 3, 6}}, Case{reIngen, {}}}) {
        TSkema g;
        Tre(g);
        g.SkemaRamme().SetRetning(c.ret);
        g.Repaint();
        EXPECT_EQ(Hvor(g, [](const TXFelt& f) { return f.SkemaFelt; }), c.headers) << c.ret;
    }
}

// ktLodret and ktVandret pick the first column or row whatever the header direction is, as the
// last case shows with reIngen. ktIndre does depend on it and takes the cells that are not
// headers, so with reLodret cells 1 and 2 answer as well. NoNulMus then removes cell 0 from
// whichever set was chosen.
TEST(Layout, ClickTypeChoosesTheAnsweringCells)
{
    struct Case {
        TKlikType klik;
        TRetning ret;
        bool noNulMus;
        std::set<int> answering;
    };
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

// IR lies inside the cell frame, here 2 from each edge. SIR lies inside the header frame too when
// IndreFelt is set, so its inset is 2 + 3 = 5.
TEST(Layout, InnerRectanglesFollowTheFrameWidths)
{
    TSkema g;
    g.FeltRamme().SetBredde(2);
    g.SkemaRamme().SetBredde(3);
    g.SkemaRamme().SetIndreFelt(true);
    g.Repaint();
    const TXFelt& f = g.Felt()[0];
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
    // One column whose width is fixed leaves no other column to share the remaining width. The
    // cells must still come out 50 wide, and four rows of one column allow all 4 cells.
    g.SetAntalVandret(1);
    g.SetAntalFelter(4);
    g.SkemaRamme().SetFeltBredde(50);
    g.Repaint();
    ASSERT_EQ(g.Felt().size(), 4u);
    EXPECT_EQ(g.Felt()[2].X2 - g.Felt()[2].X1, 50);
}

// Normally a finished layout is kept and FelterBeregnet stays true, so a later resize does not
// move the cells. With TilpasAlign the flag is false even after painting, and the next Repaint
// calculates again. Cell 1 is in the last column, so its right edge follows the new width.
TEST(Layout, TilpasAlignLaysOutAgainAtEveryRepaint)
{
    for (const bool tilpas : {false, true}) {
        TSkema g;
        g.FeltRamme().SetTilpasAlign(tilpas);
        g.Repaint();
        EXPECT_EQ(g.FelterBeregnet(), !tilpas);
        const int x2 = g.Felt()[1].X2;
        g.resize(240, 100);
        g.Repaint();
        EXPECT_EQ(g.Felt()[1].X2, tilpas ? x2 + 40 : x2) << tilpas;
    }
}

// --- Drawing -----------------------------------------------------------------------------------

TEST(Drawing, NewTableShowsHeaderAndValueCellsAndARaisedHoveredHeader)
{
    // In the default grid of 2 columns the even numbers form the header column and the odd ones
    // the value column. Headers show the button face right up to their edge, while value cells
    // have a black frame around white.
    TSkema g;
    g.Repaint();
    TImageCanvas& c = g.Canvas();
    const TColor face = ColorToRGB(clBtnFace);
    for (int i : {0, 2, 4, 6}) {
        const TXFelt& f = g.Felt()[std::size_t(i)];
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
    // Cell 3 does not answer, so moving onto it neither hovers it nor ends the hover of cell 2.
    const TPoint v = Midt(g.Felt()[3].IR);
    g.MouseMove(v.X, v.Y);
    EXPECT_EQ(g.OverNr(), 2);
}

// AktivFelt draws the cell at once, so the pixels can be read without another Repaint. While the
// reaction is rtInd the bevel colours are used and red does not appear, although BrugAktivFarve is
// on; it shows only once the reaction is flat.
TEST(Drawing, ActiveAndHoveredCellsUseTheReactionTypesAndStateColours)
{
    TSkema g;
    g.SkemaRamme().SetKlikType(ktAlle);
    g.FeltRamme().SetAktivFarve(clRed);
    g.SetBrugAktivFarve(true);
    g.Repaint();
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

// The grid's own colour must show through at the centre, so NoNulFelt drops the fill of cell 0
// together with its frame.
TEST(Drawing, HeaderCellZeroCanBeLeftWithoutFrame)
{
    TSkema g;
    g.SetColor(clAqua);
    g.SkemaRamme().SetNoNulFelt(true);
    g.Repaint();
    const TXFelt& f = g.Felt()[0];
    EXPECT_EQ(g.Canvas().GetPixel(Midt(f.YR).X, Midt(f.YR).Y), clAqua);
}

// In this mode a cell's state shows as a filled rectangle instead of a ring. The corner pixel of
// cell 1 is checked as well as its centre, since a frame around the fill would show there. Cell 5
// is in the normal state and stays white.
TEST(Drawing, PlainRectangleModeFillsAnInactiveCellWithTheHoverColour)
{
    TSkema g;
    g.SetRulFunktion(true);
    g.FeltRamme().SetOverFarve(clMaroon);
    g.FeltRamme().SetAktivFarve(clTeal);
    g.Repaint();
    g.InitInAktiv(1);
    g.InitAktiv(3);
    g.Repaint();
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[1].YR).X, Midt(g.Felt()[1].YR).Y), clMaroon);
    EXPECT_EQ(g.Canvas().GetPixel(g.Felt()[1].X1, g.Felt()[1].Y1), clMaroon);
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[3].YR).X, Midt(g.Felt()[3].YR).Y), clTeal);
    EXPECT_EQ(g.Canvas().GetPixel(Midt(g.Felt()[5].YR).X, Midt(g.Felt()[5].YR).Y), clWhite);
}

// EnabledAll works on the cell states alone: NewNr, OldNr and OverNr still name cells 3 and 5
// while everything is inactive. Enabling again gives fsNormal throughout, so the active state cell
// 3 had before is not brought back.
TEST(Drawing, DisablingAllCellsKeepsTheCellNumbers)
{
    TSkema g;
    g.SkemaRamme().SetKlikType(ktAlle);
    g.Repaint();
    g.AktivFelt(3, true);
    g.SetOverNr(5);
    g.EnabledAll(false);
    g.Repaint();
    for (const TXFelt& f : g.Felt())
        EXPECT_EQ(f.FSit, fsInAktiv);
    EXPECT_EQ(g.NewNr(), 3);
    EXPECT_EQ(g.OldNr(), 3);
    EXPECT_EQ(g.OverNr(), 5);
    g.EnabledAll(true);
    for (const TXFelt& f : g.Felt())
        EXPECT_EQ(f.FSit, fsNormal);
}

// sbIngen puts pictures in value cells only, sbKun in header cells only and sbAlle in both. Cell 0
// stands for the headers and cell 1 for the values, each sampled at the centre of its own inner
// rectangle. The list is handed over by address and is declared first so that it outlives each
// grid.
TEST(Drawing, PicturesGoToTheCellsTheirRuleNames)
{
    TImageList list(4, 4);
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    list.Add(red);
    struct Case {
        TSkemaBitType type;
        bool header, value;
    };
    for (const Case c : {Case{sbIngen, false, true}, Case{sbAlle, true, true}, Case{sbKun, true, false}}) {
        TSkema g;
        g.FeltBitmap().SetBitmapListe(&list);
        g.FeltBitmap().SetBitType(btSimpel);
        g.FeltBitmap().SetFeltDim(true);
        g.SkemaRamme().SetSkemaBitType(c.type);
        g.Repaint();
        const TPoint h = Midt(g.Felt()[0].SIR), v = Midt(g.Felt()[1].IR);
        EXPECT_EQ(g.Canvas().GetPixel(h.X, h.Y) == clRed, c.header) << c.type;
        EXPECT_EQ(g.Canvas().GetPixel(v.X, v.Y) == clRed, c.value) << c.type;
        EXPECT_EQ(g.FeltBitmap().Antal(), 8);
    }
}

// --- Texts -------------------------------------------------------------------------------------

struct Texts : ::testing::Test {
    // The grid is declared before the writer, so the writer is destroyed first. The grid must
    // therefore cope with a writer that goes away before it does, in every test of this fixture.
    FakeSkema g;
    TCompoTekst t;
    Texts()
    {
        // Headers get a blue font and ordinary cells a white one, so the colour of a recorded call
        // tells which font the grid chose.
        TFont skema;
        skema.Color = clBlue;
        g.SetSkemaFont(skema);
        TFont f;
        f.Color = clWhite;
        g.SetFont(f);
        t.SetAlignVandret(tvVenstre);
        g.SetCompoTekst(&t);
    }
};

// Before the first layout there is no cell to draw in, so TekstFelt only stores. Writing to cell 1
// lengthens the list to two entries, and the empty entry for cell 0 leads to no call when the grid
// paints.
TEST_F(Texts, TextWaitsForTheFirstRepaint)
{
    g.TekstFelt(1, "x");
    EXPECT_TRUE(g.Fake().Calls.empty());
    EXPECT_EQ(g.TekstListe(), (QStringList{QString(), "x"}));
    g.Repaint();
    ASSERT_EQ(g.Fake().Calls.size(), 1u);
    EXPECT_EQ(g.Fake().Calls[0].Text, "x");
}

// The writer itself is set to align left, so any right alignment comes from Display. The fake
// measures 10 per character, which puts the one-letter text of cell 1 at IR.Right - 10. Header
// cells 0 and 2 stay at the left of SIR even with Display on.
TEST_F(Texts, OnlyOrdinaryCellsAreRightAlignedAndOnlyWithDisplay)
{
    g.SetTekstListe({"a", "b", "c", "d"});
    g.SetDisplay(true);
    g.Repaint();
    const auto& calls = g.Fake().Calls;
    ASSERT_EQ(calls.size(), 4u); // cells beyond the list get no text
    EXPECT_EQ(calls[0].X, g.Felt()[0].SIR.Left);
    EXPECT_EQ(calls[0].Color, clBlue);
    EXPECT_EQ(calls[1].X, g.Felt()[1].IR.Right - 10);
    EXPECT_EQ(calls[1].Color, clWhite);
    EXPECT_EQ(calls[2].X, g.Felt()[2].SIR.Left);
    // The fake keeps adding to its list, so it is emptied here; otherwise index 1 would still be
    // the right-aligned call of the first painting.
    g.Fake().Calls.clear();
    g.SetDisplay(false);
    g.Repaint();
    EXPECT_EQ(g.Fake().Calls[1].X, g.Felt()[1].IR.Left);
}

TEST_F(Texts, TekstFeltRedrawsItsCellAtOnceAfterTheFirstLayout)
{
    g.Repaint();
    g.TekstFelt(3, "7");
    ASSERT_EQ(g.Fake().Calls.size(), 1u);
    EXPECT_EQ(g.Fake().Calls[0].Text, "7");
    EXPECT_EQ(g.TekstListe().size(), 4);
    // A cell number outside the laid-out cells is stored and not drawn.
    g.TekstFelt(12, "z");
    EXPECT_EQ(g.TekstListe().size(), 13);
    EXPECT_EQ(g.Fake().Calls.size(), 1u);
}

// The new writer replaces the fixture's t. When it is deleted the grid has to forget its pointer,
// or Repaint would call a destroyed object. No recorded call also means the grid does not fall
// back to the earlier writer.
TEST_F(Texts, WriterDestroyedBeforeTheGridNoLongerWritesIntoIt)
{
    auto* kort = new TCompoTekst;
    g.SetCompoTekst(kort);
    g.SetTekstListe({"a"});
    delete kort;
    g.Fake().Calls.clear();
    g.Repaint();
    EXPECT_TRUE(g.Fake().Calls.empty());
}

// The width is that of the longest text: six characters at 10 each give 60. The header width looks
// only at header cells: 0 and 1 for the first row ("bbb", 30), 0 and 2 for the first column
// ("cccccc", 60). No Repaint is needed before measuring.
TEST_F(Texts, MeasuringUsesTheGridFonts)
{
    EXPECT_EQ(g.TekstBredde(), 0);
    g.SetTekstListe({"a", "bbb", "cccccc", "dd"});
    EXPECT_EQ(g.TekstHojde(), 13);
    EXPECT_EQ(g.TekstBredde(), 60);
    g.SkemaRamme().SetRetning(reVandret);
    EXPECT_EQ(g.SkemaTekstBredde(), 30);
    g.SkemaRamme().SetRetning(reLodret);
    EXPECT_EQ(g.SkemaTekstBredde(), 60);
    g.SkemaRamme().SetRetning(reIngen);
    EXPECT_EQ(g.SkemaTekstBredde(), 0);
}

// --- State transitions ----------------------------------------------------------------------------

TEST(States, TransitionsFollowTheTable)
{
    // The states in the table are 0 normal, 1 active, 2 hovered, 3 hovered and active, 4 inactive.
    // An inactive cell ignores Aktiv and Over and leaves its state only through InAktiv false.
    // Ending InAktiv gives 0 from any state listed, so 3 loses both its parts. In tool bar mode
    // activating a hovered cell gives 1 instead of 3.
    enum Op { Aktiv, Over, InAktiv };
    struct Case {
        Op op;
        bool value;
        bool tool;
        std::uint8_t from, to;
    };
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
        // Stops the case if the start state was not reached, since the result would then say
        // nothing about the transition.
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

// Unlike the single-cell transitions, these operations look after the other cells and the stored
// numbers: activating 4 returns 2 to normal. FjernAktiv also clears the hover part of a cell that
// was hovered and active, where FeltAktiv with false would leave it hovered.
TEST(States, PublicOperationsKeepTheCellNumbers)
{
    TSkema g;
    g.Repaint();
    g.AktivFelt(2, true);
    g.AktivFelt(4, true);
    EXPECT_EQ(g.Felt()[2].FSit, fsNormal);
    EXPECT_EQ(g.Felt()[4].FSit, fsAktiv);
    EXPECT_EQ(g.GetAktivNr(), 4);
    g.OverFelt(4, true);
    EXPECT_EQ(g.Felt()[4].FSit, fsOverAktiv);
    g.FjernAktiv();
    EXPECT_EQ(g.Felt()[4].FSit, fsNormal);
    EXPECT_EQ(g.NewNr(), -1);
    g.InitOver(6);
    g.FjernOver();
    EXPECT_EQ(g.Felt()[6].FSit, fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
    g.FeltAktiv(-1, true); // nothing for no cell
    g.FeltAktiv(99, true);
}

// An Init call needs no layout: naming cell 3 makes the list 4 long, cells 0 to 3. InitFelt takes
// a count rather than a cell number, so InitFelt(2) cuts the list to cells 0 and 1.
TEST(States, InitOperationsLengthenTheCells)
{
    TSkema g;
    g.InitAktiv(3);
    ASSERT_EQ(g.Felt().size(), 4u);
    EXPECT_EQ(g.NewNr(), 3);
    g.InitNormal(3);
    EXPECT_EQ(g.NewNr(), -1);
    EXPECT_EQ(g.OldNr(), -1);
    g.InitFelt(2);
    EXPECT_EQ(g.Felt().size(), 2u);
}

// --- Keyboard ------------------------------------------------------------------------------------

struct Keys : ::testing::Test {
    TSkema g;
    std::vector<int> over;
    std::vector<int> klik;
    Keys()
    {
        // The cells stand in rows 0 1, 2 3 and 4 5. All of them answer and none is a header, so
        // only the states set in a test can block a key. The rules are set before Repaint because
        // the layout reads them.
        g.SetAntalLodret(3);
        g.SetAntalFelter(6);
        g.SkemaRamme().SetKlikType(ktAlle);
        g.SkemaRamme().SetRetning(reIngen);
        g.OnMusOver = [this](QObject*, int nr) { over.push_back(nr); };
        g.OnMus = [this](QObject*, Qt::MouseButton b, int nr) {
            EXPECT_EQ(b, Qt::LeftButton);
            klik.push_back(nr);
        };
        g.Repaint();
    }
};

// Blocked cells are stepped over in the direction of the key: from 2, right passes 3 and lands on
// 4. A step that leaves the grid at once keeps the cell, as 4 down does. Running out of cells
// after a blocked one restarts at the first free cell instead. With every cell blocked the answer
// is -1.
TEST_F(Keys, NavigationTargetsSkipBlockedCellsAndRestartAtTheFirstFreeCell)
{
    g.InitInAktiv(3);
    g.InitInAktiv(5);
    struct Case {
        int from, key, to;
    };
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
    EXPECT_EQ(g.GetNr(0, vkRight), -1);
}

// Numbered down three rows, the cell below is one number on and the cell to the right is three on,
// so 1 leads right to 4 and 4 leads left to 1.
TEST_F(Keys, ColumnNumberingSwapsTheSteps)
{
    g.SetNumLodret(true);
    g.Repaint();
    EXPECT_EQ(g.GetNr(0, vkDown), 1);
    EXPECT_EQ(g.GetNr(1, vkRight), 4);
    EXPECT_EQ(g.GetNr(4, vkLeft), 1);
}

// With nothing hovered the first arrow only enters the grid at cell 0. Left steps by number and
// does not stop at the row's start, so it goes from 2 to 1 at the end of the row above. Each move
// is reported once.
TEST_F(Keys, ArrowsMoveTheHighlightAndReportIt)
{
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

// Cell 0 is blocked, so Space works on cell 1. Only the state changes; OverNr stays -1, which is
// why the second Space finds the same cell again and switches it back. With EnFunktionel on, Space
// changes nothing.
TEST_F(Keys, SpaceTogglesTheFirstFreeCellWithoutMakingItHovered)
{
    g.InitInAktiv(0);
    g.KeyDown(vkSpace);
    EXPECT_EQ(g.Felt()[1].FSit, fsOver);
    EXPECT_EQ(g.OverNr(), -1);
    g.KeyDown(vkSpace);
    EXPECT_EQ(g.Felt()[1].FSit, fsNormal);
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

// Home hovers cell 0 while 4 is still the tool. Enter then moves the tool: 4 returns to normal,
// and 0 becomes plainly active rather than hovered and active, as the tool bar rule for activation
// says.
TEST_F(Keys, EnterInToolBarModeMakesTheHoveredCellTheTool)
{
    g.SetToolFunktion(true);
    g.AktivFelt(4, true);
    g.KeyDown(vkHome);
    ASSERT_EQ(g.OverNr(), 0);
    g.KeyDown(vkReturn);
    EXPECT_EQ(g.Felt()[0].FSit, fsAktiv);
    EXPECT_EQ(g.Felt()[4].FSit, fsNormal);
    EXPECT_EQ(g.OldNr(), 0);
    EXPECT_EQ(klik, (std::vector<int>{0}));
}

// Without TabStop, gaining focus leaves the grid as it is. With it, the highlight skips the
// blocked cell 0 and goes to 1, and NoFoNoOver makes losing focus take that highlight away again.
TEST_F(Keys, FocusHighlightsTheFirstFreeCellOnlyWithTabStop)
{
    g.DoEnter();
    EXPECT_EQ(g.OverNr(), -1);
    g.SetTabStop(true);
    g.InitInAktiv(0);
    g.DoEnter();
    EXPECT_EQ(g.OverNr(), 1);
    EXPECT_EQ(g.Felt()[1].FSit, fsOver);
    g.SetNoFoNoOver(true);
    g.DoExit();
    EXPECT_EQ(g.Felt()[1].FSit, fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
}

// --- Mouse -----------------------------------------------------------------------------------------

struct Mouse : ::testing::Test {
    TSkema g;
    std::vector<int> klik;
    Mouse()
    {
        g.SkemaRamme().SetKlikType(ktAlle);
        g.OnMus = [this](QObject*, Qt::MouseButton, int nr) { klik.push_back(nr); };
        g.Repaint();
    }
    // The pointer helpers aim at the centre of a cell's inner rectangle, so they need the layout
    // made by the Repaint in the constructor.
    TPoint I(int nr) const { return Midt(g.Felt()[std::size_t(nr)].IR); }
    void Ned(int nr) { g.MouseDown(Qt::LeftButton, I(nr).X, I(nr).Y); }
    void Op(int nr) { g.MouseUp(Qt::LeftButton, I(nr).X, I(nr).Y); }
    void Flyt(int nr) { g.MouseMove(I(nr).X, I(nr).Y); }
    void Klik(int nr) { Ned(nr); Op(nr); }
    std::uint8_t S(int nr) const { return g.Felt()[std::size_t(nr)].FSit; }
};

// A pressed cell is active only while the pointer is over it, and the click is reported on release
// over the same cell. A release over cell 5 still ends the press, so MouseNede is false although
// no click came.
TEST_F(Mouse, ButtonModeFollowsThePointerDuringAPress)
{
    Ned(3);
    EXPECT_EQ(S(3), fsAktiv);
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
    // The gap is 4 wide, so X2 + 2 is in its middle and belongs to no cell. That ends the hover,
    // unlike a cell that does not answer. Leaving is not reported: OnMusOver has seen only cell 2.
    g.MouseMove(f.X2 + 2, Midt(f.YR).Y); // the gap between the columns
    EXPECT_EQ(S(2), fsNormal);
    EXPECT_EQ(g.OverNr(), -1);
    EXPECT_EQ(over, (std::vector<int>{2}));
    // Without hover tracking nothing is highlighted.
    g.SetMusOver(false);
    Flyt(4);
    EXPECT_EQ(S(4), fsNormal);
}

// Two different reasons to ignore a press: cell 1 is outside the answering column, while cell 2 is
// inside it but inactive.
TEST_F(Mouse, PressOnAnUnansweringOrInactiveCellDoesNothing)
{
    g.SkemaRamme().SetKlikType(ktLodret); // only stored: lay the cells out again
    g.BeregnFelter();
    Klik(1);
    g.InitInAktiv(2);
    Klik(2);
    EXPECT_TRUE(klik.empty());
    EXPECT_EQ(S(1), fsNormal);
    EXPECT_EQ(S(2), fsInAktiv);
}

// The tool changes hands at the press, but OldNr keeps the last confirmed one until a release over
// the pressed cell. That is how cell 2 can come back when the pointer leaves 4, and why the
// release over 6 reports nothing.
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
    Flyt(6);
    EXPECT_EQ(S(2), fsAktiv);
    EXPECT_EQ(S(4), fsNormal);
    Op(6);
    EXPECT_EQ(S(2), fsAktiv);
    EXPECT_EQ(S(4), fsNormal);
    EXPECT_EQ(klik.size(), 2u);
    EXPECT_EQ(g.OldNr(), 2);
}

// With AlleOppe a click on the active tool releases it, so no tool may be left active. The
// releasing click is reported like the others, which gives three entries for three clicks.
TEST_F(Mouse, ToolBarModeWithAlleOppeReleasesTheActiveCell)
{
    g.SetToolFunktion(true);
    g.SetAlleOppe(true);
    Klik(1);
    EXPECT_EQ(S(1), fsAktiv);
    Klik(1);
    EXPECT_EQ(S(1), fsNormal);
    Klik(1);
    EXPECT_EQ(S(1), fsAktiv);
    EXPECT_EQ(klik, (std::vector<int>{1, 1, 1}));
}

// Without a layout there are no cells to hit, so pointer events must pass without effect and must
// not start a layout themselves.
TEST_F(Mouse, NothingAnswersBeforeTheFirstLayout)
{
    TSkema ny;
    ny.MouseMove(10, 10);
    ny.MouseDown(Qt::LeftButton, 10, 10);
    ny.MouseUp(Qt::LeftButton, 10, 10);
    EXPECT_EQ(ny.OverNr(), -1);
    EXPECT_FALSE(ny.CompoMade());
}
