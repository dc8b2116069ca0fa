// The cell content layers: a picture (TXBitmap) and a text (TXTekst) in each cell.
#include "grid_helpers.h"

#include <gtest/gtest.h>


using namespace toolkit::fieldgrid;
using namespace platform;
using namespace gridtest;

// --- Pictures ------------------------------------------------------------------------------------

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
    // sbIngen keeps pictures out of the header cells, sbAlle puts them in both kinds, and sbKun
    // puts them in the headers alone. Cell 0 stands for the headers and cell 1 for the value
    // cells.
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
        // The count stays at the 8 cells of the table even when the rule leaves some of them
        // without a picture.
        EXPECT_EQ(g.FeltBitmap().Antal(), 8);
    }
}


// --- Texts -------------------------------------------------------------------------------------

struct Texts : ::testing::Test {
    // Members are destroyed in reverse order, so the writer t goes before the grid that points to
    // it.
    FakeSkema g;
    TCompoTekst t;
    Texts()
    {
        // The two fonts differ in colour, so the colour of a recorded call tells which font a cell
        // was written with.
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

TEST_F(Texts, TextWaitsForTheFirstRepaint)
{
    // Setting cell 1 first makes the list long enough to reach it, with an empty entry for cell 0.
    // Nothing can be drawn until the cells have places.
    g.TekstFelt(1, "x");
    EXPECT_TRUE(g.Fake().Calls.empty());
    EXPECT_EQ(g.TekstListe(), (QStringList{QString(), "x"}));
    g.Repaint();
    ASSERT_EQ(g.Fake().Calls.size(), 1u);
    EXPECT_EQ(g.Fake().Calls[0].Text, "x");
}

TEST_F(Texts, OnlyOrdinaryCellsAreRightAlignedAndOnlyWithDisplay)
{
    g.SetTekstListe({"a", "b", "c", "d"});
    g.SetDisplay(true);
    g.Repaint();
    const auto& calls = g.Fake().Calls;
    ASSERT_EQ(calls.size(), 4u); // cells beyond the list get no text
    EXPECT_EQ(calls[0].X, g.Felt()[0].SIR.Left);
    EXPECT_EQ(calls[0].Color, clBlue);
    // The fake measures 10 pixels for each character, so the one-letter text starts 10 before the
    // right edge. Header cells keep the left alignment of the writer.
    EXPECT_EQ(calls[1].X, g.Felt()[1].IR.Right - 10);
    EXPECT_EQ(calls[1].Color, clWhite);
    EXPECT_EQ(calls[2].X, g.Felt()[2].SIR.Left);
    // Without clearing, index 1 would still refer to the call from the first repaint.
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
    // Storing cell 3 in an empty list extends it to 3 + 1 = 4 entries, just as cell 12 later gives
    // 13.
    EXPECT_EQ(g.TekstListe().size(), 4);
    // A cell number outside the laid-out cells is stored and not drawn.
    g.TekstFelt(12, "z");
    EXPECT_EQ(g.TekstListe().size(), 13);
    EXPECT_EQ(g.Fake().Calls.size(), 1u);
}

TEST_F(Texts, WriterDestroyedBeforeTheGridNoLongerWritesIntoIt)
{
    // This writer replaces the fixture's and lives on the heap so that it can be deleted while the
    // grid still exists. The grid must drop its pointer at that moment, or the Repaint below would
    // use a destroyed object.
    auto* kort = new TCompoTekst;
    g.SetCompoTekst(kort);
    g.SetTekstListe({"a"});
    delete kort;
    g.Fake().Calls.clear();
    g.Repaint();
    EXPECT_TRUE(g.Fake().Calls.empty());
}

TEST_F(Texts, MeasuringUsesTheGridFonts)
{
    EXPECT_EQ(g.TekstBredde(), 0);
    g.SetTekstListe({"a", "bbb", "cccccc", "dd"});
    EXPECT_EQ(g.TekstHojde(), 13);
    EXPECT_EQ(g.TekstBredde(), 60);
    g.SkemaRamme().SetRetning(reVandret);
    // With 2 columns, reVandret makes cells 0 and 1 headers, and the widest is "bbb" at 3 x 10 =
    // 30. reLodret takes cells 0 and 2 instead, where "cccccc" gives 60. No repaint is needed for
    // the new direction to count.
    EXPECT_EQ(g.SkemaTekstBredde(), 30);
    g.SkemaRamme().SetRetning(reLodret);
    EXPECT_EQ(g.SkemaTekstBredde(), 60);
    g.SkemaRamme().SetRetning(reIngen);
    EXPECT_EQ(g.SkemaTekstBredde(), 0);
}
