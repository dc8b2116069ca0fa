// The cell layout as a plain calculation, without a control: cell rectangles and sizes from the
// grid's counts and frame measures, the insides of the cells and which cells are header cells
// and answer the mouse.
#include "toolkit/fieldgrid/FeltLayout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <vector>

using namespace toolkit::fieldgrid;

namespace platform {
// Rectangles in failure messages as their four corners.
void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}
} // namespace platform

namespace {

// A content rectangle of 100 x 100, cell frames of width 1 with gaps of 4 between the columns
// and 2 between the rows (the table control's defaults), no fixed header sizes.
TFeltLayoutInd Grund()
{
    TFeltLayoutInd ind;
    ind.CompoRekt = {0, 0, 100, 100};
    ind.RammeBredde = 1;
    ind.AfstandLodret = 4;
    ind.AfstandVandret = 2;
    ind.SkemaRammeBredde = 1;
    return ind;
}

std::vector<TRect> Rekter(const TFeltLayout& l)
{
    std::vector<TRect> r;
    for (const TFeltPlads& f : l.Felter)
        r.push_back(f.YR);
    return r;
}

} // namespace

TEST(FeltLayout, CellRectanglesAndSizes)
{
    struct Case {
        const char* name;
        std::function<void(TFeltLayoutInd&)> tilpas;
        int feltBredde, feltHojde;
        std::vector<TRect> felter;
    };
    const std::vector<Case> cases = {
        {"three columns share the width; the remainder is split before and after",
         [](TFeltLayoutInd& i) { i.AntalVandret = 3; i.AntalLodret = 1; i.AntalFelter = 3; },
         30, 100, {{1, 0, 31, 100}, {35, 0, 65, 100}, {69, 0, 99, 100}}},
        {"a fixed first row height: the other rows share the rest and start below it",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {0, 0, 50, 50};
             i.AntalVandret = 2; i.AntalLodret = 2; i.AntalFelter = 4;
             i.SkemaFeltHojde = 10;
         },
         23, 38, {{0, 0, 23, 10}, {27, 0, 50, 10}, {0, 12, 23, 50}, {27, 12, 50, 50}}},
        {"a fixed first column width: the other columns share the rest, centred",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {0, 0, 100, 40};
             i.AntalVandret = 4; i.AntalLodret = 1; i.AntalFelter = 4;
             i.SkemaFeltBredde = 20;
         },
         22, 40, {{1, 0, 21, 40}, {25, 0, 47, 40}, {51, 0, 73, 40}, {77, 0, 99, 40}}},
        {"one fixed column and no other: cells of width 0 widened to the column, centred",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {0, 0, 100, 40};
             i.AntalVandret = 1; i.AntalLodret = 2; i.AntalFelter = 2;
             i.SkemaFeltBredde = 50;
         },
         0, 19, {{25, 0, 75, 19}, {25, 21, 75, 40}}},
        {"the cell count is lowered to columns x rows",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {0, 0, 100, 60};
             i.AntalVandret = 2; i.AntalLodret = 3; i.AntalFelter = 8;
         },
         48, 18, {{0, 1, 48, 19}, {52, 1, 100, 19}, {0, 21, 48, 39}, {52, 21, 100, 39}, {0, 41, 48, 59}, {52, 41, 100, 59}}},
        {"numbered down the columns",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {0, 0, 100, 60};
             i.AntalVandret = 2; i.AntalLodret = 3; i.AntalFelter = 6;
             i.NumLodret = true;
         },
         48, 18, {{0, 1, 48, 19}, {0, 21, 48, 39}, {0, 41, 48, 59}, {52, 1, 100, 19}, {52, 21, 100, 39}, {52, 41, 100, 59}}},
        {"without AutoDim the given size starts at the content corner; fewer cells leave the last row open",
         [](TFeltLayoutInd& i) {
             i.CompoRekt = {5, 5, 100, 100};
             i.AntalVandret = 2; i.AntalLodret = 2; i.AntalFelter = 3;
             i.AutoDim = false; i.FeltBredde = 20; i.FeltHojde = 10;
         },
         20, 10, {{5, 5, 25, 15}, {29, 5, 49, 15}, {5, 17, 25, 27}}},
        {"no columns: no cells, and the size is left as it was",
         [](TFeltLayoutInd& i) { i.AntalVandret = 0; i.AntalLodret = 4; i.AntalFelter = 8; i.FeltBredde = 7; i.FeltHojde = 9; },
         7, 9, {}},
        {"no rows: no cells",
         [](TFeltLayoutInd& i) { i.AntalVandret = 3; i.AntalLodret = 0; i.AntalFelter = 8; },
         0, 0, {}},
        {"a negative count: no cells",
         [](TFeltLayoutInd& i) { i.AntalVandret = 2; i.AntalLodret = 2; i.AntalFelter = -1; },
         0, 0, {}},
    };
    for (const Case& c : cases) {
        TFeltLayoutInd ind = Grund();
        c.tilpas(ind);
        const TFeltLayout l = BeregnFeltLayout(ind);
        EXPECT_EQ(l.FeltBredde, c.feltBredde) << c.name;
        EXPECT_EQ(l.FeltHojde, c.feltHojde) << c.name;
        EXPECT_EQ(Rekter(l), c.felter) << c.name;
    }
}

TEST(FeltLayout, InsidesFollowTheFramesAndRolesCountAcrossTheRows)
{
    // A 3 x 3 table numbered down the columns, headers in both directions, only the value cells
    // answering and cell 0 never.
    TFeltLayoutInd ind = Grund();
    ind.AntalVandret = 3;
    ind.AntalLodret = 3;
    ind.AntalFelter = 9;
    ind.NumLodret = true;
    ind.RammeBredde = 2;
    ind.SkemaRammeBredde = 3;
    ind.SkemaIndreFelt = true;
    ind.Retning = reBegge;
    ind.KlikType = ktIndre;
    ind.NoNulMus = true;
    const TFeltLayout l = BeregnFeltLayout(ind);
    ASSERT_EQ(l.Felter.size(), 9u);

    const TFeltPlads& f = l.Felter[4];
    EXPECT_EQ(f.IR, (TRect{f.YR.Left + 2, f.YR.Top + 2, f.YR.Right - 2, f.YR.Bottom - 2}));
    EXPECT_EQ(f.SIR, (TRect{f.YR.Left + 5, f.YR.Top + 5, f.YR.Right - 5, f.YR.Bottom - 5}));

    // Cells 1 and 2 stand below cell 0, yet the header rules count across the rows: 1 and 2
    // are the first row, 3 and 6 the first column.
    std::set<int> skemaFelter, svarer;
    for (int i = 0; i < 9; ++i) {
        if (l.Felter[std::size_t(i)].SkemaFelt)
            skemaFelter.insert(i);
        if (!l.Felter[std::size_t(i)].NoRespons)
            svarer.insert(i);
    }
    EXPECT_EQ(l.Felter[1].YR.Left, l.Felter[0].YR.Left);
    EXPECT_EQ(skemaFelter, (std::set<int>{0, 1, 2, 3, 6}));
    EXPECT_EQ(svarer, (std::set<int>{4, 5, 7, 8}));
}
